#include <BRepMesh_WireChecker.hxx>

#include <BRepMesh_Predicates.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <Standard_OutOfRange.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! Samples along a gap between two uses: enough to tell a pole or apex
  //! line (every sample at one point) from a jump across the face.
  const Standard_Integer THE_NB_GAP_SAMPLES = 8;
  //! Below this many segments every pair is tested; above, a grid.
  const Standard_Integer THE_ALL_PAIRS_LIMIT = 64;
  //! Pairs of nearby segments tested per segment before a wire counts as
  //! piled on itself.
  const Standard_Integer THE_PAIRS_PER_SEGMENT = 256;

  //! One segment of a wire's (u, v) polygon, with its place in the chain
  //! so that segments meeting at a polygon point are not taken as crossing.
  struct Segment
  {
    gp_Pnt2d         A, B;
    Standard_Integer Edge;
    Standard_Integer Wire;
    Standard_Integer Position;
  };

  struct Chain
  {
    Standard_Integer NbSegments = 0;
    Standard_Boolean IsClosed   = Standard_False;
  };

  //! The (u, v) points of one use, in the direction the wire walks it.
  const IMeshData_PCurve* findUse(const IMeshData_Edge& theEdge, const Standard_Integer theFace,
                                  const TopAbs_Orientation theOrientation)
  {
    const IMeshData_PCurve* aUse = theEdge.FindPCurve(theFace, theOrientation);
    return aUse != nullptr && aUse->NbPoints() >= 2 ? aUse : nullptr;
  }

  gp_Pnt2d useEnd(const IMeshData_PCurve& theUse, const TopAbs_Orientation theOrientation, const Standard_Boolean isLast)
  {
    const Standard_Boolean isReversed = theOrientation == TopAbs_REVERSED;
    return (isLast != isReversed) ? theUse.UV.back() : theUse.UV.front();
  }

  //! True when the uses meet: the surface along the straight (u, v) path
  //! from one end to the other stays within theTolerance of where it starts,
  //! which holds for a gap within the vertex tolerance and for a gap along
  //! a line the surface collapses to a point.
  Standard_Boolean isClosedGap(const Geom_Surface* theSurface, const gp_Pnt2d& theFrom, const gp_Pnt2d& theTo,
                               const Standard_Real theTolerance)
  {
    if (theFrom.Distance(theTo) <= Precision::PConfusion())
      return Standard_True;
    if (theSurface == nullptr)
      return theFrom.Distance(theTo) <= theTolerance;
    const gp_Pnt aStart = theSurface->Value(theFrom.X(), theFrom.Y());
    for (Standard_Integer anI = 1; anI <= THE_NB_GAP_SAMPLES; ++anI)
    {
      const Standard_Real aT = Standard_Real(anI) / THE_NB_GAP_SAMPLES;
      const gp_Pnt aP = theSurface->Value(theFrom.X() + aT * (theTo.X() - theFrom.X()),
                                          theFrom.Y() + aT * (theTo.Y() - theFrom.Y()));
      if (!(aP.Distance(aStart) <= theTolerance))
        return Standard_False;
    }
    return Standard_True;
  }

  //! Interiors cross, or the segments overlap along one line.
  Standard_Boolean isCrossing(const Segment& theS1, const Segment& theS2)
  {
    const Standard_Integer aO1 = BRepMesh_Predicates::Orient2d(theS1.A.X(), theS1.A.Y(), theS1.B.X(), theS1.B.Y(),
                                                                theS2.A.X(), theS2.A.Y());
    const Standard_Integer aO2 = BRepMesh_Predicates::Orient2d(theS1.A.X(), theS1.A.Y(), theS1.B.X(), theS1.B.Y(),
                                                                theS2.B.X(), theS2.B.Y());
    if (aO1 * aO2 > 0)
      return Standard_False;
    const Standard_Integer aO3 = BRepMesh_Predicates::Orient2d(theS2.A.X(), theS2.A.Y(), theS2.B.X(), theS2.B.Y(),
                                                                theS1.A.X(), theS1.A.Y());
    const Standard_Integer aO4 = BRepMesh_Predicates::Orient2d(theS2.A.X(), theS2.A.Y(), theS2.B.X(), theS2.B.Y(),
                                                                theS1.B.X(), theS1.B.Y());
    if (aO1 != 0 || aO2 != 0)
      return aO1 * aO2 < 0 && aO3 * aO4 < 0;
    // Collinear: an overlap of positive length.
    const Standard_Boolean alongX = std::abs(theS1.B.X() - theS1.A.X()) >= std::abs(theS1.B.Y() - theS1.A.Y());
    auto aCoord = [alongX](const gp_Pnt2d& theP) { return alongX ? theP.X() : theP.Y(); };
    const Standard_Real aLo1 = std::min(aCoord(theS1.A), aCoord(theS1.B));
    const Standard_Real aHi1 = std::max(aCoord(theS1.A), aCoord(theS1.B));
    const Standard_Real aLo2 = std::min(aCoord(theS2.A), aCoord(theS2.B));
    const Standard_Real aHi2 = std::max(aCoord(theS2.A), aCoord(theS2.B));
    return std::min(aHi1, aHi2) > std::max(aLo1, aLo2);
  }

  Standard_Boolean isAdjacent(const Segment& theS1, const Segment& theS2, const std::vector<Chain>& theChains)
  {
    if (theS1.Wire != theS2.Wire)
      return Standard_False;
    const Standard_Integer aDiff = std::abs(theS1.Position - theS2.Position);
    const Chain& aChain = theChains[theS1.Wire];
    return aDiff <= 1 || (aChain.IsClosed && aDiff == aChain.NbSegments - 1);
  }

  //! Tests every pair of segments sharing a cell of a uniform grid over
  //! their box (about one cell per segment); each segment is entered in the
  //! cells its line passes through, column by column, so a long segment
  //! costs its length in cells, not the area of its box. Segments piled on
  //! one another (a curve run over several times) would make that quadratic:
  //! past THE_PAIRS_PER_SEGMENT pairs per segment the walk stops and returns
  //! false.
  template <typename OnPair>
  bool forEachNearPair(const std::vector<Segment>& theSegments, const OnPair& theOnPair)
  {
    const Standard_Integer aNb = Standard_Integer(theSegments.size());
    if (aNb <= THE_ALL_PAIRS_LIMIT)
    {
      for (Standard_Integer anI = 0; anI < aNb; ++anI)
        for (Standard_Integer aJ = anI + 1; aJ < aNb; ++aJ)
          theOnPair(anI, aJ);
      return true;
    }
    const double aBudget = double(THE_PAIRS_PER_SEGMENT) * aNb;
    double aNbPairs = 0.0;
    Standard_Real aXmin = RealLast(), aYmin = RealLast(), aXmax = -RealLast(), aYmax = -RealLast();
    for (const Segment& aS : theSegments)
    {
      aXmin = std::min({aXmin, aS.A.X(), aS.B.X()});
      aXmax = std::max({aXmax, aS.A.X(), aS.B.X()});
      aYmin = std::min({aYmin, aS.A.Y(), aS.B.Y()});
      aYmax = std::max({aYmax, aS.A.Y(), aS.B.Y()});
    }
    const Standard_Real aW = aXmax - aXmin, aH = aYmax - aYmin;
    Standard_Integer aNx = 1, aNy = 1;
    if (aW > 0.0 && aH > 0.0)
    {
      aNx = Standard_Integer(std::clamp(std::sqrt(Standard_Real(aNb) * aW / aH), 1.0, Standard_Real(aNb)));
      aNy = std::max(1, std::min(aNb, aNb / aNx));
    }
    else if (aW > 0.0)
      aNx = aNb;
    else if (aH > 0.0)
      aNy = aNb;
    auto aCellX = [&](const Standard_Real theX) {
      return aW > 0.0 ? std::clamp(Standard_Integer((theX - aXmin) / aW * aNx), 0, aNx - 1) : 0;
    };
    auto aCellY = [&](const Standard_Real theY) {
      return aH > 0.0 ? std::clamp(Standard_Integer((theY - aYmin) / aH * aNy), 0, aNy - 1) : 0;
    };
    // Rounding of the column crossings must not drop a cell both segments of
    // a crossing are in.
    const Standard_Real aSlack = 1.0e-9 * std::max(aH, aW);

    auto aForEachCell = [&](const Segment& theSegment, const auto& theOnCell) {
      gp_Pnt2d aP = theSegment.A, aQ = theSegment.B;
      if (aQ.X() < aP.X())
        std::swap(aP, aQ);
      const Standard_Integer aIx0 = aCellX(aP.X()), aIx1 = aCellX(aQ.X());
      const Standard_Real aDx = aQ.X() - aP.X();
      for (Standard_Integer aIx = aIx0; aIx <= aIx1; ++aIx)
      {
        Standard_Real aY0 = aP.Y(), aY1 = aQ.Y();
        if (aDx > 0.0 && aIx0 != aIx1)
        {
          const Standard_Real aX0 = std::max(aP.X(), aXmin + aW * aIx / aNx);
          const Standard_Real aX1 = std::min(aQ.X(), aXmin + aW * (aIx + 1) / aNx);
          aY0 = aP.Y() + (aQ.Y() - aP.Y()) * ((aX0 - aP.X()) / aDx);
          aY1 = aP.Y() + (aQ.Y() - aP.Y()) * ((aX1 - aP.X()) / aDx);
        }
        const Standard_Integer aIy0 = aCellY(std::min(aY0, aY1) - aSlack);
        const Standard_Integer aIy1 = aCellY(std::max(aY0, aY1) + aSlack);
        for (Standard_Integer aIy = aIy0; aIy <= aIy1; ++aIy)
          theOnCell(size_t(aIy) * size_t(aNx) + size_t(aIx));
      }
    };
    std::vector<std::vector<Standard_Integer>> aCells(size_t(aNx) * size_t(aNy));
    for (Standard_Integer anI = 0; anI < aNb; ++anI)
      aForEachCell(theSegments[anI], [&](const size_t theCell) { aCells[theCell].push_back(anI); });
    // Nearly parallel neighbours share many cells: each pair is tested once,
    // from its lower segment, its partners stamped as they are met.
    std::vector<Standard_Integer> aStamp(aNb, -1);
    for (Standard_Integer anI = 0; anI < aNb; ++anI)
    {
      aForEachCell(theSegments[anI], [&](const size_t theCell) {
        const std::vector<Standard_Integer>& aCell = aCells[theCell];
        for (auto anIt = std::upper_bound(aCell.begin(), aCell.end(), anI); anIt != aCell.end(); ++anIt)
        {
          if (aStamp[*anIt] == anI)
            continue;
          aStamp[*anIt] = anI;
          theOnPair(anI, *anIt);
          aNbPairs += 1.0;
        }
      });
      if (aNbPairs > aBudget)
        return false;
    }
    return true;
  }
}

