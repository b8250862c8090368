#include "ModelsTestTools.h"

#include <TreeModel.h>
#include <TreeSelectionModel.h>

#include <QThread>

using namespace ModelsTest;

namespace
{
  const int THE_PRODUCT = TreeModel::Role_ProductName;
  const int THE_INSTANCE = TreeModel::Role_InstanceName;
  const int THE_NAME = TreeModel::Role_Name;
  const int THE_ENTRY = TreeModel::Role_Entry;

  TreeItem* node(const QString& theProduct, const QString& theInstance, const QString& theEntry, TreeItem* theParent)
  {
    const QString aParentId = theParent->Parent != nullptr ? QString(theParent->PathId->ToCString()) + "/" : QString();
    return new TreeItem(theProduct, theInstance, theEntry,
                        new TCollection_HAsciiString((aParentId + theEntry).toUtf8().constData()), theParent);
  }

  //! root
  //!  +- A Top            (S1, S2: two instances of Sub; Q a plate)
  //!  |   +- S1 Sub [Sub1]  +- P1 Part, P2 Bolt
  //!  |   +- S2 Sub [Sub2]  +- P1 Part, P2 Bolt (the same entries as below S1)
  //!  |   +- Q Plate
  //!  +- R Rack           (four leaves)
  struct TreeFixture
  {
    TreeModel Model;
    std::unique_ptr<QAbstractItemModelTester> Tester;
    TreeSelectionModel Selection;
    TreeItem *A, *S1, *S2, *P1a, *P2a, *P1b, *P2b, *Q, *R;
    TreeItem* Rs[4];

    TreeFixture() : Tester(attachTester(&Model)), Selection(&Model)
    {
      TreeItem* aRoot = TreeItem::createEmptyRoot();
      A = node("Top", "Top", "0:1:1:1", aRoot);
      S1 = node("Sub", "Sub1", "0:1:1:1:1", A);
      P1a = node("Part", "P1", "0:1:1:2:1", S1);
      P2a = node("Bolt", "P2", "0:1:1:2:2", S1);
      S2 = node("Sub", "Sub2", "0:1:1:1:2", A);
      P1b = node("Part", "P1", "0:1:1:2:1", S2);
      P2b = node("Bolt", "P2", "0:1:1:2:2", S2);
      Q = node("Plate", "", "0:1:1:1:3", A);
      R = node("Rack", "Rack", "0:1:1:3", aRoot);
      for (int anIndex = 0; anIndex < 4; ++anIndex)
      {
        Rs[anIndex] = node("Slot", QString("S%1").arg(anIndex), QString("0:1:1:3:%1").arg(anIndex + 1), R);
      }
      Model.changeRootItem(aRoot);
    }

    QModelIndex indexOf(const TreeItem* theItem) const
    {
      QModelIndex anIndex;
      Model.findItem(anIndex, theItem->PathId, Model.rootItem());
      return anIndex;
    }

    QList<TreeItem*> all() const { return { A, S1, P1a, P2a, S2, P1b, P2b, Q, R, Rs[0], Rs[1], Rs[2], Rs[3] }; }
  };
}

