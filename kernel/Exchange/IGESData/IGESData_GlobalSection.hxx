#ifndef IGESData_GlobalSection_HeaderFile
#define IGESData_GlobalSection_HeaderFile

#include <TCollection_HAsciiString.hxx>

//! The texts of the global section of an IGES file that name who made it.
//! A value class: a model hands out copies and takes changed ones back.
class IGESData_GlobalSection
{
public:
  const quorvane::handle<TCollection_HAsciiString>& SendName() const { return mySendName; }
  void SetSendName(const quorvane::handle<TCollection_HAsciiString>& theValue) { mySendName = theValue; }
  const quorvane::handle<TCollection_HAsciiString>& AuthorName() const { return myAuthorName; }
  void SetAuthorName(const quorvane::handle<TCollection_HAsciiString>& theValue) { myAuthorName = theValue; }
  const quorvane::handle<TCollection_HAsciiString>& CompanyName() const { return myCompanyName; }
  void SetCompanyName(const quorvane::handle<TCollection_HAsciiString>& theValue) { myCompanyName = theValue; }
  const quorvane::handle<TCollection_HAsciiString>& InterfaceVersion() const { return myInterfaceVersion; }
  void SetInterfaceVersion(const quorvane::handle<TCollection_HAsciiString>& theValue) { myInterfaceVersion = theValue; }

private:
  quorvane::handle<TCollection_HAsciiString> mySendName;
  quorvane::handle<TCollection_HAsciiString> myAuthorName;
  quorvane::handle<TCollection_HAsciiString> myCompanyName;
  quorvane::handle<TCollection_HAsciiString> myInterfaceVersion;
};

#endif
