// The broken shapes of tests/data/heal: each read back is refused by the
// checker with the fault its defect makes; those that sewing mends come
// out valid, closed, and with the area of the sound shape.

#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "FaceAreas.hxx"
#include "HealTestTools.hxx"

#include <gtest/gtest.h>

#include <string>

using HealTestTools::ReadFixture;

TEST(HealFixtures, EachIsRefusedForItsDefect)
{
  const struct
  {
    const char* Name;
    BRepCheck_Status Status;
    TopAbs_ShapeEnum Kind; //!< of the sub-shape at fault
  } aCases[] = {
    {"box_faces_apart", BRepCheck_NotClosed, TopAbs_SHELL},
    {"reversed_face", BRepCheck_BadOrientation, TopAbs_SHELL},
    {"shuffled_wire", BRepCheck_NotConnected, TopAbs_WIRE},
    {"wire_gap", BRepCheck_NotConnected, TopAbs_WIRE},
    {"small_edge", BRepCheck_NotClosed, TopAbs_SHELL},
    {"no_pcurves", BRepCheck_NoCurveOnSurface, TopAbs_EDGE},
    {"not_same_parameter", BRepCheck_InvalidSameParameterFlag, TopAbs_EDGE},
    {"sphere_without_degenerated", BRepCheck_NotConnected, TopAbs_WIRE},
    {"cylinder_without_seam", BRepCheck_NotConnected, TopAbs_WIRE},
    {"counter_clockwise_hole", BRepCheck_BadOrientationOfSubshape, TopAbs_WIRE},
  };
  for (const auto& aCase : aCases)
  {
    const TopoDS_Shape aShape = ReadFixture(aCase.Name);
    ASSERT_FALSE(aShape.IsNull()) << aCase.Name;
    BRepCheck_Analyzer aCheck(aShape);
    EXPECT_FALSE(aCheck.IsValid()) << aCase.Name;
    bool isFound = false;
    for (NCollection_Vector<BRepCheck_Analyzer::Fault>::Iterator anIt(aCheck.Faults()); anIt.More(); anIt.Next())
      isFound = isFound || (anIt.Value().Status == aCase.Status && anIt.Value().Shape.ShapeType() == aCase.Kind);
    EXPECT_TRUE(isFound) << aCase.Name;
  }
}

TEST(HealFixtures, SewingClosesTheBoxOfLooseFaces)
{
  const TopoDS_Shape aShape = ReadFixture("box_faces_apart");
  BRepBuilderAPI_Sewing aSewing(1.0e-3);
  aSewing.Add(aShape);
  aSewing.Perform();
  ASSERT_EQ(aSewing.SewedShape().ShapeType(), TopAbs_SHELL);
  EXPECT_TRUE(BRepCheck_Analyzer(aSewing.SewedShape()).IsValid());
  EXPECT_EQ(BRepCheck_Shell(TopoDS::Shell(aSewing.SewedShape())).Closed(), BRepCheck_NoError);
  // Faces keep their geometry: the area of the 10 x 20 x 30 box.
  EXPECT_NEAR(FaceAreas(aSewing.SewedShape()), 2200.0, 2200.0 * 1.0e-9);
}
