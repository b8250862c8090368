#include <IntTools_FClass2d.hxx>

#include <BRep_Tool.hxx>
#include <GeomAPI.hxx>
#include <GeomInt_Golden.pxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
  //! Caps of the polygons: points per edge, and per face (shared among its
  //! edges, each keeping at least a few), and slabs of the index.
  constexpr Standard_Integer THE_MAX_EDGE_POINTS = 4096;
  constexpr Standard_Integer THE_MAX_FACE_POINTS = 1 << 20;
  constexpr Standard_Integer THE_MIN_EDGE_POINTS = 16;
  constexpr Standard_Integer THE_MAX_SLABS = 4096;
  //! The chords keep within this part of the tolerance of their curve where the caps allow.
  constexpr Standard_Real THE_DEFLECTION_PART = 0.25;

  //! One chord of a wire's polygon, walked from A to B.
  struct Chord
  {
    gp_XY A, B;
    Standard_Real T0 = 0.0, T1 = 0.0; //!< the curve parameters at A and B
    Standard_Integer Curve = -1;      //!< index of the curve; -1 for a chord of its own (line, closing path)
    Standard_Real Deflection = 0.0;   //!< how far the curve strays from the chord, in (u, v)
    Standard_Boolean IsBoundary = Standard_True; //!< false on the paths that close wires around a period
    gp_XY Shift;                     //!< whole periods added to the curve's points
    Standard_Integer Loop = 0;       //!< the loop of chords it belongs to
  };

  //! theD less the whole periods it holds (a direction without period keeps it).
  Standard_Real reduced(const Standard_Real theD, const Standard_Real thePeriod)
  {
    return thePeriod > 0.0 ? theD - thePeriod * std::round(theD / thePeriod) : theD;
  }

  //! The edges of a wire (each its chords in walking order) joined into
  //! loops: each next edge is the one that starts nearest the loop's end,
  //! moved by whole periods onto it (curves on periodic surfaces may lie a
  //! period apart), an edge in place winning within theTol; a loop ends where
  //! its start is nearer than any edge left. Wires of many edges are taken
  //! in their order.
  std::vector<std::vector<Chord>> chainEdges(const std::vector<std::vector<Chord>>& theEdges,
                                             const Standard_Real theUPeriod, const Standard_Real theVPeriod,
                                             const Standard_Real theTol)
  {
    const auto aReduced = [&](const gp_XY& theD) {
      return gp_XY(reduced(theD.X(), theUPeriod), reduced(theD.Y(), theVPeriod));
    };
    const Standard_Boolean isSearching = theEdges.size() <= 4096;
    std::vector<std::vector<Chord>> aLoops;
    std::vector<char> isUsed(theEdges.size(), 0);
    for (size_t aSeed = 0; aSeed < theEdges.size(); ++aSeed)
    {
      if (isUsed[aSeed])
        continue;
      isUsed[aSeed] = 1;
      std::vector<Chord> aLoop = theEdges[aSeed];
      const gp_XY aLoopStart = aLoop.front().A;
      for (size_t aNextInOrder = aSeed + 1;;)
      {
        const gp_XY anEnd = aLoop.back().B;
        Standard_Real aBestScore = RealLast();
        size_t aBest = theEdges.size();
        gp_XY aBestShift;
        // The next edge in order first: when it joins in place, no search is needed.
        const Standard_Boolean isNextInPlace =
          aNextInOrder < theEdges.size() && !isUsed[aNextInOrder]
          && (theEdges[aNextInOrder].front().A - anEnd).Modulus() <= theTol;
        for (size_t e = isSearching && !isNextInPlace ? 0 : aNextInOrder; e < theEdges.size(); ++e)
        {
          if (isUsed[e])
            continue;
          const gp_XY aGap = theEdges[e].front().A - anEnd;
          const gp_XY aLeft = aReduced(aGap);
          const gp_XY aShift = aGap - aLeft;
          const Standard_Real aScore = aLeft.Modulus() + (aShift.Modulus() > 0.0 ? theTol : 0.0);
          if (aScore < aBestScore)
          {
            aBestScore = aScore;
            aBest = e;
            aBestShift = aShift;
          }
          if (!isSearching || isNextInPlace)
            break;
        }
        if (aBest == theEdges.size() || aReduced(aLoopStart - anEnd).Modulus() <= aBestScore)
          break;
        isUsed[aBest] = 1;
        aNextInOrder = aBest + 1;
        for (Chord aChord : theEdges[aBest])
        {
          aChord.A -= aBestShift;
          aChord.B -= aBestShift;
          aChord.Shift -= aBestShift;
          aLoop.push_back(aChord);
        }
      }
      aLoops.push_back(std::move(aLoop));
    }
    return aLoops;
  }

  //! The slab of theV among theNb slabs from theV0 by theStep, clamped to
  //! [-1, theNb] before any conversion (far or huge values stay out).
  Standard_Integer slabOf(const Standard_Real theV, const Standard_Real theV0, const Standard_Real theStep,
                          const Standard_Integer theNb)
  {
    const Standard_Real aSlab = std::floor((theV - theV0) / theStep);
    if (!(aSlab >= 0.0))
      return -1;
    return aSlab >= Standard_Real(theNb) ? theNb : Standard_Integer(aSlab);
  }

  Standard_Real isLeft(const gp_XY& theA, const gp_XY& theB, const gp_XY& theP)
  {
    return (theB.X() - theA.X()) * (theP.Y() - theA.Y()) - (theP.X() - theA.X()) * (theB.Y() - theA.Y());
  }

  //! The loops of chords of one wire, closed once every wire is read.
  struct WireChords
  {
    std::vector<Chord> Chords;
  };

  //! What turning the edges of one face into chords needs.
  struct EdgeSampling
  {
    const TopoDS_Face& Face; //!< taken forward
    const quorvane::handle<Geom_Plane>& Plane; //!< null unless the face is planar
    Standard_Real TolU, TolV;
    Standard_Integer EdgeCap; //!< points of one edge at most
  };

  //! A span of a curve's parameter, its chord straying from the curve by Deflection.
  struct Span
  {
    Standard_Real T0, T1;
    Standard_Real Deflection; //!< negative until measured
  };

  //! The curve of theEdge on theSampling's face, with its range; null when there is none.
  quorvane::handle<Geom2d_Curve> curveOnFace(const TopoDS_Edge& theEdge, const EdgeSampling& theSampling,
                                            Standard_Real& theFirst, Standard_Real& theLast)
  {
    quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(theEdge, theSampling.Face, theFirst, theLast);
    if (aPCurve.IsNull() && !theSampling.Plane.IsNull())
    {
      // Edges of planar faces may come without their curve on the plane.
      const quorvane::handle<Geom_Curve> a3d = BRep_Tool::Curve(theEdge, theFirst, theLast);
      aPCurve = GeomAPI::To2d(a3d, theSampling.Plane->Pln());
    }
    return aPCurve;
  }

  //! Break points of a curve that is not a line: its ends and its own breaks.
  std::vector<Standard_Real> curveBreaks(const Geom2dAdaptor_Curve& theAdaptor, const Standard_Real theLast,
                                         const Standard_Integer theEdgeCap)
  {
    std::vector<Standard_Real> aParams;
    const Standard_Integer aNbIntervals = std::max(1, theAdaptor.NbIntervals(GeomAbs_C2));
    TColStd_Array1OfReal aBreaks(1, aNbIntervals + 1);
    theAdaptor.Intervals(aBreaks, GeomAbs_C2);
    // Eight samples per interval, the intervals thinned out to the cap.
    const Standard_Integer aStep = std::max(1, (8 * aNbIntervals + theEdgeCap - 1) / theEdgeCap);
    for (Standard_Integer i = 1; i <= aNbIntervals; i += aStep)
    {
      const Standard_Real aTo = aBreaks(std::min(i + aStep, aNbIntervals + 1));
      for (int k = 0; k < 8; ++k)
        aParams.push_back(aBreaks(i) + (aTo - aBreaks(i)) * k / 8.0);
    }
    aParams.push_back(theLast);
    return aParams;
  }

  //! How far thePCurve strays from theSpan's chord.
  Standard_Real spanDeflection(const quorvane::handle<Geom2d_Curve>& thePCurve, const Span& theSpan)
  {
    const gp_XY anA = thePCurve->Value(theSpan.T0).XY(), aB = thePCurve->Value(theSpan.T1).XY();
    Standard_Real aDefl = 0.0;
    for (const Standard_Real aS : { 0.25, 0.5, 0.75 })
    {
      const gp_XY aM = thePCurve->Value(theSpan.T0 + (theSpan.T1 - theSpan.T0) * aS).XY();
      aDefl = std::max(aDefl, (aM - (anA + (aB - anA) * aS)).Modulus());
    }
    // The samples' stray, doubled for what lies between them.
    return 2.0 * aDefl;
  }

  //! The spans between theParams, each measured, halved where they stray
  //! beyond the deflection as far as the cap allows (a line's are exact).
  std::vector<Span> refinedSpans(const quorvane::handle<Geom2d_Curve>& thePCurve,
                                 const std::vector<Standard_Real>& theParams, const Standard_Boolean theIsLine,
                                 const EdgeSampling& theSampling)
  {
    // Halve the spans that stray beyond the deflection, breadth first so
    // that the cap leaves every part of the curve equally fine.
    const Standard_Real aTarget = THE_DEFLECTION_PART * std::min(theSampling.TolU, theSampling.TolV);
    std::vector<Span> aSpans;
    for (size_t i = 0; i + 1 < theParams.size(); ++i)
      aSpans.push_back({ theParams[i], theParams[i + 1], theIsLine ? 0.0 : -1.0 });
    for (Standard_Boolean isSplit = !theIsLine; isSplit;)
    {
      isSplit = Standard_False;
      std::vector<Span> aNext;
      aNext.reserve(aSpans.size() * 2);
      for (size_t i = 0; i < aSpans.size(); ++i)
      {
        Span aSpan = aSpans[i];
        if (aSpan.Deflection < 0.0)
          aSpan.Deflection = spanDeflection(thePCurve, aSpan);
        const Standard_Boolean isWithin =
          Standard_Integer(aNext.size() + (aSpans.size() - i) + 1) <= theSampling.EdgeCap;
        if (aSpan.Deflection > 2.0 * aTarget && isWithin)
        {
          const Standard_Real aMid = 0.5 * (aSpan.T0 + aSpan.T1);
          aNext.push_back({ aSpan.T0, aMid, -1.0 });
          aNext.push_back({ aMid, aSpan.T1, -1.0 });
          isSplit = Standard_True;
        }
        else
          aNext.push_back(aSpan);
      }
      aSpans.swap(aNext);
    }
    for (Span& aSpan : aSpans)
      if (aSpan.Deflection < 0.0)
        aSpan.Deflection = spanDeflection(thePCurve, aSpan);
    return aSpans;
  }

  //! theEdge's chords in walking order into theChords (none for an edge
  //! that is a point), its curve added to theCurves unless it is a line.
  //! False when the edge has no polygon (the face is then UNKNOWN).
  Standard_Boolean edgeChords(const TopoDS_Edge& theEdge, const EdgeSampling& theSampling,
                              std::vector<quorvane::handle<Geom2d_Curve>>& theCurves, std::vector<Chord>& theChords)
  {
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom2d_Curve> aPCurve = curveOnFace(theEdge, theSampling, aFirst, aLast);
    if (aPCurve.IsNull())
      return Standard_False; // no polygon for this edge: UNKNOWN
    if (!std::isfinite(aFirst) || !std::isfinite(aLast) || Precision::IsInfinite(aFirst)
        || Precision::IsInfinite(aLast) || aFirst > aLast)
      return Standard_False;
    if (aFirst == aLast)
      return Standard_True; // a point: no part of the boundary
    const Standard_Boolean isReversed = theEdge.Orientation() == TopAbs_REVERSED;
    // Break points: the ends and the curve's own breaks.
    std::vector<Standard_Real> aParams;
    const Geom2dAdaptor_Curve anAdaptor(aPCurve, aFirst, aLast);
    const Standard_Boolean isLine = anAdaptor.GetType() == GeomAbs_Line;
    if (isLine)
      aParams = { aFirst, aLast };
    else
      aParams = curveBreaks(anAdaptor, aLast, theSampling.EdgeCap);
    const Standard_Integer aCurveIndex = isLine ? -1 : Standard_Integer(theCurves.size());
    if (!isLine)
      theCurves.push_back(aPCurve);
    const std::vector<Span> aSpans = refinedSpans(aPCurve, aParams, isLine, theSampling);
    aParams.clear();
    std::vector<Standard_Real> aDeflections;
    for (const Span& aSpan : aSpans)
    {
      aParams.push_back(aSpan.T0);
      aDeflections.push_back(aSpan.Deflection);
    }
    aParams.push_back(aSpans.empty() ? aLast : aSpans.back().T1);
    for (size_t i = 0; i + 1 < aParams.size(); ++i)
    {
      Chord aChord;
      aChord.T0 = aParams[i];
      aChord.T1 = aParams[i + 1];
      aChord.A = aPCurve->Value(aChord.T0).XY();
      aChord.B = aPCurve->Value(aChord.T1).XY();
      aChord.Curve = aCurveIndex;
      aChord.Deflection = isLine ? 0.0 : aDeflections[i];
      if (!std::isfinite(aChord.A.X()) || !std::isfinite(aChord.A.Y()) || !std::isfinite(aChord.B.X())
          || !std::isfinite(aChord.B.Y()))
        return Standard_False;
      theChords.push_back(aChord);
    }
    if (isReversed)
    {
      std::reverse(theChords.begin(), theChords.end());
      for (Chord& aChord : theChords)
      {
        std::swap(aChord.A, aChord.B);
        std::swap(aChord.T0, aChord.T1);
      }
    }
    return Standard_True;
  }
}

