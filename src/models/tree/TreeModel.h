#ifndef TreeModel_HeaderFile
#define TreeModel_HeaderFile

#include "TreeItem.h"

#include <NCollection_Map.hxx>
#include <TCollection_AsciiString.hxx>

#include <QAbstractItemModel>
#include <QItemSelection>
#include <QSet>
#include <QThreadPool>

class QQuickItem;

//! The assembly tree of the open document for the QML assembly panel:
//! names in four formats, hidden and selected states kept by the nodes,
//! look-ups by path id and entry, removal and renaming by entry.
//!
//! The model owns the root item. Every reset (a new tree, a removal, a
//! change of the name format) also forgets the stored tree selection, so
//! nothing that reads it reaches a node of a replaced or removed tree.
class TreeModel : public QAbstractItemModel
{
  Q_OBJECT
  Q_PROPERTY(bool hasSelectedTreeItems READ hasSelectedTreeItems NOTIFY hasSelectedTreeItemsChanged)
public:
  enum NameFormat : int
  {
    NameFormat_Product = 0,
    NameFormat_Instance = 1,
    NameFormat_ProductInstance = 2,
    NameFormat_ProductInstanceLentry = 3
  };
  Q_ENUM(NameFormat)

  enum Role
  {
    Role_ProductName = Qt::UserRole + 1,
    Role_InstanceName,
    Role_Name,
    Role_Entry
  };

  //! Root-context property names: the same object under both.
  static const char* THE_PROPERTY_NAME;
  static const char* THE_ITEM_PROPERTY_NAME;

  //! The model published in the item's QML root context, or null.
  static TreeModel* getInstance(QQuickItem* theItem);

  explicit TreeModel(QObject* theParent = nullptr);
  ~TreeModel() override;

  TreeItem* rootItem() const { return myRootItem; }
  //! The tree view's selection as last reported.
  const QList<QModelIndex>& selectedTreeItems() const { return mySelectedTreeItems; }
  bool hasSelectedTreeItems() const { return myHasSelectedTreeItems; }
  //! The nodes of the stored selection that belong to the current tree, in
  //! selection order: an index of another model, or whose node is not among
  //! the tree's nodes, counts as no selection (its pointer is not followed).
  QList<TreeItem*> selectedItems() const;

  QModelIndex index(int theRow, int theColumn, const QModelIndex& theParent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& theIndex) const override;
  int rowCount(const QModelIndex& theParent = QModelIndex()) const override;
  int columnCount(const QModelIndex& theParent = QModelIndex()) const override { return 2; }
  QVariant data(const QModelIndex& theIndex, int theRole = Qt::DisplayRole) const override;
  //! Sets a name or the entry; "name" sets the name the format shows
  //! (product or instance format only).
  bool setData(const QModelIndex& theIndex, const QVariant& theValue, int theRole = Qt::EditRole) override;
  QVariant headerData(int theSection, Qt::Orientation theOrientation, int theRole = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& theIndex) const override;
  QHash<int, QByteArray> roleNames() const override;

  QVariant getDataForRole(const TreeItem* theItem, int theRole) const;

  //! Stores theFormat; with theToReset the views re-read everything.
  void setNameFormat(NameFormat theFormat, bool theToReset);

  //! Installs theRoot (owned from now on, the old tree deleted) inside a
  //! model reset; the current root again is a reset alone. Called from
  //! another thread, it is carried out on the model's thread by a queued call.
  void changeRootItem(TreeItem* theRoot);
  //! Waits until the nodes of trees replaced so far are freed (the model
  //! does so when it goes; a model that lives to the program's end must,
  //! before it ends, or the thread freeing them may still be starting then).
  void waitForReleases() { myReleasePool.waitForDone(); }

  //! Depth-first below theParent: the node holding the very handle thePathId.
  bool findItem(QModelIndex& theIndex, const quorvane::handle<TCollection_HAsciiString>& thePathId,
                const TreeItem* theParent) const;
  //! Appends the index of the first node of each id of theIds (handle
  //! identity), removing found ids; stops as soon as theIds is empty.
  void findItems(QList<QModelIndex>& theList, NCollection_Map<quorvane::handle<TCollection_HAsciiString>>& theIds,
                 const TreeItem* theParent) const;
  //! The first node below theParent (itself included) with theEntry.
  QModelIndex findIndexByEntry(const TCollection_AsciiString& theEntry, const QModelIndex& theParent) const;

  //! Removes the nodes whose entries are in theEntries, inside one model reset.
  void removeLentryItems(const QSet<QString>& theEntries);
  //! Removes the nodes below theParent whose entries are in theEntries, and
  //! counts hidden and selected children again from there up to the root.
  void removeLentryItems(const QSet<QString>& theEntries, const QModelIndex& theParent);

  //! One range per run of consecutive fully selected siblings, at the
  //! highest fully selected level below theItem.
  void addSelectedParents(QItemSelection& theSelection, const TreeItem* theItem) const;

  //! Sets the names of every node with theEntry below theItem; an empty
  //! name keeps the stored one. Views hear of real changes only.
  void rename(const QString& theProductName, const QString& theInstanceName, const QString& theEntry,
              TreeItem* theItem);

  //! The selection reported by the tree view: stored, with its signals.
  void setTreeSelection(const QList<QModelIndex>& theItems, bool theHasSelection);

  //! Tells views that hidden states changed (hiddenStatesChanged). Hiding
  //! walks the nodes' counters without the model, often a whole subtree at
  //! once, so whoever hides or shows announces it once when done.
  void notifyHiddenStates() { Q_EMIT hiddenStatesChanged(); }

  Q_INVOKABLE NameFormat getNameFormat() const { return myNameFormat; }
  Q_INVOKABLE QString getItemLentryId(QModelIndex theIndex) const;
  Q_INVOKABLE bool isItemHidden(QModelIndex theIndex) const;
  Q_INVOKABLE void setItemHidden(QModelIndex theIndex, bool theToHide);
  Q_INVOKABLE QString getProductName(QModelIndex theIndex) const;
  Q_INVOKABLE QString getInstanceName(QModelIndex theIndex) const;
  //! Stores the list and the flag; no changedSelectedIndexes.
  Q_INVOKABLE void setSelectedTreeItems(QModelIndexList theSelectedItems, bool theHasSelection);

signals:
  void hasSelectedTreeItemsChanged();
  void changedSelectedIndexes();
  //! Any node's hidden state may have changed.
  void hiddenStatesChanged();

private:
  static TreeItem* itemOf(const QModelIndex& theIndex)
  {
    return theIndex.isValid() ? static_cast<TreeItem*>(theIndex.internalPointer()) : nullptr;
  }
  //! Forgets the stored selection after a reset, with the signals of what changed.
  void forgetTreeSelection();
  //! Takes the nodes of theEntries out below theItem into theRemoved;
  //! whether anything below theItem changed.
  bool removeBelow(const QSet<QString>& theEntries, TreeItem* theItem, QList<TreeItem*>& theRemoved);
  //! Deletes nodes no longer in the tree, away from the GUI thread.
  void releaseItems(const QList<TreeItem*>& theItems);

private:
  TreeItem* myRootItem;
  //! Frees released nodes; the model waits for it when it goes, so no node
  //! is still being freed when the program ends.
  QThreadPool myReleasePool;
  QList<QModelIndex> mySelectedTreeItems;
  NameFormat myNameFormat;
  bool myHasSelectedTreeItems;
};

#endif
