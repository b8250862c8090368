#ifndef IntAna2d_IntPoint_HeaderFile
#define IntAna2d_IntPoint_HeaderFile

#include <gp_Pnt2d.hxx>

//! An intersection point of two plane curves with its parameter on each.
class IntAna2d_IntPoint
{
public:
  IntAna2d_IntPoint() = default;
  IntAna2d_IntPoint(const gp_Pnt2d& theP, const Standard_Real theU1, const Standard_Real theU2)
      : myP(theP), myU1(theU1), myU2(theU2)
  {
  }

  const gp_Pnt2d& Value() const { return myP; }
  Standard_Real ParamOnFirst() const { return myU1; }
  Standard_Real ParamOnSecond() const { return myU2; }

private:
  gp_Pnt2d myP;
  Standard_Real myU1 = 0.0;
  Standard_Real myU2 = 0.0;
};

#endif
