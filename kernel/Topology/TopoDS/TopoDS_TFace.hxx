#ifndef TopoDS_TFace_HeaderFile
#define TopoDS_TFace_HeaderFile

#include <TopoDS_TShape.hxx>

//! Body of a face: a bounded piece of a surface.
class TopoDS_TFace : public TopoDS_TShape
{
public:
  TopoDS_TFace() {}

  TopAbs_ShapeEnum ShapeType() const override { return TopAbs_FACE; }

  quorvane::handle<TopoDS_TShape> EmptyCopy() const override { return new TopoDS_TFace(); }

  QRV_DEFINE_RTTI(TopoDS_TFace, TopoDS_TShape)
};

#endif
