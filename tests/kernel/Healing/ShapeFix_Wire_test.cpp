// Wire fixes: reordering, joining ends within the precision and under the
// maximum tolerance, curves added, degenerated edges restored at poles,
// small edges removed, pcurves moved by whole periods to meet; the repair
// of a sphere face's single loop; joints shared by two faces fixed once
// through the context; an edge used twice stays one edge when joined; a
// seam a period off the edge before it swaps its pcurves.

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Surface.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeFix_Wire.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp_Explorer.hxx>

#include "WireFixtures.hxx"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace WireFixtures;

namespace
{
  //! Every edge's end is the next one's start (the last the first's).
  bool chained(const quorvane::handle<ShapeExtend_WireData>& theData)
  {
    const int aNb = theData->NbEdges();
    for (int i = 1; i <= aNb; ++i)
      if (!ShapeAnalysis_Edge::LastVertex(theData->Edge(i)).IsSame(
            ShapeAnalysis_Edge::FirstVertex(theData->Edge(i == aNb ? 1 : i + 1))))
        return false;
    return true;
  }
}

TEST(ShapeFix_Wire, ReorderShuffledAndReversedEdges)
{
  const TopoDS_Face aFace = planeFace();
  const std::vector<TopoDS_Edge> aSquare = polygon(THE_SQUARE, aFace);
  ShapeFix_Wire aFix;
  aFix.SetFace(aFace);
  aFix.Load(wireData({aSquare[2], TopoDS::Edge(aSquare[0].Reversed()), aSquare[3], aSquare[1]}));
  ASSERT_FALSE(chained(aFix.WireData()));
  EXPECT_TRUE(aFix.FixReorder());
  EXPECT_TRUE(aFix.StatusReorder(ShapeExtend_DONE1));
  EXPECT_TRUE(chained(aFix.WireData()));
  EXPECT_EQ(aFix.NbEdges(), 4);
  EXPECT_FALSE(aFix.FixReorder());
  EXPECT_TRUE(aFix.StatusReorder(ShapeExtend_OK));

  // An order of another size does not fit.
  ShapeAnalysis_WireOrder aWrong;
  aWrong.Add(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
  aWrong.Perform();
  EXPECT_FALSE(aFix.FixReorder(aWrong));
  EXPECT_TRUE(aFix.StatusReorder(ShapeExtend_FAIL1));
}

TEST(ShapeFix_Wire, ConnectWithinPrecisionAndMaximum)
{
  const TopoDS_Face aFace = planeFace();
  struct Case
  {
    const char* Name;
    double Precision;
    double MaxTolerance;
    bool Joined;
  };
  const Case aCases[] = {
    {"-1 means 1e-7: gap left", -1.0, 1.0, false},
    {"0 means 1e-7: gap left", 0.0, 1.0, false},
    {"within 1e-4", 1.0e-4, 1.0, true},
    {"tolerance would pass the maximum", 1.0e-4, 1.0e-6, false},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const TopoDS_Vertex aA = vertex(0, 0), aB = vertex(1, 0), aC = vertex(0, 1), aA2 = vertex(0, 1.0e-5);
    const TopoDS_Edge aFirst = planeEdge(aA, aB, aFace);
    ShapeFix_Wire aFix;
    aFix.SetFace(aFace);
    aFix.SetMaxTolerance(aCase.MaxTolerance);
    aFix.SetContext(new ShapeBuild_ReShape());
    aFix.Load(wireData({aFirst, planeEdge(aB, aC, aFace), planeEdge(aC, aA2, aFace)}));
    EXPECT_EQ(aFix.FixConnected(aCase.Precision), aCase.Joined);
    EXPECT_EQ(aFix.StatusConnected(ShapeExtend_DONE1), aCase.Joined);
    EXPECT_EQ(aFix.StatusConnected(ShapeExtend_FAIL1), !aCase.Joined);
    EXPECT_EQ(chained(aFix.WireData()), aCase.Joined);
    EXPECT_EQ(aFix.Context()->IsRecorded(aFirst), aCase.Joined);
    if (aCase.Joined)
    {
      // The kept vertex covers the end it replaced; the edge's curve is unchanged.
      const TopoDS_Vertex aKept = ShapeAnalysis_Edge::LastVertex(aFix.WireData()->Edge(3));
      EXPECT_GE(BRep_Tool::Tolerance(aKept), 1.0e-5);
      EXPECT_LE(BRep_Tool::Tolerance(aKept), aCase.MaxTolerance);
      EXPECT_TRUE(aFix.Context()->Value(aFirst).IsSame(aFix.WireData()->Edge(1)));
    }
    else
    {
      EXPECT_TRUE(aFix.WireData()->Edge(1).IsEqual(aFirst));
      EXPECT_EQ(BRep_Tool::Tolerance(aA), 1.0e-7);
    }
  }
}

TEST(ShapeFix_Wire, EdgeCurvesAndSmallEdges)
{
  // A square of 3D edges without pcurves, one of them below the precision.
  const TopoDS_Face aFace = planeFace();
  const gp_Pnt aP[5] = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(1, 1 + 5.0e-8, 0), gp_Pnt(0, 1, 0)};
  std::vector<TopoDS_Vertex> aVs;
  for (const gp_Pnt& aPnt : aP)
    aVs.push_back(vertex(aPnt.X(), aPnt.Y()));
  std::vector<TopoDS_Edge> anEdges;
  for (int i = 0; i < 5; ++i)
  {
    const TopoDS_Edge anEdge = planeEdge(aVs[i], aVs[(i + 1) % 5], aFace);
    ShapeBuild_Edge::RemovePCurve(anEdge, aFace);
    anEdges.push_back(anEdge);
  }
  ShapeFix_Wire aFix;
  aFix.SetFace(aFace);
  aFix.SetPrecision(1.0e-7);
  aFix.Load(wireData(anEdges));
  EXPECT_TRUE(aFix.FixEdgeCurves());
  EXPECT_TRUE(aFix.StatusEdgeCurves(ShapeExtend_DONE1));
  EXPECT_FALSE(aFix.StatusEdgeCurves(ShapeExtend_FAIL));
  for (int i = 1; i <= aFix.NbEdges(); ++i)
    EXPECT_TRUE(ShapeAnalysis_Edge::HasPCurve(aFix.WireData()->Edge(i), aFace)) << i;

  EXPECT_TRUE(aFix.FixSmall());
  EXPECT_TRUE(aFix.StatusSmall(ShapeExtend_DONE1));
  EXPECT_EQ(aFix.NbEdges(), 4);
  EXPECT_TRUE(chained(aFix.WireData()));
  EXPECT_FALSE(aFix.FixSmall());
}

