#include <ZelExportMesh.h>

#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

ZelExportMesh::ZelExportMesh(const quorvane::handle<ZelDocument>& theDocument,
                             const quorvane::handle<VelkContext>& theContext, FileFormat theFormat,
                             PartsFilter theFilter)
: ZelExport(theDocument, theContext, theFormat, theFilter),
  myUnitScale(1.0)
{
  exportedLabels(myExportedIds, true);
  if (!theDocument.IsNull() && !theDocument->Document().IsNull())
  {
    XCAFDoc_DocumentTool::ShapeTool(theDocument->Document()->Main())->GetFreeShapes(myRoots);
  }
}
