#include <ImportTool.h>

#include <MeshData_VolumeData.h>
#include <ZelDocument.h>

// Apart from the rest of the import tool, which needs the application item:
// the batch road draws images with these labels and links this file alone.
quorvane::handle<CafLabel> ImportTool::makeCafLabel(const ZelDocumentNode& theNode,
                                                    const quorvane::handle<TCollection_HAsciiString>& theId)
{
  quorvane::handle<CafLabel> aLabel = new CafLabel();
  aLabel->Id = theId;
  aLabel->Label = theNode.Label;
  aLabel->RefLabel = theNode.RefLabel;
  aLabel->Location = theNode.Location;
  aLabel->Style = theNode.Style;

  TopoDS_Shape aShape;
  quorvane::handle<MeshData_Data> aMesh;
  if (ZelDocument::IsMeshShape(theNode.RefLabel, aShape, aMesh))
  {
    aLabel->DataSource = aMesh->IsKind(QRV_TYPE(MeshData_VolumeData)) ? VelkPrsDataSource_VolumeMesh
                                                                        : VelkPrsDataSource_Mesh;
    aLabel->Style.MeshId = aMesh->myId;
  }
  return aLabel;
}
