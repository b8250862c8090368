// Lines, conics and the elementary surfaces: the closed forms of their
// parametrisations, derivatives against differences (at seams, poles, the
// apex, wrapped and outside the range), reversals and transformations that
// keep the points, iso-curves, and the refusal of bad radii and angles.
#include "Geom_DerivativeChecks.hxx"

#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using GeomTest::near;

namespace
{
  const Standard_Real THE_2PI = 2.0 * M_PI;
  const gp_Ax2 THE_AX2(gp_Pnt(1, -1, 2), gp_Dir(0, 1, 1), gp_Dir(1, 0, 0));
  const gp_Ax3 THE_AX3(gp_Pnt(1, 2, -1), gp_Dir(0, 1, 2), gp_Dir(1, 0, 0));

  gp_Ax3 leftHanded()
  {
    gp_Ax3 anAx = THE_AX3;
    anAx.YReverse();
    return anAx;
  }

  gp_XYZ radial(const gp_Ax3& thePos, const Standard_Real theU)
  {
    return thePos.XDirection().XYZ() * std::cos(theU) + thePos.YDirection().XYZ() * std::sin(theU);
  }

  struct CurveCase
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Curve;
    std::function<gp_XYZ(Standard_Real)> ClosedForm;
    std::vector<Standard_Real> Params;
    Standard_Real First, Last;
    Standard_Boolean IsPeriodic;
  };

  std::vector<CurveCase> curves()
  {
    const gp_XYZ aC = THE_AX2.Location().XYZ(), aX = THE_AX2.XDirection().XYZ(), aY = THE_AX2.YDirection().XYZ();
    const Standard_Real anInf = Precision::Infinite();
    // Periodic curves: the seam from both sides, wrapped parameters.
    const std::vector<Standard_Real> aPeriodic = { 0.0, 1.3, 3.0, THE_2PI, THE_2PI - 1e-9, -1.0, 8.0, 40.0 };
    const std::vector<Standard_Real> anOpen = { 0.0, 1.3, -2.5, 3.0 };
    const gp_Dir aD(1, -2, 2);
    return {
      { "Line", new Geom_Line(gp_Pnt(1, 2, 3), aD),
        [aD](Standard_Real u) { return gp_XYZ(1, 2, 3) + aD.XYZ() * u; }, { 0.0, 1.3, -2.5, 1e6 }, -anInf, anInf,
        Standard_False },
      { "Circle", new Geom_Circle(THE_AX2, 2.5),
        [=](Standard_Real u) { return aC + (aX * std::cos(u) + aY * std::sin(u)) * 2.5; }, aPeriodic, 0.0, THE_2PI,
        Standard_True },
      { "PointCircle", new Geom_Circle(THE_AX2, 0.0), [=](Standard_Real) { return aC; }, aPeriodic, 0.0, THE_2PI,
        Standard_True },
      { "Ellipse", new Geom_Ellipse(THE_AX2, 3.0, 1.0),
        [=](Standard_Real u) { return aC + aX * (3.0 * std::cos(u)) + aY * std::sin(u); }, aPeriodic, 0.0, THE_2PI,
        Standard_True },
      { "FlatEllipse", new Geom_Ellipse(THE_AX2, 2.0, 0.0),
        [=](Standard_Real u) { return aC + aX * (2.0 * std::cos(u)); }, aPeriodic, 0.0, THE_2PI, Standard_True },
      { "Hyperbola", new Geom_Hyperbola(THE_AX2, 2.0, 1.0),
        [=](Standard_Real u) { return aC + aX * (2.0 * std::cosh(u)) + aY * std::sinh(u); }, anOpen, -anInf, anInf,
        Standard_False },
      { "Parabola", new Geom_Parabola(THE_AX2, 0.5),
        [=](Standard_Real u) { return aC + aX * (u * u / 2.0) + aY * u; }, anOpen, -anInf, anInf, Standard_False },
      { "NullFocalParabola", new Geom_Parabola(THE_AX2, 0.0), [=](Standard_Real u) { return aC + aX * u; }, anOpen,
        -anInf, anInf, Standard_False },
    };
  }

  struct SurfaceCase
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    std::function<gp_XYZ(Standard_Real, Standard_Real)> ClosedForm;
    std::vector<std::pair<Standard_Real, Standard_Real>> Params;
    Standard_Real Bounds[4];
    Standard_Boolean UPeriodic, VPeriodic;
    //! Where the normal Su ^ Sv points for a right-handed placement (null:
    //! not checked); left-handed placements turn it over.
    std::function<gp_XYZ(Standard_Real, Standard_Real)> Outward;
  };

  std::vector<SurfaceCase> surfaces()
  {
    const Standard_Real anInf = Precision::Infinite();
    const gp_Ax3 aPos = THE_AX3, aLeft = leftHanded();
    const gp_XYZ aO = aPos.Location().XYZ(), aZ = aPos.Direction().XYZ();
    const Standard_Real aSin = std::sin(0.4), aCos = std::cos(0.4);
    const Standard_Real anApex = -1.5 / aSin;
    return {
      { "Plane", new Geom_Plane(aPos),
        [=](Standard_Real u, Standard_Real v) {
          return aO + aPos.XDirection().XYZ() * u + aPos.YDirection().XYZ() * v;
        },
        { { 0.0, 0.0 }, { 1.5, -2.0 }, { -30.0, 7.0 } }, { -anInf, anInf, -anInf, anInf }, Standard_False,
        Standard_False, [=](Standard_Real, Standard_Real) { return aZ; } },
      { "LeftHandedPlane", new Geom_Plane(aLeft),
        [=](Standard_Real u, Standard_Real v) {
          return aO + aLeft.XDirection().XYZ() * u + aLeft.YDirection().XYZ() * v;
        },
        { { 0.5, 0.25 } }, { -anInf, anInf, -anInf, anInf }, Standard_False, Standard_False,
        [=](Standard_Real, Standard_Real) { return -aZ; } },
      { "Cylinder", new Geom_CylindricalSurface(aPos, 2.0),
        [=](Standard_Real u, Standard_Real v) { return aO + radial(aPos, u) * 2.0 + aZ * v; },
        { { 0.0, 0.0 }, { THE_2PI, 1.0 }, { 1.0, -3.0 }, { -1.0, 10.0 }, { 8.0, 0.5 } },
        { 0.0, THE_2PI, -anInf, anInf }, Standard_True, Standard_False,
        [=](Standard_Real u, Standard_Real) { return radial(aPos, u); } },
      { "LeftHandedCylinder", new Geom_CylindricalSurface(aLeft, 2.0),
        [=](Standard_Real u, Standard_Real v) { return aO + radial(aLeft, u) * 2.0 + aZ * v; },
        { { 0.0, 0.0 }, { 2.0, 1.0 } }, { 0.0, THE_2PI, -anInf, anInf }, Standard_True, Standard_False,
        [=](Standard_Real u, Standard_Real) { return -radial(aLeft, u); } },
      // The apex lies at v = -R / sin a; beyond it the other nappe.
      { "Cone", new Geom_ConicalSurface(aPos, 0.4, 1.5),
        [=](Standard_Real u, Standard_Real v) { return aO + radial(aPos, u) * (1.5 + v * aSin) + aZ * (v * aCos); },
        { { 0.0, 0.0 }, { THE_2PI, 2.0 }, { 2.0, anApex }, { 4.0, anApex - 2.0 }, { -1.0, 3.0 } },
        { 0.0, THE_2PI, -anInf, anInf }, Standard_True, Standard_False,
        // Beyond the apex the normal turns with the radius.
        [=](Standard_Real u, Standard_Real v) {
          return (radial(aPos, u) * aCos - aZ * aSin) * (1.5 + v * aSin);
        } },
      { "NegativeAngleCone", new Geom_ConicalSurface(aPos, -0.4, 1.5),
        [=](Standard_Real u, Standard_Real v) { return aO + radial(aPos, u) * (1.5 - v * aSin) + aZ * (v * aCos); },
        { { 0.5, 0.0 }, { 3.0, -2.0 } }, { 0.0, THE_2PI, -anInf, anInf }, Standard_True, Standard_False, nullptr },
      { "ApexCone", new Geom_ConicalSurface(aPos, 0.4, 0.0),
        [=](Standard_Real u, Standard_Real v) { return aO + radial(aPos, u) * (v * aSin) + aZ * (v * aCos); },
        { { 1.0, 0.0 }, { 1.0, 2.0 } }, { 0.0, THE_2PI, -anInf, anInf }, Standard_True, Standard_False, nullptr },
      { "Sphere", new Geom_SphericalSurface(aPos, 3.0),
        [=](Standard_Real u, Standard_Real v) {
          return aO + radial(aPos, u) * (3.0 * std::cos(v)) + aZ * (3.0 * std::sin(v));
        },
        { { 0.0, 0.0 }, { 1.0, M_PI / 2 }, { 2.0, -M_PI / 2 }, { THE_2PI, 1.2 }, { -1.0, -0.3 }, { 3.0, 2.0 } },
        { 0.0, THE_2PI, -M_PI / 2, M_PI / 2 }, Standard_True, Standard_False,
        // Past a pole (v = 2) the normal turns with cos v.
        [=](Standard_Real u, Standard_Real v) {
          return (radial(aPos, u) * std::cos(v) + aZ * std::sin(v)) * std::cos(v);
        } },
      { "LeftHandedSphere", new Geom_SphericalSurface(aLeft, 3.0),
        [=](Standard_Real u, Standard_Real v) {
          return aO + radial(aLeft, u) * (3.0 * std::cos(v)) + aZ * (3.0 * std::sin(v));
        },
        { { 0.5, 0.5 } }, { 0.0, THE_2PI, -M_PI / 2, M_PI / 2 }, Standard_True, Standard_False,
        [=](Standard_Real u, Standard_Real v) { return -(radial(aLeft, u) * std::cos(v) + aZ * std::sin(v)); } },
      { "Torus", new Geom_ToroidalSurface(aPos, 5.0, 1.0),
        [=](Standard_Real u, Standard_Real v) {
          return aO + radial(aPos, u) * (5.0 + std::cos(v)) + aZ * std::sin(v);
        },
        { { 0.0, 0.0 }, { THE_2PI, THE_2PI }, { 1.0, M_PI }, { -2.0, 9.0 } }, { 0.0, THE_2PI, 0.0, THE_2PI },
        Standard_True, Standard_True,
        [=](Standard_Real u, Standard_Real v) { return radial(aPos, u) * std::cos(v) + aZ * std::sin(v); } },
      // Minor radius above the major one: self-intersecting, still accepted.
      { "AppleTorus", new Geom_ToroidalSurface(aPos, 1.0, 2.0),
        [=](Standard_Real u, Standard_Real v) {
          return aO + radial(aPos, u) * (1.0 + 2.0 * std::cos(v)) + aZ * (2.0 * std::sin(v));
        },
        { { 0.5, 0.5 }, { 2.0, 2.5 } }, { 0.0, THE_2PI, 0.0, THE_2PI }, Standard_True, Standard_True, nullptr },
    };
  }

  Standard_Boolean isNaN(const gp_Pnt& theP)
  {
    return std::isnan(theP.X()) && std::isnan(theP.Y()) && std::isnan(theP.Z());
  }
}

