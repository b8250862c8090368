#ifndef Interface_HGraph_HeaderFile
#define Interface_HGraph_HeaderFile

#include <Interface_GTool.hxx>
#include <Interface_Graph.hxx>

//! A graph shared by handle, so that a work session and its tools work on
//! one computation.
class Interface_HGraph : public Standard_Transient
{
  QRV_DEFINE_RTTI(Interface_HGraph, Standard_Transient)
public:
  explicit Interface_HGraph(const Interface_Graph& theGraph) : myGraph(theGraph) {}
  explicit Interface_HGraph(const quorvane::handle<Interface_InterfaceModel>& theModel) : myGraph(theModel) {}
  Interface_HGraph(const quorvane::handle<Interface_InterfaceModel>& theModel,
                   const quorvane::handle<Interface_Protocol>& theProtocol)
  : myGraph(theModel, theProtocol) {}
  Interface_HGraph(const quorvane::handle<Interface_InterfaceModel>& theModel,
                   const quorvane::handle<Interface_GTool>& theGTool)
  : myGraph(theModel, theGTool) {}

  const Interface_Graph& Graph() const { return myGraph; }
  Interface_Graph& CGraph() { return myGraph; }

private:
  Interface_Graph myGraph;
};

#endif
