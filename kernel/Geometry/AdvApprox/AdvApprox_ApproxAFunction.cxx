#include <AdvApprox_ApproxAFunction.hxx>

#include <BSplCLib_Spline.pxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <queue>
#include <string>
#include <utility>
#include <vector>

namespace
{
  constexpr int THE_SEGMENT_CAP = 10000;
  constexpr int THE_DEGREE_CAP = 25;
  constexpr int THE_MEASURES_PER_DEGREE = 2;
  //! Spans aim below their tolerance by this factor: the error between the
  //! measuring points peaks a few per cent above what they see.
  constexpr double THE_TARGET = 0.9;

  //! Thrown by the evaluation wrapper when the evaluator reports an error or
  //! gives a value that is not finite; ends the approximation without result.
  struct EvaluationFailed
  {
  };

  //! Derivative order matched at span ends: G1 and C1 need the first
  //! derivative, G2 and above the second.
  int orderOf(const GeomAbs_Shape theS)
  {
    if (theS <= GeomAbs_C0)
      return 0;
    return theS <= GeomAbs_C1 ? 1 : 2;
  }

  //! The theM Gauss-Legendre nodes mapped to [0, 1], increasing.
  std::vector<double> gaussNodes(const int theM)
  {
    std::vector<double> aNodes(size_t(theM), 0.5);
    for (int i = 0; i < theM; ++i)
    {
      double x = std::cos(M_PI * (i + 0.75) / (theM + 0.5));
      for (int anIter = 0; anIter < 100; ++anIter)
      {
        double p0 = 1.0, p1 = 0.0;
        for (int j = 1; j <= theM; ++j)
        {
          const double p2 = p1;
          p1 = p0;
          p0 = ((2.0 * j - 1.0) * x * p1 - (j - 1.0) * p2) / j;
        }
        const double dp = theM * (x * p0 - p1) / (x * x - 1.0);
        const double dx = p0 / dp;
        x -= dx;
        if (std::fabs(dx) < 1e-16)
          break;
      }
      aNodes[size_t(theM - 1 - i)] = 0.5 * (x + 1.0);
    }
    return aNodes;
  }

  //! Bernstein basis of degree theP at theS in [0, 1] into row theRow of theB.
  void bernsteinRow(const int theP, const double theS, Eigen::MatrixXd& theB, const int theRow)
  {
    double b[THE_DEGREE_CAP + 1] = {1.0};
    for (int r = 1; r <= theP; ++r)
    {
      b[r] = theS * b[r - 1];
      for (int j = r - 1; j >= 1; --j)
        b[j] = (1.0 - theS) * b[j] + theS * b[j - 1];
      b[0] *= 1.0 - theS;
    }
    for (int j = 0; j <= theP; ++j)
      theB(theRow, j) = b[j];
  }

  double binomial(const int theN, const int theK)
  {
    double c = 1.0;
    for (int i = 1; i <= theK; ++i)
      c = c * (theN - theK + i) / i;
    return c;
  }

  //! One span [A, B] of the approximation and its Bezier fit.
  struct Span
  {
    double A = 0.0, B = 0.0;
    int KL = 0, KR = 0; //!< derivative orders matched at A and at B
    int Degree = 0;
    Eigen::MatrixXd Coeffs; //!< (Degree + 1) x dimension Bernstein coefficients
    std::vector<double> MaxErr, SumErr;
    int NbErr = 0;
    double Ratio = 0.0; //!< the largest error over tolerance of the subspaces
  };

  //! The fitting and measuring points of spans up to a highest degree and
  //! the Bernstein basis of every degree at them. They depend on that degree
  //! alone, and every approximation of a reader's thousands of edges asks for
  //! the same few: they are made once and shared, read-only, between threads.
  struct SpanTables
  {
    std::vector<double> Gauss, Measure;
    std::vector<Eigen::MatrixXd> GaussBasis, MeasureBasis;