struct IntTools_FClass2d::Polygons
{
  Standard_Boolean IsValid = Standard_False; //!< false: every answer UNKNOWN
  Standard_Boolean HasWires = Standard_False;
  Standard_Integer Base = 0; //!< the winding at infinity: 1 when every wire is a hole
  Standard_Real TolU = 0.0, TolV = 0.0;
  // The surface's domain and periods.
  Standard_Real U1 = 0.0, U2 = 0.0, V1 = 0.0, V2 = 0.0;
  Standard_Real UPeriod = 0.0, VPeriod = 0.0; //!< 0 when not periodic
  // The wires' span, for the periodic shifts.
  Standard_Real UMin = 0.0, UMax = 0.0, VMin = 0.0, VMax = 0.0;
  std::vector<quorvane::handle<Geom2d_Curve>> Curves;
  std::vector<Chord> Chords;
  std::vector<std::pair<Standard_Real, Standard_Real>> LoopSpansU; //!< the u span of each loop
  // Horizontal slabs of the box of the chords, each listing the chords
  // that reach into it (margins included).
  Standard_Real SlabV0 = 0.0, SlabStep = 1.0;
  std::vector<std::vector<Standard_Integer>> Slabs;

  //! The scaled distance (1 at the tolerance) of theP from chord theC's
  //! curve, and the side (> 0 left of its walk) at the nearest point.
  void nearest(const Chord& theC, const gp_XY& theP, Standard_Real& theDist, Standard_Real& theSide) const;
  //! theShifted: on a surface periodic in u, each loop sees the point moved
  //! by whole periods into its own span (loops may lie periods apart).
  TopAbs_State state(const gp_XY& theP, const Standard_Boolean theShifted) const;

