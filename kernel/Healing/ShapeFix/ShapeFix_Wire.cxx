#include <ShapeFix_Wire.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeExtend.hxx>
#include <ShapeFix_Edge.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  constexpr Standard_Real THE_DEFAULT_PRECISION = 1.0e-7;
  //! Points where a pcurve with a moved end is held against its edge.
  constexpr int THE_GAP_SAMPLES = 32;

  //! Whether theA and theB differ by whole periods (at least one) of
  //! theSurface's periodic directions and by nothing else.
  bool isRoundThePeriod(const Geom_Surface& theSurface, const gp_Pnt2d& theA, const gp_Pnt2d& theB)
  {
    bool isRound = false;
    for (int k = 1; k <= 2; ++k)
    {
      const Standard_Real aDelta = theB.Coord(k) - theA.Coord(k);
      const bool isPeriodic = k == 1 ? theSurface.IsUPeriodic() : theSurface.IsVPeriodic();
      const Standard_Real aPeriod = isPeriodic ? (k == 1 ? theSurface.UPeriod() : theSurface.VPeriod()) : 0.0;
      const Standard_Real aTurns = aPeriod > 0.0 ? std::round(aDelta / aPeriod) : 0.0;
      if (std::abs(aDelta - aTurns * aPeriod) > std::max(1.0e-6 * aPeriod, Precision::PConfusion()))
        return false;
      isRound = isRound || aTurns != 0.0;
    }
    return isRound;
  }

  void setStatus(Standard_Integer& theWord, const ShapeExtend_Status theStatus)
  {
    theWord |= ShapeExtend::EncodeStatus(theStatus);
  }

  //! Fixes that remove or insert many edges collect the result and refill
  //! the wire data once, so that they stay linear in the wire's size.
  void refill(ShapeExtend_WireData& theData, const std::vector<TopoDS_Edge>& theEdges)
  {
    theData.Clear();
    for (const TopoDS_Edge& anEdge : theEdges)
      theData.Add(anEdge);
  }

  bool isAtPole(const std::vector<ShapeAnalysis_Surface::Pole>& thePoles, const gp_Pnt& thePoint)
  {
    for (const ShapeAnalysis_Surface::Pole& aPole : thePoles)
      if (thePoint.Distance(aPole.Point) <= aPole.Extent)
        return true;
    return false;
  }

  //! The start or end of theEdge's pcurve on theFace as a wire runs
  //! through the edge; false without a pcurve.
  bool pcurveEnd(const TopoDS_Face& theFace, const TopoDS_Edge& theEdge, const bool theLast, gp_Pnt2d& thePoint)
  {
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst, aLast);
    if (aPCurve.IsNull())
      return false;
    const bool isAtLast = theLast == (theEdge.Orientation() != TopAbs_REVERSED);
    thePoint = aPCurve->Value(isAtLast ? aLast : aFirst);
    return true;
  }

  gp_Pnt endPoint(const TopoDS_Edge& theEdge, const bool theAtEnd)
  {
    const TopoDS_Vertex aV =
      theAtEnd ? ShapeAnalysis_Edge::LastVertex(theEdge) : ShapeAnalysis_Edge::FirstVertex(theEdge);
    return BRep_Tool::Pnt(aV);
  }

  //! Gives theEdge, a degenerated edge without a pcurve that is a wire of its
  //! own on theFace (a loop round a pole, as files without seams store it),
  //! the pcurve along the bound of theFace's surface that collapses to its
  //! vertex. The face lies left of the loop: it runs towards increasing u
  //! along the first v bound and back along the last (towards decreasing v
  //! along the first u bound, up along the last). False when the vertex is
  //! at no such bound.
  bool addPoleCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const Standard_Real thePrec)
  {
    const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace);
    const TopoDS_Vertex aVertex = ShapeAnalysis_Edge::FirstVertex(theEdge);
    if (aSurface.IsNull() || aVertex.IsNull())
      return false;
    const gp_Pnt aPoint = BRep_Tool::Pnt(aVertex);
    const Standard_Real aReach = std::max(thePrec, BRep_Tool::Tolerance(aVertex));
    Standard_Real aU1, aU2, aV1, aV2;
    aSurface->Bounds(aU1, aU2, aV1, aV2);
    ShapeAnalysis_Surface anAnalysis(aSurface);
    Standard_Real aBest = Precision::Infinite();
    gp_Pnt2d aFrom, aTo;
    for (Standard_Integer i = 1; i <= anAnalysis.NbSingularities(aReach); ++i)
    {
      Standard_Real anExtent = 0.0, aFirstPar = 0.0, aLastPar = 0.0;
      gp_Pnt aPole;
      gp_Pnt2d aFirst, aLast;
      Standard_Boolean isUIso = Standard_False;
      if (!anAnalysis.Singularity(i, anExtent, aPole, aFirst, aLast, aFirstPar, aLastPar, isUIso))
        continue;
      const Standard_Real aBound = isUIso ? aFirst.X() : aFirst.Y();
      const bool isFirstBound = aBound == (isUIso ? aU1 : aV1), isLastBound = aBound == (isUIso ? aU2 : aV2);
      const Standard_Real aDistance = aPole.Distance(aPoint);
      if ((!isFirstBound && !isLastBound) || aDistance > aReach || !(aDistance < aBest))
        continue;
      aBest = aDistance;
      // Along u at the first v bound, against v at the first u bound.
      const bool isAlong = isUIso ? isLastBound : isFirstBound;
      aFrom = isAlong ? aFirst : aLast;
      aTo = isAlong ? aLast : aFirst;
    }
    const Standard_Real aLength = aFrom.Distance(aTo);
    if (Precision::IsInfinite(aBest) || !(aLength > Precision::PConfusion()) || !std::isfinite(aLength))
      return false;
    // The pcurve of the forward edge: a reversed use runs it backwards.
    if (theEdge.Orientation() == TopAbs_REVERSED)
      std::swap(aFrom, aTo);
    const TopoDS_Edge aForward = TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD));
    BRep_Builder aBuilder;
    aBuilder.UpdateEdge(aForward, new Geom2d_Line(aFrom, gp_Dir2d(aTo.XY() - aFrom.XY())), theFace,
                        BRep_Tool::Tolerance(theEdge));
    // Without a 3D curve the pcurve alone gives the edge its range.
    aBuilder.Range(aForward, 0.0, aLength);
    aBuilder.SameRange(aForward, Standard_True);
    aBuilder.SameParameter(aForward, Standard_True);
    return true;
  }
}

