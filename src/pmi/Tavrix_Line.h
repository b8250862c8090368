#ifndef Tavrix_Line_HeaderFile
#define Tavrix_Line_HeaderFile

#include <AIS_InteractiveObject.hxx>
#include <Graphic3d_Structure.hxx>
#include <Prs3d_Drawer.hxx>
#include <Tavrix_Label.h>
#include <TopoDS_Shape.hxx>

class Tavrix_Segments;

//! A PMI line that knows the label of its object and its segments. The
//! segments own the line; the line refers back to them without owning
//! them, so dropping a PMI object frees both.
class Tavrix_Line : public Standard_Transient
{
  QRV_DEFINE_RTTI(Tavrix_Line, Standard_Transient)
public:
  Tavrix_Line(const quorvane::handle<Tavrix_Label>& theLabel, Tavrix_Segments* theSegments)
  : myLabel(theLabel),
    mySegments(theSegments)
  {
  }

  virtual bool IsEmpty() const = 0;
  //! Installs the drawing of the line into theStructure.
  virtual void Compute(const quorvane::handle<AIS_InteractiveObject>& theObject,
                       const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode,
                       const quorvane::handle<Prs3d_Drawer>& theDrawer, const gp_Ax2& thePlane, bool theIsPersistent) = 0;
  virtual TopoDS_Shape BuildShape(const gp_Ax2& thePlane) = 0;
  virtual void Clear() = 0;

  const quorvane::handle<Tavrix_Label>& Label() const { return myLabel; }
  //! The owner; null once it has let go of the line.
  Tavrix_Segments* Segments() const { return mySegments; }
  //! Called by the owner when it goes away before the line.
  void DetachSegments() { mySegments = nullptr; }

protected:
  quorvane::handle<Tavrix_Label> myLabel;
  Tavrix_Segments* mySegments;
};

#endif
