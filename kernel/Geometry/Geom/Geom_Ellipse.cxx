#include <Geom_Ellipse.hxx>

#include <ElCLib.hxx>
#include <Geom_Tools.pxx>

namespace
{
  void checkRadii(const Standard_Real theMajor, const Standard_Real theMinor)
  {
    Geom_Tools::CheckEllipseRadii(theMajor, theMinor, "Geom_Ellipse");
  }
}

Geom_Ellipse::Geom_Ellipse(const gp_Elips& theE)
: Geom_Ellipse(theE.Position(), theE.MajorRadius(), theE.MinorRadius())
{
}

Geom_Ellipse::Geom_Ellipse(const gp_Ax2& theA2, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius)
: Geom_Conic(theA2)
{
  checkRadii(theMajorRadius, theMinorRadius);
  myMajorRadius = theMajorRadius;
  myMinorRadius = theMinorRadius;
}

void Geom_Ellipse::SetElips(const gp_Elips& theE)
{
  checkRadii(theE.MajorRadius(), theE.MinorRadius());
  myPos = theE.Position();
  myMajorRadius = theE.MajorRadius();
  myMinorRadius = theE.MinorRadius();
}

void Geom_Ellipse::SetMajorRadius(const Standard_Real theMajorRadius)
{
  checkRadii(theMajorRadius, myMinorRadius);
  myMajorRadius = theMajorRadius;
}

void Geom_Ellipse::SetMinorRadius(const Standard_Real theMinorRadius)
{
  checkRadii(myMajorRadius, theMinorRadius);
  myMinorRadius = theMinorRadius;
}

Standard_Real Geom_Ellipse::Focal() const
{
  return std::sqrt((myMajorRadius - myMinorRadius) * (myMajorRadius + myMinorRadius));
}

gp_Pnt Geom_Ellipse::Focus1() const
{
  return gp_Pnt(myPos.Location().XYZ() + myPos.XDirection().XYZ() * Focal());
}

gp_Pnt Geom_Ellipse::Focus2() const
{
  return gp_Pnt(myPos.Location().XYZ() - myPos.XDirection().XYZ() * Focal());
}

Standard_Real Geom_Ellipse::Eccentricity() const
{
  // A point ellipse (both radii null) is taken as a circle.
  return myMajorRadius > 0.0 ? Focal() / myMajorRadius : 0.0;
}

Standard_Real Geom_Ellipse::ReversedParameter(const Standard_Real theU) const
{
  return 2.0 * M_PI - theU;
}

Standard_Real Geom_Ellipse::FirstParameter() const
{
  return 0.0;
}

Standard_Real Geom_Ellipse::LastParameter() const
{
  return 2.0 * M_PI;
}

Standard_Boolean Geom_Ellipse::IsClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom_Ellipse::IsPeriodic() const
{
  return Standard_True;
}

void Geom_Ellipse::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  theP = ElCLib::EllipseValue(theU, myPos, myMajorRadius, myMinorRadius);
}

void Geom_Ellipse::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const
{
  ElCLib::EllipseD1(theU, myPos, myMajorRadius, myMinorRadius, theP, theV1);
}

void Geom_Ellipse::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  ElCLib::EllipseD2(theU, myPos, myMajorRadius, myMinorRadius, theP, theV1, theV2);
}

void Geom_Ellipse::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  ElCLib::EllipseD3(theU, myPos, myMajorRadius, myMinorRadius, theP, theV1, theV2, theV3);
}

gp_Vec Geom_Ellipse::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  Geom_Tools::CheckDerivativeOrder(theN, "Geom_Ellipse");
  return ElCLib::EllipseDN(theU, myPos, myMajorRadius, myMinorRadius, theN);
}

void Geom_Ellipse::Transform(const gp_Trsf& theT)
{
  const Standard_Real aScale = std::fabs(theT.ScaleFactor());
  myMajorRadius *= aScale;
  myMinorRadius *= aScale;
  myPos.Transform(theT);
}

quorvane::handle<Geom_Geometry> Geom_Ellipse::Copy() const
{
  return new Geom_Ellipse(myPos, myMajorRadius, myMinorRadius);
}