    explicit SpanTables(const int theMaxDegree)
        : Gauss(gaussNodes(theMaxDegree + 1))
    {
      // Error is also measured between the fitting points, closer together
      // towards the ends, where the error of a polynomial turns fastest.
      const int aNbMeasure = THE_MEASURES_PER_DEGREE * (theMaxDegree + 1);
      for (int i = 1; i <= aNbMeasure; ++i)
        Measure.push_back(0.5 * (1.0 - std::cos(M_PI * i / (aNbMeasure + 1))));
      for (int p = 0; p <= theMaxDegree; ++p)
      {
        GaussBasis.emplace_back(int(Gauss.size()), p + 1);
        MeasureBasis.emplace_back(int(Measure.size()), p + 1);
        for (int i = 0; i < int(Gauss.size()); ++i)
          bernsteinRow(p, Gauss[size_t(i)], GaussBasis.back(), i);
        for (int i = 0; i < int(Measure.size()); ++i)
          bernsteinRow(p, Measure[size_t(i)], MeasureBasis.back(), i);
      }
    }

    //! The tables for theMaxDegree (1 to THE_DEGREE_CAP), made on first use.
    static const SpanTables& Get(const int theMaxDegree)
    {
      static std::mutex THE_MUTEX;
      static std::unique_ptr<const SpanTables> THE_TABLES[THE_DEGREE_CAP + 1];
      const std::lock_guard<std::mutex> aLock(THE_MUTEX);
      std::unique_ptr<const SpanTables>& aTables = THE_TABLES[theMaxDegree];
      if (!aTables)
        aTables.reset(new SpanTables(theMaxDegree));
      return *aTables;
    }
  };

  //! Fits spans for one run: the evaluator, the layout of subspaces and the
  //! matrices shared by every span (they depend only on degree and end orders).
  class SpanFitter
  {
  public:
    SpanFitter(AdvApprox_EvaluatorFunction& theFunc, const std::vector<int>& theSubStart,
               const std::vector<int>& theSubSize, const std::vector<double>& theTol, const int theDim,
               const int theMaxDegree)
        : myFunc(theFunc), mySubStart(theSubStart), mySubSize(theSubSize), myTol(theTol), myDim(theDim),
          myMaxDegree(theMaxDegree), myTables(SpanTables::Get(theMaxDegree)), myGauss(myTables.Gauss),
          myMeasure(myTables.Measure), myGaussBasis(myTables.GaussBasis), myMeasureBasis(myTables.MeasureBasis)
    {
    }

    void Fit(Span& theSpan)
    {
      const double h = theSpan.B - theSpan.A;
      const int kL = theSpan.KL, kR = theSpan.KR;
      // The values live in the fitter's work matrices, kept from span to
      // span: a reader fits tens of thousands of spans.
      Eigen::MatrixXd& aLeft = myLeft;
      Eigen::MatrixXd& aRight = myRight;
      Eigen::MatrixXd& aFG = myFG;
      Eigen::MatrixXd& aFM = myFM;
      aLeft.resize(kL + 1, myDim);
      aRight.resize(kR + 1, myDim);
      for (int j = 0; j <= kL; ++j)
        aLeft.row(j) = evaluate(theSpan, theSpan.A, j) * std::pow(h, j);
      for (int j = 0; j <= kR; ++j)
        aRight.row(j) = evaluate(theSpan, theSpan.B, j) * std::pow(h, j);
      aFG.resize(int(myGauss.size()), myDim);
      aFM.resize(int(myMeasure.size()), myDim);
      for (int i = 0; i < aFG.rows(); ++i)
        aFG.row(i) = evaluate(theSpan, theSpan.A + h * myGauss[size_t(i)], 0);
      for (int i = 0; i < aFM.rows(); ++i)
        aFM.row(i) = evaluate(theSpan, theSpan.A + h * myMeasure[size_t(i)], 0);

      // The lowest degree keeping every tolerance; else the best fit tried.
      Span aBest;
      aBest.Ratio = std::numeric_limits<double>::infinity();
      for (int p = std::max(1, kL + kR + 1); p <= myMaxDegree; ++p)
      {
        Span aTry = theSpan;
        aTry.Degree = p;
        aTry.Coeffs = fitDegree(p, kL, kR, aLeft, aRight, aFG);
        measure(aTry, aFG, aFM);
        if (!(aTry.Ratio >= aBest.Ratio))
          aBest = std::move(aTry);
        if (aBest.Ratio <= 1.0)
          break;
      }
      theSpan = std::move(aBest);
    }