TEST(ShapeFix_Wire, DegeneratedEdgesRestoredAtPoles)
{
  const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere(2.0).Shape();
  const TopoDS_Face aFace = TopoDS::Face(TopExp_Explorer(aSphere, TopAbs_FACE).Current());
  quorvane::handle<ShapeExtend_WireData> aData =
    new ShapeExtend_WireData(TopoDS::Wire(TopExp_Explorer(aFace, TopAbs_WIRE).Current()));
  const int aNbWhole = aData->NbEdges();
  int aRemoved = 0;
  for (int i = aData->NbEdges(); i >= 1; --i)
    if (BRep_Tool::Degenerated(aData->Edge(i)))
    {
      aData->Remove(i);
      ++aRemoved;
    }
  ASSERT_GT(aRemoved, 0);
  ShapeFix_Wire aFix;
  aFix.SetFace(aFace);
  aFix.Load(aData);
  EXPECT_TRUE(aFix.FixDegenerated());
  EXPECT_TRUE(aFix.StatusDegenerated(ShapeExtend_DONE1));
  EXPECT_EQ(aFix.NbEdges(), aNbWhole);
  ShapeAnalysis_Wire aCheck(aFix.WireData(), aFace, 1.0e-7);
  EXPECT_FALSE(aCheck.CheckDegenerated());
  EXPECT_FALSE(aCheck.CheckConnected());
  EXPECT_FALSE(aFix.FixDegenerated()); // nothing left to add

  // A face without poles keeps its count.
  const TopoDS_Face aPlane = planeFace();
  ShapeFix_Wire aPlain;
  aPlain.SetFace(aPlane);
  aPlain.Load(wireData(polygon(THE_SQUARE, aPlane)));
  EXPECT_FALSE(aPlain.FixDegenerated());
  EXPECT_EQ(aPlain.NbEdges(), 4);

  // Degenerated edges at its corners are stray: they go, the square stays.
  std::vector<TopoDS_Edge> aWithPoints;
  for (const TopoDS_Edge& anEdge : polygon(THE_SQUARE, aPlane))
  {
    const TopoDS_Vertex aV = ShapeAnalysis_Edge::FirstVertex(anEdge);
    const gp_Pnt aP = BRep_Tool::Pnt(aV);
    TopoDS_Edge aPoint;
    BRep_Builder aBuilder;
    aBuilder.MakeEdge(aPoint);
    aBuilder.UpdateEdge(aPoint, new Geom2d_Line(gp_Pnt2d(aP.X(), aP.Y()), gp_Dir2d(1, 0)), aPlane, 1.0e-7);
    aBuilder.Add(aPoint, aV.Oriented(TopAbs_FORWARD));
    aBuilder.Add(aPoint, aV.Oriented(TopAbs_REVERSED));
    aBuilder.Degenerated(aPoint, Standard_True);
    aWithPoints.push_back(aPoint);
    aWithPoints.push_back(anEdge);
  }
  aPlain.Load(wireData(aWithPoints));
  EXPECT_TRUE(aPlain.FixDegenerated());
  EXPECT_TRUE(aPlain.StatusDegenerated(ShapeExtend_DONE2));
  EXPECT_FALSE(aPlain.StatusDegenerated(ShapeExtend_DONE1));
  EXPECT_EQ(aPlain.NbEdges(), 4);
  EXPECT_TRUE(chained(aPlain.WireData()));
}

