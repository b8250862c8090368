#ifndef BRepMesh_EdgeDiscret_HeaderFile
#define BRepMesh_EdgeDiscret_HeaderFile

#include <IMeshData_Model.hxx>
#include <IMeshTools_Parameters.hxx>

//! Discretises the edges of a model: the 3D polygon of each edge by
//! GCPnts_TangentialDeflection (its deflection, angle and minimum size),
//! ends at the vertex points, and the (u, v) polygon of each use on a face
//! at the same parameters.
class BRepMesh_EdgeDiscret
{
public:
  //! Discretises every edge that is not IsKept (in parallel with
  //! InParallel; the result does not depend on it), and makes the (u, v)
  //! polygons of every use on a face that is not kept (for IsKept edges at
  //! the kept parameters). An edge without a 3D curve takes its points from
  //! its pcurve on the surface. A degenerated edge gets as many points as
  //! the face needs along it, all at its vertex's point. An edge whose curve
  //! is missing or not finite gets Failure and a FailureText.
  static void Perform(IMeshData_Model& theModel, const IMeshTools_Parameters& theParameters);

  //! Discretises edge theEdge (0-based) again with half its deflection and
  //! angle, for a retry of an open or self-crossing wire. False once the
  //! edge has had its bounded number of refinements (or its MinSize stops
  //! it) or when the edge IsKept, leaving the polygons as they were.
  static Standard_Boolean Refine(IMeshData_Model& theModel, const Standard_Integer theEdge,
                                 const IMeshTools_Parameters& theParameters);

  //! The largest distance between the 3D polygon of theEdge (its vertex
  //! points included) and the surface of theUse's face at the use's (u, v)
  //! points; -1 when the surface cannot tell.
  static Standard_Real DistanceToSurface(const IMeshData_Model& theModel, const IMeshData_Edge& theEdge,
                                         const IMeshData_PCurve& theUse);

  //! How far from a face's surface theEdge may lie (DistanceToSurface) for
  //! the face to be meshed: ten times the largest tolerance of the edge and
  //! its vertices, or the edge's deflection when larger, as the mesh cannot
  //! show a gap within it.
  static Standard_Real AllowedDistanceToSurface(const IMeshData_Edge& theEdge);
};

#endif
