#include <BRepGProp_Face.hxx>

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAPI.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Standard_NullObject.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

namespace
{
  //! Pieces per period of a periodic analytic direction: short enough for
  //! ten Gauss points to integrate its trigonometric integrands to 1e-12.
  constexpr Standard_Real THE_PIECES_PER_PERIOD = 8.0;
  //! Cap of pieces per range. The inner rule runs once per outer Gauss
  //! point, so the work grows with the square of this bound; beyond it (a
  //! range of hundreds of periods, thousands of knot spans across one face)
  //! the integral is less exact but its time stays bounded.
  constexpr size_t THE_MAX_SPLITS = 2048;

  //! theP1, the breaks strictly inside (theP1, theP2), theP2 into aSplits
  //! (its earlier contents dropped, its storage kept).
  void fillSplits(const Standard_Real theP1, const Standard_Real theP2, std::vector<Standard_Real>& theBreaks,
                  const Standard_Real thePeriod, std::vector<Standard_Real>& aSplits)
  {
    aSplits.assign(1, theP1);
    const Standard_Real aTol = 1.0e-12 * std::max(1.0, std::fabs(theP2 - theP1));
    if (thePeriod > 0.0)
    {
      const Standard_Real aStep = thePeriod / THE_PIECES_PER_PERIOD;
      for (Standard_Real aK = std::floor(theP1 / aStep) + 1.0; aK * aStep < theP2 && theBreaks.size() < THE_MAX_SPLITS;
           aK += 1.0)
        theBreaks.push_back(aK * aStep);
    }
    std::sort(theBreaks.begin(), theBreaks.end());
    for (const Standard_Real aB : theBreaks)
      if (aB > aSplits.back() + aTol && aB < theP2 - aTol && aSplits.size() < THE_MAX_SPLITS)
        aSplits.push_back(aB);
    aSplits.push_back(theP2);
  }

  void fillSplits(const Standard_Real theP1, const Standard_Real theP2, std::vector<Standard_Real>& theBreaks,
                  const Standard_Real thePeriod, TColStd_Array1OfReal& theParams)
  {
    std::vector<Standard_Real> aSplits;
    fillSplits(theP1, theP2, theBreaks, thePeriod, aSplits);
    theParams.Resize(1, static_cast<Standard_Integer>(aSplits.size()), Standard_False);
    for (size_t i = 0; i < aSplits.size(); ++i)
      theParams.SetValue(static_cast<Standard_Integer>(i) + 1, aSplits[i]);
  }

  //! The interior breaks of an adaptor's intervals of smoothness CN.
  template <class Adaptor, class Count, class Fill>
  void intervalBreaks(const Adaptor& theAdaptor, Count theCount, Fill theFill, std::vector<Standard_Real>& theBreaks)
  {
    const Standard_Integer aNb = (theAdaptor.*theCount)(GeomAbs_CN);
    if (aNb < 2)
      return;
    TColStd_Array1OfReal aT(1, aNb + 1);
    (theAdaptor.*theFill)(aT, GeomAbs_CN);
    for (Standard_Integer i = 2; i <= aNb; ++i)
      theBreaks.push_back(aT.Value(i));
  }

  bool isAnalyticPeriodic(const GeomAbs_SurfaceType theType)
  {
    return theType == GeomAbs_Cylinder || theType == GeomAbs_Cone || theType == GeomAbs_Sphere
           || theType == GeomAbs_Torus || theType == GeomAbs_SurfaceOfRevolution;
  }
}

void BRepGProp_Face::Load(const TopoDS_Face& theFace)
{
  const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace);
  if (aSurface.IsNull())
    throw Standard_NullObject("BRepGProp_Face::Load() - face without surface");
  myFace = theFace;
  mySurface.Load(aSurface);
  myUBreaks = Breaks();
  myVBreaks = Breaks();
  myReversed = theFace.Orientation() == TopAbs_REVERSED;
  myCurve.Nullify();
}

Standard_Boolean BRepGProp_Face::NaturalRestriction() const
{
  return !TopoDS_Iterator(myFace).More();
}

void BRepGProp_Face::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                            Standard_Real& theV2) const
{
  if (NaturalRestriction())
  {
    theU1 = mySurface.FirstUParameter();
    theU2 = mySurface.LastUParameter();
    theV1 = mySurface.FirstVParameter();
    theV2 = mySurface.LastVParameter();
    return;
  }
  BRepTools::UVBounds(myFace, theU1, theU2, theV1, theV2);
}

