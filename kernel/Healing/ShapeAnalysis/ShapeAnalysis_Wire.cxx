#include <ShapeAnalysis_Wire.hxx>

#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <ShapeExtend.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace
{
  constexpr Standard_Real THE_DEFAULT_PRECISION = 1.0e-7;
  //! Polygon points per curved pcurve; lines need only their ends.
  constexpr Standard_Integer THE_NB_SAMPLES = 16;
  //! Cells of the crossing grid per polygon segment, on average.
  constexpr Standard_Real THE_CELLS_PER_SEGMENT = 1.0;

  Standard_Real effective(const Standard_Real thePrec, const Standard_Real theDefault)
  {
    return (thePrec > 0.0 && std::isfinite(thePrec)) ? thePrec : theDefault;
  }

  void setStatus(Standard_Integer& theWord, const ShapeExtend_Status theStatus)
  {
    theWord |= ShapeExtend::EncodeStatus(theStatus);
  }

  //! The 3D point where theEdge starts (or ends) as oriented: its vertex, else its curve's end.
  bool endPoint(const TopoDS_Edge& theEdge, const bool theAtEnd, gp_Pnt& thePoint)
  {
    const TopoDS_Vertex aV =
      theAtEnd ? ShapeAnalysis_Edge::LastVertex(theEdge) : ShapeAnalysis_Edge::FirstVertex(theEdge);
    if (!aV.IsNull())
    {
      thePoint = BRep_Tool::Pnt(aV);
      return true;
    }
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge, aFirst, aLast);
    if (aCurve.IsNull())
      return false;
    const bool aLastParam = theAtEnd != (theEdge.Orientation() == TopAbs_REVERSED);
    thePoint = aCurve->Value(aLastParam ? aLast : aFirst);
    return true;
  }

  //! The pcurve of theEdge on theFace sampled in the edge's direction;
  //! false when there is none or a value is not finite.
  bool pcurvePolygon(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, std::vector<gp_Pnt2d>& thePoints)
  {
    thePoints.clear();
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst, aLast);
    if (aPCurve.IsNull() || !std::isfinite(aFirst) || !std::isfinite(aLast))
      return false;
    const Standard_Integer aNb = quorvane::handle<Geom2d_Line>::DownCast(aPCurve).IsNull() ? THE_NB_SAMPLES : 1;
    const bool aReversed = theEdge.Orientation() == TopAbs_REVERSED;
    for (Standard_Integer i = 0; i <= aNb; ++i)
    {
      const Standard_Real aS = Standard_Real(aReversed ? aNb - i : i) / aNb;
      const gp_Pnt2d aP = aPCurve->Value(aFirst + (aLast - aFirst) * aS);
      if (!std::isfinite(aP.X()) || !std::isfinite(aP.Y()))
        return false;
      thePoints.push_back(aP);
    }
    return true;
  }

  double cross(const gp_Pnt2d& theO, const gp_Pnt2d& theA, const gp_Pnt2d& theB)
  {
    return (theA.X() - theO.X()) * (theB.Y() - theO.Y()) - (theA.Y() - theO.Y()) * (theB.X() - theO.X());
  }

  //! Proper crossing: each segment's ends strictly on both sides of the other.
  bool segmentsCross(const gp_Pnt2d& theA1, const gp_Pnt2d& theA2, const gp_Pnt2d& theB1, const gp_Pnt2d& theB2)
  {
    const double d1 = cross(theA1, theA2, theB1), d2 = cross(theA1, theA2, theB2);
    const double d3 = cross(theB1, theB2, theA1), d4 = cross(theB1, theB2, theA2);
    return ((d1 > 0.0 && d2 < 0.0) || (d1 < 0.0 && d2 > 0.0)) && ((d3 > 0.0 && d4 < 0.0) || (d3 < 0.0 && d4 > 0.0));
  }
}

ShapeAnalysis_Wire::ShapeAnalysis_Wire() = default;

ShapeAnalysis_Wire::ShapeAnalysis_Wire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace,
                                       const Standard_Real thePrecision)
{
  Load(theWire);
  SetFace(theFace);
  SetPrecision(thePrecision);
}

ShapeAnalysis_Wire::ShapeAnalysis_Wire(const quorvane::handle<ShapeExtend_WireData>& theData,
                                       const TopoDS_Face& theFace, const Standard_Real thePrecision)
{
  Init(theData, theFace, thePrecision);
}

