#ifndef XCAFDoc_GeomTolerance_HeaderFile
#define XCAFDoc_GeomTolerance_HeaderFile

#include <XCAFDimTolObjects_GeomToleranceObject.hxx>
#include <XCAFDoc_ObjectAttribute.hxx>

//! A geometric tolerance of the GD&T table: its XCAFDimTolObjects_GeomToleranceObject.
class XCAFDoc_GeomTolerance : public XCAFDoc_ObjectAttribute<XCAFDoc_GeomTolerance, XCAFDimTolObjects_GeomToleranceObject>
{
  QRV_DEFINE_RTTI(XCAFDoc_GeomTolerance, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  XCAFDoc_GeomTolerance() {}
};

#endif
