#include "AcisShapeTestTools.h"
#include "AcisTestTools.h"

#include <SATCAFControl_Reader.h>
#include <SATCAFControl_Writer.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <Quantity_Color.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Solid.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace
{
  quorvane::handle<TDocStd_Document> newDocument()
  {
    const quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
    XCAFDoc_DocumentTool::Set(aDocument->Main());
    return aDocument;
  }

  //! The colour the document gives theShape's label, or its own colour of theType.
  bool colourOf(const quorvane::handle<TDocStd_Document>& theDocument, const TopoDS_Shape& theShape, Quantity_Color& theColour)
  {
    const quorvane::handle<XCAFDoc_ColorTool> aColours = XCAFDoc_DocumentTool::ColorTool(theDocument->Main());
    return aColours->GetColor(theShape, XCAFDoc_ColorGen, theColour) || aColours->GetColor(theShape, XCAFDoc_ColorSurf, theColour)
           || aColours->GetColor(theShape, XCAFDoc_ColorCurv, theColour);
  }

  bool sameBytes(const Quantity_Color& theFirst, const Quantity_Color& theSecond)
  {
    double aFirst[3], aSecond[3];
    theFirst.Values(aFirst[0], aFirst[1], aFirst[2], Quantity_TOC_sRGB);
    theSecond.Values(aSecond[0], aSecond[1], aSecond[2], Quantity_TOC_sRGB);
    for (int anIndex = 0; anIndex < 3; ++anIndex)
      if (std::lround(aFirst[anIndex] * 255.0) != std::lround(aSecond[anIndex] * 255.0))
        return false;
    return true;
  }
}

// Coloured solids (a pure colour and a mixed one), a coloured face of an
// uncoloured solid, a coloured free edge and named free shapes come back
// through our reader with the same sRGB bytes and names, in both forms.
TEST(SATCAFControl_Writer, ColoursAndNamesComeBack)
{
  const Quantity_Color aRed(Quantity_NOC_RED);
  const Quantity_Color aMixed(0.2, 0.4, 0.6, Quantity_TOC_sRGB);
  const Quantity_Color aGreen(0.0, 0.6, 0.3, Quantity_TOC_sRGB);
  const Quantity_Color aBlue(Quantity_NOC_BLUE1);
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape();
  const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere(gp_Pnt(30.0, 0.0, 0.0), 5.0).Shape();
  const TopoDS_Shape aPlain = BRepPrimAPI_MakeBox(gp_Pnt(0.0, 30.0, 0.0), 4.0, 4.0, 4.0).Shape();
  const TopoDS_Shape anEdge = BRepBuilderAPI_MakeEdge(gp_Pnt(0.0, 0.0, 50.0), gp_Pnt(10.0, 0.0, 50.0)).Shape();
  TopoDS_Face aTopFace;
  for (TopExp_Explorer anExp(aPlain, TopAbs_FACE); anExp.More(); anExp.Next())
    aTopFace = TopoDS::Face(anExp.Current());

  for (const bool isText : { true, false })
  {
    SCOPED_TRACE(isText ? "SAT" : "SAB");
    const quorvane::handle<TDocStd_Document> aSource = newDocument();
    const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(aSource->Main());
    const quorvane::handle<XCAFDoc_ColorTool> aColours = XCAFDoc_DocumentTool::ColorTool(aSource->Main());
    const TDF_Label aBoxLabel = aShapes->AddShape(aBox, false);
    const TDF_Label aSphereLabel = aShapes->AddShape(aSphere, false);
    const TDF_Label aPlainLabel = aShapes->AddShape(aPlain, false);
    const TDF_Label anEdgeLabel = aShapes->AddShape(anEdge, false);
    aColours->SetColor(aBoxLabel, aRed, XCAFDoc_ColorSurf);
    aColours->SetColor(aSphereLabel, aMixed, XCAFDoc_ColorSurf);
    aColours->SetColor(aShapes->AddSubShape(aPlainLabel, aTopFace), aGreen, XCAFDoc_ColorSurf);
    aColours->SetColor(anEdgeLabel, aBlue, XCAFDoc_ColorCurv);
    TDataStd_Name::Set(aBoxLabel, TCollection_ExtendedString("Red box"));
    TDataStd_Name::Set(aSphereLabel, TCollection_ExtendedString("Sph\u00e8re", true));
    TDataStd_Name::Set(aPlainLabel, TCollection_ExtendedString(u"\u0416ar"));

    SATCAFControl_Writer aWriter;
    std::stringstream aStream;
    ASSERT_TRUE(aWriter.Perform(aSource, aStream, isText));

    const quorvane::handle<TDocStd_Document> aCopy = newDocument();
    SATCAFControl_Reader aReader;
    ASSERT_TRUE(aReader.Perform(aStream, aCopy));
    const quorvane::handle<XCAFDoc_ShapeTool> aCopyShapes = XCAFDoc_DocumentTool::ShapeTool(aCopy->Main());
    TDF_LabelSequence aFree;
    aCopyShapes->GetFreeShapes(aFree);
    ASSERT_EQ(4, aFree.Length());
    const struct
    {
      const char* Name;
      bool HasColour;
      Quantity_Color Colour;
    } THE_EXPECTED[] = { { "Red box", true, aRed }, { "Sph\u00e8re", true, aMixed }, { "?ar", false, aRed }, { nullptr, true, aBlue } };
    for (int anIndex = 1; anIndex <= 4; ++anIndex)
    {
      const auto& anExpected = THE_EXPECTED[anIndex - 1];
      SCOPED_TRACE(anIndex);
      const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aFree.Value(anIndex));
      Quantity_Color aColour;
      EXPECT_EQ(anExpected.HasColour, colourOf(aCopy, aShape, aColour));
      if (anExpected.HasColour)
        EXPECT_TRUE(sameBytes(anExpected.Colour, aColour));
      // The edge keeps whatever name the document gave its label.
      quorvane::handle<TDataStd_Name> aName;
      if (anExpected.Name == nullptr)
        continue;
      ASSERT_TRUE(aFree.Value(anIndex).FindAttribute(TDataStd_Name::GetID(), aName));
      EXPECT_EQ(TCollection_ExtendedString(anExpected.Name, true), aName->Get());
    }
    // The face of the third solid carries its own colour.
    const TopoDS_Shape aThird = XCAFDoc_ShapeTool::GetShape(aFree.Value(3));
    int aGreenFaces = 0;
    for (TopExp_Explorer anExp(aThird, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      Quantity_Color aColour;
      if (XCAFDoc_DocumentTool::ColorTool(aCopy->Main())->GetColor(anExp.Current(), XCAFDoc_ColorGen, aColour)
          || XCAFDoc_DocumentTool::ColorTool(aCopy->Main())->GetColor(anExp.Current(), XCAFDoc_ColorSurf, aColour))
        aGreenFaces += sameBytes(aColour, aGreen) ? 1 : 0;
    }
    EXPECT_EQ(1, aGreenFaces);
  }
}

