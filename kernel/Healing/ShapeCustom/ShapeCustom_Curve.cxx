#include <ShapeCustom_Curve.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Standard_Failure.hxx>

#include <cmath>

quorvane::handle<Geom_Curve> ShapeCustom_Curve::ConvertToPeriodic(const Standard_Boolean theSubstitute,
                                                                 const Standard_Real thePreci)
{
  const quorvane::handle<Geom_BSplineCurve> aSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(myCurve);
  if (aSpline.IsNull() || aSpline->IsPeriodic() || aSpline->NbPoles() < 3)
    return nullptr;
  const Standard_Real aPreci = thePreci > 0.0 ? thePreci : 1.0e-7;
  try
  {
    const Standard_Integer aLast = aSpline->NbPoles();
    const gp_Pnt aP1 = aSpline->Pole(1), aPn = aSpline->Pole(aLast);
    // NaN poles fail this test too.
    if (!(aP1.Distance(aPn) <= aPreci) || std::fabs(aSpline->Weight(1) - aSpline->Weight(aLast)) > 1.0e-12)
      return nullptr;
    quorvane::handle<Geom_BSplineCurve> aCopy = quorvane::handle<Geom_BSplineCurve>::DownCast(aSpline->Copy());
    // The ends meet at their middle, which moves the curve by at most half
    // the gap, within the precision asked.
    const gp_Pnt aMid((aP1.XYZ() + aPn.XYZ()) * 0.5);
    aCopy->SetPole(1, aMid);
    aCopy->SetPole(aLast, aMid);
    aCopy->SetPeriodic();
    if (!aCopy->IsPeriodic())
      return nullptr;
    if (theSubstitute)
      myCurve = aCopy;
    return aCopy;
  }
  catch (const Standard_Failure&)
  {
    return nullptr;
  }
}
