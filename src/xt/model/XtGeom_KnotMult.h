#ifndef XtGeom_KnotMult_HeaderFile
#define XtGeom_KnotMult_HeaderFile

#include "XtData_Object.h"
#include <TColStd_HArray1OfInteger.hxx>

//! The multiplicity of each knot. Node KNOT_MULT (127).
class XtGeom_KnotMult : public XtData_Object
{
  QRV_DEFINE_RTTI(XtGeom_KnotMult, XtData_Object)
public:
  int GetTypeNumber() const override { return 127; }
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  quorvane::handle<TColStd_HArray1OfInteger> mult;
};

#endif
