// Rolling-ball blends and their bounds. The spine and the supports come
// through the dispatchers (cached, never changed here): every curve that is
// trimmed, reversed or reparametrised below is a new object or a copy.

#include "XtToGeom_MakeBlendBound.h"
#include "XtToGeom_MakeBlendSurf.h"
#include "XtToGeom_MakeBlendedEdge.h"
#include "XtToGeom_MakeCurve.h"
#include "XtToGeom_MakeIntersection.h"
#include "XtToGeom_MakeSurface.h"
#include "XtToGeom_Tools.h"

#include "XtGeom_BSurface.h"
#include "XtGeom_BlendBound.h"
#include "XtGeom_BlendedEdge.h"
#include "XtGeom_Chart.h"
#include "XtGeom_Cone.h"
#include "XtGeom_Cylinder.h"
#include "XtGeom_Intersection.h"
#include "XtGeom_Limit.h"
#include "XtGeom_Line.h"
#include "XtGeom_OffsetSurf.h"
#include "XtGeom_Plane.h"
#include "XtGeom_Sphere.h"
#include "XtGeom_Torus.h"

#include <Approx_CurvilinearParameter.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <BRep_Tool.hxx>
#include <Approx_SweepApproximation.hxx>
#include <BSplCLib.hxx>
#include <Extrema_ExtPS.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomFill_Pipe.hxx>
#include <GeomInt_IntSS.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Conic.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <ShapeConstruct_Curve.hxx>
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>
#include <ShapeCustom_BSplineRestriction.hxx>
#include <ShapeCustom_Curve.hxx>
#include <ShapeCustom_Surface.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>
#include <Transfer_TransientProcess.hxx>
#include <gp_VectorWithNullMagnitude.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

using namespace XtToGeom_Tools;

namespace
{
  //! Vectors and angles no larger than this are nothing.
  constexpr double THE_TINY = DBL_MIN;
  //! Spine and planes' line meet at angles below this: they are parallel.
  constexpr double THE_PARALLEL_ANGLE = 1.0e-12;
  //! Knot and segment counts above which a blend surface is restricted.
  constexpr int THE_MAX_KNOTS = 50;

  quorvane::handle<XtData_Object> entry(const quorvane::handle<XtData_HArray1OfObject>& theArray, const int theIndex)
  {
    if (theArray.IsNull() || theIndex < theArray->Lower() || theIndex > theArray->Upper())
      return nullptr;
    return theArray->Value(theIndex);
  }

  //! The surface below any offsets; null when the chain ends without one.
  quorvane::handle<XtGeom_Surface> underlyingSupport(quorvane::handle<XtData_Object> theSurface)
  {
    for (int aDepth = 0; aDepth < 64; ++aDepth)
    {
      const quorvane::handle<XtGeom_OffsetSurf> anOffset = quorvane::handle<XtGeom_OffsetSurf>::DownCast(theSurface);
      if (anOffset.IsNull())
        return quorvane::handle<XtGeom_Surface>::DownCast(theSurface);
      theSurface = anOffset->surface;
    }
    return nullptr;
  }

  bool isAnalytic(const quorvane::handle<XtGeom_Surface>& theSurface)
  {
    return !theSurface.IsNull()
           && (theSurface->IsKind(XtGeom_Plane::get_type_descriptor())
               || theSurface->IsKind(XtGeom_Cylinder::get_type_descriptor())
               || theSurface->IsKind(XtGeom_Cone::get_type_descriptor())
               || theSurface->IsKind(XtGeom_Sphere::get_type_descriptor())
               || theSurface->IsKind(XtGeom_Torus::get_type_descriptor()));
  }

  //! A B-spline support of continuity C0: the contacts may lag behind the
  //! spine at its knots.
  bool isC0BSplineSupport(const quorvane::handle<XtGeom_Surface>& theBasis,
                          const quorvane::handle<Transfer_TransientProcess>& theProcess,
                          const quorvane::handle<Transfer_MapContainer>& theMap)
  {
    if (theBasis.IsNull() || !theBasis->IsKind(XtGeom_BSurface::get_type_descriptor()))
      return false;
    const quorvane::handle<Geom_Surface> aKernel = XtToGeom_MakeSurface::Build(theBasis, theProcess, theMap);
    return !aKernel.IsNull() && aKernel->Continuity() == GeomAbs_C0;
  }

