#ifndef CmdMeshDecimation_HeaderFile
#define CmdMeshDecimation_HeaderFile

#include "CmdMeshModification.h"

#include <MeshData_MeshDecimation.h>

//! Decimates the selected meshes through the mesh data model's decimation
//! tool. A ratio outside the tool's range fails on the first face.
class CmdMeshDecimation : public CmdMeshModification
{
  QRV_DEFINE_RTTI(CmdMeshDecimation, CmdMeshModification)
public:
  //! Default algorithm and 32 cluster divisions.
  CmdMeshDecimation(CmdAppItem* theApp, double theRatio)
    : CmdMeshModification(theApp), myAlgo(MeshData_MeshDecimation::DecimateAlgo_Default), myRatio(theRatio),
      myNbClusterDivisions(32)
  {
  }

  CmdMeshDecimation(CmdAppItem* theApp, MeshData_MeshDecimation::DecimateAlgo theAlgo, double theRatio,
                    int theNbClusterDivisions)
    : CmdMeshModification(theApp), myAlgo(theAlgo), myRatio(theRatio), myNbClusterDivisions(theNbClusterDivisions)
  {
  }

protected:
  quorvane::handle<MeshData_Data> performFace(const TopoDS_Shape& theFace) const override;
  TCollection_AsciiString modificationName() const override { return QT_TRANSLATE_NOOP("CmdMeshModification", "decimation"); }

private:
  MeshData_MeshDecimation::DecimateAlgo myAlgo;
  double myRatio;
  int myNbClusterDivisions;
};

#endif
