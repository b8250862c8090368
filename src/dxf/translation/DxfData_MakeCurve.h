#ifndef DxfData_MakeCurve_HeaderFile
#define DxfData_MakeCurve_HeaderFile

#include "DxfData_MakeObject.h"

//! Writes vertices, edges, kernel curves and points as POINT, LINE, XLINE,
//! CIRCLE, ARC, ELLIPSE and SPLINE records, in world coordinates.
class DxfData_MakeCurve : public DxfData_MakeObject
{
  QRV_DEFINE_RTTI(DxfData_MakeCurve, DxfData_MakeObject)
public:
  //! A vertex as a POINT, an edge as the record of its curve cut to the edge.
  quorvane::handle<DxfSection_Object> TranslateShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                     const TopoDS_Shape& theShape) override;
  //! A 3D or 2D curve or point; 2D ones lie in the XY plane.
  quorvane::handle<DxfSection_Object> TranslateGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                        const quorvane::handle<Standard_Transient>& theGeometry) override;

  //! A LINE of a trimmed line, an XLINE of an unbounded one.
  quorvane::handle<DxfSection_Object> GetLine(const quorvane::handle<Standard_Transient>& theGeometry, const bool theIs2d) const;
  //! A CIRCLE, or an ARC of a trimmed circle.
  quorvane::handle<DxfSection_Object> GetCircle(const quorvane::handle<Standard_Transient>& theGeometry, const bool theIs2d) const;
  quorvane::handle<DxfSection_Object> GetEllipse(const quorvane::handle<Standard_Transient>& theGeometry, const bool theIs2d) const;
  quorvane::handle<DxfSection_Object> GetPoint(const quorvane::handle<Standard_Transient>& theGeometry, const bool theIs2d) const;
  //! Any other curve as the SPLINE of its B-spline form; null when it has none.
  quorvane::handle<DxfSection_Object> GetSpline(const quorvane::handle<Standard_Transient>& theGeometry, const bool theIs2d) const;
};

#endif
