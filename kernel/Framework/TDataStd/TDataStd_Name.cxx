#include <TDataStd_Name.hxx>

const Standard_GUID& TDataStd_Name::GetID()
{
  static const Standard_GUID THE_ID("cbbef2e9-3e70-4ffc-9577-4c745c28fcbd");
  return THE_ID;
}
