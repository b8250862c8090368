#ifndef V3d_SpotLight_HeaderFile
#define V3d_SpotLight_HeaderFile

#include <V3d_Light.hxx>

//! Light from a point within a cone.
class V3d_SpotLight : public Graphic3d_CLight
{
  QRV_DEFINE_RTTI(V3d_SpotLight, Graphic3d_CLight)
public:
  V3d_SpotLight(const gp_Pnt& thePos, const gp_Dir& theDirection = gp_Dir(0.0, 0.0, -1.0),
                const Quantity_Color& theColor = Quantity_NOC_WHITE)
  : Graphic3d_CLight(Graphic3d_TOLS_SPOT)
  {
    SetPosition(thePos);
    SetDirection(theDirection);
    SetColor(theColor);
  }
};

#endif
