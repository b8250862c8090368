// The approximation engine: functions of known form fitted within their
// tolerances (checked densely on the B-splines rebuilt from the results),
// the continuity at joins, the caps and the evaluator protocol.
#include <AdvApprox_ApproxAFunction.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_Real.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{
  //! Derivative theOrder of all components at theT.
  using Function = std::function<std::vector<double>(double theT, int theOrder)>;

  //! An evaluator over a Function, counting calls, with optional faults.
  class FunctionEvaluator : public AdvApprox_EvaluatorFunction
  {
  public:
    FunctionEvaluator(int theDim, Function theF) : myDim(theDim), myF(std::move(theF)) {}

    void Evaluate(Standard_Integer* theDimension, Standard_Real theStartEnd[2], Standard_Real* theParameter,
                  Standard_Integer* theDerivativeRequest, Standard_Real* theResult,
                  Standard_Integer* theErrorCode) override
    {
      ++NbCalls;
      MaxOrder = std::max(MaxOrder, *theDerivativeRequest);
      *theErrorCode = 0;
      if (*theDimension != myDim)
        *theErrorCode = 1;
      if (*theParameter < theStartEnd[0] || *theParameter > theStartEnd[1])
        OutsideSpan = true;
      if (ErrorAfter >= 0 && NbCalls > ErrorAfter)
        *theErrorCode = 3;
      const std::vector<double> v = myF(*theParameter, *theDerivativeRequest);
      for (int i = 0; i < myDim; ++i)
        theResult[i] = v[size_t(i)];
    }

    int NbCalls = 0;
    int MaxOrder = 0;
    int ErrorAfter = -1;
    bool OutsideSpan = false;

  private:
    int myDim;
    Function myF;
  };

  quorvane::handle<TColStd_HArray1OfReal> tolerances(std::initializer_list<double> theTol)
  {
    if (theTol.size() == 0)
      return nullptr;
    quorvane::handle<TColStd_HArray1OfReal> a = new TColStd_HArray1OfReal(1, int(theTol.size()));
    int i = 1;
    for (double t : theTol)
      a->SetValue(i++, t);
    return a;
  }

  //! A helix of radius 2 and pitch 1 per radian, with derivatives.
  std::vector<double> helix(double t, int k)
  {
    const double c = std::cos(t), s = std::sin(t);
    switch (k)
    {
      case 0: return {2 * c, 2 * s, t};
      case 1: return {-2 * s, 2 * c, 1};
      default: return {-2 * c, -2 * s, 0};
    }
  }

  //! The 3D result as a curve.
  quorvane::handle<Geom_BSplineCurve> curve3d(const AdvApprox_ApproxAFunction& theA, int theIndex = 1)
  {
    TColgp_Array1OfPnt aPoles(1, theA.NbPoles());
    theA.Poles(theIndex, aPoles);
    return new Geom_BSplineCurve(aPoles, theA.Knots()->Array1(), theA.Multiplicities()->Array1(), theA.Degree());
  }

  //! Largest distance between theC and the function's 3D components
  //! (theOffset..theOffset+2) at 2,001 parameters.
  double denseError3d(const Geom_BSplineCurve& theC, const Function& theF, double a, double b, int theOffset = 0)
  {
    double e = 0.0;
    for (int i = 0; i <= 2000; ++i)
    {
      const double t = a + (b - a) * i / 2000.0;
      const std::vector<double> v = theF(t, 0);
      e = std::max(e, theC.Value(t).Distance(gp_Pnt(v[size_t(theOffset)], v[size_t(theOffset + 1)],
                                                       v[size_t(theOffset + 2)])));
    }
    return e;
  }
}

