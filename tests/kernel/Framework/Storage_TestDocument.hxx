#ifndef Storage_TestDocument_HeaderFile
#define Storage_TestDocument_HeaderFile

// An XCAF document holding every attribute kind the storage formats keep,
// each with values other than its defaults, so that a field lost on the
// way changes what the document writes again.

#include "../Topology/BRepTools_TestShapes.hxx"

#include <Image_Texture.hxx>
#include <NCollection_Buffer.hxx>
#include <TDF_Reference.hxx>
#include <TDF_TagSource.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_AsciiString.hxx>
#include <TDataStd_ByteArray.hxx>
#include <TDataStd_Comment.hxx>
#include <TDataStd_ExtStringArray.hxx>
#include <TDataStd_Integer.hxx>
#include <TDataStd_IntegerArray.hxx>
#include <TDataStd_Name.hxx>
#include <TDataStd_NamedData.hxx>
#include <TDataStd_Real.hxx>
#include <TDataStd_RealArray.hxx>
#include <TDataStd_TreeNode.hxx>
#include <TDataStd_UAttribute.hxx>
#include <TDocStd_Application.hxx>
#include <TNaming_Builder.hxx>
#include <TNaming_NamedShape.hxx>
#include <TopExp_Explorer.hxx>
#include <XCAFDoc_Area.hxx>
#include <XCAFDoc_AssemblyItemRef.hxx>
#include <XCAFDoc_Centroid.hxx>
#include <XCAFDoc_ClippingPlaneTool.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_LengthUnit.hxx>
#include <XCAFDoc_MaterialTool.hxx>
#include <XCAFDoc_Note.hxx>
#include <XCAFDoc_NotesTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_View.hxx>
#include <XCAFDoc_ViewTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>
#include <XCAFDoc_Volume.hxx>
#include <XCAFDoc_Location.hxx>

#include <cstring>

namespace Storage_TestDocument
{
  //! The entry of the light records of a document.
  inline const char* LightsEntry() { return "0:1:6:1"; }

  inline quorvane::handle<TCollection_HAsciiString> text(const char* theText)
  {
    return new TCollection_HAsciiString(theText);
  }

