#ifndef DxfData_TranslateFace3d_HeaderFile
#define DxfData_TranslateFace3d_HeaderFile

#include "DxfData_TranslateObject.h"

//! 3DFACE records: the cell of their four corners (world coordinates) as a
//! face (a triangle when corners coincide, two triangles when the sides
//! cross, a bilinear patch when the corners are not in one plane), an edge
//! or a vertex.
class DxfData_TranslateFace3d : public DxfData_TranslateObject
{
  QRV_DEFINE_RTTI(DxfData_TranslateFace3d, DxfData_TranslateObject)
public:
  quorvane::handle<TColStd_HSequenceOfTransient> MakeGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                              const quorvane::handle<DxfSection_Object>& theRecord,
                                                              double& theThickness, gp_Dir& theExtrusion) override;
  TopoDS_Shape MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                         const quorvane::handle<DxfSection_Object>& theRecord) override;
};

#endif