TEST(AdvApproxApproxAFunction, FunctionsAreFittedWithinTheirTolerance)
{
  struct Case
  {
    const char* Name;
    Function F;
    double A, B;
    GeomAbs_Shape Continuity;
    int MaxDegree, MaxSegment;
    double Tol;
  };
  const Case aCases[] = {
      {"cubic, exact in one span",
       [](double t, int k) -> std::vector<double> {
         switch (k)
         {
           case 0: return {t * t * t, 1 - t, 2 * t * t};
           case 1: return {3 * t * t, -1, 4 * t};
           default: return {6 * t, 0, 4};
         }
       },
       -1.0, 2.0, GeomAbs_C2, 8, 10, 1e-10},
      {"helix C2, two turns", helix, 0.0, 4 * M_PI, GeomAbs_C2, 14, 30, 1e-7},
      {"helix C1, low degree", helix, 0.0, 4 * M_PI, GeomAbs_C1, 5, 500, 1e-6},
      {"helix C0, degree 1", helix, 0.0, 1.0, GeomAbs_C0, 1, 10000, 1e-5},
      {"helix CN counts as C2", helix, 0.0, 2.0, GeomAbs_CN, 25, 4, 1e-9},
      {"exponential, far from the origin",
       [](double t, int k) -> std::vector<double> {
         switch (k)
         {
           case 0: return {1e3 + std::exp(t), 1e3 * std::cos(t), -5.0};
           case 1: return {std::exp(t), -1e3 * std::sin(t), 0.0};
           default: return {std::exp(t), -1e3 * std::cos(t), 0.0};
         }
       },
       10.0,
       10.5, GeomAbs_C2, 14, 50, 1e-6},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    FunctionEvaluator anEval(3, c.F);
    AdvApprox_ApproxAFunction anA(0, 0, 1, nullptr, nullptr, tolerances({c.Tol}), c.A, c.B, c.Continuity,
                                  c.MaxDegree, c.MaxSegment, anEval);
    ASSERT_TRUE(anA.HasResult());
    EXPECT_TRUE(anA.IsDone());
    EXPECT_LE(anA.MaxError(3, 1), c.Tol);
    EXPECT_LE(anA.AverageError(3, 1), anA.MaxError(3, 1));
    EXPECT_LE(anA.Degree(), std::min(c.MaxDegree, 25));
    EXPECT_LE(anA.NbKnots() - 1, c.MaxSegment);
    EXPECT_FALSE(anEval.OutsideSpan);
    // Joins keep the continuity asked for: multiplicity degree - order.
    const int anOrder = c.Continuity == GeomAbs_C0 ? 0 : (c.Continuity == GeomAbs_C1 ? 1 : 2);
    const int aMatched = std::min(anOrder, (anA.Degree() - 1) / 2);
    EXPECT_EQ(anEval.MaxOrder, std::min(anOrder, (std::min(c.MaxDegree, 25) - 1) / 2));
    const auto aMults = anA.Multiplicities();
    EXPECT_EQ(aMults->First(), anA.Degree() + 1);
    EXPECT_EQ(aMults->Last(), anA.Degree() + 1);
    for (int i = aMults->Lower() + 1; i < aMults->Upper(); ++i)
      EXPECT_EQ(aMults->Value(i), anA.Degree() - aMatched);
    EXPECT_DOUBLE_EQ(anA.Knots()->First(), c.A);
    EXPECT_DOUBLE_EQ(anA.Knots()->Last(), c.B);
    const auto aCurve = curve3d(anA);
    EXPECT_LE(denseError3d(*aCurve, c.F, c.A, c.B), c.Tol * 1.01);
  }
}

