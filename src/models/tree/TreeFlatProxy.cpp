#include "TreeFlatProxy.h"

#include "TreeModel.h"

const char* TreeFlatProxy::THE_QML_NAME = "TreeFlatProxy";

namespace
{
  const TreeItem* treeItemOf(const QModelIndex& theIndex)
  {
    return theIndex.isValid() ? static_cast<const TreeItem*>(theIndex.internalPointer()) : nullptr;
  }
}

TreeFlatProxy::TreeFlatProxy(QObject* theParent)
: QAbstractListModel(theParent)
{
}

TreeFlatProxy::~TreeFlatProxy()
{
}

void TreeFlatProxy::detachSource()
{
  if (!mySource.isNull())
  {
    disconnect(mySource.data(), nullptr, this, nullptr);
  }
}

void TreeFlatProxy::setSourceModel(TreeModel* theModel)
{
  if (mySource.data() == theModel)
  {
    return;
  }
  detachSource();
  mySource = theModel;
  myExpanded.clear();
  myRootSeen = theModel != nullptr ? theModel->rootItem() : nullptr;
  if (theModel != nullptr)
  {
    connect(theModel, &QAbstractItemModel::modelReset, this, &TreeFlatProxy::onSourceReset);
    connect(theModel, &QAbstractItemModel::layoutChanged, this, &TreeFlatProxy::onSourceLayoutChanged);
    connect(theModel, &QAbstractItemModel::rowsInserted, this, &TreeFlatProxy::onSourceLayoutChanged);
    connect(theModel, &QAbstractItemModel::rowsRemoved, this, &TreeFlatProxy::onSourceLayoutChanged);
    connect(theModel, &QAbstractItemModel::rowsMoved, this, &TreeFlatProxy::onSourceLayoutChanged);
    connect(theModel, &QAbstractItemModel::dataChanged, this, &TreeFlatProxy::onSourceDataChanged);
    connect(theModel, &TreeModel::hiddenStatesChanged, this, &TreeFlatProxy::onSourceHiddenStatesChanged);
    connect(theModel, &QObject::destroyed, this, &TreeFlatProxy::onSourceReset);
  }
  rebuild();
  Q_EMIT sourceModelChanged();
}

QObject* TreeFlatProxy::sourceModelObject() const
{
  return mySource.data();
}

void TreeFlatProxy::setSourceModelObject(QObject* theModel)
{
  setSourceModel(qobject_cast<TreeModel*>(theModel));
}

void TreeFlatProxy::setSelectionModel(QItemSelectionModel* theModel)
{
  if (mySelection.data() == theModel)
  {
    return;
  }
  if (!mySelection.isNull())
  {
    disconnect(mySelection.data(), nullptr, this, nullptr);
  }
  mySelection = theModel;
  if (theModel != nullptr)
  {
    connect(theModel, &QItemSelectionModel::selectionChanged, this, &TreeFlatProxy::onSelectionChanged);
  }
  if (!myRows.isEmpty())
  {
    Q_EMIT dataChanged(index(0), index(myRows.size() - 1), { Role_IsSelected });
  }
  Q_EMIT selectionModelChanged();
}

QObject* TreeFlatProxy::selectionModelObject() const
{
  return mySelection.data();
}

void TreeFlatProxy::setSelectionModelObject(QObject* theModel)
{
  setSelectionModel(qobject_cast<QItemSelectionModel*>(theModel));
}

int TreeFlatProxy::rowCount(const QModelIndex& theParent) const
{
  return theParent.isValid() ? 0 : myRows.size();
}

QVariant TreeFlatProxy::data(const QModelIndex& theIndex, int theRole) const
{
  if (!theIndex.isValid() || theIndex.row() >= myRows.size() || mySource.isNull())
  {
    return QVariant();
  }
  const int aRow = theIndex.row();
  const QModelIndex aSource = myRows.at(aRow);
  switch (theRole)
  {
    case Role_Depth:
      return myDepths.at(aRow);
    case Role_HasChildren:
      return mySource->rowCount(aSource) > 0;
    case Role_IsExpanded:
      return isExpanded(aRow);
    case Role_IsSelected:
      return !mySelection.isNull() && aSource.isValid() && mySelection->isSelected(aSource);
    case Role_SourceIndex:
      return QVariant::fromValue(aSource);
    case Role_IsHidden:
      return mySource->isItemHidden(aSource);
    default:
      return mySource->data(aSource, theRole);
  }
}

