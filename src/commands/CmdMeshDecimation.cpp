#include "CmdMeshDecimation.h"

quorvane::handle<MeshData_Data> CmdMeshDecimation::performFace(const TopoDS_Shape& theFace) const
{
  MeshData_MeshDecimation aTool;
  aTool.SetAlgo(myAlgo);
  aTool.SetTargetSizeRatio(myRatio);
  aTool.SetIntParameter(myNbClusterDivisions);
  return aTool.Perform(theFace);
}
