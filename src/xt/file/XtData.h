#ifndef XtData_HeaderFile
#define XtData_HeaderFile

//! Constants and kind codes of XT field values.
namespace XtData
{
  //! The value that stands for an unset integer ("?" in text).
  constexpr int NullInteger = -32764;
  //! The value that stands for an unset real ("?" in text).
  constexpr double NullReal = -3.14158e13;

  //! Field kinds: a single value, or (with ArrayOffset added) an array.
  enum FieldKind
  {
    Kind_None = 0,
    Kind_Logical = 1,
    Kind_Character = 2,
    Kind_WInteger = 3,
    Kind_Integer = 4,
    Kind_Pointer = 5,
    Kind_Real = 6,
    Kind_Interval = 7,
    Kind_Vector = 8,
    Kind_Box = 9,
    ArrayOffset = 9
  };

  //! The kind code of a field of type letter theLetter: 1 to 9 for one
  //! value, 10 to 18 for an array; 0 for a letter outside the table.
  int ToFieldType(char theLetter, bool theIsArray);

  //! The number of bytes one value of theLetter takes in a binary stream
  //! (the shortest form for a pointer); 0 for an unknown letter.
  int BinaryWidth(char theLetter);
}

#endif
