#include <OSD_Environment.hxx>

#include <cerrno>
#include <cstdlib>

OSD_Environment::OSD_Environment(const TCollection_AsciiString& theName)
: myName(theName)
{
  Value();
}

Standard_Boolean OSD_Environment::checkName(const Standard_CString theWhere)
{
  myError.Reset();
  if (myName.IsEmpty() || myName.Search("=") != -1)
  {
    myError.SetValue(EINVAL, theWhere, myName);
    return Standard_False;
  }
  return Standard_True;
}

TCollection_AsciiString OSD_Environment::Value()
{
  if (!checkName("OSD_Environment::Value"))
    return TCollection_AsciiString();
  const char* aValue = std::getenv(myName.ToCString());
  myValue = aValue != nullptr ? TCollection_AsciiString(aValue) : TCollection_AsciiString();
  return myValue;
}

void OSD_Environment::Build()
{
  if (!checkName("OSD_Environment::Build"))
    return;
  if (::setenv(myName.ToCString(), myValue.ToCString(), 1) != 0)
    myError.SetValue(errno, "OSD_Environment::Build", myName);
}

void OSD_Environment::Remove()
{
  if (!checkName("OSD_Environment::Remove"))
    return;
  if (::unsetenv(myName.ToCString()) != 0)
    myError.SetValue(errno, "OSD_Environment::Remove", myName);
}
