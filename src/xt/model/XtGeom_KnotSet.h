#ifndef XtGeom_KnotSet_HeaderFile
#define XtGeom_KnotSet_HeaderFile

#include "XtData_Object.h"
#include <TColStd_HArray1OfReal.hxx>

//! The distinct knots of a NURBS curve or surface. Node KNOT_SET (128).
class XtGeom_KnotSet : public XtData_Object
{
  QRV_DEFINE_RTTI(XtGeom_KnotSet, XtData_Object)
public:
  int GetTypeNumber() const override { return 128; }
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  quorvane::handle<TColStd_HArray1OfReal> knots;
};

#endif
