#include <Geom_RectangularTrimmedSurface.hxx>

#include <Geom_Tools.pxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_NullObject.hxx>

namespace
{
  const char* const THE_CLASS = "Geom_RectangularTrimmedSurface";

  quorvane::handle<Geom_Surface> checkedBasis(const quorvane::handle<Geom_Surface>& theS)
  {
    if (theS.IsNull())
      throw Standard_NullObject("Geom_RectangularTrimmedSurface: null basis surface");
    return theS;
  }

  //! The iso-curve theIso kept over [theT1, theT2] with the surface's
  //! parameters (no periodic adjustment).
  quorvane::handle<Geom_Curve> trimmedIso(const quorvane::handle<Geom_Curve>& theIso, const Standard_Boolean theIsTrimmed,
                                          const Standard_Real theT1, const Standard_Real theT2)
  {
    if (!theIsTrimmed || theIso.IsNull())
      return theIso;
    return new Geom_TrimmedCurve(theIso, theT1, theT2, Standard_True, Standard_False);
  }
}

Geom_RectangularTrimmedSurface::Geom_RectangularTrimmedSurface(const quorvane::handle<Geom_Surface>& theS,
                                                               const Standard_Real theU1, const Standard_Real theU2,
                                                               const Standard_Real theV1, const Standard_Real theV2,
                                                               const Standard_Boolean theUSense,
                                                               const Standard_Boolean theVSense)
{
  // The parameters of a trimmed surface are those of its basis, so a trimmed
  // basis is replaced by its own.
  quorvane::handle<Geom_RectangularTrimmedSurface> aTrimmed =
    quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(checkedBasis(theS));
  const quorvane::handle<Geom_Surface>& aBasis = aTrimmed.IsNull() ? theS : aTrimmed->BasisSurface();
  myBasisSurf = quorvane::handle<Geom_Surface>::DownCast(aBasis->Copy());
  SetTrim(theU1, theU2, theV1, theV2, theUSense, theVSense);
}

Geom_RectangularTrimmedSurface::Geom_RectangularTrimmedSurface(const quorvane::handle<Geom_Surface>& theS,
                                                               const Standard_Real theParam1,
                                                               const Standard_Real theParam2,
                                                               const Standard_Boolean theUTrim,
                                                               const Standard_Boolean theSense)
{
  quorvane::handle<Geom_RectangularTrimmedSurface> aTrimmed =
    quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(checkedBasis(theS));
  if (aTrimmed.IsNull())
  {
    myBasisSurf = quorvane::handle<Geom_Surface>::DownCast(theS->Copy());
    SetTrim(theParam1, theParam2, theUTrim, theSense);
    return;
  }
  // The other direction keeps the bounds of the surface given, trimmed or not.
  myBasisSurf = quorvane::handle<Geom_Surface>::DownCast(aTrimmed->BasisSurface()->Copy());
  myUTrim1 = aTrimmed->myUTrim1;
  myUTrim2 = aTrimmed->myUTrim2;
  myVTrim1 = aTrimmed->myVTrim1;
  myVTrim2 = aTrimmed->myVTrim2;
  myIsUTrimmed = aTrimmed->myIsUTrimmed;
  myIsVTrimmed = aTrimmed->myIsVTrimmed;
  Standard_Real aT1 = 0.0, aT2 = 0.0;
  directionRange(theUTrim, theParam1, theParam2, theSense, aT1, aT2);
  commitDirection(theUTrim, theSense, aT1, aT2);
}

void Geom_RectangularTrimmedSurface::commitDirection(const Standard_Boolean theIsU, const Standard_Boolean theSense,
                                                     const Standard_Real theTrim1, const Standard_Real theTrim2)
{
  if (theIsU)
  {
    if (!theSense)
      myBasisSurf->UReverse();
    myUTrim1 = theTrim1;
    myUTrim2 = theTrim2;
    myIsUTrimmed = Standard_True;
  }
  else
  {
    if (!theSense)
      myBasisSurf->VReverse();
    myVTrim1 = theTrim1;
    myVTrim2 = theTrim2;
    myIsVTrimmed = Standard_True;
  }
}

