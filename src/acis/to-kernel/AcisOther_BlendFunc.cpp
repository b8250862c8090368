#include "AcisOther_BlendFunc.h"

#include <ElCLib.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <gp.hxx>
#include <gp_Ax2.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! The point of theCurve at the fraction theFraction of its range, and
  //! its parameter there.
  gp_Pnt atFraction(const Adaptor3d_HCurve& theCurve, const double theFraction, double& theParam)
  {
    const double aFirst = theCurve.FirstParameter(), aLast = theCurve.LastParameter();
    theParam = aFirst + theFraction * (aLast - aFirst);
    return theCurve.Value(theParam);
  }

  //! The breaks of theCurve for theS.
  NCollection_Array1<double> breaksOf(const Adaptor3d_HCurve& theCurve, const GeomAbs_Shape theS)
  {
    NCollection_Array1<double> aBreaks(1, theCurve.NbIntervals(theS) + 1);
    theCurve.Intervals(aBreaks, theS);
    return aBreaks;
  }

  //! The continuity one step above theS.
  GeomAbs_Shape nextContinuity(const GeomAbs_Shape theS)
  {
    switch (theS)
    {
      case GeomAbs_C0: return GeomAbs_C1;
      case GeomAbs_C1: return GeomAbs_C2;
      case GeomAbs_C2: return GeomAbs_C3;
      default: return GeomAbs_CN;
    }
  }
}

void GeomFillFusInt(const NCollection_Array1<double>& theA, const NCollection_Array1<double>& theB,
                    NCollection_Sequence<double>& theOut)
{
  int anI = theA.Lower(), aJ = theB.Lower();
  while (anI <= theA.Upper() && aJ <= theB.Upper())
  {
    const double aA = theA(anI), aB = theB(aJ);
    if (std::abs(aA - aB) <= 9.899999999999999e-10)
    {
      theOut.Append(0.5 * (aA + aB));
      ++anI;
      ++aJ;
    }
    else if (aA < aB)
    {
      theOut.Append(aA);
      ++anI;
    }
    else
    {
      theOut.Append(aB);
      ++aJ;
    }
  }
  for (; anI <= theA.Upper(); ++anI)
    theOut.Append(theA(anI));
  for (; aJ <= theB.Upper(); ++aJ)
    theOut.Append(theB(aJ));
}

AcisOther_BlendFunc::AcisOther_BlendFunc(const quorvane::handle<Adaptor3d_HCurve>& theCentre,
                                         const quorvane::handle<Adaptor3d_HCurve>& theContact1,
                                         const quorvane::handle<Adaptor3d_HCurve>& theContact2, const bool isPolynomial)
    : myCentre(theCentre), myContact1(theContact1), myContact2(theContact2),
      myParameterisation(isPolynomial ? Convert_Polynomial : Convert_QuasiAngular)
{
  // The mean of the contact points, sampled along the longer contact curve
  // (by two chords each, at the centre curve's parameters).
  const double aFirst = myCentre->FirstParameter(), aLast = myCentre->LastParameter();
  const double aMiddle = 0.5 * (aFirst + aLast);
  const auto chords = [&](const Adaptor3d_HCurve& theCurve) {
    return theCurve.Value(aFirst).Distance(theCurve.Value(aMiddle))
           + theCurve.Value(aMiddle).Distance(theCurve.Value(aLast));
  };
  const double aLength1 = chords(*myContact1), aLength2 = chords(*myContact2);
  const Adaptor3d_HCurve& aLonger = aLength1 > aLength2 ? *myContact1 : *myContact2;
  const GCPnts_QuasiUniformDeflection aSamples(aLonger.Curve(), 0.01 * std::max(aLength1, aLength2), GeomAbs_C1);
  gp_XYZ aSum(0.0, 0.0, 0.0);
  if (aSamples.IsDone() && aSamples.NbPoints() > 0)
  {
    for (int anIndex = 1; anIndex <= aSamples.NbPoints(); ++anIndex)
    {
      const double aT = aSamples.Parameter(anIndex);
      const gp_Pnt aP1 = myCentre->Value(aT), aP2 = myContact1->Value(aT), aP3 = myContact2->Value(aT);
      if (aP1.SquareDistance(aP2) < 1e-7 || aP1.SquareDistance(aP3) < 1e-7)
        continue;
      aSum += aP2.XYZ() + aP3.XYZ();
    }
    myBarycentre = gp_Pnt(aSum / (2.0 * aSamples.NbPoints()));
    return;
  }
  for (int aK = 0; aK <= 20; ++aK)
  {
    const double aT = aFirst + aK * (aLast - aFirst) / 20.0;
    const gp_Pnt aP1 = myCentre->Value(aT), aP2 = myContact1->Value(aT), aP3 = myContact2->Value(aT);
    if (aP1.Distance(aP2) <= gp::Resolution() || aP1.Distance(aP3) <= gp::Resolution())
      throw Standard_ConstructionError("gp_Vec::Normalize() - vector has zero norm");
    aSum += aP2.XYZ() + aP3.XYZ();
  }
  myBarycentre = gp_Pnt(aSum / 42.0);
}

