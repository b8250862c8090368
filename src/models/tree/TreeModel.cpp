#include "TreeModel.h"

#include <QmlContextFinder.h>

#include <QThread>
#include <QThreadPool>

#include <memory>

const char* TreeModel::THE_PROPERTY_NAME = "TreeModel";
const char* TreeModel::THE_ITEM_PROPERTY_NAME = "TreeItemModel";

namespace
{
  const char* const THE_UNNAMED = "<unnamed>";

  //! The counts of theItem from its children's full states.
  void recount(TreeItem* theItem)
  {
    int aNbHidden = 0;
    int aNbSelected = 0;
    for (const TreeItem* aChild : theItem->Children)
    {
      aNbHidden += aChild->isFullyHidden() ? 1 : 0;
      aNbSelected += aChild->isFullySelected() ? 1 : 0;
    }
    theItem->HiddenCount = aNbHidden;
    theItem->SelectedCount = aNbSelected;
  }
}

TreeModel* TreeModel::getInstance(QQuickItem* theItem)
{
  return findContextObject<TreeModel>(theItem, THE_PROPERTY_NAME);
}

TreeModel::TreeModel(QObject* theParent)
: QAbstractItemModel(theParent),
  myRootItem(TreeItem::createEmptyRoot()),
  myNameFormat(NameFormat_Product),
  myHasSelectedTreeItems(false)
{
  myReleasePool.setMaxThreadCount(1);
}

TreeModel::~TreeModel()
{
  myReleasePool.waitForDone();
  delete myRootItem;
}

QModelIndex TreeModel::index(int theRow, int theColumn, const QModelIndex& theParent) const
{
  if (!hasIndex(theRow, theColumn, theParent))
  {
    return QModelIndex();
  }
  const TreeItem* aParent = theParent.isValid() ? itemOf(theParent) : myRootItem;
  TreeItem* aChild = aParent->Children.at(theRow);
  return aChild != nullptr ? createIndex(theRow, theColumn, aChild) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex& theIndex) const
{
  const TreeItem* anItem = itemOf(theIndex);
  if (anItem == nullptr || anItem->Parent == nullptr || anItem->Parent == myRootItem)
  {
    return QModelIndex();
  }
  return createIndex(anItem->Parent->Row, 0, anItem->Parent);
}

int TreeModel::rowCount(const QModelIndex& theParent) const
{
  if (theParent.column() > 0)
  {
    return 0;
  }
  const TreeItem* aParent = theParent.isValid() ? itemOf(theParent) : myRootItem;
  return aParent->Children.size();
}

QVariant TreeModel::data(const QModelIndex& theIndex, int theRole) const
{
  return theIndex.isValid() ? getDataForRole(itemOf(theIndex), theRole) : QVariant();
}

QVariant TreeModel::headerData(int theSection, Qt::Orientation theOrientation, int theRole) const
{
  return getDataForRole(myRootItem, theRole);
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& theIndex) const
{
  return theIndex.isValid() ? QAbstractItemModel::flags(theIndex) : Qt::NoItemFlags;
}

QHash<int, QByteArray> TreeModel::roleNames() const
{
  return { { Role_ProductName, "prodname" }, { Role_InstanceName, "instname" }, { Role_Name, "name" },
           { Role_Entry, "lentry" } };
}

QVariant TreeModel::getDataForRole(const TreeItem* theItem, int theRole) const
{
  if (theItem == nullptr)
  {
    return QVariant();
  }
  const QString& aProduct = theItem->ProductName;
  const QString& anInstance = theItem->InstanceName;
  switch (theRole)
  {
    case Role_ProductName:
      return aProduct;
    case Role_InstanceName:
      return !anInstance.isEmpty() ? anInstance : "[" + aProduct + "]";
    case Role_Entry:
      return theItem->Entry;
    case Role_Name:
      break;
    default:
      return QVariant();
  }
  const bool hasOwnInstance = !anInstance.isEmpty() && anInstance != aProduct;
  switch (myNameFormat)
  {
    case NameFormat_Product:
      return !aProduct.isEmpty() ? aProduct : THE_UNNAMED;
    case NameFormat_Instance:
      if (!anInstance.isEmpty())
      {
        return anInstance;
      }
      return !aProduct.isEmpty() ? "[" + aProduct + "]" : THE_UNNAMED;
    case NameFormat_ProductInstance:
      if (hasOwnInstance)
      {
        return aProduct + " [" + anInstance + "]";
      }
      return !aProduct.isEmpty() ? aProduct : THE_UNNAMED;
    case NameFormat_ProductInstanceLentry:
      if (hasOwnInstance)
      {
        return aProduct + " [" + anInstance + "] [" + theItem->Entry + "]";
      }
      return aProduct + " [" + theItem->Entry + "]";
    default:
      return QVariant();
  }
}

