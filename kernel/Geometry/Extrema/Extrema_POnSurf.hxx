#ifndef Extrema_POnSurf_HeaderFile
#define Extrema_POnSurf_HeaderFile

#include <gp_Pnt.hxx>

//! A point of a surface with its parameters.
class Extrema_POnSurf
{
public:
  Extrema_POnSurf() = default;
  Extrema_POnSurf(const Standard_Real theU, const Standard_Real theV, const gp_Pnt& theP)
      : myU(theU), myV(theV), myP(theP)
  {
  }

  const gp_Pnt& Value() const { return myP; }
  void Parameter(Standard_Real& theU, Standard_Real& theV) const
  {
    theU = myU;
    theV = myV;
  }
  void SetParameters(const Standard_Real theU, const Standard_Real theV, const gp_Pnt& theP)
  {
    myU = theU;
    myV = theV;
    myP = theP;
  }

private:
  Standard_Real myU = 0.0;
  Standard_Real myV = 0.0;
  gp_Pnt myP;
};

#endif
