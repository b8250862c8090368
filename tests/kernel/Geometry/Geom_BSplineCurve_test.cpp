// B-spline curves: the checks of data read from files, and knot, periodic
// and degree operations that must keep the geometry.
#include "Geom_BSplineTestTools.hxx"

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_RangeError.hxx>
#include <gp_Ax1.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace Geom_BSplineTestTools;

namespace
{
  const double THE_NAN = std::numeric_limits<double>::quiet_NaN();

  //! The message of the construction error raised by theMake, or "" when none is.
  std::string constructionError(const std::function<void()>& theMake)
  {
    try
    {
      theMake();
    }
    catch (const Standard_ConstructionError& theError)
    {
      return theError.GetMessageString();
    }
    return "";
  }

  //! The same point set over the range of theBefore, in its parameter.
  void expectSameCurve(const quorvane::handle<Geom_BSplineCurve>& theBefore,
                       const quorvane::handle<Geom_BSplineCurve>& theAfter, double theTol = 1e-9)
  {
    EXPECT_LE(CurveDistance(theBefore, theAfter, theBefore->FirstParameter(), theBefore->LastParameter()), theTol);
  }

  quorvane::handle<Geom_BSplineCurve> copyOf(const quorvane::handle<Geom_BSplineCurve>& theC)
  {
    return quorvane::handle<Geom_BSplineCurve>::DownCast(theC->Copy());
  }

  struct Kind
  {
    const char* Name;
    bool Periodic, Rational;
  };
  const Kind THE_KINDS[] = {{"open", false, false},
                            {"open rational", false, true},
                            {"periodic", true, false},
                            {"periodic rational", true, true}};
}

