#include <GeomAdaptor_Surface.hxx>

#include <GeomAdaptor_CurveTools.pxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomConvert_Traits.pxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>

#include <string>
#include <utility>

using CurveTools = GeomAdaptor_CurveTools<GeomConvert_Traits>;

namespace
{
  [[noreturn]] void notKind(const char* theKind)
  {
    throw Standard_NoSuchObject(std::string("GeomAdaptor_Surface: not a ") + theKind);
  }

  const quorvane::handle<Geom_Surface>& loaded(const quorvane::handle<Geom_Surface>& theBasis)
  {
    if (theBasis.IsNull())
      throw Standard_NoSuchObject("GeomAdaptor_Surface: no surface loaded");
    return theBasis;
  }

  GeomAbs_SurfaceType typeOf(const quorvane::handle<Geom_Surface>& theS)
  {
    if (!quorvane::handle<Geom_Plane>::DownCast(theS).IsNull())
      return GeomAbs_Plane;
    if (!quorvane::handle<Geom_CylindricalSurface>::DownCast(theS).IsNull())
      return GeomAbs_Cylinder;
    if (!quorvane::handle<Geom_ConicalSurface>::DownCast(theS).IsNull())
      return GeomAbs_Cone;
    if (!quorvane::handle<Geom_SphericalSurface>::DownCast(theS).IsNull())
      return GeomAbs_Sphere;
    if (!quorvane::handle<Geom_ToroidalSurface>::DownCast(theS).IsNull())
      return GeomAbs_Torus;
    if (!quorvane::handle<Geom_BezierSurface>::DownCast(theS).IsNull())
      return GeomAbs_BezierSurface;
    if (!quorvane::handle<Geom_BSplineSurface>::DownCast(theS).IsNull())
      return GeomAbs_BSplineSurface;
    if (!quorvane::handle<Geom_SurfaceOfRevolution>::DownCast(theS).IsNull())
      return GeomAbs_SurfaceOfRevolution;
    if (!quorvane::handle<Geom_SurfaceOfLinearExtrusion>::DownCast(theS).IsNull())
      return GeomAbs_SurfaceOfExtrusion;
    if (!quorvane::handle<Geom_OffsetSurface>::DownCast(theS).IsNull())
      return GeomAbs_OffsetSurface;
    return GeomAbs_OtherSurface;
  }

  //! The knots, multiplicities, degree and periodicity of one direction of a B-spline surface.
  struct SplineDirection
  {
    const TColStd_Array1OfReal& Knots;
    const TColStd_Array1OfInteger& Mults;
    Standard_Integer Degree;
    Standard_Boolean IsPeriodic;
  };

  SplineDirection splineDirection(const Geom_BSplineSurface& theS, const Standard_Boolean theAlongU)
  {
    if (theAlongU)
      return { theS.UKnots(), theS.UMultiplicities(), theS.UDegree(), theS.IsUPeriodic() };
    return { theS.VKnots(), theS.VMultiplicities(), theS.VDegree(), theS.IsVPeriodic() };
  }

  //! The basis curve of a swept surface when its parameter runs along
  //! theAlongU (an extrusion's u, a revolution's v), null otherwise.
  quorvane::handle<Geom_Curve> sweptCurve(const quorvane::handle<Geom_Surface>& theS, const Standard_Boolean theAlongU)
  {
    if (theAlongU)
    {
      const auto anExtrusion = quorvane::handle<Geom_SurfaceOfLinearExtrusion>::DownCast(theS);
      return anExtrusion.IsNull() ? nullptr : anExtrusion->BasisCurve();
    }
    const auto aRevolution = quorvane::handle<Geom_SurfaceOfRevolution>::DownCast(theS);
    return aRevolution.IsNull() ? nullptr : aRevolution->BasisCurve();
  }

