#include "ModelsTestTools.h"

#include <DisplayModel.h>

#include <QTranslator>

using namespace ModelsTest;

namespace
{
  const int THE_NAME = DisplayModel::Role_Name;
  const int THE_ID = DisplayModel::Role_Id;

  QStringList childIds(const DisplayModel& theModel, const QModelIndex& theParent)
  {
    QStringList anIds;
    for (int aRow = 0; aRow < theModel.rowCount(theParent); ++aRow)
    {
      anIds.append(theModel.data(theModel.index(aRow, 0, theParent), THE_ID).toString());
    }
    return anIds;
  }

  //! The document's groups, as the display-model update command adds them.
  void addGroups(DisplayModel& theModel)
  {
    theModel.appendPropertyGroup(DisplayModel::PropertyName(DisplayModel::PropertyType_TextureMap),
                                 DisplayModel::PropertyId(DisplayModel::PropertyType_TextureMap), { "wood.png" });
    theModel.appendPropertyGroup(DisplayModel::PropertyName(DisplayModel::PropertyType_Nodal),
                                 DisplayModel::PropertyId(DisplayModel::PropertyType_Nodal),
                                 { "Temperature", "Pressure" });
  }

  class GermanTranslator : public QTranslator
  {
  public:
    QString translate(const char* theContext, const char* theSource, const char*, int) const override
    {
      return QByteArray(theContext) == "DisplayModel" && QByteArray(theSource) == "Wireframe" ? "Drahtgitter"
                                                                                                : QString();
    }
    bool isEmpty() const override { return false; }
  };
}

TEST(DisplayModelTest, DefaultTree)
{
  ensureApp();
  DisplayModel aModel;
  auto aTester = attachTester(&aModel);
  ASSERT_EQ(aModel.rowCount(), 2);
  EXPECT_EQ(childIds(aModel, QModelIndex()), QStringList({ "property_id", "display_mode_id" }));
  EXPECT_EQ(childIds(aModel, aModel.index(0, 0)),
            QStringList({ "none_property_id", "material_property_id", "texture_property_id" }));
  EXPECT_EQ(childIds(aModel, aModel.index(1, 0)),
            QStringList({ "hollow_mesh_id", "meshwireframe_id", "shrink_id", "wireframe_id", "shaded_id",
                          "smoothshaded_id", "edgeshaded_id" }));
  EXPECT_EQ(aModel.data(aModel.index(1, 0), THE_NAME).toString(), "Display Mode");
  EXPECT_EQ(aModel.data(aModel.index(2, 0, aModel.index(1, 0)), THE_NAME).toString(), "Mesh Shrinked");
  EXPECT_EQ(aModel.columnCount(), 2);
  EXPECT_EQ(aModel.rowCount(aModel.index(1, 1)), 0);
  EXPECT_EQ(aModel.CurrentDisplayModeId, "");
  EXPECT_EQ(aModel.LastShadedDisplayMode, DisplayModel::DisplayMode_SmoothShading);

  const QModelIndex aSmooth = aModel.findIndex("smoothshaded_id", QModelIndex());
  EXPECT_EQ(aSmooth.row(), 5);
  EXPECT_EQ(aModel.parent(aSmooth).row(), 1);
  // The empty identifier is the root's: the given parent comes back.
  EXPECT_FALSE(aModel.findIndex("", QModelIndex()).isValid());
  EXPECT_FALSE(aModel.findIndex("bogus", QModelIndex()).isValid());
  EXPECT_EQ(aModel.getId(aSmooth), "smoothshaded_id");
  EXPECT_EQ(aModel.getId(QModelIndex()), "");
  EXPECT_FALSE(aModel.data(aSmooth, Qt::DisplayRole).isValid());
  EXPECT_EQ(aModel.headerData(0, Qt::Horizontal, THE_NAME).toString(), "");
}

TEST(DisplayModelTest, NamesAndIdentifiers)
{
  ensureApp();
  const struct
  {
    DisplayModel::DisplayMode Mode;
    const char* Id;
    const char* Name;
    bool IsShading;
  } aModes[] = {
    { DisplayModel::DisplayMode_Wireframe, "wireframe_id", "Wireframe", false },
    { DisplayModel::DisplayMode_HollowMesh, "hollow_mesh_id", "Hollow Mesh", false },
    { DisplayModel::DisplayMode_Shading, "shaded_id", "Flat Shaded", true },
    { DisplayModel::DisplayMode_SmoothShading, "smoothshaded_id", "Smoothly Shaded", true },
    { DisplayModel::DisplayMode_EdgeShading, "edgeshaded_id", "Shaded with Edges", true },
    { DisplayModel::DisplayMode_MeshWireframe, "meshwireframe_id", "Mesh Edges", false },
    { DisplayModel::DisplayMode_Shrink, "shrink_id", "Mesh Shrinked", false },
    { DisplayModel::DisplayMode_NB, "display_mode_id", "Display Mode", false },
  };
  for (const auto& aCase : aModes)
  {
    EXPECT_EQ(DisplayModel::DisplayModeId(aCase.Mode), aCase.Id);
    EXPECT_STREQ(DisplayModel::DisplayModeName(aCase.Mode), aCase.Name);
    EXPECT_EQ(DisplayModel::IsShadingMode(aCase.Mode), aCase.IsShading) << aCase.Id;
  }
  EXPECT_TRUE(DisplayModel::DisplayModeId(DisplayModel::DisplayMode(8)).isNull());
  EXPECT_STREQ(DisplayModel::DisplayModeName(DisplayModel::DisplayMode(-1)), "");
  EXPECT_EQ(DisplayModel::PropertyId(DisplayModel::PropertyType_TextureMap), "group_texmaps");
  EXPECT_STREQ(DisplayModel::PropertyName(DisplayModel::PropertyType_NB), "Property");
  EXPECT_TRUE(DisplayModel::PropertyId(DisplayModel::PropertyType(7)).isNull());
  EXPECT_STREQ(DisplayModel::PropertyName(DisplayModel::PropertyType(7)), "");
}

