#include <BRepBuilderAPI_MakeWire.hxx>

#include <Standard_NotImplemented.hxx>

BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire()
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire");
}

BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire(const TopoDS_Edge& theE)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire");
}

BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire(const TopoDS_Edge& theE1, const TopoDS_Edge& theE2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire");
}

BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire(const TopoDS_Edge& theE1, const TopoDS_Edge& theE2,
                                                 const TopoDS_Edge& theE3)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire");
}

BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire(const TopoDS_Edge& theE1, const TopoDS_Edge& theE2,
                                                 const TopoDS_Edge& theE3, const TopoDS_Edge& theE4)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire");
}

BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire(const TopoDS_Wire& theW)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire");
}

BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire(const TopoDS_Wire& theW, const TopoDS_Edge& theE)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire");
}

void BRepBuilderAPI_MakeWire::Add(const TopoDS_Edge& theE)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeWire::Add");
}

void BRepBuilderAPI_MakeWire::Add(const TopoDS_Wire& theW)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeWire::Add");
}

void BRepBuilderAPI_MakeWire::Add(const TopTools_ListOfShape& theL)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeWire::Add");
}

const TopoDS_Wire& BRepBuilderAPI_MakeWire::Wire()
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeWire::Wire");
}

const TopoDS_Edge& BRepBuilderAPI_MakeWire::Edge() const
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeWire::Edge");
}

const TopoDS_Vertex& BRepBuilderAPI_MakeWire::Vertex() const
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeWire::Vertex");
}
