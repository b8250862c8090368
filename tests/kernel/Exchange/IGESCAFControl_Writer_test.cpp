#include "Exchange_TestTools.hxx"
#include "IGESWrite_TestTools.hxx"
#include "SanitizerTestTools.h"

#include <BRep_Builder.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <IGESCAFControl_Writer.hxx>
#include <IGESControl_Controller.hxx>
#include <XSControl_TransferWriter.hxx>
#include <XSControl_UnsupportedNorm.hxx>
#include <XSControl_WorkSession.hxx>
#include <Quantity_Color.hxx>
#include <TColStd_HSequenceOfExtendedString.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

using namespace IGESWrite_TestTools;

namespace
{
  //! A bench: a plate (red, level "7", its top face green and named) and
  //! two instances of a peg (blue-grey, layers "7" and "Pegs").
  quorvane::handle<TDocStd_Document> benchDocument()
  {
    const quorvane::handle<TDocStd_Document> aDocument = Exchange_TestTools::NewDocument();
    const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(aDocument->Main());
    const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(aDocument->Main());
    const quorvane::handle<XCAFDoc_LayerTool> aLayers = XCAFDoc_DocumentTool::LayerTool(aDocument->Main());

    const TopoDS_Shape aPlate = BRepPrimAPI_MakeBox(40, 20, 2).Shape();
    const TDF_Label aPlateLabel = aShapes->AddShape(aPlate, Standard_False);
    TDataStd_Name::Set(aPlateLabel, "Plate");
    aColors->SetColor(aPlateLabel, Quantity_Color(1.0, 0.0, 0.0, Quantity_TOC_sRGB), XCAFDoc_ColorSurf);
    aLayers->SetLayer(aPlateLabel, "7");
    TDF_Label aTopLabel;
    aShapes->AddSubShape(aPlateLabel, TopExp_Explorer(aPlate, TopAbs_FACE).Current(), aTopLabel);
    TDataStd_Name::Set(aTopLabel, "Top face");
    aColors->SetColor(aTopLabel, Quantity_Color(0.0, 1.0, 0.0, Quantity_TOC_sRGB), XCAFDoc_ColorSurf);

    const TDF_Label aPegLabel = aShapes->AddShape(BRepPrimAPI_MakeCylinder(2, 10).Shape(), Standard_False);
    TDataStd_Name::Set(aPegLabel, "Peg");
    aColors->SetColor(aPegLabel, Quantity_Color(0.2, 0.4, 0.6, Quantity_TOC_sRGB), XCAFDoc_ColorGen);
    aLayers->SetLayer(aPegLabel, "7");
    aLayers->SetLayer(aPegLabel, "Pegs");

    const TDF_Label aBench = aShapes->NewShape();
    TDataStd_Name::Set(aBench, "Bench");
    TDataStd_Name::Set(aShapes->AddComponent(aBench, aPlateLabel, TopLoc_Location()), "Plate-1");
    TDataStd_Name::Set(aShapes->AddComponent(aBench, aPegLabel, Exchange_TestTools::Translation(10, 5, 2)), "Peg-1");
    TDataStd_Name::Set(aShapes->AddComponent(aBench, aPegLabel, Exchange_TestTools::Translation(30, 5, 2)), "Peg-2");
    aShapes->UpdateAssemblies();
    return aDocument;
  }

  //! Entities by the text of the name property (406 form 15) they point to
  //! with their last parameters: no associativity, one property.
  std::map<std::string, std::vector<Entity>> namedEntities(const Model& theModel)
  {
    std::map<int, std::string> aNames;
    for (const Entity& aName : entitiesOfType(theModel, 406, 15))
    {
      TCollection_AsciiString aText;
      EXPECT_TRUE(aName->TextParam(2, aText));
      aNames[theModel->DirNumber(aName)] = aText.ToCString();
    }
    std::map<std::string, std::vector<Entity>> aNamed;
    for (int i = 1; i <= theModel->NbEntities(); ++i)
    {
      const Entity anEntity = theModel->Entity(i);
      const int n = anEntity->NbParams();
      int aLast = 0, aCount = 0, aNbAssoc = -1;
      if (n < 3 || !anEntity->IntegerParam(n, aLast) || !anEntity->IntegerParam(n - 1, aCount)
          || !anEntity->IntegerParam(n - 2, aNbAssoc) || aCount != 1 || aNbAssoc != 0 || aNames.count(aLast) == 0)
        continue;
      aNamed[aNames[aLast]].push_back(anEntity);
    }
    return aNamed;
  }

