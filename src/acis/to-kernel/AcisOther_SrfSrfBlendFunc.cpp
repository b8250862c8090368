#include "AcisOther_SrfSrfBlendFunc.h"

#include <Bnd_Box2d.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <ElCLib.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dInt_GInter.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAPI.hxx>
#include <GeomConvert.hxx>
#include <GeomInt_IntSS.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>

#include <cfloat>
#include <cmath>

namespace
{
  //! The x coordinate of theRadius at the fraction theFraction of its range.
  double radiusAt(const quorvane::handle<Geom2d_Curve>& theRadius, const double theFraction)
  {
    const double aFirst = theRadius->FirstParameter(), aLast = theRadius->LastParameter();
    return theRadius->Value(aFirst + theFraction * (aLast - aFirst)).X();
  }

  //! The intersection line theLine of theSurface with the section plane,
  //! in the plane's coordinates, moved by theRadius to the side of the
  //! surface where the ball lies.
  quorvane::handle<Geom2d_Curve> offsetSection(const quorvane::handle<Geom_Curve>& theLine,
                                               const quorvane::handle<Geom_Surface>& theSurface, const gp_Ax2& theFrame,
                                               double theRadius, const bool isConvex)
  {
    quorvane::handle<Geom2d_Curve> aCurve = GeomAPI::To2d(theLine, gp_Pln(gp_Ax3(theFrame)));
    double aFirst = aCurve->FirstParameter(), aLast = aCurve->LastParameter();
    // An unbounded line is taken over a long piece.
    const double aClampedFirst = aFirst <= -1e100 ? -1e4 : (aFirst >= 1e100 ? 1e4 : aFirst);
    const double aClampedLast = aLast <= -1e100 ? -1e4 : (aLast >= 1e100 ? 1e4 : aLast);
    if (aClampedFirst != aFirst || aClampedLast != aLast)
      aCurve = new Geom2d_TrimmedCurve(aCurve, aClampedFirst, aClampedLast, true, true);
    const double aMiddle = 0.5 * (theLine->FirstParameter() + theLine->LastParameter());
    gp_Pnt aPoint;
    gp_Vec aTangent;
    theLine->D1(aMiddle, aPoint, aTangent);
    const gp_Pnt2d aUV = ShapeAnalysis_Surface(theSurface).ValueOfUV(aPoint, 1e-7);
    gp_Pnt aOnSurface;
    gp_Vec aDU, aDV;
    theSurface->D1(aUV.X(), aUV.Y(), aOnSurface, aDU, aDV);
    gp_Vec aNormal = aDU.Crossed(aDV);
    if (aNormal.Magnitude() > 1e-14)
      aNormal.Normalize();
    const double aSide = aNormal.Crossed(aTangent).Dot(gp_Vec(theFrame.Direction()));
    if (isConvex ? aSide >= 0.0 : aSide < 0.0)
      theRadius = -theRadius;
    return new Geom2d_OffsetCurve(aCurve, theRadius);
  }
}

AcisOther_SrfSrfBlendFunc::AcisOther_SrfSrfBlendFunc(const quorvane::handle<Adaptor3d_HCurve>& thePath,
                                                     const quorvane::handle<Geom_Surface>& theLeft,
                                                     const quorvane::handle<Geom_Surface>& theRight,
                                                     const quorvane::handle<Geom2d_Curve>& theRadius, double,
                                                     const bool isConvex)
{
  init(thePath, theLeft, theRight, theRadius, theRadius, isConvex, 0);
}

AcisOther_SrfSrfBlendFunc::AcisOther_SrfSrfBlendFunc(
  const quorvane::handle<Adaptor3d_HCurve>& thePath, const quorvane::handle<Geom_Surface>& theLeft,
  const quorvane::handle<Geom_Surface>& theRight, const quorvane::handle<Geom2d_Curve>& theLeftRadius,
  const quorvane::handle<Geom2d_Curve>& theRightRadius, double, const bool isConvex, const double theLeftWeight,
  const double theRightWeight)
: myLeftWeight(theLeftWeight),
  myRightWeight(theRightWeight)
{
  init(thePath, theLeft, theRight, theLeftRadius, theRightRadius, isConvex, 1);
}

AcisOther_SrfSrfBlendFunc::AcisOther_SrfSrfBlendFunc(
  const quorvane::handle<Adaptor3d_HCurve>& thePath, const quorvane::handle<Geom_Surface>& theLeft,
  const quorvane::handle<Geom_Surface>& theRight, const quorvane::handle<Geom2d_Curve>& theLeftRadius,
  const quorvane::handle<Geom2d_Curve>& theRightRadius, double, const bool isConvex)
{
  init(thePath, theLeft, theRight, theLeftRadius, theRightRadius, isConvex, 2);
}