TEST(AdvApproxApproxAFunction, SubspacesShareKnotsAndKeepTheirOwnTolerances)
{
  // 1D: exp; 2D: a circle; 3D: the helix.
  const Function aF = [](double t, int k) -> std::vector<double> {
    const double c = std::cos(t), s = std::sin(t);
    std::vector<double> v = {std::exp(t), 0, 0};
    const std::vector<double> h = helix(t, k);
    switch (k)
    {
      case 0: v[1] = c, v[2] = s; break;
      case 1: v[1] = -s, v[2] = c; break;
      default: v[1] = -c, v[2] = -s; break;
    }
    v.insert(v.end(), h.begin(), h.end());
    return v;
  };
  FunctionEvaluator anEval(6, aF);
  AdvApprox_ApproxAFunction anA(1, 1, 1, tolerances({1e-4}), tolerances({1e-9}), tolerances({1e-6}), 0.0, 3.0,
                                GeomAbs_C1, 12, 100, anEval);
  ASSERT_TRUE(anA.IsDone());
  EXPECT_LE(anA.MaxError(1, 1), 1e-4);
  EXPECT_LE(anA.MaxError(2, 1), 1e-9);
  EXPECT_LE(anA.MaxError(3, 1), 1e-6);
  TColStd_Array1OfReal aP1(1, anA.NbPoles());
  TColgp_Array1OfPnt2d aP2(0, anA.NbPoles() - 1);
  anA.Poles1d(1, aP1);
  anA.Poles2d(1, aP2);
  Geom2d_BSplineCurve aCircle(aP2, anA.Knots()->Array1(), anA.Multiplicities()->Array1(), anA.Degree());
  double e2 = 0.0;
  for (int i = 0; i <= 1000; ++i)
  {
    const double t = 3.0 * i / 1000.0;
    e2 = std::max(e2, aCircle.Value(t).Distance(gp_Pnt2d(std::cos(t), std::sin(t))));
  }
  EXPECT_LE(e2, 1.01e-9);
  EXPECT_LE(denseError3d(*curve3d(anA), aF, 0.0, 3.0, 3), 1.01e-6);
  // The 1D poles shape the exponential: the ends are interpolated.
  EXPECT_NEAR(aP1(1), 1.0, 1e-12);
  EXPECT_NEAR(aP1(anA.NbPoles()), std::exp(3.0), 1e-10);
}

TEST(AdvApproxApproxAFunction, BreaksGivenByTheCallerKeepTheirOwnContinuity)
{
  // |t - 0.3| in x: a kink that no C1 curve follows closely with few spans.
  const Function aKink = [](double t, int k) -> std::vector<double> {
    const double s = t < 0.3 ? -1.0 : 1.0;
    switch (k)
    {
      case 0: return {s * (t - 0.3), t, 0};
      case 1: return {s, 1, 0};
      default: return {0, 0, 0};
    }
  };
  const auto aTol = tolerances({1e-8});
  {
    FunctionEvaluator anEval(3, aKink);
    AdvApprox_ApproxAFunction anA(0, 0, 1, nullptr, nullptr, aTol, 0.0, 1.0, GeomAbs_C1, 8, 6, anEval);
    ASSERT_TRUE(anA.HasResult());
    EXPECT_FALSE(anA.IsDone()) << "a C1 curve of 6 spans cannot follow the kink";
    EXPECT_GT(anA.MaxError(3, 1), 1e-8);
  }
  // The evaluator, asked at the break for the span on its left, gives the left derivative.
  const Function aSided = aKink;
  class SidedEvaluator : public AdvApprox_EvaluatorFunction
  {
  public:
    void Evaluate(Standard_Integer*, Standard_Real theStartEnd[2], Standard_Real* theT, Standard_Integer* theK,
                  Standard_Real* theResult, Standard_Integer* theErr) override
    {
      *theErr = 0;
      const bool isLeft = *theT < 0.3 || (*theT == 0.3 && theStartEnd[1] == 0.3);
      const double s = isLeft ? -1.0 : 1.0;
      const double v[3][3] = {{s * (*theT - 0.3), *theT, 0}, {s, 1, 0}, {0, 0, 0}};
      std::copy(v[*theK], v[*theK] + 3, theResult);
    }
  } anEval;
  TColStd_Array1OfReal aCuts(1, 1);
  TColStd_Array1OfInteger anOrders(1, 1);
  aCuts(1) = 0.3;
  anOrders(1) = 0;
  AdvApprox_ApproxAFunction anA(0, 0, 1, nullptr, nullptr, aTol, 0.0, 1.0, GeomAbs_C1, 8, 6, aCuts, anOrders,
                                anEval);
  ASSERT_TRUE(anA.IsDone());
  EXPECT_LE(anA.MaxError(3, 1), 1e-8);
  ASSERT_EQ(anA.NbKnots(), 3);
  EXPECT_DOUBLE_EQ(anA.Knots()->Value(2), 0.3);
  EXPECT_EQ(anA.Multiplicities()->Value(2), anA.Degree()) << "a C0 join at the break";
  EXPECT_LE(denseError3d(*curve3d(anA), aKink, 0.0, 1.0), 1.01e-8);
  // More breaks than spans allowed: no result.
  TColStd_Array1OfReal aManyCuts(1, 6);
  TColStd_Array1OfInteger aManyOrders(1, 6);
  for (int i = 1; i <= 6; ++i)
    aManyCuts(i) = 0.1 * i, aManyOrders(i) = 1;
  AdvApprox_ApproxAFunction aTooMany(0, 0, 1, nullptr, nullptr, aTol, 0.0, 1.0, GeomAbs_C1, 8, 6, aManyCuts,
                                     aManyOrders, anEval);
  EXPECT_FALSE(aTooMany.HasResult());
}

