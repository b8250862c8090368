// Display modes and shown properties: the aspect and kernel mode each mode
// asks for with and without the driver's flat shading and mesh edges, the
// property choices and the colour scale they report, the wireframe and
// last-shaded switches, nothing redrawn for a repeated choice, and the
// seven modes drawing seven different pictures of a real model.

#include "CmdTestItem.h"
#include "../viewer/Viewer_Sample_TestTools.h"

#include <CmdDisplayMode.h>
#include <CmdUpdateDisplayModel.h>

#include <Graphic3d_AspectFillArea3d.hxx>
#include <Image_AlienPixMap.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <set>

namespace
{
  struct CmdDisplayModeTest : public CmdTest::ItemTest
  {
    DisplayItem* item(const QString& theId) const
    {
      const QModelIndex anIndex = myItem->Display.findIndex(theId, QModelIndex());
      return anIndex.isValid() ? static_cast<DisplayItem*>(anIndex.internalPointer()) : nullptr;
    }

    QString idOf(const QModelIndex& theIndex) const { return myItem->Display.getId(theIndex); }

    int run(const QString& theModeId, const QString& thePropId = QString())
    {
      const DisplayItem* aMode = theModeId.isEmpty() ? nullptr : item(theModeId);
      const DisplayItem* aProp = thePropId.isEmpty() ? nullptr : item(thePropId);
      EXPECT_TRUE(theModeId.isEmpty() || aMode != nullptr) << theModeId.toStdString();
      EXPECT_TRUE(thePropId.isEmpty() || aProp != nullptr) << thePropId.toStdString();
      quorvane::handle<CmdDisplayMode> aCmd = new CmdDisplayMode(myItem.get(), aMode, aProp);
      return aCmd->Perform();
    }

    int runSwitch(CmdDisplayMode::SwitchDispMode theSwitch)
    {
      quorvane::handle<CmdDisplayMode> aCmd = new CmdDisplayMode(myItem.get(), theSwitch);
      return aCmd->Perform();
    }

    VelkDefaultStyle& style() const { return *myItem->Viewer->DefaultStyle(); }

    //! Shows the leaves of theDoc from theOrientation, fitted, without indicator.
    void showDocument(const quorvane::handle<ZelDocument>& theDoc, V3d_TypeOfOrientation theOrientation)
    {
      myItem->Viewer->setTrihedronVisible(VelkViewer::ViewCubeMode_None);
      myItem->Viewer->viewerUpdateTrihedron();
      Viewer_Sample_TestTools::ShowLeaves(myItem->Viewer->Context(), theDoc);
      myItem->Viewer->View()->SetProj(theOrientation);
      myItem->Viewer->View()->FitAll(0.01, false);
    }

    //! The view's pixels after the pending updates, 160 x 120.
    std::string picture() const
    {
      ctx().PendingUpdatePerform();
      Image_AlienPixMap aPixMap;
      V3d_ImageDumpOptions aParams;
      aParams.Width = 160;
      aParams.Height = 120;
      aParams.BufferType = Graphic3d_BT_RGBA;
      EXPECT_TRUE(myItem->Viewer->View()->ToPixMap(aPixMap, aParams));
      return std::string(reinterpret_cast<const char*>(aPixMap.Data()), aPixMap.SizeBytes());
    }
    const Graphic3d_AspectFillArea3d& aspect() const { return *style().ShadingAspect()->Aspect(); }
  };

  QString modeId(DisplayModel::DisplayMode theMode) { return DisplayModel::DisplayModeId(theMode); }
} // namespace

