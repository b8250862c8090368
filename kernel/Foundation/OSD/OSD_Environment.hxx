#ifndef OSD_Environment_HeaderFile
#define OSD_Environment_HeaderFile

#include <OSD_Error.hxx>

//! One environment variable of the process: read, set or remove it.
class OSD_Environment
{
public:
  OSD_Environment() {}
  //! The variable theName; its value is read from the environment.
  Standard_EXPORT explicit OSD_Environment(const TCollection_AsciiString& theName);
  //! The variable theName with theValue to set by Build().
  OSD_Environment(const TCollection_AsciiString& theName, const TCollection_AsciiString& theValue)
  : myName(theName), myValue(theValue) {}

  void SetName(const TCollection_AsciiString& theName) { myName = theName; }
  const TCollection_AsciiString& Name() const { return myName; }

  //! Sets the value that Build() will give the variable.
  void SetValue(const TCollection_AsciiString& theValue) { myValue = theValue; }
  //! The variable's current value in the environment ("" when not set).
  Standard_EXPORT TCollection_AsciiString Value();

  //! Sets the variable to the value given. A name that is empty or holds
  //! "=" fails.
  Standard_EXPORT void Build();
  //! Removes the variable from the environment.
  Standard_EXPORT void Remove();

  Standard_Boolean Failed() const { return myError.Failed(); }
  void Reset() { myError.Reset(); }
  void Perror() const { myError.Perror(); }
  Standard_Integer Error() const { return myError.Error(); }

private:
  Standard_Boolean checkName(const Standard_CString theWhere);

private:
  TCollection_AsciiString myName;
  TCollection_AsciiString myValue;
  OSD_Error               myError;
};

#endif
