#ifndef DxfSat_MakeBody_HeaderFile
#define DxfSat_MakeBody_HeaderFile

#include "DxfData_MakeObject.h"

class DxfEnt_Body;

//! Writes a solid as a 3DSOLID and a shell as a BODY record whose embedded
//! ACIS data holds the shape, at the ACIS version of the drawing's DXF
//! version; null when write.dxf.acis.mode is Off, so that the shape goes out
//! through its faces.
class DxfSat_MakeBody : public DxfData_MakeObject
{
  QRV_DEFINE_RTTI(DxfSat_MakeBody, DxfData_MakeObject)
public:
  quorvane::handle<DxfSection_Object> TranslateShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                     const TopoDS_Shape& theShape) override;

  //! theRecord with theShape as its ACIS data, bound to theShape; the record
  //! already bound to theShape when there is one. Null, with nothing bound,
  //! when the ACIS translation lost any part of the shape: the caller then
  //! writes the shape in another way, so that nothing is dropped.
  static quorvane::handle<DxfSection_Object> Embed(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                   const TopoDS_Shape& theShape, const quorvane::handle<DxfEnt_Body>& theRecord);
};

#endif