TEST(ShapeFix_Wire, SphereLoopRepairedThroughCurvesThenPoles)
{
  // The repair of a sphere face bounded by one loop: curves first (with a
  // context), then degenerated edges; the count rises only where a pole
  // is reached.
  const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere(2.0).Shape();
  const TopoDS_Face aFace = TopoDS::Face(TopExp_Explorer(aSphere, TopAbs_FACE).Current());
  const TopoDS_Wire aWhole = TopoDS::Wire(TopExp_Explorer(aFace, TopAbs_WIRE).Current());

  // The seam (its pcurves lost) and nothing at the poles.
  quorvane::handle<ShapeExtend_WireData> aMeridians = new ShapeExtend_WireData(aWhole);
  for (int i = aMeridians->NbEdges(); i >= 1; --i)
    if (BRep_Tool::Degenerated(aMeridians->Edge(i)))
      aMeridians->Remove(i);
    else
      ShapeBuild_Edge::RemovePCurve(aMeridians->Edge(i), aFace);

  // A parallel at 30 degrees, one closed edge with its pcurve: no pole.
  const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(aFace);
  const quorvane::handle<Geom_Curve> aParallel = aSurface->VIso(M_PI / 6.0);
  TopoDS_Edge aCircle = BRepBuilderAPI_MakeEdge(aParallel, 0.0, 2.0 * M_PI);
  BRep_Builder().UpdateEdge(aCircle, new Geom2d_Line(gp_Pnt2d(0.0, M_PI / 6.0), gp_Dir2d(1.0, 0.0)), aFace, 1.0e-7);
  quorvane::handle<ShapeExtend_WireData> aLoop = new ShapeExtend_WireData();
  aLoop->Add(aCircle);

  const struct
  {
    const char* Name;
    quorvane::handle<ShapeExtend_WireData> Data;
    int Added;
  } aCases[] = {{"seam without poles", aMeridians, 2}, {"parallel", aLoop, 0}};
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ShapeFix_Wire aFix(aCase.Data->Wire(), aFace, 1.0e-9);
    const int aBefore = aFix.NbEdges();
    aFix.SetContext(new ShapeBuild_ReShape());
    aFix.FixEdgeCurves();
    aFix.FixDegenerated();
    EXPECT_EQ(aFix.NbEdges(), aBefore + aCase.Added);
    for (int i = 1; i <= aFix.NbEdges(); ++i)
      EXPECT_TRUE(ShapeAnalysis_Edge::HasPCurve(aFix.WireData()->Edge(i), aFace)) << i;
    if (aCase.Added == 0)
      continue;
    ShapeAnalysis_Wire aCheck(aFix.WireData(), aFace, 1.0e-7);
    EXPECT_FALSE(aCheck.CheckDegenerated());
    EXPECT_FALSE(aCheck.CheckConnected());
    EXPECT_FALSE(aFix.FixGaps2d());
    EXPECT_FALSE(aFix.StatusGaps2d(ShapeExtend_FAIL));
  }
}

TEST(ShapeFix_Wire, JointsSeenFromTwoFacesAgreeThroughTheContext)
{
  // Edges b and d start at a vertex of their own 1e-5 from the end of a,
  // in two wires. The first fix joins a and b; the second sees its joint
  // already made and leaves it to the context, whose vertex replacement
  // keeps each use's orientation (d still has a first and a last vertex).
  const TopoDS_Face aFace = planeFace();
  const TopoDS_Vertex aV0 = vertex(0.0, 0.0), aV1 = vertex(1.0, 0.0), aV1b = vertex(1.0 + 1.0e-5, 0.0),
                      aV2 = vertex(1.0, 1.0), aV3 = vertex(1.0, -1.0);
  const TopoDS_Edge a = planeEdge(aV0, aV1, aFace), b = planeEdge(aV1b, aV2, aFace), c = planeEdge(aV2, aV0, aFace),
                    d = planeEdge(aV1b, aV3, aFace), e = planeEdge(aV3, aV0, aFace);
  const quorvane::handle<ShapeBuild_ReShape> aContext = new ShapeBuild_ReShape();
  ShapeFix_Wire aFirst;
  aFirst.SetFace(aFace);
  aFirst.Load(wireData({a, b, c}));
  aFirst.SetContext(aContext);
  EXPECT_TRUE(aFirst.FixConnected(1.0e-4));
  ShapeFix_Wire aSecond;
  aSecond.SetFace(aFace);
  aSecond.Load(wireData({a, d, e}));
  aSecond.SetContext(aContext);
  EXPECT_FALSE(aSecond.FixConnected(1.0e-4));
  EXPECT_FALSE(aSecond.StatusConnected(ShapeExtend_FAIL));

  for (const ShapeFix_Wire* aFix : {&aFirst, &aSecond})
  {
    const TopoDS_Shape aWire = aContext->Apply(aFix->Wire());
    quorvane::handle<ShapeExtend_WireData> aJoined = new ShapeExtend_WireData(TopoDS::Wire(aWire));
    ASSERT_EQ(aJoined->NbEdges(), 3);
    EXPECT_TRUE(chained(aJoined));
    for (int i = 1; i <= aJoined->NbEdges(); ++i)
      EXPECT_FALSE(ShapeAnalysis_Edge::FirstVertex(aJoined->Edge(i)).IsSame(aV1b)) << i;
  }
}

