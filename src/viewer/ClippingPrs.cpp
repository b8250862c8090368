#include "ClippingPrs.h"

#include <VelkContext.h>
#include <ZelDocument.h>

#include <Standard_NotImplemented.hxx>

ClippingPrs::ClippingPlnOwner::ClippingPlnOwner(const quorvane::handle<ClippingPrs>& thePrs, Standard_Integer thePriority)
: SelectMgr_EntityOwner(thePrs, thePriority)
{
}

void ClippingPrs::ClippingPlnOwner::HilightWithColor(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                                     const quorvane::handle<Prs3d_Drawer>& theStyle,
                                                     const Standard_Integer theMode)
{
  throw Standard_NotImplemented("ClippingPrs::ClippingPlnOwner::HilightWithColor");
}

ClippingPrs::ClippingPrs(const quorvane::handle<ClippingConfig>& theConfig)
: myConfig(theConfig),
  myDragDepth(0.0),
  myToRecompute(true),
  myToHide(false)
{
  throw Standard_NotImplemented("ClippingPrs::ClippingPrs");
}

ClippingPrs::~ClippingPrs() {}

void ClippingPrs::Display(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                          const quorvane::handle<V3d_View>& theView,
                          bool theToSelect)
{
  throw Standard_NotImplemented("ClippingPrs::Display");
}

void ClippingPrs::DragObject(const quorvane::handle<ZelDocument>& theDoc,
                             const quorvane::handle<VelkContext>& theCtx,
                             const quorvane::handle<V3d_View>& theView,
                             const quorvane::handle<AIS_InteractiveObject>& theDragged,
                             const NCollection_Vec2<int>& theFrom,
                             const NCollection_Vec2<int>& theTo,
                             AIS_DragAction theAction)
{
  throw Standard_NotImplemented("ClippingPrs::DragObject");
}

void ClippingPrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                          const quorvane::handle<Prs3d_Presentation>& thePrs,
                          Standard_Integer theMode)
{
  throw Standard_NotImplemented("ClippingPrs::Compute");
}

void ClippingPrs::ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                   const Standard_Integer theMode)
{
  throw Standard_NotImplemented("ClippingPrs::ComputeSelection");
}

void ClippingPrs::computePlaneShape(PlaneData& thePlane, const quorvane::handle<Graphic3d_ClipPlane>& theChainHead,
                                    int theIndex)
{
  throw Standard_NotImplemented("ClippingPrs::computePlaneShape");
}

void ClippingPrs::computeBoxPlaneShape(PlaneData& thePlane)
{
  throw Standard_NotImplemented("ClippingPrs::computeBoxPlaneShape");
}

void ClippingPrs::computePlaneSelection(PlaneData& thePlane)
{
  throw Standard_NotImplemented("ClippingPrs::computePlaneSelection");
}

NCollection_Sequence<gp_Pnt> ClippingPrs::planeInBox(const gp_Pln& thePlane, const Bnd_Box& theBox)
{
  throw Standard_NotImplemented("ClippingPrs::planeInBox");
}

void ClippingPrs::clipPolygon(NCollection_Sequence<gp_Pnt>& thePolygon, const gp_Pln& theCut, bool theToReverse)
{
  throw Standard_NotImplemented("ClippingPrs::clipPolygon");
}

TopoDS_Shape ClippingPrs::makePolygonFace(const quorvane::handle<Geom_Plane>& thePlane,
                                          const NCollection_Sequence<gp_Pnt>& thePolygon)
{
  throw Standard_NotImplemented("ClippingPrs::makePolygonFace");
}