TEST(BSplineCurve, BadDataIsRefusedWithItsFault)
{
  const TColgp_Array1OfPnt aPoles4 = [] {
    TColgp_Array1OfPnt a(1, 4);
    for (int i = 1; i <= 4; ++i)
      a(i).SetCoord(i, i * i, 0.0);
    return a;
  }();
  auto aKnots = [](std::initializer_list<double> v) {
    TColStd_Array1OfReal a(1, int(v.size()));
    std::copy(v.begin(), v.end(), a.begin());
    return a;
  };
  auto aMults = [](std::initializer_list<int> v) {
    TColStd_Array1OfInteger a(1, int(v.size()));
    std::copy(v.begin(), v.end(), a.begin());
    return a;
  };
  auto aWeights = [](std::initializer_list<double> v) {
    TColStd_Array1OfReal a(1, int(v.size()));
    std::copy(v.begin(), v.end(), a.begin());
    return a;
  };
  struct Case
  {
    const char* Name;
    std::function<void()> Make;
    const char* Fault;
  };
  const Case aCases[] = {
    {"degree 0", [&] { Geom_BSplineCurve(aPoles4, aKnots({0, 1}), aMults({4, 4}), 0); }, "degree out of range"},
    {"degree 26", [&] { Geom_BSplineCurve(aPoles4, aKnots({0, 1}), aMults({27, 27}), 26); }, "degree out of range"},
    {"one knot", [&] { Geom_BSplineCurve(aPoles4, aKnots({0}), aMults({4}), 3); }, "fewer than 2 knots"},
    {"NaN knot", [&] { Geom_BSplineCurve(aPoles4, aKnots({0, THE_NAN}), aMults({4, 4}), 3); }, "knots are not finite"},
    {"infinite knot",
     [&] { Geom_BSplineCurve(aPoles4, aKnots({0, std::numeric_limits<double>::infinity()}), aMults({4, 4}), 3); },
     "knots are not finite"},
    {"equal knots", [&] { Geom_BSplineCurve(aPoles4, aKnots({1, 1}), aMults({4, 4}), 3); }, "knots are not increasing"},
    {"decreasing knots", [&] { Geom_BSplineCurve(aPoles4, aKnots({1, 0}), aMults({4, 4}), 3); },
     "knots are not increasing"},
    {"end multiplicity above degree + 1", [&] { Geom_BSplineCurve(aPoles4, aKnots({0, 1}), aMults({5, 3}), 3); },
     "multiplicity out of range"},
    {"inner multiplicity above degree",
     [&] { Geom_BSplineCurve(aPoles4, aKnots({0, 0.5, 1}), aMults({2, 2, 2}), 1); }, "multiplicity out of range"},
    {"null multiplicity", [&] { Geom_BSplineCurve(aPoles4, aKnots({0, 0.5, 1}), aMults({4, 0, 4}), 3); },
     "multiplicity out of range"},
    {"counts of knots and multiplicities differ", [&] { Geom_BSplineCurve(aPoles4, aKnots({0, 1}), aMults({4}), 3); },
     "multiplicities do not match the knots"},
    {"too many poles", [&] { Geom_BSplineCurve(aPoles4, aKnots({0, 1}), aMults({3, 3}), 2); },
     "wrong number of poles"},
    {"fewer poles than degree + 1",
     [&] {
       TColgp_Array1OfPnt a(1, 25);
       Geom_BSplineCurve(a, aKnots({0, 1}), aMults({26, 25}), 25);
     },
     "wrong number of poles"},
    {"knots span no range",
     [&] {
       TColgp_Array1OfPnt a(1, 5);
       Geom_BSplineCurve(a, aKnots({0, 1, 2, 3, 4, 5, 6}), aMults({1, 1, 1, 3, 1, 1, 1}), 3);
     },
     "knots span no range"},
    {"periodic ends differ", [&] { Geom_BSplineCurve(aPoles4, aKnots({0, 1, 2}), aMults({1, 3, 2}), 3, true); },
     "periodic end multiplicities differ"},
    {"periodic end above degree", [&] { Geom_BSplineCurve(aPoles4, aKnots({0, 1}), aMults({4, 4}), 3, true); },
     "multiplicity out of range"},
    {"periodic pole count", [&] { Geom_BSplineCurve(aPoles4, aKnots({0, 1, 2}), aMults({2, 1, 2}), 3, true); },
     "wrong number of poles"},
    {"NaN pole",
     [&] {
       TColgp_Array1OfPnt a = aPoles4;
       a(2).SetY(THE_NAN);
       Geom_BSplineCurve(a, aKnots({0, 1}), aMults({4, 4}), 3);
     },
     "pole is not finite"},
    {"null weight", [&] { Geom_BSplineCurve(aPoles4, aWeights({1, 0, 1, 1}), aKnots({0, 1}), aMults({4, 4}), 3); },
     "weight is not finite and positive"},
    {"negative weight", [&] { Geom_BSplineCurve(aPoles4, aWeights({1, -2, 1, 1}), aKnots({0, 1}), aMults({4, 4}), 3); },
     "weight is not finite and positive"},
    {"NaN weight", [&] { Geom_BSplineCurve(aPoles4, aWeights({1, THE_NAN, 1, 1}), aKnots({0, 1}), aMults({4, 4}), 3); },
     "weight is not finite and positive"},
    {"weight count", [&] { Geom_BSplineCurve(aPoles4, aWeights({1, 1, 1}), aKnots({0, 1}), aMults({4, 4}), 3); },
     "wrong number of weights"},
    {"2D huge multiplicity",
     [&] {
       TColgp_Array1OfPnt2d a(1, 2);
       Geom2d_BSplineCurve(a, aKnots({0, 1}), aMults({2000000000, 2000000000}), 1);
     },
     "multiplicity out of range"},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const std::string aMessage = constructionError(aCase.Make);
    EXPECT_NE(aMessage.find(aCase.Fault), std::string::npos) << aMessage;
    EXPECT_EQ(aMessage.rfind("Geom", 0), 0u) << aMessage;
  }
  // A periodic curve whose ends meet in multiplicity and pole count is fine.
  EXPECT_EQ(constructionError([&] { Geom_BSplineCurve(aPoles4, aKnots({0, 1, 2, 3, 4}), aMults({1, 1, 1, 1, 1}), 3, true); }), "");
  EXPECT_EQ(Geom_BSplineCurve::MaxDegree(), 25);
}

