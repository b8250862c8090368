#include <BRepMesh_EdgeDiscret.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepMesh_PlaneCurve.pxx>
#include <BRep_Tool.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <OSD_Parallel.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <cmath>
#include <exception>

namespace
{
  //! Finer retries an edge gets for open or crossing wires.
  const Standard_Integer THE_MAX_REFINEMENTS = 4;
  //! Points along a degenerated edge: enough for the angular deflection
  //! around a pole, and never more than a full turn needs at a tiny angle.
  const Standard_Integer THE_MAX_DEGENERATED_SEGMENTS = 1024;
  //! Rounds of halving segments whose (u, v) midpoint strays from the chord.
  const Standard_Integer THE_MAX_SPLIT_ROUNDS = 6;

  // How many times its tolerance an edge may lie off a face's surface.
  const Standard_Real THE_OFF_SURFACE_FACTOR = 10.0;

  Standard_Boolean isFinite(const gp_Pnt& theP)
  {
    return std::isfinite(theP.X()) && std::isfinite(theP.Y()) && std::isfinite(theP.Z());
  }

  Standard_Boolean isFinite(const gp_Pnt2d& theP)
  {
    return std::isfinite(theP.X()) && std::isfinite(theP.Y());
  }

  Standard_Boolean isRange(const Standard_Real theFirst, const Standard_Real theLast)
  {
    return std::isfinite(theFirst) && std::isfinite(theLast) && !Precision::IsInfinite(theFirst)
           && !Precision::IsInfinite(theLast) && theFirst < theLast;
  }

  //! The curve of theEdge's use on face theFace of the model, with its range.
  quorvane::handle<Geom2d_Curve> curveOnFace(const IMeshData_Model& theModel, const IMeshData_Edge& theEdge,
                                             const IMeshData_PCurve& theUse, Standard_Real& theFirst,
                                             Standard_Real& theLast)
  {
    if (theUse.Face < 0 || theUse.Face >= theModel.NbFaces())
      return quorvane::handle<Geom2d_Curve>();
    const TopoDS_Edge anEdge = TopoDS::Edge(theEdge.Edge.Oriented(theUse.Orientation));
    return BRepMesh_CurveOnFace(anEdge, theModel.Faces[theUse.Face].Face, theFirst, theLast);
  }

  //! The largest tolerance of an edge and its vertices.
  Standard_Real edgeTolerance(const TopoDS_Edge& theEdge)
  {
    Standard_Real aTolerance = BRep_Tool::Tolerance(theEdge);
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices(theEdge, aV1, aV2);
    if (!aV1.IsNull())
      aTolerance = std::max(aTolerance, BRep_Tool::Tolerance(aV1));
    if (!aV2.IsNull())
      aTolerance = std::max(aTolerance, BRep_Tool::Tolerance(aV2));
    return std::max(aTolerance, Precision::Confusion());
  }

  void fail(IMeshData_Edge& theEdge, const TCollection_AsciiString& theWhy)
  {
    theEdge.Status |= IMeshData_Failure;
    if (theEdge.FailureText.IsEmpty())
      theEdge.FailureText = theWhy;
  }