  //! The colour of an entity as sRGB percentages from its 314.
  gp_XYZ colorOf(const Model& theModel, const Entity& theEntity)
  {
    EXPECT_LT(theEntity->Color(), 0);
    const Entity aColor = theModel->EntityByDirNumber(-theEntity->Color());
    if (aColor.IsNull() || aColor->TypeNumber() != 314)
    {
      ADD_FAILURE() << "no colour definition";
      return gp_XYZ(-1, -1, -1);
    }
    return gp_XYZ(real(aColor, 1), real(aColor, 2), real(aColor, 3));
  }

  //! The entity standing for a shape among those carrying theName.
  Entity shapeEntity(const std::vector<Entity>& theEntities)
  {
    for (const Entity& anEntity : theEntities)
      if (anEntity->TypeNumber() != 308 && anEntity->TypeNumber() != 408)
        return anEntity;
    ADD_FAILURE() << "no shape entity";
    return theEntities.front();
  }

  TEST_F(WriteParams, AssembliesKeepTheirTreeNamesColoursAndLevels)
  {
    const quorvane::handle<TDocStd_Document> aDocument = benchDocument();
    for (const int aMode : { 0, 1 })
    {
      SCOPED_TRACE(aMode == 0 ? "trimmed" : "brep");
      Interface_Static::SetIVal("write.iges.brep.mode", aMode);
      IGESCAFControl_Writer aWriter;
      const Model aWriterModel = quorvane::handle<IGESData_IGESModel>::DownCast(aWriter.Model(Standard_False));
      ASSERT_FALSE(aWriterModel.IsNull());
      IGESData_GlobalSection aGlobal = aWriterModel->GlobalSection();
      aGlobal.SetAuthorName(new TCollection_HAsciiString("Åsa Öberg"));
      aWriterModel->SetGlobalSection(aGlobal);
      ASSERT_TRUE(aWriter.Transfer(aDocument));
      TempFile aFile("bench.igs");
      ASSERT_TRUE(aWriter.Write(aFile.Path().c_str(), Standard_False));
      const Model aModel = judgeAndRead(aFile.Path());
      EXPECT_STREQ("Åsa Öberg", aModel->GlobalSection().AuthorName()->ToCString());

      // The tree: the bench placed once, holding three instances of two parts.
      const std::map<std::string, std::vector<Entity>> aNamed = namedEntities(aModel);
      std::vector<Entity> aRoots;
      for (const Entity& anInstance : entitiesOfType(aModel, 408))
        if (anInstance->SubordinateStatus() == 0)
          aRoots.push_back(anInstance);
      ASSERT_EQ(1u, aRoots.size());
      ASSERT_EQ(3u, entitiesOfType(aModel, 308).size());
      const Entity aBench = aModel->EntityByDirNumber(integer(aRoots.front(), 1));
      ASSERT_EQ(308, aBench->TypeNumber());
      TCollection_AsciiString aText;
      ASSERT_TRUE(aBench->TextParam(2, aText));
      EXPECT_STREQ("Bench", aText.ToCString());
      EXPECT_EQ(1, integer(aBench, 1));
      ASSERT_EQ(3, integer(aBench, 3));
      std::map<std::string, std::string> aPartOf;
      for (int i = 0; i < 3; ++i)
      {
        const Entity anInstance = aModel->EntityByDirNumber(integer(aBench, 4 + i));
        ASSERT_EQ(408, anInstance->TypeNumber());
        const Entity aPart = aModel->EntityByDirNumber(integer(anInstance, 1));
        ASSERT_EQ(308, aPart->TypeNumber());
        EXPECT_EQ(0, integer(aPart, 1));
        ASSERT_TRUE(aPart->TextParam(2, aText));
        aPartOf[anInstance->Label().ToCString()] = aText.ToCString();
      }
      // Labels hold the first eight bytes of the names.
      const std::map<std::string, std::string> anExpected = { { "Plate-1", "Plate" }, { "Peg-1", "Peg" }, { "Peg-2", "Peg" } };
      EXPECT_EQ(anExpected, aPartOf);
      for (const char* aName : { "Bench", "Plate", "Peg", "Plate-1", "Peg-1", "Peg-2", "Top face" })
        EXPECT_EQ(1u, aNamed.count(aName)) << aName;

      // Placements: the matrix of Peg-2 moves it to (30, 5, 2).
      ASSERT_EQ(1u, aNamed.at("Peg-2").size());
      const Entity aPeg2 = aNamed.at("Peg-2").front();
      ASSERT_NE(0, aPeg2->Transformation());
      const Entity aMatrix = aModel->EntityByDirNumber(aPeg2->Transformation());
      ASSERT_EQ(124, aMatrix->TypeNumber());
      EXPECT_EQ(30.0, real(aMatrix, 4));
      EXPECT_EQ(5.0, real(aMatrix, 8));
      EXPECT_EQ(2.0, real(aMatrix, 12));
      EXPECT_EQ(0, aNamed.at("Plate-1").front()->Transformation());

      // Colours: one definition per colour, in sRGB percentages.
      EXPECT_EQ(3u, entitiesOfType(aModel, 314).size());
      const Entity aPlate = shapeEntity(aNamed.at("Plate"));
      EXPECT_EQ(aMode == 0 ? 402 : 186, aPlate->TypeNumber());
      EXPECT_LT((colorOf(aModel, aPlate) - gp_XYZ(100, 0, 0)).Modulus(), 1e-9);
      const Entity aTop = aNamed.at("Top face").front();
      EXPECT_EQ(aMode == 0 ? 144 : 510, aTop->TypeNumber());
      EXPECT_LT((colorOf(aModel, aTop) - gp_XYZ(0, 100, 0)).Modulus(), 1e-9);
      const Entity aPeg = shapeEntity(aNamed.at("Peg"));
      // Colours are kept in single precision.
      EXPECT_LT((colorOf(aModel, aPeg) - gp_XYZ(20, 40, 60)).Modulus(), 1e-5);

      // Levels: a number is the level; a named layer takes the next free one.
      EXPECT_EQ(7, aPlate->Level());
      ASSERT_LT(aPeg->Level(), 0);
      const Entity aLevels = aModel->EntityByDirNumber(-aPeg->Level());
      ASSERT_EQ(406, aLevels->TypeNumber());
      EXPECT_EQ(1, aLevels->FormNumber());
      ASSERT_EQ(2, integer(aLevels, 1));
      std::vector<int> aNumbers = { integer(aLevels, 2), integer(aLevels, 3) };
      std::sort(aNumbers.begin(), aNumbers.end());
      EXPECT_EQ((std::vector<int> { 7, 8 }), aNumbers);
      // The named one is named by a level function entity on its level.
      const std::vector<Entity> aLevelNames = entitiesOfType(aModel, 406, 3);
      ASSERT_EQ(1u, aLevelNames.size());
      EXPECT_EQ(8, aLevelNames.front()->Level());
      TCollection_AsciiString aLevelName;
      EXPECT_TRUE(aLevelNames.front()->TextParam(3, aLevelName));
      EXPECT_STREQ("Pegs", aLevelName.ToCString());
    }
  }

