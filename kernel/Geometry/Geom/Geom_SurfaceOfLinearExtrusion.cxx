#include <Geom_SurfaceOfLinearExtrusion.hxx>

#include <Geom_Line.hxx>
#include <Geom_Tools.pxx>
#include <Precision.hxx>
#include <Standard_NullObject.hxx>

Geom_SurfaceOfLinearExtrusion::Geom_SurfaceOfLinearExtrusion(const quorvane::handle<Geom_Curve>& theC,
                                                             const gp_Dir& theV)
{
  SetBasisCurve(theC);
  myDirection = theV;
}

void Geom_SurfaceOfLinearExtrusion::SetDirection(const gp_Dir& theV)
{
  myDirection = theV;
}

void Geom_SurfaceOfLinearExtrusion::SetBasisCurve(const quorvane::handle<Geom_Curve>& theC)
{
  if (theC.IsNull())
    throw Standard_NullObject("Geom_SurfaceOfLinearExtrusion: null basis curve");
  myBasisCurve = quorvane::handle<Geom_Curve>::DownCast(theC->Copy());
}

Standard_Real Geom_SurfaceOfLinearExtrusion::UPeriod() const
{
  return myBasisCurve->Period();
}

void Geom_SurfaceOfLinearExtrusion::UReverse()
{
  myBasisCurve->Reverse();
}

void Geom_SurfaceOfLinearExtrusion::VReverse()
{
  myDirection.Reverse();
}

Standard_Real Geom_SurfaceOfLinearExtrusion::UReversedParameter(const Standard_Real theU) const
{
  return myBasisCurve->ReversedParameter(theU);
}

Standard_Real Geom_SurfaceOfLinearExtrusion::VReversedParameter(const Standard_Real theV) const
{
  return -theV;
}

void Geom_SurfaceOfLinearExtrusion::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                           Standard_Real& theV2) const
{
  theU1 = myBasisCurve->FirstParameter();
  theU2 = myBasisCurve->LastParameter();
  theV1 = -Precision::Infinite();
  theV2 = Precision::Infinite();
}

Standard_Boolean Geom_SurfaceOfLinearExtrusion::IsUClosed() const
{
  return myBasisCurve->IsClosed();
}

Standard_Boolean Geom_SurfaceOfLinearExtrusion::IsVClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom_SurfaceOfLinearExtrusion::IsUPeriodic() const
{
  return Geom_Tools::IsWholePeriod(myBasisCurve);
}

Standard_Boolean Geom_SurfaceOfLinearExtrusion::IsVPeriodic() const
{
  return Standard_False;
}

Standard_Boolean Geom_SurfaceOfLinearExtrusion::IsCNu(const Standard_Integer theN) const
{
  return myBasisCurve->IsCN(theN);
}

Standard_Boolean Geom_SurfaceOfLinearExtrusion::IsCNv(const Standard_Integer theN) const
{
  Geom_Tools::CheckContinuityOrder(theN, "Geom_SurfaceOfLinearExtrusion");
  return Standard_True;
}

quorvane::handle<Geom_Curve> Geom_SurfaceOfLinearExtrusion::UIso(const Standard_Real theU) const
{
  return new Geom_Line(myBasisCurve->Value(theU), myDirection);
}

quorvane::handle<Geom_Curve> Geom_SurfaceOfLinearExtrusion::VIso(const Standard_Real theV) const
{
  quorvane::handle<Geom_Curve> anIso = quorvane::handle<Geom_Curve>::DownCast(myBasisCurve->Copy());
  anIso->Translate(gp_Vec(myDirection) * theV);
  return anIso;
}

void Geom_SurfaceOfLinearExtrusion::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  myBasisCurve->D0(theU, theP);
  theP.Translate(gp_Vec(myDirection) * theV);
}

void Geom_SurfaceOfLinearExtrusion::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP,
                                       gp_Vec& theD1U, gp_Vec& theD1V) const
{
  myBasisCurve->D1(theU, theP, theD1U);
  theD1V = gp_Vec(myDirection);
  theP.Translate(theD1V * theV);
}

void Geom_SurfaceOfLinearExtrusion::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP,
                                       gp_Vec& theD1U, gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V,
                                       gp_Vec& theD2UV) const
{
  myBasisCurve->D2(theU, theP, theD1U, theD2U);
  theD1V = gp_Vec(myDirection);
  theP.Translate(theD1V * theV);
  theD2V = theD2UV = gp_Vec();
}

void Geom_SurfaceOfLinearExtrusion::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP,
                                       gp_Vec& theD1U, gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V,
                                       gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V, gp_Vec& theD3UUV,
                                       gp_Vec& theD3UVV) const
{
  myBasisCurve->D3(theU, theP, theD1U, theD2U, theD3U);
  theD1V = gp_Vec(myDirection);
  theP.Translate(theD1V * theV);
  theD2V = theD2UV = theD3V = theD3UUV = theD3UVV = gp_Vec();
}

gp_Vec Geom_SurfaceOfLinearExtrusion::DN(const Standard_Real theU, const Standard_Real, const Standard_Integer theNu,
                                         const Standard_Integer theNv) const
{
  Geom_Tools::CheckDerivativeOrders(theNu, theNv, "Geom_SurfaceOfLinearExtrusion");
  if (theNv == 0)
    return myBasisCurve->DN(theU, theNu);
  return theNu == 0 && theNv == 1 ? gp_Vec(myDirection) : gp_Vec();
}

void Geom_SurfaceOfLinearExtrusion::Transform(const gp_Trsf& theT)
{
  myBasisCurve->Transform(theT);
  myDirection.Transform(theT);
}

quorvane::handle<Geom_Geometry> Geom_SurfaceOfLinearExtrusion::Copy() const
{
  return new Geom_SurfaceOfLinearExtrusion(myBasisCurve, myDirection);
}

void Geom_SurfaceOfLinearExtrusion::TransformParameters(Standard_Real& theU, Standard_Real& theV,
                                                        const gp_Trsf& theT) const
{
  theU = myBasisCurve->TransformedParameter(theU, theT);
  if (!Precision::IsInfinite(theV))
    theV *= std::fabs(theT.ScaleFactor());
}
