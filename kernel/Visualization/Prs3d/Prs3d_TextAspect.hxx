#ifndef Prs3d_TextAspect_HeaderFile
#define Prs3d_TextAspect_HeaderFile

#include <Graphic3d_AspectText3d.hxx>
#include <Graphic3d_HorizontalTextAlignment.hxx>
#include <Graphic3d_VerticalTextAlignment.hxx>
#include <Prs3d_BasicAspect.hxx>

//! Aspect of texts: the text aspect with the height and the justification.
class Prs3d_TextAspect : public Prs3d_BasicAspect
{
  QRV_DEFINE_RTTI(Prs3d_TextAspect, Prs3d_BasicAspect)
public:
  //! Yellow "Courier" text of height 16, left and bottom justified.
  Prs3d_TextAspect()
  : myTextAspect(new Graphic3d_AspectText3d(Quantity_NOC_YELLOW, "Courier", 1.0, 0.0)),
    myHeight(16.0),
    myHorizontalJustification(Graphic3d_HTA_LEFT),
    myVerticalJustification(Graphic3d_VTA_BOTTOM)
  {
  }

  explicit Prs3d_TextAspect(const quorvane::handle<Graphic3d_AspectText3d>& theAspect)
  : myTextAspect(theAspect),
    myHeight(16.0),
    myHorizontalJustification(Graphic3d_HTA_LEFT),
    myVerticalJustification(Graphic3d_VTA_BOTTOM)
  {
  }

  void SetColor(const Quantity_Color& theColor) { myTextAspect->SetColor(theColor); }
  void SetFont(Standard_CString theFont) { myTextAspect->SetFont(theFont); }

  Standard_Real Height() const { return myHeight; }
  void SetHeight(Standard_Real theHeight) { myHeight = theHeight; }

  //! Angle of the text in degrees.
  Standard_Real Angle() const { return myTextAspect->GetTextAngle(); }
  void SetAngle(Standard_Real theAngle) { myTextAspect->SetTextAngle(theAngle); }

  Graphic3d_HorizontalTextAlignment HorizontalJustification() const { return myHorizontalJustification; }
  void SetHorizontalJustification(Graphic3d_HorizontalTextAlignment theJustification) { myHorizontalJustification = theJustification; }

  Graphic3d_VerticalTextAlignment VerticalJustification() const { return myVerticalJustification; }
  void SetVerticalJustification(Graphic3d_VerticalTextAlignment theJustification) { myVerticalJustification = theJustification; }

  const quorvane::handle<Graphic3d_AspectText3d>& Aspect() const { return myTextAspect; }
  void SetAspect(const quorvane::handle<Graphic3d_AspectText3d>& theAspect) { myTextAspect = theAspect; }

protected:
  quorvane::handle<Graphic3d_AspectText3d> myTextAspect;
  Standard_Real myHeight;
  Graphic3d_HorizontalTextAlignment myHorizontalJustification;
  Graphic3d_VerticalTextAlignment myVerticalJustification;
};

#endif
