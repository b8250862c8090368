#include <TDataStd_AsciiString.hxx>

const Standard_GUID& TDataStd_AsciiString::GetID()
{
  static const Standard_GUID THE_ID("f33f94f6-bcbf-4371-a23d-c66903589cf5");
  return THE_ID;
}
