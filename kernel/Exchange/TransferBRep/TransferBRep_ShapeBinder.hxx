#ifndef TransferBRep_ShapeBinder_HeaderFile
#define TransferBRep_ShapeBinder_HeaderFile

#include <TopoDS.hxx>
#include <TransferBRep_BinderOfShape.hxx>

//! The binder of a start that became one shape, with typed access to it.
class TransferBRep_ShapeBinder : public TransferBRep_BinderOfShape
{
  QRV_DEFINE_RTTI(TransferBRep_ShapeBinder, TransferBRep_BinderOfShape)
public:
  TransferBRep_ShapeBinder() {}
  explicit TransferBRep_ShapeBinder(const TopoDS_Shape& theResult) : TransferBRep_BinderOfShape(theResult) {}

  TopAbs_ShapeEnum ShapeType() const { return Result().IsNull() ? TopAbs_SHAPE : Result().ShapeType(); }
  //! The result as a shape of that type; Standard_TypeMismatch when it is not one.
  const TopoDS_Vertex& Vertex() const { return TopoDS::Vertex(Result()); }
  const TopoDS_Edge& Edge() const { return TopoDS::Edge(Result()); }
  const TopoDS_Wire& Wire() const { return TopoDS::Wire(Result()); }
  const TopoDS_Face& Face() const { return TopoDS::Face(Result()); }
  const TopoDS_Shell& Shell() const { return TopoDS::Shell(Result()); }
  const TopoDS_Solid& Solid() const { return TopoDS::Solid(Result()); }
  const TopoDS_CompSolid& CompSolid() const { return TopoDS::CompSolid(Result()); }
  const TopoDS_Compound& Compound() const { return TopoDS::Compound(Result()); }
};

#endif