TEST_F(CmdDisplayModeTest, ModesWithAndWithoutDriverSupport)
{
  const struct
  {
    const char* Name;
    DisplayModel::DisplayMode Mode;
    bool HasMeshEdges, NoMeshEdges, HasFlat, NoFlat;
    int KernelMode;
    Aspect_InteriorStyle Interior;
    Graphic3d_TypeOfShadingModel Shading;
    bool ToDrawEdges;
    float EdgeAlpha, EdgeWidth; //!< checked when edges are drawn
  } THE_CASES[] = {
    {"wireframe", DisplayModel::DisplayMode_Wireframe, true, false, true, false, 0, Aspect_IS_SOLID,
     Graphic3d_TOSM_DEFAULT, false, 0, 0},
    {"hollow mesh", DisplayModel::DisplayMode_HollowMesh, true, false, true, false, 3, Aspect_IS_EMPTY,
     Graphic3d_TOSM_DEFAULT, true, 1.0f, 2.0f},
    {"hollow mesh without mesh edges", DisplayModel::DisplayMode_HollowMesh, false, false, true, false, 1,
     Aspect_IS_SOLID, Graphic3d_TOSM_DEFAULT, false, 0, 0},
    {"flat shading", DisplayModel::DisplayMode_Shading, true, false, true, false, 3, Aspect_IS_SOLID,
     Graphic3d_TOSM_FACET, false, 0, 0},
    {"flat shading disallowed", DisplayModel::DisplayMode_Shading, true, false, true, true, 2, Aspect_IS_SOLID,
     Graphic3d_TOSM_DEFAULT, false, 0, 0},
    {"flat shading unsupported", DisplayModel::DisplayMode_Shading, true, false, false, false, 2, Aspect_IS_SOLID,
     Graphic3d_TOSM_DEFAULT, false, 0, 0},
    {"smooth shading", DisplayModel::DisplayMode_SmoothShading, true, false, true, false, 3, Aspect_IS_SOLID,
     Graphic3d_TOSM_DEFAULT, false, 0, 0},
    {"shaded with edges", DisplayModel::DisplayMode_EdgeShading, true, false, true, false, 4, Aspect_IS_SOLID,
     Graphic3d_TOSM_DEFAULT, false, 0, 0},
    {"mesh edges", DisplayModel::DisplayMode_MeshWireframe, true, false, true, false, 3, Aspect_IS_SOLID,
     Graphic3d_TOSM_DEFAULT, true, 1.0f, 2.0f},
    {"mesh edges disallowed", DisplayModel::DisplayMode_MeshWireframe, true, true, true, false, 5, Aspect_IS_SOLID,
     Graphic3d_TOSM_DEFAULT, false, 0, 0},
    {"shrunk", DisplayModel::DisplayMode_Shrink, true, false, true, false, 3, Aspect_IS_SOLID, Graphic3d_TOSM_FACET,
     true, 0.0f, 4.0f},
    {"shrunk without mesh edges", DisplayModel::DisplayMode_Shrink, false, false, true, false, 6, Aspect_IS_SOLID,
     Graphic3d_TOSM_FACET, false, 0, 0},
    {"shrunk without either", DisplayModel::DisplayMode_Shrink, false, false, false, false, 6, Aspect_IS_SOLID,
     Graphic3d_TOSM_DEFAULT, false, 0, 0},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    SetUp();
    style().SetMeshEdgesAvailable(aCase.HasMeshEdges);
    style().SetDisallowMeshEdges(aCase.NoMeshEdges);
    style().SetFlatShadingAvailable(aCase.HasFlat);
    style().SetDisallowFlatShading(aCase.NoFlat);
    style().SetMeshEdgesWidth(2.0f);
    style().SetMeshShrinkWidth(4.0f);
    ASSERT_EQ(0, run(modeId(aCase.Mode)));
    EXPECT_EQ(aCase.KernelMode, ctx().DisplayMode());
    EXPECT_EQ(aCase.Interior, aspect().InteriorStyle());
    EXPECT_EQ(aCase.Shading, aspect().ShadingModel());
    EXPECT_EQ(aCase.ToDrawEdges, bool(aspect().ToDrawEdges()));
    if (aCase.ToDrawEdges)
    {
      EXPECT_EQ(aCase.EdgeAlpha, aspect().EdgeColorRGBA().Alpha());
      EXPECT_EQ(aCase.EdgeWidth, aspect().EdgeWidth());
    }
    EXPECT_EQ(int(aCase.Mode), style().LastDisplayMode());
    EXPECT_EQ(modeId(aCase.Mode), myItem->Display.CurrentDisplayModeId);
    const bool isShading = DisplayModel::IsShadingMode(aCase.Mode);
    EXPECT_EQ(isShading ? aCase.Mode : DisplayModel::DisplayMode_SmoothShading, myItem->Display.LastShadedDisplayMode);
  }
}

TEST_F(CmdDisplayModeTest, SameChoiceTwiceDoesNotRedraw)
{
  ASSERT_EQ(0, run(modeId(DisplayModel::DisplayMode_EdgeShading), "material_property_id"));
  EXPECT_EQ(1, myItem->calls("invalidateView"));
  ASSERT_EQ(0, run(modeId(DisplayModel::DisplayMode_EdgeShading), "material_property_id"));
  EXPECT_EQ(1, myItem->calls("invalidateView"));
  // capabilities are recomputed under the lock, QML hears of the scale after it
  EXPECT_EQ(2, myItem->calls("updatePrsCaps"));
  EXPECT_EQ(2, myItem->callsLocked("updatePrsCaps"));
  EXPECT_EQ(2, myItem->calls("propertyTypeChanged"));
  EXPECT_EQ(0, myItem->callsLocked("propertyTypeChanged"));
  EXPECT_EQ(0, myItem->callsLocked("invalidateView"));
}

