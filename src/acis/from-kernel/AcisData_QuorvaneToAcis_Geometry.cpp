// Curves, surfaces, parameter curves and points of the kernel-to-ACIS
// translation.
#include "AcisData_QuorvaneToAcis.h"

#include <AcisData_AcisToQuorvane.h>
#include <AcisGeom_Analytic.h>
#include <AcisGeom_IntCurve.h>
#include <AcisGeom_Spline.h>
#include <AcisOther_BsData.h>

#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <GeomConvert.hxx>
#include <GeomProjLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeCustom_BSplineRestriction.hxx>
#include <gp_Ax3.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

#include <cmath>
#include <iostream>

namespace
{
  //! The largest degree a stored B-spline of a save file can hold.
  constexpr int THE_MAX_DEGREE = 25;

  bool isFinite(const gp_XYZ& theValue)
  {
    return std::isfinite(theValue.X()) && std::isfinite(theValue.Y()) && std::isfinite(theValue.Z())
           && theValue.Modulus() < 1e100;
  }
  bool isFinite(const double theValue) { return std::isfinite(theValue) && std::abs(theValue) < 1e100; }

  bool isRightHanded(const gp_Ax3& thePlacement)
  {
    return thePlacement.XDirection().Crossed(thePlacement.YDirection()).Dot(thePlacement.Direction()) > 0.0;
  }

  quorvane::handle<AcisGeom_Ellipse> makeEllipse(const gp_Ax2& thePosition, const double theMajor, const double theMinor)
  {
    if (theMajor < 1e-7 || !isFinite(theMajor) || !isFinite(thePosition.Location().XYZ()))
      return nullptr;
    const quorvane::handle<AcisGeom_Ellipse> anEllipse = new AcisGeom_Ellipse();
    anEllipse->Centre = thePosition.Location().XYZ();
    anEllipse->Normal = thePosition.Direction().XYZ();
    anEllipse->MajorAxis = thePosition.XDirection().XYZ() * theMajor;
    anEllipse->Ratio = theMinor / theMajor;
    return anEllipse;
  }

  //! A conversion of a kernel curve the kernel may refuse; null then.
  quorvane::handle<Geom_BSplineCurve> toBSpline(const quorvane::handle<Geom_Curve>& theCurve, const double theFirst,
                                                const double theLast)
  {
    if (!isFinite(theFirst) || !isFinite(theLast) || !(theFirst < theLast))
      return nullptr;
    quorvane::handle<Geom_Curve> aCurve = theCurve;
    if (!quorvane::handle<Geom_BSplineCurve>::DownCast(aCurve) && !quorvane::handle<Geom_BezierCurve>::DownCast(aCurve))
      aCurve = new Geom_TrimmedCurve(theCurve, theFirst, theLast);
    return GeomConvert::CurveToBSplineCurve(aCurve);
  }

  bool isUsable(const quorvane::handle<Geom_BSplineCurve>& theCurve)
  {
    if (theCurve.IsNull() || theCurve->Degree() > THE_MAX_DEGREE)
      return false;
    for (int anIndex = 1; anIndex <= theCurve->NbPoles(); ++anIndex)
      if (!isFinite(theCurve->Pole(anIndex).XYZ()) || !(theCurve->Weight(anIndex) > 0.0))
        return false;
    for (int anIndex = 1; anIndex <= theCurve->NbKnots(); ++anIndex)
      if (!isFinite(theCurve->Knot(anIndex)))
        return false;
    return true;
  }

  bool isUsable(const quorvane::handle<Geom_BSplineSurface>& theSurface)
  {
    if (theSurface.IsNull() || theSurface->UDegree() > THE_MAX_DEGREE || theSurface->VDegree() > THE_MAX_DEGREE)
      return false;
    for (int aU = 1; aU <= theSurface->NbUPoles(); ++aU)
      for (int aV = 1; aV <= theSurface->NbVPoles(); ++aV)
        if (!isFinite(theSurface->Pole(aU, aV).XYZ()) || !(theSurface->Weight(aU, aV) > 0.0))
          return false;
    return true;
  }

