#ifndef gp_Elips_HeaderFile
#define gp_Elips_HeaderFile

#include <gp_Ax2.hxx>
#include <gp_TransformOps.pxx>

//! An ellipse in the XY plane of a right-handed system, centred at its
//! location, major axis along X; parameter u gives C + a cos u X + b sin u Y.
class gp_Elips : public gp_TransformOps<gp_Elips>
{
public:
  gp_Elips() : majorRadius(RealLast()), minorRadius(RealSmall()) {}
  //! Standard_ConstructionError when theMinorRadius < 0 or theMajorRadius < theMinorRadius.
  gp_Elips(const gp_Ax2& theA2, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius)
  : pos(theA2), majorRadius(theMajorRadius), minorRadius(theMinorRadius)
  {
    checkRadii(theMajorRadius, theMinorRadius);
  }

  void SetAxis(const gp_Ax1& theA1) { pos.SetAxis(theA1); }
  void SetLocation(const gp_Pnt& theP) { pos.SetLocation(theP); }
  void SetMajorRadius(const Standard_Real theMajorRadius)
  {
    checkRadii(theMajorRadius, minorRadius);
    majorRadius = theMajorRadius;
  }
  void SetMinorRadius(const Standard_Real theMinorRadius)
  {
    checkRadii(majorRadius, theMinorRadius);
    minorRadius = theMinorRadius;
  }
  void SetPosition(const gp_Ax2& theA2) { pos = theA2; }

  Standard_Real Area() const { return M_PI * majorRadius * minorRadius; }
  const gp_Ax1& Axis() const { return pos.Axis(); }
  //! The directrix on the side of the first focus (positive X); Standard_ConstructionError for a circle.
  gp_Ax1 Directrix1() const { return directrix(1.0); }
  gp_Ax1 Directrix2() const { return directrix(-1.0); }
  //! sqrt(a^2 - b^2) / a; 0 for a null ellipse.
  Standard_Real Eccentricity() const
  {
    if (majorRadius == 0.0)
      return 0.0;
    return std::sqrt(majorRadius * majorRadius - minorRadius * minorRadius) / majorRadius;
  }
  //! Distance between the foci.
  Standard_Real Focal() const { return 2.0 * std::sqrt(majorRadius * majorRadius - minorRadius * minorRadius); }
  gp_Pnt Focus1() const { return focus(1.0); }
  gp_Pnt Focus2() const { return focus(-1.0); }
  const gp_Pnt& Location() const { return pos.Location(); }
  Standard_Real MajorRadius() const { return majorRadius; }
  Standard_Real MinorRadius() const { return minorRadius; }
  //! The semi-latus rectum b^2 / a.
  Standard_Real Parameter() const { return majorRadius == 0.0 ? 0.0 : minorRadius * minorRadius / majorRadius; }
  const gp_Ax2& Position() const { return pos; }
  gp_Ax1 XAxis() const { return gp_Ax1(pos.Location(), pos.XDirection()); }
  gp_Ax1 YAxis() const { return gp_Ax1(pos.Location(), pos.YDirection()); }

  void Transform(const gp_Trsf& theT)
  {
    const Standard_Real aS = std::fabs(theT.ScaleFactor());
    majorRadius *= aS;
    minorRadius *= aS;
    pos.Transform(theT);
  }

private:
  static void checkRadii(const Standard_Real theMajor, const Standard_Real theMinor)
  {
    if (!(theMinor >= 0.0) || !(theMajor >= theMinor))
      throw Standard_ConstructionError("gp_Elips() - invalid construction parameters");
  }
  gp_Pnt focus(const Standard_Real theSide) const
  {
    const Standard_Real aC = std::sqrt(majorRadius * majorRadius - minorRadius * minorRadius);
    return gp_Pnt(pos.Location().XYZ() + pos.XDirection().XYZ() * (theSide * aC));
  }
  gp_Ax1 directrix(const Standard_Real theSide) const
  {
    const Standard_Real anE = Eccentricity();
    if (anE <= gp::Resolution())
      throw Standard_ConstructionError("gp_Elips::Directrix() - eccentricity is null");
    return gp_Ax1(gp_Pnt(pos.Location().XYZ() + pos.XDirection().XYZ() * (theSide * majorRadius / anE)),
                  pos.YDirection());
  }

  gp_Ax2 pos;
  Standard_Real majorRadius;
  Standard_Real minorRadius;
};

#endif
