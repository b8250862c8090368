#ifndef GeomAPI_PointsToBSplineSurface_HeaderFile
#define GeomAPI_PointsToBSplineSurface_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>

//! A B-spline surface approximating a grid of points: point (i, j) lies
//! within theTol3D of the surface at (u_i, v_j), rows running in u and
//! columns in v. u_i is the chord length along the columns averaged over
//! them and v_j along the rows averaged over them, both normalised to
//! [0, 1], so the grid's corners are the surface's corners (a 2 x 2 grid
//! gives the bilinear patch, corner (1, 2) at (0, 1)). Degrees and
//! continuity follow GeomAPI_PointsToBSpline in each direction, lowered to
//! what the rows and columns allow. Not done for fewer than 2 rows or
//! columns, a NaN or infinite point, a row or column whose points all
//! coincide, theDegMin > theDegMax, theDegMax < 1.
class GeomAPI_PointsToBSplineSurface
{
public:
  GeomAPI_PointsToBSplineSurface() = default;
  GeomAPI_PointsToBSplineSurface(const TColgp_Array2OfPnt& thePoints, const Standard_Integer theDegMin = 3,
                                 const Standard_Integer theDegMax = 8, const GeomAbs_Shape theContinuity = GeomAbs_C2,
                                 const Standard_Real theTol3D = 1.0e-3);

  void Init(const TColgp_Array2OfPnt& thePoints, const Standard_Integer theDegMin = 3,
            const Standard_Integer theDegMax = 8, const GeomAbs_Shape theContinuity = GeomAbs_C2,
            const Standard_Real theTol3D = 1.0e-3);

  Standard_Boolean IsDone() const { return !mySurface.IsNull(); }
  //! The surface; StdFail_NotDone "GeomAPI_PointsToBSplineSurface::Surface() - not done".
  const quorvane::handle<Geom_BSplineSurface>& Surface() const;
  operator quorvane::handle<Geom_BSplineSurface>() const { return Surface(); }

private:
  quorvane::handle<Geom_BSplineSurface> mySurface;
};

#endif
