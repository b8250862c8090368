// Makers of Geom and Geom2d objects: what each form builds (points, ranges,
// orientation), the arcs and segments the file readers ask for, and every
// refusal reported as not done with Value() raising StdFail_NotDone.
#include "../Math/gce_MakerChecks.hxx"

#include "Geom_DerivativeChecks.hxx"

#include <ElCLib.hxx>
#include <GCE2d_MakeMirror.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GC_MakeCircle.hxx>
#include <GC_MakeConicalSurface.hxx>
#include <GC_MakeCylindricalSurface.hxx>
#include <GC_MakeEllipse.hxx>
#include <GC_MakeLine.hxx>
#include <GC_MakePlane.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom2d_Curve.hxx>
#include <Precision.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using GeomTest::near;

namespace
{
  const Standard_Real THE_NAN = std::numeric_limits<Standard_Real>::quiet_NaN();

  using MakerTest::ExpectNotDone;
  using MakerTest::RefusalCase;

  const gp_Circ THE_CIRC(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 2.0);
  const gp_Lin THE_LIN(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));

  const RefusalCase THE_REFUSALS[] = {
    { "LineConfusedPoints",
      [] { ExpectNotDone(GC_MakeLine(gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1)), gce_ConfusedPoints, "GC_MakeLine"); } },
    { "SegmentConfusedPoints",
      [] { ExpectNotDone(GC_MakeSegment(gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1)), gce_ConfusedPoints, "GC_MakeSegment"); } },
    { "SegmentEqualParameters",
      [] { ExpectNotDone(GC_MakeSegment(THE_LIN, 2.0, 2.0), gce_ConfusedPoints, "GC_MakeSegment"); } },
    { "SegmentNaNParameter",
      [] { ExpectNotDone(GC_MakeSegment(THE_LIN, 0.0, THE_NAN), gce_ConfusedPoints, "GC_MakeSegment"); } },
    { "SegmentBeyondTheLine",
      [] { ExpectNotDone(GC_MakeSegment(THE_LIN, 0.0, 1e101), gce_ConfusedPoints, "GC_MakeSegment"); } },
    { "SegmentPointsProjectedTogether",
      [] {
        ExpectNotDone(GC_MakeSegment(THE_LIN, gp_Pnt(1, 1, 0), gp_Pnt(1, -1, 0)), gce_ConfusedPoints,
                      "GC_MakeSegment");
      } },
    { "CircleNegativeRadius",
      [] { ExpectNotDone(GC_MakeCircle(gp_Ax2(), -1.0), gce_NegativeRadius, "GC_MakeCircle"); } },
    { "CircleShrunkBelowZero",
      [] { ExpectNotDone(GC_MakeCircle(THE_CIRC, -3.0), gce_NegativeRadius, "GC_MakeCircle"); } },
    { "CircleAlignedPoints",
      [] {
        ExpectNotDone(GC_MakeCircle(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(3, 3, 0)), gce_ColinearPoints,
                      "GC_MakeCircle");
      } },
    { "CircleConfusedPoints",
      [] {
        ExpectNotDone(GC_MakeCircle(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 0, 0)), gce_ConfusedPoints,
                      "GC_MakeCircle");
      } },
    { "CircleNaNRadius",
      [] { ExpectNotDone(GC_MakeCircle(gp_Ax1(), THE_NAN), gce_NegativeRadius, "GC_MakeCircle"); } },
    { "CircleAxisPointOnCentre",
      [] {
        ExpectNotDone(GC_MakeCircle(gp_Pnt(1, 2, 3), gp_Pnt(1, 2, 3), 1.0), gce_ConfusedPoints, "GC_MakeCircle");
      } },
    { "ArcAlignedPoints",
      [] {
        ExpectNotDone(GC_MakeArcOfCircle(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0)), gce_ColinearPoints,
                      "GC_MakeArcOfCircle");
      } },
    { "ArcEndOnTheTangent",
      [] {
        ExpectNotDone(GC_MakeArcOfCircle(gp_Pnt(0, 0, 0), gp_Vec(1, 0, 0), gp_Pnt(5, 0, 0)), gce_ColinearPoints,
                      "GC_MakeArcOfCircle");
      } },
    { "ArcNullTangent",
      [] {
        ExpectNotDone(GC_MakeArcOfCircle(gp_Pnt(0, 0, 0), gp_Vec(0, 0, 0), gp_Pnt(5, 1, 0)), gce_NullVector,
                      "GC_MakeArcOfCircle");
      } },
    { "ArcNaNAngle",
      [] { ExpectNotDone(GC_MakeArcOfCircle(THE_CIRC, 0.0, THE_NAN, true), gce_BadAngle, "GC_MakeArcOfCircle"); } },
    { "EllipseMinorAboveMajor",
      [] { ExpectNotDone(GC_MakeEllipse(gp_Ax2(), 1.0, 2.0), gce_InvertRadius, "GC_MakeEllipse"); } },
    { "EllipseNegativeMinor",
      [] { ExpectNotDone(GC_MakeEllipse(gp_Ax2(), 1.0, -2.0), gce_NegativeRadius, "GC_MakeEllipse"); } },
    { "EllipseThroughPointBeyondMajor",
      [] {
        ExpectNotDone(GC_MakeEllipse(gp_Pnt(2, 0, 0), gp_Pnt(3, 1, 0), gp_Pnt(0, 0, 0)), gce_InvertRadius,
                      "GC_MakeEllipse");
      } },
    { "EllipseThroughPointOnMajorAxis",
      [] {
        ExpectNotDone(GC_MakeEllipse(gp_Pnt(2, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 0, 0)), gce_ColinearPoints,
                      "GC_MakeEllipse");
      } },
    { "PlaneAlignedPoints",
      [] {
        ExpectNotDone(GC_MakePlane(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 1), gp_Pnt(0, 0, 2)), gce_ColinearPoints,
                      "GC_MakePlane");
      } },
    { "CylinderNegativeRadius",
      [] {
        ExpectNotDone(GC_MakeCylindricalSurface(gp_Ax2(), -1.0), gce_NegativeRadius, "GC_MakeCylindricalSurface");
      } },
    { "CylinderShrunkBelowZero",
      [] {
        ExpectNotDone(GC_MakeCylindricalSurface(gp_Cylinder(gp_Ax3(), 1.0), -2.0), gce_NegativeRadius,
                      "GC_MakeCylindricalSurface");
      } },
    { "ConeAngleOutOfRange",
      [] { ExpectNotDone(GC_MakeConicalSurface(gp_Ax2(), 2.0, 1.0), gce_BadAngle, "GC_MakeConicalSurface"); } },
    { "ConeNegativeRadius",
      [] { ExpectNotDone(GC_MakeConicalSurface(gp_Ax2(), 0.5, -1.0), gce_NegativeRadius, "GC_MakeConicalSurface"); } },
    { "Segment2dConfusedPoints",
      [] {
        ExpectNotDone(GCE2d_MakeSegment(gp_Pnt2d(1, 2), gp_Pnt2d(1, 2)), gce_ConfusedPoints, "GCE2d_MakeSegment");
      } },
    { "Segment2dProjectionOnStart",
      [] {
        ExpectNotDone(GCE2d_MakeSegment(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), gp_Pnt2d(0, 5)), gce_ConfusedPoints,
                      "GCE2d_MakeSegment");
      } },
  };

  class GC_RefusalTest : public testing::TestWithParam<RefusalCase> {};
}

