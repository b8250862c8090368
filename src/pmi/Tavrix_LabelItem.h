#ifndef Tavrix_LabelItem_HeaderFile
#define Tavrix_LabelItem_HeaderFile

#include <NCollection_Array1.hxx>
#include <NCollection_Handle.hxx>
#include <NCollection_UtfString.hxx>
#include <NCollection_Vector.hxx>
#include <TCollection_ExtendedString.hxx>
#include <Tavrix_AdditionalFrame.h>
#include <Tavrix_StringArray.h>
#include <Tavrix_TypeOfDimension.h>

//! One cell of a label: a tolerance symbol, a value with its prefix and
//! suffix, or a text split into parts.
class Tavrix_LabelItem
{
public:
  typedef NCollection_Handle<NCollection_Array1<Tavrix_AdditionalFrame>> Frames;

  //! A value cell (the value is shown); empty suffix.
  Tavrix_LabelItem(Tavrix_TypeOfTolerance theTolerance, Tavrix_TypeOfDimension theDimension, double theValue,
                   const quorvane::handle<Tavrix_StringArray>& theParts, const Frames& theFrames, char theFormat);
  //! A text cell: theText split at each theSeparator, no value, no types.
  Tavrix_LabelItem(const TCollection_ExtendedString& theText, char theFormat, char theSeparator);

  void SetValue(double theValue)
  {
    myValue = theValue;
    myHasValue = true;
  }

  //! Appends the cell's texts, ready for a text manager: the symbol glyph
  //! when there is a tolerance type, the value text when there is a value,
  //! then each part (an empty part gives an empty text).
  void FillStrings(double theFactor, NCollection_Vector<NCollection_UtfString<char>>& theOut) const;
  //! The symbol glyph of the tolerance type; without one, the format
  //! character, or nothing for the format ".".
  TCollection_AsciiString TypeString() const;
  //! Prefix of the dimension type, the value times theFactor (a tolerance
  //! of circularity is written unscaled), then the suffix.
  TCollection_AsciiString ValueString(double theFactor) const;

public:
  Tavrix_TypeOfTolerance myToleranceType;
  Tavrix_TypeOfDimension myDimensionType;
  double myValue;
  TCollection_AsciiString mySuffix;
  quorvane::handle<Tavrix_StringArray> myParts;
  Frames myAdditionalFrames;
  char myFormat;
  bool myHasValue;
};

#endif
