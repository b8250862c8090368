#include <Geom_OffsetSurface.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_DerivativeGrid.pxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_UndefinedValue.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NullObject.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp.hxx>

#include <algorithm>

namespace
{
  typedef Geom_DerivativeGrid<gp_Vec> VecGrid;

  const char* const THE_UNDEFINED = "Geom_OffsetSurface: no normal at this point";

  //! Below this ratio of |Su| to |Sv| (or the reverse) the basis is taken as
  //! degenerate there (a pole, an apex, a collapsed edge): its normal is the
  //! limit of the normals around, from the next order of the expansion.
  const Standard_Real THE_DEGENERATE_RATIO = 1.0e-10;

  //! The partials of theS over the index set of theG, the point as (0, 0).
  void basisPartials(const Geom_Surface& theS, const Standard_Real theU, const Standard_Real theV, VecGrid& theG)
  {
    const Standard_Integer aLow = std::min(theG.MaxTotal(), 3);
    gp_Pnt aP;
    gp_Vec aD[10];
    switch (aLow)
    {
      case 0: theS.D0(theU, theV, aP); break;
      case 1: theS.D1(theU, theV, aP, aD[0], aD[1]); break;
      case 2: theS.D2(theU, theV, aP, aD[0], aD[1], aD[2], aD[3], aD[4]); break;
      default:
        theS.D3(theU, theV, aP, aD[0], aD[1], aD[2], aD[3], aD[4], aD[5], aD[6], aD[7], aD[8]);
        break;
    }
    theG(0, 0) = gp_Vec(aP.XYZ());
    for (Standard_Integer k = 0; k < 9; ++k)
    {
      const Standard_Integer i = THE_GEOM_PARTIAL_ORDERS[k][0], j = THE_GEOM_PARTIAL_ORDERS[k][1];
      if (i + j <= aLow && theG.Has(i, j))
        theG(i, j) = aD[k];
    }
    for (Standard_Integer i = 0; i <= theG.MaxU(); ++i)
      for (Standard_Integer j = 0; j <= theG.MaxV(); ++j)
        if (i + j > aLow && theG.Has(i, j))
          theG(i, j) = theS.DN(theU, theV, i, j);
  }

  //! Partials of W = Su ^ Sv over the index set of theW, from those of S.
  void crossPartials(const VecGrid& theS, VecGrid& theW)
  {
    using Geom_Tools::Binomial;
    for (Standard_Integer i = 0; i <= theW.MaxU(); ++i)
      for (Standard_Integer j = 0; j <= theW.MaxV(); ++j)
      {
        if (!theW.Has(i, j))
          continue;
        gp_Vec aSum;
        for (Standard_Integer a = 0; a <= i; ++a)
          for (Standard_Integer b = 0; b <= j; ++b)
            aSum += theS(a + 1, b).Crossed(theS(i - a, j - b + 1)) * (Binomial(i, a) * Binomial(j, b));
        theW(i, j) = aSum;
      }
  }

  //! +1 or -1: the side of the domain next to a degenerate parameter theT
  //! lying at a bound; Geom_UndefinedValue inside, where the normals on
  //! either side have different limits.
  Standard_Real sideOfBound(const Standard_Real theT, const Standard_Real theFirst, const Standard_Real theLast)
  {
    const Standard_Real aToFirst = std::fabs(theT - theFirst), aToLast = std::fabs(theT - theLast);
    if (aToFirst <= aToLast && aToFirst <= Precision::Confusion() * (1.0 + std::fabs(theFirst)))
      return 1.0;
    if (aToLast <= Precision::Confusion() * (1.0 + std::fabs(theLast)))
      return -1.0;
    throw Geom_UndefinedValue(THE_UNDEFINED);
  }

