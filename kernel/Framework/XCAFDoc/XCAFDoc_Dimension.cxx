#include <XCAFDoc_Dimension.hxx>

const Standard_GUID& XCAFDoc_Dimension::GetID()
{
  static const Standard_GUID THE_ID("451263D2-52CB-449C-8F19-A71D589C122A");
  return THE_ID;
}
