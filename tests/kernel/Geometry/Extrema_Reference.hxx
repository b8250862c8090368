#ifndef Extrema_Reference_HeaderFile
#define Extrema_Reference_HeaderFile

// The judge of projections and inversions: the nearest point of a curve or
// a surface found by dense sampling, polished by plain Newton steps written
// here (no code of the searches under test). Shared by the tests of
// Extrema, GeomAPI and ShapeAnalysis.

#include <Adaptor3d_Curve.hxx>
#include <Adaptor3d_Surface.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Extrema_Reference
{
  struct CurveAnswer
  {
    double T = 0.0;
    double Distance = 1e300;
    gp_Pnt P;
  };

  struct SurfaceAnswer
  {
    double U = 0.0, V = 0.0;
    double Distance = 1e300;
    gp_Pnt P;
  };

  //! Newton on C'.(C - P) = 0 from theT, kept in [theA, theB]; then the better of it and the start.
  inline CurveAnswer PolishCurve(const Adaptor3d_Curve& theC, const gp_Pnt& theP, double theT, double theA,
                                 double theB)
  {
    CurveAnswer aStart{theT, theC.Value(theT).Distance(theP), theC.Value(theT)};
    double t = theT;
    for (int i = 0; i < 100; ++i)
    {
      gp_Pnt C;
      gp_Vec D1, D2;
      theC.D2(t, C, D1, D2);
      const gp_Vec D(theP, C);
      const double g = D1.Dot(D), h = D1.SquareMagnitude() + D2.Dot(D);
      if (h <= 0.0)
        break;
      const double aNext = std::min(theB, std::max(theA, t - g / h));
      if (aNext == t)
        break;
      t = aNext;
    }
    CurveAnswer aEnd{t, theC.Value(t).Distance(theP), theC.Value(t)};
    return aEnd.Distance <= aStart.Distance ? aEnd : aStart;
  }

  //! The nearest point of theC over [theA, theB] (finite): theNb samples,
  //! each local minimum polished.
  inline CurveAnswer NearestOnCurve(const Adaptor3d_Curve& theC, const gp_Pnt& theP, double theA, double theB,
                                    int theNb = 20000)
  {
    std::vector<double> d(size_t(theNb) + 1);
    for (int i = 0; i <= theNb; ++i)
      d[size_t(i)] = theC.Value(theA + (theB - theA) * i / theNb).Distance(theP);
    CurveAnswer aBest;
    // Corners of a C0 curve: Newton does not cross them, they are seeds of their own.
    TColStd_Array1OfReal aBreaks(1, theC.NbIntervals(GeomAbs_C1) + 1);
    theC.Intervals(aBreaks, GeomAbs_C1);
    for (double t : aBreaks)
      if (t >= theA && t <= theB && theC.Value(t).Distance(theP) < aBest.Distance)
        aBest = {t, theC.Value(t).Distance(theP), theC.Value(t)};
    for (int i = 0; i <= theNb; ++i)
    {
      const bool aMin = (i == 0 || d[size_t(i)] <= d[size_t(i - 1)]) && (i == theNb || d[size_t(i)] <= d[size_t(i + 1)]);
      if (!aMin)
        continue;
      const double h = (theB - theA) / theNb;
      const double t = theA + (theB - theA) * i / theNb;
      const CurveAnswer a = PolishCurve(theC, theP, t, std::max(theA, t - h), std::min(theB, t + h));
      if (a.Distance < aBest.Distance)
        aBest = a;
    }
    return aBest;
  }

  //! Levenberg-Marquardt steps on the square distance from (theU, theV),
  //! kept in the box (the damping copes with poles, where one derivative
  //! vanishes), then Newton steps where the Hessian is positive; the best
  //! point met.
  inline SurfaceAnswer PolishSurface(const Adaptor3d_Surface& theS, const gp_Pnt& theP, double theU, double theV,
                                     double theU1, double theU2, double theV1, double theV2)
  {
    SurfaceAnswer aBest{theU, theV, theS.Value(theU, theV).Distance(theP), theS.Value(theU, theV)};
    double u = theU, v = theV, aLambda = 1e-3;
    for (int i = 0; i < 500 && aLambda < 1e20; ++i)
    {
      gp_Pnt S;
      gp_Vec Su, Sv, Suu, Svv, Suv;
      theS.D2(u, v, S, Su, Sv, Suu, Svv, Suv);
      const gp_Vec D(theP, S);
      const double gu = Su.Dot(D), gv = Sv.Dot(D);
      double a = Su.SquareMagnitude() + Suu.Dot(D), b = Su.Dot(Sv) + Suv.Dot(D), c = Sv.SquareMagnitude() + Svv.Dot(D);
      if (a <= 0.0 || c <= 0.0 || a * c - b * b <= 0.0)
      {
        a = Su.SquareMagnitude();
        b = Su.Dot(Sv);
        c = Sv.SquareMagnitude();
      }
      const double aScale = Su.SquareMagnitude() + Sv.SquareMagnitude() + 1e-300;
      a += aLambda * aScale;
      c += aLambda * aScale;
      const double det = a * c - b * b;
      double du = -(c * gu - b * gv) / det, dv = -(a * gv - b * gu) / det;
      // A bound the step pushes against holds that parameter; the other moves alone.
      const bool aHoldU = (u <= theU1 && du < 0) || (u >= theU2 && du > 0);
      const bool aHoldV = (v <= theV1 && dv < 0) || (v >= theV2 && dv > 0);
      if (aHoldU && !aHoldV)
      {
        du = 0;
        dv = -gv / c;
      }
      else if (aHoldV && !aHoldU)
      {
        dv = 0;
        du = -gu / a;
      }
      const double nu = std::min(theU2, std::max(theU1, u + du));
      const double nv = std::min(theV2, std::max(theV1, v + dv));
      const gp_Pnt Q = theS.Value(nu, nv);
      if (Q.Distance(theP) < aBest.Distance)
      {
        aBest = {nu, nv, Q.Distance(theP), Q};
        u = nu;
        v = nv;
        aLambda = std::max(1e-15, aLambda / 10);
      }
      else
        aLambda *= 8;
    }
    return aBest;
  }

  //! The nearest point of theS over the box (finite): a theNb x theNb grid,
  //! the best local minima polished.
  inline SurfaceAnswer NearestOnSurface(const Adaptor3d_Surface& theS, const gp_Pnt& theP, double theU1, double theU2,
                                        double theV1, double theV2, int theNb = 300)
  {
    const int n = theNb + 1;
    std::vector<double> d(size_t(n * n));
    auto at = [&](int i, int j) -> double& { return d[size_t(i * n + j)]; };
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        at(i, j) = theS.Value(theU1 + (theU2 - theU1) * i / theNb, theV1 + (theV2 - theV1) * j / theNb).Distance(theP);
    struct Seed
    {
      double D;
      int I, J;
    };
    std::vector<Seed> aSeeds;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
      {
        bool aMin = true;
        for (int di = -1; di <= 1 && aMin; ++di)
          for (int dj = -1; dj <= 1; ++dj)
            if (i + di >= 0 && i + di < n && j + dj >= 0 && j + dj < n && at(i + di, j + dj) < at(i, j))
            {
              aMin = false;
              break;
            }
        if (aMin)
          aSeeds.push_back({at(i, j), i, j});
      }
    std::stable_sort(aSeeds.begin(), aSeeds.end(), [](const Seed& a, const Seed& b) { return a.D < b.D; });
    // Seeds on one point (a pole row) count once.
    std::vector<gp_Pnt> aSeen;
    SurfaceAnswer aBest;
    for (const Seed& s : aSeeds)
    {
      const gp_Pnt Q = theS.Value(theU1 + (theU2 - theU1) * s.I / theNb, theV1 + (theV2 - theV1) * s.J / theNb);
      if (std::any_of(aSeen.begin(), aSeen.end(), [&](const gp_Pnt& q) { return q.Distance(Q) <= 1e-12; }))
        continue;
      if (aSeen.size() == 12)
        break;
      aSeen.push_back(Q);
      const SurfaceAnswer a = PolishSurface(theS, theP, theU1 + (theU2 - theU1) * s.I / theNb,
                                            theV1 + (theV2 - theV1) * s.J / theNb, theU1, theU2, theV1, theV2);
      if (a.Distance < aBest.Distance)
        aBest = a;
    }
    return aBest;
  }
}

#endif