TEST(AdvApproxApproxAFunction, BadInputGivesNoResult)
{
  struct Case
  {
    const char* Name;
    int N1, N2, N3;
    quorvane::handle<TColStd_HArray1OfReal> T1, T2, T3;
    double A, B;
    int MaxDegree, MaxSegment;
  };
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const double anInf = std::numeric_limits<double>::infinity();
  const auto aTol = tolerances({1e-6});
  const Case aCases[] = {
      {"no segment", 0, 0, 1, nullptr, nullptr, aTol, 0, 1, 8, 0},
      {"above the 10,000-segment cap", 0, 0, 1, nullptr, nullptr, aTol, 0, 1, 8, 10001},
      {"degree 0", 0, 0, 1, nullptr, nullptr, aTol, 0, 1, 0, 10},
      {"empty range", 0, 0, 1, nullptr, nullptr, aTol, 1, 1, 8, 10},
      {"reversed range", 0, 0, 1, nullptr, nullptr, aTol, 1, 0, 8, 10},
      {"NaN range", 0, 0, 1, nullptr, nullptr, aTol, 0, aNaN, 8, 10},
      {"infinite range", 0, 0, 1, nullptr, nullptr, aTol, -anInf, 0, 8, 10},
      {"count without tolerances", 0, 0, 2, nullptr, nullptr, aTol, 0, 1, 8, 10},
      {"tolerances without count", 1, 0, 1, nullptr, nullptr, aTol, 0, 1, 8, 10},
      {"no subspace", 0, 0, 0, nullptr, nullptr, nullptr, 0, 1, 8, 10},
      {"NaN tolerance", 0, 0, 1, nullptr, nullptr, tolerances({aNaN}), 0, 1, 8, 10},
      {"negative tolerance", 0, 0, 1, nullptr, nullptr, tolerances({-1.0}), 0, 1, 8, 10},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    FunctionEvaluator anEval(c.N1 + 2 * c.N2 + 3 * c.N3, [](double t, int) {
      return std::vector<double>(9, t);
    });
    AdvApprox_ApproxAFunction anA(c.N1, c.N2, c.N3, c.T1, c.T2, c.T3, c.A, c.B, GeomAbs_C1, c.MaxDegree,
                                  c.MaxSegment, anEval);
    EXPECT_FALSE(anA.HasResult());
    EXPECT_FALSE(anA.IsDone());
    EXPECT_EQ(anEval.NbCalls, 0);
  }
}

