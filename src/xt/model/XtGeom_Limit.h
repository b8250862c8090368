#ifndef XtGeom_Limit_HeaderFile
#define XtGeom_Limit_HeaderFile

#include "XtData_Object.h"
#include <TColgp_HArray1OfXYZ.hxx>

//! A limit of an intersection or a blend: its first point is the limit point. Node LIMIT (41).
class XtGeom_Limit : public XtData_Object
{
  QRV_DEFINE_RTTI(XtGeom_Limit, XtData_Object)
public:
  int GetTypeNumber() const override { return 41; }
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  quorvane::handle<TColgp_HArray1OfXYZ> hvec;
};

#endif