  // The set-up, in the order build() runs it.
  //! The loops of theWire's edges added to theWires; false when an edge has
  //! no polygon (the face is then UNKNOWN).
  Standard_Boolean addWireLoops(const TopoDS_Shape& theWire, const EdgeSampling& theSampling,
                                std::vector<WireChords>& theWires);
  //! UMin, UMax, VMin, VMax over the chords of theWires.
  void measureSpan(const std::vector<WireChords>& theWires);
  //! Each wire closed and its chords added to Chords, with the loops' spans and Base.
  void closeLoops(std::vector<WireChords>& theWires, const Standard_Real theTolU, const Standard_Real theTolV);
  //! The path that closes theWire from its end to its start (empty when it is closed).
  std::vector<gp_XY> closingPath(const WireChords& theWire, const Standard_Real theUTop, const Standard_Real theVTop,
                                 const Standard_Real theTolU, const Standard_Real theTolV) const;
  //! SlabV0, SlabStep and Slabs over Chords.
  void buildSlabs(const Standard_Real theTolV);
  //! The slabs among theNbSlabs that theC reaches into, margins included.
  void slabRange(const Chord& theC, const Standard_Real theTolV, const Standard_Integer theNbSlabs,
                 Standard_Integer& theFrom, Standard_Integer& theTo) const;
};

