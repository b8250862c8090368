#include <XCAFDoc_View.hxx>

const Standard_GUID& XCAFDoc_View::GetID()
{
  static const Standard_GUID THE_ID("823B575A-D253-4A57-8892-FD226CE83EA1");
  return THE_ID;
}
