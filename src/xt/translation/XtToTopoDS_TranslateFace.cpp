#include "XtToTopoDS_TranslateFace.h"
#include "XtToTopoDS_TranslateLoop.h"
#include "XtToGeom_MakeSurface.h"
#include "XtToGeom_Tools.h"

#include "XtGeom_BlendedEdge.h"
#include "XtGeom_Curve.h"
#include "XtTopoDS_Face.h"
#include "XtTopoDS_Loop.h"

#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Transfer_MapContainer.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_SphericalSurface.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <TransferBRep.hxx>
#include <Transfer_TransientProcess.hxx>

#include <unordered_set>

using namespace XtToGeom_Tools;

namespace
{
  //! A sphere face bounded by one loop: the wire is healed, and when the
  //! loop leaves both poles inside the face gets a seam from pole to pole,
  //! which XT does not store.
  TopoDS_Face repairSphereFace(const TopoDS_Face& theFace, const TopoDS_Wire& theWire,
                               const quorvane::handle<Geom_SphericalSurface>& theSphere)
  {
    BRep_Builder aBuilder;
    ShapeFix_Wire aFix;
    aFix.Init(theWire, theFace, THE_PARAM_TOLERANCE);
    const int aCountBefore = aFix.WireData()->NbEdges();
    aFix.SetContext(new ShapeBuild_ReShape());
    aFix.FixEdgeCurves();
    aFix.FixDegenerated();
    const int aCountAfter = aFix.WireData()->NbEdges();
    TopoDS_Wire aWire = aFix.WireData()->Wire();
    TopoDS_Face aFace;
    aBuilder.MakeFace(aFace, theSphere, THE_TOLERANCE);
    aBuilder.Add(aFace, aWire);
    BRepClass_FaceClassifier aClassifier;
    aClassifier.Perform(aFace, gp_Pnt2d(0.0, -M_PI / 2.0), THE_PARAM_TOLERANCE);
    const TopAbs_State aSouth = aClassifier.State();
    aClassifier.Perform(aFace, gp_Pnt2d(0.0, M_PI / 2.0), THE_PARAM_TOLERANCE);
    const TopAbs_State aNorth = aClassifier.State();
    if (aCountAfter != aCountBefore)
    {
      aWire = theWire;
      aFace = theFace;
    }
    const auto isInside = [](const TopAbs_State theState) { return theState == TopAbs_IN || theState == TopAbs_ON; };
    if (!isInside(aSouth) || !isInside(aNorth))
      return aFace;
    TopoDS_Wire aNewWire;
    aBuilder.MakeWire(aNewWire);
    const quorvane::handle<Geom2d_Line> aLine1 = new Geom2d_Line(gp_Pnt2d(2.0 * M_PI, -M_PI / 2.0), gp_Dir2d(0.0, 1.0));
    const quorvane::handle<Geom2d_Line> aLine2 = new Geom2d_Line(gp_Pnt2d(0.0, -M_PI / 2.0), gp_Dir2d(0.0, 1.0));
    const quorvane::handle<Geom2d_TrimmedCurve> aCurve1 = new Geom2d_TrimmedCurve(aLine1, 0.0, M_PI, true, true);
    const quorvane::handle<Geom2d_TrimmedCurve> aCurve2 = new Geom2d_TrimmedCurve(aLine2, 0.0, M_PI, true, true);
    TopoDS_Edge aSeam;
    aBuilder.MakeEdge(aSeam);
    TopoDS_Vertex aV1, aV2;
    aBuilder.MakeVertex(aV1, theSphere->Value(2.0 * M_PI, -M_PI / 2.0), THE_TOLERANCE);
    aBuilder.MakeVertex(aV2, theSphere->Value(2.0 * M_PI, M_PI / 2.0), THE_TOLERANCE);
    aBuilder.Add(aSeam, aV1.Oriented(TopAbs_FORWARD));
    aBuilder.Add(aSeam, aV2.Oriented(TopAbs_REVERSED));
    aBuilder.UpdateEdge(aSeam, aCurve1, aCurve2, theSphere, theFace.Location(), 0.0);
    aBuilder.Range(aSeam, theSphere, theFace.Location(), aCurve1->FirstParameter(), aCurve1->LastParameter());
    aBuilder.SameParameter(aSeam, false);
    for (TopExp_Explorer anExp(aWire, TopAbs_EDGE); anExp.More(); anExp.Next())
      aBuilder.Add(aNewWire, anExp.Current());
    aBuilder.Add(aNewWire, aSeam);
    aBuilder.Add(aNewWire, aSeam.Reversed());
    TopoDS_Face aResult;
    aBuilder.MakeFace(aResult, theSphere, THE_TOLERANCE);
    aBuilder.Add(aResult, aNewWire);
    return aResult;
  }
}