void IntTools_FClass2d::Polygons::nearest(const Chord& theC, const gp_XY& theP, Standard_Real& theDist,
                                          Standard_Real& theSide) const
{
  const auto aScaled = [this](const gp_XY& theV) { return std::hypot(theV.X() / TolU, theV.Y() / TolV); };
  if (theC.Curve < 0)
  {
    const gp_XY aD = theC.B - theC.A;
    // The nearest point in the scaled metric: scale, project, measure.
    const gp_XY aDs(aD.X() / TolU, aD.Y() / TolV), aPs((theP.X() - theC.A.X()) / TolU, (theP.Y() - theC.A.Y()) / TolV);
    const Standard_Real aLen2 = aDs.SquareModulus();
    const Standard_Real aS = aLen2 > 0.0 ? std::max(0.0, std::min(1.0, aPs.Dot(aDs) / aLen2)) : 0.0;
    theDist = (aPs - aDs * aS).Modulus();
    theSide = isLeft(theC.A, theC.B, theP);
    return;
  }
  const Geom2d_Curve& aCurve = *Curves[theC.Curve];
  const auto aDist = [&](const Standard_Real theT) { return aScaled(aCurve.Value(theT).XY() + theC.Shift - theP); };
  // Over the chord's span of the curve the distance has one minimum (the span turns little).
  Standard_Real aT = GeomInt_GoldenMinimum(aDist, std::min(theC.T0, theC.T1), std::max(theC.T0, theC.T1));
  // The span's ends are candidates too.
  for (const Standard_Real anEnd : { theC.T0, theC.T1 })
    if (aDist(anEnd) < aDist(aT))
      aT = anEnd;
  gp_Pnt2d aP;
  gp_Vec2d aTangent;
  aCurve.D1(aT, aP, aTangent);
  aP.Translate(gp_Vec2d(theC.Shift));
  if (theC.T1 < theC.T0)
    aTangent.Reverse();
  theDist = aDist(aT);
  theSide = aTangent.X() * (theP.Y() - aP.Y()) - aTangent.Y() * (theP.X() - aP.X());
}

