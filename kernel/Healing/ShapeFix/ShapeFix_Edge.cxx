#include <ShapeFix_Edge.hxx>

#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <GeomAPI.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>
#include <ShapeExtend.hxx>
#include <ShapeFix_SameParameter.pxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! The largest tolerance a same-parameter fix may give when none is asked.
  constexpr Standard_Real THE_DEFAULT_MAX_TOLERANCE = 1.0;

  quorvane::handle<Geom2d_Curve> shifted(const quorvane::handle<Geom2d_Curve>& theCurve, const gp_Vec2d& theShift)
  {
    return quorvane::handle<Geom2d_Curve>::DownCast(theCurve->Translated(theShift));
  }

  //! The shift from theCurve to the other side of a seam: a whole period
  //! along the closed direction in which the curve keeps its coordinate,
  //! towards the inside of the surface's bounds. Null vector when none.
  gp_Vec2d seamShift(const quorvane::handle<Geom_Surface>& theSurface, const quorvane::handle<Geom2d_Curve>& theCurve,
                     const Standard_Real theFirst, const Standard_Real theLast)
  {
    ShapeAnalysis_Surface anAnalysis(theSurface);
    Standard_Real aU1, aU2, aV1, aV2;
    anAnalysis.Bounds(aU1, aU2, aV1, aV2);
    const gp_Pnt2d aA = theCurve->Value(theFirst), aB = theCurve->Value(theLast);
    const gp_Pnt2d aMid = theCurve->Value(0.5 * (theFirst + theLast));
    const bool anUClosed = anAnalysis.IsUClosed() && std::isfinite(aU2 - aU1);
    const bool aVClosed = anAnalysis.IsVClosed() && std::isfinite(aV2 - aV1);
    // The seam runs along the direction it does not keep.
    const bool anAlongV = std::abs(aA.X() - aB.X()) <= std::abs(aA.Y() - aB.Y());
    if (anUClosed && (anAlongV || !aVClosed))
    {
      const Standard_Real aPeriod = aU2 - aU1;
      return gp_Vec2d(aMid.X() - aU1 < 0.5 * aPeriod ? aPeriod : -aPeriod, 0.0);
    }
    if (aVClosed)
    {
      const Standard_Real aPeriod = aV2 - aV1;
      return gp_Vec2d(0.0, aMid.Y() - aV1 < 0.5 * aPeriod ? aPeriod : -aPeriod);
    }
    return gp_Vec2d(0.0, 0.0);
  }
}

Standard_Boolean ShapeFix_Edge::FixAddPCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                             const Standard_Boolean theIsSeam, const Standard_Real thePrec)
{
  myStatus = 0;
  if (theEdge.IsNull() || theFace.IsNull())
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL2);
    return Standard_False;
  }
  const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace);
  const Standard_Real anEdgeTol = BRep_Tool::Tolerance(theEdge);
  const Standard_Real aPrec = thePrec > 0.0 && std::isfinite(thePrec) ? thePrec : anEdgeTol;
  const TopoDS_Edge aForward = TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD));
  Standard_Real aFirst = 0.0, aLast = 0.0;
  quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(aForward, theFace, aFirst, aLast);
  if (!aPCurve.IsNull() && (!theIsSeam || ShapeAnalysis_Edge::IsSeam(theEdge, theFace)))
    return Standard_False;
  if (aSurface.IsNull())
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL2);
    return Standard_False;
  }
  Standard_Real aTol = anEdgeTol;
  try
  {
    if (aPCurve.IsNull())
    {
      const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(aForward, aFirst, aLast);
      if (aCurve.IsNull())
      {
        myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
        return Standard_False;
      }
      // On a plane the curve's image is exact, with the curve's parameters.
      const quorvane::handle<Geom_Plane> aPlane = quorvane::handle<Geom_Plane>::DownCast(aSurface);
      if (myToReparametrize && !aPlane.IsNull())
        aPCurve = GeomAPI::To2d(aCurve, aPlane->Pln());
    }
    if (aPCurve.IsNull())
    {
      const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(aForward, aFirst, aLast);
      ShapeFix_Projections::Result aProjection;
      if (myProjections.IsNull() || !myProjections->Take(aCurve, aFirst, aLast, aSurface, aPrec, aProjection))
      {
        if (myProjector.IsNull() || myProjectorSurface != aSurface)
        {
          myProjector = new ShapeConstruct_ProjectCurveOnSurface();
          myProjectorSurface = aSurface;
          myProjector->SetSurface(aSurface);
        }
        myProjector->SetPrecision(aPrec);
        aProjection.IsDone = myProjector->Perform(aCurve, aFirst, aLast, aProjection.PCurve);
        aProjection.Gap = myProjector->Gap();
      }
      if (!aProjection.IsDone)
      {
        myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL2);
        return Standard_False;
      }
      aPCurve = aProjection.PCurve;
      if (aProjection.Gap > aPrec)
      {
        aTol = std::max(aTol, aProjection.Gap);
        myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE2);
      }
    }
    BRep_Builder aBuilder;
    if (theIsSeam)
    {
      const gp_Vec2d aShift = seamShift(aSurface, aPCurve, aFirst, aLast);
      if (aShift.SquareMagnitude() == 0.0)
      {
        myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL2);
        return Standard_False;
      }
      aBuilder.UpdateEdge(aForward, aPCurve, shifted(aPCurve, aShift), theFace, aTol);
    }
    else
      aBuilder.UpdateEdge(aForward, aPCurve, theFace, aTol);
    aBuilder.Range(aForward, theFace, aFirst, aLast);
  }
  catch (const Standard_Failure&)
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL2);
    return Standard_False;
  }
  myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
  return Standard_True;
}

