#ifndef gp_Hypr2d_HeaderFile
#define gp_Hypr2d_HeaderFile

#include <gp_Ax22d.hxx>
#include <gp_TransformOps.pxx>

//! The positive-X branch of a hyperbola of the plane; parameter u gives C + a ch u X + b sh u Y.
class gp_Hypr2d : public gp_TransformOps2d<gp_Hypr2d>
{
public:
  gp_Hypr2d() : majorRadius(RealLast()), minorRadius(RealLast()) {}
  //! Standard_ConstructionError when a radius is negative.
  gp_Hypr2d(const gp_Ax2d& theMajorAxis, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius,
            const Standard_Boolean theIsSense = Standard_True)
  : pos(theMajorAxis, theIsSense), majorRadius(theMajorRadius), minorRadius(theMinorRadius)
  {
    checkRadii(theMajorRadius, theMinorRadius);
  }
  gp_Hypr2d(const gp_Ax22d& theA, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius)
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

  Standard_Real Eccentricity() const
  {
    if (majorRadius <= gp::Resolution())
      throw Standard_DomainError("gp_Hypr2d::Eccentricity() - major radius is zero");
    return std::sqrt(majorRadius * majorRadius + minorRadius * minorRadius) / majorRadius;
  }
  Standard_Real Focal() const { return 2.0 * std::sqrt(majorRadius * majorRadius + minorRadius * minorRadius); }
  const gp_Pnt2d& Location() const { return pos.Location(); }
  Standard_Real MajorRadius() const { return majorRadius; }
  Standard_Real MinorRadius() const { return minorRadius; }
  const gp_Ax22d& Axis() const { return pos; }
  gp_Ax2d XAxis() const { return pos.XAxis(); }
  gp_Ax2d YAxis() const { return pos.YAxis(); }
  void Reverse() { pos.SetYDirection(pos.YDirection().Reversed()); }
  gp_Hypr2d Reversed() const { gp_Hypr2d aRes(*this); aRes.Reverse(); return aRes; }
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
    if (!(theMinor >= 0.0) || !(theMajor >= 0.0))
      throw Standard_ConstructionError("gp_Hypr2d() - invalid construction parameters");
  }

  gp_Ax22d pos;
  Standard_Real majorRadius;
  Standard_Real minorRadius;
};

#endif