TEST(BSplineCurve, RangeKnotIndicesAndWeights)
{
  // Unclamped: the range runs from the knot of flat index p to that of index n.
  TColgp_Array1OfPnt aPoles(1, 4);
  for (int i = 1; i <= 4; ++i)
    aPoles(i).SetCoord(i, (i % 2) * 3.0, 0.0);
  TColStd_Array1OfReal aKnots(1, 8);
  TColStd_Array1OfInteger aMults(1, 8);
  for (int i = 1; i <= 8; ++i)
  {
    aKnots(i) = i - 1;
    aMults(i) = 1;
  }
  quorvane::handle<Geom_BSplineCurve> C = new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  EXPECT_EQ(C->FirstUKnotIndex(), 4);
  EXPECT_EQ(C->LastUKnotIndex(), 5);
  EXPECT_DOUBLE_EQ(C->FirstParameter(), 3.0);
  EXPECT_DOUBLE_EQ(C->LastParameter(), 4.0);
  EXPECT_EQ(C->Weights(), nullptr);
  EXPECT_EQ(C->Weight(2), 1.0);
  EXPECT_EQ(C->Continuity(), GeomAbs_CN); // no knot inside the range
  int i1 = 0, i2 = 0;
  C->LocateU(3.5, 1e-9, i1, i2);
  EXPECT_EQ(i1, 4);
  EXPECT_EQ(i2, 5);
  C->LocateU(5.0, 1e-9, i1, i2);
  EXPECT_EQ(i1, 6);
  EXPECT_EQ(i2, 6);
  C->LocateU(-1.0, 1e-9, i1, i2);
  EXPECT_EQ(i1, 0);

  // Weights all equal are no weights at all; a different one makes the curve rational.
  TColStd_Array1OfReal aW(1, 4);
  aW.Init(2.5);
  quorvane::handle<Geom_BSplineCurve> R = new Geom_BSplineCurve(aPoles, aW, aKnots, aMults, 3);
  EXPECT_FALSE(R->IsRational());
  EXPECT_EQ(R->Weights(), nullptr);
  R->SetWeight(2, 4.0);
  EXPECT_TRUE(R->IsRational());
  ASSERT_NE(R->Weights(), nullptr);
  EXPECT_EQ(R->Weight(2), 4.0);
  R->SetWeight(2, 1.0);
  EXPECT_FALSE(R->IsRational());
  EXPECT_LE(CurveDistance(C, R, 3.0, 4.0), 1e-12);
  EXPECT_THROW(R->SetWeight(1, 0.0), Standard_ConstructionError);
  EXPECT_THROW(C->DN(3.5, 0), Standard_RangeError);
  EXPECT_EQ(C->DN(3.5, 4).Magnitude(), 0.0);
}

TEST(BSplineCurve, KnotOperationsKeepTheCurve)
{
  std::mt19937 aRng(5);
  for (const Kind& aKind : THE_KINDS)
    for (int p : {1, 2, 3, 5})
    {
      SCOPED_TRACE(testing::Message() << aKind.Name << " degree " << p);
      const quorvane::handle<Geom_BSplineCurve> C = RandomCurve(aRng, p, 6, aKind.Periodic, aKind.Rational, p);
      const double a = C->FirstParameter(), b = C->LastParameter();

      // Insertion inside, near and at the seam; then removal of what was inserted.
      for (double u : {a + 0.37 * (b - a), a + 1e-2, a, C->Knot(3)})
      {
        quorvane::handle<Geom_BSplineCurve> D = copyOf(C);
        const int aNbPoles = D->NbPoles();
        D->InsertKnot(u, p, 1e-12, false);
        EXPECT_EQ(D->IsPeriodic(), aKind.Periodic);
        expectSameCurve(C, D);
        int i1 = 0, i2 = 0;
        D->LocateU(u, 1e-12, i1, i2);
        ASSERT_EQ(i1, i2);
        const int aOldMult = (u == a || u == C->Knot(3)) ? C->Multiplicity(u == a ? 1 : 3) : 0;
        if (aOldMult < D->Multiplicity(i1) && (aKind.Periodic || u != a))
        {
          EXPECT_GT(D->NbPoles(), aNbPoles);
          // The check runs on recurrences that magnify rounding near close knots.
          ASSERT_TRUE(D->RemoveKnot(i1, aOldMult, 1e-7));
          EXPECT_EQ(D->NbPoles(), aNbPoles);
          expectSameCurve(C, D, 1e-7);
        }
      }

      quorvane::handle<Geom_BSplineCurve> D = copyOf(C);
      D->IncreaseMultiplicity(2, D->NbKnots() - 1, p);
      expectSameCurve(C, D);
      D = copyOf(C);
      D->IncrementMultiplicity(1, 2, 1);
      expectSameCurve(C, D);

      D = copyOf(C);
      D->IncreaseDegree(p + 2);
      EXPECT_EQ(D->Degree(), p + 2);
      EXPECT_EQ(D->IsPeriodic(), aKind.Periodic);
      expectSameCurve(C, D);
      EXPECT_EQ(D->Continuity(), C->Continuity());

      // Reversal keeps the point set.
      D = copyOf(C);
      D->Reverse();
      EXPECT_LE(CurveDistance(C, D, a, b, [&](double u) { return C->ReversedParameter(u); }), 1e-9);

      // A transformed copy is the image of the curve.
      gp_Trsf aT;
      aT.SetRotation(gp_Ax1(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0)), 0.7);
      D = quorvane::handle<Geom_BSplineCurve>::DownCast(C->Transformed(aT));
      for (double u = a; u <= b; u += (b - a) / 13)
        EXPECT_LE(D->Value(u).Distance(C->Value(u).Transformed(aT)), 1e-9);
    }
}