  private:
    //! The function at theT, in a buffer of the fitter valid until the next
    //! call: a span asks for dozens of values, each copied into its row.
    const Eigen::RowVectorXd& evaluate(const Span& theSpan, const double theT, const int theOrder)
    {
      Eigen::RowVectorXd& aRes = myValue;
      aRes.resize(myDim);
      Standard_Integer aDim = myDim, anOrder = theOrder, anError = 0;
      Standard_Real aStartEnd[2] = {theSpan.A, theSpan.B};
      Standard_Real aT = theT;
      myFunc.Evaluate(&aDim, aStartEnd, &aT, &anOrder, aRes.data(), &anError);
      if (anError != 0 || !aRes.allFinite())
        throw EvaluationFailed();
      return aRes;
    }

    //! Bernstein coefficients of degree theP: the end ones from the
    //! derivatives (scaled to the span), the inner ones by least squares.
    Eigen::MatrixXd fitDegree(const int theP, const int theKL, const int theKR, const Eigen::MatrixXd& theLeft,
                              const Eigen::MatrixXd& theRight, const Eigen::MatrixXd& theFG)
    {
      Eigen::MatrixXd C = Eigen::MatrixXd::Zero(theP + 1, myDim);
      double aFall = 1.0; // (p - j)! / p!
      for (int j = 0; j <= std::max(theKL, theKR); ++j)
      {
        if (j > 0)
          aFall /= double(theP - j + 1);
        Eigen::RowVectorXd& r = myRow;
        if (j <= theKL)
        {
          r = theLeft.row(j) * aFall;
          for (int i = 0; i < j; ++i)
            r -= ((j - i) % 2 ? -1.0 : 1.0) * binomial(j, i) * C.row(i);
          C.row(j) = r;
        }
        if (j <= theKR)
        {
          r = theRight.row(j) * aFall;
          for (int i = 1; i <= j; ++i)
            r -= ((j - i) % 2 ? -1.0 : 1.0) * binomial(j, i) * C.row(theP - j + i);
          C.row(theP - j) = (j % 2 ? -1.0 : 1.0) * r;
        }
      }
      const int aFree = theP - theKL - theKR - 1;
      if (aFree > 0)
      {
        const Eigen::MatrixXd& aB = myGaussBasis[size_t(theP)];
        // The products into work matrices, then the differences: the same
        // sums as one expression, without its temporaries.
        myLeftPart.noalias() = aB.leftCols(theKL + 1) * C.topRows(theKL + 1);
        myRightPart.noalias() = aB.rightCols(theKR + 1) * C.bottomRows(theKR + 1);
        Eigen::MatrixXd& aRhs = myRhs;
        aRhs = theFG - myLeftPart - myRightPart;
        C.middleRows(theKL + 1, aFree) = solver(theP, theKL, theKR).solve(aRhs);
      }
      return C;
    }

    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd>& solver(const int theP, const int theKL, const int theKR)
    {
      const int aKey = (theP * 4 + theKL) * 4 + theKR;
      auto anIt = mySolvers.find(aKey);
      if (anIt == mySolvers.end())
      {
        const Eigen::MatrixXd aB = myGaussBasis[size_t(theP)].middleCols(theKL + 1, theP - theKL - theKR - 1);
        anIt = mySolvers.emplace(aKey, Eigen::ColPivHouseholderQR<Eigen::MatrixXd>(aB)).first;
      }
      return anIt->second;
    }

