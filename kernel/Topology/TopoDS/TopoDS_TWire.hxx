#ifndef TopoDS_TWire_HeaderFile
#define TopoDS_TWire_HeaderFile

#include <TopoDS_TShape.hxx>

//! Body of a wire: a chain of edges.
class TopoDS_TWire : public TopoDS_TShape
{
public:
  TopoDS_TWire() {}

  TopAbs_ShapeEnum ShapeType() const override { return TopAbs_WIRE; }

  quorvane::handle<TopoDS_TShape> EmptyCopy() const override { return new TopoDS_TWire(); }

  QRV_DEFINE_RTTI(TopoDS_TWire, TopoDS_TShape)
};

#endif
