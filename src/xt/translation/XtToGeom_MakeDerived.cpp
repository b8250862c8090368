// Geometry defined on other geometry: trimmed curves, offset, swept and
// spun surfaces, and the adaptation of 2D curves from the XT parameters
// of a surface to the kernel's. The basis goes through the dispatchers,
// so it is cached and trapped on its own and never changed here.

#include "XtToGeom_MakeBlendedEdge.h"
#include "XtToGeom_MakeCurve.h"
#include "XtToGeom_MakeCurve2d.h"
#include "XtToGeom_MakeOffsetSurf.h"
#include "XtToGeom_MakeSPCurve.h"
#include "XtToGeom_MakeSpunSurf.h"
#include "XtToGeom_MakeSurface.h"
#include "XtToGeom_MakeSweptSurf.h"
#include "XtToGeom_MakeTrimmedCurve.h"
#include "XtToGeom_MakeTrimmedCurve2d.h"
#include "XtToGeom_Tools.h"

#include "XtGeom_Line.h"
#include "XtGeom_OffsetSurf.h"
#include "XtGeom_SPCurve.h"
#include "XtGeom_SpunSurf.h"
#include "XtGeom_SweptSurf.h"
#include "XtGeom_TrimmedCurve.h"

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2dConvert_CompCurveToBSplineCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomLib.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeConstruct.hxx>
#include <ShapeExtend_CompositeSurface.hxx>
#include <ShapeUpgrade_SplitSurfaceContinuity.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Trsf2d.hxx>

#include <algorithm>
#include <cmath>
#include <iostream>

using namespace XtToGeom_Tools;

namespace
{
  //! Parameters of a line are lengths: they scale with the document unit,
  //! as the line itself does. Parameters of every other curve are kept.
  double parameterFactor(const quorvane::handle<XtGeom_Curve>& theBasis)
  {
    return !theBasis.IsNull() && theBasis->IsKind(XtGeom_Line::get_type_descriptor()) ? LengthFactor() : 1.0;
  }

  void checkParameters(std::initializer_list<double> theValues)
  {
    for (const double aValue : theValues)
    {
      if (!std::isfinite(aValue))
        throw Standard_ConstructionError("XT curve bounds that are not finite");
    }
  }
}

quorvane::handle<Geom_Curve> XtToGeom_MakeBlendedEdge::MakeCurve3dFrom2d(const quorvane::handle<Geom2d_Curve>& theCurve2d,
                                                                       const quorvane::handle<Geom_Surface>& theSurface,
                                                                       const double theTolerance,
                                                                       const GeomAbs_Shape theContinuity,
                                                                       const double theFirst, const double theLast)
{
  const quorvane::handle<Geom2dAdaptor_HCurve> anHCurve = new Geom2dAdaptor_HCurve(theCurve2d, theFirst, theLast);
  const quorvane::handle<GeomAdaptor_HSurface> anHSurface = new GeomAdaptor_HSurface(theSurface);
  Adaptor3d_CurveOnSurface aCurveOnSurface(anHCurve, anHSurface);
  quorvane::handle<Geom_Curve> aResult;
  try
  {
    QRV_CATCH_SIGNALS
    double aMaxDeviation = 0.0, anAverageDeviation = 0.0;
    GeomLib::BuildCurve3d(theTolerance, aCurveOnSurface, theFirst, theLast, aResult, aMaxDeviation,
                          anAverageDeviation, theContinuity, 14, 30);
  }
  catch (const Standard_Failure&)
  {
    std::cout << "Exception is raised in the Build Curve 3d" << std::endl;
  }
  return aResult;
}