TEST(ShapeFix_Wire, EdgeUsedTwiceStaysOneEdgeWhenJoined)
{
  // A square with a slit from its corner A to its middle: the slit edge s
  // is used once each way, and starts at a vertex of its own 1e-5 from A.
  // Joined there, both uses take the same new edge (as the two sides of a
  // seam must), and the wire is chained.
  const TopoDS_Face aFace = planeFace();
  const TopoDS_Vertex aA = vertex(0, 0), aB = vertex(1, 0), aC = vertex(1, 1), aD = vertex(0, 1),
                      aA2 = vertex(1.0e-5, 0), aM = vertex(0.5, 0.5);
  const TopoDS_Edge s = planeEdge(aA2, aM, aFace);
  ShapeFix_Wire aFix;
  aFix.SetFace(aFace);
  aFix.SetContext(new ShapeBuild_ReShape());
  aFix.Load(wireData({s, TopoDS::Edge(s.Reversed()), planeEdge(aA, aB, aFace), planeEdge(aB, aC, aFace),
                      planeEdge(aC, aD, aFace), planeEdge(aD, aA, aFace)}));
  EXPECT_TRUE(aFix.FixConnected(1.0e-4));
  const quorvane::handle<ShapeExtend_WireData> aData = aFix.WireData();
  ASSERT_EQ(aData->NbEdges(), 6);
  EXPECT_TRUE(chained(aData));
  EXPECT_TRUE(aData->Edge(1).IsSame(aData->Edge(2)));
  EXPECT_EQ(aData->Edge(1).Orientation(), TopAbs_FORWARD);
  EXPECT_EQ(aData->Edge(2).Orientation(), TopAbs_REVERSED);
  EXPECT_TRUE(ShapeAnalysis_Edge::FirstVertex(aData->Edge(1)).IsSame(aA));
  EXPECT_TRUE(aFix.Context()->Value(s).IsSame(aData->Edge(1)));
}

TEST(ShapeFix_Wire, ManySmallEdgesGoInOnePass)
{
  // A square whose second side starts after 50,000 edges of 1e-12 (5e-8 in
  // all, below the precision): they go, the square closes at one vertex.
  const TopoDS_Face aFace = planeFace();
  const int aNbSmall = 50000;
  std::vector<TopoDS_Vertex> aSteps{vertex(1.0, 0.0)};
  for (int k = 1; k <= aNbSmall; ++k)
    aSteps.push_back(vertex(1.0, k * 1.0e-12));
  const TopoDS_Vertex aV0 = vertex(0.0, 0.0), aV2 = vertex(1.0, 1.0), aV3 = vertex(0.0, 1.0);
  std::vector<TopoDS_Edge> anEdges{planeEdge(aV0, aSteps.front(), aFace)};
  for (int k = 0; k < aNbSmall; ++k)
    anEdges.push_back(planeEdge(aSteps[k], aSteps[k + 1], aFace));
  anEdges.push_back(planeEdge(aSteps.back(), aV2, aFace));
  anEdges.push_back(planeEdge(aV2, aV3, aFace));
  anEdges.push_back(planeEdge(aV3, aV0, aFace));
  ShapeFix_Wire aFix;
  aFix.SetFace(aFace);
  aFix.Load(wireData(anEdges));
  aFix.SetContext(new ShapeBuild_ReShape());
  EXPECT_TRUE(aFix.FixSmall());
  EXPECT_TRUE(aFix.StatusSmall(ShapeExtend_DONE1));
  EXPECT_EQ(aFix.NbEdges(), 4);
  EXPECT_TRUE(chained(aFix.WireData()));
  EXPECT_EQ(aFix.Context()->History().Extent(), aNbSmall + 2); // removed edges, the joint's edge and vertex
  EXPECT_FALSE(aFix.FixSmall());
}

// A square whose right side's pcurve sits theShift beside its edge: the
// gaps it leaves on the face close in space within the corners' tolerance
// and are closed by moving pcurve ends, when the moved pcurves still
// follow their edges; otherwise nothing moves and the gap is reported.
TEST(ShapeFix_Wire, Gaps2dClosedByMovingPcurveEnds)
{
  const struct
  {
    const char* Name;
    double Shift, VertexTol, EdgeTol;
    bool IsClosed;
  } aCases[] = {
    {"within the tolerances", 1.0e-4, 1.0e-3, 1.0e-3, true},
    {"beyond the corners' tolerance", 1.0e-2, 1.0e-3, 1.0e-2, false},
    {"edges too tight to move", 1.0e-4, 1.0e-3, 1.0e-7, false},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const TopoDS_Face aFace = planeFace();
    BRep_Builder aBuilder;
    std::vector<TopoDS_Vertex> aVs;
    for (const gp_Pnt2d& aP : THE_SQUARE)
    {
      TopoDS_Vertex aV;
      aBuilder.MakeVertex(aV, gp_Pnt(aP.X(), aP.Y(), 0.0), aCase.VertexTol);
      aVs.push_back(aV);
    }
    std::vector<TopoDS_Edge> anEdges;
    for (size_t i = 0; i < aVs.size(); ++i)
    {
      anEdges.push_back(planeEdge(aVs[i], aVs[(i + 1) % aVs.size()], aFace));
      aBuilder.UpdateEdge(anEdges.back(), aCase.EdgeTol);
    }
    aBuilder.UpdateEdge(anEdges[1], new Geom2d_Line(gp_Pnt2d(1.0 + aCase.Shift, 0.0), gp_Dir2d(0, 1)), aFace,
                        aCase.EdgeTol);
    ShapeFix_Wire aFix;
    aFix.SetFace(aFace);
    aFix.Load(wireData(anEdges));
    aFix.SetPrecision(1.0e-7);
    EXPECT_EQ(aFix.FixGaps2d(), aCase.IsClosed);
    EXPECT_EQ(aFix.StatusGaps2d(ShapeExtend_FAIL1), !aCase.IsClosed);
    // Each pcurve starts where the one before it ends, or the right side
    // is where it was.
    double aWorst = 0.0;
    for (int i = 0; i < 4; ++i)
    {
      double aF1, aL1, aF2, aL2;
      const auto aPrev = BRep_Tool::CurveOnSurface(anEdges[i], aFace, aF1, aL1);
      const auto aNext = BRep_Tool::CurveOnSurface(anEdges[(i + 1) % 4], aFace, aF2, aL2);
      aWorst = std::max(aWorst, aPrev->Value(aL1).Distance(aNext->Value(aF2)));
    }
    double aF, aL;
    const auto aRight = BRep_Tool::CurveOnSurface(anEdges[1], aFace, aF, aL);
    if (aCase.IsClosed)
      EXPECT_LT(aWorst, 1.0e-12);
    else
    {
      EXPECT_NEAR(aWorst, aCase.Shift, 1.0e-12);
      EXPECT_NEAR(aRight->Value(aF).X(), 1.0 + aCase.Shift, 1.0e-12);
    }
  }
}

