#include "DxfData_MakeCurve.h"

#include "DxfData_TransferContext.h"
#include "DxfEnt_Line.h"

#include <BRep_Tool.hxx>
#include <GeomAPI.hxx>
#include <GeomConvert.hxx>
#include <Geom2d_CartesianPoint.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeExtend.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HSequenceOfReal.hxx>
#include <TColgp_HSequenceOfXYZ.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  const double THE_PI = 3.141592653589793;

  //! The curve under any number of trims.
  quorvane::handle<Standard_Transient> basisOf(const quorvane::handle<Standard_Transient>& theGeometry)
  {
    quorvane::handle<Standard_Transient> aBasis = theGeometry;
    for (;;)
    {
      if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aBasis))
        aBasis = aTrimmed->BasisCurve();
      else if (const quorvane::handle<Geom2d_TrimmedCurve> aTrimmed2d = quorvane::handle<Geom2d_TrimmedCurve>::DownCast(aBasis))
        aBasis = aTrimmed2d->BasisCurve();
      else
        return aBasis;
    }
  }

  //! The parameter range of a trimmed 3D curve, else [0, 2 pi].
  void rangeOf(const quorvane::handle<Standard_Transient>& theGeometry, double& theFirst, double& theLast)
  {
    theFirst = 0.0;
    theLast = 2.0 * THE_PI;
    if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(theGeometry))
    {
      theFirst = aTrimmed->FirstParameter();
      theLast = aTrimmed->LastParameter();
    }
  }
}

quorvane::handle<DxfSection_Object> DxfData_MakeCurve::TranslateShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                                      const TopoDS_Shape& theShape)
{
  if (theShape.IsNull())
    return nullptr;
  if (theShape.ShapeType() == TopAbs_VERTEX)
  {
    const quorvane::handle<DxfEnt_Point> aPoint = new DxfEnt_Point();
    aPoint->PointLocation = BRep_Tool::Pnt(TopoDS::Vertex(theShape)).XYZ();
    theContext->SetTransferResult(theShape, aPoint);
    return aPoint;
  }
  if (theShape.ShapeType() != TopAbs_EDGE)
    return nullptr;
  double aFirst = 0.0, aLast = 0.0;
  quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(TopoDS::Edge(theShape), aFirst, aLast);
  if (aCurve.IsNull())
  {
    theContext->StatusWord = ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    theContext->AddFail(theShape, "Edge has no 3d Curve");
    return nullptr;
  }
  if (aCurve->FirstParameter() < aFirst - 1e-7 || aCurve->LastParameter() > aLast + 1e-7)
  {
    if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aCurve))
      aCurve = aTrimmed->BasisCurve();
    if (aCurve->IsPeriodic())
      aCurve = new Geom_TrimmedCurve(aCurve, aFirst, aLast);
    else
      aCurve = new Geom_TrimmedCurve(aCurve, std::max(aFirst, aCurve->FirstParameter()), std::min(aLast, aCurve->LastParameter()));
  }
  const quorvane::handle<DxfSection_Object> aRecord = TranslateGeometry(theContext, aCurve);
  theContext->EndShape(theShape, aRecord);
  return aRecord;
}

quorvane::handle<DxfSection_Object> DxfData_MakeCurve::TranslateGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                                         const quorvane::handle<Standard_Transient>& theGeometry)
{
  if (theGeometry.IsNull()
      || !(theGeometry->IsKind(QRV_TYPE(Geom_Curve)) || theGeometry->IsKind(QRV_TYPE(Geom_CartesianPoint))
           || theGeometry->IsKind(QRV_TYPE(Geom2d_Curve)) || theGeometry->IsKind(QRV_TYPE(Geom2d_CartesianPoint))))
    return nullptr;
  const bool is2d = theGeometry->IsKind(QRV_TYPE(Geom2d_Geometry));
  const quorvane::handle<Standard_Transient> aBasis = basisOf(theGeometry);
  quorvane::handle<DxfSection_Object> aRecord;
  if (aBasis->IsKind(QRV_TYPE(Geom_Line)) || aBasis->IsKind(QRV_TYPE(Geom2d_Line)))
    aRecord = GetLine(theGeometry, is2d);
  else if (aBasis->IsKind(QRV_TYPE(Geom_Circle)))
    aRecord = GetCircle(theGeometry, is2d);
  else if (aBasis->IsKind(QRV_TYPE(Geom_Ellipse)))
    aRecord = GetEllipse(theGeometry, is2d);
  else if (aBasis->IsKind(QRV_TYPE(Geom_CartesianPoint)))
    aRecord = GetPoint(theGeometry, is2d);
  else if (const quorvane::handle<Geom2d_CartesianPoint> aPoint2d = quorvane::handle<Geom2d_CartesianPoint>::DownCast(aBasis))
  {
    // A point of the plane is a POINT at z = 0.
    const quorvane::handle<DxfEnt_Point> aPoint = new DxfEnt_Point();
    aPoint->PointLocation = gp_XYZ(aPoint2d->X(), aPoint2d->Y(), 0.0);
    aRecord = aPoint;
  }
  else
    aRecord = GetSpline(theGeometry, is2d);
  if (!theContext->GeometryMap.Contains(theGeometry))
    theContext->GeometryMap.Add(theGeometry, aRecord);
  if (aRecord.IsNull())
    theContext->StatusWord = ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
  return aRecord;
}

