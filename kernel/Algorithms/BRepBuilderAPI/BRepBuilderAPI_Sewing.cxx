#include <BRepBuilderAPI_Sewing.hxx>

#include <Standard_NotImplemented.hxx>

BRepBuilderAPI_Sewing::BRepBuilderAPI_Sewing(const Standard_Real theTolerance, const Standard_Boolean theOption1,
                                             const Standard_Boolean theOption2, const Standard_Boolean theOption3,
                                             const Standard_Boolean theOption4)
{
  throw Standard_NotImplemented("BRepBuilderAPI_Sewing::BRepBuilderAPI_Sewing");
}

void BRepBuilderAPI_Sewing::Init(const Standard_Real theTolerance, const Standard_Boolean theOption1,
                                 const Standard_Boolean theOption2, const Standard_Boolean theOption3,
                                 const Standard_Boolean theOption4)
{
  throw Standard_NotImplemented("BRepBuilderAPI_Sewing::Init");
}

void BRepBuilderAPI_Sewing::Add(const TopoDS_Shape& theShape)
{
  throw Standard_NotImplemented("BRepBuilderAPI_Sewing::Add");
}

void BRepBuilderAPI_Sewing::Perform(const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  throw Standard_NotImplemented("BRepBuilderAPI_Sewing::Perform");
}

const TopoDS_Edge& BRepBuilderAPI_Sewing::FreeEdge(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("BRepBuilderAPI_Sewing::FreeEdge");
}

const TopoDS_Edge& BRepBuilderAPI_Sewing::MultipleEdge(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("BRepBuilderAPI_Sewing::MultipleEdge");
}

const TopoDS_Shape& BRepBuilderAPI_Sewing::DegeneratedShape(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("BRepBuilderAPI_Sewing::DegeneratedShape");
}

Standard_Boolean BRepBuilderAPI_Sewing::IsModified(const TopoDS_Shape& theShape) const
{
  throw Standard_NotImplemented("BRepBuilderAPI_Sewing::IsModified");
}

TopoDS_Shape BRepBuilderAPI_Sewing::Modified(const TopoDS_Shape& theShape) const
{
  throw Standard_NotImplemented("BRepBuilderAPI_Sewing::Modified");
}