TEST_P(GC_RefusalTest, NotDoneAndValueRaises)
{
  GetParam().Check();
}

INSTANTIATE_TEST_SUITE_P(Makers, GC_RefusalTest, testing::ValuesIn(THE_REFUSALS),
                         [](const testing::TestParamInfo<RefusalCase>& theInfo) { return theInfo.param.Name; });

TEST(GC_MakeSegmentTest, PointsLinesAndRays)
{
  const gp_Pnt aP1(1, 2, 3), aP2(4, 6, 3);
  const quorvane::handle<Geom_TrimmedCurve> aSeg = GC_MakeSegment(aP1, aP2);
  EXPECT_EQ(aSeg->FirstParameter(), 0.0);
  EXPECT_NEAR(aSeg->LastParameter(), 5.0, 1e-15);
  EXPECT_TRUE(near(aP1.XYZ(), aSeg->StartPoint().XYZ(), 1e-15));
  EXPECT_TRUE(near(aP2.XYZ(), aSeg->EndPoint().XYZ(), 1e-15));
  EXPECT_STREQ(aSeg->BasisCurve()->DynamicType()->Name(), "Geom_Line");

  // Parameters given backwards run backwards.
  const quorvane::handle<Geom_TrimmedCurve> aBack = GC_MakeSegment(THE_LIN, 3.0, -1.0);
  EXPECT_TRUE(near(gp_XYZ(3, 0, 0), aBack->StartPoint().XYZ(), 1e-15));
  EXPECT_TRUE(near(gp_XYZ(-1, 0, 0), aBack->EndPoint().XYZ(), 1e-15));

  // A ray: from the projection of the point to the parameter 2e100.
  const quorvane::handle<Geom_TrimmedCurve> aRay = GC_MakeSegment(THE_LIN, gp_Pnt(7, 1, 0), 2e100);
  EXPECT_NEAR(aRay->FirstParameter(), 7.0, 1e-15);
  EXPECT_EQ(aRay->LastParameter(), 2e100);

  const quorvane::handle<Geom_TrimmedCurve> aProj = GC_MakeSegment(THE_LIN, gp_Pnt(2, 5, 0), gp_Pnt(-1, 0, 9));
  EXPECT_TRUE(near(gp_XYZ(2, 0, 0), aProj->StartPoint().XYZ(), 1e-15));
  EXPECT_TRUE(near(gp_XYZ(-1, 0, 0), aProj->EndPoint().XYZ(), 1e-15));
}

