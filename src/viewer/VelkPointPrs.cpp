#include "VelkPointPrs.h"

#include <VelkDefaultStyle.h>

#include <Geom_CartesianPoint.hxx>
#include <Graphic3d_AspectMarker3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Image_PixMap.hxx>
#include <Prs3d_PointAspect.hxx>

#include <algorithm>

namespace
{
  void setPixel(Image_PixMap& theImage, int theRow, int theCol, Standard_Byte theValue)
  {
    Standard_Byte* aPixel = theImage.ChangeRawValue(Standard_Size(theRow), Standard_Size(theCol));
    aPixel[0] = theValue;
    aPixel[1] = theValue;
    aPixel[2] = theValue;
    aPixel[3] = 255;
  }
} // namespace

VelkPointPrs::VelkPointPrs(PointStyle theStyle)
: AIS_Point(new Geom_CartesianPoint(0.0, 0.0, 0.0)),
  myPoints(new Graphic3d_ArrayOfPoints(1)),
  myStyle(theStyle),
  myMarkerScale(0.0f)
{
  SetDisplayMode(0);
  SetInfiniteState(Standard_True);
  myPoints->AddVertex(gp_Pnt(0.0, 0.0, 0.0));
  myDrawer->SetPointAspect(new Prs3d_PointAspect(Aspect_TOM_POINT, Quantity_Color(Quantity_NOC_WHITE), 1.0));
}

VelkPointPrs::~VelkPointPrs() {}

quorvane::handle<Graphic3d_MarkerImage> VelkPointPrs::markerImage(float theScale) const
{
  const int aScale = int(theScale);
  const int aSide = std::max(1, int(3.0f * theScale));
  int aSize = 0;
  switch (myStyle)
  {
    case PointStyle_Square:
      aSize = aSide + 2 * std::max(1, aScale) + 4;
      break;
    case PointStyle_Corners:
      aSize = aSide + (aScale > 0 ? 2 * aScale : 2) + 4;
      break;
    default:
      return quorvane::handle<Graphic3d_MarkerImage>();
  }

  quorvane::handle<Image_PixMap> anImage = new Image_PixMap();
  if (!anImage->InitZero(Image_Format_RGBA, Standard_Size(aSize), Standard_Size(aSize)))
    return quorvane::handle<Graphic3d_MarkerImage>();
  if (myStyle == PointStyle_Square)
  {
    // the white square [b + 2, a + b + 2) inside a black frame [2, n + 2)
    const int aFrame = std::max(1, aScale);
    const int anOuter = aSide + 2 * aFrame + 2;
    for (int aRow = 2; aRow < anOuter; ++aRow)
    {
      for (int aCol = 2; aCol < anOuter; ++aCol)
      {
        const bool isInner = aRow >= aFrame + 2 && aRow < aSide + aFrame + 2 && aCol >= aFrame + 2
                          && aCol < aSide + aFrame + 2;
        setPixel(*anImage, aRow, aCol, isInner ? 255 : 0);
      }
    }
  }
  else
  {
    const int aLast = aSize - 2;
    setPixel(*anImage, 1, 1, 255);
    setPixel(*anImage, 1, aLast, 255);
    setPixel(*anImage, aLast, aLast, 255);
    setPixel(*anImage, aLast, 1, 255);
  }
  return new Graphic3d_MarkerImage(anImage);
}

void VelkPointPrs::UpdateAspects()
{
  const quorvane::handle<VelkDefaultStyle> aStyle = quorvane::handle<VelkDefaultStyle>::DownCast(myDrawer->Link());
  if (aStyle.IsNull())
    return;
  const Graphic3d_RenderingParams& aParams = aStyle->RenderingParams();
  const float aScale = float(aParams.Resolution) / 96.0f * aParams.RenderResolutionScale;
  if (aScale == myMarkerScale)
    return;
  myMarkerScale = aScale;
  const quorvane::handle<Graphic3d_AspectMarker3d>& anAspect = myDrawer->PointAspect()->Aspect();
  anAspect->SetMarkerImage(markerImage(aScale));
  anAspect->SetMarkerType(Aspect_TOM_USERDEFINED);
  SynchronizeAspects();
}

void VelkPointPrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                           const quorvane::handle<Prs3d_Presentation>& thePrs,
                           const Standard_Integer theMode)
{
  (void)thePrsMgr;
  thePrs->SetInfiniteState(Standard_True);
  if (theMode != 0)
    return;
  UpdateAspects();
  const quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
  myPoints->SetVertice(1, Component()->Pnt());
  aGroup->SetGroupPrimitivesAspect(myDrawer->PointAspect()->Aspect());
  aGroup->AddPrimitiveArray(myPoints);
}