TEST(Geom_Elementary, CurvesFollowTheirClosedFormsAndDerivatives)
{
  for (const CurveCase& aCase : curves())
  {
    SCOPED_TRACE(aCase.Name);
    const Geom_Curve& aCurve = *aCase.Curve;
    for (const Standard_Real aU : aCase.Params)
    {
      EXPECT_TRUE(near(aCase.ClosedForm(aU), aCurve.Value(aU).XYZ(), 1e-14)) << "at " << aU;
      GeomTest::checkCurveDerivatives<Geom_Curve, gp_Pnt, gp_Vec>(aCurve, aU, aCase.Name);
    }
    EXPECT_EQ(aCase.First, aCurve.FirstParameter());
    EXPECT_EQ(aCase.Last, aCurve.LastParameter());
    EXPECT_EQ(aCase.IsPeriodic, aCurve.IsPeriodic());
    EXPECT_EQ(aCase.IsPeriodic, aCurve.IsClosed());
    if (aCase.IsPeriodic)
    {
      EXPECT_DOUBLE_EQ(THE_2PI, aCurve.Period());
    }
    else
    {
      EXPECT_THROW(aCurve.Period(), Standard_NoSuchObject);
    }
    EXPECT_EQ(GeomAbs_CN, aCurve.Continuity());
    EXPECT_TRUE(aCurve.IsCN(7));
    EXPECT_THROW(aCurve.IsCN(-1), Standard_RangeError);
    EXPECT_THROW(aCurve.DN(0.5, 0), Standard_RangeError);
    EXPECT_TRUE(isNaN(aCurve.Value(std::numeric_limits<Standard_Real>::quiet_NaN())));
  }
}