TEST(BSplineCurve, RemovingAKnotTheCurveNeedsIsRefused)
{
  std::mt19937 aRng(11);
  const quorvane::handle<Geom_BSplineCurve> C = RandomCurve(aRng, 3, 6, false, true, 1);
  quorvane::handle<Geom_BSplineCurve> D = copyOf(C);
  EXPECT_FALSE(D->RemoveKnot(3, 0, 1e-9));
  EXPECT_EQ(D->NbKnots(), C->NbKnots());
  EXPECT_EQ(D->NbPoles(), C->NbPoles());
  expectSameCurve(C, D, 0.0);
  // A large tolerance lets it go, within that tolerance.
  ASSERT_TRUE(D->RemoveKnot(3, 0, 1e4));
  EXPECT_EQ(D->NbKnots(), C->NbKnots() - 1);
  EXPECT_FALSE(D->RemoveKnot(1, 0, 1e4)); // an end of an open curve stays
}

TEST(BSplineCurve, PeriodicChangesKeepTheCurve)
{
  std::mt19937 aRng(21);
  for (bool aRational : {false, true})
    for (int p : {1, 2, 3, 4})
    {
      SCOPED_TRACE(testing::Message() << "degree " << p << (aRational ? " rational" : ""));
      const quorvane::handle<Geom_BSplineCurve> P = RandomCurve(aRng, p, 5, true, aRational, p);
      const double a = P->FirstParameter(), b = P->LastParameter(), T = b - a;
      EXPECT_DOUBLE_EQ(P->Period(), T);
      EXPECT_TRUE(P->IsClosed());
      // Evaluation repeats by the period.
      for (double u : {a + 0.3, a - 2.1 * T + 0.4, b + 5 * T - 0.2})
      {
        double w = u;
        P->PeriodicNormalization(w);
        EXPECT_LE(P->Value(u).Distance(P->Value(w)), 1e-9);
        EXPECT_GE(w, a);
        EXPECT_LT(w, b);
      }

      // Not periodic: the clamped curve over the same range.
      quorvane::handle<Geom_BSplineCurve> O = copyOf(P);
      O->SetNotPeriodic();
      EXPECT_FALSE(O->IsPeriodic());
      EXPECT_EQ(O->FirstParameter(), a);
      EXPECT_EQ(O->LastParameter(), b);
      EXPECT_EQ(O->Multiplicity(1), p + 1);
      expectSameCurve(P, O);
      // And back: periodic again, same geometry (the seam may have become a C0 knot).
      O->SetPeriodic();
      EXPECT_TRUE(O->IsPeriodic());
      expectSameCurve(P, O);

      // A new origin at every knot: same curve, the period kept.
      for (int i = 1; i < P->NbKnots(); ++i)
      {
        quorvane::handle<Geom_BSplineCurve> S = copyOf(P);
        S->SetOrigin(i);
        EXPECT_DOUBLE_EQ(S->FirstParameter(), P->Knot(i));
        EXPECT_NEAR(S->LastParameter() - S->FirstParameter(), T, 1e-12);
        EXPECT_LE(CurveDistance(P, S, a, b), 1e-9);
      }
      quorvane::handle<Geom_BSplineCurve> S = copyOf(P);
      S->SetOrigin(a + 0.41 * T, 1e-9);
      EXPECT_NEAR(S->FirstParameter(), a + 0.41 * T, 1e-12);
      EXPECT_LE(CurveDistance(P, S, a, b), 1e-9);

      // The seam itself goes when the curve is smooth enough there.
      quorvane::handle<Geom_BSplineCurve> R = copyOf(P);
      R->IncreaseMultiplicity(1, p);
      EXPECT_EQ(R->Multiplicity(R->NbKnots()), p);
      ASSERT_TRUE(R->RemoveKnot(1, P->Multiplicity(1), 1e-9));
      EXPECT_EQ(R->NbPoles(), P->NbPoles());
      expectSameCurve(P, R);
    }
}

