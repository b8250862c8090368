#ifndef V3d_AmbientLight_HeaderFile
#define V3d_AmbientLight_HeaderFile

#include <V3d_Light.hxx>

//! Light reaching every surface equally.
class V3d_AmbientLight : public Graphic3d_CLight
{
  QRV_DEFINE_RTTI(V3d_AmbientLight, Graphic3d_CLight)
public:
  explicit V3d_AmbientLight(const Quantity_Color& theColor = Quantity_NOC_WHITE)
  : Graphic3d_CLight(Graphic3d_TOLS_AMBIENT)
  {
    SetColor(theColor);
  }
};

#endif
