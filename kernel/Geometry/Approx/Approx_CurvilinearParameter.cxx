#include <Approx_CurvilinearParameter.hxx>

#include <AdvApprox_ApproxAFunction.hxx>
#include <Approx_Breaks.pxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Standard_Real.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
  //! Pieces of the arc-length table: enough that a piece holds no more than
  //! a gentle turn of a curve sampled by its own intervals, few enough that
  //! the table costs little against the approximation.
  constexpr int THE_NB_PIECES = 64;
  constexpr int THE_MAX_PIECES = 1000;
  //! Steps of the search of one arc length's parameter.
  constexpr int THE_MAX_STEPS = 100;
  constexpr double THE_LENGTH_TOL = 1.0e-12;

  //! The arc length of a curve as a table of parameters and cumulated
  //! lengths, and the parameter of an arc length by safeguarded Newton steps.
  class ArcLength
  {
  public:
    explicit ArcLength(const Adaptor3d_Curve& theCurve) : myCurve(theCurve) {}

    //! False when the length is not finite or vanishes.
    bool Build(const std::vector<double>& theBreaks)
    {
      const double aFirst = myCurve.FirstParameter(), aLast = myCurve.LastParameter();
      // Every break of continuity is a table entry; even pieces in between.
      std::vector<double> aKnots{aFirst};
      std::vector<double> aStops(theBreaks);
      aStops.push_back(aLast);
      const int aPerSpan = std::max(1, THE_NB_PIECES / int(aStops.size()));
      double aPrev = aFirst;
      for (const double aStop : aStops)
      {
        for (int k = 1; k <= aPerSpan; ++k)
          aKnots.push_back(aPrev + (aStop - aPrev) * double(k) / double(aPerSpan));
        aKnots.back() = aStop;
        aPrev = aStop;
      }
      myParams = aKnots;
      myLengths.assign(myParams.size(), 0.0);
      for (size_t k = 1; k < myParams.size(); ++k)
      {
        const double aPiece = GCPnts_AbscissaPoint::Length(myCurve, myParams[k - 1], myParams[k], THE_LENGTH_TOL);
        if (!std::isfinite(aPiece) || aPiece < 0.0)
          return false;
        myLengths[k] = myLengths[k - 1] + aPiece;
      }
      const double anExtent = std::max(1.0, std::max(std::abs(aFirst), std::abs(aLast)));
      return std::isfinite(Total()) && Total() > 1.0e-12 * anExtent;
    }

    double Total() const { return myLengths.back(); }

    //! The arc length at the table entry of theParam, for breaks.
    double LengthAt(const double theParam) const
    {
      const size_t k = size_t(std::lower_bound(myParams.begin(), myParams.end(), theParam) - myParams.begin());
      if (k < myParams.size() && myParams[k] == theParam)
        return myLengths[k];
      const size_t j = std::max<size_t>(1, std::min(k, myParams.size() - 1));
      return myLengths[j - 1] + GCPnts_AbscissaPoint::Length(myCurve, myParams[j - 1], theParam, THE_LENGTH_TOL);
    }

    //! The parameter at arc length theS; false when the search does not settle.
    bool Parameter(const double theS, double& theU) const
    {
      if (theS <= 0.0)
      {
        theU = myParams.front();
        return true;
      }
      if (theS >= Total())
      {
        theU = myParams.back();
        return true;
      }
      const size_t k = size_t(std::upper_bound(myLengths.begin(), myLengths.end(), theS) - myLengths.begin());
      double aLo = myParams[k - 1], aHi = myParams[k];
      const double aBase = myLengths[k - 1], aPiece = myLengths[k] - myLengths[k - 1];
      double u = aLo + (aHi - aLo) * (aPiece > 0.0 ? (theS - aBase) / aPiece : 0.5);
      const double aTol = THE_LENGTH_TOL * std::max(1.0, Total());
      for (int aStep = 0; aStep < THE_MAX_STEPS; ++aStep)
      {
        const double g = aBase + GCPnts_AbscissaPoint::Length(myCurve, myParams[k - 1], u, THE_LENGTH_TOL) - theS;
        if (!std::isfinite(g))
          return false;
        if (std::abs(g) <= aTol || aHi - aLo <= 1.0e-15 * std::max(1.0, std::abs(u)))
        {
          theU = u;
          return true;
        }
        (g > 0.0 ? aHi : aLo) = u;
        gp_Pnt aP;
        gp_Vec aV;
        myCurve.D1(u, aP, aV);
        const double aSpeed = aV.Magnitude();
        double aNext = aSpeed > 0.0 ? u - g / aSpeed : 0.5 * (aLo + aHi);
        if (!(aNext > aLo && aNext < aHi))
          aNext = 0.5 * (aLo + aHi);
        u = aNext;
      }
      return false;
    }

  private:
    const Adaptor3d_Curve& myCurve;
    std::vector<double> myParams;
    std::vector<double> myLengths;
  };

  //! The curve at arc length for the engine, with its derivatives in arc
  //! length: the unit tangent and the curvature vector.
  class ArcEvaluator : public AdvApprox_EvaluatorFunction
  {
  public:
    ArcEvaluator(const Adaptor3d_Curve& theCurve, const ArcLength& theTable)
        : myCurve(theCurve), myTable(theTable),
          myNudge(1.0e-12 * std::max(1.0, std::abs(theCurve.LastParameter() - theCurve.FirstParameter())))
    {
    }

    void Evaluate(Standard_Integer* theDimension, Standard_Real theStartEnd[2], Standard_Real* theParameter,
                  Standard_Integer* theDerivativeRequest, Standard_Real* theResult,
                  Standard_Integer* theErrorCode) override
    {
      *theErrorCode = 0;
      double u = 0.0;
      if (*theDimension != 3 || !myTable.Parameter(*theParameter, u))
      {
        *theErrorCode = 1;
        return;
      }
      if (*theDerivativeRequest > 0)
      {
        // Derivatives at a span's end are those of the span's side of a corner.
        const double aU1 = myCurve.FirstParameter(), aU2 = myCurve.LastParameter();
        if (*theParameter >= theStartEnd[1])
          u = std::max(aU1, u - myNudge);
        else if (*theParameter <= theStartEnd[0])
          u = std::min(aU2, u + myNudge);
      }
      gp_Pnt aP;
      gp_Vec aV1, aV2;
      gp_XYZ aRes;
      if (*theDerivativeRequest == 0)
      {
        myCurve.D0(u, aP);
        aRes = aP.XYZ();
      }
      else
      {
        myCurve.D2(u, aP, aV1, aV2);
        const double aSpeed = aV1.Magnitude();
        if (!(aSpeed > 1.0e-300))
        {
          *theErrorCode = 2;
          return;
        }
        const gp_XYZ aT = aV1.XYZ() / aSpeed;
        if (*theDerivativeRequest == 1)
          aRes = aT;
        else if (*theDerivativeRequest == 2)
          aRes = (aV2.XYZ() - aT * aV2.XYZ().Dot(aT)) / (aSpeed * aSpeed);
        else
        {
          *theErrorCode = 3;
          return;
        }
      }
      theResult[0] = aRes.X();
      theResult[1] = aRes.Y();
      theResult[2] = aRes.Z();
    }

  private:
    const Adaptor3d_Curve& myCurve;
    const ArcLength& myTable;
    const double myNudge;
  };
}