// A band round a unit cylinder between z = 0 and 1, seam at u = pi: the
// bottom circle runs over u in [pi, 3 pi], the seam goes up, the top circle
// comes back and the seam goes down. As projected, the seam's pcurve for
// its way up lies at u = pi (its way down at 3 pi) and the top circle's a
// period early, over [-pi, pi]. The seam swaps its two pcurves rather than
// move, and the top circle then follows it: the band closes on the face.
TEST(ShapeFix_Wire, SeamAPeriodOffSwapsItsPCurves)
{
  const quorvane::handle<Geom_CylindricalSurface> aCylinder = new Geom_CylindricalSurface(gp_Ax3(), 1.0);
  BRep_Builder aBuilder;
  TopoDS_Face aFace;
  aBuilder.MakeFace(aFace, aCylinder, 1.0e-7);
  TopoDS_Vertex aBottom, aTop;
  aBuilder.MakeVertex(aBottom, gp_Pnt(-1, 0, 0), 1.0e-7);
  aBuilder.MakeVertex(aTop, gp_Pnt(-1, 0, 1), 1.0e-7);
  const auto anEdge = [&](const quorvane::handle<Geom_Curve>& theCurve, const TopoDS_Vertex& theFrom,
                          const TopoDS_Vertex& theTo, const double theFirst, const double theLast) {
    TopoDS_Edge anE;
    aBuilder.MakeEdge(anE, theCurve, 1.0e-7);
    aBuilder.Add(anE, theFrom.Oriented(TopAbs_FORWARD));
    aBuilder.Add(anE, theTo.Oriented(TopAbs_REVERSED));
    aBuilder.Range(anE, theFirst, theLast);
    return anE;
  };
  const TopoDS_Edge aLow = anEdge(new Geom_Circle(gp_Ax2(), 1.0), aBottom, aBottom, M_PI, 3 * M_PI);
  aBuilder.UpdateEdge(aLow, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), aFace, 1.0e-7);
  const TopoDS_Edge aHigh =
    anEdge(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp::DZ()), 1.0), aTop, aTop, M_PI, 3 * M_PI);
  aBuilder.UpdateEdge(aHigh, new Geom2d_Line(gp_Pnt2d(-2 * M_PI, 1), gp_Dir2d(1, 0)), aFace, 1.0e-7);
  const TopoDS_Edge aSeam = anEdge(new Geom_Line(gp_Pnt(-1, 0, 0), gp::DZ()), aBottom, aTop, 0.0, 1.0);
  aBuilder.UpdateEdge(aSeam, new Geom2d_Line(gp_Pnt2d(M_PI, 0), gp_Dir2d(0, 1)),
                      new Geom2d_Line(gp_Pnt2d(3 * M_PI, 0), gp_Dir2d(0, 1)), aFace, 1.0e-7);
  aBuilder.Range(aSeam, aFace, 0.0, 1.0);

  ShapeFix_Wire aFix;
  aFix.SetFace(aFace);
  aFix.Load(wireData({aLow, aSeam, TopoDS::Edge(aHigh.Reversed()), TopoDS::Edge(aSeam.Reversed())}));
  EXPECT_TRUE(aFix.FixShifted());
  const quorvane::handle<ShapeExtend_WireData> aData = aFix.WireData();
  ASSERT_EQ(aData->NbEdges(), 4);
  const auto anEnd = [&](const TopoDS_Edge& theEdge, const bool theLast) {
    double aF, aL;
    const auto aCurve = BRep_Tool::CurveOnSurface(theEdge, aFace, aF, aL);
    return aCurve->Value((theEdge.Orientation() == TopAbs_REVERSED) != theLast ? aL : aF);
  };
  for (int i = 1; i <= 4; ++i)
    EXPECT_LT(anEnd(aData->Edge(i), true).Distance(anEnd(aData->Edge(i % 4 + 1), false)), 1.0e-12) << i;
  // Up at 3 pi, down at pi; a second pass changes nothing.
  EXPECT_NEAR(anEnd(aData->Edge(2), false).X(), 3 * M_PI, 1.0e-12);
  EXPECT_NEAR(anEnd(aData->Edge(4), false).X(), M_PI, 1.0e-12);
  EXPECT_FALSE(aFix.FixShifted());
}

