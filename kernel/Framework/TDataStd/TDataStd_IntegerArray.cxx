#include <TDataStd_IntegerArray.hxx>

const Standard_GUID& TDataStd_IntegerArray::GetID()
{
  static const Standard_GUID THE_ID("cee12411-74e3-4fc6-bb65-7b6dba9b01b9");
  return THE_ID;
}