TEST(BSplineCurve, SegmentsAreClampedPieces)
{
  std::mt19937 aRng(31);
  for (const Kind& aKind : THE_KINDS)
  {
    SCOPED_TRACE(aKind.Name);
    const quorvane::handle<Geom_BSplineCurve> C = RandomCurve(aRng, 3, 6, aKind.Periodic, aKind.Rational);
    const double a = C->FirstParameter(), b = C->LastParameter(), T = b - a;
    struct Piece
    {
      const char* Name;
      double U1, U2;
      bool PeriodicOnly;
    };
    const Piece aPieces[] = {{"inside", a + 0.2 * T, a + 0.7 * T, false},
                             {"over the seam", b - 0.2 * T, b + 0.3 * T, true},
                             {"a period later", a + 2.1 * T, a + 2.6 * T, true},
                             {"the whole period", a + 0.25 * T, a + 1.25 * T, true},
                             {"exactly the range", a, b, false}};
    for (const Piece& aPiece : aPieces)
    {
      if (aPiece.PeriodicOnly && !aKind.Periodic)
        continue;
      SCOPED_TRACE(aPiece.Name);
      quorvane::handle<Geom_BSplineCurve> S = copyOf(C);
      S->Segment(aPiece.U1, aPiece.U2);
      EXPECT_FALSE(S->IsPeriodic());
      EXPECT_EQ(S->Multiplicity(1), 4);
      EXPECT_EQ(S->Multiplicity(S->NbKnots()), 4);
      EXPECT_NEAR(S->FirstParameter(), aPiece.U1, 1e-9);
      EXPECT_NEAR(S->LastParameter() - S->FirstParameter(), aPiece.U2 - aPiece.U1, 1e-9);
      EXPECT_LE(CurveDistance(S, C, S->FirstParameter(), S->LastParameter()), 1e-9);
    }
    // A periodic curve cut over exactly its range keeps all of it.
    if (aKind.Periodic)
    {
      quorvane::handle<Geom_BSplineCurve> S = copyOf(C);
      S->Segment(a, b, 1e-9);
      EXPECT_EQ(S->NbPoles(), C->NbPoles() + 4 - C->Multiplicity(1));
      EXPECT_LE(S->StartPoint().Distance(S->EndPoint()), 1e-9);
      expectSameCurve(C, S);
    }
    // Open curves clip the range; an empty piece is an error.
    quorvane::handle<Geom_BSplineCurve> S = copyOf(C);
    if (!aKind.Periodic)
    {
      S->Segment(a - 5.0, a + 0.5 * T);
      EXPECT_EQ(S->FirstParameter(), a);
    }
    EXPECT_THROW(S->Segment(a + 0.3, a + 0.3), Standard_DomainError);
    quorvane::handle<Geom_BSplineCurve> U = copyOf(C);
    U->CheckAndSegment(a - 1.0, b + 1.0);
    EXPECT_EQ(U->NbPoles(), C->NbPoles());
    EXPECT_EQ(U->IsPeriodic(), aKind.Periodic);
  }
}

