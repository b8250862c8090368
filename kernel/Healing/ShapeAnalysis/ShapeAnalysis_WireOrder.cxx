#include <ShapeAnalysis_WireOrder.hxx>

#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace
{
  //! Above this many chains, chains left apart are joined in their order
  //! rather than by nearest ends (the search would be quadratic).
  constexpr int THE_MAX_NEAREST_CHAINS = 2000;

  //! End points in cells of at least twice the tolerance, so that every end
  //! within the tolerance of a point lies in its cell or a neighbour.
  class EndGrid
  {
  public:
    EndGrid(const std::vector<gp_XYZ>& thePoints, const Standard_Real theTol)
    : myPoints(thePoints), myCell(std::max(2.0 * theTol, 1.0e-300))
    {
      for (size_t i = 0; i < thePoints.size(); ++i)
        myCells[keyOf(thePoints[i], 0, 0, 0)].push_back(static_cast<int>(i));
    }

    //! The point nearest theP within theTol that theAccept takes; -1 if none.
    template <class Accept>
    int Nearest(const gp_XYZ& theP, const Standard_Real theTol, Accept theAccept) const
    {
      int aBest = -1;
      Standard_Real aBestD = theTol;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          for (int dz = -1; dz <= 1; ++dz)
          {
            const auto anIt = myCells.find(keyOf(theP, dx, dy, dz));
            if (anIt == myCells.end())
              continue;
            for (const int anIndex : anIt->second)
            {
              if (!theAccept(anIndex))
                continue;
              const Standard_Real aD = (myPoints[anIndex] - theP).Modulus();
              if (aD < aBestD || (aD == aBestD && aBest >= 0 && anIndex < aBest) || (aD <= aBestD && aBest < 0))
              {
                aBest = anIndex;
                aBestD = aD;
              }
            }
          }
      return aBest;
    }

  private:
    int64_t coord(const Standard_Real theV) const
    {
      const Standard_Real aC = std::floor(theV / myCell);
      // Coordinates too far out for the grid share one cell per side.
      if (!(aC > -4.0e18))
        return INT64_MIN / 2;
      if (!(aC < 4.0e18))
        return INT64_MAX / 2;
      return static_cast<int64_t>(aC);
    }

    uint64_t keyOf(const gp_XYZ& theP, const int theDx, const int theDy, const int theDz) const
    {
      const uint64_t aX = static_cast<uint64_t>(coord(theP.X()) + theDx);
      const uint64_t aY = static_cast<uint64_t>(coord(theP.Y()) + theDy);
      const uint64_t aZ = static_cast<uint64_t>(coord(theP.Z()) + theDz);
      uint64_t aH = aX * 0x9E3779B97F4A7C15ULL;
      aH ^= aY + 0x9E3779B97F4A7C15ULL + (aH << 6) + (aH >> 2);
      aH ^= aZ + 0x9E3779B97F4A7C15ULL + (aH << 6) + (aH >> 2);
      return aH;
    }

    const std::vector<gp_XYZ>& myPoints;
    Standard_Real myCell;
    // Distinct cells may share a hashed key: that only adds candidates,
    // each checked by its distance.
    std::unordered_map<uint64_t, std::vector<int>> myCells;
  };

  //! A chain: pieces in order, each signed (negative runs reversed).
  struct PieceChain
  {
    std::vector<int> Pieces;
  };
}

ShapeAnalysis_WireOrder::ShapeAnalysis_WireOrder() {}

ShapeAnalysis_WireOrder::ShapeAnalysis_WireOrder(const Standard_Boolean theMode3D, const Standard_Real theTol)
{
  SetMode(theMode3D, theTol);
}

void ShapeAnalysis_WireOrder::SetMode(const Standard_Boolean theMode3D, const Standard_Real theTol)
{
  if (theMode3D != myMode3D)
    Clear();
  myMode3D = theMode3D;
  myTol = (theTol > 0.0 && std::isfinite(theTol)) ? theTol : 1.0e-7;
  myStatus = -10;
}

void ShapeAnalysis_WireOrder::Clear()
{
  myStarts.Clear();
  myEnds.Clear();
  myOrder.Clear();
  myGaps.Clear();
  myChains.Clear();
  myStatus = -10;
}

