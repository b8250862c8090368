#ifndef XCAFPrs_Style_HeaderFile
#define XCAFPrs_Style_HeaderFile

#include <Quantity_ColorRGBA.hxx>
#include <XCAFDoc_VisMaterial.hxx>

//! How a shape looks: its visualisation material, surface colour (with
//! alpha), curve colour and visibility. Colours carry a "set" flag each.
//!
//! Equality and hashing (usable as a map hasher): all invisible styles are
//! equal; visible ones compare the flags, the colours that are set, and
//! the material by identity.
class XCAFPrs_Style
{
public:
  //! No material, no colours, visible.
  XCAFPrs_Style();

  //! True when the style sets nothing and is visible.
  Standard_Boolean IsEmpty() const
  {
    return !myHasColorSurf && !myHasColorCurv && myMaterial.IsNull() && myIsVisible;
  }

  const quorvane::handle<XCAFDoc_VisMaterial>& Material() const { return myMaterial; }
  void SetMaterial(const quorvane::handle<XCAFDoc_VisMaterial>& theMaterial) { myMaterial = theMaterial; }

  Standard_Boolean IsSetColorSurf() const { return myHasColorSurf; }
  const Quantity_Color& GetColorSurf() const { return myColorSurf.GetRGB(); }
  const Quantity_ColorRGBA& GetColorSurfRGBA() const { return myColorSurf; }
  //! Sets an opaque surface colour.
  void SetColorSurf(const Quantity_Color& theColor) { SetColorSurf(Quantity_ColorRGBA(theColor)); }
  void SetColorSurf(const Quantity_ColorRGBA& theColor)
  {
    myColorSurf = theColor;
    myHasColorSurf = Standard_True;
  }
  void UnSetColorSurf();

  Standard_Boolean IsSetColorCurv() const { return myHasColorCurv; }
  const Quantity_Color& GetColorCurv() const { return myColorCurv; }
  void SetColorCurv(const Quantity_Color& theColor)
  {
    myColorCurv = theColor;
    myHasColorCurv = Standard_True;
  }
  void UnSetColorCurv();

  Standard_Boolean IsVisible() const { return myIsVisible; }
  void SetVisibility(const Standard_Boolean theIsVisible) { myIsVisible = theIsVisible; }

  Standard_Boolean IsEqual(const XCAFPrs_Style& theOther) const;
  bool operator==(const XCAFPrs_Style& theOther) const { return IsEqual(theOther); }

  //! Hash in 1..theUpperBound, consistent with IsEqual.
  static Standard_Integer HashCode(const XCAFPrs_Style& theStyle, const Standard_Integer theUpperBound);
  static Standard_Boolean IsEqual(const XCAFPrs_Style& theStyle1, const XCAFPrs_Style& theStyle2)
  {
    return theStyle1.IsEqual(theStyle2);
  }

protected:
  quorvane::handle<XCAFDoc_VisMaterial> myMaterial;
  Quantity_ColorRGBA myColorSurf;
  Quantity_Color myColorCurv;
  Standard_Boolean myHasColorSurf;
  Standard_Boolean myHasColorCurv;
  Standard_Boolean myIsVisible;
};

inline Standard_Integer HashCode(const XCAFPrs_Style& theStyle, const Standard_Integer theUpperBound)
{
  return XCAFPrs_Style::HashCode(theStyle, theUpperBound);
}

#endif
