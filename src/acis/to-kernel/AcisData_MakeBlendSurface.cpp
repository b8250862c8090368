// Blends between two surfaces saved by their definition alone: a section
// function swept along the path by the kernel's sweep approximation.

#include "AcisData_MakeCurve.h"
#include "AcisData_MakeSurface.h"
#include "AcisOther_SrfSrfBlendFunc.h"

#include <AcisGeom_Analytic.h>
#include <AcisGeom_TextFields.h>
#include <AcisOther_BsData.h>

#include <Approx_SweepApproximation.hxx>
#include <Bnd_Box2d.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeAlgo.hxx>
#include <ShapeAlgo_AlgoContainer.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <cmath>

namespace
{
  bool isBounded(const double theValue) { return std::abs(theValue) < 1e100; }

  //! Whether theRadius (its x the radius) stays a finite size above the
  //! confusion tolerance: its poles' box, for a B-spline.
  bool isBallSized(const quorvane::handle<Geom2d_Curve>& theRadius)
  {
    Bnd_Box2d aBox;
    BndLib_Add2dCurve::Add(theRadius, 0.0, aBox);
    double aXMin = 0.0, aYMin = 0.0, aXMax = 0.0, aYMax = 0.0;
    aBox.Get(aXMin, aYMin, aXMax, aYMax);
    return !aBox.IsVoid() && aXMin > 1e-7 && aXMax < 1e100;
  }

  //! Whether theFunction's sections have a width somewhere along the path:
  //! supports the ball touches at one point all along make none.
  bool hasWidth(AcisOther_SrfSrfBlendFunc& theFunction, const Geom_Curve& thePath)
  {
    int aCount = 0, aKnots = 0, aDegree = 0;
    theFunction.SectionShape(aCount, aKnots, aDegree);
    NCollection_Array1<gp_Pnt> aPoles(1, aCount);
    NCollection_Array1<gp_Pnt2d> aPoles2d(1, 1);
    NCollection_Array1<double> aWeights(1, aCount);
    const double aFirst = thePath.FirstParameter(), aLast = thePath.LastParameter();
    for (int aK = 0; aK <= 4; ++aK)
    {
      const double aT = aFirst + aK * (aLast - aFirst) / 4.0;
      if (theFunction.D0(aT, aFirst, aLast, aPoles, aPoles2d, aWeights) && aPoles(1).Distance(aPoles(aCount)) > 1e-7)
        return true;
    }
    return false;
  }

  //! The cross-section forms of a blend, as its file names them.
  int crossSectionForm(const std::string& theWord)
  {
    const char* THE_FORMS[] = { "circular", "thumbweights", "rot_ellipse", "rnd_chamfer", "gr_continuous", "chamfer" };
    for (int aForm = 0; aForm < 6; ++aForm)
      if (theWord == THE_FORMS[aForm])
        return aForm;
    return theWord == "rounded_chamfer" ? 3 : -1;
  }
}

bool AcisData_MakeSurface::blendSupport(AcisGeom_TextFields& theFields, const size_t theEnd,
                                        quorvane::handle<AcisGeom_Surface>& theSurface, bool& isPresent)
{
  BlendSupport aSupport;
  if (!readSupport(theFields, theEnd, aSupport))
    return false;
  theSurface = aSupport.Surface;
  isPresent = aSupport.Type >= 0;
  return true;
}

