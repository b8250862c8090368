#ifndef Graphic3d_Texture2Dmanual_HeaderFile
#define Graphic3d_Texture2Dmanual_HeaderFile

#include <Graphic3d_Texture2D.hxx>

//! A two-dimensional texture whose coordinates come with the vertices:
//! modulated, repeated, bilinearly filtered.
class Graphic3d_Texture2Dmanual : public Graphic3d_Texture2D
{
public:
  Graphic3d_Texture2Dmanual(const TCollection_AsciiString& theFileName)
  : Graphic3d_Texture2D(theFileName) { setManual(); }

  Graphic3d_Texture2Dmanual(const quorvane::handle<Image_PixMap>& thePixMap)
  : Graphic3d_Texture2D(thePixMap) { setManual(); }

  QRV_DEFINE_RTTI(Graphic3d_Texture2Dmanual, Graphic3d_Texture2D)

private:
  void setManual()
  {
    myParams->SetModulate(true);
    myParams->SetRepeat(true);
    myParams->SetFilter(Graphic3d_TOTF_BILINEAR);
    myParams->SetGenMode(Graphic3d_TOTM_MANUAL, Graphic3d_Vec4(0.0f), Graphic3d_Vec4(0.0f));
  }
};

#endif
