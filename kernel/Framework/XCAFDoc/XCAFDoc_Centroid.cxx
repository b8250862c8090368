#include <XCAFDoc_Centroid.hxx>

const Standard_GUID& XCAFDoc_Centroid::GetID()
{
  static const Standard_GUID THE_ID("5B15B27B-F85E-4C81-A236-4CCFB82D685B");
  return THE_ID;
}
