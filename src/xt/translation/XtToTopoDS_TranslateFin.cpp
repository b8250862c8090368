#include "XtToTopoDS_TranslateFin.h"
#include "XtToTopoDS_TranslateVertex.h"
#include "XtToGeom_MakeCurve.h"
#include "XtToGeom_MakeCurve2d.h"
#include "XtToGeom_MakeSurface.h"
#include "XtToGeom_Tools.h"

#include "XtData_Model.h"
#include "XtGeom_BlendedEdge.h"
#include "XtGeom_Intersection.h"
#include "XtGeom_OffsetSurf.h"
#include "XtGeom_Plane.h"
#include "XtGeom_SPCurve.h"
#include "XtGeom_TrimmedCurve.h"
#include "XtTopoDS_Edge.h"
#include "XtTopoDS_Face.h"
#include "XtTopoDS_Fin.h"
#include "XtTopoDS_Loop.h"
#include "XtTopoDS_Vertex.h"

#include <BRepLib_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BSplCLib.hxx>
#include <GCE2d_MakeMirror.hxx>
#include <Geom2d_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeBuild_Edge.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopoDS.hxx>
#include <TransferBRep.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>
#include <Transfer_TransientProcess.hxx>
#include <gp_Lin2d.hxx>

#include <cfloat>
#include <cmath>
#include <unordered_set>

using namespace XtToGeom_Tools;

namespace
{
  //! The last schema whose second fins run against what their senses say.
  constexpr int THE_LAST_OLD_SCHEMA = 6019;

  //! theCurve with its trimmings taken off.
  quorvane::handle<XtGeom_Curve> untrimmed(quorvane::handle<XtGeom_Curve> theCurve)
  {
    std::unordered_set<const Standard_Transient*> aMet;
    for (quorvane::handle<XtGeom_TrimmedCurve> aTrimmed = quorvane::handle<XtGeom_TrimmedCurve>::DownCast(theCurve);
         !aTrimmed.IsNull() && aMet.insert(aTrimmed.get()).second;
         aTrimmed = quorvane::handle<XtGeom_TrimmedCurve>::DownCast(theCurve))
      theCurve = quorvane::handle<XtGeom_Curve>::DownCast(aTrimmed->basis_curve);
    return theCurve;
  }

  //! theSurface with its offsets taken off.
  quorvane::handle<XtGeom_Surface> withoutOffsets(quorvane::handle<XtGeom_Surface> theSurface)
  {
    std::unordered_set<const Standard_Transient*> aMet;
    for (quorvane::handle<XtGeom_OffsetSurf> anOffset = quorvane::handle<XtGeom_OffsetSurf>::DownCast(theSurface);
         !anOffset.IsNull() && aMet.insert(anOffset.get()).second;
         anOffset = quorvane::handle<XtGeom_OffsetSurf>::DownCast(theSurface))
      theSurface = quorvane::handle<XtGeom_Surface>::DownCast(anOffset->surface);
    return theSurface;
  }

  int schemaNumber(const quorvane::handle<Transfer_TransientProcess>& theProcess)
  {
    const quorvane::handle<XtData_Model> aModel = quorvane::handle<XtData_Model>::DownCast(theProcess->Model());
    return aModel.IsNull() || aModel->Header().IsNull() ? 0 : aModel->Header()->SchemaNumber();
  }

  //! Fins whose translation is under way on this thread: a fin translated
  //! on behalf of its partner must not come back to the partner.
  thread_local std::unordered_set<const Standard_Transient*> THE_FINS_UNDER_WAY;

  class UnderWay
  {
  public:
    explicit UnderWay(const Standard_Transient* theFin) : myFin(theFin), myIsNew(THE_FINS_UNDER_WAY.insert(theFin).second) {}
    ~UnderWay()
    {
      if (myIsNew)
        THE_FINS_UNDER_WAY.erase(myFin);
    }
    bool IsNew() const { return myIsNew; }

  private:
    const Standard_Transient* myFin;
    bool myIsNew;
  };

  TopoDS_Vertex vertexOf(const quorvane::handle<XtTopoDS_Vertex>& theVertex,
                         const quorvane::handle<Transfer_TransientProcess>& theProcess)
  {
    const TopoDS_Shape aShape = XtToTopoDS_TranslateVertex::Build(theVertex, theProcess);
    return aShape.IsNull() ? TopoDS_Vertex() : TopoDS::Vertex(aShape);
  }
}