  //! The first point of a limit, in document units; false without one.
  bool limitPoint(const quorvane::handle<XtData_Object>& theLimit, gp_Pnt& thePoint)
  {
    const quorvane::handle<XtGeom_Limit> aLimit = quorvane::handle<XtGeom_Limit>::DownCast(theLimit);
    if (aLimit.IsNull() || aLimit->hvec.IsNull() || aLimit->hvec->Length() < 1)
      return false;
    thePoint = gp_Pnt(aLimit->hvec->Value(aLimit->hvec->Lower()) * LengthFactor());
    return true;
  }

  void curveRange(const quorvane::handle<Geom_Curve>& theCurve, double& theFirst, double& theLast)
  {
    theFirst = theCurve->FirstParameter();
    theLast = theCurve->LastParameter();
  }

  //! theCurve's parameters of theFirst, theMiddle and theLast spine points,
  //! the curve turned (a copy) when it runs against the spine, and trimmed
  //! to them when they fall outside its range. When the trimmed curve
  //! cannot be made, the curve's own range is reported.
  void orientCurveToSpine(quorvane::handle<Geom_Curve>& theCurve, double& theUFirst, double& theULast,
                          const gp_Pnt& thePf, const gp_Pnt& thePl, const gp_Pnt& thePm)
  {
    gp_Pnt aProj;
    double uf = 0.0, um = 0.0, ul = 0.0;
    ShapeAnalysis_Curve::Project(theCurve, thePf, THE_TOLERANCE, aProj, uf, true);
    ShapeAnalysis_Curve::Project(theCurve, thePm, THE_TOLERANCE, aProj, um, true);
    ShapeAnalysis_Curve::Project(theCurve, thePl, THE_TOLERANCE, aProj, ul, true);
    const bool isPeriodic = theCurve->IsPeriodic();
    const double aPeriod = isPeriodic ? theCurve->Period() : 0.0;
    if (isPeriodic)
    {
      um += ShapeAnalysis::AdjustByPeriod(um, uf, aPeriod);
      ul += ShapeAnalysis::AdjustByPeriod(ul, um, aPeriod);
      if (ul - uf > aPeriod + THE_PARAM_TOLERANCE)
      {
        um -= aPeriod;
        ul -= 2.0 * aPeriod;
      }
    }
    if (uf > um)
    {
      uf = theCurve->ReversedParameter(uf);
      um = theCurve->ReversedParameter(um);
      ul = theCurve->ReversedParameter(ul);
      theCurve = quorvane::handle<Geom_Curve>::DownCast(theCurve->Copy());
      theCurve->Reverse();
    }
    if (isPeriodic)
    {
      ul += ShapeAnalysis::AdjustToPeriod(ul, um, um + aPeriod);
      const double aFirst = theCurve->FirstParameter();
      const double aShift = ShapeAnalysis::AdjustToPeriod(uf, aFirst, aFirst + aPeriod);
      uf += aShift;
      ul += aShift;
    }
    if (ul > theCurve->LastParameter() + THE_TOLERANCE || uf < theCurve->FirstParameter() - THE_TOLERANCE)
    {
      try
      {
        QRV_CATCH_SIGNALS
        theCurve = new Geom_TrimmedCurve(theCurve, uf, ul, true, true);
      }
      catch (const Standard_Failure&)
      {
        curveRange(theCurve, theUFirst, theULast);
        return;
      }
    }
    theUFirst = uf;
    theULast = ul;
  }

  //! The spine of a degenerate support made the contact curve: oriented and
  //! trimmed to the spine's ends, as a B-spline over [theF, theL].
  //! theIsUnconverted tells that no B-spline could be made of it.
  void fitDegenerateContact(quorvane::handle<Geom_Curve>& theCurve, bool& theIsUnconverted, const double theF,
                            const double theL, const gp_Pnt& thePf, const gp_Pnt& thePl, const gp_Pnt& thePm)
  {
    double u1 = 0.0, u2 = 0.0;
    orientCurveToSpine(theCurve, u1, u2, thePf, thePl, thePm);
    const quorvane::handle<Geom_Line> aLine = quorvane::handle<Geom_Line>::DownCast(theCurve);
    if (!aLine.IsNull() && std::abs(u1 - u2) <= THE_TINY)
    {
      TColgp_Array1OfPnt aPoles(1, 2);
      aPoles.Init(aLine->Value(u1));
      theCurve = new Geom_BezierCurve(aPoles);
    }
    else
    {
      XtToGeom_MakeIntersection::TrimCurve(theCurve, thePf, thePl, THE_TOLERANCE);
    }
    theIsUnconverted = true;
    const quorvane::handle<Geom_BSplineCurve> aBSpline = ShapeConstruct_Curve::ConvertToBSpline(
      theCurve, theCurve->FirstParameter(), theCurve->LastParameter(), THE_TOLERANCE);
    if (!aBSpline.IsNull())
    {
      XtToGeom_MakeIntersection::ReparametrizeCurve(aBSpline, theF, theL);
      theCurve = aBSpline;
      theIsUnconverted = false;
    }
  }

