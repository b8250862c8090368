#ifndef GeomFill_AppSurf_HeaderFile
#define GeomFill_AppSurf_HeaderFile

#include <GeomFill_Line.hxx>
#include <GeomFill_SectionGenerator.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

//! The surface of a loft: the B-spline surface through the sections of a
//! section generator, U along the sections (their common knots and degree)
//! and V across them. Each pole's track across the sections (in
//! homogeneous form for rational sections) is fitted at the sections'
//! parameters by one B-spline of degree theDegMin to theDegMax (at most
//! the number of sections less one), C2 where it has joins: a single span
//! where one keeps the tolerance, else spans split where it is missed,
//! up to interpolation. The parameters are the sections' own (known
//! parameters) or the mean distance between corresponding poles of
//! neighbouring sections, cumulated and normalised to [0, 1]. Sections of
//! one placement along a straight line (coaxial circles, say) give poles
//! on lines and so the exact cylinder or cone.
//!
//! Not done, rather than run long or wrong: degrees outside 1..25 or
//! theDegMin above theDegMax, a tolerance that is not finite or is
//! negative, negative iterations, a line whose point count is not the
//! generator's section count, fewer than two sections, a generator not
//! done, a section of no length (its control polygon 1e-7 or shorter), two
//! neighbouring sections at one place, known parameters that do not
//! increase, weights of the result that are not positive, or a fit that
//! misses the tolerance at a section.
class GeomFill_AppSurf
{
public:
  //! theNbIt and theTol2d are kept for the interface: the fit has no
  //! iterations of its own and the sections no curves in parameter spaces.
  GeomFill_AppSurf(Standard_Integer theDegMin, Standard_Integer theDegMax, Standard_Real theTol3d,
                   Standard_Real theTol2d, Standard_Integer theNbIt, Standard_Boolean theKnownParameters = Standard_False);

  //! theSpApprox asks for the fit through the sections described above;
  //! both values build it.
  void Perform(const quorvane::handle<GeomFill_Line>& theLine, GeomFill_SectionGenerator& theSections,
               Standard_Boolean theSpApprox = Standard_False);

  Standard_Boolean IsDone() const { return myDone; }

  //! The accessors below raise StdFail_NotDone when not done.
  Standard_Integer UDegree() const;
  Standard_Integer VDegree() const;
  Standard_Boolean IsRational() const;
  void SurfShape(Standard_Integer& theUDegree, Standard_Integer& theVDegree, Standard_Integer& theNbUPoles,
                 Standard_Integer& theNbVPoles, Standard_Integer& theNbUKnots, Standard_Integer& theNbVKnots) const;
  const TColgp_Array2OfPnt& SurfPoles() const;
  const TColStd_Array2OfReal& SurfWeights() const;
  const TColStd_Array1OfReal& SurfUKnots() const;
  const TColStd_Array1OfReal& SurfVKnots() const;
  const TColStd_Array1OfInteger& SurfUMults() const;
  const TColStd_Array1OfInteger& SurfVMults() const;
  //! The largest distance of the surface's poles at a section from the
  //! section's poles; theTol2d is 0.
  void TolReached(Standard_Real& theTol3d, Standard_Real& theTol2d) const;

private:
  void requireDone(const char* theMember) const;
  //! Parameters of the sections; empty when they cannot be had.
  std::vector<double> parameters(const GeomFill_SectionGenerator& theSections,
                                 const std::vector<TColgp_Array1OfPnt>& thePoles) const;

  Standard_Integer myDegMin;
  Standard_Integer myDegMax;
  Standard_Real myTol3d;
  Standard_Integer myNbIt;
  Standard_Boolean myKnownParameters;

  Standard_Boolean myDone = Standard_False;
  Standard_Boolean myIsRational = Standard_False;
  Standard_Integer myUDegree = 0;
  Standard_Integer myVDegree = 0;
  TColgp_Array2OfPnt myPoles;
  TColStd_Array2OfReal myWeights;
  TColStd_Array1OfReal myUKnots;
  TColStd_Array1OfReal myVKnots;
  TColStd_Array1OfInteger myUMults;
  TColStd_Array1OfInteger myVMults;
  Standard_Real myTolReached = 0.0;
};

#endif
