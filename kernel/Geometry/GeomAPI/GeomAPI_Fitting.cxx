#include <GeomAPI_Fitting.pxx>

#include <BSplCLib_Spline.pxx>


#include <algorithm>
#include <cmath>

namespace GeomAPI_Fitting
{
  int Knots::NbPoles() const
  {
    int aSum = 0;
    for (const int m : Mults)
      aSum += m;
    return aSum - Degree - 1;
  }

  std::vector<double> Knots::Flat() const
  {
    return BSplCLib_Spline::FlatKnots(Values, Mults);
  }

  Knots Knots::Bezier(const int theDegree, const double theFirst, const double theLast)
  {
    Knots aK;
    aK.Degree = theDegree;
    aK.Values = {theFirst, theLast};
    aK.Mults = {theDegree + 1, theDegree + 1};
    return aK;
  }

  Knots Knots::Interpolating(const std::vector<double>& theT, const int theDegree)
  {
    const int n = int(theT.size()), p = theDegree;
    Knots aK = Bezier(p, theT.front(), theT.back());
    std::vector<double> anInner;
    if (p % 2 == 1)
      for (int i = (p + 1) / 2; i <= n - 1 - (p + 1) / 2; ++i)
        anInner.push_back(theT[size_t(i)]);
    else
      for (int j = 1; j <= n - p - 1; ++j)
      {
        double s = 0.0;
        for (int i = j; i < j + p; ++i)
          s += theT[size_t(i)];
        anInner.push_back(s / p);
      }
    aK.Values.insert(aK.Values.begin() + 1, anInner.begin(), anInner.end());
    aK.Mults.insert(aK.Mults.begin() + 1, anInner.size(), 1);
    return aK;
  }

  BasisRows Basis(const std::vector<double>& theT, const Knots& theK)
  {
    const std::vector<double> aFlat = theK.Flat();
    const int p = theK.Degree, aNbPoles = theK.NbPoles();
    BasisRows aRows;
    aRows.Degree = p;
    aRows.NbPoles = aNbPoles;
    aRows.First.resize(theT.size());
    aRows.Values.resize(theT.size() * size_t(p + 1));
    // Parameters come in increasing order: the span walks along with them.
    int k = p;
    for (size_t i = 0; i < theT.size(); ++i)
    {
      const double t = theT[i];
      if (i > 0 && t < theT[i - 1])
        k = std::max(p, std::min(aNbPoles - 1, int(std::upper_bound(aFlat.begin(), aFlat.end(), t) - aFlat.begin()) - 1));
      while (k + 1 < aNbPoles && aFlat[size_t(k + 1)] <= t)
        ++k;
      aRows.First[i] = k - p;
      BSplCLib_Spline::BasisDers(aFlat.data(), k, p, t, 0, aRows.Values.data() + i * size_t(p + 1));
    }
    return aRows;
  }

  bool SolveSparse(const std::vector<Eigen::Triplet<double>>& theTriplets, const int theSize, const Eigen::MatrixXd& theB,
                   Eigen::MatrixXd& theX)
  {
    Eigen::SparseMatrix<double> A(theSize, theSize);
    A.setFromTriplets(theTriplets.begin(), theTriplets.end());
    A.makeCompressed();
    Eigen::SparseLU<Eigen::SparseMatrix<double>, Eigen::NaturalOrdering<int>> aSolver;
    aSolver.compute(A);
    if (aSolver.info() != Eigen::Success)
      return false;
    theX = aSolver.solve(theB);
    return aSolver.info() == Eigen::Success && theX.allFinite();
  }

  namespace
  {
    using RowMatrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

    //! The inner collocation rows of an interpolation (the end poles are
    //! the end points): coefficient a of row r is column First + a - 1.
    struct InnerRows
    {
      const BasisRows& Rows;
      int Size; //!< rows and unknowns: the points but the two ends

      const double* Values(const int r) const { return Rows.Values.data() + size_t(r + 1) * size_t(Rows.Degree + 1); }
      int FirstColumn(const int r) const { return Rows.First[size_t(r + 1)] - 1; }
    };

