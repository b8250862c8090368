#ifndef TopoDS_TCompound_HeaderFile
#define TopoDS_TCompound_HeaderFile

#include <TopoDS_TShape.hxx>

//! Body of a compound: any group of shapes.
class TopoDS_TCompound : public TopoDS_TShape
{
public:
  TopoDS_TCompound() {}

  TopAbs_ShapeEnum ShapeType() const override { return TopAbs_COMPOUND; }

  quorvane::handle<TopoDS_TShape> EmptyCopy() const override { return new TopoDS_TCompound(); }

  QRV_DEFINE_RTTI(TopoDS_TCompound, TopoDS_TShape)
};

#endif
