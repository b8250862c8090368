#include <Geom_Conic.hxx>

#include <Geom_Tools.pxx>

void Geom_Conic::Reverse()
{
  // The X direction marks u = 0 and stays; reversing the main direction
  // reverses Y, so the curve runs the other way round.
  myPos = gp_Ax2(myPos.Location(), myPos.Direction().Reversed(), myPos.XDirection());
}

GeomAbs_Shape Geom_Conic::Continuity() const
{
  return GeomAbs_CN;
}

Standard_Boolean Geom_Conic::IsCN(const Standard_Integer theN) const
{
  Geom_Tools::CheckContinuityOrder(theN, DynamicType()->Name());
  return Standard_True;
}
