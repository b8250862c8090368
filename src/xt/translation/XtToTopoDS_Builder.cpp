// Bodies, regions, shells and vertices. Every chain of a damaged file may
// come back on itself: each walk stops at an element it met before.

#include "XtToTopoDS_Builder.h"
#include "XtToTopoDS_TranslateFace.h"
#include "XtToTopoDS_TranslateRegion.h"
#include "XtToTopoDS_TranslateShell.h"
#include "XtToTopoDS_TranslateVertex.h"
#include "XtToGeom_MakePoint.h"
#include "XtToGeom_Tools.h"

#include "XtGeom_Point.h"
#include "XtGeom_Surface.h"
#include "XtTopoDS_Body.h"
#include "XtTopoDS_Face.h"
#include "XtTopoDS_Region.h"
#include "XtTopoDS_Shell.h"
#include "XtTopoDS_Vertex.h"

#include <BRep_Builder.hxx>
#include <Interface_Check.hxx>
#include <BRep_TVertex.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TransferBRep.hxx>
#include <Transfer_TransientProcess.hxx>

#include <unordered_set>

namespace
{
  //! Walks a chain from theFirst through theNext while each element is a
  //! TheClass and has not been met before.
  template <class TheClass, class TheNext, class TheVisit>
  void walk(const quorvane::handle<XtData_Object>& theFirst, TheNext theNext, TheVisit theVisit)
  {
    std::unordered_set<const Standard_Transient*> aMet;
    for (quorvane::handle<TheClass> anItem = quorvane::handle<TheClass>::DownCast(theFirst);
         !anItem.IsNull() && aMet.insert(anItem.get()).second;
         anItem = quorvane::handle<TheClass>::DownCast(theNext(*anItem)))
    {
      theVisit(anItem);
    }
  }

  //! Adds to theResult the shells of the chain from theFirst that have faces.
  void addShells(const quorvane::handle<XtData_Object>& theFirst, TopoDS_Shape& theResult,
                 const quorvane::handle<Transfer_TransientProcess>& theProcess,
                 const quorvane::handle<Transfer_MapContainer>& theMapContainer)
  {
    BRep_Builder aBuilder;
    walk<XtTopoDS_Shell>(theFirst, [](const XtTopoDS_Shell& theShell) { return theShell.next; },
                         [&](const quorvane::handle<XtTopoDS_Shell>& theShell) {
                           if (quorvane::handle<XtTopoDS_Face>::DownCast(theShell->face).IsNull())
                             return;
                           const TopoDS_Shape aShape =
                             XtToTopoDS_TranslateShell::Build(theShell, theProcess, theMapContainer);
                           if (!aShape.IsNull())
                             aBuilder.Add(theResult, aShape);
                         });
  }
}

TopoDS_Shape XtToTopoDS_Builder::Build(const quorvane::handle<XtTopoDS_Body>& theBody,
                                       const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                       const quorvane::handle<Transfer_MapContainer>& theMapContainer)
{
  if (theBody.IsNull())
    return TopoDS_Shape();
  BRep_Builder aBuilder;
  TopoDS_Compound aResult;
  aBuilder.MakeCompound(aResult);
  if (!quorvane::handle<XtTopoDS_Region>::DownCast(theBody->region).IsNull())
  {
    walk<XtTopoDS_Region>(theBody->region, [](const XtTopoDS_Region& theRegion) { return theRegion.next; },
                          [&](const quorvane::handle<XtTopoDS_Region>& theRegion) {
                            const TopoDS_Shape aShape =
                              XtToTopoDS_TranslateRegion::Build(theRegion, theProcess, theMapContainer);
                            if (!aShape.IsNull())
                              aBuilder.Add(aResult, aShape);
                          });
    return aResult;
  }
  addShells(theBody->shell, aResult, theProcess, theMapContainer);
  return aResult;
}

