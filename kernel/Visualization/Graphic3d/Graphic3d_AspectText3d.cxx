#include <Graphic3d_AspectText3d.hxx>

namespace
{
  const char* THE_DEFAULT_FONT = "Courier";
}

Graphic3d_AspectText3d::Graphic3d_AspectText3d()
{
  myShadingModel = Graphic3d_TOSM_UNLIT;
  myInteriorColor.SetRGB(Quantity_NOC_YELLOW);
  myEdgeColor.SetRGB(Quantity_NOC_WHITE);
  myTextFont = new TCollection_HAsciiString(TCollection_AsciiString(THE_DEFAULT_FONT));
}

Graphic3d_AspectText3d::Graphic3d_AspectText3d(const Quantity_Color& theColor,
                                               Standard_CString theFont,
                                               Standard_Real,
                                               Standard_Real,
                                               Aspect_TypeOfStyleText theStyle,
                                               Aspect_TypeOfDisplayText theDisplayType)
{
  myShadingModel = Graphic3d_TOSM_UNLIT;
  myInteriorColor.SetRGB(theColor);
  myEdgeColor.SetRGB(Quantity_NOC_WHITE);
  myTextStyle = theStyle;
  myTextDisplayType = theDisplayType;
  myTextFont = new TCollection_HAsciiString(TCollection_AsciiString(theFont != nullptr && *theFont != '\0' ? theFont : THE_DEFAULT_FONT));
}

const TCollection_AsciiString& Graphic3d_AspectText3d::Font() const
{
  static const TCollection_AsciiString THE_EMPTY;
  return myTextFont.IsNull() ? THE_EMPTY : myTextFont->String();
}
