#include "ModelsTestTools.h"

#include <TreeFlatProxy.h>
#include <TreeModel.h>
#include <TreeSelectionModel.h>

#include <QSignalSpy>

using namespace ModelsTest;

namespace
{
  TreeItem* node(const QString& theName, const QString& theEntry, TreeItem* theParent)
  {
    const QString aParentId = theParent->Parent != nullptr ? QString(theParent->PathId->ToCString()) + "/" : QString();
    return new TreeItem(theName, theName, theEntry,
                        new TCollection_HAsciiString((aParentId + theEntry).toUtf8().constData()), theParent);
  }

  //! root
  //!  +- A   +- A1  +- A1a, A1b
  //!  |      +- A2
  //!  +- B   +- B1
  //!  +- C
  TreeItem* threeLevels(const QString& thePrefix = QString())
  {
    TreeItem* aRoot = TreeItem::createEmptyRoot();
    TreeItem* anA = node(thePrefix + "A", "0:1:1:1", aRoot);
    TreeItem* anA1 = node(thePrefix + "A1", "0:1:1:2", anA);
    node(thePrefix + "A1a", "0:1:1:3", anA1);
    node(thePrefix + "A1b", "0:1:1:4", anA1);
    node(thePrefix + "A2", "0:1:1:5", anA);
    TreeItem* aB = node(thePrefix + "B", "0:1:1:6", aRoot);
    node(thePrefix + "B1", "0:1:1:7", aB);
    node(thePrefix + "C", "0:1:1:8", aRoot);
    return aRoot;
  }

  struct ProxyFixture
  {
    TreeModel Model;
    TreeSelectionModel Selection;
    TreeFlatProxy Proxy;
    std::unique_ptr<QAbstractItemModelTester> Tester;

    ProxyFixture() : Selection(&Model)
    {
      Model.changeRootItem(threeLevels());
      Proxy.setSourceModel(&Model);
      Proxy.setSelectionModel(&Selection);
      Tester = attachTester(&Proxy);
    }

    //! "name/depth" of every row, in order.
    QStringList rows() const
    {
      QStringList aRows;
      for (int aRow = 0; aRow < Proxy.rowCount(); ++aRow)
      {
        const QModelIndex anIndex = Proxy.index(aRow);
        aRows << Proxy.data(anIndex, TreeModel::Role_Name).toString() + "/"
                   + Proxy.data(anIndex, TreeFlatProxy::Role_Depth).toString();
      }
      return aRows;
    }

    int rowOf(const QString& theName) const
    {
      for (int aRow = 0; aRow < Proxy.rowCount(); ++aRow)
      {
        if (Proxy.data(Proxy.index(aRow), TreeModel::Role_Name).toString() == theName)
        {
          return aRow;
        }
      }
      return -1;
    }

    //! The source index of theName anywhere in the tree.
    QModelIndex sourceOf(const QString& theName, const QModelIndex& theParent = QModelIndex()) const
    {
      for (int aRow = 0; aRow < Model.rowCount(theParent); ++aRow)
      {
        const QModelIndex aChild = Model.index(aRow, 0, theParent);
        if (Model.data(aChild, TreeModel::Role_Name).toString() == theName)
        {
          return aChild;
        }
        const QModelIndex aFound = sourceOf(theName, aChild);
        if (aFound.isValid())
        {
          return aFound;
        }
      }
      return QModelIndex();
    }
  };
}

