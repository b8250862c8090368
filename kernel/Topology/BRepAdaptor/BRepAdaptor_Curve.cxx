#include <BRepAdaptor_Curve.hxx>

#include <BRep_TEdge.hxx>
#include <BRepAdaptor_Placement.pxx>
#include <BRep_Tool.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>

#include <cmath>

using BRepAdaptor_Placement::Placed;
using BRepAdaptor_Placement::PlacedCopy;

namespace
{
  //! A BRepAdaptor_Curve over part of its range, shared by handle (Trim).
  class BRepAdaptor_TrimmedHCurve : public Adaptor3d_HCurve
  {
  public:
    explicit BRepAdaptor_TrimmedHCurve(const BRepAdaptor_Curve& theC) : myCurve(theC) {}
    const Adaptor3d_Curve& Curve() const override { return myCurve; }
    Adaptor3d_Curve& GetCurve() override { return myCurve; }

  private:
    BRepAdaptor_Curve myCurve;

    QRV_DEFINE_RTTI(BRepAdaptor_TrimmedHCurve, Adaptor3d_HCurve)
  };

  //! The curve on theSurface over [theFirst, theLast] of thePCurve, not placed.
  quorvane::handle<Adaptor3d_HCurveOnSurface> curveOnSurface(const quorvane::handle<Geom2d_Curve>& thePCurve,
                                                             const quorvane::handle<Geom_Surface>& theSurface,
                                                             const Standard_Real theFirst,
                                                             const Standard_Real theLast)
  {
    return new Adaptor3d_HCurveOnSurface(Adaptor3d_CurveOnSurface(
      new Geom2dAdaptor_HCurve(thePCurve, theFirst, theLast), new GeomAdaptor_HSurface(theSurface)));
  }
}

BRepAdaptor_Curve::BRepAdaptor_Curve(const TopoDS_Edge& theE)
{
  Initialize(theE);
}

BRepAdaptor_Curve::BRepAdaptor_Curve(const TopoDS_Edge& theE, const TopoDS_Face& theF)
{
  Initialize(theE, theF);
}

void BRepAdaptor_Curve::Initialize(const TopoDS_Edge& theE)
{
  myEdge = theE;
  myConSurf.Nullify();
  myCurve = GeomAdaptor_Curve();
  TopLoc_Location aLoc;
  Standard_Real aFirst = 0.0, aLast = 0.0;
  const quorvane::handle<Geom_Curve>& aCurve = BRep_Tool::Curve(theE, aLoc, aFirst, aLast);
  if (!aCurve.IsNull())
  {
    myCurve.Load(aCurve, aFirst, aLast);
    myTrsf = aLoc.Transformation();
    return;
  }
  // No 3D curve: the edge's first curve on a surface.
  const BRep_TEdge* aBody = dynamic_cast<const BRep_TEdge*>(theE.TShape().get());
  if (aBody == nullptr || aBody->CurvesOnSurface().IsEmpty())
    throw Standard_NullObject("BRepAdaptor_Curve: edge without geometry");
  const BRep_TEdge::CurveOnSurface& aRep = aBody->CurvesOnSurface().First();
  const quorvane::handle<Geom2d_Curve>& aPCurve =
    aRep.IsClosed() && theE.Orientation() == TopAbs_REVERSED ? aRep.PCurve2 : aRep.PCurve;
  if (aPCurve.IsNull() || aRep.Surface.IsNull())
    throw Standard_NullObject("BRepAdaptor_Curve: edge without geometry");
  myConSurf = curveOnSurface(aPCurve, aRep.Surface, aRep.First, aRep.Last);
  myTrsf = (theE.Location() * aRep.Location).Transformation();
}

