#ifndef Graphic3d_AspectLine3d_HeaderFile
#define Graphic3d_AspectLine3d_HeaderFile

#include <Graphic3d_Aspects.hxx>

//! Aspects of lines: colour, type (stipple pattern) and width.
class Graphic3d_AspectLine3d : public Graphic3d_Aspects
{
  QRV_DEFINE_RTTI(Graphic3d_AspectLine3d, Graphic3d_Aspects)
public:
  //! Solid yellow line of width 1.
  Graphic3d_AspectLine3d()
  {
    myShadingModel = Graphic3d_TOSM_UNLIT;
    myInteriorColor.SetRGB(Quantity_NOC_YELLOW);
  }

  //! A non-positive width raises Standard_OutOfRange "Bad value for LineWidth".
  Graphic3d_AspectLine3d(const Quantity_Color& theColor, Aspect_TypeOfLine theType, Standard_Real theWidth)
  {
    myShadingModel = Graphic3d_TOSM_UNLIT;
    myInteriorColor.SetRGB(theColor);
    SetLineType(theType);
    SetLineWidth(Standard_ShortReal(theWidth));
  }

  Aspect_TypeOfLine Type() const { return myLineType; }
  void SetType(Aspect_TypeOfLine theType) { SetLineType(theType); }

  Standard_ShortReal Width() const { return myLineWidth; }
  void SetWidth(Standard_Real theWidth) { SetLineWidth(Standard_ShortReal(theWidth)); }
};

#endif
