#ifndef gp_Sphere_HeaderFile
#define gp_Sphere_HeaderFile

#include <gp_Ax2.hxx>
#include <gp_TransformOps.pxx>
#include <gp_Ax3.hxx>

//! A sphere centred at the location of a coordinate system; parameters
//! (u, v) give C + R cos v (cos u X + sin u Y) + R sin v Z.
class gp_Sphere : public gp_TransformOps<gp_Sphere>
{
public:
  gp_Sphere() : radius(RealLast()) {}
  //! Standard_ConstructionError when theRadius < 0.
  gp_Sphere(const gp_Ax3& theA3, const Standard_Real theRadius) : pos(theA3), radius(theRadius)
  {
    checkRadius(theRadius);
  }

  void SetLocation(const gp_Pnt& theLoc) { pos.SetLocation(theLoc); }
  void SetPosition(const gp_Ax3& theA3) { pos = theA3; }
  void SetRadius(const Standard_Real theRadius)
  {
    checkRadius(theRadius);
    radius = theRadius;
  }
  Standard_Real Area() const { return 4.0 * M_PI * radius * radius; }
  //! Coefficients of the implicit equation (see gp_Cylinder::Coefficients).
  void Coefficients(Standard_Real& theA1, Standard_Real& theA2, Standard_Real& theA3,
                    Standard_Real& theB1, Standard_Real& theB2, Standard_Real& theB3,
                    Standard_Real& theC1, Standard_Real& theC2, Standard_Real& theC3, Standard_Real& theD) const;
  void UReverse() { pos.YReverse(); }
  void VReverse() { pos.ZReverse(); }
  Standard_Boolean Direct() const { return pos.Direct(); }
  const gp_Pnt& Location() const { return pos.Location(); }
  const gp_Ax3& Position() const { return pos; }
  Standard_Real Radius() const { return radius; }
  Standard_Real Volume() const { return 4.0 / 3.0 * M_PI * radius * radius * radius; }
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
      throw Standard_ConstructionError("gp_Sphere() - radius should be positive number");
  }

  gp_Ax3 pos;
  Standard_Real radius;
};

#endif
