#include <XCAFDoc_Datum.hxx>

const Standard_GUID& XCAFDoc_Datum::GetID()
{
  static const Standard_GUID THE_ID("5A9974F3-B4AD-4298-AC37-86FC82AA221F");
  return THE_ID;
}