TEST(Geom_Elementary, CurvesKeepTheirPointsWhenReversedOrTransformed)
{
  for (const CurveCase& aCase : curves())
    for (const auto& aT : GeomTest::transformations())
      GeomTest::checkCurveTransforms(aCase.Curve, aT.second, { 0.0, 1.3, -2.5, 5.0 },
                                     std::string(aCase.Name) + ", " + aT.first);
}

TEST(Geom_Elementary, ReversalKeepsTheStartDirectionOfConics)
{
  quorvane::handle<Geom_Circle> aCircle = new Geom_Circle(THE_AX2, 2.0);
  aCircle->Reverse();
  EXPECT_TRUE(aCircle->Position().XDirection().IsEqual(THE_AX2.XDirection(), 1e-15));
  EXPECT_TRUE(aCircle->Axis().Direction().IsOpposite(THE_AX2.Direction(), 1e-15));
  EXPECT_DOUBLE_EQ(THE_2PI - 1.0, aCircle->ReversedParameter(1.0));
  EXPECT_DOUBLE_EQ(-1.0, Geom_Hyperbola(THE_AX2, 2, 1).ReversedParameter(1.0));
  EXPECT_DOUBLE_EQ(-1.0, Geom_Parabola(THE_AX2, 2).ReversedParameter(1.0));
  EXPECT_DOUBLE_EQ(-1.0, Geom_Line(gp::OX()).ReversedParameter(1.0));
}