void AcisOther_BlendFunc::contacts(const double theParam, gp_Pnt& theP2, gp_Pnt& theP3, double& theT2,
                                   double& theT3) const
{
  const double aFirst = myCentre->FirstParameter(), aLast = myCentre->LastParameter();
  const double aFraction = aLast > aFirst ? (theParam - aFirst) / (aLast - aFirst) : 0.0;
  theP2 = atFraction(*myContact1, aFraction, theT2);
  theP3 = atFraction(*myContact2, aFraction, theT3);
}

bool AcisOther_BlendFunc::section(const double theParam, NCollection_Array1<gp_Pnt>& thePoles,
                                  NCollection_Array1<Standard_Real>& theWeights, const bool isForWeights) const
{
  const gp_Pnt aP1 = myCentre->Value(theParam);
  gp_Pnt aP2, aP3;
  double aT2 = 0.0, aT3 = 0.0;
  contacts(theParam, aP2, aP3, aT2, aT3);
  const int aLower = thePoles.Lower(), aCount = thePoles.Length();
  // From the second contact to the first, with weights 1.
  const auto straight = [&]() {
    for (int anIndex = 1; anIndex <= aCount; ++anIndex)
    {
      thePoles(aLower + anIndex - 1) = gp_Pnt((aP3.XYZ() * (aCount - anIndex) + aP2.XYZ() * (anIndex - 1)) / (aCount - 1));
      theWeights(theWeights.Lower() + anIndex - 1) = 1.0;
    }
    return true;
  };
  if (aP2.Distance(aP3) < 1e-7)
    return straight();

  // The normal of the contacts' plane, along the centre curve's direction.
  gp_Vec aN = gp_Vec(aP1, aP2).Crossed(gp_Vec(aP1, aP3));
  gp_Pnt aPoint;
  gp_Vec aV1, aV2;
  myCentre->D2(theParam, aPoint, aV1, aV2);
  if (isForWeights)
  {
    if (aN.SquareMagnitude() <= 1e-7)
      aN = aV1;
  }
  else if (aN.Magnitude() <= 1e-14)
    aN = aV1.Magnitude() > 1e-14 ? aV1 : aV2;
  if (!(aN.Magnitude() > 1e-14))
    return straight();
  aN.Normalize();
  if (!isForWeights && aN.Dot(aV1) < 0.0)
    aN.Reverse();

  // The arc's centre on the bisector of the chord, on the side of the
  // ball's centre, at the mean distance of the contacts from it.
  const double aRadius = 0.5 * (aP1.Distance(aP2) + aP1.Distance(aP3));
  const gp_XYZ aMiddle = 0.5 * (aP2.XYZ() + aP3.XYZ());
  gp_Vec aS = aN.Crossed(gp_Vec(aP2, aP3));
  if (gp_Vec(aP1.XYZ() - aMiddle).Dot(aS) < 0.0)
    aS.Reverse();
  gp_Pnt aCentre(aMiddle);
  if (isForWeights ? aS.SquareMagnitude() > 1e-7 : aS.Magnitude() > 5e-8)
  {
    // Rounding may take the square below 0 where the chord is a diameter.
    const double aHeight = std::sqrt(std::max(0.0, aRadius * aRadius - aP2.SquareDistance(aP3) / 4.0));
    aCentre.Translate(aS.Normalized() * aHeight);
  }
  const gp_Vec aX(aCentre, aP2);
  if (!(aX.Crossed(gp_Vec(aN)).Magnitude() > 1e-14 * std::max(1.0, aX.Magnitude())))
    return straight();
  const gp_Ax2 aFrame(aCentre, gp_Dir(aN), gp_Dir(aX));
  const double anAngle = ElCLib::CircleParameter(aFrame, aP3);
  if (anAngle < 1e-12)
    return straight();
  const quorvane::handle<Geom_BSplineCurve> anArc = GeomConvert::CurveToBSplineCurve(
    new Geom_TrimmedCurve(new Geom_Circle(aFrame, aRadius), 0.0, anAngle, true, true), myParameterisation);
  // A form of more than one span (a polynomial one, or an arc of more
  // than half a turn) does not fit the section.
  if (anArc.IsNull() || anArc->NbPoles() != aCount)
    return false;
  for (int anIndex = 1; anIndex <= aCount; ++anIndex)
  {
    thePoles(aLower + anIndex - 1) = anArc->Pole(anIndex);
    theWeights(theWeights.Lower() + anIndex - 1) = anArc->Weight(anIndex);
  }
  return true;
}

