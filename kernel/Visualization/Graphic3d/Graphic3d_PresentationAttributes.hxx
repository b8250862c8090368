#ifndef Graphic3d_PresentationAttributes_HeaderFile
#define Graphic3d_PresentationAttributes_HeaderFile

#include <Aspect_TypeOfHighlightMethod.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_ZLayerId.hxx>
#include <Quantity_ColorRGBA.hxx>

//! How a presentation is shown when highlighted: the method, the colour
//! with its transparency, the Z-layer (Graphic3d_ZLayerId_UNKNOWN keeps the
//! presentation's own) and the display mode (-1 keeps the displayed one).
class Graphic3d_PresentationAttributes : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_PresentationAttributes, Standard_Transient)
public:
  //! White, by colour, in the default layer, display mode 0.
  Graphic3d_PresentationAttributes()
  : myBasicColor(Quantity_Color(Quantity_NOC_WHITE)),
    myHiMethod(Aspect_TOHM_COLOR),
    myZLayer(Graphic3d_ZLayerId_Default),
    myDisplayMode(0)
  {
  }

  Aspect_TypeOfHighlightMethod Method() const { return myHiMethod; }
  virtual void SetMethod(Aspect_TypeOfHighlightMethod theMethod) { myHiMethod = theMethod; }

  const Quantity_ColorRGBA& ColorRGBA() const { return myBasicColor; }
  const Quantity_Color& Color() const { return myBasicColor.GetRGB(); }
  //! Sets the colour, keeping the transparency.
  virtual void SetColor(const Quantity_Color& theColor) { myBasicColor.SetRGB(theColor); }

  //! 1 - alpha of the colour.
  Standard_ShortReal Transparency() const { return 1.0f - myBasicColor.Alpha(); }
  virtual void SetTransparency(Standard_ShortReal theTranspCoef) { myBasicColor.SetAlpha(1.0f - theTranspCoef); }

  Graphic3d_ZLayerId ZLayer() const { return myZLayer; }
  virtual void SetZLayer(Graphic3d_ZLayerId theLayer) { myZLayer = theLayer; }

  Standard_Integer DisplayMode() const { return myDisplayMode; }
  virtual void SetDisplayMode(Standard_Integer theMode) { myDisplayMode = theMode; }

  //! The fill aspect of highlighted faces; null to derive it from the colour.
  const quorvane::handle<Graphic3d_AspectFillArea3d>& BasicFillAreaAspect() const { return myBasicFillAreaAspect; }
  void SetBasicFillAreaAspect(const quorvane::handle<Graphic3d_AspectFillArea3d>& theAspect) { myBasicFillAreaAspect = theAspect; }

protected:
  quorvane::handle<Graphic3d_AspectFillArea3d> myBasicFillAreaAspect;
  Quantity_ColorRGBA myBasicColor;
  Aspect_TypeOfHighlightMethod myHiMethod;
  Graphic3d_ZLayerId myZLayer;
  Standard_Integer myDisplayMode;
};

#endif