  //! A degenerated edge: every point at its vertex, parameters spread along
  //! its pcurve so that the face has nodes around the pole at about the
  //! angular deflection (the pcurve's (u, v) length taken as the angle it
  //! spans, as on spheres, cones and tori).
  Standard_Boolean discretiseDegenerated(const IMeshData_Model& theModel, IMeshData_Edge& theEdge)
  {
    Standard_Real aFirst = 0.0, aLast = 0.0;
    quorvane::handle<Geom2d_Curve> aPCurve;
    for (const IMeshData_PCurve& aUse : theEdge.PCurves)
    {
      aPCurve = curveOnFace(theModel, theEdge, aUse, aFirst, aLast);
      if (!aPCurve.IsNull())
        break;
    }
    if (aPCurve.IsNull())
    {
      fail(theEdge, "degenerated edge without a curve on its face");
      return Standard_False;
    }
    if (!isRange(aFirst, aLast))
    {
      fail(theEdge, "degenerated edge with a range that is not finite");
      return Standard_False;
    }
    const gp_Pnt2d aP1 = aPCurve->Value(aFirst), aP2 = aPCurve->Value(aLast);
    const gp_Pnt   aPole = BRep_Tool::Pnt(TopExp::FirstVertex(theEdge.Edge));
    if (!isFinite(aP1) || !isFinite(aP2) || !isFinite(aPole))
    {
      fail(theEdge, "degenerated edge with points that are not finite");
      return Standard_False;
    }
    const Standard_Real aSpan  = aP1.Distance(aP2);
    const Standard_Real aRatio = aSpan / theEdge.AngularDeflection;
    const Standard_Integer aNbSegments =
      std::isfinite(aRatio) ? Standard_Integer(std::min<Standard_Real>(std::max(std::ceil(aRatio), 1.0),
                                                                      THE_MAX_DEGENERATED_SEGMENTS))
                            : THE_MAX_DEGENERATED_SEGMENTS;
    theEdge.Curve.Clear();
    theEdge.Curve.Parameters.reserve(aNbSegments + 1);
    for (Standard_Integer anI = 0; anI <= aNbSegments; ++anI)
    {
      const Standard_Real aT = anI == aNbSegments ? aLast : aFirst + (aLast - aFirst) * anI / aNbSegments;
      theEdge.Curve.Parameters.push_back(aT);
    }
    theEdge.Curve.Points.assign(theEdge.Curve.Parameters.size(), aPole);
    return Standard_True;
  }

  //! The 3D polygon of theEdge by the tangential sampler, its ends replaced
  //! by the vertex points so that edges meeting at a vertex share the point
  //! exactly. Without a 3D curve, the first usable pcurve on its surface.
  //! The curve the edge's polygon samples: its 3D curve, or without one
  //! its first usable pcurve on the surface.
  Standard_Boolean initCurve(const IMeshData_Model& theModel, const IMeshData_Edge& theEdge, BRepAdaptor_Curve& theCurve)
  {
    Standard_Real aFirst = 0.0, aLast = 0.0;
    if (!BRep_Tool::Curve(theEdge.Edge, aFirst, aLast).IsNull())
    {
      theCurve.Initialize(theEdge.Edge);
      return Standard_True;
    }
    for (const IMeshData_PCurve& aUse : theEdge.PCurves)
    {
      if (!curveOnFace(theModel, theEdge, aUse, aFirst, aLast).IsNull())
      {
        theCurve.Initialize(TopoDS::Edge(theEdge.Edge.Oriented(aUse.Orientation)), theModel.Faces[aUse.Face].Face);
        return Standard_True;
      }
    }
    return Standard_False;
  }

