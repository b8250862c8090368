#ifndef XCAFDoc_Datum_HeaderFile
#define XCAFDoc_Datum_HeaderFile

#include <XCAFDimTolObjects_DatumObject.hxx>
#include <XCAFDoc_ObjectAttribute.hxx>

//! A datum or datum target of the GD&T table: its XCAFDimTolObjects_DatumObject.
class XCAFDoc_Datum : public XCAFDoc_ObjectAttribute<XCAFDoc_Datum, XCAFDimTolObjects_DatumObject>
{
  QRV_DEFINE_RTTI(XCAFDoc_Datum, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  XCAFDoc_Datum() {}
};

#endif
