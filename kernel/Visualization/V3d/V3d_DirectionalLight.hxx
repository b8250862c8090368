#ifndef V3d_DirectionalLight_HeaderFile
#define V3d_DirectionalLight_HeaderFile

#include <V3d_Light.hxx>
#include <V3d_TypeOfOrientation.hxx>

//! Light from infinitely far away along a direction.
class V3d_DirectionalLight : public Graphic3d_CLight
{
  QRV_DEFINE_RTTI(V3d_DirectionalLight, Graphic3d_CLight)
public:
  //! A light shining along theDirection.
  V3d_DirectionalLight(const gp_Dir& theDirection = gp_Dir(0.0, 0.0, -1.0),
                       const Quantity_Color& theColor = Quantity_NOC_WHITE,
                       Standard_Boolean theIsHeadlight = Standard_False)
  : Graphic3d_CLight(Graphic3d_TOLS_DIRECTIONAL)
  {
    SetDirection(theDirection);
    SetColor(theColor);
    SetHeadlight(theIsHeadlight);
  }

  //! A light shining along the axis an orientation names (V3d_Zneg: along -Z).
  V3d_DirectionalLight(V3d_TypeOfOrientation theDirection,
                       const Quantity_Color& theColor = Quantity_NOC_WHITE,
                       Standard_Boolean theIsHeadlight = Standard_False);
};

#endif