  //! Kernel end multiplicities, the ones of a clamped end, stored as the degree.
  quorvane::handle<TColStd_HArray1OfInteger> storedMultiplicities(const TColStd_Array1OfInteger& theMults,
                                                                   const int theDegree, const bool isPeriodic)
  {
    const quorvane::handle<TColStd_HArray1OfInteger> aResult = new TColStd_HArray1OfInteger(1, theMults.Length());
    for (int anIndex = 1; anIndex <= theMults.Length(); ++anIndex)
      aResult->SetValue(anIndex, theMults.Value(theMults.Lower() + anIndex - 1));
    const int aLast = theMults.Length();
    if (isPeriodic)
    {
      aResult->SetValue(1, theDegree);
      aResult->SetValue(aLast, theDegree);
    }
    else
    {
      aResult->SetValue(1, aResult->Value(1) - 1);
      aResult->SetValue(aLast, aResult->Value(aLast) - 1);
    }
    return aResult;
  }

  quorvane::handle<TColStd_HArray1OfReal> copyOf(const TColStd_Array1OfReal& theValues)
  {
    const quorvane::handle<TColStd_HArray1OfReal> aResult = new TColStd_HArray1OfReal(1, theValues.Length());
    for (int anIndex = 1; anIndex <= theValues.Length(); ++anIndex)
      aResult->SetValue(anIndex, theValues.Value(theValues.Lower() + anIndex - 1));
    return aResult;
  }

  void printLine(const char* theText) { std::cout << theText << std::endl; }

  //! The poles of a B-spline curve, 3D or 2D, and its weights when the
  //! stored block is rational.
  template <typename PoleArray, typename Data, typename Curve>
  void storePoles(Data& theData, const Curve& theCurve)
  {
    theData.Poles = new PoleArray(1, theCurve.NbPoles());
    for (int anIndex = 1; anIndex <= theCurve.NbPoles(); ++anIndex)
      theData.Poles->SetValue(anIndex, theCurve.Pole(anIndex));
    if (theData.Kind == AcisOther_Nurbs)
    {
      theData.Weights = new TColStd_HArray1OfReal(1, theCurve.NbPoles());
      for (int anIndex = 1; anIndex <= theCurve.NbPoles(); ++anIndex)
        theData.Weights->SetValue(anIndex, theCurve.Weight(anIndex));
    }
  }

}

quorvane::handle<AcisOther_Bs3CurveDef> AcisData_QuorvaneToAcis::Bs3CurveDef(const quorvane::handle<Geom_BSplineCurve>& theCurve)
{
  const quorvane::handle<AcisOther_Bs3CurveDef> aData = new AcisOther_Bs3CurveDef();
  aData->Kind = theCurve->IsRational() ? AcisOther_Nurbs : AcisOther_Nubs;
  const bool isPeriodic = theCurve->IsPeriodic();
  aData->Closure = isPeriodic ? AcisOther_Periodic : (theCurve->IsClosed() ? AcisOther_Closed : AcisOther_Open);
  quorvane::handle<Geom_BSplineCurve> aCurve = theCurve;
  if (isPeriodic)
  {
    // Cut to its range on a copy: the kernel's periodic poles do not
    // repeat, the stored ones end where they began.
    aCurve = quorvane::handle<Geom_BSplineCurve>::DownCast(theCurve->Copy());
    aCurve->Segment(theCurve->FirstParameter(), theCurve->LastParameter(), 1e-9);
  }
  aData->Degree = aCurve->Degree();
  aData->Knots = copyOf(aCurve->Knots());
  aData->Multiplicities = storedMultiplicities(aCurve->Multiplicities(), aData->Degree, isPeriodic);
  storePoles<TColgp_HArray1OfPnt>(*aData, *aCurve);
  aData->IsRead = true;
  return aData;
}

quorvane::handle<AcisOther_Bs2CurveDef> AcisData_QuorvaneToAcis::Bs2CurveDef(const quorvane::handle<Geom2d_BSplineCurve>& theCurve,
                                                                           const int theClosure)
{
  const quorvane::handle<AcisOther_Bs2CurveDef> aData = new AcisOther_Bs2CurveDef();
  aData->Kind = theCurve->IsRational() ? AcisOther_Nurbs : AcisOther_Nubs;
  aData->Degree = theCurve->Degree();
  aData->Closure = theClosure >= 0 && theClosure <= 3 ? static_cast<AcisOther_SplineClosure>(theClosure) : AcisOther_UnknownClosure;
  aData->Knots = copyOf(theCurve->Knots());
  aData->Multiplicities = storedMultiplicities(theCurve->Multiplicities(), aData->Degree, false);
  storePoles<TColgp_HArray1OfPnt2d>(*aData, *theCurve);
  aData->IsRead = true;
  return aData;
}

