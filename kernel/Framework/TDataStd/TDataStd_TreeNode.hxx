#ifndef TDataStd_TreeNode_HeaderFile
#define TDataStd_TreeNode_HeaderFile

#include <TDF_Attribute.hxx>

//! A node of a tree laid over labels: its ID is the ID of its tree, so a
//! label may take part in several trees. Children are kept in order, doubly
//! linked. Links are plain pointers between attributes of one data; every
//! change backs up each node it touches, so undo restores whole trees.
//!
//! Forgetting a node takes it out of its tree; its children become roots.
class TDataStd_TreeNode : public TDF_Attribute
{
  QRV_DEFINE_RTTI(TDataStd_TreeNode, TDF_Attribute)
public:
  static const Standard_GUID& GetDefaultTreeID();
  //! Finds the node of the default tree on theLabel.
  static Standard_Boolean Find(const TDF_Label& theLabel, quorvane::handle<TDataStd_TreeNode>& theNode);
  //! Finds or adds the node of the default tree (or of theTreeID) on theLabel.
  static quorvane::handle<TDataStd_TreeNode> Set(const TDF_Label& theLabel);
  static quorvane::handle<TDataStd_TreeNode> Set(const TDF_Label& theLabel, const Standard_GUID& theTreeID);

  TDataStd_TreeNode();

  //! Makes theChild the last (Append) or first (Prepend) child of this node,
  //! taking it out of its former place. Raises Standard_DomainError when the
  //! nodes belong to different trees; false when theChild is null, this node
  //! or one of its ancestors.
  Standard_Boolean Append(const quorvane::handle<TDataStd_TreeNode>& theChild);
  Standard_Boolean Prepend(const quorvane::handle<TDataStd_TreeNode>& theChild);
  //! Puts theNode just before (after) this node, as a child of the same father.
  Standard_Boolean InsertBefore(const quorvane::handle<TDataStd_TreeNode>& theNode);
  Standard_Boolean InsertAfter(const quorvane::handle<TDataStd_TreeNode>& theNode);
  //! Takes this node (with its children) out of its father.
  Standard_Boolean Remove();

  //! Number of ancestors.
  Standard_Integer Depth() const;
  Standard_Integer NbChildren(const Standard_Boolean theAllLevels = Standard_False) const;
  //! True when this node is an ancestor of theOther.
  Standard_Boolean IsAscendant(const quorvane::handle<TDataStd_TreeNode>& theOther) const;
  //! True when theOther is an ancestor of this node.
  Standard_Boolean IsDescendant(const quorvane::handle<TDataStd_TreeNode>& theOther) const;
  Standard_Boolean IsRoot() const { return myFather == nullptr; }
  quorvane::handle<TDataStd_TreeNode> Root() const;
  //! True when this node is the father of theOther.
  Standard_Boolean IsFather(const quorvane::handle<TDataStd_TreeNode>& theOther) const;
  //! True when theOther is the father of this node.
  Standard_Boolean IsChild(const quorvane::handle<TDataStd_TreeNode>& theOther) const;

  Standard_Boolean HasFather() const { return myFather != nullptr; }
  quorvane::handle<TDataStd_TreeNode> Father() const { return myFather; }
  Standard_Boolean HasNext() const { return myNext != nullptr; }
  quorvane::handle<TDataStd_TreeNode> Next() const { return myNext; }
  Standard_Boolean HasPrevious() const { return myPrevious != nullptr; }
  quorvane::handle<TDataStd_TreeNode> Previous() const { return myPrevious; }
  Standard_Boolean HasFirst() const { return myFirst != nullptr; }
  quorvane::handle<TDataStd_TreeNode> First() const { return myFirst; }
  Standard_Boolean HasLast() const { return myLast != nullptr; }
  quorvane::handle<TDataStd_TreeNode> Last() const { return myLast; }
  //! The last child, walking from the first when the last link is not set.
  quorvane::handle<TDataStd_TreeNode> FindLast() const;

  void SetTreeID(const Standard_GUID& theTreeID);
  //! Plain link setters, for readers rebuilding a tree: they change this node only.
  void SetFather(const quorvane::handle<TDataStd_TreeNode>& theNode);
  void SetNext(const quorvane::handle<TDataStd_TreeNode>& theNode);
  void SetPrevious(const quorvane::handle<TDataStd_TreeNode>& theNode);
  void SetFirst(const quorvane::handle<TDataStd_TreeNode>& theNode);
  void SetLast(const quorvane::handle<TDataStd_TreeNode>& theNode);

  const Standard_GUID& ID() const override { return myTreeID; }
  void SetID(const Standard_GUID& theGuid) override { SetTreeID(theGuid); }
  void SetID() override { SetTreeID(GetDefaultTreeID()); }

  void BeforeForget() override;
  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new TDataStd_TreeNode(); }
  //! Links of the copy go only to copies of the linked nodes (entries of the
  //! table other than the nodes themselves); other links are left empty.
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;
  //! The linked nodes.
  void References(const quorvane::handle<TDF_DataSet>& theDataSet) const override;
  Standard_OStream& Dump(Standard_OStream& theStream) const override;

private:
  //! Unlinks from the father and brothers, keeping the children.
  void unlink();
  //! Links theChild (already unlinked) between thePrevious and theNext under this node.
  void link(TDataStd_TreeNode* theChild, TDataStd_TreeNode* thePrevious, TDataStd_TreeNode* theNext);
  //! Moves theNode just before or after this node.
  Standard_Boolean insertBeside(const quorvane::handle<TDataStd_TreeNode>& theNode, const Standard_Boolean theIsBefore);
  //! Checks that theNode may be moved under theFather; raises on a tree mismatch.
  static Standard_Boolean canAttach(const TDataStd_TreeNode* theFather, const TDataStd_TreeNode* theNode);

private:
  TDataStd_TreeNode* myFather;
  TDataStd_TreeNode* myPrevious;
  TDataStd_TreeNode* myNext;
  TDataStd_TreeNode* myFirst;
  TDataStd_TreeNode* myLast;
  Standard_GUID      myTreeID;
};

#endif