quorvane::handle<Geom2d_Curve> XtToTopoDS_TranslateFin::makePCurve(const quorvane::handle<XtGeom_Curve>& theFinCurve,
                                                                  const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                                  const quorvane::handle<Transfer_MapContainer>& theMap)
{
  const quorvane::handle<XtGeom_SPCurve> aSPCurve = quorvane::handle<XtGeom_SPCurve>::DownCast(untrimmed(theFinCurve));
  const quorvane::handle<XtGeom_BlendedEdge> aBlend =
    aSPCurve.IsNull() ? nullptr : quorvane::handle<XtGeom_BlendedEdge>::DownCast(aSPCurve->surface);
  quorvane::handle<Geom2d_Curve> aCurve = XtToGeom_MakeCurve2d::Build(theFinCurve, theProcess, theMap);
  if (aCurve.IsNull() || aBlend.IsNull())
    return aCurve;
  const quorvane::handle<XtGeom_Curve> aSpine = quorvane::handle<XtGeom_Curve>::DownCast(aBlend->spine);
  const bool isSpineReversed = !aSpine.IsNull() && aSpine->sense == '-';
  const quorvane::handle<Interface_Check> aCheck = theProcess->Check(aBlend);
  const bool hasWarning = !aCheck.IsNull() && aCheck->HasWarnings();
  aCurve = quorvane::handle<Geom2d_Curve>::DownCast(aCurve->Transformed(GCE2d_MakeMirror(gp_Lin2d(1.0, -1.0, 0.0)).Value()->Trsf2d()));
  if (hasWarning == isSpineReversed)
    aCurve->Reverse();
  return aCurve;
}

void XtToTopoDS_TranslateFin::makeEdgeFromPCurve(const quorvane::handle<XtGeom_Curve>& theFinCurve,
                                                 const quorvane::handle<Geom_Surface>& theSurface,
                                                 const TopLoc_Location& theLocation, const bool theIsReversed,
                                                 TopoDS_Edge& theEdge, const TopoDS_Vertex& theStart,
                                                 const TopoDS_Vertex& theEnd,
                                                 const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                 const quorvane::handle<Transfer_MapContainer>& theMap)
{
  quorvane::handle<Geom2d_Curve> aCurve = quorvane::handle<Geom2d_Curve>::DownCast(theProcess->FindTransient(theFinCurve));
  if (aCurve.IsNull())
  {
    aCurve = makePCurve(theFinCurve, theProcess, theMap);
    if (aCurve.IsNull())
    {
      theProcess->AddFail(theFinCurve, " Make Geom_Curve (2D) failed");
      return;
    }
    theProcess->BindTransient(theFinCurve, aCurve);
  }
  if (theIsReversed)
    aCurve = aCurve->Reversed();
  XtToGeom_MakeCurve2d::Transform2dCurve(theSurface, aCurve);
  BRep_Builder aBuilder;
  if (!theStart.IsNull() && !theEnd.IsNull())
  {
    TopoDS_Edge anEdge;
    aBuilder.MakeEdge(anEdge);
    aBuilder.Add(anEdge, theStart);
    aBuilder.Add(anEdge, theEnd);
    aBuilder.UpdateEdge(anEdge, aCurve, theSurface, theLocation, 0.0);
    aBuilder.Range(anEdge, theSurface, theLocation, aCurve->FirstParameter(), aCurve->LastParameter());
    aBuilder.SameParameter(anEdge, false);
    theEdge = anEdge;
    return;
  }
  const quorvane::handle<Geom_Surface> aPlaced =
    quorvane::handle<Geom_Surface>::DownCast(theSurface->Transformed(theLocation.Transformation()));
  BRepLib_MakeEdge aMaker(aCurve, aPlaced);
  if (!aMaker.IsDone())
    return;
  TopoDS_Edge anEdge = aMaker.Edge();
  ShapeBuild_Edge::BuildCurve3d(anEdge);
  aBuilder.SameParameter(anEdge, false);
  aBuilder.UpdateEdge(anEdge, quorvane::handle<Geom2d_Curve>(), aPlaced, TopLoc_Location(), 0.0);
  aBuilder.UpdateEdge(anEdge, aCurve, theSurface, theLocation, 0.0);
  aBuilder.Range(anEdge, theSurface, theLocation, aCurve->FirstParameter(), aCurve->LastParameter());
  theEdge = anEdge;
}

