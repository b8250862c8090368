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

TEST(STEPControl_Writer, SampleShapesRoundTripInEverySchema)
{
  // Each real file's shape, as the reader makes it, written in each schema
  // and read again. Where the reader's own shape has invalid faces, their
  // areas are not the file's either: the faces that are valid are compared
  // one by one, in order. (s1-c5-214 has its geometry in other files, which
  // only the document reader follows.)
  const char* const THE_FILES[] = {
    "base_interface_AP203.STEP", "base_interface_AP214.STEP", "dm1-id-214.stp", "io1-cm-214.stp",
    "nist_ctc_01_asme1_ap203.stp", "nist_ctc_01_asme1_ap242-e1.stp", "nist_ctc_02_asme1_ap242-e2.stp",
    "nist_ctc_03_asme1_ap242-e2.stp", "nist_ctc_05_asme1_rd.stp", "nist_ftc_07_asme1_rd.stp",
    "nist_ftc_10_asme1_ap242-e2.stp", "nist_ftc_11_asme1_rb.stp", "sg1-c5-214.stp",
  };
  const char* const THE_SCHEMAS[] = { "AP214CD", "AP214DIS", "AP203", "AP214IS", "AP242DIS" };
  for (const char* aFile : THE_FILES)
  {
    const TopoDS_Shape aShape = Read(std::string(ZELVORA_SAMPLES) + "/step/" + aFile);
    ASSERT_FALSE(aShape.IsNull()) << aFile;
    const Measures aBefore = Measure(aShape);
    const bool isValid = BRepCheck_Analyzer(aShape).IsValid();
    for (const char* aSchema : THE_SCHEMAS)
    {
      SCOPED_TRACE(std::string(aFile) + " in " + aSchema);
      const ScopedParameter aParameter("write.step.schema", aSchema);
      const std::string aPath = TempFile("sample.stp");
      ASSERT_TRUE(Write(aShape, aPath));
      const TopoDS_Shape aRead = Read(aPath);
      std::filesystem::remove(aPath);
      ASSERT_FALSE(aRead.IsNull());
      const Measures anAfter = Measure(aRead);
      EXPECT_EQ(aBefore.NbFaces, anAfter.NbFaces);
      if (!isValid)
      {
        std::vector<TopoDS_Shape> aFaces;
        for (TopExp_Explorer anExp(aRead, TopAbs_FACE); anExp.More(); anExp.Next())
          aFaces.push_back(anExp.Current());
        size_t anIndex = 0;
        int aNbCompared = 0;
        for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More() && anIndex < aFaces.size(); anExp.Next(), ++anIndex)
        {
          if (!BRepCheck_Analyzer(anExp.Current()).IsValid())
            continue;
          const double anArea = Measure(anExp.Current()).Area;
          EXPECT_NEAR(anArea, Measure(aFaces[anIndex]).Area, 1.e-5 * std::abs(anArea)) << "face " << anIndex;
          ++aNbCompared;
        }
        EXPECT_GT(aNbCompared, aBefore.NbFaces / 2);
        continue;
      }
      EXPECT_NEAR(aBefore.Area, anAfter.Area, 1.e-5 * std::abs(aBefore.Area));
      EXPECT_NEAR(aBefore.Volume, anAfter.Volume, 1.e-5 * std::abs(aBefore.Volume));
      EXPECT_TRUE(BRepCheck_Analyzer(aRead).IsValid());
    }
  }
}