void ShapeAnalysis_WireOrder::Add(const gp_XYZ& theStart, const gp_XYZ& theEnd)
{
  myStarts.Append(myMode3D ? theStart : gp_XYZ(theStart.X(), theStart.Y(), 0.0));
  myEnds.Append(myMode3D ? theEnd : gp_XYZ(theEnd.X(), theEnd.Y(), 0.0));
  myStatus = -10;
}

void ShapeAnalysis_WireOrder::Add(const gp_XY& theStart, const gp_XY& theEnd)
{
  Add(gp_XYZ(theStart.X(), theStart.Y(), 0.0), gp_XYZ(theEnd.X(), theEnd.Y(), 0.0));
}

Standard_Integer ShapeAnalysis_WireOrder::NbEdges() const
{
  return myStarts.Length();
}

void ShapeAnalysis_WireOrder::Perform(const Standard_Boolean theClosed)
{
  myOrder.Clear();
  myGaps.Clear();
  myChains.Clear();
  const int aNb = myStarts.Length();
  const auto aStart = [this](const int thePiece) {
    return thePiece > 0 ? myStarts(thePiece - 1) : myEnds(-thePiece - 1);
  };
  const auto anEnd = [this](const int thePiece) {
    return thePiece > 0 ? myEnds(thePiece - 1) : myStarts(-thePiece - 1);
  };
  const auto aDist = [](const gp_XYZ& theA, const gp_XYZ& theB) { return (theA - theB).Modulus(); };

  // As given, when every piece meets the next (and the last the first for
  // a closed wire).
  bool isInOrder = true;
  for (int i = 1; i < aNb && isInOrder; ++i)
    isInOrder = aDist(anEnd(i), aStart(i + 1)) <= myTol;
  if (isInOrder && theClosed && aNb > 1)
    isInOrder = aDist(anEnd(aNb), aStart(1)) <= myTol;

  std::vector<PieceChain> aChains;
  if (isInOrder)
  {
    aChains.emplace_back();
    for (int i = 1; i <= aNb; ++i)
      aChains.back().Pieces.push_back(i);
  }
  else
  {
    // End points: 2 (i - 1) the start of piece i, 2 (i - 1) + 1 its end.
    std::vector<gp_XYZ> aPoints(2 * size_t(aNb));
    for (int i = 0; i < aNb; ++i)
    {
      aPoints[2 * i] = myStarts(i);
      aPoints[2 * i + 1] = myEnds(i);
    }
    const EndGrid aGrid(aPoints, myTol);
    std::vector<char> isUsed(aNb, 0);
    const auto isFree = [&isUsed](const int thePoint) { return !isUsed[thePoint / 2]; };
    int aNextSeed = 0;
    while (true)
    {
      while (aNextSeed < aNb && isUsed[aNextSeed])
        ++aNextSeed;
      if (aNextSeed == aNb)
        break;
      PieceChain aChain;
      aChain.Pieces.push_back(aNextSeed + 1);
      isUsed[aNextSeed] = 1;
      // Grow the tail, then the head, while an end lies within the
      // tolerance; a loop that has closed stops growing when kept apart.
      for (bool isTail : {true, false})
      {
        while (true)
        {
          const gp_XYZ aFree = isTail ? anEnd(aChain.Pieces.back()) : aStart(aChain.Pieces.front());
          if (myKeepLoops && aDist(anEnd(aChain.Pieces.back()), aStart(aChain.Pieces.front())) <= myTol)
            break;
          const int aPoint = aGrid.Nearest(aFree, myTol, isFree);
          if (aPoint < 0)
            break;
          const int aPiece = aPoint / 2 + 1;
          const bool isAtStart = aPoint % 2 == 0;
          isUsed[aPiece - 1] = 1;
          if (isTail)
            aChain.Pieces.push_back(isAtStart ? aPiece : -aPiece);
          else
            aChain.Pieces.insert(aChain.Pieces.begin(), isAtStart ? -aPiece : aPiece);
        }
      }
      aChains.push_back(std::move(aChain));
    }
  }

  // Chains left apart: kept as loops, or joined nearest end to nearest end.
  bool isWithGaps = false;
  bool areLoops = myKeepLoops && aChains.size() > 1;
  for (const PieceChain& aChain : aChains)
    areLoops = areLoops && aDist(anEnd(aChain.Pieces.back()), aStart(aChain.Pieces.front())) <= myTol;
  if (aChains.size() > 1 && !areLoops)
  {
    std::vector<PieceChain> aJoined{aChains.front()};
    std::vector<char> isTaken(aChains.size(), 0);
    isTaken[0] = 1;
    for (size_t aStep = 1; aStep < aChains.size(); ++aStep)
    {
      size_t aPick = aStep;
      bool isReversed = false;
      if (aChains.size() <= size_t(THE_MAX_NEAREST_CHAINS))
      {
        const gp_XYZ aTail = anEnd(aJoined.back().Pieces.back());
        Standard_Real aBest = RealLast();
        for (size_t c = 0; c < aChains.size(); ++c)
        {
          if (isTaken[c])
            continue;
          const Standard_Real aToStart = aDist(aTail, aStart(aChains[c].Pieces.front()));
          const Standard_Real aToEnd = aDist(aTail, anEnd(aChains[c].Pieces.back()));
          if (aToStart < aBest)
          {
            aBest = aToStart;
            aPick = c;
            isReversed = false;
          }
          if (aToEnd < aBest)
          {
            aBest = aToEnd;
            aPick = c;
            isReversed = true;
          }
        }
      }
      else
        while (isTaken[aPick])
          ++aPick;
      isTaken[aPick] = 1;
      PieceChain aNext = aChains[aPick];
      if (isReversed)
      {
        std::reverse(aNext.Pieces.begin(), aNext.Pieces.end());
        for (int& aPiece : aNext.Pieces)
          aPiece = -aPiece;
      }
      aJoined.back().Pieces.insert(aJoined.back().Pieces.end(), aNext.Pieces.begin(), aNext.Pieces.end());
    }
    aChains.swap(aJoined);
    isWithGaps = true;
  }

  // The gap before each position; a chain's first position is closed by
  // its own last piece.
  Standard_Real aMaxGap = 0.0;
  for (const PieceChain& aChain : aChains)
  {
    myChains.Append(myOrder.Length() + 1);
    for (size_t k = 0; k < aChain.Pieces.size(); ++k)
    {
      const int aPrev = k > 0 ? aChain.Pieces[k - 1] : aChain.Pieces.back();
      const Standard_Real aGap = aDist(anEnd(aPrev), aStart(aChain.Pieces[k]));
      myOrder.Append(aChain.Pieces[k]);
      myGaps.Append(aGap);
      if (k > 0 || theClosed)
        aMaxGap = std::max(aMaxGap, aGap);
    }
  }
  if (isInOrder)
    myStatus = 0;
  else if (areLoops)
    myStatus = 3;
  else if (isWithGaps || aMaxGap > myTol)
    myStatus = 2;
  else
    myStatus = 1;
}

