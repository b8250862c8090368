#include <ImportTool.h>

#include <MeshData_VolumeData.h>
#include <ZelDocumentExplorer.h>

#include <XCAFDoc_DocumentTool.hxx>

NCollection_Sequence<quorvane::handle<CafLabel>> ImportTool::createCafLabels(const quorvane::handle<ZelDocument>& theDoc)
{
  NCollection_Sequence<quorvane::handle<CafLabel>> aLabels;
  if (theDoc.IsNull() || theDoc->Document().IsNull())
    return aLabels;

  TDF_LabelSequence aRoots;
  XCAFDoc_DocumentTool::ShapeTool(theDoc->Document()->Main())->GetFreeShapes(aRoots);
  for (ZelDocumentExplorer anExp(theDoc->Document(), aRoots, 0, theDoc->DefaultStyle()); anExp.More(); anExp.Next())
  {
    const ZelDocumentNode& aNode = anExp.Current();
    if (aNode.IsAssembly)
      continue;
    quorvane::handle<CafLabel> aLabel = new CafLabel();
    aLabel->Id = new TCollection_HAsciiString(aNode.Id);
    aLabel->Label = aNode.Label;
    aLabel->RefLabel = aNode.RefLabel;
    aLabel->Location = aNode.Location;
    aLabel->Style = aNode.Style;

    TopoDS_Shape aShape;
    quorvane::handle<MeshData_Data> aMesh;
    if (ZelDocument::IsMeshShape(aNode.RefLabel, aShape, aMesh))
    {
      aLabel->DataSource = aMesh->IsKind(QRV_TYPE(MeshData_VolumeData)) ? VelkPrsDataSource_VolumeMesh
                                                                          : VelkPrsDataSource_Mesh;
      aLabel->Style.MeshId = aMesh->myId;
    }
    aLabels.Append(aLabel);
  }
  return aLabels;
}