void Geom_RectangularTrimmedSurface::directionRange(const Standard_Boolean theIsU, const Standard_Real theP1,
                                                    const Standard_Real theP2, const Standard_Boolean theSense,
                                                    Standard_Real& theTrim1, Standard_Real& theTrim2) const
{
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  myBasisSurf->Bounds(aU1, aU2, aV1, aV2);
  const Geom_Surface& aBasis = *myBasisSurf;
  if (theIsU)
    Geom_Tools::SensedTrimRange(
      aBasis.IsUPeriodic(), aU1, aU2, [&aBasis](const Standard_Real theT) { return aBasis.UReversedParameter(theT); },
      theP1, theP2, theSense, Standard_True, THE_CLASS, theTrim1, theTrim2);
  else
    Geom_Tools::SensedTrimRange(
      aBasis.IsVPeriodic(), aV1, aV2, [&aBasis](const Standard_Real theT) { return aBasis.VReversedParameter(theT); },
      theP1, theP2, theSense, Standard_True, THE_CLASS, theTrim1, theTrim2);
}

void Geom_RectangularTrimmedSurface::SetTrim(const Standard_Real theU1, const Standard_Real theU2,
                                             const Standard_Real theV1, const Standard_Real theV2,
                                             const Standard_Boolean theUSense, const Standard_Boolean theVSense)
{
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  directionRange(Standard_True, theU1, theU2, theUSense, aU1, aU2);
  directionRange(Standard_False, theV1, theV2, theVSense, aV1, aV2);
  commitDirection(Standard_True, theUSense, aU1, aU2);
  commitDirection(Standard_False, theVSense, aV1, aV2);
}

void Geom_RectangularTrimmedSurface::SetTrim(const Standard_Real theParam1, const Standard_Real theParam2,
                                             const Standard_Boolean theUTrim, const Standard_Boolean theSense)
{
  Standard_Real aT1 = 0.0, aT2 = 0.0;
  directionRange(theUTrim, theParam1, theParam2, theSense, aT1, aT2);
  commitDirection(theUTrim, theSense, aT1, aT2);
  // The other direction keeps the basis's bounds.
  (theUTrim ? myIsVTrimmed : myIsUTrimmed) = Standard_False;
}

Standard_Real Geom_RectangularTrimmedSurface::UPeriod() const
{
  return myBasisSurf->UPeriod();
}

Standard_Real Geom_RectangularTrimmedSurface::VPeriod() const
{
  return myBasisSurf->VPeriod();
}

void Geom_RectangularTrimmedSurface::UReverse()
{
  if (myIsUTrimmed)
  {
    const Standard_Real aT1 = myBasisSurf->UReversedParameter(myUTrim2);
    myUTrim2 = myBasisSurf->UReversedParameter(myUTrim1);
    myUTrim1 = aT1;
  }
  myBasisSurf->UReverse();
}

void Geom_RectangularTrimmedSurface::VReverse()
{
  if (myIsVTrimmed)
  {
    const Standard_Real aT1 = myBasisSurf->VReversedParameter(myVTrim2);
    myVTrim2 = myBasisSurf->VReversedParameter(myVTrim1);
    myVTrim1 = aT1;
  }
  myBasisSurf->VReverse();
}

Standard_Real Geom_RectangularTrimmedSurface::UReversedParameter(const Standard_Real theU) const
{
  return myBasisSurf->UReversedParameter(theU);
}

Standard_Real Geom_RectangularTrimmedSurface::VReversedParameter(const Standard_Real theV) const
{
  return myBasisSurf->VReversedParameter(theV);
}

void Geom_RectangularTrimmedSurface::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                            Standard_Real& theV2) const
{
  myBasisSurf->Bounds(theU1, theU2, theV1, theV2);
  if (myIsUTrimmed)
  {
    theU1 = myUTrim1;
    theU2 = myUTrim2;
  }
  if (myIsVTrimmed)
  {
    theV1 = myVTrim1;
    theV2 = myVTrim2;
  }
}

Standard_Boolean Geom_RectangularTrimmedSurface::isClosedOrPeriodic(const Standard_Boolean theIsU,
                                                                    const Standard_Boolean theIsPeriodicTest) const
{
  const Standard_Boolean isPeriodic = theIsU ? myBasisSurf->IsUPeriodic() : myBasisSurf->IsVPeriodic();
  const Standard_Boolean isClosed = theIsU ? myBasisSurf->IsUClosed() : myBasisSurf->IsVClosed();
  if (!(theIsU ? myIsUTrimmed : myIsVTrimmed))
    return theIsPeriodicTest ? isPeriodic : isClosed;
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  myBasisSurf->Bounds(aU1, aU2, aV1, aV2);
  const Standard_Real aFirst = theIsU ? aU1 : aV1, aLast = theIsU ? aU2 : aV2;
  const Standard_Real aT1 = theIsU ? myUTrim1 : myVTrim1, aT2 = theIsU ? myUTrim2 : myVTrim2;
  // Periodic once trimmed only over a whole period; closed also when a
  // closed, non-periodic direction keeps its whole range.
  if (isPeriodic)
    return std::fabs((aT2 - aT1) - (aLast - aFirst)) <= Precision::PConfusion();
  return !theIsPeriodicTest && isClosed && std::fabs(aT1 - aFirst) <= Precision::PConfusion()
         && std::fabs(aT2 - aLast) <= Precision::PConfusion();
}

