#ifndef ImportTool_HeaderFile
#define ImportTool_HeaderFile

#include <CafLabel.h>
#include <ZelDocument.h>
#include <ZelDocumentExplorer.h>

#include <Message_ProgressIndicator.hxx>
#include <NCollection_Sequence.hxx>

class TreeItem;

//! The import task. So far it holds the step of its presentation building
//! that describes the displayed nodes of a filled document.
class ImportTool
{
public:
  //! The displayed node of an explorer node that is not an assembly: labels,
  //! world location, the node's style with MeshId of its mesh, and the kind
  //! of data (volume mesh, mesh, else B-Rep).
  static quorvane::handle<CafLabel> makeCafLabel(const ZelDocumentNode& theNode,
                                                 const quorvane::handle<TCollection_HAsciiString>& theId);

  //! One displayed node for every node of the document's free shapes that is
  //! not an assembly, in walk order: path id, labels, world location, the
  //! explorer's style with MeshId of the node's mesh, and the kind of data.
  static NCollection_Sequence<quorvane::handle<CafLabel>> createCafLabels(const quorvane::handle<ZelDocument>& theDoc);

  //! The assembly tree of theRoots below theTreeRoot: one item per node of
  //! the document walk (product name of the referred label, instance name
  //! and entry of the node's own label, path id), each under the item of
  //! its nearest enclosing assembly. Every node that is not an assembly also
  //! gets its displayed node in theLabels, holding the very path-id handle of
  //! its item. False when theProgress asked to stop (the tree built so far stays).
  static bool createPresentations(TreeItem* theTreeRoot, NCollection_Sequence<quorvane::handle<CafLabel>>& theLabels,
                                  const quorvane::handle<ZelDocument>& theDoc,
                                  const NCollection_Sequence<TDF_Label>& theRoots,
                                  const quorvane::handle<Message_ProgressIndicator>& theProgress);
};

#endif
