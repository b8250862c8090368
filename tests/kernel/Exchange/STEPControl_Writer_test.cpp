// The shape writer of the STEP norm: shapes written in each schema and read
// back by the reader keep their faces, area and volume.
#include "StepWrite_TestTools.hxx"

#include <BRep_Builder.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>

#include <gtest/gtest.h>

#include <functional>

using namespace StepWrite_TestTools;

namespace
{
  //! A box of 20 holding a void box of 6: two shells, the inner one turned.
  TopoDS_Shape boxWithVoid()
  {
    BRep_Builder aBuilder;
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid(aSolid);
    aBuilder.Add(aSolid, BRepPrimAPI_MakeBox(20.0, 20.0, 20.0).Shell());
    aBuilder.Add(aSolid, BRepPrimAPI_MakeBox(gp_Pnt(7, 7, 7), 6.0, 6.0, 6.0).Shell().Reversed());
    return aSolid;
  }

  struct ShapeRow
  {
    const char* Name;
    std::function<TopoDS_Shape()> Make;
  };

  const std::vector<ShapeRow>& shapeRows()
  {
    static const std::vector<ShapeRow> THE_ROWS = {
      { "box", [] { return BRepPrimAPI_MakeBox(gp_Pnt(-1.0, 2.0, 3.0), 10.0, 20.0, 30.0).Solid(); } },
      { "cylinder", [] { return TopoDS_Shape(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0)), 5.0, 12.0)); } },
      { "cone", [] { return TopoDS_Shape(BRepPrimAPI_MakeCone(4.0, 1.5, 7.0)); } },
      { "sphere", [] { return TopoDS_Shape(BRepPrimAPI_MakeSphere(gp_Pnt(3, 0, 0), 6.0)); } },
      { "box with a void", [] { return boxWithVoid(); } },
    };
    return THE_ROWS;
  }
}

TEST(STEPControl_Writer, ShapesRoundTripInEverySchema)
{
  const char* const THE_SCHEMAS[] = { "AP214CD", "AP214DIS", "AP203", "AP214IS", "AP242DIS" };
  for (const ShapeRow& aRow : shapeRows())
  {
    const TopoDS_Shape aShape = aRow.Make();
    ASSERT_FALSE(aShape.IsNull()) << aRow.Name;
    const Measures aBefore = Measure(aShape);
    for (const char* aSchema : THE_SCHEMAS)
    {
      SCOPED_TRACE(std::string(aRow.Name) + " in " + aSchema);
      const ScopedParameter aParameter("write.step.schema", aSchema);
      const std::string aPath = TempFile("roundtrip.stp");
      ASSERT_TRUE(Write(aShape, aPath));
      const TopoDS_Shape aRead = Read(aPath);
      std::filesystem::remove(aPath);
      ASSERT_FALSE(aRead.IsNull());
      const Measures anAfter = Measure(aRead);
      EXPECT_EQ(aBefore.NbFaces, anAfter.NbFaces);
      EXPECT_NEAR(aBefore.Area, anAfter.Area, 1.e-5 * aBefore.Area);
      EXPECT_NEAR(aBefore.Volume, anAfter.Volume, 1.e-5 * aBefore.Volume);
      EXPECT_TRUE(BRepCheck_Analyzer(aRead).IsValid());
    }
  }
}