    //! Gaussian elimination without pivoting on the band of theRows:
    //! B-spline collocation matrices at points that each basis function
    //! covers are totally positive, for which that is stable. theRhs becomes
    //! the solution; false (theRhs spoilt) on a pivot lost in rounding.
    bool solveBand(const InnerRows& theRows, RowMatrix& theRhs)
    {
      const int N = theRows.Size, p = theRows.Rows.Degree;
      int kl = 0, ku = 0;
      for (int r = 0; r < N; ++r)
      {
        kl = std::max(kl, r - std::max(0, theRows.FirstColumn(r)));
        ku = std::max(ku, std::min(N - 1, theRows.FirstColumn(r) + p) - r);
      }
      const int w = kl + ku + 1;
      std::vector<double> B(size_t(N) * size_t(w), 0.0);
      auto at = [&](const int r, const int c) -> double& { return B[size_t(r) * size_t(w) + size_t(c - r + kl)]; };
      for (int r = 0; r < N; ++r)
        for (int a = 0; a <= p; ++a)
        {
          const int c = theRows.FirstColumn(r) + a;
          if (c >= 0 && c < N)
            at(r, c) = theRows.Values(r)[a];
        }
      for (int r = 0; r < N; ++r)
      {
        const double aPivot = at(r, r);
        double aScale = 0.0;
        for (int c = std::max(0, r - kl); c <= std::min(N - 1, r + ku); ++c)
          aScale = std::max(aScale, std::fabs(at(r, c)));
        if (!(std::fabs(aPivot) > aScale * 1e-12))
          return false;
        for (int rr = r + 1; rr <= std::min(N - 1, r + kl); ++rr)
        {
          const double f = at(rr, r) / aPivot;
          if (f == 0.0)
            continue;
          for (int c = r + 1; c <= std::min(N - 1, r + ku); ++c)
            at(rr, c) -= f * at(r, c);
          at(rr, r) = 0.0;
          theRhs.row(rr) -= f * theRhs.row(r);
        }
      }
      for (int r = N - 1; r >= 0; --r)
      {
        for (int c = r + 1; c <= std::min(N - 1, r + ku); ++c)
          theRhs.row(r) -= at(r, c) * theRhs.row(c);
        theRhs.row(r) /= at(r, r);
      }
      return theRhs.allFinite();
    }

    //! Interpolation: the inner rows solved as they are, which keeps the
    //! conditioning of the collocation matrix instead of squaring it.
    bool solveSquare(const BasisRows& theRows, const Eigen::MatrixXd& theData, Eigen::MatrixXd& thePoles)
    {
      const int n = int(theData.rows()), p = theRows.Degree;
      const InnerRows anInner{theRows, n - 2};
      auto aRhs = [&]() {
        RowMatrix aB(anInner.Size, theData.cols());
        for (int r = 0; r < anInner.Size; ++r)
        {
          aB.row(r) = theData.row(r + 1);
          for (int a = 0; a <= p; ++a)
          {
            const int c = anInner.FirstColumn(r) + a;
            if (c == -1 || c == anInner.Size)
              aB.row(r) -= anInner.Values(r)[a] * thePoles.row(c + 1);
          }
        }
        return aB;
      };
      RowMatrix X = aRhs();
      if (!solveBand(anInner, X))
      {
        std::vector<Eigen::Triplet<double>> aTriplets;
        for (int r = 0; r < anInner.Size; ++r)
          for (int a = 0; a <= p; ++a)
          {
            const int c = anInner.FirstColumn(r) + a;
            if (c >= 0 && c < anInner.Size && anInner.Values(r)[a] != 0.0)
              aTriplets.emplace_back(r, c, anInner.Values(r)[a]);
          }
        Eigen::MatrixXd aSparseX;
        if (!SolveSparse(aTriplets, anInner.Size, aRhs(), aSparseX))
          return false;
        X = aSparseX;
      }
      thePoles.middleRows(1, anInner.Size) = X;
      return true;
    }
  }

