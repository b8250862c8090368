// B-spline surfaces: checks of the data, the operations of each direction,
// iso curves, exchange of the directions.
#include "Geom_BSplineTestTools.hxx"

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Geom_BSplineTestTools;

namespace
{
  quorvane::handle<Geom_BSplineSurface> copyOf(const quorvane::handle<Geom_BSplineSurface>& theS)
  {
    return quorvane::handle<Geom_BSplineSurface>::DownCast(theS->Copy());
  }

  double distance(const quorvane::handle<Geom_BSplineSurface>& theA, const quorvane::handle<Geom_BSplineSurface>& theB)
  {
    double u1, u2, v1, v2;
    theA->Bounds(u1, u2, v1, v2);
    return SurfaceDistance(theA, theB, u1, u2, v1, v2);
  }
}

TEST(BSplineSurface, BadDataIsRefused)
{
  std::mt19937 aRng(3);
  const KnotVector ku = RandomKnots(aRng, 2, 4, false), kv = RandomKnots(aRng, 3, 3, false);
  TColgp_Array2OfPnt aPoles(1, ku.NbPoles, 1, kv.NbPoles);
  TColStd_Array2OfReal aWeights(1, ku.NbPoles, 1, kv.NbPoles);
  aWeights.Init(1.0);
  auto aMessage = [&](const TColgp_Array2OfPnt& P, const TColStd_Array2OfReal* W, int du, int dv) {
    try
    {
      if (W != nullptr)
        Geom_BSplineSurface(P, *W, ku.KnotArray(), kv.KnotArray(), ku.MultArray(), kv.MultArray(), du, dv);
      else
        Geom_BSplineSurface(P, ku.KnotArray(), kv.KnotArray(), ku.MultArray(), kv.MultArray(), du, dv);
    }
    catch (const Standard_ConstructionError& theError)
    {
      return std::string(theError.GetMessageString());
    }
    return std::string();
  };
  EXPECT_EQ(aMessage(aPoles, nullptr, 2, 3), "");
  EXPECT_EQ(aMessage(aPoles, nullptr, 3, 3), "Geom_BSplineSurface: wrong number of poles");
  EXPECT_EQ(aMessage(aPoles, nullptr, 2, 30), "Geom_BSplineSurface: degree out of range");
  TColStd_Array2OfReal aSmall(1, 2, 1, 2);
  aSmall.Init(1.0);
  EXPECT_EQ(aMessage(aPoles, &aSmall, 2, 3), "Geom_BSplineSurface: weights do not match the poles");
  aWeights(2, 2) = -1.0;
  EXPECT_EQ(aMessage(aPoles, &aWeights, 2, 3), "Geom_BSplineSurface: weight is not finite and positive");
  aPoles(1, 1).SetX(std::numeric_limits<double>::infinity());
  EXPECT_EQ(aMessage(aPoles, nullptr, 2, 3), "Geom_BSplineSurface: pole is not finite");
}

