#include "VelkPointPrs.h"

#include <Geom_CartesianPoint.hxx>
#include <Standard_NotImplemented.hxx>

VelkPointPrs::VelkPointPrs(PointStyle theStyle)
: AIS_Point(new Geom_CartesianPoint(0.0, 0.0, 0.0)),
  myStyle(theStyle),
  myMarkerScale(0.0f)
{
  throw Standard_NotImplemented("VelkPointPrs::VelkPointPrs");
}

VelkPointPrs::~VelkPointPrs() {}

quorvane::handle<Graphic3d_MarkerImage> VelkPointPrs::markerImage(float theScale) const
{
  throw Standard_NotImplemented("VelkPointPrs::markerImage");
}

void VelkPointPrs::UpdateAspects()
{
  throw Standard_NotImplemented("VelkPointPrs::UpdateAspects");
}

void VelkPointPrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                           const quorvane::handle<Prs3d_Presentation>& thePrs,
                           const Standard_Integer theMode)
{
  throw Standard_NotImplemented("VelkPointPrs::Compute");
}
