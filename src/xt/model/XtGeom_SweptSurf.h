#ifndef XtGeom_SweptSurf_HeaderFile
#define XtGeom_SweptSurf_HeaderFile

#include "XtGeom_Surface.h"
#include <gp_XYZ.hxx>

//! A curve swept along a direction. Node SWEPT_SURF (67).
class XtGeom_SweptSurf : public XtGeom_Surface
{
  QRV_DEFINE_RTTI(XtGeom_SweptSurf, XtGeom_Surface)
public:
  int GetTypeNumber() const override { return 67; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! the swept curve
  quorvane::handle<XtData_Object> section;
  //! the sweep direction
  gp_XYZ sweep;
};

#endif
