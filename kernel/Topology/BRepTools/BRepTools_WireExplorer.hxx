#ifndef BRepTools_WireExplorer_HeaderFile
#define BRepTools_WireExplorer_HeaderFile

#include <TopAbs_Orientation.hxx>
#include <TopTools_DataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

//! Walks the edges of a wire in connection order, each edge once, whatever
//! their order in the wire. Edges connect through shared vertices (same
//! underlying vertex); an oriented edge starts at its first vertex. The walk
//! starts, on an open chain, at the edge whose start no other edge ends at
//! (the first such in the wire's order), on a closed one at the wire's first
//! edge. At a vertex where several unvisited edges start, the first in the
//! wire's order is taken, or with a face the one whose curve on the face
//! starts nearest (in u, v) to where the current one ends (seams and poles).
//! Degenerated edges are walked like others. Edges that the walk cannot
//! reach are not visited.
class BRepTools_WireExplorer
{
public:
  BRepTools_WireExplorer() = default;
  explicit BRepTools_WireExplorer(const TopoDS_Wire& theW);
  BRepTools_WireExplorer(const TopoDS_Wire& theW, const TopoDS_Face& theF);

  void Init(const TopoDS_Wire& theW);
  void Init(const TopoDS_Wire& theW, const TopoDS_Face& theF);

  Standard_Boolean More() const { return !myEdge.IsNull(); }
  void Next();
  //! The current edge, oriented as in the wire; null when the walk is over.
  const TopoDS_Edge& Current() const { return myEdge; }
  TopAbs_Orientation Orientation() const { return myEdge.Orientation(); }
  //! The vertex the current edge starts at in the walk; null when the walk
  //! is over or the edge has no start vertex.
  const TopoDS_Vertex& CurrentVertex() const { return myVertex; }
  void Clear();

private:
  TopoDS_Face myFace;
  TopoDS_Edge myEdge;
  TopoDS_Vertex myVertex;
  //! Edges not visited yet, in the wire's order, by the vertex they start at.
  TopTools_DataMapOfShapeListOfShape myStarts;
};

#endif
