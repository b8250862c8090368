#ifndef GeomAbs_CurveType_HeaderFile
#define GeomAbs_CurveType_HeaderFile

//! Kinds of curves as adaptors report them (Adaptor3d_Curve::GetType,
//! Adaptor2d_Curve2d::GetType). The values are stable: callers compare with
//! the numbers.
enum GeomAbs_CurveType : int
{
  GeomAbs_Line = 0,
  GeomAbs_Circle = 1,
  GeomAbs_Ellipse = 2,
  GeomAbs_Hyperbola = 3,
  GeomAbs_Parabola = 4,
  GeomAbs_BezierCurve = 5,
  GeomAbs_BSplineCurve = 6,
  GeomAbs_OffsetCurve = 7,
  GeomAbs_OtherCurve = 8
};

#endif
