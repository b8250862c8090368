#include "CmdTestItem.h"

#include "../ImportExport/ImportExportTestTools.h"

#include <CmdApplyOption.h>
#include <OptionListModelImportExport.h>
#include <PersistentSettings.h>
#include <UnitsTools.h>
#include <ZelImportExport.h>

#include <BRep_Tool.hxx>
#include <Interface_Static.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QSettings>
#include <QTemporaryDir>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
  //! The kernel value each choice of a row must give, choices in page order
  //! (combo index, slider value from its minimum, switch off then on).
  struct ExpectedRow
  {
    const char* Id;
    std::vector<int> Values;
  };

  const std::vector<int> THE_UNITS = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  const std::vector<int> THE_SWITCH = {0, 1};

  const ExpectedRow THE_MESH_AND_DOCUMENT_ROWS[] = {
    {"xstep.gui.unit", THE_UNITS},
    {"xstep.quorvane.unit", THE_UNITS},
    {"write.gltf.trsfformat", {0, 1, 2}},
    {"write.gltf.forceuv", THE_SWITCH},
    {"read.jt.lod0", {0, 1, 2, 3, 4}},
    {"read.jt.prim2brep", THE_SWITCH},
    {"read.jt.primdedupl", THE_SWITCH},
    {"read.jt.smoothangle2", {0, 1, 2, 3, 4}},
    {"write.jt.nbgenlods0", {1, 2, 3, 4, 5}},
    {"read.ply.unit", THE_UNITS},
    {"write.ply.mode", {0, 1}},
    {"write.ply.discardnormals", THE_SWITCH},
    {"write.ply.unit", THE_UNITS},
    {"read.stl.smoothangle2", {0, 1, 2, 3, 4}},
    {"read.stl.unit", THE_UNITS},
    {"write.stl.unit", THE_UNITS},
    {"read.off.unit", THE_UNITS},
    {"write.off.unit", THE_UNITS},
    {"read.obj.unit", THE_UNITS},
    {"read.obj.cs1", {-1, 0, 1}},
    {"write.obj.unit", THE_UNITS},
    {"write.obj.cs1", {-1, 0, 1}},
    {"read.gmsh.unit", THE_UNITS},
    {"read.gmsh.splitsubmeshes", THE_SWITCH},
    {"write.gmsh.unit", THE_UNITS},
    {"read.dxf.anonymous.blocks", THE_SWITCH},
    {"read.dxf.textentities", THE_SWITCH},
    {"read.dxf.hatchentities", THE_SWITCH},
    {"write.dxf.version", {11, 12, 13, 14, 15}},
    {"write.dxf.acis.mode", THE_SWITCH},
    {"write.xbf.triangles", THE_SWITCH},
    {"write.xmlxcaf.compat670", THE_SWITCH},
  };

  const ExpectedRow THE_STEP_ROWS[] = {
    {"read.step.product.mode", {0, 1}},
    {"read.step.product.context", {1, 2, 3}},
    {"read.step.shape.repr", {1, 2, 3, 4, 5, 6, 7}},
    {"read.step.assembly.level", {1, 2, 3, 4}},
    {"read.step.shape.relationship", THE_SWITCH},
    {"read.step.shape.aspect", THE_SWITCH},
    {"read.stepcaf.codepage", {0, 1, 2, 3, 4, 5}},
    {"write.step.schema", {1, 2, 3, 4, 5}},
    {"write.surfacecurve.mode", THE_SWITCH},
    {"write.step.unit", THE_UNITS},
  };

  const ExpectedRow THE_IGES_ROWS[] = {
    {"read.iges.bspline.continuity", {0, 1, 2}},
    {"read.surfacecurve.mode", {0, 2, -2, 3, -3}},
    {"read.iges.onlyvisible", THE_SWITCH},
    {"write.iges.brep.mode", {0, 1}},
    {"write.iges.unit", THE_UNITS},
  };

  //! The item without a viewer: the exchange branch needs none.
  class ExchangeItem : public CmdTest::CmdTestItem
  {
  public:
    ExchangeItem() : CmdTest::CmdTestItem(false) {}
  };

  //! Every exchange parameter as the test found it, restored afterwards.
  class ExchangeTest : public ::testing::Test
  {
  protected:
    void SetUp() override
    {
      CmdTest::ensureApp();
      ZelImportExport::InitStatic();
      ASSERT_TRUE(myUserDir.isValid());
      QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, myUserDir.path());
      mySettings.reset(new PersistentSettings("Quorvane", "zel_exchange_options"));
      myPage.reset(new OptionListModelImportExport(mySettings.get()));
      for (int aRow = 0; aRow < myPage->rowCount(); ++aRow)
      {
        const std::string anId = rowId(aRow);
        if (Interface_Static::IsPresent(anId.c_str()))
          mySaved[anId] = Interface_Static::CVal(anId.c_str());
      }
    }

    void TearDown() override
    {
      myPage.reset();
      mySettings.reset();
      for (const auto& aSaved : mySaved)
        Interface_Static::SetCVal(aSaved.first.c_str(), aSaved.second.c_str());
    }

    std::string rowId(int theRow) const
    {
      return myPage->data(myPage->index(theRow, 0), OptionListModel::IDRole).toString().toStdString();
    }

    //! The row's choices as the page hands them to the command.
    QVariantList choices(const std::string& theId) const
    {
      const QModelIndex anIndex = myPage->findOptionIndex(QString::fromStdString(theId));
      const QString aKind = myPage->data(anIndex, OptionListModel::CtrlRole).toString();
      QVariantList aChoices;
      if (aKind == "switch")
      {
        aChoices << false << true;
      }
      else if (aKind == "combo")
      {
        for (int anIter = 0; anIter < myPage->data(anIndex, OptionListModel::ValuesListRole).toList().size(); ++anIter)
          aChoices << anIter;
      }
      else if (aKind == "slider")
      {
        for (int aValue = myPage->data(anIndex, OptionListModel::MinValueRole).toInt();
             aValue <= myPage->data(anIndex, OptionListModel::MaxValueRole).toInt(); ++aValue)
          aChoices << aValue;
      }
      return aChoices;
    }

    void apply(const QString& theId, const QVariant& theValue)
    {
      CmdApplyOption aCmd(&myItem, theId, theValue, CmdApplyOption::OptionGroup_Exchange);
      aCmd.onExchangeOptionChanged();
    }

    //! Each choice of each row sets the row's parameter to the expected
    //! value, without a message; the last choice first, so that a refused
    //! set never passes for an unchanged value.
    template <size_t N> void checkRows(const ExpectedRow (&theRows)[N])
    {
      for (const ExpectedRow& aRow : theRows)
      {
        SCOPED_TRACE(aRow.Id);
        ASSERT_TRUE(myPage->findOptionIndex(aRow.Id).isValid());
        ASSERT_FALSE(Interface_Static::Static(aRow.Id).IsNull()) << "not declared";
        const QVariantList aChoices = choices(aRow.Id);
        ASSERT_EQ(size_t(aChoices.size()), aRow.Values.size());
        for (int aChoice = aChoices.size() - 1; aChoice >= 0; --aChoice)
        {
          SCOPED_TRACE(aChoices[aChoice].toString().toStdString());
          const IETest::MessageRecorder aMessages;
          apply(aRow.Id, aChoices[aChoice]);
          EXPECT_EQ(Interface_Static::IVal(aRow.Id), aRow.Values[size_t(aChoice)]);
          EXPECT_TRUE(aMessages.Texts().empty()) << aMessages.Texts().front();
        }
      }
    }

    QTemporaryDir myUserDir;
    std::unique_ptr<PersistentSettings> mySettings;
    std::unique_ptr<OptionListModelImportExport> myPage;
    ExchangeItem myItem;
    std::map<std::string, std::string> mySaved;
  };

  //! Nodes and triangles of the meshes of a document's free shapes.
  struct MeshCounts
  {
    int Nodes = 0;
    int Triangles = 0;
  };

  MeshCounts countMeshes(const ZelDocument& theDoc)
  {
    MeshCounts aCounts;
    TDF_LabelSequence aLabels;
    XCAFDoc_DocumentTool::ShapeTool(theDoc.Document()->Main())->GetFreeShapes(aLabels);
    for (const TDF_Label& aLabel : aLabels)
    {
      for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(aLabel), TopAbs_FACE); anExp.More(); anExp.Next())
      {
        TopLoc_Location aLoc;
        const quorvane::handle<MeshData_Data> aMesh =
          quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc));
        if (!aMesh.IsNull())
        {
          int aTris = 0, aQuads = 0;
          aMesh->NbElements(aTris, aQuads);
          aCounts.Nodes += aMesh->myPositions.Length();
          aCounts.Triangles += aTris;
        }
      }
    }
    return aCounts;
  }
}