TEST(GC_MakeCircleTest, ThroughThreePointsFromTheFirstTowardsTheSecond)
{
  const gp_Pnt aP1(3, 1, 0), aP2(1, 3, 0), aP3(-1, 1, 0);
  const quorvane::handle<Geom_Circle> aCircle = GC_MakeCircle(aP1, aP2, aP3);
  EXPECT_NEAR(aCircle->Radius(), 2.0, 1e-14);
  EXPECT_TRUE(near(gp_XYZ(1, 1, 0), aCircle->Location().XYZ(), 1e-14));
  EXPECT_TRUE(near(aP1.XYZ(), aCircle->Value(0.0).XYZ(), 1e-14));
  const Standard_Real aU2 = ElCLib::Parameter(aCircle->Circ(), aP2);
  const Standard_Real aU3 = ElCLib::Parameter(aCircle->Circ(), aP3);
  EXPECT_NEAR(aU2, M_PI / 2, 1e-14);
  EXPECT_NEAR(aU3, M_PI, 1e-14);
  // The same points taken the other way round turn the other way.
  const quorvane::handle<Geom_Circle> aReversed = GC_MakeCircle(aP3, aP2, aP1);
  EXPECT_TRUE(aReversed->Position().Direction().IsOpposite(aCircle->Position().Direction(), 1e-14));
}

TEST(GC_MakeCircleTest, OtherForms)
{
  EXPECT_NEAR(GC_MakeCircle(THE_CIRC, 1.5).Value()->Radius(), 3.5, 0.0);
  EXPECT_NEAR(GC_MakeCircle(THE_CIRC, gp_Pnt(1, 7, 10)).Value()->Radius(), 5.0, 1e-15);
  const quorvane::handle<Geom_Circle> aNormal = GC_MakeCircle(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, -2), 3.0);
  EXPECT_TRUE(aNormal->Position().Direction().IsEqual(gp_Dir(0, 0, -1), 0.0));
  const quorvane::handle<Geom_Circle> anAxis = GC_MakeCircle(gp_Ax1(gp_Pnt(1, 1, 1), gp_Dir(0, 1, 0)), 2.0);
  EXPECT_TRUE(anAxis->Position().Direction().IsEqual(gp_Dir(0, 1, 0), 0.0));
  EXPECT_EQ(GC_MakeCircle(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), 0.0).Status(), gce_Done);
}

TEST(GC_MakeArcOfCircleTest, ThreePointsAndTangentForms)
{
  const gp_Pnt aP1(3, 1, 0), aP2(1, 3, 0), aP3(-1, 1, 0);
  const quorvane::handle<Geom_TrimmedCurve> anArc = GC_MakeArcOfCircle(aP1, aP2, aP3);
  EXPECT_TRUE(near(aP1.XYZ(), anArc->StartPoint().XYZ(), 1e-14));
  EXPECT_TRUE(near(aP3.XYZ(), anArc->EndPoint().XYZ(), 1e-14));
  EXPECT_TRUE(near(aP2.XYZ(), anArc->Value(0.5 * anArc->LastParameter()).XYZ(), 1e-14));

  // From P1 tangent to V: the arc starts along V and ends on P2.
  const gp_Vec aV(0, 2, 0);
  const quorvane::handle<Geom_TrimmedCurve> aTangent = GC_MakeArcOfCircle(gp_Pnt(0, 0, 0), aV, gp_Pnt(2, 2, 0));
  gp_Pnt aStart;
  gp_Vec aD1;
  aTangent->D1(aTangent->FirstParameter(), aStart, aD1);
  EXPECT_TRUE(near(gp_XYZ(0, 0, 0), aStart.XYZ(), 1e-14));
  EXPECT_TRUE(aD1.IsParallel(aV, 1e-12) && aD1 * aV > 0.0);
  EXPECT_TRUE(near(gp_XYZ(2, 2, 0), aTangent->EndPoint().XYZ(), 1e-14));
  EXPECT_NEAR(aTangent->LastParameter(), M_PI / 2, 1e-14);
}