  //! Where theS is less than theShape along one direction within (theFirst, theLast).
  void breaks(const quorvane::handle<Geom_Surface>& theS, const Standard_Boolean theAlongU,
              const Standard_Real theFirst, const Standard_Real theLast, const GeomAbs_Shape theShape,
              std::vector<Standard_Real>& theBreaks)
  {
    if (const auto aSpline = quorvane::handle<Geom_BSplineSurface>::DownCast(theS))
    {
      const SplineDirection aDir = splineDirection(*aSpline, theAlongU);
      GeomAdaptor_Tools::KnotBreaks(aDir.Knots, aDir.Mults, aDir.Degree, aDir.IsPeriodic, theFirst, theLast, theShape,
                                    theBreaks);
    }
    else if (const auto anOffset = quorvane::handle<Geom_OffsetSurface>::DownCast(theS))
    {
      quorvane::handle<Geom_Surface> aBasis = anOffset->BasisSurface();
      if (const auto aTrimmed = quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aBasis))
        aBasis = aTrimmed->BasisSurface();
      breaks(aBasis, theAlongU, theFirst, theLast, GeomAdaptor_Tools::Raised(theShape), theBreaks);
    }
    else if (const quorvane::handle<Geom_Curve> aCurve = sweptCurve(theS, theAlongU))
      CurveTools::Breaks(aCurve, theFirst, theLast, theShape, theBreaks);
  }

  GeomAbs_Shape continuity(const quorvane::handle<Geom_Surface>& theS, const Standard_Boolean theAlongU,
                           const Standard_Real theFirst, const Standard_Real theLast)
  {
    switch (typeOf(theS))
    {
      case GeomAbs_Plane:
      case GeomAbs_Cylinder:
      case GeomAbs_Cone:
      case GeomAbs_Sphere:
      case GeomAbs_Torus:
      case GeomAbs_BezierSurface: return GeomAbs_CN;
      case GeomAbs_BSplineSurface: {
        const SplineDirection aDir =
          splineDirection(*quorvane::handle<Geom_BSplineSurface>::DownCast(theS), theAlongU);
        return GeomAdaptor_Tools::KnotContinuity(aDir.Knots, aDir.Mults, aDir.Degree, aDir.IsPeriodic, theFirst,
                                                 theLast);
      }
      case GeomAbs_OffsetSurface: {
        quorvane::handle<Geom_Surface> aBasis = quorvane::handle<Geom_OffsetSurface>::DownCast(theS)->BasisSurface();
        if (const auto aTrimmed = quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aBasis))
          aBasis = aTrimmed->BasisSurface();
        return GeomAdaptor_Tools::Lowered(continuity(aBasis, theAlongU, theFirst, theLast));
      }
      case GeomAbs_SurfaceOfRevolution:
      case GeomAbs_SurfaceOfExtrusion: {
        const quorvane::handle<Geom_Curve> aCurve = sweptCurve(theS, theAlongU);
        return aCurve.IsNull() ? GeomAbs_CN : CurveTools::Continuity(aCurve, theFirst, theLast);
      }
      default: return theS->Continuity();
    }
  }
}

GeomAdaptor_Surface::GeomAdaptor_Surface(const quorvane::handle<Geom_Surface>& theS)
{
  Load(theS);
}

GeomAdaptor_Surface::GeomAdaptor_Surface(const quorvane::handle<Geom_Surface>& theS, const Standard_Real theUFirst,
                                         const Standard_Real theULast, const Standard_Real theVFirst,
                                         const Standard_Real theVLast, const Standard_Real theTolU,
                                         const Standard_Real theTolV)
{
  Load(theS, theUFirst, theULast, theVFirst, theVLast, theTolU, theTolV);
}

void GeomAdaptor_Surface::Load(const quorvane::handle<Geom_Surface>& theS)
{
  if (theS.IsNull())
    throw Standard_NullObject("GeomAdaptor_Surface: null surface");
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  theS->Bounds(aU1, aU2, aV1, aV2);
  Load(theS, aU1, aU2, aV1, aV2);
}

void GeomAdaptor_Surface::Load(const quorvane::handle<Geom_Surface>& theS, const Standard_Real theUFirst,
                               const Standard_Real theULast, const Standard_Real theVFirst,
                               const Standard_Real theVLast, const Standard_Real theTolU, const Standard_Real theTolV)
{
  if (theS.IsNull())
    throw Standard_NullObject("GeomAdaptor_Surface: null surface");
  if (theUFirst > theULast || theVFirst > theVLast)
    throw Standard_ConstructionError("GeomAdaptor_Surface: first parameter above the last");
  mySurface = theS;
  const auto aTrimmed = quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(theS);
  myBasis = aTrimmed.IsNull() ? theS : aTrimmed->BasisSurface();
  mySurfaceType = typeOf(myBasis);
  myUFirst = theUFirst;
  myULast = theULast;
  myVFirst = theVFirst;
  myVLast = theVLast;
  myTolU = theTolU;
  myTolV = theTolV;
}

Standard_Real GeomAdaptor_Surface::FirstUParameter() const
{
  return myUFirst;
}

Standard_Real GeomAdaptor_Surface::LastUParameter() const
{
  return myULast;
}

