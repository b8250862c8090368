#include "VelkViewer.h"

#include <CafShapeOwner.h>

#include <Standard_NotImplemented.hxx>

void VelkViewer::contextLazyMoveTo(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                   const quorvane::handle<V3d_View>& theView,
                                   const Graphic3d_Vec2i& thePnt)
{
  throw Standard_NotImplemented("VelkViewer::contextLazyMoveTo");
}

void VelkViewer::viewerMoveTo()
{
  throw Standard_NotImplemented("VelkViewer::viewerMoveTo");
}

quorvane::handle<CafShapeOwner> VelkViewer::getActiveMovableObject() const
{
  throw Standard_NotImplemented("VelkViewer::getActiveMovableObject");
}

void VelkViewer::viewerCameraActions()
{
  throw Standard_NotImplemented("VelkViewer::viewerCameraActions");
}

AIS_WalkDelta VelkViewer::viewerCameraActionsNavigationKeys()
{
  throw Standard_NotImplemented("VelkViewer::viewerCameraActionsNavigationKeys");
}

bool VelkViewer::viewerCameraActionsStepSimulation()
{
  throw Standard_NotImplemented("VelkViewer::viewerCameraActionsStepSimulation");
}