  //! The spine of a support that is a blend of radius 0, which is where the
  //! ball touches it; false for any other support.
  bool degenerateBlendSpine(const quorvane::handle<XtGeom_Surface>& theSupport,
                            const quorvane::handle<Transfer_TransientProcess>& theProcess,
                            const quorvane::handle<Transfer_MapContainer>& theMap, quorvane::handle<Geom_Curve>& theCurve)
  {
    const quorvane::handle<XtGeom_BlendedEdge> aBlend = quorvane::handle<XtGeom_BlendedEdge>::DownCast(theSupport);
    if (aBlend.IsNull() || aBlend->range.IsNull() || aBlend->range->Length() < 2)
      return false;
    const double aRadius =
      std::max(std::abs(aBlend->range->Value(aBlend->range->Lower())), std::abs(aBlend->range->Value(aBlend->range->Lower() + 1)));
    if (aRadius > 0.0)
      return false;
    theCurve = XtToGeom_MakeCurve::Build(quorvane::handle<XtGeom_Curve>::DownCast(aBlend->spine), theProcess, theMap);
    return !theCurve.IsNull();
  }

  //! The contact curve on theSupport: the spine projected onto it (it runs
  //! theRadius away), rebuilt in 3D over the spine's range.
  bool projectSpineOnSupport(const quorvane::handle<Geom_Curve>& theSpine, const quorvane::handle<Geom_Surface>& theSupport,
                             quorvane::handle<Geom_Curve>& theContact, const double theRadius)
  {
    const double aF = theSpine->FirstParameter(), aL = theSpine->LastParameter();
    const quorvane::handle<ShapeConstruct_ProjectCurveOnSurface> aProjector = new ShapeConstruct_ProjectCurveOnSurface();
    aProjector->Init(theSupport, std::abs(theRadius) * 1.1);
    quorvane::handle<Geom2d_Curve> aCurve2d;
    try
    {
      QRV_CATCH_SIGNALS
      if (!aProjector->Perform(theSpine, aF, aL, aCurve2d, -1.0, -1.0))
        return false;
    }
    catch (const Standard_Failure&)
    {
      return false;
    }
    const quorvane::handle<Geom_Curve> aContact =
      XtToGeom_MakeBlendedEdge::MakeCurve3dFrom2d(aCurve2d, theSupport, THE_TOLERANCE, GeomAbs_C1, aF, aL);
    if (aContact.IsNull())
      return false;
    theContact = aContact;
    if (const quorvane::handle<Geom_BSplineCurve> aBSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(theContact))
    {
      XtToGeom_MakeIntersection::ReparametrizeCurve(aBSpline, aF, aL);
      if (theSpine->IsPeriodic() && theContact->IsClosed())
      {
        const quorvane::handle<Geom_BSplineCurve> aPeriodic =
          quorvane::handle<Geom_BSplineCurve>::DownCast(ShapeCustom_Curve(theContact).ConvertToPeriodic(false, -1.0));
        if (!aPeriodic.IsNull())
          theContact = aPeriodic;
      }
    }
    return true;
  }