TEST(Geom_Elementary, LengthParametersFollowTheScale)
{
  gp_Trsf aScale;
  aScale.SetScale(gp_Pnt(1, 2, 3), -2.0);
  EXPECT_DOUBLE_EQ(2.0, Geom_Line(gp::OX()).ParametricTransformation(aScale));
  EXPECT_DOUBLE_EQ(3.0, Geom_Line(gp::OX()).TransformedParameter(1.5, aScale));
  EXPECT_DOUBLE_EQ(3.0, Geom_Parabola(THE_AX2, 1.0).TransformedParameter(1.5, aScale));
  EXPECT_DOUBLE_EQ(1.5, Geom_Circle(THE_AX2, 1.0).TransformedParameter(1.5, aScale));
  Geom_Circle aCircle(THE_AX2, 1.0);
  aCircle.Transform(aScale);
  EXPECT_DOUBLE_EQ(2.0, aCircle.Radius());
  // Copies are independent of their source.
  quorvane::handle<Geom_Circle> aCopy = quorvane::handle<Geom_Circle>::DownCast(aCircle.Copy());
  aCopy->SetRadius(5.0);
  EXPECT_DOUBLE_EQ(2.0, aCircle.Radius());
}

TEST(Geom_Elementary, ConicsGiveTheirFociAndEccentricity)
{
  const Geom_Ellipse anEllipse(THE_AX2, 5.0, 3.0);
  EXPECT_DOUBLE_EQ(4.0, anEllipse.Focal());
  EXPECT_DOUBLE_EQ(0.8, anEllipse.Eccentricity());
  EXPECT_TRUE(near(THE_AX2.Location().XYZ() + THE_AX2.XDirection().XYZ() * 4.0, anEllipse.Focus1().XYZ(), 1e-15));
  EXPECT_TRUE(near(THE_AX2.Location().XYZ() - THE_AX2.XDirection().XYZ() * 4.0, anEllipse.Focus2().XYZ(), 1e-15));
  const Geom_Hyperbola aHyperbola(THE_AX2, 4.0, 3.0);
  EXPECT_DOUBLE_EQ(5.0, aHyperbola.Focal());
  EXPECT_DOUBLE_EQ(1.25, aHyperbola.Eccentricity());
  const Geom_Parabola aParabola(THE_AX2, 0.75);
  EXPECT_DOUBLE_EQ(1.5, aParabola.Parameter());
  EXPECT_TRUE(near(THE_AX2.Location().XYZ() + THE_AX2.XDirection().XYZ() * 0.75, aParabola.Focus().XYZ(), 1e-15));
  EXPECT_DOUBLE_EQ(0.0, Geom_Circle(THE_AX2, 1.0).Eccentricity());
  EXPECT_DOUBLE_EQ(1.0, aParabola.Eccentricity());
}