bool TreeModel::setData(const QModelIndex& theIndex, const QVariant& theValue, int theRole)
{
  TreeItem* anItem = itemOf(theIndex);
  if (anItem == nullptr)
  {
    return false;
  }
  QString* aField = nullptr;
  switch (theRole)
  {
    case Role_ProductName:
      aField = &anItem->ProductName;
      break;
    case Role_InstanceName:
      aField = &anItem->InstanceName;
      break;
    case Role_Entry:
      aField = &anItem->Entry;
      break;
    case Role_Name:
      aField = myNameFormat == NameFormat_Instance  ? &anItem->InstanceName
             : myNameFormat == NameFormat_Product ? &anItem->ProductName
                                                  : nullptr;
      break;
    default:
      break;
  }
  if (aField == nullptr)
  {
    return false;
  }
  *aField = theValue.toString();
  // Every text role may be composed of the changed field.
  emit dataChanged(theIndex, theIndex);
  return true;
}

void TreeModel::setNameFormat(NameFormat theFormat, bool theToReset)
{
  if (theFormat == myNameFormat)
  {
    return;
  }
  myNameFormat = theFormat;
  if (theToReset)
  {
    beginResetModel();
    endResetModel();
    forgetTreeSelection();
  }
}

void TreeModel::changeRootItem(TreeItem* theRoot)
{
  if (theRoot == nullptr || myRootItem == nullptr)
  {
    return;
  }
  if (QThread::currentThread() != thread())
  {
    // The tree stays owned by the queued call until it runs: a model gone
    // meanwhile takes the tree with the dropped call.
    auto aHolder = std::make_shared<std::unique_ptr<TreeItem>>(theRoot);
    QMetaObject::invokeMethod(this, [this, aHolder]() { changeRootItem(aHolder->release()); }, Qt::QueuedConnection);
    return;
  }
  beginResetModel();
  TreeItem* anOld = theRoot != myRootItem ? myRootItem : nullptr;
  myRootItem = theRoot;
  endResetModel();
  forgetTreeSelection();
  if (anOld != nullptr)
  {
    releaseItems({ anOld });
  }
}

bool TreeModel::findItem(QModelIndex& theIndex, const quorvane::handle<TCollection_HAsciiString>& thePathId,
                         const TreeItem* theParent) const
{
  if (theParent == nullptr)
  {
    return false;
  }
  for (int aRow = 0; aRow < theParent->Children.size(); ++aRow)
  {
    TreeItem* aChild = theParent->Children.at(aRow);
    if (aChild->PathId == thePathId)
    {
      theIndex = createIndex(aRow, 0, aChild);
      return true;
    }
    if (findItem(theIndex, thePathId, aChild))
    {
      return true;
    }
  }
  return false;
}

void TreeModel::findItems(QList<QModelIndex>& theList,
                          NCollection_Map<quorvane::handle<TCollection_HAsciiString>>& theIds,
                          const TreeItem* theParent) const
{
  if (theParent == nullptr)
  {
    return;
  }
  const int aNbChildren = theParent->Children.size();
  for (int aRow = 0; aRow < aNbChildren && !theIds.IsEmpty(); ++aRow)
  {
    TreeItem* aChild = theParent->Children.at(aRow);
    if (theIds.Remove(aChild->PathId))
    {
      theList.append(createIndex(aRow, 0, aChild));
      if (theIds.IsEmpty())
      {
        return;
      }
    }
    if (!aChild->Children.isEmpty())
    {
      findItems(theList, theIds, aChild);
    }
  }
}