Standard_Real GeomAdaptor_Surface::FirstVParameter() const
{
  return myVFirst;
}

Standard_Real GeomAdaptor_Surface::LastVParameter() const
{
  return myVLast;
}

GeomAbs_Shape GeomAdaptor_Surface::UContinuity() const
{
  return continuity(loaded(myBasis), Standard_True, myUFirst, myULast);
}

GeomAbs_Shape GeomAdaptor_Surface::VContinuity() const
{
  return continuity(loaded(myBasis), Standard_False, myVFirst, myVLast);
}

Standard_Integer GeomAdaptor_Surface::NbUIntervals(const GeomAbs_Shape theS) const
{
  std::vector<Standard_Real> aBreaks;
  breaks(loaded(myBasis), Standard_True, myUFirst, myULast, theS, aBreaks);
  return GeomAdaptor_Tools::Intervals(std::move(aBreaks), myUFirst, myULast, nullptr);
}

Standard_Integer GeomAdaptor_Surface::NbVIntervals(const GeomAbs_Shape theS) const
{
  std::vector<Standard_Real> aBreaks;
  breaks(loaded(myBasis), Standard_False, myVFirst, myVLast, theS, aBreaks);
  return GeomAdaptor_Tools::Intervals(std::move(aBreaks), myVFirst, myVLast, nullptr);
}

void GeomAdaptor_Surface::UIntervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  std::vector<Standard_Real> aBreaks;
  breaks(loaded(myBasis), Standard_True, myUFirst, myULast, theS, aBreaks);
  GeomAdaptor_Tools::Intervals(std::move(aBreaks), myUFirst, myULast, &theT);
}

void GeomAdaptor_Surface::VIntervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  std::vector<Standard_Real> aBreaks;
  breaks(loaded(myBasis), Standard_False, myVFirst, myVLast, theS, aBreaks);
  GeomAdaptor_Tools::Intervals(std::move(aBreaks), myVFirst, myVLast, &theT);
}

quorvane::handle<Adaptor3d_HSurface> GeomAdaptor_Surface::UTrim(const Standard_Real theFirst,
                                                                const Standard_Real theLast,
                                                                const Standard_Real theTol) const
{
  return new GeomAdaptor_HSurface(loaded(mySurface), theFirst, theLast, myVFirst, myVLast, theTol, myTolV);
}

quorvane::handle<Adaptor3d_HSurface> GeomAdaptor_Surface::VTrim(const Standard_Real theFirst,
                                                                const Standard_Real theLast,
                                                                const Standard_Real theTol) const
{
  return new GeomAdaptor_HSurface(loaded(mySurface), myUFirst, myULast, theFirst, theLast, myTolU, theTol);
}

Standard_Boolean GeomAdaptor_Surface::IsUClosed() const
{
  if (loaded(myBasis)->IsUPeriodic())
    return std::fabs(myULast - myUFirst - myBasis->UPeriod()) <= Precision::PConfusion();
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  myBasis->Bounds(aU1, aU2, aV1, aV2);
  if (std::fabs(myUFirst - aU1) <= Precision::PConfusion() && std::fabs(myULast - aU2) <= Precision::PConfusion())
    return myBasis->IsUClosed();
  return Adaptor3d_Surface::IsUClosed();
}

Standard_Boolean GeomAdaptor_Surface::IsVClosed() const
{
  if (loaded(myBasis)->IsVPeriodic())
    return std::fabs(myVLast - myVFirst - myBasis->VPeriod()) <= Precision::PConfusion();
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  myBasis->Bounds(aU1, aU2, aV1, aV2);
  if (std::fabs(myVFirst - aV1) <= Precision::PConfusion() && std::fabs(myVLast - aV2) <= Precision::PConfusion())
    return myBasis->IsVClosed();
  return Adaptor3d_Surface::IsVClosed();
}

Standard_Boolean GeomAdaptor_Surface::IsUPeriodic() const
{
  return loaded(myBasis)->IsUPeriodic();
}

Standard_Real GeomAdaptor_Surface::UPeriod() const
{
  return loaded(myBasis)->UPeriod();
}

Standard_Boolean GeomAdaptor_Surface::IsVPeriodic() const
{
  return loaded(myBasis)->IsVPeriodic();
}

Standard_Real GeomAdaptor_Surface::VPeriod() const
{
  return loaded(myBasis)->VPeriod();
}

