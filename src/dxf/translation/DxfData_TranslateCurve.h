#ifndef DxfData_TranslateCurve_HeaderFile
#define DxfData_TranslateCurve_HeaderFile

#include "DxfData_TranslateObject.h"

class DxfEnt_Circle;
class DxfEnt_Ellipse;
class DxfEnt_Line;
class DxfEnt_Ray;
class DxfEnt_Spline;
class DxfEnt_XLine;

//! POINT, LINE, CIRCLE, ARC, ELLIPSE, SPLINE, RAY and XLINE records as one
//! point or curve each, in world coordinates and model units.
class DxfData_TranslateCurve : public DxfData_TranslateObject
{
  QRV_DEFINE_RTTI(DxfData_TranslateCurve, DxfData_TranslateObject)
public:
  quorvane::handle<TColStd_HSequenceOfTransient> MakeGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                              const quorvane::handle<DxfSection_Object>& theRecord,
                                                              double& theThickness, gp_Dir& theExtrusion) override;

  //! Each a list of one curve, or null when the record gives none.
  static quorvane::handle<TColStd_HSequenceOfTransient> MakeCircle(const quorvane::handle<DxfEnt_Circle>& theCircle, const double theScale);
  static quorvane::handle<TColStd_HSequenceOfTransient> MakeLine(const quorvane::handle<DxfEnt_Line>& theLine, const double theScale);
  static quorvane::handle<TColStd_HSequenceOfTransient> MakeXLine(const quorvane::handle<DxfEnt_XLine>& theLine, const double theScale);
  static quorvane::handle<TColStd_HSequenceOfTransient> MakeRay(const quorvane::handle<DxfEnt_Ray>& theRay, const double theScale);
  static quorvane::handle<TColStd_HSequenceOfTransient> MakeEllipse(const quorvane::handle<DxfEnt_Ellipse>& theEllipse, const double theScale);
  static quorvane::handle<TColStd_HSequenceOfTransient> MakeSpline(const quorvane::handle<DxfEnt_Spline>& theSpline, const double theScale);
};

#endif
