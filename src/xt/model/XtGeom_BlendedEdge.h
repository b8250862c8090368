#ifndef XtGeom_BlendedEdge_HeaderFile
#define XtGeom_BlendedEdge_HeaderFile

#include "XtGeom_Surface.h"
#include "XtData_HArray1OfObject.h"
#include <TColStd_HArray1OfReal.hxx>

//! A rolling-ball blend between two surfaces along a spine. Node BLENDED_EDGE (56).
class XtGeom_BlendedEdge : public XtGeom_Surface
{
  QRV_DEFINE_RTTI(XtGeom_BlendedEdge, XtGeom_Surface)
public:
  int GetTypeNumber() const override { return 56; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! the two supporting surfaces
  quorvane::handle<XtData_HArray1OfObject> surface;
  //! the two radii
  quorvane::handle<TColStd_HArray1OfReal> range;
  //! the spine curve
  quorvane::handle<XtData_Object> spine;
  //! the LIMIT at the start
  quorvane::handle<XtData_Object> start;
  //! the LIMIT at the end
  quorvane::handle<XtData_Object> end;
};

#endif
