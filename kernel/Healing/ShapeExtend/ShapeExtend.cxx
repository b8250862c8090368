#include <ShapeExtend.hxx>

namespace
{
  constexpr Standard_Integer THE_DONE_BITS = 0x00FF;
  constexpr Standard_Integer THE_FAIL_BITS = 0xFF00;
}

Standard_Integer ShapeExtend::EncodeStatus(const ShapeExtend_Status theStatus)
{
  const Standard_Integer aValue = static_cast<Standard_Integer>(theStatus);
  if (aValue >= ShapeExtend_DONE1 && aValue <= ShapeExtend_DONE8)
    return 1 << (aValue - ShapeExtend_DONE1);
  if (aValue >= ShapeExtend_FAIL1 && aValue <= ShapeExtend_FAIL8)
    return 1 << (aValue - ShapeExtend_FAIL1 + 8);
  if (aValue == ShapeExtend_DONE)
    return THE_DONE_BITS;
  if (aValue == ShapeExtend_FAIL)
    return THE_FAIL_BITS;
  return 0;
}

Standard_Boolean ShapeExtend::DecodeStatus(const Standard_Integer theFlag, const ShapeExtend_Status theStatus)
{
  switch (theStatus)
  {
    case ShapeExtend_OK:
      return theFlag == 0;
    case ShapeExtend_DONE:
      return (theFlag & THE_DONE_BITS) != 0;
    case ShapeExtend_FAIL:
      return (theFlag & THE_FAIL_BITS) != 0;
    default:
    {
      const Standard_Integer aBit = EncodeStatus(theStatus);
      return aBit != 0 && (theFlag & aBit) != 0;
    }
  }
}
