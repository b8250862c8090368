#include <Prs3d_ShadingAspect.hxx>

Prs3d_ShadingAspect::Prs3d_ShadingAspect()
{
  const Graphic3d_MaterialAspect aMaterial(Graphic3d_NameOfMaterial_Brass);
  const Quantity_Color aColor = aMaterial.AmbientColor();
  myAspect = new Graphic3d_AspectFillArea3d(Aspect_IS_SOLID, aColor, aColor, Aspect_TOL_SOLID, 1.0, aMaterial, aMaterial);
}

void Prs3d_ShadingAspect::SetColor(const Quantity_Color& theColor, Aspect_TypeOfFacingModel theModel)
{
  if (theModel != Aspect_TOFM_BOTH_SIDE)
    myAspect->SetDistinguishOn();
  if (theModel == Aspect_TOFM_FRONT_SIDE || theModel == Aspect_TOFM_BOTH_SIDE)
  {
    myAspect->ChangeFrontMaterial().SetColor(theColor);
    myAspect->SetInteriorColor(theColor);
  }
  if (theModel == Aspect_TOFM_BACK_SIDE || theModel == Aspect_TOFM_BOTH_SIDE)
  {
    myAspect->ChangeBackMaterial().SetColor(theColor);
    myAspect->SetBackInteriorColor(theColor);
  }
}

const Quantity_Color& Prs3d_ShadingAspect::Color(Aspect_TypeOfFacingModel theModel) const
{
  if (theModel == Aspect_TOFM_BACK_SIDE)
  {
    return myAspect->BackMaterial().MaterialType(Graphic3d_MATERIAL_PHYSIC)
         ? myAspect->BackMaterial().Color()
         : myAspect->BackInteriorColor();
  }
  return myAspect->FrontMaterial().MaterialType(Graphic3d_MATERIAL_PHYSIC)
       ? myAspect->FrontMaterial().Color()
       : myAspect->InteriorColor();
}

void Prs3d_ShadingAspect::SetMaterial(const Graphic3d_MaterialAspect& theMaterial, Aspect_TypeOfFacingModel theModel)
{
  if (theModel != Aspect_TOFM_BOTH_SIDE)
    myAspect->SetDistinguishOn();
  if (theModel == Aspect_TOFM_FRONT_SIDE || theModel == Aspect_TOFM_BOTH_SIDE)
    myAspect->SetFrontMaterial(theMaterial);
  if (theModel == Aspect_TOFM_BACK_SIDE || theModel == Aspect_TOFM_BOTH_SIDE)
    myAspect->SetBackMaterial(theMaterial);
}

const Graphic3d_MaterialAspect& Prs3d_ShadingAspect::Material(Aspect_TypeOfFacingModel theModel) const
{
  return theModel == Aspect_TOFM_BACK_SIDE ? myAspect->BackMaterial() : myAspect->FrontMaterial();
}

void Prs3d_ShadingAspect::SetTransparency(Standard_Real theValue, Aspect_TypeOfFacingModel theModel)
{
  if (theModel != Aspect_TOFM_BOTH_SIDE)
    myAspect->SetDistinguishOn();
  const Standard_ShortReal anAlpha = Standard_ShortReal(1.0 - theValue);
  if (theModel == Aspect_TOFM_FRONT_SIDE || theModel == Aspect_TOFM_BOTH_SIDE)
  {
    myAspect->ChangeFrontMaterial().SetTransparency(Standard_ShortReal(theValue));
    myAspect->SetInteriorColor(Quantity_ColorRGBA(myAspect->InteriorColor(), anAlpha));
  }
  if (theModel == Aspect_TOFM_BACK_SIDE || theModel == Aspect_TOFM_BOTH_SIDE)
  {
    myAspect->ChangeBackMaterial().SetTransparency(Standard_ShortReal(theValue));
    myAspect->SetBackInteriorColor(Quantity_ColorRGBA(myAspect->BackInteriorColor(), anAlpha));
  }
}

Standard_Real Prs3d_ShadingAspect::Transparency(Aspect_TypeOfFacingModel theModel) const
{
  return theModel == Aspect_TOFM_BACK_SIDE ? myAspect->BackMaterial().Transparency()
                                           : myAspect->FrontMaterial().Transparency();
}
