#include "GroundQuadPrs.h"
#include "GroundQuadPrs_detail.h"

#include <VelkDynamicsCollisionPlane.h>
#include <VelkDynamicsWorld.h>
#include <VelkPrsContext.h>

#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_BSDF.hxx>
#include <Graphic3d_Group.hxx>
#include <Image_AlienPixMap.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Prs3d_Presentation.hxx>
#include <gp_Pln.hxx>

#include <cmath>

namespace
{
  //! Beyond this a scene cannot be drawn in single-precision floats.
  const double THE_LARGEST_COORD = 1.0e30;
} // namespace

GroundQuadPrs::GroundQuadPrs()
{
  SetDisplayMode(1);
  SetInfiniteState(true);
}

GroundQuadPrs::~GroundQuadPrs()
{
  if (!CollisionBody.IsNull() && CollisionBody->World() != nullptr)
    CollisionBody->World()->RemoveCollisionBody(CollisionBody);
}

void GroundQuadPrs::ComputeDynamics(const quorvane::handle<AIS_InteractiveContext>& theCtx, bool theToReset)
{
  (void)theToReset;
  gp_Pnt aCentre;
  double aHalfSide = 0.0;
  VelkPrsContext* aCtx = VelkPrsContext::Find(theCtx.get());
  if (aCtx == nullptr || aCtx->DynamicsWorld().IsNull() || !FloorPlacement(aCentre, aHalfSide))
    return;
  quorvane::handle<VelkDynamicsCollisionPlane> aPlane = new VelkDynamicsCollisionPlane();
  aPlane->InitPlane(gp_Pln(gp_Pnt(), gp_Dir(0.0, 0.0, 1.0)));
  if (CollisionBody.IsNull())
    CollisionBody = new VelkDynamicsCollisionBody();
  gp_Trsf aPlacement;
  aPlacement.SetTranslation(gp_Vec(aCentre.XYZ()));
  CollisionBody->SetShape(aPlane, aPlacement);
  aCtx->DynamicsWorld()->AddCollisionBody(CollisionBody);
}

void GroundQuadPrs::ClearDynamics(const quorvane::handle<AIS_InteractiveContext>& theCtx, bool theToReset)
{
  (void)theToReset;
  if (CollisionBody.IsNull())
    return;
  VelkPrsContext* aCtx = VelkPrsContext::Find(theCtx.get());
  if (aCtx != nullptr && !aCtx->DynamicsWorld().IsNull())
    aCtx->DynamicsWorld()->RemoveCollisionBody(CollisionBody);
  else if (CollisionBody->World() != nullptr)
    CollisionBody->World()->RemoveCollisionBody(CollisionBody);
  CollisionBody->SetShape(quorvane::handle<VelkDynamicsCollisionShape>(), gp_Trsf());
}

bool GroundQuadPrs::FloorPlacement(gp_Pnt& theCentre, double& theHalfSide) const
{
  // an open or unbounded box has no floor that could be drawn
  if (BndBox.IsVoid() || BndBox.IsOpen())
    return false;
  const gp_Pnt aMin = BndBox.CornerMin(), aMax = BndBox.CornerMax();
  if (!(aMin.XYZ().Modulus() < THE_LARGEST_COORD && aMax.XYZ().Modulus() < THE_LARGEST_COORD))
    return false;
  const gp_XYZ aSize = aMax.XYZ() - aMin.XYZ();
  theHalfSide = std::max(aSize.X(), std::max(aSize.Y(), aSize.Z()));
  theCentre.SetCoord(0.5 * (aMin.X() + aMax.X()), 0.5 * (aMin.Y() + aMax.Y()), aMin.Z() - 0.1 * aSize.Z());
  return true;
}

bool GroundQuadPrs::ensureTexture()
{
  if (!Texture.IsNull())
    return true;
  if (myFailedPath == TexturePath)
    return false;
  // decoded once here: a missing or broken image is told once and the floor
  // stays plain, instead of the driver failing on it every frame
  quorvane::handle<Image_AlienPixMap> anImage = new Image_AlienPixMap();
  if (!anImage->Load(TexturePath) || anImage->IsEmpty())
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Error: unable to load ground texture '") + TexturePath + "'",
                                      Message_Fail);
    myFailedPath = TexturePath;
    return false;
  }
  myFailedPath.Clear();
  Texture = new Graphic3d_Texture2Dmanual(anImage);
  return true;
}

void GroundQuadPrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                            const quorvane::handle<Prs3d_Presentation>& thePrs,
                            Standard_Integer theMode)
{
  (void)thePrsMgr;
  thePrs->SetInfiniteState(true);
  gp_Pnt aCentre;
  double aHalf = 0.0;
  if (theMode != 1 || !FloorPlacement(aCentre, aHalf))
    return;

  const double aX0 = aCentre.X() - aHalf, aX1 = aCentre.X() + aHalf;
  const double aY0 = aCentre.Y() - aHalf, aY1 = aCentre.Y() + aHalf;
  const double aZ = aCentre.Z();
  const gp_Dir anUp(0.0, 0.0, 1.0);
  quorvane::handle<Graphic3d_ArrayOfTriangles> aTris =
    new Graphic3d_ArrayOfTriangles(6, 0, Graphic3d_ArrayFlags_VertexNormal | Graphic3d_ArrayFlags_VertexTexel);
  aTris->AddVertex(gp_Pnt(aX0, aY0, aZ), anUp, gp_Pnt2d(0.0, 0.0));
  aTris->AddVertex(gp_Pnt(aX1, aY0, aZ), anUp, gp_Pnt2d(1.0, 0.0));
  aTris->AddVertex(gp_Pnt(aX0, aY1, aZ), anUp, gp_Pnt2d(0.0, 1.0));
  aTris->AddVertex(gp_Pnt(aX0, aY1, aZ), anUp, gp_Pnt2d(0.0, 1.0));
  aTris->AddVertex(gp_Pnt(aX1, aY0, aZ), anUp, gp_Pnt2d(1.0, 0.0));
  aTris->AddVertex(gp_Pnt(aX1, aY1, aZ), anUp, gp_Pnt2d(1.0, 1.0));

  const bool isTextured = !TexturePath.IsEmpty() && ensureTexture();
  Graphic3d_MaterialAspect aMaterial(Graphic3d_NameOfMaterial_Silver);
  if (!TexturePath.IsEmpty())
  {
    aMaterial = Graphic3d_MaterialAspect();
    aMaterial.SetMaterialType(Graphic3d_MATERIAL_PHYSIC);
    aMaterial.SetAmbientColor(Quantity_Color(0.1, 0.1, 0.1, Quantity_TOC_RGB));
    aMaterial.SetDiffuseColor(Quantity_Color(0.8, 0.8, 0.8, Quantity_TOC_RGB));
    aMaterial.SetSpecularColor(Quantity_Color(0.2, 0.2, 0.2, Quantity_TOC_RGB));
    aMaterial.SetEmissiveColor(Quantity_Color(Quantity_NOC_BLACK));
    Graphic3d_BSDF aBsdf = Graphic3d_BSDF::CreateDiffuse(Graphic3d_Vec3(0.8f));
    const Quantity_Color& aDiffuse = aMaterial.DiffuseColor();
    const Quantity_Color& aSpecular = aMaterial.SpecularColor();
    const Quantity_Color& anEmissive = aMaterial.EmissiveColor();
    aBsdf.Kd = Graphic3d_Vec3(float(aDiffuse.Red()), float(aDiffuse.Green()), float(aDiffuse.Blue()));
    const float aRoughness = std::sqrt(2.0f / (1000.0f * aMaterial.Shininess() + 2.0f));
    aBsdf.Ks = Graphic3d_Vec4(float(aSpecular.Red()), float(aSpecular.Green()), float(aSpecular.Blue()), aRoughness);
    aBsdf.Le = Graphic3d_Vec3(float(anEmissive.Red()), float(anEmissive.Green()), float(anEmissive.Blue()));
    aBsdf.Normalize();
    aMaterial.SetBSDF(aBsdf);
  }

  quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = GroundQuadPrs_detail::QuadAspect(aMaterial);
  anAspect->SetSuppressBackFaces(true);
  if (isTextured)
  {
    anAspect->SetTextureMapOn();
    anAspect->SetTextureMap(Texture);
  }

  quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
  aGroup->SetGroupPrimitivesAspect(anAspect);
  aGroup->AddPrimitiveArray(aTris);
}