TEST(AdvApproxApproxAFunction, EvaluatorProtocol)
{
  const auto aTol = tolerances({1e-7});
  // An error code at any call ends the approximation without result.
  for (int anAfter : {0, 1, 5, 40})
  {
    FunctionEvaluator anEval(3, helix);
    anEval.ErrorAfter = anAfter;
    AdvApprox_ApproxAFunction anA(0, 0, 1, nullptr, nullptr, aTol, 0.0, 10.0, GeomAbs_C2, 14, 100, anEval);
    EXPECT_FALSE(anA.HasResult()) << anAfter;
    EXPECT_THROW(anA.Degree(), StdFail_NotDone);
  }
  // A value that is not a number, too.
  FunctionEvaluator aNaNEval(3, [](double t, int k) {
    std::vector<double> v = helix(t, k);
    if (t > 1.0)
      v[1] = std::numeric_limits<double>::quiet_NaN();
    return v;
  });
  AdvApprox_ApproxAFunction aNaN(0, 0, 1, nullptr, nullptr, aTol, 0.0, 2.0, GeomAbs_C2, 14, 100, aNaNEval);
  EXPECT_FALSE(aNaN.HasResult());
  // The wrong dimension is the evaluator's error 1 (the engine passes 3 here).
  FunctionEvaluator aWrongDim(2, [](double t, int) { return std::vector<double>{t, t}; });
  AdvApprox_ApproxAFunction aWrong(0, 0, 1, nullptr, nullptr, aTol, 0.0, 2.0, GeomAbs_C0, 14, 100, aWrongDim);
  EXPECT_FALSE(aWrong.HasResult());
  // Exceptions reach the caller.
  FunctionEvaluator aThrowing(3, [](double t, int) -> std::vector<double> {
    if (t > 0.5)
      throw Standard_ConstructionError();
    return {t, t, t};
  });
  EXPECT_THROW(
      AdvApprox_ApproxAFunction(0, 0, 1, nullptr, nullptr, aTol, 0.0, 1.0, GeomAbs_C0, 14, 100, aThrowing),
      Standard_ConstructionError);
}

TEST(AdvApproxApproxAFunction, ResultWithinCapsThatMissesTheToleranceIsKept)
{
  // Degree above 25 is lowered; 3 spans cannot follow 20 turns within 1e-9.
  FunctionEvaluator anEval(3, [](double t, int k) { return helix(20 * t, k); });
  AdvApprox_ApproxAFunction anA(0, 0, 1, nullptr, nullptr, tolerances({1e-9}), 0.0, 2 * M_PI, GeomAbs_C0, 40, 3,
                                anEval);
  ASSERT_TRUE(anA.HasResult());
  EXPECT_FALSE(anA.IsDone());
  EXPECT_EQ(anA.Degree(), 25);
  EXPECT_EQ(anA.NbKnots(), 4);
  EXPECT_GT(anA.MaxError(3, 1), 1e-9);
  EXPECT_LT(anA.MaxError(3, 1), RealLast());
  // Accessors: index checks with their texts.
  try
  {
    anA.MaxError(3, 2);
    ADD_FAILURE() << "no exception";
  }
  catch (const Standard_OutOfRange& theE)
  {
    EXPECT_STREQ(theE.GetMessageString(), "AdvApprox_ApproxAFunction::MaxError() - index out of range");
  }
  TColStd_Array1OfReal aP(1, anA.NbPoles());
  EXPECT_THROW(anA.Poles1d(1, aP), Standard_OutOfRange);
  TColgp_Array1OfPnt aShort(1, anA.NbPoles() - 1);
  EXPECT_THROW(anA.Poles(1, aShort), Standard_OutOfRange);
}

