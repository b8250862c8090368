#include "DxfData_MakeFace.h"

#include "DxfData.h"
#include "DxfData_MakePolyline.h"
#include "DxfData_TransferContext.h"
#include "DxfEnt_Body.h"
#include "DxfSat_MakeBody.h"
#include "DxfEnt_Line.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Interface_Static.hxx>
#include <ShapeExtend.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <vector>

namespace
{
  //! The write deflection of theFace: the deflection factor times its
  //! largest extent.
  double deflectionOf(const TopoDS_Face& theFace)
  {
    Bnd_Box aBox;
    BRepBndLib::Add(theFace, aBox, Standard_False);
    if (aBox.IsVoid() || aBox.IsOpen())
      return 0.0;
    double aXMin, aYMin, aZMin, aXMax, aYMax, aZMax;
    aBox.Get(aXMin, aYMin, aZMin, aXMax, aYMax, aZMax);
    return Interface_Static::RVal("write.dxf.deflection.factor")
           * std::max(aXMax - aXMin, std::max(aYMax - aYMin, aZMax - aZMin));
  }

  //! The corners of a face of one wire of three or four straight edges,
  //! in the wire's order; empty for any other face.
  std::vector<gp_Pnt> cornersOf(const TopoDS_Face& theFace)
  {
    std::vector<gp_Pnt> aCorners;
    int aNbWires = 0;
    TopoDS_Wire aWire;
    for (TopExp_Explorer anExp(theFace, TopAbs_WIRE); anExp.More(); anExp.Next(), ++aNbWires)
      aWire = TopoDS::Wire(anExp.Current());
    if (aNbWires != 1)
      return {};
    int aNbEdges = 0;
    for (BRepTools_WireExplorer anEdges(aWire, theFace); anEdges.More(); anEdges.Next(), ++aNbEdges)
    {
      double aFirst = 0.0, aLast = 0.0;
      quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEdges.Current(), aFirst, aLast);
      if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aCurve))
        aCurve = aTrimmed->BasisCurve();
      if (aNbEdges >= 4 || aCurve.IsNull() || !aCurve->IsKind(QRV_TYPE(Geom_Line)) || anEdges.CurrentVertex().IsNull())
        return {};
      const gp_Pnt aPoint = BRep_Tool::Pnt(anEdges.CurrentVertex());
      for (const gp_Pnt& aCorner : aCorners)
        if (aCorner.Distance(aPoint) <= 1e-7)
          return {};
      aCorners.push_back(aPoint);
    }
    int aNbAll = 0;
    for (TopExp_Explorer anExp(aWire, TopAbs_EDGE); anExp.More(); anExp.Next())
      ++aNbAll;
    if (aNbEdges != aNbAll || aCorners.size() < 3)
      return {};
    return aCorners;
  }

  //! True when the face's surface stays within theTolerance of the
  //! bilinear patch of theCorners over its parameter bounds.
  bool followsPatch(const TopoDS_Face& theFace, const quorvane::handle<Geom_Surface>& theSurface, std::vector<gp_Pnt> theCorners,
                    const double theTolerance)
  {
    double aU1, aU2, aV1, aV2;
    BRepTools::UVBounds(theFace, aU1, aU2, aV1, aV2);
    const gp_Pnt aBounds[4] = { theSurface->Value(aU1, aV1), theSurface->Value(aU2, aV1), theSurface->Value(aU2, aV2),
                                theSurface->Value(aU1, aV2) };
    if (theCorners.size() == 3)
      theCorners.push_back(theCorners[2]);
    // The corner at (u1, v1) and the turn of the corners that matches the bounds.
    for (int aShift = 0; aShift < 4; ++aShift)
      for (const int aStep : { 1, 3 })
      {
        gp_Pnt aPatch[4];
        bool isMatch = true;
        for (int aCorner = 0; aCorner < 4 && isMatch; ++aCorner)
        {
          aPatch[aCorner] = theCorners[(aShift + aStep * aCorner) % 4];
          isMatch = aPatch[aCorner].Distance(aBounds[aCorner]) <= theTolerance;
        }
        if (!isMatch)
          continue;
        for (int anI = 0; anI <= 4; ++anI)
          for (int aJ = 0; aJ <= 4; ++aJ)
          {
            const double aS = anI / 4.0, aT = aJ / 4.0;
            const gp_XYZ aBilinear = (1 - aS) * (1 - aT) * aPatch[0].XYZ() + aS * (1 - aT) * aPatch[1].XYZ()
                                     + aS * aT * aPatch[2].XYZ() + (1 - aS) * aT * aPatch[3].XYZ();
            if (theSurface->Value(aU1 + aS * (aU2 - aU1), aV1 + aT * (aV2 - aV1)).XYZ().Subtracted(aBilinear).Modulus()
                > theTolerance)
              return false;
          }
        return true;
      }
    return false;
  }
}

