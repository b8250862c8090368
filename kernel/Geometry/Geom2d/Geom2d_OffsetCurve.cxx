#include <Geom2d_OffsetCurve.hxx>

#include <Geom2d_UndefinedValue.hxx>
#include <Geom_DerivativeGrid.pxx>
#include <Standard_NullObject.hxx>

namespace
{
  const char* const THE_UNDEFINED = "Geom2d_OffsetCurve: no normal where the tangent vanishes";

  void evaluate(const Geom2d_Curve& theBasis, const Standard_Real theOffset, const Standard_Real theU,
                const Standard_Integer theOrder, gp_Pnt2d& theP, std::vector<gp_Vec2d>& theD)
  {
    // The normal is the tangent turned by -PI/2: to the right of the travel.
    Geom_OffsetCurveDerivatives<Geom2d_UndefinedValue>(
      theBasis, theU, theOffset, theOrder, [](const gp_Vec2d& theDC) { return gp_Vec2d(theDC.Y(), -theDC.X()); },
      THE_UNDEFINED, theP, theD);
  }
}

Geom2d_OffsetCurve::Geom2d_OffsetCurve(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theOffset,
                                       const Standard_Boolean theIsNotCheckC0)
: myOffset(theOffset)
{
  SetBasisCurve(theC, theIsNotCheckC0);
}

void Geom2d_OffsetCurve::SetBasisCurve(const quorvane::handle<Geom2d_Curve>& theC,
                                       const Standard_Boolean theIsNotCheckC0)
{
  if (theC.IsNull())
    throw Standard_NullObject("Geom2d_OffsetCurve: null basis curve");
  // An offset of an offset is one offset: the distances add.
  quorvane::handle<Geom2d_Curve> aBasis = theC;
  Standard_Real anOffset = myOffset;
  quorvane::handle<Geom2d_OffsetCurve> anInner = quorvane::handle<Geom2d_OffsetCurve>::DownCast(theC);
  if (!anInner.IsNull())
  {
    aBasis = anInner->BasisCurve();
    anOffset += anInner->Offset();
  }
  if (!theIsNotCheckC0 && aBasis->Continuity() == GeomAbs_C0)
    throw Standard_ConstructionError("Geom2d_OffsetCurve: basis curve is only C0");
  myBasisCurve = quorvane::handle<Geom2d_Curve>::DownCast(aBasis->Copy());
  myOffset = anOffset;
}

GeomAbs_Shape Geom2d_OffsetCurve::GetBasisCurveContinuity() const
{
  return myBasisCurve->Continuity();
}

Standard_Real Geom2d_OffsetCurve::Period() const
{
  return myBasisCurve->Period();
}

void Geom2d_OffsetCurve::Reverse()
{
  // The reversed tangent turns the normal over; the opposite distance keeps
  // the points.
  myBasisCurve->Reverse();
  myOffset = -myOffset;
}

Standard_Real Geom2d_OffsetCurve::ReversedParameter(const Standard_Real theU) const
{
  return myBasisCurve->ReversedParameter(theU);
}

Standard_Real Geom2d_OffsetCurve::FirstParameter() const
{
  return myBasisCurve->FirstParameter();
}

Standard_Real Geom2d_OffsetCurve::LastParameter() const
{
  return myBasisCurve->LastParameter();
}

Standard_Boolean Geom2d_OffsetCurve::IsClosed() const
{
  if (!myBasisCurve->IsClosed())
    return Standard_False;
  try
  {
    return Value(FirstParameter()).Distance(Value(LastParameter())) <= Precision::Confusion();
  }
  catch (const Geom2d_UndefinedValue&)
  {
    return Standard_False;
  }
}

Standard_Boolean Geom2d_OffsetCurve::IsPeriodic() const
{
  return myBasisCurve->IsPeriodic();
}

GeomAbs_Shape Geom2d_OffsetCurve::Continuity() const
{
  return Geom_Tools::LowerContinuity(myBasisCurve->Continuity());
}

Standard_Boolean Geom2d_OffsetCurve::IsCN(const Standard_Integer theN) const
{
  Geom_Tools::CheckContinuityOrder(theN, "Geom2d_OffsetCurve");
  return myBasisCurve->IsCN(theN + 1);
}

void Geom2d_OffsetCurve::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  std::vector<gp_Vec2d> aD;
  evaluate(*myBasisCurve, myOffset, theU, 0, theP, aD);
}

void Geom2d_OffsetCurve::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  std::vector<gp_Vec2d> aD;
  evaluate(*myBasisCurve, myOffset, theU, 1, theP, aD);
  theV1 = aD[1];
}

void Geom2d_OffsetCurve::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  std::vector<gp_Vec2d> aD;
  evaluate(*myBasisCurve, myOffset, theU, 2, theP, aD);
  theV1 = aD[1];
  theV2 = aD[2];
}

void Geom2d_OffsetCurve::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                            gp_Vec2d& theV3) const
{
  std::vector<gp_Vec2d> aD;
  evaluate(*myBasisCurve, myOffset, theU, 3, theP, aD);
  theV1 = aD[1];
  theV2 = aD[2];
  theV3 = aD[3];
}

gp_Vec2d Geom2d_OffsetCurve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  Geom_Tools::CheckDerivativeOrder(theN, "Geom2d_OffsetCurve");
  gp_Pnt2d aP;
  std::vector<gp_Vec2d> aD;
  evaluate(*myBasisCurve, myOffset, theU, theN, aP, aD);
  return aD[theN];
}

void Geom2d_OffsetCurve::Transform(const gp_Trsf2d& theT)
{
  // The normal follows the tangent turned by -PI/2; a transformation that
  // reverses orientation turns it the other way, so the distance changes
  // sign to keep the points.
  myBasisCurve->Transform(theT);
  myOffset *= std::fabs(theT.ScaleFactor()) * (theT.IsNegative() ? -1.0 : 1.0);
}

quorvane::handle<Geom2d_Geometry> Geom2d_OffsetCurve::Copy() const
{
  quorvane::handle<Geom2d_OffsetCurve> aCopy = new Geom2d_OffsetCurve(*this);
  aCopy->myBasisCurve = quorvane::handle<Geom2d_Curve>::DownCast(myBasisCurve->Copy());
  return aCopy;
}

Standard_Real Geom2d_OffsetCurve::TransformedParameter(const Standard_Real theU, const gp_Trsf2d& theT) const
{
  return myBasisCurve->TransformedParameter(theU, theT);
}

Standard_Real Geom2d_OffsetCurve::ParametricTransformation(const gp_Trsf2d& theT) const
{
  return myBasisCurve->ParametricTransformation(theT);
}
