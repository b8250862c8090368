#include <Geom_ConicalSurface.hxx>

#include <ElSLib.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_RoundSurface.pxx>
#include <Geom_Tools.pxx>
#include <Precision.hxx>
#include <gp.hxx>

namespace
{
  Geom_RoundProfile profile(const Standard_Real theRadius, const Standard_Real theAngle)
  {
    Geom_RoundProfile aProf;
    aProf.A0 = theRadius;
    aProf.A1 = std::sin(theAngle);
    aProf.B1 = std::cos(theAngle);
    return aProf;
  }

  void checkAngle(const Standard_Real theAngle)
  {
    const Standard_Real anAbs = std::fabs(theAngle);
    if (!(anAbs > gp::Resolution()) || !(anAbs < M_PI * 0.5 - gp::Resolution()))
      throw Standard_ConstructionError("Geom_ConicalSurface: semi-angle is not in (0, PI/2) in size");
  }
}

Geom_ConicalSurface::Geom_ConicalSurface(const gp_Ax3& theA3, const Standard_Real theAng, const Standard_Real theRadius)
: Geom_ElementarySurface(theA3)
{
  checkAngle(theAng);
  SetRadius(theRadius);
  mySemiAngle = theAng;
}

Geom_ConicalSurface::Geom_ConicalSurface(const gp_Cone& theC)
: Geom_ConicalSurface(theC.Position(), theC.SemiAngle(), theC.RefRadius())
{
}

void Geom_ConicalSurface::SetCone(const gp_Cone& theC)
{
  checkAngle(theC.SemiAngle());
  SetRadius(theC.RefRadius());
  mySemiAngle = theC.SemiAngle();
  myPos = theC.Position();
}

void Geom_ConicalSurface::SetSemiAngle(const Standard_Real theAng)
{
  checkAngle(theAng);
  mySemiAngle = theAng;
}

gp_Pnt Geom_ConicalSurface::Apex() const
{
  // v = -R / sin a, where the radius R + v sin a vanishes.
  return gp_Pnt(myPos.Location().XYZ() - myPos.Direction().XYZ() * (myRadius / std::tan(mySemiAngle)));
}

void Geom_ConicalSurface::SetRadius(const Standard_Real theR)
{
  Geom_Tools::CheckLength(theR, "Geom_ConicalSurface", "reference radius");
  myRadius = theR;
}

void Geom_ConicalSurface::UReverse()
{
  myPos.YReverse();
}

void Geom_ConicalSurface::VReverse()
{
  // v becomes -v: the generator turns over, which the opposite angle and
  // axis restore.
  myPos.ZReverse();
  mySemiAngle = -mySemiAngle;
}

Standard_Real Geom_ConicalSurface::UReversedParameter(const Standard_Real theU) const
{
  return 2.0 * M_PI - theU;
}

Standard_Real Geom_ConicalSurface::VReversedParameter(const Standard_Real theV) const
{
  return -theV;
}

void Geom_ConicalSurface::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                     Standard_Real& theV2) const
{
  theU1 = 0.0;
  theU2 = 2.0 * M_PI;
  theV1 = -Precision::Infinite();
  theV2 = Precision::Infinite();
}

Standard_Boolean Geom_ConicalSurface::IsUClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom_ConicalSurface::IsVClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom_ConicalSurface::IsUPeriodic() const
{
  return Standard_True;
}

Standard_Boolean Geom_ConicalSurface::IsVPeriodic() const
{
  return Standard_False;
}

quorvane::handle<Geom_Curve> Geom_ConicalSurface::UIso(const Standard_Real theU) const
{
  return new Geom_Line(ElSLib::ConeUIso(myPos, myRadius, mySemiAngle, theU));
}

quorvane::handle<Geom_Curve> Geom_ConicalSurface::VIso(const Standard_Real theV) const
{
  return new Geom_Circle(ElSLib::ConeVIso(myPos, myRadius, mySemiAngle, theV));
}

void Geom_ConicalSurface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  theP = Geom_RoundSurfaceEval(myPos, profile(myRadius, mySemiAngle), theU, theV).Point();
}

void Geom_ConicalSurface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                 gp_Vec& theD1V) const
{
  Geom_RoundSurfaceEval(myPos, profile(myRadius, mySemiAngle), theU, theV).D1(theP, theD1U, theD1V);
}

void Geom_ConicalSurface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                 gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  Geom_RoundSurfaceEval(myPos, profile(myRadius, mySemiAngle), theU, theV).D2(theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
}

void Geom_ConicalSurface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                 gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                                 gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  Geom_RoundSurfaceEval(myPos, profile(myRadius, mySemiAngle), theU, theV)
    .D3(theP, theD1U, theD1V, theD2U, theD2V, theD2UV, theD3U, theD3V, theD3UUV, theD3UVV);
}

gp_Vec Geom_ConicalSurface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                                   const Standard_Integer theNv) const
{
  Geom_Tools::CheckDerivativeOrders(theNu, theNv, "Geom_ConicalSurface");
  return Geom_RoundSurfaceEval(myPos, profile(myRadius, mySemiAngle), theU, theV).Partial(theNu, theNv);
}

void Geom_ConicalSurface::Transform(const gp_Trsf& theT)
{
  myRadius *= std::fabs(theT.ScaleFactor());
  myPos.Transform(theT);
}

quorvane::handle<Geom_Geometry> Geom_ConicalSurface::Copy() const
{
  return new Geom_ConicalSurface(myPos, mySemiAngle, myRadius);
}

void Geom_ConicalSurface::TransformParameters(Standard_Real&, Standard_Real& theV, const gp_Trsf& theT) const
{
  if (!Precision::IsInfinite(theV))
    theV *= std::fabs(theT.ScaleFactor());
}