  //! The writer with one of its modes off: one test each.
  struct ModeCase
  {
    const char* Name;
    bool Names, Colors, Layers;
  };

  class ModesLeaveOut : public WriteParams, public ::testing::WithParamInterface<ModeCase>
  {
  };

  TEST_P(ModesLeaveOut, WhatTheyAreOffFor)
  {
    const ModeCase& aCase = GetParam();
    IGESCAFControl_Writer aWriter;
    aWriter.SetNameMode(aCase.Names);
    aWriter.SetColorMode(aCase.Colors);
    aWriter.SetLayerMode(aCase.Layers);
    ASSERT_TRUE(aWriter.Transfer(benchDocument()));
    TempFile aFile("modes.igs");
    ASSERT_TRUE(aWriter.Write(aFile.Path().c_str()));
    const Model aModel = judgeAndRead(aFile.Path());
    EXPECT_EQ(aCase.Names, !entitiesOfType(aModel, 406, 15).empty());
    EXPECT_EQ(aCase.Colors, !entitiesOfType(aModel, 314).empty());
    bool hasLevel = false;
    for (int i = 1; i <= aModel->NbEntities(); ++i)
      hasLevel = hasLevel || aModel->Entity(i)->Level() != 0;
    EXPECT_EQ(aCase.Layers, hasLevel);
    EXPECT_EQ(3u, entitiesOfType(aModel, 308).size());
  }