TEST_F(CmdDisplayModeTest, WireframeAndBackToTheLastShadedMode)
{
  ASSERT_EQ(0, run(modeId(DisplayModel::DisplayMode_Shading), "material_property_id"));
  ASSERT_EQ(0, run(modeId(DisplayModel::DisplayMode_MeshWireframe)));
  ASSERT_EQ(0, runSwitch(CmdDisplayMode::SwitchDispMode_Wireframe));
  EXPECT_EQ(modeId(DisplayModel::DisplayMode_Wireframe), myItem->Display.CurrentDisplayModeId);
  ASSERT_EQ(2u, myItem->DisplayModes.back().size());
  EXPECT_EQ(modeId(DisplayModel::DisplayMode_Wireframe), idOf(myItem->DisplayModes.back().at(0)));
  EXPECT_EQ("material_property_id", idOf(myItem->DisplayModes.back().at(1)));

  ASSERT_EQ(0, runSwitch(CmdDisplayMode::SwitchDispMode_LastShaded));
  EXPECT_EQ(modeId(DisplayModel::DisplayMode_Shading), idOf(myItem->DisplayModes.back().at(0)));
  // the switch only moves the display window's choice
  EXPECT_EQ(int(DisplayModel::DisplayMode_MeshWireframe), style().LastDisplayMode());
  EXPECT_EQ(0, myItem->callsLocked("displayModesChanged"));

  // without a current property only the mode is selected
  myItem->Display.CurrentPropertyId.clear();
  ASSERT_EQ(0, runSwitch(CmdDisplayMode::SwitchDispMode_Wireframe));
  EXPECT_EQ(1, myItem->DisplayModes.back().size());
}

TEST_F(CmdDisplayModeTest, PropertiesAndTheirColourScale)
{
  const quorvane::handle<MeshData_ScalarProperty> anIntensity =
    CmdTest::makeProperty("intensity", MeshData_Property::MappingType_Nodal, 0.0, 10.0);
  const quorvane::handle<MeshData_ScalarProperty> anInverted =
    CmdTest::makeProperty("temperature", MeshData_Property::MappingType_Nodal, 1.0, 5.0);
  anInverted->myIsInversed = true;
  anInverted->myCSRangeFrom = 0.2;
  anInverted->myCSRangeTo = 0.7;
  const quorvane::handle<MeshData_ScalarProperty> aNoRange =
    CmdTest::makeProperty("pressure", MeshData_Property::MappingType_Nodal, 5.0, 1.0);
  const quorvane::handle<MeshData_ScalarProperty> aStress =
    CmdTest::makeProperty("stress", MeshData_Property::MappingType_Elemental, -1.0, 1.0);
  CmdTest::addMeshWithProperties(*myItem->Doc, {anIntensity, anInverted, aNoRange, aStress});
  quorvane::handle<CmdUpdateDisplayModel> anUpdate = new CmdUpdateDisplayModel(myItem.get());
  ASSERT_EQ(0, anUpdate->Perform());

  const struct
  {
    const char* Id;
    quorvane::handle<MeshData_ScalarProperty> Shown;
    bool ToShowMaterials, ToShowTextures;
    const char* MapId; //!< the surface choice remembered
    const char* Type;
    double Min, Max;
    bool IsInversed;
    double From, To;
  } THE_CASES[] = {
    {"none_property_id", nullptr, false, false, "none_property_id", "", 0, 0, false, 0, 1},
    {"material_property_id", nullptr, true, false, "material_property_id", "", 0, 0, false, 0, 1},
    {"texture_property_id", nullptr, true, true, "texture_property_id", "", 0, 0, false, 0, 1},
    {"group_nodalprops_0", anIntensity, true, false, "texture_property_id", "grayscale", 0, 10, false, 0, 1},
    {"group_nodalprops_1", anInverted, true, false, "texture_property_id", "bgr", 1, 5, true, 0.3, 0.8},
    {"group_nodalprops_2", aNoRange, true, false, "texture_property_id", "", 0, 0, false, 0, 1},
    {"group_elemprops_0", aStress, true, false, "texture_property_id", "bgr", -1, 1, false, 0, 1},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Id);
    ASSERT_EQ(0, run(modeId(DisplayModel::DisplayMode_SmoothShading), aCase.Id));
    EXPECT_EQ(aCase.Shown, style().DisplayedProperty());
    EXPECT_EQ(aCase.ToShowMaterials, style().ToShowMaterials());
    EXPECT_EQ(aCase.ToShowTextures, style().ToShowTextures());
    EXPECT_EQ(QString(aCase.Id), myItem->Display.CurrentPropertyId);
    EXPECT_EQ(QString(aCase.MapId), myItem->Display.MapPropertyId);
    const CmdTest::CmdTestItem::ColorScale& aScale = myItem->ColorScales.back();
    EXPECT_EQ(QString(aCase.Type), aScale.Type);
    EXPECT_DOUBLE_EQ(aCase.Min, aScale.Min);
    EXPECT_DOUBLE_EQ(aCase.Max, aScale.Max);
    EXPECT_EQ(aCase.IsInversed, aScale.IsInversed);
    EXPECT_NEAR(aCase.From, aScale.From, 1e-12);
    EXPECT_NEAR(aCase.To, aScale.To, 1e-12);
    // elemental values are drawn per facet
    EXPECT_EQ(aCase.Shown == aStress ? Graphic3d_TOSM_FACET : Graphic3d_TOSM_DEFAULT, aspect().ShadingModel());
  }

  // a choice naming a property the document no longer has shows none
  DisplayItem aStale("stale", "group_nodalprops_9", item("group_nodalprops"));
  quorvane::handle<CmdDisplayMode> aCmd = new CmdDisplayMode(myItem.get(), nullptr, &aStale);
  ASSERT_EQ(0, aCmd->Perform());
  EXPECT_TRUE(style().DisplayedProperty().IsNull());
  EXPECT_EQ(QString(), myItem->ColorScales.back().Type);
}

