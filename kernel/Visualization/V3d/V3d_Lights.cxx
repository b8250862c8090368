#include <V3d.hxx>
#include <V3d_DirectionalLight.hxx>

V3d_DirectionalLight::V3d_DirectionalLight(V3d_TypeOfOrientation theDirection,
                                           const Quantity_Color& theColor,
                                           Standard_Boolean theIsHeadlight)
: Graphic3d_CLight(Graphic3d_TOLS_DIRECTIONAL)
{
  SetDirection(V3d::GetProjAxis(theDirection));
  SetColor(theColor);
  SetHeadlight(theIsHeadlight);
}
