// Refined pole boxes of B-spline curves and surfaces.
//
// A polynomial piece lies in the box of its Bezier poles (for rational pieces
// too: the weights are positive), and its end poles (corner poles) are points
// of it. The points found so far (the ends or corners of the pieces, and the
// geometry at the Greville points of extreme poles) bound the box from
// inside; a span whose B-spline poles all lie inside them needs nothing
// more. Other spans are turned into their Bezier pieces (each span by the
// matrix taking its B-spline poles to its Bezier poles), and pieces are
// halved by de Casteljau's algorithm while their pole box exceeds the points'
// box by more than 1e-3 of the span's size, at most 8 times; what is left
// adds its pole box.

#include <BSplCLib_Spline.pxx>
#include <BndLib_Extent.pxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace BndLib_Extent
{
  namespace
  {
    const int THE_MAX_ORDER = 26; // degree 25 and one
    const int THE_MAX_ROUNDS = 8;
    const double THE_RELATIVE_GAP = 1.0e-3;

    //! The span k with theKnots[k] <= theT < theKnots[k + 1] among the
    //! non-empty spans Degree..NbPoles-1 (the last one for the range's end).
    int spanOf(const Spline& theS, const double theT)
    {
      const int p = theS.Degree, n = theS.NbPoles();
      const double* K = theS.Knots.data();
      int k = int(std::upper_bound(K + p, K + n, theT) - K) - 1;
      k = std::max(p, std::min(k, n - 1));
      while (k > p && !(K[k] < K[k + 1]))
        --k;
      return k;
    }

    //! The matrix taking the poles k-p..k of span theK to the Bezier poles of
    //! its piece over [theA, theB]: theM[j * (p + 1) + i] is the weight of pole
    //! k - p + i in Bezier pole j. Bezier pole j is the polar form at (theA
    //! p - j times, theB j times): de Boor's triangle with one argument per
    //! level, run on unit poles.
    template <int N = 0>
    void spanMatrix(const double* theKnots, const int theK, const int theP, const double theA, const double theB,
                    double* theM)
    {
      // Cubics and quadratics with their loops unrolled.
      if constexpr (N == 0)
      {
        if (theP == 3)
          return spanMatrix<4>(theKnots, theK, 3, theA, theB, theM);
        if (theP == 2)
          return spanMatrix<3>(theKnots, theK, 2, theA, theB, theM);
      }
      const int n = N > 0 ? N : theP + 1;
      if (theA == theB)
      {
        // At a single parameter every row is the same: the basis functions there.
        BSplCLib_Spline::BasisDers(theKnots, theK, n - 1, theA, 0, theM);
        for (int j = 1; j < n; ++j)
          std::copy_n(theM, n, theM + j * n);
        return;
      }
      double d[(N > 0 ? N : THE_MAX_ORDER) * (N > 0 ? N : THE_MAX_ORDER)];
      for (int j = 0; j < n; ++j)
      {
        std::fill_n(d, n * n, 0.0);
        for (int i = 0; i < n; ++i)
          d[i * n + i] = 1.0;
        for (int r = 1; r < n; ++r)
        {
          const double x = r - 1 < j ? theB : theA;
          for (int i = n - 1; i >= r; --i)
          {
            const int k = theK - (n - 1) + i;
            const double a = (x - theKnots[k]) / (theKnots[k + n - r] - theKnots[k]);
            for (int c = 0; c < n; ++c)
              d[i * n + c] = (1.0 - a) * d[(i - 1) * n + c] + a * d[i * n + c];
          }
        }
        std::copy_n(d + (n - 1) * n, n, theM + j * n);
      }
    }

    //! A point of W doubles copied element by element: small fixed copies
    //! that stay in registers (a block copy would stall on the stores).
    template <int W>
    inline void put(const double* theFrom, double* theTo)
    {
      theTo[0] = theFrom[0];
      if constexpr (W > 1)
        theTo[1] = theFrom[1];
      if constexpr (W > 2)
        theTo[2] = theFrom[2];
      if constexpr (W > 3)
        theTo[3] = theFrom[3];
    }

    //! theAcc += theM theP on W doubles, written out for the same reason.
    template <int W>
    inline void addScaled(double* theAcc, const double theM, const double* theP)
    {
      theAcc[0] += theM * theP[0];
      if constexpr (W > 1)
        theAcc[1] += theM * theP[1];
      if constexpr (W > 2)
        theAcc[2] += theM * theP[2];
      if constexpr (W > 3)
        theAcc[3] += theM * theP[3];
    }

    //! theA += theS (theB - theA) on W doubles.
    template <int W>
    inline void lerp(double* theA, const double theS, const double* theB)
    {
      theA[0] += theS * (theB[0] - theA[0]);
      theA[1] += theS * (theB[1] - theA[1]);
      if constexpr (W > 2)
        theA[2] += theS * (theB[2] - theA[2]);
      if constexpr (W > 3)
        theA[3] += theS * (theB[3] - theA[3]);
    }

    //! theOut = theM (theN x theN) applied to theN points of theW doubles
    //! read theStep apart, written theOutStep apart.
    //! N > 0: a matrix of that size known when compiling, its loops unrolled.
    template <int W, int N = 0>
    inline void applyMatrix(const double* theM, const int theN, const double* thePoles, const ptrdiff_t theStep,
                            double* theOut, const ptrdiff_t theOutStep)
    {
      // Cubics and quadratics are most of what is met.
      if constexpr (N == 0)
      {
        if (theN == 4)
          return applyMatrix<W, 4>(theM, 4, thePoles, theStep, theOut, theOutStep);
        if (theN == 3)
          return applyMatrix<W, 3>(theM, 3, thePoles, theStep, theOut, theOutStep);
      }
      const int n = N > 0 ? N : theN;
      for (int j = 0; j < n; ++j)
      {
        double aSum[W] = {};
        for (int i = 0; i < n; ++i)
          addScaled<W>(aSum, theM[j * n + i], thePoles + i * theStep);
        put<W>(aSum, theOut + j * theOutStep);
      }
    }

    //! Cartesian coordinates of a homogeneous pole.
    template <int Dim, bool Rat>
    inline void cartesian(const double* theH, double* theOut)
    {
      const double aW = Rat ? theH[Dim] : 1.0;
      theOut[0] = theH[0] / aW;
      theOut[1] = theH[1] / aW;
      if constexpr (Dim > 2)
        theOut[2] = theH[2] / aW;
    }

    //! Bezier poles (theNb of them, theStep apart) at theS by de Casteljau.
    template <int W, int N = 0>
    void evalBezier(const double* thePoles, const int theNb, const ptrdiff_t theStep, const double theS,
                    double* theOut)
    {
      if constexpr (N == 0)
      {
        if (theNb == 4)
          return evalBezier<W, 4>(thePoles, 4, theStep, theS, theOut);
        if (theNb == 3)
          return evalBezier<W, 3>(thePoles, 3, theStep, theS, theOut);
      }
      const int n = N > 0 ? N : theNb;
      double d[(N > 0 ? N : THE_MAX_ORDER) * W];
      for (int i = 0; i < n; ++i)
        put<W>(thePoles + i * theStep, d + i * W);
      for (int r = 1; r < n; ++r)
        for (int i = 0; i < n - r; ++i)
          lerp<W>(d + i * W, theS, d + (i + 1) * W);
      put<W>(d, theOut);
    }

    //! The halves of a Bezier piece (theNb poles theStep apart), written theStep apart.
    template <int W, int N = 0>
    void splitBezier(const double* thePoles, const int theNb, const ptrdiff_t theStep, double* theLeft,
                     double* theRight)
    {
      if constexpr (N == 0)
      {
        if (theNb == 4)
          return splitBezier<W, 4>(thePoles, 4, theStep, theLeft, theRight);
        if (theNb == 3)
          return splitBezier<W, 3>(thePoles, 3, theStep, theLeft, theRight);
      }
      const int n = N > 0 ? N : theNb;
      double d[(N > 0 ? N : THE_MAX_ORDER) * W];
      for (int i = 0; i < n; ++i)
        put<W>(thePoles + i * theStep, d + i * W);
      put<W>(d, theLeft);
      put<W>(d + (n - 1) * W, theRight + (n - 1) * theStep);
      for (int r = 1; r < n; ++r)
      {
        for (int i = 0; i < n - r; ++i)
          lerp<W>(d + i * W, 0.5, d + (i + 1) * W);
        put<W>(d, theLeft + r * theStep);
        put<W>(d + (n - 1 - r) * W, theRight + (n - 1 - r) * theStep);
      }
    }

    //! The box of cartesian poles.
    template <int Dim>
    struct PoleBox
    {
      double Lo[Dim], Hi[Dim];

      PoleBox()
      {
        std::fill_n(Lo, Dim, std::numeric_limits<double>::max());
        std::fill_n(Hi, Dim, -std::numeric_limits<double>::max());
      }
      void Add(const double* theP)
      {
        Lo[0] = std::min(Lo[0], theP[0]);
        Hi[0] = std::max(Hi[0], theP[0]);
        Lo[1] = std::min(Lo[1], theP[1]);
        Hi[1] = std::max(Hi[1], theP[1]);
        if constexpr (Dim > 2)
        {
          Lo[2] = std::min(Lo[2], theP[2]);
          Hi[2] = std::max(Hi[2], theP[2]);
        }
      }
      double Size() const
      {
        double aSq = 0.0;
        for (int c = 0; c < Dim; ++c)
          aSq += (Hi[c] - Lo[c]) * (Hi[c] - Lo[c]);
        return std::sqrt(aSq);
      }
      //! The sides (bit 2c for the low side of coordinate c, 2c + 1 for the
      //! high one) beyond theE's by more than theGap.
      int Beyond(const Extent& theE, const double theGap) const
      {
        int aSides = 0;
        for (int c = 0; c < Dim; ++c)
        {
          if (Lo[c] < theE.Lo[c] - theGap)
            aSides |= 1 << (2 * c);
          if (Hi[c] > theE.Hi[c] + theGap)
            aSides |= 1 << (2 * c + 1);
        }
        return aSides;
      }
      //! The extreme value of a side.
      double Side(const int theSide) const { return theSide % 2 == 0 ? Lo[theSide / 2] : Hi[theSide / 2]; }
      void AddTo(Extent& theE) const
      {
        for (int c = 0; c < Dim; ++c)
        {
          theE.AddValue(c, Lo[c]);
          theE.AddValue(c, Hi[c]);
        }
      }
    };

    //! The index of the first of theNb cartesian points (theDim apart) at the extreme of theSide.
    inline int argOf(const double* thePoints, const int theNb, const int theDim, const int theSide,
                     const double theValue)
    {
      for (int k = 0; k < theNb; ++k)
        if (thePoints[k * theDim + theSide / 2] == theValue)
          return k;
      return 0;
    }

    //! Bezier pieces waiting for refinement, last in first out, in one
    //! buffer per thread (with scratch space of the same size), so that
    //! refining allocates nothing once warm.
    class PieceStack
    {
    public:
      static PieceStack& Local(const size_t theSize)
      {
        thread_local PieceStack THE_STACK;
        THE_STACK.mySize = theSize;
        THE_STACK.myMeta.clear();
        if (THE_STACK.myScratch.size() < 4 * theSize)
          THE_STACK.myScratch.resize(4 * theSize);
        return THE_STACK;
      }
      bool IsEmpty() const { return myMeta.empty(); }
      double* Scratch(const int theI) { return myScratch.data() + size_t(theI) * mySize; }
      //! Room for a piece's poles on top (valid until the next push).
      double* Push(const int theDepth, const double theGap)
      {
        myMeta.push_back({ theDepth, theGap });
        if (myPoles.size() < myMeta.size() * mySize)
          myPoles.resize(2 * myMeta.size() * mySize);
        return Top(0);
      }
      //! The piece theBelow places under the top.
      double* Top(const int theBelow) { return myPoles.data() + (myMeta.size() - size_t(theBelow) - 1) * mySize; }
      //! Removes the top piece; its poles stay readable until the next push.
      const double* Pop(int& theDepth, double& theGap)
      {
        theDepth = myMeta.back().Depth;
        theGap = myMeta.back().Gap;
        myMeta.pop_back();
        return myPoles.data() + myMeta.size() * mySize;
      }

    private:
      struct Meta
      {
        int Depth;
        double Gap; //!< what its pole box may exceed the points' box by
      };
      size_t mySize = 0;
      std::vector<Meta> myMeta;
      std::vector<double> myPoles, myScratch;
    };

    //! Greville abscissa of pole theI, inside [theA, theB].
    double greville(const Spline& theS, const int theI, const double theA, const double theB)
    {
      double aSum = 0.0;
      for (int r = 1; r <= theS.Degree; ++r)
        aSum += theS.Knots[size_t(theI + r)];
      return std::max(theA, std::min(theB, aSum / theS.Degree));
    }

    //! The point at theT of span theK (homogeneous): the basis functions there
    //! are any row of the span's matrix over [theT, theT].
    template <int W>
    void evalSpan(const double* theKnots, const int theK, const int theP, const double* theFirstPole,
                  const ptrdiff_t theStep, const double theT, double* theOut)
    {
      double aM[THE_MAX_ORDER * THE_MAX_ORDER];
      spanMatrix(theKnots, theK, theP, theT, theT, aM);
      // Every Bezier pole of the piece [t, t] is the point.
      double aSum[W] = {};
      for (int i = 0; i <= theP; ++i)
        addScaled<W>(aSum, aM[i], theFirstPole + i * theStep);
      put<W>(aSum, theOut);
    }

    // ---- curves ----

    template <int Dim, bool Rat>
    void addCurvePiece(const Spline& theS, const double theA, const double theB, Extent& theE)
    {
      constexpr int W = Dim + (Rat ? 1 : 0);
      const int p = theS.Degree, aNb = p + 1;
      const double* K = theS.Knots.data();
      const double* P = theS.Poles.data();
      double aH[W], aC[Dim];

      // Points found on the curve, and bounds of the parts left unrefined.
      Extent aFound(Dim), aBound(Dim);
      for (const double t : { theA, theB })
      {
        const int k = spanOf(theS, t);
        evalSpan<W>(K, k, p, P + (k - p) * W, W, t, aH);
        cartesian<Dim, Rat>(aH, aC);
        aFound.AddPoint(aC);
      }
      if (theA == theB)
      {
        theE.Add(aFound);
        return;
      }

      PieceStack& aStack = PieceStack::Local(size_t(aNb * W));
      double aM[THE_MAX_ORDER * THE_MAX_ORDER];
      const int aK1 = spanOf(theS, theA), aK2 = spanOf(theS, theB);
      for (int k = aK1; k <= aK2; ++k)
      {
        const double a = std::max(theA, K[k]), b = std::min(theB, K[k + 1]);
        if (!(a < b))
          continue;
        PoleBox<Dim> aLocal;
        for (int i = k - p; i <= k; ++i)
        {
          cartesian<Dim, Rat>(P + i * W, aC);
          aLocal.Add(aC);
        }
        if (aLocal.Beyond(aFound, 0.0) == 0)
          continue;
        spanMatrix(K, k, p, a, b, aM);
        double* aPoles = aStack.Push(0, 0.0);
        applyMatrix<W>(aM, aNb, P + (k - p) * W, W, aPoles, W);
      }

      double* aCopy = aStack.Scratch(0);
      while (!aStack.IsEmpty())
      {
        int aDepth = 0;
        double aGap = 0.0;
        const double* aPoles = aStack.Pop(aDepth, aGap);
        double aCart[THE_MAX_ORDER * Dim];
        PoleBox<Dim> aBox;
        for (int i = 0; i < aNb; ++i)
        {
          cartesian<Dim, Rat>(aPoles + i * W, aCart + i * Dim);
          aBox.Add(aCart + i * Dim);
        }
        aFound.AddPoint(aCart);
        aFound.AddPoint(aCart + p * Dim);
        if (aDepth == 0)
          aGap = THE_RELATIVE_GAP * aBox.Size();
        int aSides = aBox.Beyond(aFound, aGap);
        if (aSides != 0 && aDepth < THE_MAX_ROUNDS)
        {
          // The curve at the Greville point of each extreme pole beyond.
          for (int aSide = 0; aSide < 2 * Dim; ++aSide)
            if ((aSides & (1 << aSide)) != 0)
            {
              evalBezier<W>(aPoles, aNb, W, double(argOf(aCart, aNb, Dim, aSide, aBox.Side(aSide))) / p, aH);
              cartesian<Dim, Rat>(aH, aC);
              aFound.AddPoint(aC);
            }
          aSides = aBox.Beyond(aFound, aGap);
        }
        if (aSides == 0 || aDepth >= THE_MAX_ROUNDS)
        {
          aBox.AddTo(aBound);
          continue;
        }
        // The halves overwrite the piece: split a copy of it.
        std::copy_n(aPoles, aNb * W, aCopy);
        aStack.Push(aDepth + 1, aGap);
        aStack.Push(aDepth + 1, aGap);
        splitBezier<W>(aCopy, aNb, W, aStack.Top(0), aStack.Top(1));
      }
      theE.Add(aFound);
      if (!aBound.IsVoid())
        theE.Add(aBound);
    }

    // ---- surfaces ----

    //! A span of one direction within the domain and its matrix.
    struct DomainSpan
    {
      int K;
      std::vector<double> M;
    };

    std::vector<DomainSpan> domainSpans(const Spline& theS, const double theA, const double theB)
    {
      std::vector<DomainSpan> aSpans;
      const double* K = theS.Knots.data();
      const int p = theS.Degree;
      for (int k = spanOf(theS, theA); k <= spanOf(theS, theB); ++k)
      {
        const double a = std::max(theA, K[k]), b = std::min(theB, K[k + 1]);
        if (!(a < b))
          continue;
        DomainSpan aSpan;
        aSpan.K = k;
        aSpan.M.resize(size_t(p + 1) * size_t(p + 1));
        spanMatrix(K, k, p, a, b, aSpan.M.data());
        aSpans.push_back(std::move(aSpan));
      }
      return aSpans;
    }

    //! The span of theSpans holding theT.
    const DomainSpan& spanAt(const std::vector<DomainSpan>& theSpans, const Spline& theS, const double theT)
    {
      for (const DomainSpan& aSpan : theSpans)
        if (theS.Knots[size_t(aSpan.K + 1)] >= theT)
          return aSpan;
      return theSpans.back();
    }

    template <bool Rat>
    struct SurfaceBox
    {
      static constexpr int W = Rat ? 4 : 3;

      const SplineSurface& S;
      const int p, q, NbV, Nu, Nv;
      const size_t Size;

      explicit SurfaceBox(const SplineSurface& theS)
          : S(theS), p(theS.U.Degree), q(theS.V.Degree), NbV(theS.V.NbPoles()), Nu(p + 1), Nv(q + 1),
            Size(size_t(Nu) * size_t(Nv) * size_t(W))
      {
      }

      const double* Pole(const int i, const int j) const { return S.Poles.data() + (ptrdiff_t(i) * NbV + j) * W; }

      //! The Bezier patch of spans theU x theV: Mu . P . Mv^T.
      void Extract(const DomainSpan& theU, const DomainSpan& theV, double* theOut) const
      {
        double aRows[THE_MAX_ORDER * THE_MAX_ORDER * W];
        // Along v on each of the p + 1 rows of poles of the patch, then along u on each column.
        for (int i = 0; i < Nu; ++i)
          applyMatrix<W>(theV.M.data(), Nv, Pole(theU.K - p + i, theV.K - q), W, aRows + i * Nv * W, W);
        for (int j = 0; j < Nv; ++j)
          applyMatrix<W>(theU.M.data(), Nu, aRows + j * W, ptrdiff_t(Nv) * W, theOut + j * W, ptrdiff_t(Nv) * W);
      }

      //! True when the Bezier poles of the patch of spans theU x theV lie
      //! beyond theFound in one of theCoords (bit c for coordinate c).
      bool IsBeyond(const DomainSpan& theU, const DomainSpan& theV, const int theCoords, const Extent& theFound) const
      {
        double aRows[THE_MAX_ORDER * THE_MAX_ORDER], aValues[THE_MAX_ORDER * THE_MAX_ORDER];
        double aWeights[THE_MAX_ORDER * THE_MAX_ORDER];
        if (Rat)
          scalarPatch(theU, theV, 3, aRows, aWeights);
        for (int c = 0; c < 3; ++c)
        {
          if ((theCoords & (1 << c)) == 0)
            continue;
          scalarPatch(theU, theV, c, aRows, aValues);
          for (int k = 0; k < Nu * Nv; ++k)
          {
            const double x = Rat ? aValues[k] / aWeights[k] : aValues[k];
            if (x > theFound.Hi[c] || x < theFound.Lo[c])
              return true;
          }
        }
        return false;
      }

      //! The Bezier values of component theC of the patch of spans theU x theV.
      void scalarPatch(const DomainSpan& theU, const DomainSpan& theV, const int theC, double* theRows,
                       double* theOut) const
      {
        for (int i = 0; i < Nu; ++i)
          applyMatrix<1>(theV.M.data(), Nv, Pole(theU.K - p + i, theV.K - q) + theC, W, theRows + i * Nv, 1);
        for (int j = 0; j < Nv; ++j)
          applyMatrix<1>(theU.M.data(), Nu, theRows + j, Nv, theOut + j, Nv);
      }

      //! The point of the Bezier patch at (theS, theT) (cartesian).
      void EvalPatch(const double* thePoles, const double theS, const double theT, double* theOut) const
      {
        double aCol[THE_MAX_ORDER * W], aH[W];
        for (int i = 0; i < Nu; ++i)
          evalBezier<W>(thePoles + i * Nv * W, Nv, W, theT, aCol + i * W);
        evalBezier<W>(aCol, Nu, W, theS, aH);
        cartesian<3, Rat>(aH, theOut);
      }

      void Add(const double theU1, const double theU2, const double theV1, const double theV2, Extent& theE) const
      {
        Extent aFound(3), aBound(3);
        const std::vector<DomainSpan> aUs = domainSpans(S.U, theU1, theU2), aVs = domainSpans(S.V, theV1, theV2);
        double aPatch[THE_MAX_ORDER * THE_MAX_ORDER * W], aC[3];
        if (aUs.empty() || aVs.empty())
        {
          // A degenerate domain: an iso curve, known by its points.
          addIso(theU1, theU2, theV1, theV2, theE);
          return;
        }

        // The corners of every patch are points of the surface.
        for (size_t su = 0; su <= aUs.size(); ++su)
          for (size_t sv = 0; sv <= aVs.size(); ++sv)
          {
            const DomainSpan& aU = aUs[std::min(su, aUs.size() - 1)];
            const DomainSpan& aV = aVs[std::min(sv, aVs.size() - 1)];
            const double* aRowU = aU.M.data() + (su == aUs.size() ? p * Nu : 0);
            const double* aRowV = aV.M.data() + (sv == aVs.size() ? q * Nv : 0);
            double aH[W] = {};
            for (int i = 0; i < Nu; ++i)
              for (int j = 0; j < Nv; ++j)
                addScaled<W>(aH, aRowU[i] * aRowV[j], Pole(aU.K - p + i, aV.K - q + j));
            cartesian<3, Rat>(aH, aC);
            aFound.AddPoint(aC);
          }

        // The poles the domain uses; near the extreme ones, points of the surface.
        const int aI1 = aUs.front().K - p, aI2 = aUs.back().K, aJ1 = aVs.front().K - q, aJ2 = aVs.back().K;
        const int aNbI = aI2 - aI1 + 1, aNbJ = aJ2 - aJ1 + 1;
        thread_local std::vector<double> tCart;
        tCart.resize(size_t(aNbI) * size_t(aNbJ) * 3);
        PoleBox<3> aAll;
        for (int i = 0; i < aNbI; ++i)
          for (int j = 0; j < aNbJ; ++j)
          {
            double* aP = tCart.data() + (i * aNbJ + j) * 3;
            cartesian<3, Rat>(Pole(aI1 + i, aJ1 + j), aP);
            aAll.Add(aP);
          }
        const int aSides = aAll.Beyond(aFound, 0.0);
        if (aSides == 0)
        {
          theE.Add(aFound);
          return;
        }
        for (int aSide = 0; aSide < 6; ++aSide)
          if ((aSides & (1 << aSide)) != 0)
          {
            const int anArg = argOf(tCart.data(), aNbI * aNbJ, 3, aSide, aAll.Side(aSide));
            const double u = greville(S.U, aI1 + anArg / aNbJ, theU1, theU2);
            const double v = greville(S.V, aJ1 + anArg % aNbJ, theV1, theV2);
            const int ku = spanAt(aUs, S.U, u).K, kv = spanAt(aVs, S.V, v).K;
            double aNu[THE_MAX_ORDER * THE_MAX_ORDER], aNv[THE_MAX_ORDER * THE_MAX_ORDER];
            spanMatrix(S.U.Knots.data(), ku, p, u, u, aNu);
            spanMatrix(S.V.Knots.data(), kv, q, v, v, aNv);
            double aH[W] = {};
            for (int i = 0; i < Nu; ++i)
              for (int j = 0; j < Nv; ++j)
                addScaled<W>(aH, aNu[i] * aNv[j], Pole(ku - p + i, kv - q + j));
            cartesian<3, Rat>(aH, aC);
            aFound.AddPoint(aC);
          }

        // Patches touched by a pole outside the points, with the coordinates
        // it lies outside in.
        const int aNbSu = int(aUs.size()), aNbSv = int(aVs.size());
        thread_local std::vector<char> tMarked;
        tMarked.assign(size_t(aNbSu) * size_t(aNbSv), 0);
        for (int i = 0; i < aNbI; ++i)
          for (int j = 0; j < aNbJ; ++j)
          {
            const double* aP = tCart.data() + (i * aNbJ + j) * 3;
            char aCoords = 0;
            for (int c = 0; c < 3; ++c)
              if (aP[c] > aFound.Hi[c] || aP[c] < aFound.Lo[c])
                aCoords |= char(1 << c);
            if (aCoords == 0)
              continue;
            // Pole aI1 + i acts on the spans aI1 + i..aI1 + i + p.
            for (int su = 0; su < aNbSu; ++su)
              if (aUs[size_t(su)].K >= aI1 + i && aUs[size_t(su)].K <= aI1 + i + p)
                for (int sv = 0; sv < aNbSv; ++sv)
                  if (aVs[size_t(sv)].K >= aJ1 + j && aVs[size_t(sv)].K <= aJ1 + j + q)
                    tMarked[size_t(su * aNbSv + sv)] |= aCoords;
          }
        PieceStack& aStack = PieceStack::Local(Size);
        for (int su = 0; su < aNbSu; ++su)
          for (int sv = 0; sv < aNbSv; ++sv)
          {
            const int aCoords = tMarked[size_t(su * aNbSv + sv)];
            // Most patches lie inside once their Bezier poles are known in
            // the coordinates concerned: those alone first.
            if (aCoords == 0 || !IsBeyond(aUs[size_t(su)], aVs[size_t(sv)], aCoords, aFound))
              continue;
            Extract(aUs[size_t(su)], aVs[size_t(sv)], aPatch);
            PoleBox<3> aBezier;
            for (int k = 0; k < Nu * Nv; ++k)
            {
              cartesian<3, Rat>(aPatch + k * W, aC);
              aBezier.Add(aC);
            }
            const double aGap = THE_RELATIVE_GAP * aBezier.Size();
            if (aBezier.Beyond(aFound, aGap) == 0)
            {
              aBezier.AddTo(aBound);
              continue;
            }
            std::copy_n(aPatch, Size, aStack.Push(0, aGap));
          }
        refine(aStack, aFound, aBound);
        theE.Add(aFound);
        if (!aBound.IsVoid())
          theE.Add(aBound);
      }

      void refine(PieceStack& theStack, Extent& theFound, Extent& theBound) const
      {
        double aC[3];
        while (!theStack.IsEmpty())
        {
          int aDepth = 0;
          double aGap = 0.0;
          const double* aPoles = theStack.Pop(aDepth, aGap);
          // Poles of polynomial pieces are cartesian already.
          double aRatCart[Rat ? THE_MAX_ORDER * THE_MAX_ORDER * 3 : 1];
          const double* aCart = Rat ? aRatCart : aPoles;
          PoleBox<3> aBox;
          for (int k = 0; k < Nu * Nv; ++k)
          {
            if constexpr (Rat)
              cartesian<3, Rat>(aPoles + k * W, aRatCart + k * 3);
            aBox.Add(aCart + k * 3);
          }
          for (const int k : { 0, q, p * Nv, p * Nv + q })
            theFound.AddPoint(aCart + k * 3);
          int aSides = aBox.Beyond(theFound, aGap);
          if (aSides != 0 && aDepth < THE_MAX_ROUNDS)
          {
            // The patch at the Greville point of each extreme pole beyond.
            for (int aSide = 0; aSide < 6; ++aSide)
              if ((aSides & (1 << aSide)) != 0)
              {
                const int anArg = argOf(aCart, Nu * Nv, 3, aSide, aBox.Side(aSide));
                EvalPatch(aPoles, double(anArg / Nv) / p, double(anArg % Nv) / q, aC);
                theFound.AddPoint(aC);
              }
            aSides = aBox.Beyond(theFound, aGap);
          }
          if (aSides == 0 || aDepth >= THE_MAX_ROUNDS)
          {
            aBox.AddTo(theBound);
            continue;
          }
          // Halve along the directions in which an extreme pole beyond lies
          // inside the patch: one on a boundary row or column is a bulge of
          // that boundary curve, which halving across it leaves as it is.
          bool isAlongU = false, isAlongV = false;
          for (int aSide = 0; aSide < 6; ++aSide)
            if ((aSides & (1 << aSide)) != 0)
            {
              const int anArg = argOf(aCart, Nu * Nv, 3, aSide, aBox.Side(aSide));
              const int i = anArg / Nv, j = anArg % Nv;
              isAlongU = isAlongU || (i > 0 && i < p) || !((j > 0 && j < q));
              isAlongV = isAlongV || (j > 0 && j < q) || !((i > 0 && i < p));
            }
          split(aPoles, isAlongU, isAlongV, aDepth + 1, aGap, theStack);
        }
      }

      //! Pushes the halves of a patch along u and/or v (four quarters for both).
      void split(const double* thePoles, const bool theAlongU, const bool theAlongV, const int theDepth,
                 const double theGap, PieceStack& theStack) const
      {
        double* aLowV = theStack.Scratch(1);
        double* aHighV = theStack.Scratch(2);
        if (!theAlongU)
        {
          for (int i = 0; i < Nu; ++i)
            splitBezier<W>(thePoles + i * Nv * W, Nv, W, aLowV + i * Nv * W, aHighV + i * Nv * W);
          std::copy_n(aLowV, Size, theStack.Push(theDepth, theGap));
          std::copy_n(aHighV, Size, theStack.Push(theDepth, theGap));
          return;
        }
        if (!theAlongV)
        {
          std::copy_n(thePoles, Size, aLowV);
          theStack.Push(theDepth, theGap);
          theStack.Push(theDepth, theGap);
          for (int j = 0; j < Nv; ++j)
            splitBezier<W>(aLowV + j * W, Nu, ptrdiff_t(Nv) * W, theStack.Top(0) + j * W, theStack.Top(1) + j * W);
          return;
        }
        // Four quarters: halve every row along v, then every column of both halves along u.
        for (int i = 0; i < Nu; ++i)
          splitBezier<W>(thePoles + i * Nv * W, Nv, W, aLowV + i * Nv * W, aHighV + i * Nv * W);
        for (int k = 0; k < 4; ++k)
          theStack.Push(theDepth, theGap);
        for (int j = 0; j < Nv; ++j)
        {
          splitBezier<W>(aLowV + j * W, Nu, ptrdiff_t(Nv) * W, theStack.Top(0) + j * W, theStack.Top(1) + j * W);
          splitBezier<W>(aHighV + j * W, Nu, ptrdiff_t(Nv) * W, theStack.Top(2) + j * W, theStack.Top(3) + j * W);
        }
      }

      //! An iso curve of a degenerate domain: its spline along the other direction.
      void addIso(const double theU1, const double theU2, const double theV1, const double theV2, Extent& theE) const
      {
        const bool isAlongU = theV1 == theV2 || theU1 != theU2;
        const Spline& aAlong = isAlongU ? S.U : S.V;
        const Spline& aAcross = isAlongU ? S.V : S.U;
        const double aFixed = isAlongU ? theV1 : theU1;
        const int k = spanOf(aAcross, aFixed);
        const int r = aAcross.Degree;
        std::vector<double> aM(size_t(r + 1) * size_t(r + 1));
        spanMatrix(aAcross.Knots.data(), k, r, aFixed, aFixed, aM.data());
        Spline anIso = aAlong;
        anIso.Dim = 3;
        anIso.Rational = Rat;
        const int aNb = aAlong.NbPoles();
        anIso.Poles.assign(size_t(aNb) * W, 0.0);
        for (int a = 0; a < aNb; ++a)
          for (int b = 0; b <= r; ++b)
          {
            const double* aP = isAlongU ? Pole(a, k - r + b) : Pole(k - r + b, a);
            for (int c = 0; c < W; ++c)
              anIso.Poles[size_t(a * W + c)] += aM[size_t(b)] * aP[c];
          }
        if (isAlongU)
          addCurvePiece<3, Rat>(anIso, theU1, theU2, theE);
        else
          addCurvePiece<3, Rat>(anIso, theV1, theV2, theE);
      }
    };
  }

  void AddSpline(const Spline& theS, const double theT1, const double theT2, Extent& theE)
  {
    std::vector<double> aPieces;
    Pieces(theS, theT1, theT2, aPieces);
    for (size_t k = 0; k + 1 < aPieces.size(); k += 2)
    {
      const double a = aPieces[k], b = aPieces[k + 1];
      if (theS.Dim == 2)
        theS.Rational ? addCurvePiece<2, true>(theS, a, b, theE) : addCurvePiece<2, false>(theS, a, b, theE);
      else
        theS.Rational ? addCurvePiece<3, true>(theS, a, b, theE) : addCurvePiece<3, false>(theS, a, b, theE);
    }
  }

  void AddSpline(const SplineSurface& theS, const double theU1, const double theU2, const double theV1,
                 const double theV2, Extent& theE)
  {
    std::vector<double> aUs, aVs;
    Pieces(theS.U, theU1, theU2, aUs);
    Pieces(theS.V, theV1, theV2, aVs);
    for (size_t i = 0; i + 1 < aUs.size(); i += 2)
      for (size_t j = 0; j + 1 < aVs.size(); j += 2)
      {
        if (theS.Rational)
          SurfaceBox<true>(theS).Add(aUs[i], aUs[i + 1], aVs[j], aVs[j + 1], theE);
        else
          SurfaceBox<false>(theS).Add(aUs[i], aUs[i + 1], aVs[j], aVs[j + 1], theE);
      }
  }
}
