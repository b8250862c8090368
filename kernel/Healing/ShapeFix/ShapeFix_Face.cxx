#include <ShapeFix_Face.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI.hxx>
#include <Geom_Plane.hxx>
#include <ShapeExtend.hxx>
#include <Standard_Failure.hxx>
#include <Geom2d_Line.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Edge.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
  //! Points per edge for the signed area: enough for a circle's area to
  //! keep its sign and order of magnitude, which is all that is decided.
  constexpr int THE_SAMPLES_PER_EDGE = 32;

  //! The pcurve of theEdge (as used in the FORWARD face) with its range;
  //! on a plane an edge without one uses its 3D curve's image.
  quorvane::handle<Geom2d_Curve> pcurveOf(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                         Standard_Real& theFirst, Standard_Real& theLast)
  {
    quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, theFirst, theLast);
    if (!aPCurve.IsNull())
      return aPCurve;
    const quorvane::handle<Geom_Plane> aPlane = quorvane::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(theFace));
    const quorvane::handle<Geom_Curve> aCurve = aPlane.IsNull() ? nullptr : BRep_Tool::Curve(theEdge, theFirst, theLast);
    return aCurve.IsNull() ? nullptr : GeomAPI::To2d(aCurve, aPlane->Pln());
  }

  //! Twice the signed area the wire encloses in (u, v) (counter-clockwise
  //! positive); false when an edge has no curve to follow, a value is not
  //! finite, or the wire does not close in (u, v) (it goes round a period).
  bool signedArea(const TopoDS_Shape& theWire, const TopoDS_Face& theFace, Standard_Real& theArea)
  {
    // Edge by edge (the integral of u dv - v du along each), so the order
    // the edges are stored in does not matter, only their directions.
    theArea = 0.0;
    gp_XY aDisplacement(0.0, 0.0);
    Standard_Real aSize = 0.0;
    bool hasEdge = false;
    gp_Pnt2d anOrigin;
    for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
    {
      if (anIt.Value().ShapeType() != TopAbs_EDGE)
        continue;
      const TopoDS_Edge& anEdge = TopoDS::Edge(anIt.Value());
      Standard_Real aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom2d_Curve> aPCurve = pcurveOf(anEdge, theFace, aFirst, aLast);
      if (aPCurve.IsNull())
        return false;
      const bool isReversed = anEdge.Orientation() == TopAbs_REVERSED;
      gp_Pnt2d aPrev = aPCurve->Value(isReversed ? aLast : aFirst);
      if (!hasEdge)
        anOrigin = aPrev;
      hasEdge = true;
      const gp_Pnt2d aStart = aPrev;
      for (int k = 1; k <= THE_SAMPLES_PER_EDGE; ++k)
      {
        const Standard_Real aS = Standard_Real(k) / THE_SAMPLES_PER_EDGE;
        const gp_Pnt2d aNext =
          aPCurve->Value(isReversed ? aLast - (aLast - aFirst) * aS : aFirst + (aLast - aFirst) * aS);
        theArea += aPrev.X() * aNext.Y() - aNext.X() * aPrev.Y();
        aSize = std::max(aSize, aNext.Distance(anOrigin));
        aPrev = aNext;
      }
      aDisplacement += aPrev.XY() - aStart.XY();
    }
    // A wire round a period adds up to a whole period, not to nothing.
    return hasEdge && std::isfinite(theArea) && aDisplacement.Modulus() <= 1.0e-3 * aSize;
  }

  //! The seam of theFace from theLow at (theU1, theV1) up to theHigh at
  //! (theU2, theV2): going up at the period's end, coming down at its
  //! start. Along an iso-line of u its 3D curve is that iso-line; slanted,
  //! it is built from the pcurve.
  TopoDS_Edge seamEdge(const quorvane::handle<Geom_Surface>& theSurface, const TopoDS_Face& theFace,
                       const Standard_Real theU1, const Standard_Real theV1, const Standard_Real theU2,
                       const Standard_Real theV2, const Standard_Real thePeriod, const TopoDS_Vertex& theLow,
                       const TopoDS_Vertex& theHigh, const Standard_Real theTol)
  {
    BRep_Builder aBuilder;
    TopoDS_Edge aSeam;
    const gp_Vec2d aRun(theU2 - theU1, theV2 - theV1);
    const bool isIso = theU1 == theU2;
    Standard_Real aFirst = theV1, aLast = theV2;
    gp_Pnt2d anOrigin(theU1, 0.0);
    gp_Dir2d aDir(0.0, 1.0);
    if (isIso)
    {
      aBuilder.MakeEdge(aSeam, theSurface->UIso(theU1), theTol);
    }
    else
    {
      aBuilder.MakeEdge(aSeam);
      aBuilder.UpdateEdge(aSeam, theTol);
      anOrigin.SetCoord(theU1, theV1);
      aDir = gp_Dir2d(aRun);
      aFirst = 0.0;
      aLast = aRun.Magnitude();
    }
    aBuilder.Add(aSeam, theLow.Oriented(TopAbs_FORWARD));
    aBuilder.Add(aSeam, theHigh.Oriented(TopAbs_REVERSED));
    aBuilder.UpdateEdge(aSeam, new Geom2d_Line(anOrigin.Translated(gp_Vec2d(thePeriod, 0.0)), aDir),
                        new Geom2d_Line(anOrigin, aDir), theFace, theTol);
    aBuilder.Range(aSeam, theFace, aFirst, aLast);
    if (!isIso)
    {
      aBuilder.Range(aSeam, aFirst, aLast);
      if (!ShapeBuild_Edge::BuildCurve3d(aSeam))
        throw Standard_Failure("ShapeFix_Face: no 3D curve for a slanted seam");
    }
    else
    {
      aBuilder.Range(aSeam, aFirst, aLast);
    }
    return aSeam;
  }

  //! Whether theData holds theWire's edges in their stored order (up to
  //! where the cycle starts).
  bool isStoredOrder(const TopoDS_Wire& theWire, const quorvane::handle<ShapeExtend_WireData>& theData)
  {
    std::vector<TopoDS_Shape> aStored;
    for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
      if (anIt.Value().Orientation() == TopAbs_FORWARD || anIt.Value().Orientation() == TopAbs_REVERSED)
        aStored.push_back(anIt.Value());
    // A reversed wire runs from its last edge.
    if (theWire.Orientation() == TopAbs_REVERSED)
      std::reverse(aStored.begin(), aStored.end());
    const size_t aNb = aStored.size();
    if (aNb != size_t(theData->NbEdges()))
      return false;
    if (aNb == 0)
      return true;
    size_t aShift = 0;
    while (aShift < aNb && !aStored[aShift].IsEqual(theData->Edge(1)))
      ++aShift;
    for (size_t i = 0; i < aNb; ++i)
      if (aShift == aNb || !aStored[(i + aShift) % aNb].IsEqual(theData->Edge(Standard_Integer(i) + 1)))
        return false;
    return true;
  }

  //! The INTERNAL and EXTERNAL edges of theWire (as they sit in it): the
  //! wire fixes work on its boundary only, a rebuilt wire takes them back.
  std::vector<TopoDS_Shape> innerEdges(const TopoDS_Shape& theWire)
  {
    std::vector<TopoDS_Shape> anInner;
    for (TopoDS_Iterator anIt(theWire, Standard_False); anIt.More(); anIt.Next())
      if (anIt.Value().Orientation() != TopAbs_FORWARD && anIt.Value().Orientation() != TopAbs_REVERSED)
        anInner.push_back(anIt.Value());
    return anInner;
  }

  TopoDS_Wire withInnerEdges(TopoDS_Wire theWire, const std::vector<TopoDS_Shape>& theInner)
  {
    BRep_Builder aBuilder;
    for (const TopoDS_Shape& anEdge : theInner)
      aBuilder.Add(theWire, anEdge);
    return theWire;
  }

  //! theData cut where consecutive edges do not share a vertex, when every
  //! piece closes on itself (two circles in one wire); otherwise nothing.
  std::vector<TopoDS_Wire> closedLoops(const quorvane::handle<ShapeExtend_WireData>& theData)
  {
    const Standard_Integer aNb = theData->NbEdges();
    std::vector<Standard_Integer> aStarts;
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      const TopoDS_Vertex aEnd = ShapeAnalysis_Edge::LastVertex(theData->Edge(i == 1 ? aNb : i - 1));
      if (aEnd.IsNull() || !aEnd.IsSame(ShapeAnalysis_Edge::FirstVertex(theData->Edge(i))))
        aStarts.push_back(i);
    }
    if (aStarts.size() < 2)
      return {};
    std::vector<TopoDS_Wire> aLoops;
    for (size_t k = 0; k < aStarts.size(); ++k)
    {
      const Standard_Integer aFrom = aStarts[k];
      const Standard_Integer aTo = k + 1 < aStarts.size() ? aStarts[k + 1] - 1 : aStarts[0] - 1 + aNb;
      const auto anEdge = [&](const Standard_Integer i) { return theData->Edge((i - 1) % aNb + 1); };
      const TopoDS_Vertex aStart = ShapeAnalysis_Edge::FirstVertex(anEdge(aFrom));
      if (aStart.IsNull() || !aStart.IsSame(ShapeAnalysis_Edge::LastVertex(anEdge(aTo))))
        return {};
      quorvane::handle<ShapeExtend_WireData> aLoop = new ShapeExtend_WireData();
      for (Standard_Integer i = aFrom; i <= aTo; ++i)
        aLoop->Add(anEdge(i));
      aLoops.push_back(aLoop->Wire());
    }
    return aLoops;
  }
}