quorvane::handle<Geom2d_Curve> AcisData_MakeSurface::radiusFunction(AcisGeom_TextFields& theFields, bool& isRead)
{
  // "two_ends" and the start and end radii, "functional" and the stored
  // radius function, "fixed_width" and a width, "elliptical" and two
  // radii, "no_radius" for none.
  std::string aForm;
  isRead = theFields.Word(aForm);
  double aValues[2] = { 0.0, 0.0 };
  if (!isRead)
    return nullptr;
  if (aForm == "two_ends" || aForm == "elliptical")
  {
    isRead = theFields.Real(aValues[0]) && theFields.Real(aValues[1]);
    if (!isRead || aForm == "elliptical")
      return nullptr;
    TColgp_Array1OfPnt2d aPoles(1, 2);
    aPoles.SetValue(1, gp_Pnt2d(aValues[0] * myFactor, 0.0));
    aPoles.SetValue(2, gp_Pnt2d(aValues[1] * myFactor, 0.0));
    TColStd_Array1OfReal aKnots(1, 2);
    aKnots.SetValue(1, 0.0);
    aKnots.SetValue(2, 1.0);
    TColStd_Array1OfInteger aMults(1, 2);
    aMults.Init(2);
    return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
  }
  if (aForm == "functional")
  {
    const quorvane::handle<AcisOther_Bs2CurveDef> aBlock = new AcisOther_Bs2CurveDef();
    isRead = aBlock->Read(theFields);
    return isRead ? AcisData_MakeCurve::BuildApproxCurve2d(aBlock, myFactor, 1.0, 0.0, 0.0) : nullptr;
  }
  if (aForm == "fixed_width")
    isRead = theFields.Real(aValues[0]);
  else
    isRead = aForm == "no_radius";
  return nullptr;
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::surfaceBlend(AcisGeom_TextFields& theFields, const size_t theEnd,
                                                                  const SummaryKnots& theSummary,
                                                                  const quorvane::handle<AcisGeom_Surface>& theEntity)
{
  // The left and right supports, the path, the left and right radii, the
  // cross section, the convexity and the u and v ranges.
  quorvane::handle<AcisGeom_Surface> aSupports[2];
  bool hasSupport[2] = { false, false };
  for (int aSide = 0; aSide < 2; ++aSide)
    if (!blendSupport(theFields, theEnd, aSupports[aSide], hasSupport[aSide]))
      return nullptr;
  const quorvane::handle<AcisGeom_Curve> aPathRecord = AcisData_MakeCurve(*this).InlineCurve(theFields, theEnd);
  bool isRead = !aPathRecord.IsNull();
  quorvane::handle<Geom2d_Curve> aRadii[2];
  for (quorvane::handle<Geom2d_Curve>& aRadius : aRadii)
    if (isRead)
      aRadius = radiusFunction(theFields, isRead);
  std::string aSection, aConvexity;
  BlendSection aForm;
  double aRanges[4] = { 0.0, 0.0, 0.0, 0.0 };
  isRead = isRead && theFields.Word(aSection);
  aForm.Kind = crossSectionForm(aSection);
  if (isRead && aForm.Kind == 1)
    isRead = theFields.Real(aForm.LeftWeight) && theFields.Real(aForm.RightWeight);
  isRead = isRead && theFields.Word(aConvexity);
  for (int anIndex = 0; anIndex < 4 && isRead; ++anIndex)
    isRead = theFields.RangeEnd(aRanges[anIndex], anIndex % 2 == 0 ? -1.0 : 1.0);
  if (!isRead)
    return nullptr;
  aForm.IsConvex = aConvexity == "convex";
  if (aForm.Kind < 0)
  {
    addFail(theEntity, "Cross section is null");
    return nullptr;
  }
  if (!hasSupport[0] || !hasSupport[1])
  {
    addFail(theEntity, "Left or right support is null");
    return nullptr;
  }
  quorvane::handle<Geom_Surface> aLeft = aSupports[0].IsNull() ? nullptr : Build(aSupports[0]);
  quorvane::handle<Geom_Surface> aRight = aSupports[1].IsNull() ? nullptr : Build(aSupports[1]);
  quorvane::handle<Geom_Curve> aPath = AcisData_MakeCurve(*this).Build(aPathRecord);
  if (aPath.IsNull())
  {
    addFail(theEntity, "Path is null");
    return nullptr;
  }
  if (aRadii[0].IsNull())
  {
    addFail(theEntity, "Left radius is null");
    return nullptr;
  }
  if (aRadii[1].IsNull())
    aRadii[1] = aRadii[0];
  aPath = blendPath(aPath, theSummary, aRanges[2], aRanges[3]);
  if (aLeft.IsNull() || aRight.IsNull() || aPath.IsNull())
  {
    addFail(theEntity, "Left surface, right surface or path is not transfered");
    return nullptr;
  }
  aForm.UFirst = isBounded(aRanges[0]) && isBounded(aRanges[1]) ? aRanges[0] : 0.0;
  aForm.ULast = isBounded(aRanges[0]) && isBounded(aRanges[1]) ? aRanges[1] : 1.0;
  const quorvane::handle<Geom_Surface> aFirst = MakeBlend(aLeft, aRadii[0], aRight, aRadii[1], aPath, aForm, theEntity, false);
  if (!aFirst.IsNull())
    return aFirst;
  // Once more on the whole surfaces the trimmed ones lie on.
  for (quorvane::handle<Geom_Surface>* aSupport : { &aLeft, &aRight })
    if (const auto aTrimmed = quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(*aSupport))
      *aSupport = aTrimmed->BasisSurface();
  return MakeBlend(aLeft, aRadii[0], aRight, aRadii[1], aPath, aForm, theEntity, true);
}

quorvane::handle<Geom_Curve> AcisData_MakeSurface::blendPath(const quorvane::handle<Geom_Curve>& thePath,
                                                            const SummaryKnots& theSummary, const double theVLow,
                                                            const double theVHigh) const
{
  // The summary's v knots bound the blend along its path, or else the v
  // range when it is set.
  double aLow = 0.0, aHigh = 0.0;
  if (theSummary.HasVKnots)
  {
    aLow = theSummary.VFirst;
    aHigh = theSummary.VLast;
  }
  else if (isBounded(theVLow) && isBounded(theVHigh))
  {
    aLow = theVLow;
    aHigh = theVHigh;
  }
  else
    return thePath;
  if (thePath->IsKind(QRV_TYPE(Geom_Line)))
  {
    aLow *= myFactor;
    aHigh *= myFactor;
  }
  const double aFirst = thePath->FirstParameter(), aLast = thePath->LastParameter();
  if (thePath->IsPeriodic())
    return aLow < aHigh ? new Geom_TrimmedCurve(thePath, aLow, aHigh, true, true) : thePath;
  if (aLow > aFirst || aHigh < aLast)
  {
    const double aStart = std::max(aFirst, aLow), anEnd = std::min(aLast, aHigh);
    return aStart < anEnd ? new Geom_TrimmedCurve(thePath, aStart, anEnd, true, true) : nullptr;
  }
  return thePath;
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::MakeBlend(
  const quorvane::handle<Geom_Surface>& theLeft, const quorvane::handle<Geom2d_Curve>& theLeftRadius,
  const quorvane::handle<Geom_Surface>& theRight, const quorvane::handle<Geom2d_Curve>& theRightRadius,
  const quorvane::handle<Geom_Curve>& thePath, const BlendSection& theSection,
  const quorvane::handle<AcisGeom_Surface>& theEntity, const bool theReport)
{
  if (thePath.IsNull())
    return nullptr;
  const quorvane::handle<GeomAdaptor_HCurve> aPath = new GeomAdaptor_HCurve(thePath);
  quorvane::handle<AcisOther_SrfSrfBlendFunc> aFunction;
  if (theSection.Kind == 0)
    aFunction = new AcisOther_SrfSrfBlendFunc(aPath, theLeft, theRight, theLeftRadius, 1e-7, theSection.IsConvex);
  else if (theSection.Kind == 1)
    aFunction = new AcisOther_SrfSrfBlendFunc(aPath, theLeft, theRight, theLeftRadius, theRightRadius, 1e-7,
                                              theSection.IsConvex, theSection.LeftWeight, theSection.RightWeight);
  else if (theSection.Kind == 3)
    aFunction = new AcisOther_SrfSrfBlendFunc(aPath, theLeft, theRight, theLeftRadius, theRightRadius, 1e-7,
                                              theSection.IsConvex);
  else
  {
    if (theReport)
      addFail(theEntity, "Unsupported section type");
    return nullptr;
  }
  // A ball of no size, or one that touches both supports at the same
  // point all along, makes no blend.
  if (!isBallSized(theLeftRadius) || !isBallSized(theRightRadius) || !hasWidth(*aFunction, *thePath))
  {
    if (theReport)
      addFail(theEntity, "Cannot approximate surface during making srf_srf_v_bl_spl_sur");
    return nullptr;
  }
  aFunction->SetURange(theSection.UFirst, theSection.ULast);
  Approx_SweepApproximation aSweep(aFunction);
  aSweep.Perform(thePath->FirstParameter(), thePath->LastParameter(), 1e-7, 1e-7, 1e-7, 0.01, GeomAbs_C0, 11, 50);
  if (!aSweep.IsDone())
  {
    if (theReport)
      addFail(theEntity, "Cannot approximate surface during making srf_srf_v_bl_spl_sur");
    return nullptr;
  }
  quorvane::handle<Geom_Surface> aResult =
    new Geom_BSplineSurface(aSweep.SurfPoles()->Array2(), aSweep.SurfWeights()->Array2(), aSweep.SurfUKnots()->Array1(),
                            aSweep.SurfVKnots()->Array1(), aSweep.SurfUMults()->Array1(),
                            aSweep.SurfVMults()->Array1(), aSweep.UDegree(), aSweep.VDegree(), false, false);
  if (thePath->IsPeriodic())
  {
    const quorvane::handle<Geom_Surface> aPeriodic = ShapeAlgo::AlgoContainer()->ConvertToPeriodic(aResult);
    if (!aPeriodic.IsNull())
      aResult = aPeriodic;
  }
  return aResult;
}
