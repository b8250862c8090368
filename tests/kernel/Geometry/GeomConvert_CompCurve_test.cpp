// Joining bounded curves into one B-spline: the join passes through every
// piece, appended, prepended or reversed as the meeting ends say, with the
// lower degree raised, the new piece's knots shifted or scaled to match the
// speeds, the junction lowered towards the minimal multiplicity where the
// curve allows, and a failed join leaving the composite as it was.
#include "Geom_DerivativeChecks.hxx"

#include <Geom2dConvert_CompCurveToBSplineCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using GeomTest::near;

namespace
{
  quorvane::handle<Geom_TrimmedCurve> segment(const gp_Pnt& theP1, const gp_Pnt& theP2)
  {
    return new Geom_TrimmedCurve(new Geom_Line(theP1, gp_Dir(theP2.XYZ() - theP1.XYZ())), 0.0,
                                 theP1.Distance(theP2));
  }

  //! The distance from theP to theC: dense samples, then the best one refined.
  template <class Curve, class Pnt>
  Standard_Real distanceTo(const Curve& theC, const Pnt& theP)
  {
    const Standard_Real aF = theC->FirstParameter(), aL = theC->LastParameter();
    const Standard_Integer aNb = 2000;
    auto aParam = [aF, aL](const Standard_Integer i) { return aF + (aL - aF) * i / aNb; };
    Standard_Integer aBest = 0;
    for (Standard_Integer i = 1; i <= aNb; ++i)
      if (theC->Value(aParam(i)).Distance(theP) < theC->Value(aParam(aBest)).Distance(theP))
        aBest = i;
    Standard_Real aLo = aParam(std::max(0, aBest - 1)), aHi = aParam(std::min(aNb, aBest + 1));
    for (Standard_Integer k = 0; k < 100; ++k)
    {
      const Standard_Real a = aLo + (aHi - aLo) / 3.0, b = aHi - (aHi - aLo) / 3.0;
      if (theC->Value(a).Distance(theP) < theC->Value(b).Distance(theP))
        aHi = b;
      else
        aLo = a;
    }
    return theC->Value(0.5 * (aLo + aHi)).Distance(theP);
  }

  //! Every point of thePiece lies within theTol of theJoined.
  template <class Joined, class Piece>
  ::testing::AssertionResult passesThrough(const Joined& theJoined, const Piece& thePiece, const Standard_Real theTol)
  {
    for (Standard_Integer i = 0; i <= 20; ++i)
    {
      const Standard_Real u =
        thePiece->FirstParameter() + (thePiece->LastParameter() - thePiece->FirstParameter()) * i / 20.0;
      const Standard_Real aDist = distanceTo(theJoined, thePiece->Value(u));
      if (aDist > theTol)
        return ::testing::AssertionFailure() << "piece point " << i << " is " << aDist << " away";
    }
    return ::testing::AssertionSuccess();
  }
}

TEST(GeomConvert_CompCurveTest, AppendPrependAndReverseByTheMeetingEnds)
{
  const gp_Pnt aP0(0, 0, 0), aP1(2, 0, 0), aP2(2, 3, 0), aP3(-1, 0, 1), aP4(5, 5, 5);
  GeomConvert_CompCurveToBSplineCurve aComp;
  EXPECT_TRUE(aComp.BSplineCurve().IsNull());
  const quorvane::handle<Geom_TrimmedCurve> aFirst = segment(aP0, aP1);
  ASSERT_TRUE(aComp.Add(aFirst, 1e-7));
  // Meets the end with its start: appended.
  const quorvane::handle<Geom_TrimmedCurve> aSecond = segment(aP1, aP2);
  ASSERT_TRUE(aComp.Add(aSecond, 1e-7));
  // Meets the end with its end: reversed and appended.
  const quorvane::handle<Geom_TrimmedCurve> aThird = segment(aP4, aP2);
  ASSERT_TRUE(aComp.Add(aThird, 1e-7));
  // Meets the start with its end: prepended.
  const quorvane::handle<Geom_TrimmedCurve> aFourth = segment(aP3, aP0);
  ASSERT_TRUE(aComp.Add(aFourth, 1e-7));

  const quorvane::handle<Geom_BSplineCurve> aJoined = aComp.BSplineCurve();
  EXPECT_TRUE(near(aP3.XYZ(), aJoined->StartPoint().XYZ(), 1e-12));
  EXPECT_TRUE(near(aP4.XYZ(), aJoined->EndPoint().XYZ(), 1e-12));
  for (const quorvane::handle<Geom_TrimmedCurve>& aPiece : { aFirst, aSecond, aThird, aFourth })
  {
    EXPECT_TRUE(passesThrough(aJoined, aPiece, 1e-9));
  }
  // The first piece keeps its parameters: the composite's range grew around them.
  EXPECT_TRUE(near(aP1.XYZ(), aJoined->Value(2.0).XYZ(), 1e-12));
  // The corners stay: the junctions keep multiplicity 1 = degree.
  EXPECT_EQ(aJoined->Degree(), 1);
  EXPECT_EQ(aJoined->NbPoles(), 5);
}

