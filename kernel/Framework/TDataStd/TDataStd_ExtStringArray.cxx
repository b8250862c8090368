#include <TDataStd_ExtStringArray.hxx>

const Standard_GUID& TDataStd_ExtStringArray::GetID()
{
  static const Standard_GUID THE_ID("24b878d7-0a8d-405f-a8b6-6665eab26347");
  return THE_ID;
}
