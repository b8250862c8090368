#include <BRepBuilderAPI_MakePolygon.hxx>

#include <Standard_NotImplemented.hxx>

BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon()
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon");
}

BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon");
}

BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                                       const Standard_Boolean theClose)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon");
}

BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                                       const gp_Pnt& theP4, const Standard_Boolean theClose)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon");
}

BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon");
}

BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2,
                                                       const TopoDS_Vertex& theV3, const Standard_Boolean theClose)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon");
}

BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2,
                                                       const TopoDS_Vertex& theV3, const TopoDS_Vertex& theV4,
                                                       const Standard_Boolean theClose)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon");
}

void BRepBuilderAPI_MakePolygon::Add(const gp_Pnt& theP)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakePolygon::Add");
}

void BRepBuilderAPI_MakePolygon::Add(const TopoDS_Vertex& theV)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakePolygon::Add");
}

void BRepBuilderAPI_MakePolygon::Close()
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakePolygon::Close");
}

const TopoDS_Edge& BRepBuilderAPI_MakePolygon::Edge() const
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakePolygon::Edge");
}

const TopoDS_Wire& BRepBuilderAPI_MakePolygon::Wire()
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakePolygon::Wire");
}
