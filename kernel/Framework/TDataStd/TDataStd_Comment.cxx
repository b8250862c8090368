#include <TDataStd_Comment.hxx>

const Standard_GUID& TDataStd_Comment::GetID()
{
  static const Standard_GUID THE_ID("931b1b8e-0312-42ec-a283-edff51fe0a61");
  return THE_ID;
}