TEST(GeomConvert_CompCurveTest, NoMeetingEndLeavesTheCompositeUnchanged)
{
  GeomConvert_CompCurveToBSplineCurve aComp(segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)));
  const quorvane::handle<Geom_BSplineCurve> aBefore = aComp.BSplineCurve();
  EXPECT_FALSE(aComp.Add(segment(gp_Pnt(3, 0, 0), gp_Pnt(4, 0, 0)), 1e-7));
  // A curve meeting only the start is refused when only the end may be used.
  EXPECT_FALSE(aComp.Add(segment(gp_Pnt(-1, 1, 0), gp_Pnt(0, 0, 0)), 1e-7, Standard_True));
  EXPECT_FALSE(aComp.Add(segment(gp_Pnt(1, 1e-6, 0), gp_Pnt(2, 0, 0)), 1e-7));
  const quorvane::handle<Geom_BSplineCurve> anAfter = aComp.BSplineCurve();
  ASSERT_EQ(anAfter->NbPoles(), aBefore->NbPoles());
  for (Standard_Integer i = 1; i <= anAfter->NbPoles(); ++i)
  {
    EXPECT_TRUE(anAfter->Pole(i).IsEqual(aBefore->Pole(i), 0.0));
  }
  // Within a looser tolerance the same end meets.
  EXPECT_TRUE(aComp.Add(segment(gp_Pnt(1, 1e-6, 0), gp_Pnt(2, 0, 0)), 1e-5));
  aComp.Clear();
  EXPECT_TRUE(aComp.BSplineCurve().IsNull());
}

TEST(GeomConvert_CompCurveTest, DegreesRaisedRationalArcsAndSpeedRatio)
{
  // A quarter circle of radius 10 (parameter speed 10) then a Bezier cubic
  // of parameter speed 3 at its start.
  const quorvane::handle<Geom_Circle> aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 10.0);
  const quorvane::handle<Geom_TrimmedCurve> anArc = new Geom_TrimmedCurve(aCircle, 0.0, M_PI / 2);
  TColgp_Array1OfPnt aPoles(1, 4);
  aPoles(1) = gp_Pnt(0, 10, 0);
  aPoles(2) = gp_Pnt(-1, 10, 0);
  aPoles(3) = gp_Pnt(-2, 12, 0);
  aPoles(4) = gp_Pnt(-3, 13, 1);
  const quorvane::handle<Geom_BezierCurve> aBezier = new Geom_BezierCurve(aPoles);

  for (const Standard_Boolean aWithRatio : { Standard_True, Standard_False })
  {
    SCOPED_TRACE(aWithRatio ? "with ratio" : "shifted only");
    GeomConvert_CompCurveToBSplineCurve aComp(anArc, Convert_QuasiAngular);
    ASSERT_TRUE(aComp.Add(aBezier, 1e-7, Standard_False, aWithRatio));
    const quorvane::handle<Geom_BSplineCurve> aJoined = aComp.BSplineCurve();
    EXPECT_EQ(aJoined->Degree(), 6);
    EXPECT_TRUE(aJoined->IsRational());
    EXPECT_TRUE(passesThrough(aJoined, anArc, 1e-9));
    EXPECT_TRUE(passesThrough(aJoined, aBezier, 1e-9));
    const Standard_Real aJunction = M_PI / 2, h = 1e-9;
    gp_Pnt aP;
    gp_Vec aLeft, aRight;
    aJoined->D1(aJunction - h, aP, aLeft);
    aJoined->D1(aJunction + h, aP, aRight);
    if (aWithRatio)
    {
      EXPECT_NEAR(aLeft.Magnitude(), aRight.Magnitude(), 1e-6 * aLeft.Magnitude());
      EXPECT_NEAR(aJoined->LastParameter(), aJunction + 1.0 * 3.0 / aLeft.Magnitude(), 1e-6);
    }
    else
    {
      EXPECT_NEAR(aRight.Magnitude(), 3.0, 1e-6);
      EXPECT_NEAR(aJoined->LastParameter(), aJunction + 1.0, 1e-12);
    }
  }
}

