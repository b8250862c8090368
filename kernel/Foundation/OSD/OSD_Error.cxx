#include <OSD_Error.hxx>

#include <OSD_OSDError.hxx>

#include <cstring>

void OSD_Error::SetValue(const Standard_Integer theErrno, const Standard_CString theWhere,
                         const TCollection_AsciiString& theDetail)
{
  // Some callers record a failure that has no system code.
  myErrno = theErrno != 0 ? theErrno : -1;
  char aBuffer[256] = { 0 };
  const char* aText = theErrno > 0 ? ::strerror_r(theErrno, aBuffer, sizeof(aBuffer)) : "operation failed";
  myMessage = TCollection_AsciiString(theWhere != nullptr ? theWhere : "") + ": " + aText;
  if (!theDetail.IsEmpty())
    myMessage += TCollection_AsciiString(" '") + theDetail + "'";
}

void OSD_Error::Perror() const
{
  if (Failed())
    throw OSD_OSDError(myMessage.ToCString());
}