// Half a unit cylinder, x >= 0, between z = 0 and 1: its arcs run over
// u in [3 pi / 2, 5 pi / 2], across the seam. The pcurve of the straight
// edge at y = 1 is given at u = pi / 2, a period before where the arcs meet
// it: it moves to 5 pi / 2. A pcurve that is no whole period off stays,
// unless the rest of its gap lies within the vertices' tolerance (a pcurve
// projected from an edge that reaches its vertices only within it).
TEST(ShapeFix_Wire, PCurvesAPeriodOffMoveToMeetTheirNeighbours)
{
  const struct
  {
    const char* Name;
    double Given;
    double VertexTol;
    bool IsMoved;
  } aCases[] = {
    {"a period off", M_PI / 2, 1.0e-7, true},
    {"off by less", M_PI / 2 + 1.0, 1.0e-7, false},
    {"a period and a little off, within the tolerance", M_PI / 2 + 1.0e-4, 1.0e-3, true},
    {"a period and a little off, beyond the tolerance", M_PI / 2 + 1.0e-4, 1.0e-7, false},
    {"off by less, within a large tolerance", M_PI / 2 + 1.0, 2.0, false},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<Geom_CylindricalSurface> aCylinder = new Geom_CylindricalSurface(gp_Ax3(), 1.0);
    BRep_Builder aBuilder;
    TopoDS_Face aFace;
    aBuilder.MakeFace(aFace, aCylinder, 1.0e-7);
    const auto aVertex = [&](const double theU, const double theZ) {
      TopoDS_Vertex aV;
      aBuilder.MakeVertex(aV, aCylinder->Value(theU, theZ), aCase.VertexTol);
      return aV;
    };
    const TopoDS_Vertex aA = aVertex(1.5 * M_PI, 0), aB = aVertex(0.5 * M_PI, 0), aC = aVertex(0.5 * M_PI, 1),
                        aD = aVertex(1.5 * M_PI, 1);
    // An edge from theFrom to theTo over [theFirst, theLast] of its curve
    // and of the pcurve line through theOrigin along theDir.
    const auto anEdge = [&](const quorvane::handle<Geom_Curve>& theCurve, const TopoDS_Vertex& theFrom,
                            const TopoDS_Vertex& theTo, const double theFirst, const double theLast,
                            const gp_Pnt2d& theOrigin, const gp_Dir2d& theDir) {
      TopoDS_Edge anE;
      aBuilder.MakeEdge(anE, theCurve, 1.0e-7);
      aBuilder.UpdateEdge(anE, new Geom2d_Line(theOrigin, theDir), aFace, 1.0e-7);
      aBuilder.Add(anE, theFrom.Oriented(TopAbs_FORWARD));
      aBuilder.Add(anE, theTo.Oriented(TopAbs_REVERSED));
      aBuilder.Range(anE, theFirst, theLast);
      return anE;
    };
    const TopoDS_Edge anArc0 = anEdge(new Geom_Circle(gp_Ax2(), 1.0), aA, aB, 1.5 * M_PI, 2.5 * M_PI,
                                      gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
    const TopoDS_Edge aSide1 = anEdge(new Geom_Line(gp_Pnt(0, 1, 0), gp::DZ()), aB, aC, 0.0, 1.0,
                                      gp_Pnt2d(aCase.Given, 0), gp_Dir2d(0, 1));
    const TopoDS_Edge anArc1 = anEdge(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp::DZ()), 1.0), aD, aC, 1.5 * M_PI,
                                      2.5 * M_PI, gp_Pnt2d(0, 1), gp_Dir2d(1, 0));
    const TopoDS_Edge aSide0 = anEdge(new Geom_Line(gp_Pnt(0, -1, 0), gp::DZ()), aA, aD, 0.0, 1.0,
                                      gp_Pnt2d(1.5 * M_PI, 0), gp_Dir2d(0, 1));
    ShapeFix_Wire aFix;
    aFix.SetFace(aFace);
    aFix.Load(wireData({anArc0, aSide1, TopoDS::Edge(anArc1.Reversed()), TopoDS::Edge(aSide0.Reversed())}));
    EXPECT_EQ(aCase.IsMoved, aFix.FixShifted());
    double aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(aSide1, aFace, aFirst, aLast);
    EXPECT_NEAR(aCase.IsMoved ? aCase.Given + 2.0 * M_PI : aCase.Given, aPCurve->Value(aFirst).X(), 1.0e-12);
    EXPECT_NEAR(1.0, aPCurve->Value(aLast).Y(), 1.0e-12);
  }
}