quorvane::handle<AcisOther_Bs3SurfDef> AcisData_QuorvaneToAcis::Bs3SurfDef(const quorvane::handle<Geom_BSplineSurface>& theSurface)
{
  // A periodic direction whose end knots are not of the degree is written
  // open; that change is made on a copy, not on the caller's surface.
  quorvane::handle<Geom_BSplineSurface> aSurface = theSurface;
  const bool isUOpened = aSurface->IsUPeriodic() && aSurface->UMultiplicity(aSurface->FirstUKnotIndex()) != aSurface->UDegree()
                         && aSurface->UMultiplicity(aSurface->LastUKnotIndex()) != aSurface->UDegree();
  const bool isVOpened = aSurface->IsVPeriodic() && aSurface->VMultiplicity(aSurface->FirstVKnotIndex()) != aSurface->VDegree()
                         && aSurface->VMultiplicity(aSurface->LastVKnotIndex()) != aSurface->VDegree();
  if (isUOpened || isVOpened)
  {
    aSurface = quorvane::handle<Geom_BSplineSurface>::DownCast(theSurface->Copy());
    if (isUOpened)
      aSurface->SetUNotPeriodic();
    if (isVOpened)
      aSurface->SetVNotPeriodic();
  }
  const quorvane::handle<AcisOther_Bs3SurfDef> aData = new AcisOther_Bs3SurfDef();
  const bool isRational = aSurface->IsURational() || aSurface->IsVRational();
  aData->Kind = isRational ? AcisOther_Nurbs : AcisOther_Nubs;
  aData->RationalDirections = aSurface->IsURational() && aSurface->IsVRational() ? 2 : (aSurface->IsURational() ? 0 : 1);
  const bool isUPeriodic = aSurface->IsUPeriodic(), isVPeriodic = aSurface->IsVPeriodic();
  aData->UClosure = isUPeriodic ? AcisOther_Periodic : (aSurface->IsUClosed() ? AcisOther_Closed : AcisOther_Open);
  aData->VClosure = isVPeriodic ? AcisOther_Periodic : (aSurface->IsVClosed() ? AcisOther_Closed : AcisOther_Open);
  aData->UDegree = aSurface->UDegree();
  aData->VDegree = aSurface->VDegree();
  aData->UKnots = copyOf(aSurface->UKnots());
  aData->VKnots = copyOf(aSurface->VKnots());
  aData->UMultiplicities = storedMultiplicities(aSurface->UMultiplicities(), aData->UDegree, isUPeriodic);
  aData->VMultiplicities = storedMultiplicities(aSurface->VMultiplicities(), aData->VDegree, isVPeriodic);
  const int aColumns = aSurface->NbUPoles(), aRows = aSurface->NbVPoles();
  const int aTotalColumns = aColumns + (isUPeriodic ? 1 : 0), aTotalRows = aRows + (isVPeriodic ? 1 : 0);
  aData->Poles = new TColgp_HArray2OfPnt(1, aTotalRows, 1, aTotalColumns);
  if (isRational)
    aData->Weights = new TColStd_HArray2OfReal(1, aTotalRows, 1, aTotalColumns);
  // A periodic direction repeats its first row or column at the end.
  for (int aRow = 1; aRow <= aTotalRows; ++aRow)
    for (int aColumn = 1; aColumn <= aTotalColumns; ++aColumn)
    {
      const int aU = aColumn > aColumns ? 1 : aColumn, aV = aRow > aRows ? 1 : aRow;
      aData->Poles->SetValue(aRow, aColumn, aSurface->Pole(aU, aV));
      if (isRational)
        aData->Weights->SetValue(aRow, aColumn, aSurface->Weight(aU, aV));
    }
  aData->IsRead = true;
  return aData;
}

