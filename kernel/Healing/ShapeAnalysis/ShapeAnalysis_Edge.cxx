#include <ShapeAnalysis_Edge.hxx>

#include <BRepTools.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeExtend.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! The point of theEdge's pcurve on theFace at theT, on the placed surface.
  bool pcurvePoint(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const bool theAtLast, gp_Pnt& thePoint)
  {
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst, aLast);
    const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace);
    if (aPCurve.IsNull() || aSurface.IsNull())
      return false;
    const gp_Pnt2d aUV = aPCurve->Value(theAtLast ? aLast : aFirst);
    thePoint = aSurface->Value(aUV.X(), aUV.Y());
    return true;
  }
}

TopoDS_Vertex ShapeAnalysis_Edge::FirstVertex(const TopoDS_Edge& theEdge)
{
  return theEdge.IsNull() ? TopoDS_Vertex() : TopExp::FirstVertex(theEdge, Standard_True);
}

TopoDS_Vertex ShapeAnalysis_Edge::LastVertex(const TopoDS_Edge& theEdge)
{
  return theEdge.IsNull() ? TopoDS_Vertex() : TopExp::LastVertex(theEdge, Standard_True);
}

Standard_Boolean ShapeAnalysis_Edge::HasCurve3d(const TopoDS_Edge& theEdge)
{
  if (theEdge.IsNull())
    return Standard_False;
  TopLoc_Location aLoc;
  Standard_Real aFirst = 0.0, aLast = 0.0;
  return !BRep_Tool::Curve(theEdge, aLoc, aFirst, aLast).IsNull();
}

Standard_Boolean ShapeAnalysis_Edge::HasPCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
  if (theEdge.IsNull() || theFace.IsNull())
    return Standard_False;
  Standard_Real aFirst = 0.0, aLast = 0.0;
  return !BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst, aLast).IsNull();
}

Standard_Boolean ShapeAnalysis_Edge::IsSeam(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
  if (theEdge.IsNull() || theFace.IsNull())
    return Standard_False;
  Standard_Real aFirst = 0.0, aLast = 0.0;
  const quorvane::handle<Geom2d_Curve> aForward =
    BRep_Tool::CurveOnSurface(TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD)), theFace, aFirst, aLast);
  const quorvane::handle<Geom2d_Curve> aReversed =
    BRep_Tool::CurveOnSurface(TopoDS::Edge(theEdge.Oriented(TopAbs_REVERSED)), theFace, aFirst, aLast);
  return !aForward.IsNull() && !aReversed.IsNull() && aForward != aReversed;
}

Standard_Boolean ShapeAnalysis_Edge::CheckSameParameter(const TopoDS_Edge& theEdge, Standard_Real& theMaxDev,
                                                        const Standard_Integer theNbControl)
{
  myStatus = 0;
  theMaxDev = 0.0;
  const quorvane::handle<BRep_TEdge> aTEdge =
    theEdge.IsNull() ? nullptr : quorvane::handle<BRep_TEdge>::DownCast(theEdge.TShape());
  if (aTEdge.IsNull() || aTEdge->Degenerated())
    return Standard_False;
  Standard_Real aFirst = 0.0, aLast = 0.0;
  const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge, aFirst, aLast);
  if (aCurve.IsNull() || aTEdge->CurvesOnSurface().IsEmpty())
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    theMaxDev = RealLast();
    return Standard_False;
  }
  const Standard_Integer aNb = std::max(theNbControl, 1);
  for (const BRep_TEdge::CurveOnSurface& aRep : aTEdge->CurvesOnSurface())
  {
    // Representations live in the edge's frame: place the surface by both.
    quorvane::handle<Geom_Surface> aSurface = aRep.Surface;
    const TopLoc_Location aLoc = theEdge.Location() * aRep.Location;
    if (!aLoc.IsIdentity())
      aSurface = quorvane::handle<Geom_Surface>::DownCast(aSurface->Transformed(aLoc.Transformation()));
    for (const quorvane::handle<Geom2d_Curve>& aPCurve : {aRep.PCurve, aRep.PCurve2})
    {
      if (aPCurve.IsNull())
        continue;
      for (Standard_Integer i = 0; i <= aNb; ++i)
      {
        // Same parameter means the same t on both; a range that is not the
        // same is followed proportionally.
        const Standard_Real aS = Standard_Real(i) / aNb;
        const gp_Pnt2d aUV = aPCurve->Value(aRep.First + (aRep.Last - aRep.First) * aS);
        const Standard_Real aD =
          aCurve->Value(aFirst + (aLast - aFirst) * aS).Distance(aSurface->Value(aUV.X(), aUV.Y()));
        if (!std::isfinite(aD))
        {
          myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
          theMaxDev = RealLast();
          return Standard_False;
        }
        theMaxDev = std::max(theMaxDev, aD);
      }
    }
  }
  if (theMaxDev > aTEdge->Tolerance())
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
  return Status(ShapeExtend_DONE1);
}

