#ifndef BRepMesh_ModelBuilder_HeaderFile
#define BRepMesh_ModelBuilder_HeaderFile

#include <IMeshData_Model.hxx>
#include <IMeshTools_Parameters.hxx>
#include <TopoDS_Shape.hxx>

//! Fills an IMeshData_Model from a shape: one record per distinct
//! location-free edge and face, wires walked in order, free edges marked,
//! INTERNAL vertices collected when InternalVerticesMode is on, and the
//! deflections of every record (BRepMesh_Deflection).
class BRepMesh_ModelBuilder
{
public:
  //! Clears theModel and fills it from theShape. With CleanModel off, faces
  //! whose triangulation's Deflection() is at most the face's deflection, and
  //! whose edges all have polygons with parameters on it, are marked IsKept;
  //! their edges are IsKept with Curve read from those polygons. Mesh-only
  //! faces (no surface) get no record. Faces with a UV bound of 1e100 or
  //! more, an edge without a curve on them, or non-finite geometry get
  //! Failure and a FailureText naming them. Returns false when theShape is
  //! null or holds neither faces nor edges.
  static Standard_Boolean Build(const TopoDS_Shape& theShape, const IMeshTools_Parameters& theParameters,
                                IMeshData_Model& theModel);

  //! The first part of Build: records, wires, free edges, INTERNAL
  //! vertices, (u, v) bounds, MaxSize and the bad-input flags; deflections
  //! stay 0 and nothing is marked kept.
  static Standard_Boolean BuildRecords(const TopoDS_Shape& theShape, const IMeshTools_Parameters& theParameters,
                                       IMeshData_Model& theModel);

  //! The last part of Build (CleanModel off), once the deflections are set:
  //! marks the faces whose triangulation may stay, and their edges with
  //! Curve, and the kept face's pcurves with UV and Nodes, read from the
  //! polygons on it. An edge kept by one face keeps the first polygon read.
  //! Free edges whose 3D polygon is as fine, with parameters, are kept too.
  static void MarkKeptFaces(IMeshData_Model& theModel);
};

#endif
