#include "XtToGeom_MakeBlendSurf.h"

#include <ElCLib.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_NullObject.hxx>

namespace
{
  //! Vectors no longer than this have no direction.
  constexpr double THE_NULL_LENGTH = 1.0e-7 * 1.0e-7;
  //! Arcs through smaller angles are straight.
  constexpr double THE_MIN_ANGLE = 1.0e-12;
  //! Contact points closer than this meet.
  constexpr double THE_CONFUSION = 1.0e-7;

  gp_Pnt pointAtFraction(const quorvane::handle<Geom_Curve>& theCurve, const double theFraction)
  {
    const double aFirst = theCurve->FirstParameter(), aLast = theCurve->LastParameter();
    return theCurve->Value(aFirst + (aLast - aFirst) * theFraction);
  }

  //! The straight section from theQ2 to theQ1 over the poles' range.
  void straightSection(const gp_Pnt& theQ1, const gp_Pnt& theQ2, NCollection_Array1<gp_Pnt>& thePoles,
                       NCollection_Array1<Standard_Real>& theWeights)
  {
    const int aN = thePoles.Upper();
    for (int i = 1; i <= aN; ++i)
    {
      thePoles(i) = gp_Pnt((theQ2.XYZ() * double(aN - i) + theQ1.XYZ() * double(i - 1)) / double(aN - 1));
      theWeights(i) = 1.0;
    }
  }
}

XtToGeom_MakeBlendSurf::XtToGeom_MakeBlendSurf(const quorvane::handle<Geom_Curve>& theSpine,
                                               const quorvane::handle<Geom_Curve>& theCurve1,
                                               const quorvane::handle<Geom_Curve>& theCurve2, const double theRadius)
  : myCurve1(theCurve1), myCurve2(theCurve2), myRadius(theRadius)
{
  if (theSpine.IsNull())
    throw Standard_NullObject("XtToGeom_MakeBlendSurf: no spine");
  myGuide = new GeomAdaptor_HCurve(GeomAdaptor_Curve(theSpine, theSpine->FirstParameter(), theSpine->LastParameter()));
}

Standard_Boolean XtToGeom_MakeBlendSurf::D0(const Standard_Real theParam, const Standard_Real, const Standard_Real,
                                            NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Pnt2d>&,
                                            NCollection_Array1<Standard_Real>& theWeights)
{
  const double aGF = myGuide->FirstParameter(), aGL = myGuide->LastParameter();
  gp_Pnt aP;
  gp_Vec aV1, aV2;
  myGuide->D2(theParam, aP, aV1, aV2);
  gp_Vec aTangent = aV1.Magnitude() > THE_NULL_LENGTH ? aV1 : aV2;
  if (!(aTangent.Magnitude() > THE_NULL_LENGTH))
    return Standard_False;
  const gp_Dir aT(aTangent);
  const double aFraction = (theParam - aGF) / (aGL - aGF);
  const gp_Pnt aQ1 = pointAtFraction(myCurve1, aFraction), aQ2 = pointAtFraction(myCurve2, aFraction);
  // Raises Standard_ConstructionError when Q1 is P or lies on the tangent.
  gp_Ax2 aFrame(aP, aT, gp_Dir(gp_Vec(aP, aQ1)));
  if (aQ1.Distance(aQ2) < THE_CONFUSION)
  {
    straightSection(aQ1, aQ2, thePoles, theWeights);
    return Standard_True;
  }
  double anAngle = ElCLib::CircleParameter(aFrame, aQ2);
  if (anAngle > M_PI)
  {
    // The shorter way round: about the reversed tangent.
    aFrame = gp_Ax2(aP, aT.Reversed(), gp_Dir(gp_Vec(aP, aQ1)));
    anAngle = ElCLib::CircleParameter(aFrame, aQ2);
  }
  if (anAngle < THE_MIN_ANGLE)
  {
    straightSection(aQ1, aQ2, thePoles, theWeights);
    return Standard_True;
  }
  const quorvane::handle<Geom_TrimmedCurve> anArc =
    new Geom_TrimmedCurve(new Geom_Circle(aFrame, myRadius), 0.0, anAngle, true, true);
  const quorvane::handle<Geom_BSplineCurve> aSection = GeomConvert::CurveToBSplineCurve(anArc, Convert_QuasiAngular);
  for (int i = 1; i <= aSection->NbPoles(); ++i)
  {
    thePoles(i) = aSection->Pole(i);
    theWeights(i) = aSection->Weight(i);
  }
  return Standard_True;
}