TEST_F(ExchangeTest, EveryRowIsTestedOnce)
{
  std::set<std::string> aTested;
  for (const ExpectedRow& aRow : THE_MESH_AND_DOCUMENT_ROWS)
    EXPECT_TRUE(aTested.insert(aRow.Id).second) << aRow.Id;
  for (const ExpectedRow& aRow : THE_STEP_ROWS)
    EXPECT_TRUE(aTested.insert(aRow.Id).second) << aRow.Id;
  for (const ExpectedRow& aRow : THE_IGES_ROWS)
    EXPECT_TRUE(aTested.insert(aRow.Id).second) << aRow.Id;
  std::set<std::string> aRows;
  for (int aRow = 0; aRow < myPage->rowCount(); ++aRow)
  {
    const std::string anId = rowId(aRow);
    if (anId.compare(0, 5, "group") != 0 && anId != "write.jt.version0")
      aRows.insert(anId);
  }
  EXPECT_EQ(aRows, aTested);
}

TEST_F(ExchangeTest, MeshAndDocumentRowsSetTheirParameters)
{
  checkRows(THE_MESH_AND_DOCUMENT_ROWS);
}

TEST_F(ExchangeTest, StepRowsSetTheirParameters)
{
  checkRows(THE_STEP_ROWS);
}

