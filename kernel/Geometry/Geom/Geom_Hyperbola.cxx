#include <Geom_Hyperbola.hxx>

#include <ElCLib.hxx>
#include <Geom_Tools.pxx>
#include <Precision.hxx>
#include <Standard_DomainError.hxx>

namespace
{
  void checkRadii(const Standard_Real theMajor, const Standard_Real theMinor)
  {
    Geom_Tools::CheckLength(theMajor, "Geom_Hyperbola", "major radius");
    Geom_Tools::CheckLength(theMinor, "Geom_Hyperbola", "minor radius");
  }
}

Geom_Hyperbola::Geom_Hyperbola(const gp_Hypr& theH)
: Geom_Hyperbola(theH.Position(), theH.MajorRadius(), theH.MinorRadius())
{
}

Geom_Hyperbola::Geom_Hyperbola(const gp_Ax2& theA2, const Standard_Real theMajorRadius,
                               const Standard_Real theMinorRadius)
: Geom_Conic(theA2)
{
  checkRadii(theMajorRadius, theMinorRadius);
  myMajorRadius = theMajorRadius;
  myMinorRadius = theMinorRadius;
}

void Geom_Hyperbola::SetHypr(const gp_Hypr& theH)
{
  checkRadii(theH.MajorRadius(), theH.MinorRadius());
  myPos = theH.Position();
  myMajorRadius = theH.MajorRadius();
  myMinorRadius = theH.MinorRadius();
}

void Geom_Hyperbola::SetMajorRadius(const Standard_Real theMajorRadius)
{
  checkRadii(theMajorRadius, myMinorRadius);
  myMajorRadius = theMajorRadius;
}

void Geom_Hyperbola::SetMinorRadius(const Standard_Real theMinorRadius)
{
  checkRadii(myMajorRadius, theMinorRadius);
  myMinorRadius = theMinorRadius;
}

Standard_Real Geom_Hyperbola::Focal() const
{
  return std::hypot(myMajorRadius, myMinorRadius);
}

gp_Pnt Geom_Hyperbola::Focus1() const
{
  return gp_Pnt(myPos.Location().XYZ() + myPos.XDirection().XYZ() * Focal());
}

gp_Pnt Geom_Hyperbola::Focus2() const
{
  return gp_Pnt(myPos.Location().XYZ() - myPos.XDirection().XYZ() * Focal());
}

Standard_Real Geom_Hyperbola::Eccentricity() const
{
  if (myMajorRadius == 0.0)
    throw Standard_DomainError("Geom_Hyperbola::Eccentricity() - major radius is zero");
  return Focal() / myMajorRadius;
}

Standard_Real Geom_Hyperbola::ReversedParameter(const Standard_Real theU) const
{
  return -theU;
}

Standard_Real Geom_Hyperbola::FirstParameter() const
{
  return -Precision::Infinite();
}

Standard_Real Geom_Hyperbola::LastParameter() const
{
  return Precision::Infinite();
}

Standard_Boolean Geom_Hyperbola::IsClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom_Hyperbola::IsPeriodic() const
{
  return Standard_False;
}

void Geom_Hyperbola::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  theP = ElCLib::HyperbolaValue(theU, myPos, myMajorRadius, myMinorRadius);
}

void Geom_Hyperbola::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const
{
  ElCLib::HyperbolaD1(theU, myPos, myMajorRadius, myMinorRadius, theP, theV1);
}

void Geom_Hyperbola::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  ElCLib::HyperbolaD2(theU, myPos, myMajorRadius, myMinorRadius, theP, theV1, theV2);
}

void Geom_Hyperbola::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  ElCLib::HyperbolaD3(theU, myPos, myMajorRadius, myMinorRadius, theP, theV1, theV2, theV3);
}

gp_Vec Geom_Hyperbola::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  Geom_Tools::CheckDerivativeOrder(theN, "Geom_Hyperbola");
  return ElCLib::HyperbolaDN(theU, myPos, myMajorRadius, myMinorRadius, theN);
}

void Geom_Hyperbola::Transform(const gp_Trsf& theT)
{
  const Standard_Real aScale = std::fabs(theT.ScaleFactor());
  myMajorRadius *= aScale;
  myMinorRadius *= aScale;
  myPos.Transform(theT);
}

quorvane::handle<Geom_Geometry> Geom_Hyperbola::Copy() const
{
  return new Geom_Hyperbola(myPos, myMajorRadius, myMinorRadius);
}
