#ifndef AcisGeom_TextFields_HeaderFile
#define AcisGeom_TextFields_HeaderFile

#include <TCollection_AsciiString.hxx>
#include <gp_XYZ.hxx>

#include <string>
#include <vector>

//! The fields a geometry record keeps as read, as text tokens (whichever
//! form the file had), read one by one. Every read checks that the field
//! exists and has the expected kind, so a short or garbled record fails its
//! reads instead of giving made-up values.
class AcisGeom_TextFields
{
public:
  explicit AcisGeom_TextFields(const TCollection_AsciiString& theText);

  bool AtEnd() const { return myIndex >= myTokens.size(); }
  size_t Remaining() const { return myTokens.size() - myIndex; }
  size_t Index() const { return myIndex; }
  void SetIndex(size_t theIndex) { myIndex = std::min(theIndex, myTokens.size()); }
  //! The next token, empty at the end; not consumed.
  const std::string& Peek() const;
  //! The next token, whatever it is.
  bool Word(std::string& theWord);
  //! A finite real.
  bool Real(double& theValue);
  //! Three finite reals.
  bool Xyz(gp_XYZ& theValue);
  //! A decimal integer.
  bool Integer(int& theValue);
  //! One end of a range: "I" (or SAB's FALSE) unbounded (2e100 with the
  //! sign of theSide), "F" (or TRUE) followed by a real.
  bool RangeEnd(double& theValue, double theSide);
  //! The index of the last of theWords (exact, lower case) at or after the
  //! cursor and before theEnd, outside braces opened after the cursor; the
  //! end when none is.
  size_t FindLast(const std::vector<const char*>& theWords, size_t theEnd) const;
  //! The index of the "}" that closes the "{" at theOpen; the end when none.
  size_t Closing(size_t theOpen) const;

private:
  std::vector<std::string> myTokens;
  size_t myIndex = 0;
};

#endif