quorvane::handle<AcisGeom_Curve> AcisData_QuorvaneToAcis::bsplineCurve(const quorvane::handle<Geom_BSplineCurve>& theCurve)
{
  if (!isUsable(theCurve))
    return nullptr;
  const quorvane::handle<AcisGeom_IntCurve> aCurve = new AcisGeom_IntCurve();
  const quorvane::handle<AcisGeom_IntCur> aSubtype = new AcisGeom_IntCur();
  aSubtype->Approximation = Bs3CurveDef(theCurve);
  aSubtype->PCurves[0] = aSubtype->PCurves[1] = new AcisOther_Bs2CurveDef();
  aSubtype->SafeRange[0] = aSubtype->SafeRange[1] = 2e100;
  aSubtype->CurveRange[0] = theCurve->FirstParameter();
  aSubtype->CurveRange[1] = theCurve->LastParameter();
  aCurve->SetSubtype(aSubtype);
  return aCurve;
}

quorvane::handle<AcisGeom_Curve> AcisData_QuorvaneToAcis::Curve(const quorvane::handle<Geom_Curve>& theCurve, const double theFirst,
                                                                const double theLast, double& theTolerance, const bool theRecord)
{
  if (theCurve.IsNull())
    return nullptr;
  if (const quorvane::handle<Standard_Transient>* aFound = myGeometryMap.Seek(theCurve))
    return quorvane::handle<AcisGeom_Curve>::DownCast(*aFound);
  quorvane::handle<AcisGeom_Curve> aResult;
  int aKind = TypeOfGeometricObject(theCurve, false);
  if (aKind == AcisData_TrimmedCurve)
    aKind = TypeOfGeometricObject(quorvane::handle<Geom_TrimmedCurve>::DownCast(theCurve));
  switch (aKind)
  {
    case AcisData_Line:
    {
      const gp_Ax1 anAxis = quorvane::handle<Geom_Line>::DownCast(theCurve)->Position();
      if (isFinite(anAxis.Location().XYZ()))
      {
        const quorvane::handle<AcisGeom_Straight> aLine = new AcisGeom_Straight();
        aLine->Root = anAxis.Location().XYZ();
        aLine->Direction = anAxis.Direction().XYZ();
        aResult = aLine;
      }
      break;
    }
    case AcisData_Circle:
    {
      const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(theCurve);
      aResult = makeEllipse(aCircle->Position(), aCircle->Radius(), aCircle->Radius());
      break;
    }
    case AcisData_Ellipse:
    {
      const quorvane::handle<Geom_Ellipse> anEllipse = quorvane::handle<Geom_Ellipse>::DownCast(theCurve);
      aResult = makeEllipse(anEllipse->Position(), anEllipse->MajorRadius(), anEllipse->MinorRadius());
      break;
    }
    case AcisData_Hyperbola:
    case AcisData_Parabola:
    case AcisData_TrimmedLine + AcisData_Hyperbola - 1:
    case AcisData_TrimmedLine + AcisData_Parabola - 1:
    case AcisData_BezierCurve:
    case AcisData_BSplineCurve:
      // Exact B-spline forms over the range in use.
      aResult = bsplineCurve(toBSpline(theCurve, theFirst, theLast));
      break;
    case AcisData_OffsetCurve:
    {
      // No reader of ours makes an offset curve of the file back: the curve
      // goes as its B-spline within the precision.
      const quorvane::handle<ShapeCustom_BSplineRestriction> aConverter = new ShapeCustom_BSplineRestriction();
      aConverter->ModifyParameters()->ConvertCurve3d() = true;
      aConverter->ModifyParameters()->ConvertOffsetCurv3d() = true;
      aConverter->SetTol3d(myPrecision);
      quorvane::handle<Geom_Curve> aConverted;
      double aFirst = theCurve->FirstParameter(), aLast = theCurve->LastParameter();
      if (std::abs(aFirst) >= 1e100)
        aFirst = theFirst;
      if (std::abs(aLast) >= 1e100)
        aLast = theLast;
      if (isFinite(aFirst) && isFinite(aLast) && aFirst < aLast)
        aConverter->ConvertCurve(theCurve, aConverted, true, aFirst, aLast, theTolerance, false);
      aResult = bsplineCurve(quorvane::handle<Geom_BSplineCurve>::DownCast(aConverted));
      break;
    }
    default:
      if (aKind >= AcisData_TrimmedLine && aKind <= AcisData_TrimmedBSplineCurve)
        aResult = Curve(quorvane::handle<Geom_TrimmedCurve>::DownCast(theCurve)->BasisCurve(), theFirst, theLast, theTolerance, false);
      else if (aKind == AcisData_OffsetCurve || aKind == AcisData_TrimmedCurve)
        // A trimmed offset curve: the offset curve over the range in use.
        aResult = Curve(quorvane::handle<Geom_TrimmedCurve>::DownCast(theCurve)->BasisCurve(), theFirst, theLast, theTolerance, false);
      else
        printLine("UNRECOGNIZED CURVE TYPE !");
      break;
  }
  if (theTolerance <= 1e-7)
    theTolerance = 0.0;
  if (!aResult.IsNull())
    AcisData_AcisToQuorvane::SetTolerance(aResult, theTolerance);
  SetTransferResult(theCurve, aResult);
  if (theRecord && !aResult.IsNull())
  {
    if (aResult->ObjectType() != AcisAbs_IntCurve)
      AddItemOfMapGeom(theCurve, aResult);
    AppendInList(myEntities, aResult);
  }
  return aResult;
}

