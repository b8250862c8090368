#ifndef GeomPlate_MakeApprox_HeaderFile
#define GeomPlate_MakeApprox_HeaderFile

#include <AdvApp2Var_Criterion.hxx>
#include <GeomAbs_Shape.hxx>
#include <GeomPlate_Surface.hxx>
#include <Geom_BSplineSurface.hxx>

//! The B-spline surface approximating a plate over its domain enlarged
//! about its centre by theEnlargeCoeff: degree theDgMax in both directions
//! (lowered to 25), theContinuity at the joins (C0, C1, C2; above counts as
//! C2, and never more than degree - 1), least squares on a grid of the
//! plate's points. The domain is cut into 1, 2, ... theNbMax even spans a
//! direction until the surface keeps theTol3d (measured on a finer grid)
//! and the criterion; the last one tried is kept otherwise, its errors
//! reported.
//!
//! Not done (Surface() null): a null plate, theTol3d negative or not
//! finite, theNbMax outside 1..20, theDgMax below 1, theEnlargeCoeff
//! below 1 or above 10 or not finite, a point of the plate that is not
//! finite.
class GeomPlate_MakeApprox
{
public:
  GeomPlate_MakeApprox(const quorvane::handle<GeomPlate_Surface>& theSurfPlate,
                       const AdvApp2Var_Criterion& thePlateCrit, Standard_Real theTol3d, Standard_Integer theNbMax,
                       Standard_Integer theDgMax, GeomAbs_Shape theContinuity = GeomAbs_C1,
                       Standard_Real theEnlargeCoeff = 1.1);

  //! The approximation; null when not done.
  const quorvane::handle<Geom_BSplineSurface>& Surface() const { return mySurface; }
  //! The largest distance from the plate measured.
  Standard_Real ApproxError() const { return myApproxError; }
  //! The criterion's value on the surface.
  Standard_Real CriterionError() const { return myCriterionError; }

private:
  quorvane::handle<Geom_BSplineSurface> mySurface;
  Standard_Real myApproxError = 0.0;
  Standard_Real myCriterionError = 0.0;
};

#endif
