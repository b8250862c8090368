#include "DxfData_TranslatePolyline.h"

#include "DxfEnt_Polyline.h"

#include <GC_MakeArcOfCircle.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Curve.hxx>

#include <cmath>

namespace
{
  constexpr double THE_PI = 3.141592653589793;

  //! Every item of theItems moved by theTrsf, appended to theList.
  void appendTransformed(const quorvane::handle<TColStd_HSequenceOfTransient>& theList,
                         const NCollection_Sequence<quorvane::handle<Geom_Geometry>>& theItems, const gp_Trsf* theTrsf)
  {
    for (const quorvane::handle<Geom_Geometry>& anItem : theItems)
      theList->Append(theTrsf == nullptr ? anItem : anItem->Transformed(*theTrsf));
  }
}

quorvane::handle<Geom_Curve> DxfData_TranslatePolyline::BulgeCurve(const gp_Pnt& theP1, const gp_Pnt& theP2, const double theBulge)
{
  if (!(std::abs(theBulge) > 1e-6))
    return GC_MakeSegment(theP1, theP2).Value();
  gp_XYZ anO = theP2.XYZ() - theP1.XYZ();
  if (theBulge < 0.0)
    anO.Reverse();
  const double anAngle = 4.0 * std::atan(std::abs(theBulge));
  const double aHalf = anAngle / 2.0;
  double aT = 1.0;
  if (std::abs(anAngle - THE_PI) >= 1e-6)
    aT = anAngle <= THE_PI ? 1.0 / std::abs(std::sin(aHalf)) - 1.0 / std::abs(std::tan(aHalf))
                           : 1.0 / std::abs(std::sin(aHalf)) + 1.0 / std::abs(std::tan(aHalf));
  const gp_XYZ aMiddle = (theP1.XYZ() + theP2.XYZ()) / 2.0 + gp_XYZ(anO.Y(), -anO.X(), 0.0) * (aT / 2.0);
  return GC_MakeArcOfCircle(theP1, gp_Pnt(aMiddle.X(), aMiddle.Y(), theP1.Z()), theP2).Value();
}

