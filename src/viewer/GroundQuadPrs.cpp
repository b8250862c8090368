#include "GroundQuadPrs.h"

#include <Standard_NotImplemented.hxx>

GroundQuadPrs::GroundQuadPrs()
{
  SetDisplayMode(1);
  SetInfiniteState(true);
}

GroundQuadPrs::~GroundQuadPrs() {}

void GroundQuadPrs::ComputeDynamics(const quorvane::handle<AIS_InteractiveContext>& theCtx, bool theToReset)
{
  throw Standard_NotImplemented("GroundQuadPrs::ComputeDynamics");
}

void GroundQuadPrs::ClearDynamics(const quorvane::handle<AIS_InteractiveContext>& theCtx, bool theToReset)
{
  throw Standard_NotImplemented("GroundQuadPrs::ClearDynamics");
}

bool GroundQuadPrs::FloorPlacement(gp_Pnt& theCentre, double& theHalfSide) const
{
  throw Standard_NotImplemented("GroundQuadPrs::FloorPlacement");
}

void GroundQuadPrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                            const quorvane::handle<Prs3d_Presentation>& thePrs,
                            Standard_Integer theMode)
{
  throw Standard_NotImplemented("GroundQuadPrs::Compute");
}
