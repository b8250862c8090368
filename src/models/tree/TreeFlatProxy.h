#ifndef TreeFlatProxy_HeaderFile
#define TreeFlatProxy_HeaderFile

#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QVector>

class TreeModel;

//! The assembly tree as a flat list for a QML ListView: one row per tree
//! item whose ancestors are all expanded, in depth-first order, with its
//! depth. The expansion state lives here, keyed by the items' path ids, so
//! it survives resets of rows below and is dropped when the tree model is
//! reset. Rows follow the source's inserts, removals, resets and data
//! changes. Roles: those of the source, plus "depth" (0 for top-level
//! items), "hasChildren", "isExpanded", "isSelected" (the row's source
//! index is selected in the selection model), "sourceIndex" and "isHidden"
//! (the item is fully hidden; refreshed on the source's hiddenStatesChanged).
class TreeFlatProxy : public QAbstractListModel
{
  Q_OBJECT
  Q_PROPERTY(QObject* sourceModel READ sourceModelObject WRITE setSourceModelObject NOTIFY sourceModelChanged)
  Q_PROPERTY(QObject* selectionModel READ selectionModelObject WRITE setSelectionModelObject NOTIFY selectionModelChanged)
public:
  enum Role
  {
    Role_Depth = Qt::UserRole + 100,
    Role_HasChildren,
    Role_IsExpanded,
    Role_IsSelected,
    Role_SourceIndex,
    Role_IsHidden
  };

  //! The QML type name; the object is made from QML.
  static const char* THE_QML_NAME; //!< "TreeFlatProxy"

  explicit TreeFlatProxy(QObject* theParent = nullptr);
  ~TreeFlatProxy() override;

  //! The tree shown; null shows nothing.
  TreeModel* sourceModel() const { return mySource; }
  void setSourceModel(TreeModel* theModel);
  QObject* sourceModelObject() const;
  void setSourceModelObject(QObject* theModel);

  //! The selection whose marks "isSelected" shows (the tree selection model).
  QItemSelectionModel* selectionModel() const { return mySelection; }
  void setSelectionModel(QItemSelectionModel* theModel);
  QObject* selectionModelObject() const;
  void setSelectionModelObject(QObject* theModel);

  int rowCount(const QModelIndex& theParent = QModelIndex()) const override;
  QVariant data(const QModelIndex& theIndex, int theRole = Qt::DisplayRole) const override;
  QHash<int, QByteArray> roleNames() const override;

  //! The source index of a row; invalid outside 0..rowCount()-1.
  Q_INVOKABLE QModelIndex mapToSource(int theRow) const;

  //! The row showing theSourceIndex; -1 when it is hidden in a collapsed
  //! branch or not of the source.
  Q_INVOKABLE int mapFromSource(const QModelIndex& theSourceIndex) const;

  Q_INVOKABLE bool isExpanded(int theRow) const;

  //! Shows or hides the children of a row; nothing for a row without
  //! children or outside the range.
  Q_INVOKABLE void setExpanded(int theRow, bool theToExpand);
  Q_INVOKABLE void toggleExpanded(int theRow);

  //! Expands every ancestor of theSourceIndex (so that it gets a row) and
  //! returns that row; -1 for an index not of the source.
  Q_INVOKABLE int reveal(const QModelIndex& theSourceIndex);

  Q_INVOKABLE void expandAll();
  Q_INVOKABLE void collapseAll();

signals:
  void sourceModelChanged();
  void selectionModelChanged();

private slots:
  void onSourceReset();
  void onSourceLayoutChanged();
  void onSourceDataChanged(const QModelIndex& theTopLeft, const QModelIndex& theBottomRight, const QVector<int>& theRoles);
  void onSelectionChanged(const QItemSelection& theSelected, const QItemSelection& theDeselected);
  void onSourceHiddenStatesChanged();

private:
  //! Rebuilds myRows from the source and the expansion state.
  void rebuild();
  //! Appends theParent's children (and, when expanded, theirs) with their
  //! depths, theDepth being that of theParent's children.
  void appendRows(QVector<QPersistentModelIndex>& theRows, QVector<int>& theDepths, const QModelIndex& theParent,
                  int theDepth) const;
  //! Number of rows below theRow that belong to its shown subtree.
  int shownDescendants(int theRow) const;
  //! Disconnects from the current source and selection.
  void detachSource();
  //! The key of an item's expansion state: its path id.
  QString keyOf(const QModelIndex& theSourceIndex) const;

private:
  QPointer<TreeModel> mySource;
  QPointer<QItemSelectionModel> mySelection;
  QVector<QPersistentModelIndex> myRows; //!< source index of each row
  QVector<int> myDepths;                 //!< depth of each row
  QSet<QString> myExpanded;              //!< path ids of the expanded items
  const void* myRootSeen = nullptr;      //!< root item the expansion state belongs to
};

#endif
