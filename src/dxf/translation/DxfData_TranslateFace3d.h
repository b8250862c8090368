#ifndef DxfData_TranslateFace3d_HeaderFile
#define DxfData_TranslateFace3d_HeaderFile

#include "DxfData_TranslateObject.h"

#include <NCollection_Sequence.hxx>
#include <gp_Pnt.hxx>

//! 3DFACE records: the cell of their four corners as a face (a triangle
//! when corners coincide, two triangles when the sides cross, a bilinear
//! patch when the corners are not in one plane), an edge or a vertex.
class DxfData_TranslateFace3d : public DxfData_TranslateObject
{
  QRV_DEFINE_RTTI(DxfData_TranslateFace3d, DxfData_TranslateObject)
public:
  quorvane::handle<TColStd_HSequenceOfTransient> MakeGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                              const quorvane::handle<DxfSection_Object>& theRecord,
                                                              double& theThickness, gp_Dir& theExtrusion) override;
  TopoDS_Shape MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                         const quorvane::handle<DxfSection_Object>& theRecord) override;

  //! The distinct corners of a cell, in order: a corner within 1e-6 of the
  //! one before it (or of the first, for the last) is dropped.
  static NCollection_Sequence<gp_Pnt> DistinctCorners(const gp_Pnt theCorners[4]);
  //! The shape of a cell of four corners, as above.
  static TopoDS_Shape CellShape(const gp_Pnt theCorners[4]);
};

#endif