quorvane::handle<Geom_Curve> DxfData_TranslatePolyline::GetCurve(const quorvane::handle<DxfEnt_Vertex>& theVertex1,
                                                                 const quorvane::handle<DxfEnt_Vertex>& theVertex2,
                                                                 const double theScale)
{
  return BulgeCurve(gp_Pnt(theVertex1->LocationPoint * theScale), gp_Pnt(theVertex2->LocationPoint * theScale), theVertex1->Bulge);
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslatePolyline::MakeGeometry(
  const quorvane::handle<DxfData_TransferContext>& theContext, const quorvane::handle<DxfSection_Object>& theRecord,
  double& theThickness, gp_Dir& theExtrusion)
{
  theContext->StatusWord = 0;
  const quorvane::handle<TColStd_HSequenceOfTransient> aResult = new TColStd_HSequenceOfTransient();
  const quorvane::handle<DxfEnt_Polyline> aPolyline = quorvane::handle<DxfEnt_Polyline>::DownCast(theRecord);
  if (aPolyline.IsNull())
  {
    theContext->AddStatus(ShapeExtend_FAIL1);
    return aResult;
  }
  const double aScale = theContext->UnitScale;
  theThickness = aPolyline->Thickness * aScale;
  theExtrusion = ExtrusionOf(theContext, theRecord, aPolyline->ExtrusionDir);
  if (const quorvane::handle<Standard_Transient>* aKnown = theContext->GeometryMap.Seek(theRecord))
    return quorvane::handle<TColStd_HSequenceOfTransient>::DownCast(*aKnown);
  NCollection_Sequence<quorvane::handle<DxfEnt_Vertex>> aVertices;
  for (int anIndex = 1; !aPolyline->Objects.IsNull() && anIndex <= aPolyline->Objects->Length(); ++anIndex)
    if (const quorvane::handle<DxfEnt_Vertex> aVertex = quorvane::handle<DxfEnt_Vertex>::DownCast(aPolyline->Objects->Value(anIndex)))
      aVertices.Append(aVertex);
  const int aFlag = aPolyline->PolylineFlag;
  if (aVertices.IsEmpty())
    theContext->AddFail(theRecord, "Vertices in the Polyline are absent");
  else if ((aFlag & (16 | 64)) != 0)
    theContext->AddFail(theRecord, "Polygon and polyface meshes are not translated");
  else
  {
    NCollection_Sequence<quorvane::handle<Geom_Geometry>> aChain;
    quorvane::handle<Geom_CartesianPoint> aLonePoint;
    for (int anIndex = 1; anIndex < aVertices.Length(); ++anIndex)
    {
      const gp_Pnt aP1(aVertices(anIndex)->LocationPoint * aScale), aP2(aVertices(anIndex + 1)->LocationPoint * aScale);
      if (aP1.Distance(aP2) <= 1e-7)
        aLonePoint = new Geom_CartesianPoint(aP1);
      else
        aChain.Append(GetCurve(aVertices(anIndex), aVertices(anIndex + 1), aScale));
    }
    if (aChain.IsEmpty() && !aLonePoint.IsNull())
      aChain.Append(aLonePoint);
    else if ((aFlag & 1) != 0 && aVertices.Length() > 1
             && gp_Pnt(aVertices.Last()->LocationPoint * aScale).Distance(gp_Pnt(aVertices.First()->LocationPoint * aScale)) > 1e-7)
      aChain.Append(GetCurve(aVertices.Last(), aVertices.First(), aScale));
    const bool isInWorld = (aFlag & 8) != 0
                           || (aPolyline->Elevation.Z() * aScale == 0.0 && (aPolyline->ExtrusionDir - gp_XYZ(0, 0, 1)).Modulus() <= 1e-12);
    const gp_Trsf anEcs = DxfData::ECSToWCS(theExtrusion);
    appendTransformed(aResult, aChain, isInWorld ? nullptr : &anEcs);
  }
  if (!aResult->IsEmpty())
    theContext->AddStatus(ShapeExtend_DONE1);
  else
  {
    if (!aVertices.IsEmpty() && (aFlag & (16 | 64)) == 0)
      theContext->AddFail(theRecord, "Geometry are not translated");
    theContext->AddStatus(ShapeExtend_FAIL1);
  }
  theContext->GeometryMap.Add(theRecord, aResult);
  return aResult;
}

TopoDS_Shape DxfData_TranslatePolyline::MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                  const quorvane::handle<DxfSection_Object>& theRecord)
{
  const TopoDS_Shape aResult = DxfData_TranslateObject::MakeShape(theContext, theRecord);
  theContext->AddStatus(ShapeExtend_DONE2);
  return aResult;
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateLWPolyline::MakeGeometry(
  const quorvane::handle<DxfData_TransferContext>& theContext, const quorvane::handle<DxfSection_Object>& theRecord,
  double& theThickness, gp_Dir& theExtrusion)
{
  theContext->StatusWord = 0;
  const quorvane::handle<DxfEnt_LWPolyline> aPolyline = quorvane::handle<DxfEnt_LWPolyline>::DownCast(theRecord);
  if (aPolyline.IsNull())
  {
    theContext->AddStatus(ShapeExtend_FAIL1);
    return nullptr;
  }
  if (aPolyline->Vertices.IsNull())
  {
    theContext->AddFail(theRecord, "Vertices are missing");
    theContext->AddStatus(ShapeExtend_FAIL1);
    return nullptr;
  }
  const double aScale = theContext->UnitScale;
  theThickness = aPolyline->Thickness * aScale;
  theExtrusion = ExtrusionOf(theContext, theRecord, aPolyline->ExtrusionDir);
  if (const quorvane::handle<Standard_Transient>* aKnown = theContext->GeometryMap.Seek(theRecord))
    return quorvane::handle<TColStd_HSequenceOfTransient>::DownCast(*aKnown);
  const quorvane::handle<TColStd_HSequenceOfTransient> aResult = new TColStd_HSequenceOfTransient();
  const DxfEnt_HSequenceOfLWPolylineVertex& aVertices = *aPolyline->Vertices;
  const int aNb = aVertices.Length();
  const int aNbPairs = (aPolyline->PolylineFlag & 1) != 0 ? aNb : aNb - 1;
  NCollection_Sequence<quorvane::handle<Geom_Geometry>> aCurves;
  for (int anIndex = 1; anIndex <= aNbPairs && aNb > 1; ++anIndex)
  {
    const quorvane::handle<DxfEnt_LWPolylineVertex>& aFirst = aVertices(anIndex);
    const quorvane::handle<DxfEnt_LWPolylineVertex>& aSecond = aVertices(anIndex % aNb + 1);
    const gp_Pnt aP1(aFirst->VertexCoordinates.X() * aScale, aFirst->VertexCoordinates.Y() * aScale, 0.0);
    const gp_Pnt aP2(aSecond->VertexCoordinates.X() * aScale, aSecond->VertexCoordinates.Y() * aScale, 0.0);
    if (aP1.SquareDistance(aP2) < 1e-7 * 1e-7)
      continue;
    aCurves.Append(DxfData_TranslatePolyline::BulgeCurve(aP1, aP2, aFirst->Bulge));
  }
  const double anElevation = aPolyline->Elevation * aScale;
  const gp_Trsf aPlacement = DxfData::ECSToWCS(theExtrusion, gp_Pnt(0.0, 0.0, anElevation), 0.0);
  const bool isInWorld = anElevation == 0.0 && theExtrusion.Angle(gp_Dir(0.0, 0.0, 1.0)) <= 1e-12;
  appendTransformed(aResult, aCurves, isInWorld ? nullptr : &aPlacement);
  theContext->StatusWord = 0;
  if (!aResult->IsEmpty())
    theContext->AddStatus(ShapeExtend_DONE1);
  else
  {
    theContext->AddFail(theRecord, "Geometry are not translated");
    theContext->AddStatus(ShapeExtend_FAIL1);
  }
  theContext->GeometryMap.Add(theRecord, aResult);
  return aResult;
}
