#ifndef XCAFDoc_Dimension_HeaderFile
#define XCAFDoc_Dimension_HeaderFile

#include <XCAFDimTolObjects_DimensionObject.hxx>
#include <XCAFDoc_ObjectAttribute.hxx>

//! A dimension of the GD&T table: its XCAFDimTolObjects_DimensionObject.
class XCAFDoc_Dimension : public XCAFDoc_ObjectAttribute<XCAFDoc_Dimension, XCAFDimTolObjects_DimensionObject>
{
  QRV_DEFINE_RTTI(XCAFDoc_Dimension, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  XCAFDoc_Dimension() {}
};

#endif
