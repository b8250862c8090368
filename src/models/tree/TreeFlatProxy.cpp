#include "TreeFlatProxy.h"

#include "TreeModel.h"

#include <Standard_NotImplemented.hxx>

const char* TreeFlatProxy::THE_QML_NAME = "TreeFlatProxy";

TreeFlatProxy::TreeFlatProxy(QObject* theParent)
: QAbstractListModel(theParent)
{
}

TreeFlatProxy::~TreeFlatProxy()
{
}

void TreeFlatProxy::setSourceModel(TreeModel* theModel)
{
  throw Standard_NotImplemented("TreeFlatProxy::setSourceModel");
}

QObject* TreeFlatProxy::sourceModelObject() const
{
  return mySource.data();
}

void TreeFlatProxy::setSourceModelObject(QObject* theModel)
{
  throw Standard_NotImplemented("TreeFlatProxy::setSourceModelObject");
}

void TreeFlatProxy::setSelectionModel(QItemSelectionModel* theModel)
{
  throw Standard_NotImplemented("TreeFlatProxy::setSelectionModel");
}

QObject* TreeFlatProxy::selectionModelObject() const
{
  return mySelection.data();
}

void TreeFlatProxy::setSelectionModelObject(QObject* theModel)
{
  throw Standard_NotImplemented("TreeFlatProxy::setSelectionModelObject");
}

int TreeFlatProxy::rowCount(const QModelIndex& theParent) const
{
  throw Standard_NotImplemented("TreeFlatProxy::rowCount");
}

QVariant TreeFlatProxy::data(const QModelIndex& theIndex, int theRole) const
{
  throw Standard_NotImplemented("TreeFlatProxy::data");
}

QHash<int, QByteArray> TreeFlatProxy::roleNames() const
{
  throw Standard_NotImplemented("TreeFlatProxy::roleNames");
}

QModelIndex TreeFlatProxy::mapToSource(int theRow) const
{
  throw Standard_NotImplemented("TreeFlatProxy::mapToSource");
}

int TreeFlatProxy::mapFromSource(const QModelIndex& theSourceIndex) const
{
  throw Standard_NotImplemented("TreeFlatProxy::mapFromSource");
}

bool TreeFlatProxy::isExpanded(int theRow) const
{
  throw Standard_NotImplemented("TreeFlatProxy::isExpanded");
}

void TreeFlatProxy::setExpanded(int theRow, bool theToExpand)
{
  throw Standard_NotImplemented("TreeFlatProxy::setExpanded");
}

void TreeFlatProxy::toggleExpanded(int theRow)
{
  throw Standard_NotImplemented("TreeFlatProxy::toggleExpanded");
}

int TreeFlatProxy::reveal(const QModelIndex& theSourceIndex)
{
  throw Standard_NotImplemented("TreeFlatProxy::reveal");
}

void TreeFlatProxy::expandAll()
{
  throw Standard_NotImplemented("TreeFlatProxy::expandAll");
}

void TreeFlatProxy::collapseAll()
{
  throw Standard_NotImplemented("TreeFlatProxy::collapseAll");
}

void TreeFlatProxy::onSourceReset()
{
  throw Standard_NotImplemented("TreeFlatProxy::onSourceReset");
}

void TreeFlatProxy::onSourceLayoutChanged()
{
  throw Standard_NotImplemented("TreeFlatProxy::onSourceLayoutChanged");
}

void TreeFlatProxy::onSourceDataChanged(const QModelIndex& theTopLeft, const QModelIndex& theBottomRight,
                                        const QVector<int>& theRoles)
{
  throw Standard_NotImplemented("TreeFlatProxy::onSourceDataChanged");
}

void TreeFlatProxy::onSelectionChanged(const QItemSelection& theSelected, const QItemSelection& theDeselected)
{
  throw Standard_NotImplemented("TreeFlatProxy::onSelectionChanged");
}

void TreeFlatProxy::rebuild()
{
  throw Standard_NotImplemented("TreeFlatProxy::rebuild");
}

void TreeFlatProxy::appendRows(QVector<QPersistentModelIndex>& theRows, const QModelIndex& theParent) const
{
  throw Standard_NotImplemented("TreeFlatProxy::appendRows");
}

QString TreeFlatProxy::keyOf(const QModelIndex& theSourceIndex) const
{
  throw Standard_NotImplemented("TreeFlatProxy::keyOf");
}
