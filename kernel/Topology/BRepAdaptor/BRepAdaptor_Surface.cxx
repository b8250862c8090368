#include <BRepAdaptor_Surface.hxx>

#include <BRepAdaptor_Placement.pxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

using BRepAdaptor_Placement::Placed;
using BRepAdaptor_Placement::PlacedCopy;

namespace
{
  //! A BRepAdaptor_Surface over part of its bounds, shared by handle (UTrim, VTrim).
  class BRepAdaptor_TrimmedHSurface : public Adaptor3d_HSurface
  {
  public:
    explicit BRepAdaptor_TrimmedHSurface(const BRepAdaptor_Surface& theS) : mySurface(theS) {}
    const Adaptor3d_Surface& Surface() const override { return mySurface; }
    Adaptor3d_Surface& ChangeSurface() override { return mySurface; }

  private:
    BRepAdaptor_Surface mySurface;

    QRV_DEFINE_RTTI(BRepAdaptor_TrimmedHSurface, Adaptor3d_HSurface)
  };

  //! Widens [theMin, theMax] of both coordinates by the points of theC over
  //! [theFirst, theLast]: 33 samples, each extreme one refined by golden
  //! section between its neighbours (a line's ends are enough).
  void addCurve(const Geom2d_Curve& theC, const Standard_Real theFirst, const Standard_Real theLast,
                Standard_Real theMin[2], Standard_Real theMax[2])
  {
    const Standard_Integer aNb = 33;
    if (dynamic_cast<const Geom2d_Line*>(&theC) != nullptr)
    {
      // A coordinate of a line is monotonic in its parameter: the extremes
      // are the first and last samples, and the search would only return to them.
      for (const Standard_Integer i : { 0, aNb - 1 })
      {
        const gp_Pnt2d anEnd = theC.Value(theFirst + (theLast - theFirst) * i / (aNb - 1));
        for (Standard_Integer c = 0; c < 2; ++c)
        {
          theMin[c] = std::min(theMin[c], anEnd.Coord(c + 1));
          theMax[c] = std::max(theMax[c], anEnd.Coord(c + 1));
        }
      }
      return;
    }
    std::vector<gp_Pnt2d> aPoints;
    for (Standard_Integer i = 0; i < aNb; ++i)
      aPoints.push_back(theC.Value(theFirst + (theLast - theFirst) * i / (aNb - 1)));
    for (Standard_Integer c = 0; c < 2; ++c)
      for (const Standard_Real aSign : { 1.0, -1.0 })
      {
        // aSign * coordinate is maximised: +1 for the max, -1 for the min.
        auto aValue = [&theC, c, aSign](const Standard_Real t) { return aSign * theC.Value(t).Coord(c + 1); };
        Standard_Integer aBest = 0;
        for (Standard_Integer i = 1; i < aNb; ++i)
          if (aSign * aPoints[size_t(i)].Coord(c + 1) > aSign * aPoints[size_t(aBest)].Coord(c + 1))
            aBest = i;
        Standard_Real aExtreme = aSign * aPoints[size_t(aBest)].Coord(c + 1);
        Standard_Real a = theFirst + (theLast - theFirst) * std::max(0, aBest - 1) / (aNb - 1);
        Standard_Real b = theFirst + (theLast - theFirst) * std::min(aNb - 1, aBest + 1) / (aNb - 1);
        const Standard_Real aRatio = 0.5 * (std::sqrt(5.0) - 1.0);
        Standard_Real x1 = b - aRatio * (b - a), x2 = a + aRatio * (b - a);
        Standard_Real f1 = aValue(x1), f2 = aValue(x2);
        for (Standard_Integer k = 0; k < 60; ++k)
        {
          if (f1 > f2)
          {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - aRatio * (b - a);
            f1 = aValue(x1);
          }
          else
          {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + aRatio * (b - a);
            f2 = aValue(x2);
          }
        }
        aExtreme = std::max(aExtreme, std::max(f1, f2));
        if (aSign > 0.0)
          theMax[c] = std::max(theMax[c], aExtreme);
        else
          theMin[c] = std::min(theMin[c], -aExtreme);
      }
  }