  //! Whether the edge's range reaches past the ends of the bounded curve it
  //! samples (its 3D curve, else its first curve on a face), which would be
  //! evaluated where it is not defined.
  Standard_Boolean isRangeOutsideCurve(const IMeshData_Model& theModel, const IMeshData_Edge& theEdge)
  {
    const auto isOutside = [](const Standard_Real theBound1, const Standard_Real theBound2, const Standard_Real theFirst,
                              const Standard_Real theLast) {
      const Standard_Real aTol =
        1.0e-9 * std::max({1.0, std::abs(theBound1), std::abs(theBound2)}) + Precision::PConfusion();
      return theFirst < theBound1 - aTol || theLast > theBound2 + aTol;
    };
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge.Edge, aFirst, aLast);
    if (!aCurve.IsNull())
      return !aCurve->IsPeriodic() && isOutside(aCurve->FirstParameter(), aCurve->LastParameter(), aFirst, aLast);
    for (const IMeshData_PCurve& aUse : theEdge.PCurves)
    {
      const quorvane::handle<Geom2d_Curve> aPCurve = curveOnFace(theModel, theEdge, aUse, aFirst, aLast);
      if (!aPCurve.IsNull())
        return !aPCurve->IsPeriodic() && isOutside(aPCurve->FirstParameter(), aPCurve->LastParameter(), aFirst, aLast);
    }
    return Standard_False;
  }

  Standard_Boolean discretiseCurve(const IMeshData_Model& theModel, IMeshData_Edge& theEdge)
  {
    BRepAdaptor_Curve aCurve;
    Standard_Real     aFirst = 0.0, aLast = 0.0;
    if (!initCurve(theModel, theEdge, aCurve))
    {
      fail(theEdge, "edge without a curve");
      return Standard_False;
    }
    aFirst = aCurve.FirstParameter();
    aLast  = aCurve.LastParameter();
    if (!isRange(aFirst, aLast))
    {
      fail(theEdge, "edge with a range that is not finite");
      return Standard_False;
    }
    // More than one turn of a periodic curve runs over itself.
    if (aCurve.IsPeriodic() && aLast - aFirst > aCurve.Period() + Precision::PConfusion())
    {
      fail(theEdge, "edge whose range exceeds the period of its curve");
      return Standard_False;
    }
    if (isRangeOutsideCurve(theModel, theEdge))
    {
      fail(theEdge, "edge whose range leaves the bounds of its curve");
      return Standard_False;
    }

    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices(theEdge.Edge, aV1, aV2);
    const gp_Pnt aStart = aV1.IsNull() ? aCurve.Value(aFirst) : BRep_Tool::Pnt(aV1);
    const gp_Pnt anEnd  = aV2.IsNull() ? aCurve.Value(aLast) : BRep_Tool::Pnt(aV2);
    // A closed edge needs inner points that span an area, whatever MinSize says.
    const Standard_Boolean isClosed = (!aV1.IsNull() && aV1.IsSame(aV2))
                                      || aStart.Distance(anEnd) <= BRep_Tool::Tolerance(theEdge.Edge);
    const GCPnts_TangentialDeflection aSampler(aCurve, aFirst, aLast, theEdge.AngularDeflection, theEdge.Deflection,
                                               isClosed ? 4 : 2, Precision::PConfusion(), theEdge.MinSize);
    const Standard_Integer aNbPoints = aSampler.NbPoints();
    if (aNbPoints < 2)
    {
      fail(theEdge, "edge whose curve gives no polygon (points not finite)");
      return Standard_False;
    }
    theEdge.Curve.Clear();
    theEdge.Curve.Parameters.reserve(aNbPoints);
    theEdge.Curve.Points.reserve(aNbPoints);
    for (Standard_Integer anI = 1; anI <= aNbPoints; ++anI)
    {
      const gp_Pnt aP = anI == 1 ? aStart : anI == aNbPoints ? anEnd : aSampler.Value(anI);
      if (!isFinite(aP) || !std::isfinite(aSampler.Parameter(anI)))
      {
        theEdge.Curve.Clear();
        fail(theEdge, "edge with points that are not finite");
        return Standard_False;
      }
      theEdge.Curve.Parameters.push_back(aSampler.Parameter(anI));
      theEdge.Curve.Points.push_back(aP);
    }
    return Standard_True;
  }

  //! The (u, v) polygon of one use: the pcurve at the polygon's parameters,
  //! or, when they are not its parameters, each 3D point projected on the
  //! surface starting from the pcurve's point at the proportional parameter
  //! (which also keeps a seam's two uses on their own sides). The ends are
  //! the pcurve's own, so consecutive uses meet as the pcurves do.
  Standard_Boolean makeUV(const IMeshData_Model& theModel, IMeshData_Edge& theEdge, IMeshData_PCurve& theUse,
                          const Standard_Boolean theToProject)
  {
    theUse.UV.clear();
    theUse.Nodes.clear();
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom2d_Curve> aPCurve = curveOnFace(theModel, theEdge, theUse, aFirst, aLast);
    if (aPCurve.IsNull())
    {
      fail(theEdge, TCollection_AsciiString("edge without a curve on face ") + (theUse.Face + 1));
      return Standard_False;
    }
    const std::vector<Standard_Real>& aParams = theEdge.Curve.Parameters;
    const Standard_Integer aNb = theEdge.Curve.NbPoints();
    theUse.UV.reserve(aNb);
    if (!theToProject)
    {
      for (Standard_Integer anI = 0; anI < aNb; ++anI)
        theUse.UV.push_back(aPCurve->Value(aParams[anI]));
    }
    else
    {
      if (!isRange(aFirst, aLast) || aNb < 2)
      {
        fail(theEdge, TCollection_AsciiString("edge with a range that is not finite on face ") + (theUse.Face + 1));
        return Standard_False;
      }
      TopLoc_Location aLoc;
      const quorvane::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(theModel.Faces[theUse.Face].Face, aLoc);
      if (aSurface.IsNull())
      {
        fail(theEdge, TCollection_AsciiString("edge on face ") + (theUse.Face + 1) + " without a surface");
        return Standard_False;
      }
      quorvane::handle<ShapeAnalysis_Surface> anAnalysis = new ShapeAnalysis_Surface(aSurface);
      const gp_Trsf aToSurface = aLoc.Transformation().Inverted();
      const Standard_Real aPreci = std::max(BRep_Tool::Tolerance(theEdge.Edge), Precision::Confusion());
      const Standard_Real aT0 = aParams.front(), aT1 = aParams.back();
      for (Standard_Integer anI = 0; anI < aNb; ++anI)
      {
        const Standard_Real aS = anI == 0 ? aFirst
                                 : anI == aNb - 1 ? aLast
                                                  : aFirst + (aParams[anI] - aT0) / (aT1 - aT0) * (aLast - aFirst);
        const gp_Pnt2d aSeed = aPCurve->Value(aS);
        if (anI == 0 || anI == aNb - 1)
          theUse.UV.push_back(aSeed);
        else
          theUse.UV.push_back(anAnalysis->NextValueOfUV(
            aSeed, theEdge.Curve.Points[anI].Transformed(aToSurface), aPreci));
      }
    }
    for (const gp_Pnt2d& aUV : theUse.UV)
    {
      if (!isFinite(aUV))
      {
        theUse.UV.clear();
        fail(theEdge, TCollection_AsciiString("edge with (u, v) points that are not finite on face ")
                        + (theUse.Face + 1));
        return Standard_False;
      }
    }
    return Standard_True;
  }

  //! Whether the polygon's parameters are those of theUse's pcurve: the
  //! source of an edge without 3D curve, a degenerated edge's, and every
  //! use of a same-parameter edge (kept polygons included).
  Standard_Boolean isOwnParameters(const IMeshData_Edge& theEdge, const IMeshData_PCurve& theUse,
                                   const IMeshData_PCurve* theSource)
  {
    return theEdge.IsDegenerated || &theUse == theSource || theEdge.IsSameParameter;
  }

  //! Faces compare each boundary segment with their surface at its (u, v)
  //! midpoint. Where that point lies farther than the deflection from the
  //! chord's midpoint (a parameter running unevenly along the curve, a
  //! curved pcurve), the segment is halved in parameter, a bounded number
  //! of rounds and never into pieces shorter than twice the minimum size.
  //! Edges shared with a kept face keep their points.
  void splitFarSegments(const IMeshData_Model& theModel, IMeshData_Edge& theEdge, const IMeshData_PCurve* theSource)
  {
    if (theEdge.IsKept || theEdge.IsDegenerated)
      return;
    for (const IMeshData_PCurve& aUse : theEdge.PCurves)
    {
      if (aUse.Face < 0 || aUse.Face >= theModel.NbFaces() || theModel.Faces[aUse.Face].IsKept)
        return;
    }
    // An edge whose points already lie off a face's surface refuses that
    // face; halving its segments would only multiply them.
    const Standard_Real anAllowed = BRepMesh_EdgeDiscret::AllowedDistanceToSurface(theEdge);
    for (const IMeshData_PCurve& aUse : theEdge.PCurves)
    {
      if (BRepMesh_EdgeDiscret::DistanceToSurface(theModel, theEdge, aUse) > anAllowed)
        return;
    }
    BRepAdaptor_Curve aCurve;
    if (!initCurve(theModel, theEdge, aCurve))
      return;
    for (Standard_Integer aRound = 0; aRound < THE_MAX_SPLIT_ROUNDS; ++aRound)
    {
      const std::vector<gp_Pnt>& aPoints = theEdge.Curve.Points;
      const size_t aNb = aPoints.size();
      std::vector<char> toSplit(aNb, 0);
      size_t aNbSplit = 0;
      for (const IMeshData_PCurve& aUse : theEdge.PCurves)
      {
        if (aUse.UV.size() != aNb)
          return;
        TopLoc_Location aLoc;
        const quorvane::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(theModel.Faces[aUse.Face].Face, aLoc);
        if (aSurface.IsNull())
          return;
        const gp_Trsf aTrsf = aLoc.Transformation();
        for (size_t i = 0; i + 1 < aNb; ++i)
        {
          if (toSplit[i] != 0 || aPoints[i].Distance(aPoints[i + 1]) <= 2.0 * theEdge.MinSize)
            continue;
          const gp_XY aMid = 0.5 * (aUse.UV[i].XY() + aUse.UV[i + 1].XY());
          const gp_Pnt aP = aSurface->Value(aMid.X(), aMid.Y()).Transformed(aTrsf);
          if (aP.Distance(gp_Pnt(0.5 * (aPoints[i].XYZ() + aPoints[i + 1].XYZ()))) > theEdge.Deflection)
          {
            toSplit[i] = 1;
            ++aNbSplit;
          }
        }
      }
      if (aNbSplit == 0)
        return;
      // Each round may double a long polygon: its arrays are sized at once.
      IMeshData_Curve aFiner;
      aFiner.Parameters.reserve(aNb + aNbSplit);
      aFiner.Points.reserve(aNb + aNbSplit);
      for (size_t i = 0; i < aNb; ++i)
      {
        aFiner.Parameters.push_back(theEdge.Curve.Parameters[i]);
        aFiner.Points.push_back(aPoints[i]);
        if (toSplit[i] == 0)
          continue;
        const Standard_Real aT = 0.5 * (theEdge.Curve.Parameters[i] + theEdge.Curve.Parameters[i + 1]);
        const gp_Pnt aP = aCurve.Value(aT);
        if (!isFinite(aP))
          return;
        aFiner.Parameters.push_back(aT);
        aFiner.Points.push_back(aP);
      }
      theEdge.Curve.Parameters.swap(aFiner.Parameters);
      theEdge.Curve.Points.swap(aFiner.Points);
      for (IMeshData_PCurve& aUse : theEdge.PCurves)
      {
        if (!makeUV(theModel, theEdge, aUse, !isOwnParameters(theEdge, aUse, theSource)))
          return;
      }
    }
  }

  void discretise(const IMeshData_Model& theModel, IMeshData_Edge& theEdge)
  {
    try
    {
      if (!theEdge.IsKept)
      {
        theEdge.Curve.Clear();
        const Standard_Boolean isDone = theEdge.IsDegenerated ? discretiseDegenerated(theModel, theEdge)
                                                              : discretiseCurve(theModel, theEdge);
        if (!isDone)
        {
          for (IMeshData_PCurve& aUse : theEdge.PCurves)
            aUse.UV.clear();
          return;
        }
      }
      if (theEdge.Curve.NbPoints() < 2)
      {
        fail(theEdge, "edge without a polygon");
        return;
      }
      // Without a 3D curve the polygon is at the parameters of the first
      // pcurve that has a curve: that use never needs projecting.
      const IMeshData_PCurve* aSource = nullptr;
      Standard_Real aFirst = 0.0, aLast = 0.0;
      if (!theEdge.IsKept && !theEdge.IsDegenerated && BRep_Tool::Curve(theEdge.Edge, aFirst, aLast).IsNull())
      {
        for (const IMeshData_PCurve& aUse : theEdge.PCurves)
        {
          if (!curveOnFace(theModel, theEdge, aUse, aFirst, aLast).IsNull())
          {
            aSource = &aUse;
            break;
          }
        }
      }
      for (IMeshData_PCurve& aUse : theEdge.PCurves)
      {
        if (aUse.Face >= 0 && aUse.Face < theModel.NbFaces() && theModel.Faces[aUse.Face].IsKept)
          continue;
        makeUV(theModel, theEdge, aUse, !isOwnParameters(theEdge, aUse, aSource));
      }
      if ((theEdge.Status & IMeshData_Failure) == 0)
        splitFarSegments(theModel, theEdge, aSource);
    }
    catch (const Standard_Failure& theFailure)
    {
      fail(theEdge, TCollection_AsciiString("edge not discretised: ") + theFailure.GetMessageString());
    }
    catch (const std::exception& theException)
    {
      fail(theEdge, TCollection_AsciiString("edge not discretised: ") + theException.what());
    }
  }
}