TopAbs_State IntTools_FClass2d::Polygons::state(const gp_XY& theP, const Standard_Boolean theShifted) const
{
  // Outside the surface's own bounds nothing belongs to the face.
  if ((UPeriod == 0.0 && (theP.X() < U1 - TolU || theP.X() > U2 + TolU))
      || (VPeriod == 0.0 && (theP.Y() < V1 - TolV || theP.Y() > V2 + TolV)))
    return TopAbs_OUT;
  if (!HasWires)
  {
    const Standard_Boolean isOnU = UPeriod == 0.0 && (theP.X() <= U1 + TolU || theP.X() >= U2 - TolU);
    const Standard_Boolean isOnV = VPeriod == 0.0 && (theP.Y() <= V1 + TolV || theP.Y() >= V2 - TolV);
    return isOnU || isOnV ? TopAbs_ON : TopAbs_IN;
  }
  Standard_Integer aWinding = Base;
  const Standard_Integer aSlab = slabOf(theP.Y(), SlabV0, SlabStep, Standard_Integer(Slabs.size()));
  if (aSlab < 0 || aSlab >= Standard_Integer(Slabs.size()))
    return Base > 0 ? TopAbs_IN : TopAbs_OUT;
  const Standard_Boolean isShifting = theShifted && UPeriod > 0.0;
  for (const Standard_Integer anIndex : Slabs[aSlab])
  {
    const Chord& aC = Chords[anIndex];
    gp_XY aQ = theP;
    if (isShifting)
    {
      const std::pair<Standard_Real, Standard_Real>& aSpan = LoopSpansU[aC.Loop];
      const Standard_Real aU = aQ.X() - UPeriod * std::floor((aQ.X() - aSpan.first + TolU) / UPeriod);
      if (aU <= aSpan.second + TolU)
        aQ.SetX(aU);
    }
    // Winding by signed crossings of the ray towards +u (half-open in v).
    const Standard_Real aLeft = isLeft(aC.A, aC.B, aQ);
    if (aC.A.Y() <= aQ.Y())
    {
      if (aC.B.Y() > aQ.Y() && aLeft > 0.0)
        ++aWinding;
    }
    else if (aC.B.Y() <= aQ.Y() && aLeft < 0.0)
      --aWinding;
    if (!aC.IsBoundary)
      continue;
    // Near the chord: the curve itself decides ON, and whether the point
    // lies between the chord and its arc (where the polygon's winding is
    // one off the curve's).
    const Standard_Real aMarginU = aC.Deflection + TolU, aMarginV = aC.Deflection + TolV;
    if (aQ.X() < std::min(aC.A.X(), aC.B.X()) - aMarginU || aQ.X() > std::max(aC.A.X(), aC.B.X()) + aMarginU
        || aQ.Y() < std::min(aC.A.Y(), aC.B.Y()) - aMarginV || aQ.Y() > std::max(aC.A.Y(), aC.B.Y()) + aMarginV)
      continue;
    Standard_Real aDist = 0.0, aSide = 0.0;
    nearest(aC, aQ, aDist, aSide);
    if (aDist <= 1.0)
      return TopAbs_ON;
    if (aC.Curve < 0 || aC.Deflection == 0.0)
      continue;
    const gp_XY aD = aC.B - aC.A;
    const Standard_Real aLen2 = aD.SquareModulus();
    const Standard_Real anAlong = aLen2 > 0.0 ? (aQ - aC.A).Dot(aD) / aLen2 : -1.0;
    if (anAlong <= 0.0 || anAlong >= 1.0 || std::fabs(aLeft) > aC.Deflection * std::sqrt(aLen2))
      continue;
    if (aLeft < 0.0 && aSide > 0.0)
      ++aWinding;
    else if (aLeft > 0.0 && aSide < 0.0)
      --aWinding;
  }
  return aWinding > 0 ? TopAbs_IN : TopAbs_OUT;
}

