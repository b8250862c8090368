#ifndef TopoDS_TVertex_HeaderFile
#define TopoDS_TVertex_HeaderFile

#include <TopoDS_TShape.hxx>

//! Body of a vertex: a point of the model. The geometry lives in the B-Rep subclass.
class TopoDS_TVertex : public TopoDS_TShape
{
public:
  TopAbs_ShapeEnum ShapeType() const override { return TopAbs_VERTEX; }

  QRV_DEFINE_RTTI(TopoDS_TVertex, TopoDS_TShape)

protected:
  TopoDS_TVertex() {}
};

#endif
