#include <GeomInt_Search.pxx>

#include <gp_Vec.hxx>

#include <Eigen/Dense>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace
{
  //! Samples across each side of a patch.
  constexpr int THE_GRID = 5;
  //! Patch pairs looked at, patches made, pairs kept as small, and halvings
  //! of one pair.
  constexpr int THE_MAX_VISITS = 200000;
  constexpr int THE_MAX_PATCHES = 40000;
  constexpr int THE_MAX_LEAVES = 8192;
  constexpr int THE_MAX_DEPTH = 64;
  //! Small patches against the size of the region where the boxes overlap.
  constexpr double THE_LEAF_FRACTION = 1.0 / 32.0;
  //! Steps of the descent onto both surfaces.
  constexpr int THE_MAX_DESCENT = 50;
  //! Surfaces whose normals make a smaller sine at a seed touch there: a
  //! gap closed within the tolerance lies that close to a contact of
  //! tangent surfaces, and marching along it would crawl.
  constexpr double THE_MIN_CROSSING = 1.0e-3;

  struct Box
  {
    gp_XYZ Low{ 1e300, 1e300, 1e300 }, High{ -1e300, -1e300, -1e300 };

    void Add(const gp_XYZ& theP)
    {
      for (int k = 1; k <= 3; ++k)
      {
        Low.SetCoord(k, std::min(Low.Coord(k), theP.Coord(k)));
        High.SetCoord(k, std::max(High.Coord(k), theP.Coord(k)));
      }
    }
    void Widen(const double theBy)
    {
      Low -= gp_XYZ(theBy, theBy, theBy);
      High += gp_XYZ(theBy, theBy, theBy);
    }
    bool Overlaps(const Box& theOther) const
    {
      for (int k = 1; k <= 3; ++k)
        if (Low.Coord(k) > theOther.High.Coord(k) || theOther.Low.Coord(k) > High.Coord(k))
          return false;
      return true;
    }
    double Diagonal() const { return (High - Low).Modulus(); }
  };

  struct Patch
  {
    double U0 = 0.0, U1 = 0.0, V0 = 0.0, V1 = 0.0;
    std::array<gp_XYZ, THE_GRID * THE_GRID> Points;
    Box Bounds;
    bool IsFinite = true;
    //! The halves, made once when first asked for.
    std::array<std::shared_ptr<Patch>, 2> Halves;

    double U(const int i) const { return U0 + (U1 - U0) * i / (THE_GRID - 1); }
    double V(const int j) const { return V0 + (V1 - V0) * j / (THE_GRID - 1); }
    const gp_XYZ& At(const int i, const int j) const { return Points[i * THE_GRID + j]; }

    //! The lengths of the middle row and column: which side is longer.
    double SideLength(const bool theAlongU) const
    {
      double aLength = 0.0;
      for (int k = 1; k < THE_GRID; ++k)
        aLength += theAlongU ? (At(k, THE_GRID / 2) - At(k - 1, THE_GRID / 2)).Modulus()
                             : (At(THE_GRID / 2, k) - At(THE_GRID / 2, k - 1)).Modulus();
      return aLength;
    }
  };

  std::shared_ptr<Patch> makePatch(const quorvane::handle<Geom_Surface>& theS, const double theU0,
                                   const double theU1, const double theV0, const double theV1, const double theTol)
  {
    auto aPatch = std::make_shared<Patch>();
    aPatch->U0 = theU0;
    aPatch->U1 = theU1;
    aPatch->V0 = theV0;
    aPatch->V1 = theV1;
    for (int i = 0; i < THE_GRID; ++i)
      for (int j = 0; j < THE_GRID; ++j)
      {
        const gp_XYZ aP = theS->Value(aPatch->U(i), aPatch->V(j)).XYZ();
        if (!std::isfinite(aP.X()) || !std::isfinite(aP.Y()) || !std::isfinite(aP.Z()))
          aPatch->IsFinite = false;
        aPatch->Points[i * THE_GRID + j] = aP;
        aPatch->Bounds.Add(aP);
      }
    // The largest second difference along rows and columns: many times the
    // surface's departure from the chords between samples.
    double aBulge = 0.0;
    for (int i = 0; i < THE_GRID; ++i)
      for (int j = 1; j + 1 < THE_GRID; ++j)
      {
        aBulge = std::max(aBulge, (aPatch->At(i, j - 1) - aPatch->At(i, j) * 2.0 + aPatch->At(i, j + 1)).Modulus());
        aBulge = std::max(aBulge, (aPatch->At(j - 1, i) - aPatch->At(j, i) * 2.0 + aPatch->At(j + 1, i)).Modulus());
      }
    aPatch->Bounds.Widen(aBulge + theTol);
    return aPatch;
  }

  //! Brings (theX[0], theX[1]) on theS1 and (theX[2], theX[3]) on theS2 to
  //! one point by a damped Gauss-Newton descent of their gap; true when the
  //! gap closes within theTol.
  bool descend(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
               double theX[4], const double theTol)
  {
    double aDamping = 1.0e-9;
    for (int anIter = 0; anIter < THE_MAX_DESCENT; ++anIter)
    {
      gp_Pnt aP1, aP2;
      gp_Vec aU1, aV1, aU2, aV2;
      theS1->D1(theX[0], theX[1], aP1, aU1, aV1);
      theS2->D1(theX[2], theX[3], aP2, aU2, aV2);
      const gp_Vec aGap(aP2, aP1);
      const double aDistance = aGap.Magnitude();
      if (aDistance <= theTol)
        return true;
      Eigen::Matrix<double, 3, 4> aJ;
      aJ << aU1.X(), aV1.X(), -aU2.X(), -aV2.X(), aU1.Y(), aV1.Y(), -aU2.Y(), -aV2.Y(), aU1.Z(), aV1.Z(), -aU2.Z(),
        -aV2.Z();
      const Eigen::Vector3d aG(aGap.X(), aGap.Y(), aGap.Z());
      // The least step that closes the linearised gap, damped where the
      // surfaces' tangent planes leave it open.
      const Eigen::Matrix3d aJJ = aJ * aJ.transpose();
      const double aScale = std::max(aJJ.trace(), 1.0e-300);
      const Eigen::Vector4d aStep =
        -aJ.transpose() * (aJJ + Eigen::Matrix3d::Identity() * aDamping * aScale).ldlt().solve(aG);
      double aTrial[4];
      for (int k = 0; k < 4; ++k)
        aTrial[k] = theX[k] + aStep(k);
      const double aNew = theS1->Value(aTrial[0], aTrial[1]).Distance(theS2->Value(aTrial[2], aTrial[3]));
      if (!std::isfinite(aNew) || !aStep.allFinite())
        return false;
      if (aNew < aDistance)
      {
        std::copy(aTrial, aTrial + 4, theX);
        aDamping = std::max(aDamping * 0.1, 1.0e-12);
      }
      else
      {
        aDamping *= 100.0;
        if (aDamping > 1.0e6)
          return false; // a gap that stays open: the surfaces pass by each other here
      }
    }
    return false;
  }

  //! Keeps theX within the bounds of the surfaces' not periodic directions.
  void clamp(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2, double theX[4])
  {
    for (int k = 0; k < 2; ++k)
    {
      const quorvane::handle<Geom_Surface>& aS = k == 0 ? theS1 : theS2;
      double aB[4] = {};
      aS->Bounds(aB[0], aB[1], aB[2], aB[3]);
      if (!aS->IsUPeriodic())
        theX[2 * k] = std::clamp(theX[2 * k], aB[0], aB[1]);
      if (!aS->IsVPeriodic())
        theX[2 * k + 1] = std::clamp(theX[2 * k + 1], aB[2], aB[3]);
    }
  }

  //! Whether the surfaces cross (rather than touch) at theSeed.
  bool isCrossing(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
                  const GeomInt_Search::Seed& theSeed)
  {
    gp_Pnt aP;
    gp_Vec aU1, aV1, aU2, aV2;
    theS1->D1(theSeed.UV1.X(), theSeed.UV1.Y(), aP, aU1, aV1);
    theS2->D1(theSeed.UV2.X(), theSeed.UV2.Y(), aP, aU2, aV2);
    const gp_Vec aN1 = aU1.Crossed(aV1), aN2 = aU2.Crossed(aV2);
    const double aNorms = aN1.Magnitude() * aN2.Magnitude();
    return aNorms > 0.0 && aN1.Crossed(aN2).Magnitude() > THE_MIN_CROSSING * aNorms;
  }

  struct Pair
  {
    std::shared_ptr<Patch> A, B;
    int Depth = 0;
  };

  //! The two halves of thePatch across its longer side.
  const std::array<std::shared_ptr<Patch>, 2>& halves(const quorvane::handle<Geom_Surface>& theS, Patch& thePatch,
                                                      const double theTol)
  {
    if (thePatch.Halves[0])
      return thePatch.Halves;
    if (thePatch.SideLength(true) >= thePatch.SideLength(false))
    {
      const double aMid = 0.5 * (thePatch.U0 + thePatch.U1);
      thePatch.Halves = { makePatch(theS, thePatch.U0, aMid, thePatch.V0, thePatch.V1, theTol),
                          makePatch(theS, aMid, thePatch.U1, thePatch.V0, thePatch.V1, theTol) };
    }
    else
    {
      const double aMid = 0.5 * (thePatch.V0 + thePatch.V1);
      thePatch.Halves = { makePatch(theS, thePatch.U0, thePatch.U1, thePatch.V0, aMid, theTol),
                          makePatch(theS, thePatch.U0, thePatch.U1, aMid, thePatch.V1, theTol) };
    }
    return thePatch.Halves;
  }

  //! The seed of two small overlapping patches, from their closest samples.
  bool seedOf(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
              const Patch& theA, const Patch& theB, const double theTol, GeomInt_Search::Seed& theSeed)
  {
    double aBest = 1e300;
    double aX[4] = {};
    for (int i = 0; i < THE_GRID; ++i)
      for (int j = 0; j < THE_GRID; ++j)
        for (int k = 0; k < THE_GRID; ++k)
          for (int l = 0; l < THE_GRID; ++l)
          {
            const double aD = (theA.At(i, j) - theB.At(k, l)).SquareModulus();
            if (aD < aBest)
            {
              aBest = aD;
              aX[0] = theA.U(i);
              aX[1] = theA.V(j);
              aX[2] = theB.U(k);
              aX[3] = theB.V(l);
            }
          }
    if (!descend(theS1, theS2, aX, theTol))
      return false;
    clamp(theS1, theS2, aX);
    theSeed.UV1.SetCoord(aX[0], aX[1]);
    theSeed.UV2.SetCoord(aX[2], aX[3]);
    theSeed.P = theS1->Value(aX[0], aX[1]);
    return theSeed.P.Distance(theS2->Value(aX[2], aX[3])) <= theTol;
  }
}

