#ifndef TopoDS_TCompSolid_HeaderFile
#define TopoDS_TCompSolid_HeaderFile

#include <TopoDS_TShape.hxx>

//! Body of a compsolid: solids joined by their faces.
class TopoDS_TCompSolid : public TopoDS_TShape
{
public:
  TopoDS_TCompSolid() {}

  TopAbs_ShapeEnum ShapeType() const override { return TopAbs_COMPSOLID; }

  quorvane::handle<TopoDS_TShape> EmptyCopy() const override { return new TopoDS_TCompSolid(); }

  QRV_DEFINE_RTTI(TopoDS_TCompSolid, TopoDS_TShape)
};

#endif
