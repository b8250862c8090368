#include <Geom2d_BSplineCurve.hxx>

#define BSPL_CURVE Geom2d_BSplineCurve
#define BSPL_NAME "Geom2d_BSplineCurve"
#define BSPL_PNT gp_Pnt2d
#define BSPL_VEC gp_Vec2d
#define BSPL_TRSF gp_Trsf2d
#define BSPL_ARRAY TColgp_Array1OfPnt2d
#define BSPL_HARRAY TColgp_HArray1OfPnt2d
#define BSPL_GEOMETRY Geom2d_Geometry
#include <BSplCLib_BSplineCurve.gxx>
