#ifndef BRepMesh_ModelStorer_HeaderFile
#define BRepMesh_ModelStorer_HeaderFile

#include <IMeshData_Model.hxx>

//! Writes the results of a model into its shape.
class BRepMesh_ModelStorer
{
public:
  //! For every face record with a new Triangulation: the triangulation on
  //! the face (every placement shares it), the Poly_PolygonOnTriangulation
  //! of each of its edges with parameters (two for a seam); a Poly_Polygon3D
  //! for each free edge. Kept and failed faces are left as they are. Runs
  //! on one thread. Returns true when anything was written.
  static Standard_Boolean Store(const IMeshData_Model& theModel);
};

#endif