TopoDS_Edge XtToTopoDS_TranslateFin::makeEdgeFromCurve(const quorvane::handle<Geom_Curve>& theCurve,
                                                       const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theSecond,
                                                       const double theFirstParam, const double theSecondParam)
{
  BRep_Builder aBuilder;
  TopoDS_Edge anEdge;
  aBuilder.MakeEdge(anEdge, theCurve, THE_TOLERANCE);
  aBuilder.Add(anEdge, theFirst);
  aBuilder.Add(anEdge, theSecond);
  // The vertices sit at the ends of the range.
  aBuilder.Range(anEdge, theFirstParam, theSecondParam);
  return anEdge;
}

TopoDS_Edge XtToTopoDS_TranslateFin::makeEdgeOnCurve(const quorvane::handle<XtTopoDS_Edge>& theXtEdge,
                                                     const quorvane::handle<XtGeom_Curve>& theEdgeCurve,
                                                     const quorvane::handle<XtTopoDS_Vertex>& theEndXt,
                                                     const TopoDS_Vertex& theStart, TopoDS_Vertex theEnd,
                                                     const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                     const quorvane::handle<Transfer_MapContainer>& theMap)
{
  BRep_Builder aBuilder;
  TopoDS_Edge aWorking;
  quorvane::handle<Geom_Curve> aCurve = XtToGeom_MakeCurve::Build(theEdgeCurve, theProcess, theMap);
  if (aCurve.IsNull())
  {
    theProcess->AddFail(theEdgeCurve, " Make Geom_Curve (3D) failed");
  }
  else if (theStart.IsNull() || theEnd.IsNull())
  {
    BRepLib_MakeEdge aMaker(aCurve);
    if (aMaker.IsDone())
      aWorking = aMaker.Edge();
  }
  else
  {
    const gp_Pnt aP1 = BRep_Tool::Pnt(theStart);
    const gp_Pnt aP2 = BRep_Tool::Pnt(theEnd);
    for (int anAttempt = 1; anAttempt <= 2 && aWorking.IsNull(); ++anAttempt)
    {
      const double aFirst = aCurve->FirstParameter();
      const double aLast = aCurve->LastParameter();
      const GeomAdaptor_Curve anAdaptor(aCurve, aFirst, aLast);
      gp_Pnt aProj;
      double aT1 = 0.0, aT2 = 0.0;
      double aD1 = ShapeAnalysis_Curve::Project(anAdaptor, aP1, THE_TOLERANCE, aProj, aT1, false);
      if (aLast - aT1 < THE_PARAM_TOLERANCE)
      {
        const double aQ = aP1.Distance(aCurve->Value(aFirst));
        if (aQ - aD1 < THE_TOLERANCE || aQ < 2.0 * aD1)
        {
          aT1 = aFirst;
          aD1 = aQ;
        }
      }
      double aD2 = ShapeAnalysis_Curve::Project(anAdaptor, aP2, THE_TOLERANCE, aProj, aT2, false);
      if (aT2 - aFirst < THE_PARAM_TOLERANCE)
      {
        const double aQ = aP2.Distance(aCurve->Value(aLast));
        if (aQ - aD2 < THE_TOLERANCE || aQ < 2.0 * aD2)
        {
          aT2 = aLast;
          aD2 = aQ;
        }
      }
      if (!ShapeAnalysis_Curve::ValidateRange(aCurve, aT1, aT2, THE_TOLERANCE))
        theProcess->AddWarning(aCurve, "Update of 3D-Parameters has failed");
      if (aT2 - aT1 <= THE_TOLERANCE)
      {
        const quorvane::handle<Geom_BSplineCurve> aBSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(aCurve);
        if (anAttempt == 1 && aT2 - aT1 != 0.0 && !aBSpline.IsNull())
        {
          // Stretch the knots so that the range becomes measurable.
          const quorvane::handle<Geom_BSplineCurve> aCopy =
            quorvane::handle<Geom_BSplineCurve>::DownCast(aBSpline->Copy());
          const double aK = std::pow(10.0, std::trunc(std::log10(THE_TOLERANCE / (aT2 - aT1))) + 2.0);
          TColStd_Array1OfReal aKnots(1, aCopy->NbKnots());
          aCopy->Knots(aKnots);
          BSplCLib::Reparametrize(aFirst * aK, aLast * aK, aKnots);
          aCopy->SetKnots(aKnots);
          aCurve = aCopy;
          continue;
        }
        theProcess->AddFail(theXtEdge, "Can not reparameterize small range curve");
        break;
      }
      if (aD1 > THE_TOLERANCE || aD2 > THE_TOLERANCE)
        theProcess->AddWarning(theEdgeCurve, "Poor result from projection vertex / curve 3d");
      aBuilder.UpdateVertex(theStart, aD1 * 1.000000001);
      aBuilder.UpdateVertex(theEnd, aD2 * 1.000000001);
      BRepLib_MakeEdge aMaker(aCurve, theStart, theEnd, aT1, aT2);
      if (aMaker.IsDone())
      {
        aWorking = aMaker.Edge();
        aBuilder.Range(aWorking, aT1, aT2, false);
      }
      else if (aMaker.Error() == BRepLib_DifferentPointsOnClosedCurve && aCurve->IsClosed())
      {
        // One vertex for both ends of a closed curve.
        TransferBRep::SetShapeResult(theProcess, theEndXt, theStart);
        theEnd = TopoDS::Vertex(theStart.Reversed());
        aMaker.Init(aCurve, theStart, theEnd, aT1, aT2);
        if (aMaker.IsDone())
        {
          theProcess->AddWarning(theXtEdge, "Wrong topology corrected : Closed Edge with TWO different Vertices");
          aWorking = aMaker.Edge();
        }
        else
        {
          aWorking = makeEdgeFromCurve(aCurve, theStart, theEnd, aT1, aT2);
        }
      }
      else if (aMaker.Error() == BRepLib_DifferentPointsOnClosedCurve)
      {
        if (theStart.IsSame(theEnd))
        {
          theProcess->AddFail(theXtEdge, "NULL EDGE, SKIPPED");
          break;
        }
        theProcess->AddFail(theXtEdge, "This edge has null arc length");
        const double aLength = aP1.Distance(aP2);
        aWorking = makeEdgeFromCurve(new Geom_Line(aP1, gp_Dir(aP2.XYZ() - aP1.XYZ())), theStart, theEnd, 0.0, aLength);
      }
      else
      {
        aWorking = makeEdgeFromCurve(aCurve, theStart, theEnd, aT1, aT2);
      }
      break;
    }
  }
  return aWorking;
}

