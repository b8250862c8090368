#ifndef XtGeom_BlendBound_HeaderFile
#define XtGeom_BlendBound_HeaderFile

#include "XtGeom_Surface.h"

//! The boundary surface of a blend. Node BLEND_BOUND (59).
class XtGeom_BlendBound : public XtGeom_Surface
{
  QRV_DEFINE_RTTI(XtGeom_BlendBound, XtGeom_Surface)
public:
  int GetTypeNumber() const override { return 59; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! which boundary of the blend
  int boundary = 0;
  //! the blend surface
  quorvane::handle<XtData_Object> blend;
};

#endif
