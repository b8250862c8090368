// The display panel's property section rebuilt from the document: groups
// only for lists that are not empty, step suffixes, the previous document's
// groups dropped, and the choices QML is told to select.

#include "CmdTestItem.h"
#include "../viewer/Viewer_Sample_TestTools.h"

#include <CmdUpdateDisplayModel.h>

namespace
{
  struct CmdUpdateDisplayModelTest : public ::testing::Test
  {
    CmdTest::CmdTestItem myItem{false};

    int run()
    {
      quorvane::handle<CmdUpdateDisplayModel> aCmd = new CmdUpdateDisplayModel(&myItem);
      return aCmd->Perform();
    }

    //! "id=name" of every choice of the properties section, groups followed by their entries.
    QStringList propertyRows() const
    {
      QStringList aRows;
      for (const DisplayItem* aChild : myItem.Display.propertiesItem()->Children)
      {
        aRows << aChild->Id + "=" + aChild->Name.ToCString();
        for (const DisplayItem* anEntry : aChild->Children)
          aRows << anEntry->Id + "=" + anEntry->Name.ToCString();
      }
      return aRows;
    }

    QStringList selectedIds() const
    {
      QStringList anIds;
      for (const QModelIndex& anIndex : myItem.DisplayModes.back())
        anIds << myItem.Display.getId(anIndex);
      return anIds;
    }

    void newDocument() { myItem.Doc = new ZelDocument(myItem.Doc->Application()); }
  };

  const QStringList THE_FIXED_ROWS = {"none_property_id=None", "material_property_id=Material",
                                      "texture_property_id=Texture [N/A]"};
} // namespace

TEST_F(CmdUpdateDisplayModelTest, GroupsFromTheDocument)
{
  CmdTest::addMeshWithProperties(
    *myItem.Doc, {CmdTest::makeProperty("temperature", MeshData_Property::MappingType_Nodal, 0, 1, 0, 0.5),
                  CmdTest::makeProperty("temperature", MeshData_Property::MappingType_Nodal, 0, 1, 1, 1.0),
                  CmdTest::makeProperty("thickness", MeshData_Property::MappingType_Elemental, 0, 1)});
  ASSERT_EQ(0, run());
  EXPECT_EQ(THE_FIXED_ROWS + QStringList({"group_nodalprops=Nodal", "group_nodalprops_0=temperature [0:0.5]",
                                          "group_nodalprops_1=temperature [1:1]", "group_elemprops=Elemental",
                                          "group_elemprops_0=thickness"}),
            propertyRows());

  // the next document has none: its groups go
  newDocument();
  ASSERT_EQ(0, run());
  EXPECT_EQ(THE_FIXED_ROWS, propertyRows());
}

TEST_F(CmdUpdateDisplayModelTest, ChoicesToSelect)
{
  const struct
  {
    const char* Name;
    const char* ModeId;     //!< current before the run
    const char* PropertyId; //!< current before the run
    bool HasNodal;          //!< the document carries one nodal property
    QStringList Selected;
    const char* PropertyAfter;
  } THE_CASES[] = {
    {"first import", "", "", false, {"smoothshaded_id", "texture_property_id"}, "texture_property_id"},
    {"choices kept", "shaded_id", "none_property_id", true, {"shaded_id", "none_property_id"}, "none_property_id"},
    {"property still there", "shaded_id", "group_nodalprops_0", true, {"shaded_id", "group_nodalprops_0"},
     "group_nodalprops_0"},
    {"property of the previous document", "wireframe_id", "group_nodalprops_0", false,
     {"wireframe_id", "texture_property_id"}, "texture_property_id"},
    {"unknown choice", "wireframe_id", "something_else", false, {"wireframe_id"}, "something_else"},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    newDocument();
    if (aCase.HasNodal)
      CmdTest::addMeshWithProperties(*myItem.Doc,
                                     {CmdTest::makeProperty("p", MeshData_Property::MappingType_Nodal, 0, 1)});
    myItem.Display.CurrentDisplayModeId = aCase.ModeId;
    myItem.Display.CurrentPropertyId = aCase.PropertyId;
    ASSERT_EQ(0, run());
    EXPECT_EQ(aCase.Selected, selectedIds());
    EXPECT_EQ(QString(aCase.PropertyAfter), myItem.Display.CurrentPropertyId);
  }
}

TEST_F(CmdUpdateDisplayModelTest, NoDisplayModel)
{
  myItem.HasModels = false;
  EXPECT_EQ(1, run());
  EXPECT_TRUE(myItem.Calls.empty());
}

TEST_F(CmdUpdateDisplayModelTest, TimeStepsOfARealFile)
{
  myItem.Doc = Viewer_Sample_TestTools::ReadSample("msh/view5_v20_nodedata_elementdata.msh");
  ASSERT_FALSE(myItem.Doc.IsNull());
  ASSERT_EQ(0, run());
  const QStringList aRows = propertyRows();
  const int aNodal = aRows.indexOf("group_nodalprops=Nodal");
  ASSERT_GE(aNodal, 0) << aRows.join(" | ").toStdString();
  EXPECT_EQ(QStringList({"group_nodalprops_0=Nodal scalar map [0:1000]", "group_nodalprops_1=Nodal scalar map [1:2000]",
                         "group_nodalprops_2=Nodal scalar map [2:3000]"}),
            aRows.mid(aNodal + 1, 3));
  EXPECT_TRUE(aRows.contains("group_elemprops=Elemental")) << aRows.join(" | ").toStdString();
}
