// Bezier curves and surfaces: Bernstein values, degree elevation, segments,
// pole insertion and removal, exchange of directions.
#include "Geom_BSplineTestTools.hxx"

#include <Geom2d_BezierCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Standard_ConstructionError.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace Geom_BSplineTestTools;

namespace
{
  double binomial(int n, int k)
  {
    double r = 1.0;
    for (int i = 1; i <= k; ++i)
      r = r * (n - k + i) / i;
    return r;
  }

  //! sum w_i B_i(t) P_i / sum w_i B_i(t), written out.
  gp_Pnt bernstein(const TColgp_Array1OfPnt& theP, const TColStd_Array1OfReal& theW, double t)
  {
    const int n = theP.Length() - 1;
    gp_XYZ aSum;
    double aW = 0.0;
    for (int i = 0; i <= n; ++i)
    {
      const double b = binomial(n, i) * std::pow(t, i) * std::pow(1 - t, n - i) * theW(i + 1);
      aSum += theP(i + 1).XYZ() * b;
      aW += b;
    }
    return gp_Pnt(aSum / aW);
  }
}

TEST(BezierCurve, ValuesAreBernsteinSumsAlsoOutside)
{
  std::mt19937 aRng(7);
  for (int n : {2, 4, 8, 26})
  {
    const TColgp_Array1OfPnt P = RandomPoles(aRng, n);
    const TColStd_Array1OfReal W = RandomWeights(aRng, n);
    quorvane::handle<Geom_BezierCurve> C = new Geom_BezierCurve(P, W);
    EXPECT_EQ(C->Degree(), n - 1);
    for (double t : {-0.3, 0.0, 0.25, 0.5, 0.9, 1.0, 1.2})
      EXPECT_LE(C->Value(t).Distance(bernstein(P, W, t)), 1e-9) << n << " " << t;
    EXPECT_EQ(C->StartPoint().Distance(P.First()), 0.0);
  }
  TColgp_Array1OfPnt aOne(1, 1), aMany(1, 27);
  EXPECT_THROW(Geom_BezierCurve{aOne}, Standard_ConstructionError);
  EXPECT_THROW(Geom_BezierCurve{aMany}, Standard_ConstructionError);
}

TEST(BezierCurve, EditsKeepOrChangeTheCurveAsAsked)
{
  std::mt19937 aRng(8);
  const TColgp_Array1OfPnt P = RandomPoles(aRng, 5);
  const TColStd_Array1OfReal W = RandomWeights(aRng, 5);
  const quorvane::handle<Geom_BezierCurve> C = new Geom_BezierCurve(P, W);

  quorvane::handle<Geom_BezierCurve> D = quorvane::handle<Geom_BezierCurve>::DownCast(C->Copy());
  D->Increase(9);
  EXPECT_EQ(D->NbPoles(), 10);
  EXPECT_LE(CurveDistance(C, D, 0.0, 1.0), 1e-9);

  // A piece, reversed pieces and pieces beyond the ends map [0, 1] onto [U1, U2].
  for (const auto& aRange : {std::pair<double, double>(0.2, 0.7), {0.9, 0.1}, {-0.5, 1.5}})
  {
    D = quorvane::handle<Geom_BezierCurve>::DownCast(C->Copy());
    D->Segment(aRange.first, aRange.second);
    EXPECT_LE(CurveDistance(D, C, 0.0, 1.0,
                            [&](double t) { return aRange.first + t * (aRange.second - aRange.first); }),
              1e-9);
  }

  D = quorvane::handle<Geom_BezierCurve>::DownCast(C->Copy());
  D->InsertPoleAfter(2, gp_Pnt(1, 1, 1), 3.0);
  EXPECT_EQ(D->NbPoles(), 6);
  EXPECT_EQ(D->Pole(3).Distance(gp_Pnt(1, 1, 1)), 0.0);
  EXPECT_EQ(D->Weight(3), 3.0);
  D->RemovePole(3);
  EXPECT_LE(CurveDistance(C, D, 0.0, 1.0), 1e-12);
  D->InsertPoleBefore(1, gp_Pnt(0, 0, 0));
  EXPECT_EQ(D->StartPoint().Distance(gp_Pnt(0, 0, 0)), 0.0);
  D->Reverse();
  EXPECT_EQ(D->EndPoint().Distance(gp_Pnt(0, 0, 0)), 0.0);

  TColgp_Array1OfPnt aTwo(1, 2);
  aTwo(2).SetX(1.0);
  quorvane::handle<Geom_BezierCurve> L = new Geom_BezierCurve(aTwo);
  EXPECT_THROW(L->RemovePole(1), Standard_ConstructionError);
  L->SetWeight(1, 2.0);
  EXPECT_TRUE(L->IsRational());
  L->SetWeight(1, 1.0);
  EXPECT_FALSE(L->IsRational());
  EXPECT_EQ(L->Weights(), nullptr);

  // The 2D class, same rules.
  TColgp_Array1OfPnt2d P2(1, 3);
  P2(1).SetCoord(0.0, 0.0);
  P2(2).SetCoord(1.0, 2.0);
  P2(3).SetCoord(2.0, 0.0);
  quorvane::handle<Geom2d_BezierCurve> Q = new Geom2d_BezierCurve(P2);
  EXPECT_NEAR(Q->Value(0.5).Y(), 1.0, 1e-15);
  Q->Increase(4);
  EXPECT_NEAR(Q->Value(0.5).Y(), 1.0, 1e-14);
  EXPECT_NEAR(Q->DN(0.3, 2).Y(), -8.0, 1e-12);
}

