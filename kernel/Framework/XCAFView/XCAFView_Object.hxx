#ifndef XCAFView_Object_HeaderFile
#define XCAFView_Object_HeaderFile

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <NCollection_Vector.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TCollection_HAsciiString.hxx>
#include <XCAFView_ProjectionType.hxx>

//! A saved view as plain data: the camera (projection, eye point, view
//! and up directions, zoom, window size), the clipping by front and back
//! planes and by a clipping expression, and the positions of the PMI texts
//! the view shows.
class XCAFView_Object : public Standard_Transient
{
public:
  XCAFView_Object();

  //! Copy of theObject (a null handle gives a default object).
  explicit XCAFView_Object(const quorvane::handle<XCAFView_Object>& theObject);

  const quorvane::handle<TCollection_HAsciiString>& Name() const { return myName; }
  void SetName(const quorvane::handle<TCollection_HAsciiString>& theName) { myName = theName; }

  XCAFView_ProjectionType Type() const { return myType; }
  void SetType(const XCAFView_ProjectionType theType) { myType = theType; }

  //! Eye point of the camera.
  const gp_Pnt& ProjectionPoint() const { return myProjectionPoint; }
  void SetProjectionPoint(const gp_Pnt& thePoint) { myProjectionPoint = thePoint; }

  const gp_Dir& ViewDirection() const { return myViewDirection; }
  void SetViewDirection(const gp_Dir& theDirection) { myViewDirection = theDirection; }

  const gp_Dir& UpDirection() const { return myUpDirection; }
  void SetUpDirection(const gp_Dir& theDirection) { myUpDirection = theDirection; }

  Standard_Real ZoomFactor() const { return myZoomFactor; }
  void SetZoomFactor(const Standard_Real theValue) { myZoomFactor = theValue; }

  Standard_Real WindowHorizontalSize() const { return myWindowHorizontalSize; }
  void SetWindowHorizontalSize(const Standard_Real theValue) { myWindowHorizontalSize = theValue; }
  Standard_Real WindowVerticalSize() const { return myWindowVerticalSize; }
  void SetWindowVerticalSize(const Standard_Real theValue) { myWindowVerticalSize = theValue; }

  //! Clipping by the front plane at a distance from the eye point.
  Standard_Boolean HasFrontPlaneClipping() const { return myHasFrontPlaneClipping; }
  Standard_Real FrontPlaneDistance() const { return myFrontPlaneDistance; }
  void SetFrontPlaneDistance(const Standard_Real theValue)
  {
    myFrontPlaneDistance = theValue;
    myHasFrontPlaneClipping = true;
  }
  void UnsetFrontPlaneClipping() { myHasFrontPlaneClipping = false; }

  Standard_Boolean HasBackPlaneClipping() const { return myHasBackPlaneClipping; }
  Standard_Real BackPlaneDistance() const { return myBackPlaneDistance; }
  void SetBackPlaneDistance(const Standard_Real theValue)
  {
    myBackPlaneDistance = theValue;
    myHasBackPlaneClipping = true;
  }
  void UnsetBackPlaneClipping() { myHasBackPlaneClipping = false; }

  Standard_Boolean HasViewVolumeSidesClipping() const { return myViewVolumeSidesClipping; }
  void SetViewVolumeSidesClipping(const Standard_Boolean theIsClipping) { myViewVolumeSidesClipping = theIsClipping; }

  //! Text of the boolean expression combining the view's clipping planes.
  const quorvane::handle<TCollection_HAsciiString>& ClippingExpression() const { return myClippingExpression; }
  void SetClippingExpression(const quorvane::handle<TCollection_HAsciiString>& theExpression)
  {
    myClippingExpression = theExpression;
  }

  //! Positions of the PMI texts in this view, indexed from 1.
  //! CreateGDTPoints(n) makes n points at the origin.
  void CreateGDTPoints(const Standard_Integer theNbPoints);
  Standard_Boolean HasGDTPoints() const { return !myGDTPoints.IsEmpty(); }
  Standard_Integer NbGDTPoints() const { return myGDTPoints.Length(); }
  //! Raises Standard_OutOfRange outside 1..NbGDTPoints().
  void SetGDTPoint(const Standard_Integer theIndex, const gp_Pnt& thePoint);
  const gp_Pnt& GDTPoint(const Standard_Integer theIndex) const;

  QRV_DEFINE_RTTI(XCAFView_Object, Standard_Transient)

private:
  quorvane::handle<TCollection_HAsciiString> myName;
  XCAFView_ProjectionType myType;
  gp_Pnt myProjectionPoint;
  gp_Dir myViewDirection;
  gp_Dir myUpDirection;
  Standard_Real myZoomFactor;
  Standard_Real myWindowHorizontalSize;
  Standard_Real myWindowVerticalSize;
  Standard_Real myFrontPlaneDistance;
  Standard_Real myBackPlaneDistance;
  quorvane::handle<TCollection_HAsciiString> myClippingExpression;
  NCollection_Vector<gp_Pnt> myGDTPoints;
  bool myHasFrontPlaneClipping;
  bool myHasBackPlaneClipping;
  bool myViewVolumeSidesClipping;
};

#endif
