// Wire checks: order in 3D and on the face, connection gaps against the
// precision, small edges, missing curves, degenerated edges at poles,
// crossings of the pcurves and the outer bound's winding.

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include "WireFixtures.hxx"
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <vector>

using namespace WireFixtures;

TEST(ShapeAnalysis_Wire, OrderOfShuffledAndReversedEdges)
{
  const TopoDS_Face aFace = planeFace();
  const std::vector<TopoDS_Edge> aSquare = polygon(THE_SQUARE, aFace);
  struct Case
  {
    const char* Name;
    std::vector<TopoDS_Edge> Edges;
    bool Reordered;
  };
  const Case aCases[] = {
    {"in order", aSquare, false},
    {"shuffled", {aSquare[2], aSquare[0], aSquare[3], aSquare[1]}, true},
    {"shuffled and reversed",
     {aSquare[1], TopoDS::Edge(aSquare[3].Reversed()), aSquare[0], TopoDS::Edge(aSquare[2].Reversed())},
     true},
  };
  for (const Case& aCase : aCases)
    for (const bool aMode3D : {true, false})
    {
      SCOPED_TRACE(std::string(aCase.Name) + (aMode3D ? " 3D" : " 2D"));
      ShapeAnalysis_Wire aWire(wireData(aCase.Edges), aFace, 1.0e-7);
      ShapeAnalysis_WireOrder anOrder;
      EXPECT_EQ(aWire.CheckOrder(anOrder, Standard_True, aMode3D), aCase.Reordered);
      EXPECT_EQ(aWire.StatusOrder(ShapeExtend_DONE1), aCase.Reordered);
      EXPECT_FALSE(aWire.StatusOrder(ShapeExtend_FAIL));
      // Following the order must chain every edge into the next.
      const int aNb = int(aCase.Edges.size());
      ASSERT_EQ(anOrder.NbEdges(), aNb);
      std::vector<TopoDS_Edge> aChain;
      for (int n = 1; n <= aNb; ++n)
      {
        const int anIndex = anOrder.Ordered(n);
        const TopoDS_Edge anEdge = aCase.Edges[std::abs(anIndex) - 1];
        aChain.push_back(anIndex < 0 ? TopoDS::Edge(anEdge.Reversed()) : anEdge);
      }
      for (int n = 0; n < aNb; ++n)
        EXPECT_TRUE(ShapeAnalysis_Edge::LastVertex(aChain[n]).IsSame(
          ShapeAnalysis_Edge::FirstVertex(aChain[(n + 1) % aNb])))
          << "position " << n + 1;
    }
  // Two squares far apart: joined through a gap, or kept as two loops,
  // which is no closed wire.
  std::vector<gp_Pnt2d> aFar;
  for (const gp_Pnt2d& aP : THE_SQUARE)
    aFar.emplace_back(aP.X() + 5.0, aP.Y());
  std::vector<TopoDS_Edge> aTwo = aSquare;
  for (const TopoDS_Edge& anEdge : polygon(aFar, aFace))
    aTwo.push_back(anEdge);
  ShapeAnalysis_Wire aWire(wireData(aTwo), aFace, 1.0e-7);
  ShapeAnalysis_WireOrder anOrder;
  aWire.CheckOrder(anOrder);
  EXPECT_FALSE(aWire.StatusOrder(ShapeExtend_FAIL));
  EXPECT_NEAR(anOrder.Gap(), 5.0, 1.0e-12); // (0, 0) to (5, 0)
  anOrder.KeepLoopsMode() = Standard_True;
  EXPECT_FALSE(aWire.CheckOrder(anOrder));
  EXPECT_TRUE(aWire.StatusOrder(ShapeExtend_FAIL1));
  EXPECT_EQ(anOrder.NbChains(), 2);
  aWire.CheckOrder(anOrder, Standard_False);
  EXPECT_FALSE(aWire.StatusOrder(ShapeExtend_FAIL));
}

