#include "XtToTopoDS_TranslateLoop.h"
#include "XtToTopoDS_TranslateFin.h"
#include "XtToTopoDS_TranslateVertex.h"
#include "XtToGeom_MakeCurve.h"
#include "XtToGeom_Tools.h"

#include "XtGeom_Curve.h"

#include "XtTopoDS_Edge.h"
#include "XtTopoDS_Fin.h"
#include "XtTopoDS_Loop.h"
#include "XtTopoDS_Vertex.h"

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ShapeFix_Edge.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <TransferBRep.hxx>
#include <Transfer_TransientProcess.hxx>

#include <unordered_set>
#include <vector>

using namespace XtToGeom_Tools;

namespace
{
  TopoDS_Vertex recordedVertex(const quorvane::handle<Transfer_TransientProcess>& theProcess,
                               const quorvane::handle<XtTopoDS_Vertex>& theVertex)
  {
    const TopoDS_Shape aShape = TransferBRep::ShapeResult(theProcess, theVertex);
    return aShape.IsNull() ? TopoDS_Vertex() : TopoDS::Vertex(aShape);
  }
}

XtToTopoDS_TranslateLoop::XtToTopoDS_TranslateLoop(const TopoDS_Face& theFace,
                                                   const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                   const quorvane::handle<Transfer_MapContainer>& theMapContainer)
: myFace(theFace), myProcess(theProcess), myMapContainer(theMapContainer)
{
}