TopoDS_Shape XtToTopoDS_TranslateRegion::Build(const quorvane::handle<XtTopoDS_Region>& theRegion,
                                               const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                               const quorvane::handle<Transfer_MapContainer>& theMapContainer)
{
  if (theRegion.IsNull())
    return TopoDS_Shape();
  if (theProcess->IsBound(theRegion))
    return TransferBRep::ShapeResult(theProcess, theRegion);
  BRep_Builder aBuilder;
  TopoDS_Shape aResult;
  if (theRegion->type == 'S')
  {
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid(aSolid);
    aResult = aSolid;
  }
  else
  {
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound(aCompound);
    aResult = aCompound;
  }
  addShells(theRegion->shell, aResult, theProcess, theMapContainer);
  TransferBRep::SetShapeResult(theProcess, theRegion, aResult);
  return aResult;
}

TopoDS_Shape XtToTopoDS_TranslateShell::Build(const quorvane::handle<XtTopoDS_Shell>& theShell,
                                              const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                              const quorvane::handle<Transfer_MapContainer>& theMapContainer)
{
  if (theShell.IsNull())
    return TopoDS_Shape();
  if (theProcess->IsBound(theShell))
    return TopoDS::Shell(TransferBRep::ShapeResult(theProcess, theShell));
  BRep_Builder aBuilder;
  TopoDS_Shell aResult;
  aBuilder.MakeShell(aResult);
  walk<XtTopoDS_Face>(theShell->face, [](const XtTopoDS_Face& theFace) { return theFace.next; },
                      [&](const quorvane::handle<XtTopoDS_Face>& theFace) {
                        const TopoDS_Shape aShape = XtToTopoDS_TranslateFace::Build(theFace, theProcess, theMapContainer);
                        if (aShape.IsNull())
                          return;
                        const quorvane::handle<XtGeom_Surface> aSurface =
                          quorvane::handle<XtGeom_Surface>::DownCast(theFace->surface);
                        const int aFaceSense = theFace->sense == '-' ? -1 : 1;
                        const int aSurfaceSense = !aSurface.IsNull() && aSurface->sense == '-' ? -1 : 1;
                        for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
                        {
                          TopoDS_Shape aFace = anExp.Current();
                          if (aFaceSense * aSurfaceSense < 0)
                            aFace.Reverse();
                          aBuilder.Add(aResult, aFace);
                        }
                      });
  TransferBRep::SetShapeResult(theProcess, theShell, aResult);
  return aResult;
}

TopoDS_Shape XtToTopoDS_TranslateVertex::Build(const quorvane::handle<XtTopoDS_Vertex>& theVertex,
                                               const quorvane::handle<Transfer_TransientProcess>& theProcess)
{
  if (theVertex.IsNull())
    return TopoDS_Shape();
  if (theProcess->IsBound(theVertex))
  {
    const TopoDS_Shape aRecorded = TransferBRep::ShapeResult(theProcess, theVertex);
    return aRecorded.IsNull() ? aRecorded : TopoDS_Shape(TopoDS::Vertex(aRecorded));
  }
  const quorvane::handle<XtGeom_Point> aPoint = quorvane::handle<XtGeom_Point>::DownCast(theVertex->point);
  if (aPoint.IsNull() || !XtToGeom_Tools::IsFinitePoint(aPoint->pvec))
  {
    // Its edges are made without it, over their whole curves. Every edge
    // end asks again: one warning is enough.
    if (!theProcess->Check(theVertex)->HasWarnings())
      theProcess->AddWarning(theVertex, "Vertex without a usable point: not translated");
    return TopoDS_Shape();
  }
  gp_Pnt aPosition(0.0, 0.0, 0.0);
  XtToGeom_MakePoint::Build(aPoint, aPosition);
  BRep_Builder aBuilder;
  TopoDS_Vertex aResult;
  aBuilder.MakeVertex(aResult, aPosition, XtToGeom_Tools::THE_TOLERANCE);
  TransferBRep::SetShapeResult(theProcess, theVertex, aResult);
  return aResult;
}
