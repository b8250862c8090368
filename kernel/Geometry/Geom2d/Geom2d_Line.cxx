#include <Geom2d_Line.hxx>

#include <ElCLib.hxx>
#include <Geom_Tools.pxx>
#include <Precision.hxx>

Standard_Real Geom2d_Line::Distance(const gp_Pnt2d& theP) const
{
  return gp_Lin2d(myPos).Distance(theP);
}

void Geom2d_Line::Reverse()
{
  myPos.Reverse();
}

Standard_Real Geom2d_Line::ReversedParameter(const Standard_Real theU) const
{
  return -theU;
}

Standard_Real Geom2d_Line::FirstParameter() const
{
  return -Precision::Infinite();
}

Standard_Real Geom2d_Line::LastParameter() const
{
  return Precision::Infinite();
}

Standard_Boolean Geom2d_Line::IsClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom2d_Line::IsPeriodic() const
{
  return Standard_False;
}

GeomAbs_Shape Geom2d_Line::Continuity() const
{
  return GeomAbs_CN;
}

Standard_Boolean Geom2d_Line::IsCN(const Standard_Integer theN) const
{
  Geom_Tools::CheckContinuityOrder(theN, "Geom2d_Line");
  return Standard_True;
}

void Geom2d_Line::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  theP = ElCLib::LineValue(theU, myPos);
}

void Geom2d_Line::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  ElCLib::LineD1(theU, myPos, theP, theV1);
}

void Geom2d_Line::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  ElCLib::LineD1(theU, myPos, theP, theV1);
  theV2 = gp_Vec2d();
}

void Geom2d_Line::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                     gp_Vec2d& theV3) const
{
  ElCLib::LineD1(theU, myPos, theP, theV1);
  theV2 = gp_Vec2d();
  theV3 = gp_Vec2d();
}

gp_Vec2d Geom2d_Line::DN(const Standard_Real, const Standard_Integer theN) const
{
  Geom_Tools::CheckDerivativeOrder(theN, "Geom2d_Line");
  return theN == 1 ? gp_Vec2d(myPos.Direction()) : gp_Vec2d();
}

void Geom2d_Line::Transform(const gp_Trsf2d& theT)
{
  myPos.Transform(theT);
}

quorvane::handle<Geom2d_Geometry> Geom2d_Line::Copy() const
{
  return new Geom2d_Line(myPos);
}

Standard_Real Geom2d_Line::TransformedParameter(const Standard_Real theU, const gp_Trsf2d& theT) const
{
  return Precision::IsInfinite(theU) ? theU : theU * std::fabs(theT.ScaleFactor());
}

Standard_Real Geom2d_Line::ParametricTransformation(const gp_Trsf2d& theT) const
{
  return std::fabs(theT.ScaleFactor());
}