TEST(DisplayModelTest, PropertyGroupsOfADocument)
{
  ensureApp();
  DisplayModel aModel;
  auto aTester = attachTester(&aModel);
  QSignalSpy anInsertSpy(&aModel, &QAbstractItemModel::rowsInserted);
  addGroups(aModel);
  ASSERT_EQ(anInsertSpy.count(), 2);
  EXPECT_EQ(anInsertSpy.at(1).at(0).toModelIndex(), aModel.index(0, 0));
  EXPECT_EQ(anInsertSpy.at(1).at(1).toInt(), 4);
  const QModelIndex aNodal = aModel.findIndex("group_nodalprops", QModelIndex());
  EXPECT_EQ(childIds(aModel, aNodal), QStringList({ "group_nodalprops_0", "group_nodalprops_1" }));
  EXPECT_EQ(aModel.data(aModel.index(1, 0, aNodal), THE_NAME).toString(), "Pressure");

  // Sections of items: a group child belongs to the properties section.
  DisplayItem* aChild = static_cast<DisplayItem*>(aModel.index(1, 0, aNodal).internalPointer());
  EXPECT_EQ(aChild->sectionItem(), aModel.propertiesItem());
  EXPECT_EQ(aModel.propertiesItem()->sectionItem(), aModel.propertiesItem());
  EXPECT_EQ(aModel.rootItem()->sectionItem(), aModel.rootItem());
  EXPECT_EQ(aChild->row(), 1);

  const QModelIndex aWire = aModel.findIndex("wireframe_id", QModelIndex());
  const struct
  {
    const char* Name;
    QModelIndex First;
    QModelIndex Last;
    bool IsCompetitive;
  } aCases[] = {
    { "two display modes", aWire, aModel.findIndex("shaded_id", QModelIndex()), true },
    { "a mode and a property", aWire, aModel.findIndex("material_property_id", QModelIndex()), false },
    { "a texture map and none", aModel.findIndex("group_texmaps_0", QModelIndex()),
      aModel.findIndex("none_property_id", QModelIndex()), true },
    { "a missing item", aWire, QModelIndex(), false },
  };
  for (const auto& aCase : aCases)
  {
    EXPECT_EQ(aModel.isCompetitive(aCase.First, aCase.Last), aCase.IsCompetitive) << aCase.Name;
  }

  QSignalSpy aResetSpy(&aModel, &QAbstractItemModel::modelReset);
  aModel.resetPropertiesItem(false);
  EXPECT_EQ(aResetSpy.count(), 1);
  EXPECT_EQ(childIds(aModel, aModel.index(0, 0)),
            QStringList({ "none_property_id", "material_property_id", "texture_property_id" }));
  EXPECT_EQ(aModel.data(aModel.index(2, 0, aModel.index(0, 0)), THE_NAME).toString(), "Texture [N/A]");
  aModel.resetPropertiesItem(true);
  EXPECT_EQ(aModel.data(aModel.index(2, 0, aModel.index(0, 0)), THE_NAME).toString(), "Texture");
  aModel.resetRootItem();
  EXPECT_EQ(aResetSpy.count(), 3);
}

TEST(DisplayModelTest, EditsAndTranslation)
{
  ensureApp();
  DisplayModel aModel;
  auto aTester = attachTester(&aModel);
  addGroups(aModel);
  QSignalSpy aDataSpy(&aModel, &QAbstractItemModel::dataChanged);
  const QModelIndex aWire = aModel.findIndex("wireframe_id", QModelIndex());
  GermanTranslator aTranslator;
  QCoreApplication::installTranslator(&aTranslator);
  aModel.updateTranslation();
  QCoreApplication::removeTranslator(&aTranslator);
  ASSERT_EQ(aDataSpy.count(), 3);
  EXPECT_EQ(aDataSpy.at(0).at(0).toModelIndex(), aModel.index(0, 0));
  EXPECT_EQ(aDataSpy.at(0).at(1).toModelIndex(), aModel.index(1, 1));
  EXPECT_EQ(aDataSpy.at(1).at(1).toModelIndex(), aModel.index(4, 0, aModel.index(0, 0)));
  EXPECT_EQ(aDataSpy.at(2).at(1).toModelIndex(), aModel.index(6, 0, aModel.index(1, 0)));
  EXPECT_EQ(aDataSpy.at(2).at(2).value<QVector<int>>(), QVector<int>({ THE_NAME }));

  QCoreApplication::installTranslator(&aTranslator);
  EXPECT_EQ(aModel.data(aWire, THE_NAME).toString(), "Drahtgitter");
  EXPECT_EQ(aModel.data(aModel.findIndex("shaded_id", QModelIndex()), THE_NAME).toString(), "Flat Shaded");
  QCoreApplication::removeTranslator(&aTranslator);

  aDataSpy.clear();
  EXPECT_TRUE(aModel.setData(aWire, "Lines", THE_NAME));
  EXPECT_TRUE(aModel.setData(aWire, "lines_id", THE_ID));
  EXPECT_FALSE(aModel.setData(aWire, "x", Qt::EditRole));
  EXPECT_FALSE(aModel.setData(QModelIndex(), "x", THE_ID));
  EXPECT_EQ(aDataSpy.count(), 2);
  EXPECT_EQ(aModel.data(aWire, THE_NAME).toString(), "Lines");
  EXPECT_EQ(aModel.findIndex("lines_id", QModelIndex()), aWire);
}
