// Ordering pieces by their end points: in order as given, shuffled and
// reversed pieces chained, gaps beyond the tolerance, separate loops kept
// or joined, 2D mode, a long shuffled chain through the grid.

#include <ShapeAnalysis_WireOrder.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace
{
  struct Piece
  {
    gp_XYZ Start, End;
  };

  //! The corners of a square of side theSide at theOrigin as four pieces.
  std::vector<Piece> square(const gp_XYZ& theOrigin, const double theSide)
  {
    const gp_XYZ aC[4] = {theOrigin, theOrigin + gp_XYZ(theSide, 0, 0), theOrigin + gp_XYZ(theSide, theSide, 0),
                          theOrigin + gp_XYZ(0, theSide, 0)};
    return {{aC[0], aC[1]}, {aC[1], aC[2]}, {aC[2], aC[3]}, {aC[3], aC[0]}};
  }

  //! Every piece once, each joined to the next within theTol inside each
  //! chain (closing back to its start when theLoops).
  void expectChains(const ShapeAnalysis_WireOrder& theOrder, const std::vector<Piece>& thePieces, const double theTol,
                    const bool theLoops)
  {
    ASSERT_EQ(theOrder.NbEdges(), int(thePieces.size()));
    std::vector<int> aSeen(thePieces.size(), 0);
    const auto aStart = [&](int theK) { return theK > 0 ? thePieces[theK - 1].Start : thePieces[-theK - 1].End; };
    const auto anEnd = [&](int theK) { return theK > 0 ? thePieces[theK - 1].End : thePieces[-theK - 1].Start; };
    for (int c = 1; c <= theOrder.NbChains(); ++c)
    {
      int aN1 = 0, aN2 = 0;
      theOrder.Chain(c, aN1, aN2);
      for (int n = aN1; n <= aN2; ++n)
      {
        const int aK = theOrder.Ordered(n);
        ++aSeen[std::abs(aK) - 1];
        if (n > aN1)
          EXPECT_LE((anEnd(theOrder.Ordered(n - 1)) - aStart(aK)).Modulus(), theTol) << "position " << n;
      }
      if (theLoops)
        EXPECT_LE((anEnd(theOrder.Ordered(aN2)) - aStart(theOrder.Ordered(aN1))).Modulus(), theTol) << "chain " << c;
    }
    for (size_t i = 0; i < aSeen.size(); ++i)
      EXPECT_EQ(aSeen[i], 1) << "piece " << i + 1;
  }

  //! theOrder loaded with thePieces, some reversed (theFlips, by index) and
  //! shuffled by theRng.
  std::vector<Piece> shuffled(std::vector<Piece> thePieces, std::mt19937& theRng)
  {
    std::shuffle(thePieces.begin(), thePieces.end(), theRng);
    for (size_t i = 0; i < thePieces.size(); i += 3)
      std::swap(thePieces[i].Start, thePieces[i].End);
    return thePieces;
  }

  void load(ShapeAnalysis_WireOrder& theOrder, const std::vector<Piece>& thePieces)
  {
    for (const Piece& aPiece : thePieces)
      theOrder.Add(aPiece.Start, aPiece.End);
  }
}