TEST(TreeFlatProxyTest, RowsFollowTheExpansionState)
{
  ensureApp();
  const struct
  {
    const char* Name;
    std::function<void(ProxyFixture&)> Steps;
    QStringList Rows;
  } THE_CASES[] = {
    {"collapsed", [](ProxyFixture&) {}, {"A/0", "B/0", "C/0"}},
    {"top expanded", [](ProxyFixture& theFix) { theFix.Proxy.setExpanded(0, true); },
     {"A/0", "A1/1", "A2/1", "B/0", "C/0"}},
    {"two levels expanded",
     [](ProxyFixture& theFix) {
       theFix.Proxy.setExpanded(0, true);
       theFix.Proxy.setExpanded(1, true);
     },
     {"A/0", "A1/1", "A1a/2", "A1b/2", "A2/1", "B/0", "C/0"}},
    {"collapsing hides the whole branch",
     [](ProxyFixture& theFix) {
       theFix.Proxy.setExpanded(0, true);
       theFix.Proxy.setExpanded(1, true);
       theFix.Proxy.toggleExpanded(0);
     },
     {"A/0", "B/0", "C/0"}},
    {"a branch opened again shows what was open in it",
     [](ProxyFixture& theFix) {
       theFix.Proxy.setExpanded(0, true);
       theFix.Proxy.setExpanded(1, true);
       theFix.Proxy.setExpanded(0, false);
       theFix.Proxy.setExpanded(0, true);
     },
     {"A/0", "A1/1", "A1a/2", "A1b/2", "A2/1", "B/0", "C/0"}},
    {"a branch below the last row",
     [](ProxyFixture& theFix) { theFix.Proxy.setExpanded(theFix.rowOf("B"), true); },
     {"A/0", "B/0", "B1/1", "C/0"}},
    {"leaf and rows outside do nothing",
     [](ProxyFixture& theFix) {
       theFix.Proxy.setExpanded(2, true);
       theFix.Proxy.setExpanded(-1, true);
       theFix.Proxy.setExpanded(3, true);
       theFix.Proxy.toggleExpanded(99);
     },
     {"A/0", "B/0", "C/0"}},
    {"expand all", [](ProxyFixture& theFix) { theFix.Proxy.expandAll(); },
     {"A/0", "A1/1", "A1a/2", "A1b/2", "A2/1", "B/0", "B1/1", "C/0"}},
    {"collapse all",
     [](ProxyFixture& theFix) {
       theFix.Proxy.expandAll();
       theFix.Proxy.collapseAll();
     },
     {"A/0", "B/0", "C/0"}},
    {"reveal a deep row", [](ProxyFixture& theFix) { theFix.Proxy.reveal(theFix.sourceOf("A1b")); },
     {"A/0", "A1/1", "A1a/2", "A1b/2", "A2/1", "B/0", "C/0"}},
    {"a new tree starts collapsed",
     [](ProxyFixture& theFix) {
       theFix.Proxy.expandAll();
       theFix.Model.changeRootItem(threeLevels("n"));
     },
     {"nA/0", "nB/0", "nC/0"}},
    {"rows removed from the same tree keep the rest open",
     [](ProxyFixture& theFix) {
       theFix.Proxy.expandAll();
       theFix.Model.removeLentryItems({"0:1:1:3", "0:1:1:7"});
     },
     {"A/0", "A1/1", "A1b/2", "A2/1", "B/0", "C/0"}},
    {"no source shows nothing", [](ProxyFixture& theFix) { theFix.Proxy.setSourceModel(nullptr); }, {}},
  };
  for (const auto& aCase : THE_CASES)
  {
    ProxyFixture aFix;
    aCase.Steps(aFix);
    EXPECT_EQ(aFix.rows(), aCase.Rows) << aCase.Name;
  }
}

TEST(TreeFlatProxyTest, ExpandingInsertsRowsWithoutReset)
{
  ensureApp();
  ProxyFixture aFix;
  QSignalSpy aResets(&aFix.Proxy, &QAbstractItemModel::modelReset);
  QSignalSpy anInserts(&aFix.Proxy, &QAbstractItemModel::rowsInserted);
  QSignalSpy aRemovals(&aFix.Proxy, &QAbstractItemModel::rowsRemoved);
  aFix.Proxy.setExpanded(0, true);
  ASSERT_EQ(anInserts.count(), 1);
  EXPECT_EQ(anInserts.at(0).at(1).toInt(), 1);
  EXPECT_EQ(anInserts.at(0).at(2).toInt(), 2);
  EXPECT_TRUE(aFix.Proxy.data(aFix.Proxy.index(0), TreeFlatProxy::Role_IsExpanded).toBool());
  EXPECT_TRUE(aFix.Proxy.data(aFix.Proxy.index(0), TreeFlatProxy::Role_HasChildren).toBool());
  EXPECT_FALSE(aFix.Proxy.data(aFix.Proxy.index(aFix.rowOf("C")), TreeFlatProxy::Role_HasChildren).toBool());
  aFix.Proxy.setExpanded(1, true);
  aFix.Proxy.setExpanded(0, false);
  ASSERT_EQ(aRemovals.count(), 1);
  EXPECT_EQ(aRemovals.at(0).at(1).toInt(), 1);
  EXPECT_EQ(aRemovals.at(0).at(2).toInt(), 4);
  EXPECT_EQ(aResets.count(), 0);
}