  INSTANTIATE_TEST_SUITE_P(Off, ModesLeaveOut,
                           ::testing::Values(ModeCase { "no_names", false, true, true },
                                             ModeCase { "no_colours", true, false, true },
                                             ModeCase { "no_layers", true, true, false }),
                           [](const ::testing::TestParamInfo<ModeCase>& theInfo) { return std::string(theInfo.param.Name); });

  //! A face whose mesh has no triangle of area: no facet can stand for it.
  TopoDS_Face flatMesh()
  {
    return Exchange_TestTools::MakeQuad({ gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(3, 0, 0) }, gp::DZ());
  }

  TEST_F(WriteParams, TheWriteActorTranslatesShapesOfASession)
  {
    IGESControl_Controller::Init();
    XSControl_Writer aWriter("IGES");
    const Model aModel = quorvane::handle<IGESData_IGESModel>::DownCast(aWriter.Model(Standard_True));
    ASSERT_FALSE(aModel.IsNull());
    EXPECT_EQ(IFSelect_RetDone, aWriter.TransferShape(BRepPrimAPI_MakeBox(1, 2, 3).Shape()));
    EXPECT_EQ(6u, entitiesOfType(aModel, 144).size());
    // A meshed box goes as its twelve facets; a mesh without a triangle of
    // area has nothing to write and leaves the model as it was.
    EXPECT_EQ(IFSelect_RetDone, aWriter.TransferShape(Exchange_TestTools::MakeBox(3.0)));
    EXPECT_EQ(18u, entitiesOfType(aModel, 144).size());
    const int aNbEntities = aModel->NbEntities();
    EXPECT_NE(IFSelect_RetDone, aWriter.TransferShape(flatMesh()));
    EXPECT_EQ(aNbEntities, aModel->NbEntities());
  }

  TEST_F(WriteParams, AnUnsupportedNormRefusesTheTransfer)
  {
    IGESCAFControl_Writer aWriter;
    aWriter.WS()->SetController(new XSControl_UnsupportedNorm("IGES", "iges", "IGES"));
    EXPECT_FALSE(aWriter.Transfer(benchDocument()));
    EXPECT_EQ(0, aWriter.Model()->NbEntities());
  }

