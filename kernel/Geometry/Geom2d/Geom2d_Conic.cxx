#include <Geom2d_Conic.hxx>

#include <Geom_Tools.pxx>

void Geom2d_Conic::Reverse()
{
  // The X direction marks u = 0 and stays; the Y direction turns over, so
  // the curve runs the other way round.
  myPos = gp_Ax22d(myPos.Location(), myPos.XDirection(), !myPos.IsDirect());
}

GeomAbs_Shape Geom2d_Conic::Continuity() const
{
  return GeomAbs_CN;
}

Standard_Boolean Geom2d_Conic::IsCN(const Standard_Integer theN) const
{
  Geom_Tools::CheckContinuityOrder(theN, DynamicType()->Name());
  return Standard_True;
}