Standard_Integer BRepMesh_WireChecker::Check(const IMeshData_Model& theModel, const Standard_Integer theFace,
                                             std::vector<Standard_Integer>& theBadEdges)
{
  theBadEdges.clear();
  if (theFace < 0 || theFace >= theModel.NbFaces())
    throw Standard_OutOfRange("BRepMesh_WireChecker::Check() - index out of range");
  const IMeshData_Face& aFace = theModel.Faces[theFace];
  quorvane::handle<Geom_Surface> aSurface;
  if (!aFace.Face.IsNull())
    aSurface = BRep_Tool::Surface(aFace.Face);

  Standard_Integer     aStatus = IMeshData_NoError;
  // The face's own bad edges: a model holds the edges of every face, so
  // nothing here may cost the size of the model.
  std::vector<Standard_Integer> aBad;
  std::vector<Segment>          aSegments;
  std::vector<Chain>            aChains(aFace.Wires.size());
  auto aMark = [&](const Standard_Integer theEdge) {
    if (theEdge >= 0 && theEdge < theModel.NbEdges())
      aBad.push_back(theEdge);
  };

  for (size_t aW = 0; aW < aFace.Wires.size(); ++aW)
  {
    const IMeshData_Wire& aWire = aFace.Wires[aW];
    const Standard_Integer aNbUses = std::min(aWire.NbEdges(), Standard_Integer(aWire.Orientations.size()));
    Standard_Integer aPosition = 0;
    // A use without a polygon is reported by the edge's own failure; the
    // wire's closure cannot be judged then.
    Standard_Boolean isComplete = Standard_True;
    for (Standard_Integer aK = 0; aK < aNbUses; ++aK)
    {
      const Standard_Integer anEdge = aWire.Edges[aK];
      if (anEdge < 0 || anEdge >= theModel.NbEdges())
      {
        isComplete = Standard_False;
        continue;
      }
      const TopAbs_Orientation anOri = aWire.Orientations[aK];
      const IMeshData_PCurve*  aUse  = findUse(theModel.Edges[anEdge], theFace, anOri);
      if (aUse == nullptr)
      {
        isComplete = Standard_False;
        continue;
      }
      const Standard_Integer aNbPts = aUse->NbPoints();
      for (Standard_Integer anI = 0; anI + 1 < aNbPts; ++anI)
      {
        const Standard_Boolean isReversed = anOri == TopAbs_REVERSED;
        const gp_Pnt2d& aP = aUse->UV[isReversed ? aNbPts - 1 - anI : anI];
        const gp_Pnt2d& aQ = aUse->UV[isReversed ? aNbPts - 2 - anI : anI + 1];
        if (aP.X() != aQ.X() || aP.Y() != aQ.Y())
          aSegments.push_back({aP, aQ, anEdge, Standard_Integer(aW), aPosition});
        ++aPosition;
      }
    }
    aChains[aW].NbSegments = aPosition;
    aChains[aW].IsClosed   = !aWire.IsInternal && isComplete;
    if (aWire.IsInternal || !isComplete || aNbUses == 0)
      continue;

    for (Standard_Integer aK = 0; aK < aNbUses; ++aK)
    {
      const Standard_Integer aNext = (aK + 1) % aNbUses;
      const IMeshData_Edge& anEdge1 = theModel.Edges[aWire.Edges[aK]];
      const IMeshData_Edge& anEdge2 = theModel.Edges[aWire.Edges[aNext]];
      const TopAbs_Orientation anOri1 = aWire.Orientations[aK], anOri2 = aWire.Orientations[aNext];
      const gp_Pnt2d anEnd   = useEnd(*findUse(anEdge1, theFace, anOri1), anOri1, Standard_True);
      const gp_Pnt2d aStart  = useEnd(*findUse(anEdge2, theFace, anOri2), anOri2, Standard_False);
      TopoDS_Vertex aV1, aV2;
      if (!anEdge1.Edge.IsNull())
        aV1 = TopExp::LastVertex(TopoDS::Edge(anEdge1.Edge.Oriented(anOri1)), Standard_True);
      if (!anEdge2.Edge.IsNull())
        aV2 = TopExp::FirstVertex(TopoDS::Edge(anEdge2.Edge.Oriented(anOri2)), Standard_True);
      Standard_Real aTolerance = Precision::Confusion();
      if (!aV1.IsNull())
        aTolerance = std::max(aTolerance, BRep_Tool::Tolerance(aV1));
      if (!aV2.IsNull())
        aTolerance = std::max(aTolerance, BRep_Tool::Tolerance(aV2));
      if (!isClosedGap(aSurface.get(), anEnd, aStart, aTolerance))
      {
        aStatus |= IMeshData_OpenWire;
        aMark(aWire.Edges[aK]);
        aMark(aWire.Edges[aNext]);
      }
      // Uses that end at two vertices meet only where these touch, whatever
      // their pcurves say; finer polygons cannot close such a gap.
      else if (!aV1.IsNull() && !aV2.IsNull() && !aV1.IsSame(aV2)
               && BRep_Tool::Pnt(aV1).Distance(BRep_Tool::Pnt(aV2))
                    > BRep_Tool::Tolerance(aV1) + BRep_Tool::Tolerance(aV2))
      {
        aStatus |= IMeshData_OpenWire;
      }
    }
  }

  const bool isWalked = forEachNearPair(aSegments, [&](const Standard_Integer theI, const Standard_Integer theJ) {
    const Segment& aS1 = aSegments[theI];
    const Segment& aS2 = aSegments[theJ];
    if (isAdjacent(aS1, aS2, aChains) || !isCrossing(aS1, aS2))
      return;
    aStatus |= IMeshData_SelfIntersectingWire;
    aMark(aS1.Edge);
    aMark(aS2.Edge);
  });
  // Piled segments run over one another.
  if (!isWalked)
    aStatus |= IMeshData_SelfIntersectingWire;

  std::sort(aBad.begin(), aBad.end());
  aBad.erase(std::unique(aBad.begin(), aBad.end()), aBad.end());
  for (const Standard_Integer anEdge : aBad)
  {
    if (!theModel.Edges[anEdge].IsKept)
      theBadEdges.push_back(anEdge);
  }
  return aStatus;
}
