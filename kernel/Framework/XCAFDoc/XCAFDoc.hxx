#ifndef XCAFDoc_HeaderFile
#define XCAFDoc_HeaderFile

#include <Standard_GUID.hxx>
#include <XCAFDoc_ColorType.hxx>

//! Identifiers of the links and marks the XCAF tools put on labels.
//!
//! Links are TDataStd_TreeNode (one father per label) or XCAFDoc_GraphNode
//! (many fathers) attributes that use these IDs as their tree / graph ID;
//! marks are TDataStd_UAttribute with these IDs.
class XCAFDoc
{
public:
  //! Tree node from an instance (reference, component) to its referred shape.
  static const Standard_GUID& ShapeRefGUID();
  //! Mark of an assembly label.
  static const Standard_GUID& AssemblyGUID();
  //! Mark of an external reference.
  static const Standard_GUID& ExternRefGUID();
  //! Tree node from a shape label to its colour label, one ID per colour type.
  static const Standard_GUID& ColorRefGUID(const XCAFDoc_ColorType theType);
  //! Tree node from a shape label to its old-style tolerance label.
  static const Standard_GUID& DimTolRefGUID();
  //! Graph nodes from shape labels (fathers) to a dimension label (child):
  //! first and second attachment lists.
  static const Standard_GUID& DimensionRefFirstGUID();
  static const Standard_GUID& DimensionRefSecondGUID();
  //! Graph node from shape labels to a geometric tolerance label.
  static const Standard_GUID& GeomToleranceRefGUID();
  //! Graph node from shape labels to a datum label.
  static const Standard_GUID& DatumRefGUID();
  //! Graph node from datum labels (fathers) to a tolerance label (child).
  static const Standard_GUID& DatumTolRefGUID();
  //! Graph node from layer labels (fathers) to shape labels (children).
  static const Standard_GUID& LayerRefGUID();
  //! Tree node from a shape label to its old-style material label.
  static const Standard_GUID& MaterialRefGUID();
  //! Tree node from a shape label to its visualisation material label.
  static const Standard_GUID& VisMaterialRefGUID();
  //! Graph node from note labels (fathers) to annotated item labels (children).
  static const Standard_GUID& NoteRefGUID();
  //! Graph nodes from view labels (fathers) to what the view refers to.
  static const Standard_GUID& ViewRefGUID();
  static const Standard_GUID& ViewRefShapeGUID();
  static const Standard_GUID& ViewRefGDTGUID();
  static const Standard_GUID& ViewRefPlaneGUID();
  static const Standard_GUID& ViewRefNoteGUID();
  static const Standard_GUID& ViewRefAnnotationGUID();
  //! Mark of an invisible shape or layer.
  static const Standard_GUID& InvisibleGUID();
  //! Mark of a shape coloured by its layer.
  static const Standard_GUID& ColorByLayerGUID();
  //! Mark of a locked label.
  static const Standard_GUID& LockGUID();
};

#endif
