#ifndef Graphic3d_BufferRange_HeaderFile
#define Graphic3d_BufferRange_HeaderFile

#include <Standard_TypeDef.hxx>

//! A range of bytes of a buffer, kept to upload only what changed.
struct Graphic3d_BufferRange
{
  Standard_Integer Start;
  Standard_Integer Length;

  Graphic3d_BufferRange() : Start(0), Length(0) {}
  Graphic3d_BufferRange(const Standard_Integer theStart, const Standard_Integer theLength)
  : Start(theStart), Length(theLength) {}

  Standard_Boolean IsEmpty() const { return Length == 0; }
  Standard_Integer Upper() const { return Start + Length - 1; }
  void Clear() { Start = 0; Length = 0; }

  //! Grows the range to cover theRange too.
  void Unite(const Graphic3d_BufferRange& theRange)
  {
    if (IsEmpty())
    {
      *this = theRange;
      return;
    }
    if (theRange.IsEmpty())
      return;
    const Standard_Integer anUpper = Upper() > theRange.Upper() ? Upper() : theRange.Upper();
    Start = Start < theRange.Start ? Start : theRange.Start;
    Length = anUpper - Start + 1;
  }
};

#endif