Standard_Boolean AcisOther_BlendFunc::D0(const Standard_Real theParam, Standard_Real, Standard_Real,
                                         NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Pnt2d>&,
                                         NCollection_Array1<Standard_Real>& theWeights)
{
  return section(theParam, thePoles, theWeights, false);
}

void AcisOther_BlendFunc::mixEnds(const gp_Vec& theFirst, const gp_Vec& theLast, NCollection_Array1<gp_Vec>& theDPoles)
{
  const int aCount = theDPoles.Length();
  for (int anIndex = 1; anIndex <= aCount; ++anIndex)
    theDPoles(theDPoles.Lower() + anIndex - 1) =
      (theFirst * double(aCount - anIndex) + theLast * double(anIndex - 1)) / double(aCount - 1);
}

Standard_Boolean AcisOther_BlendFunc::D1(const Standard_Real theParam, const Standard_Real theFirst,
                                         const Standard_Real theLast, NCollection_Array1<gp_Pnt>& thePoles,
                                         NCollection_Array1<gp_Vec>& theDPoles, NCollection_Array1<gp_Pnt2d>& thePoles2d,
                                         NCollection_Array1<gp_Vec2d>&, NCollection_Array1<Standard_Real>& theWeights,
                                         NCollection_Array1<Standard_Real>& theDWeights)
{
  // A section that cannot be made has no derivatives either.
  if (!D0(theParam, theFirst, theLast, thePoles, thePoles2d, theWeights))
    return Standard_False;
  gp_Pnt aP2, aP3;
  double aT2 = 0.0, aT3 = 0.0;
  contacts(theParam, aP2, aP3, aT2, aT3);
  gp_Vec aD2, aD3;
  myContact1->D1(aT2, aP2, aD2);
  myContact2->D1(aT3, aP3, aD3);
  mixEnds(aD2, aD3, theDPoles);
  for (double& aDWeight : theDWeights)
    aDWeight = 0.0;
  return Standard_True;
}

