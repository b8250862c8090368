#ifndef XtGeom_BSurface_HeaderFile
#define XtGeom_BSurface_HeaderFile

#include "XtGeom_Surface.h"

//! A B-spline surface; its data are in the NURBS_SURF. Node B_SURFACE (124).
class XtGeom_BSurface : public XtGeom_Surface
{
  QRV_DEFINE_RTTI(XtGeom_BSurface, XtGeom_Surface)
public:
  int GetTypeNumber() const override { return 124; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! the NURBS_SURF
  quorvane::handle<XtData_Object> nurbs;
};

#endif
