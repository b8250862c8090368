#ifndef XtGeom_Surface_HeaderFile
#define XtGeom_Surface_HeaderFile

#include "XtGeom_Geometry.h"

//! The base of the surfaces.
class XtGeom_Surface : public XtGeom_Geometry
{
  QRV_DEFINE_RTTI(XtGeom_Surface, XtGeom_Geometry)
public:
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! "+" as stored, "-" reversed
  char sense = '+';
};

#endif
