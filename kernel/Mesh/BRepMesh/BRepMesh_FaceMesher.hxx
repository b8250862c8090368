#ifndef BRepMesh_FaceMesher_HeaderFile
#define BRepMesh_FaceMesher_HeaderFile

#include <IMeshData_Model.hxx>
#include <IMeshTools_Parameters.hxx>
#include <gp_Pnt2d.hxx>

#include <vector>

//! Triangulates one face: its wires' (u, v) polygons as frontier links
//! (internal wires as fixed links; gaps along a pole or apex line closed
//! along it; the bounds rectangle for a face without wires),
//! theInteriorNodes and the internal vertices, BRepMesh_Delaun, then
//! refinement.
class BRepMesh_FaceMesher
{
public:
  //! Meshes face theFace (0-based) of theModel. Writes the face's
  //! Triangulation (a pole or apex is one node; no zero-area triangle;
  //! normals from the surface, from the triangles where it has none;
  //! Deflection() the largest deviation measured, at least the face's
  //! deflection) and the Nodes of the face's own pcurves. With
  //! ControlSurfaceDeflection, nodes are added until every triangle lies
  //! within the deflection or MinSize stops it. Delaunay failures are caught
  //! here. Returns the flags also OR-ed into the face's Status (Failure:
  //! no Triangulation, FailureText set). Touches only this face's data.
  static Standard_Integer Perform(IMeshData_Model& theModel, const Standard_Integer theFace,
                                  const std::vector<gp_Pnt2d>& theInteriorNodes,
                                  const IMeshTools_Parameters& theParameters);
};

#endif
