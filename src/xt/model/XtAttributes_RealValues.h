#ifndef XtAttributes_RealValues_HeaderFile
#define XtAttributes_RealValues_HeaderFile

#include "XtData_Object.h"
#include <TColStd_HArray1OfReal.hxx>

//! Real values of an attribute. Node REAL_VALUES (83).
class XtAttributes_RealValues : public XtData_Object
{
  QRV_DEFINE_RTTI(XtAttributes_RealValues, XtData_Object)
public:
  int GetTypeNumber() const override { return 83; }
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  quorvane::handle<TColStd_HArray1OfReal> values;
};

#endif
