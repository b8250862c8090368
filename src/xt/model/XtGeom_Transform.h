#ifndef XtGeom_Transform_HeaderFile
#define XtGeom_Transform_HeaderFile

#include "XtData_Object.h"
#include <TColStd_HArray1OfReal.hxx>
#include <gp_XYZ.hxx>

//! The placement of an assembly instance. Node TRANSFORM (100).
class XtGeom_Transform : public XtData_Object
{
  QRV_DEFINE_RTTI(XtGeom_Transform, XtData_Object)
public:
  int GetTypeNumber() const override { return 100; }
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! nine reals in stored order
  quorvane::handle<TColStd_HArray1OfReal> rotation_matrix;
  gp_XYZ translation_vector;
  double scale = 0.0;
};

#endif
