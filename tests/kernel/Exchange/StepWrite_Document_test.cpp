#include "STEPCAFControl_TestTools.hxx"

#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS_Face.hxx>
#include <XCAFDoc_DimTolTool.hxx>

#include <gtest/gtest.h>

namespace
{
  using namespace STEPCAFControl_TestTools;

  Quantity_Color srgb(const int theR, const int theG, const int theB)
  {
    return Quantity_Color(theR / 255.0, theG / 255.0, theB / 255.0, Quantity_TOC_sRGB);
  }

  TopLoc_Location placed(const double theX, const double theY, const double theZ, const double theAngleZ = 0.0)
  {
    gp_Trsf aRotation, aTranslation;
    aRotation.SetRotation(gp_Ax1(gp_Pnt(), gp_Dir(0, 0, 1)), theAngleZ);
    aTranslation.SetTranslation(gp_Vec(theX, theY, theZ));
    return TopLoc_Location(aTranslation * aRotation);
  }

  TCollection_ExtendedString utf8(const char* theText)
  {
    return TCollection_ExtendedString(theText, Standard_True);
  }

  //! A nested assembly with names in several scripts, colours on a solid, a
  //! face, a curve, an instance and a sub-assembly, an invisible instance
  //! and two layers (one hidden, one holding an instance).
  struct TestDocument
  {
    quorvane::handle<TDocStd_Document> Document = Exchange_TestTools::NewDocument();
    TDF_Label Root, Nut, Cylinder, Group, NutFirst, NutSecond, GroupComponent;

    TestDocument()
    {
      const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(Document->Main());
      const quorvane::handle<XCAFDoc_ColorTool> aColours = XCAFDoc_DocumentTool::ColorTool(Document->Main());
      const quorvane::handle<XCAFDoc_LayerTool> aLayers = XCAFDoc_DocumentTool::LayerTool(Document->Main());

      const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(4.0, 3.0, 2.0).Shape();
      Nut = aShapes->AddShape(aBox, Standard_False);
      TDataStd_Name::Set(Nut, utf8("écrou"));
      aColours->SetColor(Nut, srgb(255, 0, 0), XCAFDoc_ColorSurf);
      TopExp_Explorer aFace(aBox, TopAbs_FACE);
      const TDF_Label aFaceLabel = aShapes->AddSubShape(Nut, aFace.Current());
      aColours->SetColor(aFaceLabel, srgb(0, 200, 50), XCAFDoc_ColorSurf);
      aLayers->SetLayer(Nut, utf8("Couche α"));
      aLayers->SetVisibility(aLayers->AddLayer(utf8("trous")), Standard_False);
      aLayers->SetLayer(aFaceLabel, utf8("trous"));

      Cylinder = aShapes->AddShape(BRepPrimAPI_MakeCylinder(1.5, 6.0).Shape(), Standard_False);
      TDataStd_Name::Set(Cylinder, utf8("Цилиндр"));
      aColours->SetColor(Cylinder, srgb(10, 20, 240), XCAFDoc_ColorCurv);
      aLayers->SetLayer(Cylinder, utf8("Couche α"));

      Group = aShapes->NewShape();
      TDataStd_Name::Set(Group, utf8("Groupe Ω"));
      aColours->SetColor(Group, srgb(90, 60, 30), XCAFDoc_ColorSurf);
      TDataStd_Name::Set(aShapes->AddComponent(Group, Cylinder, placed(0, 0, 5)), utf8("Ω_1"));

      Root = aShapes->NewShape();
      TDataStd_Name::Set(Root, utf8("Bâti 組立"));
      NutFirst = aShapes->AddComponent(Root, Nut, placed(10, 0, 0, M_PI / 2));
      TDataStd_Name::Set(NutFirst, utf8("Écrou_1"));
      aColours->SetColor(NutFirst, srgb(0, 128, 255), XCAFDoc_ColorSurf);
      NutSecond = aShapes->AddComponent(Root, Nut, placed(0, 20, 0));
      TDataStd_Name::Set(NutSecond, utf8("Écrou_2"));
      aColours->SetVisibility(NutSecond, Standard_False);
      GroupComponent = aShapes->AddComponent(Root, Group, placed(-5, -5, 1, 0.3));
      TDataStd_Name::Set(GroupComponent, utf8("Sous-ensemble"));
      aLayers->SetLayer(GroupComponent, utf8("Couche α"));
      aShapes->UpdateAssemblies();
    }
  };

