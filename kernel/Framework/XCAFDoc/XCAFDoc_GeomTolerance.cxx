#include <XCAFDoc_GeomTolerance.hxx>

const Standard_GUID& XCAFDoc_GeomTolerance::GetID()
{
  static const Standard_GUID THE_ID("CED94229-319A-4E5E-94B3-E60DD69051F2");
  return THE_ID;
}
