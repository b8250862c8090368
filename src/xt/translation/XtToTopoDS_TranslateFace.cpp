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
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Transfer_MapContainer.hxx>
#include <Geom_SphericalSurface.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Edge.hxx>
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

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

using namespace XtToGeom_Tools;

namespace
{
  //! The u (in [0, 2 pi)) farthest from every u that theWire's pcurves on
  //! theFace reach, taken modulo the period: the middle of the widest gap
  //! between them.
  double freeU(const TopoDS_Wire& theWire, const TopoDS_Face& theFace)
  {
    constexpr int THE_SAMPLES = 32;
    const double aPeriod = 2.0 * M_PI;
    std::vector<double> aUs;
    for (TopExp_Explorer anExp(theWire, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      double aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom2d_Curve> aPCurve =
        BRep_Tool::CurveOnSurface(TopoDS::Edge(anExp.Current()), theFace, aFirst, aLast);
      if (aPCurve.IsNull() || !std::isfinite(aFirst) || !std::isfinite(aLast))
        continue;
      for (int i = 0; i <= THE_SAMPLES; ++i)
      {
        const double aU = aPCurve->Value(aFirst + (aLast - aFirst) * i / THE_SAMPLES).X();
        if (std::isfinite(aU))
          aUs.push_back(aU - aPeriod * std::floor(aU / aPeriod));
      }
    }
    if (aUs.empty())
      return 0.0;
    std::sort(aUs.begin(), aUs.end());
    double aGap = aUs.front() + aPeriod - aUs.back(), aFree = aUs.back() + 0.5 * aGap;
    for (size_t i = 1; i < aUs.size(); ++i)
      if (aUs[i] - aUs[i - 1] > aGap)
      {
        aGap = aUs[i] - aUs[i - 1];
        aFree = aUs[i - 1] + 0.5 * aGap;
      }
    return aFree - aPeriod * std::floor(aFree / aPeriod);
  }

  //! Moves the pcurves of theWire's edges on theFace by whole periods into
  //! (theU, theU + 2 pi), where the face lies between its seam's two sides.
  void moveIntoPeriod(const TopoDS_Wire& theWire, const TopoDS_Face& theFace, const double theU)
  {
    const double aPeriod = 2.0 * M_PI;
    for (TopExp_Explorer anExp(theWire, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
      double aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(anEdge, theFace, aFirst, aLast);
      if (aPCurve.IsNull() || !std::isfinite(aFirst) || !std::isfinite(aLast))
        continue;
      const double aMid = aPCurve->Value(0.5 * (aFirst + aLast)).X();
      const double aTurns = std::floor((aMid - theU) / aPeriod);
      if (std::isfinite(aTurns) && aTurns != 0.0)
        ShapeFix_Edge::ShiftPCurve(anEdge, theFace, gp_Vec2d(-aTurns * aPeriod, 0.0));
    }
  }

  //! The degenerated edge of theSphere along the pole at theV, through
  //! thePole, from theU a whole turn towards theSense (+1 or -1) in u.
  TopoDS_Edge poleEdge(const quorvane::handle<Geom_SphericalSurface>& theSphere, const TopLoc_Location& theLocation,
                       const TopoDS_Vertex& thePole, const double theU, const double theV, const double theSense)
  {
    BRep_Builder aBuilder;
    TopoDS_Edge anEdge;
    aBuilder.MakeEdge(anEdge);
    aBuilder.UpdateEdge(anEdge, new Geom2d_Line(gp_Pnt2d(theU, theV), gp_Dir2d(theSense, 0.0)), theSphere, theLocation,
                        THE_TOLERANCE);
    aBuilder.Add(anEdge, thePole.Oriented(TopAbs_FORWARD));
    aBuilder.Add(anEdge, thePole.Oriented(TopAbs_REVERSED));
    aBuilder.Range(anEdge, 0.0, 2.0 * M_PI);
    aBuilder.Degenerated(anEdge, true);
    return anEdge;
  }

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
    // The seam runs along a meridian the loop does not reach, and the
    // loop's pcurves lie between its two sides: a seam at u = 0 through a
    // hole across that meridian would cut the hole's wire in (u, v).
    const double aSeamU = freeU(aWire, aFace);
    moveIntoPeriod(aWire, aFace, aSeamU);
    TopoDS_Wire aNewWire;
    aBuilder.MakeWire(aNewWire);
    // Along the meridian at aSeamU, parametrised by v as its 3D curve is.
    const quorvane::handle<Geom2d_Line> aLine1 = new Geom2d_Line(gp_Pnt2d(aSeamU + 2.0 * M_PI, 0.0), gp_Dir2d(0.0, 1.0));
    const quorvane::handle<Geom2d_Line> aLine2 = new Geom2d_Line(gp_Pnt2d(aSeamU, 0.0), gp_Dir2d(0.0, 1.0));
    TopoDS_Edge aSeam;
    aBuilder.MakeEdge(aSeam, theSphere->UIso(aSeamU), theFace.Location(), THE_TOLERANCE);
    TopoDS_Vertex aV1, aV2;
    aBuilder.MakeVertex(aV1, theSphere->Value(aSeamU, -M_PI / 2.0).Transformed(theFace.Location().Transformation()),
                        THE_TOLERANCE);
    aBuilder.MakeVertex(aV2, theSphere->Value(aSeamU, M_PI / 2.0).Transformed(theFace.Location().Transformation()),
                        THE_TOLERANCE);
    aBuilder.Add(aSeam, aV1.Oriented(TopAbs_FORWARD));
    aBuilder.Add(aSeam, aV2.Oriented(TopAbs_REVERSED));
    aBuilder.UpdateEdge(aSeam, aLine1, aLine2, theSphere, theFace.Location(), THE_TOLERANCE);
    aBuilder.Range(aSeam, -M_PI / 2.0, M_PI / 2.0);
    // The seam closes into a wire of its own round the face's (u, v)
    // domain, through the degenerated edges along the two poles; the
    // loop is a hole in it.
    aBuilder.Add(aNewWire, aSeam);
    aBuilder.Add(aNewWire, poleEdge(theSphere, theFace.Location(), aV2, aSeamU + 2.0 * M_PI, M_PI / 2.0, -1.0));
    aBuilder.Add(aNewWire, aSeam.Reversed());
    aBuilder.Add(aNewWire, poleEdge(theSphere, theFace.Location(), aV1, aSeamU, -M_PI / 2.0, 1.0));
    TopoDS_Face aResult;
    aBuilder.MakeFace(aResult, theSphere, THE_TOLERANCE);
    aBuilder.Add(aResult, aNewWire);
    aBuilder.Add(aResult, aWire);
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
