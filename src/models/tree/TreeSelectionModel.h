#ifndef TreeSelectionModel_HeaderFile
#define TreeSelectionModel_HeaderFile

#include "TreeModel.h"

#include <QItemSelectionModel>

//! The selection model of the assembly tree view: reports every change of
//! the view's selection to the tree model, and selects the nodes picked in
//! the 3D view, an assembly whose parts are all picked as one row.
class TreeSelectionModel : public QItemSelectionModel
{
  Q_OBJECT
public:
  //! Root-context property name under which start-up publishes the model.
  static const char* THE_PROPERTY_NAME;

  TreeSelectionModel(TreeModel* theModel, QObject* theParent = nullptr);

  //! Marks the nodes of theList and their subtrees selected (all others
  //! not), and selects them in the view at their highest fully selected level.
  Q_INVOKABLE void setSelectedObjects(QModelIndexList theList);

public slots:
  //! Hands the whole current selection to the tree model.
  void onSelectionChangedSlot(const QItemSelection& theSelected, const QItemSelection& theDeselected);

private:
  TreeModel* treeModel() { return static_cast<TreeModel*>(model()); }
};

#endif