Approx_CurvilinearParameter::Approx_CurvilinearParameter(const quorvane::handle<Adaptor3d_HCurve>& theCurve,
                                                         const Standard_Real theTol, const GeomAbs_Shape theOrder,
                                                         const Standard_Integer theMaxDegree,
                                                         const Standard_Integer theMaxSegments)
    : myMaxError(RealLast())
{
  if (theCurve.IsNull() || theMaxSegments < 1 || theMaxSegments > 10000 || theMaxDegree < 1 || !(theTol > 0.0))
    return;
  const Adaptor3d_Curve& aCurve = theCurve->Curve();
  const double aFirst = aCurve.FirstParameter(), aLast = aCurve.LastParameter();
  if (!std::isfinite(aFirst) || !std::isfinite(aLast) || !(aFirst < aLast))
    return;

  // Breaks of continuity: where the curve is not C1 (a corner, order 0),
  // else where it is not C2 (order 1), as many as the spans allow.
  const std::vector<std::pair<double, int>> aKept = Approx_Breaks::Collect(
      aCurve, aFirst, aLast, size_t(std::min(theMaxSegments - 1, THE_MAX_PIECES)), THE_MAX_PIECES);
  std::vector<double> aBreakParams;
  for (const auto& aB : aKept)
    aBreakParams.push_back(aB.first);

  ArcLength aTable(aCurve);
  if (!aTable.Build(aBreakParams))
    return;
  const double aTotal = aTable.Total();
  const int aNbCuts = int(aKept.size());
  TColStd_Array1OfReal aCuts(1, std::max(1, aNbCuts));
  TColStd_Array1OfInteger anOrders(1, std::max(1, aNbCuts));
  for (int k = 0; k < aNbCuts; ++k)
  {
    aCuts(k + 1) = aTable.LengthAt(aKept[size_t(k)].first);
    anOrders(k + 1) = aKept[size_t(k)].second;
    if (!(aCuts(k + 1) > 0.0 && aCuts(k + 1) < aTotal))
      return;
  }

  // The speed must not vanish inside: at such a point the arc length has
  // no derivative in the curve's parameter and the table cannot be inverted
  // smoothly. The evaluator reports it where it meets it.
  ArcEvaluator anEval(aCurve, aTable);
  quorvane::handle<TColStd_HArray1OfReal> aTol3d = new TColStd_HArray1OfReal(1, 1);
  aTol3d->SetValue(1, theTol);
  std::unique_ptr<AdvApprox_ApproxAFunction> anApprox;
  if (aNbCuts > 0)
    anApprox.reset(new AdvApprox_ApproxAFunction(0, 0, 1, nullptr, nullptr, aTol3d, 0.0, aTotal, theOrder,
                                                 theMaxDegree, theMaxSegments, aCuts, anOrders, anEval));
  else
    anApprox.reset(new AdvApprox_ApproxAFunction(0, 0, 1, nullptr, nullptr, aTol3d, 0.0, aTotal, theOrder,
                                                 theMaxDegree, theMaxSegments, anEval));
  if (!anApprox->HasResult())
    return;
  TColgp_Array1OfPnt aPoles(1, anApprox->NbPoles());
  anApprox->Poles(1, aPoles);
  myCurve = new Geom_BSplineCurve(aPoles, anApprox->Knots()->Array1(), anApprox->Multiplicities()->Array1(),
                                  anApprox->Degree());
  myMaxError = anApprox->MaxError(3, 1);
  myDone = anApprox->IsDone();
  myLength = aTotal;
}
