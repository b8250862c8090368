// Skin surfaces saved without a B-spline: lofted through their sections.

#include "AcisData_MakeCurve.h"
#include "AcisData_MakeSurface.h"

#include <AcisGeom_Analytic.h>
#include <AcisGeom_TextFields.h>
#include <AcisLaw_LawEnt.h>

#include <BSplCLib.hxx>
#include <GeomFill_AppSurf.hxx>
#include <GeomFill_Line.hxx>
#include <GeomFill_SectionGenerator.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeConstruct_Curve.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <cmath>

namespace
{
  //! A trimmed periodic curve that spans its whole period is its basis: a
  //! full circle is lofted closed.
  quorvane::handle<Geom_Curve> wholeCurve(const quorvane::handle<Geom_Curve>& theCurve)
  {
    const auto aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(theCurve);
    if (aTrimmed.IsNull() || !aTrimmed->BasisCurve()->IsPeriodic())
      return theCurve;
    const quorvane::handle<Geom_Curve>& aBasis = aTrimmed->BasisCurve();
    const double aSpan = aTrimmed->LastParameter() - aTrimmed->FirstParameter();
    const double aBasisSpan = aBasis->LastParameter() - aBasis->FirstParameter();
    return std::abs(aSpan - aBasisSpan) < 1e-7 ? aBasis : theCurve;
  }

  //! theCurve as a B-spline whose knots run from 0 to 1; null when it has
  //! no B-spline form.
  quorvane::handle<Geom_BSplineCurve> lofted(const quorvane::handle<Geom_Curve>& theCurve)
  {
    const quorvane::handle<Geom_Curve> aCurve = wholeCurve(theCurve);
    const quorvane::handle<Geom_BSplineCurve> aSpline =
      ShapeConstruct_Curve::ConvertToBSpline(aCurve, aCurve->FirstParameter(), aCurve->LastParameter(), 1e-7);
    if (aSpline.IsNull())
      return nullptr;
    TColStd_Array1OfReal aKnots(1, aSpline->NbKnots());
    aSpline->Knots(aKnots);
    BSplCLib::Reparametrize(0.0, 1.0, aKnots);
    aSpline->SetKnots(aKnots);
    return aSpline;
  }
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::skin(AcisGeom_TextFields& theFields, const size_t theEnd,
                                                          const quorvane::handle<AcisGeom_Surface>& theEntity)
{
  // The number of sections, each its curve, its surface and its law, then
  // the number of path curves and the curves. Both parameters of the loft
  // run from 0 to 1.
  myUScale = myVScale = 1.0;
  int aCount = 0;
  if (!theFields.Integer(aCount) || aCount < 0 || static_cast<size_t>(aCount) > theFields.Remaining())
    return nullptr;
  // A skin without sections has nothing to loft.
  if (aCount == 0)
    return nullptr;
  AcisData_MakeCurve aCurves(*this);
  GeomFill_SectionGenerator aSections;
  int aLofted = 0;
  bool hasLaw = false, hasSurface = false;
  for (int anIndex = 0; anIndex < aCount; ++anIndex)
  {
    bool isRead = false;
    const quorvane::handle<AcisGeom_Curve> aRecord = aCurves.InlineCurve(theFields, theEnd);
    if (aRecord.IsNull())
      return nullptr;
    const quorvane::handle<AcisGeom_Surface> aSurface = aCurves.InlineSurface(theFields, theEnd, isRead);
    const quorvane::handle<AcisLaw_LawEnt> aLaw = isRead ? aCurves.InlineLaw(theFields, theEnd, isRead) : nullptr;
    if (!isRead)
      return nullptr;
    const quorvane::handle<Geom_Curve> aCurve = aCurves.Build(aRecord);
    if (aCurve.IsNull())
      continue;
    hasLaw = hasLaw || !aLaw.IsNull();
    hasSurface = hasSurface || !aSurface.IsNull();
    const quorvane::handle<Geom_BSplineCurve> aSection = lofted(aCurve);
    if (aSection.IsNull())
      continue;
    aSections.AddCurve(aSection);
    ++aLofted;
  }
  int aPaths = 0;
  if (!theFields.Integer(aPaths) || aPaths < 0 || static_cast<size_t>(aPaths) > theFields.Remaining())
    return nullptr;
  for (int anIndex = 0; anIndex < aPaths; ++anIndex)
    if (aCurves.InlineCurve(theFields, theEnd).IsNull())
      return nullptr;
  // The loft goes through every section of the skin or gives nothing: a
  // section left out would leave the approximation short of one.
  if (aLofted < aCount)
    return nullptr;
  aSections.Perform(1e-7 / 100.0);
  const quorvane::handle<GeomFill_Line> aLine = new GeomFill_Line(aCount);
  GeomFill_AppSurf anApproximation(2, 6, 1e-7 / 100.0, 1e-7 / 100.0, 0, false);
  anApproximation.Perform(aLine, aSections, true);
  // A loft that is not done raises here, for the caller's guard.
  const quorvane::handle<Geom_Surface> aResult = new Geom_BSplineSurface(
    anApproximation.SurfPoles(), anApproximation.SurfWeights(), anApproximation.SurfUKnots(),
    anApproximation.SurfVKnots(), anApproximation.SurfUMults(), anApproximation.SurfVMults(),
    anApproximation.UDegree(), anApproximation.VDegree(), false, false);
  if (aPaths > 0)
    addWarning(theEntity, "Curves to be lofted are present. But they are not supported.");
  if (hasLaw)
    addWarning(theEntity, "Laws are present. But they are not supported.");
  if (hasSurface)
    addWarning(theEntity, "Underlying surfaces are present. But they are not supported.");
  return aResult;
}
