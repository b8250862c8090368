#include <Geom_SphericalSurface.hxx>

#include <ElSLib.hxx>
#include <Geom_Circle.hxx>
#include <Geom_RoundSurface.pxx>
#include <Geom_Tools.pxx>

namespace
{
  Geom_RoundProfile profile(const Standard_Real theRadius)
  {
    Geom_RoundProfile aProf;
    aProf.Ac = theRadius;
    aProf.Bs = theRadius;
    return aProf;
  }
}

Geom_SphericalSurface::Geom_SphericalSurface(const gp_Ax3& theA3, const Standard_Real theRadius)
: Geom_ElementarySurface(theA3)
{
  SetRadius(theRadius);
}

Geom_SphericalSurface::Geom_SphericalSurface(const gp_Sphere& theC)
: Geom_SphericalSurface(theC.Position(), theC.Radius())
{
}

void Geom_SphericalSurface::SetSphere(const gp_Sphere& theC)
{
  SetRadius(theC.Radius());
  myPos = theC.Position();
}

void Geom_SphericalSurface::SetRadius(const Standard_Real theR)
{
  Geom_Tools::CheckLength(theR, "Geom_SphericalSurface", "radius");
  myRadius = theR;
}

void Geom_SphericalSurface::UReverse()
{
  myPos.YReverse();
}

void Geom_SphericalSurface::VReverse()
{
  myPos.ZReverse();
}

Standard_Real Geom_SphericalSurface::UReversedParameter(const Standard_Real theU) const
{
  return 2.0 * M_PI - theU;
}

Standard_Real Geom_SphericalSurface::VReversedParameter(const Standard_Real theV) const
{
  return -theV;
}

void Geom_SphericalSurface::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                     Standard_Real& theV2) const
{
  theU1 = 0.0;
  theU2 = 2.0 * M_PI;
  theV1 = -M_PI * 0.5;
  theV2 = M_PI * 0.5;
}

Standard_Boolean Geom_SphericalSurface::IsUClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom_SphericalSurface::IsVClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom_SphericalSurface::IsUPeriodic() const
{
  return Standard_True;
}

Standard_Boolean Geom_SphericalSurface::IsVPeriodic() const
{
  return Standard_False;
}

quorvane::handle<Geom_Curve> Geom_SphericalSurface::UIso(const Standard_Real theU) const
{
  return new Geom_Circle(ElSLib::SphereUIso(myPos, myRadius, theU));
}

quorvane::handle<Geom_Curve> Geom_SphericalSurface::VIso(const Standard_Real theV) const
{
  return new Geom_Circle(ElSLib::SphereVIso(myPos, myRadius, theV));
}

void Geom_SphericalSurface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  theP = Geom_RoundSurfaceEval(myPos, profile(myRadius), theU, theV).Point();
}

void Geom_SphericalSurface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                 gp_Vec& theD1V) const
{
  Geom_RoundSurfaceEval(myPos, profile(myRadius), theU, theV).D1(theP, theD1U, theD1V);
}

void Geom_SphericalSurface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                 gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  Geom_RoundSurfaceEval(myPos, profile(myRadius), theU, theV).D2(theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
}

void Geom_SphericalSurface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                 gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                                 gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  Geom_RoundSurfaceEval(myPos, profile(myRadius), theU, theV)
    .D3(theP, theD1U, theD1V, theD2U, theD2V, theD2UV, theD3U, theD3V, theD3UUV, theD3UVV);
}

gp_Vec Geom_SphericalSurface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                                   const Standard_Integer theNv) const
{
  Geom_Tools::CheckDerivativeOrders(theNu, theNv, "Geom_SphericalSurface");
  return Geom_RoundSurfaceEval(myPos, profile(myRadius), theU, theV).Partial(theNu, theNv);
}

void Geom_SphericalSurface::Transform(const gp_Trsf& theT)
{
  myRadius *= std::fabs(theT.ScaleFactor());
  myPos.Transform(theT);
}

quorvane::handle<Geom_Geometry> Geom_SphericalSurface::Copy() const
{
  return new Geom_SphericalSurface(myPos, myRadius);
}