void AcisOther_SrfSrfBlendFunc::init(const quorvane::handle<Adaptor3d_HCurve>& thePath,
                                     const quorvane::handle<Geom_Surface>& theLeft,
                                     const quorvane::handle<Geom_Surface>& theRight,
                                     const quorvane::handle<Geom2d_Curve>& theLeftRadius,
                                     const quorvane::handle<Geom2d_Curve>& theRightRadius, const bool isConvex,
                                     const int theKind)
{
  myPath = thePath;
  myLeft = theLeft;
  myRight = theRight;
  myLeftRadius = theLeftRadius;
  myRightRadius = theRightRadius;
  myIsConvex = isConvex;
  myKind = theKind;
  myDegree = theKind == 0 ? 6 : (theKind == 1 ? 2 : 1);
  myNbPoles = myDegree + 1;
  Discret();
}

void AcisOther_SrfSrfBlendFunc::SetURange(const double theFirst, const double theLast)
{
  myUFirst = theFirst;
  myULast = theLast;
}

void AcisOther_SrfSrfBlendFunc::Discret()
{
  const Adaptor3d_Curve& aPath = myPath->Curve();
  myBarycentre = aPath.Value(0.5 * (aPath.FirstParameter() + aPath.LastParameter()));
}

Standard_Boolean AcisOther_SrfSrfBlendFunc::D0(const Standard_Real theParam, Standard_Real, Standard_Real,
                                               NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Pnt2d>&,
                                               NCollection_Array1<Standard_Real>& theWeights)
{
  const Adaptor3d_Curve& aPath = myPath->Curve();
  const double aFraction = (theParam - aPath.FirstParameter()) / (aPath.LastParameter() - aPath.FirstParameter());
  const double aLeftRadius = radiusAt(myLeftRadius, aFraction);
  const double aRightRadius = radiusAt(myRightRadius, aFraction);
  gp_Pnt anOrigin;
  gp_Vec aV1, aV2;
  aPath.D2(theParam, anOrigin, aV1, aV2);
  gp_Vec aNormal = aV1.Magnitude() > 1e-14 ? aV1 : aV2;
  if (!(aNormal.Magnitude() > 1e-14))
    return Standard_False;
  gp_Dir aN(aNormal);
  const gp_Ax2 aFrame(anOrigin, aN);
  const quorvane::handle<Geom_Plane> aPlane = new Geom_Plane(gp_Ax3(aFrame));
  const GeomInt_IntSS aLeftCut(aPlane, myLeft, 1e-7, Standard_True, Standard_True, Standard_False);
  const GeomInt_IntSS aRightCut(aPlane, myRight, 1e-7, Standard_True, Standard_True, Standard_False);
  if (!aLeftCut.IsDone() || !aRightCut.IsDone())
    return Standard_False;
  // The ball's centre nearest the path point, where the two offsets meet.
  double aBest = DBL_MAX;
  gp_Pnt2d aCentre, aQ1, aQ2;
  for (int aLeft = 1; aLeft <= aLeftCut.NbLines(); ++aLeft)
    for (int aRight = 1; aRight <= aRightCut.NbLines(); ++aRight)
    {
      const auto anOffset1 = quorvane::handle<Geom2d_OffsetCurve>::DownCast(
        offsetSection(aLeftCut.Line(aLeft), myLeft, aFrame, aLeftRadius, myIsConvex));
      const auto anOffset2 = quorvane::handle<Geom2d_OffsetCurve>::DownCast(
        offsetSection(aRightCut.Line(aRight), myRight, aFrame, aRightRadius, myIsConvex));
      const Geom2dInt_GInter aMeet(Geom2dAdaptor_Curve(anOffset1), Geom2dAdaptor_Curve(anOffset2), 1e-10, 1e-10);
      for (int anIndex = 1; anIndex <= aMeet.NbPoints(); ++anIndex)
      {
        const IntAna2d_IntPoint& aPoint = aMeet.Point(anIndex);
        const double aDistance = aPoint.Value().XY().Modulus();
        if (aDistance < aBest)
        {
          aBest = aDistance;
          aCentre = aPoint.Value();
          aQ1 = anOffset1->BasisCurve()->Value(aPoint.ParamOnFirst());
          aQ2 = anOffset2->BasisCurve()->Value(aPoint.ParamOnSecond());
        }
      }
    }
  if (aBest == DBL_MAX)
    return Standard_False;
  const gp_Pnt aC3 = ElCLib::To3d(aFrame, aCentre);
  const gp_Pnt aP1 = ElCLib::To3d(aFrame, aQ1), aP2 = ElCLib::To3d(aFrame, aQ2);
  const int aLower = thePoles.Lower(), anUpper = thePoles.Upper();
  const auto straight = [&]() {
    const int aCount = anUpper - aLower + 1;
    for (int anIndex = 1; anIndex <= aCount; ++anIndex)
    {
      thePoles.ChangeValue(aLower + anIndex - 1) =
        gp_Pnt((aP2.XYZ() * (aCount - anIndex) + aP1.XYZ() * (anIndex - 1)) / (aCount - 1));
      theWeights.ChangeValue(theWeights.Lower() + anIndex - 1) = 1.0;
    }
    return Standard_True;
  };
  if (myKind == 2)
  {
    thePoles.ChangeValue(aLower) = aP1;
    thePoles.ChangeValue(anUpper) = aP2;
    theWeights.ChangeValue(theWeights.Lower()) = 1.0;
    theWeights.ChangeValue(theWeights.Upper()) = 1.0;
    return Standard_True;
  }
  if (myKind == 1)
  {
    thePoles.ChangeValue(aLower) = aP1;
    thePoles.ChangeValue(anUpper) = aP2;
    const gp_XY anI = aQ1.XY() - aCentre.XY(), aJ = aQ2.XY() - aCentre.XY();
    const double aK = anI.Y() * aJ.X() - anI.X() * aJ.Y();
    if (std::abs(aK) > 1e-14)
    {
      const double aT = anI.Dot(anI - aJ) / aK;
      const gp_Pnt aMiddle = ElCLib::To3d(aFrame, gp_Pnt2d(aQ2.XY() + gp_XY(-aJ.Y(), aJ.X()) * aT));
      thePoles.ChangeValue(aLower + 1) = aMiddle;
      theWeights.ChangeValue(theWeights.Lower() + 1) = aMiddle.Distance(aP1) / (0.5 * aP2.Distance(aP1));
    }
    else
    {
      thePoles.ChangeValue(aLower + 1) = gp_Pnt(0.5 * (aP1.XYZ() + aP2.XYZ()));
      theWeights.ChangeValue(theWeights.Lower() + 1) = 1.0;
    }
    theWeights.ChangeValue(theWeights.Lower()) = 1.0 / myLeftWeight;
    theWeights.ChangeValue(theWeights.Upper()) = 1.0 / myRightWeight;
    return Standard_True;
  }
  if (aP1.Distance(aP2) < 1e-7)
    return straight();
  gp_Ax2 anArcFrame(aC3, aN, gp_Vec(aC3, aP1));
  double anAngle = ElCLib::CircleParameter(anArcFrame, aP2);
  if (anAngle > M_PI)
  {
    aN.Reverse();
    anArcFrame = gp_Ax2(aC3, aN, gp_Vec(aC3, aP1));
    anAngle = ElCLib::CircleParameter(anArcFrame, aP2);
  }
  if (anAngle < 1e-12)
    return straight();
  const quorvane::handle<Geom_BSplineCurve> anArc = GeomConvert::CurveToBSplineCurve(
    new Geom_TrimmedCurve(new Geom_Circle(anArcFrame, aLeftRadius), 0.0, anAngle, true, true), myParameterisation);
  for (int anIndex = 1; anIndex <= anArc->NbPoles(); ++anIndex)
  {
    thePoles.ChangeValue(aLower + anIndex - 1) = anArc->Pole(anIndex);
    theWeights.ChangeValue(theWeights.Lower() + anIndex - 1) = anArc->Weight(anIndex);
  }
  return Standard_True;
}

