#include "DxfData_TranslateCurve.h"

#include "DxfEnt_Line.h"

#include <BSplCLib.hxx>
#include <GC_MakeCircle.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeAnalysis.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <cmath>
#include <optional>

namespace
{
  constexpr double THE_PI = 3.141592653589793;
  constexpr double THE_2PI = 6.283185307179586;

  quorvane::handle<TColStd_HSequenceOfTransient> listOf(const quorvane::handle<Standard_Transient>& theItem)
  {
    const quorvane::handle<TColStd_HSequenceOfTransient> aList = new TColStd_HSequenceOfTransient();
    aList->Append(theItem);
    return aList;
  }

  //! Thickness and extrusion of the records that have them.
  template <typename Record>
  bool thickOf(const quorvane::handle<DxfSection_Object>& theRecord, double& theThickness, gp_XYZ& theExtrusion)
  {
    const quorvane::handle<Record> aRecord = quorvane::handle<Record>::DownCast(theRecord);
    if (aRecord.IsNull())
      return false;
    theThickness = aRecord->Thickness;
    theExtrusion = aRecord->ExtrusionDir;
    return true;
  }

  //! Poles, weights, knots and multiplicities of a B-spline being made.
  struct SplineData
  {
    TColgp_Array1OfPnt Poles;
    std::optional<TColStd_Array1OfReal> Weights;
    TColStd_Array1OfReal Knots;
    TColStd_Array1OfInteger Mults;
  };

