#include <ShapeConstruct.hxx>

#include <Approx_Curve3d.hxx>
#include <GeomAPI.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomConvert.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Conic.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Conic.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ShapeConstruct_Convert.pxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <gp_Pln.hxx>

#include <cmath>

namespace
{
  bool isRange(const Standard_Real theFirst, const Standard_Real theLast)
  {
    return std::isfinite(theFirst) && std::isfinite(theLast) && theFirst < theLast
           && !Precision::IsInfinite(theFirst) && !Precision::IsInfinite(theLast);
  }

  //! The basis under trimming: what decides whether an exact form exists.
  template <class Curve, class Trimmed>
  quorvane::handle<Curve> basisOf(const quorvane::handle<Curve>& theC)
  {
    quorvane::handle<Curve> aCurve = theC;
    for (int aDepth = 0; aDepth < 16; ++aDepth)
    {
      const quorvane::handle<Trimmed> aTrimmed = quorvane::handle<Trimmed>::DownCast(aCurve);
      if (aTrimmed.IsNull())
        break;
      aCurve = aTrimmed->BasisCurve();
    }
    return aCurve;
  }
}

namespace
{
  //! The exact B-spline form of theC over [theFirst, theLast] when its
  //! basis has one (B-spline: its segment; line, conic, Bezier: through
  //! theConvert of the trimmed basis); null otherwise.
  template <class Spline, class Curve, class Trimmed, class Line, class Conic, class Bezier, class Convert>
  quorvane::handle<Spline> exactForm(const quorvane::handle<Curve>& theC, const Standard_Real theFirst,
                                     const Standard_Real theLast, Convert theConvert)
  {
    const quorvane::handle<Curve> aBasis = basisOf<Curve, Trimmed>(theC);
    if (const quorvane::handle<Spline> aSpline = quorvane::handle<Spline>::DownCast(aBasis))
    {
      quorvane::handle<Spline> aCopy = quorvane::handle<Spline>::DownCast(aSpline->Copy());
      aCopy->Segment(theFirst, theLast);
      return aCopy;
    }
    if (!quorvane::handle<Line>::DownCast(aBasis).IsNull() || !quorvane::handle<Conic>::DownCast(aBasis).IsNull()
        || !quorvane::handle<Bezier>::DownCast(aBasis).IsNull())
      return theConvert(new Trimmed(aBasis, theFirst, theLast));
    return nullptr;
  }
}

quorvane::handle<Geom_BSplineCurve> ShapeConstruct_Detail::Convert3d(
  const quorvane::handle<Geom_Curve>& theC, const Standard_Real theFirst, const Standard_Real theLast,
  const Standard_Real theTol, const GeomAbs_Shape theContinuity, const Standard_Integer theMaxSegments,
  const Standard_Integer theMaxDegree, bool& theIsWithin)
{
  theIsWithin = false;
  if (theC.IsNull() || !isRange(theFirst, theLast))
    return nullptr;
  try
  {
    const quorvane::handle<Geom_BSplineCurve> anExact =
      exactForm<Geom_BSplineCurve, Geom_Curve, Geom_TrimmedCurve, Geom_Line, Geom_Conic, Geom_BezierCurve>(
        theC, theFirst, theLast, [](const quorvane::handle<Geom_Curve>& theT) {
          return GeomConvert::CurveToBSplineCurve(theT);
        });
    if (!anExact.IsNull())
    {
      theIsWithin = true;
      return anExact;
    }
    // Anything else (offsets among them): approximated.
    Approx_Curve3d anApprox(new GeomAdaptor_HCurve(theC, theFirst, theLast), theTol > 0.0 ? theTol : 1.0e-7,
                            theContinuity, std::max(theMaxSegments, 1), std::max(theMaxDegree, 1));
    theIsWithin = anApprox.IsDone();
    return anApprox.HasResult() ? anApprox.Curve() : nullptr;
  }
  catch (const Standard_Failure&)
  {
    theIsWithin = false;
    return nullptr;
  }
}