    void measure(Span& theSpan, const Eigen::MatrixXd& theFG, const Eigen::MatrixXd& theFM)
    {
      const size_t aNbSub = mySubSize.size();
      theSpan.MaxErr.assign(aNbSub, 0.0);
      theSpan.SumErr.assign(aNbSub, 0.0);
      theSpan.NbErr = 0;
      auto anAdd = [&](const Eigen::MatrixXd& theDiff) {
        for (int i = 0; i < theDiff.rows(); ++i)
          for (size_t s = 0; s < aNbSub; ++s)
          {
            const double e = theDiff.row(i).segment(mySubStart[s], mySubSize[s]).norm();
            theSpan.MaxErr[s] = std::max(theSpan.MaxErr[s], e);
            theSpan.SumErr[s] += e;
          }
        theSpan.NbErr += int(theDiff.rows());
      };
      const int p = theSpan.Degree;
      // The product into a work matrix, then the difference: the values of
      // the expression written whole, without its temporaries.
      myDiff.noalias() = myGaussBasis[size_t(p)] * theSpan.Coeffs;
      myDiff -= theFG;
      anAdd(myDiff);
      myDiff.noalias() = myMeasureBasis[size_t(p)] * theSpan.Coeffs;
      myDiff -= theFM;
      anAdd(myDiff);
      theSpan.Ratio = 0.0;
      for (size_t s = 0; s < aNbSub; ++s)
      {
        const double e = theSpan.MaxErr[s], t = myTol[s] * THE_TARGET;
        const double r = t > 0.0 ? e / t : (e > 0.0 ? std::numeric_limits<double>::max() : 0.0);
        theSpan.Ratio = std::max(theSpan.Ratio, r);
      }
    }

    AdvApprox_EvaluatorFunction& myFunc;
    const std::vector<int>& mySubStart;
    const std::vector<int>& mySubSize;
    const std::vector<double>& myTol;
    const int myDim;
    const int myMaxDegree;
    const SpanTables& myTables;
    const std::vector<double>& myGauss;
    const std::vector<double>& myMeasure;
    const std::vector<Eigen::MatrixXd>& myGaussBasis;
    const std::vector<Eigen::MatrixXd>& myMeasureBasis;
    std::map<int, Eigen::ColPivHouseholderQR<Eigen::MatrixXd>> mySolvers;
    Eigen::RowVectorXd myValue, myRow;
    Eigen::MatrixXd myLeft, myRight, myFG, myFM, myLeftPart, myRightPart, myRhs, myDiff;
  };

  //! The polar form of a Bezier piece at theArgs (local parameters): the
  //! B-spline pole whose knots these are, when the pieces join smoothly enough.
  Eigen::RowVectorXd blossom(const Eigen::MatrixXd& theC, const std::vector<double>& theArgs)
  {
    const int p = int(theC.rows()) - 1;
    int aNbOnes = 0;
    bool isCorner = true;
    for (const double t : theArgs)
    {
      isCorner = isCorner && (t == 0.0 || t == 1.0);
      aNbOnes += t == 1.0 ? 1 : 0;
    }
    if (isCorner)
      return theC.row(aNbOnes);
    Eigen::MatrixXd w = theC;
    for (int r = 0; r < p; ++r)
      for (int j = 0; j < p - r; ++j)
        w.row(j) = (1.0 - theArgs[size_t(r)]) * w.row(j) + theArgs[size_t(r)] * w.row(j + 1);
    return w.row(0);
  }

  //! A Bezier piece raised to degree theP.
  Eigen::MatrixXd elevated(const Eigen::MatrixXd& theC, const int theP)
  {
    const int p = int(theC.rows()) - 1;
    if (p == theP)
      return theC;
    const int aDim = int(theC.cols());
    std::vector<double> aFlat(theC.size());
    for (int i = 0; i <= p; ++i)
      for (int c = 0; c < aDim; ++c)
        aFlat[size_t(i * aDim + c)] = theC(i, c);
    const std::vector<double> anUp = BSplCLib_Spline::BezierElevate(aFlat, p + 1, aDim, theP - p);
    Eigen::MatrixXd aRes(theP + 1, aDim);
    for (int i = 0; i <= theP; ++i)
      for (int c = 0; c < aDim; ++c)
        aRes(i, c) = anUp[size_t(i * aDim + c)];
    return aRes;
  }
}

