// Circles and spheres of edges and faces, and the attachment points of
// location dimensions between them.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Tavrix_ShapeTool.h>
#include <TopoDS.hxx>
#include <gp_Elips.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

namespace
{
  void expectPnt(const gp_XYZ& theExpected, const gp_Pnt& theActual)
  {
    EXPECT_NEAR(theExpected.X(), theActual.X(), 1e-9);
    EXPECT_NEAR(theExpected.Y(), theActual.Y(), 1e-9);
    EXPECT_NEAR(theExpected.Z(), theActual.Z(), 1e-9);
  }

  TopoDS_Edge circleEdge(const gp_Pnt& theCentre, double theRadius)
  {
    return BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(theCentre, gp::DZ()), theRadius));
  }

  TopoDS_Face annulus(double theInner, double theOuter)
  {
    TopoDS_Face aFace = BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), BRepBuilderAPI_MakeWire(circleEdge(gp::Origin(), theOuter)).Wire());
    TopoDS_Wire aHole = BRepBuilderAPI_MakeWire(circleEdge(gp::Origin(), theInner)).Wire();
    aHole.Reverse();
    BRep_Builder().Add(aFace, aHole);
    return aFace;
  }

  //! A half disc: a half circle closed by its diameter.
  TopoDS_Face halfDisc()
  {
    const gp_Circ aCircle(gp::XOY(), 2.0);
    BRepBuilderAPI_MakeWire aWire(BRepBuilderAPI_MakeEdge(aCircle, 0.0, M_PI));
    aWire.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(-2.0, 0.0, 0.0), gp_Pnt(2.0, 0.0, 0.0)));
    return BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), aWire.Wire());
  }
}

TEST(Tavrix_ShapeTool, RecognisesCircularEdgesAndFaces)
{
  struct Row
  {
    const char* Name;
    TopoDS_Shape Shape;
    bool IsCircular;
    double Radius;
  };
  const quorvane::handle<Geom_CylindricalSurface> aCylinder = new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(1, 2, 3), gp::DZ()), 4.0);
  const quorvane::handle<Geom_SphericalSurface> aSphere = new Geom_SphericalSurface(gp_Ax3(gp::XOY()), 2.0);
  const Row aRows[] = {
    {"circle edge", circleEdge(gp_Pnt(1, 1, 0), 2.5), true, 2.5},
    {"arc edge", BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 3.0), 0.5, 1.5).Edge(), true, 3.0},
    {"ellipse with equal radii", BRepBuilderAPI_MakeEdge(quorvane::handle<Geom_Curve>(new Geom_Ellipse(gp_Elips(gp::XOY(), 2.0, 2.0)))).Edge(), true, 2.0},
    {"ellipse", BRepBuilderAPI_MakeEdge(quorvane::handle<Geom_Curve>(new Geom_Ellipse(gp_Elips(gp::XOY(), 2.0, 1.0)))).Edge(), false, 0.0},
    {"line", BRepBuilderAPI_MakeEdge(gp_Pnt(), gp_Pnt(1, 0, 0)).Edge(), false, 0.0},
    {"wire of a circle", BRepBuilderAPI_MakeWire(circleEdge(gp::Origin(), 1.5)).Wire(), true, 1.5},
    {"annulus: its last circle", annulus(1.0, 3.0), true, 1.0},
    {"half disc", halfDisc(), false, 0.0},
    {"cylinder", BRepBuilderAPI_MakeFace(aCylinder, 0.0, M_PI, 0.0, 5.0, 1e-7).Face(), true, 4.0},
    {"sphere", BRepBuilderAPI_MakeFace(aSphere, 1e-7).Face(), false, 0.0},
    {"box face", TopoDS_Shape(), false, 0.0},
    {"vertex", BRepBuilderAPI_MakeVertex(gp_Pnt()).Vertex(), false, 0.0},
  };
  for (const Row& aRow : aRows)
  {
    gp_Circ aCircle;
    double aFirst = 0.0, aLast = 0.0;
    EXPECT_EQ(aRow.IsCircular, Tavrix_ShapeTool::GetCircularGeometry(aRow.Shape, aCircle, aFirst, aLast)) << aRow.Name;
    if (aRow.IsCircular)
    {
      EXPECT_NEAR(aRow.Radius, aCircle.Radius(), 1e-9) << aRow.Name;
      EXPECT_LT(aFirst, aLast) << aRow.Name;
    }
  }
  gp_Circ aCircle;
  ASSERT_TRUE(Tavrix_ShapeTool::GetCircularGeometry(BRepBuilderAPI_MakeFace(aCylinder, 0.0, M_PI, 0.0, 5.0, 1e-7).Face(), aCircle));
  EXPECT_TRUE(aCircle.Axis().Direction().IsParallel(gp::DZ(), 1e-12));
  EXPECT_NEAR(0.0, gp_Lin(aCircle.Axis()).Distance(gp_Pnt(1, 2, 0)), 1e-9);

  gp_Sphere aFound;
  EXPECT_TRUE(Tavrix_ShapeTool::GetSphericalGeometry(BRepBuilderAPI_MakeFace(aSphere, 1e-7).Face(), aFound));
  EXPECT_NEAR(2.0, aFound.Radius(), 1e-12);
  EXPECT_FALSE(Tavrix_ShapeTool::GetSphericalGeometry(annulus(1.0, 2.0), aFound));
  EXPECT_FALSE(Tavrix_ShapeTool::GetSphericalGeometry(circleEdge(gp::Origin(), 1.0), aFound));
}

