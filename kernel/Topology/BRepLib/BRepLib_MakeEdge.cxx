#include <BRepLib_MakeEdge.hxx>

#include <Standard_NotImplemented.hxx>

BRepLib_MakeEdge::BRepLib_MakeEdge(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const gp_Lin& theL)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const gp_Lin& theL, const Standard_Real theP1, const Standard_Real theP2)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const gp_Lin& theL, const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const gp_Lin& theL, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const gp_Circ& theC)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const gp_Circ& theC, const Standard_Real theP1, const Standard_Real theP2)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const gp_Circ& theC, const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const gp_Circ& theC, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const quorvane::handle<Geom_Curve>& theC)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theP1,
                                   const Standard_Real theP2)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1,
                                   const TopoDS_Vertex& theV2)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const gp_Pnt& theP1, const gp_Pnt& theP2,
                                   const Standard_Real theP1Param, const Standard_Real theP2Param)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1,
                                   const TopoDS_Vertex& theV2, const Standard_Real theP1, const Standard_Real theP2)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const quorvane::handle<Geom2d_Curve>& theC,
                                   const quorvane::handle<Geom_Surface>& theS)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const quorvane::handle<Geom2d_Curve>& theC,
                                   const quorvane::handle<Geom_Surface>& theS, const Standard_Real theP1,
                                   const Standard_Real theP2)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const quorvane::handle<Geom2d_Curve>& theC,
                                   const quorvane::handle<Geom_Surface>& theS, const TopoDS_Vertex& theV1,
                                   const TopoDS_Vertex& theV2, const Standard_Real theP1, const Standard_Real theP2)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::BRepLib_MakeEdge");
}

void BRepLib_MakeEdge::Init(const quorvane::handle<Geom_Curve>& theC)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::Init");
}

void BRepLib_MakeEdge::Init(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theP1,
                            const Standard_Real theP2)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::Init");
}

void BRepLib_MakeEdge::Init(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1,
                            const TopoDS_Vertex& theV2)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::Init");
}

void BRepLib_MakeEdge::Init(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1,
                            const TopoDS_Vertex& theV2, const Standard_Real theP1, const Standard_Real theP2)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::Init");
}

void BRepLib_MakeEdge::Init(const quorvane::handle<Geom2d_Curve>& theC, const quorvane::handle<Geom_Surface>& theS)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::Init");
}

void BRepLib_MakeEdge::Init(const quorvane::handle<Geom2d_Curve>& theC, const quorvane::handle<Geom_Surface>& theS,
                            const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2, const Standard_Real theP1,
                            const Standard_Real theP2)
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::Init");
}

const TopoDS_Edge& BRepLib_MakeEdge::Edge() const
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::Edge");
}

const TopoDS_Vertex& BRepLib_MakeEdge::Vertex1() const
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::Vertex1");
}

const TopoDS_Vertex& BRepLib_MakeEdge::Vertex2() const
{
  throw Standard_NotImplemented("BRepLib_MakeEdge::Vertex2");
}