  //! The cylinder or cone about a straight spine between two planes; null,
  //! with theIsTried false, when the planes do not meet in one line.
  quorvane::handle<Geom_Surface> planesBlend(const quorvane::handle<Geom_Plane>& theP1, const quorvane::handle<Geom_Plane>& theP2,
                                            const quorvane::handle<Geom_Line>& theSpine, bool& theIsTried)
  {
    theIsTried = false;
    const GeomInt_IntSS anInter(theP1, theP2, THE_TOLERANCE, true, false, false);
    if (!anInter.IsDone() || anInter.NbLines() != 1)
      return nullptr;
    const quorvane::handle<Geom_Line> aMeet = quorvane::handle<Geom_Line>::DownCast(anInter.Line(1));
    if (aMeet.IsNull())
      return nullptr;
    theIsTried = true;
    const gp_Pnt anO = theSpine->Lin().Location();
    const gp_Dir aD = theSpine->Lin().Direction();
    // The spine runs parallel to a plane when the plane's normal is across
    // it; within the angular confusion, so that normals off by a rounding
    // error still give the plane's distance rather than none.
    const auto distanceTo = [&](const quorvane::handle<Geom_Plane>& thePlane) {
      const gp_Dir aN = thePlane->Position().Direction();
      if (std::abs(M_PI / 2.0 - aN.Angle(aD)) > THE_PARALLEL_ANGLE)
        return 0.0;
      return std::abs(gp_Vec(thePlane->Location(), anO).Dot(gp_Vec(aN)));
    };
    const double d1 = distanceTo(theP1), d2 = distanceTo(theP2);
    const double d = d2 <= d1 ? d1 : d2;
    const double a = aD.Angle(aMeet->Lin().Direction());
    const gp_Ax3 anAxis(theSpine->Value(0.0), aD);
    if (a <= THE_PARALLEL_ANGLE || M_PI - a <= THE_PARALLEL_ANGLE)
      return new Geom_CylindricalSurface(anAxis, d);
    return new Geom_ConicalSurface(anAxis, a, d);
  }

  //! The full circle of radius theR about a straight spine carried along it:
  //! the circle starts towards the first support's contact and turns towards
  //! the second's.
  quorvane::handle<Geom_Surface> circlePipe(const quorvane::handle<Geom_Curve>& theSpine,
                                           const quorvane::handle<Geom_Surface>& theS1,
                                           const quorvane::handle<Geom_Surface>& theS2, const double theR)
  {
    gp_Pnt aP0;
    gp_Vec aV;
    theSpine->D1(0.0, aP0, aV);
    const auto contactOn = [&](const quorvane::handle<Geom_Surface>& theSupport) {
      const GeomAdaptor_Surface anAdaptor(theSupport);
      const Extrema_ExtPS anExt(aP0, anAdaptor, THE_TOLERANCE, THE_TOLERANCE, Extrema_ExtFlag_MINMAX,
                                Extrema_ExtAlgo_Grad);
      gp_Pnt aBest(0.0, 0.0, 0.0);
      if (!anExt.IsDone())
        return aBest;
      double aBestGap = RealLast();
      for (int i = 1; i <= anExt.NbExt(); ++i)
      {
        const gp_Pnt aQ = anExt.Point(i).Value();
        const double aGap = std::abs(theR - aP0.Distance(aQ));
        if (aGap < aBestGap)
        {
          aBestGap = aGap;
          aBest = aQ;
        }
      }
      return aBest;
    };
    const gp_Vec aA(aP0, contactOn(theS1)), aB(aP0, contactOn(theS2));
    const gp_Vec aN = aA.Crossed(aB);
    if (aV.Magnitude() <= THE_TINY || aN.Magnitude() <= THE_TINY)
      throw gp_VectorWithNullMagnitude("XT blend: contacts of a straight spine without a plane");
    if (aV.Angle(aN) > M_PI / 2.0)
      aV.Reverse();
    const quorvane::handle<Geom_Circle> aCircle = new Geom_Circle(gp_Ax2(aP0, gp_Dir(aV), gp_Dir(aA)), theR);
    GeomFill_Pipe aPipe(theSpine, aCircle, GeomFill_IsFixed);
    aPipe.Perform(true, false);
    return aPipe.IsDone() ? aPipe.Surface() : nullptr;
  }