  const struct SchemaRow
  {
    const char* Name;
    bool HasStyles;
  } THE_SCHEMAS[] = {
    { "AP214CD", true }, { "AP214DIS", true }, { "AP203", false }, { "AP214IS", true }, { "AP242DIS", true },
  };

  Bnd_Box boxOf(const TopoDS_Shape& theShape)
  {
    Bnd_Box aBox;
    BRepBndLib::Add(theShape, aBox);
    return aBox;
  }

  ::testing::AssertionResult sameBox(const Bnd_Box& theExpected, const Bnd_Box& theActual)
  {
    double anExpected[6], anActual[6];
    theExpected.Get(anExpected[0], anExpected[1], anExpected[2], anExpected[3], anExpected[4], anExpected[5]);
    theActual.Get(anActual[0], anActual[1], anActual[2], anActual[3], anActual[4], anActual[5]);
    for (int i = 0; i < 6; ++i)
    {
      if (std::abs(anExpected[i] - anActual[i]) > 1e-4)
        return ::testing::AssertionFailure() << "bound " << i << ": " << anExpected[i] << " against " << anActual[i];
    }
    return ::testing::AssertionSuccess();
  }
}

TEST(StepWrite_Document, BuiltDocumentRoundTripsInEverySchema)
{
  const TempFolder aFolder("step_write_document");
  const TestDocument aSource;
  for (const SchemaRow& aSchema : THE_SCHEMAS)
  {
    SCOPED_TRACE(aSchema.Name);
    const Options anOptions { { "write.step.schema", aSchema.Name } };
    const std::string aPath = aFolder.File(std::string("doc_") + aSchema.Name + ".stp");
    const quorvane::handle<TDocStd_Document> aBack = WriteAndRead(aSource.Document, aPath);
    ASSERT_FALSE(aBack.IsNull());
    const Summary anExpected(aSource.Document, aSchema.HasStyles);
    const Summary anActual(aBack, aSchema.HasStyles);
    EXPECT_EQ(anExpected.Text, anActual.Text);
    EXPECT_TRUE(SameMeasures(anExpected, anActual, 1e-5));

    // The written bytes, counted as the samples' facts are.
    const std::string aBytes = ReadBytes(aPath);
    EXPECT_EQ(4, anExpected.NbProducts);
    EXPECT_EQ(anExpected.NbProducts, CountInstances(aBytes, "PRODUCT"));
    EXPECT_EQ(anExpected.NbComponents, CountInstances(aBytes, "NEXT_ASSEMBLY_USAGE_OCCURRENCE"));
    EXPECT_EQ(anExpected.NbComponents, CountInstances(aBytes, "CONTEXT_DEPENDENT_SHAPE_REPRESENTATION"));
    EXPECT_EQ(anExpected.NbPartFaces, CountInstances(aBytes, "ADVANCED_FACE"));
    EXPECT_EQ(aSchema.HasStyles ? 5 : 0, int(anExpected.Colours.size()));
    EXPECT_EQ(int(anExpected.Colours.size()), CountInstances(aBytes, "COLOUR_RGB"));
    EXPECT_EQ(aSchema.HasStyles ? 2 : 0, CountInstances(aBytes, "PRESENTATION_LAYER_ASSIGNMENT"));
    EXPECT_EQ(aSchema.HasStyles ? 1 : 0, CountInstances(aBytes, "INVISIBILITY"));
    // Texts are plain ASCII: the names' letters are escaped.
    EXPECT_TRUE(std::all_of(aBytes.begin(), aBytes.end(), [](const char theChar) { return (theChar & 0x80) == 0; }));
  }
}

