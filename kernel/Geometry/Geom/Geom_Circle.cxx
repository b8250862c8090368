#include <Geom_Circle.hxx>

#include <ElCLib.hxx>
#include <Geom_Tools.pxx>

Geom_Circle::Geom_Circle(const gp_Circ& theC)
: Geom_Conic(theC.Position())
{
  SetRadius(theC.Radius());
}

Geom_Circle::Geom_Circle(const gp_Ax2& theA2, const Standard_Real theRadius)
: Geom_Conic(theA2)
{
  SetRadius(theRadius);
}

void Geom_Circle::SetCirc(const gp_Circ& theC)
{
  SetRadius(theC.Radius());
  myPos = theC.Position();
}

void Geom_Circle::SetRadius(const Standard_Real theR)
{
  Geom_Tools::CheckLength(theR, "Geom_Circle", "radius");
  myRadius = theR;
}

Standard_Real Geom_Circle::ReversedParameter(const Standard_Real theU) const
{
  return 2.0 * M_PI - theU;
}

Standard_Real Geom_Circle::FirstParameter() const
{
  return 0.0;
}

Standard_Real Geom_Circle::LastParameter() const
{
  return 2.0 * M_PI;
}

Standard_Boolean Geom_Circle::IsClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom_Circle::IsPeriodic() const
{
  return Standard_True;
}

void Geom_Circle::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  theP = ElCLib::CircleValue(theU, myPos, myRadius);
}

void Geom_Circle::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const
{
  ElCLib::CircleD1(theU, myPos, myRadius, theP, theV1);
}

void Geom_Circle::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  ElCLib::CircleD2(theU, myPos, myRadius, theP, theV1, theV2);
}

void Geom_Circle::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  ElCLib::CircleD3(theU, myPos, myRadius, theP, theV1, theV2, theV3);
}

gp_Vec Geom_Circle::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  Geom_Tools::CheckDerivativeOrder(theN, "Geom_Circle");
  return ElCLib::CircleDN(theU, myPos, myRadius, theN);
}

void Geom_Circle::Transform(const gp_Trsf& theT)
{
  myRadius *= std::fabs(theT.ScaleFactor());
  myPos.Transform(theT);
}

quorvane::handle<Geom_Geometry> Geom_Circle::Copy() const
{
  return new Geom_Circle(myPos, myRadius);
}
