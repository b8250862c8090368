#include <ShapeFix_SameParameter.pxx>

#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI.hxx>
#include <Geom2dConvert_CompCurveToBSplineCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Geom_Plane.hxx>
#include <GeomInt_Golden.pxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeConstruct.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS.hxx>


#include <algorithm>
#include <cmath>
#include <vector>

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

  //! A pcurve's points on its surface at evenly spaced parameters,
  //! evaluated once for all the points of the 3D curve that are sought on
  //! it.
  struct PCurveGrid
  {
    std::vector<Standard_Real> Params;
    std::vector<gp_Pnt> Points;

    PCurveGrid(const Geom2d_Curve& thePCurve, const Geom_Surface& theSurface, const Standard_Real theLow,
               const Standard_Real theHigh, const int theNbSteps)
    {
      for (int k = 0; k <= theNbSteps; ++k)
      {
        const Standard_Real aS = k == theNbSteps ? theHigh : theLow + (theHigh - theLow) * k / theNbSteps;
        const gp_Pnt2d aUV = thePCurve.Value(aS);
        Params.push_back(aS);
        Points.push_back(theSurface.Value(aUV.X(), aUV.Y()));
      }
    }
  };

  //! The parameter of thePCurve, from theLow on, whose point on theSurface
  //! lies nearest thePoint: the best of theLow and the grid's samples
  //! beyond it, then a golden-section search between its neighbours.
  Standard_Real nearestOn(const Geom2d_Curve& thePCurve, const Geom_Surface& theSurface, const gp_Pnt& thePoint,
                          const Standard_Real theLow, const PCurveGrid& theGrid)
  {
    const auto aDistance = [&](const Standard_Real theS) {
      const gp_Pnt2d aUV = thePCurve.Value(theS);
      return theSurface.Value(aUV.X(), aUV.Y()).SquareDistance(thePoint);
    };
    const size_t aFrom =
      size_t(std::upper_bound(theGrid.Params.begin(), theGrid.Params.end(), theLow) - theGrid.Params.begin());
    // Candidates: theLow, then the grid from aFrom on.
    const auto aParam = [&](const size_t theK) { return theK == 0 ? theLow : theGrid.Params[aFrom + theK - 1]; };
    const size_t aNb = 1 + (theGrid.Params.size() - aFrom);
    size_t aBest = 0;
    Standard_Real aBestDist = aDistance(theLow);
    for (size_t k = 1; k < aNb; ++k)
    {
      const Standard_Real aDist = theGrid.Points[aFrom + k - 1].SquareDistance(thePoint);
      if (aDist < aBestDist)
      {
        aBest = k;
        aBestDist = aDist;
      }
    }
    return GeomInt_GoldenMinimum(aDistance, aParam(aBest > 0 ? aBest - 1 : 0), aParam(std::min(aBest + 1, aNb - 1)));
  }

  //! The breaks of theCurve's C2 pieces over [theFirst, theLast], both ends
  //! included.
  std::vector<Standard_Real> smoothBreaks(const quorvane::handle<Geom_Curve>& theCurve, const Standard_Real theFirst,
                                          const Standard_Real theLast)
  {
    const GeomAdaptor_Curve anAdaptor(theCurve, theFirst, theLast);
    const int aNb = anAdaptor.NbIntervals(GeomAbs_C2);
    TColStd_Array1OfReal aBreaks(1, aNb + 1);
    anAdaptor.Intervals(aBreaks, GeomAbs_C2);
    std::vector<Standard_Real> aResult{theFirst};
    for (int i = 2; i <= aNb; ++i)
      if (aBreaks(i) > aResult.back() && aBreaks(i) < theLast)
        aResult.push_back(aBreaks(i));
    aResult.push_back(theLast);
    return aResult;
  }

  //! thePCurve followed at theS[theFrom..theTo], interpolated at theT's.
  quorvane::handle<Geom2d_BSplineCurve> interpolated(const Geom2d_Curve& thePCurve, const std::vector<Standard_Real>& theT,
                                                    const std::vector<Standard_Real>& theS, const size_t theFrom,
                                                    const size_t theTo)
  {
    std::vector<gp_Pnt2d> aPoints;
    for (size_t i = theFrom; i <= theTo; ++i)
      aPoints.push_back(thePCurve.Value(theS[i]));
    const std::vector<Standard_Real> aParams(theT.begin() + long(theFrom), theT.begin() + long(theTo) + 1);
    return ShapeConstruct::Interpolate2d(aPoints, aParams);
  }

  //! thePCurve followed at the parameters theS, as a 2D B-spline through
  //! its points at the parameters theT, each piece up to an index of
  //! theEnds interpolated apart and the pieces joined; null when none can
  //! be made.
  quorvane::handle<Geom2d_Curve> resampled(const Geom2d_Curve& thePCurve, const std::vector<Standard_Real>& theT,
                                          const std::vector<Standard_Real>& theS, const std::vector<size_t>& theEnds)
  {
    Geom2dConvert_CompCurveToBSplineCurve aJoined;
    size_t aStart = 0;
    for (const size_t anEnd : theEnds)
    {
      const quorvane::handle<Geom2d_BSplineCurve> aPiece = interpolated(thePCurve, theT, theS, aStart, anEnd);
      if (aPiece.IsNull() || !aJoined.Add(aPiece, 1.0e-9, Standard_True, Standard_False))
        return nullptr;
      aStart = anEnd;
    }
    return aJoined.BSplineCurve();
  }

  //! Gives every pcurve but those on planes the parameters of the 3D curve:
  //! the points of the pcurve nearest the 3D curve's, at theNbSamples + 1
  //! parameters of the 3D curve, are interpolated at those parameters. The
  //! ends of the pcurve stay the ends. True when one was replaced.
  bool reparametrizePCurves(BRep_TEdge& theTEdge, const int theNbSamples)
  {
    const quorvane::handle<Geom_Curve>& aCurve = theTEdge.Curve3D();
    if (aCurve.IsNull())
      return false;
    const Standard_Real aFirst = theTEdge.First(), aLast = theTEdge.Last();
    bool isReplaced = false;
    for (BRep_TEdge::CurveOnSurface& aRep : theTEdge.ChangeCurvesOnSurface())
    {
      if (aRep.PCurve.IsNull() || aRep.Surface.IsNull() || !quorvane::handle<Geom_Plane>::DownCast(aRep.Surface).IsNull())
        continue;
      // The 3D curve in the frame of the surface.
      const TopLoc_Location aToSurface = aRep.Location.Inverted() * theTEdge.Curve3DLocation();
      // Samples within each smooth piece of the 3D curve, its ends on
      // the breaks: the pieces are interpolated apart and joined there.
      const std::vector<Standard_Real> aBreaks = smoothBreaks(aCurve, aFirst, aLast);
      std::vector<Standard_Real> aT{aFirst};
      std::vector<size_t> anEnds;
      for (size_t k = 0; k + 1 < aBreaks.size(); ++k)
      {
        const int aNb = std::max(8, int(std::ceil(theNbSamples * (aBreaks[k + 1] - aBreaks[k]) / (aLast - aFirst))));
        for (int i = 1; i <= aNb; ++i)
          aT.push_back(i == aNb ? aBreaks[k + 1] : aBreaks[k] + (aBreaks[k + 1] - aBreaks[k]) * i / aNb);
        anEnds.push_back(aT.size() - 1);
      }
      std::vector<Standard_Real> aS(aT.size());
      const int aNbSamples = int(aT.size()) - 1;
      aS.front() = aRep.First;
      aS.back() = aRep.Last;
      const PCurveGrid aGrid(*aRep.PCurve, *aRep.Surface, aRep.First, aRep.Last, 4 * aNbSamples);
      for (int i = 1; i < aNbSamples; ++i)
      {
        gp_Pnt aPoint = aCurve->Value(aT[size_t(i)]);
        if (!aToSurface.IsIdentity())
          aPoint.Transform(aToSurface.Transformation());
        aS[size_t(i)] = nearestOn(*aRep.PCurve, *aRep.Surface, aPoint, aS[size_t(i) - 1], aGrid);
      }
      const quorvane::handle<Geom2d_Curve> aNew = resampled(*aRep.PCurve, aT, aS, anEnds);
      const quorvane::handle<Geom2d_Curve> aNew2 = aRep.IsClosed() ? resampled(*aRep.PCurve2, aT, aS, anEnds) : nullptr;
      if (aNew.IsNull() || (aRep.IsClosed() && aNew2.IsNull()))
        continue;
      aRep.PCurve = aNew;
      if (aRep.IsClosed())
        aRep.PCurve2 = aNew2;
      aRep.First = aFirst;
      aRep.Last = aLast;
      isReplaced = true;
    }
    return isReplaced;
  }

  //! Whether every pcurve runs over the 3D curve's range.
  bool hasOneRange(const BRep_TEdge& theTEdge)
  {
    const Standard_Real aTol = 1.0e-9 * (1.0 + std::abs(theTEdge.First()) + std::abs(theTEdge.Last()));
    for (const BRep_TEdge::CurveOnSurface& aRep : theTEdge.CurvesOnSurface())
      if (std::abs(aRep.First - theTEdge.First()) > aTol || std::abs(aRep.Last - theTEdge.Last()) > aTol)
        return false;
    return true;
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
                                                                    const Standard_Real theMaxTol,
                                                                    const bool theToReparametrize)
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
      // Curves on other surfaces whose parameters run otherwise: follow
      // the 3D curve's, denser while that helps.
      if (theToReparametrize && aDev > anAllowed())
      {
        const NCollection_List<BRep_TEdge::CurveOnSurface> anOriginal = aTEdge->CurvesOnSurface();
        NCollection_List<BRep_TEdge::CurveOnSurface> aBest = anOriginal;
        for (int aNbSamples = 64; aDev > anAllowed() && aNbSamples <= 256; aNbSamples *= 4)
        {
          aTEdge->ChangeCurvesOnSurface() = anOriginal;
          if (!reparametrizePCurves(*aTEdge, aNbSamples))
            break;
          Standard_Real aNewDev = 0.0;
          anAnalysis.CheckSameParameter(theEdge, aNewDev);
          if (anAnalysis.Status(ShapeExtend_FAIL) || !(aNewDev < aDev))
            break;
          aDev = aNewDev;
          aBest = aTEdge->CurvesOnSurface();
          isRecomputed = true;
        }
        aTEdge->ChangeCurvesOnSurface() = aBest;
        anAnalysis.CheckSameParameter(theEdge, aDev);
      }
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
    if (!aTEdge->SameRange() && hasOneRange(*aTEdge))
      aTEdge->SameRange(Standard_True);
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
