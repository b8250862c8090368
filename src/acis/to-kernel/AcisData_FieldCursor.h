#ifndef AcisData_FieldCursor_HeaderFile
#define AcisData_FieldCursor_HeaderFile

#include <TCollection_AsciiString.hxx>
#include <gp_XYZ.hxx>

#include <string>
#include <vector>

//! Reads the kept fields of a geometry record (their text, whichever form
//! the file had) one by one. Every read checks that the field exists and
//! has the expected kind, so a short or garbled record fails its reads
//! instead of giving made-up values.
class AcisData_FieldCursor
{
public:
  explicit AcisData_FieldCursor(const TCollection_AsciiString& theText);

  bool AtEnd() const { return myIndex >= myTokens.size(); }
  //! A finite real.
  bool Real(double& theValue);
  //! Three finite reals.
  bool Xyz(gp_XYZ& theValue);
  //! A sense-like field: false for theFirst or "0", true for theSecond or
  //! "1"; fails for anything else.
  bool Choice(const char* theFirst, const char* theSecond, bool& isSecond);
  //! One end of a range: "I" (or SAB's FALSE) unbounded, "F" (or TRUE)
  //! followed by a real. theIsSet is false for an unbounded end.
  bool RangeEnd(double& theValue, bool& theIsSet);
  //! Whether theKeyword (a record's keyword chain) starts with thePrefix.
  static bool StartsWith(const TCollection_AsciiString& theKeyword, const char* thePrefix)
  {
    return theKeyword.Search(thePrefix) == 1;
  }
  //! A direction read from a record: a zero vector is none.
  static bool IsDirection(const gp_XYZ& theVector) { return theVector.Modulus() > 1e-12; }

private:
  std::vector<std::string> myTokens;
  size_t myIndex = 0;
};

#endif
