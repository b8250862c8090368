#ifndef XCAFDoc_View_HeaderFile
#define XCAFDoc_View_HeaderFile

#include <XCAFDoc_ObjectAttribute.hxx>
#include <XCAFView_Object.hxx>

//! A saved view of the view table: its XCAFView_Object.
class XCAFDoc_View : public XCAFDoc_ObjectAttribute<XCAFDoc_View, XCAFView_Object>
{
  QRV_DEFINE_RTTI(XCAFDoc_View, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  XCAFDoc_View() {}
};

#endif
