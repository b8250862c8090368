#include "AcisData_MakeSurface.h"

#include "AcisData_MakeCurve.h"

#include <AcisGeom_Analytic.h>
#include <AcisGeom_TextFields.h>
#include <AcisOther_BsData.h>

#include <GeomFill_Generator.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <ShapeCustom_Surface.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
  //! Directions this close to parallel give no placement of their own.
  bool areParallel(const gp_XYZ& theFirst, const gp_XYZ& theSecond)
  {
    const double anAngle = gp_Dir(theFirst).Angle(gp_Dir(theSecond));
    return anAngle <= 1e-7 || anAngle >= M_PI - 1e-7;
  }

  //! The stored multiplicities of one direction as the kernel takes them,
  //! and the number of pole rows or columns it uses of theCount.
  bool kernelMultiplicities(const quorvane::handle<TColStd_HArray1OfInteger>& theStored, const int theDegree,
                            const bool isPeriodic, TColStd_Array1OfInteger& theResult, int& theCount)
  {
    for (int anIndex = 1; anIndex <= theResult.Length(); ++anIndex)
      theResult.SetValue(anIndex, theStored->Value(anIndex));
    if (isPeriodic)
    {
      theResult.SetValue(1, theDegree);
      theResult.SetValue(theResult.Upper(), theDegree);
      --theCount;
    }
    else
    {
      theResult.ChangeValue(1) += 1;
      theResult.ChangeValue(theResult.Upper()) += 1;
    }
    return theCount >= 1;
  }

  //! Narrows [theMin, theMax] to the range [theLow, theHigh] where it lies
  //! inside: a periodic direction only to a range shorter than its period.
  void narrow(const double theLow, const double theHigh, const bool isPeriodic, const double thePeriod, double& theMin,
              double& theMax)
  {
    if (!(theHigh > theLow))
      return;
    const bool isShort = theHigh - theLow - thePeriod < -1e-9;
    if (isPeriodic ? (std::abs(theLow) < 1e100 && isShort) : (theLow > theMin + 1e-9 && theLow < theMax))
      theMin = theLow;
    if (isPeriodic ? (std::abs(theHigh) < 1e100 && isShort) : (theHigh < theMax - 1e-9 && theHigh > theMin))
      theMax = theHigh;
  }

  //! The fields of a spline-surface record that are read here.
  struct SplineFields
  {
    bool IsReversed = false;
    std::string Subtype;
    quorvane::handle<AcisOther_Bs3SurfDef> Approximation;
    double Range[4] = { 2e100, 2e100, 2e100, 2e100 };
  };

  //! Moves theFields (a spline-surface record's) to the first field of its
  //! subtype's definition: past the sense, the brace, the subtype's name,
  //! from version 500 the approximation level and its data (a B-spline
  //! block for "full", the knot counts and knots for "summary", nothing
  //! for "none"), before 500 the B-spline block, and the fit tolerance.
  bool definitionStart(AcisGeom_TextFields& theFields, const int theVersion,
                       AcisData_MakeSurface::SummaryKnots& theSummary)
  {
    std::string aWord;
    if (!theFields.Word(aWord) || !theFields.Word(aWord) || aWord != "{" || !theFields.Word(aWord))
      return false;
    // From version 21500 the long name of a rotation holds one more field.
    if (theVersion >= 21500 && aWord == "rot_spl_sur" && !theFields.Word(aWord))
      return false;
    std::string aLevel = "full";
    if (theVersion >= 500 && !theFields.Word(aLevel))
      return false;
    if (aLevel == "full" || aLevel == "save_approx_full")
    {
      AcisOther_Bs3SurfDef aBlock;
      if (!aBlock.Read(theFields))
        return false;
    }
    else if (aLevel == "summary" || aLevel == "save_approx_summary")
    {
      int aCounts[2] = { 0, 0 };
      double aKnot = 0.0;
      if (!theFields.Integer(aCounts[0]) || !theFields.Integer(aCounts[1]) || aCounts[0] < 0 || aCounts[1] < 0
          || static_cast<size_t>(aCounts[0]) + static_cast<size_t>(aCounts[1]) > theFields.Remaining())
        return false;
      for (int anIndex = 0; anIndex < aCounts[0] + aCounts[1]; ++anIndex)
      {
        if (!theFields.Real(aKnot))
          return false;
        if (anIndex == aCounts[0])
          theSummary.VFirst = aKnot;
        theSummary.VLast = aKnot;
      }
      theSummary.HasVKnots = aCounts[1] > 0;
    }
    double aTolerance = 0.0;
    return theFields.Real(aTolerance);
  }

  //! Sense, subtype name, stored approximation (after the last
  //! approximation-level word of the subtype; directly after the name
  //! before version 500) and range of a spline-surface record.
  bool readSpline(const AcisGeom_Surface& theSurface, const int theVersion, SplineFields& theResult)
  {
    AcisGeom_TextFields aFields(theSurface.Contents());
    std::string aSense, aBrace;
    if (!aFields.Word(aSense) || aFields.Peek() != "{")
      return false;
    theResult.IsReversed = aSense == "reversed" || aSense == "TRUE";
    const size_t aClose = aFields.Closing(aFields.Index());
    if (!aFields.Word(aBrace) || !aFields.Word(theResult.Subtype))
      return false;
    const size_t aLevel = aFields.FindLast({ "save_approx_full", "full" }, aClose);
    if (aLevel < aClose)
      aFields.SetIndex(aLevel + 1);
    if (aLevel < aClose || theVersion < 500)
    {
      const quorvane::handle<AcisOther_Bs3SurfDef> aData = new AcisOther_Bs3SurfDef();
      if (aData->Read(aFields))
        theResult.Approximation = aData;
    }
    aFields.SetIndex(aClose + 1);
    if (theVersion >= 106)
      for (int anIndex = 0; anIndex < 4; ++anIndex)
        if (!aFields.RangeEnd(theResult.Range[anIndex], 1.0))
          theResult.Range[anIndex] = 2e100;
    return true;
  }
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::Build(const quorvane::handle<AcisGeom_Surface>& theSurface)
{
  if (theSurface.IsNull())
    return nullptr;
  // A surface taken from the map sets the scales as when it was made.
  ParameterScales(theSurface, myFactor, myUScale, myVScale);
  quorvane::handle<Standard_Transient> aMapped;
  if (findMapped(theSurface, aMapped))
    return quorvane::handle<Geom_Surface>::DownCast(aMapped);
  quorvane::handle<Geom_Surface> aResult;
  try
  {
    QRV_CATCH_SIGNALS
    aResult = build(theSurface);
  }
  catch (const Standard_Failure&)
  {
    std::cout << "Exception is raised in the translation Surface" << std::endl;
    addFail(theSurface, "Exception is raised in the translation Surface");
    return nullptr;
  }
  if (aResult.IsNull() && theSurface->RecordLine() >= 2)
    addFail(theSurface, "Surface cannot be translated");
  bindMapped(theSurface, aResult);
  return aResult;
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::build(const quorvane::handle<AcisGeom_Surface>& theSurface)
{
  if (!theSurface->IsValid())
    return nullptr;
  if (const auto aPlane = quorvane::handle<AcisGeom_Plane>::DownCast(theSurface))
    return plane(*aPlane);
  if (const auto aCone = quorvane::handle<AcisGeom_Cone>::DownCast(theSurface))
    return cone(*aCone);
  if (const auto aSphere = quorvane::handle<AcisGeom_Sphere>::DownCast(theSurface))
    return sphere(*aSphere);
  if (const auto aTorus = quorvane::handle<AcisGeom_Torus>::DownCast(theSurface))
    return torus(*aTorus);
  if (theSurface->ObjectType() == AcisAbs_Spline)
    return spline(theSurface);
  return nullptr;
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::plane(const AcisGeom_Plane& theSurface)
{
  const gp_XYZ& aNormal = theSurface.Normal;
  const gp_XYZ& aUDir = theSurface.UDerivative;
  if (!IsFinite(theSurface.Root) || !IsDirection(aNormal))
    return nullptr;
  const bool hasUDir = IsDirection(aUDir) && !areParallel(aUDir, aNormal);
  const gp_Pnt aRoot(theSurface.Root * myFactor);
  gp_Ax3 aPlacement = hasUDir ? gp_Ax3(aRoot, gp_Dir(aNormal), gp_Dir(aUDir)) : gp_Ax3(gp_Ax2(aRoot, gp_Dir(aNormal)));
  // A reversed v keeps u and v where they are and turns the normal round:
  // the placement becomes left-handed.
  if (theSurface.VSense == AcisGeom_ReverseV)
    aPlacement.ZReverse();
  return new Geom_Plane(aPlacement);
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::cone(const AcisGeom_Cone& theSurface)
{
  const double aSine = theSurface.Sine, aCosine = theSurface.Cosine;
  if (theSurface.Base.IsNull() || !std::isfinite(aSine) || !std::isfinite(aCosine))
    return nullptr;
  const AcisGeom_Ellipse& anEllipse = *theSurface.Base;
  if (std::abs(aSine) < 1e-7 && std::abs(aCosine) < 1e-7)
    return nullptr;
  const quorvane::handle<Geom_Conic> aBase =
    AcisData_MakeCurve::MakeConic(anEllipse.Centre, anEllipse.Normal, anEllipse.MajorAxis, anEllipse.Ratio, myFactor);
  if (aBase.IsNull())
    return nullptr;
  gp_Ax2 aPlacement = aBase->Position();
  const gp_Dir aMain = aPlacement.Direction();
  quorvane::handle<Geom_Surface> aResult;
  const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(aBase);
  if (std::abs(aCosine) < 1e-7)
    aResult = new Geom_Plane(gp_Ax3(aPlacement));
  else if (aCircle.IsNull() && std::abs(aSine) < 1e-7)
    aResult = new Geom_SurfaceOfLinearExtrusion(aBase, aMain);
  else if (aCircle.IsNull())
  {
    aResult = ellipticCone(quorvane::handle<Geom_Ellipse>::DownCast(aBase), aSine, aCosine);
    if (aResult.IsNull())
      return nullptr;
  }
  else if (std::abs(aSine) < 1e-7)
    aResult = new Geom_CylindricalSurface(gp_Ax3(aPlacement), aCircle->Radius());
  else
  {
    const double aRadius = aCircle->Radius();
    gp_Ax3 anAxes(aPlacement);
    if (aSine * aCosine < 0.0)
    {
      // The cone narrows along the normal: its reference circle is the
      // base mirrored across the apex, turned half round.
      anAxes.SetLocation(anAxes.Location().Translated(gp_Vec(aMain) * (2.0 * aRadius * std::abs(aCosine / aSine))));
      anAxes.XReverse();
      anAxes.YReverse();
    }
    aResult = new Geom_ConicalSurface(anAxes, std::asin(std::min(1.0, std::abs(aSine))), aRadius);
  }
  if (aCosine < -1e-7)
    aResult = aResult->VReversed();
  return aResult;
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::ellipticCone(const quorvane::handle<Geom_Ellipse>& theBase,
                                                                  const double theSine, const double theCosine) const
{
  if (theBase.IsNull())
    return nullptr;
  // The apex lies on the base's axis, on the side of its normal where the
  // cone narrows.
  const gp_Ax2& aPlacement = theBase->Position();
  gp_Vec aToApex = gp_Vec(aPlacement.Direction()) * (std::abs(theCosine / theSine) * theBase->MajorRadius());
  if (theSine * theCosine > 0.0)
    aToApex.Reverse();
  const gp_Pnt anApex = aPlacement.Location().Translated(aToApex);
  const quorvane::handle<Geom_Circle> anApexSection = new Geom_Circle(gp_Ax2(anApex, aPlacement.Direction(), aPlacement.XDirection()), 0.0);
  // A far section, on the base's side of the apex.
  double aLength = 1000.0 * myFactor;
  if (aLength <= 2.0 * aToApex.Magnitude())
    aLength = 2.0 * aToApex.Magnitude();
  const gp_Pnt aFar = anApex.Translated(-aToApex.Normalized() * aLength);
  const double aMajor = aLength * std::abs(theSine / theCosine);
  const double aMinor = theBase->MinorRadius() / theBase->MajorRadius() * aMajor;
  const quorvane::handle<Geom_Ellipse> aFarSection =
    new Geom_Ellipse(gp_Ax2(aFar, aPlacement.Direction(), aPlacement.XDirection()), aMajor, aMinor);
  GeomFill_Generator aGenerator;
  aGenerator.AddCurve(aFarSection);
  aGenerator.AddCurve(anApexSection);
  aGenerator.Perform(1e-7);
  if (!aGenerator.IsDone())
    return nullptr;
  return ShapeCustom_Surface(aGenerator.Surface()).ConvertToPeriodic(false, -1.0);
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::sphere(const AcisGeom_Sphere& theSurface)
{
  const gp_XYZ& anOrigin = theSurface.UVOrigin;
  const gp_XYZ& aPole = theSurface.Pole;
  const double aRadius = theSurface.Radius * myFactor;
  if (!IsFinite(theSurface.Centre) || !std::isfinite(aRadius) || std::abs(aRadius) < 1e-7 || !IsDirection(aPole))
    return nullptr;
  const gp_Pnt aPoint(theSurface.Centre * myFactor);
  const gp_Ax3 aPlacement = !IsDirection(anOrigin) || areParallel(aPole, anOrigin)
                              ? gp_Ax3(aPoint, gp_Dir(aPole))
                              : gp_Ax3(aPoint, gp_Dir(aPole), gp_Dir(anOrigin));
  quorvane::handle<Geom_Surface> aResult = new Geom_SphericalSurface(aPlacement, std::abs(aRadius));
  if (aRadius < 0.0)
    aResult = aResult->VReversed();
  return aResult;
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::torus(const AcisGeom_Torus& theSurface)
{
  const gp_XYZ& aNormal = theSurface.Normal;
  const gp_XYZ& anOrigin = theSurface.UVOrigin;
  if (!IsFinite(theSurface.Centre) || !IsDirection(aNormal) || !IsDirection(anOrigin) || areParallel(aNormal, anOrigin))
    return nullptr;
  const double aMajor = theSurface.MajorRadius * myFactor;
  const double aMinor = theSurface.MinorRadius * myFactor;
  if (!std::isfinite(aMajor) || !std::isfinite(aMinor) || std::abs(aMinor) < 1e-7)
    return nullptr;
  const double aBig = std::abs(aMajor), aSmall = std::abs(aMinor);
  quorvane::handle<Geom_Surface> aResult =
    new Geom_ToroidalSurface(gp_Ax3(gp_Pnt(theSurface.Centre * myFactor), gp_Dir(aNormal), gp_Dir(anOrigin)), aBig, aSmall);
  if ((aMajor < 0.0) != (aMinor < 0.0))
    aResult = aResult->VReversed();
  // A horn torus, whose tube just reaches the axis, is cut there as an
  // apple: a face that closes round its centre then has that point on its
  // bounds, where the loop ACIS puts round it lies.
  const bool isHorn = aBig / aSmall >= 1.0 && aBig - aSmall < 1e-7 && aMajor > 0.0;
  if (aBig / aSmall < 1.0 || isHorn)
  {
    // The tube crosses the axis: only the lemon (inner part) or the apple
    // (outer part) of it is the ACIS surface.
    const double anAlpha = isHorn ? 0.0 : std::acos(aBig / aSmall);
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    aResult->Bounds(aU1, aU2, aV1, aV2);
    if (aMajor < 0.0)
      aResult = new Geom_RectangularTrimmedSurface(aResult, aU1, aU2, M_PI - anAlpha, M_PI + anAlpha, true, true);
    else
      aResult = new Geom_RectangularTrimmedSurface(aResult, aU1, aU2, M_PI + anAlpha, 3.0 * M_PI - anAlpha, true, true);
  }
  return aResult;
}

void AcisData_MakeSurface::ParameterScales(const quorvane::handle<AcisGeom_Surface>& theSurface, const double theFactor,
                                           double& theUScale, double& theVScale)
{
  theUScale = theVScale = 1.0;
  if (quorvane::handle<AcisGeom_Plane>::DownCast(theSurface))
    theUScale = theVScale = theFactor;
  else if (quorvane::handle<AcisGeom_Cone>::DownCast(theSurface))
    theVScale = theFactor;
}

bool AcisData_MakeSurface::IsReversedSpline(const quorvane::handle<AcisGeom_Surface>& theSurface)
{
  if (theSurface.IsNull() || theSurface->ObjectType() != AcisAbs_Spline)
    return false;
  SplineFields aFields;
  return readSpline(*theSurface, 700, aFields) && aFields.IsReversed;
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::spline(const quorvane::handle<AcisGeom_Surface>& theSurface)
{
  SplineFields aFields;
  if (!readSpline(*theSurface, myVersion, aFields))
    return nullptr;
  const quorvane::handle<Geom_Surface> aRoot = MakeAppproxSurface(aFields.Approximation);
  if (aRoot.IsNull())
  {
    if (IsProcedural(aFields.Subtype))
    {
      // Made from the definition, which follows the approximation level,
      // the approximation (none, or a summary of its knots) and the fit
      // tolerance.
      AcisGeom_TextFields aDefinition(theSurface->Contents());
      SummaryKnots aSummary;
      if (!definitionStart(aDefinition, myVersion, aSummary))
        return nullptr;
      const size_t aClose = aDefinition.Closing(1);
      return procedural(aDefinition, aClose, aFields.Subtype, aSummary, theSurface);
    }
    if (aFields.Subtype != "exactsur")
      addFail(theSurface, "Unsupported type of surface");
    return nullptr;
  }
  // Trimmed to the entity's range where it lies inside the surface.
  double aBounds[4];
  aRoot->Bounds(aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
  double aTrim[4] = { aBounds[0], aBounds[1], aBounds[2], aBounds[3] };
  narrow(aFields.Range[0], aFields.Range[1], aRoot->IsUPeriodic(), aRoot->IsUPeriodic() ? aRoot->UPeriod() : 0.0,
         aTrim[0], aTrim[1]);
  narrow(aFields.Range[2], aFields.Range[3], aRoot->IsVPeriodic(), aRoot->IsVPeriodic() ? aRoot->VPeriod() : 0.0,
         aTrim[2], aTrim[3]);
  if (std::equal(aTrim, aTrim + 4, aBounds))
    return aRoot;
  return new Geom_RectangularTrimmedSurface(aRoot, aTrim[0], aTrim[1], aTrim[2], aTrim[3], true, true);
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::MakeAppproxSurface(const quorvane::handle<AcisOther_Bs3SurfDef>& theData)
{
  if (theData.IsNull() || !theData->IsRead || theData->Kind == AcisOther_NullBs || theData->UKnots.IsNull()
      || theData->VKnots.IsNull() || theData->UKnots->Length() < 2 || theData->VKnots->Length() < 2
      || theData->UDegree < 0 || theData->VDegree < 0 || theData->UDegree > Geom_BSplineSurface::MaxDegree()
      || theData->VDegree > Geom_BSplineSurface::MaxDegree() || theData->Poles.IsNull())
    return nullptr;
  const bool isUPeriodic = theData->UClosure == AcisOther_Periodic;
  const bool isVPeriodic = theData->VClosure == AcisOther_Periodic;
  int aColumns = theData->Poles->RowLength(), aRows = theData->Poles->ColLength();
  TColStd_Array1OfInteger aUMults(1, theData->UKnots->Length()), aVMults(1, theData->VKnots->Length());
  if (!kernelMultiplicities(theData->UMultiplicities, theData->UDegree, isUPeriodic, aUMults, aColumns)
      || !kernelMultiplicities(theData->VMultiplicities, theData->VDegree, isVPeriodic, aVMults, aRows))
    return nullptr;
  TColgp_Array2OfPnt aPoles(1, aRows, 1, aColumns);
  for (int aRow = 1; aRow <= aRows; ++aRow)
    for (int aColumn = 1; aColumn <= aColumns; ++aColumn)
      aPoles.SetValue(aRow, aColumn, gp_Pnt(theData->Poles->Value(aRow, aColumn).XYZ() * myFactor));
  if (AcisData_MakeCurve::FixKnots(theData->UKnots))
    addWarning(theData, "Bad U-knot vector (too close values); fixed");
  if (AcisData_MakeCurve::FixKnots(theData->VKnots))
    addWarning(theData, "Bad V-knot vector (too close values); fixed");
  // The kernel's first direction is the ACIS v: the pole rows run along it.
  quorvane::handle<Geom_BSplineSurface> aSurface;
  if (theData->Kind == AcisOther_Nurbs)
  {
    TColStd_Array2OfReal aWeights(1, aRows, 1, aColumns);
    for (int aRow = 1; aRow <= aRows; ++aRow)
      for (int aColumn = 1; aColumn <= aColumns; ++aColumn)
        aWeights.SetValue(aRow, aColumn, theData->Weights->Value(aRow, aColumn));
    aSurface = new Geom_BSplineSurface(aPoles, aWeights, theData->VKnots->Array1(), theData->UKnots->Array1(), aVMults,
                                       aUMults, theData->VDegree, theData->UDegree, isVPeriodic, isUPeriodic);
  }
  else
    aSurface = new Geom_BSplineSurface(aPoles, theData->VKnots->Array1(), theData->UKnots->Array1(), aVMults, aUMults,
                                       theData->VDegree, theData->UDegree, isVPeriodic, isUPeriodic);
  aSurface->ExchangeUV();
  return aSurface;
}
