#ifndef XCAFDoc_GraphNode_HeaderFile
#define XCAFDoc_GraphNode_HeaderFile

#include <TDF_Attribute.hxx>
#include <TDF_Label.hxx>
#include <TDF_LabelSequence.hxx>

//! A node of a directed graph between labels: unlike a tree node it may
//! have several fathers. The graph ID (the attribute's ID) tells which
//! graph the node belongs to, so one label may sit in several graphs
//! (layers, notes, dimensions ...).
//!
//! SetFather and SetChild record one side of a link only; callers link
//! both nodes. UnSetFather and UnSetChild remove both sides, and a node
//! that is forgotten unlinks itself from all its neighbours.
//!
//! A link is kept as the label of the other node (the node of the same
//! graph ID on it): labels live as long as their data, so links can
//! neither dangle nor keep nodes alive in cycles.
class XCAFDoc_GraphNode : public TDF_Attribute
{
  QRV_DEFINE_RTTI(XCAFDoc_GraphNode, TDF_Attribute)
public:
  //! The default graph ID.
  static const Standard_GUID& GetDefaultGraphID();

  //! The node of the default graph on theLabel, created when missing.
  static quorvane::handle<XCAFDoc_GraphNode> Set(const TDF_Label& theLabel);
  //! The node of graph theGraphID on theLabel, created when missing.
  static quorvane::handle<XCAFDoc_GraphNode> Set(const TDF_Label& theLabel, const Standard_GUID& theGraphID);
  //! The node of the default graph on theLabel; false when missing.
  static Standard_Boolean Find(const TDF_Label& theLabel, quorvane::handle<XCAFDoc_GraphNode>& theNode);

  XCAFDoc_GraphNode();

  void SetGraphID(const Standard_GUID& theGraphID);

  //! Appends theFather to the fathers; returns its index (from 1).
  Standard_Integer SetFather(const quorvane::handle<XCAFDoc_GraphNode>& theFather);
  //! Appends theChild to the children; returns its index (from 1).
  Standard_Integer SetChild(const quorvane::handle<XCAFDoc_GraphNode>& theChild);

  //! Removes the link to theFather (both sides); nothing when not linked.
  void UnSetFather(const quorvane::handle<XCAFDoc_GraphNode>& theFather);
  //! Removes the link to the father of index theIndex (both sides).
  void UnSetFather(const Standard_Integer theIndex);
  void UnSetChild(const quorvane::handle<XCAFDoc_GraphNode>& theChild);
  void UnSetChild(const Standard_Integer theIndex);

  //! Raises Standard_OutOfRange outside 1..NbFathers().
  quorvane::handle<XCAFDoc_GraphNode> GetFather(const Standard_Integer theIndex) const;
  //! Raises Standard_OutOfRange outside 1..NbChildren().
  quorvane::handle<XCAFDoc_GraphNode> GetChild(const Standard_Integer theIndex) const;

  //! Index of theFather among the fathers; 0 when it is none of them.
  Standard_Integer FatherIndex(const quorvane::handle<XCAFDoc_GraphNode>& theFather) const;
  Standard_Integer ChildIndex(const quorvane::handle<XCAFDoc_GraphNode>& theChild) const;

  //! True when theNode is a father of this node.
  Standard_Boolean IsFather(const quorvane::handle<XCAFDoc_GraphNode>& theNode) const { return FatherIndex(theNode) != 0; }
  //! True when theNode is a child of this node.
  Standard_Boolean IsChild(const quorvane::handle<XCAFDoc_GraphNode>& theNode) const { return ChildIndex(theNode) != 0; }

  Standard_Integer NbFathers() const { return myFathers.Length(); }
  Standard_Integer NbChildren() const { return myChildren.Length(); }

  const Standard_GUID& ID() const override { return myGraphID; }
  void SetID(const Standard_GUID& theGuid) override { SetGraphID(theGuid); }

  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  quorvane::handle<TDF_Attribute> NewEmpty() const override;
  //! Links of the copy go to the relocated nodes; links to nodes that are
  //! not copied are dropped.
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;
  void References(const quorvane::handle<TDF_DataSet>& theDataSet) const override;
  void BeforeForget() override;
  Standard_OStream& Dump(Standard_OStream& theStream) const override;

private:
  //! Removes theLabel from theList (one side only).
  void removeFrom(TDF_LabelSequence& theList, const TDF_Label& theLabel);
  //! The node of this graph on theLabel (null when none).
  quorvane::handle<XCAFDoc_GraphNode> nodeOn(const TDF_Label& theLabel) const;

private:
  TDF_LabelSequence myFathers;
  TDF_LabelSequence myChildren;
  Standard_GUID myGraphID;
};

#endif
