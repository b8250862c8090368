// BSplCLib on arrays: flat sequences and knots, pole counts, linear
// reparametrisation, knot removal as readers of DXF splines call it.
#include "Geom_BSplineTestTools.hxx"

#include <BSplCLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_DomainError.hxx>

#include <gtest/gtest.h>

using namespace Geom_BSplineTestTools;

TEST(BSplCLib, FlatSequencesAndKnots)
{
  const double aFlat[] = {0, 0, 0, 1, 2, 2, 3, 3, 3};
  TColStd_Array1OfReal aSeq(1, 9);
  std::copy(std::begin(aFlat), std::end(aFlat), aSeq.begin());
  ASSERT_EQ(BSplCLib::KnotsLength(aSeq), 4);
  TColStd_Array1OfReal aKnots(1, 4);
  TColStd_Array1OfInteger aMults(1, 4);
  BSplCLib::Knots(aSeq, aKnots, aMults);
  EXPECT_EQ(aKnots(4), 3.0);
  EXPECT_EQ(aMults(1), 3);
  EXPECT_EQ(aMults(3), 2);
  TColStd_Array1OfReal aBack(1, BSplCLib::KnotSequenceLength(aMults, 2, false));
  BSplCLib::KnotSequence(aKnots, aMults, aBack);
  EXPECT_TRUE(std::equal(aBack.begin(), aBack.end(), aSeq.begin()));
  EXPECT_EQ(BSplCLib::NbPoles(2, false, aMults), 6);
  TColStd_Array1OfReal aWrong(1, 3);
  EXPECT_THROW(BSplCLib::Knots(aSeq, aWrong, aMults), Standard_DimensionError);

  // Periodic: one period of poles and the knots of the neighbouring periods around it.
  TColStd_Array1OfInteger aPMults(1, 3);
  aPMults(1) = aPMults(3) = 1;
  aPMults(2) = 2;
  TColStd_Array1OfReal aPKnots(1, 3);
  aPKnots(1) = 0;
  aPKnots(2) = 1;
  aPKnots(3) = 4;
  EXPECT_EQ(BSplCLib::NbPoles(2, true, aPMults), 3);
  TColStd_Array1OfReal aPSeq(1, BSplCLib::KnotSequenceLength(aPMults, 2, true));
  BSplCLib::KnotSequence(aPKnots, aPMults, 2, true, aPSeq);
  const double aExpected[] = {-3, -3, 0, 1, 1, 4, 5, 5};
  ASSERT_EQ(aPSeq.Length(), 8);
  EXPECT_TRUE(std::equal(aPSeq.begin(), aPSeq.end(), std::begin(aExpected)));
}

TEST(BSplCLib, Reparametrize)
{
  TColStd_Array1OfReal aK(1, 3);
  aK(1) = 2;
  aK(2) = 3;
  aK(3) = 6;
  BSplCLib::Reparametrize(0.0, 1.0, aK);
  EXPECT_EQ(aK(1), 0.0);
  EXPECT_DOUBLE_EQ(aK(2), 0.25);
  EXPECT_EQ(aK(3), 1.0);
  EXPECT_THROW(BSplCLib::Reparametrize(1.0, 1.0, aK), Standard_DomainError);
}

TEST(BSplCLib, RemoveKnotCleansDuplicatedInnerKnots)
{
  // A cubic with an inner knot of multiplicity 4 whose two poles coincide:
  // the curve is C0 there and the knot goes down to the degree.
  TColgp_Array1OfPnt aPoles(1, 8);
  for (int i = 1; i <= 8; ++i)
    aPoles(i).SetCoord(i, (i * 7) % 5, 0.0);
  aPoles(5) = aPoles(4);
  TColStd_Array1OfReal aKnots(1, 3);
  aKnots(1) = 0;
  aKnots(2) = 1;
  aKnots(3) = 2;
  TColStd_Array1OfInteger aMults(1, 3);
  aMults(1) = 4;
  aMults(2) = 4;
  aMults(3) = 4;
  TColgp_Array1OfPnt aNewPoles(1, 7);
  TColStd_Array1OfReal aNewKnots(1, 3);
  TColStd_Array1OfInteger aNewMults(1, 3);
  ASSERT_TRUE(BSplCLib::RemoveKnot(2, 3, 3, false, aPoles, nullptr, aKnots, aMults, aNewPoles, nullptr, aNewKnots,
                                   aNewMults, 1e-7));
  EXPECT_EQ(aNewMults(2), 3);
  quorvane::handle<Geom_BSplineCurve> C = new Geom_BSplineCurve(aNewPoles, aNewKnots, aNewMults, 3);
  EXPECT_EQ(C->Value(1.0).Distance(aPoles(4)), 0.0);
  // A true break stays.
  aPoles(5).SetX(100.0);
  EXPECT_FALSE(BSplCLib::RemoveKnot(2, 3, 3, false, aPoles, nullptr, aKnots, aMults, aNewPoles, nullptr, aNewKnots,
                                    aNewMults, 1e-7));

  // A removable knot of a 2D rational curve, weights carried along.
  std::mt19937 aRng(4);
  const KnotVector k = RandomKnots(aRng, 3, 4, false, 1);
  quorvane::handle<Geom2d_BSplineCurve> D =
    new Geom2d_BSplineCurve(RandomPoles2d(aRng, k.NbPoles), RandomWeights(aRng, k.NbPoles), k.KnotArray(),
                            k.MultArray(), 3);
  quorvane::handle<Geom2d_BSplineCurve> E = quorvane::handle<Geom2d_BSplineCurve>::DownCast(D->Copy());
  E->InsertKnot(0.5 * (k.Knots[1] + k.Knots[2]), 1);
  TColgp_Array1OfPnt2d aP2(1, D->NbPoles());
  TColStd_Array1OfReal aW2(1, D->NbPoles()), aK2(1, D->NbKnots());
  TColStd_Array1OfInteger aM2(1, D->NbKnots());
  ASSERT_TRUE(BSplCLib::RemoveKnot(3, 0, 3, false, E->Poles(), E->Weights(), E->Knots(), E->Multiplicities(), aP2, &aW2,
                                   aK2, aM2, 1e-9));
  quorvane::handle<Geom2d_BSplineCurve> F = new Geom2d_BSplineCurve(aP2, aW2, aK2, aM2, 3);
  EXPECT_LE(CurveDistance(D, F, k.First(), k.Last()), 1e-9);
}