Standard_Integer ShapeAnalysis_WireOrder::Ordered(const Standard_Integer theN) const
{
  if (myStatus == -10 || theN < 1 || theN > myOrder.Length())
    throw Standard_OutOfRange("ShapeAnalysis_WireOrder::Ordered() - index out of range");
  return myOrder(theN - 1);
}

Standard_Real ShapeAnalysis_WireOrder::Gap(const Standard_Integer theN) const
{
  if (myStatus == -10 || myGaps.IsEmpty())
    return 0.0;
  if (theN == 0)
  {
    Standard_Real aMax = 0.0;
    for (int i = 0; i < myGaps.Length(); ++i)
      aMax = std::max(aMax, myGaps(i));
    return aMax;
  }
  if (theN < 1 || theN > myGaps.Length())
    throw Standard_OutOfRange("ShapeAnalysis_WireOrder::Gap() - index out of range");
  return myGaps(theN - 1);
}

Standard_Integer ShapeAnalysis_WireOrder::NbChains() const
{
  return myStatus == -10 ? 0 : myChains.Length();
}

void ShapeAnalysis_WireOrder::Chain(const Standard_Integer theNum, Standard_Integer& theN1,
                                    Standard_Integer& theN2) const
{
  if (theNum < 1 || theNum > NbChains())
    throw Standard_OutOfRange("ShapeAnalysis_WireOrder::Chain() - index out of range");
  theN1 = myChains(theNum - 1);
  theN2 = theNum < myChains.Length() ? myChains(theNum) - 1 : myOrder.Length();
}
