#ifndef DxfData_MakeFace_HeaderFile
#define DxfData_MakeFace_HeaderFile

#include "DxfData_MakeObject.h"

//! Writes a face (or a surface, as the face of its bounds). With
//! write.dxf.acis.mode On, a face on a surface is a REGION holding it as
//! embedded ACIS data; otherwise, or when ACIS cannot hold it whole: a TRACE when it
//! is a planar triangle or quadrilateral of straight edges without holes, a
//! 3DFACE when it is such a polygon on a B-spline surface that its corners'
//! bilinear patch follows within the write deflection, a polyface mesh
//! otherwise (always for faces without surface).
class DxfData_MakeFace : public DxfData_MakeObject
{
  QRV_DEFINE_RTTI(DxfData_MakeFace, DxfData_MakeObject)
public:
  quorvane::handle<DxfSection_Object> TranslateShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                     const TopoDS_Shape& theShape) override;
  quorvane::handle<DxfSection_Object> TranslateGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                        const quorvane::handle<Standard_Transient>& theGeometry) override;
};

//! A face as a 3DFACE of its corners, or null when its corners do not
//! stand for it (see DxfData_MakeFace).
class DxfData_MakeFace3d : public DxfData_MakeObject
{
  QRV_DEFINE_RTTI(DxfData_MakeFace3d, DxfData_MakeObject)
public:
  quorvane::handle<DxfSection_Object> TranslateShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                     const TopoDS_Shape& theShape) override;
};

//! A planar face as a TRACE in the entity system of its plane's normal;
//! the 3DFACE when the face is not planar; null when neither stands for it.
class DxfData_MakeTrace : public DxfData_MakeObject
{
  QRV_DEFINE_RTTI(DxfData_MakeTrace, DxfData_MakeObject)
public:
  quorvane::handle<DxfSection_Object> TranslateShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                     const TopoDS_Shape& theShape) override;
};

#endif
