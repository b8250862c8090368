#include <GeomAPI_Interpolate.hxx>

#include <BSplCLib_Spline.pxx>
#include <GeomAPI_Fitting.pxx>
#include <StdFail_NotDone.hxx>


#include <cmath>

namespace
{
  //! Poles of the periodic B-spline of degree theDegree with simple knots
  //! theT (one period, theT.size() - 1 poles) through the rows of theData at
  //! theT[0..n-1]; false when the system is singular.
  bool solvePeriodic(const std::vector<double>& theT, const Eigen::MatrixXd& theData, const int theDegree,
                     Eigen::MatrixXd& thePoles)
  {
    const int m = int(theT.size()) - 1, d = theDegree;
    const double aPeriod = theT[size_t(m)] - theT[0];
    // Flat knots extended by periodicity, E[x] at anExt[anOffset + x].
    const int anOffset = d + 2;
    std::vector<double> anExt(size_t(m + 2 * anOffset + 1));
    for (int x = -anOffset; x <= m + anOffset; ++x)
    {
      const int q = int(std::floor(double(x) / m));
      anExt[size_t(anOffset + x)] = theT[size_t(x - q * m)] + q * aPeriod;
    }
    // Pole j carries the basis function that starts at E[j - d].
    std::vector<Eigen::Triplet<double>> aTriplets;
    std::vector<double> N(size_t(d + 1));
    for (int i = 0; i < m; ++i)
    {
      BSplCLib_Spline::BasisDers(anExt.data() + anOffset, i, d, theT[size_t(i)], 0, N.data());
      for (int a = 0; a <= d; ++a)
        if (N[size_t(a)] != 0.0)
          aTriplets.emplace_back(i, (i + a) % m, N[size_t(a)]);
    }
    return GeomAPI_Fitting::SolveSparse(aTriplets, m, theData, thePoles);
  }
}

GeomAPI_Interpolate::GeomAPI_Interpolate(const quorvane::handle<TColgp_HArray1OfPnt>& thePoints,
                                         const Standard_Boolean thePeriodic, const Standard_Real theTolerance)
    : myPoints(thePoints), myPeriodic(thePeriodic), myTolerance(theTolerance)
{
}

GeomAPI_Interpolate::GeomAPI_Interpolate(const quorvane::handle<TColgp_HArray1OfPnt>& thePoints,
                                         const quorvane::handle<TColStd_HArray1OfReal>& theParameters,
                                         const Standard_Boolean thePeriodic, const Standard_Real theTolerance)
    : myPoints(thePoints), myParameters(theParameters), myPeriodic(thePeriodic), myTolerance(theTolerance)
{
}

void GeomAPI_Interpolate::Perform()
{
  myCurve.Nullify();
  if (myPoints.IsNull() || !std::isfinite(myTolerance))
    return;
  std::vector<gp_XYZ> aP;
  aP.reserve(size_t(myPoints->Length()));
  for (int i = myPoints->Lower(); i <= myPoints->Upper(); ++i)
  {
    const gp_XYZ& p = myPoints->Value(i).XYZ();
    if (!std::isfinite(p.X()) || !std::isfinite(p.Y()) || !std::isfinite(p.Z()))
      return;
    aP.push_back(p);
  }
  // A closed list repeats its first point last: the period closes it anyway.
  if (myPeriodic && aP.size() >= 2 && (aP.back() - aP.front()).Modulus() <= myTolerance)
    aP.pop_back();
  const int m = int(aP.size());
  if (m < (myPeriodic ? 3 : 2))
    return;
  for (int i = 1; i <= (myPeriodic ? m : m - 1); ++i)
    if ((aP[size_t(i % m)] - aP[size_t(i - 1)]).Modulus() <= myTolerance)
      return;
  const int aNbParams = myPeriodic ? m + 1 : m;
  std::vector<double> aT;
  aT.reserve(size_t(aNbParams));
  if (!myParameters.IsNull())
  {
    if (myParameters->Length() != aNbParams)
      return;
    for (int i = 0; i < aNbParams; ++i)
    {
      const double t = myParameters->Value(myParameters->Lower() + i);
      if (!std::isfinite(t) || (i > 0 && !(t > aT.back())))
        return;
      aT.push_back(t);
    }
  }
  else
  {
    aT.push_back(0.0);
    for (int i = 1; i < aNbParams; ++i)
      aT.push_back(aT.back() + (aP[size_t(i % m)] - aP[size_t(i - 1)]).Modulus());
  }
  Eigen::MatrixXd aData(m, 3);
  for (int i = 0; i < m; ++i)
    aData.row(i) << aP[size_t(i)].X(), aP[size_t(i)].Y(), aP[size_t(i)].Z();
  const int d = std::min(3, m - 1);
  Eigen::MatrixXd aPoles;
  TColStd_Array1OfReal aKnots;
  TColStd_Array1OfInteger aMults;
  if (myPeriodic)
  {
    if (!solvePeriodic(aT, aData, d, aPoles))
      return;
    aKnots.Resize(1, m + 1, Standard_False);
    aMults.Resize(1, m + 1, Standard_False);
    for (int i = 0; i <= m; ++i)
    {
      aKnots(i + 1) = aT[size_t(i)];
      aMults(i + 1) = 1;
    }
  }
  else
  {
    const GeomAPI_Fitting::Knots aK = GeomAPI_Fitting::Knots::Interpolating(aT, d);
    if (!GeomAPI_Fitting::Solve(GeomAPI_Fitting::Basis(aT, aK), aData, aPoles))
      return;
    aKnots.Resize(1, int(aK.Values.size()), Standard_False);
    aMults.Resize(1, int(aK.Mults.size()), Standard_False);
    for (int i = 0; i < aKnots.Length(); ++i)
    {
      aKnots(i + 1) = aK.Values[size_t(i)];
      aMults(i + 1) = aK.Mults[size_t(i)];
    }
  }
  TColgp_Array1OfPnt aPoleArray(1, int(aPoles.rows()));
  for (int i = 0; i < aPoleArray.Length(); ++i)
    aPoleArray(i + 1).SetCoord(aPoles(i, 0), aPoles(i, 1), aPoles(i, 2));
  myCurve = new Geom_BSplineCurve(aPoleArray, aKnots, aMults, d, myPeriodic);
}

const quorvane::handle<Geom_BSplineCurve>& GeomAPI_Interpolate::Curve() const
{
  if (myCurve.IsNull())
    throw StdFail_NotDone("GeomAPI_Interpolate::Curve() - not done");
  return myCurve;
}
