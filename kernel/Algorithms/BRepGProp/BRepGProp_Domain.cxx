#include <BRepGProp_Domain.hxx>

#include <TopoDS.hxx>

void BRepGProp_Domain::Init(const TopoDS_Face& theFace)
{
  // The face is walked FORWARD so each edge keeps the orientation it has in
  // its wire; the face's own orientation is applied to the normal instead.
  myFace = TopoDS::Face(theFace.Oriented(TopAbs_FORWARD));
  myExplorer.Init(myFace, TopAbs_EDGE);
}

void BRepGProp_Domain::Init()
{
  myExplorer.Init(myFace, TopAbs_EDGE);
}

const TopoDS_Edge& BRepGProp_Domain::Value() const
{
  return TopoDS::Edge(myExplorer.Current());
}

void BRepGProp_Domain::Next()
{
  myExplorer.Next();
}
