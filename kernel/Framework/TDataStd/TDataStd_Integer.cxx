#include <TDataStd_Integer.hxx>

const Standard_GUID& TDataStd_Integer::GetID()
{
  static const Standard_GUID THE_ID("df9d303b-05a2-4b62-a98d-8b2fed0a67d7");
  return THE_ID;
}
