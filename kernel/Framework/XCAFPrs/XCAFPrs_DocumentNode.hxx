#ifndef XCAFPrs_DocumentNode_HeaderFile
#define XCAFPrs_DocumentNode_HeaderFile

#include <TCollection_AsciiString.hxx>
#include <TDF_ChildIterator.hxx>
#include <TopLoc_Location.hxx>
#include <XCAFPrs_Style.hxx>

//! One node of a walk through the assembly tree of a document.
struct XCAFPrs_DocumentNode
{
  TCollection_AsciiString Id;    //!< path id of the node (see XCAFPrs_DocumentExplorer::DefineChildId)
  TDF_Label Label;               //!< the label as met: a free shape or a component
  TDF_Label RefLabel;            //!< the shape Label refers to; Label itself when it is no reference
  XCAFPrs_Style Style;           //!< style inherited down the tree and merged with the node's own
  TopLoc_Location Location;      //!< placement in the world: parent's Location times LocalLocation
  TopLoc_Location LocalLocation; //!< the node's own placement
  TDF_ChildIterator ChildIter;   //!< children of RefLabel (assembly nodes on the stack)
  Standard_Boolean IsAssembly;   //!< RefLabel is an assembly

  XCAFPrs_DocumentNode() : IsAssembly(Standard_False) {}
};

#endif