ShapeFix_Wire::ShapeFix_Wire()
  : myAnalyzer(new ShapeAnalysis_Wire())
{
}

ShapeFix_Wire::ShapeFix_Wire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace, const Standard_Real thePrec)
  : myAnalyzer(new ShapeAnalysis_Wire())
{
  Init(theWire, theFace, thePrec);
}

void ShapeFix_Wire::Init(const TopoDS_Wire& theWire, const TopoDS_Face& theFace, const Standard_Real thePrec)
{
  Load(theWire);
  SetFace(theFace);
  SetPrecision(thePrec);
}

void ShapeFix_Wire::Load(const TopoDS_Wire& theWire) { Load(new ShapeExtend_WireData(theWire)); }

void ShapeFix_Wire::Load(const quorvane::handle<ShapeExtend_WireData>& theData)
{
  myAnalyzer->Load(theData);
  myStatusReorder = myStatusConnected = myStatusEdgeCurves = 0;
  myStatusDegenerated = myStatusSmall = myStatusGaps2d = 0;
}

void ShapeFix_Wire::SetFace(const TopoDS_Face& theFace) { myAnalyzer->SetFace(theFace); }

void ShapeFix_Wire::SetPrecision(const Standard_Real thePrec) { myAnalyzer->SetPrecision(thePrec); }

void ShapeFix_Wire::SetMaxTolerance(const Standard_Real theMaxTol)
{
  if (theMaxTol > 0.0 && std::isfinite(theMaxTol))
    myMaxTol = theMaxTol;
}

TopoDS_Wire ShapeFix_Wire::Wire() const { return WireData().IsNull() ? TopoDS_Wire() : WireData()->Wire(); }

TopoDS_Wire ShapeFix_Wire::WireAPIMake() const
{
  const TopoDS_Wire aWire = Wire();
  if (myContext.IsNull() || aWire.IsNull())
    return aWire;
  return TopoDS::Wire(myContext->Apply(aWire));
}

Standard_Boolean ShapeFix_Wire::FixReorder()
{
  myStatusReorder = 0;
  if (NbEdges() < 2)
    return Standard_False;
  ShapeAnalysis_WireOrder anOrder;
  myAnalyzer->CheckOrder(anOrder, Standard_True, Standard_True);
  if (myAnalyzer->StatusOrder(ShapeExtend_FAIL) && !Face().IsNull())
  {
    // Ends apart in 3D may still chain on the face (a seam crossed twice).
    const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(Face());
    if (!aSurface.IsNull() && (aSurface->IsUPeriodic() || aSurface->IsVPeriodic()))
      myAnalyzer->CheckOrder(anOrder, Standard_True, Standard_False);
  }
  if (myAnalyzer->StatusOrder(ShapeExtend_FAIL))
  {
    setStatus(myStatusReorder, ShapeExtend_FAIL1);
    return Standard_False;
  }
  if (!myAnalyzer->StatusOrder(ShapeExtend_DONE1))
    return Standard_False;
  return FixReorder(anOrder);
}

Standard_Boolean ShapeFix_Wire::FixReorder(const ShapeAnalysis_WireOrder& theOrder)
{
  myStatusReorder = 0;
  const Standard_Integer aNb = NbEdges();
  if (!theOrder.IsDone() || theOrder.NbEdges() != aNb || theOrder.Status() < 0)
  {
    setStatus(myStatusReorder, ShapeExtend_FAIL1);
    return Standard_False;
  }
  std::vector<TopoDS_Edge> anEdges;
  std::vector<char> isUsed(aNb + 1, 0);
  bool isChanged = false;
  for (Standard_Integer n = 1; n <= aNb; ++n)
  {
    const Standard_Integer anIndex = theOrder.Ordered(n);
    const Standard_Integer anAbs = std::abs(anIndex);
    if (anAbs < 1 || anAbs > aNb || isUsed[anAbs])
    {
      setStatus(myStatusReorder, ShapeExtend_FAIL1);
      return Standard_False;
    }
    isUsed[anAbs] = 1;
    const TopoDS_Edge anEdge = WireData()->Edge(anAbs);
    anEdges.push_back(anIndex < 0 ? TopoDS::Edge(anEdge.Reversed()) : anEdge);
    isChanged = isChanged || anIndex != n;
  }
  if (!isChanged)
    return Standard_False;
  refill(*WireData(), anEdges);
  setStatus(myStatusReorder, ShapeExtend_DONE1);
  return Standard_True;
}

