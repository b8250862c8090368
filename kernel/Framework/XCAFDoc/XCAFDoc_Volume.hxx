#ifndef XCAFDoc_Volume_HeaderFile
#define XCAFDoc_Volume_HeaderFile

#include <Standard_Real.hxx>
#include <XCAFDoc_ValueAttribute.hxx>

//! Volume of the shape of a label, as validation property.
class XCAFDoc_Volume : public XCAFDoc_ValueAttribute<XCAFDoc_Volume, Standard_Real>
{
  QRV_DEFINE_RTTI(XCAFDoc_Volume, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  XCAFDoc_Volume() {}
};

#endif
