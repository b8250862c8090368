#include "CmdAdjustMaterial.h"

#include <CmdAppItem.h>
#include <VelkViewer.h>

#include <Graphic3d_BSDF.hxx>

Graphic3d_MaterialAspect CmdAdjustMaterial::MaterialOf(int theIndex)
{
  if (theIndex >= Graphic3d_NameOfMaterial_Brass && theIndex <= Graphic3d_NameOfMaterial_DEFAULT)
    return Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial(theIndex));
  if (theIndex != Graphic3d_NameOfMaterial_DEFAULT + 1)
    return Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial_DEFAULT);

  Graphic3d_MaterialAspect aGlass(Graphic3d_NameOfMaterial_Glass);
  const Graphic3d_Vec3 aGreen(0.45f, 0.4f, 0.02745f);
  aGlass.SetColor(Quantity_Color(aGreen.r(), aGreen.g(), aGreen.b(), Quantity_TOC_RGB));
  aGlass.SetBSDF(Graphic3d_BSDF::CreateGlass(Graphic3d_Vec3(1.0f), aGreen, 0.5f, aGlass.RefractionIndex()));
  return aGlass;
}

int CmdAdjustMaterial::perform()
{
  VelkViewer* aViewer = App() != nullptr ? App()->ItemViewer() : nullptr;
  if (aViewer == nullptr)
    return 1;
  const quorvane::handle<VelkDefaultStyle>& aStyle = aViewer->DefaultStyle();
  Graphic3d_MaterialAspect aMaterial = MaterialOf(aStyle->MaterialsMode());
  // a section is solid: the cut of a glass part is drawn in its tint, not see-through
  Graphic3d_MaterialAspect aCapping = aMaterial;
  aCapping.SetTransparency(0.0f);
  aStyle->CappingPlane()->SetCappingMaterial(aCapping);
  const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& aPlanes = aViewer->ClippingConfiguration()->ClipPlanes();
  if (aStyle->ToHideModelWhenClipping() && aStyle->CappingPlane()->IsCapping() && !aPlanes.IsNull()
   && !aPlanes->IsEmpty())
    aMaterial.SetTransparency(1.0f);
  aStyle->ShadingAspect()->SetMaterial(aMaterial, Aspect_TOFM_BOTH_SIDE);
  return 0;
}
