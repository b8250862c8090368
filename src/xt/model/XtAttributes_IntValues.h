#ifndef XtAttributes_IntValues_HeaderFile
#define XtAttributes_IntValues_HeaderFile

#include "XtData_Object.h"
#include <TColStd_HArray1OfInteger.hxx>

//! Integer values of an attribute. Node INT_VALUES (82).
class XtAttributes_IntValues : public XtData_Object
{
  QRV_DEFINE_RTTI(XtAttributes_IntValues, XtData_Object)
public:
  int GetTypeNumber() const override { return 82; }
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  quorvane::handle<TColStd_HArray1OfInteger> values;
};

#endif
