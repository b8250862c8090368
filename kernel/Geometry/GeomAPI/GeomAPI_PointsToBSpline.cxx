#include <GeomAPI_PointsToBSpline.hxx>

#include <GeomAPI_Fitting.pxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>

#include <cmath>

namespace
{
  quorvane::handle<Geom_BSplineCurve> fit(const TColgp_Array1OfPnt& thePoints, const TColStd_Array1OfReal* theParams,
                                          const Standard_Integer theDegMin, const Standard_Integer theDegMax,
                                          const GeomAbs_Shape theContinuity, const Standard_Real theTol3D)
  {
    if (theDegMin > theDegMax || theDegMax < 1 || !std::isfinite(theTol3D))
      return nullptr;
    if (theParams != nullptr && theParams->Length() != thePoints.Length())
      return nullptr;
    std::vector<double> aT;
    std::vector<gp_XYZ> aKept;
    for (int i = 0; i < thePoints.Length(); ++i)
    {
      const gp_XYZ& p = thePoints.Value(thePoints.Lower() + i).XYZ();
      if (!std::isfinite(p.X()) || !std::isfinite(p.Y()) || !std::isfinite(p.Z()))
        return nullptr;
      if (theParams != nullptr)
      {
        const double t = theParams->Value(theParams->Lower() + i);
        if (!std::isfinite(t) || (i > 0 && !(t > theParams->Value(theParams->Lower() + i - 1))))
          return nullptr;
      }
      if (!aKept.empty() && (p - aKept.back()).Modulus() <= Precision::Confusion())
        continue;
      aKept.push_back(p);
      if (theParams != nullptr)
        aT.push_back(theParams->Value(theParams->Lower() + i));
    }
    const int n = int(aKept.size());
    if (n < 2)
      return nullptr;
    Eigen::MatrixXd aData(n, 3);
    for (int i = 0; i < n; ++i)
      aData.row(i) << aKept[size_t(i)].X(), aKept[size_t(i)].Y(), aKept[size_t(i)].Z();
    if (theParams == nullptr)
      aT = GeomAPI_Fitting::ChordParameters(aData, false);
    // Points so far apart that their chords overflow have no parameters.
    if (aT.size() != size_t(n))
      return nullptr;
    const int aDegMax = std::min(theDegMax, n - 1);
    const int aDegMin = std::max(1, std::min(theDegMin, aDegMax));
    GeomAPI_Fitting::Knots aK;
    Eigen::MatrixXd aPoles;
    if (!GeomAPI_Fitting::Approximate(aT, aData, aDegMin, aDegMax, GeomAPI_Fitting::Order(theContinuity),
                                      std::max(0.0, theTol3D), aK, aPoles))
      return nullptr;
    TColgp_Array1OfPnt aP(1, int(aPoles.rows()));
    for (int i = 0; i < aP.Length(); ++i)
      aP(i + 1).SetCoord(aPoles(i, 0), aPoles(i, 1), aPoles(i, 2));
    TColStd_Array1OfReal aKnots(1, int(aK.Values.size()));
    TColStd_Array1OfInteger aMults(1, int(aK.Mults.size()));
    for (int i = 0; i < aKnots.Length(); ++i)
    {
      aKnots(i + 1) = aK.Values[size_t(i)];
      aMults(i + 1) = aK.Mults[size_t(i)];
    }
    return new Geom_BSplineCurve(aP, aKnots, aMults, aK.Degree);
  }
}

GeomAPI_PointsToBSpline::GeomAPI_PointsToBSpline(const TColgp_Array1OfPnt& thePoints, const Standard_Integer theDegMin,
                                                 const Standard_Integer theDegMax, const GeomAbs_Shape theContinuity,
                                                 const Standard_Real theTol3D)
{
  Init(thePoints, theDegMin, theDegMax, theContinuity, theTol3D);
}

GeomAPI_PointsToBSpline::GeomAPI_PointsToBSpline(const TColgp_Array1OfPnt& thePoints,
                                                 const TColStd_Array1OfReal& theParameters,
                                                 const Standard_Integer theDegMin, const Standard_Integer theDegMax,
                                                 const GeomAbs_Shape theContinuity, const Standard_Real theTol3D)
{
  Init(thePoints, theParameters, theDegMin, theDegMax, theContinuity, theTol3D);
}

void GeomAPI_PointsToBSpline::Init(const TColgp_Array1OfPnt& thePoints, const Standard_Integer theDegMin,
                                   const Standard_Integer theDegMax, const GeomAbs_Shape theContinuity,
                                   const Standard_Real theTol3D)
{
  myCurve = fit(thePoints, nullptr, theDegMin, theDegMax, theContinuity, theTol3D);
}

void GeomAPI_PointsToBSpline::Init(const TColgp_Array1OfPnt& thePoints, const TColStd_Array1OfReal& theParameters,
                                   const Standard_Integer theDegMin, const Standard_Integer theDegMax,
                                   const GeomAbs_Shape theContinuity, const Standard_Real theTol3D)
{
  myCurve = fit(thePoints, &theParameters, theDegMin, theDegMax, theContinuity, theTol3D);
}

const quorvane::handle<Geom_BSplineCurve>& GeomAPI_PointsToBSpline::Curve() const
{
  if (myCurve.IsNull())
    throw StdFail_NotDone("GeomAPI_PointsToBSpline::Curve() - not done");
  return myCurve;
}
