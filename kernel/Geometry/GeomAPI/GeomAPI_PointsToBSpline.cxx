#include <GeomAPI_PointsToBSpline.hxx>

#include <Standard_NotImplemented.hxx>

GeomAPI_PointsToBSpline::GeomAPI_PointsToBSpline(const TColgp_Array1OfPnt& thePoints, const Standard_Integer theDegMin,
                                                 const Standard_Integer theDegMax, const GeomAbs_Shape theContinuity,
                                                 const Standard_Real theTol3D)
{
  throw Standard_NotImplemented("GeomAPI_PointsToBSpline::GeomAPI_PointsToBSpline");
}

GeomAPI_PointsToBSpline::GeomAPI_PointsToBSpline(const TColgp_Array1OfPnt& thePoints,
                                                 const TColStd_Array1OfReal& theParameters,
                                                 const Standard_Integer theDegMin, const Standard_Integer theDegMax,
                                                 const GeomAbs_Shape theContinuity, const Standard_Real theTol3D)
{
  throw Standard_NotImplemented("GeomAPI_PointsToBSpline::GeomAPI_PointsToBSpline");
}

void GeomAPI_PointsToBSpline::Init(const TColgp_Array1OfPnt& thePoints, const Standard_Integer theDegMin,
                                   const Standard_Integer theDegMax, const GeomAbs_Shape theContinuity,
                                   const Standard_Real theTol3D)
{
  throw Standard_NotImplemented("GeomAPI_PointsToBSpline::Init");
}

void GeomAPI_PointsToBSpline::Init(const TColgp_Array1OfPnt& thePoints, const TColStd_Array1OfReal& theParameters,
                                   const Standard_Integer theDegMin, const Standard_Integer theDegMax,
                                   const GeomAbs_Shape theContinuity, const Standard_Real theTol3D)
{
  throw Standard_NotImplemented("GeomAPI_PointsToBSpline::Init");
}

const quorvane::handle<Geom_BSplineCurve>& GeomAPI_PointsToBSpline::Curve() const
{
  throw Standard_NotImplemented("GeomAPI_PointsToBSpline::Curve");
}