Standard_Boolean XtToGeom_MakeBlendSurf::D1(const Standard_Real theParam, const Standard_Real theFirst,
                                            const Standard_Real theLast, NCollection_Array1<gp_Pnt>& thePoles,
                                            NCollection_Array1<gp_Vec>& theDPoles,
                                            NCollection_Array1<gp_Pnt2d>& thePoles2d, NCollection_Array1<gp_Vec2d>&,
                                            NCollection_Array1<Standard_Real>& theWeights,
                                            NCollection_Array1<Standard_Real>& theDWeights)
{
  const Standard_Boolean isDone = D0(theParam, theFirst, theLast, thePoles, thePoles2d, theWeights);
  gp_Pnt aP;
  gp_Vec aV1;
  myGuide->D1(theParam, aP, aV1);
  for (int i = thePoles.Lower(); i <= thePoles.Upper(); ++i)
  {
    theDPoles(i) = aV1;
    theDWeights(i) = 0.0;
  }
  return isDone;
}

Standard_Boolean XtToGeom_MakeBlendSurf::D2(const Standard_Real theParam, const Standard_Real theFirst,
                                            const Standard_Real theLast, NCollection_Array1<gp_Pnt>& thePoles,
                                            NCollection_Array1<gp_Vec>& theDPoles,
                                            NCollection_Array1<gp_Vec>& theD2Poles,
                                            NCollection_Array1<gp_Pnt2d>& thePoles2d, NCollection_Array1<gp_Vec2d>&,
                                            NCollection_Array1<gp_Vec2d>&, NCollection_Array1<Standard_Real>& theWeights,
                                            NCollection_Array1<Standard_Real>& theDWeights,
                                            NCollection_Array1<Standard_Real>& theD2Weights)
{
  const Standard_Boolean isDone = D0(theParam, theFirst, theLast, thePoles, thePoles2d, theWeights);
  gp_Pnt aP;
  gp_Vec aV1, aV2;
  myGuide->D2(theParam, aP, aV1, aV2);
  for (int i = thePoles.Lower(); i <= thePoles.Upper(); ++i)
  {
    theDPoles(i) = aV1;
    theD2Poles(i) = aV2;
    theDWeights(i) = 0.0;
    theD2Weights(i) = 0.0;
  }
  return isDone;
}

void XtToGeom_MakeBlendSurf::SectionShape(Standard_Integer& theNbPoles, Standard_Integer& theNbKnots,
                                          Standard_Integer& theDegree) const
{
  theNbPoles = myNbPoles;
  theNbKnots = myNbKnots;
  theDegree = myDegree;
}

void XtToGeom_MakeBlendSurf::Knots(TColStd_Array1OfReal& theKnots) const
{
  theKnots(1) = myFirstKnot;
  theKnots(2) = myLastKnot;
}

void XtToGeom_MakeBlendSurf::Mults(TColStd_Array1OfInteger& theMults) const
{
  theMults(1) = myDegree + 1;
  theMults(2) = myDegree + 1;
}

Standard_Integer XtToGeom_MakeBlendSurf::NbIntervals(const GeomAbs_Shape theS) const
{
  return myGuide->NbIntervals(theS);
}

void XtToGeom_MakeBlendSurf::Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  myGuide->Intervals(theT, theS);
}

void XtToGeom_MakeBlendSurf::GetTolerance(const Standard_Real theBoundTol, const Standard_Real, const Standard_Real,
                                          TColStd_Array1OfReal& theTol3d) const
{
  theTol3d.Init(10.0 * theBoundTol);
}

gp_Pnt XtToGeom_MakeBlendSurf::BarycentreOfSurf() const
{
  return myGuide->Value((myGuide->FirstParameter() + myGuide->LastParameter()) * 0.5);
}

Standard_Real XtToGeom_MakeBlendSurf::MaximalSection() const
{
  return myRadius * 6.283185307179586;
}

void XtToGeom_MakeBlendSurf::GetMinimalWeight(TColStd_Array1OfReal& theWeights)
{
  NCollection_Array1<gp_Pnt> aPoles(1, myNbPoles);
  NCollection_Array1<gp_Pnt2d> aPoles2d(1, 1);
  D0(myGuide->FirstParameter(), 0.0, 0.0, aPoles, aPoles2d, theWeights);
}
