#include <TDataStd_Real.hxx>

const Standard_GUID& TDataStd_Real::GetID()
{
  static const Standard_GUID THE_ID("1afb90e9-cb91-4928-a3ad-aa9d9ccda855");
  return THE_ID;
}