AdvApprox_ApproxAFunction::AdvApprox_ApproxAFunction(
    const Standard_Integer theNum1DSS, const Standard_Integer theNum2DSS, const Standard_Integer theNum3DSS,
    const quorvane::handle<TColStd_HArray1OfReal>& theOneDTol,
    const quorvane::handle<TColStd_HArray1OfReal>& theTwoDTol,
    const quorvane::handle<TColStd_HArray1OfReal>& theThreeDTol, const Standard_Real theFirst,
    const Standard_Real theLast, const GeomAbs_Shape theContinuity, const Standard_Integer theMaxDegree,
    const Standard_Integer theMaxSegment, AdvApprox_EvaluatorFunction& theFunc)
    : myNum1DSS(theNum1DSS), myNum2DSS(theNum2DSS), myNum3DSS(theNum3DSS)
{
  perform(theOneDTol, theTwoDTol, theThreeDTol, theFirst, theLast, theContinuity, theMaxDegree, theMaxSegment,
          nullptr, nullptr, theFunc);
}

AdvApprox_ApproxAFunction::AdvApprox_ApproxAFunction(
    const Standard_Integer theNum1DSS, const Standard_Integer theNum2DSS, const Standard_Integer theNum3DSS,
    const quorvane::handle<TColStd_HArray1OfReal>& theOneDTol,
    const quorvane::handle<TColStd_HArray1OfReal>& theTwoDTol,
    const quorvane::handle<TColStd_HArray1OfReal>& theThreeDTol, const Standard_Real theFirst,
    const Standard_Real theLast, const GeomAbs_Shape theContinuity, const Standard_Integer theMaxDegree,
    const Standard_Integer theMaxSegment, const TColStd_Array1OfReal& theCuts,
    const TColStd_Array1OfInteger& theCutOrders, AdvApprox_EvaluatorFunction& theFunc)
    : myNum1DSS(theNum1DSS), myNum2DSS(theNum2DSS), myNum3DSS(theNum3DSS)
{
  perform(theOneDTol, theTwoDTol, theThreeDTol, theFirst, theLast, theContinuity, theMaxDegree, theMaxSegment,
          &theCuts, &theCutOrders, theFunc);
}