QHash<int, QByteArray> TreeFlatProxy::roleNames() const
{
  QHash<int, QByteArray> aNames = !mySource.isNull() ? mySource->roleNames() : QAbstractListModel::roleNames();
  aNames.insert(Role_Depth, "depth");
  aNames.insert(Role_HasChildren, "hasChildren");
  aNames.insert(Role_IsExpanded, "isExpanded");
  aNames.insert(Role_IsSelected, "isSelected");
  aNames.insert(Role_SourceIndex, "sourceIndex");
  aNames.insert(Role_IsHidden, "isHidden");
  return aNames;
}

QModelIndex TreeFlatProxy::mapToSource(int theRow) const
{
  return theRow >= 0 && theRow < myRows.size() ? QModelIndex(myRows.at(theRow)) : QModelIndex();
}

int TreeFlatProxy::mapFromSource(const QModelIndex& theSourceIndex) const
{
  if (mySource.isNull() || !theSourceIndex.isValid() || theSourceIndex.model() != mySource.data())
  {
    return -1;
  }
  const QModelIndex aFirstColumn = theSourceIndex.sibling(theSourceIndex.row(), 0);
  for (int aRow = 0; aRow < myRows.size(); ++aRow)
  {
    if (myRows.at(aRow) == aFirstColumn)
    {
      return aRow;
    }
  }
  return -1;
}

bool TreeFlatProxy::isExpanded(int theRow) const
{
  return theRow >= 0 && theRow < myRows.size() && myExpanded.contains(keyOf(myRows.at(theRow)));
}

int TreeFlatProxy::shownDescendants(int theRow) const
{
  const int aDepth = myDepths.at(theRow);
  int aLast = theRow + 1;
  while (aLast < myDepths.size() && myDepths.at(aLast) > aDepth)
  {
    ++aLast;
  }
  return aLast - theRow - 1;
}

void TreeFlatProxy::setExpanded(int theRow, bool theToExpand)
{
  if (theRow < 0 || theRow >= myRows.size() || mySource.isNull())
  {
    return;
  }
  const QModelIndex aSource = myRows.at(theRow);
  if (mySource->rowCount(aSource) == 0 || isExpanded(theRow) == theToExpand)
  {
    return;
  }
  // Rows are inserted and removed, not reset, so the list keeps its scroll
  // position and the delegates of the other rows.
  if (theToExpand)
  {
    myExpanded.insert(keyOf(aSource));
    QVector<QPersistentModelIndex> aRows;
    QVector<int> aDepths;
    appendRows(aRows, aDepths, aSource, myDepths.at(theRow) + 1);
    beginInsertRows(QModelIndex(), theRow + 1, theRow + aRows.size());
    for (int anIter = 0; anIter < aRows.size(); ++anIter)
    {
      myRows.insert(theRow + 1 + anIter, aRows.at(anIter));
      myDepths.insert(theRow + 1 + anIter, aDepths.at(anIter));
    }
    endInsertRows();
  }
  else
  {
    myExpanded.remove(keyOf(aSource));
    const int aNbShown = shownDescendants(theRow);
    if (aNbShown > 0)
    {
      beginRemoveRows(QModelIndex(), theRow + 1, theRow + aNbShown);
      myRows.remove(theRow + 1, aNbShown);
      myDepths.remove(theRow + 1, aNbShown);
      endRemoveRows();
    }
  }
  Q_EMIT dataChanged(index(theRow), index(theRow), { Role_IsExpanded });
}

void TreeFlatProxy::toggleExpanded(int theRow)
{
  setExpanded(theRow, !isExpanded(theRow));
}

int TreeFlatProxy::reveal(const QModelIndex& theSourceIndex)
{
  if (mySource.isNull() || !theSourceIndex.isValid() || theSourceIndex.model() != mySource.data())
  {
    return -1;
  }
  bool isChanged = false;
  for (QModelIndex aParent = theSourceIndex.parent(); aParent.isValid(); aParent = aParent.parent())
  {
    const QString aKey = keyOf(aParent);
    if (!myExpanded.contains(aKey))
    {
      myExpanded.insert(aKey);
      isChanged = true;
    }
  }
  if (isChanged)
  {
    rebuild();
  }
  return mapFromSource(theSourceIndex);
}

