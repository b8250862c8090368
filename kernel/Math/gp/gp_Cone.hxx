#ifndef gp_Cone_HeaderFile
#define gp_Cone_HeaderFile

#include <gp_Ax2.hxx>
#include <gp_TransformOps.pxx>
#include <gp_Ax3.hxx>

//! An infinite circular cone about the main axis of a coordinate system: in
//! the system's XY plane its section is the circle of the reference radius R,
//! and the radius grows by tan(semi-angle) per unit along Z; parameters
//! (u, v) give O + (R + v sin a)(cos u X + sin u Y) + v cos a Z.
class gp_Cone : public gp_TransformOps<gp_Cone>
{
public:
  gp_Cone() : radius(RealLast()), semiAngle(M_PI * 0.25) {}
  //! Standard_ConstructionError when theRadius < 0 or |theAng| is not within
  //! (gp::Resolution(), PI/2 - gp::Resolution()).
  gp_Cone(const gp_Ax3& theA3, const Standard_Real theAng, const Standard_Real theRadius)
  : pos(theA3), radius(theRadius), semiAngle(theAng)
  {
    checkRadius(theRadius);
    checkAngle(theAng);
  }

  void SetAxis(const gp_Ax1& theA1) { pos.SetAxis(theA1); }
  void SetLocation(const gp_Pnt& theLoc) { pos.SetLocation(theLoc); }
  void SetPosition(const gp_Ax3& theA3) { pos = theA3; }
  void SetRadius(const Standard_Real theRadius)
  {
    checkRadius(theRadius);
    radius = theRadius;
  }
  void SetSemiAngle(const Standard_Real theAng)
  {
    checkAngle(theAng);
    semiAngle = theAng;
  }
  //! The apex: O - (R / tan a) Z.
  gp_Pnt Apex() const
  {
    return gp_Pnt(pos.Location().XYZ() - pos.Direction().XYZ() * (radius / std::tan(semiAngle)));
  }
  void UReverse() { pos.YReverse(); }
  //! Reverses the axis; the semi-angle changes sign so the surface stays the same.
  void VReverse()
  {
    pos.ZReverse();
    semiAngle = -semiAngle;
  }
  Standard_Boolean Direct() const { return pos.Direct(); }
  const gp_Ax1& Axis() const { return pos.Axis(); }
  //! Coefficients of the implicit equation (see gp_Cylinder::Coefficients).
  void Coefficients(Standard_Real& theA1, Standard_Real& theA2, Standard_Real& theA3,
                    Standard_Real& theB1, Standard_Real& theB2, Standard_Real& theB3,
                    Standard_Real& theC1, Standard_Real& theC2, Standard_Real& theC3, Standard_Real& theD) const;
  const gp_Pnt& Location() const { return pos.Location(); }
  const gp_Ax3& Position() const { return pos; }
  Standard_Real RefRadius() const { return radius; }
  Standard_Real SemiAngle() const { return semiAngle; }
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
      throw Standard_ConstructionError("gp_Cone() - radius should be positive number");
  }
  static void checkAngle(const Standard_Real theAng)
  {
    const Standard_Real anAbs = std::fabs(theAng);
    if (!(anAbs > gp::Resolution()) || !(anAbs < M_PI * 0.5 - gp::Resolution()))
      throw Standard_ConstructionError("gp_Cone() - invalid semi-angle");
  }

  gp_Ax3 pos;
  Standard_Real radius;
  Standard_Real semiAngle;
};

#endif
