#include <Geom2d_Hyperbola.hxx>

#include <ElCLib.hxx>
#include <Geom_Tools.pxx>
#include <Precision.hxx>
#include <Standard_DomainError.hxx>

namespace
{
  void checkRadii(const Standard_Real theMajor, const Standard_Real theMinor)
  {
    Geom_Tools::CheckLength(theMajor, "Geom2d_Hyperbola", "major radius");
    Geom_Tools::CheckLength(theMinor, "Geom2d_Hyperbola", "minor radius");
  }
}

Geom2d_Hyperbola::Geom2d_Hyperbola(const gp_Hypr2d& theH)
: Geom2d_Hyperbola(theH.Axis(), theH.MajorRadius(), theH.MinorRadius())
{
}

Geom2d_Hyperbola::Geom2d_Hyperbola(const gp_Ax2d& theMajorAxis, const Standard_Real theMajorRadius,
                                   const Standard_Real theMinorRadius, const Standard_Boolean theSense)
: Geom2d_Hyperbola(gp_Ax22d(theMajorAxis, theSense), theMajorRadius, theMinorRadius)
{
}

Geom2d_Hyperbola::Geom2d_Hyperbola(const gp_Ax22d& theA, const Standard_Real theMajorRadius,
                                   const Standard_Real theMinorRadius)
: Geom2d_Conic(theA)
{
  checkRadii(theMajorRadius, theMinorRadius);
  myMajorRadius = theMajorRadius;
  myMinorRadius = theMinorRadius;
}

void Geom2d_Hyperbola::SetHypr2d(const gp_Hypr2d& theH)
{
  checkRadii(theH.MajorRadius(), theH.MinorRadius());
  myPos = theH.Axis();
  myMajorRadius = theH.MajorRadius();
  myMinorRadius = theH.MinorRadius();
}

void Geom2d_Hyperbola::SetMajorRadius(const Standard_Real theMajorRadius)
{
  checkRadii(theMajorRadius, myMinorRadius);
  myMajorRadius = theMajorRadius;
}

void Geom2d_Hyperbola::SetMinorRadius(const Standard_Real theMinorRadius)
{
  checkRadii(myMajorRadius, theMinorRadius);
  myMinorRadius = theMinorRadius;
}

Standard_Real Geom2d_Hyperbola::Focal() const
{
  return std::hypot(myMajorRadius, myMinorRadius);
}

Standard_Real Geom2d_Hyperbola::Eccentricity() const
{
  if (myMajorRadius == 0.0)
    throw Standard_DomainError("Geom2d_Hyperbola::Eccentricity() - major radius is zero");
  return Focal() / myMajorRadius;
}

Standard_Real Geom2d_Hyperbola::ReversedParameter(const Standard_Real theU) const
{
  return -theU;
}

Standard_Real Geom2d_Hyperbola::FirstParameter() const
{
  return -Precision::Infinite();
}

Standard_Real Geom2d_Hyperbola::LastParameter() const
{
  return Precision::Infinite();
}

Standard_Boolean Geom2d_Hyperbola::IsClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom2d_Hyperbola::IsPeriodic() const
{
  return Standard_False;
}

void Geom2d_Hyperbola::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  theP = ElCLib::HyperbolaValue(theU, myPos, myMajorRadius, myMinorRadius);
}

void Geom2d_Hyperbola::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  ElCLib::HyperbolaD1(theU, myPos, myMajorRadius, myMinorRadius, theP, theV1);
}

void Geom2d_Hyperbola::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  ElCLib::HyperbolaD2(theU, myPos, myMajorRadius, myMinorRadius, theP, theV1, theV2);
}

void Geom2d_Hyperbola::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                          gp_Vec2d& theV3) const
{
  ElCLib::HyperbolaD2(theU, myPos, myMajorRadius, myMinorRadius, theP, theV1, theV2);
  theV3 = ElCLib::HyperbolaDN(theU, myPos, myMajorRadius, myMinorRadius, 3);
}

gp_Vec2d Geom2d_Hyperbola::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  Geom_Tools::CheckDerivativeOrder(theN, "Geom2d_Hyperbola");
  return ElCLib::HyperbolaDN(theU, myPos, myMajorRadius, myMinorRadius, theN);
}

void Geom2d_Hyperbola::Transform(const gp_Trsf2d& theT)
{
  const Standard_Real aScale = std::fabs(theT.ScaleFactor());
  myMajorRadius *= aScale;
  myMinorRadius *= aScale;
  myPos.Transform(theT);
}

quorvane::handle<Geom2d_Geometry> Geom2d_Hyperbola::Copy() const
{
  return new Geom2d_Hyperbola(myPos, myMajorRadius, myMinorRadius);
}
