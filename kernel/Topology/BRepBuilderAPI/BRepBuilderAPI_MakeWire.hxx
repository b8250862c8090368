#ifndef BRepBuilderAPI_MakeWire_HeaderFile
#define BRepBuilderAPI_MakeWire_HeaderFile

#include <BRepBuilderAPI_MakeShape.hxx>
#include <BRepBuilderAPI_WireError.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

//! A wire grown edge by edge. An edge joins the wire when one of its
//! vertices is a vertex of the wire, or lies within the sum of both
//! vertices' tolerances (at least BRepBuilderAPI::Precision()) of one: the
//! edge then takes the wire's vertex in place of its own (a copy of the edge
//! sharing its curves; the wire's vertex tolerance grows to cover the
//! distance), so edges made apart but meeting at coinciding points are
//! joined. Edges keep their orientation; the first edge fixes nothing else.
//! An edge meeting no vertex is refused (DisconnectedWire) and the wire
//! stays as it was; so is one that would make a vertex used more than
//! twice (NonManifoldWire). IsDone() tells whether the last addition was
//! accepted and the wire holds an edge.
class BRepBuilderAPI_MakeWire : public BRepBuilderAPI_MakeShape
{
public:
  BRepBuilderAPI_MakeWire();
  explicit BRepBuilderAPI_MakeWire(const TopoDS_Edge& theE);
  BRepBuilderAPI_MakeWire(const TopoDS_Edge& theE1, const TopoDS_Edge& theE2);
  BRepBuilderAPI_MakeWire(const TopoDS_Edge& theE1, const TopoDS_Edge& theE2, const TopoDS_Edge& theE3);
  BRepBuilderAPI_MakeWire(const TopoDS_Edge& theE1, const TopoDS_Edge& theE2, const TopoDS_Edge& theE3,
                          const TopoDS_Edge& theE4);
  //! Continues theW (its edges as they are).
  explicit BRepBuilderAPI_MakeWire(const TopoDS_Wire& theW);
  BRepBuilderAPI_MakeWire(const TopoDS_Wire& theW, const TopoDS_Edge& theE);

  void Add(const TopoDS_Edge& theE);
  //! Adds the edges of theW in their order.
  void Add(const TopoDS_Wire& theW);
  //! Adds the edges of theL, each when it meets the wire, trying the ones
  //! left over again until no more join (so their order does not matter).
  void Add(const TopTools_ListOfShape& theL);

  BRepBuilderAPI_WireError Error() const { return myError; }
  //! The wire; StdFail_NotDone "BRepBuilderAPI_MakeWire::Wire() - not done".
  const TopoDS_Wire& Wire();
  operator TopoDS_Wire() { return Wire(); }
  //! The last edge added, as in the wire ("BRepBuilderAPI_MakeWire::Edge() - not done").
  const TopoDS_Edge& Edge() const;
  //! The wire's vertex the last edge joined at ("BRepBuilderAPI_MakeWire::Vertex() - not done").
  const TopoDS_Vertex& Vertex() const;

private:
  //! Adds theE or leaves the wire as it was; the outcome.
  BRepBuilderAPI_WireError addEdge(const TopoDS_Edge& theE);
  void add(const TopoDS_Edge& theE);

  //! The wire's vertices, each with the number of edge ends at it.
  TopTools_DataMapOfShapeInteger myUses;
  //! How many of them are not used exactly twice (none: the wire is closed).
  Standard_Integer myNbUnpaired = 0;
  BRepBuilderAPI_WireError myError = BRepBuilderAPI_EmptyWire;
  TopoDS_Edge myEdge;
  TopoDS_Vertex myVertex;
};

#endif