TEST(BSplineCurve, OpenCurveStaysOpenWhenMadePeriodic)
{
  std::mt19937 aRng(41);
  const quorvane::handle<Geom_BSplineCurve> C = RandomCurve(aRng, 3, 5, false, true);
  quorvane::handle<Geom_BSplineCurve> D = copyOf(C);
  EXPECT_NO_THROW(D->SetPeriodic());
  EXPECT_FALSE(D->IsPeriodic());
  EXPECT_EQ(D->NbPoles(), C->NbPoles());
  expectSameCurve(C, D, 0.0);
  // Ends 5e-8 apart meet.
  TColgp_Array1OfPnt aPoles = C->Poles();
  aPoles.ChangeLast() = aPoles.First().Translated(gp_Vec(5e-8, 0, 0));
  quorvane::handle<Geom_BSplineCurve> E = new Geom_BSplineCurve(aPoles, C->Knots(), C->Multiplicities(), 3);
  E->SetPeriodic();
  EXPECT_TRUE(E->IsPeriodic());
  EXPECT_EQ(E->NbPoles(), C->NbPoles() - 1);
}

TEST(BSplineCurve, WritingAPeriodicCurveAsAClampedOne)
{
  // Raise the seam to the degree, then open the curve: the steps a writer
  // of clamped splines takes, the geometry kept.
  std::mt19937 aRng(51);
  const quorvane::handle<Geom_BSplineCurve> P = RandomCurve(aRng, 3, 6, true, false, 1);
  quorvane::handle<Geom_BSplineCurve> D = copyOf(P);
  D->IncreaseMultiplicity(1, 3);
  D->SetNotPeriodic();
  EXPECT_FALSE(D->IsPeriodic());
  EXPECT_EQ(D->Multiplicity(1), 4);
  TColStd_Array1OfReal aFlat(1, D->NbPoles() + 4);
  D->KnotSequence(aFlat);
  EXPECT_EQ(aFlat(1), aFlat(2));
  expectSameCurve(P, D);
  EXPECT_TRUE(P->IsPeriodic());
}

TEST(BSplineCurve, OutsideTheRangeIsTheEndSpan)
{
  std::mt19937 aRng(61);
  for (bool aRational : {false, true})
  {
    const quorvane::handle<Geom_BSplineCurve> C = RandomCurve(aRng, 3, 5, false, aRational, 1);
    const double a = C->FirstParameter(), b = C->LastParameter();
    // The first and last spans alone, as curves of their own.
    quorvane::handle<Geom_BSplineCurve> F = copyOf(C), L = copyOf(C);
    F->Segment(a, C->Knot(2));
    L->Segment(C->Knot(C->NbKnots() - 1), b);
    for (double d : {0.1, 1.0, 3.0})
    {
      gp_Pnt P1, P2;
      gp_Vec V1, V2;
      C->D1(a - d, P1, V1);
      F->D1(a - d, P2, V2);
      EXPECT_LE(P1.Distance(P2), 1e-9 * (1 + P1.XYZ().Modulus()));
      EXPECT_LE((V1 - V2).Magnitude(), 1e-9 * (1 + V1.Magnitude()));
      EXPECT_LE(C->Value(b + d).Distance(L->Value(b + d)), 1e-9 * (1 + L->Value(b + d).XYZ().Modulus()));
    }
    // A NaN parameter gives NaN, an infinite one no hang.
    EXPECT_TRUE(std::isnan(C->Value(THE_NAN).X()));
    EXPECT_TRUE(std::isnan(C->DN(THE_NAN, 2).X()));
    (void)C->Value(std::numeric_limits<double>::infinity());
  }
  std::mt19937 aRng2(62);
  const quorvane::handle<Geom_BSplineCurve> P = RandomCurve(aRng2, 3, 5, true, true);
  EXPECT_TRUE(std::isnan(P->Value(THE_NAN).Y()));
  EXPECT_TRUE(std::isnan(P->Value(-std::numeric_limits<double>::infinity()).Y()));
}

