#ifndef Graphic3d_AspectText3d_HeaderFile
#define Graphic3d_AspectText3d_HeaderFile

#include <Graphic3d_Aspects.hxx>

//! Aspects of texts: colour, font, style and decoration.
class Graphic3d_AspectText3d : public Graphic3d_Aspects
{
  QRV_DEFINE_RTTI(Graphic3d_AspectText3d, Graphic3d_Aspects)
public:
  //! Yellow "Courier" text without decoration, white subtitle colour.
  Graphic3d_AspectText3d();

  Graphic3d_AspectText3d(const Quantity_Color& theColor,
                         Standard_CString theFont,
                         Standard_Real theExpansionFactor,
                         Standard_Real theSpace,
                         Aspect_TypeOfStyleText theStyle = Aspect_TOST_NORMAL,
                         Aspect_TypeOfDisplayText theDisplayType = Aspect_TODT_NORMAL);

  const Quantity_ColorRGBA& ColorRGBA() const { return myInteriorColor; }
  const Quantity_Color& Color() const { return myInteriorColor.GetRGB(); }
  void SetColor(const Quantity_Color& theColor) { myInteriorColor.SetRGB(theColor); }
  void SetColor(const Quantity_ColorRGBA& theColor) { myInteriorColor = theColor; }

  //! The font name ("" without one).
  const TCollection_AsciiString& Font() const;
  void SetFont(const TCollection_AsciiString& theFont) { myTextFont = new TCollection_HAsciiString(theFont); }
  void SetFont(Standard_CString theFont) { SetFont(TCollection_AsciiString(theFont)); }

  Aspect_TypeOfStyleText Style() const { return myTextStyle; }
  void SetStyle(Aspect_TypeOfStyleText theStyle) { myTextStyle = theStyle; }

  Aspect_TypeOfDisplayText DisplayType() const { return myTextDisplayType; }
  void SetDisplayType(Aspect_TypeOfDisplayText theDisplayType) { myTextDisplayType = theDisplayType; }

  Standard_Boolean GetTextZoomable() const { return myIsTextZoomable; }
  Standard_ShortReal GetTextAngle() const { return myTextAngle; }
  void SetTextAngle(Standard_Real theAngle) { myTextAngle = Standard_ShortReal(theAngle); }
  Font_FontAspect GetTextFontAspect() const { return myTextFontAspect; }
};

#endif