void AdvApprox_ApproxAFunction::perform(const quorvane::handle<TColStd_HArray1OfReal>& theOneDTol,
                                        const quorvane::handle<TColStd_HArray1OfReal>& theTwoDTol,
                                        const quorvane::handle<TColStd_HArray1OfReal>& theThreeDTol,
                                        const Standard_Real theFirst, const Standard_Real theLast,
                                        const GeomAbs_Shape theContinuity, const Standard_Integer theMaxDegree,
                                        const Standard_Integer theMaxSegment, const TColStd_Array1OfReal* theCuts,
                                        const TColStd_Array1OfInteger* theCutOrders,
                                        AdvApprox_EvaluatorFunction& theFunc)
{
  if (theMaxSegment < 1 || theMaxSegment > THE_SEGMENT_CAP || theMaxDegree < 1 || !std::isfinite(theFirst)
      || !std::isfinite(theLast) || !(theLast > theFirst))
    return;
  // Subspaces in the evaluator's order: 1D, then 2D, then 3D.
  std::vector<int> aSubStart, aSubSize;
  std::vector<double> aTol;
  int aDim = 0;
  const int aNums[3] = {myNum1DSS, myNum2DSS, myNum3DSS};
  const quorvane::handle<TColStd_HArray1OfReal>* aTols[3] = {&theOneDTol, &theTwoDTol, &theThreeDTol};
  for (int d = 0; d < 3; ++d)
  {
    const quorvane::handle<TColStd_HArray1OfReal>& aT = *aTols[d];
    const int aLength = aT.IsNull() ? 0 : aT->Length();
    if (aNums[d] < 0 || aNums[d] != aLength)
      return;
    for (int i = 0; i < aNums[d]; ++i)
    {
      const double t = aT->Value(aT->Lower() + i);
      if (!(t >= 0.0) || !std::isfinite(t))
        return;
      aSubStart.push_back(aDim);
      aSubSize.push_back(d + 1);
      aTol.push_back(t);
      aDim += d + 1;
    }
  }
  if (aDim == 0)
    return;
  const int aMaxDegree = std::min(theMaxDegree, THE_DEGREE_CAP);
  // Matching k derivatives at both ends takes degree 2k + 1.
  const int anOrder = std::min(orderOf(theContinuity), (aMaxDegree - 1) / 2);

  // The function's own breaks, with the continuity each one keeps.
  std::vector<std::pair<double, int>> aBreaks;
  if (theCuts != nullptr)
  {
    if (theCutOrders == nullptr || theCuts->Length() != theCutOrders->Length())
      return;
    const double anEps = (theLast - theFirst) * 1e-12;
    for (int i = 0; i < theCuts->Length(); ++i)
    {
      const double t = theCuts->Value(theCuts->Lower() + i);
      if (std::isfinite(t) && t > theFirst + anEps && t < theLast - anEps)
        aBreaks.emplace_back(t, std::max(0, std::min(anOrder, theCutOrders->Value(theCutOrders->Lower() + i))));
    }
    std::sort(aBreaks.begin(), aBreaks.end());
    std::vector<std::pair<double, int>> aMerged;
    for (const auto& aB : aBreaks)
    {
      if (!aMerged.empty() && aB.first - aMerged.back().first <= anEps)
        aMerged.back().second = std::min(aMerged.back().second, aB.second);
      else
        aMerged.push_back(aB);
    }
    aBreaks.swap(aMerged);
    if (int(aBreaks.size()) + 1 > theMaxSegment)
      return;
  }

  std::vector<Span> aSpans;
  try
  {
    SpanFitter aFitter(theFunc, aSubStart, aSubSize, aTol, aDim, aMaxDegree);
    double a = theFirst;
    int kA = anOrder;
    for (size_t i = 0; i <= aBreaks.size(); ++i)
    {
      Span aSpan;
      aSpan.A = a;
      aSpan.B = i < aBreaks.size() ? aBreaks[i].first : theLast;
      aSpan.KL = kA;
      aSpan.KR = i < aBreaks.size() ? aBreaks[i].second : anOrder;
      aFitter.Fit(aSpan);
      aSpans.push_back(std::move(aSpan));
      a = aSpans.back().B;
      kA = aSpans.back().KR;
    }
    // Halve the span of largest error until all keep their tolerance or the cap is met.
    std::priority_queue<std::pair<double, size_t>> aQueue;
    for (size_t i = 0; i < aSpans.size(); ++i)
      if (aSpans[i].Ratio > 1.0)
        aQueue.emplace(aSpans[i].Ratio, i);
    const double aMinLength = (theLast - theFirst) * 1e-13;
    while (!aQueue.empty() && int(aSpans.size()) < theMaxSegment)
    {
      const size_t i = aQueue.top().second;
      aQueue.pop();
      const double a0 = aSpans[i].A, b0 = aSpans[i].B, m = 0.5 * (a0 + b0);
      if (!(b0 - a0 > aMinLength) || !(m > a0 && m < b0))
        continue;
      Span aLeftHalf, aRightHalf;
      aLeftHalf.A = a0;
      aLeftHalf.B = m;
      aLeftHalf.KL = aSpans[i].KL;
      aLeftHalf.KR = anOrder;
      aRightHalf.A = m;
      aRightHalf.B = b0;
      aRightHalf.KL = anOrder;
      aRightHalf.KR = aSpans[i].KR;
      aFitter.Fit(aLeftHalf);
      aFitter.Fit(aRightHalf);
      aSpans[i] = std::move(aLeftHalf);
      aSpans.push_back(std::move(aRightHalf));
      if (aSpans[i].Ratio > 1.0)
        aQueue.emplace(aSpans[i].Ratio, i);
      if (aSpans.back().Ratio > 1.0)
        aQueue.emplace(aSpans.back().Ratio, aSpans.size() - 1);
    }
  }
  catch (const EvaluationFailed&)
  {
    return;
  }
  std::sort(aSpans.begin(), aSpans.end(), [](const Span& x, const Span& y) { return x.A < y.A; });

  // One degree for all pieces; joins keep the continuity matched there.
  int p = 1;
  for (const Span& aSpan : aSpans)
    p = std::max(p, aSpan.Degree);
  const int aNbSpans = int(aSpans.size());
  std::vector<double> aBounds(size_t(aNbSpans + 1));
  std::vector<int> aMults(size_t(aNbSpans + 1));
  aBounds[0] = theFirst;
  aMults[0] = p + 1;
  for (int s = 0; s < aNbSpans; ++s)
  {
    aSpans[size_t(s)].Coeffs = elevated(aSpans[size_t(s)].Coeffs, p);
    aBounds[size_t(s + 1)] = aSpans[size_t(s)].B;
    aMults[size_t(s + 1)] = s + 1 < aNbSpans ? p - aSpans[size_t(s)].KR : p + 1;
  }
  const std::vector<double> aFlat = BSplCLib_Spline::FlatKnots(aBounds, aMults);
  const int aNbPoles = int(aFlat.size()) - p - 1;
  myPoles = new TColStd_HArray2OfReal(1, aNbPoles, 1, aDim);
  std::vector<double> anArgs(static_cast<size_t>(p), 0.0);
  for (int i = 0; i < aNbPoles; ++i)
  {
    // The piece holding the middle of the pole's knots needs the least extrapolation.
    const double aMid = 0.5 * (aFlat[size_t(i + 1)] + aFlat[size_t(i + p)]);
    int s = int(std::upper_bound(aBounds.begin(), aBounds.end(), aMid) - aBounds.begin()) - 1;
    s = std::max(0, std::min(aNbSpans - 1, s));
    const double a = aBounds[size_t(s)], h = aBounds[size_t(s + 1)] - a;
    for (int r = 0; r < p; ++r)
    {
      const double u = aFlat[size_t(i + 1 + r)];
      anArgs[size_t(r)] = u == a ? 0.0 : (u == aBounds[size_t(s + 1)] ? 1.0 : (u - a) / h);
    }
    const Eigen::RowVectorXd aPole = blossom(aSpans[size_t(s)].Coeffs, anArgs);
    for (int c = 0; c < aDim; ++c)
      myPoles->SetValue(i + 1, c + 1, aPole(c));
  }
  myDegree = p;
  myKnots = new TColStd_HArray1OfReal(1, aNbSpans + 1);
  myMults = new TColStd_HArray1OfInteger(1, aNbSpans + 1);
  for (int k = 0; k <= aNbSpans; ++k)
  {
    myKnots->SetValue(k + 1, aBounds[size_t(k)]);
    myMults->SetValue(k + 1, aMults[size_t(k)]);
  }
  const int aNbSub = int(aTol.size());
  myMaxErrors = new TColStd_HArray1OfReal(1, aNbSub);
  myAverageErrors = new TColStd_HArray1OfReal(1, aNbSub);
  myDone = Standard_True;
  for (int sub = 0; sub < aNbSub; ++sub)
  {
    double aMax = 0.0, aSum = 0.0;
    long aCount = 0;
    for (const Span& aSpan : aSpans)
    {
      aMax = std::max(aMax, aSpan.MaxErr[size_t(sub)]);
      aSum += aSpan.SumErr[size_t(sub)];
      aCount += aSpan.NbErr;
    }
    myMaxErrors->SetValue(sub + 1, aMax);
    myAverageErrors->SetValue(sub + 1, aCount > 0 ? aSum / double(aCount) : 0.0);
    myDone = myDone && aMax <= aTol[size_t(sub)];
  }
  myHasResult = Standard_True;
}

