#ifndef BRepBuilderAPI_MakeFace_HeaderFile
#define BRepBuilderAPI_MakeFace_HeaderFile

#include <BRepBuilderAPI_FaceError.hxx>
#include <BRepBuilderAPI_MakeShape.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

//! A face on a surface, bounded naturally or by a wire.
//!
//! Natural bounds (a surface, or a surface and a parameter box): one wire of
//! the boundary isos in u and v, counter-clockwise in (u, v): edges with a
//! 3D curve (the iso) and a curve on the surface (a 2D line), a closed
//! direction's two boundary isos being one seam edge with two curves on the
//! surface, an iso whose points lie within theTolDegen of one point (pole,
//! apex) a degenerated edge with no 3D curve. A domain unbounded in a
//! direction (a bound with |t| of 1e100 or more) gives a face without wire,
//! its natural restriction flag set: its boundary lies at infinity.
//!
//! With a wire: the wire is added as it is, or (theInside) reversed when
//! needed so that it bounds the finite region it encloses (outer wire
//! counter-clockwise in (u, v)). On a plane, edges without a curve on it
//! get one (their 3D curve projected into the plane's coordinates, exact);
//! on other surfaces edges keep the curves they have. From a wire alone
//! the plane is found from its edges (BRepBuilderAPI_FindPlane within
//! BRepBuilderAPI::Precision(), at least the edges' tolerances), oriented
//! so that the wire runs counter-clockwise about its normal; a wire in no
//! plane is NotPlanar, whatever theOnlyPlane says (no other surfaces are
//! sought). The face's tolerance is BRepBuilderAPI::Precision().
class BRepBuilderAPI_MakeFace : public BRepBuilderAPI_MakeShape
{
public:
  BRepBuilderAPI_MakeFace();
  //! The whole plane (no wire).
  explicit BRepBuilderAPI_MakeFace(const gp_Pln& theP);
  //! theS within its own bounds.
  BRepBuilderAPI_MakeFace(const quorvane::handle<Geom_Surface>& theS, const Standard_Real theTolDegen);
  //! theS within [theUMin, theUMax] x [theVMin, theVMax], inside its bounds.
  BRepBuilderAPI_MakeFace(const quorvane::handle<Geom_Surface>& theS, const Standard_Real theUMin,
                          const Standard_Real theUMax, const Standard_Real theVMin, const Standard_Real theVMax,
                          const Standard_Real theTolDegen);
  //! A planar face bounded by theW.
  explicit BRepBuilderAPI_MakeFace(const TopoDS_Wire& theW, const Standard_Boolean theOnlyPlane = Standard_False);
  BRepBuilderAPI_MakeFace(const gp_Pln& theP, const TopoDS_Wire& theW,
                          const Standard_Boolean theInside = Standard_True);
  BRepBuilderAPI_MakeFace(const quorvane::handle<Geom_Surface>& theS, const TopoDS_Wire& theW,
                          const Standard_Boolean theInside = Standard_True);

  BRepBuilderAPI_FaceError Error() const { return myError; }
  //! The face; StdFail_NotDone "BRepBuilderAPI_MakeFace::Face() - not done".
  const TopoDS_Face& Face();
  operator TopoDS_Face() { return Face(); }

private:
  BRepBuilderAPI_FaceError myError = BRepBuilderAPI_NoFace;
};

#endif