  //! The point and the partials (i, j) of S + d N over the index set of
  //! theD (theD(0, 0) unused).
  void evaluate(const Geom_Surface& theBasis, const Standard_Real theOffset, const Standard_Real theU,
                const Standard_Real theV, gp_Pnt& theP, VecGrid& theD)
  {
    const Standard_Integer aMaxU = theD.MaxU(), aMaxV = theD.MaxV(), aMaxTotal = theD.MaxTotal();
    VecGrid aS(aMaxU + 1, aMaxV + 1, aMaxTotal + 1);
    basisPartials(theBasis, theU, theV, aS);
    const Standard_Real aNormU = aS(1, 0).Magnitude(), aNormV = aS(0, 1).Magnitude();

    VecGrid aW(aMaxU, aMaxV, aMaxTotal);
    Standard_Real aSide = 1.0;
    if (aNormU <= THE_DEGENERATE_RATIO * aNormV || aNormV <= THE_DEGENERATE_RATIO * aNormU)
    {
      // Near an iso-line where Su (Sv) vanishes, W = t Wt with t the
      // distance in v (u) to it: Wt(i, j) = W(i, j + 1) / (j + 1).
      const Standard_Boolean isAlongV = aNormU <= THE_DEGENERATE_RATIO * aNormV;
      const Standard_Integer aDu = isAlongV ? 0 : 1, aDv = isAlongV ? 1 : 0;
      VecGrid aS2(aMaxU + 1 + aDu, aMaxV + 1 + aDv, aMaxTotal + 2);
      basisPartials(theBasis, theU, theV, aS2);
      VecGrid aW2(aMaxU + aDu, aMaxV + aDv, aMaxTotal + 1);
      crossPartials(aS2, aW2);
      for (Standard_Integer i = 0; i <= aMaxU; ++i)
        for (Standard_Integer j = 0; j <= aMaxV && i + j <= aMaxTotal; ++j)
          aW(i, j) = aW2(i + aDu, j + aDv) / Standard_Real(isAlongV ? j + 1 : i + 1);
      Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
      theBasis.Bounds(aU1, aU2, aV1, aV2);
      aSide = isAlongV ? sideOfBound(theV, aV1, aV2) : sideOfBound(theU, aU1, aU2);
      // Wt(0, 0) is Suv ^ Sv (or Su ^ Suv): no limit when it vanishes too.
      if (aW(0, 0).Magnitude() <= Precision::Angular() * aS2(1, 1).Magnitude() * std::max(aNormU, aNormV))
        throw Geom_UndefinedValue(THE_UNDEFINED);
    }
    else
    {
      crossPartials(aS, aW);
      // Su and Sv along one line: a fold, no normal.
      if (aW(0, 0).Magnitude() <= Precision::Angular() * aNormU * aNormV)
        throw Geom_UndefinedValue(THE_UNDEFINED);
    }

    VecGrid aN(aMaxU, aMaxV, aMaxTotal);
    if (!Geom_UnitVectorDerivatives(aW, aN))
      throw Geom_UndefinedValue(THE_UNDEFINED);
    const Standard_Real aScale = theOffset * aSide;
    theP = gp_Pnt(aS(0, 0).XYZ() + aN(0, 0).XYZ() * aScale);
    for (Standard_Integer i = 0; i <= aMaxU; ++i)
      for (Standard_Integer j = 0; j <= aMaxV && i + j <= aMaxTotal; ++j)
        if (i + j > 0)
          theD(i, j) = aS(i, j) + aN(i, j) * aScale;
  }

  //! The point and the partials of D1..D3 (theOrder 1..3, in their argument
  //! order) of the offset.
  void evaluateInto(const Geom_Surface& theBasis, const Standard_Real theOffset, const Standard_Real theU,
                    const Standard_Real theV, const Standard_Integer theOrder, gp_Pnt& theP, gp_Vec* const* theOut)
  {
    VecGrid aD(theOrder, theOrder, theOrder);
    evaluate(theBasis, theOffset, theU, theV, theP, aD);
    for (Standard_Integer k = 0; k < THE_GEOM_PARTIAL_COUNTS[theOrder]; ++k)
      *theOut[k] = aD(THE_GEOM_PARTIAL_ORDERS[k][0], THE_GEOM_PARTIAL_ORDERS[k][1]);
  }

  //! +1 or -1 when theF(t) keeps that sign over [theT1, theT2] (zeros
  //! allowed), 0 when it changes sign. theF is a + b cos t + c t.
  Standard_Real signOver(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC,
                         const Standard_Real theT1, const Standard_Real theT2)
  {
    auto aF = [&](const Standard_Real theT) { return theA + theB * std::cos(theT) + theC * theT; };
    Standard_Real aMin = std::min(aF(theT1), aF(theT2)), aMax = std::max(aF(theT1), aF(theT2));
    if (theB != 0.0)
    {
      // The extremes of the cosine inside the range.
      for (Standard_Real k = std::ceil(theT1 / M_PI); k * M_PI <= theT2 && k - std::ceil(theT1 / M_PI) < 8.0; k += 1.0)
      {
        const Standard_Real aValue = aF(k * M_PI);
        aMin = std::min(aMin, aValue);
        aMax = std::max(aMax, aValue);
      }
    }
    if (aMin >= -Precision::Confusion())
      return 1.0;
    if (aMax <= Precision::Confusion())
      return -1.0;
    return 0.0;
  }

