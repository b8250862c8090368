#ifndef XtGeom_OffsetSurf_HeaderFile
#define XtGeom_OffsetSurf_HeaderFile

#include "XtGeom_Surface.h"

//! A surface offset from another. Node OFFSET_SURF (60).
class XtGeom_OffsetSurf : public XtGeom_Surface
{
  QRV_DEFINE_RTTI(XtGeom_OffsetSurf, XtGeom_Surface)
public:
  int GetTypeNumber() const override { return 60; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! the base surface
  quorvane::handle<XtData_Object> surface;
  //! the offset distance
  double offset = 0.0;
  double scale = 0.0;
};

#endif