void BRepAdaptor_Curve::Initialize(const TopoDS_Edge& theE, const TopoDS_Face& theF)
{
  // The 3D curve first; without one, the curve on theF, or any other.
  TopLoc_Location aLoc;
  Standard_Real aFirst = 0.0, aLast = 0.0, aFirst3d = 0.0, aLast3d = 0.0;
  const quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(theE, theF, aFirst, aLast);
  if (!BRep_Tool::Curve(theE, aLoc, aFirst3d, aLast3d).IsNull() || aPCurve.IsNull())
  {
    Initialize(theE);
    return;
  }
  myEdge = theE;
  myCurve = GeomAdaptor_Curve();
  TopLoc_Location aSurfLoc;
  const quorvane::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(theF, aSurfLoc);
  myConSurf = curveOnSurface(aPCurve, aSurface, aFirst, aLast);
  myTrsf = aSurfLoc.Transformation();
}

Standard_Boolean BRepAdaptor_Curve::Is3DCurve() const
{
  return myConSurf.IsNull() && !myCurve.Curve().IsNull();
}

Standard_Boolean BRepAdaptor_Curve::IsCurveOnSurface() const
{
  return !myConSurf.IsNull();
}

const Adaptor3d_CurveOnSurface& BRepAdaptor_Curve::CurveOnSurface() const
{
  if (myConSurf.IsNull())
    throw Standard_NoSuchObject("BRepAdaptor_Curve: no curve on surface");
  return static_cast<const Adaptor3d_CurveOnSurface&>(myConSurf->Curve());
}

Standard_Real BRepAdaptor_Curve::Tolerance() const
{
  return BRep_Tool::Tolerance(myEdge);
}

Standard_Real BRepAdaptor_Curve::FirstParameter() const
{
  return myConSurf.IsNull() ? myCurve.FirstParameter() : myConSurf->FirstParameter();
}

Standard_Real BRepAdaptor_Curve::LastParameter() const
{
  return myConSurf.IsNull() ? myCurve.LastParameter() : myConSurf->LastParameter();
}

GeomAbs_Shape BRepAdaptor_Curve::Continuity() const
{
  return myConSurf.IsNull() ? myCurve.Continuity() : myConSurf->Continuity();
}

Standard_Integer BRepAdaptor_Curve::NbIntervals(const GeomAbs_Shape theS) const
{
  return myConSurf.IsNull() ? myCurve.NbIntervals(theS) : myConSurf->NbIntervals(theS);
}

void BRepAdaptor_Curve::Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  if (myConSurf.IsNull())
    myCurve.Intervals(theT, theS);
  else
    myConSurf->Intervals(theT, theS);
}

quorvane::handle<Adaptor3d_HCurve> BRepAdaptor_Curve::Trim(const Standard_Real theFirst, const Standard_Real theLast,
                                                           const Standard_Real theTol) const
{
  BRepAdaptor_Curve aPart(*this);
  if (myConSurf.IsNull())
    aPart.myCurve.Load(myCurve.Curve(), theFirst, theLast);
  else
  {
    const Adaptor3d_CurveOnSurface& aCOS = CurveOnSurface();
    aPart.myConSurf = new Adaptor3d_HCurveOnSurface(
      Adaptor3d_CurveOnSurface(aCOS.GetCurve()->Trim(theFirst, theLast, theTol), aCOS.GetSurface()));
  }
  return new BRepAdaptor_TrimmedHCurve(aPart);
}

Standard_Boolean BRepAdaptor_Curve::IsClosed() const
{
  return myConSurf.IsNull() ? myCurve.IsClosed() : myConSurf->IsClosed();
}

Standard_Boolean BRepAdaptor_Curve::IsPeriodic() const
{
  return myConSurf.IsNull() ? myCurve.IsPeriodic() : myConSurf->IsPeriodic();
}

Standard_Real BRepAdaptor_Curve::Period() const
{
  return myConSurf.IsNull() ? myCurve.Period() : myConSurf->Period();
}

gp_Pnt BRepAdaptor_Curve::Value(const Standard_Real theU) const
{
  gp_Pnt aP;
  D0(theU, aP);
  return aP;
}

void BRepAdaptor_Curve::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  if (myConSurf.IsNull())
    myCurve.D0(theU, theP);
  else
    myConSurf->D0(theU, theP);
  theP.Transform(myTrsf);
}

void BRepAdaptor_Curve::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV) const
{
  if (myConSurf.IsNull())
    myCurve.D1(theU, theP, theV);
  else
    myConSurf->D1(theU, theP, theV);
  theP.Transform(myTrsf);
  theV.Transform(myTrsf);
}

