#include <BRepBuilderAPI_MakeEdge.hxx>

#include <Standard_NotImplemented.hxx>

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const gp_Lin& theL)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const gp_Lin& theL, const Standard_Real theP1,
                                                 const Standard_Real theP2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const gp_Lin& theL, const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const gp_Lin& theL, const TopoDS_Vertex& theV1,
                                                 const TopoDS_Vertex& theV2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const gp_Circ& theC)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const gp_Circ& theC, const Standard_Real theP1,
                                                 const Standard_Real theP2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const gp_Circ& theC, const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const gp_Circ& theC, const TopoDS_Vertex& theV1,
                                                 const TopoDS_Vertex& theV2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom_Curve>& theC)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theP1,
                                                 const Standard_Real theP2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const gp_Pnt& theP1,
                                                 const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1,
                                                 const TopoDS_Vertex& theV2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const gp_Pnt& theP1,
                                                 const gp_Pnt& theP2, const Standard_Real theP1Param,
                                                 const Standard_Real theP2Param)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1,
                                                 const TopoDS_Vertex& theV2, const Standard_Real theP1,
                                                 const Standard_Real theP2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom2d_Curve>& theC,
                                                 const quorvane::handle<Geom_Surface>& theS)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom2d_Curve>& theC,
                                                 const quorvane::handle<Geom_Surface>& theS, const Standard_Real theP1,
                                                 const Standard_Real theP2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom2d_Curve>& theC,
                                                 const quorvane::handle<Geom_Surface>& theS, const TopoDS_Vertex& theV1,
                                                 const TopoDS_Vertex& theV2, const Standard_Real theP1,
                                                 const Standard_Real theP2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge");
}

void BRepBuilderAPI_MakeEdge::Init(const quorvane::handle<Geom_Curve>& theC)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::Init");
}

void BRepBuilderAPI_MakeEdge::Init(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theP1,
                                   const Standard_Real theP2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::Init");
}

void BRepBuilderAPI_MakeEdge::Init(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1,
                                   const TopoDS_Vertex& theV2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::Init");
}

void BRepBuilderAPI_MakeEdge::Init(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1,
                                   const TopoDS_Vertex& theV2, const Standard_Real theP1, const Standard_Real theP2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::Init");
}

BRepBuilderAPI_EdgeError BRepBuilderAPI_MakeEdge::Error() const
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::Error");
}

const TopoDS_Edge& BRepBuilderAPI_MakeEdge::Edge()
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::Edge");
}

const TopoDS_Vertex& BRepBuilderAPI_MakeEdge::Vertex1() const
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::Vertex1");
}

const TopoDS_Vertex& BRepBuilderAPI_MakeEdge::Vertex2() const
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeEdge::Vertex2");
}
