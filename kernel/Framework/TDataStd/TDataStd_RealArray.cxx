#include <TDataStd_RealArray.hxx>

const Standard_GUID& TDataStd_RealArray::GetID()
{
  static const Standard_GUID THE_ID("f875c8bc-e7cc-48d8-b73a-2e4784d5f7e2");
  return THE_ID;
}
