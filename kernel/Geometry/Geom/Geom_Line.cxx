#include <Geom_Line.hxx>

#include <ElCLib.hxx>
#include <Geom_Tools.pxx>
#include <Precision.hxx>

void Geom_Line::Reverse()
{
  myPos.Reverse();
}

Standard_Real Geom_Line::ReversedParameter(const Standard_Real theU) const
{
  return -theU;
}

Standard_Real Geom_Line::FirstParameter() const
{
  return -Precision::Infinite();
}

Standard_Real Geom_Line::LastParameter() const
{
  return Precision::Infinite();
}

Standard_Boolean Geom_Line::IsClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom_Line::IsPeriodic() const
{
  return Standard_False;
}

GeomAbs_Shape Geom_Line::Continuity() const
{
  return GeomAbs_CN;
}

Standard_Boolean Geom_Line::IsCN(const Standard_Integer theN) const
{
  Geom_Tools::CheckContinuityOrder(theN, "Geom_Line");
  return Standard_True;
}

void Geom_Line::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  theP = ElCLib::LineValue(theU, myPos);
}

void Geom_Line::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const
{
  ElCLib::LineD1(theU, myPos, theP, theV1);
}

void Geom_Line::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  ElCLib::LineD1(theU, myPos, theP, theV1);
  theV2 = gp_Vec();
}

void Geom_Line::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  ElCLib::LineD1(theU, myPos, theP, theV1);
  theV2 = gp_Vec();
  theV3 = gp_Vec();
}

gp_Vec Geom_Line::DN(const Standard_Real, const Standard_Integer theN) const
{
  Geom_Tools::CheckDerivativeOrder(theN, "Geom_Line");
  return theN == 1 ? gp_Vec(myPos.Direction()) : gp_Vec();
}

void Geom_Line::Transform(const gp_Trsf& theT)
{
  myPos.Transform(theT);
}

quorvane::handle<Geom_Geometry> Geom_Line::Copy() const
{
  return new Geom_Line(myPos);
}

Standard_Real Geom_Line::TransformedParameter(const Standard_Real theU, const gp_Trsf& theT) const
{
  return Precision::IsInfinite(theU) ? theU : theU * std::fabs(theT.ScaleFactor());
}

Standard_Real Geom_Line::ParametricTransformation(const gp_Trsf& theT) const
{
  return std::fabs(theT.ScaleFactor());
}