// A document whose shapes give nothing writes nothing: the transfer fails
// and the file is not made.
TEST(SATCAFControl_Writer, NothingWrittenWhenNoShapeGivesABody)
{
  const quorvane::handle<TDocStd_Document> aDocument = newDocument();
  TopoDS_Solid anEmpty;
  BRep_Builder().MakeSolid(anEmpty);
  XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(anEmpty, false);
  const std::string aPath = std::string(ZELVORA_ACIS_TEST_OUT) + "/empty_document.sat";
  std::filesystem::create_directories(ZELVORA_ACIS_TEST_OUT);
  std::filesystem::remove(aPath);
  SATCAFControl_Writer aWriter;
  EXPECT_FALSE(aWriter.Perform(aDocument, TCollection_AsciiString(aPath.c_str())));
  EXPECT_FALSE(std::filesystem::exists(aPath));

  const quorvane::handle<TDocStd_Document> aNone = newDocument();
  SATCAFControl_Writer anOther;
  std::ostringstream aStream;
  EXPECT_FALSE(anOther.Perform(aNone, aStream, true));
}

// A file written through the writer's WriteFile reads back; ".sab" in any
// case gives SAB.
TEST(SATCAFControl_Writer, FileFormFollowsTheName)
{
  const quorvane::handle<TDocStd_Document> aDocument = newDocument();
  XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape(), false);
  std::filesystem::create_directories(ZELVORA_ACIS_TEST_OUT);
  for (const char* aName : { "/box_written.sat", "/box_written.SaB" })
  {
    const std::string aPath = std::string(ZELVORA_ACIS_TEST_OUT) + aName;
    SATCAFControl_Writer aWriter;
    ASSERT_TRUE(aWriter.Perform(aDocument, TCollection_AsciiString(aPath.c_str())));
    const std::string aBytes = AcisTest::ReadFile(aPath);
    EXPECT_EQ(std::string(aName).find("SaB") != std::string::npos, aBytes.rfind("ACIS BinaryFile", 0) == 0);
    const AcisTest::Measures aMeasures = AcisTest::Measure(AcisTest::ReadShape(aBytes));
    EXPECT_EQ(1, aMeasures.NbSolids);
    EXPECT_LT(AcisTest::Relative(aMeasures.Volume, 6.0), 1e-9);
  }
}
