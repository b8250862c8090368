#ifndef gp_Elips2d_HeaderFile
#define gp_Elips2d_HeaderFile

#include <gp_Ax22d.hxx>
#include <gp_TransformOps.pxx>

//! An ellipse of the plane; parameter u gives C + a cos u X + b sin u Y.
class gp_Elips2d : public gp_TransformOps2d<gp_Elips2d>
{
public:
  gp_Elips2d() : majorRadius(RealLast()), minorRadius(RealSmall()) {}
  //! Standard_ConstructionError when theMinorRadius < 0 or theMajorRadius < theMinorRadius.
  gp_Elips2d(const gp_Ax2d& theMajorAxis, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius,
             const Standard_Boolean theIsSense = Standard_True)
  : pos(theMajorAxis, theIsSense), majorRadius(theMajorRadius), minorRadius(theMinorRadius)
  {
    checkRadii(theMajorRadius, theMinorRadius);
  }
  gp_Elips2d(const gp_Ax22d& theA, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius)
  : pos(theA), majorRadius(theMajorRadius), minorRadius(theMinorRadius)
  {
    checkRadii(theMajorRadius, theMinorRadius);
  }

  void SetLocation(const gp_Pnt2d& theP) { pos.SetLocation(theP); }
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
  void SetAxis(const gp_Ax22d& theA) { pos.SetAxis(theA); }
  void SetXAxis(const gp_Ax2d& theA) { pos.SetXAxis(theA); }
  void SetYAxis(const gp_Ax2d& theA) { pos.SetYAxis(theA); }

  Standard_Real Area() const { return M_PI * majorRadius * minorRadius; }
  Standard_Real Eccentricity() const
  {
    if (majorRadius == 0.0)
      return 0.0;
    return std::sqrt(majorRadius * majorRadius - minorRadius * minorRadius) / majorRadius;
  }
  Standard_Real Focal() const { return 2.0 * std::sqrt(majorRadius * majorRadius - minorRadius * minorRadius); }
  gp_Pnt2d Focus1() const
  {
    return gp_Pnt2d(pos.Location().XY() + pos.XDirection().XY() * (0.5 * Focal()));
  }
  gp_Pnt2d Focus2() const
  {
    return gp_Pnt2d(pos.Location().XY() - pos.XDirection().XY() * (0.5 * Focal()));
  }
  const gp_Pnt2d& Location() const { return pos.Location(); }
  Standard_Real MajorRadius() const { return majorRadius; }
  Standard_Real MinorRadius() const { return minorRadius; }
  Standard_Real Parameter() const { return majorRadius == 0.0 ? 0.0 : minorRadius * minorRadius / majorRadius; }
  const gp_Ax22d& Axis() const { return pos; }
  gp_Ax2d XAxis() const { return pos.XAxis(); }
  gp_Ax2d YAxis() const { return pos.YAxis(); }
  void Reverse() { pos.SetYDirection(pos.YDirection().Reversed()); }
  gp_Elips2d Reversed() const { gp_Elips2d aRes(*this); aRes.Reverse(); return aRes; }
  Standard_Boolean IsDirect() const { return pos.IsDirect(); }

  void Transform(const gp_Trsf2d& theT)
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
      throw Standard_ConstructionError("gp_Elips2d() - invalid construction parameters");
  }

  gp_Ax22d pos;
  Standard_Real majorRadius;
  Standard_Real minorRadius;
};

#endif
