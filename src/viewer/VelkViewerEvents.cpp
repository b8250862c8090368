#include "VelkViewerEvents.h"

#include <Standard_NotImplemented.hxx>

VelkViewerEvents::VelkViewerEvents()
: myRawMouseDelta(0, 0)
{
  throw Standard_NotImplemented("VelkViewerEvents::VelkViewerEvents");
}

VelkViewerEvents::~VelkViewerEvents() {}

gp_Pnt VelkViewerEvents::GravityPoint(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                      const quorvane::handle<V3d_View>& theView)
{
  throw Standard_NotImplemented("VelkViewerEvents::GravityPoint");
}

bool VelkViewerEvents::UpdateRawMouseInput(const Graphic3d_Vec2i& theDelta)
{
  throw Standard_NotImplemented("VelkViewerEvents::UpdateRawMouseInput");
}