  //! The bounds of the curves of theF's edges on its surface; false when it has none.
  Standard_Boolean uvBounds(const TopoDS_Face& theF, Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                            Standard_Real& theV2)
  {
    Standard_Real aMin[2] = { RealLast(), RealLast() }, aMax[2] = { -RealLast(), -RealLast() };
    Standard_Boolean isFound = Standard_False;
    for (TopExp_Explorer anExp(theF, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      Standard_Real aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom2d_Curve> aPCurve =
        BRep_Tool::CurveOnSurface(TopoDS::Edge(anExp.Current()), theF, aFirst, aLast);
      if (aPCurve.IsNull() || !std::isfinite(aFirst) || !std::isfinite(aLast))
        continue;
      addCurve(*aPCurve, aFirst, aLast, aMin, aMax);
      isFound = Standard_True;
    }
    theU1 = aMin[0];
    theU2 = aMax[0];
    theV1 = aMin[1];
    theV2 = aMax[1];
    return isFound && theU1 <= theU2 && theV1 <= theV2;
  }
}

BRepAdaptor_Surface::BRepAdaptor_Surface(const TopoDS_Face& theF, const Standard_Boolean theRestriction)
{
  Initialize(theF, theRestriction);
}

void BRepAdaptor_Surface::Initialize(const TopoDS_Face& theF, const Standard_Boolean theRestriction)
{
  TopLoc_Location aLoc;
  const quorvane::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(theF, aLoc);
  if (aSurface.IsNull())
    throw Standard_NullObject("BRepAdaptor_Surface: face without surface");
  myFace = theF;
  myTrsf = aLoc.Transformation();
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  if (theRestriction && !BRep_Tool::NaturalRestriction(theF) && uvBounds(theF, aU1, aU2, aV1, aV2))
    mySurf.Load(aSurface, aU1, aU2, aV1, aV2);
  else
    mySurf.Load(aSurface);
}

Standard_Real BRepAdaptor_Surface::Tolerance() const
{
  return BRep_Tool::Tolerance(myFace);
}

Standard_Real BRepAdaptor_Surface::FirstUParameter() const
{
  return mySurf.FirstUParameter();
}

Standard_Real BRepAdaptor_Surface::LastUParameter() const
{
  return mySurf.LastUParameter();
}

Standard_Real BRepAdaptor_Surface::FirstVParameter() const
{
  return mySurf.FirstVParameter();
}

Standard_Real BRepAdaptor_Surface::LastVParameter() const
{
  return mySurf.LastVParameter();
}

GeomAbs_Shape BRepAdaptor_Surface::UContinuity() const
{
  return mySurf.UContinuity();
}

GeomAbs_Shape BRepAdaptor_Surface::VContinuity() const
{
  return mySurf.VContinuity();
}

Standard_Integer BRepAdaptor_Surface::NbUIntervals(const GeomAbs_Shape theS) const
{
  return mySurf.NbUIntervals(theS);
}

Standard_Integer BRepAdaptor_Surface::NbVIntervals(const GeomAbs_Shape theS) const
{
  return mySurf.NbVIntervals(theS);
}

void BRepAdaptor_Surface::UIntervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  mySurf.UIntervals(theT, theS);
}

void BRepAdaptor_Surface::VIntervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  mySurf.VIntervals(theT, theS);
}

quorvane::handle<Adaptor3d_HSurface> BRepAdaptor_Surface::UTrim(const Standard_Real theFirst,
                                                                const Standard_Real theLast,
                                                                const Standard_Real theTol) const
{
  BRepAdaptor_Surface aPart(*this);
  aPart.mySurf.Load(mySurf.Surface(), theFirst, theLast, mySurf.FirstVParameter(), mySurf.LastVParameter(), theTol);
  return new BRepAdaptor_TrimmedHSurface(aPart);
}

quorvane::handle<Adaptor3d_HSurface> BRepAdaptor_Surface::VTrim(const Standard_Real theFirst,
                                                                const Standard_Real theLast,
                                                                const Standard_Real theTol) const
{
  BRepAdaptor_Surface aPart(*this);
  aPart.mySurf.Load(mySurf.Surface(), mySurf.FirstUParameter(), mySurf.LastUParameter(), theFirst, theLast, 0.0,
                    theTol);
  return new BRepAdaptor_TrimmedHSurface(aPart);
}

