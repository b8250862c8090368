// Edges on curves: ranges, vertices made or kept, closed ranges, ends at
// infinity, curves on surfaces, the refusals and their error values, and
// the precision setting kept per thread.

#include "BRepBuilderAPI_TestCheck.hxx"

#include <BRepBuilderAPI.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepLib.hxx>
#include <BRepLib_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax2.hxx>

#include <cmath>
#include <functional>
#include <limits>
#include <thread>

namespace
{
  using BRepBuilderAPI_TestCheck::Vertex;
  using BRepBuilderAPI_TestCheck::CheckEdge;
  using BRepBuilderAPI_TestCheck::Count;

  const gp_Circ THE_CIRCLE(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 2.0);

  struct EdgeCase
  {
    const char* Name;
    std::function<BRepLib_MakeEdge()> Make;
    double First;
    double Last;
    int NbVertices; //!< distinct vertices of the edge
    bool HasVertex1;
    bool HasVertex2;
  };

  TEST(BRepLib_MakeEdge, MadeEdgesHaveTheirRangesAndVertices)
  {
    const gp_Lin aLine(gp_Pnt(1, 1, 1), gp_Dir(1, 0, 0));
    const EdgeCase aCases[] = {
      { "segment between points", [] { return BRepLib_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(3, 4, 0)); }, 0.0, 5.0, 2,
        true, true },
      { "segment between vertices",
        [] { return BRepLib_MakeEdge(Vertex(gp_Pnt(0, 0, 1)), Vertex(gp_Pnt(0, 2, 1))); }, 0.0, 2.0, 2, true, true },
      { "whole line: no vertex", [&] { return BRepLib_MakeEdge(aLine); }, -Precision::Infinite(),
        Precision::Infinite(), 0, false, false },
      { "ray to 2e100: one vertex", [&] { return BRepLib_MakeEdge(aLine, 0.0, 2e100); }, 0.0, 2e100, 1, true,
        false },
      { "ray from -1e100: one vertex", [&] { return BRepLib_MakeEdge(aLine, -1e100, 1.0); }, -1e100, 1.0, 1, false,
        true },
      { "line between points in order", [&] { return BRepLib_MakeEdge(aLine, gp_Pnt(-2, 1, 1), gp_Pnt(3, 1, 1)); },
        -3.0, 2.0, 2, true, true },
      { "whole circle: one vertex", [] { return BRepLib_MakeEdge(THE_CIRCLE); }, 0.0, 2.0 * M_PI, 1, true, true },
      { "arc of parameters", [] { return BRepLib_MakeEdge(THE_CIRCLE, 1.0, 2.5); }, 1.0, 2.5, 2, true, true },
      { "arc across the seam", [] { return BRepLib_MakeEdge(THE_CIRCLE, 5.0, 1.0); }, 5.0, 1.0 + 2.0 * M_PI, 2, true,
        true },
      { "equal parameters: whole circle", [] { return BRepLib_MakeEdge(THE_CIRCLE, 1.0, 1.0); }, 1.0,
        1.0 + 2.0 * M_PI, 1, true, true },
      { "arc of points",
        [] { return BRepLib_MakeEdge(THE_CIRCLE, gp_Pnt(1, 4, 3), gp_Pnt(3, 2, 3)); }, M_PI / 2, 2.0 * M_PI, 2, true,
        true },
      { "circle from one point to itself",
        [] { return BRepLib_MakeEdge(THE_CIRCLE, gp_Pnt(-1, 2, 3), gp_Pnt(-1, 2, 3)); }, M_PI, 3.0 * M_PI, 1, true,
        true },
      { "circle on one vertex",
        [] {
          const TopoDS_Vertex aV = Vertex(gp_Pnt(3, 2, 3));
          return BRepLib_MakeEdge(THE_CIRCLE, aV, aV);
        },
        0.0, 2.0 * M_PI, 1, true, true },
      { "trimmed circle over its range",
        [] {
          const quorvane::handle<Geom_Curve> anArc = new Geom_TrimmedCurve(new Geom_Circle(THE_CIRCLE), 0.5, 2.0);
          return BRepLib_MakeEdge(anArc);
        },
        0.5, 2.0, 2, true, true },
    };
    for (const EdgeCase& aCase : aCases)
    {
      SCOPED_TRACE(aCase.Name);
      const BRepLib_MakeEdge aMaker = aCase.Make();
      ASSERT_TRUE(aMaker.IsDone());
      EXPECT_EQ(aMaker.Error(), BRepLib_EdgeDone);
      const TopoDS_Edge& anEdge = aMaker.Edge();
      double aFirst = 0.0, aLast = 0.0;
      BRep_Tool::Range(anEdge, aFirst, aLast);
      EXPECT_NEAR(aFirst, aCase.First, 1e-12 * std::max(1.0, std::fabs(aCase.First)));
      EXPECT_NEAR(aLast, aCase.Last, 1e-12 * std::max(1.0, std::fabs(aCase.Last)));
      EXPECT_EQ(Count(anEdge, TopAbs_VERTEX), aCase.NbVertices);
      EXPECT_EQ(!aMaker.Vertex1().IsNull(), aCase.HasVertex1);
      EXPECT_EQ(!aMaker.Vertex2().IsNull(), aCase.HasVertex2);
      EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(anEdge), BRepLib::Precision());
      CheckEdge(anEdge);
    }
  }

  TEST(BRepLib_MakeEdge, GivenCurveAndVerticesAreKept)
  {
    const quorvane::handle<Geom_Circle> aCircle = new Geom_Circle(THE_CIRCLE);
    // A vertex slightly off the curve but within the precision: kept, its
    // tolerance raised to reach the curve.
    const TopoDS_Vertex aV1 = Vertex(gp_Pnt(3.0 + 5e-8, 2, 3), 1e-8);
    const TopoDS_Vertex aV2 = Vertex(gp_Pnt(1, 4, 3));
    BRepLib_MakeEdge aMaker(aCircle, aV1, aV2);
    ASSERT_TRUE(aMaker.IsDone());
    TopLoc_Location aLoc;
    double aFirst = 0.0, aLast = 0.0;
    EXPECT_EQ(BRep_Tool::Curve(aMaker.Edge(), aLoc, aFirst, aLast), quorvane::handle<Geom_Curve>(aCircle));
    EXPECT_TRUE(aLoc.IsIdentity());
    EXPECT_TRUE(aMaker.Vertex1().IsSame(aV1));
    EXPECT_TRUE(aMaker.Vertex2().IsSame(aV2));
    EXPECT_NEAR(BRep_Tool::Tolerance(aV1), 5e-8, 1e-15);
    EXPECT_NEAR(aLast, M_PI / 2, 1e-12);
    CheckEdge(aMaker.Edge());

    // The same with parameters, as readers give them after projecting.
    aMaker.Init(aCircle, aV2, aV1, M_PI / 2, 2.0 * M_PI);
    ASSERT_TRUE(aMaker.IsDone());
    BRep_Tool::Range(aMaker.Edge(), aFirst, aLast);
    EXPECT_DOUBLE_EQ(aLast, 2.0 * M_PI);
    CheckEdge(aMaker.Edge());
  }

  TEST(BRepLib_MakeEdge, CurvesOnSurfacesMakeEdgesWithoutCurves)
  {
    const quorvane::handle<Geom_CylindricalSurface> aCylinder =
      new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 3.0);
    // A helix-like line in (u, v) and an iso line going once around.
    const quorvane::handle<Geom2d_Line> aSlanted = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 1));
    BRepLib_MakeEdge aMaker(aSlanted, aCylinder, 0.0, 2.0);
    ASSERT_TRUE(aMaker.IsDone());
    double aFirst = 0.0, aLast = 0.0;
    EXPECT_TRUE(BRep_Tool::Curve(aMaker.Edge(), aFirst, aLast).IsNull());
    TopLoc_Location aLoc;
    EXPECT_FALSE(BRep_Tool::CurveOnSurface(aMaker.Edge(), aCylinder, aLoc, aFirst, aLast).IsNull());
    EXPECT_DOUBLE_EQ(aFirst, 0.0);
    EXPECT_DOUBLE_EQ(aLast, 2.0);
    const gp_Pnt aExpected = aCylinder->Value(2.0 / std::sqrt(2.0), 2.0 / std::sqrt(2.0));
    EXPECT_LE(BRep_Tool::Pnt(aMaker.Vertex2()).Distance(aExpected), 1e-12);
    CheckEdge(aMaker.Edge());

    const quorvane::handle<Geom2d_Line> anIso = new Geom2d_Line(gp_Pnt2d(0, 1), gp_Dir2d(1, 0));
    aMaker.Init(anIso, aCylinder, Vertex(aCylinder->Value(0, 1)), Vertex(aCylinder->Value(0, 1)), 0.0, 2.0 * M_PI);
    EXPECT_EQ(aMaker.Error(), BRepLib_DifferentPointsOnClosedCurve);
    const TopoDS_Vertex aV = Vertex(aCylinder->Value(0, 1));
    aMaker.Init(anIso, aCylinder, aV, aV, 0.0, 2.0 * M_PI);
    ASSERT_TRUE(aMaker.IsDone());
    EXPECT_EQ(Count(aMaker.Edge(), TopAbs_VERTEX), 1);
    CheckEdge(aMaker.Edge());
  }

  TEST(BRepLib_MakeEdge, SplineEdgesBetweenVerticesAtParameters)
  {
    TColgp_Array1OfPnt aPoles(1, 4);
    aPoles(1) = gp_Pnt(0, 0, 0);
    aPoles(2) = gp_Pnt(1, 2, 0);
    aPoles(3) = gp_Pnt(3, 2, 1);
    aPoles(4) = gp_Pnt(4, 0, 0);
    TColStd_Array1OfReal aKnots(1, 2);
    aKnots(1) = 0.0;
    aKnots(2) = 1.0;
    TColStd_Array1OfInteger aMults(1, 2);
    aMults.Init(4);
    const quorvane::handle<Geom_BSplineCurve> aSpline = new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
    const TopoDS_Vertex aV1 = Vertex(aSpline->Value(0.25)), aV2 = Vertex(aSpline->Value(0.75));
    BRepLib_MakeEdge aMaker(aSpline, aV1, aV2, 0.25, 0.75);
    ASSERT_TRUE(aMaker.IsDone());
    CheckEdge(aMaker.Edge());
    // Parameters outside the curve's range.
    aMaker.Init(aSpline, -0.5, 0.5);
    EXPECT_EQ(aMaker.Error(), BRepLib_ParameterOutOfRange);
    aMaker.Init(aSpline, aV1, aV2, 0.3, 0.75);
    EXPECT_EQ(aMaker.Error(), BRepLib_DifferentsPointAndParameter);
  }

  struct RefusedCase
  {
    const char* Name;
    std::function<BRepLib_MakeEdge()> Make;
    BRepLib_EdgeError Error;
  };

  TEST(BRepLib_MakeEdge, DegenerateInputIsRefusedWithItsReason)
  {
    const double aNaN = std::numeric_limits<double>::quiet_NaN();
    const double anInf = std::numeric_limits<double>::infinity();
    const gp_Lin aLine(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0));
    const RefusedCase aCases[] = {
      { "coinciding points", [] { return BRepLib_MakeEdge(gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1 + 1e-8)); },
        BRepLib_LineThroughIdenticPoints },
      { "coinciding vertices",
        [] { return BRepLib_MakeEdge(Vertex(gp_Pnt(1, 1, 1)), Vertex(gp_Pnt(1, 1, 1))); },
        BRepLib_LineThroughIdenticPoints },
      { "NaN point", [&] { return BRepLib_MakeEdge(gp_Pnt(aNaN, 0, 0), gp_Pnt(1, 0, 0)); },
        BRepLib_PointProjectionFailed },
      { "infinite point", [&] { return BRepLib_MakeEdge(gp_Pnt(anInf, 0, 0), gp_Pnt(1, 0, 0)); },
        BRepLib_PointProjectionFailed },
      { "point off the line", [&] { return BRepLib_MakeEdge(aLine, gp_Pnt(0, 0, 0), gp_Pnt(1e-3, 1, 0)); },
        BRepLib_PointProjectionFailed },
      { "point off the circle", [] { return BRepLib_MakeEdge(THE_CIRCLE, gp_Pnt(3, 2, 3), gp_Pnt(0, 0, 0)); },
        BRepLib_PointProjectionFailed },
      { "decreasing parameters on a line", [&] { return BRepLib_MakeEdge(aLine, 2.0, 1.0); },
        BRepLib_ParameterOutOfRange },
      { "points in decreasing order on a line",
        [&] { return BRepLib_MakeEdge(aLine, gp_Pnt(0, 3, 0), gp_Pnt(0, -2, 0)); }, BRepLib_ParameterOutOfRange },
      { "equal parameters on a line", [&] { return BRepLib_MakeEdge(aLine, 1.0, 1.0); },
        BRepLib_ParameterOutOfRange },
      { "NaN parameter", [&] { return BRepLib_MakeEdge(aLine, aNaN, 1.0); }, BRepLib_ParameterOutOfRange },
      { "NaN parameter on a circle", [&] { return BRepLib_MakeEdge(THE_CIRCLE, 0.0, aNaN); },
        BRepLib_ParameterOutOfRange },
      { "null curve", [] { return BRepLib_MakeEdge(quorvane::handle<Geom_Curve>()); }, BRepLib_ParameterOutOfRange },
      { "two vertices on a closed circle",
        [] { return BRepLib_MakeEdge(THE_CIRCLE, Vertex(gp_Pnt(3, 2, 3)), Vertex(gp_Pnt(3, 2, 3))); },
        BRepLib_DifferentPointsOnClosedCurve },
      { "two vertices on a null arc",
        [&] {
          return BRepLib_MakeEdge(quorvane::handle<Geom_Curve>(new Geom_Line(aLine)), Vertex(gp_Pnt(0, 1, 0)),
                                  Vertex(gp_Pnt(0, 1 + 1e-8, 0)), 1.0, 1.0 + 1e-8);
        },
        BRepLib_DifferentPointsOnClosedCurve },
      { "vertex at an infinite end",
        [&] {
          return BRepLib_MakeEdge(quorvane::handle<Geom_Curve>(new Geom_Line(aLine)), Vertex(gp_Pnt(0, 0, 0)),
                                  Vertex(gp_Pnt(0, 1e100, 0)), 0.0, 1e100);
        },
        BRepLib_PointWithInfiniteParameter },
      { "vertex away from its parameter",
        [&] {
          return BRepLib_MakeEdge(quorvane::handle<Geom_Curve>(new Geom_Line(aLine)), Vertex(gp_Pnt(0, 0, 0)),
                                  Vertex(gp_Pnt(0, 2, 0)), 0.0, 3.0);
        },
        BRepLib_DifferentsPointAndParameter },
    };
    for (const RefusedCase& aCase : aCases)
    {
      SCOPED_TRACE(aCase.Name);
      const BRepLib_MakeEdge aMaker = aCase.Make();
      EXPECT_FALSE(aMaker.IsDone());
      EXPECT_EQ(aMaker.Error(), aCase.Error);
      EXPECT_THROW(aMaker.Edge(), StdFail_NotDone);
      EXPECT_THROW(aMaker.Shape(), StdFail_NotDone);
      EXPECT_THROW(aMaker.Vertex1(), StdFail_NotDone);
    }
    // Callers compare the values as numbers.
    EXPECT_EQ(int(BRepLib_DifferentPointsOnClosedCurve), 3);
    EXPECT_EQ(int(BRepLib_LineThroughIdenticPoints), 6);
  }

  TEST(BRepLib_MakeEdge, NotDoneTexts)
  {
    const BRepLib_MakeEdge aLib(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0));
    try
    {
      aLib.Edge();
      FAIL();
    }
    catch (const StdFail_NotDone& theError)
    {
      EXPECT_STREQ(theError.GetMessageString(), "BRepLib_MakeEdge::Edge() - not done");
    }
    BRepBuilderAPI_MakeEdge anApi(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0));
    EXPECT_EQ(anApi.Error(), BRepBuilderAPI_LineThroughIdenticPoints);
    try
    {
      anApi.Edge();
      FAIL();
    }
    catch (const StdFail_NotDone& theError)
    {
      EXPECT_STREQ(theError.GetMessageString(), "BRepBuilderAPI_MakeEdge::Edge() - not done");
    }
    EXPECT_THROW(anApi.Shape(), StdFail_NotDone);
    BRepBuilderAPI_MakeVertex aVertex(gp_Pnt(std::numeric_limits<double>::quiet_NaN(), 0, 0));
    EXPECT_FALSE(aVertex.IsDone());
    EXPECT_THROW(aVertex.Vertex(), StdFail_NotDone);
  }

  TEST(BRepBuilderAPI_MakeEdge, FollowsTheLibraryMakerAndItsInit)
  {
    BRepBuilderAPI_MakeEdge aMaker(THE_CIRCLE, 0.0, M_PI);
    ASSERT_TRUE(aMaker.IsDone());
    EXPECT_EQ(aMaker.Error(), BRepBuilderAPI_EdgeDone);
    EXPECT_TRUE(aMaker.Shape().IsSame(aMaker.Edge()));
    EXPECT_LE(BRep_Tool::Pnt(aMaker.Vertex2()).Distance(gp_Pnt(-1, 2, 3)), 1e-12);
    // A failed Init drops the earlier result.
    aMaker.Init(new Geom_Circle(THE_CIRCLE), std::numeric_limits<double>::quiet_NaN(), 1.0);
    EXPECT_FALSE(aMaker.IsDone());
    EXPECT_EQ(aMaker.Error(), BRepBuilderAPI_ParameterOutOfRange);
    aMaker.Init(new Geom_Circle(THE_CIRCLE));
    ASSERT_TRUE(aMaker.IsDone());
    EXPECT_EQ(Count(aMaker.Edge(), TopAbs_VERTEX), 1);

    BRepBuilderAPI_MakeVertex aVertex(gp_Pnt(1, 2, 3));
    ASSERT_TRUE(aVertex.IsDone());
    EXPECT_EQ(BRep_Tool::Pnt(aVertex.Vertex()).Distance(gp_Pnt(1, 2, 3)), 0.0);
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aVertex.Vertex()), BRepBuilderAPI::Precision());
  }

  TEST(BRepBuilderAPI, PrecisionIsKeptPerThread)
  {
    EXPECT_DOUBLE_EQ(BRepBuilderAPI::Precision(), 1e-7);
    // Points 1e-5 apart are one point at a precision of 1e-4, two at the default.
    const auto aTwoPoints = [] { return BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1e-5, 0, 0)).IsDone(); };
    bool isDoneCoarse = true, isDoneDefault = false;
    double aSeenCoarse = 0.0;
    std::thread aCoarse([&] {
      BRepBuilderAPI::Precision(1e-4);
      aSeenCoarse = BRepLib::Precision();
      isDoneCoarse = aTwoPoints();
    });
    aCoarse.join();
    std::thread aDefault([&] { isDoneDefault = aTwoPoints(); });
    aDefault.join();
    EXPECT_DOUBLE_EQ(aSeenCoarse, 1e-4);
    EXPECT_FALSE(isDoneCoarse);
    EXPECT_TRUE(isDoneDefault);
    EXPECT_DOUBLE_EQ(BRepBuilderAPI::Precision(), 1e-7);

    // The setting stays within the thread; values that are no tolerance are ignored.
    BRepBuilderAPI::Precision(1e-3);
    BRepBuilderAPI::Precision(-1.0);
    BRepBuilderAPI::Precision(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(BRepLib::Precision(), 1e-3);
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge()), 1e-3);
    BRepLib::Precision(1e-7);
  }
}