QModelIndex TreeModel::findIndexByEntry(const TCollection_AsciiString& theEntry, const QModelIndex& theParent) const
{
  const TreeItem* aParent = theParent.isValid() ? itemOf(theParent) : myRootItem;
  const QString anEntry = QString::fromUtf8(theEntry.ToCString(), theEntry.Length());
  if (aParent->Entry == anEntry)
  {
    return theParent;
  }
  for (int aRow = 0; aRow < aParent->Children.size(); ++aRow)
  {
    TreeItem* aChild = aParent->Children.at(aRow);
    const QModelIndex aChildIndex = createIndex(aRow, 0, aChild);
    if (aChild->Entry == anEntry)
    {
      return aChildIndex;
    }
    const QModelIndex aFound = findIndexByEntry(theEntry, aChildIndex);
    if (aFound.isValid())
    {
      return aFound;
    }
  }
  return QModelIndex();
}

void TreeModel::removeLentryItems(const QSet<QString>& theEntries)
{
  removeLentryItems(theEntries, QModelIndex());
}

void TreeModel::removeLentryItems(const QSet<QString>& theEntries, const QModelIndex& theParent)
{
  // Nodes are taken out here: no view may keep an index to them.
  beginResetModel();
  TreeItem* aParent = theParent.isValid() ? itemOf(theParent) : myRootItem;
  QList<TreeItem*> aRemoved;
  if (!theEntries.isEmpty() && !theParent.isValid() && theEntries.contains(myRootItem->Entry))
  {
    aRemoved.swap(myRootItem->Children);
    myRootItem->HiddenCount = 0;
    myRootItem->SelectedCount = 0;
  }
  else if (!theEntries.isEmpty() && removeBelow(theEntries, aParent, aRemoved))
  {
    for (TreeItem* anAncestor = aParent->Parent; anAncestor != nullptr; anAncestor = anAncestor->Parent)
    {
      recount(anAncestor);
    }
  }
  endResetModel();
  forgetTreeSelection();
  releaseItems(aRemoved);
}

void TreeModel::releaseItems(const QList<TreeItem*>& theItems)
{
  if (!theItems.isEmpty())
  {
    // Nothing reaches these nodes after the reset; freeing them is no work
    // for the GUI thread.
    myReleasePool.start([theItems]() { qDeleteAll(theItems); });
  }
}

bool TreeModel::removeBelow(const QSet<QString>& theEntries, TreeItem* theItem, QList<TreeItem*>& theRemoved)
{
  const bool wasHidden = theItem->isFullyHidden();
  const bool wasSelected = theItem->isFullySelected();
  // One pass that keeps the remaining children in order: removing them one
  // by one from the list would move the rest each time.
  bool isChanged = false;
  QList<TreeItem*>& aChildren = theItem->Children;
  int aKept = 0;
  for (int aRow = 0; aRow < aChildren.size(); ++aRow)
  {
    TreeItem* aChild = aChildren.at(aRow);
    if (theEntries.contains(aChild->Entry))
    {
      theRemoved.append(aChild);
      isChanged = true;
      continue;
    }
    aChild->Row = aKept;
    aChildren[aKept++] = aChild;
    if (!aChild->Children.isEmpty() && removeBelow(theEntries, aChild, theRemoved))
    {
      isChanged = true;
    }
  }
  aChildren.erase(aChildren.begin() + aKept, aChildren.end());
  if (!isChanged)
  {
    return false;
  }
  if (theItem->Children.isEmpty())
  {
    // An emptied assembly keeps its own state as a leaf.
    theItem->HiddenCount = wasHidden ? 1 : 0;
    theItem->SelectedCount = wasSelected ? 1 : 0;
  }
  else
  {
    recount(theItem);
  }
  return true;
}

void TreeModel::addSelectedParents(QItemSelection& theSelection, const TreeItem* theItem) const
{
  if (theItem == nullptr || theItem->Children.isEmpty())
  {
    return;
  }
  int aFirst = -1;
  int aLast = -1;
  TreeItem* aFirstItem = nullptr;
  TreeItem* aLastItem = nullptr;
  for (int aRow = 0; aRow < theItem->Children.size(); ++aRow)
  {
    TreeItem* aChild = theItem->Children.at(aRow);
    if (aChild->isFullySelected())
    {
      if (aFirst < 0)
      {
        aFirst = aRow;
        aFirstItem = aChild;
      }
      aLast = aRow;
      aLastItem = aChild;
      continue;
    }
    addSelectedParents(theSelection, aChild);
    if (aFirst >= 0)
    {
      theSelection.append(QItemSelectionRange(createIndex(aFirst, 0, aFirstItem), createIndex(aLast, 0, aLastItem)));
      aFirst = -1;
    }
  }
  if (aFirst >= 0)
  {
    theSelection.append(QItemSelectionRange(createIndex(aFirst, 0, aFirstItem), createIndex(aLast, 0, aLastItem)));
  }
}

