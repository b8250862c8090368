#ifndef V3d_PositionalLight_HeaderFile
#define V3d_PositionalLight_HeaderFile

#include <V3d_Light.hxx>

//! Light from a point in all directions.
class V3d_PositionalLight : public Graphic3d_CLight
{
  QRV_DEFINE_RTTI(V3d_PositionalLight, Graphic3d_CLight)
public:
  V3d_PositionalLight(const gp_Pnt& thePos, const Quantity_Color& theColor = Quantity_NOC_WHITE)
  : Graphic3d_CLight(Graphic3d_TOLS_POSITIONAL)
  {
    SetPosition(thePos);
    SetColor(theColor);
  }
};

#endif
