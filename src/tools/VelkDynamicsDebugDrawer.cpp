#include "VelkDynamicsDebugDrawer.h"

#include <Standard_NotImplemented.hxx>

#include <LinearMath/btIDebugDraw.h>

VelkDynamicsDebugDrawer::VelkDynamicsDebugDrawer()
{
  throw Standard_NotImplemented("VelkDynamicsDebugDrawer::VelkDynamicsDebugDrawer");
}

VelkDynamicsDebugDrawer::~VelkDynamicsDebugDrawer() {}

void VelkDynamicsDebugDrawer::CollectLines(btDiscreteDynamicsWorld* theWorld)
{
  throw Standard_NotImplemented("VelkDynamicsDebugDrawer::CollectLines");
}

int VelkDynamicsDebugDrawer::NbSegments() const
{
  throw Standard_NotImplemented("VelkDynamicsDebugDrawer::NbSegments");
}

void VelkDynamicsDebugDrawer::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                      const quorvane::handle<Prs3d_Presentation>& thePrs,
                                      Standard_Integer theMode)
{
  throw Standard_NotImplemented("VelkDynamicsDebugDrawer::Compute");
}
