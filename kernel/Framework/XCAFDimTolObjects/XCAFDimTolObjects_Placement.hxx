#ifndef XCAFDimTolObjects_Placement_HeaderFile
#define XCAFDimTolObjects_Placement_HeaderFile

#include <gp_Ax2.hxx>
#include <gp_Pnt.hxx>
#include <Standard_Handle.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TopoDS_Shape.hxx>

//! Where a PMI object is shown, shared by dimensions, datums and
//! tolerances: annotation plane, anchor point, text point, the ready-made
//! presentation shape and the semantic name. Each optional value carries
//! its own "is set" flag, so a default-constructed value means "not given".
class XCAFDimTolObjects_Placement
{
public:
  XCAFDimTolObjects_Placement() : myHasPlane(false), myHasPoint(false), myHasPointText(false) {}

  void SetPlane(const gp_Ax2& thePlane) { myPlane = thePlane; myHasPlane = true; }
  const gp_Ax2& GetPlane() const { return myPlane; }
  Standard_Boolean HasPlane() const { return myHasPlane; }
  void UnsetPlane() { myPlane = gp_Ax2(); myHasPlane = false; }

  void SetPoint(const gp_Pnt& thePoint) { myPoint = thePoint; myHasPoint = true; }
  const gp_Pnt& GetPoint() const { return myPoint; }
  Standard_Boolean HasPoint() const { return myHasPoint; }
  void UnsetPoint() { myPoint = gp_Pnt(); myHasPoint = false; }

  void SetPointTextAttach(const gp_Pnt& thePoint) { myPointText = thePoint; myHasPointText = true; }
  const gp_Pnt& GetPointTextAttach() const { return myPointText; }
  Standard_Boolean HasPointText() const { return myHasPointText; }
  void UnsetPointTextAttach() { myPointText = gp_Pnt(); myHasPointText = false; }

  //! Ready-made presentation geometry and its name (either may be empty).
  void SetPresentation(const TopoDS_Shape& thePresentation,
                       const quorvane::handle<TCollection_HAsciiString>& thePresentationName)
  {
    myPresentation = thePresentation;
    myPresentationName = thePresentationName;
  }
  const TopoDS_Shape& GetPresentation() const { return myPresentation; }
  const quorvane::handle<TCollection_HAsciiString>& GetPresentationName() const { return myPresentationName; }

  const quorvane::handle<TCollection_HAsciiString>& GetSemanticName() const { return mySemanticName; }
  void SetSemanticName(const quorvane::handle<TCollection_HAsciiString>& theName) { mySemanticName = theName; }

protected:
  gp_Ax2 myPlane;
  gp_Pnt myPoint;
  gp_Pnt myPointText;
  TopoDS_Shape myPresentation;
  quorvane::handle<TCollection_HAsciiString> myPresentationName;
  quorvane::handle<TCollection_HAsciiString> mySemanticName;
  bool myHasPlane;
  bool myHasPoint;
  bool myHasPointText;
};

#endif