void ShapeFix_Face::replaceFace(const std::vector<TopoDS_Shape>& theChildren)
{
  // Children are added as they sit in the face: to an unplaced copy.
  TopoDS_Face aNew = TopoDS::Face(myFace.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD).EmptyCopied());
  aNew.Free(Standard_True);
  BRep_Builder aBuilder;
  for (const TopoDS_Shape& aChild : theChildren)
    aBuilder.Add(aNew, aChild);
  aNew.Location(myFace.Location());
  aNew.Orientation(myFace.Orientation());
  if (!myContext.IsNull())
    myContext->Replace(myFace, aNew);
  myFace = aNew;
}

void ShapeFix_Face::Init(const TopoDS_Face& theFace)
{
  myFace = theFace;
  myStatus = 0;
}

void ShapeFix_Face::SetPrecision(const Standard_Real thePrec)
{
  myPrecision = thePrec > 0.0 ? thePrec : 1.0e-7;
}

void ShapeFix_Face::SetMaxTolerance(const Standard_Real theMaxTol)
{
  if (theMaxTol > 0.0 && std::isfinite(theMaxTol))
    myMaxTol = theMaxTol;
}

Standard_Boolean ShapeFix_Face::FixOrientation()
{
  myStatus = 0;
  if (myFace.IsNull() || BRep_Tool::Surface(myFace).IsNull())
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
  try
  {
    // The wires as stored in the face: orientation is about the surface's
    // own (u, v), the face's orientation composes on top.
    const TopoDS_Face aForward = TopoDS::Face(myFace.Oriented(TopAbs_FORWARD));
    struct WireArea
    {
      TopoDS_Shape Wire;
      Standard_Real Area;
      bool IsKnown;
    };
    std::vector<WireArea> aWires;
    std::vector<TopoDS_Shape> anOthers;
    for (TopoDS_Iterator anIt(aForward, Standard_False, Standard_False); anIt.More(); anIt.Next())
    {
      if (anIt.Value().ShapeType() != TopAbs_WIRE)
      {
        anOthers.push_back(anIt.Value());
        continue;
      }
      WireArea anEntry{anIt.Value(), 0.0, false};
      // Placed as the face is, so that its edges find their pcurves.
      anEntry.IsKnown = signedArea(anIt.Value().Moved(aForward.Location()), aForward, anEntry.Area);
      aWires.push_back(anEntry);
    }
    // The outer wire encloses the largest region; the others are holes.
    int anOuter = -1;
    for (size_t i = 0; i < aWires.size(); ++i)
      if (aWires[i].IsKnown && (anOuter < 0 || std::fabs(aWires[i].Area) > std::fabs(aWires[anOuter].Area)))
        anOuter = static_cast<int>(i);
    bool isChanged = false;
    for (size_t i = 0; i < aWires.size(); ++i)
    {
      if (!aWires[i].IsKnown || aWires[i].Area == 0.0)
        continue;
      const bool isOuter = static_cast<int>(i) == anOuter;
      if ((aWires[i].Area > 0.0) != isOuter)
      {
        aWires[i].Wire.Reverse();
        isChanged = true;
      }
    }
    if (!isChanged)
      return Standard_False;
    std::vector<TopoDS_Shape> aChildren;
    for (const WireArea& aWire : aWires)
      aChildren.push_back(aWire.Wire);
    aChildren.insert(aChildren.end(), anOthers.begin(), anOthers.end());
    replaceFace(aChildren);
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
    return Standard_True;
  }
  catch (const Standard_Failure&)
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
}