TEST(TreeModelTest, NamesInFourFormats)
{
  ensureApp();
  TreeModel aModel;
  auto aTester = attachTester(&aModel);
  TreeItem* aRoot = aModel.rootItem();
  const struct
  {
    const char* Name;
    QString Product;
    QString Instance;
    TreeModel::NameFormat Format;
    QVariant Expected;
  } aCases[] = {
    { "product", "Bolt", "B1", TreeModel::NameFormat_Product, "Bolt" },
    { "product, unnamed", "", "B1", TreeModel::NameFormat_Product, "<unnamed>" },
    { "instance", "Bolt", "B1", TreeModel::NameFormat_Instance, "B1" },
    { "instance, none", "Bolt", "", TreeModel::NameFormat_Instance, "[Bolt]" },
    { "instance, no names", "", "", TreeModel::NameFormat_Instance, "<unnamed>" },
    { "both, equal", "Bolt", "Bolt", TreeModel::NameFormat_ProductInstance, "Bolt" },
    { "both, different", "Bolt", "B1", TreeModel::NameFormat_ProductInstance, "Bolt [B1]" },
    { "both, no names", "", "", TreeModel::NameFormat_ProductInstance, "<unnamed>" },
    { "with entry", "Bolt", "B1", TreeModel::NameFormat_ProductInstanceLentry, "Bolt [B1] [0:1:1:7]" },
    { "with entry, equal", "Bolt", "Bolt", TreeModel::NameFormat_ProductInstanceLentry, "Bolt [0:1:1:7]" },
    { "with entry, no names", "", "", TreeModel::NameFormat_ProductInstanceLentry, " [0:1:1:7]" },
    { "unknown format", "Bolt", "B1", TreeModel::NameFormat(7), QVariant() },
  };
  for (const auto& aCase : aCases)
  {
    const TreeItem anItem(aCase.Product, aCase.Instance, "0:1:1:7", new TCollection_HAsciiString(), aRoot);
    aRoot->Children.clear();
    aModel.setNameFormat(aCase.Format, false);
    EXPECT_EQ(aModel.getDataForRole(&anItem, THE_NAME), aCase.Expected) << aCase.Name;
    EXPECT_EQ(aModel.getDataForRole(&anItem, THE_PRODUCT).toString(), aCase.Product) << aCase.Name;
    EXPECT_EQ(aModel.getDataForRole(&anItem, THE_INSTANCE).toString(),
              aCase.Instance.isEmpty() ? "[" + aCase.Product + "]" : aCase.Instance)
      << aCase.Name;
    EXPECT_EQ(aModel.getDataForRole(&anItem, THE_ENTRY).toString(), "0:1:1:7") << aCase.Name;
    EXPECT_FALSE(aModel.getDataForRole(&anItem, Qt::DisplayRole).isValid()) << aCase.Name;
    EXPECT_FALSE(aModel.getDataForRole(&anItem, 261).isValid()) << aCase.Name;
  }
  EXPECT_FALSE(aModel.getDataForRole(nullptr, THE_NAME).isValid());
  EXPECT_EQ(aModel.roleNames().value(THE_ENTRY), "lentry");
}

