#include "TreeSelectionModel.h"

const char* TreeSelectionModel::THE_PROPERTY_NAME = "TreeSelectionModel";

TreeSelectionModel::TreeSelectionModel(TreeModel* theModel, QObject* theParent)
: QItemSelectionModel(theModel, theParent)
{
  connect(this, &QItemSelectionModel::selectionChanged, this, &TreeSelectionModel::onSelectionChangedSlot,
          Qt::DirectConnection);
}

void TreeSelectionModel::onSelectionChangedSlot(const QItemSelection& theSelected,
                                                const QItemSelection& theDeselected)
{
  treeModel()->setTreeSelection(selectedIndexes(), hasSelection());
}

void TreeSelectionModel::setSelectedObjects(QModelIndexList theList)
{
  TreeModel* aModel = treeModel();
  TreeItem* aRoot = aModel->rootItem();
  aRoot->setSelected(false, false, true);
  for (const QModelIndex& anIndex : theList)
  {
    // Indexes of another model address nothing here.
    if (anIndex.isValid() && anIndex.model() == aModel && anIndex.internalPointer() != nullptr)
    {
      static_cast<TreeItem*>(anIndex.internalPointer())->setSelected(true, true, true);
    }
  }
  QItemSelection aSelection;
  aModel->addSelectedParents(aSelection, aRoot);
  if (aSelection.size() == 1 && aSelection.first().topLeft() == aSelection.first().bottomRight())
  {
    setCurrentIndex(aSelection.first().topLeft(), ClearAndSelect);
  }
  else
  {
    select(aSelection, ClearAndSelect);
  }
}