  //! The sweep of the section law of the arcs, for contacts without a
  //! B-spline form; null when the approximation fails.
  quorvane::handle<Geom_Surface> sectionLawSweep(const quorvane::handle<Geom_Curve>& theSpine,
                                                const quorvane::handle<Geom_Curve>& theC1,
                                                const quorvane::handle<Geom_Curve>& theC2, const double theR)
  {
    Approx_SweepApproximation anApprox(new XtToGeom_MakeBlendSurf(theSpine, theC1, theC2, theR));
    anApprox.Perform(theSpine->FirstParameter(), theSpine->LastParameter(), THE_TOLERANCE, THE_TOLERANCE,
                     THE_TOLERANCE, 0.01, GeomAbs_C0, 11, 50);
    if (!anApprox.IsDone())
      return nullptr;
    quorvane::handle<Geom_Surface> aSurface = new Geom_BSplineSurface(
      anApprox.SurfPoles()->Array2(), anApprox.SurfWeights()->Array2(), anApprox.SurfUKnots()->Array1(),
      anApprox.SurfVKnots()->Array1(), anApprox.SurfUMults()->Array1(), anApprox.SurfVMults()->Array1(),
      anApprox.UDegree(), anApprox.VDegree(), false, false);
    const quorvane::handle<Geom_BSplineSurface> aBSpline = quorvane::handle<Geom_BSplineSurface>::DownCast(aSurface);
    if (aBSpline->NbUKnots() > THE_MAX_KNOTS || aBSpline->NbVKnots() > THE_MAX_KNOTS)
    {
      ShapeCustom_BSplineRestriction aRestriction;
      aRestriction.SetMaxNbSegments(THE_MAX_KNOTS);
      double aU1, aU2, aV1, aV2;
      aSurface->Bounds(aU1, aU2, aV1, aV2);
      quorvane::handle<Geom_Surface> aRestricted;
      if (aRestriction.ConvertSurface(aSurface, aRestricted, aU1, aU2, aV1, aV2, false) && !aRestricted.IsNull())
        aSurface = aRestricted;
    }
    return aSurface;
  }

  //! Whether a contact lies ahead of the spine point by more than theTol at
  //! a knot of the spine or half-way between two: the contacts then need
  //! the spine's arc length to keep pace with it.
  bool contactsLag(const quorvane::handle<Geom_BSplineCurve>& theSpine, const quorvane::handle<Geom_Curve>& theC1,
                   const quorvane::handle<Geom_Curve>& theC2, const double theTol)
  {
    const int aNb = theSpine->NbKnots();
    for (int i = 1; i < aNb; ++i)
    {
      for (const double u : {theSpine->Knot(i), (theSpine->Knot(i) + theSpine->Knot(i + 1)) * 0.5})
      {
        gp_Pnt aP;
        gp_Vec aV;
        theSpine->D1(u, aP, aV);
        if (aV.Magnitude() <= THE_TINY)
          continue;
        const gp_Vec aT = aV.Normalized();
        if (gp_Vec(aP, theC1->Value(u)).Dot(aT) > theTol || gp_Vec(aP, theC2->Value(u)).Dot(aT) > theTol)
          return true;
      }
    }
    return false;
  }

  //! theCurve by arc length over [theF, theL]; null without a result.
  quorvane::handle<Geom_BSplineCurve> byArcLength(const quorvane::handle<Geom_Curve>& theCurve)
  {
    const Approx_CurvilinearParameter anApprox(new GeomAdaptor_HCurve(theCurve), THE_TOLERANCE, GeomAbs_C1, 11, 100);
    return anApprox.HasResult() ? anApprox.Curve3d() : nullptr;
  }

  //! The last resort: the circle of radius theR about the spine's start,
  //! across the spine, carried along it; null when the pipe has no face.
  //! The pipe's own failures reach the caller.
  quorvane::handle<Geom_Surface> tube(const quorvane::handle<Geom_Curve>& theSpine, const double theR)
  {
    const double aF = theSpine->FirstParameter(), aL = theSpine->LastParameter();
    gp_Pnt aP;
    gp_Vec aV;
    theSpine->D1(aF, aP, aV);
    if (theR == 0.0)
      return nullptr;
    const quorvane::handle<Geom_Circle> aCircle = new Geom_Circle(gp_Ax2(aP, gp_Dir(aV)), theR);
    BRepBuilderAPI_MakeEdge aCircleEdge(aCircle, aCircle->FirstParameter(), aCircle->LastParameter());
    BRepBuilderAPI_MakeEdge aSpineEdge(theSpine, aF, aL);
    if (!aCircleEdge.IsDone() || !aSpineEdge.IsDone())
      return nullptr;
    BRepOffsetAPI_MakePipe aPipe(BRepBuilderAPI_MakeWire(aSpineEdge.Edge()).Wire(),
                                 BRepBuilderAPI_MakeWire(aCircleEdge.Edge()).Wire());
    aPipe.Build();
    const TopoDS_Shape aShape = aPipe.Shape();
    if (aShape.IsNull())
      return nullptr;
    const TopExp_Explorer aFaces(aShape, TopAbs_FACE);
    if (!aFaces.More())
      return nullptr;
    return BRep_Tool::Surface(TopoDS::Face(aFaces.Current()));
  }

