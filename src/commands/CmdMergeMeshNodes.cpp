#include "CmdMergeMeshNodes.h"

#include <MeshData_MergeNodesTool.h>

#include <Interface_Static.hxx>

int CmdMergeMeshNodes::perform()
{
  if (mySmoothAngle == -1)
  {
    // the STL option's choices are the tool's: 0 to 4, no merging to any angle
    const int anOption = Interface_Static::IVal("read.stl.smoothangle2");
    mySmoothAngle = anOption >= 0 && anOption <= 4 ? anOption : 2;
  }
  return CmdMeshModification::perform();
}

quorvane::handle<MeshData_Data> CmdMergeMeshNodes::performFace(const TopoDS_Shape& theFace) const
{
  return MeshData_MergeNodesTool::MergeNodes(theFace, MeshData_MergeSmoothAngle(mySmoothAngle), false);
}