TEST(Geom_Elementary, BadRadiiAreRefused)
{
  const Standard_Real aNaN = std::numeric_limits<Standard_Real>::quiet_NaN();
  const Standard_Real anInf = std::numeric_limits<Standard_Real>::infinity();
  const std::vector<std::pair<const char*, std::function<void()>>> aCases = {
    { "negative circle radius", [] { Geom_Circle(THE_AX2, -1.0); } },
    { "NaN circle radius", [=] { Geom_Circle(THE_AX2, aNaN); } },
    { "infinite circle radius", [=] { Geom_Circle(THE_AX2, anInf); } },
    { "ellipse major below minor", [] { Geom_Ellipse(THE_AX2, 1.0, 2.0); } },
    { "negative ellipse minor", [] { Geom_Ellipse(THE_AX2, 1.0, -0.5); } },
    { "negative hyperbola radius", [] { Geom_Hyperbola(THE_AX2, -1.0, 2.0); } },
    { "negative focal length", [] { Geom_Parabola(THE_AX2, -0.1); } },
    { "negative cylinder radius", [] { Geom_CylindricalSurface(THE_AX3, -2.0); } },
    { "null cone angle", [] { Geom_ConicalSurface(THE_AX3, 0.0, 1.0); } },
    { "right cone angle", [] { Geom_ConicalSurface(THE_AX3, M_PI / 2, 1.0); } },
    { "obtuse cone angle", [] { Geom_ConicalSurface(THE_AX3, 2.0, 1.0); } },
    { "NaN cone angle", [=] { Geom_ConicalSurface(THE_AX3, aNaN, 1.0); } },
    { "negative cone radius", [] { Geom_ConicalSurface(THE_AX3, 0.5, -1.0); } },
    { "negative sphere radius", [] { Geom_SphericalSurface(THE_AX3, -3.0); } },
    { "negative torus minor radius", [] { Geom_ToroidalSurface(THE_AX3, 3.0, -1.0); } },
    { "NaN torus major radius", [=] { Geom_ToroidalSurface(THE_AX3, aNaN, 1.0); } },
    { "plane of null normal", [] { Geom_Plane(0.0, 0.0, 0.0, 1.0); } },
  };
  for (const auto& aCase : aCases)
    EXPECT_THROW(aCase.second(), Standard_ConstructionError) << aCase.first;

  // A refused change leaves the object as it was.
  Geom_Ellipse anEllipse(THE_AX2, 3.0, 2.0);
  EXPECT_THROW(anEllipse.SetMinorRadius(4.0), Standard_ConstructionError);
  EXPECT_THROW(anEllipse.SetMajorRadius(1.0), Standard_ConstructionError);
  EXPECT_DOUBLE_EQ(3.0, anEllipse.MajorRadius());
  EXPECT_DOUBLE_EQ(2.0, anEllipse.MinorRadius());
  Geom_ConicalSurface aCone(THE_AX3, 0.3, 1.0);
  EXPECT_THROW(aCone.SetSemiAngle(-M_PI), Standard_ConstructionError);
  EXPECT_DOUBLE_EQ(0.3, aCone.SemiAngle());
}

