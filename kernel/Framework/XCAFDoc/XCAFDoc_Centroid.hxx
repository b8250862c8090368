#ifndef XCAFDoc_Centroid_HeaderFile
#define XCAFDoc_Centroid_HeaderFile

#include <gp_Pnt.hxx>
#include <XCAFDoc_ValueAttribute.hxx>

//! Centre of mass of the shape of a label, as validation property.
class XCAFDoc_Centroid : public XCAFDoc_ValueAttribute<XCAFDoc_Centroid, gp_Pnt>
{
  QRV_DEFINE_RTTI(XCAFDoc_Centroid, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  XCAFDoc_Centroid() {}
};

#endif