Standard_Boolean IntTools_FClass2d::Polygons::addWireLoops(const TopoDS_Shape& theWire, const EdgeSampling& theSampling,
                                                         std::vector<WireChords>& theWires)
{
  std::vector<std::vector<Chord>> anEdges;
  for (TopExp_Explorer anEdgeExp(theWire, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next())
  {
    std::vector<Chord> anEdgeChords;
    if (!edgeChords(TopoDS::Edge(anEdgeExp.Current()), theSampling, Curves, anEdgeChords))
      return Standard_False;
    if (!anEdgeChords.empty())
      anEdges.push_back(std::move(anEdgeChords));
  }
  for (std::vector<Chord>& aLoop :
       chainEdges(anEdges, UPeriod, VPeriod, std::max(theSampling.TolU, theSampling.TolV)))
  {
    WireChords aWire;
    aWire.Chords = std::move(aLoop);
    theWires.push_back(std::move(aWire));
  }
  return Standard_True;
}

void IntTools_FClass2d::Polygons::measureSpan(const std::vector<WireChords>& theWires)
{
  UMin = VMin = RealLast();
  UMax = VMax = RealFirst();
  for (const WireChords& aWire : theWires)
    for (const Chord& aC : aWire.Chords)
    {
      UMin = std::min({ UMin, aC.A.X(), aC.B.X() });
      UMax = std::max({ UMax, aC.A.X(), aC.B.X() });
      VMin = std::min({ VMin, aC.A.Y(), aC.B.Y() });
      VMax = std::max({ VMax, aC.A.Y(), aC.B.Y() });
    }
}

std::vector<gp_XY> IntTools_FClass2d::Polygons::closingPath(const WireChords& theWire, const Standard_Real theUTop,
                                                            const Standard_Real theVTop, const Standard_Real theTolU,
                                                            const Standard_Real theTolV) const
{
  // A wire that runs once around a periodic direction ends a period away
  // from its start: close it over the far side of the domain, the same
  // for every wire, so that such wires bound the bands between them.
  const gp_XY aStart = theWire.Chords.front().A, anEnd = theWire.Chords.back().B;
  const gp_XY aGap = anEnd - aStart;
  std::vector<gp_XY> aPath;
  if (UPeriod > 0.0 && std::fabs(aGap.Y()) <= theTolV
      && std::fabs(std::fabs(aGap.X()) - UPeriod) <= std::max(theTolU, Precision::PConfusion()))
    aPath = { anEnd, gp_XY(anEnd.X(), theVTop), gp_XY(aStart.X(), theVTop), aStart };
  else if (VPeriod > 0.0 && std::fabs(aGap.X()) <= theTolU
           && std::fabs(std::fabs(aGap.Y()) - VPeriod) <= std::max(theTolV, Precision::PConfusion()))
    aPath = { anEnd, gp_XY(theUTop, anEnd.Y()), gp_XY(theUTop, aStart.Y()), aStart };
  else if (aGap.Modulus() > 0.0)
    aPath = { anEnd, aStart }; // a gap of its own: bridged, not part of the boundary
  return aPath;
}

void IntTools_FClass2d::Polygons::closeLoops(std::vector<WireChords>& theWires, const Standard_Real theTolU,
                                             const Standard_Real theTolV)
{
  // Where paths closing wires around a period run: beyond the domain, so
  // that its bound (a sphere's pole) lies inside what they close.
  const Standard_Real aVTop = (Precision::IsInfinite(V2) ? VMax : std::max(V2, VMax)) + 1.0;
  const Standard_Real aUTop = (Precision::IsInfinite(U2) ? UMax : std::max(U2, UMax)) + 1.0;

  Standard_Boolean isAllHoles = Standard_True;
  for (WireChords& aWire : theWires)
  {
    const std::vector<gp_XY> aPath = closingPath(aWire, aUTop, aVTop, theTolU, theTolV);
    for (size_t i = 0; i + 1 < aPath.size(); ++i)
    {
      Chord aChord;
      aChord.A = aPath[i];
      aChord.B = aPath[i + 1];
      aChord.IsBoundary = Standard_False;
      aWire.Chords.push_back(aChord);
    }
    Standard_Real anArea = 0.0;
    for (const Chord& aC : aWire.Chords)
      anArea += aC.A.X() * aC.B.Y() - aC.B.X() * aC.A.Y();
    isAllHoles = isAllHoles && anArea < 0.0;
    std::pair<Standard_Real, Standard_Real> aSpan(RealLast(), RealFirst());
    for (Chord aC : aWire.Chords)
    {
      aC.Loop = Standard_Integer(LoopSpansU.size());
      aSpan.first = std::min({ aSpan.first, aC.A.X(), aC.B.X() });
      aSpan.second = std::max({ aSpan.second, aC.A.X(), aC.B.X() });
      Chords.push_back(aC);
    }
    LoopSpansU.push_back(aSpan);
  }
  Base = isAllHoles ? 1 : 0;
}

void IntTools_FClass2d::Polygons::slabRange(const Chord& theC, const Standard_Real theTolV,
                                            const Standard_Integer theNbSlabs, Standard_Integer& theFrom,
                                            Standard_Integer& theTo) const
{
  const Standard_Real aMargin = theC.Deflection + theTolV;
  theFrom = std::max(0, slabOf(std::min(theC.A.Y(), theC.B.Y()) - aMargin, SlabV0, SlabStep, theNbSlabs));
  theTo = std::min(theNbSlabs - 1, slabOf(std::max(theC.A.Y(), theC.B.Y()) + aMargin, SlabV0, SlabStep, theNbSlabs));
}

void IntTools_FClass2d::Polygons::buildSlabs(const Standard_Real theTolV)
{
  // Slabs over v, about as many as chords, each with the chords reaching into it.
  Standard_Real aLow = RealLast(), aHigh = RealFirst(), aMaxMargin = 0.0;
  for (const Chord& aC : Chords)
  {
    aLow = std::min({ aLow, aC.A.Y(), aC.B.Y() });
    aHigh = std::max({ aHigh, aC.A.Y(), aC.B.Y() });
    aMaxMargin = std::max(aMaxMargin, aC.Deflection);
  }
  aMaxMargin += theTolV;
  const Standard_Integer aNbChords = Standard_Integer(Chords.size());
  // Fewer slabs where long chords would be listed in too many of them: the
  // lists hold at most 16 entries a chord (or 2^16 in all).
  const std::int64_t anEntryCap = std::max<std::int64_t>(16 * std::int64_t(aNbChords), 1 << 16);
  Standard_Integer aNbSlabs = std::max(1, std::min(THE_MAX_SLABS, aNbChords));
  SlabV0 = aLow - aMaxMargin;
  for (;;)
  {
    SlabStep = std::max((aHigh - aLow + 2.0 * aMaxMargin) / aNbSlabs, Precision::PConfusion() * 1e-3);
    std::int64_t anEntries = 0;
    for (const Chord& aC : Chords)
    {
      Standard_Integer aFrom = 0, aTo = 0;
      slabRange(aC, theTolV, aNbSlabs, aFrom, aTo);
      anEntries += std::max(0, aTo - aFrom + 1);
    }
    if (anEntries <= anEntryCap || aNbSlabs == 1)
      break;
    aNbSlabs = std::max(1, aNbSlabs / 2);
  }
  Slabs.assign(aNbSlabs, {});
  for (Standard_Integer i = 0; i < aNbChords; ++i)
  {
    Standard_Integer aFrom = 0, aTo = 0;
    slabRange(Chords[i], theTolV, aNbSlabs, aFrom, aTo);
    for (Standard_Integer s = aFrom; s <= aTo; ++s)
      Slabs[s].push_back(i);
  }
}

IntTools_FClass2d::IntTools_FClass2d(const TopoDS_Face& theF, const Standard_Real theTol)
{
  Init(theF, theTol);
}

void IntTools_FClass2d::Init(const TopoDS_Face& theF, const Standard_Real theTol)
{
  myFace = theF;
  myTol = theTol;
  myPolygons.reset();
  if (theF.IsNull() || !std::isfinite(theTol))
    return;
  const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theF);
  if (aSurface.IsNull())
    return;
  try
  {
    const GeomAdaptor_Surface anAdaptor(aSurface);
    const Standard_Real aTol = std::max(theTol, Precision::Confusion());
    build(theF, anAdaptor.UResolution(aTol), anAdaptor.VResolution(aTol));
  }
  catch (const Standard_Failure&)
  {
    // Curves that cannot be evaluated over their range: no polygon, UNKNOWN.
    myPolygons.reset();
  }
}

