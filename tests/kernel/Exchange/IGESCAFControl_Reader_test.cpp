#include "Exchange_TestTools.hxx"
#include "IGESData_TestTools.hxx"
#include "IGESRead_TestTools.hxx"

#include <BRep_Tool.hxx>
#include <Interface_Static.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

namespace
{
  using IGESRead_TestTools::ModelBuilder;
  using IGESRead_TestTools::Param;

  //! A reading as an import makes it: the norm installed before the
  //! reader picks it, the document's automatic naming off.
  struct Reading
  {
    const bool WasAutoNaming = (IGESControl_Controller::Init(), XCAFDoc_ShapeTool::AutoNaming());
    quorvane::handle<TDocStd_Document> Doc = Exchange_TestTools::NewDocument();
    IGESCAFControl_Reader Reader;
    bool IsDone = false;

    Reading() { XCAFDoc_ShapeTool::SetAutoNaming(Standard_False); }
    ~Reading() { XCAFDoc_ShapeTool::SetAutoNaming(WasAutoNaming); }

    TDF_LabelSequence FreeShapes() const
    {
      TDF_LabelSequence aLabels;
      XCAFDoc_DocumentTool::ShapeTool(Doc->Main())->GetFreeShapes(aLabels);
      return aLabels;
    }
    //! The label of a part of the only free shape (or that shape itself) that holds theShape.
    TDF_Label LabelOf(const TopoDS_Shape& theShape) const
    {
      TDF_Label aLabel;
      XCAFDoc_DocumentTool::ShapeTool(Doc->Main())->Search(theShape, aLabel, Standard_False, Standard_False, Standard_True);
      return aLabel;
    }
    std::string Messages() { return IGESRead_TestTools::TransferMessages(Reader); }
  };

  Reading* readModel(Reading& theReading, const quorvane::handle<IGESData_IGESModel>& theModel,
                     const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr)
  {
    EXPECT_TRUE(IGESRead_TestTools::ReadModel(theReading.Reader, theModel));
    theReading.IsDone = theReading.Reader.Transfer(theReading.Doc, theProgress);
    return &theReading;
  }

  std::string nameOf(const TDF_Label& theLabel)
  {
    quorvane::handle<TDataStd_Name> aName;
    if (theLabel.IsNull() || !theLabel.FindAttribute(TDataStd_Name::GetID(), aName))
      return std::string();
    return TCollection_AsciiString(aName->Get()).ToCString();
  }

  //! "r g b" in sRGB bytes of the colour of theType on theLabel; empty when none.
  std::string colourOf(const quorvane::handle<TDocStd_Document>& theDoc, const TDF_Label& theLabel, const XCAFDoc_ColorType theType)
  {
    Quantity_Color aColour;
    if (!XCAFDoc_DocumentTool::ColorTool(theDoc->Main())->GetColor(theLabel, theType, aColour))
      return std::string();
    Standard_Real aRGB[3];
    aColour.Values(aRGB[0], aRGB[1], aRGB[2], Quantity_TOC_sRGB);
    return std::to_string(std::lround(aRGB[0] * 255)) + " " + std::to_string(std::lround(aRGB[1] * 255)) + " "
         + std::to_string(std::lround(aRGB[2] * 255));
  }

  std::string layersOf(const quorvane::handle<TDocStd_Document>& theDoc, const TDF_Label& theLabel)
  {
    std::string aText;
    const quorvane::handle<TColStd_HSequenceOfExtendedString> aNames =
      XCAFDoc_DocumentTool::LayerTool(theDoc->Main())->GetLayers(theLabel);
    for (Standard_Integer i = 1; !aNames.IsNull() && i <= aNames->Length(); ++i)
      aText += (i > 1 ? " " : "") + std::string(TCollection_AsciiString(aNames->Value(i)).ToCString());
    return aText;
  }

  std::vector<gp_Pnt> verticesOf(const TopoDS_Shape& theShape)
  {
    std::vector<gp_Pnt> aPoints;
    for (TopExp_Explorer anExp(theShape, TopAbs_VERTEX); anExp.More(); anExp.Next())
      aPoints.push_back(BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current())));
    return aPoints;
  }
}

