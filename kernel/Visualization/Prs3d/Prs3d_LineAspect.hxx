#ifndef Prs3d_LineAspect_HeaderFile
#define Prs3d_LineAspect_HeaderFile

#include <Graphic3d_AspectLine3d.hxx>
#include <Prs3d_BasicAspect.hxx>

//! Aspect of lines: colour, type and width.
class Prs3d_LineAspect : public Prs3d_BasicAspect
{
  QRV_DEFINE_RTTI(Prs3d_LineAspect, Prs3d_BasicAspect)
public:
  //! A non-positive width raises Standard_OutOfRange "Bad value for LineWidth".
  Prs3d_LineAspect(const Quantity_Color& theColor, Aspect_TypeOfLine theType, Standard_Real theWidth)
  : myAspect(new Graphic3d_AspectLine3d(theColor, theType, theWidth)) {}
  explicit Prs3d_LineAspect(const quorvane::handle<Graphic3d_AspectLine3d>& theAspect) : myAspect(theAspect) {}

  void SetColor(const Quantity_Color& theColor) { myAspect->SetColor(theColor); }
  void SetTypeOfLine(Aspect_TypeOfLine theType) { myAspect->SetType(theType); }
  void SetWidth(Standard_Real theWidth) { myAspect->SetWidth(theWidth); }

  const quorvane::handle<Graphic3d_AspectLine3d>& Aspect() const { return myAspect; }
  void SetAspect(const quorvane::handle<Graphic3d_AspectLine3d>& theAspect) { myAspect = theAspect; }

protected:
  quorvane::handle<Graphic3d_AspectLine3d> myAspect;
};

#endif