Standard_Boolean ShapeAnalysis_Edge::CheckVerticesWithCurve3d(const TopoDS_Edge& theEdge,
                                                              const Standard_Real thePreci)
{
  myStatus = 0;
  Standard_Real aFirst = 0.0, aLast = 0.0;
  const quorvane::handle<Geom_Curve> aCurve = theEdge.IsNull() ? nullptr : BRep_Tool::Curve(theEdge, aFirst, aLast);
  if (aCurve.IsNull())
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
  // The vertices as stored: FORWARD at the first parameter.
  const TopoDS_Edge aForward = TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD));
  const TopoDS_Vertex aV[2] = {TopExp::FirstVertex(aForward), TopExp::LastVertex(aForward)};
  for (int k = 0; k < 2; ++k)
  {
    if (aV[k].IsNull())
      continue;
    const Standard_Real aTol = std::max(BRep_Tool::Tolerance(aV[k]), thePreci);
    if (!(BRep_Tool::Pnt(aV[k]).Distance(aCurve->Value(k == 0 ? aFirst : aLast)) <= aTol))
      myStatus |= ShapeExtend::EncodeStatus(k == 0 ? ShapeExtend_DONE1 : ShapeExtend_DONE2);
  }
  return Status(ShapeExtend_DONE);
}

Standard_Boolean ShapeAnalysis_Edge::CheckVerticesWithPCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                             const Standard_Real thePreci)
{
  myStatus = 0;
  const TopoDS_Edge aForward = theEdge.IsNull() ? theEdge : TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD));
  gp_Pnt anEnds[2];
  if (theEdge.IsNull() || theFace.IsNull() || !pcurvePoint(aForward, theFace, false, anEnds[0])
      || !pcurvePoint(aForward, theFace, true, anEnds[1]))
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
  const TopoDS_Vertex aV[2] = {TopExp::FirstVertex(aForward), TopExp::LastVertex(aForward)};
  for (int k = 0; k < 2; ++k)
  {
    if (aV[k].IsNull())
      continue;
    const Standard_Real aTol = std::max(BRep_Tool::Tolerance(aV[k]), thePreci);
    if (!(BRep_Tool::Pnt(aV[k]).Distance(anEnds[k]) <= aTol))
      myStatus |= ShapeExtend::EncodeStatus(k == 0 ? ShapeExtend_DONE1 : ShapeExtend_DONE2);
  }
  return Status(ShapeExtend_DONE);
}