TEST(GC_MakeArcOfCircleTest, BulgeArcsOfDrawings)
{
  // A drawing's bulge b gives the arc through P1, a middle point M and P2:
  // included angle 4 atan(|b|), M on the right of the chord for b > 0.
  const gp_Pnt aP1(0, 0, 0), aP2(2, 0, 0);
  for (const Standard_Real aBulge : { 1.0, 0.25, -0.5, 3.0 })
  {
    SCOPED_TRACE(aBulge);
    gp_XYZ anO = aP2.XYZ() - aP1.XYZ();
    if (aBulge < 0.0)
      anO.Reverse();
    const Standard_Real aTheta = 4.0 * std::atan(std::fabs(aBulge));
    Standard_Real t = 1.0;
    if (std::fabs(aTheta - M_PI) >= 1e-6)
      t = aTheta <= M_PI ? 1.0 / std::fabs(std::sin(aTheta / 2)) - 1.0 / std::fabs(std::tan(aTheta / 2))
                         : 1.0 / std::fabs(std::sin(aTheta / 2)) + 1.0 / std::fabs(std::tan(aTheta / 2));
    const gp_Pnt aM((aP1.XYZ() + aP2.XYZ()) * 0.5 + gp_XYZ(anO.Y(), -anO.X(), 0.0) * (t / 2));
    const quorvane::handle<Geom_TrimmedCurve> anArc = GC_MakeArcOfCircle(aP1, aM, aP2);
    EXPECT_TRUE(near(aP1.XYZ(), anArc->StartPoint().XYZ(), 1e-13));
    EXPECT_TRUE(near(aP2.XYZ(), anArc->EndPoint().XYZ(), 1e-13));
    EXPECT_NEAR(anArc->LastParameter() - anArc->FirstParameter(), aTheta, 1e-12);
    const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(anArc->BasisCurve());
    ASSERT_FALSE(aCircle.IsNull());
    // Counter-clockwise about +Z for a positive bulge.
    EXPECT_NEAR(aCircle->Position().Direction().Z(), aBulge > 0.0 ? 1.0 : -1.0, 1e-14);
  }
}

TEST(GC_MakeEllipseTest, CentreMajorPointAndPointOnIt)
{
  const gp_Pnt aCenter(1, 1, 1), aS1(5, 1, 1), aS2(3, 2, 1);
  const quorvane::handle<Geom_Ellipse> anEllipse = GC_MakeEllipse(aS1, aS2, aCenter);
  EXPECT_NEAR(anEllipse->MajorRadius(), 4.0, 1e-15);
  EXPECT_TRUE(anEllipse->Position().XDirection().IsEqual(gp_Dir(1, 0, 0), 1e-15));
  EXPECT_NEAR(anEllipse->Elips().Position().Location().Distance(aCenter), 0.0, 1e-15);
  const Standard_Real u = ElCLib::Parameter(anEllipse->Elips(), aS2);
  EXPECT_TRUE(near(aS2.XYZ(), anEllipse->Value(u).XYZ(), 1e-14));
  EXPECT_NEAR(GC_MakeEllipse(gp_Ax2(), 3.0, 3.0).Value()->MinorRadius(), 3.0, 0.0);
}

TEST(GC_MakeSurfacesTest, PlanesCylindersAndCones)
{
  const quorvane::handle<Geom_Plane> aPlane = GC_MakePlane(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0));
  EXPECT_TRUE(aPlane->Axis().Direction().IsEqual(gp_Dir(0, 0, 1), 1e-15));
  EXPECT_NEAR(GC_MakePlane(gp_Pln(gp_Ax3()), 2.0).Value()->Location().Z(), 2.0, 0.0);

  const gp_Circ aCirc(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0)), 3.0);
  const quorvane::handle<Geom_CylindricalSurface> aCyl = GC_MakeCylindricalSurface(aCirc);
  EXPECT_NEAR(aCyl->Radius(), 3.0, 0.0);
  // u = 0 on the circle's X axis, at the circle's height.
  EXPECT_TRUE(near(gp_XYZ(0, 3, 1), aCyl->Value(0.0, 0.0).XYZ(), 1e-15));
  EXPECT_NEAR(GC_MakeCylindricalSurface(aCyl->Cylinder(), gp_Pnt(4, 0, 9)).Value()->Radius(), 4.0, 1e-15);
  EXPECT_NEAR(GC_MakeCylindricalSurface(aCyl->Cylinder(), -1.0).Value()->Radius(), 2.0, 0.0);

  const quorvane::handle<Geom_ConicalSurface> aCone =
    GC_MakeConicalSurface(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 2), 1.0, 3.0);
  EXPECT_NEAR(aCone->SemiAngle(), M_PI / 4, 1e-15);
  EXPECT_NEAR(aCone->RefRadius(), 1.0, 0.0);
  const quorvane::handle<Geom_ConicalSurface> aThrough =
    GC_MakeConicalSurface(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 1));
  EXPECT_NEAR(aThrough->SemiAngle(), M_PI / 4, 1e-15);
}

