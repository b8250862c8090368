#include <TDataStd_ByteArray.hxx>

const Standard_GUID& TDataStd_ByteArray::GetID()
{
  static const Standard_GUID THE_ID("18f2ea57-64bf-4472-ac2d-ba491942bb7c");
  return THE_ID;
}
