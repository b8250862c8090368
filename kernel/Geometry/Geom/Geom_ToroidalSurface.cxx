#include <Geom_ToroidalSurface.hxx>

#include <ElSLib.hxx>
#include <Geom_Circle.hxx>
#include <Geom_RoundSurface.pxx>
#include <Geom_Tools.pxx>

namespace
{
  Geom_RoundProfile profile(const Standard_Real theMajor, const Standard_Real theMinor)
  {
    Geom_RoundProfile aProf;
    aProf.A0 = theMajor;
    aProf.Ac = theMinor;
    aProf.Bs = theMinor;
    return aProf;
  }
}

Geom_ToroidalSurface::Geom_ToroidalSurface(const gp_Ax3& theA3, const Standard_Real theMajorRadius,
                                           const Standard_Real theMinorRadius)
: Geom_ElementarySurface(theA3)
{
  SetMajorRadius(theMajorRadius);
  SetMinorRadius(theMinorRadius);
}

Geom_ToroidalSurface::Geom_ToroidalSurface(const gp_Torus& theT)
: Geom_ToroidalSurface(theT.Position(), theT.MajorRadius(), theT.MinorRadius())
{
}

void Geom_ToroidalSurface::SetTorus(const gp_Torus& theT)
{
  Geom_Tools::CheckLength(theT.MajorRadius(), "Geom_ToroidalSurface", "major radius");
  SetMinorRadius(theT.MinorRadius());
  myMajorRadius = theT.MajorRadius();
  myPos = theT.Position();
}

void Geom_ToroidalSurface::SetMajorRadius(const Standard_Real theMajorRadius)
{
  Geom_Tools::CheckLength(theMajorRadius, "Geom_ToroidalSurface", "major radius");
  myMajorRadius = theMajorRadius;
}

void Geom_ToroidalSurface::SetMinorRadius(const Standard_Real theMinorRadius)
{
  Geom_Tools::CheckLength(theMinorRadius, "Geom_ToroidalSurface", "minor radius");
  myMinorRadius = theMinorRadius;
}

void Geom_ToroidalSurface::UReverse()
{
  myPos.YReverse();
}

void Geom_ToroidalSurface::VReverse()
{
  myPos.ZReverse();
}

Standard_Real Geom_ToroidalSurface::UReversedParameter(const Standard_Real theU) const
{
  return 2.0 * M_PI - theU;
}

Standard_Real Geom_ToroidalSurface::VReversedParameter(const Standard_Real theV) const
{
  return 2.0 * M_PI - theV;
}

void Geom_ToroidalSurface::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                     Standard_Real& theV2) const
{
  theU1 = 0.0;
  theU2 = 2.0 * M_PI;
  theV1 = 0.0;
  theV2 = 2.0 * M_PI;
}

Standard_Boolean Geom_ToroidalSurface::IsUClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom_ToroidalSurface::IsVClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom_ToroidalSurface::IsUPeriodic() const
{
  return Standard_True;
}

Standard_Boolean Geom_ToroidalSurface::IsVPeriodic() const
{
  return Standard_True;
}

quorvane::handle<Geom_Curve> Geom_ToroidalSurface::UIso(const Standard_Real theU) const
{
  return new Geom_Circle(ElSLib::TorusUIso(myPos, myMajorRadius, myMinorRadius, theU));
}

quorvane::handle<Geom_Curve> Geom_ToroidalSurface::VIso(const Standard_Real theV) const
{
  return new Geom_Circle(ElSLib::TorusVIso(myPos, myMajorRadius, myMinorRadius, theV));
}

void Geom_ToroidalSurface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  theP = Geom_RoundSurfaceEval(myPos, profile(myMajorRadius, myMinorRadius), theU, theV).Point();
}

void Geom_ToroidalSurface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                 gp_Vec& theD1V) const
{
  Geom_RoundSurfaceEval(myPos, profile(myMajorRadius, myMinorRadius), theU, theV).D1(theP, theD1U, theD1V);
}

void Geom_ToroidalSurface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                 gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  Geom_RoundSurfaceEval(myPos, profile(myMajorRadius, myMinorRadius), theU, theV).D2(theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
}

void Geom_ToroidalSurface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                 gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                                 gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  Geom_RoundSurfaceEval(myPos, profile(myMajorRadius, myMinorRadius), theU, theV)
    .D3(theP, theD1U, theD1V, theD2U, theD2V, theD2UV, theD3U, theD3V, theD3UUV, theD3UVV);
}

gp_Vec Geom_ToroidalSurface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                                   const Standard_Integer theNv) const
{
  Geom_Tools::CheckDerivativeOrders(theNu, theNv, "Geom_ToroidalSurface");
  return Geom_RoundSurfaceEval(myPos, profile(myMajorRadius, myMinorRadius), theU, theV).Partial(theNu, theNv);
}

void Geom_ToroidalSurface::Transform(const gp_Trsf& theT)
{
  const Standard_Real aScale = std::fabs(theT.ScaleFactor());
  myMajorRadius *= aScale;
  myMinorRadius *= aScale;
  myPos.Transform(theT);
}

quorvane::handle<Geom_Geometry> Geom_ToroidalSurface::Copy() const
{
  return new Geom_ToroidalSurface(myPos, myMajorRadius, myMinorRadius);
}