Standard_Boolean ShapeFix_Face::FixMissingSeam()
{
  myStatus = 0;
  const quorvane::handle<Geom_Surface> aSurface = myFace.IsNull() ? nullptr : BRep_Tool::Surface(myFace);
  if (!aSurface.IsNull() && !aSurface->IsUPeriodic() && aSurface->IsVPeriodic())
    return joinRoundVPeriod(aSurface);
  if (aSurface.IsNull() || !aSurface->IsUPeriodic())
    return Standard_False;
  const TopoDS_Face aForward = TopoDS::Face(myFace.Oriented(TopAbs_FORWARD));
  const TopLoc_Location anInverse = aForward.Location().Inverted();
  std::vector<TopoDS_Shape> aKept;
  std::vector<quorvane::handle<ShapeExtend_WireData>> aRound;
  for (TopoDS_Iterator anIt(aForward.Located(TopLoc_Location()), Standard_False, Standard_False); anIt.More();
       anIt.Next())
  {
    Standard_Real anArea = 0.0;
    const TopoDS_Shape aPlaced = anIt.Value().Moved(aForward.Location());
    if (anIt.Value().ShapeType() == TopAbs_WIRE && !signedArea(aPlaced, aForward, anArea))
      aRound.push_back(new ShapeExtend_WireData(TopoDS::Wire(aPlaced)));
    else
      aKept.push_back(anIt.Value());
  }
  if (aRound.empty())
    return Standard_False;
  // Two wires round the period, one above the other: joined by a seam
  // along the u of the lower one's start.
  const Standard_Real aPeriod = aSurface->UPeriod();
  struct Round
  {
    quorvane::handle<ShapeExtend_WireData> Data;
    Standard_Real V = 0.0, DeltaU = 0.0;
  };
  std::vector<Round> aWires;
  for (const quorvane::handle<ShapeExtend_WireData>& aData : aRound)
  {
    Round aR{aData};
    for (Standard_Integer i = 1; i <= aData->NbEdges(); ++i)
    {
      Standard_Real aF, aL;
      const TopoDS_Edge anEdge = aData->Edge(i);
      const quorvane::handle<Geom2d_Curve> aPC = BRep_Tool::CurveOnSurface(anEdge, aForward, aF, aL);
      if (aPC.IsNull())
      {
        myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
        return Standard_False;
      }
      const bool isRev = anEdge.Orientation() == TopAbs_REVERSED;
      aR.DeltaU += aPC->Value(isRev ? aF : aL).X() - aPC->Value(isRev ? aL : aF).X();
      aR.V += aPC->Value(0.5 * (aF + aL)).Y() / aData->NbEdges();
    }
    aWires.push_back(aR);
  }
  if (aWires.size() == 1)
    return closeAtPole(aKept, aWires[0].Data, aWires[0].DeltaU, aWires[0].V);
  if (aWires.size() != 2)
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
  if (aWires[0].V > aWires[1].V)
    std::swap(aWires[0], aWires[1]);
  // On a surface closed in v too (a torus), a lower wire running back and
  // an upper one running on bound the face the other way round the v
  // period: the lower wire moves up by a period and the two change places.
  if (aSurface->IsVPeriodic() && aWires[0].DeltaU < 0.0 && aWires[1].DeltaU > 0.0)
  {
    for (Standard_Integer i = 1; i <= aWires[0].Data->NbEdges(); ++i)
      ShapeFix_Edge::ShiftPCurve(aWires[0].Data->Edge(i), aForward, gp_Vec2d(0.0, aSurface->VPeriod()));
    aWires[0].V += aSurface->VPeriod();
    std::swap(aWires[0], aWires[1]);
  }
  // The lower wire runs towards increasing u, the upper one back.
  if (aWires[0].DeltaU < 0.0)
    aWires[0].Data->Reverse();
  if (aWires[1].DeltaU > 0.0)
    aWires[1].Data->Reverse();
  const auto startUV = [&](const quorvane::handle<ShapeExtend_WireData>& theData, const Standard_Integer theNum) {
    Standard_Real aF, aL;
    const TopoDS_Edge anEdge = theData->Edge(theNum);
    const quorvane::handle<Geom2d_Curve> aPC = BRep_Tool::CurveOnSurface(anEdge, aForward, aF, aL);
    return aPC->Value(anEdge.Orientation() == TopAbs_REVERSED ? aL : aF);
  };
  const gp_Pnt2d aLow = startUV(aWires[0].Data, 1);
  // The upper wire must pass a vertex at the same u (modulo the period).
  Standard_Integer aStartHigh = 0;
  for (Standard_Integer i = 1; i <= aWires[1].Data->NbEdges() && aStartHigh == 0; ++i)
  {
    const Standard_Real aDu = startUV(aWires[1].Data, i).X() - aLow.X();
    if (std::abs(aDu - aPeriod * std::round(aDu / aPeriod)) <= myPrecision)
      aStartHigh = i;
  }
  if (aStartHigh == 0 && !myToJoinStarts)
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
  if (aStartHigh > 1)
    aWires[1].Data->SetLast(aStartHigh - 1);
  // Without a common u the seam runs to the upper wire's start, taken
  // within half a period of the lower one's.
  const gp_Pnt2d aHigh = startUV(aWires[1].Data, 1);
  const Standard_Real aShift = aHigh.X() - aLow.X();
  const Standard_Real aU2 = aStartHigh == 0 ? aLow.X() + aShift - aPeriod * std::round(aShift / aPeriod) : aLow.X();
  // The seam comes back down along the period's start (aU2) from where
  // the upper wire ends, so that wire starts a period on, at aU2 + period:
  // its pcurves move there by whole periods when they lie elsewhere (two
  // starts half a turn apart may take the seam either way).
  if (aStartHigh == 0)
  {
    const Standard_Real aMove = aU2 + aPeriod - aHigh.X();
    if (std::abs(aMove) > myPrecision)
      for (Standard_Integer i = 1; i <= aWires[1].Data->NbEdges(); ++i)
        ShapeFix_Edge::ShiftPCurve(aWires[1].Data->Edge(i), aForward, gp_Vec2d(aMove, 0.0));
  }
  const Standard_Real aV1 = aLow.Y(), aV2 = aHigh.Y();
  const TopoDS_Vertex aVLow = ShapeAnalysis_Edge::FirstVertex(aWires[0].Data->Edge(1));
  const TopoDS_Vertex aVHigh = ShapeAnalysis_Edge::FirstVertex(aWires[1].Data->Edge(1));
  const Standard_Real aTol = std::max({myPrecision, BRep_Tool::Tolerance(aVLow), BRep_Tool::Tolerance(aVHigh)});
  return joinBySeam(aKept, aWires[0].Data, aWires[1].Data, anInverse, [&]() {
    return seamEdge(aSurface, aForward, aLow.X(), aV1, aU2, aV2, aPeriod, aVLow, aVHigh, aTol);
  });
}

