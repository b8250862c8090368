#include <Geom_Plane.hxx>

#include <ElSLib.hxx>
#include <Geom_Line.hxx>
#include <Geom_Tools.pxx>
#include <Precision.hxx>

Geom_Plane::Geom_Plane(const gp_Pnt& theP, const gp_Dir& theV)
: Geom_ElementarySurface(gp_Ax3(theP, theV))
{
}

Geom_Plane::Geom_Plane(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC,
                       const Standard_Real theD)
: Geom_ElementarySurface(gp_Pln(theA, theB, theC, theD).Position())
{
}

void Geom_Plane::Coefficients(Standard_Real& theA, Standard_Real& theB, Standard_Real& theC, Standard_Real& theD) const
{
  gp_Pln(myPos).Coefficients(theA, theB, theC, theD);
}

void Geom_Plane::UReverse()
{
  myPos.XReverse();
}

void Geom_Plane::VReverse()
{
  myPos.YReverse();
}

Standard_Real Geom_Plane::UReversedParameter(const Standard_Real theU) const
{
  return -theU;
}

Standard_Real Geom_Plane::VReversedParameter(const Standard_Real theV) const
{
  return -theV;
}

void Geom_Plane::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1, Standard_Real& theV2) const
{
  theU1 = theV1 = -Precision::Infinite();
  theU2 = theV2 = Precision::Infinite();
}

Standard_Boolean Geom_Plane::IsUClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom_Plane::IsVClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom_Plane::IsUPeriodic() const
{
  return Standard_False;
}

Standard_Boolean Geom_Plane::IsVPeriodic() const
{
  return Standard_False;
}

quorvane::handle<Geom_Curve> Geom_Plane::UIso(const Standard_Real theU) const
{
  return new Geom_Line(ElSLib::PlaneUIso(myPos, theU));
}

quorvane::handle<Geom_Curve> Geom_Plane::VIso(const Standard_Real theV) const
{
  return new Geom_Line(ElSLib::PlaneVIso(myPos, theV));
}

void Geom_Plane::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  theP = ElSLib::PlaneValue(theU, theV, myPos);
}

void Geom_Plane::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                    gp_Vec& theD1V) const
{
  theP = ElSLib::PlaneValue(theU, theV, myPos);
  theD1U = gp_Vec(myPos.XDirection());
  theD1V = gp_Vec(myPos.YDirection());
}

void Geom_Plane::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                    gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  D1(theU, theV, theP, theD1U, theD1V);
  theD2U = theD2V = theD2UV = gp_Vec();
}

void Geom_Plane::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                    gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V,
                    gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  D2(theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
  theD3U = theD3V = theD3UUV = theD3UVV = gp_Vec();
}

gp_Vec Geom_Plane::DN(const Standard_Real, const Standard_Real, const Standard_Integer theNu,
                      const Standard_Integer theNv) const
{
  Geom_Tools::CheckDerivativeOrders(theNu, theNv, "Geom_Plane");
  if (theNu + theNv > 1)
    return gp_Vec();
  return gp_Vec(theNu == 1 ? myPos.XDirection() : myPos.YDirection());
}

void Geom_Plane::Transform(const gp_Trsf& theT)
{
  myPos.Transform(theT);
}

quorvane::handle<Geom_Geometry> Geom_Plane::Copy() const
{
  return new Geom_Plane(myPos);
}

void Geom_Plane::TransformParameters(Standard_Real& theU, Standard_Real& theV, const gp_Trsf& theT) const
{
  const Standard_Real aScale = std::fabs(theT.ScaleFactor());
  if (!Precision::IsInfinite(theU))
    theU *= aScale;
  if (!Precision::IsInfinite(theV))
    theV *= aScale;
}