void BRepMesh_EdgeDiscret::Perform(IMeshData_Model& theModel, const IMeshTools_Parameters& theParameters)
{
  const IMeshData_Model& aModel = theModel;
  OSD_Parallel::For(
    0, theModel.NbEdges(), [&](const Standard_Integer theIndex) { discretise(aModel, theModel.Edges[theIndex]); },
    !theParameters.InParallel);
}

Standard_Boolean BRepMesh_EdgeDiscret::Refine(IMeshData_Model& theModel, const Standard_Integer theEdge,
                                              const IMeshTools_Parameters&)
{
  if (theEdge < 0 || theEdge >= theModel.NbEdges())
    return Standard_False;
  IMeshData_Edge& anEdge = theModel.Edges[theEdge];
  if (anEdge.IsKept || anEdge.NbRefinements >= THE_MAX_REFINEMENTS || anEdge.Deflection <= anEdge.MinSize
      || (anEdge.Status & IMeshData_Failure) != 0)
    return Standard_False;
  const IMeshData_Edge aBefore = anEdge;
  anEdge.Deflection        = std::max(0.5 * anEdge.Deflection, anEdge.MinSize);
  anEdge.AngularDeflection = 0.5 * anEdge.AngularDeflection;
  ++anEdge.NbRefinements;
  discretise(theModel, anEdge);
  if ((anEdge.Status & IMeshData_Failure) != 0)
  {
    const Standard_Integer aNbRefinements = anEdge.NbRefinements;
    anEdge = aBefore;
    anEdge.NbRefinements = aNbRefinements;
    return Standard_False;
  }
  return Standard_True;
}

