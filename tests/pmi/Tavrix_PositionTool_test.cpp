// Placement of PMI on geometry: working planes through points, planes
// turned onto lines, points found on shapes, projections and point checks.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Tavrix_PositionTool.h>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

namespace
{
  void expectXYZ(const gp_XYZ& theExpected, const gp_XYZ& theActual, double theTol = 1e-12)
  {
    EXPECT_NEAR(theExpected.X(), theActual.X(), theTol);
    EXPECT_NEAR(theExpected.Y(), theActual.Y(), theTol);
    EXPECT_NEAR(theExpected.Z(), theActual.Z(), theTol);
  }

  void expectAxes(const gp_Ax2& theExpected, const gp_Ax2& theActual)
  {
    expectXYZ(theExpected.Location().XYZ(), theActual.Location().XYZ());
    expectXYZ(theExpected.Direction().XYZ(), theActual.Direction().XYZ());
    expectXYZ(theExpected.XDirection().XYZ(), theActual.XDirection().XYZ());
    expectXYZ(theExpected.YDirection().XYZ(), theActual.YDirection().XYZ());
  }

  //! A ring between radii 1 and 3 about the origin in XOY.
  TopoDS_Face annulus()
  {
    const gp_Circ anOuter(gp::XOY(), 3.0);
    const gp_Circ anInner(gp::XOY(), 1.0);
    TopoDS_Face aFace = BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(anOuter)).Wire());
    TopoDS_Wire aHole = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(anInner)).Wire();
    aHole.Reverse();
    BRep_Builder().Add(aFace, aHole);
    return aFace;
  }
}

TEST(Tavrix_PositionTool, ComputePlaneTakesAStandardPlaneWhenOneHoldsTheLine)
{
  struct Row
  {
    const char* Name;
    gp_Pnt P2;
    gp_Ax2 Expected;
  };
  const gp_XYZ aDiagonal = gp_XYZ(1.0, 1.0, 1.0) / std::sqrt(3.0);
  const gp_Dir aNormal(gp_Dir(aDiagonal).Crossed(gp::DZ().Crossed(gp_Dir(aDiagonal))));
  const Row aRows[] = {
    {"in XOY", gp_Pnt(1.0, 1.0, 0.0), gp::XOY()},
    {"in YOZ", gp_Pnt(0.0, 1.0, 1.0), gp::YOZ()},
    {"in ZOX", gp_Pnt(1.0, 0.0, 1.0), gp::ZOX()},
    {"along Z", gp_Pnt(0.0, 0.0, 5.0), gp::YOZ()},
    {"diagonal", gp_Pnt(1.0, 1.0, 1.0), gp_Ax2(gp::Origin(), aNormal, gp_Dir(aDiagonal))},
    {"1e-4 apart", gp_Pnt(1e-4, 0.0, 0.0), gp_Ax2()},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    expectAxes(aRow.Expected, Tavrix_PositionTool::ComputePlane(gp::Origin(), aRow.P2));
  }
  // The diagonal's plane holds the line and has the part of +Z across it as normal.
  const gp_Ax2 aPlane = Tavrix_PositionTool::ComputePlane(gp::Origin(), gp_Pnt(1.0, 1.0, 1.0));
  EXPECT_NEAR(0.0, aPlane.Direction().XYZ().Dot(aDiagonal), 1e-12);
  EXPECT_GT(aPlane.Direction().Z(), 0.0);
}

TEST(Tavrix_PositionTool, AdjustPlaneKeepsAPlaneThatHoldsTheLine)
{
  const gp_Ax2 aTilted(gp_Pnt(1.0, 2.0, 3.0), gp_Dir(0.0, -1.0, 1.0), gp_Dir(1.0, 0.0, 0.0));
  gp_Ax2 aPlane = aTilted;
  Tavrix_PositionTool::AdjustPlane(gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(5.0, 1.0, 1.0), aPlane);
  expectAxes(aTilted, aPlane);

  // A line along the normal: the X direction becomes the normal, the axes roll over.
  aPlane = aTilted;
  Tavrix_PositionTool::AdjustPlane(gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(0.0, -1.0, 1.0), aPlane);
  expectAxes(gp_Ax2(aTilted.Location(), aTilted.XDirection(), aTilted.YDirection()), aPlane);
  expectXYZ(aTilted.Direction().XYZ(), aPlane.YDirection().XYZ());

  // Any other line ends up in the plane, the origin staying.
  aPlane = aTilted;
  const gp_Pnt aP1(3.0, -2.0, 7.0), aP2(-1.0, 4.0, 0.5);
  Tavrix_PositionTool::AdjustPlane(aP1, aP2, aPlane);
  EXPECT_NEAR(0.0, aPlane.Direction().Dot(gp_Dir(gp_Vec(aP2, aP1))), 1e-12);
  expectXYZ(aTilted.Location().XYZ(), aPlane.Location().XYZ());
}

