#ifndef ShapeExtend_HeaderFile
#define ShapeExtend_HeaderFile

#include <ShapeExtend_Status.hxx>
#include <Standard_TypeDef.hxx>

//! The status word of the healing tools: DONEi is bit i - 1 (low byte),
//! FAILi bit i + 7 (next byte).
class ShapeExtend
{
public:
  //! The word holding theStatus alone: 0 for OK, 0x00FF for DONE (every done
  //! bit), 0xFF00 for FAIL (every fail bit), one bit otherwise; 0 for a
  //! value outside the enumeration.
  static Standard_Integer EncodeStatus(const ShapeExtend_Status theStatus);
  //! Whether theFlag holds theStatus: OK when the word is 0, DONE / FAIL
  //! when any done / fail bit is set, a numbered flag when its bit is set.
  static Standard_Boolean DecodeStatus(const Standard_Integer theFlag, const ShapeExtend_Status theStatus);
};

#endif