Standard_Real BRepMesh_EdgeDiscret::DistanceToSurface(const IMeshData_Model& theModel, const IMeshData_Edge& theEdge,
                                                    const IMeshData_PCurve& theUse)
{
  if (theUse.Face < 0 || theUse.Face >= theModel.NbFaces() || theUse.NbPoints() != theEdge.Curve.NbPoints())
    return -1.0;
  TopLoc_Location aLoc;
  const quorvane::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(theModel.Faces[theUse.Face].Face, aLoc);
  if (aSurface.IsNull())
    return -1.0;
  const gp_Trsf aToFace = aLoc.Transformation();
  Standard_Real aWorst = 0.0;
  try
  {
    for (Standard_Integer anI = 0; anI < theUse.NbPoints(); ++anI)
    {
      gp_Pnt aP = aSurface->Value(theUse.UV[anI].X(), theUse.UV[anI].Y());
      if (!aLoc.IsIdentity())
        aP.Transform(aToFace);
      const Standard_Real aDistance = aP.Distance(theEdge.Curve.Points[anI]);
      // NaN counts as the farthest.
      if (!(aDistance <= aWorst))
        aWorst = std::isnan(aDistance) ? Precision::Infinite() : aDistance;
    }
  }
  catch (const Standard_Failure&)
  {
    return -1.0;
  }
  return aWorst;
}

Standard_Real BRepMesh_EdgeDiscret::AllowedDistanceToSurface(const IMeshData_Edge& theEdge)
{
  const Standard_Real aTolerance = theEdge.Edge.IsNull() ? Precision::Confusion() : edgeTolerance(theEdge.Edge);
  return std::max(THE_OFF_SURFACE_FACTOR * aTolerance, theEdge.Deflection);
}