Standard_Boolean ShapeFix_Wire::FixConnected(const Standard_Real thePrec)
{
  Standard_Integer aWord = 0;
  const Standard_Integer aNb = NbEdges();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    FixConnected(i, thePrec);
    aWord |= myStatusConnected;
  }
  myStatusConnected = aWord;
  return StatusConnected(ShapeExtend_DONE);
}

Standard_Boolean ShapeFix_Wire::FixConnected(const Standard_Integer theNum, const Standard_Real thePrec)
{
  myStatusConnected = 0;
  const Standard_Integer aNb = NbEdges();
  if (theNum < 1 || theNum > aNb)
  {
    setStatus(myStatusConnected, ShapeExtend_FAIL2);
    return Standard_False;
  }
  const Standard_Real aPrec = thePrec > 0.0 && std::isfinite(thePrec) ? thePrec : myAnalyzer->Precision();
  const Standard_Integer aPrevNum = theNum == 1 ? aNb : theNum - 1;
  const TopoDS_Edge aPrev = WireData()->Edge(aPrevNum);
  const TopoDS_Edge aCur = WireData()->Edge(theNum);
  const TopoDS_Vertex aV1 = ShapeAnalysis_Edge::LastVertex(aPrev);
  const TopoDS_Vertex aV2 = ShapeAnalysis_Edge::FirstVertex(aCur);
  if (aV1.IsNull() || aV2.IsNull())
  {
    setStatus(myStatusConnected, ShapeExtend_FAIL2);
    return Standard_False;
  }
  if (aV1.IsSame(aV2))
    return Standard_False;
  // The joint seen from another face already joined: applying the context
  // joins it here too, and a second choice of vertex would undo the first.
  if (!myContext.IsNull())
  {
    const TopoDS_Shape aJoined = myContext->Value(aV1);
    if (!aJoined.IsNull() && aJoined.IsSame(myContext->Value(aV2)))
      return Standard_False;
  }
  const Standard_Real aGap = BRep_Tool::Pnt(aV1).Distance(BRep_Tool::Pnt(aV2));
  // The kept vertex must still reach the end the other one covered.
  const Standard_Real aTol = std::max(BRep_Tool::Tolerance(aV1), aGap + BRep_Tool::Tolerance(aV2));
  if (!(aGap <= aPrec) || !(aTol <= myMaxTol))
  {
    setStatus(myStatusConnected, ShapeExtend_FAIL1);
    return Standard_False;
  }
  BRep_Builder().UpdateVertex(aV1, aTol);
  const bool isForward = aCur.Orientation() != TopAbs_REVERSED;
  const TopoDS_Edge aNew = ShapeBuild_Edge::CopyReplaceVertices(aCur, isForward ? aV1 : TopoDS_Vertex(),
                                                                isForward ? TopoDS_Vertex() : aV1);
  const TopoDS_Edge aNewOriented = TopoDS::Edge(aNew.Oriented(aCur.Orientation()));
  WireData()->Set(aNewOriented, theNum);
  // The other use of a seam takes the same new edge: a copy for one use
  // alone would leave the face two seams, each closed on it.
  for (Standard_Integer j = 1; j <= aNb; ++j)
    if (j != theNum && WireData()->Edge(j).IsSame(aCur))
      WireData()->Set(TopoDS::Edge(aNew.Oriented(WireData()->Edge(j).Orientation())), j);
  if (!myContext.IsNull())
  {
    myContext->Replace(aCur, aNewOriented);
    // The vertex, not its use: uses elsewhere keep their own orientation.
    myContext->Replace(aV2, aV1.Oriented(aV2.Orientation()));
  }
  setStatus(myStatusConnected, ShapeExtend_DONE1);
  return Standard_True;
}