void XtToGeom_MakeCurve2d::Transform2dCurve(const quorvane::handle<Geom_Surface>& theSurface,
                                            quorvane::handle<Geom2d_Curve>& theCurve)
{
  if (theSurface.IsNull() || theCurve.IsNull())
    return;
  quorvane::handle<Geom_Surface> aBasis = theSurface;
  for (;;)
  {
    if (const quorvane::handle<Geom_OffsetSurface> anOffset = quorvane::handle<Geom_OffsetSurface>::DownCast(aBasis))
      aBasis = anOffset->BasisSurface();
    else if (const quorvane::handle<Geom_RectangularTrimmedSurface> aTrimmed =
               quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aBasis))
      aBasis = aTrimmed->BasisSurface();
    else
      break;
  }
  const double aFactor = LengthFactor();
  gp_Trsf2d aTrsf;
  double anUFactor = 1.0;
  if (const quorvane::handle<Geom_ConicalSurface> aCone = quorvane::handle<Geom_ConicalSurface>::DownCast(aBasis))
  {
    // XT measures v along the axis, the kernel along the side.
    const double aScale = aFactor / std::cos(aCone->SemiAngle());
    aTrsf.SetScale(gp_Pnt2d(0.0, 0.0), aScale);
    anUFactor = 1.0 / aScale;
  }
  else if (const quorvane::handle<Geom_ToroidalSurface> aTorus = quorvane::handle<Geom_ToroidalSurface>::DownCast(aBasis))
  {
    const quorvane::handle<Geom_RectangularTrimmedSurface> aTrimmed =
      quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(theSurface);
    if (aTorus->MinorRadius() > aTorus->MajorRadius() && !aTrimmed.IsNull())
    {
      double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
      aTrimmed->Bounds(aU1, aU2, aV1, aV2);
      aTrsf.SetTranslation(aV2 > 2.0 * M_PI ? gp_Vec2d(0.0, 2.0 * M_PI) : gp_Vec2d(M_PI, M_PI));
    }
  }
  else if (const quorvane::handle<Geom_SurfaceOfRevolution> aRevolution =
             quorvane::handle<Geom_SurfaceOfRevolution>::DownCast(aBasis))
  {
    // The kernel's angle is minus the XT v, its v the XT u: a length, so
    // scaled, along a line profile.
    aTrsf.SetTransformation(gp_Ax2d(gp_Pnt2d(0.0, 0.0), gp_Dir2d(0.0, -1.0)));
    quorvane::handle<Geom_Curve> aProfile = aRevolution->BasisCurve();
    while (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aProfile))
      aProfile = aTrimmed->BasisCurve();
    if (aProfile->IsKind(Geom_Line::get_type_descriptor()))
    {
      gp_Trsf2d aScale;
      aScale.SetScale(gp_Pnt2d(0.0, 0.0), aFactor);
      aTrsf.Multiply(aScale);
      anUFactor = 1.0 / aFactor;
    }
  }
  else if (aBasis->IsKind(Geom_Plane::get_type_descriptor()))
  {
    aTrsf.SetScale(gp_Pnt2d(0.0, 0.0), aFactor);
  }
  else if (aBasis->IsKind(Geom_CylindricalSurface::get_type_descriptor())
           || aBasis->IsKind(Geom_SurfaceOfLinearExtrusion::get_type_descriptor()))
  {
    aTrsf.SetScale(gp_Pnt2d(0.0, 0.0), aFactor);
    anUFactor = 1.0 / aFactor;
  }
  else
  {
    return;
  }
  double aFirst = theCurve->FirstParameter();
  double aLast = theCurve->LastParameter();
  const quorvane::handle<Geom2d_Curve> aNew = ShapeBuild_Edge::TransformPCurve(theCurve, aTrsf, anUFactor, aFirst, aLast);
  if (aNew.IsNull() || aNew == theCurve)
  {
    return;
  }
  theCurve = aNew;
  if (std::abs(aNew->FirstParameter() - aFirst) < THE_PARAM_TOLERANCE
      && std::abs(aNew->LastParameter() - aLast) < THE_PARAM_TOLERANCE)
    return;
  theCurve = new Geom2d_TrimmedCurve(aNew, aFirst, aLast, true, true);
}

