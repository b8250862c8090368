#include <XCAFDoc_Area.hxx>

const Standard_GUID& XCAFDoc_Area::GetID()
{
  static const Standard_GUID THE_ID("159FB759-6F82-42EC-8108-55B72EEEABCE");
  return THE_ID;
}