TEST_F(ExchangeTest, IgesRowsSetTheirParameters)
{
  checkRows(THE_IGES_ROWS);
}

TEST_F(ExchangeTest, ValuesOutsideTheChoices)
{
  const struct
  {
    const char* Name;
    const char* Id;
    QVariant Value;
    int Expected;
  } THE_CASES[] = {
    {"edge representation past its last choice", "read.surfacecurve.mode", 5, 0},
    {"edge representation below its first choice", "read.surfacecurve.mode", -1, 0},
    {"switch given as a number", "write.gltf.forceuv", 1, 1},
    {"switch given as text", "write.gltf.forceuv", "true", 1},
    {"two-choice combo read as a switch", "write.ply.mode", 2, 1},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    // Start from a value the case must change.
    Interface_Static::SetIVal(aCase.Id, aCase.Expected == 0 ? 2 : 0);
    apply(aCase.Id, aCase.Value);
    EXPECT_EQ(Interface_Static::IVal(aCase.Id), aCase.Expected);
  }
}

TEST_F(ExchangeTest, RowsWithoutParameterAndUnknownIds)
{
  const struct
  {
    const char* Name;
    QString Id;
    bool IsReported;
  } THE_CASES[] = {
    {"the JT version has no parameter", "write.jt.version0", false},
    {"ids compare case-sensitively", "read.stl.smoothAngle2", true},
    {"a declared parameter without a row", "read.maxprecision.mode", true},
    {"empty id", "", true},
    {"group header", "groupStlImport", true},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const std::string aStl = Interface_Static::CVal("read.stl.smoothangle2");
    const std::string aPrecision = Interface_Static::CVal("read.maxprecision.mode");
    const IETest::MessageRecorder aMessages;
    apply(aCase.Id, 0);
    EXPECT_FALSE(Interface_Static::IsPresent("write.jt.version0"));
    EXPECT_EQ(aStl, Interface_Static::CVal("read.stl.smoothangle2"));
    EXPECT_EQ(aPrecision, Interface_Static::CVal("read.maxprecision.mode"));
    if (aCase.IsReported)
    {
      ASSERT_EQ(aMessages.Texts().size(), 1u);
      EXPECT_EQ(aMessages.Texts()[0], "Internal Error. Unhandled exchange option \n" + aCase.Id.toStdString());
      EXPECT_EQ(aMessages.Gravities()[0], Message_Fail);
    }
    else
    {
      EXPECT_TRUE(aMessages.Texts().empty());
    }
    EXPECT_TRUE(myItem.PmiFactors.empty());
  }
}

TEST_F(ExchangeTest, ParameterUndeclaredOrRefused)
{
  const struct
  {
    const char* Name;
    const char* Param;
    int Value;
    std::vector<std::string> Warnings;
  } THE_CASES[] = {
    {"undeclared", "read.nosuch.option", 1,
     {"param read.nosuch.option is not initialized", "param read.nosuch.option command returned false"}},
    {"above the slider's bounds", "write.jt.nbgenlods0", 6, {"param write.jt.nbgenlods0 command returned false"}},
    {"outside the enumeration", "write.dxf.version", 19, {"param write.dxf.version command returned false"}},
    {"accepted", "write.dxf.version", 12, {}},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const std::string aBefore = Interface_Static::CVal(aCase.Param);
    const IETest::MessageRecorder aMessages;
    CmdApplyOption::changeExchangeParameter(aCase.Param, aCase.Value);
    EXPECT_EQ(aMessages.Texts(), aCase.Warnings);
    for (const Message_Gravity aGravity : aMessages.Gravities())
      EXPECT_EQ(aGravity, Message_Warning);
    if (aCase.Warnings.empty())
      EXPECT_EQ(Interface_Static::IVal(aCase.Param), aCase.Value);
    else
      EXPECT_EQ(aBefore, Interface_Static::CVal(aCase.Param));
  }
  EXPECT_FALSE(Interface_Static::IsPresent("read.nosuch.option"));
}

