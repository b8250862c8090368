#include "CmdAppFixture.h"

#include <CmdRename.h>
#include <ExportTool.h>

#include <TDF_Tool.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace
{
  TCollection_AsciiString utf8(const QString& theText)
  {
    return TCollection_AsciiString(theText.toUtf8().constData());
  }

  class CmdRenameTest : public CmdAppFixture
  {
  public:
    int rename(const QString& theProduct, const QString& theInstance, const QString& theEntry)
    {
      return RunOnce<CmdRename>(utf8(theProduct), utf8(theInstance), utf8(theEntry));
    }

    TDF_Label label(const QString& theEntry)
    {
      TDF_Label aLabel;
      TDF_Tool::Label(Document()->Document()->GetData(), utf8(theEntry), aLabel, false);
      return aLabel;
    }

    //! The label's name as stored in the document.
    QString docName(const TDF_Label& theLabel)
    {
      const TCollection_AsciiString aName = ZelDocument::ReadNameAttribute(theLabel);
      return QString::fromUtf8(aName.ToCString(), aName.Length());
    }

    QString treeEntry(const QModelIndex& theRow) { return Tree().data(theRow, TreeModel::Role_Entry).toString(); }

    //! Tree rows whose node refers to the same product as theRow's node.
    QModelIndexList rowsOfProduct(const TDF_Label& theProduct)
    {
      QModelIndexList aRows;
      for (const QModelIndex& aRow : Rows())
      {
        TDF_Label aRef;
        if (XCAFDoc_ShapeTool::GetReferredShape(label(treeEntry(aRow)), aRef) && aRef == theProduct)
          aRows.append(aRow);
      }
      return aRows;
    }

    //! Writes the document through the export task; true when it completed.
    bool exportTo(const QString& thePath)
    {
      ExportTool aTask(Document(), Context(), thePath, FileFormat_UNKNOWN, ZelExport::PartsFilter_All,
                       new ProgressIndicator(-1));
      return aTask.Perform() == TaskStatus_Completed;
    }
  };
}

// Renaming the product of one wheel of the truck renames it once in the
// document and on every wheel row; the name reaches a saved and reloaded
// document and the written glTF nodes.
TEST_F(CmdRenameTest, ProductOfOneWheelRenamesEveryWheel)
{
  ASSERT_TRUE(ImportSample("gltf/CesiumMilkTruck.glb"));
  // the product used by more than one node is the wheel
  QModelIndex aWheel;
  TDF_Label aProduct;
  for (const QModelIndex& aRow : Rows())
  {
    TDF_Label aRef;
    if (XCAFDoc_ShapeTool::GetReferredShape(label(treeEntry(aRow)), aRef) && rowsOfProduct(aRef).size() > 1)
    {
      aWheel = aRow;
      aProduct = aRef;
      break;
    }
  }
  ASSERT_TRUE(aWheel.isValid()) << "no product used twice";
  const QModelIndexList aWheels = rowsOfProduct(aProduct);
  ASSERT_EQ(aWheels.size(), 2);
  const QString anOldProduct = docName(aProduct);
  const QString anOtherInstance = Tree().getInstanceName(aWheels.at(1));

  const QString aNew = QString::fromUtf8("Колесо évasé");
  Toasts.clear();
  EXPECT_EQ(rename(aNew, QString(), treeEntry(aWheels.at(0))), 0);
  ASSERT_EQ(Toasts.size(), 1u);
  EXPECT_EQ(Toasts[0], QString("Product name '%1' has been changed to '%2'").arg(anOldProduct, aNew));
  EXPECT_EQ(docName(aProduct), aNew);
  for (const QModelIndex& aRow : aWheels)
    EXPECT_EQ(Tree().getProductName(aRow), aNew);
  EXPECT_EQ(Tree().getInstanceName(aWheels.at(1)), anOtherInstance);

  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  const QString aGltf = aDir.filePath("truck.gltf");
  ASSERT_TRUE(exportTo(aGltf));
  QFile aFile(aGltf);
  ASSERT_TRUE(aFile.open(QIODevice::ReadOnly));
  const QJsonArray aNodes = QJsonDocument::fromJson(aFile.readAll()).object().value("nodes").toArray();
  // a node is named after its instance, after its product when it has none
  int aNbUnnamed = 0;
  for (const QModelIndex& aRow : aWheels)
    aNbUnnamed += docName(label(treeEntry(aRow))).isEmpty() ? 1 : 0;
  ASSERT_GT(aNbUnnamed, 0) << "no wheel takes its product's name";
  int aNbNamed = 0;
  for (const QJsonValue& aNode : aNodes)
    aNbNamed += aNode.toObject().value("name").toString() == aNew ? 1 : 0;
  EXPECT_EQ(aNbNamed, aNbUnnamed);

  const QString anXbf = aDir.filePath("truck.xbf");
  ASSERT_TRUE(exportTo(anXbf));
  ASSERT_TRUE(Import(anXbf));
  int aNbRows = 0;
  for (const QModelIndex& aRow : Rows())
    aNbRows += Tree().getProductName(aRow) == aNew ? 1 : 0;
  EXPECT_EQ(aNbRows, 2);
}

