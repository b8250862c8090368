#ifndef BRepMesh_FaceNodes_HeaderFile
#define BRepMesh_FaceNodes_HeaderFile

#include <IMeshData_Model.hxx>
#include <IMeshTools_Parameters.hxx>
#include <gp_Pnt2d.hxx>

#include <vector>

//! The interior (u, v) nodes of a face from its surface's curvature, before
//! triangulation: closed forms on planes and quadrics (a plane needs none),
//! per knot span on B-splines, a sampled estimate on other surfaces.
class BRepMesh_FaceNodes
{
public:
  //! Estimated number of triangles of theFace's mesh at its deflection,
  //! made before anything is allocated; callers refuse faces above 1e8.
  //! Returns RealLast() for geometry it cannot measure (not finite).
  static Standard_Real EstimateNbTriangles(const IMeshData_Model& theModel, const Standard_Integer theFace);

  //! Appends to theNodes the interior nodes of theFace: inside its (u, v)
  //! bounds, apart from its wires' polygons by more than the face's MinSize
  //! mapped to (u, v), none on a pole, apex or seam line. False (theNodes
  //! unchanged) when the surface cannot be evaluated.
  static Standard_Boolean Generate(const IMeshData_Model& theModel, const Standard_Integer theFace,
                                   const IMeshTools_Parameters& theParameters, std::vector<gp_Pnt2d>& theNodes);
};

#endif