void BRepGProp_Face::Normal(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theNormal) const
{
  gp_Vec aD1U, aD1V;
  mySurface.D1(theU, theV, theP, aD1U, aD1V);
  theNormal = aD1U.Crossed(aD1V);
  if (myReversed)
    theNormal.Reverse();
}

void BRepGProp_Face::NormalsAlongU(const std::vector<Standard_Real>& theU, const Standard_Real theV,
                                   std::vector<gp_Pnt>& theP, std::vector<gp_Vec>& theNormal) const
{
  const size_t aNb = theU.size();
  theP.resize(aNb);
  theNormal.resize(aNb);
  // The adaptor evaluates a B-spline (trimmed or not) by the surface's own D1.
  const quorvane::handle<Geom_BSplineSurface> aBSpline =
    mySurface.GetType() == GeomAbs_BSplineSurface ? mySurface.BSpline() : quorvane::handle<Geom_BSplineSurface>();
  if (aBSpline.IsNull() || typeid(*aBSpline) != typeid(Geom_BSplineSurface))
  {
    for (size_t i = 0; i < aNb; ++i)
      Normal(theU[i], theV, theP[i], theNormal[i]);
    return;
  }
  myD1U.resize(aNb);
  myD1V.resize(aNb);
  aBSpline->D1AlongU(theU.data(), static_cast<Standard_Integer>(aNb), theV, theP.data(), myD1U.data(), myD1V.data());
  for (size_t i = 0; i < aNb; ++i)
  {
    theNormal[i] = myD1U[i].Crossed(myD1V[i]);
    if (myReversed)
      theNormal[i].Reverse();
  }
}

const BRepGProp_Face::Breaks& BRepGProp_Face::surfaceBreaks(const Standard_Boolean theIsU) const
{
  Breaks& aBreaks = theIsU ? myUBreaks : myVBreaks;
  if (aBreaks.IsDone)
    return aBreaks;
  aBreaks.IsDone = true;
  const GeomAbs_SurfaceType aType = mySurface.GetType();
  if (theIsU)
  {
    intervalBreaks(mySurface, &GeomAdaptor_Surface::NbUIntervals, &GeomAdaptor_Surface::UIntervals, aBreaks.Params);
    if (isAnalyticPeriodic(aType) && mySurface.IsUPeriodic())
      aBreaks.Period = mySurface.UPeriod();
  }
  else
  {
    intervalBreaks(mySurface, &GeomAdaptor_Surface::NbVIntervals, &GeomAdaptor_Surface::VIntervals, aBreaks.Params);
    if ((aType == GeomAbs_Sphere || aType == GeomAbs_Torus) && mySurface.IsVPeriodic())
      aBreaks.Period = mySurface.VPeriod();
    else if (aType == GeomAbs_Sphere)
      aBreaks.Period = 2.0 * M_PI;
  }
  return aBreaks;
}

void BRepGProp_Face::SpanParameters(const Standard_Boolean theIsU, const Standard_Real theP1,
                                    const Standard_Real theP2, TColStd_Array1OfReal& theParams) const
{
  const Breaks& aSurface = surfaceBreaks(theIsU);
  std::vector<Standard_Real> aBreaks(aSurface.Params);
  fillSplits(theP1, theP2, aBreaks, aSurface.Period, theParams);
}

void BRepGProp_Face::SpanParameters(const Standard_Boolean theIsU, const Standard_Real theP1,
                                    const Standard_Real theP2, std::vector<Standard_Real>& theParams) const
{
  const Breaks& aSurface = surfaceBreaks(theIsU);
  myScratch.assign(aSurface.Params.begin(), aSurface.Params.end());
  fillSplits(theP1, theP2, myScratch, aSurface.Period, theParams);
}

Standard_Boolean BRepGProp_Face::Load(const TopoDS_Edge& theEdge)
{
  Standard_Real aFirst = 0.0, aLast = 0.0;
  myCurve = BRep_Tool::CurveOnSurface(theEdge, TopoDS::Face(myFace.Oriented(TopAbs_FORWARD)), aFirst, aLast);
  if (myCurve.IsNull() && mySurface.GetType() == GeomAbs_Plane)
  {
    // Edges on planes need not carry their pcurve: the 3D curve projected
    // into the plane's coordinates is exact and keeps its parameters.
    const quorvane::handle<Geom_Curve> aCurve3d = BRep_Tool::Curve(theEdge, aFirst, aLast);
    if (!aCurve3d.IsNull())
      myCurve = GeomAPI::To2d(aCurve3d, mySurface.Plane());
  }
  if (myCurve.IsNull())
    return Standard_False;
  myFirst = aFirst;
  myLast = aLast;
  myEdgeReversed = theEdge.Orientation() == TopAbs_REVERSED;
  return Standard_True;
}

