#ifndef Tavrix_PrsBase_HeaderFile
#define Tavrix_PrsBase_HeaderFile

#include <Tavrix_Label.h>
#include <Tavrix_Segments.h>
#include <TopoDS_Shape.hxx>

//! What every PMI object has, drawn in the viewer or built as a shape: its
//! per-object settings, its label and its line geometry (all three on the
//! same settings), and the placement operations they share. The concrete
//! objects create the label and the segments and override the placement.
class Tavrix_PrsBase
{
public:
  explicit Tavrix_PrsBase(bool theIsTwoAttachment);
  virtual ~Tavrix_PrsBase();

  virtual bool SetPosition(const TopoDS_Shape&) { return false; }
  virtual bool SetPosition(const TopoDS_Shape&, const TopoDS_Shape&) { return false; }
  virtual bool SetPosition(const TopoDS_Shape&, const TopoDS_Shape&, const gp_Ax2&) { return false; }
  //! A label that is not empty.
  virtual bool IsValid() { return !myLabel.IsNull() && !myLabel->IsEmpty(); }
  //! New directions; the text position stays.
  virtual void SetPlane(const gp_Ax2& thePlane);
  //! The text position, projected onto the plane when asked; it clears a fixed flyout and text offset.
  virtual void SetTextPosition(const gp_Pnt& thePosition, bool theToProject);
  virtual const gp_Pnt& TextPosition() const { return myLabel->Settings()->myPlane.Location(); }
  virtual void SetTextAngle(double theDegrees) { mySettings->SetTextAngle(theDegrees); }
  virtual bool IsReserved() const { return mySettings->IsReserved(); }
  virtual void SetPadding(float thePadding) { mySettings->SetPadding(thePadding); }

  //! The plane of the label's settings; a label must exist.
  const gp_Ax2& Plane() const { return myLabel->Settings()->myPlane; }
  const quorvane::handle<Tavrix_PrsBaseParameters>& Settings() const { return mySettings; }
  const quorvane::handle<Tavrix_Label>& Label() const { return myLabel; }
  const quorvane::handle<Tavrix_Segments>& Segments() const { return mySegments; }

protected:
  //! The label placed by the lines: their axes become its plane, returned.
  gp_Ax2 placeLabel();
  //! Text beyond an end of the lines follows a text direction of its own;
  //! a direction along theAxes' normal gives none, and the label keeps them.
  void alignBeyondEnd(const gp_Ax2& theAxes);

protected:
  quorvane::handle<Tavrix_PrsBaseParameters> mySettings;
  quorvane::handle<Tavrix_Label> myLabel;
  quorvane::handle<Tavrix_Segments> mySegments;
};

#endif
