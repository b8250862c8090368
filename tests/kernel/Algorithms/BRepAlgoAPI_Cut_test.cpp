// Cutting planar faces: by a box at several angles (the part outside, of
// area known in closed form), by half-spaces on either side, to nothing,
// and refused operands.

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Plane.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pln.hxx>

#include "FaceAreas.hxx"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  //! The square [x0, x1] x [y0, y1] lifted onto z = 5 + tan(theAngle) (y - 5).
  TopoDS_Face tiltedSquare(const Standard_Real theAngle, const Standard_Real x0, const Standard_Real x1)
  {
    const auto at = [&](Standard_Real x, Standard_Real y) { return gp_Pnt(x, y, 5.0 + std::tan(theAngle) * (y - 5.0)); };
    return BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakePolygon(at(x0, x0), at(x1, x0), at(x1, x1), at(x0, x1), true));
  }
}

TEST(BRepAlgoAPI_Cut, SquareOutsideABoxAtSeveralAngles)
{
  // The plane crosses the 10-cube in a 10 x 10 / cos(a) rectangle; the
  // square is 50 x 50 / cos(a).
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape();
  for (const Standard_Real aDegrees : {0.0, 15.0, 30.0, 40.0, 45.0})
  {
    const Standard_Real anAngle = aDegrees * M_PI / 180.0;
    BRepAlgoAPI_Cut aCut(tiltedSquare(anAngle, -20.0, 30.0), aBox);
    ASSERT_FALSE(aCut.HasErrors()) << aDegrees << ": " << aCut.ErrorText().ToCString();
    EXPECT_NEAR(FaceAreas(aCut.Shape()), 2400.0 / std::cos(anAngle), 1.0e-9 * 2400.0 / std::cos(anAngle)) << aDegrees;
    EXPECT_TRUE(BRepCheck_Analyzer(aCut.Shape()).IsValid()) << aDegrees;
  }
}

TEST(BRepAlgoAPI_Cut, HalfSpacesNothingLeftAndRefusedOperands)
{
  const TopoDS_Face aSquare = tiltedSquare(0.0, 0.0, 10.0);
  // Matter behind the normal +x of the plane x = 3.
  const TopoDS_Face aHalfSpace = BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(3, 0, 0), gp_Dir(1, 0, 0)));
  {
    BRepAlgoAPI_Cut aCut(aSquare, aHalfSpace);
    ASSERT_FALSE(aCut.HasErrors());
    EXPECT_EQ(aCut.Shape().ShapeType(), TopAbs_FACE);
    EXPECT_NEAR(FaceAreas(aCut.Shape()), 70.0, 1.0e-9);
  }
  {
    BRepAlgoAPI_Cut aCut(aSquare, aHalfSpace.Reversed());
    ASSERT_FALSE(aCut.HasErrors());
    EXPECT_NEAR(FaceAreas(aCut.Shape()), 30.0, 1.0e-9);
  }
  {
    // Inside the box: nothing remains.
    BRepAlgoAPI_Cut aCut(tiltedSquare(0.0, 2.0, 8.0), BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape());
    ASSERT_FALSE(aCut.HasErrors());
    ASSERT_EQ(aCut.Shape().ShapeType(), TopAbs_COMPOUND);
    EXPECT_FALSE(TopoDS_Iterator(aCut.Shape()).More());
  }
  const struct
  {
    const char* Name;
    TopoDS_Shape Object, Tool;
  } aRefused[] = {
    {"CylinderTool", aSquare, BRepPrimAPI_MakeCylinder(2.0, 20.0).Shape()},
    {"BoundedFaceTool", aSquare, tiltedSquare(0.0, 1.0, 2.0)},
    {"CylinderObject", BRepPrimAPI_MakeCylinder(2.0, 20.0).Shape(), BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape()},
    {"NullTool", aSquare, TopoDS_Shape()},
  };
  for (const auto& aCase : aRefused)
  {
    BRepAlgoAPI_Cut aCut(aCase.Object, aCase.Tool);
    EXPECT_TRUE(aCut.HasErrors()) << aCase.Name;
    EXPECT_FALSE(aCut.ErrorText().IsEmpty()) << aCase.Name;
    EXPECT_TRUE(aCut.Shape().IsNull()) << aCase.Name;
  }
}

