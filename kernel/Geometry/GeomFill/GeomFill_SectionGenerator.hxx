#ifndef GeomFill_SectionGenerator_HeaderFile
#define GeomFill_SectionGenerator_HeaderFile

#include <GeomFill_Profiler.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

//! The sections of a loft, made compatible (GeomFill_Profiler) and handed
//! to the loft's approximation (GeomFill_AppSurf) one by one: section P of
//! the loft is the P-th curve added.
class GeomFill_SectionGenerator : public GeomFill_Profiler
{
public:
  GeomFill_SectionGenerator() = default;

  //! Parameters of the sections along the loft, one per section in
  //! increasing order; without them the approximation chooses its own.
  void SetParam(const quorvane::handle<TColStd_HArray1OfReal>& theParams) { myParams = theParams; }
  const quorvane::handle<TColStd_HArray1OfReal>& Params() const { return myParams; }

  //! The form every section shares: poles, knots, degree and curves in
  //! parameter spaces (none here). Raises StdFail_NotDone when not done.
  void GetShape(Standard_Integer& theNbPoles, Standard_Integer& theNbKnots, Standard_Integer& theDegree,
                Standard_Integer& theNbPoles2d) const;
  void Knots(TColStd_Array1OfReal& theKnots) const;
  void Mults(TColStd_Array1OfInteger& theMults) const;

  //! Poles and weights of section theP (1..NbSections()); thePoles2d is
  //! left as it is. Raises StdFail_NotDone when not done and
  //! Standard_OutOfRange for a section the generator does not hold.
  void Section(Standard_Integer theP, TColgp_Array1OfPnt& thePoles, TColgp_Array1OfPnt2d& thePoles2d,
               TColStd_Array1OfReal& theWeights) const;

  //! The parameter of section theP along the loft: the one set, else theP.
  Standard_Real Parameter(Standard_Integer theP) const;

private:
  quorvane::handle<TColStd_HArray1OfReal> myParams;
};

#endif