// The points of an analysis program's file: named from their label and
// subscripts, in metres (unit flag 6) and so 1000 mm apart; the attribute
// table that gives no shape is skipped with a warning.
TEST(IGESCAFControl_Reader, AnalysisFilePointsNamedInMillimetres)
{
  Reading aReading;
  ASSERT_EQ(IFSelect_RetDone, aReading.Reader.ReadFile(IGESData_TestTools::SamplePath("sample_ansys.igs").c_str()));
  ASSERT_TRUE(aReading.Reader.Transfer(aReading.Doc));
  const TDF_LabelSequence aFree = aReading.FreeShapes();
  ASSERT_EQ(1, aFree.Length());
  const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aFree.First());
  ASSERT_EQ(TopAbs_COMPOUND, aShape.ShapeType());
  const double THE_CORNERS[4][2] = { { 0, 0 }, { 1000, 0 }, { 1000, 1000 }, { 0, 1000 } };
  int aNum = 0;
  for (TopoDS_Iterator anIt(aShape); anIt.More(); anIt.Next(), ++aNum)
  {
    ASSERT_LT(aNum, 4);
    ASSERT_EQ(TopAbs_VERTEX, anIt.Value().ShapeType());
    const gp_Pnt aPoint = BRep_Tool::Pnt(TopoDS::Vertex(anIt.Value()));
    EXPECT_NEAR(THE_CORNERS[aNum][0], aPoint.X(), 1e-9);
    EXPECT_NEAR(THE_CORNERS[aNum][1], aPoint.Y(), 1e-9);
    EXPECT_EQ("POINT(" + std::to_string(aNum + 1) + ")", nameOf(aReading.LabelOf(anIt.Value())));
  }
  EXPECT_EQ(4, aNum);
  EXPECT_NE(std::string::npos, aReading.Messages().find("322 warning: Entity of type 322 is not translated: skipped"));
}

namespace
{
  struct AttributeCase
  {
    const char* Name;
    std::function<void(ModelBuilder&)> Build;
    bool Modes;
    const char* ExpectedName;
    const char* ExpectedColour;
    const char* ExpectedLayers;
  };
}

// What one root entity carries onto its label, through its directory and
// its properties.
TEST(IGESCAFControl_Reader, NamesColoursAndLayersOfAnEntity)
{
  const AttributeCase THE_CASES[] = {
    { "label and subscript", [](ModelBuilder& theB) { theB.Point(1, 2, 3); theB.Last->SetLabel("PT", 7); }, true, "PT(7)", "", "" },
    { "a label without subscript", [](ModelBuilder& theB) { theB.Point(1, 2, 3); theB.Last->SetLabel("PT", 0); }, true, "PT", "", "" },
    { "the name property wins over the label",
      [](ModelBuilder& theB) {
        const int aName = theB.Add(406, 15, { 1, "Kante \xC3\xBC" }, 2);
        theB.Add(110, 0, { 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0, 1, aName });
        theB.Last->SetLabel("LINE", 3);
      },
      true, "Kante \xC3\xBC", "", "" },
    { "a numbered colour", [](ModelBuilder& theB) { theB.Line(0, 0, 1, 0); theB.Last->SetColor(2); }, true, "", "255 0 0", "" },
    { "the last numbered colour", [](ModelBuilder& theB) { theB.Line(0, 0, 1, 0); theB.Last->SetColor(7); }, true, "", "0 255 255", "" },
    { "a colour definition in percent",
      [](ModelBuilder& theB) {
        const int aColour = theB.Add(314, 0, { 0.0, 100.0, 20.0 });
        theB.Line(0, 0, 1, 0);
        theB.Last->SetColor(-aColour);
      },
      true, "", "0 255 51", "" },
    { "a colour pointer to no colour definition",
      [](ModelBuilder& theB) {
        const int aNote = theB.Add(406, 15, { 1, "x" }, 2);
        theB.Line(0, 0, 1, 0);
        theB.Last->SetColor(-aNote);
      },
      true, "", "", "" },
    { "a level", [](ModelBuilder& theB) { theB.Line(0, 0, 1, 0); theB.Last->SetLevel(12); }, true, "", "", "12" },
    { "a levels property",
      [](ModelBuilder& theB) {
        const int aLevels = theB.Add(406, 1, { 4, 4, 9, 0, 4 }, 2);
        theB.Line(0, 0, 1, 0);
        theB.Last->SetLevel(-aLevels);
      },
      true, "", "", "4 9" },
    { "modes off",
      [](ModelBuilder& theB) {
        theB.Line(0, 0, 1, 0);
        theB.Last->SetLevel(3);
        theB.Last->SetColor(4);
        theB.Last->SetLabel("OFF", 1);
      },
      false, "", "", "" },
  };
  for (const AttributeCase& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    ModelBuilder aBuilder;
    aCase.Build(aBuilder);
    Reading aReading;
    aReading.Reader.SetNameMode(aCase.Modes);
    aReading.Reader.SetColorMode(aCase.Modes);
    aReading.Reader.SetLayerMode(aCase.Modes);
    readModel(aReading, aBuilder.Model);
    ASSERT_TRUE(aReading.IsDone);
    ASSERT_EQ(1, aReading.FreeShapes().Length());
    const TDF_Label aLabel = aReading.FreeShapes().First();
    EXPECT_EQ(aCase.ExpectedName, nameOf(aLabel));
    EXPECT_EQ(aCase.ExpectedColour, colourOf(aReading.Doc, aLabel, XCAFDoc_ColorCurv));
    EXPECT_EQ(aCase.ExpectedLayers, layersOf(aReading.Doc, aLabel));
  }
}

