#ifndef Geom2dConvert_CompCurveToBSplineCurve_HeaderFile
#define Geom2dConvert_CompCurveToBSplineCurve_HeaderFile

#include <Convert_ParameterisationType.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BoundedCurve.hxx>

//! Joins bounded plane curves end to end into one B-spline curve, with the
//! rules of GeomConvert_CompCurveToBSplineCurve.
class Geom2dConvert_CompCurveToBSplineCurve
{
public:
  //! An empty composite; the first Add sets it.
  explicit Geom2dConvert_CompCurveToBSplineCurve(
      const Convert_ParameterisationType theParameterisation = Convert_TgtThetaOver2);
  //! A composite started on theBasisCurve (converted with theParameterisation).
  explicit Geom2dConvert_CompCurveToBSplineCurve(
      const quorvane::handle<Geom2d_BoundedCurve>& theBasisCurve,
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
  Standard_Boolean Add(const quorvane::handle<Geom2d_BoundedCurve>& theNewCurve, const Standard_Real theTolerance,
                       const Standard_Boolean theAfter = Standard_False,
                       const Standard_Boolean theWithRatio = Standard_True, const Standard_Integer theMinM = 0);

  //! The composite (a copy); null while empty.
  quorvane::handle<Geom2d_BSplineCurve> BSplineCurve() const;
  //! Empties the composite.
  void Clear();

private:
  quorvane::handle<Geom2d_BSplineCurve> myCurve;
  Convert_ParameterisationType myType;
};

#endif
