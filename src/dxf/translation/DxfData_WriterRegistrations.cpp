// The writers of shapes and geometry, bound when a registry is first used.
#include "DxfData_MakeCurve.h"
#include "DxfData_MakeFace.h"
#include "DxfData_MakePolyline.h"
#include "DxfData_MakeShape.h"

#include <Geom2d_Curve.hxx>
#include <Geom2d_Geometry.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Point.hxx>
#include <Geom_Surface.hxx>
#include <TColStd_HArray1OfTransient.hxx>
#include <TColStd_HSequenceOfTransient.hxx>

void DxfData_RegisterBuiltInWriters()
{
  for (const quorvane::handle<Standard_Type>& aType : { QRV_TYPE(Geom_Point), QRV_TYPE(Geom_Curve), QRV_TYPE(Geom2d_Curve) })
    DxfData_MakeObject::RegisterTool(aType, new DxfData_MakeCurve());
  DxfData_MakeObject::RegisterTool(TopAbs_EDGE, new DxfData_MakeCurve());
  DxfData_MakeObject::RegisterTool(TopAbs_VERTEX, new DxfData_MakeCurve());
  DxfData_MakeObject::RegisterTool(QRV_TYPE(Geom_Surface), new DxfData_MakeFace());
  DxfData_MakeObject::RegisterTool(TopAbs_FACE, new DxfData_MakeFace());
  DxfData_MakeObject::RegisterTool(TopAbs_WIRE, new DxfData_MakePolyline());
  for (const quorvane::handle<Standard_Type>& aType : { QRV_TYPE(Geom_Geometry), QRV_TYPE(Geom2d_Geometry),
                                                        QRV_TYPE(TColStd_HArray1OfTransient), QRV_TYPE(TColStd_HSequenceOfTransient) })
    DxfData_MakeObject::RegisterTool(aType, new DxfData_MakeShape());
  for (const TopAbs_ShapeEnum aKind : { TopAbs_COMPOUND, TopAbs_COMPSOLID, TopAbs_SHAPE })
    DxfData_MakeObject::RegisterTool(aKind, new DxfData_MakeShape());
}