// Several roots make one compound; each keeps its own name and colour on
// its sub-shape, the members of a group too.
TEST(IGESCAFControl_Reader, SeveralRootsAndAGroupMakeOneFreeShape)
{
  ModelBuilder aBuilder;
  aBuilder.Point(0, 0, 0);
  aBuilder.Last->SetLabel("FIRST", 0);
  const int aMemberPoint = aBuilder.Point(5, 0, 0);
  aBuilder.Last->SetLabel("MEMBER", 0);
  const int aMemberLine = aBuilder.Line(0, 0, 5, 0);
  aBuilder.Last->SetColor(3);
  const int aGroupName = aBuilder.Add(406, 15, { 1, "group" }, 2);
  aBuilder.Add(402, 7, { 2, aMemberPoint, aMemberLine, 0, 1, aGroupName });

  Reading aReading;
  readModel(aReading, aBuilder.Model);
  ASSERT_TRUE(aReading.IsDone);
  ASSERT_EQ(1, aReading.FreeShapes().Length());
  const TopoDS_Shape aTop = XCAFDoc_ShapeTool::GetShape(aReading.FreeShapes().First());
  std::vector<TopoDS_Shape> aChildren;
  for (TopoDS_Iterator anIt(aTop); anIt.More(); anIt.Next())
    aChildren.push_back(anIt.Value());
  ASSERT_EQ(2u, aChildren.size()) << "the point and the group, its members not twice";
  EXPECT_EQ("FIRST", nameOf(aReading.LabelOf(aChildren[0])));
  EXPECT_EQ("group", nameOf(aReading.LabelOf(aChildren[1])));
  std::vector<TopoDS_Shape> aMembers;
  for (TopoDS_Iterator anIt(aChildren[1]); anIt.More(); anIt.Next())
    aMembers.push_back(anIt.Value());
  ASSERT_EQ(2u, aMembers.size());
  EXPECT_EQ("MEMBER", nameOf(aReading.LabelOf(aMembers[0])));
  EXPECT_EQ("0 255 0", colourOf(aReading.Doc, aReading.LabelOf(aMembers[1]), XCAFDoc_ColorCurv));
}

