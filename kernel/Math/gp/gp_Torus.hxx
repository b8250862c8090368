#ifndef gp_Torus_HeaderFile
#define gp_Torus_HeaderFile

#include <gp_Ax2.hxx>
#include <gp_TransformOps.pxx>
#include <gp_Ax3.hxx>

//! A torus about the main axis of a coordinate system: the circle of minor
//! radius r swept around the axis at distance R; parameters (u, v) give
//! O + (R + r cos v)(cos u X + sin u Y) + r sin v Z.
class gp_Torus : public gp_TransformOps<gp_Torus>
{
public:
  gp_Torus() : majorRadius(RealLast()), minorRadius(RealSmall()) {}
  //! Standard_ConstructionError when a radius is negative.
  gp_Torus(const gp_Ax3& theA3, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius)
  : pos(theA3), majorRadius(theMajorRadius), minorRadius(theMinorRadius)
  {
    checkRadii(theMajorRadius, theMinorRadius);
  }

  void SetAxis(const gp_Ax1& theA1) { pos.SetAxis(theA1); }
  void SetLocation(const gp_Pnt& theLoc) { pos.SetLocation(theLoc); }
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
  void SetPosition(const gp_Ax3& theA3) { pos = theA3; }
  Standard_Real Area() const { return 4.0 * M_PI * M_PI * minorRadius * majorRadius; }
  void UReverse() { pos.YReverse(); }
  void VReverse() { pos.ZReverse(); }
  Standard_Boolean Direct() const { return pos.Direct(); }
  const gp_Ax1& Axis() const { return pos.Axis(); }
  const gp_Pnt& Location() const { return pos.Location(); }
  const gp_Ax3& Position() const { return pos; }
  Standard_Real MajorRadius() const { return majorRadius; }
  Standard_Real MinorRadius() const { return minorRadius; }
  Standard_Real Volume() const { return 2.0 * M_PI * M_PI * minorRadius * minorRadius * majorRadius; }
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
    if (!(theMinor >= 0.0) || !(theMajor >= 0.0))
      throw Standard_ConstructionError("gp_Torus() - invalid construction parameters");
  }

  gp_Ax3 pos;
  Standard_Real majorRadius;
  Standard_Real minorRadius;
};

#endif
