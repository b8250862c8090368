#include "SkyBoxPrs.h"

#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_BSDF.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Image_AlienPixMap.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include <cmath>

namespace
{
  //! Rows and columns of quads between the 65 x 65 vertices of the sphere.
  constexpr int THE_NB_STEPS = 64;

  Graphic3d_MaterialAspect skyMaterial()
  {
    Graphic3d_MaterialAspect aMaterial;
    aMaterial.SetMaterialType(Graphic3d_MATERIAL_PHYSIC);
    aMaterial.SetAmbientColor(Quantity_NOC_BLACK);
    aMaterial.SetSpecularColor(Quantity_NOC_BLACK);
    aMaterial.SetEmissiveColor(Quantity_NOC_BLACK);
    Graphic3d_BSDF aBsdf = Graphic3d_BSDF::CreateDiffuse(Graphic3d_Vec3(1.0f));
    aBsdf.Normalize();
    aMaterial.SetBSDF(aBsdf);
    // the image alone gives the colour
    aMaterial.SetDiffuseColor(Quantity_NOC_BLACK);
    return aMaterial;
  }
} // namespace

SkyBoxPrs::SkyBoxPrs()
: AIS_InteractiveObject(PrsMgr_TOP_AllView),
  myCenter(0.0, 0.0, 0.0),
  myRadius(10000.0),
  myIsTextureRead(false)
{
  SetInfiniteState(Standard_True);
  SetMutable(Standard_True);
  SetZLayer(Graphic3d_ZLayerId_Top);
  SetTransformPersistence(new Graphic3d_TransformPers(Graphic3d_TMF_TriedronPers, Aspect_TOTP_CENTER,
                                                      Graphic3d_Vec2i(0, 0)));
  // the poles are computed on Y and belong on Z
  gp_Trsf aRotation;
  aRotation.SetRotation(gp_Ax1(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(1.0, 0.0, 0.0)), M_PI / 2.0);
  SetLocalTransformation(aRotation);
}

SkyBoxPrs::~SkyBoxPrs() {}

void SkyBoxPrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                        const quorvane::handle<Prs3d_Presentation>& thePrs,
                        Standard_Integer theMode)
{
  (void)thePrsMgr;
  thePrs->SetInfiniteState(Standard_True);
  if (theMode != 0)
    return;

  if (!myImagePath.IsEmpty() && !myIsTextureRead)
  {
    // one attempt per object: a broken image is reported once, not at every redisplay
    myIsTextureRead = true;
    quorvane::handle<Image_AlienPixMap> anImage = new Image_AlienPixMap();
    if (anImage->Load(myImagePath))
      myTexture = new Graphic3d_Texture2Dmanual(anImage);
  }
  const bool isTextured = !myImagePath.IsEmpty() && !myTexture.IsNull();
  // texels address the picture's rows as uploaded: v = 0 must be its bottom row, on the south pole
  const bool toFlipRows = isTextured && myTexture->IsTopDown();

  constexpr int aNbSide = THE_NB_STEPS + 1;
  quorvane::handle<Graphic3d_ArrayOfTriangles> aTris =
    new Graphic3d_ArrayOfTriangles(aNbSide * aNbSide, THE_NB_STEPS * THE_NB_STEPS * 6, Graphic3d_ArrayFlags_VertexTexel);
  for (int aRow = 0; aRow <= THE_NB_STEPS; ++aRow)
  {
    const double aLat = aRow * M_PI / THE_NB_STEPS - M_PI / 2.0;
    for (int aCol = 0; aCol <= THE_NB_STEPS; ++aCol)
    {
      const double aLon = 2.0 * aCol * M_PI / THE_NB_STEPS;
      const gp_Pnt aPnt(myCenter.X() + myRadius * std::cos(aLat) * std::cos(aLon),
                        myCenter.Y() + myRadius * std::sin(aLat),
                        myCenter.Z() + myRadius * std::cos(aLat) * std::sin(aLon));
      const double aV = double(aRow) / THE_NB_STEPS;
      aTris->AddVertex(aPnt, gp_Pnt2d(double(aCol) / THE_NB_STEPS, toFlipRows ? 1.0 - aV : aV));
    }
  }
  const auto aVertex = [](int theRow, int theCol) { return 1 + aNbSide * theRow + theCol; };
  for (int aRow = 0; aRow < THE_NB_STEPS; ++aRow)
  {
    for (int aCol = 0; aCol < THE_NB_STEPS; ++aCol)
    {
      aTris->AddEdges(aVertex(aRow + 1, aCol), aVertex(aRow, aCol), aVertex(aRow + 1, aCol + 1));
      aTris->AddEdges(aVertex(aRow + 1, aCol + 1), aVertex(aRow, aCol), aVertex(aRow, aCol + 1));
    }
  }

  const Graphic3d_MaterialAspect aMaterial = skyMaterial();
  quorvane::handle<Graphic3d_AspectFillArea3d> anAspect =
    new Graphic3d_AspectFillArea3d(Aspect_IS_SOLID, Quantity_NOC_WHITE, Quantity_NOC_RED, Aspect_TOL_SOLID, 1.0,
                                   aMaterial, aMaterial);
  anAspect->SetShadingModel(Graphic3d_TOSM_UNLIT);
  anAspect->SetAlphaMode(Graphic3d_AlphaMode_Opaque);
  anAspect->SetSuppressBackFaces(Standard_True);
  if (isTextured)
  {
    anAspect->SetTextureMap(myTexture);
    anAspect->SetTextureMapOn();
  }

  const quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
  aGroup->SetClosed(Standard_True);
  aGroup->SetGroupPrimitivesAspect(anAspect);
  aGroup->AddPrimitiveArray(aTris);
}
