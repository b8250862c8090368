#include <Approx_Curve3d.hxx>

#include <AdvApprox_ApproxAFunction.hxx>
#include <Approx_CurveFit.pxx>
#include <Standard_Real.hxx>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace
{
  //! Values and derivatives of a 3D curve adaptor for the engine.
  class CurveEvaluator : public AdvApprox_EvaluatorFunction
  {
  public:
    explicit CurveEvaluator(const Adaptor3d_Curve& theCurve) : myCurve(theCurve) {}

    void Evaluate(Standard_Integer* theDimension, Standard_Real /*theStartEnd*/[2], Standard_Real* theParameter,
                  Standard_Integer* theDerivativeRequest, Standard_Real* theResult,
                  Standard_Integer* theErrorCode) override
    {
      *theErrorCode = 0;
      if (*theDimension != 3)
      {
        *theErrorCode = 1;
        return;
      }
      gp_Pnt aP;
      gp_Vec aV1, aV2;
      gp_XYZ aRes;
      switch (*theDerivativeRequest)
      {
        case 0:
          myCurve.D0(*theParameter, aP);
          aRes = aP.XYZ();
          break;
        case 1:
          myCurve.D1(*theParameter, aP, aV1);
          aRes = aV1.XYZ();
          break;
        case 2:
          myCurve.D2(*theParameter, aP, aV1, aV2);
          aRes = aV2.XYZ();
          break;
        default: *theErrorCode = 3; return;
      }
      theResult[0] = aRes.X();
      theResult[1] = aRes.Y();
      theResult[2] = aRes.Z();
    }

  private:
    const Adaptor3d_Curve& myCurve;
  };
}

quorvane::handle<Geom_BSplineCurve> Approx_CurveFit::Run(const Adaptor3d_Curve& theCurve, const Standard_Real theFirst,
                                                         const Standard_Real theLast, const Standard_Real theTol,
                                                         const GeomAbs_Shape theOrder,
                                                         const Standard_Integer theMaxSegments,
                                                         const Standard_Integer theMaxDegree,
                                                         Standard_Real& theMaxError, Standard_Boolean& theDone)
{
  theMaxError = RealLast();
  theDone = Standard_False;
  // A point where the curve is only C(j - 1) joins with that continuity. A
  // point where only a higher derivative jumps (knots of B-splines crossed)
  // joins with the continuity asked for: cutting there spares the spans a
  // jump that no polynomial follows.
  const GeomAbs_Shape aShapes[4] = {GeomAbs_C0, GeomAbs_C1, GeomAbs_C2, GeomAbs_CN};
  const int anOrder = theOrder <= GeomAbs_C0 ? 0 : (theOrder <= GeomAbs_C1 ? 1 : 2);
  std::map<double, int> aBreaks;
  for (int j = 0; j <= 3; ++j)
  {
    if (j > anOrder && j < 3)
      continue;
    const int aNb = theCurve.NbIntervals(aShapes[j]);
    if (aNb < 2)
      continue;
    TColStd_Array1OfReal aT(1, aNb + 1);
    theCurve.Intervals(aT, aShapes[j]);
    for (int i = 2; i <= aNb; ++i)
      if (aT(i) > theFirst && aT(i) < theLast && aBreaks.find(aT(i)) == aBreaks.end())
        aBreaks[aT(i)] = j < 3 ? std::max(0, j - 1) : anOrder;
  }
  // More breaks than spans allowed: the true breaks of continuity first,
  // then the others, each kind spread evenly; the rest are crossed with the
  // continuity asked for.
  const int aNbKept = std::min(int(aBreaks.size()), std::max(0, theMaxSegments - 1));
  std::map<double, int> aKept;
  std::vector<std::pair<double, int>> aWeak, aSmooth;
  for (const auto& aB : aBreaks)
    (aB.second < anOrder ? aWeak : aSmooth).push_back(aB);
  auto aSpread = [&aKept](const std::vector<std::pair<double, int>>& theFrom, const int theNb) {
    const long aNbAll = long(theFrom.size());
    for (int k = 0; k < theNb; ++k)
      aKept.insert(theFrom[size_t((long(k) * aNbAll) / theNb)]);
  };
  aSpread(aWeak, std::min(int(aWeak.size()), aNbKept));
  aSpread(aSmooth, std::min(int(aSmooth.size()), aNbKept - int(aKept.size())));
  TColStd_Array1OfReal aCuts(1, std::max(1, aNbKept));
  TColStd_Array1OfInteger anOrders(1, std::max(1, aNbKept));
  int k = 0;
  for (const auto& aB : aKept)
  {
    ++k;
    aCuts(k) = aB.first;
    anOrders(k) = aB.second;
  }
  CurveEvaluator anEval(theCurve);
  quorvane::handle<TColStd_HArray1OfReal> aTol3d = new TColStd_HArray1OfReal(1, 1);
  aTol3d->SetValue(1, theTol);
  std::unique_ptr<AdvApprox_ApproxAFunction> anApprox;
  if (aNbKept > 0)
    anApprox.reset(new AdvApprox_ApproxAFunction(0, 0, 1, nullptr, nullptr, aTol3d, theFirst, theLast, theOrder,
                                                 theMaxDegree, theMaxSegments, aCuts, anOrders, anEval));
  else
    anApprox.reset(new AdvApprox_ApproxAFunction(0, 0, 1, nullptr, nullptr, aTol3d, theFirst, theLast, theOrder,
                                                 theMaxDegree, theMaxSegments, anEval));
  if (!anApprox->HasResult())
    return nullptr;
  TColgp_Array1OfPnt aPoles(1, anApprox->NbPoles());
  anApprox->Poles(1, aPoles);
  quorvane::handle<Geom_BSplineCurve> aCurve = new Geom_BSplineCurve(
      aPoles, anApprox->Knots()->Array1(), anApprox->Multiplicities()->Array1(), anApprox->Degree());
  theMaxError = anApprox->MaxError(3, 1);
  theDone = anApprox->IsDone();
  return aCurve;
}

Approx_Curve3d::Approx_Curve3d(const quorvane::handle<Adaptor3d_HCurve>& theCurve, const Standard_Real theTol3d,
                               const GeomAbs_Shape theOrder, const Standard_Integer theMaxSegments,
                               const Standard_Integer theMaxDegree)
    : myMaxError(RealLast())
{
  if (theCurve.IsNull())
    return;
  const Adaptor3d_Curve& aCurve = theCurve->Curve();
  myCurve = Approx_CurveFit::Run(aCurve, aCurve.FirstParameter(), aCurve.LastParameter(), theTol3d, theOrder,
                                 theMaxSegments, theMaxDegree, myMaxError, myDone);
}