  bool Solve(const BasisRows& theRows, const Eigen::MatrixXd& theData, Eigen::MatrixXd& thePoles)
  {
    const int p = theRows.Degree, aNbPoles = theRows.NbPoles, aCols = int(theData.cols());
    const int n = int(theData.rows());
    thePoles.resize(aNbPoles, aCols);
    thePoles.row(0) = theData.row(0);
    thePoles.row(aNbPoles - 1) = theData.row(n - 1);
    const int aNbFree = aNbPoles - 2;
    if (aNbFree <= 0)
      return true;
    const BasisRows& aRows = theRows;
    if (aNbPoles == n)
      return solveSquare(aRows, theData, thePoles);
    // Normal equations of the inner poles: banded, Degree wide, summed in
    // place (row ia holds the columns ia..ia + Degree).
    const int w = p + 1;
    std::vector<double> aBand(size_t(aNbFree) * size_t(w), 0.0);
    Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> aRhs =
        Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>::Zero(aNbFree, aCols);
    Eigen::RowVectorXd r(aCols);
    for (int i = 0; i < n; ++i)
    {
      const double* N = aRows.Values.data() + size_t(i) * size_t(w);
      const int f = aRows.First[size_t(i)];
      r = theData.row(i);
      for (int a = 0; a <= p; ++a)
        if (f + a == 0 || f + a == aNbPoles - 1)
          r -= N[a] * thePoles.row(f + a);
      for (int a = 0; a <= p; ++a)
      {
        const int ia = f + a - 1;
        if (ia < 0 || ia >= aNbFree || N[a] == 0.0)
          continue;
        aRhs.row(ia) += N[a] * r;
        double* aRow = aBand.data() + size_t(ia) * size_t(w);
        for (int b = a; b <= p; ++b)
          if (f + b - 1 < aNbFree)
            aRow[b - a] += N[a] * N[b];
      }
    }
    std::vector<Eigen::Triplet<double>> aTriplets;
    aTriplets.reserve(aBand.size());
    for (int ia = 0; ia < aNbFree; ++ia)
      for (int k = 0; k < w && ia + k < aNbFree; ++k)
        if (aBand[size_t(ia) * size_t(w) + size_t(k)] != 0.0)
          aTriplets.emplace_back(ia + k, ia, aBand[size_t(ia) * size_t(w) + size_t(k)]);
    Eigen::SparseMatrix<double> aNormal(aNbFree, aNbFree);
    aNormal.setFromTriplets(aTriplets.begin(), aTriplets.end());
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::NaturalOrdering<int>> aSolver(aNormal);
    if (aSolver.info() != Eigen::Success)
      return false;
    // A pivot lost in rounding means a pole with no point to hold it.
    const Eigen::VectorXd D = aSolver.vectorD();
    const double aMax = D.cwiseAbs().maxCoeff();
    if (!(D.minCoeff() > aMax * 1e-13))
      return false;
    const Eigen::MatrixXd X = aSolver.solve(aRhs);
    if (aSolver.info() != Eigen::Success || !X.allFinite())
      return false;
    thePoles.middleRows(1, aNbFree) = X;
    return true;
  }

  Eigen::MatrixXd Evaluate(const BasisRows& theRows, const Eigen::MatrixXd& thePoles)
  {
    const int p = theRows.Degree;
    const BasisRows& aRows = theRows;
    const Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> aPoles = thePoles;
    Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> aRes =
        Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>::Zero(Eigen::Index(aRows.First.size()),
                                                                                      thePoles.cols());
    for (size_t i = 0; i < aRows.First.size(); ++i)
      for (int a = 0; a <= p; ++a)
        aRes.row(Eigen::Index(i)) += aRows.Values[i * size_t(p + 1) + size_t(a)] * aPoles.row(aRows.First[i] + a);
    return aRes;
  }

  std::vector<double> RowErrors(const Eigen::MatrixXd& theA, const Eigen::MatrixXd& theB)
  {
    std::vector<double> anErrors(size_t(theA.rows()), 0.0);
    for (Eigen::Index i = 0; i < theA.rows(); ++i)
      for (Eigen::Index c = 0; c + 2 < theA.cols(); c += 3)
        anErrors[size_t(i)] =
            std::max(anErrors[size_t(i)], (theA.block(i, c, 1, 3) - theB.block(i, c, 1, 3)).norm());
    return anErrors;
  }

