#include <ZelExportMesh.h>

#include <Message.hxx>

#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

ZelExportMesh::ZelExportMesh(const quorvane::handle<ZelDocument>& theDocument,
                             const quorvane::handle<AIS_InteractiveContext>& theContext, FileFormat theFormat,
                             PartsFilter theFilter)
: ZelExport(theDocument, theContext, theFormat, theFilter),
  myUnitScale(1.0)
{
  exportedLabels(myExportedIds, true);
  if (!theDocument.IsNull() && !theDocument->Document().IsNull())
  {
    myRoots = theDocument->FreeShapes();
  }
}

bool ZelExportMesh::checkHasExportedNodes() const
{
  if (!myRoots.IsEmpty() && !myExportedIds.IsEmpty())
    return true;
  Message::DefaultMessenger()->Send("Nothing to export!", Message_Fail);
  return false;
}

bool ZelExportMesh::checkHasMeshData(const int64_t theNbNodes, const int64_t theNbElements)
{
  if (theNbNodes != 0 && theNbElements != 0)
    return true;
  Message::DefaultMessenger()->Send("No mesh data to save!\n", Message_Fail);
  return false;
}