TEST(BSplineSurface, OperationsOfEachDirectionKeepTheSurface)
{
  std::mt19937 aRng(13);
  struct Case
  {
    const char* Name;
    bool UPeriodic, VPeriodic, Rational;
  };
  const Case aCases[] = {{"open", false, false, false},
                         {"open rational", false, false, true},
                         {"u periodic", true, false, true},
                         {"both periodic", true, true, false}};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<Geom_BSplineSurface> S =
      RandomSurface(aRng, 3, 2, 5, 4, aCase.UPeriodic, aCase.VPeriodic, aCase.Rational);
    double u1, u2, v1, v2;
    S->Bounds(u1, u2, v1, v2);

    quorvane::handle<Geom_BSplineSurface> D = copyOf(S);
    TColStd_Array1OfReal aK(1, 1);
    TColStd_Array1OfInteger aM(1, 1);
    aK(1) = 0.4 * u1 + 0.6 * u2;
    aM(1) = 2;
    D->InsertUKnots(aK, aM);
    aK(1) = 0.3 * v1 + 0.7 * v2;
    D->InsertVKnots(aK, aM);
    EXPECT_EQ(D->NbUKnots(), S->NbUKnots() + 1);
    EXPECT_LE(distance(S, D), 1e-9);
    int i1 = 0, i2 = 0;
    D->LocateV(aK(1), 1e-12, i1, i2);
    ASSERT_TRUE(D->RemoveVKnot(i1, 0, 1e-7));
    EXPECT_EQ(D->NbVPoles(), S->NbVPoles());
    EXPECT_LE(distance(S, D), 1e-7);

    D = copyOf(S);
    D->IncreaseDegree(5, 4);
    EXPECT_EQ(D->UDegree(), 5);
    EXPECT_EQ(D->VDegree(), 4);
    EXPECT_LE(distance(S, D), 1e-9);

    D = copyOf(S);
    D->IncreaseUMultiplicity(2, 3);
    D->IncreaseVMultiplicity(2, 2);
    EXPECT_LE(distance(S, D), 1e-9);

    // Segment both ways, then the parts agree with the whole.
    D = copyOf(S);
    const double a = u1 + 0.2 * (u2 - u1), b = u1 + 0.9 * (u2 - u1), c = v1 + 0.1 * (v2 - v1), d = v1 + 0.6 * (v2 - v1);
    D->Segment(a, b, c, d);
    EXPECT_FALSE(D->IsUPeriodic() || D->IsVPeriodic());
    EXPECT_LE(SurfaceDistance(D, S, a, b, c, d), 1e-9);

    // Exchanging the directions twice gives the surface back; once, S(u, v) = S'(v, u).
    D = copyOf(S);
    D->ExchangeUV();
    EXPECT_EQ(D->NbUPoles(), S->NbVPoles());
    EXPECT_EQ(D->IsUPeriodic(), S->IsVPeriodic());
    for (double t = 0.0; t <= 1.0; t += 0.125)
    {
      const double u = u1 + t * (u2 - u1), v = v2 - t * (v2 - v1);
      EXPECT_LE(D->Value(v, u).Distance(S->Value(u, v)), 1e-12);
    }

    // Reversal per direction keeps the point set.
    D = copyOf(S);
    D->UReverse();
    D->VReverse();
    for (double t = 0.0; t <= 1.0; t += 0.125)
    {
      const double u = u1 + t * (u2 - u1), v = v1 + t * t * (v2 - v1);
      EXPECT_LE(D->Value(S->UReversedParameter(u), S->VReversedParameter(v)).Distance(S->Value(u, v)), 1e-9);
    }

    // Iso curves run on the surface.
    for (double t : {0.0, 0.3, 1.0})
    {
      const double u = u1 + t * (u2 - u1), v = v1 + t * (v2 - v1);
      const quorvane::handle<Geom_Curve> aUIso = S->UIso(u), aVIso = S->VIso(v);
      EXPECT_EQ(aUIso->IsPeriodic(), S->IsVPeriodic());
      for (double s = 0.0; s <= 1.0; s += 0.1)
      {
        EXPECT_LE(aUIso->Value(v1 + s * (v2 - v1)).Distance(S->Value(u, v1 + s * (v2 - v1))), 1e-9);
        EXPECT_LE(aVIso->Value(u1 + s * (u2 - u1)).Distance(S->Value(u1 + s * (u2 - u1), v)), 1e-9);
      }
    }

    // Periodic directions open and close again.
    if (aCase.UPeriodic)
    {
      D = copyOf(S);
      D->SetUNotPeriodic();
      EXPECT_FALSE(D->IsUPeriodic());
      EXPECT_TRUE(D->IsUClosed());
      EXPECT_LE(distance(S, D), 1e-9);
      D->SetUPeriodic();
      EXPECT_TRUE(D->IsUPeriodic());
      EXPECT_LE(distance(S, D), 1e-9);
      D = copyOf(S);
      D->SetUOrigin(3);
      EXPECT_DOUBLE_EQ(D->UKnot(1), S->UKnot(3));
      EXPECT_LE(SurfaceDistance(D, S, u1, u2, v1, v2), 1e-9);
    }
    else
    {
      D = copyOf(S);
      D->SetUPeriodic(); // the ends do not meet: nothing changes, nothing is raised
      EXPECT_FALSE(D->IsUPeriodic());
    }
  }
}

