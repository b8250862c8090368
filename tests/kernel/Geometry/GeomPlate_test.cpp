#include <GeomPlate_BuildPlateSurface.hxx>
#include <GeomPlate_CurveConstraint.hxx>
#include <GeomPlate_MakeApprox.hxx>
#include <GeomPlate_PlateG0Criterion.hxx>
#include <GeomPlate_PointConstraint.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Adaptor3d_HCurveOnSurface.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_SphericalSurface.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
  //! The segment from theA to theB as a positional constraint.
  quorvane::handle<GeomPlate_CurveConstraint> segment(const gp_Pnt& theA, const gp_Pnt& theB, const int theOrder = 0)
  {
    const quorvane::handle<Geom_Line> aLine = new Geom_Line(theA, gp_Dir(gp_Vec(theA, theB)));
    return new GeomPlate_CurveConstraint(new GeomAdaptor_HCurve(aLine, 0.0, theA.Distance(theB)), theOrder, 5, 1e-5,
                                         0.01, 0.1);
  }

  //! The line of theSurface's parameters from theFrom along theDirection
  //! over [0, theLength], tangent to the surface.
  quorvane::handle<GeomPlate_CurveConstraint> onSurface(const quorvane::handle<Geom_Surface>& theSurface,
                                                        const gp_Pnt2d& theFrom, const gp_Dir2d& theDirection,
                                                        const double theLength)
  {
    const quorvane::handle<Geom2dAdaptor_HCurve> aCurve =
      new Geom2dAdaptor_HCurve(new Geom2d_Line(theFrom, theDirection), 0.0, theLength);
    const Adaptor3d_CurveOnSurface anOnSurface(aCurve, new GeomAdaptor_HSurface(theSurface));
    return new GeomPlate_CurveConstraint(new Adaptor3d_HCurveOnSurface(anOnSurface), 1, 5, 1e-5, 0.01, 0.1);
  }

  //! The plate approximated with the settings of the ACIS vertex blends.
  quorvane::handle<Geom_BSplineSurface> approximate(const GeomPlate_BuildPlateSurface& thePlate)
  {
    TColgp_SequenceOfXY aPoints2d;
    TColgp_SequenceOfXYZ aPoints3d;
    thePlate.Disc2dContour(4, aPoints2d);
    thePlate.Disc3dContour(4, 0, aPoints3d);
    const GeomPlate_PlateG0Criterion aCriterion(aPoints2d, aPoints3d, std::max(1e-5, 10.0 * thePlate.G0Error()),
                                                AdvApp2Var_Absolute, AdvApp2Var_Regular);
    const GeomPlate_MakeApprox anApprox(thePlate.Surface(), aCriterion, 1e-5, 9, 8, GeomAbs_C1, 1.1);
    return anApprox.Surface();
  }

  //! The largest of theDistance over 100 x 100 samples of theSurface's bounds.
  template <class Surface, class Distance>
  double largest(const Surface& theSurface, const Distance& theDistance)
  {
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    theSurface.Bounds(aU1, aU2, aV1, aV2);
    double aResult = 0.0;
    for (int i = 0; i < 100; ++i)
      for (int j = 0; j < 100; ++j)
        aResult = std::max(aResult, theDistance(theSurface.Value(aU1 + (aU2 - aU1) * i / 99.0,
                                                                   aV1 + (aV2 - aV1) * j / 99.0)));
    return aResult;
  }
}

// The four edges of a planar square, tilted out of the axes: the plate and
// its B-spline are that plane.
TEST(GeomPlate, SquareEdgesGiveTheirPlane)
{
  const gp_Ax3 aFrame(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 2), gp_Dir(1, -1, 0));
  const gp_Vec aX(aFrame.XDirection()), aY(aFrame.YDirection());
  const gp_Pnt aCorners[4] = { aFrame.Location(), aFrame.Location().Translated(aX * 4.0),
                               aFrame.Location().Translated(aX * 4.0 + aY * 4.0),
                               aFrame.Location().Translated(aY * 4.0) };
  GeomPlate_BuildPlateSurface aPlate(4, 10, 3, 1e-5, 1e-4, 0.01, 0.1, false);
  for (int i = 0; i < 4; ++i)
    aPlate.Add(segment(aCorners[i], aCorners[(i + 1) % 4]));
  aPlate.Perform();
  ASSERT_TRUE(aPlate.IsDone());
  EXPECT_LT(aPlate.G0Error(), 1e-9);
  const gp_Dir aNormal = aFrame.Direction();
  const auto anOffPlane = [&](const gp_Pnt& thePoint) {
    return std::abs(gp_Vec(aFrame.Location(), thePoint).Dot(gp_Vec(aNormal)));
  };
  EXPECT_LT(largest(*aPlate.Surface(), anOffPlane), 1e-9);
  const quorvane::handle<Geom_BSplineSurface> aSurface = approximate(aPlate);
  ASSERT_FALSE(aSurface.IsNull());
  EXPECT_LT(largest(*aSurface, anOffPlane), 1e-5);
  // The corners are on the plate, and on its approximation.
  TColgp_SequenceOfXY aUV;
  aPlate.Disc2dContour(2, aUV);
  ASSERT_EQ(8, aUV.Length());
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_LT(aPlate.Surface()->Value(aUV(2 * i + 1).X(), aUV(2 * i + 1).Y()).Distance(aCorners[i]), 1e-9) << i;
    EXPECT_LT(aSurface->Value(aUV(2 * i + 1).X(), aUV(2 * i + 1).Y()).Distance(aCorners[i]), 1e-5) << i;
  }
}