Standard_Boolean BRepAdaptor_Surface::IsUClosed() const
{
  return mySurf.IsUClosed();
}

Standard_Boolean BRepAdaptor_Surface::IsVClosed() const
{
  return mySurf.IsVClosed();
}

Standard_Boolean BRepAdaptor_Surface::IsUPeriodic() const
{
  return mySurf.IsUPeriodic();
}

Standard_Real BRepAdaptor_Surface::UPeriod() const
{
  return mySurf.UPeriod();
}

Standard_Boolean BRepAdaptor_Surface::IsVPeriodic() const
{
  return mySurf.IsVPeriodic();
}

Standard_Real BRepAdaptor_Surface::VPeriod() const
{
  return mySurf.VPeriod();
}

gp_Pnt BRepAdaptor_Surface::Value(const Standard_Real theU, const Standard_Real theV) const
{
  gp_Pnt aP;
  D0(theU, theV, aP);
  return aP;
}

void BRepAdaptor_Surface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  mySurf.D0(theU, theV, theP);
  theP.Transform(myTrsf);
}

void BRepAdaptor_Surface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V) const
{
  mySurf.D1(theU, theV, theP, theD1U, theD1V);
  theP.Transform(myTrsf);
  theD1U.Transform(myTrsf);
  theD1V.Transform(myTrsf);
}

void BRepAdaptor_Surface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  mySurf.D2(theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
  theP.Transform(myTrsf);
  for (gp_Vec* aV : { &theD1U, &theD1V, &theD2U, &theD2V, &theD2UV })
    aV->Transform(myTrsf);
}

void BRepAdaptor_Surface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                             gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  mySurf.D3(theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV, theD3U, theD3V, theD3UUV, theD3UVV);
  theP.Transform(myTrsf);
  for (gp_Vec* aV : { &theD1U, &theD1V, &theD2U, &theD2V, &theD2UV, &theD3U, &theD3V, &theD3UUV, &theD3UVV })
    aV->Transform(myTrsf);
}

gp_Vec BRepAdaptor_Surface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                               const Standard_Integer theNv) const
{
  gp_Vec aV = mySurf.DN(theU, theV, theNu, theNv);
  aV.Transform(myTrsf);
  return aV;
}

Standard_Real BRepAdaptor_Surface::UResolution(const Standard_Real theR3d) const
{
  return mySurf.UResolution(theR3d / std::fabs(myTrsf.ScaleFactor()));
}

Standard_Real BRepAdaptor_Surface::VResolution(const Standard_Real theR3d) const
{
  return mySurf.VResolution(theR3d / std::fabs(myTrsf.ScaleFactor()));
}

GeomAbs_SurfaceType BRepAdaptor_Surface::GetType() const
{
  return mySurf.GetType();
}

namespace
{
  void checkKind(const GeomAbs_SurfaceType theType, const GeomAbs_SurfaceType theExpected, const char* theKind)
  {
    if (theType != theExpected)
      throw Standard_NoSuchObject(std::string("BRepAdaptor_Surface: not a ") + theKind);
  }
}

gp_Pln BRepAdaptor_Surface::Plane() const
{
  checkKind(GetType(), GeomAbs_Plane, "plane");
  return Placed(mySurf.Plane(), myTrsf);
}

gp_Cylinder BRepAdaptor_Surface::Cylinder() const
{
  checkKind(GetType(), GeomAbs_Cylinder, "cylinder");
  return Placed(mySurf.Cylinder(), myTrsf);
}

gp_Cone BRepAdaptor_Surface::Cone() const
{
  checkKind(GetType(), GeomAbs_Cone, "cone");
  return Placed(mySurf.Cone(), myTrsf);
}

gp_Sphere BRepAdaptor_Surface::Sphere() const
{
  checkKind(GetType(), GeomAbs_Sphere, "sphere");
  return Placed(mySurf.Sphere(), myTrsf);
}