void ShapeAnalysis_Wire::Init(const quorvane::handle<ShapeExtend_WireData>& theData, const TopoDS_Face& theFace,
                              const Standard_Real thePrecision)
{
  Load(theData);
  SetFace(theFace);
  SetPrecision(thePrecision);
}

void ShapeAnalysis_Wire::Load(const TopoDS_Wire& theWire) { Load(new ShapeExtend_WireData(theWire)); }

void ShapeAnalysis_Wire::Load(const quorvane::handle<ShapeExtend_WireData>& theData)
{
  myWire = theData;
  myStatusOrder = myStatusConnected = myStatusSmall = myStatusDegenerated = 0;
  myStatusCurves = myStatusSelfIntersection = myStatusOuterBound = 0;
  myMax3d = 0.0;
}

void ShapeAnalysis_Wire::SetFace(const TopoDS_Face& theFace) { myFace = theFace; }

void ShapeAnalysis_Wire::SetPrecision(const Standard_Real thePrecision)
{
  myPrecision = effective(thePrecision, THE_DEFAULT_PRECISION);
}

Standard_Integer ShapeAnalysis_Wire::NbEdges() const { return myWire.IsNull() ? 0 : myWire->NbEdges(); }

Standard_Boolean ShapeAnalysis_Wire::CheckOrder(ShapeAnalysis_WireOrder& theOrder, const Standard_Boolean theIsClosed,
                                                const Standard_Boolean theMode3D)
{
  myStatusOrder = 0;
  theOrder.SetMode(theMode3D, myPrecision);
  theOrder.Clear();
  const Standard_Integer aNb = NbEdges();
  if (aNb == 0 || (!theMode3D && myFace.IsNull()))
  {
    setStatus(myStatusOrder, ShapeExtend_FAIL1);
    return Standard_False;
  }
  std::vector<gp_Pnt2d> aPolygon;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const TopoDS_Edge anEdge = myWire->Edge(i);
    if (theMode3D)
    {
      gp_Pnt aStart, anEnd;
      if (!endPoint(anEdge, false, aStart) || !endPoint(anEdge, true, anEnd))
      {
        setStatus(myStatusOrder, ShapeExtend_FAIL1);
        return Standard_False;
      }
      theOrder.Add(aStart.XYZ(), anEnd.XYZ());
    }
    else
    {
      if (!pcurvePolygon(anEdge, myFace, aPolygon))
      {
        setStatus(myStatusOrder, ShapeExtend_FAIL1);
        return Standard_False;
      }
      theOrder.Add(aPolygon.front().XY(), aPolygon.back().XY());
    }
  }
  theOrder.Perform(theIsClosed);
  // Several loops cannot make the one closed chain asked for.
  if (theOrder.Status() < 0 || (theIsClosed && theOrder.Status() == 3))
  {
    setStatus(myStatusOrder, ShapeExtend_FAIL1);
    return Standard_False;
  }
  for (Standard_Integer i = 1; i <= aNb; ++i)
    if (theOrder.Ordered(i) != i)
    {
      setStatus(myStatusOrder, ShapeExtend_DONE1);
      break;
    }
  return StatusOrder(ShapeExtend_DONE1);
}

Standard_Boolean ShapeAnalysis_Wire::CheckConnected(const Standard_Real thePrec)
{
  Standard_Integer aWord = 0;
  Standard_Real aMax = 0.0;
  for (Standard_Integer i = 1; i <= NbEdges(); ++i)
  {
    CheckConnected(i, thePrec);
    aWord |= myStatusConnected;
    aMax = std::max(aMax, myMax3d);
  }
  myStatusConnected = aWord;
  myMax3d = aMax;
  return StatusConnected(ShapeExtend_DONE1) || StatusConnected(ShapeExtend_FAIL1);
}