quorvane::handle<DxfSection_Object> DxfData_MakeCurve::GetLine(const quorvane::handle<Standard_Transient>& theGeometry,
                                                               const bool theIs2d) const
{
  if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(theGeometry))
  {
    const quorvane::handle<DxfEnt_Line> aLine = new DxfEnt_Line();
    aLine->StartPoint = aTrimmed->StartPoint().XYZ();
    aLine->EndPoint = aTrimmed->EndPoint().XYZ();
    return aLine;
  }
  if (const quorvane::handle<Geom2d_TrimmedCurve> aTrimmed = quorvane::handle<Geom2d_TrimmedCurve>::DownCast(theGeometry))
  {
    const quorvane::handle<DxfEnt_Line> aLine = new DxfEnt_Line();
    aLine->StartPoint = gp_XYZ(aTrimmed->StartPoint().X(), aTrimmed->StartPoint().Y(), 0.0);
    aLine->EndPoint = gp_XYZ(aTrimmed->EndPoint().X(), aTrimmed->EndPoint().Y(), 0.0);
    return aLine;
  }
  const quorvane::handle<DxfEnt_XLine> anXLine = new DxfEnt_XLine();
  if (theIs2d)
  {
    const quorvane::handle<Geom2d_Line> aLine = quorvane::handle<Geom2d_Line>::DownCast(theGeometry);
    if (aLine.IsNull())
      return nullptr;
    anXLine->FirstPoint = gp_XYZ(aLine->Location().X(), aLine->Location().Y(), 0.0);
    anXLine->UnitDirection = gp_XYZ(aLine->Direction().X(), aLine->Direction().Y(), 0.0).Normalized();
    return anXLine;
  }
  const quorvane::handle<Geom_Line> aLine = quorvane::handle<Geom_Line>::DownCast(theGeometry);
  if (aLine.IsNull())
    return nullptr;
  anXLine->FirstPoint = aLine->Position().Location().XYZ();
  anXLine->UnitDirection = aLine->Position().Direction().XYZ();
  return anXLine;
}

quorvane::handle<DxfSection_Object> DxfData_MakeCurve::GetCircle(const quorvane::handle<Standard_Transient>& theGeometry,
                                                                 const bool) const
{
  double aStart = 0.0, anEnd = 0.0;
  rangeOf(theGeometry, aStart, anEnd);
  const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(basisOf(theGeometry));
  if (aCircle.IsNull())
    return nullptr;
  const gp_Dir aNormal = aCircle->Position().Direction();
  gp_Pnt aCentre = aCircle->Position().Location();
  const gp_Mat anAxes = DxfData::WCSToECS(aNormal, aCentre);
  const gp_Dir anEntityX(anAxes.Column(1));
  const double anOffset = anEntityX.AngleWithRef(aCircle->Position().XDirection(), aNormal);
  const bool isTrimmed = theGeometry->IsKind(QRV_TYPE(Geom_TrimmedCurve));
  const quorvane::handle<DxfEnt_Circle> aRecord = isTrimmed ? new DxfEnt_Arc() : new DxfEnt_Circle();
  aRecord->CenterPoint = aCentre.XYZ();
  aRecord->Radius = aCircle->Radius();
  aRecord->ExtrusionDir = aNormal.XYZ();
  if (const quorvane::handle<DxfEnt_Arc> anArc = quorvane::handle<DxfEnt_Arc>::DownCast(aRecord))
  {
    anArc->StartAngle = (anOffset + aStart) * 180.0 / THE_PI;
    anArc->EndAngle = (anOffset + anEnd) * 180.0 / THE_PI;
  }
  return aRecord;
}