// One closed edge round a cylinder whose pcurve (a B-spline of many poles,
// as a projection gives) runs a whole period: its ends meet in space but
// lie a period apart on the face. That is a loop going round, not a gap:
// moving an end pole a period would fold the pcurve's first or last span
// back across the face between the points the moved pcurve is held at.
TEST(ShapeFix_Wire, Gaps2dLeaveALoopRoundThePeriod)
{
  const double aRadius = 6.0;
  const quorvane::handle<Geom_CylindricalSurface> aCylinder = new Geom_CylindricalSurface(gp_Ax3(), aRadius);
  TopoDS_Face aFace;
  BRep_Builder aBuilder;
  aBuilder.MakeFace(aFace, aCylinder, 1.0e-7);
  const struct
  {
    const char* Name;
    double EndV; //!< where the pcurve's last pole lies across the loop
  } aCases[] = { { "ends a period apart", 0.0 }, { "ends a period and a little apart", 1.0e-5 } };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    constexpr int THE_NB_SPANS = 256;
    TColgp_Array1OfPnt2d aPoles(1, THE_NB_SPANS + 1);
    TColStd_Array1OfReal aKnots(1, THE_NB_SPANS + 1);
    TColStd_Array1OfInteger aMults(1, THE_NB_SPANS + 1);
    for (int i = 0; i <= THE_NB_SPANS; ++i)
    {
      aKnots(i + 1) = 2.0 * M_PI * i / THE_NB_SPANS;
      aMults(i + 1) = i == 0 || i == THE_NB_SPANS ? 2 : 1;
      aPoles(i + 1) = gp_Pnt2d(aKnots(i + 1), i == THE_NB_SPANS ? aCase.EndV : 0.0);
    }
    TopoDS_Vertex aVertex;
    aBuilder.MakeVertex(aVertex, gp_Pnt(aRadius, 0.0, 0.0), 1.0e-4);
    TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge(new Geom_Circle(gp_Ax2(), aRadius), aVertex, aVertex, 0.0, 2.0 * M_PI);
    aBuilder.UpdateEdge(anEdge, new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1), aFace, 1.0e-7);
    aBuilder.Range(anEdge, aFace, 0.0, 2.0 * M_PI);
    ShapeFix_Wire aFix;
    aFix.SetFace(aFace);
    aFix.Load(wireData({ anEdge }));
    aFix.SetPrecision(1.0e-7);
    EXPECT_FALSE(aFix.FixGaps2d());
    // The pcurve still goes round once, every point of it on the circle.
    double aF = 0.0, aL = 0.0;
    const quorvane::handle<Geom2d_Curve> aPcurve = BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL);
    EXPECT_NEAR(aPcurve->Value(aL).X() - aPcurve->Value(aF).X(), 2.0 * M_PI, 1.0e-12);
    for (int k = 0; k < 4 * THE_NB_SPANS; ++k)
    {
      const double aT = aF + (aL - aF) * (k + 0.5) / (4 * THE_NB_SPANS);
      const gp_Pnt2d aUV = aPcurve->Value(aT);
      EXPECT_LT(aCylinder->Value(aUV.X(), aUV.Y()).Distance(gp_Pnt(aRadius * std::cos(aT), aRadius * std::sin(aT), 0.0)),
                1.0e-4)
        << aT;
    }
  }
}

// Half a cone from its apex up to a circle, as edges projected one by one
// leave it: the ruling at u = pi runs down to the apex, the ruling at u = 0
// up from it, and the half circle goes from u = 0 back to -pi. Through the
// apex the wire may go on at any u; it closes on the face once the edges
// after the apex move a period. Without the move it seems to go round the
// cone, and the face gets a seam and a whole turn at the apex it does not
// have.
TEST(ShapeFix_Wire, WireThroughAPoleClosesOnTheFace)
{
  const double anAngle = M_PI / 6.0;
  const quorvane::handle<Geom_ConicalSurface> aCone = new Geom_ConicalSurface(gp_Ax3(), anAngle, 0.0);
  BRep_Builder aBuilder;
  TopoDS_Face aFace;
  aBuilder.MakeFace(aFace, aCone, 1.0e-7);
  const auto aVertex = [&](const gp_Pnt& theP) {
    TopoDS_Vertex aV;
    aBuilder.MakeVertex(aV, theP, 1.0e-7);
    return aV;
  };
  const TopoDS_Vertex anApex = aVertex(aCone->Value(0.0, 0.0)), aTop0 = aVertex(aCone->Value(0.0, 1.0)),
                      aTopPi = aVertex(aCone->Value(M_PI, 1.0));
  const auto anEdge = [&](const quorvane::handle<Geom_Curve>& theCurve, const TopoDS_Vertex& theFrom,
                          const TopoDS_Vertex& theTo, const double theFirst, const double theLast,
                          const quorvane::handle<Geom2d_Curve>& thePCurve) {
    TopoDS_Edge anE;
    aBuilder.MakeEdge(anE, theCurve, 1.0e-7);
    aBuilder.UpdateEdge(anE, thePCurve, aFace, 1.0e-7);
    aBuilder.Add(anE, theFrom.Oriented(TopAbs_FORWARD));
    aBuilder.Add(anE, theTo.Oriented(TopAbs_REVERSED));
    aBuilder.Range(anE, theFirst, theLast);
    return anE;
  };
  const TopoDS_Edge aDownAtPi = anEdge(aCone->UIso(M_PI), aTopPi, anApex, -1.0, 0.0,
                                       new Geom2d_Line(gp_Pnt2d(M_PI, 0.0), gp_Dir2d(0, -1)));
  const TopoDS_Edge anUpAt0 = anEdge(aCone->UIso(0.0), anApex, aTop0, 0.0, 1.0,
                                     new Geom2d_Line(gp_Pnt2d(0.0, 0.0), gp_Dir2d(0, 1)));
  const TopoDS_Edge aCircle = anEdge(aCone->VIso(1.0), aTopPi, aTop0, -M_PI, 0.0,
                                     new Geom2d_Line(gp_Pnt2d(0.0, 1.0), gp_Dir2d(1, 0)));
  ShapeFix_Wire aFix;
  aFix.SetFace(aFace);
  aFix.Load(wireData({aDownAtPi, anUpAt0, TopoDS::Edge(aCircle.Reversed())}));
  EXPECT_TRUE(aFix.FixShifted());
  double aFirst = 0.0, aLast = 0.0;
  EXPECT_NEAR(2.0 * M_PI, BRep_Tool::CurveOnSurface(anUpAt0, aFace, aFirst, aLast)->Value(aFirst).X(), 1.0e-12);
  const quorvane::handle<Geom2d_Curve> aTop = BRep_Tool::CurveOnSurface(aCircle, aFace, aFirst, aLast);
  EXPECT_NEAR(M_PI, aTop->Value(aFirst).X(), 1.0e-12);
  EXPECT_NEAR(2.0 * M_PI, aTop->Value(aLast).X(), 1.0e-12);
  EXPECT_FALSE(aFix.FixShifted()); // closed now

  // The apex gets a degenerated edge across half a turn, not a whole one.
  EXPECT_TRUE(aFix.FixDegenerated());
  ASSERT_EQ(4, aFix.NbEdges());
  const TopoDS_Edge aPoint = aFix.WireData()->Edge(2);
  ASSERT_TRUE(BRep_Tool::Degenerated(aPoint));
  const quorvane::handle<Geom2d_Curve> anAtApex = BRep_Tool::CurveOnSurface(aPoint, aFace, aFirst, aLast);
  EXPECT_NEAR(M_PI, anAtApex->Value(aFirst).Distance(anAtApex->Value(aLast)), 1.0e-12);
  ShapeAnalysis_Wire aCheck(aFix.WireData(), aFace, 1.0e-7);
  EXPECT_FALSE(aCheck.CheckConnected());

  // A wire that truly goes round (a circle without the apex) is left.
  const TopoDS_Edge aWhole = anEdge(aCone->VIso(1.0), aTop0, aTop0, 0.0, 2.0 * M_PI,
                                    new Geom2d_Line(gp_Pnt2d(0.0, 1.0), gp_Dir2d(1, 0)));
  ShapeFix_Wire aRound;
  aRound.SetFace(aFace);
  aRound.Load(wireData({aWhole}));
  EXPECT_FALSE(aRound.FixShifted());
}