  //! The elementary surface of the same points and parameters as theBasis
  //! offset by theOffset, whose v range is [theV1, theV2] when theHasRange
  //! (otherwise cones and tori are taken on the side of their reference
  //! circle); null when there is none.
  quorvane::handle<Geom_Surface> offsetElementary(const quorvane::handle<Geom_Surface>& theBasis,
                                                  const Standard_Real theOffset, const Standard_Boolean theHasRange,
                                                  const Standard_Real theV1, const Standard_Real theV2)
  {
    quorvane::handle<Geom_ElementarySurface> anElem = quorvane::handle<Geom_ElementarySurface>::DownCast(theBasis);
    if (anElem.IsNull())
      return nullptr;
    const gp_Ax3& aPos = anElem->Position();
    // Su ^ Sv turns with the handedness of the placement.
    const Standard_Real aHand = aPos.Direct() ? 1.0 : -1.0;
    if (anElem->IsKind(QRV_TYPE(Geom_Plane)))
    {
      gp_Ax3 aNewPos = aPos;
      const gp_XYZ aNormal = aPos.XDirection().XYZ().Crossed(aPos.YDirection().XYZ());
      aNewPos.SetLocation(gp_Pnt(aPos.Location().XYZ() + aNormal * theOffset));
      return new Geom_Plane(aNewPos);
    }
    if (quorvane::handle<Geom_CylindricalSurface> aCyl = quorvane::handle<Geom_CylindricalSurface>::DownCast(anElem))
    {
      const Standard_Real aRadius = aCyl->Radius() + aHand * theOffset;
      return aRadius < 0.0 ? nullptr : new Geom_CylindricalSurface(aPos, aRadius);
    }
    if (quorvane::handle<Geom_SphericalSurface> aSph = quorvane::handle<Geom_SphericalSurface>::DownCast(anElem))
    {
      const Standard_Real aRadius = aSph->Radius() + aHand * theOffset;
      return aRadius < 0.0 ? nullptr : new Geom_SphericalSurface(aPos, aRadius);
    }
    if (quorvane::handle<Geom_ToroidalSurface> aTor = quorvane::handle<Geom_ToroidalSurface>::DownCast(anElem))
    {
      // The normal also turns with the sign of R + r cos v (inside a
      // self-intersecting torus it points the other way).
      const Standard_Real aSign =
        theHasRange ? signOver(aTor->MajorRadius(), aTor->MinorRadius(), 0.0, theV1, theV2) : 1.0;
      const Standard_Real aMinor = aTor->MinorRadius() + aHand * aSign * theOffset;
      if (aSign == 0.0 || aMinor < 0.0)
        return nullptr;
      return new Geom_ToroidalSurface(aPos, aTor->MajorRadius(), aMinor);
    }
    if (quorvane::handle<Geom_ConicalSurface> aCone = quorvane::handle<Geom_ConicalSurface>::DownCast(anElem))
    {
      // N = +-(cos a radial - sin a Z): the reference radius grows by
      // d cos a and the reference circle moves by -d sin a along Z.
      const Standard_Real anAngle = aCone->SemiAngle();
      const Standard_Real aSign =
        theHasRange ? signOver(aCone->RefRadius(), 0.0, std::sin(anAngle), theV1, theV2) : 1.0;
      const Standard_Real aShift = aHand * aSign * theOffset;
      const Standard_Real aRadius = aCone->RefRadius() + aShift * std::cos(anAngle);
      if (aSign == 0.0 || aRadius < 0.0)
        return nullptr;
      gp_Ax3 aNewPos = aPos;
      aNewPos.SetLocation(gp_Pnt(aPos.Location().XYZ() - aPos.Direction().XYZ() * (aShift * std::sin(anAngle))));
      return new Geom_ConicalSurface(aNewPos, anAngle, aRadius);
    }
    return nullptr;
  }