TopoDS_Shape XtToTopoDS_TranslateFace::Build(const quorvane::handle<XtTopoDS_Face>& theFace,
                                             const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                             const quorvane::handle<Transfer_MapContainer>& theMapContainer)
{
  if (theFace.IsNull())
    return TopoDS_Shape();
  if (theProcess->IsBound(theFace))
    return TransferBRep::ShapeResult(theProcess, theFace);
  const quorvane::handle<XtGeom_Surface> aXtSurface = quorvane::handle<XtGeom_Surface>::DownCast(theFace->surface);
  if (aXtSurface.IsNull())
    return TopoDS_Shape();
  int aSign = (theFace->sense == '-' ? -1 : 1) * (aXtSurface->sense == '-' ? -1 : 1);
  const quorvane::handle<XtGeom_BlendedEdge> aBlend = quorvane::handle<XtGeom_BlendedEdge>::DownCast(aXtSurface);
  if (!aBlend.IsNull())
  {
    const quorvane::handle<XtGeom_Curve> aSpine = quorvane::handle<XtGeom_Curve>::DownCast(aBlend->spine);
    if (!aSpine.IsNull() && aSpine->sense == '-')
      aSign = -aSign;
  }
  bool isReversed = aSign < 0;
  const quorvane::handle<Geom_Surface> aSurface = XtToGeom_MakeSurface::Build(aXtSurface, theProcess, theMapContainer);
  if (aSurface.IsNull())
  {
    theProcess->AddFail(theFace, " Surface has not been created");
    return TopoDS_Shape();
  }
  if (!aBlend.IsNull())
  {
    const quorvane::handle<Interface_Check> aCheck = theProcess->Check(aBlend);
    if (!aCheck.IsNull() && aCheck->HasWarnings())
      isReversed = !isReversed;
  }
  try
  {
    QRV_CATCH_SIGNALS
    BRep_Builder aBuilder;
    TopoDS_Face aResult;
    aBuilder.MakeFace(aResult, aSurface, THE_TOLERANCE);
    XtToTopoDS_TranslateLoop aLoops(aResult, theProcess, theMapContainer);
    int aNbWires = 0;
    TopoDS_Wire aLastWire;
    std::unordered_set<const Standard_Transient*> aMet;
    for (quorvane::handle<XtTopoDS_Loop> aLoop = quorvane::handle<XtTopoDS_Loop>::DownCast(theFace->loop);
         !aLoop.IsNull() && aMet.insert(aLoop.get()).second; aLoop = quorvane::handle<XtTopoDS_Loop>::DownCast(aLoop->next))
    {
      const TopoDS_Shape aWire = aLoops.Build(aLoop);
      if (aWire.IsNull())
      {
        theProcess->AddWarning(aLoop, " a Loop not mapped to TopoDS");
        continue;
      }
      aLastWire = TopoDS::Wire(isReversed ? aWire.Reversed() : aWire);
      aBuilder.Add(aResult, aLastWire);
      ++aNbWires;
    }
    const quorvane::handle<Geom_SphericalSurface> aSphere = quorvane::handle<Geom_SphericalSurface>::DownCast(aSurface);
    if (aNbWires == 1 && !aSphere.IsNull())
      aResult = repairSphereFace(aResult, aLastWire, aSphere);
    TransferBRep::SetShapeResult(theProcess, theFace, aResult);
    return aResult;
  }
  catch (const Standard_Failure& theFailure)
  {
    // One face the kernel refuses stops there; the rest of the body translates.
    theProcess->AddFail(theFace, theFailure.GetMessageString());
    return TopoDS_Shape();
  }
}
