// Display modes and properties on real files read by the import road: the
// property groups a Gmsh file with time steps gives and the colour scales
// its entries report, the grayscale of point intensities, the texture entry
// of a textured and then an untextured file, the seven modes on an OFF
// model with and without the driver's mesh edges and flat shading, display
// items whose ids name no property, and the long-lived switches run twice.

#include "CmdAppFixture.h"

#include <CmdDisplayMode.h>

#include <Graphic3d_AspectFillArea3d.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <VelkDefaultStyle.h>

#include <QSignalSpy>

namespace
{
  class CmdDisplayModeFilesTest : public CmdAppFixture
  {
  protected:
    //! Applies theModeId and thePropId (either may be empty) as the display window's choice does.
    int choose(const QString& theModeId, const QString& thePropId)
    {
      const DisplayItem* aMode = theModeId.isEmpty() ? nullptr : DisplayItemById(theModeId);
      const DisplayItem* aProp = thePropId.isEmpty() ? nullptr : DisplayItemById(thePropId);
      EXPECT_TRUE(theModeId.isEmpty() || aMode != nullptr) << theModeId.toStdString();
      EXPECT_TRUE(thePropId.isEmpty() || aProp != nullptr) << thePropId.toStdString();
      return RunOnce<CmdDisplayMode>(aMode, aProp);
    }

    //! The children of the properties section as "id=name".
    QStringList propertyEntries(const QString& theGroupId) const
    {
      QStringList aList;
      const DisplayItem* aGroup = DisplayItemById(theGroupId);
      if (aGroup == nullptr)
        return aList;
      for (const DisplayItem* aChild : aGroup->Children)
        aList.append(aChild->Id + "=" + QString::fromUtf8(aChild->Name.ToCString()));
      return aList;
    }

    VelkDefaultStyle& style() { return *Zel().DefaultStyle(); }
    const Graphic3d_AspectFillArea3d& aspect() { return *style().ShadingAspect()->Aspect(); }
  };

  //! One propertyTypeChanged.
  struct Scale
  {
    QString Type;
    double Min, Max;
    bool IsInversed;
    double From, To;
  };

  Scale lastScale(const QSignalSpy& theSpy)
  {
    const QList<QVariant>& anArgs = theSpy.last();
    return {anArgs.at(0).toString(), anArgs.at(1).toDouble(), anArgs.at(2).toDouble(),
            anArgs.at(3).toBool(),   anArgs.at(4).toDouble(), anArgs.at(5).toDouble()};
  }
}

TEST_F(CmdDisplayModeFilesTest, GmshTimeStepsGiveGroupsAndColourScales)
{
  ASSERT_TRUE(ImportSample("msh/view5_v20_nodedata_elementdata.msh"));
  const QStringList aNodal = propertyEntries("group_nodalprops");
  ASSERT_EQ(aNodal.size(), 3) << aNodal.join("; ").toStdString();
  EXPECT_EQ(QString::fromUtf8(DisplayItemById("group_nodalprops")->Name.ToCString()), "Nodal");
  const char* const THE_ENDINGS[] = {" [0:1000]", " [1:2000]", " [2:3000]"};
  for (int anIter = 0; anIter < 3; ++anIter)
  {
    EXPECT_TRUE(aNodal[anIter].startsWith(QString("group_nodalprops_%1=").arg(anIter))) << aNodal[anIter].toStdString();
    EXPECT_TRUE(aNodal[anIter].endsWith(THE_ENDINGS[anIter])) << aNodal[anIter].toStdString();
  }
  EXPECT_EQ(propertyEntries("group_elemprops").size(), 2);
  EXPECT_EQ(QString::fromUtf8(DisplayItemById("group_elemprops")->Name.ToCString()), "Elemental");
  EXPECT_EQ(DisplayItemById("group_texmaps"), nullptr);

  QSignalSpy aScales(&Zel(), &Zelvora::propertyTypeChanged);
  const struct
  {
    const char* Id;
    const ZelDocument::PropertyList& List;
    int Index;
  } THE_CASES[] = {
    {"group_nodalprops_0", Document()->NodalProperties(), 0},
    {"group_nodalprops_2", Document()->NodalProperties(), 2},
    {"group_elemprops_1", Document()->ElementalProperties(), 1},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Id);
    ASSERT_EQ(choose("smoothshaded_id", aCase.Id), 0);
    const quorvane::handle<MeshData_ScalarProperty>& aProp = aCase.List.Value(aCase.Index);
    EXPECT_EQ(style().DisplayedProperty(), aProp);
    const Scale aScale = lastScale(aScales);
    EXPECT_EQ(aScale.Type, "bgr");
    EXPECT_DOUBLE_EQ(aScale.Min, aProp->myMinValue);
    EXPECT_DOUBLE_EQ(aScale.Max, aProp->myMaxValue);
    EXPECT_EQ(Display().CurrentPropertyId, aCase.Id);
  }

  // The next file has no such property: the texture entry is chosen for it.
  QSignalSpy aChoices(&Zel(), &Zelvora::displayModesChanged);
  ASSERT_TRUE(ImportSample("stl/multibody.stl"));
  EXPECT_EQ(Display().CurrentPropertyId, "texture_property_id");
  EXPECT_EQ(DisplayItemById("group_nodalprops"), nullptr);
  ASSERT_FALSE(aChoices.isEmpty());
  const QModelIndexList aSelected = aChoices.last().at(0).value<QModelIndexList>();
  ASSERT_EQ(aSelected.size(), 2);
  EXPECT_EQ(Display().getId(aSelected.at(0)), "smoothshaded_id");
  EXPECT_EQ(Display().getId(aSelected.at(1)), "texture_property_id");
}