TEST(Tavrix_ShapeTool, LocationPointsBetweenTwoCircles)
{
  struct Row
  {
    Tavrix_TypeOfLocation Loc1, Loc2;
    bool IsDone;
    gp_XYZ P1, P2;
  };
  const Row aRows[] = {
    {Tavrix_TOL_Center, Tavrix_TOL_Outer, true, gp_XYZ(0, 0, 0), gp_XYZ(11, 0, 0)},
    {Tavrix_TOL_Inner, Tavrix_TOL_Inner, true, gp_XYZ(1, 0, 0), gp_XYZ(9, 0, 0)},
    {Tavrix_TOL_Outer, Tavrix_TOL_Center, true, gp_XYZ(-1, 0, 0), gp_XYZ(10, 0, 0)},
    {Tavrix_TypeOfLocation(3), Tavrix_TOL_Center, false, gp_XYZ(7, 7, 7), gp_XYZ(7, 7, 7)},
    {Tavrix_TOL_Inner, Tavrix_TypeOfLocation(-1), false, gp_XYZ(1, 0, 0), gp_XYZ(7, 7, 7)},
  };
  const gp_Circ aFirst(gp_Ax2(gp::Origin(), gp::DZ()), 1.0);
  const gp_Circ aSecond(gp_Ax2(gp_Pnt(10, 0, 0), gp::DZ()), 1.0);
  for (const Row& aRow : aRows)
  {
    gp_Pnt aP1(7, 7, 7), aP2(7, 7, 7);
    EXPECT_EQ(aRow.IsDone, Tavrix_ShapeTool::GetDimensionalLocation(aFirst, aRow.Loc1, aSecond, aRow.Loc2, aP1, aP2));
    expectPnt(aRow.P1, aP1);
    expectPnt(aRow.P2, aP2);
    // The same through their edges.
    gp_Pnt aS1(7, 7, 7), aS2(7, 7, 7);
    EXPECT_EQ(aRow.IsDone, Tavrix_ShapeTool::GetDimensionalLocation(circleEdge(gp::Origin(), 1.0), aRow.Loc1,
                                                                    circleEdge(gp_Pnt(10, 0, 0), 1.0), aRow.Loc2, aS1, aS2));
    expectPnt(aRow.P1, aS1);
    expectPnt(aRow.P2, aS2);
  }

  gp_Pnt aP1, aP2;
  const gp_Circ aConcentric(gp_Ax2(gp::Origin(), gp::DZ()), 3.0);
  EXPECT_FALSE(Tavrix_ShapeTool::GetDimensionalLocation(aFirst, Tavrix_TOL_Inner, aConcentric, Tavrix_TOL_Inner, aP1, aP2));
}

