#ifndef TopoDS_TShell_HeaderFile
#define TopoDS_TShell_HeaderFile

#include <TopoDS_TShape.hxx>

//! Body of a shell: a set of faces joined by their edges.
class TopoDS_TShell : public TopoDS_TShape
{
public:
  TopoDS_TShell() {}

  TopAbs_ShapeEnum ShapeType() const override { return TopAbs_SHELL; }

  quorvane::handle<TopoDS_TShape> EmptyCopy() const override { return new TopoDS_TShell(); }

  QRV_DEFINE_RTTI(TopoDS_TShell, TopoDS_TShape)
};

#endif