quorvane::handle<Geom2d_BSplineCurve> ShapeConstruct_Detail::Convert2d(
  const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theFirst, const Standard_Real theLast,
  const Standard_Real theTol, const GeomAbs_Shape theContinuity, const Standard_Integer theMaxSegments,
  const Standard_Integer theMaxDegree, bool& theIsWithin)
{
  theIsWithin = false;
  if (theC.IsNull() || !isRange(theFirst, theLast))
    return nullptr;
  try
  {
    const quorvane::handle<Geom2d_BSplineCurve> anExact =
      exactForm<Geom2d_BSplineCurve, Geom2d_Curve, Geom2d_TrimmedCurve, Geom2d_Line, Geom2d_Conic, Geom2d_BezierCurve>(
        theC, theFirst, theLast, [](const quorvane::handle<Geom2d_Curve>& theT) {
          return Geom2dConvert::CurveToBSplineCurve(theT);
        });
    if (!anExact.IsNull())
    {
      theIsWithin = true;
      return anExact;
    }
    // The 2D curve placed in the XY plane, approximated in 3D, brought back:
    // one approximation engine for both.
    const gp_Pln aPlane(gp::XOY());
    const quorvane::handle<Geom_BSplineCurve> aSpace =
      Convert3d(GeomAPI::To3d(theC, aPlane), theFirst, theLast, theTol, theContinuity, theMaxSegments, theMaxDegree,
                theIsWithin);
    if (aSpace.IsNull())
      return nullptr;
    const TColgp_Array1OfPnt& aPoles3d = aSpace->Poles();
    TColgp_Array1OfPnt2d aPoles(aPoles3d.Lower(), aPoles3d.Upper());
    for (Standard_Integer i = aPoles3d.Lower(); i <= aPoles3d.Upper(); ++i)
      aPoles.SetValue(i, gp_Pnt2d(aPoles3d(i).X(), aPoles3d(i).Y()));
    if (const TColStd_Array1OfReal* aWeights = aSpace->Weights())
      return new Geom2d_BSplineCurve(aPoles, *aWeights, aSpace->Knots(), aSpace->Multiplicities(), aSpace->Degree(),
                                     aSpace->IsPeriodic());
    return new Geom2d_BSplineCurve(aPoles, aSpace->Knots(), aSpace->Multiplicities(), aSpace->Degree(),
                                   aSpace->IsPeriodic());
  }
  catch (const Standard_Failure&)
  {
    theIsWithin = false;
    return nullptr;
  }
}

quorvane::handle<Geom_BSplineCurve> ShapeConstruct::ConvertCurveToBSpline(
  const quorvane::handle<Geom_Curve>& theC3D, const Standard_Real theFirst, const Standard_Real theLast,
  const Standard_Real theTol3d, const GeomAbs_Shape theContinuity, const Standard_Integer theMaxSegments,
  const Standard_Integer theMaxDegree)
{
  bool isWithin = false;
  return ShapeConstruct_Detail::Convert3d(theC3D, theFirst, theLast, theTol3d, theContinuity, theMaxSegments,
                                          theMaxDegree, isWithin);
}

quorvane::handle<Geom2d_BSplineCurve> ShapeConstruct::ConvertCurveToBSpline(
  const quorvane::handle<Geom2d_Curve>& theC2D, const Standard_Real theFirst, const Standard_Real theLast,
  const Standard_Real theTol2d, const GeomAbs_Shape theContinuity, const Standard_Integer theMaxSegments,
  const Standard_Integer theMaxDegree)
{
  bool isWithin = false;
  return ShapeConstruct_Detail::Convert2d(theC2D, theFirst, theLast, theTol2d, theContinuity, theMaxSegments,
                                          theMaxDegree, isWithin);
}

quorvane::handle<Geom2d_BSplineCurve> ShapeConstruct::Interpolate2d(const std::vector<gp_Pnt2d>& thePoints,
                                                                   const std::vector<Standard_Real>& theParams)
{
  const Standard_Integer aNb = Standard_Integer(thePoints.size());
  if (aNb < 2 || theParams.size() != thePoints.size())
    return nullptr;
  // Through the 3D interpolation in the plane z = 0.
  const quorvane::handle<TColgp_HArray1OfPnt> aPoints = new TColgp_HArray1OfPnt(1, aNb);
  const quorvane::handle<TColStd_HArray1OfReal> aParams = new TColStd_HArray1OfReal(1, aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    aPoints->SetValue(i, gp_Pnt(thePoints[size_t(i - 1)].X(), thePoints[size_t(i - 1)].Y(), 0.0));
    aParams->SetValue(i, theParams[size_t(i - 1)]);
  }
  GeomAPI_Interpolate anInterpolation(aPoints, aParams, Standard_False, 0.0);
  anInterpolation.Perform();
  if (!anInterpolation.IsDone())
    return nullptr;
  const quorvane::handle<Geom_BSplineCurve>& aCurve = anInterpolation.Curve();
  TColgp_Array1OfPnt2d aPoles(1, aCurve->NbPoles());
  for (Standard_Integer i = 1; i <= aCurve->NbPoles(); ++i)
    aPoles(i) = gp_Pnt2d(aCurve->Pole(i).X(), aCurve->Pole(i).Y());
  return new Geom2d_BSplineCurve(aPoles, aCurve->Knots(), aCurve->Multiplicities(), aCurve->Degree());
}