  //! A cubic B-spline through the points of an iso-curve over [theT1,
  //! theT2], theEval giving the point and the derivative at a parameter:
  //! Hermite spans joined C1 (interior knots of multiplicity 2), halved
  //! until the middle of every span lies within Precision::Confusion() / 2.
  template <class Eval>
  quorvane::handle<Geom_Curve> interpolatedIso(const Standard_Real theT1, const Standard_Real theT2, Eval theEval)
  {
    if (Precision::IsInfinite(theT1) || Precision::IsInfinite(theT2))
      throw Standard_DomainError("Geom_OffsetSurface: an iso-curve over an unbounded range has no B-spline form");
    const Standard_Integer aMaxSpans = 4096;
    std::vector<gp_Pnt> aP;
    std::vector<gp_Vec> aD;
    Standard_Integer aNbSpans = 8;
    for (;; aNbSpans *= 2)
    {
      aP.assign(aNbSpans + 1, gp_Pnt());
      aD.assign(aNbSpans + 1, gp_Vec());
      const Standard_Real aStep = (theT2 - theT1) / aNbSpans;
      for (Standard_Integer k = 0; k <= aNbSpans; ++k)
        theEval(k == aNbSpans ? theT2 : theT1 + k * aStep, aP[k], aD[k]);
      Standard_Real aMaxError = 0.0;
      for (Standard_Integer k = 0; k < aNbSpans; ++k)
      {
        gp_Pnt aMid;
        gp_Vec aMidD;
        theEval(theT1 + (k + 0.5) * aStep, aMid, aMidD);
        // The Hermite cubic at the middle of its span.
        const gp_XYZ aCubic = (aP[k].XYZ() + aP[k + 1].XYZ()) * 0.5 + (aD[k].XYZ() - aD[k + 1].XYZ()) * (aStep / 8.0);
        aMaxError = std::max(aMaxError, (aCubic - aMid.XYZ()).Modulus());
      }
      if (!(aMaxError > 0.5 * Precision::Confusion()) || aNbSpans >= aMaxSpans)
        break;
    }
    const Standard_Real aStep = (theT2 - theT1) / aNbSpans;
    TColgp_Array1OfPnt aPoles(1, 2 * aNbSpans + 2);
    TColStd_Array1OfReal aKnots(1, aNbSpans + 1);
    TColStd_Array1OfInteger aMults(1, aNbSpans + 1);
    aPoles(1) = aP[0];
    for (Standard_Integer k = 0; k < aNbSpans; ++k)
    {
      aPoles(2 * k + 2) = gp_Pnt(aP[k].XYZ() + aD[k].XYZ() * (aStep / 3.0));
      aPoles(2 * k + 3) = gp_Pnt(aP[k + 1].XYZ() - aD[k + 1].XYZ() * (aStep / 3.0));
    }
    aPoles(2 * aNbSpans + 2) = aP[aNbSpans];
    for (Standard_Integer k = 0; k <= aNbSpans; ++k)
    {
      aKnots(k + 1) = k == aNbSpans ? theT2 : theT1 + k * aStep;
      aMults(k + 1) = (k == 0 || k == aNbSpans) ? 4 : 2;
    }
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  }
}

Geom_OffsetSurface::Geom_OffsetSurface(const quorvane::handle<Geom_Surface>& theS, const Standard_Real theOffset,
                                       const Standard_Boolean theIsNotCheckC0)
: myOffset(theOffset)
{
  SetBasisSurface(theS, theIsNotCheckC0);
}

void Geom_OffsetSurface::SetBasisSurface(const quorvane::handle<Geom_Surface>& theS,
                                         const Standard_Boolean theIsNotCheckC0)
{
  if (theS.IsNull())
    throw Standard_NullObject("Geom_OffsetSurface: null basis surface");
  // An offset of an offset is one offset: the distances add.
  quorvane::handle<Geom_Surface> aBasis = theS;
  Standard_Real anOffset = myOffset;
  quorvane::handle<Geom_OffsetSurface> anInner = quorvane::handle<Geom_OffsetSurface>::DownCast(theS);
  if (!anInner.IsNull())
  {
    aBasis = anInner->BasisSurface();
    anOffset += anInner->Offset();
  }
  if (!theIsNotCheckC0 && aBasis->Continuity() == GeomAbs_C0)
    throw Standard_ConstructionError("Geom_OffsetSurface: basis surface is only C0");
  myBasisSurf = quorvane::handle<Geom_Surface>::DownCast(aBasis->Copy());
  myOffset = anOffset;
}

