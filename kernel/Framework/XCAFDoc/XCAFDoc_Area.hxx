#ifndef XCAFDoc_Area_HeaderFile
#define XCAFDoc_Area_HeaderFile

#include <Standard_Real.hxx>
#include <XCAFDoc_ValueAttribute.hxx>

//! Area of the shape of a label, as validation property.
class XCAFDoc_Area : public XCAFDoc_ValueAttribute<XCAFDoc_Area, Standard_Real>
{
  QRV_DEFINE_RTTI(XCAFDoc_Area, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  XCAFDoc_Area() {}
};

#endif