  //! Fills theDocument, an XCAF document, with every attribute kind.
  inline void Fill(const quorvane::handle<TDocStd_Document>& theDocument)
  {
    using namespace BRepTools_TestShapes;
    const TDF_Label aMain = theDocument->Main();
    const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(aMain);

    // A meshed part placed twice in an assembly, and a free compound.
    const TopoDS_Shape aBox = MeshedBox();
    const TDF_Label aPart = aShapes->AddShape(aBox, Standard_False);
    TDataStd_Name::Set(aPart, TCollection_ExtendedString("Box \xC3\xA9t\xC3\xA9 <&\"'>\n2", Standard_True));
    const TDF_Label anAssembly = aShapes->NewShape();
    TDataStd_Name::Set(anAssembly, "Assembly");
    const TDF_Label aFirst = aShapes->AddComponent(anAssembly, aPart, Translation(10, 0, 0));
    const TDF_Label aSecond = aShapes->AddComponent(anAssembly, aPart, Rotation(0.4) * Translation(0, 5, 0));
    aShapes->UpdateAssemblies();
    const TDF_Label aFree = aShapes->AddShape(Assembly(), Standard_False);

    // Colours, layers, materials.
    const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(aMain);
    aColors->SetColor(aPart, Quantity_ColorRGBA(0.25f, 0.5f, 0.75f, 0.5f), XCAFDoc_ColorSurf);
    aColors->SetColor(aSecond, Quantity_Color(NCollection_Vec3<float>(0.1f, 0.2f, 0.3f)), XCAFDoc_ColorGen);
    aColors->SetVisibility(aFree, Standard_False);
    const quorvane::handle<XCAFDoc_LayerTool> aLayers = XCAFDoc_DocumentTool::LayerTool(aMain);
    aLayers->SetLayer(aPart, "Layer A");
    aLayers->SetLayer(aFirst, "Layer B");
    aLayers->SetLayer(aPart, "Layer B");
    const quorvane::handle<XCAFDoc_MaterialTool> aMaterials = XCAFDoc_DocumentTool::MaterialTool(aMain);
    const TDF_Label aSteel = aMaterials->AddMaterial(text("Steel"), text("S235"), 7.85, text("density"), text("g/cm3"));
    aMaterials->SetMaterial(aPart, aSteel);

    // A visual material with both parts and textures of every kind.
    quorvane::handle<XCAFDoc_VisMaterial> aVisMat = new XCAFDoc_VisMaterial();
    XCAFDoc_VisMaterialPBR aPbr;
    aPbr.BaseColor = Quantity_ColorRGBA(0.9f, 0.1f, 0.2f, 0.75f);
    aPbr.EmissiveFactor = Graphic3d_Vec3(0.5f, 0.25f, 0.125f);
    aPbr.Metallic = 0.3f;
    aPbr.Roughness = 0.6f;
    aPbr.RefractionIndex = 1.7f;
    aPbr.BaseColorTexture = new Image_Texture(TCollection_AsciiString("textures/base.png"));
    aPbr.NormalTexture = new Image_Texture(TCollection_AsciiString("model.glb"), 1024, 4096);
    quorvane::handle<NCollection_Buffer> aBytes = new NCollection_Buffer(NCollection_BaseAllocator::CommonBaseAllocator(), 5);
    std::memcpy(aBytes->ChangeData(), "\x89PNG\0", 5);
    aPbr.EmissiveTexture = new Image_Texture(aBytes, "embedded-1");
    aVisMat->SetPbrMaterial(aPbr);
    XCAFDoc_VisMaterialCommon aCommon;
    aCommon.DiffuseColor = Quantity_Color(NCollection_Vec3<float>(0.3f, 0.4f, 0.5f));
    aCommon.Shininess = 0.25f;
    aCommon.Transparency = 0.125f;
    aVisMat->SetCommonMaterial(aCommon);
    aVisMat->SetAlphaMode(Graphic3d_AlphaMode_Mask, 0.3f);
    aVisMat->SetDoubleSided(Standard_False);
    const quorvane::handle<XCAFDoc_VisMaterialTool> aVisMats = XCAFDoc_DocumentTool::VisMaterialTool(aMain);
    aVisMats->SetShapeMaterial(aPart, aVisMats->AddMaterial(aVisMat, "Red paint"));

    // Notes of the three kinds, attached to a label, an attribute and a sub-shape.
    const quorvane::handle<XCAFDoc_NotesTool> aNotes = XCAFDoc_DocumentTool::NotesTool(aMain);
    const quorvane::handle<XCAFDoc_Note> aComment = aNotes->CreateComment("alice", "2024-01-02T03:04:05", "check this");
    quorvane::handle<XCAFNoteObjects_NoteObject> aNoteObject = new XCAFNoteObjects_NoteObject();
    aNoteObject->SetPlane(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)));
    aNoteObject->SetPointText(gp_Pnt(4, 5, 6));
    aNoteObject->SetPresentation(aBox);
    aComment->SetObject(aNoteObject);
    const quorvane::handle<XCAFDoc_Note> aBalloon = aNotes->CreateBalloon("bob", "2024-02-03", "balloon 7");
    quorvane::handle<TColStd_HArray1OfByte> aData = new TColStd_HArray1OfByte(0, 3);
    for (int i = 0; i <= 3; ++i)
      aData->SetValue(i, static_cast<Standard_Byte>(250 + i));
    const quorvane::handle<XCAFDoc_Note> aBinData = aNotes->CreateBinData("carol", "2024-03-04", "blob", "application/x-test", aData);
    aNotes->AddNote(aComment->Label(), aPart);
    aNotes->AddNoteToAttr(aBalloon->Label(), aPart, TDataStd_Name::GetID());
    aNotes->AddNoteToSubshape(aBinData->Label(), XCAFDoc_AssemblyItemId(TDF_Tool::Entry(aPart)), 3);

    // GD&T: a dimension, a datum, a tolerance and an old-style dimension/tolerance.
    const quorvane::handle<XCAFDoc_DimTolTool> aDimTols = XCAFDoc_DocumentTool::DimTolTool(aMain);
    const TDF_Label aDimLabel = aDimTols->AddDimension();
    quorvane::handle<XCAFDimTolObjects_DimensionObject> aDim = new XCAFDimTolObjects_DimensionObject();
    aDim->SetType(XCAFDimTolObjects_DimensionType_Size_Diameter);
    aDim->SetValue(12.5);
    aDim->SetUpperTolValue(0.1);
    aDim->SetLowerTolValue(-0.05);
    aDim->SetQualifier(XCAFDimTolObjects_DimensionQualifier_Max);
    aDim->SetClassOfTolerance(Standard_True, XCAFDimTolObjects_DimensionFormVariance_H, XCAFDimTolObjects_DimensionGrade_IT7);
    aDim->SetNbOfDecimalPlaces(3, 2);
    aDim->AddModifier(XCAFDimTolObjects_DimensionModif_Between);
    aDim->AddModifier(XCAFDimTolObjects_DimensionModif_ControlledRadius);
    aDim->SetDirection(gp_Dir(0, 1, 0));
    aDim->SetPoint2(gp_Pnt(7, 8, 9));
    aDim->SetPoint(gp_Pnt(1, 1, 1));
    aDim->SetSemanticName(text("D1"));
    aDim->SetPresentation(aBox.Moved(Translation(0, 0, 1)), text("dim presentation"));
    XCAFDoc_Dimension::Set(aDimLabel)->SetObject(aDim);
    aDimTols->SetDimension(aPart, aDimLabel);

    const TDF_Label aDatumLabel = aDimTols->AddDatum();
    quorvane::handle<XCAFDimTolObjects_DatumObject> aDatum = new XCAFDimTolObjects_DatumObject();
    aDatum->SetName(text("A"));
    aDatum->AddModifier(XCAFDimTolObjects_DatumSingleModif_Translation);
    aDatum->SetModifierWithValue(XCAFDimTolObjects_DatumModifWithValue_Distance, 2.5);
    aDatum->SetPosition(2);
    aDatum->IsDatumTarget(Standard_True);
    aDatum->SetDatumTargetType(XCAFDimTolObjects_DatumTargetType_Area);
    aDatum->SetDatumTargetNumber(4);
    aDatum->SetDatumTargetAxis(gp_Ax2(gp_Pnt(0, 1, 0), gp_Dir(1, 0, 0), gp_Dir(0, 0, 1)));
    aDatum->SetDatumTargetLength(3.5);
    aDatum->SetDatumTargetWidth(1.25);
    XCAFDoc_Datum::Set(aDatumLabel)->SetObject(aDatum);

    const TDF_Label aTolLabel = aDimTols->AddGeomTolerance();
    quorvane::handle<XCAFDimTolObjects_GeomToleranceObject> aTol = new XCAFDimTolObjects_GeomToleranceObject();
    aTol->SetType(XCAFDimTolObjects_GeomToleranceType_TotalRunout);
    aTol->SetTypeOfValue(XCAFDimTolObjects_GeomToleranceTypeValue_Diameter);
    aTol->SetValue(0.02);
    aTol->SetMaterialRequirementModifier(XCAFDimTolObjects_GeomToleranceMatReqModif_L);
    aTol->SetZoneModifier(XCAFDimTolObjects_GeomToleranceZoneModif_Projected);
    aTol->SetValueOfZoneModifier(1.5);
    aTol->AddModifier(XCAFDimTolObjects_GeomToleranceModif_All_Over);
    aTol->SetMaxValueModifier(0.75);
    aTol->SetAxis(gp_Ax2(gp_Pnt(5, 5, 5), gp_Dir(0, 1, 0), gp_Dir(0, 0, 1)));
    aTol->SetAffectedPlane(gp_Pln(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1)), XCAFDimTolObjects_ToleranceZoneAffectedPlane_Intersection);
    XCAFDoc_GeomTolerance::Set(aTolLabel)->SetObject(aTol);
    aDimTols->SetGeomTolerance(aPart, aTolLabel);
    aDimTols->SetDatumToGeomTol(aDatumLabel, aTolLabel);
    quorvane::handle<TColStd_HArray1OfReal> aDimTolValues = new TColStd_HArray1OfReal(1, 2);
    aDimTolValues->SetValue(1, 0.5);
    aDimTolValues->SetValue(2, -0.5);
    aDimTols->SetDimTol(aPart, aDimTols->AddDimTol(3, aDimTolValues, text("old"), text("old style")));

    // A view and a clipping plane.
    const TDF_Label aPlaneLabel = XCAFDoc_DocumentTool::ClippingPlaneTool(aMain)->AddClippingPlane(
      gp_Pln(gp_Pnt(0, 0, 2), gp_Dir(0, 0, -1)), TCollection_ExtendedString("cut"), Standard_True);
    const quorvane::handle<XCAFDoc_ViewTool> aViews = XCAFDoc_DocumentTool::ViewTool(aMain);
    const TDF_Label aViewLabel = aViews->AddView();
    quorvane::handle<XCAFView_Object> aView = new XCAFView_Object();
    aView->SetName(text("Front"));
    aView->SetType(XCAFView_ProjectionType_Central);
    aView->SetProjectionPoint(gp_Pnt(0, -10, 0));
    aView->SetViewDirection(gp_Dir(0, 1, 0));
    aView->SetUpDirection(gp_Dir(0, 0, 1));
    aView->SetZoomFactor(2.0);
    aView->SetWindowHorizontalSize(640);
    aView->SetWindowVerticalSize(480);
    aView->SetFrontPlaneDistance(0.5);
    aView->SetViewVolumeSidesClipping(Standard_True);
    aView->SetClippingExpression(text("cut"));
    aView->CreateGDTPoints(2);
    aView->SetGDTPoint(1, gp_Pnt(1, 0, 0));
    aView->SetGDTPoint(2, gp_Pnt(0, 1, 0));
    XCAFDoc_View::Set(aViewLabel)->SetObject(aView);
    TDF_LabelSequence aViewShapes, aViewGdts, aViewPlanes;
    aViewShapes.Append(aPart);
    aViewGdts.Append(aDimLabel);
    aViewPlanes.Append(aPlaneLabel);
    aViews->SetView(aViewShapes, aViewGdts, aViewLabel);
    aViews->SetClippingPlanes(aViewPlanes, aViewLabel);

    // Validation properties and the length unit.
    XCAFDoc_Centroid::Set(aPart, gp_Pnt(0.5, 0.5, 0.5));
    XCAFDoc_Area::Set(aPart, 6.0);
    XCAFDoc_Volume::Set(aPart, 1.0);
    XCAFDoc_DocumentTool::SetLengthUnit(theDocument, 0.001);

    // Standard attributes: lights, named data, arrays, strings, references.
    TDF_Label aLight;
    TDF_Tool::Label(theDocument->GetData(), LightsEntry(), aLight, Standard_True);
    const quorvane::handle<TDataStd_RealArray> aLightArray = TDataStd_RealArray::Set(aLight, 1, 17);
    for (int i = 1; i <= 17; ++i)
      aLightArray->SetValue(i, 0.125 * i);
    const TDF_Label aStd = aMain.FindChild(20);
    TDataStd_Integer::Set(aStd, -42);
    TDataStd_Real::Set(aStd, 1.0 / 3.0);
    TDataStd_Comment::Set(aStd, "comment\twith tab");
    TDataStd_AsciiString::Set(aStd, "ascii & <text>");
    TDataStd_UAttribute::Set(aStd, Standard_GUID("12345678-1234-5678-9abc-def012345678"));
    TDataStd_Integer::Set(aStd, Standard_GUID("aaaaaaaa-1111-2222-3333-444444444444"), 7);
    const quorvane::handle<TDataStd_IntegerArray> anInts = TDataStd_IntegerArray::Set(aStd, -1, 1, Standard_True);
    anInts->SetValue(-1, 5);
    anInts->SetValue(1, -5);
    const quorvane::handle<TDataStd_ByteArray> aByteArray = TDataStd_ByteArray::Set(aStd, 1, 2);
    aByteArray->SetValue(2, 255);
    const quorvane::handle<TDataStd_ExtStringArray> aStrings = TDataStd_ExtStringArray::Set(aStd, 1, 2);
    aStrings->SetValue(1, "one");
    aStrings->SetValue(2, TCollection_ExtendedString("\xE2\x82\xAC two", Standard_True));
    const quorvane::handle<TDataStd_NamedData> aNamed = TDataStd_NamedData::Set(aStd);
    aNamed->SetInteger("i", 3);
    aNamed->SetInteger("j", -3);
    aNamed->SetReal("r", 2.5);
    aNamed->SetString("s", "value");
    aNamed->SetByte("b", 200);
    quorvane::handle<TColStd_HArray1OfInteger> aNamedInts = new TColStd_HArray1OfInteger(1, 2);
    aNamedInts->SetValue(1, 10);
    aNamedInts->SetValue(2, 20);
    aNamed->SetArrayOfIntegers("ia", aNamedInts);
    quorvane::handle<TColStd_HArray1OfReal> aNamedReals = new TColStd_HArray1OfReal(0, 0);
    aNamedReals->SetValue(0, -0.5);
    aNamed->SetArrayOfReals("ra", aNamedReals);
    TDF_Reference::Set(aStd.FindChild(1), aPart);
    TDF_TagSource::Set(aStd)->Set(9);

    // A tree of its own, and a named shape of another evolution.
    const Standard_GUID aTreeID("bbbbbbbb-1111-2222-3333-444444444444");
    const quorvane::handle<TDataStd_TreeNode> aRootNode = TDataStd_TreeNode::Set(aStd.FindChild(2), aTreeID);
    for (int aTag = 5; aTag >= 3; --aTag)
      aRootNode->Append(TDataStd_TreeNode::Set(aStd.FindChild(aTag), aTreeID));
    TNaming_Builder aBuilder(aStd.FindChild(6));
    aBuilder.Modify(aBox, aBox.Moved(Translation(1, 1, 1)));
    aBuilder.Modify(TopoDS_Shape(), aBox.Reversed());
  }

  //! Compares what a read document must have kept of a Fill()ed one,
  //! through the attributes' own interfaces.
  inline void Check(const quorvane::handle<TDocStd_Document>& theExpected, const quorvane::handle<TDocStd_Document>& theRead)
  {
    const TDF_Label anExpMain = theExpected->Main(), aReadMain = theRead->Main();
    ASSERT_TRUE(XCAFDoc_DocumentTool::IsXCAFDocument(theRead));
    TDF_LabelSequence anExpFree, aReadFree;
    XCAFDoc_DocumentTool::ShapeTool(anExpMain)->GetFreeShapes(anExpFree);
    XCAFDoc_DocumentTool::ShapeTool(aReadMain)->GetFreeShapes(aReadFree);
    ASSERT_EQ(anExpFree.Length(), aReadFree.Length());
    // One comparator over all shapes: sharing between the free shapes counts too.
    BRepTools_TestShapes::Comparator aComparator;
    for (int i = 1; i <= anExpFree.Length(); ++i)
    {
      EXPECT_EQ(TDF_Tool::Entry(anExpFree(i)), TDF_Tool::Entry(aReadFree(i)));
      aComparator.Compare(XCAFDoc_ShapeTool::GetShape(anExpFree(i)), XCAFDoc_ShapeTool::GetShape(aReadFree(i)));
    }

    const TDF_Label aPart = XCAFDoc_DocumentTool::ShapesLabel(aReadMain).FindChild(1, Standard_False);
    quorvane::handle<TDataStd_Name> aName;
    ASSERT_TRUE(aPart.FindAttribute(TDataStd_Name::GetID(), aName));
    EXPECT_EQ(TCollection_AsciiString("Box \xC3\xA9t\xC3\xA9 <&\"'>\n2"), TCollection_AsciiString(aName->Get()));
    Quantity_ColorRGBA aColor;
    ASSERT_TRUE(XCAFDoc_DocumentTool::ColorTool(aReadMain)->GetColor(aPart, XCAFDoc_ColorSurf, aColor));
    EXPECT_EQ(0.5f, aColor.Alpha());
    EXPECT_EQ(0.75f, aColor.GetRGB().Rgb().b());
    TDF_LabelSequence aLayers;
    EXPECT_TRUE(XCAFDoc_DocumentTool::LayerTool(aReadMain)->GetLayers(aPart, aLayers));
    EXPECT_EQ(2, aLayers.Length());

    const TDF_Label aStd = aReadMain.FindChild(20, Standard_False);
    quorvane::handle<TDataStd_TreeNode> aRootNode;
    ASSERT_TRUE(aStd.FindChild(2).FindAttribute(Standard_GUID("bbbbbbbb-1111-2222-3333-444444444444"), aRootNode));
    int anExpectedTag = 5;
    for (quorvane::handle<TDataStd_TreeNode> aChild = aRootNode->First(); !aChild.IsNull(); aChild = aChild->Next())
      EXPECT_EQ(anExpectedTag--, aChild->Label().Tag());
    EXPECT_EQ(2, anExpectedTag);

    quorvane::handle<TNaming_NamedShape> aNamed;
    ASSERT_TRUE(aStd.FindChild(6).FindAttribute(TNaming_NamedShape::GetID(), aNamed));
    EXPECT_EQ(TNaming_MODIFY, aNamed->Evolution());
    ASSERT_EQ(2u, aNamed->Pairs().size());
    EXPECT_TRUE(aNamed->Pairs()[1].first.IsNull());
    EXPECT_EQ(TopAbs_REVERSED, aNamed->Pairs()[1].second.Orientation());
    // The named shapes of the part and of this label share the box's entities.
    EXPECT_TRUE(aNamed->Pairs()[0].first.IsPartner(XCAFDoc_ShapeTool::GetShape(aPart)));

    quorvane::handle<TDF_Reference> aRef;
    ASSERT_TRUE(aStd.FindChild(1).FindAttribute(TDF_Reference::GetID(), aRef));
    EXPECT_EQ(aPart, aRef->Get());

    TDF_Label aLight;
    TDF_Tool::Label(theRead->GetData(), LightsEntry(), aLight);
    quorvane::handle<TDataStd_RealArray> aLightArray;
    ASSERT_TRUE(aLight.FindAttribute(TDataStd_RealArray::GetID(), aLightArray));
    EXPECT_EQ(17, aLightArray->Length());
    EXPECT_EQ(0.125 * 17, aLightArray->Value(17));

    Standard_Real aUnit = 0.0;
    EXPECT_TRUE(XCAFDoc_DocumentTool::GetLengthUnit(theRead, aUnit));
    EXPECT_EQ(0.001, aUnit);
  }
}

#endif
