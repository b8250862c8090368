#ifndef ZelDocumentExplorer_HeaderFile
#define ZelDocumentExplorer_HeaderFile

#include <CafShapeStyle.h>

#include <NCollection_Sequence.hxx>
#include <NCollection_Vector.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_Label.hxx>
#include <TDocStd_Document.hxx>
#include <TopLoc_Location.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

//! One node of an assembly walk, with everything needed to place and draw it.
struct ZelDocumentNode
{
  TCollection_AsciiString Id;     //!< path id
  TDF_Label Label;                //!< free shape or component label as met in the tree
  TDF_Label RefLabel;             //!< the referred shape of Label, or Label itself
  CafShapeStyle Style;            //!< inherited from the parent, merged with the node's own
  TopLoc_Location Location;       //!< world placement
  TopLoc_Location LocalLocation;  //!< the node's own placement
  TDF_ChildIterator ChildIter;    //!< children of RefLabel, for assembly nodes on the stack
  bool IsAssembly = false;
};

//! Depth-first walk over the assembly below a list of roots, with accumulated
//! locations, inherited styles and path ids.
class ZelDocumentExplorer
{
public:
  enum Flags : int
  {
    OnlyLeafNodes = 1, //!< assemblies are walked through but not presented
    NoStyle = 2        //!< every node keeps the default style
  };

  ZelDocumentExplorer();

  ZelDocumentExplorer(const quorvane::handle<TDocStd_Document>& theDoc, const NCollection_Sequence<TDF_Label>& theRoots,
                      int theFlags, const CafShapeStyle& theDefaultStyle = CafShapeStyle());

  void Init(const quorvane::handle<TDocStd_Document>& theDoc, const NCollection_Sequence<TDF_Label>& theRoots,
            int theFlags, const CafShapeStyle& theDefaultStyle = CafShapeStyle());

  void Init(const quorvane::handle<TDocStd_Document>& theDoc, const TDF_Label& theRoot, int theFlags,
            const CafShapeStyle& theDefaultStyle = CafShapeStyle());

  bool More() const { return myHasMore; }

  const ZelDocumentNode& Current() const { return myCurrent; }

  //! The depth of the current node (0 for a root).
  int CurrentDepth() const { return myCurrent.IsAssembly ? myTop : myTop + 1; }

  //! The current node or one of its ancestors (the root at 0).
  const ZelDocumentNode& Current(int theDepth) const;

  void Next();

private:
  void initRoot();
  void initCurrent(bool theIsAssembly);
  //! Fills a node of theLabel below theParent (null for a root).
  void fillNode(ZelDocumentNode& theNode, const TDF_Label& theLabel, const ZelDocumentNode* theParent) const;
  void mergeStyle(CafShapeStyle& theStyle, const TDF_Label& theLabel) const;
  void pushAssembly(const TDF_Label& theLabel);
  //! Walks on from the top stack entry; false when the current root is exhausted.
  bool descend();

private:
  quorvane::handle<XCAFDoc_ColorTool> myColorTool;
  quorvane::handle<XCAFDoc_VisMaterialTool> myMaterialTool;
  NCollection_Sequence<TDF_Label> myRoots;
  int myRootIndex;
  NCollection_Vector<ZelDocumentNode> myNodeStack;
  int myTop;
  bool myHasMore;
  CafShapeStyle myDefaultStyle;
  ZelDocumentNode myCurrent;
  int myFlags;
};

#endif
