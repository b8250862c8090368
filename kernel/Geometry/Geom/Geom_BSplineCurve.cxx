#include <Geom_BSplineCurve.hxx>

#define BSPL_CURVE Geom_BSplineCurve
#define BSPL_NAME "Geom_BSplineCurve"
#define BSPL_PNT gp_Pnt
#define BSPL_VEC gp_Vec
#define BSPL_TRSF gp_Trsf
#define BSPL_ARRAY TColgp_Array1OfPnt
#define BSPL_HARRAY TColgp_HArray1OfPnt
#define BSPL_GEOMETRY Geom_Geometry
#include <BSplCLib_BSplineCurve.gxx>
