#include <Geom_SurfaceOfRevolution.hxx>

#include <Geom_Circle.hxx>
#include <Geom_DerivativeGrid.pxx>
#include <Geom_Tools.pxx>
#include <Precision.hxx>
#include <Standard_NullObject.hxx>
#include <gp.hxx>

namespace
{
  //! Turns vectors about the axis direction D by the angle u and gives the
  //! derivatives of the turned vector with respect to u:
  //! R(u) q = (q.D) D + cos u (q - (q.D) D) + sin u (D ^ q).
  class Rotation
  {
  public:
    Rotation(const gp_Dir& theD, const Standard_Real theU)
    : myD(theD.XYZ()), myCos(std::cos(theU)), mySin(std::sin(theU))
    {
    }

    //! d^theK/du^theK of R(u) theQ.
    gp_XYZ Turned(const gp_XYZ& theQ, const Standard_Integer theK) const
    {
      const Standard_Real aAxial = theQ.Dot(myD);
      const gp_XYZ aRadial = theQ - myD * aAxial;
      const gp_XYZ aSide = myD.Crossed(theQ);
      Standard_Real aC = 0.0, aS = 0.0;
      switch (theK % 4)
      {
        case 0: aC = myCos;  aS = mySin;  break;
        case 1: aC = -mySin; aS = myCos;  break;
        case 2: aC = -myCos; aS = -mySin; break;
        default: aC = mySin; aS = -myCos; break;
      }
      gp_XYZ aRes = aRadial * aC + aSide * aS;
      if (theK == 0)
        aRes += myD * aAxial;
      return aRes;
    }

  private:
    gp_XYZ myD;
    Standard_Real myCos, mySin;
  };

  //! The point and the partials of D1..D3 (theOrder 1..3, in their argument
  //! order) of the revolution: d^i/du^i d^j/dv^j is the i-th derivative of
  //! the turn applied to C^(j)(v), C^(0) taken from the axis location.
  void revolve(const Geom_Curve& theCurve, const gp_Pnt& theLocation, const gp_Dir& theDir, const Standard_Real theU,
               const Standard_Real theV, const Standard_Integer theOrder, gp_Pnt& theP, gp_Vec* const* theOut)
  {
    gp_Pnt aC;
    std::vector<gp_Vec> aD;
    Geom_CurveDerivatives(theCurve, theV, theOrder, aC, aD);
    aD[0] = gp_Vec(aC.XYZ() - theLocation.XYZ());
    const Rotation aRot(theDir, theU);
    theP = gp_Pnt(theLocation.XYZ() + aRot.Turned(aD[0].XYZ(), 0));
    for (Standard_Integer k = 0; k < THE_GEOM_PARTIAL_COUNTS[theOrder]; ++k)
      *theOut[k] = gp_Vec(aRot.Turned(aD[THE_GEOM_PARTIAL_ORDERS[k][1]].XYZ(), THE_GEOM_PARTIAL_ORDERS[k][0]));
  }
}

Geom_SurfaceOfRevolution::Geom_SurfaceOfRevolution(const quorvane::handle<Geom_Curve>& theC, const gp_Ax1& theA1)
: myLocation(theA1.Location())
{
  SetBasisCurve(theC);
  myDirection = theA1.Direction();
}

void Geom_SurfaceOfRevolution::SetAxis(const gp_Ax1& theA1)
{
  myLocation = theA1.Location();
  myDirection = theA1.Direction();
}

void Geom_SurfaceOfRevolution::SetDirection(const gp_Dir& theV)
{
  myDirection = theV;
}

void Geom_SurfaceOfRevolution::SetLocation(const gp_Pnt& theP)
{
  myLocation = theP;
}

void Geom_SurfaceOfRevolution::SetBasisCurve(const quorvane::handle<Geom_Curve>& theC)
{
  if (theC.IsNull())
    throw Standard_NullObject("Geom_SurfaceOfRevolution: null basis curve");
  myBasisCurve = quorvane::handle<Geom_Curve>::DownCast(theC->Copy());
}

gp_Ax2 Geom_SurfaceOfRevolution::ReferencePlane() const
{
  Standard_Real aV = myBasisCurve->FirstParameter();
  if (Precision::IsInfinite(aV))
    aV = Precision::IsInfinite(myBasisCurve->LastParameter()) ? 0.0 : myBasisCurve->LastParameter();
  const gp_XYZ aQ = myBasisCurve->Value(aV).XYZ() - myLocation.XYZ();
  const gp_XYZ aRadial = aQ - myDirection.XYZ() * aQ.Dot(myDirection.XYZ());
  gp_Dir aX = gp_Ax2(myLocation, myDirection).XDirection();
  if (aRadial.Modulus() > gp::Resolution())
    aX = gp_Dir(aRadial);
  // X towards the start point, Y along the axis.
  return gp_Ax2(myLocation, aX.Crossed(myDirection), aX);
}

Standard_Real Geom_SurfaceOfRevolution::VPeriod() const
{
  return myBasisCurve->Period();
}

void Geom_SurfaceOfRevolution::UReverse()
{
  myDirection.Reverse();
}

void Geom_SurfaceOfRevolution::VReverse()
{
  myBasisCurve->Reverse();
}

