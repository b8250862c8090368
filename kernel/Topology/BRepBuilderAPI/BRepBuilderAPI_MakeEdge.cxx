#include <BRepBuilderAPI_MakeEdge.hxx>

#include <StdFail_NotDone.hxx>
#include <TopoDS.hxx>

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2)
  : myMakeEdge(theV1, theV2)
{
  update();
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const gp_Pnt& theP1, const gp_Pnt& theP2)
  : myMakeEdge(theP1, theP2)
{
  update();
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const gp_Lin& theL)
  : myMakeEdge(theL)
{
  update();
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const gp_Lin& theL, const Standard_Real theP1,
                                                 const Standard_Real theP2)
  : myMakeEdge(theL, theP1, theP2)
{
  update();
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const gp_Lin& theL, const gp_Pnt& theP1, const gp_Pnt& theP2)
  : myMakeEdge(theL, theP1, theP2)
{
  update();
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const gp_Lin& theL, const TopoDS_Vertex& theV1,
                                                 const TopoDS_Vertex& theV2)
  : myMakeEdge(theL, theV1, theV2)
{
  update();
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const gp_Circ& theC)
  : myMakeEdge(theC)
{
  update();
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const gp_Circ& theC, const Standard_Real theP1,
                                                 const Standard_Real theP2)
  : myMakeEdge(theC, theP1, theP2)
{
  update();
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const gp_Circ& theC, const gp_Pnt& theP1, const gp_Pnt& theP2)
  : myMakeEdge(theC, theP1, theP2)
{
  update();
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const gp_Circ& theC, const TopoDS_Vertex& theV1,
                                                 const TopoDS_Vertex& theV2)
  : myMakeEdge(theC, theV1, theV2)
{
  update();
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom_Curve>& theC)
  : myMakeEdge(theC)
{
  update();
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theP1,
                                                 const Standard_Real theP2)
  : myMakeEdge(theC, theP1, theP2)
{
  update();
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const gp_Pnt& theP1,
                                                 const gp_Pnt& theP2)
  : myMakeEdge(theC, theP1, theP2)
{
  update();
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1,
                                                 const TopoDS_Vertex& theV2)
  : myMakeEdge(theC, theV1, theV2)
{
  update();
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const gp_Pnt& theP1,
                                                 const gp_Pnt& theP2, const Standard_Real theP1Param,
                                                 const Standard_Real theP2Param)
  : myMakeEdge(theC, theP1, theP2, theP1Param, theP2Param)
{
  update();
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1,
                                                 const TopoDS_Vertex& theV2, const Standard_Real theP1,
                                                 const Standard_Real theP2)
  : myMakeEdge(theC, theV1, theV2, theP1, theP2)
{
  update();
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom2d_Curve>& theC,
                                                 const quorvane::handle<Geom_Surface>& theS)
  : myMakeEdge(theC, theS)
{
  update();
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom2d_Curve>& theC,
                                                 const quorvane::handle<Geom_Surface>& theS, const Standard_Real theP1,
                                                 const Standard_Real theP2)
  : myMakeEdge(theC, theS, theP1, theP2)
{
  update();
}

BRepBuilderAPI_MakeEdge::BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom2d_Curve>& theC,
                                                 const quorvane::handle<Geom_Surface>& theS, const TopoDS_Vertex& theV1,
                                                 const TopoDS_Vertex& theV2, const Standard_Real theP1,
                                                 const Standard_Real theP2)
  : myMakeEdge(theC, theS, theV1, theV2, theP1, theP2)
{
  update();
}

void BRepBuilderAPI_MakeEdge::Init(const quorvane::handle<Geom_Curve>& theC)
{
  myMakeEdge.Init(theC);
  update();
}

void BRepBuilderAPI_MakeEdge::Init(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theP1,
                                   const Standard_Real theP2)
{
  myMakeEdge.Init(theC, theP1, theP2);
  update();
}

void BRepBuilderAPI_MakeEdge::Init(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1,
                                   const TopoDS_Vertex& theV2)
{
  myMakeEdge.Init(theC, theV1, theV2);
  update();
}

void BRepBuilderAPI_MakeEdge::Init(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1,
                                   const TopoDS_Vertex& theV2, const Standard_Real theP1, const Standard_Real theP2)
{
  myMakeEdge.Init(theC, theV1, theV2, theP1, theP2);
  update();
}

void BRepBuilderAPI_MakeEdge::update()
{
  myDone = myMakeEdge.IsDone();
  if (myDone)
    myShape = myMakeEdge.Shape();
  else
    myShape.Nullify();
}

BRepBuilderAPI_EdgeError BRepBuilderAPI_MakeEdge::Error() const
{
  return BRepBuilderAPI_EdgeError(int(myMakeEdge.Error()));
}

const TopoDS_Edge& BRepBuilderAPI_MakeEdge::Edge()
{
  if (!myDone)
    throw StdFail_NotDone("BRepBuilderAPI_MakeEdge::Edge() - not done");
  return TopoDS::Edge(myShape);
}

const TopoDS_Vertex& BRepBuilderAPI_MakeEdge::Vertex1() const
{
  if (!myDone)
    throw StdFail_NotDone("BRepBuilderAPI_MakeEdge::Vertex1() - not done");
  return myMakeEdge.Vertex1();
}

const TopoDS_Vertex& BRepBuilderAPI_MakeEdge::Vertex2() const
{
  if (!myDone)
    throw StdFail_NotDone("BRepBuilderAPI_MakeEdge::Vertex2() - not done");
  return myMakeEdge.Vertex2();
}
