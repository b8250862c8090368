#include <ShapeExtend.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Integer ShapeExtend::EncodeStatus(const ShapeExtend_Status theStatus)
{
  throw Standard_NotImplemented("ShapeExtend::EncodeStatus");
}

Standard_Boolean ShapeExtend::DecodeStatus(const Standard_Integer theFlag, const ShapeExtend_Status theStatus)
{
  throw Standard_NotImplemented("ShapeExtend::DecodeStatus");
}