TEST(GCE2d_MakeSegmentTest, SegmentsOfThePlane)
{
  const quorvane::handle<Geom2d_TrimmedCurve> aSeg = GCE2d_MakeSegment(gp_Pnt2d(1, 1), gp_Pnt2d(4, 5));
  EXPECT_NEAR(aSeg->LastParameter(), 5.0, 1e-15);
  EXPECT_TRUE(near(gp_XYZ(4, 5, 0), GeomTest::xyz(aSeg->EndPoint()), 1e-15));
  // Along V to the projection of P2, backwards when P2 lies behind.
  const quorvane::handle<Geom2d_TrimmedCurve> aBack =
    GCE2d_MakeSegment(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), gp_Pnt2d(-3, 7));
  EXPECT_TRUE(near(gp_XYZ(0, 0, 0), GeomTest::xyz(aBack->StartPoint()), 1e-15));
  EXPECT_TRUE(near(gp_XYZ(-3, 0, 0), GeomTest::xyz(aBack->EndPoint()), 1e-15));
  const gp_Lin2d aLine(gp_Pnt2d(0, 1), gp_Dir2d(0, 1));
  const quorvane::handle<Geom2d_TrimmedCurve> aProj = GCE2d_MakeSegment(aLine, gp_Pnt2d(5, 3), gp_Pnt2d(1, 9));
  EXPECT_NEAR(aProj->FirstParameter(), 2.0, 1e-15);
  EXPECT_NEAR(aProj->LastParameter(), 8.0, 1e-15);
  EXPECT_NEAR(GCE2d_MakeSegment(aLine, gp_Pnt2d(0, 4), 10.0).Value()->FirstParameter(), 3.0, 1e-15);
  EXPECT_NEAR(GCE2d_MakeSegment(aLine, -1.0, 2.0).Value()->LastParameter(), 2.0, 0.0);
}

TEST(GCE2d_MakeMirrorTest, TheLineUEqualsVSwapsTheParameters)
{
  // u - v = 0 as the caller writes it: gp_Lin2d(1, -1, 0).
  const quorvane::handle<Geom2d_Transformation> aSwap = GCE2d_MakeMirror(gp_Lin2d(1.0, -1.0, 0.0));
  Standard_Real x = 0.3, y = 1.2;
  aSwap->Transforms(x, y);
  EXPECT_NEAR(x, 1.2, 1e-15);
  EXPECT_NEAR(y, 0.3, 1e-15);
  EXPECT_TRUE(aSwap->IsNegative());

  const quorvane::handle<Geom2d_TrimmedCurve> aSeg = GCE2d_MakeSegment(gp_Pnt2d(0, 1), gp_Pnt2d(2, 5));
  const quorvane::handle<Geom2d_Curve> aMirrored =
    quorvane::handle<Geom2d_Curve>::DownCast(aSeg->Transformed(aSwap->Trsf2d()));
  EXPECT_TRUE(near(gp_XYZ(1, 0, 0), GeomTest::xyz(aMirrored->Value(aMirrored->FirstParameter())), 1e-15));
  EXPECT_TRUE(near(gp_XYZ(5, 2, 0), GeomTest::xyz(aMirrored->Value(aMirrored->LastParameter())), 1e-14));

  Standard_Real px = 3.0, py = -1.0;
  GCE2d_MakeMirror(gp_Pnt2d(1, 1)).Value()->Transforms(px, py);
  EXPECT_NEAR(px, -1.0, 1e-15);
  EXPECT_NEAR(py, 3.0, 1e-15);
  Standard_Real ax = 2.0, ay = 5.0;
  GCE2d_MakeMirror(gp_Pnt2d(0, 1), gp_Dir2d(1, 0)).Value()->Transforms(ax, ay);
  EXPECT_NEAR(ay, -3.0, 1e-15);
  Standard_Real bx = 2.0, by = 5.0;
  GCE2d_MakeMirror(gp_Ax2d(gp_Pnt2d(1, 0), gp_Dir2d(0, 1))).Value()->Transforms(bx, by);
  EXPECT_NEAR(bx, 0.0, 1e-15);
}