void AdvApprox_ApproxAFunction::requireResult(const char* theMember) const
{
  if (!myHasResult)
    throw StdFail_NotDone((std::string("AdvApprox_ApproxAFunction::") + theMember + "() - no result").c_str());
}

Standard_Integer AdvApprox_ApproxAFunction::column(const Standard_Integer theDimension,
                                                   const Standard_Integer theIndex, const char* theMember) const
{
  requireResult(theMember);
  const int aCount = theDimension == 1 ? myNum1DSS : (theDimension == 2 ? myNum2DSS : myNum3DSS);
  if (theDimension < 1 || theDimension > 3 || theIndex < 1 || theIndex > aCount)
    throw Standard_OutOfRange(
        (std::string("AdvApprox_ApproxAFunction::") + theMember + "() - index out of range").c_str());
  if (theDimension == 1)
    return theIndex;
  if (theDimension == 2)
    return myNum1DSS + 2 * (theIndex - 1) + 1;
  return myNum1DSS + 2 * myNum2DSS + 3 * (theIndex - 1) + 1;
}

Standard_Integer AdvApprox_ApproxAFunction::Degree() const
{
  requireResult("Degree");
  return myDegree;
}

Standard_Integer AdvApprox_ApproxAFunction::NbKnots() const
{
  requireResult("NbKnots");
  return myKnots->Length();
}

