#ifndef BRepMesh_WireChecker_HeaderFile
#define BRepMesh_WireChecker_HeaderFile

#include <IMeshData_Model.hxx>

#include <vector>

//! Checks the (u, v) polygons of a face's wires before triangulation.
class BRepMesh_WireChecker
{
public:
  //! IMeshData_OpenWire when a wire's consecutive uses do not meet (beyond
  //! the shared vertex tolerance mapped to (u, v)) or end at two vertices
  //! farther apart than their tolerances, IMeshData_SelfIntersectingWire
  //! when polygon segments of the face's wires cross (internal wires
  //! included), else IMeshData_NoError. A gap along a line where the surface
  //! collapses to a point (a pole or apex without a degenerated edge) is not
  //! open: the face mesher closes it along that line. theBadEdges receives
  //! the 0-based edges to refine, each once, in increasing order.
  static Standard_Integer Check(const IMeshData_Model& theModel, const Standard_Integer theFace,
                                std::vector<Standard_Integer>& theBadEdges);
};

#endif