// Subfigure instances make an assembly: one part per definition, placed
// by each instance's offset and scale; a definition holding instances is
// an assembly itself.
TEST(IGESCAFControl_Reader, SubfiguresBecomeAnAssembly)
{
  ModelBuilder aBuilder;
  const int aPin = aBuilder.Point(1, 0, 0, 1);
  const int aBolt = aBuilder.Add(308, 0, { 0, "BOLT", 1, aPin }, 1);
  aBuilder.Add(408, 0, { aBolt, 10.0, 0.0, 0.0, 1.0 });
  aBuilder.Last->SetLabel("INST", 1);
  aBuilder.Add(408, 0, { aBolt, 0.0, 20.0, 0.0, 2.0 });
  aBuilder.Last->SetLabel("INST", 2);
  const int anInner = aBuilder.Add(408, 0, { aBolt, 0.0, 0.0, 5.0 }, 1);
  const int aFrame = aBuilder.Add(308, 0, { 1, "FRAME", 1, anInner }, 1);
  aBuilder.Add(408, 0, { aFrame, 100.0, 0.0, 0.0, 1.0 });
  aBuilder.Point(7, 7, 7);

  Reading aReading;
  readModel(aReading, aBuilder.Model);
  ASSERT_TRUE(aReading.IsDone) << aReading.Messages();
  ASSERT_EQ(1, aReading.FreeShapes().Length());
  const TDF_Label aTop = aReading.FreeShapes().First();
  ASSERT_TRUE(XCAFDoc_ShapeTool::IsAssembly(aTop));
  TDF_LabelSequence aComponents;
  XCAFDoc_ShapeTool::GetComponents(aTop, aComponents);
  ASSERT_EQ(4, aComponents.Length()) << "the loose point, two bolts, the frame";

  struct Expected { const char* Name; const char* Part; double X, Y, Z; };
  const Expected THE_EXPECTED[] = { { "", "", 7, 7, 7 },
                                    { "INST(1)", "BOLT", 11, 0, 0 },
                                    { "INST(2)", "BOLT", 2, 20, 0 },
                                    { "", "FRAME", 101, 0, 5 } };
  TDF_Label aBoltPart;
  for (Standard_Integer i = 1; i <= aComponents.Length(); ++i)
  {
    const Expected& anExpected = THE_EXPECTED[i - 1];
    SCOPED_TRACE(i);
    TDF_Label aPart;
    ASSERT_TRUE(XCAFDoc_ShapeTool::GetReferredShape(aComponents.Value(i), aPart));
    EXPECT_EQ(anExpected.Name, nameOf(aComponents.Value(i)));
    if (*anExpected.Part != 0)
      EXPECT_EQ(anExpected.Part, nameOf(aPart));
    if (std::string(anExpected.Part) == "BOLT")
    {
      if (!aBoltPart.IsNull())
        EXPECT_EQ(aBoltPart, aPart) << "one part per definition";
      aBoltPart = aPart;
    }
    const std::vector<gp_Pnt> aPoints = verticesOf(XCAFDoc_ShapeTool::GetShape(aComponents.Value(i)));
    ASSERT_EQ(1u, aPoints.size());
    EXPECT_NEAR(anExpected.X, aPoints[0].X(), 1e-9);
    EXPECT_NEAR(anExpected.Y, aPoints[0].Y(), 1e-9);
    EXPECT_NEAR(anExpected.Z, aPoints[0].Z(), 1e-9);
  }
  // The frame's own component refers to the same bolt part.
  TDF_Label aFrameLabel, aFrameBolt;
  ASSERT_TRUE(XCAFDoc_ShapeTool::GetReferredShape(aComponents.Value(4), aFrameLabel));
  TDF_LabelSequence aFrameComponents;
  XCAFDoc_ShapeTool::GetComponents(aFrameLabel, aFrameComponents);
  ASSERT_EQ(1, aFrameComponents.Length());
  ASSERT_TRUE(XCAFDoc_ShapeTool::GetReferredShape(aFrameComponents.First(), aFrameBolt));
  EXPECT_EQ(aBoltPart, aFrameBolt);
}

namespace
{
  //! A chain of theDepth definitions, each holding an instance of the one
  //! before (moved by 1 along X); the first holds a point; one instance of the last.
  void nestedChain(ModelBuilder& theBuilder, const int theDepth)
  {
    int aMember = theBuilder.Point(0, 0, 0, 1);
    for (int i = 0; i < theDepth; ++i)
    {
      const int aDef = theBuilder.Add(308, 0, { 0, "D", 1, aMember }, 1);
      aMember = theBuilder.Add(408, 0, { aDef, 1.0, 0.0, 0.0, 1.0 }, i + 1 < theDepth ? 1 : 0);
    }
  }

  struct ChainCase
  {
    const char* Name;
    std::function<void(ModelBuilder&)> Build;
    const char* Fail;
    int NbVertices;
  };
}