Standard_Integer AdvApprox_ApproxAFunction::NbPoles() const
{
  requireResult("NbPoles");
  return myPoles->NbRows();
}

quorvane::handle<TColStd_HArray1OfReal> AdvApprox_ApproxAFunction::Knots() const
{
  requireResult("Knots");
  return myKnots;
}

quorvane::handle<TColStd_HArray1OfInteger> AdvApprox_ApproxAFunction::Multiplicities() const
{
  requireResult("Multiplicities");
  return myMults;
}

namespace
{
  //! theP must hold theNb items from its lower bound.
  template <class Array>
  void checkLength(const Array& theP, const Standard_Integer theNb, const char* theMember)
  {
    if (theP.Length() < theNb)
      throw Standard_OutOfRange(
          (std::string("AdvApprox_ApproxAFunction::") + theMember + "() - index out of range").c_str());
  }
}

void AdvApprox_ApproxAFunction::Poles1d(const Standard_Integer theIndex, TColStd_Array1OfReal& theP) const
{
  const int c = column(1, theIndex, "Poles1d");
  const int n = myPoles->NbRows();
  checkLength(theP, n, "Poles1d");
  for (int i = 1; i <= n; ++i)
    theP.SetValue(theP.Lower() + i - 1, myPoles->Value(i, c));
}

void AdvApprox_ApproxAFunction::Poles2d(const Standard_Integer theIndex, TColgp_Array1OfPnt2d& theP) const
{
  const int c = column(2, theIndex, "Poles2d");
  const int n = myPoles->NbRows();
  checkLength(theP, n, "Poles2d");
  for (int i = 1; i <= n; ++i)
    theP.SetValue(theP.Lower() + i - 1, gp_Pnt2d(myPoles->Value(i, c), myPoles->Value(i, c + 1)));
}

void AdvApprox_ApproxAFunction::Poles(const Standard_Integer theIndex, TColgp_Array1OfPnt& theP) const
{
  const int c = column(3, theIndex, "Poles");
  const int n = myPoles->NbRows();
  checkLength(theP, n, "Poles");
  for (int i = 1; i <= n; ++i)
    theP.SetValue(theP.Lower() + i - 1,
                  gp_Pnt(myPoles->Value(i, c), myPoles->Value(i, c + 1), myPoles->Value(i, c + 2)));
}

namespace
{
  int subspaceIndex(const int theDimension, const int theIndex, const int theNum1, const int theNum2)
  {
    return theDimension == 1 ? theIndex : (theDimension == 2 ? theNum1 + theIndex : theNum1 + theNum2 + theIndex);
  }
}

Standard_Real AdvApprox_ApproxAFunction::MaxError(const Standard_Integer theDimension,
                                                  const Standard_Integer theIndex) const
{
  column(theDimension, theIndex, "MaxError");
  return myMaxErrors->Value(subspaceIndex(theDimension, theIndex, myNum1DSS, myNum2DSS));
}

Standard_Real AdvApprox_ApproxAFunction::AverageError(const Standard_Integer theDimension,
                                                      const Standard_Integer theIndex) const
{
  column(theDimension, theIndex, "AverageError");
  return myAverageErrors->Value(subspaceIndex(theDimension, theIndex, myNum1DSS, myNum2DSS));
}