Standard_Real Geom_SurfaceOfRevolution::UReversedParameter(const Standard_Real theU) const
{
  return 2.0 * M_PI - theU;
}

Standard_Real Geom_SurfaceOfRevolution::VReversedParameter(const Standard_Real theV) const
{
  return myBasisCurve->ReversedParameter(theV);
}

void Geom_SurfaceOfRevolution::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                      Standard_Real& theV2) const
{
  theU1 = 0.0;
  theU2 = 2.0 * M_PI;
  theV1 = myBasisCurve->FirstParameter();
  theV2 = myBasisCurve->LastParameter();
}

Standard_Boolean Geom_SurfaceOfRevolution::IsUClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom_SurfaceOfRevolution::IsVClosed() const
{
  return myBasisCurve->IsClosed();
}

Standard_Boolean Geom_SurfaceOfRevolution::IsUPeriodic() const
{
  return Standard_True;
}

Standard_Boolean Geom_SurfaceOfRevolution::IsVPeriodic() const
{
  return Geom_Tools::IsWholePeriod(myBasisCurve);
}

Standard_Boolean Geom_SurfaceOfRevolution::IsCNu(const Standard_Integer theN) const
{
  Geom_Tools::CheckContinuityOrder(theN, "Geom_SurfaceOfRevolution");
  return Standard_True;
}

Standard_Boolean Geom_SurfaceOfRevolution::IsCNv(const Standard_Integer theN) const
{
  return myBasisCurve->IsCN(theN);
}

quorvane::handle<Geom_Curve> Geom_SurfaceOfRevolution::UIso(const Standard_Real theU) const
{
  quorvane::handle<Geom_Curve> anIso = quorvane::handle<Geom_Curve>::DownCast(myBasisCurve->Copy());
  anIso->Rotate(Axis(), theU);
  return anIso;
}

quorvane::handle<Geom_Curve> Geom_SurfaceOfRevolution::VIso(const Standard_Real theV) const
{
  const gp_XYZ aQ = myBasisCurve->Value(theV).XYZ() - myLocation.XYZ();
  const Standard_Real anAxial = aQ.Dot(myDirection.XYZ());
  const gp_XYZ aRadial = aQ - myDirection.XYZ() * anAxial;
  const gp_Pnt aCentre(myLocation.XYZ() + myDirection.XYZ() * anAxial);
  const Standard_Real aRadius = aRadial.Modulus();
  // On the axis the circle shrinks to a point; any X direction will do.
  const gp_Ax2 aPos = aRadius > gp::Resolution() ? gp_Ax2(aCentre, myDirection, gp_Dir(aRadial))
                                                 : gp_Ax2(aCentre, myDirection);
  return new Geom_Circle(aPos, aRadius);
}

void Geom_SurfaceOfRevolution::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  const Rotation aRot(myDirection, theU);
  theP = gp_Pnt(myLocation.XYZ() + aRot.Turned(myBasisCurve->Value(theV).XYZ() - myLocation.XYZ(), 0));
}

void Geom_SurfaceOfRevolution::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                  gp_Vec& theD1V) const
{
  gp_Vec* anOut[] = { &theD1U, &theD1V };
  revolve(*myBasisCurve, myLocation, myDirection, theU, theV, 1, theP, anOut);
}

void Geom_SurfaceOfRevolution::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                  gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  gp_Vec* anOut[] = { &theD1U, &theD1V, &theD2U, &theD2V, &theD2UV };
  revolve(*myBasisCurve, myLocation, myDirection, theU, theV, 2, theP, anOut);
}

void Geom_SurfaceOfRevolution::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                  gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                                  gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  gp_Vec* anOut[] = { &theD1U, &theD1V, &theD2U, &theD2V, &theD2UV, &theD3U, &theD3V, &theD3UUV, &theD3UVV };
  revolve(*myBasisCurve, myLocation, myDirection, theU, theV, 3, theP, anOut);
}

gp_Vec Geom_SurfaceOfRevolution::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                                    const Standard_Integer theNv) const
{
  Geom_Tools::CheckDerivativeOrders(theNu, theNv, "Geom_SurfaceOfRevolution");
  const Rotation aRot(myDirection, theU);
  const gp_XYZ aQ = theNv == 0 ? myBasisCurve->Value(theV).XYZ() - myLocation.XYZ()
                               : myBasisCurve->DN(theV, theNv).XYZ();
  return gp_Vec(aRot.Turned(aQ, theNu));
}

void Geom_SurfaceOfRevolution::Transform(const gp_Trsf& theT)
{
  myBasisCurve->Transform(theT);
  myLocation.Transform(theT);
  myDirection.Transform(theT);
  // A transformation that reverses orientation turns the sense of rotation
  // over; the opposite axis keeps u the angle of the same points.
  if (theT.IsNegative())
    myDirection.Reverse();
}

quorvane::handle<Geom_Geometry> Geom_SurfaceOfRevolution::Copy() const
{
  return new Geom_SurfaceOfRevolution(myBasisCurve, Axis());
}

void Geom_SurfaceOfRevolution::TransformParameters(Standard_Real&, Standard_Real& theV, const gp_Trsf& theT) const
{
  theV = myBasisCurve->TransformedParameter(theV, theT);
}
