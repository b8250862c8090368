#include <BSplCLib_Spline.pxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_ProgramError.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace BSplCLib_Spline
{
  namespace
  {
    constexpr int THE_MAX_DEGREE = 25;

    //! theSize doubles set to zero: on the stack up to N, else on the heap.
    //! Surfaces are evaluated millions of times per file; a heap block per
    //! call was most of the allocations of reading and meshing a model.
    template <size_t N>
    class Scratch
    {
    public:
      explicit Scratch(const size_t theSize)
      {
        if (theSize <= N)
        {
          std::fill_n(myLocal, theSize, 0.0);
          myData = myLocal;
        }
        else
        {
          myHeap.assign(theSize, 0.0);
          myData = myHeap.data();
        }
      }
      Scratch(const Scratch&) = delete;
      Scratch& operator=(const Scratch&) = delete;

      double* data() { return myData; }
      double& operator[](const size_t theI) { return myData[theI]; }
      const double& operator[](const size_t theI) const { return myData[theI]; }

    private:
      double myLocal[N];
      std::vector<double> myHeap;
      double* myData = nullptr;
    };

    double binomial(int theN, int theK)
    {
      if (theK < 0 || theK > theN)
        return 0.0;
      double aR = 1.0;
      for (int i = 1; i <= theK; ++i)
        aR = aR * double(theN - theK + i) / double(i);
      return std::round(aR);
    }

    //! Sum of Mults[0..theI - 1]: the flat index of the first copy of knot theI.
    long flatStart(const std::vector<int>& theMults, int theI)
    {
      long aS = 0;
      for (int i = 0; i < theI; ++i)
        aS += theMults[size_t(i)];
      return aS;
    }

    long periodicNbPoles(const std::vector<int>& theMults)
    {
      return flatStart(theMults, int(theMults.size()) - 1);
    }

    //! Largest block distance between two poles; rational blocks compare
    //! their homogeneous coordinates.
    double poleDistance(const double* theA, const double* theB, int theDim, int theBlock)
    {
      double aMax = 0.0;
      for (int b = 0; b < theDim; b += theBlock)
      {
        double aSq = 0.0;
        for (int c = 0; c < theBlock; ++c)
        {
          const double d = theA[b + c] - theB[b + c];
          aSq += d * d;
        }
        aMax = std::max(aMax, std::sqrt(aSq));
      }
      return aMax;
    }

    //! The tolerance on homogeneous poles that keeps the points within theTol.
    double homogeneousTolerance(const Flat& theF, double theTol)
    {
      if (!theF.Rational)
        return theTol;
      double aWMin = std::numeric_limits<double>::max(), aPMax = 0.0;
      const int aCart = theF.Block - 1;
      for (size_t b = 0; b + size_t(theF.Block) <= theF.Poles.size(); b += size_t(theF.Block))
      {
        const double w = theF.Poles[b + size_t(aCart)];
        aWMin = std::min(aWMin, w);
        double aSq = 0.0;
        for (int c = 0; c < aCart; ++c)
          aSq += (theF.Poles[b + size_t(c)] / w) * (theF.Poles[b + size_t(c)] / w);
        aPMax = std::max(aPMax, std::sqrt(aSq));
      }
      return theTol * aWMin / (1.0 + aPMax);
    }

    //! Boehm's insertion of theU once into a flat piece.
    void insertOnce(Flat& theF, double theU)
    {
      const int p = theF.Degree, aDim = theF.Dim;
      const int n = theF.NbPoles();
      const std::vector<double>& U = theF.Knots;
      int k = int(std::upper_bound(U.begin(), U.end(), theU) - U.begin()) - 1;
      k = std::max(p, std::min(k, n - 1));
      std::vector<double> aQ(size_t(n + 1) * size_t(aDim));
      for (int i = 0; i <= k - p; ++i)
        std::copy_n(&theF.Poles[size_t(i) * aDim], aDim, &aQ[size_t(i) * aDim]);
      for (int i = k - p + 1; i <= k; ++i)
      {
        const double aDen = U[size_t(i + p)] - U[size_t(i)];
        const double a = aDen > 0.0 ? (theU - U[size_t(i)]) / aDen : 0.0;
        for (int c = 0; c < aDim; ++c)
          aQ[size_t(i) * aDim + c] = a * theF.Poles[size_t(i) * aDim + c] + (1.0 - a) * theF.Poles[size_t(i - 1) * aDim + c];
      }
      for (int i = k + 1; i <= n; ++i)
        std::copy_n(&theF.Poles[size_t(i - 1) * aDim], aDim, &aQ[size_t(i) * aDim]);
      theF.Poles.swap(aQ);
      theF.Knots.insert(theF.Knots.begin() + k + 1, theU);
    }

    //! Removes the flat knot theR (the last copy of its value) once; false
    //! when the poles would move by more than theTol.
    bool removeOnce(Flat& theF, int theR, double theTol, bool theForce)
    {
      const int p = theF.Degree, aDim = theF.Dim, ord = p + 1;
      const int n = theF.NbPoles() - 1; // last pole index
      std::vector<double>& U = theF.Knots;
      const double u = U[size_t(theR)];
      int s = 0;
      while (theR - s >= 0 && U[size_t(theR - s)] == u)
        ++s;
      const int first = theR - p, last = theR - s;
      if (first < 1 || last + 1 > n || last < first - 1)
        return false;
      const int off = first - 1;
      std::vector<double> aTemp(size_t(last + 2 - off) * aDim);
      auto T = [&](int i) { return &aTemp[size_t(i) * aDim]; };
      auto P = [&](int i) { return &theF.Poles[size_t(i) * aDim]; };
      std::copy_n(P(off), aDim, T(0));
      std::copy_n(P(last + 1), aDim, T(last + 1 - off));
      int i = first, j = last, ii = 1, jj = last - off;
      while (j - i > 0)
      {
        const double alfi = (u - U[size_t(i)]) / (U[size_t(i + ord)] - U[size_t(i)]);
        const double alfj = (u - U[size_t(j)]) / (U[size_t(j + ord)] - U[size_t(j)]);
        for (int c = 0; c < aDim; ++c)
        {
          T(ii)[c] = (P(i)[c] - (1.0 - alfi) * T(ii - 1)[c]) / alfi;
          T(jj)[c] = (P(j)[c] - alfj * T(jj + 1)[c]) / (1.0 - alfj);
        }
        ++i;
        ++ii;
        --j;
        --jj;
      }
      bool anOk = theForce;
      if (!anOk)
      {
        if (j - i < 0)
          anOk = poleDistance(T(ii - 1), T(jj + 1), aDim, theF.Block) <= theTol;
        else
        {
          const double alfi = (u - U[size_t(i)]) / (U[size_t(i + ord)] - U[size_t(i)]);
          std::vector<double> aMix(static_cast<size_t>(aDim));
          for (int c = 0; c < aDim; ++c)
            aMix[size_t(c)] = alfi * T(ii + 1)[c] + (1.0 - alfi) * T(ii - 1)[c];
          anOk = poleDistance(P(i), aMix.data(), aDim, theF.Block) <= theTol;
        }
      }
      if (!anOk)
        return false;
      i = first;
      j = last;
      while (j - i > 0)
      {
        std::copy_n(T(i - off), aDim, P(i));
        std::copy_n(T(j - off), aDim, P(j));
        ++i;
        --j;
      }
      const int fout = (2 * theR - s - p) / 2;
      U.erase(U.begin() + theR);
      theF.Poles.erase(theF.Poles.begin() + long(fout) * aDim, theF.Poles.begin() + long(fout + 1) * aDim);
      return true;
    }

    //! The clamped piece [theU1, theU2] of a flat piece (both inside its range).
    Flat segmentFlat(Flat theF, double theU1, double theU2)
    {
      const int p = theF.Degree, aDim = theF.Dim;
      auto multOf = [&](double u) {
        return int(std::upper_bound(theF.Knots.begin(), theF.Knots.end(), u)
                   - std::lower_bound(theF.Knots.begin(), theF.Knots.end(), u));
      };
      for (int m = multOf(theU1); m < p; ++m)
        insertOnce(theF, theU1);
      for (int m = multOf(theU2); m < p; ++m)
        insertOnce(theF, theU2);
      const std::vector<double>& U = theF.Knots;
      const int r1 = int(std::upper_bound(U.begin(), U.end(), theU1) - U.begin()) - 1;
      const int f2 = int(std::lower_bound(U.begin(), U.end(), theU2) - U.begin());
      Flat aR;
      aR.Degree = p;
      aR.Dim = aDim;
      aR.Block = theF.Block;
      aR.Rational = theF.Rational;
      aR.Knots.assign(size_t(p + 1), theU1);
      aR.Knots.insert(aR.Knots.end(), U.begin() + r1 + 1, U.begin() + f2);
      aR.Knots.insert(aR.Knots.end(), size_t(p + 1), theU2);
      aR.Poles.assign(theF.Poles.begin() + long(r1 - p) * aDim, theF.Poles.begin() + long(f2) * aDim);
      return aR;
    }

    //! Periods on each side of a working piece, enough for every copy of a
    //! knot that touches the central period to be handled away from its ends.
    long nbCopies(const Data& theData)
    {
      const long N = theData.NbPoles();
      return (theData.Degree + 2 + N - 1) / N + 1;
    }

    Flat workPiece(const Data& theData, long& theLo)
    {
      const long N = theData.NbPoles(), p = theData.Degree;
      const long s = theData.Mults.front() - p - 1;
      const long W = 2 * nbCopies(theData);
      theLo = s - W * N;
      return Unroll(theData, theLo, N + p + W * N);
    }

    //! One period of poles taken back from a working piece for the knots and
    //! multiplicities of theNew.
    void extract(const Flat& thePiece, Data& theNew)
    {
      const long p = theNew.Degree;
      const long s = theNew.Mults.front() - p - 1;
      const double v = theNew.ExtendedKnot(s);
      long o = 0;
      while (theNew.ExtendedKnot(s - o - 1) == v)
        ++o;
      const std::vector<double>& U = thePiece.Knots;
      long i = long(std::lower_bound(U.begin(), U.end(), v) - U.begin());
      if (i >= long(U.size()) || (i > 0 && std::abs(U[size_t(i - 1)] - v) < std::abs(U[size_t(i)] - v)))
        --i;
      const double aFound = U[size_t(i)];
      while (i > 0 && U[size_t(i - 1)] == aFound)
        --i;
      const long i0 = i + o;
      const long N = periodicNbPoles(theNew.Mults);
      if (i0 < 0 || i0 + N > thePiece.NbPoles())
        throw Standard_ProgramError("BSplCLib_Spline: periodic piece out of range");
      theNew.Poles.assign(thePiece.Poles.begin() + i0 * theNew.Dim, thePiece.Poles.begin() + (i0 + N) * theNew.Dim);
    }

    Flat flatOf(const Data& theData)
    {
      return Unroll(theData, 0, 0);
    }

    int knotWithin(const Data& theData, double theU, double theTol)
    {
      for (int i = 0; i < theData.NbKnots(); ++i)
        if (std::abs(theData.Knots[size_t(i)] - theU) <= theTol)
          return i;
      return -1;
    }

    double wrapInto(double theU, double theFirst, double thePeriod)
    {
      double aU = theFirst + std::fmod(theU - theFirst, thePeriod);
      if (aU < theFirst)
        aU += thePeriod;
      return aU;
    }
  }

  void Raise(const char* theClass, const char* theFault)
  {
    throw Standard_ConstructionError(std::string(theClass) + ": " + theFault);
  }

  void Check(const char* theClass, int theDegree, bool thePeriodic, const double* theKnots, const int* theMults,
             int theNbKnots, long long theNbPoles, bool theBreaks)
  {
    if (theDegree < 1 || theDegree > THE_MAX_DEGREE)
      Raise(theClass, "degree out of range");
    if (theNbKnots < 2)
      Raise(theClass, "fewer than 2 knots");
    for (int i = 0; i < theNbKnots; ++i)
      if (!std::isfinite(theKnots[i]))
        Raise(theClass, "knots are not finite");
    for (int i = 1; i < theNbKnots; ++i)
      if (!(theKnots[i] > theKnots[i - 1]))
        Raise(theClass, "knots are not increasing");
    long long aSum = 0;
    for (int i = 0; i < theNbKnots; ++i)
    {
      const bool anEnd = i == 0 || i == theNbKnots - 1;
      const int aMax = ((anEnd && !thePeriodic) || theBreaks) ? theDegree + 1 : theDegree;
      if (theMults[i] < 1 || theMults[i] > aMax)
        Raise(theClass, "multiplicity out of range");
      aSum += theMults[i];
    }
    if (thePeriodic && theMults[0] != theMults[theNbKnots - 1])
      Raise(theClass, "periodic end multiplicities differ");
    const long long aNeed = thePeriodic ? aSum - theMults[theNbKnots - 1] : aSum - theDegree - 1;
    if (aNeed < 2 || aNeed != theNbPoles || (!thePeriodic && aNeed < theDegree + 1))
      Raise(theClass, "wrong number of poles");
    if (!thePeriodic)
    {
      // The range runs from the knot of flat index p to that of flat index n.
      int aFirst = -1, aLast = -1;
      long long aCum = 0;
      for (int i = 0; i < theNbKnots && aLast < 0; ++i)
      {
        aCum += theMults[i];
        if (aFirst < 0 && aCum > theDegree)
          aFirst = i;
        if (aCum > aNeed)
          aLast = i;
      }
      if (aFirst == aLast)
        Raise(theClass, "knots span no range");
    }
  }

  int Data::FirstIndex() const
  {
    if (Periodic)
      return 0;
    long aCum = 0;
    for (int i = 0; i < NbKnots(); ++i)
    {
      aCum += Mults[size_t(i)];
      if (aCum > Degree)
        return i;
    }
    return NbKnots() - 1;
  }

  int Data::LastIndex() const
  {
    if (Periodic)
      return NbKnots() - 1;
    // From the multiplicities: the knots of a surface's other direction carry no poles.
    const long N = flatStart(Mults, NbKnots()) - Degree - 1;
    long aCum = 0;
    for (int i = 0; i < NbKnots(); ++i)
    {
      aCum += Mults[size_t(i)];
      if (aCum > N)
        return i;
    }
    return NbKnots() - 1;
  }

  double Data::ExtendedKnot(long theX) const
  {
    const long N = periodicNbPoles(Mults);
    long q = theX >= 0 ? theX / N : -((-theX + N - 1) / N);
    long r = theX - q * N;
    // r-th flat knot of the first period
    int k = 0;
    long aCum = Mults[0];
    while (r >= aCum)
      aCum += Mults[size_t(++k)];
    return Knots[size_t(k)] + double(q) * Period();
  }

  int Data::Smoothness() const
  {
    int aGap = std::numeric_limits<int>::max() / 2;
    const int aFirst = Periodic ? 0 : FirstIndex() + 1, aLast = LastIndex() - 1;
    for (int i = aFirst; i <= aLast; ++i)
      aGap = std::min(aGap, Degree - Mults[size_t(i)]);
    return aGap;
  }

  std::vector<double> FlatKnots(const std::vector<double>& theKnots, const std::vector<int>& theMults)
  {
    std::vector<double> aFlat;
    for (size_t i = 0; i < theKnots.size(); ++i)
      aFlat.insert(aFlat.end(), size_t(theMults[i]), theKnots[i]);
    return aFlat;
  }

  void Group(const std::vector<double>& theFlat, std::vector<double>& theKnots, std::vector<int>& theMults)
  {
    theKnots.clear();
    theMults.clear();
    for (double k : theFlat)
    {
      if (!theKnots.empty() && theKnots.back() == k)
        ++theMults.back();
      else
      {
        theKnots.push_back(k);
        theMults.push_back(1);
      }
    }
  }

  Flat Unroll(const Data& theData, long theLo, long theHi)
  {
    Flat aF;
    aF.Degree = theData.Degree;
    aF.Dim = theData.Dim;
    aF.Block = theData.Block;
    aF.Rational = theData.Rational;
    if (!theData.Periodic)
    {
      aF.Knots = FlatKnots(theData.Knots, theData.Mults);
      aF.Poles = theData.Poles;
      return aF;
    }
    const long N = theData.NbPoles();
    const long s = theData.Mults.front() - theData.Degree - 1;
    aF.Knots.reserve(size_t(theHi - theLo + 1));
    for (long x = theLo; x <= theHi; ++x)
      aF.Knots.push_back(theData.ExtendedKnot(x));
    const long aNb = theHi - theLo - theData.Degree;
    aF.Poles.resize(size_t(aNb) * size_t(theData.Dim));
    for (long i = 0; i < aNb; ++i)
    {
      long j = (theLo + i - s) % N;
      if (j < 0)
        j += N;
      std::copy_n(&theData.Poles[size_t(j) * theData.Dim], theData.Dim, &aF.Poles[size_t(i) * theData.Dim]);
    }
    return aF;
  }

  Flat EvalPiece(const Data& theData)
  {
    if (!theData.Periodic)
      return flatOf(theData);
    const long p = theData.Degree, N = theData.NbPoles();
    return Unroll(theData, theData.Mults.front() - p - 1, N + p);
  }

  Data FromClamped(const Flat& theFlat)
  {
    Data aD;
    aD.Degree = theFlat.Degree;
    aD.Dim = theFlat.Dim;
    aD.Block = theFlat.Block;
    aD.Rational = theFlat.Rational;
    Group(theFlat.Knots, aD.Knots, aD.Mults);
    aD.Poles = theFlat.Poles;
    return aD;
  }

  bool InsertKnot(Data& theData, double theU, int theM, double theTol, bool theAdd)
  {
    const int p = theData.Degree;
    if (!std::isfinite(theU) || theM < 1)
      return false;
    if (theData.Periodic)
      theU = wrapInto(theU, theData.Knots.front(), theData.Period());
    else if (theU < theData.First() - theTol || theU > theData.Last() + theTol)
      return false;
    int anIndex = knotWithin(theData, theU, theTol);
    if (theData.Periodic && anIndex == theData.NbKnots() - 1)
      anIndex = 0;
    const bool anEnd = !theData.Periodic && (anIndex == theData.FirstIndex() || anIndex == theData.LastIndex());
    const int aCap = anEnd ? p + 1 : p;
    const int anOld = anIndex >= 0 ? theData.Mults[size_t(anIndex)] : 0;
    const int aNew = std::min(aCap, anIndex >= 0 && theAdd ? anOld + theM : std::max(anOld, theM));
    const int aNb = aNew - anOld;
    if (aNb <= 0)
      return true;
    const double aValue = anIndex >= 0 ? theData.Knots[size_t(anIndex)] : theU;

    Data aNewData = theData;
    if (anIndex >= 0)
    {
      aNewData.Mults[size_t(anIndex)] = aNew;
      if (theData.Periodic && anIndex == 0)
        aNewData.Mults.back() = aNew;
    }
    else
    {
      const size_t aPos = size_t(std::upper_bound(theData.Knots.begin(), theData.Knots.end(), aValue) - theData.Knots.begin());
      aNewData.Knots.insert(aNewData.Knots.begin() + long(aPos), aValue);
      aNewData.Mults.insert(aNewData.Mults.begin() + long(aPos), aNew);
    }

    if (!theData.Periodic)
    {
      Flat aF = flatOf(theData);
      for (int r = 0; r < aNb; ++r)
        insertOnce(aF, aValue);
      aNewData.Poles.swap(aF.Poles);
      theData = std::move(aNewData);
      return true;
    }
    long aLo = 0;
    Flat aF = workPiece(theData, aLo);
    const long K = nbCopies(theData);
    const double T = theData.Period();
    for (long k = K; k >= -K; --k)
      for (int r = 0; r < aNb; ++r)
        insertOnce(aF, aValue + double(k) * T);
    extract(aF, aNewData);
    theData = std::move(aNewData);
    return true;
  }

  bool RemoveKnot(Data& theData, int theIndex, int theM, double theTol, bool theForce)
  {
    const int n = theData.NbKnots();
    if (theIndex < 0 || theIndex >= n || theM < 0)
      return false;
    if (theData.Periodic && theIndex == n - 1)
      theIndex = 0;
    const int anOld = theData.Mults[size_t(theIndex)];
    const int aNb = anOld - theM;
    if (aNb <= 0)
      return true;
    if (!theData.Periodic)
    {
      if (theIndex <= theData.FirstIndex() || theIndex >= theData.LastIndex())
        return false;
      Flat aF = flatOf(theData);
      const double aTol = homogeneousTolerance(aF, theTol);
      int r = int(flatStart(theData.Mults, theIndex)) + anOld - 1;
      for (int i = 0; i < aNb; ++i, --r)
        if (!removeOnce(aF, r, aTol, theForce))
          return false;
      Data aNew = theData;
      aNew.Poles.swap(aF.Poles);
      if (theM == 0)
      {
        aNew.Knots.erase(aNew.Knots.begin() + theIndex);
        aNew.Mults.erase(aNew.Mults.begin() + theIndex);
      }
      else
        aNew.Mults[size_t(theIndex)] = theM;
      theData = std::move(aNew);
      return true;
    }

    if (theIndex == 0 && theM == 0)
    {
      // The seam itself goes: another knot becomes the origin first.
      if (n < 3)
        return false;
      Data aTurned = theData;
      SetOrigin(aTurned, 1);
      if (!RemoveKnot(aTurned, n - 2, 0, theTol, theForce))
        return false;
      theData = std::move(aTurned);
      return true;
    }
    if (periodicNbPoles(theData.Mults) - aNb < 2)
      return false;
    long aLo = 0;
    Flat aF = workPiece(theData, aLo);
    const double aTol = homogeneousTolerance(aF, theTol);
    const long K = nbCopies(theData);
    const double T = theData.Period();
    for (long k = K; k >= -K; --k)
    {
      const double aValue = theData.Knots[size_t(theIndex)] + double(k) * T;
      for (int i = 0; i < aNb; ++i)
      {
        const int r = int(std::upper_bound(aF.Knots.begin(), aF.Knots.end(), aValue) - aF.Knots.begin()) - 1;
        if (r < 0 || aF.Knots[size_t(r)] != aValue || !removeOnce(aF, r, aTol, theForce))
          return false;
      }
    }
    Data aNew = theData;
    aNew.Mults[size_t(theIndex)] = theM;
    if (theIndex == 0)
      aNew.Mults.back() = theM;
    if (theM == 0)
    {
      aNew.Knots.erase(aNew.Knots.begin() + theIndex);
      aNew.Mults.erase(aNew.Mults.begin() + theIndex);
    }
    extract(aF, aNew);
    theData = std::move(aNew);
    return true;
  }

  void Segment(Data& theData, double theU1, double theU2, double theTol)
  {
    if (!(theU2 - theU1 > theTol))
      throw Standard_DomainError("BSplCLib: segment range is empty");
    Flat aF;
    double aShift = 0.0;
    if (theData.Periodic)
    {
      const double T = theData.Period();
      double aLen = theU2 - theU1;
      const double anAsked = theU1;
      theU1 = wrapInto(theU1, theData.Knots.front(), T);
      // The piece keeps the parameters asked, whichever period they are in.
      aShift = std::round((anAsked - theU1) / T) * T;
      if (std::abs(theU1 - theData.Knots.back()) <= theTol)
        theU1 = theData.Knots.front();
      if (aLen >= T - theTol)
        aLen = T;
      theU2 = theU1 + aLen;
      long aLo = 0;
      aF = workPiece(theData, aLo);
    }
    else
    {
      theU1 = std::max(theU1, theData.First());
      theU2 = std::min(theU2, theData.Last());
      if (!(theU2 - theU1 > theTol))
        throw Standard_DomainError("BSplCLib: segment range is empty");
      aF = flatOf(theData);
    }
    // Ends within the tolerance of a knot are that knot.
    auto snap = [&](double u) {
      const auto it = std::lower_bound(aF.Knots.begin(), aF.Knots.end(), u - theTol);
      return (it != aF.Knots.end() && std::abs(*it - u) <= theTol) ? *it : u;
    };
    theU1 = snap(theU1);
    theU2 = snap(theU2);
    theData = FromClamped(segmentFlat(std::move(aF), theU1, theU2));
    if (aShift != 0.0)
      for (double& k : theData.Knots)
        k += aShift;
  }

  void SetNotPeriodic(Data& theData)
  {
    if (!theData.Periodic)
      return;
    const double aLast = theData.Knots.back();
    Segment(theData, theData.Knots.front(), aLast, 0.0);
    theData.Knots.back() = aLast;
  }

  void Clamp(Data& theData)
  {
    if (theData.Periodic)
      return;
    if (theData.Mults.front() == theData.Degree + 1 && theData.Mults.back() == theData.Degree + 1)
      return;
    Segment(theData, theData.First(), theData.Last(), 0.0);
  }

  bool SetPeriodic(Data& theData, double theTol)
  {
    if (theData.Periodic)
      return true;
    Data aD = theData;
    Clamp(aD);
    const int N = aD.NbPoles();
    if (N < 3)
      return false;
    const double* aA = &aD.Poles[0];
    const double* aB = &aD.Poles[size_t(N - 1) * aD.Dim];
    for (int b = 0; b < aD.Dim; b += aD.Block)
    {
      const int aCart = aD.Rational ? aD.Block - 1 : aD.Block;
      const double wa = aD.Rational ? aA[b + aCart] : 1.0, wb = aD.Rational ? aB[b + aCart] : 1.0;
      if (aD.Rational && std::abs(wa - wb) > 1e-12 * std::max(wa, wb))
        return false;
      double aSq = 0.0;
      for (int c = 0; c < aCart; ++c)
      {
        const double d = aA[b + c] / wa - aB[b + c] / wb;
        aSq += d * d;
      }
      if (!(std::sqrt(aSq) <= theTol))
        return false;
    }
    aD.Mults.front() = aD.Degree;
    aD.Mults.back() = aD.Degree;
    aD.Poles.resize(size_t(N - 1) * aD.Dim);
    aD.Periodic = true;
    theData = std::move(aD);
    return true;
  }

  void SetOrigin(Data& theData, int theIndex)
  {
    const int n = theData.NbKnots();
    if (!theData.Periodic || theIndex <= 0 || theIndex >= n - 1)
      return;
    const long N = theData.NbPoles();
    const double T = theData.Period();
    Data aNew = theData;
    aNew.Knots.clear();
    aNew.Mults.clear();
    for (int i = theIndex; i < n; ++i)
    {
      aNew.Knots.push_back(theData.Knots[size_t(i)]);
      aNew.Mults.push_back(theData.Mults[size_t(i)]);
    }
    for (int i = 1; i <= theIndex; ++i)
    {
      aNew.Knots.push_back(theData.Knots[size_t(i)] + T);
      aNew.Mults.push_back(theData.Mults[size_t(i)]);
    }
    const long aShift = flatStart(theData.Mults, theIndex) + theData.Mults[size_t(theIndex)] - theData.Mults[0];
    for (long j = 0; j < N; ++j)
    {
      long aFrom = (j + aShift) % N;
      if (aFrom < 0)
        aFrom += N;
      std::copy_n(&theData.Poles[size_t(aFrom) * theData.Dim], theData.Dim, &aNew.Poles[size_t(j) * theData.Dim]);
    }
    theData = std::move(aNew);
  }

  void Reverse(Data& theData)
  {
    const int n = theData.NbKnots();
    const long N = theData.NbPoles();
    const double aSum = theData.Knots.front() + theData.Knots.back();
    Data aNew = theData;
    for (int i = 0; i < n; ++i)
    {
      aNew.Knots[size_t(i)] = aSum - theData.Knots[size_t(n - 1 - i)];
      aNew.Mults[size_t(i)] = theData.Mults[size_t(n - 1 - i)];
    }
    const long aBase = theData.Periodic ? N + theData.Degree - theData.Mults[0] : N - 1;
    for (long j = 0; j < N; ++j)
    {
      long aFrom = (aBase - j) % N;
      if (aFrom < 0)
        aFrom += N;
      std::copy_n(&theData.Poles[size_t(aFrom) * theData.Dim], theData.Dim, &aNew.Poles[size_t(j) * theData.Dim]);
    }
    theData = std::move(aNew);
  }

  void Elevate(Data& theData, int theDegree)
  {
    const int p = theData.Degree;
    if (theDegree <= p)
      return;
    if (theDegree > THE_MAX_DEGREE)
      throw Standard_ConstructionError("BSplCLib: degree above the maximum");
    const int t = theDegree - p;
    if (theData.Periodic)
    {
      const int aSeam = theData.Mults.front();
      Data aD = theData;
      SetNotPeriodic(aD);
      Elevate(aD, theDegree);
      aD.Mults.front() = theDegree;
      aD.Mults.back() = theDegree;
      aD.Poles.resize(aD.Poles.size() - size_t(aD.Dim));
      aD.Periodic = true;
      RemoveKnot(aD, 0, aSeam + t, 0.0, true);
      theData = std::move(aD);
      return;
    }
    Data aD = theData;
    Clamp(aD);
    const std::vector<int> anOldMults = aD.Mults;
    // Bezier pieces: every interior knot at full multiplicity.
    Flat aF = flatOf(aD);
    for (size_t i = 1; i + 1 < aD.Knots.size(); ++i)
      for (int m = aD.Mults[i]; m < p; ++m)
        insertOnce(aF, aD.Knots[i]);
    const int aNbPieces = int(aD.Knots.size()) - 1;
    const int aDim = aD.Dim;
    Data anUp;
    anUp.Degree = theDegree;
    anUp.Dim = aDim;
    anUp.Block = aD.Block;
    anUp.Rational = aD.Rational;
    anUp.Knots = aD.Knots;
    anUp.Mults.assign(aD.Knots.size(), theDegree);
    anUp.Mults.front() = anUp.Mults.back() = theDegree + 1;
    for (int b = 0; b < aNbPieces; ++b)
    {
      std::vector<double> aPiece(aF.Poles.begin() + long(b) * p * aDim, aF.Poles.begin() + long(b * p + p + 1) * aDim);
      const std::vector<double> anUpPiece = BezierElevate(aPiece, p + 1, aDim, t);
      anUp.Poles.insert(anUp.Poles.end(), anUpPiece.begin() + (b == 0 ? 0 : aDim), anUpPiece.end());
    }
    for (size_t i = 1; i + 1 < aD.Knots.size(); ++i)
      RemoveKnot(anUp, int(i), anOldMults[i] + t, 0.0, true);
    theData = std::move(anUp);
  }

  void BezierSegment(std::vector<double>& thePoles, int theNb, int theDim, double theU1, double theU2)
  {
    // Pole i of the piece is the blossom at (U1 x (n - i), U2 x i).
    const int n = theNb - 1;
    std::vector<double> aResult(thePoles.size());
    std::vector<double> aWork(thePoles.size());
    for (int i = 0; i <= n; ++i)
    {
      aWork = thePoles;
      for (int r = 1; r <= n; ++r)
      {
        const double t = r <= n - i ? theU1 : theU2;
        for (int j = 0; j <= n - r; ++j)
          for (int c = 0; c < theDim; ++c)
            aWork[size_t(j) * theDim + c] = (1.0 - t) * aWork[size_t(j) * theDim + c] + t * aWork[size_t(j + 1) * theDim + c];
      }
      std::copy_n(aWork.begin(), theDim, aResult.begin() + long(i) * theDim);
    }
    thePoles.swap(aResult);
  }

  std::vector<double> BezierElevate(const std::vector<double>& thePoles, int theNb, int theDim, int theT)
  {
    const int p = theNb - 1;
    std::vector<double> aQ(size_t(p + theT + 1) * theDim, 0.0);
    for (int i = 0; i <= p + theT; ++i)
    {
      const double aDen = binomial(p + theT, i);
      for (int j = std::max(0, i - theT); j <= std::min(p, i); ++j)
      {
        const double a = binomial(p, j) * binomial(theT, i - j) / aDen;
        for (int c = 0; c < theDim; ++c)
          aQ[size_t(i) * theDim + c] += a * thePoles[size_t(j) * theDim + c];
      }
    }
    return aQ;
  }

  std::vector<double> Transpose(const std::vector<double>& theGrid, int theNbRows, int theNbCols, int theBlock)
  {
    std::vector<double> aT(theGrid.size());
    for (int i = 0; i < theNbRows; ++i)
      for (int j = 0; j < theNbCols; ++j)
        std::copy_n(&theGrid[(size_t(i) * theNbCols + j) * theBlock], theBlock, &aT[(size_t(j) * theNbRows + i) * theBlock]);
    return aT;
  }

  void BasisDers(const double* U, int k, int p, double u, int theN, double* theDers)
  {
    double ndu[THE_MAX_DEGREE + 1][THE_MAX_DEGREE + 1];
    double aLeft[THE_MAX_DEGREE + 1], aRight[THE_MAX_DEGREE + 1];
    double a[2][THE_MAX_DEGREE + 1];
    ndu[0][0] = 1.0;
    for (int j = 1; j <= p; ++j)
    {
      aLeft[j] = u - U[k + 1 - j];
      aRight[j] = U[k + j] - u;
      double aSaved = 0.0;
      for (int r = 0; r < j; ++r)
      {
        ndu[j][r] = aRight[r + 1] + aLeft[j - r];
        const double aTemp = ndu[r][j - 1] / ndu[j][r];
        ndu[r][j] = aSaved + aRight[r + 1] * aTemp;
        aSaved = aLeft[j - r] * aTemp;
      }
      ndu[j][j] = aSaved;
    }
    const int q = p + 1;
    for (int j = 0; j <= p; ++j)
      theDers[j] = ndu[j][p];
    const int nn = std::min(theN, p);
    for (int r = 0; r <= p; ++r)
    {
      int s1 = 0, s2 = 1;
      a[0][0] = 1.0;
      for (int kk = 1; kk <= nn; ++kk)
      {
        double d = 0.0;
        const int rk = r - kk, pk = p - kk;
        if (r >= kk)
        {
          a[s2][0] = a[s1][0] / ndu[pk + 1][rk];
          d = a[s2][0] * ndu[rk][pk];
        }
        const int j1 = rk >= -1 ? 1 : -rk;
        const int j2 = (r - 1 <= pk) ? kk - 1 : p - r;
        for (int j = j1; j <= j2; ++j)
        {
          a[s2][j] = (a[s1][j] - a[s1][j - 1]) / ndu[pk + 1][rk + j];
          d += a[s2][j] * ndu[rk + j][pk];
        }
        if (r <= pk)
        {
          a[s2][kk] = -a[s1][kk - 1] / ndu[pk + 1][r];
          d += a[s2][kk] * ndu[r][pk];
        }
        theDers[kk * q + r] = d;
        std::swap(s1, s2);
      }
    }
    double aFactor = p;
    for (int kk = 1; kk <= nn; ++kk)
    {
      for (int j = 0; j <= p; ++j)
        theDers[kk * q + j] *= aFactor;
      aFactor *= (p - kk);
    }
    for (int kk = nn + 1; kk <= theN; ++kk)
      for (int j = 0; j <= p; ++j)
        theDers[kk * q + j] = 0.0;
  }

  void Rationalize(const double* theHom, int theN, int theDim, double* theOut)
  {
    const int aCart = theDim - 1;
    const double w0 = theHom[aCart];
    for (int k = 0; k <= theN; ++k)
    {
      for (int c = 0; c < aCart; ++c)
      {
        double v = theHom[k * theDim + c];
        for (int i = 1; i <= k; ++i)
          v -= binomial(k, i) * theHom[i * theDim + aCart] * theOut[(k - i) * aCart + c];
        theOut[k * aCart + c] = v / w0;
      }
    }
  }

  void Direction::Init(const Data& theData, const Flat& thePiece)
  {
    Degree = theData.Degree;
    Periodic = theData.Periodic;
    First = theData.First();
    Last = theData.Last();
    Period = Last - First;
    Knots = thePiece.Knots;
    const int p = Degree, M = thePiece.NbPoles();
    // First non-empty span of the range and last one.
    FirstSpan = p;
    while (FirstSpan + 1 < M && Knots[size_t(FirstSpan + 1)] <= Knots[size_t(p)])
      ++FirstSpan;
    LastSpan = M - 1;
    while (LastSpan > p && Knots[size_t(LastSpan)] >= Knots[size_t(M)])
      --LastSpan;
  }

  double Direction::wrap(double theU) const
  {
    return wrapInto(theU, First, Period);
  }

  void CurveEval::Init(const Data& theData)
  {
    const Flat aPiece = EvalPiece(theData);
    Dir.Init(theData, aPiece);
    Dim = theData.Dim;
    Rational = theData.Rational;
    Poles = aPiece.Poles;
  }

  void CurveEval::Eval(double theU, int theN, double* theOut) const
  {
    const int p = Dir.Degree, q = p + 1;
    const int k = Dir.Locate(theU);
    const int aNd = std::min(theN, Rational ? theN : p);
    const size_t aSize = size_t(aNd + 1) * q + size_t(theN + 1) * Dim;
    double aStack[4 * (THE_MAX_DEGREE + 1) + 4 * 4];
    std::vector<double> aHeap(aSize <= sizeof(aStack) / sizeof(double) ? 0 : aSize);
    double* aDers = aHeap.empty() ? aStack : aHeap.data();
    double* aHom = aDers + size_t(aNd + 1) * q;
    BasisDers(Dir.Knots.data(), k, p, theU, aNd, aDers);
    std::fill(aHom, aHom + size_t(theN + 1) * Dim, 0.0);
    const double* P = Poles.data() + size_t(k - p) * Dim;
    for (int d = 0; d <= aNd; ++d)
      for (int j = 0; j <= p; ++j)
      {
        const double b = aDers[d * q + j];
        for (int c = 0; c < Dim; ++c)
          aHom[d * Dim + c] += b * P[j * Dim + c];
      }
    if (Rational)
      Rationalize(aHom, theN, Dim, theOut);
    else
      std::copy_n(aHom, size_t(theN + 1) * Dim, theOut);
  }

  namespace
  {
    //! The p basis functions of degree p - 1 of span k into N, and the
    //! knot distances of the last level into theLeft[p] and theRight[p]:
    //! the levels basisD1 and basisD0 share.
    inline void basisBelow(const double* U, int k, int p, double u, double* N, double* theLeft, double* theRight)
    {
      N[0] = 1.0;
      for (int j = 1; j < p; ++j)
      {
        theLeft[j] = u - U[k + 1 - j];
        theRight[j] = U[k + j] - u;
        double aSaved = 0.0;
        for (int r = 0; r < j; ++r)
        {
          const double aTemp = N[r] / (theRight[r + 1] + theLeft[j - r]);
          N[r] = aSaved + theRight[r + 1] * aTemp;
          aSaved = theLeft[j - r] * aTemp;
        }
        N[j] = aSaved;
      }
      theLeft[p] = u - U[k + 1 - p];
      theRight[p] = U[k + p] - u;
    }

    //! Values and first derivatives of the p + 1 basis functions of span k:
    //! the basis of degree p - 1, then one more level for both.
    inline void basisD1(const double* U, int k, int p, double u, double* theVal, double* theDer)
    {
      double N[THE_MAX_DEGREE + 1], aLeft[THE_MAX_DEGREE + 1], aRight[THE_MAX_DEGREE + 1];
      basisBelow(U, k, p, u, N, aLeft, aRight);
      double aSaved = 0.0, aSavedD = 0.0;
      for (int r = 0; r < p; ++r)
      {
        const double aTemp = N[r] / (aRight[r + 1] + aLeft[p - r]);
        theVal[r] = aSaved + aRight[r + 1] * aTemp;
        aSaved = aLeft[p - r] * aTemp;
        theDer[r] = aSavedD - p * aTemp;
        aSavedD = p * aTemp;
      }
      theVal[p] = aSaved;
      theDer[p] = aSavedD;
    }

    //! Values of the p + 1 basis functions of span k: the levels of
    //! basisD1 without the derivatives, so the very same doubles.
    inline void basisD0(const double* U, int k, int p, double u, double* theVal)
    {
      double N[THE_MAX_DEGREE + 1], aLeft[THE_MAX_DEGREE + 1], aRight[THE_MAX_DEGREE + 1];
      basisBelow(U, k, p, u, N, aLeft, aRight);
      double aSaved = 0.0;
      for (int r = 0; r < p; ++r)
      {
        const double aTemp = N[r] / (aRight[r + 1] + aLeft[p - r]);
        theVal[r] = aSaved + aRight[r + 1] * aTemp;
        aSaved = aLeft[p - r] * aTemp;
      }
      theVal[p] = aSaved;
    }

    //! Point of a surface of B doubles per pole, summed as surfaceD1 sums it.
    template <int B>
    void surfaceD0(const SurfaceEval& theS, double theU, double theV, double* theOut)
    {
      const int pu = theS.U.Degree, pv = theS.V.Degree;
      const int ku = theS.U.Locate(theU), kv = theS.V.Locate(theV);
      double aNu[THE_MAX_DEGREE + 1], aNv[THE_MAX_DEGREE + 1];
      basisD0(theS.U.Knots.data(), ku, pu, theU, aNu);
      basisD0(theS.V.Knots.data(), kv, pv, theV, aNv);
      double S[B] = {};
      for (int i = 0; i <= pu; ++i)
      {
        const double* P = theS.Poles.data() + (size_t(ku - pu + i) * theS.NbV + size_t(kv - pv)) * B;
        double R0[B] = {};
        for (int j = 0; j <= pv; ++j)
          for (int c = 0; c < B; ++c)
            R0[c] += aNv[j] * P[j * B + c];
        for (int c = 0; c < B; ++c)
          S[c] += aNu[i] * R0[c];
      }
      if (B == 3)
      {
        for (int c = 0; c < 3; ++c)
          theOut[c] = S[c];
        return;
      }
      const double w = S[B - 1];
      for (int c = 0; c < 3; ++c)
        theOut[c] = S[c] / w;
    }

    //! Point and first partials from the sums over the poles: as they are for
    //! 3 doubles per pole, divided by the weight's sums for 4.
    template <int B>
    void writeD1(const double* S, const double* Su, const double* Sv, double* theOut)
    {
      if (B == 3)
      {
        for (int c = 0; c < 3; ++c)
        {
          theOut[c] = S[c];
          theOut[3 + c] = Su[c];
          theOut[6 + c] = Sv[c];
        }
        return;
      }
      const double w = S[B - 1];
      for (int c = 0; c < 3; ++c)
      {
        const double aP = S[c] / w;
        theOut[c] = aP;
        theOut[3 + c] = (Su[c] - Su[B - 1] * aP) / w;
        theOut[6 + c] = (Sv[c] - Sv[B - 1] * aP) / w;
      }
    }

    //! Sums along v of the pu + 1 rows of poles of span (ku, kv): with the v
    //! basis into theR0, with its derivative into theR1, B doubles per row.
    template <int B>
    void rowSumsD1(const SurfaceEval& theS, int ku, int kv, const double* theNv, const double* theDv,
                   double* theR0, double* theR1)
    {
      const int pu = theS.U.Degree, pv = theS.V.Degree;
      for (int i = 0; i <= pu; ++i)
      {
        const double* P = theS.Poles.data() + (size_t(ku - pu + i) * theS.NbV + size_t(kv - pv)) * B;
        double R0[B] = {}, R1[B] = {};
        for (int j = 0; j <= pv; ++j)
          for (int c = 0; c < B; ++c)
          {
            R0[c] += theNv[j] * P[j * B + c];
            R1[c] += theDv[j] * P[j * B + c];
          }
        for (int c = 0; c < B; ++c)
        {
          theR0[i * B + c] = R0[c];
          theR1[i * B + c] = R1[c];
        }
      }
    }

    //! Point and first partials from the row sums of rowSumsD1 and the u
    //! basis with its derivative, written as writeD1 writes them.
    template <int B>
    void sumRowsD1(const int pu, const double* theNu, const double* theDu, const double* theR0, const double* theR1,
                   double* theOut)
    {
      double S[B] = {}, Su[B] = {}, Sv[B] = {};
      for (int i = 0; i <= pu; ++i)
        for (int c = 0; c < B; ++c)
        {
          S[c] += theNu[i] * theR0[i * B + c];
          Su[c] += theDu[i] * theR0[i * B + c];
          Sv[c] += theNu[i] * theR1[i * B + c];
        }
      writeD1<B>(S, Su, Sv, theOut);
    }

    //! Point and first partial derivatives of a surface of B doubles per pole.
    template <int B>
    void surfaceD1(const SurfaceEval& theS, double theU, double theV, double* theOut)
    {
      const int pu = theS.U.Degree, pv = theS.V.Degree;
      const int ku = theS.U.Locate(theU), kv = theS.V.Locate(theV);
      double aNu[THE_MAX_DEGREE + 1], aDu[THE_MAX_DEGREE + 1], aNv[THE_MAX_DEGREE + 1], aDv[THE_MAX_DEGREE + 1];
      basisD1(theS.U.Knots.data(), ku, pu, theU, aNu, aDu);
      basisD1(theS.V.Knots.data(), kv, pv, theV, aNv, aDv);
      double aR0[(THE_MAX_DEGREE + 1) * B], aR1[(THE_MAX_DEGREE + 1) * B];
      rowSumsD1<B>(theS, ku, kv, aNv, aDv, aR0, aR1);
      sumRowsD1<B>(pu, aNu, aDu, aR0, aR1, theOut);
    }
  }

  namespace
  {
    //! surfaceD1 at theNb parameters along the row at theV: the same sums in
    //! the same order, the row's v basis and the sums along v of the rows of
    //! poles kept while the points stay in one u span.
    template <int B>
    void surfaceRowD1(const SurfaceEval& theS, const double* theU, const int theNb, double theV, double* theOut)
    {
      const int pu = theS.U.Degree, pv = theS.V.Degree;
      const int kv = theS.V.Locate(theV);
      double aNv[THE_MAX_DEGREE + 1], aDv[THE_MAX_DEGREE + 1];
      basisD1(theS.V.Knots.data(), kv, pv, theV, aNv, aDv);
      double aR0[(THE_MAX_DEGREE + 1) * B], aR1[(THE_MAX_DEGREE + 1) * B];
      int aSpan = -1;
      for (int n = 0; n < theNb; ++n)
      {
        double aU = theU[n];
        const int ku = theS.U.Locate(aU);
        if (ku != aSpan)
        {
          aSpan = ku;
          rowSumsD1<B>(theS, ku, kv, aNv, aDv, aR0, aR1);
        }
        double aNu[THE_MAX_DEGREE + 1], aDu[THE_MAX_DEGREE + 1];
        basisD1(theS.U.Knots.data(), ku, pu, aU, aNu, aDu);
        sumRowsD1<B>(pu, aNu, aDu, aR0, aR1, theOut + size_t(n) * 9);
      }
    }
  }

  void CurveEval::EvalD1(double theU, double* theOut) const
  {
    const int p = Dir.Degree;
    const int k = Dir.Locate(theU);
    double aVal[THE_MAX_DEGREE + 1], aDer[THE_MAX_DEGREE + 1];
    basisD1(Dir.Knots.data(), k, p, theU, aVal, aDer);
    const double* P = Poles.data() + size_t(k - p) * Dim;
    double aHom[2 * 4] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    for (int j = 0; j <= p; ++j)
      for (int c = 0; c < Dim; ++c)
      {
        aHom[c] += aVal[j] * P[j * Dim + c];
        aHom[Dim + c] += aDer[j] * P[j * Dim + c];
      }
    if (Rational)
      Rationalize(aHom, 1, Dim, theOut);
    else
      std::copy_n(aHom, 2 * Dim, theOut);
  }

  void CurveEval::EvalD0(double theU, double* theOut) const
  {
    const int p = Dir.Degree;
    const int k = Dir.Locate(theU);
    double aVal[THE_MAX_DEGREE + 1];
    basisD0(Dir.Knots.data(), k, p, theU, aVal);
    const double* P = Poles.data() + size_t(k - p) * Dim;
    double aHom[4] = {0.0, 0.0, 0.0, 0.0};
    for (int j = 0; j <= p; ++j)
      for (int c = 0; c < Dim; ++c)
        aHom[c] += aVal[j] * P[j * Dim + c];
    if (Rational)
      Rationalize(aHom, 0, Dim, theOut);
    else
      std::copy_n(aHom, Dim, theOut);
  }

  void SurfaceEval::Init(const Data& theAlongU, const Data& theV)
  {
    Block = theAlongU.Block;
    Rational = theAlongU.Rational;
    const int aNbV = theAlongU.Dim / Block;
    const Flat aPieceU = EvalPiece(theAlongU);
    U.Init(theAlongU, aPieceU);
    const int aMu = aPieceU.NbPoles();
    Data aAlongV = theV;
    aAlongV.Block = Block;
    aAlongV.Rational = Rational;
    aAlongV.Dim = aMu * Block;
    aAlongV.Poles = Transpose(aPieceU.Poles, aMu, aNbV, Block);
    const Flat aPieceV = EvalPiece(aAlongV);
    V.Init(aAlongV, aPieceV);
    NbV = aPieceV.NbPoles();
    Poles = Transpose(aPieceV.Poles, NbV, aMu, Block);
  }

  void SurfaceEval::Eval(double theU, double theV, int theNu, int theNv, double* theOut) const
  {
    const int pu = U.Degree, pv = V.Degree, qu = pu + 1, qv = pv + 1;
    const int ku = U.Locate(theU), kv = V.Locate(theV);
    const int nu = Rational ? theNu : std::min(theNu, pu), nv = Rational ? theNv : std::min(theNv, pv);
    // Sized for the second derivatives of the highest degree; more goes to the heap.
    Scratch<3 * (THE_MAX_DEGREE + 1)> aBu(size_t(nu + 1) * qu), aBv(size_t(nv + 1) * qv);
    BasisDers(U.Knots.data(), ku, pu, theU, nu, aBu.data());
    BasisDers(V.Knots.data(), kv, pv, theV, nv, aBv.data());
    const int B = Block;
    // Rows combined along v first, then along u.
    Scratch<3 * 4 * (THE_MAX_DEGREE + 1)> aRow(size_t(qu) * (nv + 1) * B);
    for (int i = 0; i <= pu; ++i)
    {
      const double* P = Poles.data() + (size_t(ku - pu + i) * NbV + size_t(kv - pv)) * B;
      for (int b = 0; b <= nv; ++b)
        for (int j = 0; j <= pv; ++j)
        {
          const double f = aBv[size_t(b * qv + j)];
          for (int c = 0; c < B; ++c)
            aRow[(size_t(i) * (nv + 1) + b) * B + c] += f * P[j * B + c];
        }
    }
    const int aNu1 = theNu + 1, aNv1 = theNv + 1;
    const size_t aNbHom = size_t(aNu1) * aNv1 * B;
    Scratch<4 * 4 * 4> aHom(aNbHom);
    for (int a = 0; a <= nu; ++a)
      for (int b = 0; b <= nv; ++b)
        for (int i = 0; i <= pu; ++i)
        {
          const double f = aBu[size_t(a * qu + i)];
          for (int c = 0; c < B; ++c)
            aHom[(size_t(a) * aNv1 + b) * B + c] += f * aRow[(size_t(i) * (nv + 1) + b) * B + c];
        }
    if (!Rational)
    {
      std::copy_n(aHom.data(), aNbHom, theOut);
      return;
    }
    const int C = B - 1;
    auto w = [&](int a, int b) { return aHom[(size_t(a) * aNv1 + b) * B + C]; };
    for (int k = 0; k <= theNu; ++k)
      for (int l = 0; l <= theNv; ++l)
        for (int c = 0; c < C; ++c)
        {
          double v = aHom[(size_t(k) * aNv1 + l) * B + c];
          for (int j = 1; j <= l; ++j)
            v -= binomial(l, j) * w(0, j) * theOut[(size_t(k) * aNv1 + (l - j)) * C + c];
          for (int i = 1; i <= k; ++i)
          {
            v -= binomial(k, i) * w(i, 0) * theOut[(size_t(k - i) * aNv1 + l) * C + c];
            double v2 = 0.0;
            for (int j = 1; j <= l; ++j)
              v2 += binomial(l, j) * w(i, j) * theOut[(size_t(k - i) * aNv1 + (l - j)) * C + c];
            v -= binomial(k, i) * v2;
          }
          theOut[(size_t(k) * aNv1 + l) * C + c] = v / w(0, 0);
        }
  }

  void SurfaceEval::EvalD1(double theU, double theV, double* theOut) const
  {
    if (Block == 4)
      surfaceD1<4>(*this, theU, theV, theOut);
    else
      surfaceD1<3>(*this, theU, theV, theOut);
  }

  void SurfaceEval::EvalD1AlongU(const double* theU, int theNb, double theV, double* theOut) const
  {
    if (Block == 4)
      surfaceRowD1<4>(*this, theU, theNb, theV, theOut);
    else
      surfaceRowD1<3>(*this, theU, theNb, theV, theOut);
  }

  void SurfaceEval::EvalD0(double theU, double theV, double* theOut) const
  {
    if (Block == 4)
      surfaceD0<4>(*this, theU, theV, theOut);
    else
      surfaceD0<3>(*this, theU, theV, theOut);
  }
}