TEST(ShapeFix_Wire, LoneDegeneratedEdgeRunsAlongItsPole)
{
  // A loop of one degenerated edge without curves, as files that store no
  // seams put round a pole, gets the pole's iso line, run so that the face
  // lies on its left: along u at the bottom, back at the top.
  const TopoDS_Face aFace = TopoDS::Face(TopExp_Explorer(BRepPrimAPI_MakeSphere(2.0).Shape(), TopAbs_FACE).Current());
  const struct
  {
    const char* Name;
    gp_Pnt Point;
    TopAbs_Orientation Orientation;
    double V;      //!< the pole's v
    double DeltaU; //!< the run in u of the edge as used (0: no pcurve)
  } aCases[] = {
    {"bottom, forward", gp_Pnt(0.0, 0.0, -2.0), TopAbs_FORWARD, -M_PI / 2.0, 2.0 * M_PI},
    {"bottom, reversed", gp_Pnt(0.0, 0.0, -2.0), TopAbs_REVERSED, -M_PI / 2.0, 2.0 * M_PI},
    {"top, reversed", gp_Pnt(0.0, 0.0, 2.0), TopAbs_REVERSED, M_PI / 2.0, -2.0 * M_PI},
    {"near the top, within the vertex tolerance", gp_Pnt(0.0, 0.0, 1.99), TopAbs_FORWARD, M_PI / 2.0, -2.0 * M_PI},
    {"at no pole", gp_Pnt(2.0, 0.0, 0.0), TopAbs_FORWARD, 0.0, 0.0},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    BRep_Builder aBuilder;
    TopoDS_Vertex aVertex;
    aBuilder.MakeVertex(aVertex, aCase.Point, 0.05);
    TopoDS_Edge anEdge;
    aBuilder.MakeEdge(anEdge);
    aBuilder.Add(anEdge, aVertex.Oriented(TopAbs_FORWARD));
    aBuilder.Add(anEdge, aVertex.Oriented(TopAbs_REVERSED));
    aBuilder.Degenerated(anEdge, Standard_True);
    quorvane::handle<ShapeExtend_WireData> aData = new ShapeExtend_WireData();
    aData->Add(TopoDS::Edge(anEdge.Oriented(aCase.Orientation)));
    ShapeFix_Wire aFix(aData->Wire(), aFace, 1.0e-7);
    aFix.FixEdgeCurves();
    const TopoDS_Edge aFixed = aFix.WireData()->Edge(1);
    if (aCase.DeltaU == 0.0)
    {
      EXPECT_TRUE(aFix.StatusEdgeCurves(ShapeExtend_FAIL1));
      EXPECT_FALSE(ShapeAnalysis_Edge::HasPCurve(aFixed, aFace));
      continue;
    }
    EXPECT_TRUE(aFix.StatusEdgeCurves(ShapeExtend_DONE1));
    double aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface(aFixed, aFace, aFirst, aLast);
    ASSERT_FALSE(aCurve.IsNull());
    const bool isReversed = aFixed.Orientation() == TopAbs_REVERSED;
    const gp_Pnt2d aStart = aCurve->Value(isReversed ? aLast : aFirst), anEnd = aCurve->Value(isReversed ? aFirst : aLast);
    EXPECT_NEAR(aStart.Y(), aCase.V, 1e-12);
    EXPECT_NEAR(anEnd.Y(), aCase.V, 1e-12);
    EXPECT_NEAR(anEnd.X() - aStart.X(), aCase.DeltaU, 1e-12);
  }
}
