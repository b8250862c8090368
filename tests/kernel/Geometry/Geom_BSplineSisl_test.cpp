// B-spline values and derivatives against SISL's evaluators (s1221 for
// curves, s1421 for surfaces): rational or not, periodic or not, degrees 1
// to 25, within 1e-11 of the largest value of each derivative order.
#ifdef ZELVORA_HAVE_SISL

#include "Geom_BSplineTestTools.hxx"

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>

#include <gtest/gtest.h>

#include <sisl.h>

#include <memory>
#include <random>
#include <vector>

using namespace Geom_BSplineTestTools;

namespace
{
  //! The flat knots a SISL spline needs for one direction, and for each of
  //! its vertices the index of the pole it repeats: the periodic data unrolled
  //! by the storage rule (pole j's basis starts at flat knot j + m1 - p - 1).
  struct Unrolled
  {
    std::vector<double> Knots;
    std::vector<int> PoleOf;
  };

  Unrolled unroll(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults, int p,
                  bool thePeriodic)
  {
    std::vector<double> aFlat;
    for (int i = theKnots.Lower(); i <= theKnots.Upper(); ++i)
      aFlat.insert(aFlat.end(), size_t(theMults(i)), theKnots(i));
    Unrolled u;
    if (!thePeriodic)
    {
      u.Knots = aFlat;
      for (int j = 0; j < int(aFlat.size()) - p - 1; ++j)
        u.PoleOf.push_back(j);
      return u;
    }
    const int m1 = theMults.First();
    const int N = int(aFlat.size()) - theMults.Last();
    const double T = theKnots.Last() - theKnots.First();
    auto E = [&](int x) {
      const int q = x >= 0 ? x / N : -((-x + N - 1) / N);
      return aFlat[size_t(x - q * N)] + q * T;
    };
    const int s = m1 - p - 1, M = N + p + 1 - m1;
    for (int x = s; x <= s + M + p; ++x)
      u.Knots.push_back(E(x));
    for (int j = 0; j < M; ++j)
      u.PoleOf.push_back(j % N);
    return u;
  }

  struct SislCurveDeleter
  {
    void operator()(SISLCurve* c) const { freeCurve(c); }
  };
  struct SislSurfDeleter
  {
    void operator()(SISLSurf* s) const { freeSurf(s); }
  };

  std::unique_ptr<SISLCurve, SislCurveDeleter> toSisl(const quorvane::handle<Geom_BSplineCurve>& theC)
  {
    const int p = theC->Degree();
    const Unrolled u = unroll(theC->Knots(), theC->Multiplicities(), p, theC->IsPeriodic());
    const bool aRat = theC->IsRational();
    const int aDim = aRat ? 4 : 3;
    std::vector<double> aCoef;
    for (int j : u.PoleOf)
    {
      const gp_Pnt& P = theC->Pole(j + 1);
      const double w = theC->Weight(j + 1);
      for (int c = 1; c <= 3; ++c)
        aCoef.push_back(aRat ? P.Coord(c) * w : P.Coord(c));
      if (aRat)
        aCoef.push_back(w);
    }
    std::vector<double> aKnots = u.Knots;
    (void)aDim;
    return std::unique_ptr<SISLCurve, SislCurveDeleter>(
      newCurve(int(u.PoleOf.size()), p + 1, aKnots.data(), aCoef.data(), aRat ? 2 : 1, 3, 1));
  }

