#ifndef gp_Circ2d_HeaderFile
#define gp_Circ2d_HeaderFile

#include <gp_Ax22d.hxx>
#include <gp_TransformOps.pxx>

//! A circle of the plane on a 2D system; parameter u gives C + R (cos u X + sin u Y),
//! so an indirect system runs clockwise.
class gp_Circ2d : public gp_TransformOps2d<gp_Circ2d>
{
public:
  gp_Circ2d() : radius(RealLast()) {}
  //! Standard_ConstructionError when theRadius < 0.
  gp_Circ2d(const gp_Ax2d& theXAxis, const Standard_Real theRadius, const Standard_Boolean theIsSense = Standard_True)
  : pos(theXAxis, theIsSense), radius(theRadius)
  {
    checkRadius(theRadius);
  }
  gp_Circ2d(const gp_Ax22d& theAxis, const Standard_Real theRadius) : pos(theAxis), radius(theRadius)
  {
    checkRadius(theRadius);
  }

  void SetLocation(const gp_Pnt2d& theP) { pos.SetLocation(theP); }
  void SetXAxis(const gp_Ax2d& theA) { pos.SetXAxis(theA); }
  void SetAxis(const gp_Ax22d& theA) { pos.SetAxis(theA); }
  void SetYAxis(const gp_Ax2d& theA) { pos.SetYAxis(theA); }
  void SetRadius(const Standard_Real theRadius)
  {
    checkRadius(theRadius);
    radius = theRadius;
  }
  Standard_Real Area() const { return M_PI * radius * radius; }
  //! Coefficients of theA x^2 + theB y^2 + 2 theC xy + 2 theD x + 2 theE y + theF = 0.
  void Coefficients(Standard_Real& theA, Standard_Real& theB, Standard_Real& theC,
                    Standard_Real& theD, Standard_Real& theE, Standard_Real& theF) const
  {
    const Standard_Real aX = pos.Location().X(), aY = pos.Location().Y();
    theA = 1.0;
    theB = 1.0;
    theC = 0.0;
    theD = -aX;
    theE = -aY;
    theF = aX * aX + aY * aY - radius * radius;
  }
  Standard_Boolean Contains(const gp_Pnt2d& theP, const Standard_Real theLinearTolerance) const
  {
    return Distance(theP) <= theLinearTolerance;
  }
  Standard_Real Distance(const gp_Pnt2d& theP) const
  {
    return std::fabs(theP.Distance(pos.Location()) - radius);
  }
  Standard_Real SquareDistance(const gp_Pnt2d& theP) const
  {
    const Standard_Real aD = Distance(theP);
    return aD * aD;
  }
  Standard_Real Length() const { return 2.0 * M_PI * radius; }
  const gp_Pnt2d& Location() const { return pos.Location(); }
  Standard_Real Radius() const { return radius; }
  const gp_Ax22d& Axis() const { return pos; }
  const gp_Ax22d& Position() const { return pos; }
  gp_Ax2d XAxis() const { return pos.XAxis(); }
  gp_Ax2d YAxis() const { return pos.YAxis(); }
  //! Reverses the sense of parametrisation (the Y direction).
  void Reverse() { pos.SetYDirection(pos.YDirection().Reversed()); }
  gp_Circ2d Reversed() const { gp_Circ2d aRes(*this); aRes.Reverse(); return aRes; }
  Standard_Boolean IsDirect() const { return pos.IsDirect(); }

  void Transform(const gp_Trsf2d& theT)
  {
    radius *= std::fabs(theT.ScaleFactor());
    pos.Transform(theT);
  }

private:
  static void checkRadius(const Standard_Real theRadius)
  {
    if (!(theRadius >= 0.0))
      throw Standard_ConstructionError("gp_Circ2d() - radius should be positive number");
  }

  gp_Ax22d pos;
  Standard_Real radius;
};

#endif
