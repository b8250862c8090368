#include <Extrema_ExtPS.hxx>

#include <Standard_NotImplemented.hxx>

Extrema_ExtPS::Extrema_ExtPS(const gp_Pnt& theP, const Adaptor3d_Surface& theS, const Standard_Real theTolU,
                             const Standard_Real theTolV, const Extrema_ExtFlag theF, const Extrema_ExtAlgo theA)
{
  throw Standard_NotImplemented("Extrema_ExtPS::Extrema_ExtPS");
}

Extrema_ExtPS::Extrema_ExtPS(const gp_Pnt& theP, const Adaptor3d_Surface& theS, const Standard_Real theUMin,
                             const Standard_Real theUSup, const Standard_Real theVMin, const Standard_Real theVSup,
                             const Standard_Real theTolU, const Standard_Real theTolV, const Extrema_ExtFlag theF,
                             const Extrema_ExtAlgo theA)
{
  throw Standard_NotImplemented("Extrema_ExtPS::Extrema_ExtPS");
}

void Extrema_ExtPS::Initialize(const Adaptor3d_Surface& theS, const Standard_Real theUMin, const Standard_Real theUSup,
                               const Standard_Real theVMin, const Standard_Real theVSup, const Standard_Real theTolU,
                               const Standard_Real theTolV)
{
  throw Standard_NotImplemented("Extrema_ExtPS::Initialize");
}

void Extrema_ExtPS::Perform(const gp_Pnt& theP)
{
  throw Standard_NotImplemented("Extrema_ExtPS::Perform");
}

Standard_Integer Extrema_ExtPS::NbExt() const
{
  throw Standard_NotImplemented("Extrema_ExtPS::NbExt");
}

Standard_Real Extrema_ExtPS::SquareDistance(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Extrema_ExtPS::SquareDistance");
}

const Extrema_POnSurf& Extrema_ExtPS::Point(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Extrema_ExtPS::Point");
}
