#include <Geom_TrimmedCurve.hxx>

#include <Geom_Tools.pxx>
#include <Standard_NullObject.hxx>

Geom_TrimmedCurve::Geom_TrimmedCurve(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theU1,
                                     const Standard_Real theU2, const Standard_Boolean theSense,
                                     const Standard_Boolean theAdjustPeriodic)
{
  if (theC.IsNull())
    throw Standard_NullObject("Geom_TrimmedCurve: null basis curve");
  // The parameters of a trimmed curve are those of its basis, so a trimmed
  // basis is replaced by its own.
  quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(theC);
  const quorvane::handle<Geom_Curve>& aBasis = aTrimmed.IsNull() ? theC : aTrimmed->BasisCurve();
  myBasisCurve = quorvane::handle<Geom_Curve>::DownCast(aBasis->Copy());
  SetTrim(theU1, theU2, theSense, theAdjustPeriodic);
}

void Geom_TrimmedCurve::SetTrim(const Standard_Real theU1, const Standard_Real theU2, const Standard_Boolean theSense,
                                const Standard_Boolean theAdjustPeriodic)
{
  Standard_Real aFirst = 0.0, aLast = 0.0;
  Geom_Tools::TrimmedCurveRange(myBasisCurve, theU1, theU2, theSense, theAdjustPeriodic, "Geom_TrimmedCurve", aFirst,
                                aLast);
  if (!theSense)
    myBasisCurve->Reverse();
  myUTrim1 = aFirst;
  myUTrim2 = aLast;
}

gp_Pnt Geom_TrimmedCurve::StartPoint() const
{
  return myBasisCurve->Value(myUTrim1);
}

gp_Pnt Geom_TrimmedCurve::EndPoint() const
{
  return myBasisCurve->Value(myUTrim2);
}

Standard_Real Geom_TrimmedCurve::Period() const
{
  return myBasisCurve->Period();
}

void Geom_TrimmedCurve::Reverse()
{
  const Standard_Real aFirst = myBasisCurve->ReversedParameter(myUTrim2);
  const Standard_Real aLast = myBasisCurve->ReversedParameter(myUTrim1);
  myBasisCurve->Reverse();
  myUTrim1 = aFirst;
  myUTrim2 = aLast;
}

Standard_Real Geom_TrimmedCurve::ReversedParameter(const Standard_Real theU) const
{
  return myBasisCurve->ReversedParameter(theU);
}

Standard_Real Geom_TrimmedCurve::FirstParameter() const
{
  return myUTrim1;
}

Standard_Real Geom_TrimmedCurve::LastParameter() const
{
  return myUTrim2;
}

Standard_Boolean Geom_TrimmedCurve::IsClosed() const
{
  return StartPoint().Distance(EndPoint()) <= Precision::Confusion();
}

Standard_Boolean Geom_TrimmedCurve::IsPeriodic() const
{
  return myBasisCurve->IsPeriodic();
}

GeomAbs_Shape Geom_TrimmedCurve::Continuity() const
{
  return myBasisCurve->Continuity();
}

Standard_Boolean Geom_TrimmedCurve::IsCN(const Standard_Integer theN) const
{
  return myBasisCurve->IsCN(theN);
}

// Outside [U1, U2] the basis is evaluated as it stands: a trimmed curve
// extends along its basis.
void Geom_TrimmedCurve::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  myBasisCurve->D0(theU, theP);
}

void Geom_TrimmedCurve::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const
{
  myBasisCurve->D1(theU, theP, theV1);
}

void Geom_TrimmedCurve::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  myBasisCurve->D2(theU, theP, theV1, theV2);
}

void Geom_TrimmedCurve::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  myBasisCurve->D3(theU, theP, theV1, theV2, theV3);
}

gp_Vec Geom_TrimmedCurve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  return myBasisCurve->DN(theU, theN);
}

void Geom_TrimmedCurve::Transform(const gp_Trsf& theT)
{
  myUTrim1 = myBasisCurve->TransformedParameter(myUTrim1, theT);
  myUTrim2 = myBasisCurve->TransformedParameter(myUTrim2, theT);
  myBasisCurve->Transform(theT);
}

quorvane::handle<Geom_Geometry> Geom_TrimmedCurve::Copy() const
{
  quorvane::handle<Geom_TrimmedCurve> aCopy = new Geom_TrimmedCurve(*this);
  aCopy->myBasisCurve = quorvane::handle<Geom_Curve>::DownCast(myBasisCurve->Copy());
  return aCopy;
}

Standard_Real Geom_TrimmedCurve::TransformedParameter(const Standard_Real theU, const gp_Trsf& theT) const
{
  return myBasisCurve->TransformedParameter(theU, theT);
}

Standard_Real Geom_TrimmedCurve::ParametricTransformation(const gp_Trsf& theT) const
{
  return myBasisCurve->ParametricTransformation(theT);
}
