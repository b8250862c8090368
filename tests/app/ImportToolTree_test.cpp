#include "AppTestTools.h"

#include <ImportTool.h>
#include <TreeModel.h>
#include <TreeSelectionModel.h>
#include <Tools.h>
#include <ZelImportExport.h>

#include <TDF_Tool.hxx>
#include <TDataStd_Name.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <functional>

namespace
{
  quorvane::handle<ZelDocument> readSample(const char* theRelative)
  {
    ZelImportExport::InitStatic();
    const TCollection_AsciiString aPath = TCollection_AsciiString(ZELVORA_SAMPLES) + "/" + theRelative;
    quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
    const quorvane::handle<ZelImport> aReader = ZelImportExport::NewImportTool(
      Tools::FormatFromFileExtension(aPath), aDoc, quorvane::handle<Prs3d_Drawer>(), -1);
    if (aReader.IsNull() || !aReader->perform(aPath, quorvane::handle<Message_ProgressIndicator>(), false))
    {
      return quorvane::handle<ZelDocument>();
    }
    return aDoc;
  }

  void walk(TreeItem* theItem, const std::function<void(TreeItem*)>& theVisit)
  {
    for (TreeItem* aChild : theItem->Children)
    {
      theVisit(aChild);
      walk(aChild, theVisit);
    }
  }

  QString nameOf(const TDF_Label& theLabel)
  {
    quorvane::handle<TDataStd_Name> aName;
    return theLabel.FindAttribute(TDataStd_Name::GetID(), aName)
             ? QString::fromUtf16(aName->Get().ToExtString(), aName->Get().Length())
             : QString();
  }

  //! Stops at the first node it is asked about.
  class StopAtOnce : public Message_ProgressIndicator
  {
  public:
    Standard_Boolean UserBreak() override { return Standard_True; }
    Standard_Boolean Show(const Standard_Boolean) override { return Standard_True; }
  };
}