gp_Torus BRepAdaptor_Surface::Torus() const
{
  checkKind(GetType(), GeomAbs_Torus, "torus");
  return Placed(mySurf.Torus(), myTrsf);
}

Standard_Integer BRepAdaptor_Surface::UDegree() const
{
  return mySurf.UDegree();
}

Standard_Integer BRepAdaptor_Surface::NbUPoles() const
{
  return mySurf.NbUPoles();
}

Standard_Integer BRepAdaptor_Surface::VDegree() const
{
  return mySurf.VDegree();
}

Standard_Integer BRepAdaptor_Surface::NbVPoles() const
{
  return mySurf.NbVPoles();
}

Standard_Integer BRepAdaptor_Surface::NbUKnots() const
{
  return mySurf.NbUKnots();
}

Standard_Integer BRepAdaptor_Surface::NbVKnots() const
{
  return mySurf.NbVKnots();
}

Standard_Boolean BRepAdaptor_Surface::IsURational() const
{
  return mySurf.IsURational();
}

Standard_Boolean BRepAdaptor_Surface::IsVRational() const
{
  return mySurf.IsVRational();
}

quorvane::handle<Geom_BezierSurface> BRepAdaptor_Surface::Bezier() const
{
  checkKind(GetType(), GeomAbs_BezierSurface, "Bezier surface");
  return PlacedCopy(mySurf.Bezier(), myTrsf);
}

quorvane::handle<Geom_BSplineSurface> BRepAdaptor_Surface::BSpline() const
{
  checkKind(GetType(), GeomAbs_BSplineSurface, "B-spline surface");
  return PlacedCopy(mySurf.BSpline(), myTrsf);
}

gp_Ax1 BRepAdaptor_Surface::AxeOfRevolution() const
{
  checkKind(GetType(), GeomAbs_SurfaceOfRevolution, "surface of revolution");
  return Placed(mySurf.AxeOfRevolution(), myTrsf);
}

gp_Dir BRepAdaptor_Surface::Direction() const
{
  checkKind(GetType(), GeomAbs_SurfaceOfExtrusion, "surface of extrusion");
  return Placed(mySurf.Direction(), myTrsf);
}

quorvane::handle<Adaptor3d_HCurve> BRepAdaptor_Surface::BasisCurve() const
{
  // The profile placed in space, over the part of it the bounds use.
  const quorvane::handle<Geom_Surface> aBasis = [this]() {
    const auto aTrimmed = quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(mySurf.Surface());
    return aTrimmed.IsNull() ? mySurf.Surface() : aTrimmed->BasisSurface();
  }();
  if (const auto aRevolution = quorvane::handle<Geom_SurfaceOfRevolution>::DownCast(aBasis))
    return new GeomAdaptor_HCurve(PlacedCopy(aRevolution->BasisCurve(), myTrsf), FirstVParameter(),
                                  LastVParameter());
  if (const auto anExtrusion = quorvane::handle<Geom_SurfaceOfLinearExtrusion>::DownCast(aBasis))
    return new GeomAdaptor_HCurve(PlacedCopy(anExtrusion->BasisCurve(), myTrsf), FirstUParameter(),
                                  LastUParameter());
  throw Standard_NoSuchObject("BRepAdaptor_Surface: not a swept surface");
}

quorvane::handle<Adaptor3d_HSurface> BRepAdaptor_Surface::BasisSurface() const
{
  checkKind(GetType(), GeomAbs_OffsetSurface, "offset surface");
  const quorvane::handle<Adaptor3d_HSurface> aBasis = mySurf.BasisSurface();
  const GeomAdaptor_Surface& aStored = static_cast<const GeomAdaptor_Surface&>(aBasis->Surface());
  return new GeomAdaptor_HSurface(PlacedCopy(aStored.Surface(), myTrsf), FirstUParameter(), LastUParameter(),
                                  FirstVParameter(), LastVParameter());
}

Standard_Real BRepAdaptor_Surface::OffsetValue() const
{
  // A mirror turns the normal over: the distance changes sign with it.
  return mySurf.OffsetValue() * myTrsf.ScaleFactor();
}
