#ifndef Interface_MSG_HeaderFile
#define Interface_MSG_HeaderFile

#include <Standard_TypeDef.hxx>
#include <TCollection_AsciiString.hxx>

#include <istream>

//! Translation table of the exchange messages and date formatting.
//!
//! Check texts are recorded in their original (untranslated) form; a
//! translation recorded for that text under the same key gives the form
//! that is shown. A text without translation is shown as it is. The table
//! is process-wide and guarded by a lock; returned texts stay valid for the
//! whole run, also when a translation is replaced.
class Interface_MSG
{
public:
  //! The translation recorded for theKey, or theKey itself when none is.
  static Standard_CString Translated(const Standard_CString theKey);

  //! Records (or replaces) the translation theItem of theKey.
  static void Record(const Standard_CString theKey, const Standard_CString theItem);

  //! True when a translation is recorded for theKey.
  static Standard_Boolean IsKey(const Standard_CString theKey);

  //! Reads translations: a line "@key" starts an entry, the lines up to the
  //! next "@" line (joined by newlines) are its text; lines before the
  //! first key and lines starting with "@@" (comments) are ignored.
  //! Returns the number of entries read.
  static Standard_Integer Read(std::istream& theStream);
  //! The same from a file; -1 when it cannot be opened.
  static Standard_Integer Read(const Standard_CString theFileName);

  //! Writes the entries whose key starts with theRootKey (all when empty)
  //! in the form Read accepts, sorted by key; returns their number.
  static Standard_Integer Write(Standard_OStream& theStream, const Standard_CString theRootKey = "");

  //! Formats a date. Fields given as 0 before the last non-zero one are
  //! taken from the current date and time (year first: when theYear is 0
  //! and theSecond is not, the leading zero fields are completed). The
  //! format is a printf format of six integers, prefixed by "C:" (or "c:");
  //! without prefix or when empty, "%4.4d-%2.2d-%2.2d:%2.2d-%2.2d-%2.2d" is
  //! used. Writes at most theSize - 1 characters and a terminating zero.
  static void TDate(Standard_Character* theText, const Standard_Size theSize,
                    const Standard_Integer theYear, const Standard_Integer theMonth,
                    const Standard_Integer theDay, const Standard_Integer theHour,
                    const Standard_Integer theMinute, const Standard_Integer theSecond,
                    const Standard_CString theFormat = "");

  //! The same into a character array (its whole size is used).
  template <std::size_t theSize>
  static void TDate(Standard_Character (&theText)[theSize],
                    const Standard_Integer theYear, const Standard_Integer theMonth,
                    const Standard_Integer theDay, const Standard_Integer theHour,
                    const Standard_Integer theMinute, const Standard_Integer theSecond,
                    const Standard_CString theFormat = "")
  {
    TDate(&theText[0], theSize, theYear, theMonth, theDay, theHour, theMinute, theSecond, theFormat);
  }

  //! The same, returned as a string.
  static TCollection_AsciiString TDate(const Standard_Integer theYear, const Standard_Integer theMonth,
                                       const Standard_Integer theDay, const Standard_Integer theHour,
                                       const Standard_Integer theMinute, const Standard_Integer theSecond,
                                       const Standard_CString theFormat = "");
};

#endif