Standard_Boolean AcisOther_SrfSrfBlendFunc::D1(const Standard_Real theParam, const Standard_Real theFirst,
                                               const Standard_Real theLast, NCollection_Array1<gp_Pnt>& thePoles,
                                               NCollection_Array1<gp_Vec>& theDPoles,
                                               NCollection_Array1<gp_Pnt2d>& thePoles2d, NCollection_Array1<gp_Vec2d>&,
                                               NCollection_Array1<Standard_Real>& theWeights,
                                               NCollection_Array1<Standard_Real>& theDWeights)
{
  // A section that cannot be made has no derivatives either.
  if (!D0(theParam, theFirst, theLast, thePoles, thePoles2d, theWeights))
    return Standard_False;
  gp_Pnt aPoint;
  gp_Vec aV;
  myPath->Curve().D1(theParam, aPoint, aV);
  for (gp_Vec& aDPole : theDPoles)
    aDPole = aV;
  for (double& aDWeight : theDWeights)
    aDWeight = 0.0;
  return Standard_True;
}

Standard_Boolean AcisOther_SrfSrfBlendFunc::D2(
  const Standard_Real theParam, const Standard_Real theFirst, const Standard_Real theLast,
  NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles, NCollection_Array1<gp_Vec>& theD2Poles,
  NCollection_Array1<gp_Pnt2d>& thePoles2d, NCollection_Array1<gp_Vec2d>&, NCollection_Array1<gp_Vec2d>&,
  NCollection_Array1<Standard_Real>& theWeights, NCollection_Array1<Standard_Real>& theDWeights,
  NCollection_Array1<Standard_Real>& theD2Weights)
{
  if (!D0(theParam, theFirst, theLast, thePoles, thePoles2d, theWeights))
    return Standard_False;
  gp_Pnt aPoint;
  gp_Vec aV1, aV2;
  myPath->Curve().D2(theParam, aPoint, aV1, aV2);
  for (gp_Vec& aDPole : theDPoles)
    aDPole = aV1;
  for (gp_Vec& aD2Pole : theD2Poles)
    aD2Pole = aV2;
  for (double& aDWeight : theDWeights)
    aDWeight = 0.0;
  for (double& aD2Weight : theD2Weights)
    aD2Weight = 0.0;
  return Standard_True;
}

