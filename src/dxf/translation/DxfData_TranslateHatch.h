#ifndef DxfData_TranslateHatch_HeaderFile
#define DxfData_TranslateHatch_HeaderFile

#include "DxfData_TranslateObject.h"

class DxfEnt_HatchBoundary;

//! Solid-fill HATCH records: planar faces in the hatch's plane. Every
//! boundary loop (edges, polyline path with bulges, or the records it is
//! associated with) becomes a closed wire; loops nest by containment, a
//! loop inside an odd number of others being a hole of the innermost, one
//! inside an even number a further face.
class DxfData_TranslateHatch : public DxfData_TranslateObject
{
  QRV_DEFINE_RTTI(DxfData_TranslateHatch, DxfData_TranslateObject)
public:
  //! Hatches have no geometry form: a null list.
  quorvane::handle<TColStd_HSequenceOfTransient> MakeGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                              const quorvane::handle<DxfSection_Object>& theRecord,
                                                              double& theThickness, gp_Dir& theExtrusion) override;
  TopoDS_Shape MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                         const quorvane::handle<DxfSection_Object>& theRecord) override;

  //! The curves of a loop given by edges or by a polyline path, in the
  //! hatch's own system (z = 0), lengths times theScale.
  static quorvane::handle<TColStd_HSequenceOfTransient> LoopCurves(const quorvane::handle<DxfEnt_HatchBoundary>& theLoop,
                                                                   const double theScale);
};

#endif
