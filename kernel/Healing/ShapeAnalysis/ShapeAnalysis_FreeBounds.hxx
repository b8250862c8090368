#ifndef ShapeAnalysis_FreeBounds_HeaderFile
#define ShapeAnalysis_FreeBounds_HeaderFile

#include <TopTools_HSequenceOfShape.hxx>

//! Free boundaries: chaining of open wires into closed ones.
class ShapeAnalysis_FreeBounds
{
public:
  //! Joins the wires of theIWires whose ends lie within theToler into as
  //! few wires as possible (each kept closed when it can be), in
  //! theOWires. With theShared the ends must be the same vertex; without,
  //! a joined pair of ends gets one vertex. Wires are matched through a
  //! grid of end points (not all pairs). Null or empty input gives an
  //! empty theOWires.
  static void ConnectWiresToWires(const quorvane::handle<TopTools_HSequenceOfShape>& theIWires,
                                  const Standard_Real theToler, const Standard_Boolean theShared,
                                  quorvane::handle<TopTools_HSequenceOfShape>& theOWires);
  //! The same joining of the edges of theEdges into wires.
  static void ConnectEdgesToWires(const quorvane::handle<TopTools_HSequenceOfShape>& theEdges,
                                  const Standard_Real theToler, const Standard_Boolean theShared,
                                  quorvane::handle<TopTools_HSequenceOfShape>& theWires);
};

#endif