Standard_Boolean ShapeFix_Wire::FixEdgeCurves()
{
  myStatusEdgeCurves = 0;
  const TopoDS_Face& aFace = Face();
  ShapeFix_Edge aFix;
  aFix.SetReparametrize(myToReparametrize);
  aFix.SetProjections(myProjections);
  std::vector<Standard_Integer> aNewSeams;
  for (Standard_Integer i = 1; i <= NbEdges(); ++i)
  {
    const TopoDS_Edge anEdge = WireData()->Edge(i);
    if (!BRep_Tool::Degenerated(anEdge) && !ShapeAnalysis_Edge::HasCurve3d(anEdge))
    {
      if (aFix.FixAddCurve3d(anEdge))
        setStatus(myStatusEdgeCurves, ShapeExtend_DONE2);
      else if (aFix.Status(ShapeExtend_FAIL))
        setStatus(myStatusEdgeCurves, ShapeExtend_FAIL2);
    }
    if (aFace.IsNull())
      continue;
    const bool isSeam = WireData()->IsSeam(i);
    if (NbEdges() == 1 && BRep_Tool::Degenerated(anEdge) && !ShapeAnalysis_Edge::HasPCurve(anEdge, aFace))
    {
      setStatus(myStatusEdgeCurves,
                addPoleCurve(anEdge, aFace, myAnalyzer->Precision()) ? ShapeExtend_DONE1 : ShapeExtend_FAIL1);
      continue;
    }
    if (!ShapeAnalysis_Edge::HasPCurve(anEdge, aFace)
        || (isSeam && !ShapeAnalysis_Edge::IsSeam(anEdge, aFace)))
    {
      if (aFix.FixAddPCurve(anEdge, aFace, isSeam, myAnalyzer->Precision()))
      {
        setStatus(myStatusEdgeCurves, ShapeExtend_DONE1);
        if (isSeam)
          aNewSeams.push_back(i);
      }
      else if (aFix.Status(ShapeExtend_FAIL))
        setStatus(myStatusEdgeCurves, ShapeExtend_FAIL1);
    }
    if (aFix.FixPCurveShift(anEdge, aFace))
      setStatus(myStatusEdgeCurves, ShapeExtend_DONE3);
  }
  for (const Standard_Integer i : aNewSeams)
  {
    orientSeamPCurves(i, Standard_False);
    // Then the seam's other use, where the wire has it.
    for (Standard_Integer j = 1; j <= NbEdges(); ++j)
      if (j != i && WireData()->Edge(j).IsSame(WireData()->Edge(i)))
        orientSeamPCurves(j, Standard_True);
  }
  for (Standard_Integer i = 1; i <= NbEdges(); ++i)
  {
    const TopoDS_Edge anEdge = WireData()->Edge(i);
    if (BRep_Tool::Degenerated(anEdge))
      continue;
    aFix.FixSameParameter(anEdge, myMaxTol);
    if (aFix.Status(ShapeExtend_FAIL))
      setStatus(myStatusEdgeCurves, ShapeExtend_FAIL4);
    else if (aFix.Status(ShapeExtend_DONE))
      setStatus(myStatusEdgeCurves, ShapeExtend_DONE4);
  }
  return StatusEdgeCurves(ShapeExtend_DONE);
}

Standard_Boolean ShapeFix_Wire::orientSeamPCurves(const Standard_Integer theNum, const Standard_Boolean theIsSecond)
{
  // Projection alone cannot tell which side of the period each use of a
  // seam runs on: the use must start where the edge before it ends.
  const TopoDS_Face& aFace = Face();
  const TopoDS_Edge anEdge = WireData()->Edge(theNum);
  const TopoDS_Edge aPrev = WireData()->Edge(theNum == 1 ? NbEdges() : theNum - 1);
  Standard_Real aF = 0.0, aL = 0.0, aPF = 0.0, aPL = 0.0;
  const quorvane::handle<Geom2d_Curve> aPrevCurve = BRep_Tool::CurveOnSurface(aPrev, aFace, aPF, aPL);
  const TopoDS_Edge aForward = TopoDS::Edge(anEdge.Oriented(TopAbs_FORWARD));
  const quorvane::handle<Geom2d_Curve> aC1 = BRep_Tool::CurveOnSurface(aForward, aFace, aF, aL);
  const quorvane::handle<Geom2d_Curve> aC2 =
    BRep_Tool::CurveOnSurface(TopoDS::Edge(anEdge.Oriented(TopAbs_REVERSED)), aFace, aF, aL);
  if (aPrevCurve.IsNull() || aC1.IsNull() || aC2.IsNull() || aC1 == aC2)
    return Standard_False;
  const gp_Pnt2d aPrevEnd = aPrevCurve->Value(aPrev.Orientation() == TopAbs_REVERSED ? aPF : aPL);
  const bool isForward = anEdge.Orientation() != TopAbs_REVERSED;
  // Where this use starts with the pcurves as they are, and swapped.
  const Standard_Real aStart = isForward ? aF : aL;
  const Standard_Real aAsIs = aPrevEnd.Distance((isForward ? aC1 : aC2)->Value(aStart));
  const Standard_Real aSwapped = aPrevEnd.Distance((isForward ? aC2 : aC1)->Value(aStart));
  BRep_Builder aBuilder;
  if (theIsSecond)
  {
    // The first use has its curve: this one's lies a period off it, the
    // one way or the other (on a surface closed both ways the projection
    // cannot tell which).
    const quorvane::handle<Geom2d_Curve>& aThis = isForward ? aC1 : aC2;
    const quorvane::handle<Geom2d_Curve>& anOther = isForward ? aC2 : aC1;
    const gp_Vec2d aShift(anOther->Value(aF), aThis->Value(aF));
    const quorvane::handle<Geom2d_Curve> aBack = quorvane::handle<Geom2d_Curve>::DownCast(anOther->Translated(-aShift));
    // Only a use starting about a period away from where it should is moved.
    const Standard_Real aPeriod = aShift.Magnitude();
    if (!(aAsIs > 0.5 * aPeriod) || !(aPrevEnd.Distance(aBack->Value(aStart)) < 0.1 * aPeriod))
      return Standard_False;
    if (isForward)
      aBuilder.UpdateEdge(aForward, aBack, aC2, aFace, BRep_Tool::Tolerance(anEdge));
    else
      aBuilder.UpdateEdge(aForward, aC1, aBack, aFace, BRep_Tool::Tolerance(anEdge));
  }
  else if (aSwapped < aAsIs)
    aBuilder.UpdateEdge(aForward, aC2, aC1, aFace, BRep_Tool::Tolerance(anEdge));
  else
    return Standard_False;
  aBuilder.Range(aForward, aFace, aF, aL);
  return Standard_True;
}