Standard_Boolean ShapeAnalysis_Wire::CheckConnected(const Standard_Integer theNum, const Standard_Real thePrec)
{
  myStatusConnected = 0;
  myMax3d = 0.0;
  const Standard_Integer aNb = NbEdges();
  if (theNum < 1 || theNum > aNb)
  {
    setStatus(myStatusConnected, ShapeExtend_FAIL2);
    return Standard_False;
  }
  const TopoDS_Edge aPrev = myWire->Edge(theNum == 1 ? aNb : theNum - 1);
  const TopoDS_Edge aCur = myWire->Edge(theNum);
  const TopoDS_Vertex aV1 = ShapeAnalysis_Edge::LastVertex(aPrev);
  const TopoDS_Vertex aV2 = ShapeAnalysis_Edge::FirstVertex(aCur);
  if (!aV1.IsNull() && aV1.IsSame(aV2))
    return Standard_False;
  gp_Pnt aP1, aP2;
  if (!endPoint(aPrev, true, aP1) || !endPoint(aCur, false, aP2))
  {
    setStatus(myStatusConnected, ShapeExtend_FAIL2);
    return Standard_False;
  }
  const Standard_Real aGap = aP1.Distance(aP2);
  if (!std::isfinite(aGap))
  {
    setStatus(myStatusConnected, ShapeExtend_FAIL2);
    myMax3d = RealLast();
    return Standard_False;
  }
  myMax3d = aGap;
  setStatus(myStatusConnected, aGap <= effective(thePrec, myPrecision) ? ShapeExtend_DONE1 : ShapeExtend_FAIL1);
  return Standard_True;
}

Standard_Boolean ShapeAnalysis_Wire::CheckSmall(const Standard_Real thePrecSmall)
{
  Standard_Integer aWord = 0;
  for (Standard_Integer i = 1; i <= NbEdges(); ++i)
  {
    CheckSmall(i, thePrecSmall);
    aWord |= myStatusSmall;
  }
  myStatusSmall = aWord;
  return StatusSmall(ShapeExtend_DONE1);
}

Standard_Boolean ShapeAnalysis_Wire::CheckSmall(const Standard_Integer theNum, const Standard_Real thePrecSmall)
{
  myStatusSmall = 0;
  if (theNum < 1 || theNum > NbEdges())
  {
    setStatus(myStatusSmall, ShapeExtend_FAIL1);
    return Standard_False;
  }
  const Standard_Real aPrec = effective(thePrecSmall, myPrecision);
  const TopoDS_Edge anEdge = myWire->Edge(theNum);
  if (BRep_Tool::Degenerated(anEdge))
    return Standard_False;
  Standard_Real aFirst = 0.0, aLast = 0.0;
  const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEdge, aFirst, aLast);
  gp_Pnt aStart, anEnd;
  if (aCurve.IsNull() || !endPoint(anEdge, false, aStart) || !endPoint(anEdge, true, anEnd))
  {
    setStatus(myStatusSmall, ShapeExtend_FAIL1);
    return Standard_False;
  }
  if (!(aStart.Distance(anEnd) <= aPrec))
    return Standard_False;
  // Ends together is not enough: a closed circle has them too.
  for (Standard_Integer k = 1; k < THE_NB_SAMPLES; ++k)
    if (!(aCurve->Value(aFirst + (aLast - aFirst) * k / THE_NB_SAMPLES).Distance(aStart) <= aPrec))
      return Standard_False;
  setStatus(myStatusSmall, ShapeExtend_DONE1);
  return Standard_True;
}