TEST(Tavrix_ShapeTool, LocationPointsTowardPointsAndShapes)
{
  gp_Pnt aPoint;
  ASSERT_TRUE(Tavrix_ShapeTool::GetDimensionalLocation(circleEdge(gp::Origin(), 2.0), Tavrix_TOL_Inner, gp_Pnt(0, 5, 0), aPoint));
  expectPnt(gp_XYZ(0, 2, 0), aPoint);
  ASSERT_TRUE(Tavrix_ShapeTool::GetDimensionalLocation(circleEdge(gp::Origin(), 2.0), Tavrix_TOL_Outer, gp_Pnt(0, 5, 0), aPoint));
  expectPnt(gp_XYZ(0, -2, 0), aPoint);
  // No direction from the centre to itself, and no circle in a line.
  EXPECT_FALSE(Tavrix_ShapeTool::GetDimensionalLocation(circleEdge(gp::Origin(), 2.0), Tavrix_TOL_Inner, gp::Origin(), aPoint));
  EXPECT_FALSE(Tavrix_ShapeTool::GetDimensionalLocation(BRepBuilderAPI_MakeEdge(gp_Pnt(), gp_Pnt(1, 0, 0)).Edge(),
                                                        Tavrix_TOL_Inner, gp_Pnt(0, 5, 0), aPoint));

  // A circle against a box face: the nearest point of the box to the centre.
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(gp_Pnt(5, -1, -1), 2.0, 2.0, 2.0).Shape();
  gp_Pnt aOnCircle, aOnBox;
  ASSERT_TRUE(Tavrix_ShapeTool::GetDimensionalLocation(circleEdge(gp::Origin(), 1.0), Tavrix_TOL_Inner, aBox,
                                                       Tavrix_TOL_Center, aOnCircle, aOnBox));
  expectPnt(gp_XYZ(1, 0, 0), aOnCircle);
  expectPnt(gp_XYZ(5, 0, 0), aOnBox);
  // With the circle second, its point goes to the second output.
  ASSERT_TRUE(Tavrix_ShapeTool::GetDimensionalLocation(aBox, Tavrix_TOL_Center, circleEdge(gp::Origin(), 1.0),
                                                       Tavrix_TOL_Outer, aOnBox, aOnCircle));
  expectPnt(gp_XYZ(-1, 0, 0), aOnCircle);
  expectPnt(gp_XYZ(5, 0, 0), aOnBox);
  // A box through the centre gives no direction.
  const TopoDS_Shape aCrossing = BRepPrimAPI_MakeBox(gp_Pnt(-1, -1, -1), 2.0, 2.0, 2.0).Shape();
  EXPECT_FALSE(Tavrix_ShapeTool::GetDimensionalLocation(gp_Circ(gp::XOY(), 1.0), Tavrix_TOL_Inner, aCrossing, aOnCircle, aOnBox));
  // Neither shape round.
  EXPECT_FALSE(Tavrix_ShapeTool::GetDimensionalLocation(aBox, Tavrix_TOL_Center, aBox, Tavrix_TOL_Center, aOnBox, aOnCircle));
}

TEST(Tavrix_ShapeTool, EdgesWithoutCurveAreNotCircles)
{
  // A mesh document's edge: vertices only.
  TopoDS_Edge anEdge;
  BRep_Builder aBuilder;
  aBuilder.MakeEdge(anEdge);
  aBuilder.Add(anEdge, BRepBuilderAPI_MakeVertex(gp_Pnt()).Vertex());
  aBuilder.Add(anEdge, TopoDS::Vertex(BRepBuilderAPI_MakeVertex(gp_Pnt(1, 0, 0)).Vertex().Reversed()));
  gp_Circ aCircle;
  double aFirst = 0.0, aLast = 0.0;
  EXPECT_FALSE(Tavrix_ShapeTool::CircleFromEdge(anEdge, aCircle, aFirst, aLast));
  EXPECT_FALSE(Tavrix_ShapeTool::GetCircularGeometry(anEdge, aCircle));

  TopoDS_Face aFace;
  aBuilder.MakeFace(aFace);
  EXPECT_FALSE(Tavrix_ShapeTool::GetCircularGeometry(aFace, aCircle));
  gp_Sphere aSphere;
  EXPECT_FALSE(Tavrix_ShapeTool::GetSphericalGeometry(aFace, aSphere));
}
