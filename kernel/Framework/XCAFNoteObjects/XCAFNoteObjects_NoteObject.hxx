#ifndef XCAFNoteObjects_NoteObject_HeaderFile
#define XCAFNoteObjects_NoteObject_HeaderFile

#include <gp_Ax2.hxx>
#include <gp_Pnt.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TopoDS_Shape.hxx>

//! Placement of a note: plane, anchor point, text point and ready-made
//! presentation, each optional.
class XCAFNoteObjects_NoteObject : public Standard_Transient
{
public:
  XCAFNoteObjects_NoteObject() : myHasPlane(false), myHasPoint(false), myHasPointText(false) {}

  //! Copy of theObject (a null handle gives an empty object).
  explicit XCAFNoteObjects_NoteObject(const quorvane::handle<XCAFNoteObjects_NoteObject>& theObject)
  : XCAFNoteObjects_NoteObject()
  {
    if (!theObject.IsNull())
      *this = *theObject;
  }

  Standard_Boolean HasPlane() const { return myHasPlane; }
  const gp_Ax2& GetPlane() const { return myPlane; }
  void SetPlane(const gp_Ax2& thePlane) { myPlane = thePlane; myHasPlane = true; }

  Standard_Boolean HasPoint() const { return myHasPoint; }
  const gp_Pnt& GetPoint() const { return myPoint; }
  void SetPoint(const gp_Pnt& thePoint) { myPoint = thePoint; myHasPoint = true; }

  Standard_Boolean HasPointText() const { return myHasPointText; }
  const gp_Pnt& GetPointText() const { return myPointText; }
  void SetPointText(const gp_Pnt& thePoint) { myPointText = thePoint; myHasPointText = true; }

  const TopoDS_Shape& GetPresentation() const { return myPresentation; }
  void SetPresentation(const TopoDS_Shape& thePresentation) { myPresentation = thePresentation; }

  //! Back to an empty object.
  void Reset() { *this = XCAFNoteObjects_NoteObject(); }

  QRV_DEFINE_RTTI(XCAFNoteObjects_NoteObject, Standard_Transient)

private:
  gp_Ax2 myPlane;
  gp_Pnt myPoint;
  gp_Pnt myPointText;
  TopoDS_Shape myPresentation;
  bool myHasPlane;
  bool myHasPoint;
  bool myHasPointText;
};

#endif
