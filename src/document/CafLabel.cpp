#include <CafLabel.h>

#include <MeshData_VolumeData.h>
#include <ZelDocument.h>
#include <ZelDocumentExplorer.h>

quorvane::handle<CafLabel> makeCafLabel(const ZelDocumentNode& theNode,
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