TEST(ImportToolTest, TreesOfSampleFiles)
{
  AppTestTools::ensureApp();
  for (const char* aFile : { "gltf/2CylinderEngine.glb", "gltf/CesiumMilkTruck.glb", "obj/spider/spider.obj" })
  {
    SCOPED_TRACE(aFile);
    const quorvane::handle<ZelDocument> aDoc = readSample(aFile);
    ASSERT_FALSE(aDoc.IsNull());
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(aDoc->Document()->Main())->GetFreeShapes(aRoots);
    TreeItem* aRoot = TreeItem::createEmptyRoot();
    NCollection_Sequence<quorvane::handle<CafLabel>> aLabels;
    ASSERT_TRUE(ImportTool::createPresentations(aRoot, aLabels, aDoc, aRoots,
                                                quorvane::handle<Message_ProgressIndicator>()));

    // The displayed nodes are the tree's leaves, in order, holding their items' very handles.
    const NCollection_Sequence<quorvane::handle<CafLabel>> aReference = ImportTool::createCafLabels(aDoc);
    QList<TreeItem*> aLeaves;
    int aNbAssemblies = 0;
    walk(aRoot, [&](TreeItem* theItem) {
      if (theItem->Children.isEmpty())
      {
        aLeaves.append(theItem);
      }
      else
      {
        ++aNbAssemblies;
      }
    });
    ASSERT_GT(aLeaves.size(), 0);
    ASSERT_EQ(aLeaves.size(), aLabels.Length());
    ASSERT_EQ(aReference.Length(), aLabels.Length());
    for (int anIndex = 0; anIndex < aLeaves.size(); ++anIndex)
    {
      const quorvane::handle<CafLabel>& aLabel = aLabels.Value(anIndex + 1);
      TreeItem* aLeaf = aLeaves.at(anIndex);
      EXPECT_EQ(aLabel->Id.get(), aLeaf->PathId.get());
      EXPECT_EQ(aLabel->Id->String(), aReference.Value(anIndex + 1)->Id->String());
      EXPECT_EQ(aLabel->Label, aReference.Value(anIndex + 1)->Label);
      EXPECT_EQ(aLeaf->Entry, QString(TDF_Tool::Entry(aLabel->Label).ToCString()));
      EXPECT_EQ(aLeaf->ProductName, nameOf(aLabel->RefLabel));
      EXPECT_EQ(aLeaf->InstanceName, nameOf(aLabel->Label));
      // A path id continues its parent's.
      if (aLeaf->Parent != aRoot)
      {
        EXPECT_TRUE(aLeaf->PathId->String().StartsWith(aLeaf->Parent->PathId->String() + "/"));
      }
    }

    TreeModel aModel;
    QAbstractItemModelTester aTester(&aModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    TreeSelectionModel aSelection(&aModel);
    aModel.changeRootItem(aRoot);

    NCollection_Map<quorvane::handle<TCollection_HAsciiString>> anIds;
    for (const quorvane::handle<CafLabel>& aLabel : aLabels)
    {
      anIds.Add(aLabel->Id);
    }
    QList<QModelIndex> aFound;
    aModel.findItems(aFound, anIds, aModel.rootItem());
    EXPECT_TRUE(anIds.IsEmpty());
    ASSERT_EQ(aFound.size(), aLeaves.size());
    for (int anIndex = 0; anIndex < aFound.size(); ++anIndex)
    {
      EXPECT_EQ(aFound.at(anIndex).internalPointer(), aLeaves.at(anIndex));
    }

    // Every child of an assembly picked: that assembly's row alone (or the
    // row of the ancestor it fills).
    TreeItem* anAssembly = nullptr;
    walk(aRoot, [&anAssembly](TreeItem* theItem) {
      if (anAssembly == nullptr && !theItem->Children.isEmpty())
      {
        anAssembly = theItem;
      }
    });
    if (anAssembly != nullptr)
    {
      QModelIndexList aPicked;
      for (TreeItem* aChild : anAssembly->Children)
      {
        QModelIndex anIndex;
        ASSERT_TRUE(aModel.findItem(anIndex, aChild->PathId, aModel.rootItem()));
        aPicked.append(anIndex);
      }
      aSelection.setSelectedObjects(aPicked);
      TreeItem* aHighest = anAssembly;
      while (aHighest->Parent != aModel.rootItem() && aHighest->Parent->Children.size() == 1)
      {
        aHighest = aHighest->Parent;
      }
      ASSERT_EQ(aSelection.selectedIndexes().size(), 1);
      EXPECT_EQ(aSelection.selectedIndexes().first().internalPointer(), aHighest);
      EXPECT_TRUE(aModel.hasSelectedTreeItems());
    }

    aModel.rootItem()->setHidden(true, false, true);
    walk(aModel.rootItem(), [](TreeItem* theItem) { EXPECT_TRUE(theItem->isFullyHidden()); });
    aModel.rootItem()->setHidden(false, false, true);
    walk(aModel.rootItem(), [](TreeItem* theItem) { EXPECT_EQ(theItem->HiddenCount, 0); });
    if (aNbAssemblies > 0)
    {
      EXPECT_GT(aModel.rowCount(), 0);
    }
  }
}

TEST(ImportToolTest, TreeBuildingStopsOnUserBreak)
{
  AppTestTools::ensureApp();
  const quorvane::handle<ZelDocument> aDoc = readSample("gltf/2CylinderEngine.glb");
  ASSERT_FALSE(aDoc.IsNull());
  TDF_LabelSequence aRoots;
  XCAFDoc_DocumentTool::ShapeTool(aDoc->Document()->Main())->GetFreeShapes(aRoots);
  std::unique_ptr<TreeItem> aRoot(TreeItem::createEmptyRoot());
  NCollection_Sequence<quorvane::handle<CafLabel>> aLabels;
  EXPECT_FALSE(ImportTool::createPresentations(aRoot.get(), aLabels, aDoc, aRoots, new StopAtOnce()));
  EXPECT_TRUE(aRoot->Children.isEmpty());
  EXPECT_TRUE(aLabels.IsEmpty());
  EXPECT_TRUE(ImportTool::createPresentations(aRoot.get(), aLabels, quorvane::handle<ZelDocument>(), aRoots,
                                              quorvane::handle<Message_ProgressIndicator>()));
}