Standard_Boolean GeomInt_Search::Seeds(const quorvane::handle<Geom_Surface>& theS1,
                                       const quorvane::handle<Geom_Surface>& theS2, const Standard_Real theTol,
                                       std::vector<Seed>& theSeeds)
{
  theSeeds.clear();
  double aB1[4] = {}, aB2[4] = {};
  theS1->Bounds(aB1[0], aB1[1], aB1[2], aB1[3]);
  theS2->Bounds(aB2[0], aB2[1], aB2[2], aB2[3]);
  for (int k = 0; k < 4; ++k)
    if (!std::isfinite(aB1[k]) || !std::isfinite(aB2[k]) || std::abs(aB1[k]) >= 1e100 || std::abs(aB2[k]) >= 1e100)
      return Standard_False;
  std::vector<Pair> aStack{ { makePatch(theS1, aB1[0], aB1[1], aB1[2], aB1[3], theTol),
                              makePatch(theS2, aB2[0], aB2[1], aB2[2], aB2[3], theTol), 0 } };
  if (!aStack.front().A->IsFinite || !aStack.front().B->IsFinite)
    return Standard_False;
  if (!aStack.front().A->Bounds.Overlaps(aStack.front().B->Bounds))
    return Standard_True;
  // The region where the boxes overlap sets the size of the small patches.
  Box aCommon;
  for (int k = 1; k <= 3; ++k)
  {
    aCommon.Low.SetCoord(k, std::max(aStack.front().A->Bounds.Low.Coord(k), aStack.front().B->Bounds.Low.Coord(k)));
    aCommon.High.SetCoord(k, std::min(aStack.front().A->Bounds.High.Coord(k), aStack.front().B->Bounds.High.Coord(k)));
  }
  const double aLeaf = std::max(aCommon.Diagonal() * THE_LEAF_FRACTION, 100.0 * theTol);
  int aVisits = 0, aLeaves = 0, aPatches = 2;
  while (!aStack.empty())
  {
    const Pair aPair = aStack.back();
    aStack.pop_back();
    if (!aPair.A->Bounds.Overlaps(aPair.B->Bounds))
      continue;
    if (++aVisits > THE_MAX_VISITS)
      return Standard_False;
    const double aSizeA = aPair.A->Bounds.Diagonal(), aSizeB = aPair.B->Bounds.Diagonal();
    if ((aSizeA <= aLeaf && aSizeB <= aLeaf) || aPair.Depth >= THE_MAX_DEPTH)
    {
      if (++aLeaves > THE_MAX_LEAVES)
        return Standard_False;
      Seed aSeed;
      if (seedOf(theS1, theS2, *aPair.A, *aPair.B, theTol, aSeed))
      {
        // Where the surfaces touch nothing sure can be said.
        if (!isCrossing(theS1, theS2, aSeed))
          return Standard_False;
        theSeeds.push_back(aSeed);
      }
      continue;
    }
    const bool isFirst = aSizeA >= aSizeB;
    if (!(isFirst ? aPair.A : aPair.B)->Halves[0] && (aPatches += 2) > THE_MAX_PATCHES)
      return Standard_False;
    for (const std::shared_ptr<Patch>& aHalf :
         halves(isFirst ? theS1 : theS2, isFirst ? *aPair.A : *aPair.B, theTol))
    {
      if (!aHalf->IsFinite)
        return Standard_False;
      aStack.push_back(isFirst ? Pair{ aHalf, aPair.B, aPair.Depth + 1 } : Pair{ aPair.A, aHalf, aPair.Depth + 1 });
    }
  }
  return Standard_True;
}
