#include <Geom2d_TrimmedCurve.hxx>

#include <Geom_Tools.pxx>
#include <Standard_NullObject.hxx>

Geom2d_TrimmedCurve::Geom2d_TrimmedCurve(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theU1,
                                     const Standard_Real theU2, const Standard_Boolean theSense,
                                     const Standard_Boolean theAdjustPeriodic)
{
  if (theC.IsNull())
    throw Standard_NullObject("Geom2d_TrimmedCurve: null basis curve");
  // The parameters of a trimmed curve are those of its basis, so a trimmed
  // basis is replaced by its own.
  quorvane::handle<Geom2d_TrimmedCurve> aTrimmed = quorvane::handle<Geom2d_TrimmedCurve>::DownCast(theC);
  const quorvane::handle<Geom2d_Curve>& aBasis = aTrimmed.IsNull() ? theC : aTrimmed->BasisCurve();
  myBasisCurve = quorvane::handle<Geom2d_Curve>::DownCast(aBasis->Copy());
  SetTrim(theU1, theU2, theSense, theAdjustPeriodic);
}

void Geom2d_TrimmedCurve::SetTrim(const Standard_Real theU1, const Standard_Real theU2, const Standard_Boolean theSense,
                                const Standard_Boolean theAdjustPeriodic)
{
  Standard_Real aFirst = 0.0, aLast = 0.0;
  Geom_Tools::TrimmedCurveRange(myBasisCurve, theU1, theU2, theSense, theAdjustPeriodic, "Geom2d_TrimmedCurve", aFirst,
                                aLast);
  if (!theSense)
    myBasisCurve->Reverse();
  myUTrim1 = aFirst;
  myUTrim2 = aLast;
}

gp_Pnt2d Geom2d_TrimmedCurve::StartPoint() const
{
  return myBasisCurve->Value(myUTrim1);
}

gp_Pnt2d Geom2d_TrimmedCurve::EndPoint() const
{
  return myBasisCurve->Value(myUTrim2);
}

Standard_Real Geom2d_TrimmedCurve::Period() const
{
  return myBasisCurve->Period();
}

void Geom2d_TrimmedCurve::Reverse()
{
  const Standard_Real aFirst = myBasisCurve->ReversedParameter(myUTrim2);
  const Standard_Real aLast = myBasisCurve->ReversedParameter(myUTrim1);
  myBasisCurve->Reverse();
  myUTrim1 = aFirst;
  myUTrim2 = aLast;
}

Standard_Real Geom2d_TrimmedCurve::ReversedParameter(const Standard_Real theU) const
{
  return myBasisCurve->ReversedParameter(theU);
}

Standard_Real Geom2d_TrimmedCurve::FirstParameter() const
{
  return myUTrim1;
}

Standard_Real Geom2d_TrimmedCurve::LastParameter() const
{
  return myUTrim2;
}

Standard_Boolean Geom2d_TrimmedCurve::IsClosed() const
{
  return StartPoint().Distance(EndPoint()) <= Precision::Confusion();
}

Standard_Boolean Geom2d_TrimmedCurve::IsPeriodic() const
{
  return myBasisCurve->IsPeriodic();
}

GeomAbs_Shape Geom2d_TrimmedCurve::Continuity() const
{
  return myBasisCurve->Continuity();
}

Standard_Boolean Geom2d_TrimmedCurve::IsCN(const Standard_Integer theN) const
{
  return myBasisCurve->IsCN(theN);
}

// Outside [U1, U2] the basis is evaluated as it stands: a trimmed curve
// extends along its basis.
void Geom2d_TrimmedCurve::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  myBasisCurve->D0(theU, theP);
}

void Geom2d_TrimmedCurve::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  myBasisCurve->D1(theU, theP, theV1);
}

void Geom2d_TrimmedCurve::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  myBasisCurve->D2(theU, theP, theV1, theV2);
}

void Geom2d_TrimmedCurve::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2, gp_Vec2d& theV3) const
{
  myBasisCurve->D3(theU, theP, theV1, theV2, theV3);
}

gp_Vec2d Geom2d_TrimmedCurve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  return myBasisCurve->DN(theU, theN);
}

void Geom2d_TrimmedCurve::Transform(const gp_Trsf2d& theT)
{
  myUTrim1 = myBasisCurve->TransformedParameter(myUTrim1, theT);
  myUTrim2 = myBasisCurve->TransformedParameter(myUTrim2, theT);
  myBasisCurve->Transform(theT);
}

quorvane::handle<Geom2d_Geometry> Geom2d_TrimmedCurve::Copy() const
{
  quorvane::handle<Geom2d_TrimmedCurve> aCopy = new Geom2d_TrimmedCurve(*this);
  aCopy->myBasisCurve = quorvane::handle<Geom2d_Curve>::DownCast(myBasisCurve->Copy());
  return aCopy;
}

Standard_Real Geom2d_TrimmedCurve::TransformedParameter(const Standard_Real theU, const gp_Trsf2d& theT) const
{
  return myBasisCurve->TransformedParameter(theU, theT);
}

Standard_Real Geom2d_TrimmedCurve::ParametricTransformation(const gp_Trsf2d& theT) const
{
  return myBasisCurve->ParametricTransformation(theT);
}