Standard_Boolean ShapeFix_Wire::FixDegenerated()
{
  myStatusDegenerated = 0;
  const TopoDS_Face& aFace = Face();
  const quorvane::handle<Geom_Surface> aSurface = aFace.IsNull() ? nullptr : BRep_Tool::Surface(aFace);
  if (aSurface.IsNull() || NbEdges() == 0)
    return Standard_False;
  const Standard_Real aPrec = myAnalyzer->Precision();
  ShapeAnalysis_Surface anAnalysis(aSurface);
  const std::vector<ShapeAnalysis_Surface::Pole> aPoles = anAnalysis.Poles(aPrec);
  const auto atPole = [&aPoles](const gp_Pnt& theP) { return isAtPole(aPoles, theP); };
  BRep_Builder aBuilder;
  // Stray degenerated edges first, so that the gaps they leave are seen below.
  std::vector<TopoDS_Edge> aKept;
  const Standard_Integer aNb = NbEdges();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const TopoDS_Edge anEdge = WireData()->Edge(i);
    const bool isLastChance = aKept.empty() && i == aNb; // one edge stays
    if (!isLastChance && BRep_Tool::Degenerated(anEdge) && !atPole(endPoint(anEdge, false)))
    {
      if (!myContext.IsNull())
        myContext->Remove(anEdge);
      setStatus(myStatusDegenerated, ShapeExtend_DONE2);
    }
    else
      aKept.push_back(anEdge);
  }
  if (StatusDegenerated(ShapeExtend_DONE2))
    refill(*WireData(), aKept);
  // Consecutive pcurves meeting in 3D at a pole but apart on the face get
  // the degenerated edge between them: an iso line of the pole's parameter.
  std::vector<TopoDS_Edge> aWithPoles;
  for (Standard_Integer i = 1; i <= NbEdges(); ++i)
  {
    const TopoDS_Edge aPrev = WireData()->Edge(i);
    aWithPoles.push_back(aPrev);
    const TopoDS_Edge aCur = WireData()->Edge(i == NbEdges() ? 1 : i + 1);
    if (BRep_Tool::Degenerated(aPrev) || BRep_Tool::Degenerated(aCur))
      continue;
    Standard_Real aF1, aL1, aF2, aL2;
    const quorvane::handle<Geom2d_Curve> aC1 = BRep_Tool::CurveOnSurface(aPrev, aFace, aF1, aL1);
    const quorvane::handle<Geom2d_Curve> aC2 = BRep_Tool::CurveOnSurface(aCur, aFace, aF2, aL2);
    const TopoDS_Vertex aV = ShapeAnalysis_Edge::LastVertex(aPrev);
    if (aC1.IsNull() || aC2.IsNull() || aV.IsNull() || !atPole(BRep_Tool::Pnt(aV)))
      continue;
    const gp_Pnt2d aFrom = aC1->Value(aPrev.Orientation() == TopAbs_REVERSED ? aF1 : aL1);
    const gp_Pnt2d aTo = aC2->Value(aCur.Orientation() == TopAbs_REVERSED ? aL2 : aF2);
    const Standard_Real aLength = aFrom.Distance(aTo);
    if (!(aLength > aPrec) || !std::isfinite(aLength))
      continue;
    TopoDS_Edge aDegenerated;
    aBuilder.MakeEdge(aDegenerated);
    aBuilder.UpdateEdge(aDegenerated, new Geom2d_Line(aFrom, gp_Dir2d(aTo.XY() - aFrom.XY())), aFace,
                        BRep_Tool::Tolerance(aV));
    aBuilder.Add(aDegenerated, aV.Oriented(TopAbs_FORWARD));
    aBuilder.Add(aDegenerated, aV.Oriented(TopAbs_REVERSED));
    aBuilder.Range(aDegenerated, 0.0, aLength);
    aBuilder.Degenerated(aDegenerated, Standard_True);
    aWithPoles.push_back(aDegenerated);
    setStatus(myStatusDegenerated, ShapeExtend_DONE1);
  }
  if (StatusDegenerated(ShapeExtend_DONE1))
    refill(*WireData(), aWithPoles);
  return StatusDegenerated(ShapeExtend_DONE);
}