TEST(ShapeAnalysis_Wire, ConnectionGapsAgainstThePrecision)
{
  // A triangle whose last joint is open by 1e-5 (distinct vertices).
  const TopoDS_Face aFace = planeFace();
  const TopoDS_Vertex aA = vertex(0, 0), aB = vertex(1, 0), aC = vertex(0, 1), aA2 = vertex(0, 1.0e-5);
  const quorvane::handle<ShapeExtend_WireData> aGap =
    wireData({planeEdge(aA, aB, aFace), planeEdge(aB, aC, aFace), planeEdge(aC, aA2, aFace)});
  struct Case
  {
    const char* Name;
    double WirePrecision;
    double CheckPrecision;
    bool Done1;
    bool Fail1;
  };
  const Case aCases[] = {
    {"gap above 1e-7", 1.0e-7, 1.0e-7, false, true},
    {"gap within 1e-4", 1.0e-7, 1.0e-4, true, false},
    {"0 means the wire's precision", 1.0e-4, 0.0, true, false},
    {"0 on a default precision means 1e-7", 0.0, 0.0, false, true},
    {"negative means the wire's precision", 1.0e-7, -1.0, false, true},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ShapeAnalysis_Wire aWire(aGap, aFace, aCase.WirePrecision);
    EXPECT_EQ(aWire.CheckConnected(aCase.CheckPrecision), aCase.Done1 || aCase.Fail1);
    EXPECT_EQ(aWire.StatusConnected(ShapeExtend_DONE1), aCase.Done1);
    EXPECT_EQ(aWire.StatusConnected(ShapeExtend_FAIL1), aCase.Fail1);
    EXPECT_NEAR(aWire.MaxDistance3d(), 1.0e-5, 1.0e-12);
    // Only the joint before the first edge is open.
    EXPECT_TRUE(aWire.CheckConnected(1, aCase.CheckPrecision));
    EXPECT_FALSE(aWire.CheckConnected(2, aCase.CheckPrecision));
    EXPECT_TRUE(aWire.StatusConnected(ShapeExtend_OK));
  }
  ShapeAnalysis_Wire aClosed(wireData(polygon(THE_SQUARE, aFace)), aFace, 1.0e-7);
  EXPECT_FALSE(aClosed.CheckConnected());
  EXPECT_EQ(aClosed.ConnectedStatusWord(), 0);
  EXPECT_EQ(aClosed.MaxDistance3d(), 0.0);
  EXPECT_FALSE(aClosed.CheckConnected(7));
  EXPECT_TRUE(aClosed.StatusConnected(ShapeExtend_FAIL));
}

TEST(ShapeAnalysis_Wire, SmallEdgesAndMissingCurves)
{
  const TopoDS_Face aFace = planeFace();
  const TopoDS_Vertex aA = vertex(0, 0), aB = vertex(1, 0), aTiny = vertex(1, 1.0e-8), aC = vertex(0, 1);
  const TopoDS_Edge aShort = planeEdge(aB, aTiny, aFace);
  const std::vector<TopoDS_Edge> aWithShort = {planeEdge(aA, aB, aFace), aShort, planeEdge(aTiny, aC, aFace),
                                               planeEdge(aC, aA, aFace)};
  ShapeAnalysis_Wire aWire(wireData(aWithShort), aFace, 1.0e-7);
  EXPECT_TRUE(aWire.CheckSmall());
  EXPECT_FALSE(aWire.CheckSmall(1.0e-9));
  // A full circle has its ends together but is not small.
  const TopoDS_Edge aCircle = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(), 1.0)).Edge();
  ShapeAnalysis_Wire aRing(wireData({aCircle}), aFace, 1.0e-7);
  EXPECT_FALSE(aRing.CheckSmall(1.0e-3));
  EXPECT_TRUE(aRing.StatusSmall(ShapeExtend_OK));

  // The circle has no pcurve on the face; a bare edge has no 3D curve.
  EXPECT_TRUE(aRing.CheckMissingCurves());
  EXPECT_TRUE(aRing.StatusCurves(ShapeExtend_DONE1));
  EXPECT_FALSE(aRing.StatusCurves(ShapeExtend_DONE2));
  TopoDS_Edge aBare;
  BRep_Builder().MakeEdge(aBare);
  BRep_Builder().UpdateEdge(aBare, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), aFace, 1.0e-7);
  ShapeAnalysis_Wire aNoCurve(wireData({aBare}), aFace, 1.0e-7);
  EXPECT_TRUE(aNoCurve.CheckMissingCurves());
  EXPECT_FALSE(aNoCurve.StatusCurves(ShapeExtend_DONE1));
  EXPECT_TRUE(aNoCurve.StatusCurves(ShapeExtend_DONE2));
  EXPECT_FALSE(aWire.CheckMissingCurves());
}

TEST(ShapeAnalysis_Wire, DegeneratedEdgesAtPoles)
{
  const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere(2.0).Shape();
  TopExp_Explorer aFaces(aSphere, TopAbs_FACE);
  ASSERT_TRUE(aFaces.More());
  const TopoDS_Face aFace = TopoDS::Face(aFaces.Current());
  TopExp_Explorer aWires(aFace, TopAbs_WIRE);
  ASSERT_TRUE(aWires.More());
  quorvane::handle<ShapeExtend_WireData> aData = new ShapeExtend_WireData(TopoDS::Wire(aWires.Current()));
  ShapeAnalysis_Wire aWhole(aData, aFace, 1.0e-7);
  EXPECT_FALSE(aWhole.CheckDegenerated());
  EXPECT_TRUE(aWhole.StatusDegenerated(ShapeExtend_OK));

  // Without its degenerated edges the pcurves jump along the poles' isos.
  int aRemoved = 0;
  for (int i = aData->NbEdges(); i >= 1; --i)
    if (BRep_Tool::Degenerated(aData->Edge(i)))
    {
      aData->Remove(i);
      ++aRemoved;
    }
  ASSERT_GT(aRemoved, 0);
  ShapeAnalysis_Wire aStripped(aData, aFace, 1.0e-7);
  EXPECT_TRUE(aStripped.CheckDegenerated());
  EXPECT_TRUE(aStripped.StatusDegenerated(ShapeExtend_DONE1));
  EXPECT_FALSE(aStripped.StatusDegenerated(ShapeExtend_DONE2));

  // A degenerated edge away from any pole.
  const TopoDS_Face aPlane = planeFace();
  const TopoDS_Vertex aV = vertex(0.5, 0.5);
  TopoDS_Edge aPoint;
  BRep_Builder aBuilder;
  aBuilder.MakeEdge(aPoint);
  aBuilder.UpdateEdge(aPoint, new Geom2d_Line(gp_Pnt2d(0.5, 0.5), gp_Dir2d(1, 0)), aPlane, 1.0e-7);
  aBuilder.Add(aPoint, aV.Oriented(TopAbs_FORWARD));
  aBuilder.Add(aPoint, aV.Oriented(TopAbs_REVERSED));
  aBuilder.Degenerated(aPoint, Standard_True);
  ShapeAnalysis_Wire aStray(wireData({aPoint}), aPlane, 1.0e-7);
  EXPECT_TRUE(aStray.CheckDegenerated());
  EXPECT_TRUE(aStray.StatusDegenerated(ShapeExtend_DONE2));
}