TEST(StepWrite_Document, ModesLeaveColoursNamesOrLayersOut)
{
  const TempFolder aFolder("step_write_modes");
  const TestDocument aSource;
  const struct
  {
    const char* Name;
    bool Colours, Names, Layers;
  } THE_ROWS[] = {
    { "all on", true, true, true },
    { "colours off", false, true, true },
    { "names off", true, false, true },
    { "layers off", true, true, false },
    { "all off", false, false, false },
  };
  const Summary aSourceSummary(aSource.Document, false);
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    STEPCAFControl_Writer aWriter;
    aWriter.SetColorMode(aRow.Colours);
    aWriter.SetNameMode(aRow.Names);
    aWriter.SetLayerMode(aRow.Layers);
    ASSERT_TRUE(aWriter.Transfer(aSource.Document)) << Messages(aWriter);
    const std::string aPath = aFolder.File("modes.stp");
    ASSERT_EQ(IFSelect_RetDone, aWriter.Write(aPath.c_str()));
    const quorvane::handle<TDocStd_Document> aBack = Read(aPath);
    ASSERT_FALSE(aBack.IsNull());

    // The geometry and the tree stay whatever is left out.
    const Summary aBackSummary(aBack, false);
    EXPECT_EQ(aSourceSummary.NbProducts, aBackSummary.NbProducts);
    EXPECT_EQ(aSourceSummary.NbComponents, aBackSummary.NbComponents);
    EXPECT_TRUE(SameMeasures(aSourceSummary, aBackSummary, 1e-5));

    TDF_LabelSequence aColours, aLayers;
    XCAFDoc_DocumentTool::ColorTool(aBack->Main())->GetColors(aColours);
    XCAFDoc_DocumentTool::LayerTool(aBack->Main())->GetLayerLabels(aLayers);
    EXPECT_EQ(aRow.Colours ? 5 : 0, aColours.Length());
    EXPECT_EQ(aRow.Layers ? 2 : 0, aLayers.Length());
    const Summary aStyled(aBack, true);
    EXPECT_EQ(aRow.Colours, aStyled.Text.find(" hidden") != std::string::npos) << aStyled.Text;
    for (const char* aName : { "écrou", "Цилиндр", "Groupe Ω", "Bâti 組立", "Écrou_1", "Sous-ensemble" })
      EXPECT_EQ(aRow.Names, aStyled.Text.find(std::string("'") + aName + "'") != std::string::npos) << aName;
    if (aRow.Colours && aRow.Names && aRow.Layers)
      EXPECT_EQ(Summary(aSource.Document, true).Text, aStyled.Text);
  }
}