Standard_Boolean ShapeAnalysis_Wire::CheckDegenerated()
{
  myStatusDegenerated = 0;
  const Standard_Integer aNb = NbEdges();
  const quorvane::handle<Geom_Surface> aSurface = myFace.IsNull() ? nullptr : BRep_Tool::Surface(myFace);
  if (aNb == 0 || aSurface.IsNull())
  {
    setStatus(myStatusDegenerated, ShapeExtend_FAIL1);
    return Standard_False;
  }
  ShapeAnalysis_Surface anAnalysis(aSurface);
  const std::vector<ShapeAnalysis_Surface::Pole> aPoles = anAnalysis.Poles(myPrecision);
  const auto atPole = [&](const gp_Pnt& theP) {
    for (const ShapeAnalysis_Surface::Pole& aPole : aPoles)
      if (theP.Distance(aPole.Point) <= aPole.Extent)
        return true;
    return false;
  };
  std::vector<gp_Pnt2d> aPrev, aCur;
  bool aHavePrev = false;
  for (Standard_Integer i = 0; i <= aNb; ++i)
  {
    const TopoDS_Edge anEdge = myWire->Edge(i == aNb ? 1 : i + 1);
    const bool aDegenerated = BRep_Tool::Degenerated(anEdge);
    if (aDegenerated && i < aNb)
    {
      gp_Pnt aP;
      if (endPoint(anEdge, false, aP) && !atPole(aP))
        setStatus(myStatusDegenerated, ShapeExtend_DONE2);
    }
    const bool aHave = !aDegenerated && pcurvePolygon(anEdge, myFace, aCur);
    if (aHave && aHavePrev)
    {
      // A joint in 3D that is apart in the parameter plane at a pole: the
      // degenerated edge between them is missing.
      const gp_Pnt2d& anEnd = aPrev.back();
      const gp_Pnt2d& aStart = aCur.front();
      gp_Pnt aP;
      if (anEnd.Distance(aStart) > myPrecision && endPoint(anEdge, false, aP) && atPole(aP)
          && aSurface->Value(anEnd.X(), anEnd.Y()).Distance(aSurface->Value(aStart.X(), aStart.Y()))
               <= 2.0 * std::max(myPrecision, BRep_Tool::Tolerance(anEdge)))
        setStatus(myStatusDegenerated, ShapeExtend_DONE1);
    }
    aHavePrev = aHave;
    std::swap(aPrev, aCur);
  }
  return StatusDegenerated(ShapeExtend_DONE);
}

Standard_Boolean ShapeAnalysis_Wire::CheckMissingCurves()
{
  myStatusCurves = 0;
  for (Standard_Integer i = 1; i <= NbEdges(); ++i)
  {
    const TopoDS_Edge anEdge = myWire->Edge(i);
    if (!myFace.IsNull() && !ShapeAnalysis_Edge::HasPCurve(anEdge, myFace))
      setStatus(myStatusCurves, ShapeExtend_DONE1);
    if (!BRep_Tool::Degenerated(anEdge) && !ShapeAnalysis_Edge::HasCurve3d(anEdge))
      setStatus(myStatusCurves, ShapeExtend_DONE2);
  }
  return StatusCurves(ShapeExtend_DONE);
}

Standard_Boolean ShapeAnalysis_Wire::CheckSelfIntersection()
{
  myStatusSelfIntersection = 0;
  const Standard_Integer aNb = NbEdges();
  if (aNb == 0 || myFace.IsNull())
  {
    setStatus(myStatusSelfIntersection, ShapeExtend_FAIL1);
    return Standard_False;
  }
  // One closed polygon of the whole wire; each segment knows its edge.
  std::vector<gp_Pnt2d> aPoints;
  std::vector<Standard_Integer> anEdgeOf;
  std::vector<gp_Pnt2d> anEdgePoly;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    if (!pcurvePolygon(myWire->Edge(i), myFace, anEdgePoly))
    {
      setStatus(myStatusSelfIntersection, ShapeExtend_FAIL1);
      return Standard_False;
    }
    for (size_t k = 0; k + 1 < anEdgePoly.size(); ++k)
    {
      aPoints.push_back(anEdgePoly[k]);
      anEdgeOf.push_back(i);
    }
    aPoints.push_back(anEdgePoly.back()); // replaced by the next edge's start
    anEdgeOf.push_back(-1);
  }
  // Segment s runs from aPoints[s] to aPoints[s + 1]; an end marker closes
  // the gap to the next edge, which is not a piece of any curve.
  const size_t aNbPts = aPoints.size();
  double aXMin = RealLast(), aXMax = -RealLast(), aYMin = RealLast(), aYMax = -RealLast();
  for (const gp_Pnt2d& aP : aPoints)
  {
    aXMin = std::min(aXMin, aP.X());
    aXMax = std::max(aXMax, aP.X());
    aYMin = std::min(aYMin, aP.Y());
    aYMax = std::max(aYMax, aP.Y());
  }
  std::vector<size_t> aSegments;
  for (size_t s = 0; s + 1 < aNbPts; ++s)
    if (anEdgeOf[s] > 0)
      aSegments.push_back(s);
  const double aSide = std::max({aXMax - aXMin, aYMax - aYMin, 1.0e-300});
  const Standard_Integer aCells =
    std::clamp(Standard_Integer(std::sqrt(aSegments.size() * THE_CELLS_PER_SEGMENT)), 1, 4096);
  const double aCell = aSide / aCells * (1.0 + 1.0e-9);
  std::unordered_map<long long, std::vector<size_t>> aGrid;
  const auto cellOf = [&](const double theX, const double theY, Standard_Integer& theI, Standard_Integer& theJ) {
    theI = std::clamp(Standard_Integer((theX - aXMin) / aCell), 0, aCells - 1);
    theJ = std::clamp(Standard_Integer((theY - aYMin) / aCell), 0, aCells - 1);
  };
  for (const size_t s : aSegments)
  {
    Standard_Integer i1, j1, i2, j2;
    cellOf(std::min(aPoints[s].X(), aPoints[s + 1].X()), std::min(aPoints[s].Y(), aPoints[s + 1].Y()), i1, j1);
    cellOf(std::max(aPoints[s].X(), aPoints[s + 1].X()), std::max(aPoints[s].Y(), aPoints[s + 1].Y()), i2, j2);
    for (Standard_Integer i = i1; i <= i2; ++i)
      for (Standard_Integer j = j1; j <= j2; ++j)
        aGrid[(long long)i * aCells + j].push_back(s);
  }
  const size_t aLastSeg = aSegments.empty() ? 0 : aSegments.back();
  const auto adjacent = [&](const size_t theA, const size_t theB) {
    // Consecutive segments share an end point, across edge joints too.
    const auto next = [&](const size_t theS) { return theS == aLastSeg ? aSegments.front() : theS + (anEdgeOf[theS + 1] > 0 ? 1 : 2); };
    return next(theA) == theB || next(theB) == theA;
  };
  for (const auto& aCellSegs : aGrid)
  {
    const std::vector<size_t>& aList = aCellSegs.second;
    for (size_t a = 0; a < aList.size(); ++a)
      for (size_t b = a + 1; b < aList.size(); ++b)
      {
        const size_t sA = aList[a], sB = aList[b];
        if (adjacent(sA, sB) || !segmentsCross(aPoints[sA], aPoints[sA + 1], aPoints[sB], aPoints[sB + 1]))
          continue;
        setStatus(myStatusSelfIntersection, anEdgeOf[sA] == anEdgeOf[sB] ? ShapeExtend_DONE1 : ShapeExtend_DONE2);
      }
  }
  return StatusSelfIntersection(ShapeExtend_DONE);
}

