#ifndef XCAFDoc_ShapeMapTool_HeaderFile
#define XCAFDoc_ShapeMapTool_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TDF_Attribute.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>

//! The sub-shapes of the shape of a label, for fast "is this a part of
//! that shape" questions. The map is derived data: a tool read from a file
//! (or pasted) rebuilds it from the label's named shape on first use.
class XCAFDoc_ShapeMapTool : public TDF_Attribute
{
  QRV_DEFINE_RTTI(XCAFDoc_ShapeMapTool, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  //! The tool on theLabel, created when missing.
  static quorvane::handle<XCAFDoc_ShapeMapTool> Set(const TDF_Label& theLabel);

  XCAFDoc_ShapeMapTool() {}

  //! True when theSub is theShape itself or one of its sub-shapes (same
  //! TShape and location; orientation ignored).
  Standard_Boolean IsSubShape(const TopoDS_Shape& theSub) const;

  //! Maps theShape and all its sub-shapes (locations composed down).
  void SetShape(const TopoDS_Shape& theShape);

  const TopTools_IndexedMapOfShape& GetMap() const;

  //! The child label holding theSub as its named shape; false when none.
  Standard_Boolean FindSubShapeLabel(const TopoDS_Shape& theSub, TDF_Label& theLabel) const;
  //! Records theLabel, a child just added for theSub after
  //! FindSubShapeLabel found none.
  void BindSubShapeLabel(const TopoDS_Shape& theSub, const TDF_Label& theLabel) const;

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_ShapeMapTool(); }
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;
  //! Tell the shape table that one of its shapes changes (before: the
  //! label is known while an addition is undone; after: while a removal is).
  Standard_Boolean BeforeUndo(const quorvane::handle<TDF_AttributeDelta>& theDelta,
                              const Standard_Boolean theForceIt = Standard_False) override;
  Standard_Boolean AfterUndo(const quorvane::handle<TDF_AttributeDelta>& theDelta,
                             const Standard_Boolean theForceIt = Standard_False) override;

private:
  //! Fills the map from the label's shape when it has never been filled.
  void ensureMap() const;
  //! Rebuilds the child map when the label tree may have changed by other
  //! means than BindSubShapeLabel (undo, redo, new children).
  void ensureSubLabels() const;
  void rebuildSubLabels() const;

private:
  mutable TopTools_IndexedMapOfShape myMap;
  //! Sub-shapes to the child labels holding them: a cache, checked against
  //! the data's time and transaction and the number of children.
  mutable NCollection_DataMap<TopoDS_Shape, TDF_Label, TopTools_ShapeMapHasher> mySubLabels;
  mutable Standard_Integer mySubLabelsTime = -1;
  mutable Standard_Integer mySubLabelsTransaction = -1;
  mutable Standard_Integer mySubLabelsNbChildren = -1;
};

#endif
