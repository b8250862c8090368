#ifndef TreeItem_HeaderFile
#define TreeItem_HeaderFile

#include <TCollection_HAsciiString.hxx>

#include <QList>
#include <QString>

//! One node of the assembly tree: names, entry and path id of a node of the
//! document's assembly walk, with hidden and selected counters.
//!
//! A node without children counts 1 when it is hidden (selected), else 0;
//! a node with n children counts its fully hidden (selected) children, and
//! is fully hidden (selected) when the count is n. Only full states are
//! carried up, so whole-subtree questions are answered in constant time.
//! A node owns its children; whoever deletes a node takes it out of its
//! parent's list first.
class TreeItem
{
public:
  //! Appends the node to theParent's children (when given), with the row
  //! it takes there.
  TreeItem(const QString& theProductName, const QString& theInstanceName, const QString& theEntry,
           const quorvane::handle<TCollection_HAsciiString>& thePathId, TreeItem* theParent);
  ~TreeItem();

  TreeItem(const TreeItem&) = delete;
  TreeItem& operator=(const TreeItem&) = delete;

  //! A root without names, entry or parent; its path id is an empty string.
  static TreeItem* createEmptyRoot();

  //! Sets the hidden state; with theToChildren the whole subtree takes it,
  //! with theToParents a change of the full state is carried upward.
  void setHidden(bool theIsHidden, bool theToParents, bool theToChildren);
  void setSelected(bool theIsSelected, bool theToParents, bool theToChildren);

  //! Applies one child's change of its full state to this node and upward.
  void updateParentHidden(bool theIsHidden);
  void updateParentSelection(bool theIsSelected);

  //! The number of leaf nodes (parts) of the subtree: 1 for a node without children.
  int NbLeaves() const;

  bool isFullyHidden() const { return isFull(HiddenCount); }
  bool isFullySelected() const { return isFull(SelectedCount); }

  //! Whether theCount makes this node fully hidden or selected.
  bool isFull(int theCount) const
  {
    return Children.isEmpty() ? theCount == 1 : theCount == Children.size();
  }

public:
  TreeItem* Parent;
  QList<TreeItem*> Children;
  QString ProductName;
  QString InstanceName;
  QString Entry;
  //! The very handle the node's presentation owner holds: look-ups compare identity.
  quorvane::handle<TCollection_HAsciiString> PathId;
  int Row;
  int HiddenCount;
  int SelectedCount;
};

#endif
