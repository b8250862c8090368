#ifndef Extrema_POnCurv_HeaderFile
#define Extrema_POnCurv_HeaderFile

#include <gp_Pnt.hxx>

//! A point of a curve with its parameter.
class Extrema_POnCurv
{
public:
  Extrema_POnCurv() = default;
  Extrema_POnCurv(const Standard_Real theU, const gp_Pnt& theP) : myU(theU), myP(theP) {}

  const gp_Pnt& Value() const { return myP; }
  Standard_Real Parameter() const { return myU; }
  void SetValues(const Standard_Real theU, const gp_Pnt& theP)
  {
    myU = theU;
    myP = theP;
  }

private:
  Standard_Real myU = 0.0;
  gp_Pnt myP;
};

#endif