TEST(StepWrite_Document, ComponentLabelsWriteTheirPartPlacedAndColouredAsTheComponent)
{
  const TempFolder aFolder("step_write_component");
  const TestDocument aSource;
  const struct
  {
    const char* Name;
    TDF_Label Component;
    const char* Root;
    const char* Colour; //!< surface colour of the part read back, none for null
  } THE_ROWS[] = {
    { "part with an instance colour", aSource.NutFirst, "écrou", "0,128,255" },
    { "hidden part without one", aSource.NutSecond, "écrou", "255,0,0" },
    { "sub-assembly", aSource.GroupComponent, "Groupe Ω", "90,60,30" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const std::string aPath = aFolder.File("component.stp");
    const quorvane::handle<TDocStd_Document> aBack = WriteAndRead(aRow.Component, aPath);
    ASSERT_FALSE(aBack.IsNull());
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(aBack->Main())->GetFreeShapes(aRoots);
    ASSERT_EQ(1, aRoots.Length());
    EXPECT_EQ(aRow.Root, Exchange_TestTools::NameOf(aRoots.First()));
    // Where the component puts it.
    EXPECT_TRUE(sameBox(boxOf(XCAFDoc_ShapeTool::GetShape(aRow.Component)), boxOf(XCAFDoc_ShapeTool::GetShape(aRoots.First()))));
    Quantity_Color aColour;
    const bool hasColour =
      XCAFDoc_DocumentTool::ColorTool(aBack->Main())->GetColor(aRoots.First(), XCAFDoc_ColorSurf, aColour);
    EXPECT_EQ(aRow.Colour != nullptr, hasColour);
    if (aRow.Colour != nullptr && hasColour)
      EXPECT_EQ(aRow.Colour, colourText(aColour));
  }
}

TEST(StepWrite_Document, ShapesTheModelTypeCannotHoldFailTheTransfer)
{
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape();
  const TopoDS_Shape aFace = TopExp_Explorer(aBox, TopAbs_FACE).Current();
  const struct
  {
    const char* Name;
    TopoDS_Shape Shape;
    STEPControl_StepModelType Type;
    bool IsWritten;
  } THE_ROWS[] = {
    { "solid as it is", aBox, STEPControl_AsIs, true },
    { "solid as a manifold solid", aBox, STEPControl_ManifoldSolidBrep, true },
    { "lone face as a manifold solid", aFace, STEPControl_ManifoldSolidBrep, false },
    { "solid as a curve set", aBox, STEPControl_GeometricCurveSet, false },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<TDocStd_Document> aDocument = Exchange_TestTools::NewDocument();
    const TDF_Label aPart = XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(aRow.Shape, Standard_False);
    TDataStd_Name::Set(aPart, "part");
    STEPCAFControl_Writer aWriter;
    EXPECT_EQ(aRow.IsWritten, bool(aWriter.Transfer(aDocument, aRow.Type)));
    EXPECT_EQ(aRow.IsWritten, Messages(aWriter).find("fail: ") == std::string::npos) << Messages(aWriter);
  }
}

TEST(StepWrite_Document, PmiIsLeftOutWithOneWarning)
{
  const TestDocument aSource;
  const quorvane::handle<XCAFDoc_DimTolTool> aPmi = XCAFDoc_DocumentTool::DimTolTool(aSource.Document->Main());
  for (const bool hasPmi : { false, true })
  {
    SCOPED_TRACE(hasPmi ? "with a dimension" : "without PMI");
    if (hasPmi)
      aPmi->SetDimension(aSource.Nut, aPmi->AddDimension());
    STEPCAFControl_Writer aWriter;
    ASSERT_TRUE(aWriter.Transfer(aSource.Document)) << Messages(aWriter);
    const std::string aMessages = Messages(aWriter);
    const size_t aFirst = aMessages.find("warning: PMI is not written");
    EXPECT_EQ(hasPmi, aFirst != std::string::npos) << aMessages;
    if (hasPmi)
      EXPECT_EQ(std::string::npos, aMessages.find("warning: PMI is not written", aFirst + 1)) << "only once";
  }
}

TEST(StepWrite_Document, ScaledOrMirroredComponentsGetTheirGeometryTransformed)
{
  // Placements of the file cannot scale or mirror: such components are
  // written as parts of their own, their geometry moved where it was.
  const TempFolder aFolder("step_write_scaled");
  gp_Trsf aScale, aMirror;
  aScale.SetScale(gp_Pnt(1, 2, 3), 2.5);
  aMirror.SetMirror(gp_Ax2(gp_Pnt(0, 0, 7), gp_Dir(0, 0, 1)));
  const struct
  {
    const char* Name;
    gp_Trsf Trsf;
  } THE_ROWS[] = { { "scaled", aScale }, { "mirrored", aMirror } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<TDocStd_Document> aDocument = Exchange_TestTools::NewDocument();
    const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(aDocument->Main());
    const TDF_Label aPart = aShapes->AddShape(BRepPrimAPI_MakeBox(4.0, 3.0, 2.0).Shape(), Standard_False);
    TDataStd_Name::Set(aPart, "box");
    const TDF_Label aRoot = aShapes->NewShape();
    TDataStd_Name::Set(aRoot, "root");
    TDataStd_Name::Set(aShapes->AddComponent(aRoot, aPart, TopLoc_Location(aRow.Trsf)), "changed");
    TDataStd_Name::Set(aShapes->AddComponent(aRoot, aPart, placed(10, 0, 0)), "moved");
    aShapes->UpdateAssemblies();

    const std::string aPath = aFolder.File("scaled.stp");
    const quorvane::handle<TDocStd_Document> aBack = WriteAndRead(aDocument, aPath);
    ASSERT_FALSE(aBack.IsNull());
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(aBack->Main())->GetFreeShapes(aRoots);
    ASSERT_EQ(1, aRoots.Length());
    EXPECT_EQ(2, XCAFDoc_ShapeTool::NbComponents(aRoots.First()));
    EXPECT_TRUE(sameBox(boxOf(XCAFDoc_ShapeTool::GetShape(aRoot)), boxOf(XCAFDoc_ShapeTool::GetShape(aRoots.First()))));
    EXPECT_EQ(3, Summary(aBack, true).NbProducts) << "the root, the moved box and the changed one";
    double aVolume = 0.0;
    for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(aRoots.First()), TopAbs_FACE); anExp.More(); anExp.Next())
      aVolume += BRepGProp_Vinert(BRepGProp_Face(TopoDS::Face(anExp.Current())), gp_Pnt()).Mass();
    const double aFactor = std::abs(aRow.Trsf.ScaleFactor());
    EXPECT_NEAR(24.0 * (1.0 + aFactor * aFactor * aFactor), aVolume, 1e-6 * aVolume);
  }
}