// Each name given gets its toast, the product's first; a node without a name
// reports an empty old name.
TEST_F(CmdRenameTest, BothNamesAndAnUnnamedNode)
{
  ASSERT_TRUE(ImportSample("gltf/CesiumMilkTruck.glb"));
  QModelIndex aNode;
  TDF_Label aProduct;
  for (const QModelIndex& aRow : Rows())
  {
    if (XCAFDoc_ShapeTool::GetReferredShape(label(treeEntry(aRow)), aProduct))
    {
      aNode = aRow;
      break;
    }
  }
  ASSERT_TRUE(aNode.isValid());
  const TDF_Label aLabel = label(treeEntry(aNode));
  aLabel.ForgetAttribute(TDataStd_Name::GetID());
  const QString anOldProduct = docName(aProduct);

  Toasts.clear();
  EXPECT_EQ(rename("Axle", QString::fromUtf8("Ось 1"), treeEntry(aNode)), 0);
  ASSERT_EQ(Toasts.size(), 2u);
  EXPECT_EQ(Toasts[0], QString("Product name '%1' has been changed to 'Axle'").arg(anOldProduct));
  EXPECT_EQ(Toasts[1], QString::fromUtf8("Instance name '' has been changed to 'Ось 1'"));
  EXPECT_EQ(docName(aLabel), QString::fromUtf8("Ось 1"));
  EXPECT_EQ(Tree().getInstanceName(aNode), QString::fromUtf8("Ось 1"));
  EXPECT_EQ(Tree().getProductName(aNode), "Axle");

  // the item's entry point hands the dialog's texts over as UTF-8
  Toasts.clear();
  Zel().onRename(QString::fromUtf8("Ступица ü"), QString(), treeEntry(aNode));
  ASSERT_EQ(Toasts.size(), 1u);
  EXPECT_EQ(docName(aProduct), QString::fromUtf8("Ступица ü"));
  EXPECT_EQ(Tree().getProductName(aNode), QString::fromUtf8("Ступица ü"));
}

// Entries that name no label fail with one message and create nothing;
// calls without a name or entry are silent failures.
TEST_F(CmdRenameTest, EntriesThatNameNoLabel)
{
  ASSERT_TRUE(ImportSample("gltf/CesiumMilkTruck.glb"));
  const quorvane::handle<TDF_Data>& aData = Document()->Document()->GetData();
  const int aNbLabels = TDF_Tool::NbLabels(aData->Root());
  const struct
  {
    const char* Name;
    const char* Product;
    const char* Entry;
    int NbFails;
  } aCases[] = {
    {"letters", "P", "0:1:a:1", 1},
    {"huge tag", "P", "0:1:1:99999999999999999999", 1},
    {"tag past the last child", "P", "0:1:1:4000", 1},
    {"negative tag", "P", "0:1:-1", 1},
    {"blank", "P", " ", 1},
    {"empty entry", "P", "", 0},
    {"no name", "", "0:1:1:1", 0},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    IETest::MessageRecorder aRecorder;
    Toasts.clear();
    EXPECT_EQ(rename(aCase.Product, QString(), aCase.Entry), 1);
    EXPECT_EQ(aRecorder.Count("Error: Zelvora::CmdRename - cannot get label from XCAF document!", Message_Fail),
              aCase.NbFails);
    EXPECT_TRUE(Toasts.empty());
    EXPECT_EQ(TDF_Tool::NbLabels(aData->Root()), aNbLabels);
  }
}
