#include <BndLib_Add2dCurve.hxx>

#include <Standard_NotImplemented.hxx>

void BndLib_Add2dCurve::Add(const Adaptor2d_Curve2d& theC, const Standard_Real theTol, Bnd_Box2d& theB)
{
  throw Standard_NotImplemented("BndLib_Add2dCurve::Add");
}

void BndLib_Add2dCurve::Add(const Adaptor2d_Curve2d& theC, const Standard_Real theU1, const Standard_Real theU2,
                            const Standard_Real theTol, Bnd_Box2d& theB)
{
  throw Standard_NotImplemented("BndLib_Add2dCurve::Add");
}

void BndLib_Add2dCurve::Add(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theTol, Bnd_Box2d& theB)
{
  throw Standard_NotImplemented("BndLib_Add2dCurve::Add");
}

void BndLib_Add2dCurve::Add(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theU1,
                            const Standard_Real theU2, const Standard_Real theTol, Bnd_Box2d& theB)
{
  throw Standard_NotImplemented("BndLib_Add2dCurve::Add");
}
