#include <BndLib_Add3dCurve.hxx>

#include <Standard_NotImplemented.hxx>

void BndLib_Add3dCurve::Add(const Adaptor3d_Curve& theC, const Standard_Real theTol, Bnd_Box& theB)
{
  throw Standard_NotImplemented("BndLib_Add3dCurve::Add");
}

void BndLib_Add3dCurve::Add(const Adaptor3d_Curve& theC, const Standard_Real theU1, const Standard_Real theU2,
                            const Standard_Real theTol, Bnd_Box& theB)
{
  throw Standard_NotImplemented("BndLib_Add3dCurve::Add");
}

void BndLib_Add3dCurve::Add(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theTol, Bnd_Box& theB)
{
  throw Standard_NotImplemented("BndLib_Add3dCurve::Add");
}

void BndLib_Add3dCurve::Add(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theU1,
                            const Standard_Real theU2, const Standard_Real theTol, Bnd_Box& theB)
{
  throw Standard_NotImplemented("BndLib_Add3dCurve::Add");
}
