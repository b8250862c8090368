#include <XCAFDoc_Color.hxx>

const Standard_GUID& XCAFDoc_Color::GetID()
{
  static const Standard_GUID THE_ID("186F887E-C57F-473F-A23A-3DA4BC50D514");
  return THE_ID;
}