// Chains of subfigures and groups end at a cycle and at 64 levels with a
// fail; the other roots are read.
TEST(IGESCAFControl_Reader, CyclesAndDeepChainsAreBroken)
{
  const ChainCase THE_CASES[] = {
    { "a subfigure holding an instance of itself",
      [](ModelBuilder& theB) {
        theB.Add(308, 0, { 0, "SELF", 1, 3 }, 1);
        theB.Add(408, 0, { 1, 0.0, 0.0, 0.0, 1.0 });
      },
      "Subfigure or group contains itself", 1 },
    { "a group holding itself",
      [](ModelBuilder& theB) { theB.Add(402, 7, { 2, 1, 3 }); },
      "Subfigure or group contains itself", 1 },
    { "64 levels are read", [](ModelBuilder& theB) { nestedChain(theB, 64); }, "", 2 },
    { "65 levels are not", [](ModelBuilder& theB) { nestedChain(theB, 65); }, "nested deeper than 64 levels", 1 },
  };
  for (const ChainCase& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    ModelBuilder aBuilder;
    aCase.Build(aBuilder);
    aBuilder.Point(-1, -1, -1);
    Reading aReading;
    readModel(aReading, aBuilder.Model);
    const std::string aMessages = aReading.Messages();
    ASSERT_TRUE(aReading.IsDone) << aMessages;
    ASSERT_EQ(1, aReading.FreeShapes().Length());
    if (*aCase.Fail == 0)
      EXPECT_EQ(std::string::npos, aMessages.find("fail")) << aMessages;
    else
      EXPECT_NE(std::string::npos, aMessages.find(aCase.Fail)) << aMessages;
    XCAFDoc_DocumentTool::ShapeTool(aReading.Doc->Main())->UpdateAssemblies();
    const std::vector<gp_Pnt> aPoints = verticesOf(XCAFDoc_ShapeTool::GetShape(aReading.FreeShapes().First()));
    ASSERT_EQ(size_t(aCase.NbVertices), aPoints.size());
    if (aCase.NbVertices == 2)
      EXPECT_NEAR(64.0, aPoints[0].X() + aPoints[1].X() + 1.0, 1e-9) << "each level moves by one";
  }
}

// With "read.iges.onlyvisible" the roots must be visible, but what a visible
// root uses is read whatever its own blank status.
TEST(IGESCAFControl_Reader, OnlyVisibleTestsRootsOnly)
{
  ModelBuilder aBuilder;
  const int aPin = aBuilder.Point(1, 0, 0, 1);
  aBuilder.Last->SetStatus(1, 1, 0, 0);
  const int aDef = aBuilder.Add(308, 0, { 0, "HIDDEN", 1, aPin }, 1);
  aBuilder.Last->SetStatus(1, 1, 0, 0);
  aBuilder.Add(408, 0, { aDef, 0.0, 0.0, 0.0, 1.0 });
  aBuilder.Point(9, 9, 9);
  aBuilder.Last->SetStatus(1, 0, 0, 0);

  IGESControl_Controller::Init();
  for (const int anOnlyVisible : { 0, 1 })
  {
    SCOPED_TRACE(anOnlyVisible);
    ASSERT_TRUE(Interface_Static::SetIVal("read.iges.onlyvisible", anOnlyVisible));
    Reading aReading;
    readModel(aReading, aBuilder.Model);
    ASSERT_TRUE(Interface_Static::SetIVal("read.iges.onlyvisible", 0));
    ASSERT_TRUE(aReading.IsDone);
    XCAFDoc_DocumentTool::ShapeTool(aReading.Doc->Main())->UpdateAssemblies();
    const std::vector<gp_Pnt> aPoints = verticesOf(XCAFDoc_ShapeTool::GetShape(aReading.FreeShapes().First()));
    EXPECT_EQ(anOnlyVisible == 1 ? 1u : 2u, aPoints.size());
  }
}

// A user who stops the transfer gets no shape in the document.
TEST(IGESCAFControl_Reader, UserBreakStopsTheTransfer)
{
  ModelBuilder aBuilder;
  aBuilder.Point(0, 0, 0);
  aBuilder.Line(0, 0, 1, 1);
  Reading aReading;
  readModel(aReading, aBuilder.Model, new IGESData_TestTools::BreakingProgress());
  EXPECT_FALSE(aReading.IsDone);
  EXPECT_EQ(0, aReading.FreeShapes().Length());
  EXPECT_FALSE(aReading.Reader.Transfer(nullptr));
}

// A SolidWorks file: one face per trimmed surface, each with the colour of
// the file's one colour definition, and the same faces when only visible
// roots are read (the surfaces and curves under them are blanked).
TEST(IGESCAFControl_Reader, ImpellerFacesCarryTheFileColour)
{
  IGESControl_Controller::Init();
  for (const int anOnlyVisible : { 0, 1 })
  {
    SCOPED_TRACE(anOnlyVisible);
    ASSERT_TRUE(Interface_Static::SetIVal("read.iges.onlyvisible", anOnlyVisible));
    Reading aReading;
    ASSERT_EQ(IFSelect_RetDone, aReading.Reader.ReadFile(IGESData_TestTools::SamplePath("impeller.igs").c_str()));
    aReading.IsDone = aReading.Reader.Transfer(aReading.Doc);
    ASSERT_TRUE(Interface_Static::SetIVal("read.iges.onlyvisible", 0));
    ASSERT_TRUE(aReading.IsDone);
    ASSERT_EQ(1, aReading.FreeShapes().Length());
    int aNbFaces = 0, aNbGrey = 0;
    for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(aReading.FreeShapes().First()), TopAbs_FACE); anExp.More(); anExp.Next())
    {
      ++aNbFaces;
      if (colourOf(aReading.Doc, aReading.LabelOf(anExp.Current()), XCAFDoc_ColorSurf) == "192 192 192")
        ++aNbGrey;
    }
    EXPECT_EQ(277, aNbFaces);
    EXPECT_EQ(277, aNbGrey);
  }
}