Standard_Boolean Geom_RectangularTrimmedSurface::IsUClosed() const
{
  return isClosedOrPeriodic(Standard_True, Standard_False);
}

Standard_Boolean Geom_RectangularTrimmedSurface::IsVClosed() const
{
  return isClosedOrPeriodic(Standard_False, Standard_False);
}

Standard_Boolean Geom_RectangularTrimmedSurface::IsUPeriodic() const
{
  return isClosedOrPeriodic(Standard_True, Standard_True);
}

Standard_Boolean Geom_RectangularTrimmedSurface::IsVPeriodic() const
{
  return isClosedOrPeriodic(Standard_False, Standard_True);
}

GeomAbs_Shape Geom_RectangularTrimmedSurface::Continuity() const
{
  return myBasisSurf->Continuity();
}

Standard_Boolean Geom_RectangularTrimmedSurface::IsCNu(const Standard_Integer theN) const
{
  return myBasisSurf->IsCNu(theN);
}

Standard_Boolean Geom_RectangularTrimmedSurface::IsCNv(const Standard_Integer theN) const
{
  return myBasisSurf->IsCNv(theN);
}

quorvane::handle<Geom_Curve> Geom_RectangularTrimmedSurface::UIso(const Standard_Real theU) const
{
  return trimmedIso(myBasisSurf->UIso(theU), myIsVTrimmed, myVTrim1, myVTrim2);
}

quorvane::handle<Geom_Curve> Geom_RectangularTrimmedSurface::VIso(const Standard_Real theV) const
{
  return trimmedIso(myBasisSurf->VIso(theV), myIsUTrimmed, myUTrim1, myUTrim2);
}

// Outside the bounds the basis is evaluated as it stands.
void Geom_RectangularTrimmedSurface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  myBasisSurf->D0(theU, theV, theP);
}

void Geom_RectangularTrimmedSurface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP,
                                        gp_Vec& theD1U, gp_Vec& theD1V) const
{
  myBasisSurf->D1(theU, theV, theP, theD1U, theD1V);
}

void Geom_RectangularTrimmedSurface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP,
                                        gp_Vec& theD1U, gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V,
                                        gp_Vec& theD2UV) const
{
  myBasisSurf->D2(theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
}

void Geom_RectangularTrimmedSurface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP,
                                        gp_Vec& theD1U, gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V,
                                        gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V, gp_Vec& theD3UUV,
                                        gp_Vec& theD3UVV) const
{
  myBasisSurf->D3(theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV, theD3U, theD3V, theD3UUV, theD3UVV);
}

gp_Vec Geom_RectangularTrimmedSurface::DN(const Standard_Real theU, const Standard_Real theV,
                                          const Standard_Integer theNu, const Standard_Integer theNv) const
{
  return myBasisSurf->DN(theU, theV, theNu, theNv);
}

void Geom_RectangularTrimmedSurface::Transform(const gp_Trsf& theT)
{
  Standard_Real aU1 = myUTrim1, aV1 = myVTrim1, aU2 = myUTrim2, aV2 = myVTrim2;
  myBasisSurf->TransformParameters(aU1, aV1, theT);
  myBasisSurf->TransformParameters(aU2, aV2, theT);
  if (myIsUTrimmed)
  {
    myUTrim1 = aU1;
    myUTrim2 = aU2;
  }
  if (myIsVTrimmed)
  {
    myVTrim1 = aV1;
    myVTrim2 = aV2;
  }
  myBasisSurf->Transform(theT);
}

quorvane::handle<Geom_Geometry> Geom_RectangularTrimmedSurface::Copy() const
{
  quorvane::handle<Geom_RectangularTrimmedSurface> aCopy = new Geom_RectangularTrimmedSurface(*this);
  aCopy->myBasisSurf = quorvane::handle<Geom_Surface>::DownCast(myBasisSurf->Copy());
  return aCopy;
}

void Geom_RectangularTrimmedSurface::TransformParameters(Standard_Real& theU, Standard_Real& theV,
                                                         const gp_Trsf& theT) const
{
  myBasisSurf->TransformParameters(theU, theV, theT);
}
