#ifndef BndLib_DenseExtremes_HeaderFile
#define BndLib_DenseExtremes_HeaderFile

// The extremes of each coordinate of a curve or a surface by dense sampling
// polished by golden-section search: the judge of the box tests.

#include <Bnd_Box.hxx>
#include <gp_Pnt.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace BndLib_DenseExtremes
{
  struct Bounds
  {
    double Lo[3] = { std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::max() };
    double Hi[3] = { -std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                     -std::numeric_limits<double>::max() };
    void Add(const double* theP, const int theDim)
    {
      for (int i = 0; i < theDim; ++i)
      {
        Lo[i] = std::min(Lo[i], theP[i]);
        Hi[i] = std::max(Hi[i], theP[i]);
      }
    }
  };

  //! Maximises f over [a, b] by golden section (f unimodal there).
  inline double golden(const std::function<double(double)>& f, double a, double b, double& theX)
  {
    const double r = 0.5 * (std::sqrt(5.0) - 1.0);
    double x1 = b - r * (b - a), x2 = a + r * (b - a), f1 = f(x1), f2 = f(x2);
    for (int k = 0; k < 100; ++k)
    {
      if (f1 > f2)
      {
        b = x2;
        x2 = x1;
        f2 = f1;
        x1 = b - r * (b - a);
        f1 = f(x1);
      }
      else
      {
        a = x1;
        x1 = x2;
        f1 = f2;
        x2 = a + r * (b - a);
        f2 = f(x2);
      }
    }
    theX = f1 > f2 ? x1 : x2;
    return std::max(f1, f2);
  }

  //! The extremes of each coordinate of theValue (theDim of them) over
  //! [theT1, theT2]: 4,000 samples, the best polished by golden section.
  inline Bounds denseCurve(const std::function<void(double, double*)>& theValue, const int theDim, const double theT1,
                    const double theT2)
  {
    const int aNb = 4000;
    Bounds aB;
    std::vector<double> aPnts(size_t(aNb + 1) * 3);
    for (int k = 0; k <= aNb; ++k)
      theValue(theT1 + (theT2 - theT1) * k / aNb, &aPnts[size_t(k) * 3]);
    for (int k = 0; k <= aNb; ++k)
      aB.Add(&aPnts[size_t(k) * 3], theDim);
    for (int c = 0; c < theDim; ++c)
      for (const double s : { 1.0, -1.0 })
      {
        int aBest = 0;
        for (int k = 1; k <= aNb; ++k)
          if (s * aPnts[size_t(k) * 3 + size_t(c)] > s * aPnts[size_t(aBest) * 3 + size_t(c)])
            aBest = k;
        double x = 0.0;
        const double aStep = (theT2 - theT1) / aNb;
        const double aLo = theT1 + std::max(0, aBest - 1) * aStep, aHi = theT1 + std::min(aNb, aBest + 1) * aStep;
        const double f = golden(
          [&](const double t) {
            double aP[3];
            theValue(t, aP);
            return s * aP[c];
          },
          aLo, aHi, x);
        double aP[3] = { s * f, s * f, s * f };
        Bounds aOne;
        aOne.Add(aP, 3);
        aB.Lo[c] = std::min(aB.Lo[c], aOne.Lo[c]);
        aB.Hi[c] = std::max(aB.Hi[c], aOne.Hi[c]);
      }
    return aB;
  }

  //! The same over a domain: a 241 x 241 grid, the best node polished by
  //! golden sections along u and v in turn.
  inline Bounds denseSurface(const std::function<gp_Pnt(double, double)>& theValue, const double theU1, const double theU2,
                      const double theV1, const double theV2)
  {
    const int aNb = 240;
    Bounds aB;
    std::vector<gp_Pnt> aGrid(size_t(aNb + 1) * size_t(aNb + 1));
    auto uOf = [&](const int i) { return theU1 + (theU2 - theU1) * i / aNb; };
    auto vOf = [&](const int j) { return theV1 + (theV2 - theV1) * j / aNb; };
    for (int i = 0; i <= aNb; ++i)
      for (int j = 0; j <= aNb; ++j)
      {
        aGrid[size_t(i * (aNb + 1) + j)] = theValue(uOf(i), vOf(j));
        aB.Add(aGrid[size_t(i * (aNb + 1) + j)].XYZ().GetData(), 3);
      }
    for (int c = 1; c <= 3; ++c)
      for (const double s : { 1.0, -1.0 })
      {
        size_t aBest = 0;
        for (size_t k = 1; k < aGrid.size(); ++k)
          if (s * aGrid[k].Coord(c) > s * aGrid[aBest].Coord(c))
            aBest = k;
        double u = uOf(int(aBest) / (aNb + 1)), v = vOf(int(aBest) % (aNb + 1));
        const double du = (theU2 - theU1) / aNb, dv = (theV2 - theV1) / aNb;
        double f = s * aGrid[aBest].Coord(c);
        for (int k = 0; k < 40; ++k)
        {
          f = std::max(f, golden([&](const double x) { return s * theValue(x, v).Coord(c); },
                                 std::max(theU1, u - du), std::min(theU2, u + du), u));
          f = std::max(f, golden([&](const double y) { return s * theValue(u, y).Coord(c); },
                                 std::max(theV1, v - dv), std::min(theV2, v + dv), v));
        }
        aB.Lo[c - 1] = std::min(aB.Lo[c - 1], s * f);
        aB.Hi[c - 1] = std::max(aB.Hi[c - 1], s * f);
      }
    return aB;
  }

  //! theBox holds theDense, and exceeds it by at most theSlack on every side.
  inline void expectTight(const double* theLo, const double* theHi, const Bounds& theDense, const int theDim,
                   const double theSlack, const std::string& theName)
  {
    double aSize = 0.0;
    for (int i = 0; i < theDim; ++i)
      aSize = std::max(aSize, theDense.Hi[i] - theDense.Lo[i]);
    const double anInside = 1.0e-12 * (1.0 + aSize);
    for (int i = 0; i < theDim; ++i)
    {
      EXPECT_LE(theLo[i], theDense.Lo[i] + anInside) << theName << " coordinate " << i;
      EXPECT_GE(theHi[i], theDense.Hi[i] - anInside) << theName << " coordinate " << i;
      EXPECT_GE(theLo[i], theDense.Lo[i] - theSlack) << theName << " coordinate " << i;
      EXPECT_LE(theHi[i], theDense.Hi[i] + theSlack) << theName << " coordinate " << i;
    }
  }

  inline void boxOf(const Bnd_Box& theB, double* theLo, double* theHi)
  {
    theB.Get(theLo[0], theLo[1], theLo[2], theHi[0], theHi[1], theHi[2]);
  }

  enum class Fit
  {
    Exact,   //!< tight to 1e-9 of the diagonal
    Refined, //!< tight to 1e-3 of the diagonal
    Holds    //!< only holds the points
  };

  inline double slackOf(const Fit theFit, const Bounds& theDense, const int theDim)
  {
    double aSq = 0.0;
    for (int i = 0; i < theDim; ++i)
      aSq += (theDense.Hi[i] - theDense.Lo[i]) * (theDense.Hi[i] - theDense.Lo[i]);
    const double aSize = std::sqrt(aSq);
    switch (theFit)
    {
      case Fit::Exact: return 1.0e-9 * (1.0 + aSize);
      case Fit::Refined: return 1.0e-3 * (1.0 + aSize);
      default: return std::numeric_limits<double>::max();
    }
  }

}

#endif