TEST(ShapeAnalysis_WireOrder, StatusAndChainsPerCase)
{
  std::mt19937 aRng(11);
  std::vector<Piece> aGapped = square(gp_XYZ(0, 0, 0), 1.0);
  aGapped[2].End += gp_XYZ(0.0, 1.0e-5, 0.0); // a 1e-5 gap at one corner
  std::vector<Piece> aTwoLoops = square(gp_XYZ(0, 0, 0), 1.0);
  for (const Piece& aPiece : square(gp_XYZ(5, 0, 0), 1.0))
    aTwoLoops.push_back(aPiece);
  struct Case
  {
    const char* Name;
    std::vector<Piece> Pieces;
    double Tol;
    bool KeepLoops;
    int Status;
    int NbChains;
    bool Loops;
  } aCases[] = {
    {"InOrder", square(gp_XYZ(0, 0, 0), 1.0), 1e-7, false, 0, 1, true},
    {"ShuffledAndReversed", shuffled(square(gp_XYZ(0, 0, 0), 1.0), aRng), 1e-7, false, 1, 1, true},
    {"GapBeyondTolerance", shuffled(aGapped, aRng), 1e-7, false, 2, 1, false},
    {"GapWithinTolerance", shuffled(aGapped, aRng), 1e-4, false, 1, 1, true},
    {"TwoLoopsKept", shuffled(aTwoLoops, aRng), 1e-7, true, 3, 2, true},
    {"TwoLoopsJoined", shuffled(aTwoLoops, aRng), 1e-7, false, 2, 1, false},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ShapeAnalysis_WireOrder anOrder(Standard_True, aCase.Tol);
    anOrder.KeepLoopsMode() = aCase.KeepLoops;
    load(anOrder, aCase.Pieces);
    anOrder.Perform(Standard_True);
    ASSERT_TRUE(anOrder.IsDone());
    EXPECT_EQ(anOrder.Status(), aCase.Status);
    EXPECT_EQ(anOrder.NbChains(), aCase.NbChains);
    if (aCase.Status == 2)
      EXPECT_GT(anOrder.Gap(), aCase.Tol);
    else
      EXPECT_LE(anOrder.Gap(), aCase.Tol);
    // Joined loops have one gap between them; within chains all meet.
    if (aCase.Name != std::string("TwoLoopsJoined"))
      expectChains(anOrder, aCase.Pieces, aCase.Status == 2 ? 1e-7 : aCase.Tol, aCase.Loops);
  }
}

TEST(ShapeAnalysis_WireOrder, TwoDimensionalModeIgnoresZ)
{
  ShapeAnalysis_WireOrder anOrder(Standard_False, 1e-7);
  anOrder.Add(gp_XY(1, 0), gp_XY(1, 1));
  anOrder.Add(gp_XYZ(0, 0, 5), gp_XYZ(1, 0, -3)); // z is not looked at
  anOrder.Add(gp_XY(0, 0), gp_XY(1, 1)); // runs backwards
  anOrder.Perform(Standard_True);
  EXPECT_EQ(anOrder.Status(), 1);
  std::vector<int> anOrdered;
  for (int n = 1; n <= 3; ++n)
    anOrdered.push_back(anOrder.Ordered(n));
  EXPECT_EQ(anOrdered, (std::vector<int>{1, -3, 2}));
  EXPECT_THROW(anOrder.Ordered(4), Standard_OutOfRange);
  EXPECT_THROW(anOrder.Ordered(0), Standard_OutOfRange);

  ShapeAnalysis_WireOrder anEmpty;
  EXPECT_THROW(anEmpty.Ordered(1), Standard_OutOfRange); // before Perform
  anEmpty.Perform();
  EXPECT_EQ(anEmpty.Status(), 0);
  EXPECT_EQ(anEmpty.NbEdges(), 0);
}

TEST(ShapeAnalysis_WireOrder, LongShuffledChainThroughTheGrid)
{
  // 100,000 pieces of a helix-like polyline: a quadratic search would take
  // minutes, the grid a fraction of a second.
  const int aNb = 100000;
  std::vector<Piece> aPieces;
  gp_XYZ aPrev(1, 0, 0);
  for (int i = 1; i <= aNb; ++i)
  {
    const double aT = i * 0.01;
    const gp_XYZ aNext(std::cos(aT), std::sin(aT), aT * 0.05);
    aPieces.push_back({aPrev, aNext});
    aPrev = aNext;
  }
  std::mt19937 aRng(5);
  aPieces = shuffled(aPieces, aRng);
  ShapeAnalysis_WireOrder anOrder(Standard_True, 1e-9);
  load(anOrder, aPieces);
  anOrder.Perform(Standard_False);
  EXPECT_EQ(anOrder.Status(), 1);
  EXPECT_EQ(anOrder.NbChains(), 1);
  expectChains(anOrder, aPieces, 1e-9, false);
}
