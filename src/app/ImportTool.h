#ifndef ImportTool_HeaderFile
#define ImportTool_HeaderFile

#include <CafLabel.h>
#include <ZelDocument.h>

#include <NCollection_Sequence.hxx>

//! The import task. So far it holds the step of its presentation building
//! that describes the displayed nodes of a filled document.
class ImportTool
{
public:
  //! One displayed node for every node of the document's free shapes that is
  //! not an assembly, in walk order: path id, labels, world location, the
  //! explorer's style with MeshId of the node's mesh, and the kind of data.
  static NCollection_Sequence<quorvane::handle<CafLabel>> createCafLabels(const quorvane::handle<ZelDocument>& theDoc);
};

#endif