gp_Pnt GeomAdaptor_Surface::Value(const Standard_Real theU, const Standard_Real theV) const
{
  gp_Pnt aP;
  loaded(myBasis)->D0(theU, theV, aP);
  return aP;
}

void GeomAdaptor_Surface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  loaded(myBasis)->D0(theU, theV, theP);
}

void GeomAdaptor_Surface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V) const
{
  loaded(myBasis)->D1(theU, theV, theP, theD1U, theD1V);
}

void GeomAdaptor_Surface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  loaded(myBasis)->D2(theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
}

void GeomAdaptor_Surface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                             gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  loaded(myBasis)->D3(theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV, theD3U, theD3V, theD3UUV, theD3UVV);
}

gp_Vec GeomAdaptor_Surface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                               const Standard_Integer theNv) const
{
  return loaded(myBasis)->DN(theU, theV, theNu, theNv);
}

Standard_Real GeomAdaptor_Surface::UResolution(const Standard_Real theR3d) const
{
  switch (GetType())
  {
    case GeomAbs_Plane: return theR3d;
    case GeomAbs_Cylinder: return GeomAdaptor_Tools::AngularResolution(Cylinder().Radius(), theR3d);
    case GeomAbs_Cone: {
      // The widest circle of the v range moves fastest.
      const gp_Cone aCone = Cone();
      const Standard_Real aSin = std::sin(aCone.SemiAngle());
      const Standard_Real aRadius = std::max(std::fabs(aCone.RefRadius() + myVFirst * aSin),
                                             std::fabs(aCone.RefRadius() + myVLast * aSin));
      return GeomAdaptor_Tools::AngularResolution(aRadius, theR3d);
    }
    case GeomAbs_Sphere: return GeomAdaptor_Tools::AngularResolution(Sphere().Radius(), theR3d);
    case GeomAbs_Torus:
      return GeomAdaptor_Tools::AngularResolution(Torus().MajorRadius() + Torus().MinorRadius(), theR3d);
    case GeomAbs_BSplineSurface: {
      Standard_Real aU = 0.0, aV = 0.0;
      BSpline()->Resolution(theR3d, aU, aV);
      return aU;
    }
    case GeomAbs_BezierSurface: {
      Standard_Real aU = 0.0, aV = 0.0;
      Bezier()->Resolution(theR3d, aU, aV);
      return aU;
    }
    default: return Adaptor3d_Surface::UResolution(theR3d);
  }
}

Standard_Real GeomAdaptor_Surface::VResolution(const Standard_Real theR3d) const
{
  switch (GetType())
  {
    case GeomAbs_Plane:
    case GeomAbs_Cylinder:
    case GeomAbs_Cone: return theR3d;
    case GeomAbs_Sphere: return GeomAdaptor_Tools::AngularResolution(Sphere().Radius(), theR3d);
    case GeomAbs_Torus: return GeomAdaptor_Tools::AngularResolution(Torus().MinorRadius(), theR3d);
    case GeomAbs_BSplineSurface: {
      Standard_Real aU = 0.0, aV = 0.0;
      BSpline()->Resolution(theR3d, aU, aV);
      return aV;
    }
    case GeomAbs_BezierSurface: {
      Standard_Real aU = 0.0, aV = 0.0;
      Bezier()->Resolution(theR3d, aU, aV);
      return aV;
    }
    default: return Adaptor3d_Surface::VResolution(theR3d);
  }
}

GeomAbs_SurfaceType GeomAdaptor_Surface::GetType() const
{
  return mySurfaceType;
}

gp_Pln GeomAdaptor_Surface::Plane() const
{
  if (mySurfaceType != GeomAbs_Plane)
    notKind("plane");
  return quorvane::handle<Geom_Plane>::DownCast(myBasis)->Pln();
}

gp_Cylinder GeomAdaptor_Surface::Cylinder() const
{
  if (mySurfaceType != GeomAbs_Cylinder)
    notKind("cylinder");
  return quorvane::handle<Geom_CylindricalSurface>::DownCast(myBasis)->Cylinder();
}

gp_Cone GeomAdaptor_Surface::Cone() const
{
  if (mySurfaceType != GeomAbs_Cone)
    notKind("cone");
  return quorvane::handle<Geom_ConicalSurface>::DownCast(myBasis)->Cone();
}

gp_Sphere GeomAdaptor_Surface::Sphere() const
{
  if (mySurfaceType != GeomAbs_Sphere)
    notKind("sphere");
  return quorvane::handle<Geom_SphericalSurface>::DownCast(myBasis)->Sphere();
}