quorvane::handle<Geom_Surface> Geom_OffsetSurface::Surface() const
{
  quorvane::handle<Geom_RectangularTrimmedSurface> aTrimmed =
    quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(myBasisSurf);
  if (aTrimmed.IsNull())
    return offsetElementary(myBasisSurf, myOffset, Standard_False, 0.0, 0.0);
  // Cones and tori need the v range to know on which side their normal lies.
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  aTrimmed->Bounds(aU1, aU2, aV1, aV2);
  quorvane::handle<Geom_Surface> anElem =
    offsetElementary(aTrimmed->BasisSurface(), myOffset, aTrimmed->myIsVTrimmed, aV1, aV2);
  if (anElem.IsNull())
    return nullptr;
  quorvane::handle<Geom_RectangularTrimmedSurface> aRes =
    quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aTrimmed->Copy());
  aRes->myBasisSurf = anElem;
  return aRes;
}

Standard_Real Geom_OffsetSurface::UPeriod() const
{
  return myBasisSurf->UPeriod();
}

Standard_Real Geom_OffsetSurface::VPeriod() const
{
  return myBasisSurf->VPeriod();
}

void Geom_OffsetSurface::UReverse()
{
  myBasisSurf->UReverse();
  myOffset = -myOffset;
}

void Geom_OffsetSurface::VReverse()
{
  myBasisSurf->VReverse();
  myOffset = -myOffset;
}

Standard_Real Geom_OffsetSurface::UReversedParameter(const Standard_Real theU) const
{
  return myBasisSurf->UReversedParameter(theU);
}

Standard_Real Geom_OffsetSurface::VReversedParameter(const Standard_Real theV) const
{
  return myBasisSurf->VReversedParameter(theV);
}

void Geom_OffsetSurface::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                Standard_Real& theV2) const
{
  myBasisSurf->Bounds(theU1, theU2, theV1, theV2);
}

Standard_Boolean Geom_OffsetSurface::IsUClosed() const
{
  return myBasisSurf->IsUClosed();
}

Standard_Boolean Geom_OffsetSurface::IsVClosed() const
{
  return myBasisSurf->IsVClosed();
}

Standard_Boolean Geom_OffsetSurface::IsUPeriodic() const
{
  return myBasisSurf->IsUPeriodic();
}

Standard_Boolean Geom_OffsetSurface::IsVPeriodic() const
{
  return myBasisSurf->IsVPeriodic();
}

GeomAbs_Shape Geom_OffsetSurface::Continuity() const
{
  return Geom_Tools::LowerContinuity(myBasisSurf->Continuity());
}

Standard_Boolean Geom_OffsetSurface::IsCNu(const Standard_Integer theN) const
{
  Geom_Tools::CheckContinuityOrder(theN, "Geom_OffsetSurface");
  return myBasisSurf->IsCNu(theN + 1);
}

Standard_Boolean Geom_OffsetSurface::IsCNv(const Standard_Integer theN) const
{
  Geom_Tools::CheckContinuityOrder(theN, "Geom_OffsetSurface");
  return myBasisSurf->IsCNv(theN + 1);
}

quorvane::handle<Geom_Curve> Geom_OffsetSurface::UIso(const Standard_Real theU) const
{
  return iso(Standard_True, theU);
}

quorvane::handle<Geom_Curve> Geom_OffsetSurface::VIso(const Standard_Real theV) const
{
  return iso(Standard_False, theV);
}