TEST_F(CmdDisplayModeFilesTest, PointIntensityIsGrayscale)
{
  ASSERT_TRUE(ImportSample("pts/site_56_8.pts"));
  const QStringList anEntries = propertyEntries("group_nodalprops");
  ASSERT_FALSE(anEntries.isEmpty());
  const int anIntensity = anEntries.indexOf(QRegExp("group_nodalprops_\\d+=intensity"));
  ASSERT_GE(anIntensity, 0) << anEntries.join("; ").toStdString();
  QSignalSpy aScales(&Zel(), &Zelvora::propertyTypeChanged);
  ASSERT_EQ(choose("smoothshaded_id", QString("group_nodalprops_%1").arg(anIntensity)), 0);
  EXPECT_EQ(lastScale(aScales).Type, "grayscale");
}

TEST_F(CmdDisplayModeFilesTest, TextureEntryFollowsTheFile)
{
  const struct
  {
    const char* File;
    const char* Name;
  } THE_FILES[] = {
    {"gltf/BoxTextured.glb", "Texture"},
    {"stl/Spider_binary.stl", "Texture [N/A]"},
    {"gltf/BoxTextured.glb", "Texture"},
  };
  for (const auto& aFile : THE_FILES)
  {
    SCOPED_TRACE(aFile.File);
    ASSERT_TRUE(ImportSample(aFile.File));
    const DisplayItem* aTexture = DisplayItemById("texture_property_id");
    ASSERT_NE(aTexture, nullptr);
    EXPECT_STREQ(aTexture->Name.ToCString(), aFile.Name);
    EXPECT_NE(DisplayItemById("none_property_id"), nullptr);
    EXPECT_NE(DisplayItemById("material_property_id"), nullptr);
  }
}

TEST_F(CmdDisplayModeFilesTest, SevenModesWithAndWithoutDriverSupport)
{
  ASSERT_TRUE(ImportSample("off/Wuson.off"));
  style().SetMeshEdgesWidth(2.0f);
  style().SetMeshShrinkWidth(3.0f);
  const Graphic3d_TypeOfShadingModel Default = Graphic3d_TOSM_DEFAULT, Facet = Graphic3d_TOSM_FACET;
  const struct
  {
    const char* Mode;
    bool IsSupported; //!< the driver draws mesh edges and flat shading
    int KernelMode;
    Aspect_InteriorStyle Interior;
    Graphic3d_TypeOfShadingModel Shading;
    bool ToDrawEdges;
    float EdgeAlpha, EdgeWidth; //!< checked when edges are drawn
  } THE_CASES[] = {
    {"wireframe_id", true, 0, Aspect_IS_SOLID, Default, false, 0, 0},
    {"hollow_mesh_id", true, 3, Aspect_IS_EMPTY, Default, true, 1.0f, 2.0f},
    {"shaded_id", true, 3, Aspect_IS_SOLID, Facet, false, 0, 0},
    {"smoothshaded_id", true, 3, Aspect_IS_SOLID, Default, false, 0, 0},
    {"edgeshaded_id", true, 4, Aspect_IS_SOLID, Default, false, 0, 0},
    {"meshwireframe_id", true, 3, Aspect_IS_SOLID, Default, true, 1.0f, 2.0f},
    {"shrink_id", true, 3, Aspect_IS_SOLID, Facet, true, 0.0f, 3.0f},
    {"wireframe_id", false, 0, Aspect_IS_SOLID, Default, false, 0, 0},
    {"hollow_mesh_id", false, 1, Aspect_IS_SOLID, Default, false, 0, 0},
    {"shaded_id", false, 2, Aspect_IS_SOLID, Default, false, 0, 0},
    {"smoothshaded_id", false, 3, Aspect_IS_SOLID, Default, false, 0, 0},
    {"edgeshaded_id", false, 4, Aspect_IS_SOLID, Default, false, 0, 0},
    {"meshwireframe_id", false, 5, Aspect_IS_SOLID, Default, false, 0, 0},
    {"shrink_id", false, 6, Aspect_IS_SOLID, Default, false, 0, 0},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(std::string(aCase.Mode) + (aCase.IsSupported ? " supported" : " unsupported"));
    style().SetMeshEdgesAvailable(aCase.IsSupported);
    style().SetFlatShadingAvailable(aCase.IsSupported);
    ASSERT_EQ(choose(aCase.Mode, "material_property_id"), 0);
    EXPECT_EQ(Context()->DisplayMode(), aCase.KernelMode);
    EXPECT_EQ(aspect().InteriorStyle(), aCase.Interior);
    EXPECT_EQ(aspect().ShadingModel(), aCase.Shading);
    EXPECT_EQ(bool(aspect().ToDrawEdges()), aCase.ToDrawEdges);
    if (aCase.ToDrawEdges)
    {
      EXPECT_EQ(aspect().EdgeColorRGBA().Alpha(), aCase.EdgeAlpha);
      EXPECT_EQ(aspect().EdgeWidth(), aCase.EdgeWidth);
    }
    EXPECT_EQ(Display().CurrentDisplayModeId, aCase.Mode);
    Frame(); // and the model draws in it
  }
}