Standard_Boolean AcisOther_BlendFunc::D2(
  const Standard_Real theParam, const Standard_Real theFirst, const Standard_Real theLast,
  NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles, NCollection_Array1<gp_Vec>& theD2Poles,
  NCollection_Array1<gp_Pnt2d>& thePoles2d, NCollection_Array1<gp_Vec2d>& theDPoles2d, NCollection_Array1<gp_Vec2d>&,
  NCollection_Array1<Standard_Real>& theWeights, NCollection_Array1<Standard_Real>& theDWeights,
  NCollection_Array1<Standard_Real>& theD2Weights)
{
  if (!D1(theParam, theFirst, theLast, thePoles, theDPoles, thePoles2d, theDPoles2d, theWeights, theDWeights))
    return Standard_False;
  gp_Pnt aP2, aP3;
  double aT2 = 0.0, aT3 = 0.0;
  contacts(theParam, aP2, aP3, aT2, aT3);
  gp_Vec aD2, aD3, aDD2, aDD3;
  myContact1->D2(aT2, aP2, aD2, aDD2);
  myContact2->D2(aT3, aP3, aD3, aDD3);
  mixEnds(aDD2, aDD3, theD2Poles);
  for (double& aD2Weight : theD2Weights)
    aD2Weight = 0.0;
  return Standard_True;
}

void AcisOther_BlendFunc::SectionShape(Standard_Integer& theNbPoles, Standard_Integer& theNbKnots,
                                       Standard_Integer& theDegree) const
{
  theNbPoles = 7;
  theNbKnots = 2;
  theDegree = 6;
}

void AcisOther_BlendFunc::Knots(TColStd_Array1OfReal& theKnots) const
{
  theKnots(theKnots.Lower()) = 0.0;
  theKnots(theKnots.Lower() + 1) = 1.0;
}

void AcisOther_BlendFunc::Mults(TColStd_Array1OfInteger& theMults) const
{
  theMults(theMults.Lower()) = 7;
  theMults(theMults.Lower() + 1) = 7;
}

NCollection_Sequence<double> AcisOther_BlendFunc::breaks(const GeomAbs_Shape theS) const
{
  NCollection_Sequence<double> aContacts;
  GeomFillFusInt(breaksOf(*myContact1, theS), breaksOf(*myContact2, theS), aContacts);
  NCollection_Array1<double> aContactBreaks(1, aContacts.Length());
  for (int anIndex = 1; anIndex <= aContacts.Length(); ++anIndex)
    aContactBreaks(anIndex) = aContacts(anIndex);
  NCollection_Sequence<double> aMerged;
  GeomFillFusInt(breaksOf(*myCentre, nextContinuity(theS)), aContactBreaks, aMerged);
  return aMerged;
}

Standard_Integer AcisOther_BlendFunc::NbIntervals(const GeomAbs_Shape theS) const
{
  return breaks(theS).Length() - 1;
}

void AcisOther_BlendFunc::Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  const NCollection_Sequence<double> aBreaks = breaks(theS);
  for (int anIndex = 1; anIndex <= aBreaks.Length() && theT.Lower() + anIndex - 1 <= theT.Upper(); ++anIndex)
    theT(theT.Lower() + anIndex - 1) = aBreaks(anIndex);
}

void AcisOther_BlendFunc::GetTolerance(const Standard_Real theBoundTol, Standard_Real, Standard_Real,
                                       TColStd_Array1OfReal& theTol3d) const
{
  for (double& aTol : theTol3d)
    aTol = 10.0 * theBoundTol;
}

Standard_Real AcisOther_BlendFunc::MaximalSection() const
{
  const double aFirst = myCentre->FirstParameter(), aLast = myCentre->LastParameter();
  double aLargest = 0.0;
  for (int aK = 0; aK <= 9; ++aK)
  {
    const double aT = aFirst + aK * (aLast - aFirst) / 9.0;
    const gp_Pnt aP1 = myCentre->Value(aT);
    aLargest = std::max({ aLargest, aP1.Distance(myContact1->Value(aT)), aP1.Distance(myContact2->Value(aT)) });
  }
  return 2.0 * M_PI * aLargest;
}

void AcisOther_BlendFunc::GetMinimalWeight(TColStd_Array1OfReal& theWeights)
{
  NCollection_Array1<gp_Pnt> aPoles(1, 7);
  NCollection_Array1<double> aWeights(1, 7);
  aWeights.Init(1.0);
  section(myCentre->FirstParameter(), aPoles, aWeights, true);
  for (int anIndex = 0; anIndex < 7 && theWeights.Lower() + anIndex <= theWeights.Upper(); ++anIndex)
    theWeights(theWeights.Lower() + anIndex) = aWeights(1 + anIndex);
}
