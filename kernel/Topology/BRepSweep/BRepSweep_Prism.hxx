#ifndef BRepSweep_Prism_HeaderFile
#define BRepSweep_Prism_HeaderFile

#include <TopoDS_Shape.hxx>
#include <gp_Vec.hxx>

//! The prism swept by a shape along a vector: a vertex gives an edge, an
//! edge a face, a wire a shell, a face a solid, a shell a solid (one per
//! face's closure), a compound the compound of the sweeps of its parts;
//! the shape itself is the bottom and its translate the top, sharing the
//! side edges between neighbouring faces. With theCanonize the side
//! surfaces take the simplest kind: a line gives a plane, a circle or an
//! ellipse swept along its axis a cylinder (elliptic: an extrusion), any
//! other curve a Geom_SurfaceOfLinearExtrusion. Without theCopy the bottom
//! is the given shape itself (its entities shared), otherwise a copy.
//! Not done (IsDone() false) for a null shape, a vector of length
//! Precision::Confusion() or less, or a vector lying in the plane of a face
//! swept.
class BRepSweep_Prism
{
public:
  BRepSweep_Prism(const TopoDS_Shape& theS, const gp_Vec& theV, const Standard_Boolean theCopy = Standard_False,
                  const Standard_Boolean theCanonize = Standard_True);

  Standard_Boolean IsDone() const { return myDone; }
  //! The swept shape; StdFail_NotDone "BRepSweep_Prism::Shape() - not done".
  const TopoDS_Shape& Shape() const;
  //! The bottom and top shapes ("BRepSweep_Prism::FirstShape() - not done",
  //! "...::LastShape() - ...").
  const TopoDS_Shape& FirstShape() const;
  const TopoDS_Shape& LastShape() const;

private:
  Standard_Boolean myDone = Standard_False;
  TopoDS_Shape myShape;
  TopoDS_Shape myFirst;
  TopoDS_Shape myLast;
};

#endif