quorvane::handle<DxfSection_Object> DxfData_MakeFace::TranslateGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                                        const quorvane::handle<Standard_Transient>& theGeometry)
{
  theContext->StatusWord = 0;
  const quorvane::handle<Geom_Surface> aSurface = quorvane::handle<Geom_Surface>::DownCast(theGeometry);
  if (aSurface.IsNull())
    return nullptr;
  BRepBuilderAPI_MakeFace aMaker(aSurface, 1e-7);
  if (!aMaker.IsDone())
  {
    theContext->StatusWord = ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return nullptr;
  }
  return TranslateShape(theContext, aMaker.Face());
}

quorvane::handle<DxfSection_Object> DxfData_MakeFace::TranslateShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                                     const TopoDS_Shape& theShape)
{
  theContext->StatusWord = 0;
  // Faces without surface (meshes) have no ACIS form: they are polyface
  // meshes whatever write.dxf.acis.mode says. A face the ACIS translation
  // cannot write whole goes out as plain entities too.
  quorvane::handle<DxfSection_Object> aRecord;
  const bool hasSurface =
    !theShape.IsNull() && theShape.ShapeType() == TopAbs_FACE && !BRep_Tool::Surface(TopoDS::Face(theShape)).IsNull();
  if (hasSurface && Interface_Static::IVal("write.dxf.acis.mode") != 0)
  {
    aRecord = DxfSat_MakeBody::Embed(theContext, theShape, new DxfEnt_Region());
    if (!aRecord.IsNull())
      return aRecord;
  }
  if (hasSurface)
    aRecord = quorvane::handle<DxfData_MakeObject>(new DxfData_MakeTrace())->TranslateShape(theContext, theShape);
  if (aRecord.IsNull())
    aRecord = quorvane::handle<DxfData_MakeObject>(new DxfData_MakePolyline())->TranslateShape(theContext, theShape);
  return aRecord;
}

quorvane::handle<DxfSection_Object> DxfData_MakeFace3d::TranslateShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                                       const TopoDS_Shape& theShape)
{
  if (theShape.IsNull() || theShape.ShapeType() != TopAbs_FACE)
    return nullptr;
  const TopoDS_Face& aFace = TopoDS::Face(theShape);
  const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(aFace);
  if (aSurface.IsNull() || !(aSurface->IsKind(QRV_TYPE(Geom_Plane)) || aSurface->IsKind(QRV_TYPE(Geom_BSplineSurface))))
    return nullptr;
  const std::vector<gp_Pnt> aCorners = cornersOf(aFace);
  quorvane::handle<DxfEnt_Face3d> aRecord;
  if (!aCorners.empty()
      && (aSurface->IsKind(QRV_TYPE(Geom_Plane)) || followsPatch(aFace, aSurface, aCorners, deflectionOf(aFace))))
  {
    aRecord = new DxfEnt_Face3d();
    aRecord->FirstCorner = aCorners[0].XYZ();
    aRecord->SecondCorner = aCorners[1].XYZ();
    aRecord->ThirdCorner = aCorners[2].XYZ();
    aRecord->FourthCorner = aCorners[aCorners.size() - 1].XYZ();
  }
  // A face its corners do not stand for is no failure yet: the face writer
  // goes on with a mesh, which reports when it cannot be made.
  if (aRecord.IsNull())
  {
    theContext->StatusWord = ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return nullptr;
  }
  theContext->SetTransferResult(theShape, aRecord);
  theContext->StatusWord = ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
  return aRecord;
}

quorvane::handle<DxfSection_Object> DxfData_MakeTrace::TranslateShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                                      const TopoDS_Shape& theShape)
{
  const quorvane::handle<DxfEnt_Face3d> aFace3d = quorvane::handle<DxfEnt_Face3d>::DownCast(
    quorvane::handle<DxfData_MakeObject>(new DxfData_MakeFace3d())->TranslateShape(theContext, theShape));
  if (aFace3d.IsNull())
    return nullptr;
  quorvane::handle<DxfSection_Object> aRecord = aFace3d;
  const quorvane::handle<Geom_Plane> aPlane = quorvane::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(TopoDS::Face(theShape)));
  if (!aPlane.IsNull())
  {
    const gp_Dir aNormal = aPlane->Position().Direction();
    const quorvane::handle<DxfEnt_Trace> aTrace = new DxfEnt_Trace();
    aTrace->ExtrusionDir = aNormal.XYZ();
    const gp_XYZ* const aFrom[4] = { &aFace3d->FirstCorner, &aFace3d->SecondCorner, &aFace3d->FourthCorner, &aFace3d->ThirdCorner };
    gp_XYZ* const aTo[4] = { &aTrace->FirstCorner, &aTrace->SecondCorner, &aTrace->ThirdCorner, &aTrace->FourthCorner };
    for (int aCorner = 0; aCorner < 4; ++aCorner)
    {
      gp_Pnt aPoint(*aFrom[aCorner]);
      DxfData::WCSToECS(aNormal, aPoint);
      *aTo[aCorner] = aPoint.XYZ();
    }
    aRecord = aTrace;
  }
  theContext->SetTransferResult(theShape, aRecord);
  theContext->StatusWord = ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
  return aRecord;
}