  //! Closes a B-spline surface that meets itself into a periodic one.
  void closeSurface(quorvane::handle<Geom_Surface>& theSurface, const quorvane::handle<Geom_Curve>& theSpine)
  {
    if (!theSurface->IsKind(Geom_BSplineSurface::get_type_descriptor()))
      return;
    double aTol = THE_TOLERANCE;
    if (theSpine->IsPeriodic())
    {
      ShapeAnalysis_Surface anAnalysis(theSurface);
      anAnalysis.IsUClosed(-1.0);
      anAnalysis.IsVClosed(-1.0);
      const double aGapU = anAnalysis.UCloseVal(), aGapV = anAnalysis.VCloseVal();
      if (aGapU > aGapV)
        aTol = std::max(aGapV, THE_TOLERANCE);
    }
    const quorvane::handle<Geom_BSplineSurface> aPeriodic =
      quorvane::handle<Geom_BSplineSurface>::DownCast(ShapeCustom_Surface(theSurface).ConvertToPeriodic(false, aTol));
    if (!aPeriodic.IsNull())
      theSurface = aPeriodic;
  }
}

quorvane::handle<Geom_Surface> XtToGeom_MakeBlendBound::Build(const quorvane::handle<XtGeom_BlendBound>& theBound,
                                                             const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                             const quorvane::handle<Transfer_MapContainer>& theMapContainer)
{
  if (theBound.IsNull())
    return nullptr;
  return XtToGeom_MakeSurface::Build(quorvane::handle<XtGeom_Surface>::DownCast(theBound->blend), theProcess,
                                     theMapContainer);
}

bool XtToGeom_MakeBlendedEdge::ReparametrizeSurf(const quorvane::handle<Geom_Surface>& theSurface,
                                                 const quorvane::handle<Geom_Curve>& theCurve)
{
  const quorvane::handle<Geom_BSplineSurface> aBSpline = quorvane::handle<Geom_BSplineSurface>::DownCast(theSurface);
  if (aBSpline.IsNull() || theCurve.IsNull())
    return false;
  TColStd_Array1OfReal aKnots(1, aBSpline->NbVKnots());
  aBSpline->VKnots(aKnots);
  BSplCLib::Reparametrize(theCurve->FirstParameter(), theCurve->LastParameter(), aKnots);
  aBSpline->SetVKnots(aKnots);
  return true;
}