quorvane::handle<AcisGeom_Surface> AcisData_QuorvaneToAcis::bsplineSurface(const quorvane::handle<Geom_BSplineSurface>& theSurface)
{
  if (!isUsable(theSurface))
    return nullptr;
  const quorvane::handle<AcisGeom_Spline> aSpline = new AcisGeom_Spline();
  const quorvane::handle<AcisGeom_SplSur> aSubtype = new AcisGeom_SplSur();
  aSubtype->Approximation = Bs3SurfDef(theSurface);
  aSpline->SetSubtype(aSubtype);
  return aSpline;
}

quorvane::handle<AcisGeom_Surface> AcisData_QuorvaneToAcis::analyticSurface(const quorvane::handle<Geom_Surface>& theSurface)
{
  if (const auto aPlane = quorvane::handle<Geom_Plane>::DownCast(theSurface))
  {
    const gp_Ax3 aPosition = aPlane->Pln().Position();
    if (!isFinite(aPosition.Location().XYZ()))
      return nullptr;
    const quorvane::handle<AcisGeom_Plane> aResult = new AcisGeom_Plane();
    aResult->Root = aPosition.Location().XYZ();
    aResult->Normal = aPosition.Direction().XYZ();
    aResult->UDerivative = aPosition.XDirection().XYZ();
    aResult->VSense = isRightHanded(aPosition) ? AcisGeom_ForwardV : AcisGeom_ReverseV;
    return aResult;
  }
  if (const auto aCylinder = quorvane::handle<Geom_CylindricalSurface>::DownCast(theSurface))
  {
    const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(aCylinder->VIso(0.0));
    const quorvane::handle<AcisGeom_Ellipse> aBase =
      aCircle.IsNull() ? nullptr : makeEllipse(aCircle->Position(), aCircle->Radius(), aCircle->Radius());
    if (aBase.IsNull())
      return nullptr;
    const quorvane::handle<AcisGeom_Cone> aResult = new AcisGeom_Cone();
    aBase->SetRecord(false);
    aResult->Base = aBase;
    aResult->UScale = aCircle->Radius();
    aResult->Sine = 0.0;
    aResult->Cosine = isRightHanded(aCylinder->Cylinder().Position()) ? 1.0 : -1.0;
    return aResult;
  }
  if (const auto aCone = quorvane::handle<Geom_ConicalSurface>::DownCast(theSurface))
  {
    double aSine = std::sin(aCone->SemiAngle()), aCosine = std::cos(aCone->SemiAngle());
    quorvane::handle<Geom_Circle> aCircle =
      quorvane::handle<Geom_Circle>::DownCast(aCone->VIso(aCone->RefRadius() < 1e-7 ? 1.0 : 0.0));
    if (aCircle.IsNull())
      return nullptr;
    if (aSine < 0.0)
    {
      // The base mirrored through the apex, so that the stored sine is positive.
      const gp_Pnt anApex = aCone->Apex();
      aCircle->Translate(gp_Vec(aCircle->Location(), anApex) * 2.0);
      aCircle->Rotate(aCircle->Axis(), M_PI);
      if (aCircle->Axis().Direction().Dot(aCone->Cone().Axis().Direction()) < 0.0)
        aCircle->Reverse();
      aSine = -aSine;
    }
    const quorvane::handle<AcisGeom_Ellipse> aBase = makeEllipse(aCircle->Position(), aCircle->Radius(), aCircle->Radius());
    if (aBase.IsNull())
      return nullptr;
    const quorvane::handle<AcisGeom_Cone> aResult = new AcisGeom_Cone();
    aBase->SetRecord(false);
    aResult->Base = aBase;
    aResult->UScale = aCircle->Radius();
    const double aSign = isRightHanded(aCone->Cone().Position()) ? 1.0 : -1.0;
    aResult->Sine = aSine * aSign;
    aResult->Cosine = aCosine * aSign;
    return aResult;
  }
  if (const auto aSphere = quorvane::handle<Geom_SphericalSurface>::DownCast(theSurface))
  {
    const gp_Ax3 aPosition = aSphere->Sphere().Position();
    if (!isFinite(aPosition.Location().XYZ()) || !isFinite(aSphere->Radius()) || aSphere->Radius() < 1e-7)
      return nullptr;
    const quorvane::handle<AcisGeom_Sphere> aResult = new AcisGeom_Sphere();
    aResult->Centre = aPosition.Location().XYZ();
    aResult->Radius = isRightHanded(aPosition) ? aSphere->Radius() : -aSphere->Radius();
    aResult->UVOrigin = aPosition.XDirection().XYZ();
    aResult->Pole = aPosition.Direction().XYZ();
    return aResult;
  }
  if (const auto aTorus = quorvane::handle<Geom_ToroidalSurface>::DownCast(theSurface))
  {
    const gp_Ax3 aPosition = aTorus->Torus().Position();
    if (!isFinite(aPosition.Location().XYZ()) || !isFinite(aTorus->MajorRadius()) || !isFinite(aTorus->MinorRadius())
        || aTorus->MinorRadius() < 1e-7)
      return nullptr;
    const quorvane::handle<AcisGeom_Torus> aResult = new AcisGeom_Torus();
    aResult->Centre = aPosition.Location().XYZ();
    aResult->Normal = aPosition.Direction().XYZ();
    aResult->MajorRadius = aTorus->MajorRadius();
    aResult->MinorRadius = isRightHanded(aPosition) ? aTorus->MinorRadius() : -aTorus->MinorRadius();
    aResult->UVOrigin = aPosition.XDirection().XYZ();
    return aResult;
  }
  return nullptr;
}