quorvane::handle<Geom_Curve> Geom_OffsetSurface::iso(const Standard_Boolean theIsU, const Standard_Real theT) const
{
  if (quorvane::handle<Geom_Surface> anElem = Surface())
    return theIsU ? anElem->UIso(theT) : anElem->VIso(theT);
  quorvane::handle<Geom_RectangularTrimmedSurface> aTrimmed =
    quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(myBasisSurf);
  const quorvane::handle<Geom_Surface>& aBasis = aTrimmed.IsNull() ? myBasisSurf : aTrimmed->BasisSurface();
  quorvane::handle<Geom_Curve> anIso;
  if (quorvane::handle<Geom_SurfaceOfLinearExtrusion> anExtr =
        quorvane::handle<Geom_SurfaceOfLinearExtrusion>::DownCast(aBasis))
  {
    if (theIsU)
    {
      // The normal of an extrusion does not change along its direction.
      anIso = new Geom_Line(Value(theT, 0.0), anExtr->Direction());
    }
    else
    {
      // The offset of the section curve along the direction, moved.
      anIso = new Geom_OffsetCurve(anExtr->BasisCurve(), myOffset, anExtr->Direction(), Standard_True);
      anIso->Translate(gp_Vec(anExtr->Direction()) * theT);
    }
  }
  else if (quorvane::handle<Geom_SurfaceOfRevolution> aRev = quorvane::handle<Geom_SurfaceOfRevolution>::DownCast(aBasis))
  {
    if (!theIsU)
    {
      // The offset of a revolution is a revolution about the same axis.
      const gp_XYZ aQ = Value(0.0, theT).XYZ() - aRev->Location().XYZ();
      const gp_XYZ anAxis = aRev->Direction().XYZ();
      const gp_XYZ aRadial = aQ - anAxis * aQ.Dot(anAxis);
      const gp_Pnt aCentre(aRev->Location().XYZ() + anAxis * aQ.Dot(anAxis));
      const gp_Ax2 aPos = aRadial.Modulus() > gp::Resolution() ? gp_Ax2(aCentre, aRev->Direction(), gp_Dir(aRadial))
                                                               : gp_Ax2(aCentre, aRev->Direction());
      anIso = new Geom_Circle(aPos, aRadial.Modulus());
    }
  }
  if (!anIso.IsNull())
  {
    // Trimmed alike along the iso, with the surface's parameters.
    const Standard_Boolean isTrimmed = !aTrimmed.IsNull() && (theIsU ? aTrimmed->myIsVTrimmed : aTrimmed->myIsUTrimmed);
    if (!isTrimmed)
      return anIso;
    return new Geom_TrimmedCurve(anIso, theIsU ? aTrimmed->myVTrim1 : aTrimmed->myUTrim1,
                                 theIsU ? aTrimmed->myVTrim2 : aTrimmed->myUTrim2, Standard_True, Standard_False);
  }
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  Bounds(aU1, aU2, aV1, aV2);
  return interpolatedIso(theIsU ? aV1 : aU1, theIsU ? aV2 : aU2,
                         [this, theIsU, theT](const Standard_Real theS, gp_Pnt& theP, gp_Vec& theD) {
                           gp_Vec anOther;
                           if (theIsU)
                             D1(theT, theS, theP, anOther, theD);
                           else
                             D1(theS, theT, theP, theD, anOther);
                         });
}

void Geom_OffsetSurface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  VecGrid aD(0, 0, 0);
  evaluate(*myBasisSurf, myOffset, theU, theV, theP, aD);
}

void Geom_OffsetSurface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V) const
{
  gp_Vec* anOut[] = { &theD1U, &theD1V };
  evaluateInto(*myBasisSurf, myOffset, theU, theV, 1, theP, anOut);
}

void Geom_OffsetSurface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  gp_Vec* anOut[] = { &theD1U, &theD1V, &theD2U, &theD2V, &theD2UV };
  evaluateInto(*myBasisSurf, myOffset, theU, theV, 2, theP, anOut);
}

void Geom_OffsetSurface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                            gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  gp_Vec* anOut[] = { &theD1U, &theD1V, &theD2U, &theD2V, &theD2UV, &theD3U, &theD3V, &theD3UUV, &theD3UVV };
  evaluateInto(*myBasisSurf, myOffset, theU, theV, 3, theP, anOut);
}

gp_Vec Geom_OffsetSurface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                              const Standard_Integer theNv) const
{
  Geom_Tools::CheckDerivativeOrders(theNu, theNv, "Geom_OffsetSurface");
  VecGrid aD(theNu, theNv, theNu + theNv);
  gp_Pnt aP;
  evaluate(*myBasisSurf, myOffset, theU, theV, aP, aD);
  return aD(theNu, theNv);
}

void Geom_OffsetSurface::Transform(const gp_Trsf& theT)
{
  // The unit normal turns with the rotation part only, so a mirror (negative
  // scale factor) needs the opposite distance to keep the points.
  myBasisSurf->Transform(theT);
  myOffset *= theT.ScaleFactor();
}

quorvane::handle<Geom_Geometry> Geom_OffsetSurface::Copy() const
{
  quorvane::handle<Geom_OffsetSurface> aCopy = new Geom_OffsetSurface(*this);
  aCopy->myBasisSurf = quorvane::handle<Geom_Surface>::DownCast(myBasisSurf->Copy());
  return aCopy;
}

void Geom_OffsetSurface::TransformParameters(Standard_Real& theU, Standard_Real& theV, const gp_Trsf& theT) const
{
  myBasisSurf->TransformParameters(theU, theV, theT);
}