quorvane::handle<Geom_Curve> XtToGeom_MakeTrimmedCurve::Build(const quorvane::handle<XtGeom_TrimmedCurve>& theCurve,
                                                             const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                             const quorvane::handle<Transfer_MapContainer>& theMap)
{
  if (theCurve.IsNull())
    return nullptr;
  const double aFactor = LengthFactor();
  const gp_Pnt aP1(theCurve->point_1 * aFactor);
  const gp_Pnt aP2(theCurve->point_2 * aFactor);
  const quorvane::handle<XtGeom_Curve> aBasis = quorvane::handle<XtGeom_Curve>::DownCast(theCurve->basis_curve);
  if (aBasis.IsNull())
    return nullptr;
  const double aParamFactor = parameterFactor(aBasis);
  const double aT1 = theCurve->parm_1 * aParamFactor;
  const double aT2 = theCurve->parm_2 * aParamFactor;
  checkParameters({ aT1, aT2 });
  quorvane::handle<Geom_Curve> aCurve;
  if (const quorvane::handle<XtGeom_SPCurve> aSPCurve = quorvane::handle<XtGeom_SPCurve>::DownCast(aBasis))
  {
    quorvane::handle<Geom2d_Curve> aCurve2d = XtToGeom_MakeSPCurve::Build(aSPCurve);
    const quorvane::handle<Geom_Surface> aSurface =
      aCurve2d.IsNull() ? nullptr
                        : XtToGeom_MakeSurface::Build(quorvane::handle<XtGeom_Surface>::DownCast(aSPCurve->surface),
                                                      theProcess, theMap);
    if (!aSurface.IsNull())
    {
      XtToGeom_MakeCurve2d::Transform2dCurve(aSurface, aCurve2d);
      aCurve = XtToGeom_MakeBlendedEdge::MakeCurve3dFrom2d(aCurve2d, aSurface, aFactor * THE_TOLERANCE, GeomAbs_C1,
                                                         std::min(aT1, aT2), std::max(aT1, aT2));
    }
  }
  if (aCurve.IsNull())
  {
    aCurve = XtToGeom_MakeCurve::Build(aBasis, theProcess, theMap);
    if (aCurve.IsNull())
      return nullptr;
    // A copy: the reversal below must not reach the cached basis.
    aCurve = quorvane::handle<Geom_Curve>::DownCast(aCurve->Copy());
  }
  const bool isReversed = aBasis->sense == '-';
  const gp_Pnt aPa = isReversed ? aP2 : aP1;
  const gp_Pnt aPb = isReversed ? aP1 : aP2;
  const double aTa = isReversed ? aT2 : aT1;
  const double aTb = isReversed ? aT1 : aT2;
  quorvane::handle<Geom_Curve> aResult = aCurve;
  const double aTol = aFactor * THE_TOLERANCE;
  if (aCurve->FirstParameter() <= aTa && aTb <= aCurve->LastParameter()
      && aCurve->Value(aTa).SquareDistance(aPa) <= aTol * aTol && aCurve->Value(aTb).SquareDistance(aPb) <= aTol * aTol)
    aResult = new Geom_TrimmedCurve(aCurve, aTa, aTb, true, true);
  if (isReversed)
    aResult->Reverse();
  return aResult;
}

quorvane::handle<Geom2d_Curve> XtToGeom_MakeTrimmedCurve2d::Build(const quorvane::handle<XtGeom_TrimmedCurve>& theCurve,
                                                                 const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                                 const quorvane::handle<Transfer_MapContainer>& theMap)
{
  if (theCurve.IsNull())
    return nullptr;
  const quorvane::handle<XtGeom_Curve> aBasis = quorvane::handle<XtGeom_Curve>::DownCast(theCurve->basis_curve);
  const quorvane::handle<Geom2d_Curve> aCurve = XtToGeom_MakeCurve2d::Build(aBasis, theProcess, theMap);
  if (aCurve.IsNull())
    return nullptr;
  checkParameters({ theCurve->parm_1, theCurve->parm_2 });
  const bool isReversed = aBasis->sense == '-';
  const double aTa = isReversed ? theCurve->parm_2 : theCurve->parm_1;
  const double aTb = isReversed ? theCurve->parm_1 : theCurve->parm_2;
  const double aFirst = aCurve->FirstParameter();
  const double aLast = aCurve->LastParameter();
  quorvane::handle<Geom2d_Curve> aResult;
  if (aCurve->IsPeriodic() || (aFirst <= aTa && aTb <= aLast))
  {
    aResult = new Geom2d_TrimmedCurve(aCurve, aTa, aTb, true, true);
  }
  else
  {
    // The basis may be cached: what is returned is always a copy.
    aResult = quorvane::handle<Geom2d_Curve>::DownCast(aCurve->Copy());
    if (aLast - aFirst > aTb - aTa)
    {
      // A range that runs past the end of a closed curve wraps onto its start.
      const double aPeriod = aLast - aFirst;
      const double aShift = ShapeAnalysis::AdjustToPeriod(aTa, aFirst, aLast);
      const double aTa1 = aTa + aShift;
      const double aTb1 = aTb + aShift;
      const quorvane::handle<Geom2d_BSplineCurve> anEnd =
        ShapeConstruct::ConvertCurveToBSpline(aCurve, aTa1, aLast, 1.0e-7, GeomAbs_C1, 8, 10);
      quorvane::handle<Geom2d_BSplineCurve> aStart =
        ShapeConstruct::ConvertCurveToBSpline(aCurve, aFirst, aTb1 - aPeriod, 1.0e-7, GeomAbs_C1, 8, 10);
      if (!anEnd.IsNull() && !aStart.IsNull())
      {
        aStart = quorvane::handle<Geom2d_BSplineCurve>::DownCast(aStart->Copy());
        aStart->Translate(aCurve->Value(aFirst), aCurve->Value(aLast));
        Geom2dConvert_CompCurveToBSplineCurve aJoin(anEnd);
        if (aJoin.Add(aStart, 1.0e-7, false))
          aResult = new Geom2d_TrimmedCurve(aJoin.BSplineCurve(), aTa1, aTb1, true, true);
      }
    }
  }
  if (isReversed)
    aResult->Reverse();
  return aResult;
}