TEST_F(CmdDisplayModeFilesTest, ItemIdsNamingNoPropertyShowNone)
{
  ASSERT_TRUE(ImportSample("msh/view5_v20_nodedata_elementdata.msh"));
  DisplayItem* aGroup = DisplayItemById("group_nodalprops");
  ASSERT_NE(aGroup, nullptr);
  QSignalSpy aScales(&Zel(), &Zelvora::propertyTypeChanged);
  const struct
  {
    const char* Name;
    const char* Id;
    int Index; //!< the nodal property shown; -1 none
  } THE_CASES[] = {
    {"valid", "group_nodalprops_1", 1},
    {"no number", "group_nodalprops_", -1},
    {"no separator", "group_nodalprops", -1},
    {"negative", "group_nodalprops_-1", -1},
    {"past the list", "group_nodalprops_3", -1},
    {"huge", "group_nodalprops_4294967297", -1},
    {"huger than any integer", "group_nodalprops_99999999999999999999999", -1},
    {"sign", "group_nodalprops_+1", -1},
    {"blank", "group_nodalprops_ 1", -1},
    {"trailing text", "group_nodalprops_1x", -1},
    {"other group's prefix", "group_elemprops_1", -1},
    {"valid again", "group_nodalprops_0", 0},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    DisplayItem anItem("entry", aCase.Id, aGroup);
    EXPECT_EQ(RunOnce<CmdDisplayMode>(nullptr, &anItem), 0);
    const Scale aScale = lastScale(aScales);
    if (aCase.Index < 0)
    {
      EXPECT_TRUE(style().DisplayedProperty().IsNull());
      EXPECT_EQ(aScale.Type, "");
      EXPECT_EQ(aScale.From, 0.0);
      EXPECT_EQ(aScale.To, 1.0);
    }
    else
    {
      EXPECT_EQ(style().DisplayedProperty(), Document()->NodalProperties().Value(aCase.Index));
      EXPECT_EQ(aScale.Type, "bgr");
    }
  }
}

TEST_F(CmdDisplayModeFilesTest, SwitchesRunTwiceBehaveTheSame)
{
  ASSERT_TRUE(ImportSample("off/Wuson.off"));
  ASSERT_EQ(choose("shaded_id", "material_property_id"), 0);
  QSignalSpy aChoices(&Zel(), &Zelvora::displayModesChanged);
  const struct
  {
    Zelvora::CmdId Id;
    const char* Mode;
  } THE_STEPS[] = {
    {Zelvora::CmdId_CmdDisplayMode_Wireframe, "wireframe_id"},
    {Zelvora::CmdId_CmdDisplayMode_Wireframe, "wireframe_id"},
    {Zelvora::CmdId_CmdDisplayMode_LastShaded, "shaded_id"},
    {Zelvora::CmdId_CmdDisplayMode_LastShaded, "shaded_id"},
  };
  for (const auto& aStep : THE_STEPS)
  {
    SCOPED_TRACE(aStep.Mode);
    const int aBefore = aChoices.count();
    EXPECT_TRUE(Run(aStep.Id));
    ASSERT_EQ(aChoices.count(), aBefore + 1);
    const QModelIndexList aSelected = aChoices.last().at(0).value<QModelIndexList>();
    ASSERT_EQ(aSelected.size(), 2);
    EXPECT_EQ(Display().getId(aSelected.at(0)), aStep.Mode);
    EXPECT_EQ(Display().getId(aSelected.at(1)), "material_property_id");
    EXPECT_EQ(Display().CurrentDisplayModeId, aStep.Mode);
  }
}