quorvane::handle<DxfSection_Object> DxfData_MakeCurve::GetEllipse(const quorvane::handle<Standard_Transient>& theGeometry,
                                                                  const bool) const
{
  double aStart = 0.0, anEnd = 0.0;
  rangeOf(theGeometry, aStart, anEnd);
  const quorvane::handle<Geom_Ellipse> anEllipse = quorvane::handle<Geom_Ellipse>::DownCast(basisOf(theGeometry));
  if (anEllipse.IsNull() || anEllipse->MajorRadius() <= 0.0)
    return nullptr;
  const quorvane::handle<DxfEnt_Ellipse> aRecord = new DxfEnt_Ellipse();
  const gp_Pnt aCentre = anEllipse->Position().Location();
  aRecord->CenterPoint = aCentre.XYZ();
  aRecord->MajorAxis = anEllipse->Value(0.0).XYZ() - aCentre.XYZ();
  aRecord->ExtrusionDir = anEllipse->Position().Direction().XYZ();
  aRecord->Ratio = anEllipse->MinorRadius() / anEllipse->MajorRadius();
  aRecord->StartParameter = aStart;
  aRecord->EndParameter = anEnd;
  return aRecord;
}

quorvane::handle<DxfSection_Object> DxfData_MakeCurve::GetPoint(const quorvane::handle<Standard_Transient>& theGeometry,
                                                                const bool) const
{
  const quorvane::handle<Geom_CartesianPoint> aPoint = quorvane::handle<Geom_CartesianPoint>::DownCast(theGeometry);
  if (aPoint.IsNull())
    return nullptr;
  const quorvane::handle<DxfEnt_Point> aRecord = new DxfEnt_Point();
  aRecord->PointLocation = aPoint->Pnt().XYZ();
  return aRecord;
}

quorvane::handle<DxfSection_Object> DxfData_MakeCurve::GetSpline(const quorvane::handle<Standard_Transient>& theGeometry,
                                                                 const bool theIs2d) const
{
  try
  {
    quorvane::handle<Geom_Curve> aCurve;
    int aFlags = 0;
    if (theIs2d)
    {
      const quorvane::handle<Geom2d_Curve> aCurve2d = quorvane::handle<Geom2d_Curve>::DownCast(theGeometry);
      if (aCurve2d.IsNull())
        return nullptr;
      aCurve = GeomAPI::To3d(aCurve2d, gp_Pln());
      aFlags = 8;
    }
    else
      aCurve = quorvane::handle<Geom_Curve>::DownCast(theGeometry);
    if (aCurve.IsNull())
      return nullptr;
    quorvane::handle<Geom_BSplineCurve> aSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(aCurve);
    if (aSpline.IsNull())
      aSpline = GeomConvert::CurveToBSplineCurve(aCurve, Convert_TgtThetaOver2);
    if (aSpline.IsNull())
      return nullptr;
    if (aSpline->IsClosed())
      aFlags |= 1;
    if (aSpline->IsPeriodic())
    {
      // The caller's curve stays as it is.
      if (aSpline == theGeometry)
        aSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(aSpline->Copy());
      aSpline->SetNotPeriodic();
      aFlags |= 2;
    }
    const quorvane::handle<DxfEnt_Spline> aRecord = new DxfEnt_Spline();
    aRecord->SplineCurveDegree = aSpline->Degree();
    const TColStd_Array1OfReal& aKnots = aSpline->KnotSequence();
    aRecord->Knots = new TColStd_HSequenceOfReal();
    for (int anIndex = aKnots.Lower(); anIndex <= aKnots.Upper(); ++anIndex)
      aRecord->Knots->Append(aKnots(anIndex));
    aRecord->KnotsNumber = aRecord->Knots->Length();
    aRecord->ControlPoints = new TColgp_HSequenceOfXYZ();
    for (int anIndex = 1; anIndex <= aSpline->NbPoles(); ++anIndex)
      aRecord->ControlPoints->Append(aSpline->Pole(anIndex).XYZ());
    aRecord->ControlPointsNumber = aSpline->NbPoles();
    if (aSpline->IsRational())
    {
      aRecord->Weights = new TColStd_HSequenceOfReal();
      for (int anIndex = 1; anIndex <= aSpline->NbPoles(); ++anIndex)
        aRecord->Weights->Append(aSpline->Weight(anIndex));
      aFlags |= 4;
    }
    aRecord->SplineFlag = aFlags;
    return aRecord;
  }
  catch (const Standard_Failure&)
  {
    return nullptr;
  }
}
