#ifndef GeomConvert_CompCurveToBSplineCurve_HeaderFile
#define GeomConvert_CompCurveToBSplineCurve_HeaderFile

#include <Convert_ParameterisationType.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BoundedCurve.hxx>

//! Joins bounded curves end to end into one B-spline curve.
class GeomConvert_CompCurveToBSplineCurve
{
public:
  //! An empty composite; the first Add sets it.
  explicit GeomConvert_CompCurveToBSplineCurve(
      const Convert_ParameterisationType theParameterisation = Convert_TgtThetaOver2);
  //! A composite started on theBasisCurve (converted with theParameterisation).
  explicit GeomConvert_CompCurveToBSplineCurve(
      const quorvane::handle<Geom_BoundedCurve>& theBasisCurve,
      const Convert_ParameterisationType theParameterisation = Convert_TgtThetaOver2);

  //! Joins theNewCurve (converted to a B-spline) where an end of it lies
  //! within theTolerance of an end of the composite: appended when it meets
  //! the composite's end, prepended when it meets its start, reversed when
  //! only its other end meets. With theAfter only the composite's end is
  //! tried. The lower degree is raised to the higher one; with theWithRatio
  //! the new piece's knots are scaled so that the parametric speeds match at
  //! the junction, otherwise only shifted (its knot spacing kept). The
  //! junction knot keeps multiplicity degree, lowered down to theMinM where
  //! the result stays within theTolerance. False, the composite unchanged,
  //! when no end meets; true on an empty composite.
  Standard_Boolean Add(const quorvane::handle<Geom_BoundedCurve>& theNewCurve, const Standard_Real theTolerance,
                       const Standard_Boolean theAfter = Standard_False,
                       const Standard_Boolean theWithRatio = Standard_True, const Standard_Integer theMinM = 0);

  //! The composite (a copy); null while empty.
  quorvane::handle<Geom_BSplineCurve> BSplineCurve() const;
  //! Empties the composite.
  void Clear();

private:
  quorvane::handle<Geom_BSplineCurve> myCurve;
  Convert_ParameterisationType myType;
};

#endif
