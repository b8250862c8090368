#ifndef XCAFDoc_Color_HeaderFile
#define XCAFDoc_Color_HeaderFile

#include <Quantity_ColorRGBA.hxx>
#include <XCAFDoc_ValueAttribute.hxx>

//! A colour of the colour table, with alpha (linear RGB).
class XCAFDoc_Color : public XCAFDoc_ValueAttribute<XCAFDoc_Color, Quantity_ColorRGBA>
{
  QRV_DEFINE_RTTI(XCAFDoc_Color, TDF_Attribute)
public:
  typedef XCAFDoc_ValueAttribute<XCAFDoc_Color, Quantity_ColorRGBA> base_attribute;
  using base_attribute::Set;

  static const Standard_GUID& GetID();

  //! Sets theColor as an opaque colour on theLabel.
  static quorvane::handle<XCAFDoc_Color> Set(const TDF_Label& theLabel, const Quantity_Color& theColor)
  {
    return Set(theLabel, Quantity_ColorRGBA(theColor));
  }
  static quorvane::handle<XCAFDoc_Color> Set(const TDF_Label& theLabel, const Quantity_NameOfColor theColor)
  {
    return Set(theLabel, Quantity_ColorRGBA(Quantity_Color(theColor)));
  }
  static quorvane::handle<XCAFDoc_Color> Set(const TDF_Label& theLabel,
                                             const Standard_Real theR,
                                             const Standard_Real theG,
                                             const Standard_Real theB,
                                             const Standard_Real theAlpha = 1.0)
  {
    return Set(theLabel, Quantity_ColorRGBA(Quantity_Color(theR, theG, theB, Quantity_TOC_RGB),
                                            static_cast<float>(theAlpha)));
  }

  //! Changes the RGB part; the alpha is kept.
  void Set(const Quantity_Color& theColor)
  {
    Quantity_ColorRGBA aColor = myValue;
    aColor.SetRGB(theColor);
    Set(aColor);
  }

  const Quantity_Color& GetColor() const { return myValue.GetRGB(); }
  const Quantity_ColorRGBA& GetColorRGBA() const { return myValue; }
  //! The nearest named colour.
  Quantity_NameOfColor GetNOC() const { return myValue.GetRGB().Name(); }
  void GetRGB(Standard_Real& theR, Standard_Real& theG, Standard_Real& theB) const
  {
    theR = myValue.GetRGB().Red();
    theG = myValue.GetRGB().Green();
    theB = myValue.GetRGB().Blue();
  }
  Standard_ShortReal GetAlpha() const { return myValue.Alpha(); }

  XCAFDoc_Color() {}
};

#endif