TEST(BSplineSurface, PolesWeightsAndDerivatives)
{
  std::mt19937 aRng(23);
  quorvane::handle<Geom_BSplineSurface> S = RandomSurface(aRng, 3, 3, 4, 4, false, false, false);
  EXPECT_EQ(S->Weights(), nullptr);
  EXPECT_FALSE(S->IsURational());
  const gp_Pnt aP0 = S->Pole(2, 3);
  S->SetWeight(2, 3, 2.0);
  EXPECT_TRUE(S->IsURational());
  EXPECT_TRUE(S->IsVRational());
  EXPECT_EQ(S->Pole(2, 3).Distance(aP0), 0.0);
  S->SetPole(1, 1, gp_Pnt(1, 2, 3));
  EXPECT_EQ(S->Value(0.0, -1.0).Distance(gp_Pnt(1, 2, 3)), 0.0);
  EXPECT_THROW(S->SetWeight(1, 1, 0.0), Standard_ConstructionError);
  EXPECT_THROW(S->DN(0.5, 0.5, 0, 0), Standard_RangeError);
  // Derivatives are the differences of the lower orders.
  const double u = 0.7, v = -0.4, h = 1e-5;
  gp_Pnt P;
  gp_Vec Du, Dv, Duu, Dvv, Duv, Duuu, Dvvv, Duuv, Duvv;
  S->D3(u, v, P, Du, Dv, Duu, Dvv, Duv, Duuu, Dvvv, Duuv, Duvv);
  gp_Pnt Pp, Pm;
  gp_Vec Dup, Dvp, Dum, Dvm;
  S->D1(u + h, v, Pp, Dup, Dvp);
  S->D1(u - h, v, Pm, Dum, Dvm);
  EXPECT_LE(((Dup - Dum) / (2 * h) - Duu).Magnitude(), 1e-5 * (1 + Duu.Magnitude()));
  EXPECT_LE(((Dvp - Dvm) / (2 * h) - Duv).Magnitude(), 1e-5 * (1 + Duv.Magnitude()));
  EXPECT_LE((S->DN(u, v, 2, 1) - Duuv).Magnitude(), 1e-9 * (1 + Duuv.Magnitude()));
  EXPECT_TRUE(std::isnan(S->Value(std::numeric_limits<double>::quiet_NaN(), v).X()));
}

// Points along a row, evaluated together, are those of D1 point by point to
// the bit: rational or not, periodic or not, parameters crossing knots, out
// of order, repeated, beyond the bounds, and more of them than one block.
TEST(BSplineSurface, RowOfPointsEqualsPointByPoint)
{
  std::mt19937 aRng(41);
  for (const bool isRational : {false, true})
    for (const bool isPeriodic : {false, true})
      for (const int aDegree : {1, 3, 5})
      {
        SCOPED_TRACE(testing::Message() << "rational " << isRational << " periodic " << isPeriodic << " degree " << aDegree);
        const quorvane::handle<Geom_BSplineSurface> S =
          RandomSurface(aRng, aDegree, 2, 6, 4, isPeriodic, false, isRational);
        double u1, u2, v1, v2;
        S->Bounds(u1, u2, v1, v2);
        std::uniform_real_distribution<double> aU(u1 - 0.3, u2 + 0.3);
        std::vector<double> anUs;
        for (int i = 0; i < 150; ++i)
          anUs.push_back(i % 3 == 0 ? aU(aRng) : u1 + (u2 - u1) * i / 150.0);
        anUs.push_back(u1);
        anUs.push_back(u2);
        anUs.push_back(u2);
        for (const double v : {v1, 0.5 * (v1 + v2), v2})
        {
          std::vector<gp_Pnt> aP(anUs.size());
          std::vector<gp_Vec> aDu(anUs.size()), aDv(anUs.size());
          S->D1AlongU(anUs.data(), static_cast<int>(anUs.size()), v, aP.data(), aDu.data(), aDv.data());
          for (size_t i = 0; i < anUs.size(); ++i)
          {
            gp_Pnt P;
            gp_Vec Du, Dv;
            S->D1(anUs[i], v, P, Du, Dv);
            for (int c = 1; c <= 3; ++c)
            {
              EXPECT_EQ(P.Coord(c), aP[i].Coord(c)) << "u " << anUs[i] << " v " << v;
              EXPECT_EQ(Du.Coord(c), aDu[i].Coord(c)) << "u " << anUs[i] << " v " << v;
              EXPECT_EQ(Dv.Coord(c), aDv[i].Coord(c)) << "u " << anUs[i] << " v " << v;
            }
          }
        }
      }
}
