// Cutting planar faces: by a box at several angles (the part outside, of
// area known in closed form), by half-spaces on either side, to nothing,
// and refused operands.

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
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