  bool Refine(const std::vector<double>& theT, const std::vector<char>& theBad, const int theMult,
              const int theMaxPoles, Knots& theK)
  {
    const int p = theK.Degree;
    std::vector<double> aNew;
    size_t i = 0;
    int aNbPoles = theK.NbPoles();
    for (size_t s = 0; s + 1 < theK.Values.size(); ++s)
    {
      // The parameters of span s: [a, b), the last span closed.
      const double a = theK.Values[s], b = theK.Values[s + 1];
      const bool isLast = s + 2 == theK.Values.size();
      const size_t aBegin = i;
      bool isBad = false;
      while (i < theT.size() && (theT[i] < b || (isLast && theT[i] <= b)))
        isBad = isBad || theBad[i] != 0, ++i;
      const size_t aCount = i - aBegin;
      if (!isBad || aCount < size_t(2 * (p + 1)) || aNbPoles + theMult > theMaxPoles)
        continue;
      const size_t aMid = aBegin + aCount / 2;
      const double u = 0.5 * (theT[aMid - 1] + theT[aMid]);
      if (u > a && u < b)
      {
        aNew.push_back(u);
        aNbPoles += theMult;
      }
    }
    if (aNew.empty())
      return false;
    for (const double u : aNew)
    {
      const auto anIt = std::upper_bound(theK.Values.begin(), theK.Values.end(), u);
      const auto anIndex = anIt - theK.Values.begin();
      theK.Values.insert(anIt, u);
      theK.Mults.insert(theK.Mults.begin() + anIndex, theMult);
    }
    return true;
  }

  std::vector<double> ChordParameters(const Eigen::MatrixXd& theData, const bool theNormalised)
  {
    const Eigen::Index n = theData.rows();
    const Eigen::Index aNbColumns = theNormalised ? theData.cols() / 3 : 1;
    std::vector<double> aT(size_t(n), 0.0);
    std::vector<double> aColumn(size_t(n), 0.0);
    for (Eigen::Index c = 0; c < aNbColumns; ++c)
    {
      for (Eigen::Index i = 1; i < n; ++i)
        aColumn[size_t(i)] =
            aColumn[size_t(i - 1)] + (theData.block(i, 3 * c, 1, 3) - theData.block(i - 1, 3 * c, 1, 3)).norm();
      const double aLength = aColumn.back();
      if (!(aLength > 0.0) || !std::isfinite(aLength))
        return {};
      for (Eigen::Index i = 0; i < n; ++i)
        aT[size_t(i)] += theNormalised ? aColumn[size_t(i)] / aLength / double(aNbColumns) : aColumn[size_t(i)];
    }
    if (theNormalised)
      aT.back() = 1.0;
    return aT;
  }

  bool Approximate(const std::vector<double>& theT, const Eigen::MatrixXd& theData, const int theDegMin,
                   const int theDegMax, const int theContinuity, const double theTol, Knots& theK,
                   Eigen::MatrixXd& thePoles)
  {
    const int n = int(theT.size());
    // Solves on theKnots; true when every point keeps the tolerance.
    auto aFit = [&](const Knots& theKnots, bool& theSolved, std::vector<double>* theErrors) {
      const BasisRows aRows = Basis(theT, theKnots);
      theSolved = Solve(aRows, theData, thePoles);
      if (!theSolved)
        return false;
      const std::vector<double> anErrors = RowErrors(Evaluate(aRows, thePoles), theData);
      const bool isWithin = *std::max_element(anErrors.begin(), anErrors.end()) <= theTol;
      if (theErrors != nullptr)
        *theErrors = anErrors;
      return isWithin;
    };
    bool isSolved = false;
    for (int d = theDegMin; d <= theDegMax; ++d)
    {
      theK = Knots::Bezier(d, theT.front(), theT.back());
      if (aFit(theK, isSolved, nullptr))
        return true;
    }
    const int d = theDegMin;
    const int aMult = d - std::min(theContinuity, d - 1);
    theK = Knots::Bezier(d, theT.front(), theT.back());
    std::vector<double> anErrors;
    std::vector<char> aBad(size_t(n), 0);
    // Each round splits every span that misses; 64 rounds are far beyond
    // what the point count allows.
    for (int aRound = 0; aRound < 64; ++aRound)
    {
      if (aFit(theK, isSolved, &anErrors))
        return true;
      if (!isSolved)
        break;
      for (int i = 0; i < n; ++i)
        aBad[size_t(i)] = anErrors[size_t(i)] > theTol ? 1 : 0;
      if (!Refine(theT, aBad, aMult, n, theK))
        break;
    }
    theK = Knots::Interpolating(theT, d);
    return Solve(Basis(theT, theK), theData, thePoles);
  }

  int Order(const int theS)
  {
    switch (theS)
    {
      case 0: return 0;
      case 1:
      case 2: return 1;
      case 3:
      case 4: return 2;
      case 5: return 3;
      default: return 1 << 20;
    }
  }
}