TEST(TreeFlatProxyTest, MappingBothWays)
{
  ensureApp();
  ProxyFixture aFix;
  const QModelIndex anA1a = aFix.sourceOf("A1a");
  EXPECT_EQ(aFix.Proxy.mapFromSource(anA1a), -1) << "hidden in a collapsed branch";
  EXPECT_EQ(aFix.Proxy.mapFromSource(QModelIndex()), -1);
  // The second column of a row maps to the row.
  EXPECT_EQ(aFix.Proxy.mapFromSource(aFix.sourceOf("B").sibling(aFix.sourceOf("B").row(), 1)), 1);
  TreeModel anOther;
  anOther.changeRootItem(threeLevels());
  EXPECT_EQ(aFix.Proxy.mapFromSource(anOther.index(0, 0)), -1) << "index of another model";
  EXPECT_EQ(aFix.Proxy.reveal(anOther.index(0, 0)), -1);

  const int aRow = aFix.Proxy.reveal(anA1a);
  EXPECT_EQ(aRow, 2);
  EXPECT_EQ(aFix.Proxy.mapToSource(aRow), anA1a);
  EXPECT_EQ(aFix.Proxy.data(aFix.Proxy.index(aRow), TreeFlatProxy::Role_SourceIndex).toModelIndex(), anA1a);
  EXPECT_EQ(aFix.Proxy.data(aFix.Proxy.index(aRow), TreeModel::Role_Entry),
            aFix.Model.data(anA1a, TreeModel::Role_Entry));
  EXPECT_FALSE(aFix.Proxy.mapToSource(-1).isValid());
  EXPECT_FALSE(aFix.Proxy.mapToSource(aFix.Proxy.rowCount()).isValid());
  // Revealing a shown row changes nothing.
  QSignalSpy aResets(&aFix.Proxy, &QAbstractItemModel::modelReset);
  EXPECT_EQ(aFix.Proxy.reveal(anA1a), 2);
  EXPECT_EQ(aResets.count(), 0);

  const QHash<int, QByteArray> aNames = aFix.Proxy.roleNames();
  for (const char* aName : {"name", "prodname", "lentry", "depth", "hasChildren", "isExpanded", "isSelected",
                            "sourceIndex"})
  {
    EXPECT_TRUE(aNames.values().contains(aName)) << aName;
  }
}

TEST(TreeFlatProxyTest, SelectionMarksFollowTheSelectionModel)
{
  ensureApp();
  ProxyFixture aFix;
  aFix.Proxy.expandAll();
  QSignalSpy aChanges(&aFix.Proxy, &QAbstractItemModel::dataChanged);
  const auto isSelected = [&aFix](const char* theName) {
    return aFix.Proxy.data(aFix.Proxy.index(aFix.rowOf(theName)), TreeFlatProxy::Role_IsSelected).toBool();
  };

  aFix.Selection.select(aFix.sourceOf("A1"), QItemSelectionModel::ClearAndSelect);
  EXPECT_TRUE(isSelected("A1"));
  EXPECT_FALSE(isSelected("A"));
  EXPECT_FALSE(isSelected("B1"));
  ASSERT_GE(aChanges.count(), 1);
  EXPECT_TRUE(aChanges.last().at(2).value<QVector<int>>().contains(TreeFlatProxy::Role_IsSelected));

  // Picked in the view: the tree selection model selects the rows.
  aFix.Selection.setSelectedObjects({aFix.sourceOf("B1"), aFix.sourceOf("C")});
  EXPECT_FALSE(isSelected("A1"));
  EXPECT_TRUE(isSelected("C"));

  aFix.Selection.clearSelection();
  for (const char* aName : {"A", "A1", "B", "B1", "C"})
  {
    EXPECT_FALSE(isSelected(aName)) << aName;
  }

  // Without a selection model nothing is marked.
  aFix.Selection.select(aFix.sourceOf("C"), QItemSelectionModel::ClearAndSelect);
  aFix.Proxy.setSelectionModel(nullptr);
  EXPECT_FALSE(isSelected("C"));
}