TEST(GeomConvert_CompCurveTest, SmoothJunctionsLowerTowardsTheMinimalMultiplicity)
{
  // The two halves of one cubic, joined back without changing their speeds:
  // the junction knot can go entirely, or down to the multiplicity asked.
  TColgp_Array1OfPnt aPoles(1, 4);
  aPoles(1) = gp_Pnt(0, 0, 0);
  aPoles(2) = gp_Pnt(1, 2, 0);
  aPoles(3) = gp_Pnt(3, 2, 1);
  aPoles(4) = gp_Pnt(4, 0, 0);
  const quorvane::handle<Geom_BezierCurve> aWhole = new Geom_BezierCurve(aPoles);
  const quorvane::handle<Geom_Curve> aLeft = new Geom_TrimmedCurve(aWhole, 0.0, 0.5);
  const quorvane::handle<Geom_Curve> aRight = new Geom_TrimmedCurve(aWhole, 0.5, 1.0);
  struct Expect
  {
    Standard_Integer MinM, NbKnots, JunctionMult;
  };
  for (const Expect& anExpect : { Expect{ 0, 2, 0 }, Expect{ 1, 3, 1 }, Expect{ 2, 3, 2 }, Expect{ 3, 3, 3 } })
  {
    SCOPED_TRACE(anExpect.MinM);
    GeomConvert_CompCurveToBSplineCurve aComp(quorvane::handle<Geom_BoundedCurve>::DownCast(aLeft));
    ASSERT_TRUE(aComp.Add(quorvane::handle<Geom_BoundedCurve>::DownCast(aRight), 1e-7, Standard_True,
                          Standard_False, anExpect.MinM));
    const quorvane::handle<Geom_BSplineCurve> aJoined = aComp.BSplineCurve();
    EXPECT_EQ(aJoined->NbKnots(), anExpect.NbKnots);
    if (anExpect.NbKnots == 3)
    {
      EXPECT_EQ(aJoined->Multiplicity(2), anExpect.JunctionMult);
    }
    for (Standard_Integer i = 0; i <= 10; ++i)
    {
      EXPECT_TRUE(near(aWhole->Value(i / 10.0).XYZ(), aJoined->Value(i / 10.0).XYZ(), 1e-9));
    }
  }
}

TEST(Geom2dConvert_CompCurveTest, WrappedPieceOfAClosedParameterCurve)
{
  // A parameter curve closed over [0, 1] asked over [0.8, 1.2]: its end
  // piece, then its start piece moved by the closing vector to continue it.
  TColgp_Array1OfPnt2d aPoles(1, 5);
  aPoles(1) = gp_Pnt2d(0, 0);
  aPoles(2) = gp_Pnt2d(1, 0.5);
  aPoles(3) = gp_Pnt2d(2, -0.5);
  aPoles(4) = gp_Pnt2d(3, 0.5);
  aPoles(5) = gp_Pnt2d(6.283185307179586, 0);
  TColStd_Array1OfReal aKnots(1, 3);
  aKnots(1) = 0.0;
  aKnots(2) = 0.5;
  aKnots(3) = 1.0;
  TColStd_Array1OfInteger aMults(1, 3);
  aMults(1) = aMults(3) = 4;
  aMults(2) = 1;
  const quorvane::handle<Geom2d_BSplineCurve> aCurve = new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3);
  const quorvane::handle<Geom2d_BSplineCurve> anEnd = quorvane::handle<Geom2d_BSplineCurve>::DownCast(aCurve->Copy());
  anEnd->Segment(0.8, 1.0);
  const quorvane::handle<Geom2d_BSplineCurve> aStart = quorvane::handle<Geom2d_BSplineCurve>::DownCast(aCurve->Copy());
  aStart->Segment(0.0, 0.2);
  aStart->Translate(aCurve->Value(0.0), aCurve->Value(1.0));

  Geom2dConvert_CompCurveToBSplineCurve aComp(anEnd);
  ASSERT_TRUE(aComp.Add(aStart, 1e-7, Standard_False));
  const quorvane::handle<Geom2d_BSplineCurve> aJoined = aComp.BSplineCurve();
  EXPECT_NEAR(aJoined->FirstParameter(), 0.8, 1e-15);
  EXPECT_TRUE(passesThrough(aJoined, anEnd, 1e-9));
  EXPECT_TRUE(passesThrough(aJoined, aStart, 1e-9));
  const quorvane::handle<Geom2d_TrimmedCurve> aTrimmed =
    new Geom2d_TrimmedCurve(aJoined, 0.8, aJoined->LastParameter());
  EXPECT_TRUE(near(GeomTest::xyz(aCurve->Value(0.2)) + gp_XYZ(6.283185307179586, 0, 0),
                   GeomTest::xyz(aTrimmed->EndPoint()), 1e-12));
  // Plane circle arcs join as they do in space.
  const quorvane::handle<Geom2d_Circle> aCircle = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 2.0);
  Geom2dConvert_CompCurveToBSplineCurve anArcs(new Geom2d_TrimmedCurve(aCircle, 0.0, 1.0));
  EXPECT_TRUE(anArcs.Add(new Geom2d_TrimmedCurve(aCircle, 3.0, 1.0, Standard_False), 1e-9));
  EXPECT_NEAR(anArcs.BSplineCurve()->EndPoint().Distance(aCircle->Value(3.0)), 0.0, 1e-12);
}