void IntTools_FClass2d::InitUV(const TopoDS_Face& theF, const Standard_Real theTolUV)
{
  myFace = theF;
  myTol = theTolUV;
  myPolygons.reset();
  if (theF.IsNull() || !std::isfinite(theTolUV))
    return;
  const Standard_Real aTol = std::max(theTolUV, Precision::PConfusion() * 1e-3);
  try
  {
    build(theF, aTol, aTol);
  }
  catch (const Standard_Failure&)
  {
    myPolygons.reset();
  }
}

void IntTools_FClass2d::build(const TopoDS_Face& theF, const Standard_Real theTolU, const Standard_Real theTolV)
{
  const std::shared_ptr<Polygons> aPolys = std::make_shared<Polygons>();
  myPolygons = aPolys;
  Polygons& aP = *aPolys;
  TopLoc_Location aLoc;
  const quorvane::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(theF, aLoc);
  if (aSurface.IsNull() || !(theTolU > 0.0) || !(theTolV > 0.0) || !std::isfinite(theTolU) || !std::isfinite(theTolV))
    return;
  aP.TolU = theTolU;
  aP.TolV = theTolV;
  aSurface->Bounds(aP.U1, aP.U2, aP.V1, aP.V2);
  aP.UPeriod = aSurface->IsUPeriodic() ? aSurface->UPeriod() : 0.0;
  aP.VPeriod = aSurface->IsVPeriodic() ? aSurface->VPeriod() : 0.0;

  // The face taken forward: its material lies left of every oriented edge.
  const TopoDS_Face aFace = TopoDS::Face(theF.Oriented(TopAbs_FORWARD));
  quorvane::handle<Geom_Surface> aPlaced = BRep_Tool::Surface(aFace);
  if (const quorvane::handle<Geom_RectangularTrimmedSurface> aTrimmed =
        quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aPlaced))
    aPlaced = aTrimmed->BasisSurface();
  const quorvane::handle<Geom_Plane> aPlane = quorvane::handle<Geom_Plane>::DownCast(aPlaced);
  std::vector<WireChords> aWires; // the loops of every wire
  Standard_Integer aNbEdges = 0;
  for (TopExp_Explorer anExp(aFace, TopAbs_EDGE); anExp.More(); anExp.Next())
    ++aNbEdges;
  const Standard_Integer anEdgeCap =
    std::max(THE_MIN_EDGE_POINTS, std::min(THE_MAX_EDGE_POINTS, THE_MAX_FACE_POINTS / std::max(1, aNbEdges)));
  const EdgeSampling aSampling{ aFace, aPlane, theTolU, theTolV, anEdgeCap };
  for (TopExp_Explorer aWireExp(aFace, TopAbs_WIRE); aWireExp.More(); aWireExp.Next())
    if (!aP.addWireLoops(aWireExp.Current(), aSampling, aWires))
      return;
  aP.HasWires = !aWires.empty();
  aP.IsValid = Standard_True;
  if (!aP.HasWires)
    return;
  aP.measureSpan(aWires);
  aP.closeLoops(aWires, theTolU, theTolV);
  aP.buildSlabs(theTolV);
}