  //! Brings interior knots above theDegree down to it; false when a removal fails.
  bool reduceMultiplicities(SplineData& theData, const int theDegree, const bool isPeriodic)
  {
    for (int anIndex = 2; anIndex < theData.Knots.Length(); ++anIndex)
    {
      const int aMult = theData.Mults(anIndex);
      if (aMult <= theDegree)
        continue;
      const int aRemoved = aMult - theDegree;
      TColgp_Array1OfPnt aPoles(1, theData.Poles.Length() - aRemoved);
      std::optional<TColStd_Array1OfReal> aWeights;
      if (theData.Weights)
        aWeights.emplace(1, aPoles.Length());
      TColStd_Array1OfReal aKnots(1, theData.Knots.Length());
      TColStd_Array1OfInteger aMults(1, theData.Knots.Length());
      if (!BSplCLib::RemoveKnot(anIndex, theDegree, theDegree, isPeriodic, theData.Poles,
                                theData.Weights ? &*theData.Weights : nullptr, theData.Knots, theData.Mults, aPoles,
                                aWeights ? &*aWeights : nullptr, aKnots, aMults, 1e-7))
        return false;
      theData.Poles = aPoles;
      theData.Weights = aWeights;
      theData.Knots = aKnots;
      theData.Mults = aMults;
    }
    return true;
  }
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateCurve::MakeGeometry(
  const quorvane::handle<DxfData_TransferContext>& theContext, const quorvane::handle<DxfSection_Object>& theRecord,
  double& theThickness, gp_Dir& theExtrusion)
{
  theContext->StatusWord = 0;
  quorvane::handle<TColStd_HSequenceOfTransient> aResult;
  theThickness = 0.0;
  theExtrusion = gp_Dir(0.0, 0.0, 1.0);
  const double aScale = theContext->UnitScale;
  double aThickness = 0.0;
  gp_XYZ anExtrusion(0.0, 0.0, 1.0);
  if (thickOf<DxfEnt_Circle>(theRecord, aThickness, anExtrusion) || thickOf<DxfEnt_Line>(theRecord, aThickness, anExtrusion)
      || thickOf<DxfEnt_Point>(theRecord, aThickness, anExtrusion))
  {
    theThickness = aThickness * aScale;
    theExtrusion = ExtrusionOf(theContext, theRecord, anExtrusion);
  }
  else if (const quorvane::handle<DxfEnt_Ellipse> anEllipse = quorvane::handle<DxfEnt_Ellipse>::DownCast(theRecord))
    ExtrusionOf(theContext, theRecord, anEllipse->ExtrusionDir);
  if (const quorvane::handle<Standard_Transient>* aKnown = theContext->GeometryMap.Seek(theRecord))
    return quorvane::handle<TColStd_HSequenceOfTransient>::DownCast(*aKnown);
  try
  {
    QRV_CATCH_SIGNALS
    if (const quorvane::handle<DxfEnt_Circle> aCircle = quorvane::handle<DxfEnt_Circle>::DownCast(theRecord))
      aResult = MakeCircle(aCircle, aScale);
    else if (const quorvane::handle<DxfEnt_Line> aLine = quorvane::handle<DxfEnt_Line>::DownCast(theRecord))
      aResult = MakeLine(aLine, aScale);
    else if (const quorvane::handle<DxfEnt_XLine> anXLine = quorvane::handle<DxfEnt_XLine>::DownCast(theRecord))
      aResult = MakeXLine(anXLine, aScale);
    else if (const quorvane::handle<DxfEnt_Ray> aRay = quorvane::handle<DxfEnt_Ray>::DownCast(theRecord))
      aResult = MakeRay(aRay, aScale);
    else if (const quorvane::handle<DxfEnt_Ellipse> anEllipse = quorvane::handle<DxfEnt_Ellipse>::DownCast(theRecord))
      aResult = MakeEllipse(anEllipse, aScale);
    else if (const quorvane::handle<DxfEnt_Spline> aSpline = quorvane::handle<DxfEnt_Spline>::DownCast(theRecord))
      aResult = MakeSpline(aSpline, aScale);
    else if (const quorvane::handle<DxfEnt_Point> aPoint = quorvane::handle<DxfEnt_Point>::DownCast(theRecord))
      aResult = listOf(new Geom_CartesianPoint(gp_Pnt(aPoint->PointLocation * aScale)));
  }
  catch (const Standard_Failure&)
  {
    theContext->AddFail(theRecord, "Exception is raised in the createtion of geometry");
    theContext->AddStatus(ShapeExtend_FAIL1);
    theContext->GeometryMap.Add(theRecord, aResult);
    return aResult;
  }
  if (!aResult.IsNull() && !aResult->IsEmpty())
  {
    const quorvane::handle<DxfSection_Entity> anEntity = quorvane::handle<DxfSection_Entity>::DownCast(theRecord);
    if (!anEntity.IsNull() && std::abs(anEntity->Elevation0) > 1e-7)
    {
      const gp_Vec aShift(0.0, 0.0, anEntity->Elevation0 * aScale);
      for (int anIndex = 1; anIndex <= aResult->Length(); ++anIndex)
        if (const quorvane::handle<Geom_Geometry> aGeometry = quorvane::handle<Geom_Geometry>::DownCast(aResult->Value(anIndex)))
          aGeometry->Translate(aShift);
    }
    theContext->AddStatus(ShapeExtend_DONE1);
  }
  else
  {
    theContext->AddFail(theRecord, "Geometry are not translated");
    theContext->AddStatus(ShapeExtend_FAIL1);
  }
  theContext->GeometryMap.Add(theRecord, aResult);
  return aResult;
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateCurve::MakeCircle(const quorvane::handle<DxfEnt_Circle>& theCircle,
                                                                                 const double theScale)
{
  gp_Pnt aCentre(theCircle->CenterPoint * theScale);
  const gp_Dir aNormal = SafeDirection(theCircle->ExtrusionDir);
  const gp_Mat anAxes = DxfData::ECSToWCS(aNormal, aCentre);
  const double aRadius = theCircle->Radius * theScale;
  if (!(aRadius >= 1e-6))
    return nullptr;
  const gp_Ax2 aPlacement(aCentre, aNormal, gp_Dir(anAxes.Column(1)));
  quorvane::handle<Geom_Curve> aCurve = GC_MakeCircle(aPlacement, aRadius).Value();
  if (const quorvane::handle<DxfEnt_Arc> anArc = quorvane::handle<DxfEnt_Arc>::DownCast(theCircle))
  {
    const double anA1 = anArc->StartAngle / 180.0 * THE_PI;
    const double anA2 = anArc->EndAngle / 180.0 * THE_PI;
    const double aShift = ShapeAnalysis::AdjustToPeriod(anA1, 0.0, THE_2PI);
    const double anU1 = anA1 + aShift, anU2 = anA2 + aShift;
    double aSweep = anU2 - anU1;
    // Angles of any size: bring the sweep into (0, 2 pi] by whole turns.
    if (std::isfinite(aSweep))
    {
      aSweep -= THE_2PI * std::floor(aSweep / THE_2PI);
      if (aSweep > THE_2PI + 1e-7)
        aSweep -= THE_2PI;
    }
    if (aSweep > 1e-7)
      aCurve = new Geom_TrimmedCurve(aCurve, anU1, anU1 + aSweep, Standard_True, Standard_True);
  }
  return listOf(aCurve);
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateCurve::MakeLine(const quorvane::handle<DxfEnt_Line>& theLine,
                                                                               const double theScale)
{
  const gp_Pnt aP1(theLine->StartPoint * theScale), aP2(theLine->EndPoint * theScale);
  if (!(aP1.Distance(aP2) > 1e-6))
    return nullptr;
  return listOf(GC_MakeSegment(aP1, aP2).Value());
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateCurve::MakeXLine(const quorvane::handle<DxfEnt_XLine>& theLine,
                                                                                const double theScale)
{
  return listOf(new Geom_Line(gp_Pnt(theLine->FirstPoint * theScale), gp_Dir(theLine->UnitDirection)));
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateCurve::MakeRay(const quorvane::handle<DxfEnt_Ray>& theRay,
                                                                              const double theScale)
{
  const gp_Pnt aStart(theRay->StartPoint * theScale);
  const gp_Lin aLine(aStart, gp_Dir(theRay->UnitDirection));
  return listOf(GC_MakeSegment(aLine, 0.0, 2e+100).Value());
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateCurve::MakeEllipse(const quorvane::handle<DxfEnt_Ellipse>& theEllipse,
                                                                                  const double theScale)
{
  const gp_Dir aNormal = SafeDirection(theEllipse->ExtrusionDir);
  double aSweep = std::abs(theEllipse->EndParameter - theEllipse->StartParameter);
  if (std::isfinite(aSweep) && aSweep >= THE_2PI)
    aSweep -= THE_2PI * std::floor(aSweep / THE_2PI);
  const gp_XYZ aMajor = theEllipse->MajorAxis * theScale;
  const double aMajorRadius = aMajor.Modulus();
  const gp_Pnt aCentre(theEllipse->CenterPoint * theScale);
  const gp_Ax2 aPlacement(aCentre, aNormal, gp_Dir(aMajor));
  const double aMinorRadius = theEllipse->Ratio * aMajorRadius;
  if (!(aMajorRadius >= aMinorRadius) || !(aMinorRadius >= 0.0))
    return nullptr;
  quorvane::handle<Geom_Curve> aCurve = new Geom_Ellipse(aPlacement, aMajorRadius, aMinorRadius);
  if (aSweep > 1e-7)
    aCurve = new Geom_TrimmedCurve(aCurve, theEllipse->StartParameter, theEllipse->EndParameter, Standard_True, Standard_True);
  return listOf(aCurve);
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateCurve::MakeSpline(const quorvane::handle<DxfEnt_Spline>& theSpline,
                                                                                 const double theScale)
{
  if (theSpline->Knots.IsNull() || theSpline->Knots->IsEmpty() || theSpline->ControlPoints.IsNull()
      || theSpline->ControlPoints->IsEmpty())
    return nullptr;
  const int aDegree = theSpline->SplineCurveDegree;
  const int aFlag = theSpline->SplineFlag;
  const int aNbKnots = theSpline->Knots->Length();
  const int aNbPoints = theSpline->ControlPoints->Length();
  if (aDegree < 1 || aDegree > Geom_BSplineCurve::MaxDegree())
    return nullptr;
  TColStd_Array1OfReal aFlat(1, aNbKnots);
  for (int anIndex = 1; anIndex <= aNbKnots; ++anIndex)
    aFlat(anIndex) = theSpline->Knots->Value(anIndex);
  const int aNbDistinct = BSplCLib::KnotsLength(aFlat, Standard_False);
  SplineData aData{ TColgp_Array1OfPnt(), std::nullopt, TColStd_Array1OfReal(1, aNbDistinct), TColStd_Array1OfInteger(1, aNbDistinct) };
  BSplCLib::Knots(aFlat, aData.Knots, aData.Mults, Standard_False);
  int aNbPoles = aNbPoints;
  bool isPeriodic = false;
  if (aNbKnots >= aDegree + aNbPoints + 1)
    isPeriodic = false;
  else if (aNbKnots == aNbPoints || aNbKnots == aNbPoints + 1)
  {
    isPeriodic = true;
    aNbPoles = aNbKnots == aNbPoints ? aNbPoints - 1 : aNbPoints;
    const int anEnd = std::max(aData.Mults(1), aData.Mults(aNbDistinct));
    aData.Mults(1) = aData.Mults(aNbDistinct) = anEnd;
    int aSum = 0;
    for (int anIndex = 1; anIndex < aNbDistinct; ++anIndex)
      aSum += aData.Mults(anIndex);
    if (aNbPoles != aSum || aNbPoles < 1)
      return nullptr;
  }
  else
    return nullptr;
  aData.Poles.Resize(1, aNbPoles, Standard_False);
  for (int anIndex = 1; anIndex <= aNbPoles; ++anIndex)
    aData.Poles(anIndex) = gp_Pnt(theSpline->ControlPoints->Value(anIndex) * theScale);
  if ((aFlag & 4) != 0 && !theSpline->Weights.IsNull() && !theSpline->Weights->IsEmpty())
  {
    aData.Weights.emplace(1, aNbPoles);
    for (int anIndex = 1; anIndex <= aNbPoles; ++anIndex)
      aData.Weights->SetValue(anIndex, theSpline->Weights->Value(anIndex));
  }
  if (aNbDistinct >= 3 && !reduceMultiplicities(aData, aDegree, isPeriodic))
    return nullptr;
  const quorvane::handle<Geom_BSplineCurve> aCurve =
    aData.Weights ? new Geom_BSplineCurve(aData.Poles, *aData.Weights, aData.Knots, aData.Mults, aDegree, isPeriodic, Standard_True)
                  : new Geom_BSplineCurve(aData.Poles, aData.Knots, aData.Mults, aDegree, isPeriodic);
  if ((aFlag & 2) != 0 && !aCurve->IsPeriodic())
  {
    aCurve->SetPeriodic();
    if (aCurve->IsPeriodic())
      aCurve->RemoveKnot(1, 1, 1e-7);
  }
  if (aCurve->NbPoles() < 2)
    return nullptr;
  return listOf(aCurve);
}