// Models of points, lines, subfigures, groups, matrices and properties
// pointing at random (to nothing, to themselves, to the wrong types): each
// transfer either fails or makes exactly one free shape.
TEST(IGESCAFControl_Reader, RandomStructuresGiveOneFreeShapeOrFail)
{
  std::mt19937 aRandom(23);
  int aNbDone = 0;
  for (int aRound = 0; aRound < 300; ++aRound)
  {
    SCOPED_TRACE(aRound);
    const int aNb = 4 + int(aRandom() % 20);
    const auto pointer = [&]() { return int(aRandom() % (2 * aNb + 2)) - 1; };
    ModelBuilder aBuilder;
    for (int i = 0; i < aNb; ++i)
    {
      const int aSubordinate = int(aRandom() % 2);
      switch (aRandom() % 8)
      {
        case 0: aBuilder.Point(double(aRandom() % 10), 0, 0, aSubordinate); break;
        case 1: aBuilder.Line(0, 0, 1 + double(aRandom() % 10), 1, aSubordinate); break;
        case 2: aBuilder.Add(308, 0, { 0, "D", 2, pointer(), pointer() }, aSubordinate); break;
        case 3: aBuilder.Add(408, 0, { pointer(), 1.0, 2.0, 3.0, 0.5 + double(aRandom() % 3) }, aSubordinate); break;
        case 4: aBuilder.Add(402, 7, { 3, pointer(), pointer(), pointer() }, aSubordinate); break;
        case 5: aBuilder.Add(124, 0, { 1.0, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, 2.0, 0.0, 0.0, 1.0, 3.0 }, 1); break;
        case 6: aBuilder.Add(406, aRandom() % 2 == 0 ? 15 : 1, { 2, 3, pointer() }, 2); break;
        default: aBuilder.Add(314, 0, { 10.0, 20.0, 30.0 }); break;
      }
      aBuilder.Last->SetStatus(int(aRandom() % 2), aSubordinate, 0, 0);
      if (aRandom() % 3 == 0)
        aBuilder.Last->SetColor(aRandom() % 2 == 0 ? -pointer() : int(aRandom() % 9));
      if (aRandom() % 3 == 0)
        aBuilder.Last->SetLevel(aRandom() % 2 == 0 ? -pointer() : int(aRandom() % 5));
      if (aRandom() % 4 == 0)
        aBuilder.Last->SetTransformation(pointer());
    }
    Reading aReading;
    readModel(aReading, aBuilder.Model);
    if (aReading.IsDone)
    {
      ++aNbDone;
      EXPECT_EQ(1, aReading.FreeShapes().Length());
    }
    else
    {
      EXPECT_EQ(0, aReading.FreeShapes().Length());
    }
  }
  EXPECT_GT(aNbDone, 100);
}

// The inputs kept for the IGES fuzz target, through the whole reading: each
// is refused, or its transfer fails, or it makes exactly one free shape.
TEST(IGESCAFControl_Reader, FuzzInputsGiveOneFreeShapeOrFail)
{
  std::vector<std::filesystem::path> aFiles;
  for (const auto& anEntry : std::filesystem::directory_iterator(std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "iges"))
    if (anEntry.is_regular_file())
      aFiles.push_back(anEntry.path());
  std::sort(aFiles.begin(), aFiles.end());
  ASSERT_GE(aFiles.size(), 10u);
  int aNbDone = 0;
  for (const std::filesystem::path& aPath : aFiles)
  {
    SCOPED_TRACE(aPath.filename().string());
    Reading aReading;
    std::ifstream aStream(aPath, std::ios::binary);
    if (aReading.Reader.ReadStream("fuzz.igs", aStream) != IFSelect_RetDone)
      continue;
    if (aReading.Reader.Transfer(aReading.Doc))
    {
      ++aNbDone;
      EXPECT_EQ(1, aReading.FreeShapes().Length());
    }
    else
    {
      EXPECT_EQ(0, aReading.FreeShapes().Length());
    }
  }
  EXPECT_GE(aNbDone, 3);
}