TEST(AdvApproxApproxAFunction, RaisingTheSegmentCountEndsAtTheCap)
{
  // A jump no continuous curve follows: a caller that raises the segment
  // count while the error stays high stops when the engine refuses the count.
  FunctionEvaluator anEval(3, [](double t, int k) -> std::vector<double> {
    return {k == 0 && t > 0.5 ? 1.0 : 0.0, 0.0, 0.0};
  });
  int k = 2500, aRuns = 0;
  double anError = 1.0;
  while (anError > 0.01)
  {
    AdvApprox_ApproxAFunction anA(0, 0, 1, nullptr, nullptr, tolerances({1e-7}), 0.0, 1.0, GeomAbs_C0, 14, k,
                                  anEval);
    ++aRuns;
    anError = anA.HasResult() ? anA.MaxError(3, 1) : 0.0;
    k += 2500;
  }
  EXPECT_EQ(aRuns, 5);
  EXPECT_EQ(k, 15000);
}

TEST(AdvApproxApproxAFunction, NoResultAccessorsRaiseWithTheirText)
{
  FunctionEvaluator anEval(3, helix);
  AdvApprox_ApproxAFunction anA(0, 0, 1, nullptr, nullptr, tolerances({1e-7}), 0.0, 1.0, GeomAbs_C2, 14, 0, anEval);
  try
  {
    anA.Knots();
    ADD_FAILURE() << "no exception";
  }
  catch (const StdFail_NotDone& theE)
  {
    EXPECT_STREQ(theE.GetMessageString(), "AdvApprox_ApproxAFunction::Knots() - no result");
  }
  TColgp_Array1OfPnt aP(1, 4);
  EXPECT_THROW(anA.Poles(1, aP), StdFail_NotDone);
  EXPECT_THROW(anA.MaxError(3, 1), StdFail_NotDone);
}

TEST(AdvApproxApproxAFunction, RandomWavesAreKeptWhereTheEngineSaysDone)
{
  // Sums of waves of random frequencies, limits and tolerances: a result
  // that says done holds its tolerance on a dense check, within the caps.
  std::mt19937 aRng(99);
  std::uniform_real_distribution<double> aU(0.0, 1.0);
  int aNbDone = 0;
  for (int aCase = 0; aCase < 300; ++aCase)
  {
    SCOPED_TRACE(aCase);
    double aF[3][3], aPh[3][3];
    for (int c = 0; c < 3; ++c)
      for (int w = 0; w < 3; ++w)
        aF[c][w] = 0.5 + 12.0 * aU(aRng), aPh[c][w] = 6.0 * aU(aRng);
    const Function aWave = [&aF, &aPh](double t, int k) {
      std::vector<double> v(3, 0.0);
      for (int c = 0; c < 3; ++c)
        for (int w = 0; w < 3; ++w)
        {
          const double f = aF[c][w], x = f * t + aPh[c][w];
          const double d[3] = {std::sin(x), f * std::cos(x), -f * f * std::sin(x)};
          v[size_t(c)] += d[k] / (1 + w);
        }
      return v;
    };
    const GeomAbs_Shape aCont = GeomAbs_Shape(int(aU(aRng) * 7) % 7);
    const int aMaxDegree = 1 + int(aU(aRng) * 30), aMaxSegment = 1 + int(aU(aRng) * 60);
    const double aTol = std::pow(10.0, -2.0 - 8.0 * aU(aRng));
    FunctionEvaluator anEval(3, aWave);
    AdvApprox_ApproxAFunction anA(0, 0, 1, nullptr, nullptr, tolerances({aTol}), -1.0, 1.5, aCont, aMaxDegree,
                                  aMaxSegment, anEval);
    ASSERT_TRUE(anA.HasResult());
    EXPECT_LE(anA.Degree(), std::min(aMaxDegree, 25));
    EXPECT_LE(anA.NbKnots() - 1, aMaxSegment);
    EXPECT_TRUE(std::isfinite(anA.MaxError(3, 1)));
    const double anError = denseError3d(*curve3d(anA), aWave, -1.0, 1.5);
    if (anA.IsDone())
    {
      ++aNbDone;
      EXPECT_LE(anError, aTol * 1.01);
    }
    else
      EXPECT_GT(anA.MaxError(3, 1), aTol);
  }
  EXPECT_GT(aNbDone, 100);
}
