#include <Geom_OffsetCurve.hxx>

#include <Geom_DerivativeGrid.pxx>
#include <Geom_UndefinedValue.hxx>
#include <Standard_NullObject.hxx>

namespace
{
  const char* const THE_UNDEFINED = "Geom_OffsetCurve: no normal where the tangent vanishes or is along the direction";

  void evaluate(const Geom_Curve& theBasis, const gp_Dir& theDir, const Standard_Real theOffset,
                const Standard_Real theU, const Standard_Integer theOrder, gp_Pnt& theP, std::vector<gp_Vec>& theD)
  {
    const gp_Vec aV(theDir);
    Geom_OffsetCurveDerivatives<Geom_UndefinedValue>(
      theBasis, theU, theOffset, theOrder, [&aV](const gp_Vec& theDC) { return theDC.Crossed(aV); }, THE_UNDEFINED,
      theP, theD);
  }
}

Geom_OffsetCurve::Geom_OffsetCurve(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theOffset,
                                   const gp_Dir& theV, const Standard_Boolean theIsNotCheckC0)
: myDirection(theV), myOffset(theOffset)
{
  SetBasisCurve(theC, theIsNotCheckC0);
}

void Geom_OffsetCurve::SetBasisCurve(const quorvane::handle<Geom_Curve>& theC, const Standard_Boolean theIsNotCheckC0)
{
  if (theC.IsNull())
    throw Standard_NullObject("Geom_OffsetCurve: null basis curve");
  // An offset of an offset along the same direction is one offset: the
  // distances add.
  quorvane::handle<Geom_Curve> aBasis = theC;
  Standard_Real anOffset = myOffset;
  quorvane::handle<Geom_OffsetCurve> anInner = quorvane::handle<Geom_OffsetCurve>::DownCast(theC);
  if (!anInner.IsNull() && anInner->Direction().IsEqual(myDirection, Precision::Angular()))
  {
    aBasis = anInner->BasisCurve();
    anOffset += anInner->Offset();
  }
  if (!theIsNotCheckC0 && aBasis->Continuity() == GeomAbs_C0)
    throw Standard_ConstructionError("Geom_OffsetCurve: basis curve is only C0");
  myBasisCurve = quorvane::handle<Geom_Curve>::DownCast(aBasis->Copy());
  myOffset = anOffset;
}

GeomAbs_Shape Geom_OffsetCurve::GetBasisCurveContinuity() const
{
  return myBasisCurve->Continuity();
}

Standard_Real Geom_OffsetCurve::Period() const
{
  return myBasisCurve->Period();
}

void Geom_OffsetCurve::Reverse()
{
  // The reversed tangent turns the normal over; the opposite distance keeps
  // the points.
  myBasisCurve->Reverse();
  myOffset = -myOffset;
}

Standard_Real Geom_OffsetCurve::ReversedParameter(const Standard_Real theU) const
{
  return myBasisCurve->ReversedParameter(theU);
}

Standard_Real Geom_OffsetCurve::FirstParameter() const
{
  return myBasisCurve->FirstParameter();
}

Standard_Real Geom_OffsetCurve::LastParameter() const
{
  return myBasisCurve->LastParameter();
}

Standard_Boolean Geom_OffsetCurve::IsClosed() const
{
  if (!myBasisCurve->IsClosed())
    return Standard_False;
  try
  {
    return Value(FirstParameter()).Distance(Value(LastParameter())) <= Precision::Confusion();
  }
  catch (const Geom_UndefinedValue&)
  {
    return Standard_False;
  }
}

Standard_Boolean Geom_OffsetCurve::IsPeriodic() const
{
  return myBasisCurve->IsPeriodic();
}

GeomAbs_Shape Geom_OffsetCurve::Continuity() const
{
  return Geom_Tools::LowerContinuity(myBasisCurve->Continuity());
}

Standard_Boolean Geom_OffsetCurve::IsCN(const Standard_Integer theN) const
{
  Geom_Tools::CheckContinuityOrder(theN, "Geom_OffsetCurve");
  return myBasisCurve->IsCN(theN + 1);
}

void Geom_OffsetCurve::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  std::vector<gp_Vec> aD;
  evaluate(*myBasisCurve, myDirection, myOffset, theU, 0, theP, aD);
}

void Geom_OffsetCurve::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const
{
  std::vector<gp_Vec> aD;
  evaluate(*myBasisCurve, myDirection, myOffset, theU, 1, theP, aD);
  theV1 = aD[1];
}

void Geom_OffsetCurve::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  std::vector<gp_Vec> aD;
  evaluate(*myBasisCurve, myDirection, myOffset, theU, 2, theP, aD);
  theV1 = aD[1];
  theV2 = aD[2];
}

void Geom_OffsetCurve::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  std::vector<gp_Vec> aD;
  evaluate(*myBasisCurve, myDirection, myOffset, theU, 3, theP, aD);
  theV1 = aD[1];
  theV2 = aD[2];
  theV3 = aD[3];
}

gp_Vec Geom_OffsetCurve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  Geom_Tools::CheckDerivativeOrder(theN, "Geom_OffsetCurve");
  gp_Pnt aP;
  std::vector<gp_Vec> aD;
  evaluate(*myBasisCurve, myDirection, myOffset, theU, theN, aP, aD);
  return aD[theN];
}

void Geom_OffsetCurve::Transform(const gp_Trsf& theT)
{
  // The unit normal turns with the rotation part only, so a mirror (negative
  // scale factor) needs the opposite distance to keep the points.
  myBasisCurve->Transform(theT);
  myDirection.Transform(theT);
  myOffset *= theT.ScaleFactor();
}

quorvane::handle<Geom_Geometry> Geom_OffsetCurve::Copy() const
{
  quorvane::handle<Geom_OffsetCurve> aCopy = new Geom_OffsetCurve(*this);
  aCopy->myBasisCurve = quorvane::handle<Geom_Curve>::DownCast(myBasisCurve->Copy());
  return aCopy;
}

Standard_Real Geom_OffsetCurve::TransformedParameter(const Standard_Real theU, const gp_Trsf& theT) const
{
  return myBasisCurve->TransformedParameter(theU, theT);
}

Standard_Real Geom_OffsetCurve::ParametricTransformation(const gp_Trsf& theT) const
{
  return myBasisCurve->ParametricTransformation(theT);
}