void BRepGProp_Face::D12d(const Standard_Real theT, gp_Pnt2d& theP, gp_Vec2d& theV) const
{
  myCurve->D1(theT, theP, theV);
  if (myEdgeReversed)
    theV.Reverse();
}

void BRepGProp_Face::EdgeSpanParameters(TColStd_Array1OfReal& theParams) const
{
  Geom2dAdaptor_Curve anAdaptor(myCurve, myFirst, myLast);
  std::vector<Standard_Real> aBreaks;
  intervalBreaks(anAdaptor, &Geom2dAdaptor_Curve::NbIntervals, &Geom2dAdaptor_Curve::Intervals, aBreaks);
  const GeomAbs_CurveType aType = anAdaptor.GetType();
  const Standard_Real aPeriod = (aType == GeomAbs_Circle || aType == GeomAbs_Ellipse) ? 2.0 * M_PI : 0.0;
  TColStd_Array1OfReal aPieces;
  fillSplits(myFirst, myLast, aBreaks, aPeriod, aPieces);

  // Each piece is cut where it crosses the surface's own pieces (knots,
  // parts of a period), where the integrand changes its polynomial: at the
  // exact crossings on a line, evenly on other curves.
  std::vector<Standard_Real> aSplits;
  TColStd_Array1OfReal aUSurf, aVSurf;
  constexpr int THE_SAMPLES = 8;
  for (Standard_Integer i = aPieces.Lower(); i < aPieces.Upper(); ++i)
  {
    const Standard_Real aT1 = aPieces(i), aT2 = aPieces(i + 1);
    aSplits.push_back(aT1);
    Standard_Real aUMin = RealLast(), aUMax = -RealLast(), aVMin = RealLast(), aVMax = -RealLast();
    for (int k = 0; k <= THE_SAMPLES; ++k)
    {
      const gp_Pnt2d aP = myCurve->Value(aT1 + (aT2 - aT1) * k / THE_SAMPLES);
      aUMin = std::min(aUMin, aP.X());
      aUMax = std::max(aUMax, aP.X());
      aVMin = std::min(aVMin, aP.Y());
      aVMax = std::max(aVMax, aP.Y());
    }
    SpanParameters(Standard_True, aUMin, aUMax, aUSurf);
    SpanParameters(Standard_False, aVMin, aVMax, aVSurf);
    const Standard_Integer aNbCross = (aUSurf.Length() - 2) + (aVSurf.Length() - 2);
    if (aNbCross <= 0)
      continue;
    if (aType == GeomAbs_Line)
    {
      const gp_Pnt2d aP1 = myCurve->Value(aT1), aP2 = myCurve->Value(aT2);
      std::vector<Standard_Real> aCuts;
      auto addCuts = [&](const TColStd_Array1OfReal& theSurf, const Standard_Real theC1, const Standard_Real theC2) {
        if (theC1 == theC2)
          return;
        for (Standard_Integer k = theSurf.Lower() + 1; k < theSurf.Upper(); ++k)
          aCuts.push_back(aT1 + (aT2 - aT1) * (theSurf(k) - theC1) / (theC2 - theC1));
      };
      addCuts(aUSurf, aP1.X(), aP2.X());
      addCuts(aVSurf, aP1.Y(), aP2.Y());
      std::sort(aCuts.begin(), aCuts.end());
      for (const Standard_Real aCut : aCuts)
        if (aCut > aSplits.back() && aCut < aT2 && aSplits.size() < THE_MAX_SPLITS)
          aSplits.push_back(aCut);
    }
    else
    {
      const Standard_Integer aNb = std::min<Standard_Integer>(2 * aNbCross + 1, 1000);
      for (Standard_Integer k = 1; k < aNb && aSplits.size() < THE_MAX_SPLITS; ++k)
        aSplits.push_back(aT1 + (aT2 - aT1) * k / aNb);
    }
  }
  aSplits.push_back(myLast);
  theParams.Resize(1, static_cast<Standard_Integer>(aSplits.size()), Standard_False);
  for (size_t i = 0; i < aSplits.size(); ++i)
    theParams.SetValue(static_cast<Standard_Integer>(i) + 1, aSplits[i]);
}