TopAbs_State IntTools_FClass2d::classify(const gp_Pnt2d& thePuv, const Standard_Boolean theShifted) const
{
  if (!myPolygons || !myPolygons->IsValid)
    return TopAbs_UNKNOWN;
  try
  {
    return myPolygons->state(thePuv.XY(), theShifted);
  }
  catch (const Standard_Failure&)
  {
    return TopAbs_UNKNOWN; // a curve without a tangent where the point comes near
  }
}

TopAbs_State IntTools_FClass2d::Perform(const gp_Pnt2d& thePuv, const Standard_Boolean theRecadreOnPeriodic) const
{
  if (!std::isfinite(thePuv.X()) || !std::isfinite(thePuv.Y()))
    return TopAbs_UNKNOWN;
  const TopAbs_State aState = classify(thePuv, theRecadreOnPeriodic);
  if (aState != TopAbs_OUT || !theRecadreOnPeriodic)
    return aState;
  const Polygons& aP = *myPolygons;
  // The same point a whole number of periods away, within the wires' span
  // (the domain's for a face without wires).
  const Standard_Real aU0 = aP.HasWires ? aP.UMin : aP.U1, aV0 = aP.HasWires ? aP.VMin : aP.V1;
  const Standard_Real aU1 = aP.HasWires ? aP.UMax : aP.U2, aV1 = aP.HasWires ? aP.VMax : aP.V2;
  // Only shifts that land within the span count: beyond it lies what is
  // outside every wire, which a shift must not reach.
  const auto aShifts = [](const Standard_Real theX, const Standard_Real thePeriod, const Standard_Real theFrom,
                          const Standard_Real theTo, const Standard_Real theTol) {
    std::vector<Standard_Real> aValues{ theX };
    if (thePeriod > 0.0)
    {
      const Standard_Real aShifted = theX - thePeriod * std::floor((theX - theFrom + theTol) / thePeriod);
      for (const Standard_Real aV : { aShifted, aShifted + thePeriod })
        if (std::fabs(aV - theX) > theTol && aV >= theFrom - theTol && aV <= theTo + theTol)
          aValues.push_back(aV);
    }
    return aValues;
  };
  for (const Standard_Real aU : aShifts(thePuv.X(), aP.UPeriod, aU0, aU1, aP.TolU))
    for (const Standard_Real aV : aShifts(thePuv.Y(), aP.VPeriod, aV0, aV1, aP.TolV))
    {
      if (aU == thePuv.X() && aV == thePuv.Y())
        continue;
      const TopAbs_State aShifted = classify(gp_Pnt2d(aU, aV), Standard_True);
      if (aShifted != TopAbs_OUT)
        return aShifted;
    }
  return TopAbs_OUT;
}

TopAbs_State IntTools_FClass2d::PerformInfinitePoint() const
{
  if (!myPolygons || !myPolygons->IsValid)
    return TopAbs_UNKNOWN;
  return myPolygons->Base > 0 || !myPolygons->HasWires ? TopAbs_IN : TopAbs_OUT;
}
