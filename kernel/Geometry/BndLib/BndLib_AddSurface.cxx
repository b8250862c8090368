#include <BndLib_AddSurface.hxx>

#include <Standard_NotImplemented.hxx>

void BndLib_AddSurface::Add(const Adaptor3d_Surface& theS, const Standard_Real theTol, Bnd_Box& theB)
{
  throw Standard_NotImplemented("BndLib_AddSurface::Add");
}

void BndLib_AddSurface::Add(const Adaptor3d_Surface& theS, const Standard_Real theUMin, const Standard_Real theUMax,
                            const Standard_Real theVMin, const Standard_Real theVMax, const Standard_Real theTol,
                            Bnd_Box& theB)
{
  throw Standard_NotImplemented("BndLib_AddSurface::Add");
}