TEST(Tavrix_PositionTool, ThreePointsNeedAnOpenAngleAtTheVertex)
{
  struct Row
  {
    const char* Name;
    gp_Pnt P1, P2, P3;
    bool IsValid;
  };
  const Row aRows[] = {
    {"right angle", gp_Pnt(1, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(0, 1, 0), true},
    {"aligned, vertex in the middle", gp_Pnt(-1, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), true},
    {"aligned, vertex at an end", gp_Pnt(1, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), false},
    {"first on the vertex", gp_Pnt(0, 0, 1e-4), gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), false},
    {"third on the vertex", gp_Pnt(1, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), false},
  };
  for (const Row& aRow : aRows)
    EXPECT_EQ(aRow.IsValid, Tavrix_PositionTool::IsValidPoints(aRow.P1, aRow.P2, aRow.P3)) << aRow.Name;

  EXPECT_TRUE(Tavrix_PositionTool::IsValid(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp::XOY()));
  EXPECT_TRUE(Tavrix_PositionTool::IsValid(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0.5e-6), gp::XOY()));
  EXPECT_FALSE(Tavrix_PositionTool::IsValid(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 2e-6), gp::XOY()));
  EXPECT_FALSE(Tavrix_PositionTool::IsValid(gp_Pnt(0, 0, 0), gp_Pnt(1e-4, 0, 0), gp::XOY()));
  EXPECT_FALSE(Tavrix_PositionTool::IsValidPoints(gp_Pnt(0, 0, 0), gp_Pnt(3e-4, 0, 0)));
  EXPECT_TRUE(Tavrix_PositionTool::IsValidPoints(gp_Pnt(0, 0, 0), gp_Pnt(4e-4, 0, 0)));
}

TEST(Tavrix_PositionTool, PlaceFindsAPointOfEachKindOfShape)
{
  gp_Pnt aPoint;
  // A ring: the 7 x 7 grid's first inside sample, strictly between the circles, and the face normal.
  const gp_Vec aNormal = Tavrix_PositionTool::Place(annulus(), aPoint, true);
  const double aRadius = gp_XYZ(aPoint.X(), aPoint.Y(), 0.0).Modulus();
  EXPECT_GT(aRadius, 1.0 + 1e-3);
  EXPECT_LT(aRadius, 3.0 - 1e-3);
  EXPECT_NEAR(0.0, aPoint.Z(), 1e-12);
  ASSERT_GT(aNormal.Magnitude(), 0.0);
  EXPECT_NEAR(1.0, std::abs(aNormal.Normalized().Z()), 1e-12);
  // Without the flag: the same point and no vector.
  gp_Pnt aSame;
  EXPECT_EQ(0.0, Tavrix_PositionTool::Place(annulus(), aSame, false).Magnitude());
  EXPECT_TRUE(aSame.IsEqual(aPoint, 1e-12));

  const TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(4, 2, 0));
  EXPECT_EQ(0.0, Tavrix_PositionTool::Place(anEdge, aPoint, true).Magnitude());
  expectXYZ(gp_XYZ(2, 1, 0), aPoint.XYZ());

  // A compound of solids only: nothing placed.
  TopoDS_Compound aSolids;
  BRep_Builder aBuilder;
  aBuilder.MakeCompound(aSolids);
  aBuilder.Add(aSolids, BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Solid());
  aPoint = gp_Pnt(7, 8, 9);
  EXPECT_EQ(0.0, Tavrix_PositionTool::Place(aSolids, aPoint, true).Magnitude());
  expectXYZ(gp_XYZ(7, 8, 9), aPoint.XYZ());

  // Faces and edges of a mesh document: no surface, no curve.
  TopoDS_Face aBare;
  aBuilder.MakeFace(aBare);
  aPoint = gp_Pnt(7, 8, 9);
  EXPECT_EQ(0.0, Tavrix_PositionTool::Place(aBare, aPoint, true).Magnitude());
  expectXYZ(gp_XYZ(7, 8, 9), aPoint.XYZ());
  TopoDS_Edge aBareEdge;
  aBuilder.MakeEdge(aBareEdge);
  EXPECT_EQ(0.0, Tavrix_PositionTool::Place(aBareEdge, aPoint, true).Magnitude());
  expectXYZ(gp_XYZ(7, 8, 9), aPoint.XYZ());

  // A solid: its shell's first face, without normal.
  aPoint = gp_Pnt(7, 8, 9);
  EXPECT_EQ(0.0, Tavrix_PositionTool::Place(BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Solid(), aPoint, true).Magnitude());
  EXPECT_FALSE(aPoint.IsEqual(gp_Pnt(7, 8, 9), 1e-9));
}

