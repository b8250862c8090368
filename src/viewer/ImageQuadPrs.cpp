#include "ImageQuadPrs.h"
#include "GroundQuadPrs_detail.h"

#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Prs3d_Presentation.hxx>

ImageQuadPrs::ImageQuadPrs()
{
  SetInfiniteState(true);
  SetTransformPersistence(new Graphic3d_TransformPers(Graphic3d_TMF_2d, Aspect_TOTP_RIGHT, Graphic3d_Vec2i(70, 0)));
  SetZLayer(Graphic3d_ZLayerId_TopOSD);
}

ImageQuadPrs::~ImageQuadPrs() {}

void ImageQuadPrs::SetImage(const quorvane::handle<Image_PixMap>& theImage)
{
  if (theImage.IsNull())
    myTexture.Nullify();
  else
    myTexture = new Graphic3d_Texture2Dmanual(theImage);
  Redisplay(Standard_True);
}

void ImageQuadPrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                           const quorvane::handle<Prs3d_Presentation>& thePrs,
                           Standard_Integer theMode)
{
  (void)thePrsMgr;
  thePrs->SetInfiniteState(true);
  if (theMode != 0 || myTexture.IsNull())
    return;
  const quorvane::handle<Image_PixMap> anImage = myTexture->GetImage();
  if (anImage.IsNull() || anImage->IsEmpty())
    return;

  // pixels of the screen frame anchored at the right border: the image ends
  // at the anchor and is centred on it vertically
  const double aW = double(anImage->SizeX());
  const int aH = int(anImage->SizeY());
  const double aBottom = -double(aH / 2), aTop = double(aH - aH / 2);
  quorvane::handle<Graphic3d_ArrayOfTriangles> aTris = new Graphic3d_ArrayOfTriangles(6, 0, Graphic3d_ArrayFlags_VertexTexel);
  aTris->AddVertex(gp_Pnt(-aW, aBottom, 0.0), gp_Pnt2d(0.0, 1.0));
  aTris->AddVertex(gp_Pnt(0.0, aBottom, 0.0), gp_Pnt2d(1.0, 1.0));
  aTris->AddVertex(gp_Pnt(-aW, aTop, 0.0), gp_Pnt2d(0.0, 0.0));
  aTris->AddVertex(gp_Pnt(-aW, aTop, 0.0), gp_Pnt2d(0.0, 0.0));
  aTris->AddVertex(gp_Pnt(0.0, aBottom, 0.0), gp_Pnt2d(1.0, 1.0));
  aTris->AddVertex(gp_Pnt(0.0, aTop, 0.0), gp_Pnt2d(1.0, 0.0));

  quorvane::handle<Graphic3d_AspectFillArea3d> anAspect =
    GroundQuadPrs_detail::QuadAspect(Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial_Plastered));
  anAspect->SetAlphaMode(Graphic3d_AlphaMode_Blend, 0.5f);
  // the picture's own colours, unlit
  myTexture->GetParams()->SetModulate(false);
  anAspect->SetTextureMapOn();
  anAspect->SetTextureMap(myTexture);

  quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
  aGroup->SetGroupPrimitivesAspect(anAspect);
  aGroup->AddPrimitiveArray(aTris);
}