Standard_Boolean ShapeFix_Wire::FixSmall(const Standard_Real thePrecSmall)
{
  myStatusSmall = 0;
  const Standard_Integer aNb = NbEdges();
  if (aNb < 2)
    return Standard_False;
  // One pass over the wire whatever the number of small edges: the kept
  // edges are collected, then the wire data is refilled once.
  std::vector<char> isSmall(size_t(aNb) + 1, 0);
  bool hasSmall = false;
  for (Standard_Integer i = 1; i <= aNb; ++i)
    if (myAnalyzer->CheckSmall(i, thePrecSmall))
      hasSmall = isSmall[i] = 1;
  if (!hasSmall)
    return Standard_False;
  Standard_Integer aStart = 1;
  while (aStart <= aNb && isSmall[aStart])
    ++aStart;
  if (aStart > aNb)
    isSmall[aStart = 1] = 0; // all small: one stays
  const Standard_Real aPrec = std::max(myAnalyzer->Precision(), thePrecSmall);
  const auto anIndex = [&](const Standard_Integer theStep) { return (aStart - 1 + theStep) % aNb + 1; };
  std::vector<TopoDS_Edge> aKept{WireData()->Edge(aStart)}, aRemoved;
  // Where a run was removed: the kept edge after it (1-based) and the gap
  // allowed there (the run's length across, twice the precision an edge).
  std::vector<std::pair<Standard_Integer, Standard_Real>> aJoints;
  for (Standard_Integer k = 1; k < aNb;)
  {
    if (!isSmall[anIndex(k)])
    {
      aKept.push_back(WireData()->Edge(anIndex(k++)));
      continue;
    }
    Standard_Integer aRun = 0;
    while (k + aRun < aNb && isSmall[anIndex(k + aRun)])
      ++aRun;
    const bool isLast = k + aRun == aNb;
    const TopoDS_Vertex aV1 = ShapeAnalysis_Edge::LastVertex(aKept.back());
    const TopoDS_Vertex aV2 = ShapeAnalysis_Edge::FirstVertex(WireData()->Edge(anIndex(k + aRun)));
    const Standard_Real anAllowed = 2.0 * aRun * aPrec + Precision::Confusion();
    bool isRemovable = !aV1.IsNull() && !aV2.IsNull();
    if (isRemovable && !aV1.IsSame(aV2))
    {
      // The joint left must stay within the maximum tolerance.
      const Standard_Real aGap = BRep_Tool::Pnt(aV1).Distance(BRep_Tool::Pnt(aV2));
      isRemovable = aGap <= anAllowed && std::max(BRep_Tool::Tolerance(aV1), aGap + BRep_Tool::Tolerance(aV2)) <= myMaxTol;
    }
    for (Standard_Integer r = 0; r < aRun; ++r)
      (isRemovable ? aRemoved : aKept).push_back(WireData()->Edge(anIndex(k + r)));
    if (isRemovable)
      aJoints.emplace_back(isLast ? 1 : Standard_Integer(aKept.size()) + 1, anAllowed);
    else
      setStatus(myStatusSmall, ShapeExtend_FAIL1);
    k += aRun;
  }
  if (aRemoved.empty())
    return Standard_False;
  refill(*WireData(), aKept);
  if (!myContext.IsNull())
    for (const TopoDS_Edge& anEdge : aRemoved)
      myContext->Remove(anEdge);
  const Standard_Integer aSaved = myStatusConnected;
  for (const auto& aJoint : aJoints)
    FixConnected(aJoint.first, aJoint.second);
  myStatusConnected = aSaved;
  setStatus(myStatusSmall, ShapeExtend_DONE1);
  return Standard_True;
}

Standard_Boolean ShapeFix_Wire::FixShifted()
{
  const TopoDS_Face& aFace = Face();
  const quorvane::handle<Geom_Surface> aSurface = aFace.IsNull() ? nullptr : BRep_Tool::Surface(aFace);
  if (aSurface.IsNull() || (!aSurface->IsUPeriodic() && !aSurface->IsVPeriodic()) || NbEdges() < 2)
    return Standard_False;
  const Standard_Real aPeriod[2] = {aSurface->IsUPeriodic() ? aSurface->UPeriod() : 0.0,
                                    aSurface->IsVPeriodic() ? aSurface->VPeriod() : 0.0};
  const auto anEnd = [&aFace](const TopoDS_Edge& theEdge, const bool theLast, gp_Pnt2d& thePoint) {
    return pcurveEnd(aFace, theEdge, theLast, thePoint);
  };
  bool isDone = false;
  for (Standard_Integer i = 1; i < NbEdges(); ++i)
  {
    const TopoDS_Edge aNext = WireData()->Edge(i + 1);
    gp_Pnt2d anEndOf, aStartOf;
    if (!anEnd(WireData()->Edge(i), true, anEndOf) || !anEnd(aNext, false, aStartOf))
      continue;
    const gp_Vec2d aGap(aStartOf, anEndOf);
    gp_Vec2d aShift(0.0, 0.0);
    bool isWhole = true;
    Standard_Real aWorstRest = 0.0;
    for (int k = 0; k < 2; ++k)
    {
      const Standard_Real aDelta = aGap.Coord(k + 1);
      const Standard_Real aTurns = aPeriod[k] > 0.0 ? std::round(aDelta / aPeriod[k]) : 0.0;
      const Standard_Real aRest = std::abs(aDelta - aTurns * aPeriod[k]);
      isWhole = isWhole && aRest <= 1.0e-6 * std::max(aPeriod[k], 1.0);
      if (aPeriod[k] > 0.0)
        aWorstRest = std::max(aWorstRest, aRest / aPeriod[k]);
      aShift.SetCoord(k + 1, aTurns * aPeriod[k]);
    }
    if (aShift.SquareMagnitude() == 0.0)
      continue;
    // Ends a period apart and a little: a pcurve projected from an edge
    // that reaches its vertex only within the vertex's tolerance. The shift
    // is still right while the ends meet within that tolerance in space.
    if (!isWhole)
    {
      const TopoDS_Vertex aJoint = ShapeAnalysis_Edge::LastVertex(WireData()->Edge(i));
      const Standard_Real aTol = aJoint.IsNull() ? 0.0 : BRep_Tool::Tolerance(aJoint);
      const gp_Pnt aP1 = aSurface->Value(anEndOf.X(), anEndOf.Y()), aP2 = aSurface->Value(aStartOf.X(), aStartOf.Y());
      if (aWorstRest > 1.0e-2 || !(aP1.Distance(aP2) <= aTol))
        continue;
    }
    if (WireData()->IsSeam(i + 1))
    {
      // A seam is not moved: at its first use in the chain it takes its
      // other pcurve when that one starts where the edge before it ends
      // (the edges after it then follow it). Its second use follows the
      // first.
      bool isFirstUse = true;
      for (Standard_Integer j = 1; j <= i && isFirstUse; ++j)
        isFirstUse = !WireData()->Edge(j).IsSame(aNext);
      if (isFirstUse && orientSeamPCurves(i + 1, Standard_False))
        isDone = true;
      continue;
    }
    ShapeFix_Edge::ShiftPCurve(aNext, aFace, aShift);
    isDone = true;
  }
  return closeThroughPole() || isDone;
}

