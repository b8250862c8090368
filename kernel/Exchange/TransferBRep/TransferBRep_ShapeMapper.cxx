#include <TransferBRep_ShapeMapper.hxx>

#include <climits>

TransferBRep_ShapeMapper::TransferBRep_ShapeMapper(const TopoDS_Shape& theShape)
: myShape(theShape)
{
  SetHashCode(std::size_t(theShape.HashCode(INT_MAX)));
}

Standard_Boolean TransferBRep_ShapeMapper::Equates(const quorvane::handle<Transfer_Finder>& theOther) const
{
  const TransferBRep_ShapeMapper* anOther = dynamic_cast<const TransferBRep_ShapeMapper*>(theOther.get());
  return anOther != nullptr && anOther->myShape.IsSame(myShape);
}