  TEST_F(WriteParams, LabelsAndMeshOnlyDocuments)
  {
    // One component: its part placed where the component puts it.
    const quorvane::handle<TDocStd_Document> aBench = benchDocument();
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(aBench->Main())->GetFreeShapes(aRoots);
    ASSERT_EQ(1, aRoots.Length());
    TDF_LabelSequence aComponents;
    XCAFDoc_ShapeTool::GetComponents(aRoots.First(), aComponents);
    ASSERT_EQ(3, aComponents.Length());
    {
      IGESCAFControl_Writer aWriter;
      ASSERT_TRUE(aWriter.Transfer(aComponents.Last()));
      TempFile aFile("component.igs");
      ASSERT_TRUE(aWriter.Write(aFile.Path().c_str()));
      const Model aModel = judgeAndRead(aFile.Path());
      const std::vector<Entity> anInstances = entitiesOfType(aModel, 408);
      ASSERT_EQ(1u, anInstances.size());
      EXPECT_EQ(0, anInstances.front()->SubordinateStatus());
      EXPECT_STREQ("Peg-2", anInstances.front()->Label().ToCString());
      EXPECT_EQ(1u, entitiesOfType(aModel, 308).size());
    }

    // A document of meshes is written as their facets; one whose mesh has
    // no triangle of area has nothing to write.
    {
      const quorvane::handle<TDocStd_Document> aMeshes = Exchange_TestTools::NewDocument();
      XCAFDoc_DocumentTool::ShapeTool(aMeshes->Main())->AddShape(Exchange_TestTools::MakeBox(3.0), Standard_False);
      IGESCAFControl_Writer aWriter;
      EXPECT_TRUE(aWriter.Transfer(aMeshes));
      TempFile aFile("meshes.igs");
      EXPECT_FALSE(aWriter.Write(aFile.Path().c_str(), Standard_True));
      ASSERT_TRUE(aWriter.Write(aFile.Path().c_str()));
      EXPECT_EQ(12u, entitiesOfType(judgeAndRead(aFile.Path()), 144).size());
    }
    const quorvane::handle<TDocStd_Document> aFlat = Exchange_TestTools::NewDocument();
    XCAFDoc_DocumentTool::ShapeTool(aFlat->Main())->AddShape(flatMesh(), Standard_False);
    IGESCAFControl_Writer aWriter;
    EXPECT_FALSE(aWriter.Transfer(aFlat));
    TempFile aFile("meshes.igs");
    EXPECT_FALSE(aWriter.Write(aFile.Path().c_str()));
    EXPECT_TRUE(IGESData_TestTools::ReadBytes(aFile.Path()).empty());
  }

  //! What a reader and a user see of a face.
  struct FaceView
  {
    double Area = 0.0;
    std::string Name, Colour;
  };

  //! What a reader and a user see of a shape label: its name, layers,
  //! faces (by area) and, for an assembly, its components in order.
  struct LabelView
  {
    std::string Name, Layers;
    std::vector<FaceView> Faces;
    std::vector<std::pair<std::string, gp_XYZ>> Placements; //!< component name and translation
    std::vector<LabelView> Parts;                           //!< what each component refers to
  };