quorvane::handle<AcisGeom_Surface> AcisData_QuorvaneToAcis::Surface(const quorvane::handle<Geom_Surface>& theSurface,
                                                                    const double theUFirst, const double theULast,
                                                                    const double theVFirst, const double theVLast,
                                                                    const bool theRecord)
{
  if (theSurface.IsNull())
    return nullptr;
  if (const quorvane::handle<Standard_Transient>* aFound = myGeometryMap.Seek(theSurface))
    return quorvane::handle<AcisGeom_Surface>::DownCast(*aFound);
  quorvane::handle<AcisGeom_Surface> aResult;
  // Surfaces whose B-spline form has parameters of its own: their faces'
  // parameter curves do not apply to it, and are left to the reader.
  bool isReparameterised = false;
  const auto convertedSpline = [&](const quorvane::handle<Geom_Surface>& theBasis) {
    quorvane::handle<Geom_BSplineSurface> aSpline;
    if (isFinite(theUFirst) && isFinite(theULast) && isFinite(theVFirst) && isFinite(theVLast) && theUFirst < theULast
        && theVFirst < theVLast)
    {
      const quorvane::handle<Geom_RectangularTrimmedSurface> aTrimmed =
        new Geom_RectangularTrimmedSurface(theBasis, theUFirst, theULast, theVFirst, theVLast);
      aSpline = GeomConvert::SurfaceToBSplineSurface(aTrimmed);
    }
    isReparameterised = true;
    return bsplineSurface(aSpline);
  };
  switch (TypeOfGeometricObject(theSurface, false))
  {
    case AcisData_Plane:
    case AcisData_ConicalSurface:
    case AcisData_CylindricalSurface:
    case AcisData_SphericalSurface:
    case AcisData_ToroidalSurface:
      aResult = analyticSurface(theSurface);
      break;
    case AcisData_SurfaceOfLinearExtrusion:
    {
      // An extruded circle or ellipse is a cylinder of that base.
      const quorvane::handle<Geom_SurfaceOfLinearExtrusion> anExtrusion =
        quorvane::handle<Geom_SurfaceOfLinearExtrusion>::DownCast(theSurface);
      quorvane::handle<Geom_Curve> aBasis = anExtrusion->BasisCurve();
      if (const auto aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aBasis))
        aBasis = aTrimmed->BasisCurve();
      const gp_Dir aDirection = anExtrusion->Direction();
      if (quorvane::handle<Geom_Conic>::DownCast(aBasis) && (quorvane::handle<Geom_Circle>::DownCast(aBasis)
                                                             || quorvane::handle<Geom_Ellipse>::DownCast(aBasis)))
      {
        const quorvane::handle<Geom_Plane> aPlane = new Geom_Plane(aBasis->Value(0.0), aDirection);
        const quorvane::handle<Geom_Curve> aProjection = GeomProjLib::ProjectOnPlane(aBasis, aPlane, aDirection, true);
        const quorvane::handle<Geom_Conic> aConic = quorvane::handle<Geom_Conic>::DownCast(aProjection);
        double aMajor = 0.0, aMinor = 0.0;
        if (const auto aCircle = quorvane::handle<Geom_Circle>::DownCast(aConic))
          aMajor = aMinor = aCircle->Radius();
        else if (const auto anEllipse = quorvane::handle<Geom_Ellipse>::DownCast(aConic))
        {
          aMajor = anEllipse->MajorRadius();
          aMinor = anEllipse->MinorRadius();
        }
        const quorvane::handle<AcisGeom_Ellipse> aBase =
          aConic.IsNull() ? nullptr : makeEllipse(aConic->Position(), aMajor, aMinor);
        if (!aBase.IsNull())
        {
          const quorvane::handle<AcisGeom_Cone> aCone = new AcisGeom_Cone();
          aBase->SetRecord(false);
          aCone->Base = aBase;
          aCone->Sine = 0.0;
          aCone->Cosine = aBase->Normal.Dot(aDirection.XYZ()) > 0.0 ? 1.0 : -1.0;
          aCone->UScale = aBase->MajorAxis.Modulus();
          aResult = aCone;
          break;
        }
      }
      aResult = convertedSpline(theSurface);
      break;
    }
    case AcisData_SurfaceOfRevolution:
      aResult = convertedSpline(theSurface);
      break;
    case AcisData_BezierSurface:
      aResult = bsplineSurface(GeomConvert::SurfaceToBSplineSurface(theSurface));
      break;
    case AcisData_BSplineSurface:
      aResult = bsplineSurface(quorvane::handle<Geom_BSplineSurface>::DownCast(theSurface));
      break;
    case AcisData_RectangularTrimmedSurface:
    {
      const quorvane::handle<Geom_RectangularTrimmedSurface> aTrimmed =
        quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(theSurface);
      double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
      aTrimmed->Bounds(aU1, aU2, aV1, aV2);
      aResult = Surface(aTrimmed->BasisSurface(), aU1, aU2, aV1, aV2, false);
      if (const auto aSpline = quorvane::handle<AcisGeom_Spline>::DownCast(aResult))
        aSpline->SetRange(aU1, aU2, aV1, aV2);
      break;
    }
    case AcisData_OffsetSurface:
    {
      const quorvane::handle<Geom_OffsetSurface> anOffset = quorvane::handle<Geom_OffsetSurface>::DownCast(theSurface);
      quorvane::handle<Geom_Surface> aBasis = anOffset->BasisSurface();
      if (const auto aTrimmed = quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aBasis))
        aBasis = aTrimmed->BasisSurface();
      const double aDistance = anOffset->Offset();
      // The offset is made on an entity of its own: a face on the basis
      // surface keeps the basis.
      const quorvane::handle<AcisGeom_Surface> aBasisEntity =
        quorvane::handle<Geom_SphericalSurface>::DownCast(aBasis) || quorvane::handle<Geom_ToroidalSurface>::DownCast(aBasis)
          ? analyticSurface(aBasis)
          : nullptr;
      if (const auto aSphere = quorvane::handle<AcisGeom_Sphere>::DownCast(aBasisEntity))
      {
        aSphere->Radius += aSphere->Radius < 0.0 ? -aDistance : aDistance;
        aResult = std::abs(aSphere->Radius) >= 1e-7 ? aSphere : nullptr;
      }
      else if (const auto aTorus = quorvane::handle<AcisGeom_Torus>::DownCast(aBasisEntity))
      {
        aTorus->MinorRadius += aTorus->MinorRadius < 0.0 ? -aDistance : aDistance;
        aResult = std::abs(aTorus->MinorRadius) >= 1e-7 ? aTorus : nullptr;
      }
      else
      {
        const quorvane::handle<ShapeCustom_BSplineRestriction> aConverter = new ShapeCustom_BSplineRestriction();
        aConverter->ModifyParameters()->ConvertOffsetSurf() = true;
        aConverter->SetTol3d(myPrecision);
        quorvane::handle<Geom_Surface> aConverted;
        if (isFinite(theUFirst) && isFinite(theULast) && isFinite(theVFirst) && isFinite(theVLast)
            && aConverter->ConvertSurface(theSurface, aConverted, theUFirst, theULast, theVFirst, theVLast, false))
          aResult = bsplineSurface(quorvane::handle<Geom_BSplineSurface>::DownCast(aConverted));
        isReparameterised = true;
      }
      break;
    }
    default:
      printLine("UNRECOGNIZED SURFACE TYPE !");
      break;
  }
  if (const auto aSpline = quorvane::handle<AcisGeom_Spline>::DownCast(aResult))
    aSpline->HasKernelParameters = !isReparameterised;
  SetTransferResult(theSurface, aResult);
  if (theRecord && !myGeometryMap.Contains(theSurface))
  {
    AddItemOfMapGeom(theSurface, aResult);
    if (!aResult.IsNull())
      AppendInList(myEntities, aResult);
  }
  return aResult;
}

