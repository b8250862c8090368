#ifndef XCAFDoc_ShapeTool_HeaderFile
#define XCAFDoc_ShapeTool_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TDF_Attribute.hxx>
#include <TDF_LabelMap.hxx>
#include <TDF_LabelSequence.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>
#include <TopTools_ShapeMapHasher.hxx>

//! The shape table of an XCAF document and its assembly structure.
//!
//! Kinds of labels under the table (the tool's label, 0:1:1):
//! - a simple shape: a top-level label holding a named shape; its children
//!   holding named shapes are sub-shapes (faces, edges ... of that shape)
//!   that carry attributes of their own (colours, names);
//! - an assembly: a top-level label marked by XCAFDoc::AssemblyGUID whose
//!   children are components; its named shape is the compound of the
//!   components' located shapes, rebuilt by UpdateAssemblies();
//! - a reference: a label holding an XCAFDoc_Location and a tree node
//!   (XCAFDoc::ShapeRefGUID) to the label of the shape it places. A
//!   component is a reference under an assembly; a located top-level shape
//!   added by AddShape is a top-level reference to its unlocated shape.
//!
//! A shape is added once: adding a shape the table holds already (same
//! TShape and location) gives its existing label, so two instances of one
//! part are two references to one label.
class XCAFDoc_ShapeTool : public TDF_Attribute
{
  QRV_DEFINE_RTTI(XCAFDoc_ShapeTool, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  //! The tool on theLabel, created when missing.
  static quorvane::handle<XCAFDoc_ShapeTool> Set(const TDF_Label& theLabel);

  XCAFDoc_ShapeTool();

  //! The label of the table (the tool's own label).
  TDF_Label BaseLabel() const { return Label(); }

  //! Switch of the automatic naming of new labels (process-wide, on at
  //! start): shapes are named after their type ("SOLID", "COMPOUND" ...),
  //! assemblies "ASSEMBLY", references "=>[" + entry of the referred label + "]".
  static void SetAutoNaming(const Standard_Boolean theIsOn);
  static Standard_Boolean AutoNaming();

  // Kinds of labels.

  //! True when theLabel is a direct child of the table.
  Standard_Boolean IsTopLevel(const TDF_Label& theLabel) const;
  //! True when no reference points to theLabel.
  static Standard_Boolean IsFree(const TDF_Label& theLabel);
  //! Simple shape, assembly or reference.
  static Standard_Boolean IsShape(const TDF_Label& theLabel);
  //! A label with a named shape that is neither an assembly nor a reference.
  static Standard_Boolean IsSimpleShape(const TDF_Label& theLabel);
  static Standard_Boolean IsReference(const TDF_Label& theLabel);
  static Standard_Boolean IsAssembly(const TDF_Label& theLabel);
  //! A reference whose father is an assembly.
  static Standard_Boolean IsComponent(const TDF_Label& theLabel);
  //! A simple shape whose shape is a compound.
  static Standard_Boolean IsCompound(const TDF_Label& theLabel);
  //! A simple shape under a shape label.
  static Standard_Boolean IsSubShape(const TDF_Label& theLabel);
  //! True when theSub is a part of the shape of theShapeLabel (or that shape).
  Standard_Boolean IsSubShape(const TDF_Label& theShapeLabel, const TopoDS_Shape& theSub) const;
  static Standard_Boolean IsExternRef(const TDF_Label& theLabel);

  // Reading.

  //! The shape of a label: the stored shape of a simple shape or an
  //! assembly; for a reference, the referred shape moved by the
  //! reference's location. False (theShape null) when the label has none.
  static Standard_Boolean GetShape(const TDF_Label& theLabel, TopoDS_Shape& theShape);
  static TopoDS_Shape GetShape(const TDF_Label& theLabel);
  //! The free shapes: the single one, or a compound of all of them.
  TopoDS_Shape GetOneShape() const;
  //! The shapes of theLabels: the single one, or a compound of all of them.
  static TopoDS_Shape GetOneShape(const TDF_LabelSequence& theLabels);

  //! The placement of a label: the location of a reference, else the
  //! location of its stored shape (identity when it has none).
  static TopLoc_Location GetLocation(const TDF_Label& theLabel);
  //! The label a reference points to; false (theReferred untouched) for
  //! a label that is no reference.
  static Standard_Boolean GetReferredShape(const TDF_Label& theLabel, TDF_Label& theReferred);

  //! The components of an assembly, in label order; with theGetSubChilds
  //! the components of sub-assemblies follow each of their references.
  static Standard_Boolean GetComponents(const TDF_Label& theLabel,
                                        TDF_LabelSequence& theLabels,
                                        const Standard_Boolean theGetSubChilds = Standard_False);
  static Standard_Integer NbComponents(const TDF_Label& theLabel, const Standard_Boolean theGetSubChilds = Standard_False);
  //! The sub-shape labels of a shape label, in label order.
  static Standard_Boolean GetSubShapes(const TDF_Label& theLabel, TDF_LabelSequence& theLabels);
  //! The references to theLabel, in order of creation; with
  //! theGetSubChilds the users of each user's assembly come before it.
  //! Returns the number of labels appended.
  static Standard_Integer GetUsers(const TDF_Label& theLabel,
                                   TDF_LabelSequence& theLabels,
                                   const Standard_Boolean theGetSubChilds = Standard_False);

  //! Every top-level label that has a shape.
  void GetShapes(TDF_LabelSequence& theLabels) const;
  //! Every top-level label that has a shape and no user.
  void GetFreeShapes(TDF_LabelSequence& theLabels) const;

  // Searching.

  //! The top-level label of theShape. Without theFindInstance the shape's
  //! location is ignored (the label of the unlocated shape is found); with
  //! it the shape is searched as it is (a located instance is found).
  Standard_Boolean FindShape(const TopoDS_Shape& theShape,
                             TDF_Label& theLabel,
                             const Standard_Boolean theFindInstance = Standard_False) const;
  TDF_Label FindShape(const TopoDS_Shape& theShape, const Standard_Boolean theFindInstance = Standard_False) const;

  //! The label of theShape among top-level instances (located shapes),
  //! components of assemblies, top-level shapes and, adding a sub-shape
  //! label when needed, sub-shapes of top-level simple shapes.
  Standard_Boolean Search(const TopoDS_Shape& theShape,
                          TDF_Label& theLabel,
                          const Standard_Boolean theFindInstance = Standard_True,
                          const Standard_Boolean theFindComponent = Standard_True,
                          const Standard_Boolean theFindSubShape = Standard_True) const;

  //! The label of theShape through the table's shape map: the shape as it
  //! is, then a user of its unlocated shape placed the same way, then (with
  //! theFindWithoutLoc) the unlocated shape, then (with theFindSubShape) a
  //! sub-shape of a top-level simple shape, whose label is added when missing.
  Standard_Boolean SearchUsingMap(const TopoDS_Shape& theShape,
                                  TDF_Label& theLabel,
                                  const Standard_Boolean theFindWithoutLoc,
                                  const Standard_Boolean theFindSubShape) const;

  //! The sub-shape label of theSub under theShapeLabel.
  Standard_Boolean FindSubShape(const TDF_Label& theShapeLabel, const TopoDS_Shape& theSub, TDF_Label& theLabel) const;
  //! The top-level simple shape that holds theSub; null when none.
  TDF_Label FindMainShape(const TopoDS_Shape& theSub) const;
  TDF_Label FindMainShapeUsingMap(const TopoDS_Shape& theSub) const { return FindMainShape(theSub); }
  //! The components of every assembly whose located shape is theShape.
  Standard_Boolean FindComponent(const TopoDS_Shape& theShape, TDF_LabelSequence& theLabels) const;

  // Editing.

  //! A new top-level label holding an empty compound.
  TDF_Label NewShape() const;

  //! Replaces the shape of a top-level label. For an assembly and a
  //! compound, the components are made to match the compound's children
  //! (existing components with the same referred shape and location are
  //! kept, others added or removed). For a simple shape, sub-shape labels
  //! that are no longer parts of the shape are cleared. References and
  //! labels that are not top-level are left unchanged.
  void SetShape(const TDF_Label& theLabel, const TopoDS_Shape& theShape);

  //! Adds theShape and returns its label, or the existing label when the
  //! table holds the shape already. A located shape becomes a top-level
  //! reference to its unlocated shape. With theMakeAssembly a compound
  //! becomes an assembly whose children are components (recursively).
  //! theMakePrepare is accepted for compatibility: the given shape is
  //! never modified.
  TDF_Label AddShape(const TopoDS_Shape& theShape,
                     const Standard_Boolean theMakeAssembly = Standard_True,
                     const Standard_Boolean theMakePrepare = Standard_True);

  //! Removes a free top-level shape label with its sub-tree. With
  //! theRemoveCompletely the shapes its references pointed to are removed
  //! as well when nothing else uses them. False (nothing changed) when the
  //! label is not a free top-level shape.
  Standard_Boolean RemoveShape(const TDF_Label& theLabel, const Standard_Boolean theRemoveCompletely = Standard_True) const;

  //! Adds a component to an assembly (a simple shape becomes an assembly);
  //! null when theAssembly is no simple shape or assembly.
  TDF_Label AddComponent(const TDF_Label& theAssembly, const TDF_Label& theComponent, const TopLoc_Location& theLocation);
  //! Adds theComponent (its unlocated shape, made an assembly when
  //! theExpand and it is a compound) and a component placing it.
  TDF_Label AddComponent(const TDF_Label& theAssembly, const TopoDS_Shape& theComponent,
                         const Standard_Boolean theExpand = Standard_False);
  //! Clears a component; the assembly's compound is rebuilt by UpdateAssemblies().
  void RemoveComponent(const TDF_Label& theComponent) const;

  //! Rebuilds the compound of every assembly whose components changed,
  //! sub-assemblies first.
  void UpdateAssemblies();
  //! The same for the assemblies at and below theLabel.
  void ComputeShapes(const TDF_Label& theLabel);

  //! Adds a label for a part of a top-level simple shape; the existing
  //! label when there is one; null when theSub is no part of it.
  TDF_Label AddSubShape(const TDF_Label& theShapeLabel, const TopoDS_Shape& theSub) const;
  //! The same; true only when a new label was made (theAdded holds the
  //! existing one otherwise).
  Standard_Boolean AddSubShape(const TDF_Label& theShapeLabel, const TopoDS_Shape& theSub, TDF_Label& theAdded) const;

  //! Places a shape: a reference gets theLocation composed before its own;
  //! a free shape gets a new top-level reference placing it (theRefLabel).
  //! False for other labels.
  Standard_Boolean SetLocation(const TDF_Label& theShapeLabel, const TopLoc_Location& theLocation, TDF_Label& theRefLabel);

  //! Turns a simple shape whose shape is a compound into an assembly of
  //! its children; false when the label is no such shape.
  Standard_Boolean Expand(const TDF_Label& theShapeLabel);

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_ShapeTool(); }
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;
  Standard_Boolean AfterRetrieval(const Standard_Boolean theForceIt = Standard_False) override;

private:
  friend class XCAFDoc_Location;
  friend class XCAFDoc_ShapeMapTool;
  //! Drops the shape map of the table holding theShapeLabel, when undo or
  //! abort changes one of its shapes behind the tool's back.
  static void invalidateMap(const TDF_Label& theShapeLabel);