void TreeModel::rename(const QString& theProductName, const QString& theInstanceName, const QString& theEntry,
                       TreeItem* theItem)
{
  if (theItem == nullptr)
  {
    return;
  }
  for (int aRow = 0; aRow < theItem->Children.size(); ++aRow)
  {
    TreeItem* aChild = theItem->Children.at(aRow);
    if (aChild->Entry == theEntry)
    {
      QVector<int> aRoles = { Role_Name };
      if (!theProductName.isEmpty() && theProductName != aChild->ProductName)
      {
        aChild->ProductName = theProductName;
        aRoles.append(Role_ProductName);
      }
      if (!theInstanceName.isEmpty() && theInstanceName != aChild->InstanceName)
      {
        aChild->InstanceName = theInstanceName;
        aRoles.append(Role_InstanceName);
      }
      if (aRoles.size() > 1)
      {
        const QModelIndex anIndex = createIndex(aRow, 0, aChild);
        emit dataChanged(anIndex, anIndex, aRoles);
      }
    }
    if (!aChild->Children.isEmpty())
    {
      rename(theProductName, theInstanceName, theEntry, aChild);
    }
  }
}

namespace
{
  void collectNodes(QSet<const TreeItem*>& theNodes, const TreeItem* theItem)
  {
    for (const TreeItem* aChild : theItem->Children)
    {
      theNodes.insert(aChild);
      collectNodes(theNodes, aChild);
    }
  }
}

QList<TreeItem*> TreeModel::selectedItems() const
{
  QList<TreeItem*> anItems;
  if (mySelectedTreeItems.isEmpty() || myRootItem == nullptr)
  {
    return anItems;
  }
  // An index keeps a bare pointer: only pointers found in the live tree are followed.
  QSet<const TreeItem*> aLive;
  collectNodes(aLive, myRootItem);
  for (const QModelIndex& anIndex : mySelectedTreeItems)
  {
    TreeItem* anItem = anIndex.model() == this ? static_cast<TreeItem*>(anIndex.internalPointer()) : nullptr;
    if (anIndex.isValid() && aLive.contains(anItem))
    {
      anItems.append(anItem);
    }
  }
  return anItems;
}

void TreeModel::setTreeSelection(const QList<QModelIndex>& theItems, bool theHasSelection)
{
  setSelectedTreeItems(theItems, theHasSelection);
  emit changedSelectedIndexes();
}

void TreeModel::forgetTreeSelection()
{
  const bool hadItems = !mySelectedTreeItems.isEmpty();
  const bool hadSelection = myHasSelectedTreeItems;
  mySelectedTreeItems.clear();
  myHasSelectedTreeItems = false;
  if (hadSelection)
  {
    emit hasSelectedTreeItemsChanged();
  }
  if (hadItems || hadSelection)
  {
    emit changedSelectedIndexes();
  }
}

QString TreeModel::getItemLentryId(QModelIndex theIndex) const
{
  const TreeItem* anItem = itemOf(theIndex);
  return anItem != nullptr ? anItem->Entry : QString();
}

bool TreeModel::isItemHidden(QModelIndex theIndex) const
{
  const TreeItem* anItem = itemOf(theIndex);
  return anItem != nullptr && anItem->isFullyHidden();
}

void TreeModel::setItemHidden(QModelIndex theIndex, bool theToHide)
{
  if (TreeItem* anItem = itemOf(theIndex))
  {
    anItem->setHidden(theToHide, true, true);
  }
}

QString TreeModel::getProductName(QModelIndex theIndex) const
{
  const TreeItem* anItem = itemOf(theIndex);
  return anItem != nullptr ? anItem->ProductName : QString();
}

QString TreeModel::getInstanceName(QModelIndex theIndex) const
{
  const TreeItem* anItem = itemOf(theIndex);
  return anItem != nullptr ? anItem->InstanceName : QString();
}

void TreeModel::setSelectedTreeItems(QModelIndexList theSelectedItems, bool theHasSelection)
{
  mySelectedTreeItems = theSelectedItems;
  const bool hadSelection = myHasSelectedTreeItems;
  myHasSelectedTreeItems = theHasSelection;
  if (hadSelection != theHasSelection)
  {
    emit hasSelectedTreeItemsChanged();
  }
}
