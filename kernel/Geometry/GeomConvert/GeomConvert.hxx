#ifndef GeomConvert_HeaderFile
#define GeomConvert_HeaderFile

#include <Convert_ParameterisationType.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

//! Conversion of curves and surfaces into B-splines. Results span the source's
//! range and keep its point set: exactly (within 1e-9) for lines, conics,
//! Bezier and B-spline geometry and the swept and elementary surfaces; within
//! 1e-7 for conics under Convert_Polynomial.
class GeomConvert
{
public:
  //! The B-spline form of theC over its range. A trimmed curve converts its
  //! range only; a whole circle or ellipse gives a periodic B-spline; a
  //! B-spline gives a copy. Standard_DomainError "GeomConvert: <kind> has no
  //! B-spline form" for an unbounded curve (untrimmed line, parabola,
  //! hyperbola) and for offset curves.
  static quorvane::handle<Geom_BSplineCurve>
  CurveToBSplineCurve(const quorvane::handle<Geom_Curve>& theC,
                      const Convert_ParameterisationType theParameterisation = Convert_TgtThetaOver2);

  //! The B-spline form of theS over its bounds: planes and extrusions only
  //! when bounded (trimmed), elementary surfaces and revolutions exactly
  //! (rational in the angular directions), Bezier and B-spline surfaces
  //! exactly, an offset surface through its Surface() when it has one.
  //! Standard_DomainError "GeomConvert: <kind> has no B-spline form" otherwise.
  static quorvane::handle<Geom_BSplineSurface> SurfaceToBSplineSurface(const quorvane::handle<Geom_Surface>& theS);
};

#endif