TEST(Geom_Elementary, SurfacesFollowTheirClosedFormsAndDerivatives)
{
  for (const SurfaceCase& aCase : surfaces())
  {
    SCOPED_TRACE(aCase.Name);
    const Geom_Surface& aSurf = *aCase.Surface;
    for (const auto& aUV : aCase.Params)
    {
      EXPECT_TRUE(near(aCase.ClosedForm(aUV.first, aUV.second), aSurf.Value(aUV.first, aUV.second).XYZ(), 1e-14));
      GeomTest::checkSurfaceDerivatives(aSurf, aUV.first, aUV.second, aCase.Name);
      gp_Pnt aP;
      gp_Vec aDu, aDv;
      aSurf.D1(aUV.first, aUV.second, aP, aDu, aDv);
      const gp_Vec aNormal = aDu.Crossed(aDv);
      if (aCase.Outward && aNormal.Magnitude() > 1e-9)
      {
        EXPECT_GT(aNormal.XYZ().Dot(aCase.Outward(aUV.first, aUV.second)), 0.0)
          << "normal at (" << aUV.first << ", " << aUV.second << ")";
      }
    }
    Standard_Real aBounds[4];
    aSurf.Bounds(aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
    for (Standard_Integer i = 0; i < 4; ++i)
      EXPECT_DOUBLE_EQ(aCase.Bounds[i], aBounds[i]) << "bound " << i;
    EXPECT_EQ(aCase.UPeriodic, aSurf.IsUPeriodic());
    EXPECT_EQ(aCase.UPeriodic, aSurf.IsUClosed());
    EXPECT_EQ(aCase.VPeriodic, aSurf.IsVPeriodic());
    EXPECT_EQ(aCase.VPeriodic, aSurf.IsVClosed());
    if (aCase.UPeriodic)
    {
      EXPECT_DOUBLE_EQ(THE_2PI, aSurf.UPeriod());
    }
    else
    {
      EXPECT_THROW(aSurf.UPeriod(), Standard_NoSuchObject);
    }
    if (!aCase.VPeriodic)
    {
      EXPECT_THROW(aSurf.VPeriod(), Standard_NoSuchObject);
    }
    EXPECT_EQ(GeomAbs_CN, aSurf.Continuity());
    EXPECT_TRUE(aSurf.IsCNu(4) && aSurf.IsCNv(4));
    EXPECT_THROW(aSurf.DN(0.5, 0.5, 0, 0), Standard_RangeError);
    EXPECT_THROW(aSurf.DN(0.5, 0.5, -1, 2), Standard_RangeError);
    EXPECT_TRUE(isNaN(aSurf.Value(std::numeric_limits<Standard_Real>::quiet_NaN(), 0.5)));
    EXPECT_TRUE(isNaN(aSurf.Value(0.5, std::numeric_limits<Standard_Real>::quiet_NaN())));
  }
}

TEST(Geom_Elementary, SingularPointsOfTheSurfaces)
{
  // The poles of a sphere and the apex of a cone have a null u derivative.
  const Geom_SphericalSurface aSphere(THE_AX3, 3.0);
  gp_Pnt aP;
  gp_Vec aDu, aDv;
  aSphere.D1(1.0, M_PI / 2, aP, aDu, aDv);
  EXPECT_LT(aDu.Magnitude(), 1e-15);
  EXPECT_TRUE(near(THE_AX3.Location().XYZ() + THE_AX3.Direction().XYZ() * 3.0, aP.XYZ(), 1e-15));
  const Geom_ConicalSurface aCone(THE_AX3, 0.4, 1.5);
  aCone.D1(2.0, -1.5 / std::sin(0.4), aP, aDu, aDv);
  EXPECT_LT(aDu.Magnitude(), 1e-14);
  EXPECT_TRUE(near(aCone.Apex().XYZ(), aP.XYZ(), 1e-14));
}

TEST(Geom_Elementary, SurfacesKeepTheirPointsWhenReversedOrTransformed)
{
  for (const SurfaceCase& aCase : surfaces())
    for (const auto& aT : GeomTest::transformations())
      GeomTest::checkSurfaceTransforms(aCase.Surface, aT.second, { { 0.0, 0.5 }, { 1.3, -0.7 }, { 4.0, 1.2 } },
                                       std::string(aCase.Name) + ", " + aT.first);
}

TEST(Geom_Elementary, ReversalsChangeTheDocumentedDirections)
{
  Geom_Plane aPlane(THE_AX3);
  aPlane.UReverse();
  EXPECT_TRUE(aPlane.Position().XDirection().IsOpposite(THE_AX3.XDirection(), 1e-15));
  EXPECT_DOUBLE_EQ(-2.0, aPlane.UReversedParameter(2.0));
  Geom_ConicalSurface aCone(THE_AX3, 0.4, 1.5);
  aCone.VReverse();
  EXPECT_DOUBLE_EQ(-0.4, aCone.SemiAngle());
  EXPECT_TRUE(aCone.Axis().Direction().IsOpposite(THE_AX3.Direction(), 1e-15));
  EXPECT_DOUBLE_EQ(-2.0, aCone.VReversedParameter(2.0));
  Geom_ToroidalSurface aTorus(THE_AX3, 4.0, 1.0);
  EXPECT_DOUBLE_EQ(THE_2PI - 1.0, aTorus.VReversedParameter(1.0));
  EXPECT_DOUBLE_EQ(THE_2PI - 1.0, aTorus.UReversedParameter(1.0));
  Geom_CylindricalSurface aCylinder(THE_AX3, 1.0);
  aCylinder.UReverse();
  EXPECT_TRUE(aCylinder.Position().YDirection().IsOpposite(THE_AX3.YDirection(), 1e-15));
  EXPECT_FALSE(aCylinder.Position().Direct());
}

TEST(Geom_Elementary, IsoCurvesAreTheDocumentedLinesAndCircles)
{
  for (const SurfaceCase& aCase : surfaces())
  {
    SCOPED_TRACE(aCase.Name);
    const Geom_Surface& aSurf = *aCase.Surface;
    const Standard_Boolean isPlane = aSurf.IsKind(QRV_TYPE(Geom_Plane));
    for (const Standard_Real aFixed : { 0.0, 0.8, -1.2 })
    {
      const quorvane::handle<Geom_Curve> aUIso = aSurf.UIso(aFixed), aVIso = aSurf.VIso(aFixed);
      // U isos are lines on planes, cylinders and cones, circles otherwise;
      // V isos are circles except on planes.
      const Standard_Boolean isRuled = isPlane || aSurf.IsKind(QRV_TYPE(Geom_CylindricalSurface))
                                       || aSurf.IsKind(QRV_TYPE(Geom_ConicalSurface));
      EXPECT_TRUE(aUIso->IsKind(isRuled ? QRV_TYPE(Geom_Line) : QRV_TYPE(Geom_Circle)));
      EXPECT_TRUE(aVIso->IsKind(isPlane ? QRV_TYPE(Geom_Line) : QRV_TYPE(Geom_Circle)));
      for (const Standard_Real aT : { 0.0, 0.5, -1.0, 3.0 })
      {
        EXPECT_TRUE(near(aSurf.Value(aFixed, aT).XYZ(), aUIso->Value(aT).XYZ(), 1e-13)) << "u iso " << aFixed << ", " << aT;
        EXPECT_TRUE(near(aSurf.Value(aT, aFixed).XYZ(), aVIso->Value(aT).XYZ(), 1e-13)) << "v iso " << aFixed << ", " << aT;
      }
    }
  }
  // Beyond the apex the parallel of a cone keeps its parameter.
  const Geom_ConicalSurface aCone(THE_AX3, 0.4, 1.5);
  const Standard_Real aBeyond = -1.5 / std::sin(0.4) - 3.0;
  const quorvane::handle<Geom_Curve> aParallel = aCone.VIso(aBeyond);
  EXPECT_NEAR(3.0 * std::sin(0.4), quorvane::handle<Geom_Circle>::DownCast(aParallel)->Radius(), 1e-14);
  EXPECT_TRUE(near(aCone.Value(1.0, aBeyond).XYZ(), aParallel->Value(1.0).XYZ(), 1e-14));
  // At a pole the parallel of a sphere is a point.
  EXPECT_NEAR(0.0, quorvane::handle<Geom_Circle>::DownCast(Geom_SphericalSurface(THE_AX3, 2.0).VIso(M_PI / 2))->Radius(),
              1e-15);
}

TEST(Geom_Elementary, PlaneFromCoefficients)
{
  const Geom_Plane aPlane(1.0, 2.0, 2.0, -6.0);
  // Located at the point of the plane nearest the origin.
  EXPECT_TRUE(near(gp_XYZ(2.0 / 3.0, 4.0 / 3.0, 4.0 / 3.0), aPlane.Location().XYZ(), 1e-15));
  Standard_Real anA = 0.0, aB = 0.0, aC = 0.0, aD = 0.0;
  aPlane.Coefficients(anA, aB, aC, aD);
  EXPECT_NEAR(-2.0, aD, 1e-15);
  EXPECT_NEAR(1.0 / 3.0, anA, 1e-15);
  gp_Trsf aScale;
  aScale.SetScale(gp_Pnt(0, 0, 0), -3.0);
  Standard_Real aU = 1.0, aV = -2.0;
  aPlane.TransformParameters(aU, aV, aScale);
  EXPECT_DOUBLE_EQ(3.0, aU);
  EXPECT_DOUBLE_EQ(-6.0, aV);
}