void AcisOther_SrfSrfBlendFunc::SectionShape(Standard_Integer& theNbPoles, Standard_Integer& theNbKnots,
                                             Standard_Integer& theDegree) const
{
  theNbPoles = myNbPoles;
  theNbKnots = myNbKnots;
  theDegree = myDegree;
}

void AcisOther_SrfSrfBlendFunc::Knots(TColStd_Array1OfReal& theKnots) const
{
  theKnots.ChangeValue(theKnots.Lower()) = myUFirst;
  theKnots.ChangeValue(theKnots.Lower() + 1) = myULast;
}

void AcisOther_SrfSrfBlendFunc::Mults(TColStd_Array1OfInteger& theMults) const
{
  theMults.ChangeValue(theMults.Lower()) = myDegree + 1;
  theMults.ChangeValue(theMults.Lower() + 1) = myDegree + 1;
}

Standard_Integer AcisOther_SrfSrfBlendFunc::NbIntervals(const GeomAbs_Shape theS) const
{
  return myPath->Curve().NbIntervals(theS);
}

void AcisOther_SrfSrfBlendFunc::Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  myPath->Curve().Intervals(theT, theS);
}

void AcisOther_SrfSrfBlendFunc::GetTolerance(const Standard_Real theBoundTol, Standard_Real, Standard_Real,
                                             TColStd_Array1OfReal& theTol3d) const
{
  for (double& aTol : theTol3d)
    aTol = 10.0 * theBoundTol;
}

Standard_Real AcisOther_SrfSrfBlendFunc::MaximalSection() const
{
  Bnd_Box2d aBox;
  BndLib_Add2dCurve::Add(myLeftRadius, 1e-7, aBox);
  BndLib_Add2dCurve::Add(myRightRadius, 1e-7, aBox);
  double aXMin = 0.0, aYMin = 0.0, aXMax = 0.0, aYMax = 0.0;
  aBox.Get(aXMin, aYMin, aXMax, aYMax);
  return 2.0 * M_PI * aXMax;
}

void AcisOther_SrfSrfBlendFunc::GetMinimalWeight(TColStd_Array1OfReal& theWeights)
{
  NCollection_Array1<gp_Pnt> aPoles(1, myNbPoles);
  NCollection_Array1<gp_Pnt2d> aPoles2d(1, 1);
  NCollection_Array1<double> aWeights(1, myNbPoles);
  const double aFirst = myPath->Curve().FirstParameter();
  if (!D0(aFirst, aFirst, myPath->Curve().LastParameter(), aPoles, aPoles2d, aWeights))
    return;
  for (int anIndex = 0; anIndex < myNbPoles && theWeights.Lower() + anIndex <= theWeights.Upper(); ++anIndex)
    theWeights.ChangeValue(theWeights.Lower() + anIndex) = aWeights(1 + anIndex);
}
