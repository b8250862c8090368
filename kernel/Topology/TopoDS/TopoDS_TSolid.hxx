#ifndef TopoDS_TSolid_HeaderFile
#define TopoDS_TSolid_HeaderFile

#include <TopoDS_TShape.hxx>

//! Body of a solid: a region of space bounded by shells.
class TopoDS_TSolid : public TopoDS_TShape
{
public:
  TopoDS_TSolid() {}

  TopAbs_ShapeEnum ShapeType() const override { return TopAbs_SOLID; }

  quorvane::handle<TopoDS_TShape> EmptyCopy() const override { return new TopoDS_TSolid(); }

  QRV_DEFINE_RTTI(TopoDS_TSolid, TopoDS_TShape)
};

#endif
