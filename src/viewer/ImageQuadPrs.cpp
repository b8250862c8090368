#include "ImageQuadPrs.h"

#include <Graphic3d_TransformPers.hxx>
#include <Standard_NotImplemented.hxx>

ImageQuadPrs::ImageQuadPrs()
{
  SetInfiniteState(true);
  SetTransformPersistence(new Graphic3d_TransformPers(Graphic3d_TMF_2d, Aspect_TOTP_RIGHT, Graphic3d_Vec2i(70, 0)));
  SetZLayer(Graphic3d_ZLayerId_TopOSD);
}

ImageQuadPrs::~ImageQuadPrs() {}

void ImageQuadPrs::SetImage(const quorvane::handle<Image_PixMap>& theImage)
{
  throw Standard_NotImplemented("ImageQuadPrs::SetImage");
}

void ImageQuadPrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                           const quorvane::handle<Prs3d_Presentation>& thePrs,
                           Standard_Integer theMode)
{
  throw Standard_NotImplemented("ImageQuadPrs::Compute");
}