TEST_F(ExchangeTest, UnitRowsFormatLengthsAndScalePmi)
{
  // Units by page index: 1 MM, 2 "??", 5 M, 9 CM; the display unit stays CM from the third row on.
  const struct
  {
    const char* Name;
    const char* Id;
    int Index;
    bool IsPmiUpdated;
    double Factor;
    int FormatChanges;
    int Invalidations;
  } THE_CASES[] = {
    {"undefined display unit shows the system unit", "xstep.gui.unit", 2, true, 1.0, 1, 1},
    {"display in metres", "xstep.gui.unit", 5, true, 0.001, 1, 1},
    {"no PMI presentation changed", "xstep.gui.unit", 9, false, 0.1, 1, 0},
    {"system unit in metres", "xstep.quorvane.unit", 5, false, 100.0, 0, 0},
    {"the same system unit again", "xstep.quorvane.unit", 5, true, 100.0, 0, 1},
    {"system and display unit alike", "xstep.quorvane.unit", 9, false, 1.0, 0, 0},
  };
  UnitsTools::SetStaticOptionUnits("xstep.quorvane.unit", LengthUnit_MM);
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    myItem.PmiFactors.clear();
    myItem.PmiFactorsLocked = 0;
    myItem.FormatChanges = 0;
    myItem.Calls.clear();
    myItem.IsPmiUpdated = aCase.IsPmiUpdated;
    apply(aCase.Id, aCase.Index);
    EXPECT_EQ(Interface_Static::IVal(aCase.Id), aCase.Index + 1);
    ASSERT_EQ(myItem.PmiFactors.size(), 1u);
    EXPECT_NEAR(myItem.PmiFactors[0], aCase.Factor, 1e-12);
    EXPECT_EQ(myItem.PmiFactorsLocked, 1);
    EXPECT_EQ(myItem.FormatChanges, aCase.FormatChanges);
    EXPECT_EQ(myItem.calls("invalidateView"), aCase.Invalidations);
  }
}

TEST_F(ExchangeTest, OtherRowsLeaveLengthsAndPmi)
{
  apply("read.stl.unit", 5);
  apply("write.ply.mode", 1);
  EXPECT_TRUE(myItem.PmiFactors.empty());
  EXPECT_EQ(myItem.FormatChanges, 0);
  EXPECT_EQ(myItem.calls("invalidateView"), 0);
}

// The page announces a changed row, the command sets its parameter, and
// the next conversion reads or writes by it.
TEST_F(ExchangeTest, PageRowsSteerARealConversion)
{
  QObject::connect(myPage.get(), &OptionListModel::optionChanged, [this](const QString& theId, const QVariant& theValue) {
    apply(theId, theValue);
  });
  const auto importStl = [this]() {
    const quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
    const quorvane::handle<ZelImport> aReader =
      ZelImportExport::NewImportTool(FileFormat_STL, aDoc, quorvane::handle<Prs3d_Drawer>(), -1);
    EXPECT_TRUE(aReader->perform((std::string(ZELVORA_SAMPLES) + "/stl/Spider_binary.stl").c_str(), nullptr, false));
    return aDoc;
  };

  // "No merging" keeps three nodes per triangle; each wider angle merges at least as much.
  std::vector<int> aNodes;
  quorvane::handle<ZelDocument> aMerged;
  for (const int anIndex : {0, 1, 4, 3, 2})
  {
    SCOPED_TRACE(anIndex);
    ASSERT_TRUE(myPage->setOptionValue(QString("read.stl.smoothangle2"), anIndex));
    aMerged = importStl();
    const MeshCounts aCounts = countMeshes(*aMerged);
    EXPECT_EQ(aCounts.Triangles, 1368);
    aNodes.resize(5);
    aNodes[size_t(anIndex)] = aCounts.Nodes;
  }
  EXPECT_EQ(aNodes[0], 3 * 1368);
  EXPECT_LT(aNodes[2], aNodes[0]);
  for (size_t anIndex = 1; anIndex < aNodes.size(); ++anIndex)
    EXPECT_LE(aNodes[anIndex], aNodes[anIndex - 1]) << anIndex;
  EXPECT_GT(aNodes[4], 0);

  const IETest::TempDir aDir;
  for (const int aMode : {1, 0})
  {
    SCOPED_TRACE(aMode);
    ASSERT_TRUE(myPage->setOptionValue(QString("write.ply.mode"), aMode));
    const quorvane::handle<ZelExport> aWriter = ZelImportExport::NewExportTool(
      FileFormat_PLY, aMerged, quorvane::handle<AIS_InteractiveContext>(), ZelExport::PartsFilter_All);
    ASSERT_TRUE(aWriter->Perform(aDir("spider.ply"), nullptr));
    const std::string aText = IETest::ReadFile(aDir.Path() / "spider.ply");
    EXPECT_EQ(aText.find(aMode == 1 ? "ply\nformat ascii 1.0\n" : "ply\nformat binary_little_endian 1.0\n"), 0u);
    EXPECT_NE(aText.find("element face 1368\n"), std::string::npos);
  }
}