TEST(BezierSurface, ElevationSegmentsExchangeAndIsos)
{
  std::mt19937 aRng(9);
  TColgp_Array2OfPnt P(1, 4, 1, 3);
  TColStd_Array2OfReal W(1, 4, 1, 3);
  std::uniform_real_distribution<double> aC(-5.0, 5.0), aW(0.5, 2.0);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j)
    {
      P(i, j).SetCoord(aC(aRng), aC(aRng), aC(aRng));
      W(i, j) = aW(aRng);
    }
  const quorvane::handle<Geom_BezierSurface> S = new Geom_BezierSurface(P, W);
  EXPECT_EQ(S->UDegree(), 3);
  EXPECT_EQ(S->VDegree(), 2);
  EXPECT_EQ(S->Value(0.0, 1.0).Distance(P(1, 3)), 0.0);

  quorvane::handle<Geom_BezierSurface> D = quorvane::handle<Geom_BezierSurface>::DownCast(S->Copy());
  D->Increase(6, 5);
  EXPECT_EQ(D->NbUPoles(), 7);
  EXPECT_LE(SurfaceDistance(S, D, 0, 1, 0, 1), 1e-9);

  D = quorvane::handle<Geom_BezierSurface>::DownCast(S->Copy());
  D->Segment(0.2, 0.6, 0.9, 0.3);
  for (double s = 0.0; s <= 1.0; s += 0.25)
    for (double t = 0.0; t <= 1.0; t += 0.25)
      EXPECT_LE(D->Value(s, t).Distance(S->Value(0.2 + 0.4 * s, 0.9 - 0.6 * t)), 1e-9);

  D = quorvane::handle<Geom_BezierSurface>::DownCast(S->Copy());
  D->ExchangeUV();
  EXPECT_EQ(D->NbUPoles(), 3);
  EXPECT_LE(D->Value(0.3, 0.8).Distance(S->Value(0.8, 0.3)), 1e-12);

  const quorvane::handle<Geom_Curve> aIso = S->UIso(0.35);
  ASSERT_FALSE(quorvane::handle<Geom_BezierCurve>::DownCast(aIso).IsNull());
  EXPECT_LE(aIso->Value(0.6).Distance(S->Value(0.35, 0.6)), 1e-12);
  EXPECT_LE(S->VIso(0.1)->Value(0.45).Distance(S->Value(0.45, 0.1)), 1e-12);

  gp_Pnt aP;
  gp_Vec Du, Dv;
  S->D1(0.4, 0.4, aP, Du, Dv);
  const double h = 1e-6;
  EXPECT_LE(((gp_Vec(S->Value(0.4 - h, 0.4), S->Value(0.4 + h, 0.4)) / (2 * h)) - Du).Magnitude(), 1e-6 * (1 + Du.Magnitude()));
  TColgp_Array2OfPnt aBig(1, 27, 1, 2);
  EXPECT_THROW(Geom_BezierSurface{aBig}, Standard_ConstructionError);
}
