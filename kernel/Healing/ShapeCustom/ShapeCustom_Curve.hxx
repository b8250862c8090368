#ifndef ShapeCustom_Curve_HeaderFile
#define ShapeCustom_Curve_HeaderFile

#include <Geom_Curve.hxx>

//! Changes of the form of a curve.
class ShapeCustom_Curve
{
public:
  ShapeCustom_Curve() = default;
  explicit ShapeCustom_Curve(const quorvane::handle<Geom_Curve>& theC) : myCurve(theC) {}
  void Init(const quorvane::handle<Geom_Curve>& theC) { myCurve = theC; }

  //! A periodic B-spline of the same shape when the curve is a
  //! non-periodic B-spline whose first and last poles (and weights) meet
  //! within thePreci (0 or less: 1e-7; the ends are joined at their
  //! middle); null otherwise (the curve not closed within the precision,
  //! end multiplicities that forbid it, not a B-spline, already periodic,
  //! null or NaN). Never raises. With theSubstitute the curve given
  //! at construction is replaced by the result in place (its handle's
  //! object keeps its data otherwise).
  quorvane::handle<Geom_Curve> ConvertToPeriodic(const Standard_Boolean theSubstitute,
                                                const Standard_Real thePreci = -1.0);

private:
  quorvane::handle<Geom_Curve> myCurve;
};

#endif
