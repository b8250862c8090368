#ifndef CmdMergeMeshNodes_HeaderFile
#define CmdMergeMeshNodes_HeaderFile

#include "CmdMeshModification.h"

#include <MeshData_MergeSmoothAngle.h>

//! Merges coincident nodes of the selected meshes within a smoothing angle.
class CmdMergeMeshNodes : public CmdMeshModification
{
  QRV_DEFINE_RTTI(CmdMergeMeshNodes, CmdMeshModification)
public:
  //! The angle is read from the STL import option at the first run and kept.
  explicit CmdMergeMeshNodes(CmdAppItem* theApp) : CmdMeshModification(theApp), mySmoothAngle(-1) {}

  CmdMergeMeshNodes(CmdAppItem* theApp, MeshData_MergeSmoothAngle theSmoothAngle)
    : CmdMeshModification(theApp), mySmoothAngle(int(theSmoothAngle))
  {
  }

  //! The angle in use; -1 before the first run of a command made without one.
  int SmoothAngle() const { return mySmoothAngle; }

protected:
  int perform() override;
  quorvane::handle<MeshData_Data> performFace(const TopoDS_Shape& theFace) const override;
  TCollection_AsciiString modificationName() const override { return QT_TRANSLATE_NOOP("CmdMeshModification", "merging nodes"); }

private:
  int mySmoothAngle;
};

#endif