Standard_Boolean ShapeAnalysis_Wire::CheckOuterBound()
{
  myStatusOuterBound = 0;
  const Standard_Integer aNb = NbEdges();
  if (aNb == 0 || myFace.IsNull())
  {
    setStatus(myStatusOuterBound, ShapeExtend_FAIL1);
    return Standard_False;
  }
  Standard_Real anArea = 0.0;
  std::vector<gp_Pnt2d> aPoly;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    if (!pcurvePolygon(myWire->Edge(i), myFace, aPoly))
    {
      setStatus(myStatusOuterBound, ShapeExtend_FAIL1);
      return Standard_False;
    }
    // Twice the signed area, summed edge by edge about the origin: the
    // sum is the wire's own when it closes.
    for (size_t k = 0; k + 1 < aPoly.size(); ++k)
      anArea += aPoly[k].X() * aPoly[k + 1].Y() - aPoly[k + 1].X() * aPoly[k].Y();
  }
  if (myFace.Orientation() == TopAbs_REVERSED)
    anArea = -anArea;
  if (anArea < 0.0)
    setStatus(myStatusOuterBound, ShapeExtend_DONE1);
  return StatusOuterBound(ShapeExtend_DONE1);
}

Standard_Boolean ShapeAnalysis_Wire::StatusOrder(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatusOrder, theStatus);
}

Standard_Boolean ShapeAnalysis_Wire::StatusConnected(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatusConnected, theStatus);
}

Standard_Boolean ShapeAnalysis_Wire::StatusSmall(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatusSmall, theStatus);
}

Standard_Boolean ShapeAnalysis_Wire::StatusDegenerated(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatusDegenerated, theStatus);
}

Standard_Boolean ShapeAnalysis_Wire::StatusCurves(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatusCurves, theStatus);
}

Standard_Boolean ShapeAnalysis_Wire::StatusSelfIntersection(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatusSelfIntersection, theStatus);
}

Standard_Boolean ShapeAnalysis_Wire::StatusOuterBound(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatusOuterBound, theStatus);
}