quorvane::handle<AcisGeom_Pcurve> AcisData_QuorvaneToAcis::Curve2d(const quorvane::handle<Geom2d_Curve>& theCurve,
                                                                  const double theFirst, const double theLast,
                                                                  const quorvane::handle<AcisGeom_Surface>& theSurface,
                                                                  const int theClosure, const bool theRecord)
{
  quorvane::handle<AcisGeom_ExpPcurve> aPcurve;
  const quorvane::handle<AcisGeom_Spline> aSpline = quorvane::handle<AcisGeom_Spline>::DownCast(theSurface);
  quorvane::handle<Geom2d_BSplineCurve> aCurve;
  if (!aSpline.IsNull() && !aSpline->SplSur().IsNull() && isFinite(theFirst) && isFinite(theLast) && theFirst < theLast)
    aCurve = Geom2dConvert::CurveToBSplineCurve(theCurve);
  if (!aCurve.IsNull() && aCurve->Degree() <= THE_MAX_DEGREE)
  {
    // Onto the edge's range, which is the parameter of its 3-D curve.
    const int aCount = aCurve->NbKnots();
    const double aFirstKnot = aCurve->Knot(1), aLastKnot = aCurve->Knot(aCount);
    const double aScale = (theLast - theFirst) / (aLastKnot - aFirstKnot);
    if (std::abs(aFirstKnot - theFirst) > myPrecision || std::abs(aScale - 1.0) > myPrecision)
    {
      TColStd_Array1OfReal aKnots(1, aCount);
      aCurve->Knots(aKnots);
      for (int anIndex = 1; anIndex <= aCount; ++anIndex)
        aKnots.SetValue(anIndex, (aKnots.Value(anIndex) - aFirstKnot) * aScale + theFirst);
      aCurve->SetKnots(aKnots);
    }
    aPcurve = new AcisGeom_ExpPcurve();
    aPcurve->Data = Bs2CurveDef(aCurve, theClosure);
    aPcurve->Surface = theSurface;
    if (theRecord)
      AppendInList(myEntities, aPcurve);
  }
  SetTransferResult(theCurve, aPcurve);
  return aPcurve;
}

quorvane::handle<AcisGeom_APoint> AcisData_QuorvaneToAcis::Pnt(const gp_Pnt& thePoint)
{
  const quorvane::handle<AcisGeom_APoint> aPoint = new AcisGeom_APoint();
  aPoint->SetPosition(thePoint.XYZ());
  AppendInList(myEntities, aPoint);
  return aPoint;
}