void BRepAdaptor_Curve::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  if (myConSurf.IsNull())
    myCurve.D2(theU, theP, theV1, theV2);
  else
    myConSurf->D2(theU, theP, theV1, theV2);
  theP.Transform(myTrsf);
  theV1.Transform(myTrsf);
  theV2.Transform(myTrsf);
}

void BRepAdaptor_Curve::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2,
                           gp_Vec& theV3) const
{
  if (myConSurf.IsNull())
    myCurve.D3(theU, theP, theV1, theV2, theV3);
  else
    myConSurf->D3(theU, theP, theV1, theV2, theV3);
  theP.Transform(myTrsf);
  theV1.Transform(myTrsf);
  theV2.Transform(myTrsf);
  theV3.Transform(myTrsf);
}

gp_Vec BRepAdaptor_Curve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  gp_Vec aV = myConSurf.IsNull() ? myCurve.DN(theU, theN) : myConSurf->DN(theU, theN);
  aV.Transform(myTrsf);
  return aV;
}

Standard_Real BRepAdaptor_Curve::Resolution(const Standard_Real theR3d) const
{
  // Distances in space are those of the stored curve times the scale factor.
  const Standard_Real aR3d = theR3d / std::fabs(myTrsf.ScaleFactor());
  return myConSurf.IsNull() ? myCurve.Resolution(aR3d) : myConSurf->Resolution(aR3d);
}

GeomAbs_CurveType BRepAdaptor_Curve::GetType() const
{
  return myConSurf.IsNull() ? myCurve.GetType() : myConSurf->GetType();
}

gp_Lin BRepAdaptor_Curve::Line() const
{
  return Placed(myConSurf.IsNull() ? myCurve.Line() : myConSurf->Line(), myTrsf);
}

gp_Circ BRepAdaptor_Curve::Circle() const
{
  return Placed(myConSurf.IsNull() ? myCurve.Circle() : myConSurf->Circle(), myTrsf);
}

gp_Elips BRepAdaptor_Curve::Ellipse() const
{
  return Placed(myConSurf.IsNull() ? myCurve.Ellipse() : myConSurf->Ellipse(), myTrsf);
}

gp_Hypr BRepAdaptor_Curve::Hyperbola() const
{
  return Placed(myConSurf.IsNull() ? myCurve.Hyperbola() : myConSurf->Hyperbola(), myTrsf);
}

gp_Parab BRepAdaptor_Curve::Parabola() const
{
  return Placed(myConSurf.IsNull() ? myCurve.Parabola() : myConSurf->Parabola(), myTrsf);
}

Standard_Integer BRepAdaptor_Curve::Degree() const
{
  return myConSurf.IsNull() ? myCurve.Degree() : myConSurf->Degree();
}

Standard_Boolean BRepAdaptor_Curve::IsRational() const
{
  return myConSurf.IsNull() ? myCurve.IsRational() : myConSurf->IsRational();
}

Standard_Integer BRepAdaptor_Curve::NbPoles() const
{
  return myConSurf.IsNull() ? myCurve.NbPoles() : myConSurf->NbPoles();
}

Standard_Integer BRepAdaptor_Curve::NbKnots() const
{
  return myConSurf.IsNull() ? myCurve.NbKnots() : myConSurf->NbKnots();
}

quorvane::handle<Geom_BezierCurve> BRepAdaptor_Curve::Bezier() const
{
  return PlacedCopy(myConSurf.IsNull() ? myCurve.Bezier() : myConSurf->Bezier(), myTrsf);
}

quorvane::handle<Geom_BSplineCurve> BRepAdaptor_Curve::BSpline() const
{
  return PlacedCopy(myConSurf.IsNull() ? myCurve.BSpline() : myConSurf->BSpline(), myTrsf);
}

quorvane::handle<Geom_OffsetCurve> BRepAdaptor_Curve::OffsetCurve() const
{
  return PlacedCopy(myConSurf.IsNull() ? myCurve.OffsetCurve() : myConSurf->OffsetCurve(), myTrsf);
}