TopoDS_Shape XtToTopoDS_TranslateLoop::Build(const quorvane::handle<XtTopoDS_Loop>& theLoop)
{
  if (theLoop.IsNull())
    return TopoDS_Shape();
  if (myProcess->IsBound(theLoop))
    return TransferBRep::ShapeResult(myProcess, theLoop);
  const quorvane::handle<XtTopoDS_Fin> aFirst = quorvane::handle<XtTopoDS_Fin>::DownCast(theLoop->halfedge);
  if (aFirst.IsNull())
  {
    myProcess->AddWarning(theLoop, "Wire not done. Loop does not contain fins.");
    return TopoDS_Shape();
  }

  // Pass 1: the ring of fins, with the two ends of each edge made one
  // vertex where the file puts them at one point.
  std::vector<quorvane::handle<XtTopoDS_Fin>> aFins;
  std::unordered_set<const Standard_Transient*> aVisited;
  for (quorvane::handle<XtTopoDS_Fin> aFin = aFirst; !aFin.IsNull() && aVisited.insert(aFin.get()).second;
       aFin = aFin->Forward())
  {
    aFins.push_back(aFin);
    const quorvane::handle<XtTopoDS_Edge> anEdge = aFin->Edge();
    if (anEdge.IsNull())
    {
      myProcess->AddWarning(aFin, "fin has null edge.");
      break;
    }
    const quorvane::handle<Geom_Curve> aCurve =
      anEdge->Curve().IsNull() ? nullptr : XtToGeom_MakeCurve::Build(anEdge->Curve(), myProcess, myMapContainer);
    const quorvane::handle<XtTopoDS_Fin> aPartner = aFin->Other();
    const quorvane::handle<XtTopoDS_Vertex> aStartXt = aPartner.IsNull() ? nullptr : aPartner->Vertex();
    const quorvane::handle<XtTopoDS_Vertex> anEndXt = aFin->Vertex();
    if (aStartXt.IsNull() && anEndXt.IsNull())
      continue;
    const bool hadStart = !aStartXt.IsNull() && myProcess->IsBound(aStartXt);
    const bool hadEnd = !anEndXt.IsNull() && myProcess->IsBound(anEndXt);
    const TopoDS_Shape aStart = XtToTopoDS_TranslateVertex::Build(aStartXt, myProcess);
    const TopoDS_Shape anEnd = XtToTopoDS_TranslateVertex::Build(anEndXt, myProcess);
    if (aStart.IsNull() || anEnd.IsNull()
        || BRep_Tool::Pnt(TopoDS::Vertex(aStart)).Distance(BRep_Tool::Pnt(TopoDS::Vertex(anEnd))) > THE_TOLERANCE)
      continue;
    bool isMerged = false;
    if (hadEnd && !hadStart)
    {
      TransferBRep::SetShapeResult(myProcess, aStartXt, anEnd);
      isMerged = true;
    }
    else if (!hadEnd)
    {
      TransferBRep::SetShapeResult(myProcess, anEndXt, aStart);
      isMerged = true;
    }
    if (isMerged && !aCurve.IsNull() && !aCurve->IsClosed())
      myProcess->AddWarning(aFin, "Vertex of same coordinates, set confused");
  }

  // Pass 2: consecutive fins meet at one vertex.
  const size_t aNb = aFins.size();
  for (size_t i = 0; i < aNb; ++i)
  {
    const quorvane::handle<XtTopoDS_Fin>& aFinA = aFins[i];
    const quorvane::handle<XtTopoDS_Fin>& aFinB = aFins[(i + 1) % aNb];
    const quorvane::handle<XtTopoDS_Vertex> aVertexA = aFinA->Vertex();
    const quorvane::handle<XtTopoDS_Fin> aPartnerB = aFinB->Other();
    const quorvane::handle<XtTopoDS_Vertex> aVertexB = aPartnerB.IsNull() ? nullptr : aPartnerB->Vertex();
    if (aVertexA.IsNull() || aVertexB.IsNull())
      continue;
    const TopoDS_Vertex aKernelA = recordedVertex(myProcess, aVertexA);
    const TopoDS_Vertex aKernelB = recordedVertex(myProcess, aVertexB);
    if (aKernelA.IsNull() || aKernelB.IsNull() || aKernelA.IsSame(aKernelB))
      continue;
    if (BRep_Tool::Pnt(aKernelA).Distance(BRep_Tool::Pnt(aKernelB)) != 0.0)
    {
      myProcess->AddWarning(theLoop, "Adjacent edges are not connected");
      continue;
    }
    if (myProcess->IsBound(aFinA))
    {
      if (myProcess->IsBound(aFinB))
      {
        myProcess->AddWarning(theLoop, "Adjacent edges are not connected");
        continue;
      }
      TransferBRep::SetShapeResult(myProcess, aVertexB, aKernelA);
    }
    else
    {
      TransferBRep::SetShapeResult(myProcess, aVertexA, aKernelB);
    }
    myProcess->AddWarning(theLoop, "Adjacent edges do not have common vertex; set confused");
  }

  // Pass 3: the edges.
  TopLoc_Location aLocation;
  const quorvane::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(myFace, aLocation);
  const bool isPeriodic = !aSurface.IsNull() && (aSurface->IsUPeriodic() || aSurface->IsVPeriodic());
  BRep_Builder aBuilder;
  TopoDS_Wire aWire;
  aBuilder.MakeWire(aWire);
  bool hasFailed = false;
  for (const quorvane::handle<XtTopoDS_Fin>& aFin : aFins)
  {
    const TopoDS_Shape anEdge = XtToTopoDS_TranslateFin::Build(aFin, aSurface, aLocation, myProcess, myMapContainer);
    if (anEdge.IsNull())
    {
      const quorvane::handle<XtTopoDS_Edge> anXtEdge = aFin->Edge();
      if (!anXtEdge.IsNull())
        myProcess->AddFail(anXtEdge, "Edge not mapped; mapping of current Wire aborted");
      hasFailed = true;
      continue;
    }
    if (isPeriodic)
    {
      if (myUsedEdges.Contains(anEdge))
        ShapeFix_Edge().FixAddPCurve(TopoDS::Edge(anEdge), myFace, true, THE_PARAM_TOLERANCE);
      else
        myUsedEdges.Add(anEdge);
    }
    aBuilder.Add(aWire, anEdge);
  }
  if (hasFailed)
    myProcess->AddFail(theLoop, "At least one edge failed : wire not done");
  TransferBRep::SetShapeResult(myProcess, theLoop, aWire);
  return aWire;
}
