#include <Geom2d_Parabola.hxx>

#include <ElCLib.hxx>
#include <Geom_Tools.pxx>
#include <Precision.hxx>

Geom2d_Parabola::Geom2d_Parabola(const gp_Parab2d& theP)
: Geom2d_Parabola(theP.Axis(), theP.Focal())
{
}

Geom2d_Parabola::Geom2d_Parabola(const gp_Ax2d& theMirrorAxis, const Standard_Real theFocal,
                                 const Standard_Boolean theSense)
: Geom2d_Parabola(gp_Ax22d(theMirrorAxis, theSense), theFocal)
{
}

Geom2d_Parabola::Geom2d_Parabola(const gp_Ax22d& theA, const Standard_Real theFocal)
: Geom2d_Conic(theA)
{
  SetFocal(theFocal);
}

void Geom2d_Parabola::SetParab2d(const gp_Parab2d& theP)
{
  SetFocal(theP.Focal());
  myPos = theP.Axis();
}

void Geom2d_Parabola::SetFocal(const Standard_Real theFocal)
{
  Geom_Tools::CheckLength(theFocal, "Geom2d_Parabola", "focal length");
  myFocal = theFocal;
}

gp_Pnt2d Geom2d_Parabola::Focus() const
{
  return gp_Pnt2d(myPos.Location().XY() + myPos.XDirection().XY() * myFocal);
}

void Geom2d_Parabola::Reverse()
{
  if (myFocal != 0.0)
  {
    Geom2d_Conic::Reverse();
    return;
  }
  // A + u X: both directions turn over, so the system keeps its sense.
  myPos = gp_Ax22d(myPos.Location(), myPos.XDirection().Reversed(), myPos.IsDirect());
}

Standard_Real Geom2d_Parabola::ReversedParameter(const Standard_Real theU) const
{
  return -theU;
}

Standard_Real Geom2d_Parabola::FirstParameter() const
{
  return -Precision::Infinite();
}

Standard_Real Geom2d_Parabola::LastParameter() const
{
  return Precision::Infinite();
}

Standard_Boolean Geom2d_Parabola::IsClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom2d_Parabola::IsPeriodic() const
{
  return Standard_False;
}

void Geom2d_Parabola::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  theP = ElCLib::ParabolaValue(theU, myPos, myFocal);
}

void Geom2d_Parabola::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  ElCLib::ParabolaD1(theU, myPos, myFocal, theP, theV1);
}

void Geom2d_Parabola::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  ElCLib::ParabolaD2(theU, myPos, myFocal, theP, theV1, theV2);
}

void Geom2d_Parabola::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                         gp_Vec2d& theV3) const
{
  ElCLib::ParabolaD2(theU, myPos, myFocal, theP, theV1, theV2);
  theV3 = gp_Vec2d();
}

gp_Vec2d Geom2d_Parabola::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  Geom_Tools::CheckDerivativeOrder(theN, "Geom2d_Parabola");
  return ElCLib::ParabolaDN(theU, myPos, myFocal, theN);
}

void Geom2d_Parabola::Transform(const gp_Trsf2d& theT)
{
  myFocal *= std::fabs(theT.ScaleFactor());
  myPos.Transform(theT);
}

quorvane::handle<Geom2d_Geometry> Geom2d_Parabola::Copy() const
{
  return new Geom2d_Parabola(myPos, myFocal);
}

Standard_Real Geom2d_Parabola::TransformedParameter(const Standard_Real theU, const gp_Trsf2d& theT) const
{
  return Precision::IsInfinite(theU) ? theU : theU * std::fabs(theT.ScaleFactor());
}

Standard_Real Geom2d_Parabola::ParametricTransformation(const gp_Trsf2d& theT) const
{
  return std::fabs(theT.ScaleFactor());
}