quorvane::handle<Geom_Surface> XtToGeom_MakeBlendedEdge::Build(const quorvane::handle<XtGeom_BlendedEdge>& theBlend,
                                                              const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                              const quorvane::handle<Transfer_MapContainer>& theMapContainer)
{
  if (theBlend.IsNull())
    return nullptr;
  // Spine, in a form the sweeps follow.
  const quorvane::handle<XtGeom_Curve> aXtSpine = quorvane::handle<XtGeom_Curve>::DownCast(theBlend->spine);
  quorvane::handle<Geom_Curve> aSpine = XtToGeom_MakeCurve::Build(aXtSpine, theProcess, theMapContainer);
  if (aSpine.IsNull())
    return nullptr;
  if (!aSpine->IsKind(Geom_Conic::get_type_descriptor()) && !aSpine->IsKind(Geom_Line::get_type_descriptor())
      && !aSpine->IsKind(Geom_BezierCurve::get_type_descriptor())
      && !aSpine->IsKind(Geom_BSplineCurve::get_type_descriptor()))
  {
    aSpine = ShapeConstruct_Curve::ConvertToBSpline(aSpine, aSpine->FirstParameter(), aSpine->LastParameter(),
                                                    THE_TOLERANCE);
    if (!aSpine.IsNull() && aSpine->IsClosed())
    {
      const quorvane::handle<Geom_Curve> aPeriodic = ShapeCustom_Curve(aSpine).ConvertToPeriodic(false, -1.0);
      if (!aPeriodic.IsNull())
        aSpine = aPeriodic;
    }
  }

  // Supports, both translated every time; either may be missing.
  const quorvane::handle<XtGeom_Surface> aX1 = quorvane::handle<XtGeom_Surface>::DownCast(entry(theBlend->surface, 1));
  const quorvane::handle<XtGeom_Surface> aX2 = quorvane::handle<XtGeom_Surface>::DownCast(entry(theBlend->surface, 2));
  const quorvane::handle<Geom_Surface> aS1 = XtToGeom_MakeSurface::Build(aX1, theProcess, theMapContainer);
  const quorvane::handle<Geom_Surface> aS2 = XtToGeom_MakeSurface::Build(aX2, theProcess, theMapContainer);
  if (aSpine.IsNull() || theBlend->range.IsNull() || theBlend->range->Length() < 2)
    return nullptr;

  // A straight spine: trimmed to its limits, or between two planes the
  // cylinder or cone about it.
  const bool isStraight = !aXtSpine.IsNull() && aXtSpine->IsKind(XtGeom_Line::get_type_descriptor());
  const bool hasLimits = !theBlend->start.IsNull() && theBlend->start->IsKind(XtGeom_Limit::get_type_descriptor())
                         && !theBlend->end.IsNull() && theBlend->end->IsKind(XtGeom_Limit::get_type_descriptor());
  if (isStraight && hasLimits)
  {
    gp_Pnt aPs, aPe;
    if (!limitPoint(theBlend->start, aPs) || !limitPoint(theBlend->end, aPe))
      return nullptr;
    XtToGeom_MakeIntersection::TrimCurve(aSpine, aPs, aPe, THE_TOLERANCE);
  }
  else if (isStraight)
  {
    if (aS1.IsNull() || aS2.IsNull())
      return nullptr;
    const quorvane::handle<Geom_Plane> aP1 = quorvane::handle<Geom_Plane>::DownCast(aS1);
    const quorvane::handle<Geom_Plane> aP2 = quorvane::handle<Geom_Plane>::DownCast(aS2);
    const quorvane::handle<Geom_Line> aLine = quorvane::handle<Geom_Line>::DownCast(aSpine);
    if (!aP1.IsNull() && !aP2.IsNull() && !aLine.IsNull())
    {
      try
      {
        QRV_CATCH_SIGNALS
        bool isTried = false;
        const quorvane::handle<Geom_Surface> aSurface = planesBlend(aP1, aP2, aLine, isTried);
        if (isTried)
          return aSurface;
      }
      catch (const Standard_Failure&)
      {
        return nullptr;
      }
    }
  }

  const double aFactor = LengthFactor();
  const int aLow = theBlend->range->Lower();
  const double aR1 = std::abs(theBlend->range->Value(aLow) * aFactor);
  const double aR2 = std::abs(theBlend->range->Value(aLow + 1) * aFactor);
  const double aR = aR2 <= aR1 ? aR1 : aR2;
  if (!std::isfinite(aR))
    return nullptr;

  // A support that is a blend of radius 0 has no surface: its spine is
  // where the ball touches it.
  quorvane::handle<Geom_Curve> aC1, aC2;
  bool isUnconverted = false;
  if (aS1.IsNull() || aS2.IsNull())
  {
    const double aF = aSpine->FirstParameter(), aL = aSpine->LastParameter();
    const gp_Pnt aPf = aSpine->Value(aF), aPl = aSpine->Value(aL), aPm = aSpine->Value((aF + aL) * 0.5);
    if (aS1.IsNull() && degenerateBlendSpine(aX1, theProcess, theMapContainer, aC1))
      fitDegenerateContact(aC1, isUnconverted, aF, aL, aPf, aPl, aPm);
    if (aS2.IsNull() && degenerateBlendSpine(aX2, theProcess, theMapContainer, aC2))
      fitDegenerateContact(aC2, isUnconverted, aF, aL, aPf, aPl, aPm);
  }

  const bool isRadiusPath = aR != 0.0;
  if (isStraight && !hasLimits && isRadiusPath)
  {
    const quorvane::handle<Geom_Surface> aPipe = circlePipe(aSpine, aS1, aS2, aR);
    if (!aPipe.IsNull())
      return aPipe;
  }

  // Contacts lag behind a spine that is itself an intersection curve by up
  // to its chart's chordal error; a spine without chart keeps the confusion.
  double aContactTol = THE_TOLERANCE;
  if (const quorvane::handle<XtGeom_Intersection> anInter = quorvane::handle<XtGeom_Intersection>::DownCast(aXtSpine))
  {
    const quorvane::handle<XtGeom_Chart> aChart = quorvane::handle<XtGeom_Chart>::DownCast(anInter->chart);
    if (!aChart.IsNull() && std::isfinite(aChart->chordal_error))
      aContactTol = std::max(THE_TOLERANCE, aChart->chordal_error);
  }

  quorvane::handle<Geom_Surface> aResult;
  bool isProjected = true;
  if (isRadiusPath)
  {
    if (!aS1.IsNull())
      isProjected = projectSpineOnSupport(aSpine, aS1, aC1, aR1);
    if (isProjected && !aS2.IsNull())
      isProjected = projectSpineOnSupport(aSpine, aS2, aC2, aR2);
  }
  if (isProjected && isRadiusPath && !aC1.IsNull() && !aC2.IsNull())
  {
    if (isUnconverted)
    {
      aResult = sectionLawSweep(aSpine, aC1, aC2, aR);
      if (aResult.IsNull())
        return nullptr;
    }
    else
    {
      // An offset chain that ends without a basis is no analytic support
      // and asks for no knot check.
      const quorvane::handle<XtGeom_Surface> aB1 = underlyingSupport(entry(theBlend->surface, 1));
      const quorvane::handle<XtGeom_Surface> aB2 = underlyingSupport(entry(theBlend->surface, 2));
      bool isByArcLength = false;
      const quorvane::handle<Geom_BSplineCurve> aBSplineSpine = quorvane::handle<Geom_BSplineCurve>::DownCast(aSpine);
      if ((isC0BSplineSupport(aB1, theProcess, theMapContainer) || isC0BSplineSupport(aB2, theProcess, theMapContainer))
          && !aBSplineSpine.IsNull()
          && (aSpine->Continuity() == GeomAbs_C0 || aC1->Continuity() == GeomAbs_C0
              || aC2->Continuity() == GeomAbs_C0)
          && contactsLag(aBSplineSpine, aC1, aC2, aContactTol))
      {
        const quorvane::handle<Geom_BSplineCurve> aSpineS = byArcLength(aSpine);
        const quorvane::handle<Geom_BSplineCurve> aC1S = byArcLength(aC1);
        const quorvane::handle<Geom_BSplineCurve> aC2S = byArcLength(aC2);
        if (!aSpineS.IsNull() && !aC1S.IsNull() && !aC2S.IsNull())
        {
          const double aF0 = aSpine->FirstParameter(), aL0 = aSpine->LastParameter();
          XtToGeom_MakeIntersection::ReparametrizeCurve(aSpineS, aF0, aL0);
          aSpine = aSpineS;
          const quorvane::handle<Transfer_SimpleBinderOfTransient> aBinder = new Transfer_SimpleBinderOfTransient();
          aBinder->SetResult(aSpine);
          theProcess->Bind(theBlend, aBinder);
          XtToGeom_MakeIntersection::ReparametrizeCurve(aC1S, aF0, aL0);
          XtToGeom_MakeIntersection::ReparametrizeCurve(aC2S, aF0, aL0);
          aC1 = aC1S;
          aC2 = aC2S;
        }
        isByArcLength = true;
      }
      const bool isAnalyticPair = isAnalytic(aB1) && isAnalytic(aB2);
      GeomFill_Pipe aPipe(aSpine, aC1, aC2, aR);
      try
      {
        QRV_CATCH_SIGNALS
        if (isByArcLength || isAnalyticPair)
          aPipe.Perform(THE_TOLERANCE, false, GeomAbs_C1, 14, 1000);
        else
          aPipe.Perform(true, false);
        if (aPipe.IsDone())
          aResult = aPipe.Surface();
      }
      catch (const Standard_Failure&)
      {
        aResult.Nullify();
      }
    }
  }

  if (aResult.IsNull())
  {
    aResult = tube(aSpine, aR);
    if (aResult.IsNull())
      return nullptr;
    ReparametrizeSurf(aResult, aSpine);
    closeSurface(aResult, aSpine);
    return aResult;
  }
  if (aXtSpine.IsNull() || aXtSpine->sense != '-')
  {
    aResult->UReverse();
    theProcess->AddWarning(theBlend, "UReverse", "");
  }
  ReparametrizeSurf(aResult, aSpine);
  closeSurface(aResult, aSpine);
  return aResult;
}