TEST_F(CmdDisplayModeTest, NothingToWorkOn)
{
  quorvane::handle<CmdDisplayMode> aNoItems = new CmdDisplayMode(myItem.get(), nullptr, nullptr);
  EXPECT_EQ(1, aNoItems->Perform());
  myItem->HasModels = false;
  EXPECT_EQ(1, run(modeId(DisplayModel::DisplayMode_SmoothShading)));
  EXPECT_EQ(1, runSwitch(CmdDisplayMode::SwitchDispMode_Wireframe));
  EXPECT_TRUE(myItem->Calls.empty());
}

TEST_F(CmdDisplayModeTest, NonPositiveEdgeWidthFailsAndReleasesTheLock)
{
  style().SetMeshEdgesAvailable(true);
  style().SetMeshEdgesWidth(0.0f);
  VelkViewer_TestTools::ScopedCollector aMessages;
  EXPECT_EQ(1, run(modeId(DisplayModel::DisplayMode_MeshWireframe)));
  EXPECT_EQ(1, aMessages->Count("Bad value for EdgeLineWidth"));
  EXPECT_FALSE(myItem->isLockHeld());
}

TEST_F(CmdDisplayModeTest, SevenModesDrawSevenPictures)
{
  const quorvane::handle<ZelDocument> aDoc = Viewer_Sample_TestTools::ReadSample("stl/Spider_binary.stl");
  ASSERT_FALSE(aDoc.IsNull());
  showDocument(aDoc, V3d_XposYnegZpos);
  std::set<std::string> aPictures;
  for (int aMode = 0; aMode < DisplayModel::DisplayMode_NB; ++aMode)
  {
    SCOPED_TRACE(aMode);
    ASSERT_EQ(0, run(modeId(DisplayModel::DisplayMode(aMode)), "material_property_id"));
    aPictures.insert(picture());
  }
  EXPECT_EQ(size_t(DisplayModel::DisplayMode_NB), aPictures.size());
}

TEST_F(CmdDisplayModeTest, NodalPropertyOfARealFileColoursTheModel)
{
  myItem->Doc = Viewer_Sample_TestTools::ReadSample("msh/view5_v20_nodedata_elementdata.msh");
  ASSERT_FALSE(myItem->Doc.IsNull());
  ASSERT_GE(myItem->Doc->NodalProperties().Length(), 1);
  showDocument(myItem->Doc, V3d_Zpos);
  quorvane::handle<CmdUpdateDisplayModel> anUpdate = new CmdUpdateDisplayModel(myItem.get());
  ASSERT_EQ(0, anUpdate->Perform());
  ASSERT_EQ(0, run(modeId(DisplayModel::DisplayMode_SmoothShading), "material_property_id"));
  const std::string aPlain = picture();
  ASSERT_EQ(0, run(modeId(DisplayModel::DisplayMode_SmoothShading), "group_nodalprops_0"));
  const quorvane::handle<MeshData_ScalarProperty>& aProp = myItem->Doc->NodalProperties().Value(0);
  EXPECT_EQ(aProp, style().DisplayedProperty());
  EXPECT_EQ(QString("bgr"), myItem->ColorScales.back().Type);
  EXPECT_DOUBLE_EQ(aProp->myMinValue, myItem->ColorScales.back().Min);
  EXPECT_DOUBLE_EQ(aProp->myMaxValue, myItem->ColorScales.back().Max);
  EXPECT_NE(aPlain, picture());
}