// The three boundary arcs of a sphere octant, tangent to the sphere along
// them, with the vertex blends' settings (degree 4): the plate and its
// B-spline stay within 1 % of the radius of the sphere.
TEST(GeomPlate, SphereOctantWithItsTangentPlanes)
{
  const double aRadius = 10.0;
  const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(gp_Ax3(), aRadius);
  GeomPlate_BuildPlateSurface aPlate(4, 10, 3, 1e-5, 1e-4, 0.01, 0.1, false);
  // The equator's quarter, and the two meridians up to the pole.
  aPlate.Add(onSurface(aSphere, gp_Pnt2d(0, 0), gp_Dir2d(1, 0), M_PI / 2));
  aPlate.Add(onSurface(aSphere, gp_Pnt2d(M_PI / 2, 0), gp_Dir2d(0, 1), M_PI / 2));
  aPlate.Add(onSurface(aSphere, gp_Pnt2d(0, 0), gp_Dir2d(0, 1), M_PI / 2));
  aPlate.Perform();
  ASSERT_TRUE(aPlate.IsDone());
  EXPECT_LT(aPlate.G0Error(), 1e-3);
  const auto anOffSphere = [&](const gp_Pnt& thePoint) { return std::abs(thePoint.Distance(gp_Pnt()) - aRadius); };
  // Points of the surface whose direction lies in the octant (the domain
  // holds more than the octant's boundary).
  const auto anInOctant = [&](const auto& theSurface, int& theCount) {
    double anError = 0.0;
    theCount = 0;
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    theSurface.Bounds(aU1, aU2, aV1, aV2);
    for (int i = 0; i < 100; ++i)
      for (int j = 0; j < 100; ++j)
      {
        const gp_Pnt aPoint = theSurface.Value(aU1 + (aU2 - aU1) * i / 99.0, aV1 + (aV2 - aV1) * j / 99.0);
        if (aPoint.X() < 0.0 || aPoint.Y() < 0.0 || aPoint.Z() < 0.0)
          continue;
        ++theCount;
        anError = std::max(anError, anOffSphere(aPoint));
      }
    return anError;
  };
  int aCount = 0;
  EXPECT_LT(anInOctant(*aPlate.Surface(), aCount), 0.01 * aRadius);
  EXPECT_GT(aCount, 2000);
  const quorvane::handle<Geom_BSplineSurface> aSurface = approximate(aPlate);
  ASSERT_FALSE(aSurface.IsNull());
  EXPECT_LT(anInOctant(*aSurface, aCount), 0.01 * aRadius);
  EXPECT_GT(aCount, 2000);
  double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  aSurface->Bounds(aU1, aU2, aV1, aV2);
  // And the approximation passes through the arcs.
  for (const gp_Pnt& aPoint : { gp_Pnt(aRadius, 0, 0), gp_Pnt(0, 0, aRadius), gp_Pnt(0, aRadius, 0),
                                gp_Pnt(aRadius / std::sqrt(2.0), aRadius / std::sqrt(2.0), 0) })
  {
    double aBest = 1e100;
    for (int i = 0; i <= 200; ++i)
      for (int j = 0; j <= 200; ++j)
        aBest = std::min(aBest, aSurface->Value(aU1 + (aU2 - aU1) * i / 200.0, aV1 + (aV2 - aV1) * j / 200.0)
                                  .Distance(aPoint));
    EXPECT_LT(aBest, 0.01 * aRadius);
  }
}

// Point constraints alone: the plate goes through them.
TEST(GeomPlate, PointsAreMet)
{
  GeomPlate_BuildPlateSurface aPlate;
  const gp_Pnt aPoints[5] = { gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0.2), gp_Pnt(0, 1, -0.1), gp_Pnt(1, 1, 0.3),
                              gp_Pnt(0.5, 0.5, 1.0) };
  for (const gp_Pnt& aPoint : aPoints)
    aPlate.Add(quorvane::handle<GeomPlate_PointConstraint>(new GeomPlate_PointConstraint(aPoint, 0)));
  aPlate.Perform();
  ASSERT_TRUE(aPlate.IsDone());
  EXPECT_LT(aPlate.G0Error(), 1e-9);
  TColgp_SequenceOfXY aUV;
  aPlate.Disc2dContour(4, aUV);
  ASSERT_EQ(5, aUV.Length());
  for (int i = 1; i <= 5; ++i)
    EXPECT_LT(aPlate.Surface()->Value(aUV(i).X(), aUV(i).Y()).Distance(aPoints[i - 1]), 1e-9);
}