namespace
{
  //! The square [0, 10]^2 of the plane z = 0 with the square hole [4, 6]^2.
  TopoDS_Face squareWithHole()
  {
    const quorvane::handle<Geom_Surface> aPlane = new Geom_Plane(gp_Pln());
    TopoDS_Face aFace = BRepBuilderAPI_MakeFace(
      aPlane,
      BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0), true));
    const TopoDS_Face aHole = BRepBuilderAPI_MakeFace(
      aPlane, BRepBuilderAPI_MakePolygon(gp_Pnt(4, 4, 0), gp_Pnt(6, 4, 0), gp_Pnt(6, 6, 0), gp_Pnt(4, 6, 0), true));
    BRep_Builder().Add(aFace, TopoDS_Iterator(aHole).Value().Reversed());
    return aFace;
  }

  //! The half-space of the viewer's clipping: a solid whose one shell holds
  //! the unbounded face of the plane, matter behind its normal.
  TopoDS_Shape halfSpaceSolid(const gp_Pln& thePlane)
  {
    BRep_Builder aB;
    TopoDS_Shell aShell;
    aB.MakeShell(aShell);
    aB.Add(aShell, BRepBuilderAPI_MakeFace(thePlane).Face());
    TopoDS_Solid aSolid;
    aB.MakeSolid(aSolid);
    aB.Add(aSolid, aShell);
    return aSolid;
  }
}

TEST(BRepAlgoAPI_Cut, FaceWithAHoleAgainstToolsBesideAndAcrossTheHole)
{
  const TopoDS_Face aFace = squareWithHole();
  ASSERT_TRUE(BRepCheck_Analyzer(aFace).IsValid());
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(gp_Pnt(3, 3, -1), 4.0, 4.0, 2.0).Shape();
  const struct
  {
    const char* Name;
    TopoDS_Shape Tool;
    Standard_Real Area;
    int Holes; // holes in the result, -1: not checked
  } aRows[] = {
    {"half-space beside the hole", halfSpaceSolid(gp_Pln(gp_Pnt(2, 0, 0), gp_Dir(1, 0, 0))), 76.0, 1},
    {"half-space across the hole", halfSpaceSolid(gp_Pln(gp_Pnt(5, 0, 0), gp_Dir(1, 0, 0))), 48.0, 0},
    {"reversed half-space across the hole",
     halfSpaceSolid(gp_Pln(gp_Pnt(5, 0, 0), gp_Dir(1, 0, 0))).Reversed(), 48.0, 0},
    {"tilted half-space across the hole", halfSpaceSolid(gp_Pln(gp_Pnt(5, 5, 0), gp_Dir(1, 1, 0))), 48.0, 0},
    {"box round the hole", aBox, 84.0, 0},
    {"box across the hole", BRepPrimAPI_MakeBox(gp_Pnt(5, -1, -1), 7.0, 12.0, 2.0).Shape(), 48.0, 0},
    {"box apart", BRepPrimAPI_MakeBox(gp_Pnt(20, 20, -1), 1.0, 1.0, 2.0).Shape(), 96.0, 1},
    {"inside of a box round the hole", BRepPrimAPI_MakeBox(gp_Pnt(2, 2, -1), 6.0, 6.0, 2.0).Shape().Reversed(),
     32.0, 1},
    {"inside of a box across the hole", BRepPrimAPI_MakeBox(gp_Pnt(5, 0, -1), 3.0, 10.0, 2.0).Shape().Reversed(),
     28.0, 0},
    {"inside of a box within the hole", BRepPrimAPI_MakeBox(gp_Pnt(4.5, 4.5, -1), 1.0, 1.0, 2.0).Shape().Reversed(),
     0.0, 0},
  };
  for (const auto& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    BRepAlgoAPI_Cut aCut(aFace, aRow.Tool);
    ASSERT_FALSE(aCut.HasErrors()) << aCut.ErrorText().ToCString();
    ASSERT_FALSE(aCut.Shape().IsNull());
    EXPECT_NEAR(FaceAreas(aCut.Shape()), aRow.Area, 1.0e-9 * 100.0);
    EXPECT_TRUE(BRepCheck_Analyzer(aCut.Shape()).IsValid());
    int aHoles = 0;
    for (TopExp_Explorer anExp(aCut.Shape(), TopAbs_FACE); anExp.More(); anExp.Next())
    {
      int aWires = 0;
      for (TopoDS_Iterator aWire(anExp.Current()); aWire.More(); aWire.Next())
        ++aWires;
      aHoles += aWires - 1;
      // Every piece keeps the object's side.
      EXPECT_EQ(anExp.Current().Orientation(), aFace.Orientation());
    }
    EXPECT_EQ(aHoles, aRow.Holes);
  }
}