gp_Torus GeomAdaptor_Surface::Torus() const
{
  if (mySurfaceType != GeomAbs_Torus)
    notKind("torus");
  return quorvane::handle<Geom_ToroidalSurface>::DownCast(myBasis)->Torus();
}

Standard_Integer GeomAdaptor_Surface::UDegree() const
{
  return mySurfaceType == GeomAbs_BezierSurface ? Bezier()->UDegree() : BSpline()->UDegree();
}

Standard_Integer GeomAdaptor_Surface::NbUPoles() const
{
  return mySurfaceType == GeomAbs_BezierSurface ? Bezier()->NbUPoles() : BSpline()->NbUPoles();
}

Standard_Integer GeomAdaptor_Surface::VDegree() const
{
  return mySurfaceType == GeomAbs_BezierSurface ? Bezier()->VDegree() : BSpline()->VDegree();
}

Standard_Integer GeomAdaptor_Surface::NbVPoles() const
{
  return mySurfaceType == GeomAbs_BezierSurface ? Bezier()->NbVPoles() : BSpline()->NbVPoles();
}

Standard_Integer GeomAdaptor_Surface::NbUKnots() const
{
  // A Bezier patch is one span each way: two knots.
  return mySurfaceType == GeomAbs_BezierSurface ? 2 : BSpline()->NbUKnots();
}

Standard_Integer GeomAdaptor_Surface::NbVKnots() const
{
  return mySurfaceType == GeomAbs_BezierSurface ? 2 : BSpline()->NbVKnots();
}

Standard_Boolean GeomAdaptor_Surface::IsURational() const
{
  return mySurfaceType == GeomAbs_BezierSurface ? Bezier()->IsURational() : BSpline()->IsURational();
}

Standard_Boolean GeomAdaptor_Surface::IsVRational() const
{
  return mySurfaceType == GeomAbs_BezierSurface ? Bezier()->IsVRational() : BSpline()->IsVRational();
}

quorvane::handle<Geom_BezierSurface> GeomAdaptor_Surface::Bezier() const
{
  if (mySurfaceType != GeomAbs_BezierSurface)
    notKind("Bezier surface");
  return quorvane::handle<Geom_BezierSurface>::DownCast(myBasis);
}

quorvane::handle<Geom_BSplineSurface> GeomAdaptor_Surface::BSpline() const
{
  if (mySurfaceType != GeomAbs_BSplineSurface)
    notKind("B-spline surface");
  return quorvane::handle<Geom_BSplineSurface>::DownCast(myBasis);
}

gp_Ax1 GeomAdaptor_Surface::AxeOfRevolution() const
{
  if (mySurfaceType != GeomAbs_SurfaceOfRevolution)
    notKind("surface of revolution");
  return quorvane::handle<Geom_SurfaceOfRevolution>::DownCast(myBasis)->Axis();
}

gp_Dir GeomAdaptor_Surface::Direction() const
{
  if (mySurfaceType != GeomAbs_SurfaceOfExtrusion)
    notKind("surface of extrusion");
  return quorvane::handle<Geom_SurfaceOfLinearExtrusion>::DownCast(myBasis)->Direction();
}

quorvane::handle<Adaptor3d_HCurve> GeomAdaptor_Surface::BasisCurve() const
{
  // The profile runs along v on a revolution and along u on an extrusion.
  if (mySurfaceType == GeomAbs_SurfaceOfRevolution)
    return new GeomAdaptor_HCurve(sweptCurve(myBasis, Standard_False), myVFirst, myVLast);
  if (mySurfaceType == GeomAbs_SurfaceOfExtrusion)
    return new GeomAdaptor_HCurve(sweptCurve(myBasis, Standard_True), myUFirst, myULast);
  notKind("swept surface");
}

quorvane::handle<Adaptor3d_HSurface> GeomAdaptor_Surface::BasisSurface() const
{
  if (mySurfaceType != GeomAbs_OffsetSurface)
    notKind("offset surface");
  return new GeomAdaptor_HSurface(quorvane::handle<Geom_OffsetSurface>::DownCast(myBasis)->BasisSurface(), myUFirst,
                                  myULast, myVFirst, myVLast, myTolU, myTolV);
}

Standard_Real GeomAdaptor_Surface::OffsetValue() const
{
  if (mySurfaceType != GeomAbs_OffsetSurface)
    notKind("offset surface");
  return quorvane::handle<Geom_OffsetSurface>::DownCast(myBasis)->Offset();
}
