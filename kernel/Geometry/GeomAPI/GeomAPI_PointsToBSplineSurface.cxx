#include <GeomAPI_PointsToBSplineSurface.hxx>

#include <Standard_NotImplemented.hxx>

GeomAPI_PointsToBSplineSurface::GeomAPI_PointsToBSplineSurface(const TColgp_Array2OfPnt& thePoints,
                                                               const Standard_Integer theDegMin,
                                                               const Standard_Integer theDegMax,
                                                               const GeomAbs_Shape theContinuity,
                                                               const Standard_Real theTol3D)
{
  throw Standard_NotImplemented("GeomAPI_PointsToBSplineSurface::GeomAPI_PointsToBSplineSurface");
}

void GeomAPI_PointsToBSplineSurface::Init(const TColgp_Array2OfPnt& thePoints, const Standard_Integer theDegMin,
                                          const Standard_Integer theDegMax, const GeomAbs_Shape theContinuity,
                                          const Standard_Real theTol3D)
{
  throw Standard_NotImplemented("GeomAPI_PointsToBSplineSurface::Init");
}

const quorvane::handle<Geom_BSplineSurface>& GeomAPI_PointsToBSplineSurface::Surface() const
{
  throw Standard_NotImplemented("GeomAPI_PointsToBSplineSurface::Surface");
}