TEST(Tavrix_PositionTool, ProjectionsAndNearestPoints)
{
  const gp_Ax2 aPlane(gp_Pnt(0, 0, 2), gp::DZ());
  expectXYZ(gp_XYZ(3, 4, 2), Tavrix_PositionTool::ProjectPointOnPlane(aPlane, gp_Pnt(3, 4, -7)).XYZ());
  gp_Pnt aP(3, 4, -7);
  Tavrix_PositionTool::ProjectPointOnPlane(aPlane, gp_Pnt(1, 1, 5), aP);
  expectXYZ(gp_XYZ(3, 4, 5), aP.XYZ());
  aP = gp_Pnt(1, 1, 5 + 5e-8);
  Tavrix_PositionTool::ProjectPointOnPlane(aPlane, gp_Pnt(1, 1, 5), aP);
  expectXYZ(gp_XYZ(1, 1, 5), aP.XYZ(), 0.0);

  aP = gp_Pnt(2, 5, 1);
  Tavrix_PositionTool::ProjectPointOnLine(gp_Ax1(gp_Pnt(0, 1, 1), gp::DX()), aP);
  expectXYZ(gp_XYZ(2, 1, 1), aP.XYZ());
  expectXYZ(gp_XYZ(2, 2, 0), Tavrix_PositionTool::ProjectPointOnLine(gp_Pnt(4, 0, 3), gp_Lin(gp::Origin(), gp_Dir(1, 1, 0))).XYZ(), 1e-12);
  expectXYZ(gp_XYZ(0, 5, 1), Tavrix_PositionTool::Place(gp_Pnt(0, 2, 1), 3.0, gp::XOY()).XYZ());

  struct Row
  {
    const char* Name;
    gp_Pnt P;
    gp_Pnt A, B;
    gp_Pnt Expected;
  };
  const Row aRows[] = {
    {"beyond the second", gp_Pnt(12, 1, 0), gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 0, 0)},
    {"between", gp_Pnt(5, 1, 0), gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(0, 0, 0)},
    {"before the first", gp_Pnt(-3, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(0, 0, 0)},
    {"short segment", gp_Pnt(12, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(1e-3, 0, 0), gp_Pnt(0, 0, 0)},
  };
  for (const Row& aRow : aRows)
    EXPECT_TRUE(Tavrix_PositionTool::NearestPoint(aRow.P, aRow.A, aRow.B).IsEqual(aRow.Expected, 0.0)) << aRow.Name;

  quorvane::handle<TColgp_HArray1OfPnt> aPoints = new TColgp_HArray1OfPnt(3, 6);
  aPoints->SetValue(3, gp_Pnt(5, 0, 0));
  aPoints->SetValue(4, gp_Pnt(1, 0, 0));
  aPoints->SetValue(5, gp_Pnt(-1, 0, 0));
  aPoints->SetValue(6, gp_Pnt(0, 3, 0));
  expectXYZ(gp_XYZ(1, 0, 0), Tavrix_PositionTool::NearestPoint(gp::Origin(), aPoints).XYZ(), 0.0);
  expectXYZ(gp_XYZ(0, 3, 0), Tavrix_PositionTool::NearestPoint(gp_Pnt(0, 9, 0), aPoints).XYZ(), 0.0);

  // From one system into another placed at a new origin: (1, 0, 0) lies 9
  // back along the new X axis's left, which is world -X.
  gp_Ax2 aTo(gp_Pnt(9, 9, 9), gp::DZ(), gp::DY());
  gp_Pnt aCarried(1, 0, 0);
  Tavrix_PositionTool::SetPlane(gp::XOY(), gp_Pnt(10, 0, 0), aCarried, aTo);
  expectXYZ(gp_XYZ(10, 0, 0), aTo.Location().XYZ());
  expectXYZ(gp_XYZ(0, 9, 0), aCarried.XYZ());
}