Standard_Boolean ShapeFix_Edge::FixAddCurve3d(const TopoDS_Edge& theEdge)
{
  myStatus = 0;
  if (theEdge.IsNull() || BRep_Tool::Degenerated(theEdge) || ShapeAnalysis_Edge::HasCurve3d(theEdge))
    return Standard_False;
  myStatus |= ShapeExtend::EncodeStatus(ShapeBuild_Edge::BuildCurve3d(theEdge) ? ShapeExtend_DONE1 : ShapeExtend_FAIL1);
  return Status(ShapeExtend_DONE1);
}

Standard_Boolean ShapeFix_Edge::FixSameParameter(const TopoDS_Edge& theEdge, const Standard_Real theTolerance)
{
  myStatus = 0;
  if (theEdge.IsNull())
    return Standard_False;
  const Standard_Real aMax =
    theTolerance > 0.0 && std::isfinite(theTolerance) ? theTolerance : THE_DEFAULT_MAX_TOLERANCE;
  using ShapeFix_Detail::SameParameterResult;
  switch (ShapeFix_Detail::SameParameter(theEdge, true, 0.0, aMax, myToReparametrize))
  {
    case SameParameterResult::ToleranceRaised:
      myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
      break;
    case SameParameterResult::Recomputed:
      myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE2);
      break;
    case SameParameterResult::Failed:
      myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
      break;
    default:
      break;
  }
  return Status(ShapeExtend_DONE);
}

Standard_Boolean ShapeFix_Edge::FixPCurveShift(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
  myStatus = 0;
  gp_Vec2d aShift;
  if (!myShiftAnalysis.CheckPCurveShift(theEdge, theFace, aShift))
    return Standard_False;
  ShiftPCurve(theEdge, theFace, aShift);
  myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
  return Standard_True;
}

void ShapeFix_Edge::ShiftPCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const gp_Vec2d& aShift)
{
  const TopoDS_Edge aForward = TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD));
  Standard_Real aFirst = 0.0, aLast = 0.0;
  const quorvane::handle<Geom2d_Curve> aC1 = BRep_Tool::CurveOnSurface(aForward, theFace, aFirst, aLast);
  const quorvane::handle<Geom2d_Curve> aC2 =
    BRep_Tool::CurveOnSurface(TopoDS::Edge(theEdge.Oriented(TopAbs_REVERSED)), theFace, aFirst, aLast);
  const Standard_Real aTol = BRep_Tool::Tolerance(theEdge);
  BRep_Builder aBuilder;
  if (!aC2.IsNull() && aC2 != aC1)
    aBuilder.UpdateEdge(aForward, shifted(aC1, aShift), shifted(aC2, aShift), theFace, aTol);
  else
    aBuilder.UpdateEdge(aForward, shifted(aC1, aShift), theFace, aTol);
  aBuilder.Range(aForward, theFace, aFirst, aLast);
}

Standard_Boolean ShapeFix_Edge::FixVertexTolerance(const TopoDS_Edge& theEdge)
{
  myStatus = 0;
  const quorvane::handle<BRep_TEdge> aTEdge =
    theEdge.IsNull() ? nullptr : quorvane::handle<BRep_TEdge>::DownCast(theEdge.TShape());
  if (aTEdge.IsNull())
    return Standard_False;
  const TopoDS_Edge aForward = TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD));
  const TopoDS_Vertex aV[2] = {TopExp::FirstVertex(aForward), TopExp::LastVertex(aForward)};
  Standard_Real aNeed[2] = {0.0, 0.0};
  Standard_Real aFirst = 0.0, aLast = 0.0;
  const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(aForward, aFirst, aLast);
  for (int k = 0; k < 2; ++k)
  {
    if (aV[k].IsNull())
      continue;
    const gp_Pnt aP = BRep_Tool::Pnt(aV[k]);
    if (!aCurve.IsNull())
      aNeed[k] = std::max(aNeed[k], aP.Distance(aCurve->Value(k == 0 ? aFirst : aLast)));
    for (const BRep_TEdge::CurveOnSurface& aRep : aTEdge->CurvesOnSurface())
    {
      quorvane::handle<Geom_Surface> aSurface = aRep.Surface;
      const TopLoc_Location aLoc = theEdge.Location() * aRep.Location;
      if (!aLoc.IsIdentity())
        aSurface = quorvane::handle<Geom_Surface>::DownCast(aSurface->Transformed(aLoc.Transformation()));
      for (const quorvane::handle<Geom2d_Curve>& aPCurve : {aRep.PCurve, aRep.PCurve2})
        if (!aPCurve.IsNull())
        {
          const gp_Pnt2d aUV = aPCurve->Value(k == 0 ? aRep.First : aRep.Last);
          aNeed[k] = std::max(aNeed[k], aP.Distance(aSurface->Value(aUV.X(), aUV.Y())));
        }
    }
  }
  BRep_Builder aBuilder;
  for (int k = 0; k < 2; ++k)
    if (!aV[k].IsNull() && std::isfinite(aNeed[k]) && aNeed[k] > BRep_Tool::Tolerance(aV[k]))
    {
      aBuilder.UpdateVertex(aV[k], aNeed[k]);
      myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
    }
  return Status(ShapeExtend_DONE1);
}

Standard_Boolean ShapeFix_Edge::Status(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatus, theStatus);
}