Standard_Boolean ShapeFix_Wire::closeThroughPole()
{
  // A wire through a pole (a cone's apex) may continue on the face at any
  // parameter across it: projected one by one, the edges after the pole
  // can land a period away from those before, and the wire then seems to
  // go round the surface, which it does not. Such a wire is closed on the
  // face by moving the edges after the pole by the period left open.
  const TopoDS_Face& aFace = Face();
  const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(aFace);
  const Standard_Integer aNb = NbEdges();
  gp_Pnt2d aLastEnd, aFirstStart;
  if (!pcurveEnd(aFace, WireData()->Edge(aNb), true, aLastEnd)
      || !pcurveEnd(aFace, WireData()->Edge(1), false, aFirstStart)
      || !isRoundThePeriod(*aSurface, aLastEnd, aFirstStart))
    return Standard_False;
  ShapeAnalysis_Surface anAnalysis(aSurface);
  const std::vector<ShapeAnalysis_Surface::Pole> aPoles = anAnalysis.Poles(myAnalyzer->Precision());
  const auto atPole = [&aPoles](const TopoDS_Vertex& theVertex) {
    return !theVertex.IsNull() && isAtPole(aPoles, BRep_Tool::Pnt(theVertex));
  };
  if (aPoles.empty() || atPole(ShapeAnalysis_Edge::LastVertex(WireData()->Edge(aNb))))
    return Standard_False;
  for (Standard_Integer i = 1; i <= aNb; ++i)
    if (WireData()->IsSeam(i))
      return Standard_False;
  for (Standard_Integer i = 1; i < aNb; ++i)
  {
    if (!atPole(ShapeAnalysis_Edge::LastVertex(WireData()->Edge(i))))
      continue;
    const gp_Vec2d aShift(aLastEnd, aFirstStart);
    for (Standard_Integer j = i + 1; j <= aNb; ++j)
      ShapeFix_Edge::ShiftPCurve(WireData()->Edge(j), aFace, aShift);
    return Standard_True;
  }
  return Standard_False;
}

Standard_Boolean ShapeFix_Wire::FixGaps2d()
{
  myStatusGaps2d = 0;
  const TopoDS_Face& aFace = Face();
  if (aFace.IsNull())
    return Standard_False;
  const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(aFace);
  const Standard_Integer aNb = NbEdges();
  BRep_Builder aBuilder;
  for (Standard_Integer i = 1; i <= aNb && !aSurface.IsNull(); ++i)
  {
    const TopoDS_Edge aPrev = WireData()->Edge(i == 1 ? aNb : i - 1);
    const TopoDS_Edge aCur = WireData()->Edge(i);
    Standard_Real aF1, aL1, aF2, aL2;
    const quorvane::handle<Geom2d_Curve> aC1 = BRep_Tool::CurveOnSurface(aPrev, aFace, aF1, aL1);
    const quorvane::handle<Geom2d_Curve> aC2 = BRep_Tool::CurveOnSurface(aCur, aFace, aF2, aL2);
    if (aC1.IsNull() || aC2.IsNull() || BRep_Tool::Degenerated(aPrev) || BRep_Tool::Degenerated(aCur))
      continue;
    const gp_Pnt2d aEnd = aC1->Value(aPrev.Orientation() == TopAbs_REVERSED ? aF1 : aL1);
    const gp_Pnt2d aStart = aC2->Value(aCur.Orientation() == TopAbs_REVERSED ? aL2 : aF2);
    if (aEnd.Distance(aStart) <= Precision::PConfusion())
      continue;
    // Ends whole periods apart are a wire going round its surface (a loop
    // about a cylinder), not a gap: the face gets its seam for that.
    if (isRoundThePeriod(*aSurface, aStart, aEnd))
      continue;
    // A gap on the face that closes in 3D within the vertex's tolerance is
    // closed by moving one pcurve's end onto the other's, when the moved
    // pcurve still follows its edge within the edge's tolerance; one that
    // does not close in 3D cannot be closed by moving ends.
    const TopoDS_Vertex aV = ShapeAnalysis_Edge::FirstVertex(aCur);
    const Standard_Real aGap3d = aSurface->Value(aEnd.X(), aEnd.Y()).Distance(aSurface->Value(aStart.X(), aStart.Y()));
    const Standard_Real aTol = aV.IsNull() ? myAnalyzer->Precision() : BRep_Tool::Tolerance(aV);
    if (aGap3d > std::max(aTol, myAnalyzer->Precision()))
    {
      setStatus(myStatusGaps2d, ShapeExtend_FAIL1);
      continue;
    }
    // The start of the current edge first, then the end of the one before.
    if (moveEnd(aCur, aCur.Orientation() != TopAbs_REVERSED, aEnd, aBuilder)
        || moveEnd(aPrev, aPrev.Orientation() == TopAbs_REVERSED, aStart, aBuilder))
      setStatus(myStatusGaps2d, ShapeExtend_DONE1);
    else
      setStatus(myStatusGaps2d, ShapeExtend_FAIL1);
  }
  return StatusGaps2d(ShapeExtend_DONE);
}