// Bad input ends as not done: no constraint, too many, a curve of no
// length, an unbounded or NaN range, points on a line, settings out of
// their caps, a tangency without a surface.
TEST(GeomPlate, BadInputIsNotDone)
{
  const auto aSquare = [](GeomPlate_BuildPlateSurface& thePlate) {
    thePlate.Add(segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)));
    thePlate.Add(segment(gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0)));
    thePlate.Add(segment(gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)));
  };
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const quorvane::handle<Geom_Line> aLine = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  struct Case
  {
    const char* Name;
    GeomPlate_BuildPlateSurface Plate;
    quorvane::handle<GeomPlate_CurveConstraint> Extra;
  };
  Case aCases[] = {
    { "no constraint", GeomPlate_BuildPlateSurface(), nullptr },
    { "square", GeomPlate_BuildPlateSurface(), nullptr },
    { "zero length", GeomPlate_BuildPlateSurface(),
      new GeomPlate_CurveConstraint(
        new GeomAdaptor_HCurve(new Geom_Circle(gp_Ax2(gp_Pnt(2, 2, 2), gp_Dir(0, 0, 1)), 0.0), 0.0, 1.0), 0) },
    { "NaN range", GeomPlate_BuildPlateSurface(),
      new GeomPlate_CurveConstraint(new GeomAdaptor_HCurve(aLine, 0.0, aNaN), 0) },
    { "unbounded", GeomPlate_BuildPlateSurface(), new GeomPlate_CurveConstraint(new GeomAdaptor_HCurve(aLine), 0) },
    { "tangency without a surface", GeomPlate_BuildPlateSurface(), segment(gp_Pnt(0, 0, 1), gp_Pnt(1, 0, 1), 1) },
    { "order 2", GeomPlate_BuildPlateSurface(), segment(gp_Pnt(0, 0, 1), gp_Pnt(1, 0, 1), 2) },
    { "iterations", GeomPlate_BuildPlateSurface(3, 10, 101), nullptr },
    { "points per curve", GeomPlate_BuildPlateSurface(3, 0, 3), nullptr },
    { "degree", GeomPlate_BuildPlateSurface(26, 10, 3), nullptr },
    { "tolerance", GeomPlate_BuildPlateSurface(3, 10, 3, aNaN), nullptr },
  };
  for (Case& aCase : aCases)
  {
    if (std::string(aCase.Name) != "no constraint")
      aSquare(aCase.Plate);
    if (!aCase.Extra.IsNull())
      aCase.Plate.Add(aCase.Extra);
    aCase.Plate.Perform();
    EXPECT_EQ(std::string(aCase.Name) == "square", aCase.Plate.IsDone()) << aCase.Name;
  }
  // Points on one line span no plane.
  GeomPlate_BuildPlateSurface aLinePlate;
  aLinePlate.Add(segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1)));
  aLinePlate.Add(segment(gp_Pnt(1, 1, 1), gp_Pnt(3, 3, 3)));
  aLinePlate.Perform();
  EXPECT_FALSE(aLinePlate.IsDone());
  // More constraints than the cap.
  GeomPlate_BuildPlateSurface aCrowd;
  for (int i = 0; i < 1001; ++i)
    aCrowd.Add(quorvane::handle<GeomPlate_PointConstraint>(
      new GeomPlate_PointConstraint(gp_Pnt(std::cos(i), std::sin(i), 0.001 * i), 0)));
  aCrowd.Perform();
  EXPECT_FALSE(aCrowd.IsDone());
  // The approximation refuses a null plate and bad settings.
  const GeomPlate_PlateG0Criterion aCriterion(TColgp_SequenceOfXY(), TColgp_SequenceOfXYZ(), 1e-5);
  EXPECT_TRUE(GeomPlate_MakeApprox(nullptr, aCriterion, 1e-5, 9, 8).Surface().IsNull());
  GeomPlate_BuildPlateSurface aPlate;
  aSquare(aPlate);
  aPlate.Perform();
  ASSERT_TRUE(aPlate.IsDone());
  EXPECT_FALSE(GeomPlate_MakeApprox(aPlate.Surface(), aCriterion, 1e-5, 9, 8).Surface().IsNull());
  EXPECT_TRUE(GeomPlate_MakeApprox(aPlate.Surface(), aCriterion, 1e-5, 0, 8).Surface().IsNull());
  EXPECT_TRUE(GeomPlate_MakeApprox(aPlate.Surface(), aCriterion, 1e-5, 21, 8).Surface().IsNull());
  EXPECT_TRUE(GeomPlate_MakeApprox(aPlate.Surface(), aCriterion, aNaN, 9, 8).Surface().IsNull());
  EXPECT_TRUE(GeomPlate_MakeApprox(aPlate.Surface(), aCriterion, 1e-5, 9, 8, GeomAbs_C1, 0.5).Surface().IsNull());
}
