#ifndef TransferBRep_ShapeMapper_HeaderFile
#define TransferBRep_ShapeMapper_HeaderFile

#include <TopoDS_Shape.hxx>
#include <Transfer_Finder.hxx>

//! A finder for a shape: two mappers of the same shape (same TShape and
//! location, whatever the orientation) are one start of a finder process.
class TransferBRep_ShapeMapper : public Transfer_Finder
{
  QRV_DEFINE_RTTI(TransferBRep_ShapeMapper, Transfer_Finder)
public:
  explicit TransferBRep_ShapeMapper(const TopoDS_Shape& theShape);

  const TopoDS_Shape& Value() const { return myShape; }
  Standard_Boolean Equates(const quorvane::handle<Transfer_Finder>& theOther) const override;
  quorvane::handle<Standard_Type> ValueType() const override { return QRV_TYPE(TopoDS_TShape); }
  Standard_CString ValueTypeName() const override { return "TopoDS_Shape"; }

private:
  TopoDS_Shape myShape;
};

#endif