TEST(BRepAlgoAPI_Cut, WholePlaneInsideABoxTurnedInsideOut)
{
  // The viewer's first cut: the plane's unbounded face by the display box
  // reversed gives the section of the box.
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10.0, 20.0, 10.0).Shape();
  for (const Standard_Real aDegrees : {0.0, 20.0, 45.0})
  {
    const Standard_Real anAngle = aDegrees * M_PI / 180.0;
    const gp_Pln aPlane(gp_Pnt(5, 10, 5), gp_Dir(0, -std::sin(anAngle), std::cos(anAngle)));
    const TopoDS_Face aWhole = BRepBuilderAPI_MakeFace(aPlane);
    BRepAlgoAPI_Cut aCut(aWhole, aBox.Reversed());
    ASSERT_FALSE(aCut.HasErrors()) << aDegrees << ": " << aCut.ErrorText().ToCString();
    ASSERT_EQ(aCut.Shape().ShapeType(), TopAbs_FACE) << aDegrees;
    // Across x the section is 10 wide; along the tilt it reaches the box's
    // top and bottom (z = 5 -/+ 10 tan) or its ends (y = 0, 20).
    const Standard_Real aLength = std::min(20.0 / std::cos(anAngle), 10.0 / std::sin(std::max(anAngle, 1.0e-300)));
    EXPECT_NEAR(FaceAreas(aCut.Shape()), 10.0 * aLength, 1.0e-9 * 10.0 * aLength) << aDegrees;
    EXPECT_TRUE(BRepCheck_Analyzer(aCut.Shape()).IsValid()) << aDegrees;
  }

  // Against one parallel plane the whole plane stays or goes; other tools
  // would leave an unbounded piece and are refused.
  const TopoDS_Face aGround = BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  {
    BRepAlgoAPI_Cut aCut(aGround, halfSpaceSolid(gp_Pln(gp_Pnt(0, 0, -1), gp_Dir(0, 0, 1))));
    ASSERT_FALSE(aCut.HasErrors());
    EXPECT_TRUE(aCut.Shape().IsSame(aGround));
  }
  {
    BRepAlgoAPI_Cut aCut(aGround, halfSpaceSolid(gp_Pln(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1))));
    ASSERT_FALSE(aCut.HasErrors());
    ASSERT_EQ(aCut.Shape().ShapeType(), TopAbs_COMPOUND);
    EXPECT_FALSE(TopoDS_Iterator(aCut.Shape()).More());
  }
  for (const TopoDS_Shape& aTool : {halfSpaceSolid(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0))), aBox})
  {
    BRepAlgoAPI_Cut aCut(aGround, aTool);
    EXPECT_TRUE(aCut.HasErrors());
    EXPECT_TRUE(aCut.Shape().IsNull());
  }
}
