// Net surfaces and vertex blends saved without a B-spline: plates through
// their curves, approximated as B-spline surfaces (offset for an offset
// vertex blend).

#include "AcisData_MakeCurve.h"
#include "AcisData_MakeSurface.h"

#include <AcisGeom_Analytic.h>
#include <AcisGeom_TextFields.h>
#include <AcisOther_BsData.h>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Tool.hxx>
#include <Adaptor3d_HCurveOnSurface.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAPI.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomPlate_BuildPlateSurface.hxx>
#include <GeomPlate_CurveConstraint.hxx>
#include <GeomPlate_MakeApprox.hxx>
#include <GeomPlate_PlateG0Criterion.hxx>
#include <GeomPlate_PointConstraint.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeAlgo.hxx>
#include <ShapeAlgo_AlgoContainer.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! The plate builder of nets and vertex blends: degree 4, 10 points per
  //! curve, 3 refinements.
  GeomPlate_BuildPlateSurface plateBuilder() { return GeomPlate_BuildPlateSurface(4, 10, 3, 1e-5, 1e-4, 0.01, 0.1, false); }

  //! The B-spline of a performed plate: within 1e-5 (9 spans of degree 8 at
  //! most, C1, the domain enlarged by a tenth), and within the larger of
  //! 1e-5 and ten times the plate's own error of its contour.
  quorvane::handle<Geom_BSplineSurface> approximated(const GeomPlate_BuildPlateSurface& thePlate)
  {
    TColgp_SequenceOfXY aContour2d;
    TColgp_SequenceOfXYZ aContour3d;
    thePlate.Disc2dContour(4, aContour2d);
    thePlate.Disc3dContour(4, 0, aContour3d);
    const GeomPlate_PlateG0Criterion aCriterion(aContour2d, aContour3d, std::max(1e-5, 10.0 * thePlate.G0Error()),
                                                AdvApp2Var_Absolute, AdvApp2Var_Regular);
    const GeomPlate_MakeApprox anApproximation(thePlate.Surface(), aCriterion, 1e-5, 9, 8, GeomAbs_C1, 1.1);
    return anApproximation.Surface();
  }

  //! theCurve over [theFirst, theLast] of theSurface's parameters, tangent
  //! to theSurface along it.
  quorvane::handle<GeomPlate_CurveConstraint> tangentTo(const quorvane::handle<Geom2d_Curve>& theCurve,
                                                         const double theFirst, const double theLast,
                                                         const quorvane::handle<Geom_Surface>& theSurface)
  {
    const quorvane::handle<Geom2dAdaptor_HCurve> aCurve = new Geom2dAdaptor_HCurve(theCurve, theFirst, theLast);
    const Adaptor3d_CurveOnSurface anOnSurface(aCurve, new GeomAdaptor_HSurface(theSurface));
    return new GeomPlate_CurveConstraint(new Adaptor3d_HCurveOnSurface(anOnSurface), 1, 5, 1e-5, 0.01, 0.1);
  }

  //! theCurve's basis when it is trimmed.
  quorvane::handle<Geom_Curve> basis(const quorvane::handle<Geom_Curve>& theCurve)
  {
    const auto aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(theCurve);
    return aTrimmed.IsNull() ? theCurve : aTrimmed->BasisCurve();
  }

  //! Reads a count of items that each take at least one field.
  bool count(AcisGeom_TextFields& theFields, int& theCount)
  {
    return theFields.Integer(theCount) && theCount >= 0 && static_cast<size_t>(theCount) <= theFields.Remaining();
  }
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::net(AcisGeom_TextFields& theFields, const size_t theEnd,
                                                         const quorvane::handle<AcisGeom_Surface>& theEntity)
{
  // The number of u curves and the curves, then the same for v.
  myUScale = myVScale = 1.0;
  AcisData_MakeCurve aCurves(*this);
  std::vector<quorvane::handle<AcisGeom_Curve>> aRecords[2];
  for (std::vector<quorvane::handle<AcisGeom_Curve>>& aDirection : aRecords)
  {
    int aCount = 0;
    if (!count(theFields, aCount))
      return nullptr;
    for (int anIndex = 0; anIndex < aCount; ++anIndex)
    {
      aDirection.push_back(aCurves.InlineCurve(theFields, theEnd));
      if (aDirection.back().IsNull())
        return nullptr;
    }
  }
  quorvane::handle<Geom_BSplineSurface> aResult;
  try
  {
    QRV_CATCH_SIGNALS
    GeomPlate_BuildPlateSurface aPlate = plateBuilder();
    int aCount = 0;
    gp_Pnt aPoint;
    gp_Vec aTangents[2];
    for (int aDirection = 0; aDirection < 2; ++aDirection)
      for (size_t anIndex = 0; anIndex < aRecords[aDirection].size(); ++anIndex)
      {
        const quorvane::handle<Geom_Curve> aCurve = aCurves.Build(aRecords[aDirection][anIndex]);
        if (aCurve.IsNull())
          continue;
        aPlate.Add(new GeomPlate_CurveConstraint(new GeomAdaptor_HCurve(aCurve), 0, 5, 1e-5, 0.01, 0.1));
        ++aCount;
        if (anIndex == 0)
          aCurve->D1(aCurve->FirstParameter(), aPoint, aTangents[aDirection]);
      }
    if (aCount == 0)
    {
      addFail(theEntity, "No curves were transfered");
      return nullptr;
    }
    aPlate.Perform();
    if (!aPlate.IsDone())
      return nullptr;
    aResult = approximated(aPlate);
    if (aResult.IsNull())
      return nullptr;
    // The surface's normal goes the way of the first curves' tangents.
    const gp_Pnt2d aUV = ShapeAnalysis_Surface(aResult).ValueOfUV(aPoint, 1e-7);
    gp_Pnt aValue;
    gp_Vec aD1U, aD1V;
    aResult->D1(aUV.X(), aUV.Y(), aValue, aD1U, aD1V);
    if (aD1U.Crossed(aD1V).Dot(aTangents[0].Crossed(aTangents[1])) < 0.0)
      aResult->UReverse();
  }
  catch (const Standard_Failure&)
  {
  }
  return aResult;
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::vertexBlend(AcisGeom_TextFields& theFields, const size_t theEnd,
                                                                 const quorvane::handle<AcisGeom_Surface>& theEntity)
{
  // The number of boundaries, then each boundary.
  myUScale = myVScale = 1.0;
  int aCount = 0;
  if (!count(theFields, aCount))
    return nullptr;
  try
  {
    QRV_CATCH_SIGNALS
    GeomPlate_BuildPlateSurface aPlate = plateBuilder();
    if (aCount == 0)
      return nullptr;
    int aConstraints = 0;
    for (int anIndex = 0; anIndex < aCount; ++anIndex)
    {
      bool isRead = false;
      const quorvane::handle<Standard_Transient> aConstraint = constraint(theFields, theEnd, theEntity, isRead);
      if (const auto aCurve = quorvane::handle<GeomPlate_CurveConstraint>::DownCast(aConstraint))
        aPlate.Add(aCurve);
      else if (const auto aPoint = quorvane::handle<GeomPlate_PointConstraint>::DownCast(aConstraint))
        aPlate.Add(aPoint);
      aConstraints += aConstraint.IsNull() ? 0 : 1;
      // Boundaries after one that does not read cannot be found.
      if (!isRead)
        break;
    }
    if (aConstraints == 0)
    {
      addFail(theEntity, "No bdy geom were transfered");
      return nullptr;
    }
    aPlate.Perform();
    if (!aPlate.IsDone())
      return nullptr;
    return approximated(aPlate);
  }
  catch (const Standard_Failure&)
  {
    return nullptr;
  }
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::offsetVertexBlend(AcisGeom_TextFields& theFields,
                                                                       const size_t theEnd,
                                                                       const quorvane::handle<AcisGeom_Surface>& theEntity)
{
  // The distance, then the fields of a vertex blend.
  double aDistance = 0.0;
  if (!theFields.Real(aDistance))
    return nullptr;
  const double anOffset = aDistance * myFactor;
  quorvane::handle<Geom_Surface> aSurface = vertexBlend(theFields, theEnd, theEntity);
  if (aSurface.IsNull())
    return nullptr;
  if (aSurface->Continuity() == GeomAbs_C0)
    aSurface = raisedToC1(aSurface, std::abs(anOffset));
  if (aSurface->Continuity() == GeomAbs_C0)
    return nullptr;
  return new Geom_OffsetSurface(aSurface, anOffset);
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::raisedToC1(const quorvane::handle<Geom_Surface>& theSurface,
                                                                const double theTolerance)
{
  BRepBuilderAPI_MakeFace aFace(theSurface, 1e-7);
  if (!aFace.IsDone())
    return theSurface;
  const TopoDS_Shape aConverted = ShapeAlgo::AlgoContainer()->C0ShapeToC1Shape(aFace.Face(), theTolerance);
  if (aConverted.IsNull() || aConverted.ShapeType() != TopAbs_FACE)
    return theSurface;
  return BRep_Tool::Surface(TopoDS::Face(aConverted));
}

quorvane::handle<Standard_Transient> AcisData_MakeSurface::constraint(AcisGeom_TextFields& theFields,
                                                                      const size_t theEnd,
                                                                      const quorvane::handle<AcisGeom_Surface>& theEntity,
                                                                      bool& isRead)
{
  // "circle": its curve, the support ("cylinder", "torus", "pipe",
  // "given_twist"), the torus's centre and the boundary's range; "plane":
  // the plane's normal, the range and the curve; "pcurve": a 2D block and
  // its surface; "deg": nothing.
  isRead = false;
  AcisData_MakeCurve aCurves(*this);
  std::string aKind;
  if (!theFields.Word(aKind))
    return nullptr;
  if (aKind == "deg")
  {
    isRead = true;
    return nullptr;
  }
  if (aKind == "circle")
  {
    const quorvane::handle<AcisGeom_Curve> aRecord = aCurves.InlineCurve(theFields, theEnd);
    std::string aSupport;
    gp_XYZ aTorusCentre;
    double aStart = 0.0, anEnd = 0.0;
    isRead = !aRecord.IsNull() && theFields.Word(aSupport) && theFields.Xyz(aTorusCentre) && theFields.Real(aStart)
             && theFields.Real(anEnd);
    const quorvane::handle<Geom_Curve> aCurve = isRead ? aCurves.Build(aRecord) : nullptr;
    const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(basis(aCurve));
    if (aCircle.IsNull())
      return nullptr;
    const gp_Ax2& aPlacement = aCircle->Position();
    if (aSupport == "cylinder")
    {
      // The circle is the cylinder's iso-line v = 0, u its own angle.
      const quorvane::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface(gp_Ax3(aPlacement), aCircle->Radius());
      return tangentTo(new Geom2d_Line(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0)), aStart, anEnd, aCylinder);
    }
    if (aSupport == "torus")
    {
      const gp_Pnt aCentre(aTorusCentre * myFactor);
      const gp_Vec anOut(aCentre, aPlacement.Location());
      const double aMajor = anOut.Magnitude();
      if (aMajor <= 1e-7)
      {
        addFail(theEntity, "Torus center too close to circle center");
        return nullptr;
      }
      // The circle is the torus's meridian u = 0: the torus's axis lies in
      // the circle's plane, across the way out to the circle's centre (a
      // centre off that plane is brought onto it), and turns so that v runs
      // with the circle's angle from where its start lies.
      const gp_Vec aNormal(aPlacement.Direction());
      gp_Vec anInPlane = anOut - aNormal * anOut.Dot(aNormal);
      if (anInPlane.Magnitude() <= 1e-7)
        anInPlane = gp_Vec(aPlacement.XDirection());
      const gp_Dir anX(anInPlane), aZ(aNormal.Crossed(gp_Vec(anX)));
      const gp_Pnt anAxisPoint = aPlacement.Location().Translated(-gp_Vec(anX) * aMajor);
      const quorvane::handle<Geom_Surface> aTorus =
        new Geom_ToroidalSurface(gp_Ax3(anAxisPoint, aZ, anX), aMajor, aCircle->Radius());
      const gp_Dir& aStartDir = aPlacement.XDirection();
      const double aV0 = std::atan2(aStartDir.Dot(aZ), aStartDir.Dot(anX));
      return tangentTo(new Geom2d_Line(gp_Pnt2d(0.0, aV0), gp_Dir2d(0.0, 1.0)), aStart, anEnd, aTorus);
    }
    return new GeomPlate_CurveConstraint(new GeomAdaptor_HCurve(aCurve), 0, 10, 1e-4, 0.01, 0.1);
  }
  if (aKind == "plane")
  {
    gp_XYZ aNormal;
    double aStart = 0.0, anEnd = 0.0;
    isRead = theFields.Xyz(aNormal) && theFields.Real(aStart) && theFields.Real(anEnd);
    const quorvane::handle<AcisGeom_Curve> aRecord = isRead ? aCurves.InlineCurve(theFields, theEnd) : nullptr;
    isRead = !aRecord.IsNull();
    const quorvane::handle<Geom_Curve> aCurve = isRead ? aCurves.Build(aRecord) : nullptr;
    if (aCurve.IsNull())
      return nullptr;
    if (aNormal.Modulus() <= 1e-7)
    {
      const double aScale = quorvane::handle<Geom_Line>::DownCast(aCurve).IsNull() ? 1.0 : myFactor;
      return new GeomPlate_CurveConstraint(new GeomAdaptor_HCurve(aCurve, aStart * aScale, anEnd * aScale), 0, 5, 1e-5,
                                           0.01, 0.1);
    }
    gp_XYZ aPlaneNormal = aNormal;
    if (!ShapeAnalysis_Curve::IsPlanar(aCurve, aPlaneNormal, 0.0))
    {
      addFail(theEntity, "Curve is not in the plane");
      return nullptr;
    }
    const gp_Pln aPlane(aCurve->Value(aCurve->FirstParameter()), gp_Dir(aNormal));
    const quorvane::handle<Geom2d_Curve> anImage = GeomAPI::To2d(aCurve, aPlane);
    const double aScale = quorvane::handle<Geom2d_Line>::DownCast(anImage).IsNull() ? 1.0 : myFactor;
    return tangentTo(anImage, aStart * aScale, anEnd * aScale, new Geom_Plane(aPlane));
  }
  if (aKind == "pcurve")
  {
    const quorvane::handle<AcisOther_Bs2CurveDef> aBlock = new AcisOther_Bs2CurveDef();
    quorvane::handle<AcisGeom_Surface> aRecord;
    isRead = aBlock->Read(theFields);
    if (isRead)
      aRecord = aCurves.InlineSurface(theFields, theEnd, isRead);
    if (aRecord.IsNull())
      return nullptr;
    if (const auto aCone = quorvane::handle<AcisGeom_Cone>::DownCast(aRecord))
      AcisData_MakeCurve::ReparameterizePCurveForCone(aBlock, *aCone);
    else if (const auto aTorus = quorvane::handle<AcisGeom_Torus>::DownCast(aRecord))
      AcisData_MakeCurve::ExchangeForTorus(aBlock, *aTorus);
    const quorvane::handle<Geom2d_Curve> aCurve = AcisData_MakeCurve::BuildApproxCurve2d(aBlock, 1.0, 1.0, 0.0, 0.0);
    const quorvane::handle<Geom_Surface> aSurface = aCurve.IsNull() ? nullptr : Build(aRecord);
    if (aSurface.IsNull())
      return nullptr;
    return tangentTo(aCurve, aCurve->FirstParameter(), aCurve->LastParameter(), aSurface);
  }
  addWarning(theEntity, "Unknown boundary type");
  return nullptr;
}