TopoDS_Shape XtToTopoDS_TranslateFin::Build(const quorvane::handle<XtTopoDS_Fin>& theFin,
                                            const quorvane::handle<Geom_Surface>& theSurface,
                                            const TopLoc_Location& theLocation,
                                            const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                            const quorvane::handle<Transfer_MapContainer>& theMap)
{
  if (theFin.IsNull())
    return TopoDS_Shape();
  const UnderWay aGuard(theFin.get());
  if (!aGuard.IsNew())
    return TopoDS_Shape();
  const quorvane::handle<XtTopoDS_Edge> anXtEdge = theFin->Edge();
  try
  {
    QRV_CATCH_SIGNALS
    BRep_Builder aBuilder;
    // A. A fin without edge stands for a point of the loop.
    if (anXtEdge.IsNull())
    {
      const quorvane::handle<XtTopoDS_Vertex> anXtVertex = theFin->Vertex();
      if (anXtVertex.IsNull())
      {
        theProcess->AddWarning(theFin, "fine have null edge and null vertex.");
        return TopoDS_Shape();
      }
      const TopoDS_Vertex aVertex = vertexOf(anXtVertex, theProcess);
      if (aVertex.IsNull())
      {
        theProcess->AddWarning(theFin, "cannot translate vertex from fin");
        return TopoDS_Shape();
      }
      TopoDS_Edge anEdge;
      aBuilder.MakeEdge(anEdge);
      aBuilder.Add(anEdge, aVertex.Oriented(TopAbs_FORWARD));
      aBuilder.Add(anEdge, aVertex.Oriented(TopAbs_REVERSED));
      aBuilder.Degenerated(anEdge, true);
      return anEdge;
    }

    // B. Does the fin run along its edge's geometry?
    const quorvane::handle<XtGeom_Curve> anEdgeCurve = anXtEdge->Curve();
    const quorvane::handle<XtGeom_Curve> aFinCurve = theFin->Curve();
    const quorvane::handle<XtGeom_Curve> aSenseCurve = !anEdgeCurve.IsNull() ? anEdgeCurve : aFinCurve;
    bool isForward = aSenseCurve.IsNull() ? !theFin->Sense() : ((aSenseCurve->sense == '-') == theFin->Sense());
    if (schemaNumber(theProcess) <= THE_LAST_OLD_SCHEMA && anXtEdge->Fin() != theFin)
      isForward = !isForward;

    TopoDS_Edge aWorking;
    bool needsPCurve = true;
    if (theProcess->IsBound(anXtEdge))
    {
      // C. The partner made the edge.
      const TopoDS_Shape aRecorded = TransferBRep::ShapeResult(theProcess, anXtEdge);
      if (!aRecorded.IsNull())
        aWorking = TopoDS::Edge(aRecorded.Oriented(isForward ? TopAbs_FORWARD : TopAbs_REVERSED));
      const quorvane::handle<XtTopoDS_Loop> aLoop = theFin->Loop();
      const quorvane::handle<XtTopoDS_Face> aFace = aLoop.IsNull() ? nullptr : aLoop->Face();
      if ((!aFace.IsNull() && !aFace->surface.IsNull() && theProcess->IsBound(aFace->surface)) || theProcess->IsBound(theFin))
        needsPCurve = false;
    }
    else
    {
      // D. A new edge.
      const quorvane::handle<XtTopoDS_Fin> aPartner = theFin->Other();
      if (aPartner.IsNull())
        theProcess->AddWarning(theFin, "Fin without partner: its edge has no start vertex");
      const quorvane::handle<XtTopoDS_Vertex> aStartXt = isForward ? (aPartner.IsNull() ? nullptr : aPartner->Vertex())
                                                                   : theFin->Vertex();
      const quorvane::handle<XtTopoDS_Vertex> anEndXt = isForward ? theFin->Vertex()
                                                                  : (aPartner.IsNull() ? nullptr : aPartner->Vertex());
      TopoDS_Vertex aStart = vertexOf(aStartXt, theProcess);
      TopoDS_Vertex anEnd = vertexOf(anEndXt, theProcess);
      if (!aStart.IsNull())
        aStart.Orientation(TopAbs_FORWARD);
      if (!anEnd.IsNull())
        anEnd.Orientation(TopAbs_REVERSED);
      // a trimmed curve may trim nothing: its basis is then null
      const quorvane::handle<XtGeom_Curve> anEdgeBasis = anEdgeCurve.IsNull() ? nullptr : untrimmed(anEdgeCurve);
      const bool isIntersection =
        !anEdgeBasis.IsNull() && anEdgeBasis->IsKind(XtGeom_Intersection::get_type_descriptor());
      bool toCurve3d = false;
      if (!anEdgeCurve.IsNull() && (!isIntersection || aFinCurve.IsNull()))
      {
        toCurve3d = true;
      }
      else if (anEdgeCurve.IsNull() && aFinCurve.IsNull())
      {
        return TopoDS_Shape();
      }
      else
      {
        TopoDS_Edge aMade;
        bool toRecord = false;
        const quorvane::handle<XtGeom_SPCurve> anOwnSP = quorvane::handle<XtGeom_SPCurve>::DownCast(untrimmed(aFinCurve));
        const quorvane::handle<XtGeom_Surface> anOwnSurface =
          anOwnSP.IsNull() ? nullptr : quorvane::handle<XtGeom_Surface>::DownCast(anOwnSP->surface);
        // 1. Its own SP-curve on a plane.
        if (!anOwnSurface.IsNull() && withoutOffsets(anOwnSurface)->IsKind(XtGeom_Plane::get_type_descriptor()))
        {
          makeEdgeFromPCurve(aFinCurve, theSurface, theLocation, !isForward, aMade, aStart, anEnd, theProcess, theMap);
          if (!aMade.IsNull())
          {
            ShapeBuild_Edge::BuildCurve3d(aMade);
            needsPCurve = false;
            toRecord = true;
          }
        }
        // 2. The partner's SP-curve on a plane.
        quorvane::handle<XtGeom_Surface> aPartnerSurface;
        if (aMade.IsNull() && !aPartner.IsNull())
        {
          const quorvane::handle<XtGeom_SPCurve> aPartnerSP =
            quorvane::handle<XtGeom_SPCurve>::DownCast(untrimmed(aPartner->Curve()));
          aPartnerSurface = aPartnerSP.IsNull() ? nullptr : quorvane::handle<XtGeom_Surface>::DownCast(aPartnerSP->surface);
          if (!aPartnerSurface.IsNull() && withoutOffsets(aPartnerSurface)->IsKind(XtGeom_Plane::get_type_descriptor()))
          {
            const quorvane::handle<Geom_Surface> aKernelSurface =
              XtToGeom_MakeSurface::Build(aPartnerSurface, theProcess, theMap);
            // The partner's edge comes oriented for the partner: this fin
            // orients it by its own flag below.
            const TopoDS_Shape aShape = Build(aPartner, aKernelSurface, theLocation, theProcess, theMap);
            if (!aShape.IsNull())
              aMade = TopoDS::Edge(aShape.Oriented(TopAbs_FORWARD));
            const quorvane::handle<Transfer_SimpleBinderOfTransient> aBinder = new Transfer_SimpleBinderOfTransient();
            aBinder->SetResult(aKernelSurface);
            theProcess->Bind(aPartner, aBinder);
          }
        }
        // 3. The partner's SP-curve after a surface translated on its own.
        if (aMade.IsNull() && !anOwnSurface.IsNull() && theProcess->IsBound(anOwnSurface) && !aPartnerSurface.IsNull()
            && !theProcess->IsBound(aPartnerSurface))
        {
          const quorvane::handle<Geom_Surface> aKernelSurface =
            XtToGeom_MakeSurface::Build(aPartnerSurface, theProcess, theMap);
          const TopoDS_Shape aShape = Build(aPartner, aKernelSurface, theLocation, theProcess, theMap);
          if (!aShape.IsNull())
          {
            aMade = TopoDS::Edge(aShape.Oriented(TopAbs_FORWARD));
            ShapeBuild_Edge::BuildCurve3d(aMade);
            needsPCurve = false;
            toRecord = true;
          }
        }
        // 4. Its own curve on the face.
        if (aMade.IsNull() && !isIntersection)
        {
          makeEdgeFromPCurve(aFinCurve, theSurface, theLocation, !isForward, aMade, aStart, anEnd, theProcess, theMap);
          needsPCurve = false;
          toRecord = !aMade.IsNull();
        }
        if (!aMade.IsNull())
        {
          if (!isForward)
            aMade.Reverse();
          if (toRecord)
            TransferBRep::SetShapeResult(theProcess, anXtEdge, aMade);
          aWorking = aMade;
        }
        else if (!anEdgeCurve.IsNull())
        {
          toCurve3d = true;
        }
      }

      // E. The edge on its 3D curve.
      if (toCurve3d)
      {
        aWorking = makeEdgeOnCurve(anXtEdge, anEdgeCurve, anEndXt, aStart, anEnd, theProcess, theMap);
        if (!aWorking.IsNull())
        {
          if (!isForward)
            aWorking.Reverse();
          TransferBRep::SetShapeResult(theProcess, anXtEdge, aWorking);
        }
      }
    }

    // F. The fin's own curve on the face.
    if (!aWorking.IsNull() && needsPCurve && !aFinCurve.IsNull()
        && (aFinCurve->IsKind(XtGeom_SPCurve::get_type_descriptor()) || aFinCurve->IsKind(XtGeom_TrimmedCurve::get_type_descriptor())))
    {
      quorvane::handle<Geom2d_Curve> aCurve = makePCurve(aFinCurve, theProcess, theMap);
      if (!aCurve.IsNull())
      {
        // A reversed copy: the curve made may be the one the cache keeps.
        if (!isForward)
          aCurve = aCurve->Reversed();
        XtToGeom_MakeCurve2d::Transform2dCurve(theSurface, aCurve);
        aBuilder.UpdateEdge(aWorking, aCurve, theSurface, theLocation, 0.0);
        aBuilder.Range(aWorking, theSurface, theLocation, aCurve->FirstParameter(), aCurve->LastParameter());
        aBuilder.SameRange(aWorking, false);
        aBuilder.SameParameter(aWorking, false);
      }
    }
    return aWorking;
  }
  catch (const Standard_Failure& theFailure)
  {
    // The kernel refused this fin: it stops here, the loop goes on.
    theProcess->AddFail(anXtEdge.IsNull() ? quorvane::handle<Standard_Transient>(theFin)
                                          : quorvane::handle<Standard_Transient>(anXtEdge),
                        theFailure.GetMessageString());
    return TopoDS_Shape();
  }
}