quorvane::handle<Geom_Surface> XtToGeom_MakeOffsetSurf::Build(const quorvane::handle<XtGeom_OffsetSurf>& theSurface,
                                                             const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                             const quorvane::handle<Transfer_MapContainer>& theMap)
{
  if (theSurface.IsNull())
    return nullptr;
  const quorvane::handle<XtGeom_Surface> aXtBasis = quorvane::handle<XtGeom_Surface>::DownCast(theSurface->surface);
  if (!std::isfinite(theSurface->offset) || IsNull(theSurface->offset))
    return nullptr;
  double anOffset = LengthFactor() * theSurface->offset;
  if (theSurface->sense == '-')
  {
    const double aScale = IsNull(theSurface->scale) ? 0.0 : theSurface->scale;
    if (aScale >= 0.0)
      anOffset = -anOffset;
  }
  if (aXtBasis.IsNull())
    return nullptr;
  quorvane::handle<Geom_Surface> aBasis = XtToGeom_MakeSurface::Build(aXtBasis, theProcess, theMap);
  if (aBasis.IsNull())
    return nullptr;
  if (aBasis->Continuity() != GeomAbs_C0)
    return new Geom_OffsetSurface(aBasis, anOffset, false);
  ShapeUpgrade_SplitSurfaceContinuity aSplitter;
  aSplitter.SetCriterion(GeomAbs_C1);
  aSplitter.SetTolerance(std::abs(anOffset));
  aSplitter.Init(aBasis);
  aSplitter.Perform(true);
  if (aSplitter.Status(ShapeExtend_DONE))
  {
    const quorvane::handle<ShapeExtend_CompositeSurface>& aPatches = aSplitter.ResSurfaces();
    if (!aPatches.IsNull() && aPatches->NbUPatches() == 1 && aPatches->NbVPatches() == 1)
      aBasis = aPatches->Patch(1, 1);
  }
  return new Geom_OffsetSurface(aBasis, anOffset, aBasis->Continuity() == GeomAbs_C0);
}

quorvane::handle<Geom_Surface> XtToGeom_MakeSweptSurf::Build(const quorvane::handle<XtGeom_SweptSurf>& theSurface,
                                                            const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                            const quorvane::handle<Transfer_MapContainer>& theMap)
{
  if (theSurface.IsNull() || !IsFinitePoint(theSurface->sweep))
    return nullptr;
  const quorvane::handle<XtGeom_Curve> aSection = quorvane::handle<XtGeom_Curve>::DownCast(theSurface->section);
  const gp_Dir aDirection(theSurface->sweep * LengthFactor());
  const quorvane::handle<Geom_Curve> aCurve = XtToGeom_MakeCurve::Build(aSection, theProcess, theMap);
  if (aCurve.IsNull())
    return nullptr;
  return new Geom_SurfaceOfLinearExtrusion(aCurve, aDirection);
}

quorvane::handle<Geom_Surface> XtToGeom_MakeSpunSurf::Build(const quorvane::handle<XtGeom_SpunSurf>& theSurface,
                                                           const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                           const quorvane::handle<Transfer_MapContainer>& theMap)
{
  if (theSurface.IsNull() || !IsUsableDirection(theSurface->axis) || !IsFinitePoint(theSurface->base))
    return nullptr;
  const quorvane::handle<XtGeom_Curve> aProfile = quorvane::handle<XtGeom_Curve>::DownCast(theSurface->profile);
  quorvane::handle<Geom_Curve> aCurve = XtToGeom_MakeCurve::Build(aProfile, theProcess, theMap);
  if (aCurve.IsNull())
    return nullptr;
  const gp_Ax1 anAxis(gp_Pnt(theSurface->base * LengthFactor()), gp_Dir(theSurface->axis).Reversed());
  const double aParamFactor = parameterFactor(aProfile);
  double aStart = IsNull(theSurface->start_param) ? 0.0 : theSurface->start_param * aParamFactor;
  double anEnd = IsNull(theSurface->end_param) ? 0.0 : theSurface->end_param * aParamFactor;
  checkParameters({ aStart, anEnd });
  if (aStart == anEnd)
  {
    aStart = aCurve->FirstParameter();
    anEnd = aCurve->LastParameter();
  }
  const bool isWhole = aCurve->IsPeriodic() && std::abs(std::abs(anEnd - aStart) - aCurve->Period()) <= THE_PARAM_TOLERANCE;
  if (!isWhole)
    aCurve = new Geom_TrimmedCurve(aCurve, aStart, anEnd, true, true);
  return new Geom_SurfaceOfRevolution(aCurve, anAxis);
}
