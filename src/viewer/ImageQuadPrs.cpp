#include "ImageQuadPrs.h"

#include <Standard_NotImplemented.hxx>

ImageQuadPrs::ImageQuadPrs()
{
  throw Standard_NotImplemented("ImageQuadPrs::ImageQuadPrs");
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
