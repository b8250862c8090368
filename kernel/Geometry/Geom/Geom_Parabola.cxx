#include <Geom_Parabola.hxx>

#include <ElCLib.hxx>
#include <Geom_Tools.pxx>
#include <Precision.hxx>

Geom_Parabola::Geom_Parabola(const gp_Parab& theP)
: Geom_Parabola(theP.Position(), theP.Focal())
{
}

Geom_Parabola::Geom_Parabola(const gp_Ax2& theA2, const Standard_Real theFocal)
: Geom_Conic(theA2)
{
  SetFocal(theFocal);
}

void Geom_Parabola::SetParab(const gp_Parab& theP)
{
  SetFocal(theP.Focal());
  myPos = theP.Position();
}

void Geom_Parabola::SetFocal(const Standard_Real theFocal)
{
  Geom_Tools::CheckLength(theFocal, "Geom_Parabola", "focal length");
  myFocal = theFocal;
}

gp_Pnt Geom_Parabola::Focus() const
{
  return gp_Pnt(myPos.Location().XYZ() + myPos.XDirection().XYZ() * myFocal);
}

void Geom_Parabola::Reverse()
{
  if (myFocal != 0.0)
  {
    Geom_Conic::Reverse();
    return;
  }
  myPos = gp_Ax2(myPos.Location(), myPos.Direction().Reversed(), myPos.XDirection().Reversed());
}

Standard_Real Geom_Parabola::ReversedParameter(const Standard_Real theU) const
{
  return -theU;
}

Standard_Real Geom_Parabola::FirstParameter() const
{
  return -Precision::Infinite();
}

Standard_Real Geom_Parabola::LastParameter() const
{
  return Precision::Infinite();
}

Standard_Boolean Geom_Parabola::IsClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom_Parabola::IsPeriodic() const
{
  return Standard_False;
}

void Geom_Parabola::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  theP = ElCLib::ParabolaValue(theU, myPos, myFocal);
}

void Geom_Parabola::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const
{
  ElCLib::ParabolaD1(theU, myPos, myFocal, theP, theV1);
}

void Geom_Parabola::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  ElCLib::ParabolaD2(theU, myPos, myFocal, theP, theV1, theV2);
}

void Geom_Parabola::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  ElCLib::ParabolaD2(theU, myPos, myFocal, theP, theV1, theV2);
  theV3 = gp_Vec();
}

gp_Vec Geom_Parabola::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  Geom_Tools::CheckDerivativeOrder(theN, "Geom_Parabola");
  return ElCLib::ParabolaDN(theU, myPos, myFocal, theN);
}

void Geom_Parabola::Transform(const gp_Trsf& theT)
{
  myFocal *= std::fabs(theT.ScaleFactor());
  myPos.Transform(theT);
}

quorvane::handle<Geom_Geometry> Geom_Parabola::Copy() const
{
  return new Geom_Parabola(myPos, myFocal);
}

Standard_Real Geom_Parabola::TransformedParameter(const Standard_Real theU, const gp_Trsf& theT) const
{
  return Precision::IsInfinite(theU) ? theU : theU * std::fabs(theT.ScaleFactor());
}

Standard_Real Geom_Parabola::ParametricTransformation(const gp_Trsf& theT) const
{
  return std::fabs(theT.ScaleFactor());
}
