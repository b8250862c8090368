#ifndef TransferBRep_ShapeListBinder_HeaderFile
#define TransferBRep_ShapeListBinder_HeaderFile

#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <Transfer_Binder.hxx>

//! The binder of a start that became several shapes.
class TransferBRep_ShapeListBinder : public Transfer_Binder
{
  QRV_DEFINE_RTTI(TransferBRep_ShapeListBinder, Transfer_Binder)
public:
  TransferBRep_ShapeListBinder();
  explicit TransferBRep_ShapeListBinder(const quorvane::handle<TopTools_HSequenceOfShape>& theList);

  //! True with more than one shape.
  Standard_Boolean IsMultiple() const override { return myList->Length() > 1; }
  quorvane::handle<Standard_Type> ResultType() const override { return QRV_TYPE(TopTools_HSequenceOfShape); }
  Standard_CString ResultTypeName() const override { return "list(TopoDS_Shape)"; }

  //! Appends a shape (a null shape too, as given).
  void AddResult(const TopoDS_Shape& theResult);
  using Transfer_Binder::AddResult;
  const quorvane::handle<TopTools_HSequenceOfShape>& Result() const { return myList; }
  //! Replaces shape theNum; Standard_OutOfRange outside 1..NbShapes.
  void SetResult(const Standard_Integer theNum, const TopoDS_Shape& theResult);
  Standard_Integer NbShapes() const { return myList->Length(); }
  const TopoDS_Shape& Shape(const Standard_Integer theNum) const;
  TopAbs_ShapeEnum ShapeType(const Standard_Integer theNum) const;
  const TopoDS_Vertex& Vertex(const Standard_Integer theNum) const { return TopoDS::Vertex(Shape(theNum)); }
  const TopoDS_Edge& Edge(const Standard_Integer theNum) const { return TopoDS::Edge(Shape(theNum)); }
  const TopoDS_Wire& Wire(const Standard_Integer theNum) const { return TopoDS::Wire(Shape(theNum)); }
  const TopoDS_Face& Face(const Standard_Integer theNum) const { return TopoDS::Face(Shape(theNum)); }
  const TopoDS_Shell& Shell(const Standard_Integer theNum) const { return TopoDS::Shell(Shape(theNum)); }
  const TopoDS_Solid& Solid(const Standard_Integer theNum) const { return TopoDS::Solid(Shape(theNum)); }
  const TopoDS_CompSolid& CompSolid(const Standard_Integer theNum) const { return TopoDS::CompSolid(Shape(theNum)); }
  const TopoDS_Compound& Compound(const Standard_Integer theNum) const { return TopoDS::Compound(Shape(theNum)); }

private:
  quorvane::handle<TopTools_HSequenceOfShape> myList;
};

#endif