Standard_Boolean ShapeFix_Face::joinBySeam(std::vector<TopoDS_Shape>& theKept,
                                           const quorvane::handle<ShapeExtend_WireData>& theLower,
                                           const quorvane::handle<ShapeExtend_WireData>& theUpper,
                                           const TopLoc_Location& theInverse,
                                           const std::function<TopoDS_Edge()>& theMakeSeam)
{
  try
  {
    const TopoDS_Edge aSeam = theMakeSeam();
    quorvane::handle<ShapeExtend_WireData> aJoined = new ShapeExtend_WireData();
    aJoined->Add(theLower->Wire());
    aJoined->Add(aSeam);
    aJoined->Add(theUpper->Wire());
    aJoined->Add(TopoDS::Edge(aSeam.Reversed()));
    theKept.insert(theKept.begin(), aJoined->Wire().Moved(theInverse));
    replaceFace(theKept);
  }
  catch (const Standard_Failure&)
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
  myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
  return Standard_True;
}

Standard_Boolean ShapeFix_Face::joinRoundVPeriod(const quorvane::handle<Geom_Surface>& theSurface)
{
  const TopoDS_Face aForward = TopoDS::Face(myFace.Oriented(TopAbs_FORWARD));
  const TopLoc_Location anInverse = aForward.Location().Inverted();
  std::vector<TopoDS_Shape> aKept;
  struct Round
  {
    quorvane::handle<ShapeExtend_WireData> Data;
    Standard_Real U = 0.0, DeltaV = 0.0;
  };
  std::vector<Round> aWires;
  for (TopoDS_Iterator anIt(aForward.Located(TopLoc_Location()), Standard_False, Standard_False); anIt.More();
       anIt.Next())
  {
    Standard_Real anArea = 0.0;
    const TopoDS_Shape aPlaced = anIt.Value().Moved(aForward.Location());
    if (anIt.Value().ShapeType() != TopAbs_WIRE || signedArea(aPlaced, aForward, anArea))
    {
      aKept.push_back(anIt.Value());
      continue;
    }
    Round aR{new ShapeExtend_WireData(TopoDS::Wire(aPlaced))};
    for (Standard_Integer i = 1; i <= aR.Data->NbEdges(); ++i)
    {
      Standard_Real aF, aL;
      const TopoDS_Edge anEdge = aR.Data->Edge(i);
      const quorvane::handle<Geom2d_Curve> aPC = BRep_Tool::CurveOnSurface(anEdge, aForward, aF, aL);
      if (aPC.IsNull())
      {
        myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
        return Standard_False;
      }
      const bool isRev = anEdge.Orientation() == TopAbs_REVERSED;
      aR.DeltaV += aPC->Value(isRev ? aF : aL).Y() - aPC->Value(isRev ? aL : aF).Y();
      aR.U += aPC->Value(0.5 * (aF + aL)).X() / aR.Data->NbEdges();
    }
    aWires.push_back(aR);
  }
  if (aWires.empty())
    return Standard_False;
  // Only a band between two wires round the period is closed here.
  if (aWires.size() != 2)
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
  if (aWires[0].U > aWires[1].U)
    std::swap(aWires[0], aWires[1]);
  // The face lies left of its wires: the wire of the lower u runs towards
  // decreasing v, the upper one towards increasing v.
  if (aWires[0].DeltaV > 0.0)
    aWires[0].Data->Reverse();
  if (aWires[1].DeltaV < 0.0)
    aWires[1].Data->Reverse();
  const auto startUV = [&](const quorvane::handle<ShapeExtend_WireData>& theData, const Standard_Integer theNum) {
    Standard_Real aF, aL;
    const TopoDS_Edge anEdge = theData->Edge(theNum);
    const quorvane::handle<Geom2d_Curve> aPC = BRep_Tool::CurveOnSurface(anEdge, aForward, aF, aL);
    return aPC->Value(anEdge.Orientation() == TopAbs_REVERSED ? aL : aF);
  };
  const Standard_Real aPeriod = theSurface->VPeriod();
  const gp_Pnt2d aLow = startUV(aWires[0].Data, 1);
  // The upper wire must pass a vertex at the same v (modulo the period).
  Standard_Integer aStartHigh = 0;
  for (Standard_Integer i = 1; i <= aWires[1].Data->NbEdges() && aStartHigh == 0; ++i)
  {
    const Standard_Real aDv = startUV(aWires[1].Data, i).Y() - aLow.Y();
    if (std::abs(aDv - aPeriod * std::round(aDv / aPeriod)) <= myPrecision)
      aStartHigh = i;
  }
  if (aStartHigh == 0)
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
  if (aStartHigh > 1)
    aWires[1].Data->SetLast(aStartHigh - 1);
  // The lower wire comes down a period from aLow; the seam crosses there
  // to the upper wire, which climbs back up the period: its pcurves move
  // by whole periods to start where the seam ends.
  const Standard_Real aVSeam = aLow.Y() - aPeriod;
  const gp_Pnt2d aHigh = startUV(aWires[1].Data, 1);
  const Standard_Real aMove = aVSeam - aHigh.Y();
  if (std::abs(aMove) > myPrecision)
    for (Standard_Integer i = 1; i <= aWires[1].Data->NbEdges(); ++i)
      ShapeFix_Edge::ShiftPCurve(aWires[1].Data->Edge(i), aForward, gp_Vec2d(0.0, aMove));
  const TopoDS_Vertex aVLow = ShapeAnalysis_Edge::FirstVertex(aWires[0].Data->Edge(1));
  const TopoDS_Vertex aVHigh = ShapeAnalysis_Edge::FirstVertex(aWires[1].Data->Edge(1));
  const Standard_Real aTol = std::max({myPrecision, BRep_Tool::Tolerance(aVLow), BRep_Tool::Tolerance(aVHigh)});
  return joinBySeam(aKept, aWires[0].Data, aWires[1].Data, anInverse, [&]() {
    // Along the iso-line of v from the lower wire to the upper one: at
    // the period's start going across, at its end coming back.
    BRep_Builder aBuilder;
    TopoDS_Edge aSeam;
    aBuilder.MakeEdge(aSeam, theSurface->VIso(aVSeam), aTol);
    aBuilder.Add(aSeam, aVLow.Oriented(TopAbs_FORWARD));
    aBuilder.Add(aSeam, aVHigh.Oriented(TopAbs_REVERSED));
    const gp_Dir2d anAcross(1.0, 0.0);
    aBuilder.UpdateEdge(aSeam, new Geom2d_Line(gp_Pnt2d(0.0, aVSeam), anAcross),
                        new Geom2d_Line(gp_Pnt2d(0.0, aVSeam + aPeriod), anAcross), aForward, aTol);
    aBuilder.Range(aSeam, aForward, aLow.X(), aHigh.X());
    aBuilder.Range(aSeam, aLow.X(), aHigh.X());
    return aSeam;
  });
}