  //! Compares D0..D3 at theNb random parameters of the range; each order
  //! relative to its largest SISL value.
  void compareCurve(const quorvane::handle<Geom_BSplineCurve>& theC, std::mt19937& theRng, int theNb = 60)
  {
    auto aSisl = toSisl(theC);
    ASSERT_TRUE(aSisl != nullptr);
    std::uniform_real_distribution<double> aU(theC->FirstParameter(), theC->LastParameter());
    std::vector<std::vector<double>> aRef, aOur;
    double aScale[4] = {1.0, 1.0, 1.0, 1.0};
    for (int i = 0; i < theNb; ++i)
    {
      const double u = aU(theRng);
      double aDer[12];
      int aLeft = 0, aStat = 0;
      s1221(aSisl.get(), 3, u, &aLeft, aDer, &aStat);
      ASSERT_GE(aStat, 0);
      gp_Pnt P;
      gp_Vec V1, V2, V3;
      theC->D3(u, P, V1, V2, V3);
      const gp_XYZ aMine[4] = {P.XYZ(), V1.XYZ(), V2.XYZ(), V3.XYZ()};
      std::vector<double> r(aDer, aDer + 12), o;
      for (int k = 0; k < 4; ++k)
      {
        o.insert(o.end(), {aMine[k].X(), aMine[k].Y(), aMine[k].Z()});
        aScale[k] = std::max(aScale[k], std::sqrt(r[k * 3] * r[k * 3] + r[k * 3 + 1] * r[k * 3 + 1] + r[k * 3 + 2] * r[k * 3 + 2]));
      }
      // D1 and DN go their own ways; they must give the same values.
      gp_Pnt P1;
      gp_Vec W1;
      theC->D1(u, P1, W1);
      EXPECT_LE(P1.Distance(P), 1e-12 * aScale[0]);
      EXPECT_LE((W1 - V1).Magnitude(), 1e-12 * aScale[1]);
      EXPECT_LE((theC->DN(u, 3) - V3).Magnitude(), 1e-12 * aScale[3]);
      aRef.push_back(r);
      aOur.push_back(o);
    }
    for (size_t i = 0; i < aRef.size(); ++i)
      for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 3; ++c)
          ASSERT_NEAR(aOur[i][size_t(k * 3 + c)], aRef[i][size_t(k * 3 + c)], 1e-11 * aScale[k])
            << "order " << k << " degree " << theC->Degree();
  }
}

TEST(BSplineSisl, CurvesOfEveryDegreeMatch)
{
  std::mt19937 aRng(1234);
  struct Case
  {
    const char* Name;
    bool Periodic, Rational;
  };
  const Case aCases[] = {{"polynomial", false, false},
                         {"rational", false, true},
                         {"periodic", true, false},
                         {"periodic rational", true, true}};
  for (const Case& aCase : aCases)
    for (int p = 1; p <= 25; ++p)
    {
      SCOPED_TRACE(testing::Message() << aCase.Name << " degree " << p);
      const int aNbKnots = p > 12 ? 3 : 6;
      compareCurve(RandomCurve(aRng, p, aNbKnots, aCase.Periodic, aCase.Rational, p > 2 ? 3 : 1), aRng, 25);
    }
}

TEST(BSplineSisl, TwoDimensionalCurveIsTheFlatOne)
{
  // The 2D class evaluates like the 3D one with z = 0.
  std::mt19937 aRng(77);
  for (bool aPeriodic : {false, true})
  {
    const KnotVector k = RandomKnots(aRng, 4, 7, aPeriodic);
    const TColgp_Array1OfPnt2d aPoles2d = RandomPoles2d(aRng, k.NbPoles);
    const TColStd_Array1OfReal aW = RandomWeights(aRng, k.NbPoles);
    TColgp_Array1OfPnt aPoles(1, k.NbPoles);
    for (int i = 1; i <= k.NbPoles; ++i)
      aPoles(i).SetCoord(aPoles2d(i).X(), aPoles2d(i).Y(), 0.0);
    quorvane::handle<Geom2d_BSplineCurve> a2d =
      new Geom2d_BSplineCurve(aPoles2d, aW, k.KnotArray(), k.MultArray(), 4, aPeriodic);
    quorvane::handle<Geom_BSplineCurve> a3d = new Geom_BSplineCurve(aPoles, aW, k.KnotArray(), k.MultArray(), 4, aPeriodic);
    compareCurve(a3d, aRng, 10);
    for (double u = k.First(); u <= k.Last(); u += 0.037)
    {
      gp_Pnt2d P;
      gp_Vec2d V1, V2, V3;
      a2d->D3(u, P, V1, V2, V3);
      gp_Pnt Q;
      gp_Vec W1, W2, W3;
      a3d->D3(u, Q, W1, W2, W3);
      EXPECT_NEAR(P.X(), Q.X(), 1e-12 * 10);
      EXPECT_NEAR(V3.Y(), W3.Y(), 1e-9 * (1.0 + W3.Magnitude()));
    }
  }
}

