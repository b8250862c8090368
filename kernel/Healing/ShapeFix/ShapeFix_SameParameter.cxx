#include <ShapeFix_SameParameter.pxx>

#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI.hxx>
#include <Geom_Plane.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeBuild_Edge.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! Replaces every pcurve on a plane by the 3D curve's image in the plane:
  //! exact, with the 3D curve's parameters. True when one was replaced.
  bool recomputeOnPlanes(BRep_TEdge& theTEdge)
  {
    const quorvane::handle<Geom_Curve>& aCurve = theTEdge.Curve3D();
    if (aCurve.IsNull())
      return false;
    // Everything in the edge's own frame.
    quorvane::handle<Geom_Curve> aPlaced = aCurve;
    if (!theTEdge.Curve3DLocation().IsIdentity())
      aPlaced = quorvane::handle<Geom_Curve>::DownCast(aCurve->Transformed(theTEdge.Curve3DLocation().Transformation()));
    bool isReplaced = false;
    for (BRep_TEdge::CurveOnSurface& aRep : theTEdge.ChangeCurvesOnSurface())
    {
      const quorvane::handle<Geom_Plane> aPlane = quorvane::handle<Geom_Plane>::DownCast(aRep.Surface);
      if (aPlane.IsNull() || aRep.IsClosed())
        continue;
      gp_Pln aPln = aPlane->Pln();
      if (!aRep.Location.IsIdentity())
        aPln.Transform(aRep.Location.Transformation());
      const quorvane::handle<Geom2d_Curve> aPCurve = GeomAPI::To2d(aPlaced, aPln);
      if (aPCurve.IsNull())
        continue;
      aRep.PCurve = aPCurve;
      aRep.First = theTEdge.First();
      aRep.Last = theTEdge.Last();
      isReplaced = true;
    }
    return isReplaced;
  }

  //! Vertices cover at least the edge's tolerance.
  void raiseVertices(const TopoDS_Edge& theEdge, const Standard_Real theTol)
  {
    for (TopoDS_Iterator anIt(theEdge); anIt.More(); anIt.Next())
      if (anIt.Value().ShapeType() == TopAbs_VERTEX)
      {
        const TopoDS_Vertex& aV = TopoDS::Vertex(anIt.Value());
        if (BRep_Tool::Tolerance(aV) < theTol)
          BRep_Builder().UpdateVertex(aV, theTol);
      }
  }
}

ShapeFix_Detail::SameParameterResult ShapeFix_Detail::SameParameter(const TopoDS_Edge& theEdge, const bool theEnforce,
                                                                    const Standard_Real thePrecision,
                                                                    const Standard_Real theMaxTol)
{
  const quorvane::handle<BRep_TEdge> aTEdge =
    theEdge.IsNull() ? nullptr : quorvane::handle<BRep_TEdge>::DownCast(theEdge.TShape());
  if (aTEdge.IsNull() || aTEdge->Degenerated() || (!theEnforce && aTEdge->SameParameter()))
    return SameParameterResult::Unchanged;
  try
  {
    const Standard_Real aPrecision = thePrecision > 0.0 ? thePrecision : 1.0e-7;
    const auto anAllowed = [&]() { return std::max(aTEdge->Tolerance(), aPrecision); };
    ShapeAnalysis_Edge anAnalysis;
    Standard_Real aDev = 0.0;
    bool isRecomputed = false;
    if (aTEdge->Curve3D().IsNull())
    {
      // A 3D curve built from a pcurve follows its parameters.
      if (!ShapeBuild_Edge::BuildCurve3d(theEdge))
        return SameParameterResult::Failed;
      isRecomputed = true;
    }
    anAnalysis.CheckSameParameter(theEdge, aDev);
    if (anAnalysis.Status(ShapeExtend_FAIL))
      return SameParameterResult::Failed;
    if (aDev > anAllowed())
    {
      isRecomputed = recomputeOnPlanes(*aTEdge) || isRecomputed;
      anAnalysis.CheckSameParameter(theEdge, aDev);
      if (anAnalysis.Status(ShapeExtend_FAIL) || !(aDev <= theMaxTol))
        return SameParameterResult::Failed;
    }
    const bool isRaised = aDev > anAllowed();
    if (isRaised)
    {
      aTEdge->UpdateTolerance(aDev);
      raiseVertices(theEdge, aDev);
    }
    aTEdge->SameParameter(Standard_True);
    aTEdge->Modified(Standard_True);
    if (isRecomputed)
      return SameParameterResult::Recomputed;
    return isRaised ? SameParameterResult::ToleranceRaised : SameParameterResult::FlagSet;
  }
  catch (const Standard_Failure&)
  {
    return SameParameterResult::Failed;
  }
}