Standard_Boolean ShapeAnalysis_Edge::CheckPCurveShift(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                      gp_Vec2d& theShift)
{
  myStatus = 0;
  theShift.SetCoord(0.0, 0.0);
  Standard_Real aFirst = 0.0, aLast = 0.0;
  const quorvane::handle<Geom2d_Curve> aPCurve =
    (theEdge.IsNull() || theFace.IsNull()) ? nullptr : BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst, aLast);
  const quorvane::handle<Geom_Surface> aSurface = aPCurve.IsNull() ? nullptr : BRep_Tool::Surface(theFace);
  if (aSurface.IsNull())
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
  // A surface of no period leaves nothing to shift by.
  if (!aSurface->IsUPeriodic() && !aSurface->IsVPeriodic())
    return Standard_False;
  // The window the pcurve should lie in: the box of the face's other
  // edges, or the surface's first period when there are none.
  Standard_Real aU1 = RealLast(), aU2 = -RealLast(), aV1 = RealLast(), aV2 = -RealLast();
  for (TopExp_Explorer anExp(theFace, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    if (anExp.Current().IsSame(theEdge))
      continue;
    const UVBox& aBox = uvBox(theFace, TopoDS::Edge(anExp.Current()));
    aU1 = std::min(aU1, aBox.UMin);
    aU2 = std::max(aU2, aBox.UMax);
    aV1 = std::min(aV1, aBox.VMin);
    aV2 = std::max(aV2, aBox.VMax);
  }
  if (aU1 > aU2)
    aSurface->Bounds(aU1, aU2, aV1, aV2);
  const gp_Pnt2d aMid = aPCurve->Value(0.5 * (aFirst + aLast));
  // A pcurve inside the window stays, a seam's on its edge included; one
  // outside is moved next to the window's middle.
  const auto aShiftOf = [](const Standard_Real theP, const Standard_Real theLo, const Standard_Real theHi,
                           const Standard_Real thePeriod) {
    const Standard_Real anEps = 1.0e-9 * std::max(1.0, thePeriod);
    if (theP >= theLo - anEps && theP <= theHi + anEps)
      return 0.0;
    return ShapeAnalysis::AdjustByPeriod(theP, 0.5 * (theLo + theHi), thePeriod);
  };
  Standard_Real aDU = 0.0, aDV = 0.0;
  if (aSurface->IsUPeriodic())
    aDU = aShiftOf(aMid.X(), aU1, aU2, aSurface->UPeriod());
  if (aSurface->IsVPeriodic())
    aDV = aShiftOf(aMid.Y(), aV1, aV2, aSurface->VPeriod());
  if (!std::isfinite(aDU) || !std::isfinite(aDV))
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
  theShift.SetCoord(aDU, aDV);
  if (aDU != 0.0 || aDV != 0.0)
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
  return Status(ShapeExtend_DONE1);
}

const ShapeAnalysis_Edge::UVBox& ShapeAnalysis_Edge::uvBox(const TopoDS_Face& theFace, const TopoDS_Edge& theEdge)
{
  if (!myBoxFace.IsEqual(theFace))
  {
    myBoxes.clear();
    myBoxFace = theFace;
  }
  // What BRepTools::UVBounds reads: the pcurves on the face (both of a
  // seam) or, without them, the 3D curve; the handles are held, so a
  // replaced curve never matches by a reused address.
  UVBox aKey;
  aKey.Edge = theEdge;
  aKey.PCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, aKey.First, aKey.Last);
  if (!aKey.PCurve.IsNull())
  {
    if (BRep_Tool::IsClosed(theEdge, theFace))
    {
      Standard_Real aFirst = 0.0, aLast = 0.0;
      aKey.SeamPCurve = BRep_Tool::CurveOnSurface(TopoDS::Edge(theEdge.Reversed()), theFace, aFirst, aLast);
    }
  }
  else
  {
    TopLoc_Location aLoc;
    aKey.Curve = BRep_Tool::Curve(theEdge, aLoc, aKey.First, aKey.Last);
  }
  std::vector<UVBox>& aKnown = myBoxes[theEdge.TShape().get()];
  for (const UVBox& aBox : aKnown)
  {
    if (aBox.Edge.IsEqual(theEdge) && aBox.PCurve == aKey.PCurve && aBox.SeamPCurve == aKey.SeamPCurve
        && aBox.Curve == aKey.Curve && aBox.First == aKey.First && aBox.Last == aKey.Last)
      return aBox;
  }
  // A box of the edge's earlier curves is of no more use.
  aKnown.erase(std::remove_if(aKnown.begin(), aKnown.end(),
                              [&theEdge](const UVBox& theBox) { return theBox.Edge.IsEqual(theEdge); }),
               aKnown.end());
  BRepTools::UVBounds(theFace, theEdge, aKey.UMin, aKey.UMax, aKey.VMin, aKey.VMax);
  aKnown.push_back(aKey);
  return aKnown.back();
}

Standard_Boolean ShapeAnalysis_Edge::Status(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatus, theStatus);
}
