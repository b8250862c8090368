#ifndef gp_Cylinder_HeaderFile
#define gp_Cylinder_HeaderFile

#include <gp_Ax2.hxx>
#include <gp_TransformOps.pxx>
#include <gp_Ax3.hxx>

//! An infinite circular cylinder about the main axis of a coordinate system;
//! parameters (u, v) give O + R (cos u X + sin u Y) + v Z.
class gp_Cylinder : public gp_TransformOps<gp_Cylinder>
{
public:
  gp_Cylinder() : radius(RealLast()) {}
  //! Standard_ConstructionError when theRadius < 0.
  gp_Cylinder(const gp_Ax3& theA3, const Standard_Real theRadius) : pos(theA3), radius(theRadius)
  {
    checkRadius(theRadius);
  }

  void SetAxis(const gp_Ax1& theA1) { pos.SetAxis(theA1); }
  void SetLocation(const gp_Pnt& theLoc) { pos.SetLocation(theLoc); }
  void SetPosition(const gp_Ax3& theA3) { pos = theA3; }
  void SetRadius(const Standard_Real theRadius)
  {
    checkRadius(theRadius);
    radius = theRadius;
  }
  void UReverse() { pos.YReverse(); }
  void VReverse() { pos.ZReverse(); }
  Standard_Boolean Direct() const { return pos.Direct(); }
  const gp_Ax1& Axis() const { return pos.Axis(); }
  //! Coefficients of the implicit equation in absolute coordinates:
  //! A1 x^2 + A2 y^2 + A3 z^2 + 2 (B1 xy + B2 xz + B3 yz) + 2 (C1 x + C2 y + C3 z) + D = 0.
  void Coefficients(Standard_Real& theA1, Standard_Real& theA2, Standard_Real& theA3,
                    Standard_Real& theB1, Standard_Real& theB2, Standard_Real& theB3,
                    Standard_Real& theC1, Standard_Real& theC2, Standard_Real& theC3, Standard_Real& theD) const;
  const gp_Pnt& Location() const { return pos.Location(); }
  const gp_Ax3& Position() const { return pos; }
  Standard_Real Radius() const { return radius; }
  gp_Ax1 XAxis() const { return gp_Ax1(pos.Location(), pos.XDirection()); }
  gp_Ax1 YAxis() const { return gp_Ax1(pos.Location(), pos.YDirection()); }

  void Transform(const gp_Trsf& theT)
  {
    radius *= std::fabs(theT.ScaleFactor());
    pos.Transform(theT);
  }

private:
  static void checkRadius(const Standard_Real theRadius)
  {
    if (!(theRadius >= 0.0))
      throw Standard_ConstructionError("gp_Cylinder() - radius should be positive number");
  }

  gp_Ax3 pos;
  Standard_Real radius;
};

#endif