  TDF_Label addShape(const TopoDS_Shape& theShape, const Standard_Boolean theMakeAssembly);
  //! The label of theShape as a sub-shape of a top-level simple shape,
  //! added when missing; false when no such shape holds it.
  Standard_Boolean subShapeLabel(const TopoDS_Shape& theShape, TDF_Label& theLabel) const;
  //! Writes a reference from theLabel to theReferred placed at theLocation.
  void makeReference(const TDF_Label& theLabel, const TDF_Label& theReferred, const TopLoc_Location& theLocation) const;
  //! Stores theShape on theLabel (named shape and sub-shape map).
  void storeShape(const TDF_Label& theLabel, const TopoDS_Shape& theShape) const;
  void matchComponents(const TDF_Label& theAssembly, const TopoDS_Shape& theCompound);
  Standard_Boolean updateAssembly(const TDF_Label& theLabel, TDF_LabelMap& theDone);

  //! The shape map: top-level shapes (located instances included) to labels.
  //! It is a cache: a stale or missing entry makes it rebuilt from the labels.
  Standard_Boolean lookup(const TopoDS_Shape& theShape, TDF_Label& theLabel) const;
  void bind(const TopoDS_Shape& theShape, const TDF_Label& theLabel) const;
  void rebuildMap() const;

private:
  mutable NCollection_DataMap<TopoDS_Shape, TDF_Label, TopTools_ShapeMapHasher> myShapeLabels;
  mutable Standard_Boolean myIsMapBuilt;
};

#endif
