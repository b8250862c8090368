#include <XCAFDoc_Volume.hxx>

const Standard_GUID& XCAFDoc_Volume::GetID()
{
  static const Standard_GUID THE_ID("467C76B5-E8E2-4A53-99F6-533AAF7DB472");
  return THE_ID;
}