  std::string colourText(const quorvane::handle<XCAFDoc_ColorTool>& theColors, const TDF_Label& theLabel)
  {
    Quantity_Color aColor;
    if (theLabel.IsNull()
        || (!theColors->GetColor(theLabel, XCAFDoc_ColorSurf, aColor) && !theColors->GetColor(theLabel, XCAFDoc_ColorGen, aColor)))
      return std::string();
    Standard_Real aRgb[3];
    aColor.Values(aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
    char aText[64];
    std::snprintf(aText, sizeof(aText), "%.3f %.3f %.3f", aRgb[0], aRgb[1], aRgb[2]);
    return aText;
  }

  LabelView viewOf(const quorvane::handle<TDocStd_Document>& theDocument, const TDF_Label& theLabel)
  {
    const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
    const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(theDocument->Main());
    const quorvane::handle<XCAFDoc_LayerTool> aLayers = XCAFDoc_DocumentTool::LayerTool(theDocument->Main());
    LabelView aView;
    aView.Name = Exchange_TestTools::NameOf(theLabel);
    quorvane::handle<TColStd_HSequenceOfExtendedString> aLayerNames = aLayers->GetLayers(theLabel);
    std::vector<std::string> aSorted;
    for (Standard_Integer i = 1; !aLayerNames.IsNull() && i <= aLayerNames->Length(); ++i)
      aSorted.push_back(TCollection_AsciiString(aLayerNames->Value(i)).ToCString());
    std::sort(aSorted.begin(), aSorted.end());
    for (const std::string& aLayer : aSorted)
      aView.Layers += aLayer + ";";
    if (XCAFDoc_ShapeTool::IsAssembly(theLabel))
    {
      TDF_LabelSequence aComponents;
      XCAFDoc_ShapeTool::GetComponents(theLabel, aComponents);
      for (const TDF_Label& aComponent : aComponents)
      {
        TDF_Label aReferred;
        XCAFDoc_ShapeTool::GetReferredShape(aComponent, aReferred);
        aView.Placements.emplace_back(Exchange_TestTools::NameOf(aComponent),
                                      XCAFDoc_ShapeTool::GetLocation(aComponent).Transformation().TranslationPart());
        aView.Parts.push_back(viewOf(theDocument, aReferred));
      }
      return aView;
    }
    // A face takes its own colour, else the one of its part.
    const std::string aPartColour = colourText(aColors, theLabel);
    for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(theLabel), TopAbs_FACE); anExp.More(); anExp.Next())
    {
      FaceView aFace;
      aFace.Area = IGESData_TestTools::Area(anExp.Current());
      TDF_Label aFaceLabel;
      if (aShapes->FindSubShape(theLabel, anExp.Current(), aFaceLabel))
        aFace.Name = Exchange_TestTools::NameOf(aFaceLabel);
      aFace.Colour = colourText(aColors, aFaceLabel);
      if (aFace.Colour.empty())
        aFace.Colour = aPartColour;
      aView.Faces.push_back(aFace);
    }
    std::sort(aView.Faces.begin(), aView.Faces.end(), [](const FaceView& theA, const FaceView& theB) {
      return theA.Area < theB.Area || (theA.Area == theB.Area && theA.Name < theB.Name);
    });
    return aView;
  }

  //! Expects theRead to show what theWritten showed, face areas within
  //! theAreaTol of theirs (relative above 1).
  void expectSameView(const LabelView& theWritten, const LabelView& theRead, const double theAreaTol)
  {
    SCOPED_TRACE(theWritten.Name);
    EXPECT_EQ(theWritten.Name, theRead.Name);
    EXPECT_EQ(theWritten.Layers, theRead.Layers);
    ASSERT_EQ(theWritten.Faces.size(), theRead.Faces.size());
    for (size_t i = 0; i < theWritten.Faces.size(); ++i)
    {
      SCOPED_TRACE(i);
      EXPECT_NEAR(theWritten.Faces[i].Area, theRead.Faces[i].Area, theAreaTol * std::max(1.0, theWritten.Faces[i].Area));
      EXPECT_EQ(theWritten.Faces[i].Name, theRead.Faces[i].Name);
      EXPECT_EQ(theWritten.Faces[i].Colour, theRead.Faces[i].Colour);
    }
    ASSERT_EQ(theWritten.Placements.size(), theRead.Placements.size());
    for (size_t i = 0; i < theWritten.Placements.size(); ++i)
    {
      EXPECT_EQ(theWritten.Placements[i].first, theRead.Placements[i].first);
      EXPECT_LT((theWritten.Placements[i].second - theRead.Placements[i].second).Modulus(), 1e-9);
      expectSameView(theWritten.Parts[i], theRead.Parts[i], theAreaTol);
    }
  }

  std::vector<LabelView> viewOf(const quorvane::handle<TDocStd_Document>& theDocument)
  {
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(theDocument->Main())->GetFreeShapes(aRoots);
    std::vector<LabelView> aViews;
    for (const TDF_Label& aRoot : aRoots)
      aViews.push_back(viewOf(theDocument, aRoot));
    return aViews;
  }

  //! theDocument written in theMode and read back into a new document.
  quorvane::handle<TDocStd_Document> roundTrip(const quorvane::handle<TDocStd_Document>& theDocument, const int theMode)
  {
    Interface_Static::SetIVal("write.iges.brep.mode", theMode);
    TempFile aFile("round_trip.igs");
    {
      IGESCAFControl_Writer aWriter;
      EXPECT_TRUE(aWriter.Transfer(theDocument));
      EXPECT_TRUE(aWriter.Write(aFile.Path().c_str()));
    }
    EXPECT_EQ(0, IGESData_TestTools::JudgeStructure(aFile.Path()));
    const bool wasAutoNaming = XCAFDoc_ShapeTool::AutoNaming();
    XCAFDoc_ShapeTool::SetAutoNaming(Standard_False);
    const quorvane::handle<TDocStd_Document> aRead = Exchange_TestTools::NewDocument();
    IGESCAFControl_Reader aReader;
    EXPECT_EQ(IFSelect_RetDone, aReader.ReadFile(aFile.Path().c_str()));
    EXPECT_TRUE(aReader.Transfer(aRead));
    XCAFDoc_ShapeTool::SetAutoNaming(wasAutoNaming);
    return aRead;
  }

  TEST_F(WriteParams, DocumentsReadBackAsTheyWereWritten)
  {
    const quorvane::handle<TDocStd_Document> aBench = benchDocument();
    const std::vector<LabelView> aWritten = viewOf(aBench);
    ASSERT_EQ(1u, aWritten.size());
    for (const int aMode : { 0, 1 })
    {
      SCOPED_TRACE(aMode == 0 ? "trimmed" : "brep");
      const std::vector<LabelView> aRead = viewOf(roundTrip(aBench, aMode));
      ASSERT_EQ(1u, aRead.size());
      // The top face of the plate keeps its own name and colour inside the solid.
      expectSameView(aWritten.front(), aRead.front(), 1e-5);
    }
  }

  //! Layers put on one part and what a reader shows of them.
  struct LayerRow
  {
    const char* Name;
    std::vector<std::string> Layers;
  };

  // Layers keep their names through a file: a number is the level itself,
  // any other name goes with the level it takes.
  TEST_F(WriteParams, LayerNamesSurviveARoundTrip)
  {
    const LayerRow THE_ROWS[] = {
      { "numbers only", { "3", "12" } },
      { "one name", { "Pegs" } },
      { "names beside a number", { "5", "Pegs", "Bolts" } },
      { "delimiters and blanks", { "a,b;c", "two words" } },
      { "not ASCII", { "Ébauche", "слой" } },
    };
    for (const LayerRow& aRow : THE_ROWS)
    {
      SCOPED_TRACE(aRow.Name);
      const quorvane::handle<TDocStd_Document> aDocument = Exchange_TestTools::NewDocument();
      const TDF_Label aPart = XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(BRepPrimAPI_MakeBox(1, 2, 3).Shape());
      TDataStd_Name::Set(aPart, "Part");
      for (const std::string& aLayer : aRow.Layers)
        XCAFDoc_DocumentTool::LayerTool(aDocument->Main())->SetLayer(aPart, TCollection_ExtendedString(aLayer.c_str(), Standard_True));
      const std::vector<LabelView> aWritten = viewOf(aDocument);
      const std::vector<LabelView> aRead = viewOf(roundTrip(aDocument, 0));
      ASSERT_EQ(1u, aRead.size());
      EXPECT_FALSE(aWritten.front().Layers.empty());
      EXPECT_EQ(aWritten.front().Layers, aRead.front().Layers);
    }
  }

  //! The impeller written in one mode (write.iges.brep.mode) and read back:
  //! one test per mode, each heavy enough on its own.
  class ImpellerRoundTrip : public WriteParams, public ::testing::WithParamInterface<int>
  {
  };

  //! Every tenth face of theSource's one part, as the one part of a new
  //! document with the part's name and each face's own colour: the file's
  //! surfaces and boundaries at a tenth of the work.
  quorvane::handle<TDocStd_Document> everyTenthFace(const quorvane::handle<TDocStd_Document>& theSource)
  {
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(theSource->Main())->GetFreeShapes(aRoots);
    const quorvane::handle<XCAFDoc_ColorTool> aSourceColours = XCAFDoc_DocumentTool::ColorTool(theSource->Main());
    std::vector<std::pair<TopoDS_Shape, Quantity_Color>> aFaces;
    TopoDS_Compound aPart;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(aPart);
    int anIndex = 0;
    for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(aRoots.First()), TopAbs_FACE); anExp.More(); anExp.Next())
    {
      if (anIndex++ % 10 != 0)
        continue;
      aBuilder.Add(aPart, anExp.Current());
      Quantity_Color aColour;
      if (aSourceColours->GetColor(anExp.Current(), XCAFDoc_ColorSurf, aColour))
        aFaces.emplace_back(anExp.Current(), aColour);
    }
    const quorvane::handle<TDocStd_Document> aDocument = Exchange_TestTools::NewDocument();
    const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(aDocument->Main());
    const quorvane::handle<XCAFDoc_ColorTool> aColours = XCAFDoc_DocumentTool::ColorTool(aDocument->Main());
    const TDF_Label aLabel = aShapes->AddShape(aPart, Standard_False);
    TDataStd_Name::Set(aLabel, TCollection_ExtendedString(Exchange_TestTools::NameOf(aRoots.First()).c_str()));
    for (const auto& [aFace, aColour] : aFaces)
      aColours->SetColor(aShapes->AddSubShape(aLabel, aFace), aColour, XCAFDoc_ColorSurf);
    return aDocument;
  }

  TEST_P(ImpellerRoundTrip, ReadsBackAsItWasWritten)
  {
    const bool wasAutoNaming = XCAFDoc_ShapeTool::AutoNaming();
    XCAFDoc_ShapeTool::SetAutoNaming(Standard_False);
    const quorvane::handle<TDocStd_Document> anImpeller = Exchange_TestTools::NewDocument();
    IGESCAFControl_Reader aReader;
    ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(IGESData_TestTools::SamplePath("impeller.igs").c_str()));
    ASSERT_TRUE(aReader.Transfer(anImpeller));
    XCAFDoc_ShapeTool::SetAutoNaming(wasAutoNaming);
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(anImpeller->Main())->GetFreeShapes(aRoots);
    ASSERT_EQ(1, aRoots.Length());
    int aNbFaces = 0;
    for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(aRoots.First()), TopAbs_FACE); anExp.More(); anExp.Next())
      ++aNbFaces;
    ASSERT_EQ(277, aNbFaces);
    // The reader's face repair of the written file costs most of the test:
    // under the address sanitizer a tenth of the faces makes the round trip.
    const quorvane::handle<TDocStd_Document> aWrittenDocument =
        SanitizerTestTools::THE_ADDRESS_SANITIZER ? everyTenthFace(anImpeller) : anImpeller;
    const std::vector<LabelView> aWritten = viewOf(aWrittenDocument);
    ASSERT_EQ(1u, aWritten.size());
    ASSERT_EQ(SanitizerTestTools::THE_ADDRESS_SANITIZER ? 28u : 277u, aWritten.front().Faces.size());
    const std::vector<LabelView> aRead = viewOf(roundTrip(aWrittenDocument, GetParam()));
    ASSERT_EQ(1u, aRead.size());
    // Areas are integrated over the boundaries as read: eleven blade faces
    // of this file come back within 1.3e-5 of theirs, the others within 1e-5.
    expectSameView(aWritten.front(), aRead.front(), 1.3e-5);
  }

  INSTANTIATE_TEST_SUITE_P(Modes, ImpellerRoundTrip, ::testing::Values(0, 1),
                           [](const ::testing::TestParamInfo<int>& theInfo) {
                             return std::string(theInfo.param == 0 ? "trimmed" : "brep");
                           });
}
