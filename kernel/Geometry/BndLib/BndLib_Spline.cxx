// Refined pole boxes of B-spline curves and surfaces.
//
// A polynomial piece lies in the box of its Bezier poles (for rational pieces
// too: the weights are positive), and its end poles (corner poles) are points
// of it. Each span the range covers is turned into its Bezier piece by
// blossoming; pieces are halved by de Casteljau's algorithm while their pole
// box exceeds the box of the points found so far by more than 1e-3 of the
// span's size, at most 8 times. Spans whose B-spline poles all lie inside the
// points' box are never extracted, so that smooth geometry whose extremes lie
// at its corners costs a scan of its poles.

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

    //! The polar form of the polynomial of span theK (knots theK[k] < theK[k + 1])
    //! at the arguments theX[0..p-1]: de Boor's triangle with one argument per
    //! level. thePoles is the span's first pole (theK - p), the others theStep apart.
    void blossom(const double* theKnots, const int theK, const int theP, const double* thePoles,
                 const ptrdiff_t theStep, const int theW, const double* theX, double* theOut)
    {
      double d[THE_MAX_ORDER * 4];
      for (int i = 0; i <= theP; ++i)
        std::copy_n(thePoles + i * theStep, theW, d + i * theW);
      for (int r = 1; r <= theP; ++r)
        for (int i = theP; i >= r; --i)
        {
          const int j = theK - theP + i;
          const double a = (theX[r - 1] - theKnots[j]) / (theKnots[j + theP + 1 - r] - theKnots[j]);
          for (int c = 0; c < theW; ++c)
            d[i * theW + c] = (1.0 - a) * d[(i - 1) * theW + c] + a * d[i * theW + c];
        }
      std::copy_n(d + theP * theW, theW, theOut);
    }

    //! The Bezier poles of span theK over [theA, theB] (thePoles as for
    //! blossom), written theOutStep apart.
    void bezierOfSpan(const double* theKnots, const int theK, const int theP, const double* thePoles,
                      const ptrdiff_t theStep, const int theW, const double theA, const double theB, double* theOut,
                      const ptrdiff_t theOutStep)
    {
      double x[THE_MAX_ORDER];
      for (int j = 0; j <= theP; ++j)
      {
        for (int r = 0; r < theP; ++r)
          x[r] = r < j ? theB : theA;
        blossom(theKnots, theK, theP, thePoles, theStep, theW, x, theOut + j * theOutStep);
      }
    }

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

    //! The point of a curve at theT (homogeneous).
    void evalSpline(const Spline& theS, const double* thePoles, const ptrdiff_t theStep, const double theT,
                    double* theOut)
    {
      double x[THE_MAX_ORDER];
      std::fill_n(x, theS.Degree, theT);
      const int k = spanOf(theS, theT);
      blossom(theS.Knots.data(), k, theS.Degree, thePoles + (k - theS.Degree) * theStep, theStep, theS.Stride(), x,
              theOut);
    }

    //! Cartesian coordinates of a homogeneous pole.
    inline void cartesian(const double* theH, const int theDim, const bool theRational, double* theOut)
    {
      if (theRational)
        for (int c = 0; c < theDim; ++c)
          theOut[c] = theH[c] / theH[theDim];
      else
        std::copy_n(theH, theDim, theOut);
    }

    //! Bezier poles (theNb of them, theStep apart) at theS by de Casteljau.
    void evalBezier(const double* thePoles, const int theNb, const ptrdiff_t theStep, const int theW,
                    const double theS, double* theOut)
    {
      double d[THE_MAX_ORDER * 4];
      for (int i = 0; i < theNb; ++i)
        std::copy_n(thePoles + i * theStep, theW, d + i * theW);
      for (int r = 1; r < theNb; ++r)
        for (int i = 0; i < theNb - r; ++i)
          for (int c = 0; c < theW; ++c)
            d[i * theW + c] = (1.0 - theS) * d[i * theW + c] + theS * d[(i + 1) * theW + c];
      std::copy_n(d, theW, theOut);
    }

    //! The halves of a Bezier piece (theNb poles theStep apart), written theStep apart.
    void splitBezier(const double* thePoles, const int theNb, const ptrdiff_t theStep, const int theW,
                     double* theLeft, double* theRight)
    {
      double d[THE_MAX_ORDER * 4];
      for (int i = 0; i < theNb; ++i)
        std::copy_n(thePoles + i * theStep, theW, d + i * theW);
      std::copy_n(d, theW, theLeft);
      std::copy_n(d + (theNb - 1) * theW, theW, theRight + (theNb - 1) * theStep);
      for (int r = 1; r < theNb; ++r)
      {
        for (int i = 0; i < theNb - r; ++i)
          for (int c = 0; c < theW; ++c)
            d[i * theW + c] = 0.5 * (d[i * theW + c] + d[(i + 1) * theW + c]);
        std::copy_n(d, theW, theLeft + r * theStep);
        std::copy_n(d + (theNb - 1 - r) * theW, theW, theRight + (theNb - 1 - r) * theStep);
      }
    }

    //! The box of poles (cartesian) and where its extremes are.
    struct PoleBox
    {
      double Lo[3], Hi[3];
      int ArgLo[3], ArgHi[3];

      PoleBox()
      {
        std::fill_n(Lo, 3, std::numeric_limits<double>::max());
        std::fill_n(Hi, 3, -std::numeric_limits<double>::max());
        std::fill_n(ArgLo, 3, 0);
        std::fill_n(ArgHi, 3, 0);
      }
      void Add(const double* theP, const int theDim, const int theIndex)
      {
        for (int c = 0; c < theDim; ++c)
        {
          if (theP[c] < Lo[c])
          {
            Lo[c] = theP[c];
            ArgLo[c] = theIndex;
          }
          if (theP[c] > Hi[c])
          {
            Hi[c] = theP[c];
            ArgHi[c] = theIndex;
          }
        }
      }
      double Size(const int theDim) const
      {
        double aSq = 0.0;
        for (int c = 0; c < theDim; ++c)
          aSq += (Hi[c] - Lo[c]) * (Hi[c] - Lo[c]);
        return std::sqrt(aSq);
      }
      //! True when some side lies beyond theE's by more than theGap.
      bool Exceeds(const Extent& theE, const double theGap) const
      {
        for (int c = 0; c < theE.Dim; ++c)
          if (Hi[c] > theE.Hi[c] + theGap || Lo[c] < theE.Lo[c] - theGap)
            return true;
        return false;
      }
      void AddTo(Extent& theE) const
      {
        for (int c = 0; c < theE.Dim; ++c)
        {
          theE.AddValue(c, Lo[c]);
          theE.AddValue(c, Hi[c]);
        }
      }
    };

    //! The box of theNb homogeneous poles.
    PoleBox poleBox(const double* thePoles, const int theNb, const int theW, const int theDim, const bool theRational)
    {
      PoleBox aBox;
      double aC[3];
      for (int i = 0; i < theNb; ++i)
      {
        cartesian(thePoles + i * theW, theDim, theRational, aC);
        aBox.Add(aC, theDim, i);
      }
      return aBox;
    }

    //! A Bezier piece waiting for refinement.
    struct Piece
    {
      int Depth = 0;
      double Gap = 0.0; //!< what its pole box may exceed the points' box by
      std::vector<double> Poles;
    };

    // ---- curves ----

    void addCurvePiece(const Spline& theS, const double theA, const double theB, Extent& theE)
    {
      const int p = theS.Degree, aDim = theS.Dim, aW = theS.Stride(), aNb = p + 1;
      const bool isRat = theS.Rational;
      const double* K = theS.Knots.data();
      const double* P = theS.Poles.data();
      double aH[4], aC[3];

      // Points found on the curve, and bounds of the parts left unrefined.
      Extent aFound(aDim), aBound(aDim);
      for (const double t : { theA, theB })
      {
        evalSpline(theS, P, aW, t, aH);
        cartesian(aH, aDim, isRat, aC);
        aFound.AddPoint(aC);
      }
      if (theA == theB)
      {
        theE.Add(aFound);
        return;
      }

      std::vector<Piece> aStack;
      const int aK1 = spanOf(theS, theA), aK2 = spanOf(theS, theB);
      for (int k = aK1; k <= aK2; ++k)
      {
        const double a = std::max(theA, K[k]), b = std::min(theB, K[k + 1]);
        if (!(a < b))
          continue;
        PoleBox aLocal;
        for (int i = k - p; i <= k; ++i)
        {
          cartesian(P + i * aW, aDim, isRat, aC);
          aLocal.Add(aC, aDim, i);
        }
        if (!aLocal.Exceeds(aFound, 0.0))
          continue;
        Piece aPiece;
        aPiece.Poles.resize(size_t(aNb * aW));
        bezierOfSpan(K, k, p, P + (k - p) * aW, aW, aW, a, b, aPiece.Poles.data(), aW);
        aPiece.Gap = THE_RELATIVE_GAP * poleBox(aPiece.Poles.data(), aNb, aW, aDim, isRat).Size(aDim);
        aStack.push_back(std::move(aPiece));
      }

      while (!aStack.empty())
      {
        Piece aPiece = std::move(aStack.back());
        aStack.pop_back();
        const double* aPoles = aPiece.Poles.data();
        PoleBox aBox;
        for (int i = 0; i < aNb; ++i)
        {
          cartesian(aPoles + i * aW, aDim, isRat, aC);
          aBox.Add(aC, aDim, i);
          if (i == 0 || i == p)
            aFound.AddPoint(aC);
        }
        if (aBox.Exceeds(aFound, aPiece.Gap) && aPiece.Depth < THE_MAX_ROUNDS)
        {
          // The curve near its extreme poles lifts the points' box before deciding.
          for (int c = 0; c < aDim; ++c)
            for (const int i : { aBox.ArgLo[c], aBox.ArgHi[c] })
            {
              evalBezier(aPoles, aNb, aW, aW, double(i) / p, aH);
              cartesian(aH, aDim, isRat, aC);
              aFound.AddPoint(aC);
            }
        }
        if (!aBox.Exceeds(aFound, aPiece.Gap) || aPiece.Depth >= THE_MAX_ROUNDS)
        {
          aBox.AddTo(aBound);
          continue;
        }
        Piece aLeft, aRight;
        aLeft.Depth = aRight.Depth = aPiece.Depth + 1;
        aLeft.Gap = aRight.Gap = aPiece.Gap;
        aLeft.Poles.resize(aPiece.Poles.size());
        aRight.Poles.resize(aPiece.Poles.size());
        splitBezier(aPoles, aNb, aW, aW, aLeft.Poles.data(), aRight.Poles.data());
        aStack.push_back(std::move(aRight));
        aStack.push_back(std::move(aLeft));
      }
      theE.Add(aFound);
      if (!aBound.IsVoid())
        theE.Add(aBound);
    }

    // ---- surfaces ----

    struct SurfaceData
    {
      const SplineSurface* S;
      int p, q, W, NbV;
      bool Rational;

      const double* Pole(const int i, const int j) const { return S->Poles.data() + (ptrdiff_t(i) * NbV + j) * W; }
    };

    //! The point at (theU, theV) (homogeneous).
    void evalSurface(const SurfaceData& theD, const double theU, const double theV, double* theOut)
    {
      const int ku = spanOf(theD.S->U, theU), kv = spanOf(theD.S->V, theV);
      double x[THE_MAX_ORDER], aCol[THE_MAX_ORDER * 4];
      std::fill_n(x, theD.p, theU);
      // Along u on each of the q + 1 rows of poles of span kv, then along v.
      for (int j = kv - theD.q; j <= kv; ++j)
        blossom(theD.S->U.Knots.data(), ku, theD.p, theD.Pole(ku - theD.p, j), ptrdiff_t(theD.NbV) * theD.W, theD.W,
                x, aCol + (j - kv + theD.q) * theD.W);
      std::fill_n(x, theD.q, theV);
      blossom(theD.S->V.Knots.data(), kv, theD.q, aCol, theD.W, theD.W, x, theOut);
    }

    //! Greville abscissa of pole theI, inside [theA, theB].
    double greville(const Spline& theS, const int theI, const double theA, const double theB)
    {
      double aSum = 0.0;
      for (int r = 1; r <= theS.Degree; ++r)
        aSum += theS.Knots[size_t(theI + r)];
      return std::max(theA, std::min(theB, aSum / theS.Degree));
    }

    void addSurfacePiece(const SurfaceData& theD, const double theU1, const double theU2, const double theV1,
                         const double theV2, Extent& theE)
    {
      const int p = theD.p, q = theD.q, aW = theD.W;
      const bool isRat = theD.Rational;
      const Spline& aU = theD.S->U;
      const Spline& aV = theD.S->V;
      const double* KU = aU.Knots.data();
      const double* KV = aV.Knots.data();
      double aH[4], aC[3];

      Extent aFound(3), aBound(3);
      auto addPoint = [&](const double theU, const double theV) {
        evalSurface(theD, theU, theV, aH);
        cartesian(aH, 3, isRat, aC);
        aFound.AddPoint(aC);
      };
      addPoint(theU1, theV1);
      addPoint(theU1, theV2);
      addPoint(theU2, theV1);
      addPoint(theU2, theV2);

      const int aKu1 = spanOf(aU, theU1), aKu2 = spanOf(aU, theU2);
      const int aKv1 = spanOf(aV, theV1), aKv2 = spanOf(aV, theV2);
      if (theU1 == theU2 || theV1 == theV2)
      {
        // A degenerate domain: an iso curve, boxed by its points along the other direction.
        const bool isAlongU = theV1 == theV2;
        const int aNb = 33;
        for (int i = 0; i < aNb; ++i)
        {
          const double s = double(i) / (aNb - 1);
          if (isAlongU)
            addPoint(theU1 + (theU2 - theU1) * s, theV1);
          else
            addPoint(theU1, theV1 + (theV2 - theV1) * s);
        }
        theE.Add(aFound);
        return;
      }

      // The poles that the domain's spans use; first, points near the extreme ones.
      const int aI1 = aKu1 - p, aI2 = aKu2, aJ1 = aKv1 - q, aJ2 = aKv2;
      PoleBox aAll;
      for (int i = aI1; i <= aI2; ++i)
        for (int j = aJ1; j <= aJ2; ++j)
        {
          cartesian(theD.Pole(i, j), 3, isRat, aC);
          aAll.Add(aC, 3, i * theD.NbV + j);
        }
      if (aAll.Exceeds(aFound, 0.0))
        for (int c = 0; c < 3; ++c)
          for (const int anArg : { aAll.ArgLo[c], aAll.ArgHi[c] })
            addPoint(greville(aU, anArg / theD.NbV, theU1, theU2), greville(aV, anArg % theD.NbV, theV1, theV2));

      // Spans touched by a pole outside the points' box.
      const int aNbSu = aKu2 - aKu1 + 1, aNbSv = aKv2 - aKv1 + 1;
      std::vector<char> aMarked(size_t(aNbSu) * size_t(aNbSv), 0);
      bool isAny = false;
      for (int i = aI1; i <= aI2; ++i)
        for (int j = aJ1; j <= aJ2; ++j)
        {
          cartesian(theD.Pole(i, j), 3, isRat, aC);
          bool isOut = false;
          for (int c = 0; c < 3; ++c)
            isOut = isOut || aC[c] > aFound.Hi[c] || aC[c] < aFound.Lo[c];
          if (!isOut)
            continue;
          isAny = true;
          // Pole i acts on spans i..i + p.
          for (int ku = std::max(i, aKu1); ku <= std::min(i + p, aKu2); ++ku)
            for (int kv = std::max(j, aKv1); kv <= std::min(j + q, aKv2); ++kv)
              aMarked[size_t(ku - aKu1) * size_t(aNbSv) + size_t(kv - aKv1)] = 1;
        }
      if (!isAny)
      {
        theE.Add(aFound);
        return;
      }

      const int aNu = p + 1, aNv = q + 1;
      const size_t aSize = size_t(aNu) * size_t(aNv) * size_t(aW);
      std::vector<Piece> aStack;
      std::vector<double> aRows(size_t(aNu) * size_t(aNv) * size_t(aW));
      for (int ku = aKu1; ku <= aKu2; ++ku)
        for (int kv = aKv1; kv <= aKv2; ++kv)
        {
          if (!aMarked[size_t(ku - aKu1) * size_t(aNbSv) + size_t(kv - aKv1)])
            continue;
          const double ua = std::max(theU1, KU[ku]), ub = std::min(theU2, KU[ku + 1]);
          const double va = std::max(theV1, KV[kv]), vb = std::min(theV2, KV[kv + 1]);
          if (!(ua < ub) || !(va < vb))
            continue;
          PoleBox aLocal;
          for (int i = ku - p; i <= ku; ++i)
            for (int j = kv - q; j <= kv; ++j)
            {
              cartesian(theD.Pole(i, j), 3, isRat, aC);
              aLocal.Add(aC, 3, 0);
            }
          if (!aLocal.Exceeds(aFound, 0.0))
            continue;
          // Along u on each row of the span (poles (i, j), i = ku-p..ku), then along v.
          for (int j = kv - q; j <= kv; ++j)
            bezierOfSpan(KU, ku, p, theD.Pole(ku - p, j), ptrdiff_t(theD.NbV) * aW, aW, ua, ub,
                         aRows.data() + (j - kv + q) * aW, ptrdiff_t(aNv) * aW);
          Piece aPiece;
          aPiece.Poles.resize(aSize);
          for (int i = 0; i < aNu; ++i)
          {
            // Row i of aRows holds the q + 1 v-poles of its column.
            bezierOfSpan(KV, kv, q, aRows.data() + ptrdiff_t(i) * aNv * aW, aW, aW, va, vb,
                         aPiece.Poles.data() + ptrdiff_t(i) * aNv * aW, aW);
          }
          aPiece.Gap = THE_RELATIVE_GAP * poleBox(aPiece.Poles.data(), aNu * aNv, aW, 3, isRat).Size(3);
          aStack.push_back(std::move(aPiece));
        }

      std::vector<double> aLowV(aSize), aHighV(aSize);
      while (!aStack.empty())
      {
        Piece aPiece = std::move(aStack.back());
        aStack.pop_back();
        const double* aPoles = aPiece.Poles.data();
        PoleBox aBox;
        for (int i = 0; i < aNu; ++i)
          for (int j = 0; j < aNv; ++j)
          {
            cartesian(aPoles + (i * aNv + j) * aW, 3, isRat, aC);
            aBox.Add(aC, 3, i * aNv + j);
            if ((i == 0 || i == p) && (j == 0 || j == q))
              aFound.AddPoint(aC);
          }
        if (aBox.Exceeds(aFound, aPiece.Gap) && aPiece.Depth < THE_MAX_ROUNDS)
        {
          // The patch at its extreme poles' Greville points.
          double aCol[THE_MAX_ORDER * 4];
          for (int c = 0; c < 3; ++c)
            for (const int anArg : { aBox.ArgLo[c], aBox.ArgHi[c] })
            {
              const double s = double(anArg / aNv) / p, t = double(anArg % aNv) / q;
              for (int i = 0; i < aNu; ++i)
                evalBezier(aPoles + i * aNv * aW, aNv, aW, aW, t, aCol + i * aW);
              evalBezier(aCol, aNu, aW, aW, s, aH);
              cartesian(aH, 3, isRat, aC);
              aFound.AddPoint(aC);
            }
        }
        if (!aBox.Exceeds(aFound, aPiece.Gap) || aPiece.Depth >= THE_MAX_ROUNDS)
        {
          aBox.AddTo(aBound);
          continue;
        }
        // Four quarters: halve every column along v, then every row of both halves along u.
        Piece aQuarters[4];
        for (Piece& aQuarter : aQuarters)
        {
          aQuarter.Depth = aPiece.Depth + 1;
          aQuarter.Gap = aPiece.Gap;
          aQuarter.Poles.resize(aSize);
        }
        for (int i = 0; i < aNu; ++i)
          splitBezier(aPoles + i * aNv * aW, aNv, aW, aW, aLowV.data() + i * aNv * aW, aHighV.data() + i * aNv * aW);
        for (int j = 0; j < aNv; ++j)
        {
          splitBezier(aLowV.data() + j * aW, aNu, ptrdiff_t(aNv) * aW, aW, aQuarters[0].Poles.data() + j * aW,
                      aQuarters[1].Poles.data() + j * aW);
          splitBezier(aHighV.data() + j * aW, aNu, ptrdiff_t(aNv) * aW, aW, aQuarters[2].Poles.data() + j * aW,
                      aQuarters[3].Poles.data() + j * aW);
        }
        for (Piece& aQuarter : aQuarters)
          aStack.push_back(std::move(aQuarter));
      }
      theE.Add(aFound);
      if (!aBound.IsVoid())
        theE.Add(aBound);
    }
  }

  void AddSpline(const Spline& theS, const double theT1, const double theT2, Extent& theE)
  {
    std::vector<double> aPieces;
    Pieces(theS, theT1, theT2, aPieces);
    for (size_t k = 0; k + 1 < aPieces.size(); k += 2)
      addCurvePiece(theS, aPieces[k], aPieces[k + 1], theE);
  }

  void AddSpline(const SplineSurface& theS, const double theU1, const double theU2, const double theV1,
                 const double theV2, Extent& theE)
  {
    SurfaceData aD;
    aD.S = &theS;
    aD.p = theS.U.Degree;
    aD.q = theS.V.Degree;
    aD.W = theS.Stride();
    aD.NbV = theS.V.NbPoles();
    aD.Rational = theS.Rational;
    std::vector<double> aUs, aVs;
    Pieces(theS.U, theU1, theU2, aUs);
    Pieces(theS.V, theV1, theV2, aVs);
    for (size_t i = 0; i + 1 < aUs.size(); i += 2)
      for (size_t j = 0; j + 1 < aVs.size(); j += 2)
        addSurfacePiece(aD, aUs[i], aUs[i + 1], aVs[j], aVs[j + 1], theE);
  }
}
