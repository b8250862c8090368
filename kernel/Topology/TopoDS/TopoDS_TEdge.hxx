#ifndef TopoDS_TEdge_HeaderFile
#define TopoDS_TEdge_HeaderFile

#include <TopoDS_TShape.hxx>

//! Body of an edge: a bounded piece of a curve. The geometry lives in the B-Rep subclass.
class TopoDS_TEdge : public TopoDS_TShape
{
public:
  TopAbs_ShapeEnum ShapeType() const override { return TopAbs_EDGE; }

  QRV_DEFINE_RTTI(TopoDS_TEdge, TopoDS_TShape)

protected:
  TopoDS_TEdge() {}
};

#endif