Standard_Boolean ShapeFix_Wire::moveEnd(const TopoDS_Edge& theEdge, const Standard_Boolean theFirst,
                                        const gp_Pnt2d& theTarget, BRep_Builder& theBuilder)
{
  const TopoDS_Face& aFace = Face();
  if (BRep_Tool::IsClosed(theEdge, aFace))
    return Standard_False;
  Standard_Real aF = 0.0, aL = 0.0, aF3d = 0.0, aL3d = 0.0;
  const quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(theEdge, aFace, aF, aL);
  const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge, aF3d, aL3d);
  if (aPCurve.IsNull() || aCurve.IsNull() || !(aF < aL))
    return Standard_False;
  // The pcurve over the edge's range as a B-spline whose end poles are its
  // ends: a line keeps its parameter as a B-spline of degree 1.
  quorvane::handle<Geom2d_BSplineCurve> aMoved;
  if (const auto aSpline = quorvane::handle<Geom2d_BSplineCurve>::DownCast(aPCurve))
  {
    if (aSpline->IsPeriodic())
      return Standard_False;
    aMoved = quorvane::handle<Geom2d_BSplineCurve>::DownCast(aSpline->Copy());
    if (aF > aMoved->FirstParameter() + Precision::PConfusion()
        || aL < aMoved->LastParameter() - Precision::PConfusion())
      aMoved->Segment(aF, aL);
  }
  else if (!quorvane::handle<Geom2d_Line>::DownCast(aPCurve).IsNull())
  {
    TColgp_Array1OfPnt2d aPoles(1, 2);
    aPoles(1) = aPCurve->Value(aF);
    aPoles(2) = aPCurve->Value(aL);
    TColStd_Array1OfReal aKnots(1, 2);
    aKnots(1) = aF;
    aKnots(2) = aL;
    TColStd_Array1OfInteger aMults(1, 2);
    aMults(1) = aMults(2) = 2;
    aMoved = new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
  }
  else
    return Standard_False;
  const Standard_Integer aPole = theFirst ? 1 : aMoved->NbPoles();
  if (aMoved->IsRational())
    aMoved->SetPole(aPole, theTarget, aMoved->Weight(aPole));
  else
    aMoved->SetPole(aPole, theTarget);
  // Within the edge's tolerance of its 3D curve (same parameters), over
  // the whole range and over the span the moved pole bends, which on a
  // B-spline of many poles lies between the samples of the whole.
  const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(aFace);
  const Standard_Real aTol = BRep_Tool::Tolerance(theEdge);
  const TColStd_Array1OfReal& aFlat = aMoved->KnotSequence();
  const Standard_Integer aDegree = aMoved->Degree();
  const Standard_Real aBent[2] = {
    std::max(aF, theFirst ? aFlat(aFlat.Lower()) : aFlat(aFlat.Lower() + aPole - 1)),
    std::min(aL, theFirst ? aFlat(aFlat.Lower() + aDegree + 1) : aFlat(aFlat.Upper())) };
  const auto follows = [&](const Standard_Real theFrom, const Standard_Real theTo) {
    for (int k = 0; k <= THE_GAP_SAMPLES; ++k)
    {
      const Standard_Real aT = theFrom + (theTo - theFrom) * k / THE_GAP_SAMPLES;
      const gp_Pnt2d aUV = aMoved->Value(aT);
      const Standard_Real aD =
        aSurface->Value(aUV.X(), aUV.Y()).Distance(aCurve->Value(aF3d + (aT - aF) * (aL3d - aF3d) / (aL - aF)));
      if (!(aD <= aTol))
        return false;
    }
    return true;
  };
  if (!follows(aF, aL) || (aBent[0] < aBent[1] && !follows(aBent[0], aBent[1])))
    return Standard_False;
  theBuilder.UpdateEdge(theEdge, aMoved, aFace, aTol);
  theBuilder.Range(theEdge, aFace, aF, aL);
  return Standard_True;
}

Standard_Boolean ShapeFix_Wire::StatusReorder(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatusReorder, theStatus);
}

Standard_Boolean ShapeFix_Wire::StatusConnected(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatusConnected, theStatus);
}

Standard_Boolean ShapeFix_Wire::StatusEdgeCurves(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatusEdgeCurves, theStatus);
}

Standard_Boolean ShapeFix_Wire::StatusDegenerated(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatusDegenerated, theStatus);
}

Standard_Boolean ShapeFix_Wire::StatusSmall(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatusSmall, theStatus);
}

Standard_Boolean ShapeFix_Wire::StatusGaps2d(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatusGaps2d, theStatus);
}
