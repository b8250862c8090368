#ifndef DxfData_TranslateTrace_HeaderFile
#define DxfData_TranslateTrace_HeaderFile

#include "DxfData_TranslateObject.h"

//! TRACE and SOLID records: the filled area of their three or four corners
//! (entity coordinates, along the outline first, second, fourth, third) as
//! the cell the corners make in world coordinates, extruded into a prism
//! along the extrusion direction when the record has a thickness.
class DxfData_TranslateTrace : public DxfData_TranslateObject
{
  QRV_DEFINE_RTTI(DxfData_TranslateTrace, DxfData_TranslateObject)
public:
  quorvane::handle<TColStd_HSequenceOfTransient> MakeGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                              const quorvane::handle<DxfSection_Object>& theRecord,
                                                              double& theThickness, gp_Dir& theExtrusion) override;
  TopoDS_Shape MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                         const quorvane::handle<DxfSection_Object>& theRecord) override;
};

#endif
