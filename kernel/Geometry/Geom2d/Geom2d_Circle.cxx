#include <Geom2d_Circle.hxx>

#include <ElCLib.hxx>
#include <Geom_Tools.pxx>

Geom2d_Circle::Geom2d_Circle(const gp_Circ2d& theC)
: Geom2d_Conic(theC.Axis())
{
  SetRadius(theC.Radius());
}

Geom2d_Circle::Geom2d_Circle(const gp_Ax2d& theA, const Standard_Real theRadius, const Standard_Boolean theSense)
: Geom2d_Conic(gp_Ax22d(theA, theSense))
{
  SetRadius(theRadius);
}

Geom2d_Circle::Geom2d_Circle(const gp_Ax22d& theA, const Standard_Real theRadius)
: Geom2d_Conic(theA)
{
  SetRadius(theRadius);
}

void Geom2d_Circle::SetCirc2d(const gp_Circ2d& theC)
{
  SetRadius(theC.Radius());
  myPos = theC.Axis();
}

void Geom2d_Circle::SetRadius(const Standard_Real theR)
{
  Geom_Tools::CheckLength(theR, "Geom2d_Circle", "radius");
  myRadius = theR;
}

Standard_Real Geom2d_Circle::ReversedParameter(const Standard_Real theU) const
{
  return 2.0 * M_PI - theU;
}

Standard_Real Geom2d_Circle::FirstParameter() const
{
  return 0.0;
}

Standard_Real Geom2d_Circle::LastParameter() const
{
  return 2.0 * M_PI;
}

Standard_Boolean Geom2d_Circle::IsClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom2d_Circle::IsPeriodic() const
{
  return Standard_True;
}

void Geom2d_Circle::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  theP = ElCLib::CircleValue(theU, myPos, myRadius);
}

void Geom2d_Circle::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  ElCLib::CircleD1(theU, myPos, myRadius, theP, theV1);
}

void Geom2d_Circle::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  ElCLib::CircleD2(theU, myPos, myRadius, theP, theV1, theV2);
}

void Geom2d_Circle::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                       gp_Vec2d& theV3) const
{
  ElCLib::CircleD2(theU, myPos, myRadius, theP, theV1, theV2);
  theV3 = ElCLib::CircleDN(theU, myPos, myRadius, 3);
}

gp_Vec2d Geom2d_Circle::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  Geom_Tools::CheckDerivativeOrder(theN, "Geom2d_Circle");
  return ElCLib::CircleDN(theU, myPos, myRadius, theN);
}

void Geom2d_Circle::Transform(const gp_Trsf2d& theT)
{
  myRadius *= std::fabs(theT.ScaleFactor());
  myPos.Transform(theT);
}

quorvane::handle<Geom2d_Geometry> Geom2d_Circle::Copy() const
{
  return new Geom2d_Circle(myPos, myRadius);
}
