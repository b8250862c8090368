#include <Geom_CylindricalSurface.hxx>

#include <ElSLib.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_RoundSurface.pxx>
#include <Geom_Tools.pxx>
#include <Precision.hxx>

namespace
{
  Geom_RoundProfile profile(const Standard_Real theRadius)
  {
    Geom_RoundProfile aProf;
    aProf.A0 = theRadius;
    aProf.B1 = 1.0;
    return aProf;
  }
}

Geom_CylindricalSurface::Geom_CylindricalSurface(const gp_Ax3& theA3, const Standard_Real theRadius)
: Geom_ElementarySurface(theA3)
{
  SetRadius(theRadius);
}

Geom_CylindricalSurface::Geom_CylindricalSurface(const gp_Cylinder& theC)
: Geom_CylindricalSurface(theC.Position(), theC.Radius())
{
}

void Geom_CylindricalSurface::SetCylinder(const gp_Cylinder& theC)
{
  SetRadius(theC.Radius());
  myPos = theC.Position();
}

void Geom_CylindricalSurface::SetRadius(const Standard_Real theR)
{
  Geom_Tools::CheckLength(theR, "Geom_CylindricalSurface", "radius");
  myRadius = theR;
}

void Geom_CylindricalSurface::UReverse()
{
  myPos.YReverse();
}

void Geom_CylindricalSurface::VReverse()
{
  myPos.ZReverse();
}

Standard_Real Geom_CylindricalSurface::UReversedParameter(const Standard_Real theU) const
{
  return 2.0 * M_PI - theU;
}

Standard_Real Geom_CylindricalSurface::VReversedParameter(const Standard_Real theV) const
{
  return -theV;
}

void Geom_CylindricalSurface::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                     Standard_Real& theV2) const
{
  theU1 = 0.0;
  theU2 = 2.0 * M_PI;
  theV1 = -Precision::Infinite();
  theV2 = Precision::Infinite();
}

Standard_Boolean Geom_CylindricalSurface::IsUClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom_CylindricalSurface::IsVClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom_CylindricalSurface::IsUPeriodic() const
{
  return Standard_True;
}

Standard_Boolean Geom_CylindricalSurface::IsVPeriodic() const
{
  return Standard_False;
}

quorvane::handle<Geom_Curve> Geom_CylindricalSurface::UIso(const Standard_Real theU) const
{
  return new Geom_Line(ElSLib::CylinderUIso(myPos, myRadius, theU));
}

quorvane::handle<Geom_Curve> Geom_CylindricalSurface::VIso(const Standard_Real theV) const
{
  return new Geom_Circle(ElSLib::CylinderVIso(myPos, myRadius, theV));
}

void Geom_CylindricalSurface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  theP = Geom_RoundSurfaceEval(myPos, profile(myRadius), theU, theV).Point();
}

void Geom_CylindricalSurface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                 gp_Vec& theD1V) const
{
  Geom_RoundSurfaceEval(myPos, profile(myRadius), theU, theV).D1(theP, theD1U, theD1V);
}

void Geom_CylindricalSurface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                 gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  Geom_RoundSurfaceEval(myPos, profile(myRadius), theU, theV).D2(theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
}

void Geom_CylindricalSurface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                 gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                                 gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  Geom_RoundSurfaceEval(myPos, profile(myRadius), theU, theV)
    .D3(theP, theD1U, theD1V, theD2U, theD2V, theD2UV, theD3U, theD3V, theD3UUV, theD3UVV);
}

gp_Vec Geom_CylindricalSurface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                                   const Standard_Integer theNv) const
{
  Geom_Tools::CheckDerivativeOrders(theNu, theNv, "Geom_CylindricalSurface");
  return Geom_RoundSurfaceEval(myPos, profile(myRadius), theU, theV).Partial(theNu, theNv);
}

void Geom_CylindricalSurface::Transform(const gp_Trsf& theT)
{
  myRadius *= std::fabs(theT.ScaleFactor());
  myPos.Transform(theT);
}

quorvane::handle<Geom_Geometry> Geom_CylindricalSurface::Copy() const
{
  return new Geom_CylindricalSurface(myPos, myRadius);
}

void Geom_CylindricalSurface::TransformParameters(Standard_Real&, Standard_Real& theV, const gp_Trsf& theT) const
{
  if (!Precision::IsInfinite(theV))
    theV *= std::fabs(theT.ScaleFactor());
}