TEST(TreeModelTest, IndexesOfBothColumns)
{
  ensureApp();
  TreeFixture aFix;
  TreeModel& aModel = aFix.Model;
  EXPECT_EQ(aModel.rowCount(), 2);
  EXPECT_EQ(aModel.columnCount(), 2);
  const QModelIndex anA = aModel.index(0, 0);
  const QModelIndex anA1 = aModel.index(0, 1);
  EXPECT_EQ(anA1.internalPointer(), aFix.A);
  EXPECT_EQ(aModel.rowCount(anA1), 0);
  EXPECT_EQ(aModel.rowCount(anA), 3);
  EXPECT_EQ(aModel.data(aModel.index(2, 1, anA), THE_NAME).toString(), "Plate");
  EXPECT_EQ(aModel.parent(aModel.index(2, 1, anA)), anA);
  EXPECT_FALSE(aModel.parent(anA).isValid());
  EXPECT_FALSE(aModel.index(3, 0, anA).isValid());
  EXPECT_FALSE(aModel.index(0, 2, anA).isValid());
  EXPECT_FALSE(aModel.index(-1, 0).isValid());
  EXPECT_EQ(aModel.flags(anA), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  EXPECT_EQ(aModel.flags(QModelIndex()), Qt::NoItemFlags);
  EXPECT_TRUE(aModel.headerData(0, Qt::Horizontal, THE_PRODUCT).toString().isEmpty());
  EXPECT_EQ(aModel.getItemLentryId(anA), "0:1:1:1");
  EXPECT_EQ(aModel.getProductName(anA), "Top");
  EXPECT_EQ(aModel.getInstanceName(aFix.indexOf(aFix.S2)), "Sub2");
  EXPECT_EQ(aModel.getItemLentryId(QModelIndex()), "");
  EXPECT_EQ(aModel.getProductName(QModelIndex()), "");
}

TEST(TreeModelTest, HiddenStatesCarriedUp)
{
  ensureApp();
  TreeFixture aFix;
  TreeModel& aModel = aFix.Model;
  TreeItem* aRoot = aModel.rootItem();

  aModel.setItemHidden(aFix.indexOf(aFix.P1a), true);
  EXPECT_EQ(aFix.P1a->HiddenCount, 1);
  EXPECT_EQ(aFix.S1->HiddenCount, 1);
  EXPECT_FALSE(aModel.isItemHidden(aFix.indexOf(aFix.S1)));
  aModel.setItemHidden(aFix.indexOf(aFix.P2a), true);
  EXPECT_TRUE(aModel.isItemHidden(aFix.indexOf(aFix.S1)));
  EXPECT_EQ(aFix.A->HiddenCount, 1);
  aModel.setItemHidden(aFix.indexOf(aFix.P2a), true);
  EXPECT_EQ(aFix.S1->HiddenCount, 2);
  EXPECT_EQ(aFix.A->HiddenCount, 1);

  // A fully hidden assembly of three: showing one child, then a second.
  aModel.setItemHidden(aFix.indexOf(aFix.A), true);
  EXPECT_EQ(aFix.A->HiddenCount, 3);
  EXPECT_EQ(aRoot->HiddenCount, 1);
  EXPECT_TRUE(aFix.P2b->HiddenCount == 1 && aFix.Q->HiddenCount == 1);
  aModel.setItemHidden(aFix.indexOf(aFix.Q), false);
  EXPECT_EQ(aFix.A->HiddenCount, 2);
  EXPECT_EQ(aRoot->HiddenCount, 0);
  aModel.setItemHidden(aFix.indexOf(aFix.P1b), false);
  EXPECT_EQ(aFix.S2->HiddenCount, 1);
  EXPECT_EQ(aFix.A->HiddenCount, 1);
  EXPECT_EQ(aRoot->HiddenCount, 0);

  aRoot->setHidden(true, false, true);
  for (TreeItem* anItem : aFix.all())
  {
    EXPECT_TRUE(aModel.isItemHidden(aFix.indexOf(anItem))) << anItem->Entry.toStdString();
  }
  EXPECT_TRUE(aRoot->isFullyHidden());
  aRoot->setHidden(false, false, true);
  for (TreeItem* anItem : aFix.all())
  {
    EXPECT_EQ(anItem->HiddenCount, 0) << anItem->Entry.toStdString();
  }
  EXPECT_FALSE(aModel.isItemHidden(QModelIndex()));
  aModel.setItemHidden(QModelIndex(), true);
  EXPECT_EQ(aRoot->HiddenCount, 0);
}

TEST(TreeModelTest, LookUpsByPathIdAndEntry)
{
  ensureApp();
  TreeFixture aFix;
  TreeModel& aModel = aFix.Model;
  for (TreeItem* anItem : aFix.all())
  {
    QModelIndex anIndex;
    ASSERT_TRUE(aModel.findItem(anIndex, anItem->PathId, aModel.rootItem()));
    EXPECT_EQ(anIndex.internalPointer(), anItem);
    EXPECT_EQ(anIndex.row(), anItem->Row);
  }
  // Handles are compared, never texts.
  QModelIndex aKept = aModel.index(1, 0);
  EXPECT_FALSE(aModel.findItem(aKept, new TCollection_HAsciiString(aFix.Q->PathId->String()), aModel.rootItem()));
  EXPECT_EQ(aKept, aModel.index(1, 0));

  NCollection_Map<quorvane::handle<TCollection_HAsciiString>> anIds;
  const quorvane::handle<TCollection_HAsciiString> aStranger = new TCollection_HAsciiString("0:1:1:9");
  anIds.Add(aFix.Rs[2]->PathId);
  anIds.Add(aFix.P2a->PathId);
  anIds.Add(aStranger);
  QList<QModelIndex> aFound;
  aModel.findItems(aFound, anIds, aModel.rootItem());
  ASSERT_EQ(aFound.size(), 2);
  EXPECT_EQ(aFound.at(0).internalPointer(), aFix.P2a);
  EXPECT_EQ(aFound.at(1).internalPointer(), aFix.Rs[2]);
  EXPECT_EQ(anIds.Extent(), 1);
  EXPECT_TRUE(anIds.Contains(aStranger));

  const QModelIndex aP1 = aModel.findIndexByEntry("0:1:1:2:1", QModelIndex());
  EXPECT_EQ(aP1.internalPointer(), aFix.P1a);
  EXPECT_EQ(aModel.findIndexByEntry("0:1:1:2:1", aFix.indexOf(aFix.S2)).internalPointer(), aFix.P1b);
  EXPECT_EQ(aModel.findIndexByEntry("0:1:1:1", aFix.indexOf(aFix.A)), aFix.indexOf(aFix.A));
  EXPECT_FALSE(aModel.findIndexByEntry("0:1:1:2:1", aFix.indexOf(aFix.R)).isValid());
  EXPECT_FALSE(aModel.findIndexByEntry("0:1:1:2:10", QModelIndex()).isValid());
}

TEST(TreeModelTest, RemovalRenumbersAndCountsAgain)
{
  ensureApp();
  const struct
  {
    const char* Name;
    QSet<QString> Entries;
    QStringList TopLevel;   //!< names of the root's children afterwards
    QStringList BelowA;     //!< names of A's children afterwards
    bool IsAHidden;         //!< Q and S2 are hidden before; S2 selected
    int ASelectedCount;
  } aCases[] = {
    { "second of three", { "0:1:1:1:2" }, { "Top", "Rack" }, { "Sub", "Plate" }, false, 0 },
    { "the one shown", { "0:1:1:1:1" }, { "Top", "Rack" }, { "Sub", "Plate" }, true, 1 },
    { "both instances' parts", { "0:1:1:2:1", "0:1:1:2:2" }, { "Top", "Rack" }, { "Sub", "Sub", "Plate" }, false, 1 },
    { "every child of A", { "0:1:1:1:1", "0:1:1:1:2", "0:1:1:1:3" }, { "Top", "Rack" }, {}, false, 0 },
    { "a top-level node", { "0:1:1:1" }, { "Rack" }, {}, false, 0 },
    { "unknown entry", { "0:9" }, { "Top", "Rack" }, { "Sub", "Sub", "Plate" }, false, 1 },
  };
  for (const auto& aCase : aCases)
  {
    TreeFixture aFix;
    TreeModel& aModel = aFix.Model;
    aModel.setItemHidden(aFix.indexOf(aFix.S2), true);
    aModel.setItemHidden(aFix.indexOf(aFix.Q), true);
    aFix.Selection.setSelectedObjects({ aFix.indexOf(aFix.S2) });
    ASSERT_TRUE(aModel.hasSelectedTreeItems()) << aCase.Name;
    TreeItem* aRoot = aModel.rootItem();
    QSignalSpy aResetSpy(&aModel, &QAbstractItemModel::modelReset);
    QSignalSpy aChangedSpy(&aModel, &TreeModel::changedSelectedIndexes);
    QSignalSpy aHasSpy(&aModel, &TreeModel::hasSelectedTreeItemsChanged);
    aModel.removeLentryItems(aCase.Entries);
    EXPECT_EQ(aResetSpy.count(), 1) << aCase.Name;
    EXPECT_EQ(aChangedSpy.count(), 1) << aCase.Name;
    EXPECT_EQ(aHasSpy.count(), 1) << aCase.Name;
    EXPECT_TRUE(aModel.selectedTreeItems().isEmpty()) << aCase.Name;
    EXPECT_FALSE(aModel.hasSelectedTreeItems()) << aCase.Name;

    QStringList aTop;
    for (int aRow = 0; aRow < aModel.rowCount(); ++aRow)
    {
      aTop.append(aModel.data(aModel.index(aRow, 0), THE_PRODUCT).toString());
      EXPECT_EQ(aRoot->Children.at(aRow)->Row, aRow) << aCase.Name;
    }
    EXPECT_EQ(aTop, aCase.TopLevel) << aCase.Name;
    if (!aTop.contains("Top"))
    {
      continue;
    }
    const QModelIndex anA = aModel.index(0, 0);
    QStringList aBelow;
    for (int aRow = 0; aRow < aModel.rowCount(anA); ++aRow)
    {
      aBelow.append(aModel.data(aModel.index(aRow, 0, anA), THE_PRODUCT).toString());
      EXPECT_EQ(aFix.A->Children.at(aRow)->Row, aRow) << aCase.Name;
    }
    EXPECT_EQ(aBelow, aCase.BelowA) << aCase.Name;
    EXPECT_EQ(aModel.isItemHidden(anA), aCase.IsAHidden) << aCase.Name;
    EXPECT_EQ(aFix.A->SelectedCount, aCase.ASelectedCount) << aCase.Name;
    // The root counts its fully hidden children again too.
    EXPECT_EQ(aRoot->HiddenCount, aCase.IsAHidden ? 1 : 0) << aCase.Name;
  }
}

TEST(TreeModelTest, RemovalOfNothingStillResets)
{
  ensureApp();
  TreeFixture aFix;
  QSignalSpy aResetSpy(&aFix.Model, &QAbstractItemModel::modelReset);
  QSignalSpy aChangedSpy(&aFix.Model, &TreeModel::changedSelectedIndexes);
  aFix.Model.removeLentryItems(QSet<QString>());
  EXPECT_EQ(aResetSpy.count(), 1);
  EXPECT_EQ(aChangedSpy.count(), 0);
  EXPECT_EQ(aFix.Model.rowCount(), 2);
}

TEST(TreeModelTest, RenameEveryOccurrence)
{
  ensureApp();
  TreeFixture aFix;
  TreeModel& aModel = aFix.Model;
  QSignalSpy aDataSpy(&aModel, &QAbstractItemModel::dataChanged);
  aModel.rename("Screw", "", "0:1:1:2:2", aModel.rootItem());
  ASSERT_EQ(aDataSpy.count(), 2);
  EXPECT_EQ(aDataSpy.at(0).at(0).toModelIndex().internalPointer(), aFix.P2a);
  EXPECT_EQ(aDataSpy.at(1).at(0).toModelIndex().internalPointer(), aFix.P2b);
  EXPECT_EQ(aDataSpy.at(0).at(2).value<QVector<int>>(), QVector<int>({ THE_NAME, THE_PRODUCT }));
  EXPECT_EQ(aFix.P2b->ProductName, "Screw");
  EXPECT_EQ(aFix.P2b->InstanceName, "P2");

  aDataSpy.clear();
  aModel.rename("Screw", "P2", "0:1:1:2:2", aModel.rootItem());
  EXPECT_EQ(aDataSpy.count(), 0);
  aModel.rename("", "Left", "0:1:1:1:1", aModel.rootItem());
  ASSERT_EQ(aDataSpy.count(), 1);
  EXPECT_EQ(aDataSpy.at(0).at(2).value<QVector<int>>(), QVector<int>({ THE_NAME, THE_INSTANCE }));
  EXPECT_EQ(aFix.S1->ProductName, "Sub");
}

TEST(TreeModelTest, SetDataByRole)
{
  ensureApp();
  const struct
  {
    const char* Name;
    int Role;
    TreeModel::NameFormat Format;
    bool IsSet;
    QString Product;
    QString Instance;
    QString Entry;
  } aCases[] = {
    { "product", THE_PRODUCT, TreeModel::NameFormat_Product, true, "New", "P1", "0:1:1:2:1" },
    { "instance", THE_INSTANCE, TreeModel::NameFormat_Product, true, "Part", "New", "0:1:1:2:1" },
    { "entry", THE_ENTRY, TreeModel::NameFormat_Product, true, "Part", "P1", "New" },
    { "name as product", THE_NAME, TreeModel::NameFormat_Product, true, "New", "P1", "0:1:1:2:1" },
    { "name as instance", THE_NAME, TreeModel::NameFormat_Instance, true, "Part", "New", "0:1:1:2:1" },
    { "name of both", THE_NAME, TreeModel::NameFormat_ProductInstance, false, "Part", "P1", "0:1:1:2:1" },
    { "other role", Qt::EditRole, TreeModel::NameFormat_Product, false, "Part", "P1", "0:1:1:2:1" },
  };
  for (const auto& aCase : aCases)
  {
    TreeFixture aFix;
    aFix.Model.setNameFormat(aCase.Format, true);
    QSignalSpy aDataSpy(&aFix.Model, &QAbstractItemModel::dataChanged);
    EXPECT_EQ(aFix.Model.setData(aFix.indexOf(aFix.P1a), "New", aCase.Role), aCase.IsSet) << aCase.Name;
    EXPECT_EQ(aDataSpy.count(), aCase.IsSet ? 1 : 0) << aCase.Name;
    EXPECT_EQ(aFix.P1a->ProductName, aCase.Product) << aCase.Name;
    EXPECT_EQ(aFix.P1a->InstanceName, aCase.Instance) << aCase.Name;
    EXPECT_EQ(aFix.P1a->Entry, aCase.Entry) << aCase.Name;
  }
  TreeFixture aFix;
  EXPECT_FALSE(aFix.Model.setData(QModelIndex(), "x", THE_PRODUCT));
}

TEST(TreeModelTest, EveryResetForgetsTheTreeSelection)
{
  ensureApp();
  const struct
  {
    const char* Name;
    std::function<void(TreeFixture&)> Reset;
    int NbResets;
  } aCases[] = {
    { "new tree", [](TreeFixture& theFix) { theFix.Model.changeRootItem(TreeItem::createEmptyRoot()); }, 1 },
    { "same tree", [](TreeFixture& theFix) { theFix.Model.changeRootItem(theFix.Model.rootItem()); }, 1 },
    { "removal", [](TreeFixture& theFix) { theFix.Model.removeLentryItems({ "0:1:1:3:2" }); }, 1 },
    { "name format", [](TreeFixture& theFix) { theFix.Model.setNameFormat(TreeModel::NameFormat_Instance, true); }, 1 },
  };
  for (const auto& aCase : aCases)
  {
    TreeFixture aFix;
    aFix.Selection.select(aFix.indexOf(aFix.Rs[1]), QItemSelectionModel::ClearAndSelect);
    ASSERT_EQ(aFix.Model.selectedTreeItems().size(), 1) << aCase.Name;
    QSignalSpy aResetSpy(&aFix.Model, &QAbstractItemModel::modelReset);
    QSignalSpy aChangedSpy(&aFix.Model, &TreeModel::changedSelectedIndexes);
    QSignalSpy aHasSpy(&aFix.Model, &TreeModel::hasSelectedTreeItemsChanged);
    aCase.Reset(aFix);
    EXPECT_EQ(aResetSpy.count(), aCase.NbResets) << aCase.Name;
    EXPECT_EQ(aChangedSpy.count(), 1) << aCase.Name;
    EXPECT_EQ(aHasSpy.count(), 1) << aCase.Name;
    EXPECT_TRUE(aFix.Model.selectedTreeItems().isEmpty()) << aCase.Name;
    EXPECT_FALSE(aFix.Model.hasSelectedTreeItems()) << aCase.Name;
    EXPECT_FALSE(aFix.Selection.hasSelection()) << aCase.Name;
  }

  TreeFixture aFix;
  QSignalSpy aResetSpy(&aFix.Model, &QAbstractItemModel::modelReset);
  aFix.Model.setNameFormat(TreeModel::NameFormat_Instance, false);
  aFix.Model.setNameFormat(TreeModel::NameFormat_Instance, true);
  EXPECT_EQ(aResetSpy.count(), 0);
  EXPECT_EQ(aFix.Model.getNameFormat(), TreeModel::NameFormat_Instance);
  EXPECT_EQ(aFix.Model.data(aFix.indexOf(aFix.Q), THE_NAME).toString(), "[Plate]");
}

TEST(TreeModelTest, RootFromAnotherThreadIsInstalledOnTheModelsThread)
{
  ensureApp();
  TreeFixture aFix;
  QSignalSpy aResetSpy(&aFix.Model, &QAbstractItemModel::modelReset);
  QThread* aThread = QThread::create([&aFix]() { aFix.Model.changeRootItem(TreeItem::createEmptyRoot()); });
  aThread->start();
  ASSERT_TRUE(aThread->wait(10000));
  delete aThread;
  EXPECT_EQ(aResetSpy.count(), 0);
  EXPECT_EQ(aFix.Model.rowCount(), 2);
  QCoreApplication::processEvents();
  EXPECT_EQ(aResetSpy.count(), 1);
  EXPECT_EQ(aFix.Model.rowCount(), 0);

  // A model gone before the queued call takes the tree with it.
  auto aModel = std::make_unique<TreeModel>();
  auto anOtherTester = attachTester(aModel.get());
  QThread* anOther = QThread::create([&aModel]() { aModel->changeRootItem(TreeItem::createEmptyRoot()); });
  anOther->start();
  ASSERT_TRUE(anOther->wait(10000));
  delete anOther;
  anOtherTester.reset();
  aModel.reset();
  QCoreApplication::processEvents();
}

TEST(TreeSelectionModelTest, PickedNodesSelectTheirHighestFullLevel)
{
  ensureApp();
  const struct
  {
    const char* Name;
    QList<int> Picked; //!< positions in the fixture's all()
    QList<QPair<int, int>> Ranges; //!< first and last node of each range, positions in all()
    bool IsCurrent;
  } aCases[] = {
    { "one leaf", { 7 }, { { 7, 7 } }, true },
    { "every child of an assembly", { 2, 3 }, { { 1, 1 } }, true },
    { "second and third of four", { 10, 11 }, { { 10, 11 } }, false },
    { "second and fourth of four", { 10, 12 }, { { 10, 10 }, { 12, 12 } }, false },
    { "a subtree and a leaf beside it", { 1, 7 }, { { 1, 1 }, { 7, 7 } }, false },
    { "both instances and the plate", { 1, 4, 7 }, { { 0, 0 } }, true },
    { "every node", { 0, 8 }, { { 0, 8 } }, false },
    { "nothing", {}, {}, false },
  };
  for (const auto& aCase : aCases)
  {
    TreeFixture aFix;
    const QList<TreeItem*> anAll = aFix.all();
    aFix.Selection.setSelectedObjects({ aFix.indexOf(aFix.P1a) });
    QSignalSpy aChangedSpy(&aFix.Model, &TreeModel::changedSelectedIndexes);
    QModelIndexList aList;
    for (const int aPos : aCase.Picked)
    {
      aList.append(aFix.indexOf(anAll.at(aPos)));
    }
    aList.append(QModelIndex());
    aFix.Selection.setSelectedObjects(aList);
    const QItemSelection aSelection = aFix.Selection.selection();
    ASSERT_EQ(aSelection.size(), aCase.Ranges.size()) << aCase.Name;
    for (int aRange = 0; aRange < aCase.Ranges.size(); ++aRange)
    {
      EXPECT_EQ(aSelection.at(aRange).topLeft().internalPointer(), anAll.at(aCase.Ranges.at(aRange).first)) << aCase.Name;
      EXPECT_EQ(aSelection.at(aRange).bottomRight().internalPointer(), anAll.at(aCase.Ranges.at(aRange).second))
        << aCase.Name;
    }
    if (aCase.IsCurrent)
    {
      EXPECT_EQ(aFix.Selection.currentIndex().internalPointer(), anAll.at(aCase.Ranges.first().first)) << aCase.Name;
    }
    else
    {
      EXPECT_EQ(aFix.Selection.currentIndex().internalPointer(), aFix.P1a) << aCase.Name;
    }
    for (const int aPos : aCase.Picked)
    {
      EXPECT_TRUE(anAll.at(aPos)->isFullySelected()) << aCase.Name;
    }
    EXPECT_EQ(aFix.P1a->isFullySelected(), aCase.Picked.contains(2) || aCase.Picked.contains(1)
                                             || aCase.Picked.contains(0))
      << aCase.Name;
    EXPECT_EQ(aChangedSpy.count(), 1) << aCase.Name;
    EXPECT_EQ(aFix.Model.selectedTreeItems(), aFix.Selection.selectedIndexes()) << aCase.Name;
    EXPECT_EQ(aFix.Model.hasSelectedTreeItems(), !aCase.Ranges.isEmpty()) << aCase.Name;
  }

  // Indexes of another model are skipped.
  TreeFixture aFix;
  TreeFixture anOther;
  aFix.Selection.setSelectedObjects({ anOther.indexOf(anOther.Q) });
  EXPECT_FALSE(aFix.Selection.hasSelection());
  EXPECT_FALSE(anOther.Q->isFullySelected());
}

TEST(TreeSelectionModelTest, ClicksReachTheTreeModel)
{
  ensureApp();
  TreeFixture aFix;
  QSignalSpy aChangedSpy(&aFix.Model, &TreeModel::changedSelectedIndexes);
  QSignalSpy aHasSpy(&aFix.Model, &TreeModel::hasSelectedTreeItemsChanged);
  aFix.Selection.setCurrentIndex(aFix.indexOf(aFix.Q), QItemSelectionModel::ClearAndSelect);
  aFix.Selection.setCurrentIndex(aFix.indexOf(aFix.R), QItemSelectionModel::Select);
  aFix.Selection.setCurrentIndex(aFix.indexOf(aFix.R), QItemSelectionModel::Toggle);
  aFix.Selection.setCurrentIndex(aFix.indexOf(aFix.Q), QItemSelectionModel::Toggle);
  EXPECT_EQ(aChangedSpy.count(), 4);
  EXPECT_EQ(aHasSpy.count(), 2);
  EXPECT_FALSE(aFix.Model.hasSelectedTreeItems());
  // Clicks leave the nodes' counters alone.
  EXPECT_FALSE(aFix.Q->isFullySelected());

  aHasSpy.clear();
  aFix.Model.setSelectedTreeItems({ aFix.indexOf(aFix.R) }, true);
  aFix.Model.setSelectedTreeItems({ aFix.indexOf(aFix.Q) }, true);
  EXPECT_EQ(aHasSpy.count(), 1);
  EXPECT_EQ(aChangedSpy.count(), 4);
  EXPECT_EQ(aFix.Model.selectedTreeItems().first().internalPointer(), aFix.Q);
}

// The selected nodes of the current tree, in selection order: indexes of
// another model and invalid ones are none, and a selection made before the
// tree was replaced is gone with it.
TEST(TreeModelTest, SelectedItemsOfTheCurrentTreeOnly)
{
  ensureApp();
  TreeFixture aFix;
  TreeFixture anOther;
  const QModelIndex aS2 = aFix.indexOf(aFix.S2);
  const QModelIndex aRack = aFix.indexOf(aFix.R);
  const struct
  {
    const char* Name;
    QModelIndexList Selection;
    QList<TreeItem*> Expected;
  } aCases[] = {
    {"selection order kept", {aRack, aS2}, {aFix.R, aFix.S2}},
    {"index of another model", {anOther.indexOf(anOther.S2), aS2}, {aFix.S2}},
    {"invalid index", {QModelIndex(), aRack}, {aFix.R}},
    {"nothing selected", {}, {}},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    aFix.Model.setSelectedTreeItems(aCase.Selection, !aCase.Selection.isEmpty());
    EXPECT_EQ(aFix.Model.selectedItems(), aCase.Expected);
  }

  aFix.Model.setSelectedTreeItems({aS2, aRack}, true);
  aFix.Model.changeRootItem(TreeItem::createEmptyRoot());
  node("New", "New", "0:1:1:1", aFix.Model.rootItem());
  EXPECT_TRUE(aFix.Model.selectedItems().isEmpty());
}
