#include <Geom2d_Ellipse.hxx>

#include <ElCLib.hxx>
#include <Geom_Tools.pxx>

namespace
{
  void checkRadii(const Standard_Real theMajor, const Standard_Real theMinor)
  {
    Geom_Tools::CheckEllipseRadii(theMajor, theMinor, "Geom2d_Ellipse");
  }
}

Geom2d_Ellipse::Geom2d_Ellipse(const gp_Elips2d& theE)
: Geom2d_Ellipse(theE.Axis(), theE.MajorRadius(), theE.MinorRadius())
{
}

Geom2d_Ellipse::Geom2d_Ellipse(const gp_Ax2d& theMajorAxis, const Standard_Real theMajorRadius,
                               const Standard_Real theMinorRadius, const Standard_Boolean theSense)
: Geom2d_Ellipse(gp_Ax22d(theMajorAxis, theSense), theMajorRadius, theMinorRadius)
{
}

Geom2d_Ellipse::Geom2d_Ellipse(const gp_Ax22d& theA, const Standard_Real theMajorRadius,
                               const Standard_Real theMinorRadius)
: Geom2d_Conic(theA)
{
  checkRadii(theMajorRadius, theMinorRadius);
  myMajorRadius = theMajorRadius;
  myMinorRadius = theMinorRadius;
}

void Geom2d_Ellipse::SetElips2d(const gp_Elips2d& theE)
{
  checkRadii(theE.MajorRadius(), theE.MinorRadius());
  myPos = theE.Axis();
  myMajorRadius = theE.MajorRadius();
  myMinorRadius = theE.MinorRadius();
}

void Geom2d_Ellipse::SetMajorRadius(const Standard_Real theMajorRadius)
{
  checkRadii(theMajorRadius, myMinorRadius);
  myMajorRadius = theMajorRadius;
}

void Geom2d_Ellipse::SetMinorRadius(const Standard_Real theMinorRadius)
{
  checkRadii(myMajorRadius, theMinorRadius);
  myMinorRadius = theMinorRadius;
}

Standard_Real Geom2d_Ellipse::Focal() const
{
  return std::sqrt((myMajorRadius - myMinorRadius) * (myMajorRadius + myMinorRadius));
}

Standard_Real Geom2d_Ellipse::Eccentricity() const
{
  return myMajorRadius > 0.0 ? Focal() / myMajorRadius : 0.0;
}

Standard_Real Geom2d_Ellipse::ReversedParameter(const Standard_Real theU) const
{
  return 2.0 * M_PI - theU;
}

Standard_Real Geom2d_Ellipse::FirstParameter() const
{
  return 0.0;
}

Standard_Real Geom2d_Ellipse::LastParameter() const
{
  return 2.0 * M_PI;
}

Standard_Boolean Geom2d_Ellipse::IsClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom2d_Ellipse::IsPeriodic() const
{
  return Standard_True;
}

void Geom2d_Ellipse::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  theP = ElCLib::EllipseValue(theU, myPos, myMajorRadius, myMinorRadius);
}

void Geom2d_Ellipse::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  ElCLib::EllipseD1(theU, myPos, myMajorRadius, myMinorRadius, theP, theV1);
}

void Geom2d_Ellipse::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  ElCLib::EllipseD2(theU, myPos, myMajorRadius, myMinorRadius, theP, theV1, theV2);
}

void Geom2d_Ellipse::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                        gp_Vec2d& theV3) const
{
  ElCLib::EllipseD2(theU, myPos, myMajorRadius, myMinorRadius, theP, theV1, theV2);
  theV3 = ElCLib::EllipseDN(theU, myPos, myMajorRadius, myMinorRadius, 3);
}

gp_Vec2d Geom2d_Ellipse::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  Geom_Tools::CheckDerivativeOrder(theN, "Geom2d_Ellipse");
  return ElCLib::EllipseDN(theU, myPos, myMajorRadius, myMinorRadius, theN);
}

void Geom2d_Ellipse::Transform(const gp_Trsf2d& theT)
{
  const Standard_Real aScale = std::fabs(theT.ScaleFactor());
  myMajorRadius *= aScale;
  myMinorRadius *= aScale;
  myPos.Transform(theT);
}

quorvane::handle<Geom2d_Geometry> Geom2d_Ellipse::Copy() const
{
  return new Geom2d_Ellipse(myPos, myMajorRadius, myMinorRadius);
}
