#ifndef XCAFPrs_DocumentExplorer_HeaderFile
#define XCAFPrs_DocumentExplorer_HeaderFile

#include <NCollection_Vector.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Shape.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>
#include <XCAFPrs_DocumentExplorerFlags.hxx>
#include <XCAFPrs_DocumentNode.hxx>

//! Depth-first walk of the assembly tree of a document from root labels
//! (by default its free shapes). Each node comes with its referred label,
//! its world location, the style inherited from its parents and merged
//! with its own attributes, and its path id. Parents come before their
//! children, children in label order; component labels left without any
//! attribute are skipped.
//!
//! Style of a node: the parent's style, then the attributes of RefLabel,
//! then (when different) those of Label, so that an instance overrides its
//! part: the visualisation material, the generic colour (surface and
//! curve), the surface colour, the curve colour; a label marked invisible
//! makes the node invisible.
class XCAFPrs_DocumentExplorer
{
public:
  //! The path id of a child: theParentId + "/" + the entry of theLabel +
  //! "."; for a root (empty theParentId), the entry + ".".
  static TCollection_AsciiString DefineChildId(const TDF_Label& theLabel, const TCollection_AsciiString& theParentId);

  //! The label named by the last item of thePathId (null when an entry is
  //! missing). theParentLocation gets the placement of its parent in the
  //! world, theLocation its own.
  static TDF_Label FindLabelFromPathId(const quorvane::handle<TDocStd_Document>& theDocument,
                                       const TCollection_AsciiString& thePathId,
                                       TopLoc_Location& theParentLocation,
                                       TopLoc_Location& theLocation);
  //! The shape of the node named by thePathId (the referred shape for an
  //! instance) placed in the world; null when not found.
  static TopoDS_Shape FindShapeFromPathId(const quorvane::handle<TDocStd_Document>& theDocument,
                                          const TCollection_AsciiString& thePathId);

  //! An empty walk.
  XCAFPrs_DocumentExplorer();
  //! A walk over the free shapes of theDocument.
  XCAFPrs_DocumentExplorer(const quorvane::handle<TDocStd_Document>& theDocument,
                           const XCAFPrs_DocumentExplorerFlags theFlags,
                           const XCAFPrs_Style& theDefStyle = XCAFPrs_Style());
  XCAFPrs_DocumentExplorer(const quorvane::handle<TDocStd_Document>& theDocument,
                           const TDF_LabelSequence& theRoots,
                           const XCAFPrs_DocumentExplorerFlags theFlags,
                           const XCAFPrs_Style& theDefStyle = XCAFPrs_Style());

  //! (Re)starts the walk over theRoots.
  void Init(const quorvane::handle<TDocStd_Document>& theDocument,
            const TDF_LabelSequence& theRoots,
            const XCAFPrs_DocumentExplorerFlags theFlags,
            const XCAFPrs_Style& theDefStyle = XCAFPrs_Style());
  void Init(const quorvane::handle<TDocStd_Document>& theDocument,
            const TDF_Label& theRoot,
            const XCAFPrs_DocumentExplorerFlags theFlags,
            const XCAFPrs_Style& theDefStyle = XCAFPrs_Style());

  Standard_Boolean More() const { return myHasMore; }
  const XCAFPrs_DocumentNode& Current() const { return myCurrent; }
  XCAFPrs_DocumentNode& ChangeCurrent() { return myCurrent; }
  //! Depth of the current node (0 for a root).
  Standard_Integer CurrentDepth() const { return myCurrent.IsAssembly ? myTop : myTop + 1; }
  //! The current node at theDepth, or its ancestor there (the root at 0).
  //! Raises Standard_OutOfRange outside 0..CurrentDepth().
  const XCAFPrs_DocumentNode& Current(const Standard_Integer theDepth) const;
  //! Moves to the next node; raises Standard_ProgramError after the end.
  void Next();

  const quorvane::handle<XCAFDoc_ColorTool>& ColorTool() const { return myColorTool; }
  const quorvane::handle<XCAFDoc_VisMaterialTool>& VisMaterialTool() const { return myVisMatTool; }

protected:
  void initRoot();
  void initCurrent(const Standard_Boolean theIsAssembly);
  //! The style of a node from its parent's style.
  XCAFPrs_Style defineChildStyle(const XCAFPrs_Style& theParentStyle,
                                 const TDF_Label& theLabel,
                                 const TDF_Label& theRefLabel) const;
  //! Fills theNode from its label and parent (null at root level).
  void fillNode(XCAFPrs_DocumentNode& theNode, const TDF_Label& theLabel, const XCAFPrs_DocumentNode* theParent) const;

protected:
  quorvane::handle<XCAFDoc_ColorTool> myColorTool;
  quorvane::handle<XCAFDoc_VisMaterialTool> myVisMatTool;
  TDF_LabelSequence myRoots;
  Standard_Integer myRootIndex;
  NCollection_Vector<XCAFPrs_DocumentNode> myNodeStack;
  Standard_Integer myTop;
  Standard_Boolean myHasMore;
  XCAFPrs_Style myDefStyle;
  XCAFPrs_DocumentNode myCurrent;
  XCAFPrs_DocumentExplorerFlags myFlags;
};

#endif
