#ifndef ShapeFix_Face_HeaderFile
#define ShapeFix_Face_HeaderFile

#include <ShapeBuild_ReShape.hxx>
#include <ShapeExtend_Status.hxx>
#include <TopoDS_Face.hxx>

//! Fixes of one face: its wires' orientation, missing seams and wires.
class ShapeFix_Face : public Standard_Transient
{
  QRV_DEFINE_RTTI(ShapeFix_Face, Standard_Transient)
public:
  ShapeFix_Face() = default;
  explicit ShapeFix_Face(const TopoDS_Face& theFace) { Init(theFace); }

  void Init(const TopoDS_Face& theFace);
  void SetPrecision(const Standard_Real thePrec);
  void SetContext(const quorvane::handle<ShapeBuild_ReShape>& theContext) { myContext = theContext; }

  //! Orients the wires in the parameter plane: the outer one (the wire
  //! enclosing the others) counter-clockwise about the face's normal,
  //! holes clockwise; a face with one wire whose reversal would bound the
  //! smaller region keeps that wire as the outer one. On periodic
  //! surfaces a wire that goes round the period is left as it is. DONE1
  //! when a wire was reversed; the fixed face is Face() (a new TShape).
  Standard_Boolean FixOrientation();
  //! Adds the seam of a face on a periodic surface whose wire crosses the
  //! period without one (DONE1).
  Standard_Boolean FixMissingSeam();
  //! Every fix of the face in order: wires (ShapeFix_Wire), missing seam,
  //! orientation.
  Standard_Boolean Perform();

  //! The face as fixed (the given one when nothing changed).
  TopoDS_Face Face() const { return myFace; }
  Standard_Boolean Status(const ShapeExtend_Status theStatus) const;

private:
  TopoDS_Face myFace;
  quorvane::handle<ShapeBuild_ReShape> myContext;
  Standard_Real myPrecision = 1.0e-7;
  Standard_Integer myStatus = 0;
};

#endif
