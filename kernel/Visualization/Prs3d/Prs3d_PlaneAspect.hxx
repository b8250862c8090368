#ifndef Prs3d_PlaneAspect_HeaderFile
#define Prs3d_PlaneAspect_HeaderFile

#include <Prs3d_LineAspect.hxx>

#include <cmath>

//! Aspect of planes drawn as a framed rectangle with isolines and arrows.
class Prs3d_PlaneAspect : public Prs3d_BasicAspect
{
  QRV_DEFINE_RTTI(Prs3d_PlaneAspect, Prs3d_BasicAspect)
public:
  Prs3d_PlaneAspect()
  : myEdgesAspect(new Prs3d_LineAspect(Quantity_NOC_GREEN, Aspect_TOL_SOLID, 1.0)),
    myIsoAspect(new Prs3d_LineAspect(Quantity_NOC_GRAY75, Aspect_TOL_DOT, 0.5)),
    myArrowAspect(new Prs3d_LineAspect(Quantity_NOC_PEACHPUFF, Aspect_TOL_SOLID, 1.0)),
    myArrowsLength(0.02),
    myArrowsSize(0.1),
    myArrowsAngle(M_PI / 8.0),
    myPlaneXLength(1.0),
    myPlaneYLength(1.0),
    myIsoDistance(0.5),
    myDrawCenterArrow(Standard_False),
    myDrawEdgesArrows(Standard_False),
    myDrawEdges(Standard_True),
    myDrawIso(Standard_False)
  {
  }

  const quorvane::handle<Prs3d_LineAspect>& EdgesAspect() const { return myEdgesAspect; }
  const quorvane::handle<Prs3d_LineAspect>& IsoAspect() const { return myIsoAspect; }
  const quorvane::handle<Prs3d_LineAspect>& ArrowAspect() const { return myArrowAspect; }

  Standard_Real ArrowsLength() const { return myArrowsLength; }
  void SetArrowsLength(Standard_Real theLength) { myArrowsLength = theLength; }
  Standard_Real ArrowsSize() const { return myArrowsSize; }
  void SetArrowsSize(Standard_Real theSize) { myArrowsSize = theSize; }
  Standard_Real ArrowsAngle() const { return myArrowsAngle; }
  void SetArrowsAngle(Standard_Real theAngle) { myArrowsAngle = theAngle; }
  Standard_Real PlaneXLength() const { return myPlaneXLength; }
  Standard_Real PlaneYLength() const { return myPlaneYLength; }
  void SetPlaneLength(Standard_Real theX, Standard_Real theY)
  {
    myPlaneXLength = theX;
    myPlaneYLength = theY;
  }
  Standard_Real IsoDistance() const { return myIsoDistance; }
  void SetIsoDistance(Standard_Real theDistance) { myIsoDistance = theDistance; }

  Standard_Boolean DisplayCenterArrow() const { return myDrawCenterArrow; }
  void SetDisplayCenterArrow(Standard_Boolean theToDraw) { myDrawCenterArrow = theToDraw; }
  Standard_Boolean DisplayEdgesArrows() const { return myDrawEdgesArrows; }
  void SetDisplayEdgesArrows(Standard_Boolean theToDraw) { myDrawEdgesArrows = theToDraw; }
  Standard_Boolean DisplayEdges() const { return myDrawEdges; }
  void SetDisplayEdges(Standard_Boolean theToDraw) { myDrawEdges = theToDraw; }
  Standard_Boolean DisplayIso() const { return myDrawIso; }
  void SetDisplayIso(Standard_Boolean theToDraw) { myDrawIso = theToDraw; }

private:
  quorvane::handle<Prs3d_LineAspect> myEdgesAspect;
  quorvane::handle<Prs3d_LineAspect> myIsoAspect;
  quorvane::handle<Prs3d_LineAspect> myArrowAspect;
  Standard_Real myArrowsLength;
  Standard_Real myArrowsSize;
  Standard_Real myArrowsAngle;
  Standard_Real myPlaneXLength;
  Standard_Real myPlaneYLength;
  Standard_Real myIsoDistance;
  Standard_Boolean myDrawCenterArrow;
  Standard_Boolean myDrawEdgesArrows;
  Standard_Boolean myDrawEdges;
  Standard_Boolean myDrawIso;
};

#endif
