#ifndef IMeshData_Model_HeaderFile
#define IMeshData_Model_HeaderFile

#include <IMeshData_Edge.hxx>
#include <IMeshData_Face.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <vector>

//! Everything one meshing call works on. Records are in the order in which
//! TopExp_Explorer meets the shapes, so results do not depend on threads.
//! Edge and face records are keyed by the location-free shape: record i
//! belongs to map index i + 1. During the face step a face's record, and
//! the Nodes of its own pcurves, are written by one thread only.
struct IMeshData_Model
{
  IMeshData_Model()
  : MaxSize(0.0)
  {
  }

  TopoDS_Shape                Shape;
  Standard_Real               MaxSize;  //!< largest extent of the shape's finite box, 0 when void
  TopTools_IndexedMapOfShape  EdgeMap;  //!< edges, location-free and forward
  TopTools_IndexedMapOfShape  FaceMap;  //!< faces, location-free and forward
  std::vector<IMeshData_Edge> Edges;
  std::vector<IMeshData_Face> Faces;

  Standard_Integer NbEdges() const { return Standard_Integer(Edges.size()); }
  Standard_Integer NbFaces() const { return Standard_Integer(Faces.size()); }
};

#endif