void TreeFlatProxy::expandAll()
{
  if (mySource.isNull())
  {
    return;
  }
  QVector<QModelIndex> aStack = { QModelIndex() };
  while (!aStack.isEmpty())
  {
    const QModelIndex aParent = aStack.takeLast();
    for (int aRow = 0; aRow < mySource->rowCount(aParent); ++aRow)
    {
      const QModelIndex aChild = mySource->index(aRow, 0, aParent);
      if (mySource->rowCount(aChild) > 0)
      {
        myExpanded.insert(keyOf(aChild));
        aStack.append(aChild);
      }
    }
  }
  rebuild();
}

void TreeFlatProxy::collapseAll()
{
  myExpanded.clear();
  rebuild();
}

void TreeFlatProxy::onSourceReset()
{
  // A new tree starts collapsed; the same tree reset (rows removed, names
  // reformatted) keeps what was expanded.
  const void* aRoot = !mySource.isNull() ? mySource->rootItem() : nullptr;
  if (aRoot != myRootSeen)
  {
    myExpanded.clear();
    myRootSeen = aRoot;
  }
  rebuild();
}

void TreeFlatProxy::onSourceLayoutChanged()
{
  rebuild();
}

void TreeFlatProxy::onSourceDataChanged(const QModelIndex& theTopLeft, const QModelIndex& theBottomRight,
                                        const QVector<int>& theRoles)
{
  if (!theTopLeft.isValid() || !theBottomRight.isValid())
  {
    return;
  }
  for (int aSourceRow = theTopLeft.row(); aSourceRow <= theBottomRight.row(); ++aSourceRow)
  {
    const int aRow = mapFromSource(theTopLeft.sibling(aSourceRow, 0));
    if (aRow >= 0)
    {
      Q_EMIT dataChanged(index(aRow), index(aRow), theRoles);
    }
  }
}

void TreeFlatProxy::onSelectionChanged(const QItemSelection&, const QItemSelection&)
{
  // A selection range covers siblings only, but selecting an assembly row
  // often deselects rows anywhere: refreshing the one role of every row is
  // as cheap as mapping each range, and cannot miss one.
  if (!myRows.isEmpty())
  {
    Q_EMIT dataChanged(index(0), index(myRows.size() - 1), { Role_IsSelected });
  }
}

void TreeFlatProxy::onSourceHiddenStatesChanged()
{
  // Hiding one node flips its ancestors and its whole subtree: every row is
  // refreshed, like the selection marks.
  if (!myRows.isEmpty())
  {
    Q_EMIT dataChanged(index(0), index(myRows.size() - 1), { Role_IsHidden });
  }
}

void TreeFlatProxy::rebuild()
{
  beginResetModel();
  myRows.clear();
  myDepths.clear();
  if (!mySource.isNull())
  {
    appendRows(myRows, myDepths, QModelIndex(), 0);
  }
  endResetModel();
}

void TreeFlatProxy::appendRows(QVector<QPersistentModelIndex>& theRows, QVector<int>& theDepths,
                               const QModelIndex& theParent, int theDepth) const
{
  const int aNbRows = mySource->rowCount(theParent);
  for (int aRow = 0; aRow < aNbRows; ++aRow)
  {
    const QModelIndex aChild = mySource->index(aRow, 0, theParent);
    theRows.append(aChild);
    theDepths.append(theDepth);
    if (myExpanded.contains(keyOf(aChild)))
    {
      appendRows(theRows, theDepths, aChild, theDepth + 1);
    }
  }
}

QString TreeFlatProxy::keyOf(const QModelIndex& theSourceIndex) const
{
  const TreeItem* anItem = treeItemOf(theSourceIndex);
  if (anItem == nullptr)
  {
    return QString();
  }
  if (anItem->PathId.IsNull())
  {
    // Without a path id the node itself is the key, valid as long as its tree.
    return QStringLiteral("@") + QString::number(reinterpret_cast<quintptr>(anItem), 16);
  }
  return QString::fromUtf8(anItem->PathId->ToCString());
}
