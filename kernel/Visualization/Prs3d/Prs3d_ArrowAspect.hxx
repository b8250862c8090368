#ifndef Prs3d_ArrowAspect_HeaderFile
#define Prs3d_ArrowAspect_HeaderFile

#include <Graphic3d_AspectLine3d.hxx>
#include <Prs3d_BasicAspect.hxx>
#include <Standard_DomainError.hxx>

#include <cmath>

//! Aspect of arrow heads: the opening angle, the length and the line aspect.
class Prs3d_ArrowAspect : public Prs3d_BasicAspect
{
  QRV_DEFINE_RTTI(Prs3d_ArrowAspect, Prs3d_BasicAspect)
public:
  //! Angle of 10 degrees, length 1, solid white line of width 1.
  Prs3d_ArrowAspect()
  : myArrowAspect(new Graphic3d_AspectLine3d(Quantity_NOC_WHITE, Aspect_TOL_SOLID, 1.0)),
    myAngle(M_PI / 180.0 * 10.0),
    myLength(1.0),
    myIsZoomable(Standard_True)
  {
  }

  Prs3d_ArrowAspect(Standard_Real theAngle, Standard_Real theLength)
  : myArrowAspect(new Graphic3d_AspectLine3d(Quantity_NOC_WHITE, Aspect_TOL_SOLID, 1.0)),
    myAngle(M_PI / 180.0 * 10.0),
    myLength(theLength),
    myIsZoomable(Standard_True)
  {
    SetAngle(theAngle);
  }

  explicit Prs3d_ArrowAspect(const quorvane::handle<Graphic3d_AspectLine3d>& theAspect)
  : myArrowAspect(theAspect), myAngle(M_PI / 180.0 * 10.0), myLength(1.0), myIsZoomable(Standard_True) {}

  //! Half-opening angle in radians, strictly between 0 and pi/2; other
  //! values raise Standard_DomainError.
  void SetAngle(Standard_Real theAngle)
  {
    if (theAngle <= 0.0 || theAngle >= M_PI / 2.0)
      throw Standard_DomainError("Prs3d_ArrowAspect::SetAngle() - angle out of range");
    myAngle = theAngle;
  }
  Standard_Real Angle() const { return myAngle; }

  void SetLength(Standard_Real theLength) { myLength = theLength; }
  Standard_Real Length() const { return myLength; }

  //! Whether the arrow scales with the view (false keeps its pixel size).
  void SetZoomable(Standard_Boolean theIsZoomable) { myIsZoomable = theIsZoomable; }
  Standard_Boolean IsZoomable() const { return myIsZoomable; }

  void SetColor(const Quantity_Color& theColor) { myArrowAspect->SetColor(theColor); }

  const quorvane::handle<Graphic3d_AspectLine3d>& Aspect() const { return myArrowAspect; }
  void SetAspect(const quorvane::handle<Graphic3d_AspectLine3d>& theAspect) { myArrowAspect = theAspect; }

protected:
  quorvane::handle<Graphic3d_AspectLine3d> myArrowAspect;
  Standard_Real myAngle;
  Standard_Real myLength;
  Standard_Boolean myIsZoomable;
};

#endif
