#ifndef BRepBuilderAPI_FindPlane_HeaderFile
#define BRepBuilderAPI_FindPlane_HeaderFile

#include <Geom_Plane.hxx>
#include <TopoDS_Shape.hxx>

//! The plane that holds every edge of a shape within a tolerance: from the
//! conics' own planes, else fitted to the vertices and points of the
//! curves (their B-spline poles, or 23 samples per edge), then checked on
//! every edge. Edges that are all straight and collinear (or a single
//! straight edge) have no plane, nor has a shape without edges. The plane
//! passes through the centroid of the points; its normal is the one that
//! sees the first wire turning counter-clockwise (for an open chain, the
//! sense from the first conic or the first turn of the chain).
class BRepBuilderAPI_FindPlane
{
public:
  BRepBuilderAPI_FindPlane() = default;
  //! theTol <= 0 takes the largest tolerance of the edges (at least
  //! BRepBuilderAPI::Precision()).
  explicit BRepBuilderAPI_FindPlane(const TopoDS_Shape& theS, const Standard_Real theTol = -1.0);

  void Init(const TopoDS_Shape& theS, const Standard_Real theTol = -1.0);

  Standard_Boolean Found() const { return !myPlane.IsNull(); }
  //! The plane; null when none was found.
  const quorvane::handle<Geom_Plane>& Plane() const { return myPlane; }

private:
  quorvane::handle<Geom_Plane> myPlane;
};

#endif