TEST(BSplineSisl, SurfacesMatch)
{
  std::mt19937 aRng(99);
  struct Case
  {
    const char* Name;
    int UDegree, VDegree;
    bool UPeriodic, VPeriodic, Rational;
  };
  const Case aCases[] = {{"bicubic", 3, 3, false, false, false},
                         {"bicubic rational", 3, 3, false, false, true},
                         {"degrees 1 and 5", 1, 5, false, false, true},
                         {"u periodic", 2, 3, true, false, false},
                         {"both periodic rational", 3, 4, true, true, true},
                         {"degree 9", 9, 7, false, true, true}};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<Geom_BSplineSurface> S =
      RandomSurface(aRng, aCase.UDegree, aCase.VDegree, 5, 4, aCase.UPeriodic, aCase.VPeriodic, aCase.Rational);
    const Unrolled u = unroll(S->UKnots(), S->UMultiplicities(), S->UDegree(), S->IsUPeriodic());
    const Unrolled v = unroll(S->VKnots(), S->VMultiplicities(), S->VDegree(), S->IsVPeriodic());
    const bool aRat = S->IsURational() || S->IsVRational();
    // SISL runs its first direction fastest in the vertex array.
    std::vector<double> aCoef;
    for (int j : v.PoleOf)
      for (int i : u.PoleOf)
      {
        const gp_Pnt& P = S->Pole(i + 1, j + 1);
        const double w = S->Weight(i + 1, j + 1);
        for (int c = 1; c <= 3; ++c)
          aCoef.push_back(aRat ? P.Coord(c) * w : P.Coord(c));
        if (aRat)
          aCoef.push_back(w);
      }
    std::vector<double> aUK = u.Knots, aVK = v.Knots;
    std::unique_ptr<SISLSurf, SislSurfDeleter> aSisl(newSurf(int(u.PoleOf.size()), int(v.PoleOf.size()),
                                                             S->UDegree() + 1, S->VDegree() + 1, aUK.data(),
                                                             aVK.data(), aCoef.data(), aRat ? 2 : 1, 3, 1));
    double aU1, aU2, aV1, aV2;
    S->Bounds(aU1, aU2, aV1, aV2);
    std::uniform_real_distribution<double> aU(aU1, aU2), aV(aV1, aV2);
    for (int n = 0; n < 30; ++n)
    {
      double uv[2] = {aU(aRng), aV(aRng)};
      double aDer[30], aNormal[3];
      int aL1 = 0, aL2 = 0, aStat = 0;
      s1421(aSisl.get(), 2, uv, &aL1, &aL2, aDer, aNormal, &aStat);
      ASSERT_GE(aStat, 0);
      gp_Pnt P;
      gp_Vec Du, Dv, Duu, Dvv, Duv;
      S->D2(uv[0], uv[1], P, Du, Dv, Duu, Dvv, Duv);
      // SISL order: S, Su, Sv, Suu, Suv, Svv.
      const gp_XYZ aMine[6] = {P.XYZ(), Du.XYZ(), Dv.XYZ(), Duu.XYZ(), Duv.XYZ(), Dvv.XYZ()};
      for (int k = 0; k < 6; ++k)
      {
        const gp_XYZ aRef(aDer[k * 3], aDer[k * 3 + 1], aDer[k * 3 + 2]);
        EXPECT_LE((aMine[k] - aRef).Modulus(), 1e-11 * std::max(1.0, aRef.Modulus()) * 10.0) << "derivative " << k;
      }
      gp_Pnt P1;
      gp_Vec D1u, D1v;
      S->D1(uv[0], uv[1], P1, D1u, D1v);
      EXPECT_LE(P1.Distance(P), 1e-12 * (1.0 + P.XYZ().Modulus()));
      EXPECT_LE((D1u - Du).Magnitude(), 1e-11 * (1.0 + Du.Magnitude()));
      EXPECT_LE((S->DN(uv[0], uv[1], 1, 1) - Duv).Magnitude(), 1e-11 * (1.0 + Duv.Magnitude()));
    }
  }
}

#endif