TEST(TreeFlatProxyTest, RenamedRowsAreAnnounced)
{
  ensureApp();
  ProxyFixture aFix;
  aFix.Proxy.expandAll();
  QSignalSpy aChanges(&aFix.Proxy, &QAbstractItemModel::dataChanged);
  aFix.Model.rename("Renamed", "Renamed", "0:1:1:5", aFix.Model.rootItem());
  ASSERT_GE(aChanges.count(), 1);
  const int aRow = aFix.rowOf("Renamed");
  ASSERT_GE(aRow, 0);
  EXPECT_EQ(aChanges.last().at(0).toModelIndex().row(), aRow);
}

TEST(TreeFlatProxyTest, SourceGoneLeavesNoRows)
{
  ensureApp();
  TreeFlatProxy aProxy;
  {
    TreeModel aModel;
    aModel.changeRootItem(threeLevels());
    aProxy.setSourceModel(&aModel);
    EXPECT_EQ(aProxy.rowCount(), 3);
  }
  EXPECT_EQ(aProxy.rowCount(), 0);
  EXPECT_EQ(aProxy.sourceModel(), nullptr);
  // The QML side sets the models as plain objects; other objects are refused.
  QObject aNotAModel;
  aProxy.setSourceModelObject(&aNotAModel);
  EXPECT_EQ(aProxy.sourceModelObject(), nullptr);
}

TEST(TreeFlatProxyTest, HiddenRowsAreAnnounced)
{
  ensureApp();
  ProxyFixture aFix;
  aFix.Proxy.expandAll();
  EXPECT_TRUE(aFix.Proxy.roleNames().values().contains("isHidden"));
  QSignalSpy aChanges(&aFix.Proxy, &QAbstractItemModel::dataChanged);
  const QStringList aNames = {"A", "A1", "A1a", "A1b", "A2", "B", "B1", "C"};
  const auto hiddenRows = [&aFix, &aNames]() {
    QStringList aHidden;
    for (const QString& aName : aNames)
      if (aFix.Proxy.data(aFix.Proxy.index(aFix.rowOf(aName)), TreeFlatProxy::Role_IsHidden).toBool())
        aHidden << aName;
    return aHidden;
  };
  const struct
  {
    const char* Name;
    std::function<void(ProxyFixture&)> Steps;
    QStringList Hidden;
  } THE_CASES[] = {
    {"both leaves of an assembly hide it, not its parent",
     [](ProxyFixture& theFix) {
       theFix.Model.setItemHidden(theFix.sourceOf("A1a"), true);
       theFix.Model.setItemHidden(theFix.sourceOf("A1b"), true);
     },
     {"A1", "A1a", "A1b"}},
    {"an assembly hidden hides its subtree",
     [](ProxyFixture& theFix) { theFix.Model.setItemHidden(theFix.sourceOf("B"), true); },
     {"A1", "A1a", "A1b", "B", "B1"}},
    {"one leaf shown again shows its assembly",
     [](ProxyFixture& theFix) { theFix.Model.setItemHidden(theFix.sourceOf("A1b"), false); }, {"A1a", "B", "B1"}},
    {"the whole tree hidden from the root, as show-only starts",
     [](ProxyFixture& theFix) { theFix.Model.rootItem()->setHidden(true, false, true); }, aNames},
    {"the whole tree shown from the root, as show-all does",
     [](ProxyFixture& theFix) { theFix.Model.rootItem()->setHidden(false, false, true); }, {}},
  };
  // one tree through the steps: each case starts from the states the one before left
  for (const auto& aCase : THE_CASES)
  {
    aChanges.clear();
    aCase.Steps(aFix);
    aFix.Model.notifyHiddenStates();
    ASSERT_EQ(aChanges.count(), 1) << aCase.Name;
    EXPECT_EQ(aChanges.at(0).at(0).toModelIndex().row(), 0) << aCase.Name;
    EXPECT_EQ(aChanges.at(0).at(1).toModelIndex().row(), aFix.Proxy.rowCount() - 1) << aCase.Name;
    EXPECT_TRUE(aChanges.at(0).at(2).value<QVector<int>>().contains(TreeFlatProxy::Role_IsHidden)) << aCase.Name;
    EXPECT_EQ(hiddenRows(), aCase.Hidden) << aCase.Name;
  }

  // nothing shown, nothing announced
  aChanges.clear();
  aFix.Model.changeRootItem(TreeItem::createEmptyRoot());
  aChanges.clear();
  aFix.Model.notifyHiddenStates();
  EXPECT_EQ(aChanges.count(), 0);
}