Standard_Boolean ShapeFix_Face::closeAtPole(std::vector<TopoDS_Shape>& theKept,
                                            const quorvane::handle<ShapeExtend_WireData>& theRound,
                                            const Standard_Real theDeltaU, const Standard_Real theV)
{
  // The face lies left of its wire: above it in v when the wire runs
  // towards increasing u. Bounded on that side by the surface's pole (a
  // cone's apex, a sphere's pole), the wire closes through a seam up to
  // the pole and the degenerated edge along it.
  const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(myFace);
  const TopoDS_Face aForward = TopoDS::Face(myFace.Oriented(TopAbs_FORWARD));
  const Standard_Real aPeriod = aSurface->UPeriod();
  if (std::abs(std::abs(theDeltaU) - aPeriod) > 1.0e-6 * aPeriod)
  {
    // Not once round: pcurves out of step, which no seam mends.
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
  const bool isAbove = theDeltaU > 0.0;
  const quorvane::handle<ShapeAnalysis_Surface> anAnalysis = new ShapeAnalysis_Surface(aSurface);
  bool isFound = false;
  Standard_Real aPoleV = 0.0, anExtent = 0.0;
  gp_Pnt aPolePoint;
  for (Standard_Integer i = 1; i <= anAnalysis->NbSingularities(myPrecision); ++i)
  {
    Standard_Real aPreci = 0.0, aFirstPar = 0.0, aLastPar = 0.0;
    gp_Pnt aPoint;
    gp_Pnt2d aFirst, aLast;
    Standard_Boolean isUIso = Standard_False;
    if (!anAnalysis->Singularity(i, aPreci, aPoint, aFirst, aLast, aFirstPar, aLastPar, isUIso) || isUIso)
      continue;
    // The nearest pole on the face's side.
    const Standard_Real aV = aFirst.Y();
    if ((aV > theV) != isAbove)
      continue;
    if (!isFound || std::abs(aV - theV) < std::abs(aPoleV - theV))
    {
      isFound = true;
      aPoleV = aV;
      anExtent = aPreci;
      aPolePoint = aPoint;
    }
  }
  if (!isFound)
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
  const TopoDS_Edge aFirstEdge = theRound->Edge(1);
  Standard_Real aF = 0.0, aL = 0.0;
  const quorvane::handle<Geom2d_Curve> aPC = BRep_Tool::CurveOnSurface(aFirstEdge, aForward, aF, aL);
  const gp_Pnt2d aStart = aPC->Value(aFirstEdge.Orientation() == TopAbs_REVERSED ? aL : aF);
  const TopoDS_Vertex aRoundVertex = ShapeAnalysis_Edge::FirstVertex(aFirstEdge);
  if (aRoundVertex.IsNull())
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
  try
  {
    BRep_Builder aBuilder;
    TopoDS_Vertex aPole;
    aBuilder.MakeVertex(aPole, aPolePoint, std::max(myPrecision, anExtent));
    // The seam runs up in v: along the period's end from the wire to a
    // pole above, along its start from a pole below up to the wire.
    const Standard_Real aSeamU = isAbove ? aStart.X() : aStart.X() - aPeriod;
    const Standard_Real aV1 = isAbove ? aStart.Y() : aPoleV, aV2 = isAbove ? aPoleV : aStart.Y();
    const TopoDS_Vertex aLow = isAbove ? aRoundVertex : aPole, aHigh = isAbove ? aPole : aRoundVertex;
    const Standard_Real aTol = std::max({myPrecision, BRep_Tool::Tolerance(aLow), BRep_Tool::Tolerance(aHigh)});
    const TopoDS_Edge aSeam = seamEdge(aSurface, aForward, aSeamU, aV1, aSeamU, aV2, aPeriod, aLow, aHigh, aTol);
    // Along the pole back against the wire's direction.
    TopoDS_Edge aDegenerated;
    aBuilder.MakeEdge(aDegenerated);
    const Standard_Real aFrom = isAbove ? aStart.X() + aPeriod : aStart.X() - aPeriod;
    aBuilder.UpdateEdge(aDegenerated, new Geom2d_Line(gp_Pnt2d(aFrom, aPoleV), gp_Dir2d(isAbove ? -1.0 : 1.0, 0.0)),
                        aForward, BRep_Tool::Tolerance(aPole));
    aBuilder.Add(aDegenerated, aPole.Oriented(TopAbs_FORWARD));
    aBuilder.Add(aDegenerated, aPole.Oriented(TopAbs_REVERSED));
    aBuilder.Range(aDegenerated, 0.0, aPeriod);
    aBuilder.Degenerated(aDegenerated, Standard_True);
    quorvane::handle<ShapeExtend_WireData> aJoined = new ShapeExtend_WireData();
    aJoined->Add(theRound->Wire());
    if (isAbove)
    {
      aJoined->Add(aSeam);
      aJoined->Add(aDegenerated);
      aJoined->Add(TopoDS::Edge(aSeam.Reversed()));
    }
    else
    {
      aJoined->Add(TopoDS::Edge(aSeam.Reversed()));
      aJoined->Add(aDegenerated);
      aJoined->Add(aSeam);
    }
    theKept.insert(theKept.begin(), aJoined->Wire().Moved(aForward.Location().Inverted()));
    replaceFace(theKept);
  }
  catch (const Standard_Failure&)
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
  myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
  return Standard_True;
}

Standard_Boolean ShapeFix_Face::Perform()
{
  Standard_Integer aWord = 0;
  if (myFace.IsNull() || BRep_Tool::Surface(myFace).IsNull())
  {
    myStatus = ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
  try
  {
    const TopoDS_Face aForward = TopoDS::Face(myFace.Oriented(TopAbs_FORWARD));
    const TopLoc_Location anInverse = aForward.Location().Inverted();
    std::vector<TopoDS_Shape> aChildren;
    bool isChanged = false;
    for (TopoDS_Iterator anIt(aForward.Located(TopLoc_Location()), Standard_False, Standard_False); anIt.More();
         anIt.Next())
    {
      if (anIt.Value().ShapeType() != TopAbs_WIRE)
      {
        aChildren.push_back(anIt.Value());
        continue;
      }
      ShapeFix_Wire aFix(TopoDS::Wire(anIt.Value().Moved(aForward.Location())), aForward, myPrecision);
      aFix.SetContext(myContext);
      aFix.SetMaxTolerance(myMaxTol);
      aFix.SetReparametrize(myToReparametrize);
      bool isFixed = aFix.FixEdgeCurves();
      isFixed = aFix.FixReorder() || isFixed;
      isFixed = aFix.FixShifted() || isFixed;
      isFixed = aFix.FixSmall() || isFixed;
      // Edges in chain order belong together: their gap closes up to the
      // maximum tolerance. Without an order, or in a wire of closed loops
      // (the circles of a cylinder without its seam), only joints within
      // the precision are made.
      const bool isChained = !aFix.StatusReorder(ShapeExtend_FAIL) && closedLoops(aFix.WireData()).empty();
      isFixed = aFix.FixConnected(isChained ? myMaxTol : -1.0) || isFixed;
      isFixed = aFix.FixDegenerated() || isFixed;
      const std::vector<TopoDS_Shape> anInner = innerEdges(anIt.Value().Moved(aForward.Location()));
      const std::vector<TopoDS_Wire> aLoops = closedLoops(aFix.WireData());
      if (!aLoops.empty())
      {
        for (size_t k = 0; k < aLoops.size(); ++k)
          aChildren.push_back(
            (k == 0 ? withInnerEdges(aLoops[k], anInner) : aLoops[k]).Moved(anInverse));
        isChanged = true;
        aWord |= ShapeExtend::EncodeStatus(ShapeExtend_DONE2);
        continue;
      }
      // Curves added in place leave the wire itself as it was; the wire
      // data loaded in chain order may already differ from the stored one.
      const bool isRebuilt = aFix.StatusReorder(ShapeExtend_DONE) || aFix.StatusSmall(ShapeExtend_DONE)
                             || aFix.StatusConnected(ShapeExtend_DONE) || aFix.StatusDegenerated(ShapeExtend_DONE)
                             || !isStoredOrder(TopoDS::Wire(anIt.Value().Moved(aForward.Location())), aFix.WireData());
      aChildren.push_back(isRebuilt ? withInnerEdges(aFix.Wire(), anInner).Moved(anInverse) : anIt.Value());
      isChanged = isChanged || isRebuilt;
      if (isFixed || isRebuilt)
        aWord |= ShapeExtend::EncodeStatus(ShapeExtend_DONE2);
    }
    if (isChanged)
      replaceFace(aChildren);
    if (FixMissingSeam())
      aWord |= ShapeExtend::EncodeStatus(ShapeExtend_DONE3);
    aWord |= myStatus & ShapeExtend::EncodeStatus(ShapeExtend_FAIL);
    if (FixOrientation())
      aWord |= ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
    aWord |= myStatus & ShapeExtend::EncodeStatus(ShapeExtend_FAIL);
  }
  catch (const Standard_Failure&)
  {
    aWord |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
  }
  myStatus = aWord;
  return Status(ShapeExtend_DONE);
}

Standard_Boolean ShapeFix_Face::Status(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatus, theStatus);
}
