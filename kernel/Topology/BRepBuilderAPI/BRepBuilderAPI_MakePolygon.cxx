#include <BRepBuilderAPI_MakePolygon.hxx>

#include <BRepBuilderAPI.hxx>
#include <BRepLib_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <StdFail_NotDone.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <cmath>

BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon() {}

BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  Add(theP1);
  Add(theP2);
}

BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                                       const Standard_Boolean theClose)
{
  Add(theP1);
  Add(theP2);
  Add(theP3);
  if (theClose)
    Close();
}

BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                                       const gp_Pnt& theP4, const Standard_Boolean theClose)
{
  Add(theP1);
  Add(theP2);
  Add(theP3);
  Add(theP4);
  if (theClose)
    Close();
}

BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2)
{
  Add(theV1);
  Add(theV2);
}

BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2,
                                                       const TopoDS_Vertex& theV3, const Standard_Boolean theClose)
{
  Add(theV1);
  Add(theV2);
  Add(theV3);
  if (theClose)
    Close();
}

BRepBuilderAPI_MakePolygon::BRepBuilderAPI_MakePolygon(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2,
                                                       const TopoDS_Vertex& theV3, const TopoDS_Vertex& theV4,
                                                       const Standard_Boolean theClose)
{
  Add(theV1);
  Add(theV2);
  Add(theV3);
  Add(theV4);
  if (theClose)
    Close();
}

void BRepBuilderAPI_MakePolygon::Add(const gp_Pnt& theP)
{
  myAdded = Standard_False;
  if (!std::isfinite(theP.X()) || !std::isfinite(theP.Y()) || !std::isfinite(theP.Z()))
    return;
  if (!myLastVertex.IsNull() && BRep_Tool::Pnt(myLastVertex).Distance(theP) <= BRepBuilderAPI::Precision())
    return;
  TopoDS_Vertex aVertex;
  BRep_Builder().MakeVertex(aVertex, theP, BRepBuilderAPI::Precision());
  Add(aVertex);
}

void BRepBuilderAPI_MakePolygon::Add(const TopoDS_Vertex& theV)
{
  myAdded = Standard_False;
  if (theV.IsNull())
    return;
  if (myFirstVertex.IsNull())
  {
    myFirstVertex = myLastVertex = theV;
    myAdded = Standard_True;
    return;
  }
  if (theV.IsSame(myLastVertex))
    return;
  BRepLib_MakeEdge aMaker(myLastVertex, theV);
  if (!aMaker.IsDone())
    return;
  const BRep_Builder aBuilder;
  if (myShape.IsNull())
  {
    TopoDS_Wire aWire;
    aBuilder.MakeWire(aWire);
    myShape = aWire;
  }
  myEdge = aMaker.Edge();
  aBuilder.Add(myShape, myEdge);
  myLastVertex = theV;
  myAdded = Standard_True;
  myDone = Standard_True;
}

void BRepBuilderAPI_MakePolygon::Close()
{
  // One edge closes as it is: going back would only double it.
  if (myShape.IsNull() || myShape.NbChildren() < 2 || myLastVertex.IsSame(myFirstVertex))
    return;
  const BRep_Builder aBuilder;
  if (BRep_Tool::Pnt(myLastVertex).Distance(BRep_Tool::Pnt(myFirstVertex)) <= BRepBuilderAPI::Precision())
  {
    // The last point repeats the first: its edge ends at the first vertex instead.
    TopoDS_Vertex aStart, anEnd;
    TopExp::Vertices(myEdge, aStart, anEnd);
    BRepLib_MakeEdge aMaker(aStart, myFirstVertex);
    if (!aMaker.IsDone())
      return;
    aBuilder.Remove(myShape, myEdge);
    myEdge = aMaker.Edge();
    aBuilder.Add(myShape, myEdge);
  }
  else
  {
    BRepLib_MakeEdge aMaker(myLastVertex, myFirstVertex);
    if (!aMaker.IsDone())
      return;
    myEdge = aMaker.Edge();
    aBuilder.Add(myShape, myEdge);
  }
  myLastVertex = myFirstVertex;
  myShape.Closed(Standard_True);
}

const TopoDS_Edge& BRepBuilderAPI_MakePolygon::Edge() const
{
  if (!myDone)
    throw StdFail_NotDone("BRepBuilderAPI_MakePolygon::Edge() - not done");
  return myEdge;
}

const TopoDS_Wire& BRepBuilderAPI_MakePolygon::Wire()
{
  if (!myDone)
    throw StdFail_NotDone("BRepBuilderAPI_MakePolygon::Wire() - not done");
  return TopoDS::Wire(myShape);
}