TEST(BSplineCurve, KnotEditsAreChecked)
{
  std::mt19937 aRng(71);
  quorvane::handle<Geom_BSplineCurve> C = RandomCurve(aRng, 2, 5, false, false);
  const quorvane::handle<Geom_BSplineCurve> C0 = copyOf(C);
  EXPECT_THROW(C->SetKnot(2, C->Knot(3)), Standard_ConstructionError);
  EXPECT_THROW(C->SetKnot(2, THE_NAN), Standard_ConstructionError);
  expectSameCurve(C0, C, 0.0);
  TColStd_Array1OfReal aK = C->Knots();
  for (double& k : aK)
    k *= 2.0;
  C->SetKnots(aK);
  EXPECT_DOUBLE_EQ(C->LastParameter(), 2.0 * C0->LastParameter());
  EXPECT_LE(C->Value(2.0 * 1.7).Distance(C0->Value(1.7)), 1e-9);
  std::swap(aK(1), aK(2));
  EXPECT_THROW(C->SetKnots(aK), Standard_ConstructionError);
  EXPECT_THROW(C->InsertKnot(C->LastParameter() + 1.0), Standard_ConstructionError);
  EXPECT_THROW(C->IncreaseDegree(26), Standard_ConstructionError);
}

TEST(BSplineCurve, TwoDimensionalCurveOperations)
{
  std::mt19937 aRng(81);
  const KnotVector k = RandomKnots(aRng, 3, 6, true);
  const quorvane::handle<Geom2d_BSplineCurve> C =
    new Geom2d_BSplineCurve(RandomPoles2d(aRng, k.NbPoles), RandomWeights(aRng, k.NbPoles), k.KnotArray(),
                            k.MultArray(), 3, true);
  quorvane::handle<Geom2d_BSplineCurve> D = quorvane::handle<Geom2d_BSplineCurve>::DownCast(C->Copy());
  D->InsertKnot(k.First() + 0.3, 2);
  D->IncreaseDegree(5);
  D->SetOrigin(3);
  D->SetNotPeriodic();
  const double a = D->FirstParameter(), b = D->LastParameter();
  EXPECT_NEAR(b - a, k.Last() - k.First(), 1e-12);
  EXPECT_LE(CurveDistance(D, C, a, b), 1e-9);
  const quorvane::handle<Geom2d_Curve> R = D->Reversed();
  EXPECT_LE(CurveDistance(D, R, a, b, [&](double u) { return D->ReversedParameter(u); }), 1e-9);
}

TEST(BSplineCurve, ClosedSplineMadePeriodicLosesItsSeamKnot)
{
  // A smooth closed cubic given clamped, as splines read from files often
  // are: made periodic, its seam can drop back to multiplicity 1.
  std::mt19937 aRng(91);
  const quorvane::handle<Geom_BSplineCurve> P = RandomCurve(aRng, 3, 7, true, false, 1);
  quorvane::handle<Geom_BSplineCurve> C = copyOf(P);
  C->SetNotPeriodic();
  const quorvane::handle<Geom_BSplineCurve> aClamped =
    new Geom_BSplineCurve(C->Poles(), C->Knots(), C->Multiplicities(), 3);
  aClamped->SetPeriodic();
  ASSERT_TRUE(aClamped->IsPeriodic());
  EXPECT_EQ(aClamped->Multiplicity(1), 3);
  ASSERT_TRUE(aClamped->RemoveKnot(1, 1, 1e-7));
  EXPECT_EQ(aClamped->Multiplicity(1), 1);
  EXPECT_EQ(aClamped->NbPoles(), P->NbPoles());
  expectSameCurve(P, aClamped, 1e-7);
  EXPECT_EQ(aClamped->Continuity(), GeomAbs_C2);
}

TEST(BSplineCurve, ResolutionBoundsTheMotion)
{
  std::mt19937 aRng(93);
  for (bool aRational : {false, true})
  {
    const quorvane::handle<Geom_BSplineCurve> C = RandomCurve(aRng, 3, 6, false, aRational);
    double aUTol = 0.0;
    C->Resolution(1e-3, aUTol);
    ASSERT_GT(aUTol, 0.0);
    for (double u = C->FirstParameter(); u + aUTol <= C->LastParameter(); u += 0.013)
      EXPECT_LE(C->Value(u).Distance(C->Value(u + aUTol)), 1e-3);
  }
}
