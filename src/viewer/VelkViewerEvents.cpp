#include "VelkViewerEvents.h"

#include <VelkPointPrs.h>

#include <AIS_RubberBand.hxx>

VelkViewerEvents::VelkViewerEvents()
: myRawMouseDelta(0, 0)
{
  const Quantity_Color aBandColor(Quantity_NOC_DEEPSKYBLUE3);
  myRubberBand->SetLineColor(aBandColor);
  myRubberBand->SetFillColor(aBandColor);
  myRubberBand->SetFillTransparency(0.8);
  myRubberBand->SetLineWidth(1.0);

  quorvane::handle<VelkPointPrs> aCorners = new VelkPointPrs(VelkPointPrs::PointStyle_Corners);
  aCorners->SetZLayer(Graphic3d_ZLayerId_Top);
  quorvane::handle<VelkPointPrs> aSquare = new VelkPointPrs(VelkPointPrs::PointStyle_Square);
  aSquare->SetZLayer(Graphic3d_ZLayerId_Topmost);
  myAnchorPointPrs1 = aCorners;
  myAnchorPointPrs2 = aSquare;
}

VelkViewerEvents::~VelkViewerEvents() {}

gp_Pnt VelkViewerEvents::GravityPoint(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                      const quorvane::handle<V3d_View>& theView)
{
  // The kernel's controller chooses the centre by the rotation mode the way this viewer needs
  // (scene box centre, camera centre, picks at the drag start or the window centre, else the
  // context's gravity point, which VelkContext overrides); kept as the viewer's own entry point.
  return AIS_ViewController::GravityPoint(theCtx, theView);
}

bool VelkViewerEvents::UpdateRawMouseInput(const Graphic3d_Vec2i& theDelta)
{
  (void)theDelta;
  myRawMouseDelta.SetValues(0, 0);
  return false;
}