TEST(ShapeAnalysis_Wire, CrossingsOfThePCurves)
{
  const TopoDS_Face aFace = planeFace();
  // A loop inside one edge: the Bezier's control polygon crosses itself.
  TColgp_Array1OfPnt2d aPoles(1, 4);
  aPoles(1) = gp_Pnt2d(0, 0);
  aPoles(2) = gp_Pnt2d(3, 2);
  aPoles(3) = gp_Pnt2d(-1, 2);
  aPoles(4) = gp_Pnt2d(2, 0);
  const TopoDS_Vertex aA = vertex(0, 0), aB = vertex(2, 0);
  TopoDS_Edge aLoop;
  BRep_Builder aBuilder;
  aBuilder.MakeEdge(aLoop);
  aBuilder.UpdateEdge(aLoop, new Geom2d_BezierCurve(aPoles), aFace, 1.0e-7);
  aBuilder.Add(aLoop, aA.Oriented(TopAbs_FORWARD));
  aBuilder.Add(aLoop, aB.Oriented(TopAbs_REVERSED));
  aBuilder.Range(aLoop, aFace, 0.0, 1.0);

  struct Case
  {
    const char* Name;
    std::vector<TopoDS_Edge> Edges;
    bool Done1;
    bool Done2;
  };
  const Case aCases[] = {
    {"square", polygon(THE_SQUARE, aFace), false, false},
    {"figure eight", polygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}}, aFace), false, true},
    {"loop in one edge", {aLoop, planeEdge(aB, aA, aFace)}, true, false},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ShapeAnalysis_Wire aWire(wireData(aCase.Edges), aFace, 1.0e-7);
    EXPECT_EQ(aWire.CheckSelfIntersection(), aCase.Done1 || aCase.Done2);
    EXPECT_EQ(aWire.StatusSelfIntersection(ShapeExtend_DONE1), aCase.Done1);
    EXPECT_EQ(aWire.StatusSelfIntersection(ShapeExtend_DONE2), aCase.Done2);
  }
  // A many-sided polygon stays free of crossings through the grid.
  std::vector<gp_Pnt2d> aRound;
  for (int i = 0; i < 2000; ++i)
    aRound.emplace_back(std::cos(i * 2.0 * M_PI / 2000), std::sin(i * 2.0 * M_PI / 2000));
  ShapeAnalysis_Wire aMany(wireData(polygon(aRound, aFace)), aFace, 1.0e-7);
  EXPECT_FALSE(aMany.CheckSelfIntersection());
  EXPECT_TRUE(aMany.StatusSelfIntersection(ShapeExtend_OK));
}

TEST(ShapeAnalysis_Wire, OuterBoundWinding)
{
  const TopoDS_Face aFace = planeFace();
  const TopoDS_Face aReversedFace = TopoDS::Face(aFace.Reversed());
  quorvane::handle<ShapeExtend_WireData> aCcw = wireData(polygon(THE_SQUARE, aFace));
  quorvane::handle<ShapeExtend_WireData> aCw = wireData(polygon(THE_SQUARE, aFace));
  aCw->Reverse();
  struct Case
  {
    const char* Name;
    quorvane::handle<ShapeExtend_WireData> Data;
    TopoDS_Face Face;
    bool Clockwise;
  };
  const Case aCases[] = {
    {"counter-clockwise", aCcw, aFace, false},
    {"clockwise", aCw, aFace, true},
    {"counter-clockwise on a reversed face", aCcw, aReversedFace, true},
    {"clockwise on a reversed face", aCw, aReversedFace, false},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ShapeAnalysis_Wire aWire(aCase.Data, aCase.Face, 1.0e-7);
    EXPECT_EQ(aWire.CheckOuterBound(), aCase.Clockwise);
    EXPECT_FALSE(aWire.StatusOuterBound(ShapeExtend_FAIL));
  }
  ShapeAnalysis_Wire aNoFace(aCcw, TopoDS_Face(), 1.0e-7);
  EXPECT_FALSE(aNoFace.CheckOuterBound());
  EXPECT_TRUE(aNoFace.StatusOuterBound(ShapeExtend_FAIL1));
}
