#ifndef BRepCheck_Analyzer_HeaderFile
#define BRepCheck_Analyzer_HeaderFile

#include <BRepCheck_Status.hxx>
#include <NCollection_Vector.hxx>
#include <TopoDS_Shape.hxx>

//! Validity of a shape: each sub-shape (TShape) checked once.
//! Vertices: within their tolerance of every curve and pcurve end that
//! uses them. Edges: 3D curve and pcurves apart by at most the tolerance
//! (23 samples of the range), flags consistent, geometry finite.
//! Wires: closed on their face within the vertex tolerances, no crossing
//! of their pcurves away from shared vertices (a grid, not all pairs).
//! Faces: outer wire counter-clockwise about the normal, holes clockwise,
//! wires not crossing each other. Shells: closed and coherently oriented
//! (BRepCheck_Shell). Solids: not inside out (positive volume). Geometric
//! checks are skipped with theGeomControls false (topology only).
class BRepCheck_Analyzer
{
public:
  struct Fault
  {
    TopoDS_Shape Shape;
    BRepCheck_Status Status;
  };

  BRepCheck_Analyzer(const TopoDS_Shape& theShape, const Standard_Boolean theGeomControls = Standard_True);
  void Init(const TopoDS_Shape& theShape, const Standard_Boolean theGeomControls = Standard_True);

  //! True when no fault was found (a null shape is not valid).
  Standard_Boolean IsValid() const;
  //! True when theSubShape (one of the shape's, any location) has no fault.
  Standard_Boolean IsValid(const TopoDS_Shape& theSubShape) const;
  //! Every fault, sub-shapes in explorer order (vertices first).
  const NCollection_Vector<Fault>& Faults() const { return myFaults; }

private:
  TopoDS_Shape myShape;
  NCollection_Vector<Fault> myFaults;
};

#endif
