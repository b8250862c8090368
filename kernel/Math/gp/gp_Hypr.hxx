#ifndef gp_Hypr_HeaderFile
#define gp_Hypr_HeaderFile

#include <gp_Ax2.hxx>
#include <gp_TransformOps.pxx>

//! The branch of a hyperbola on the positive X side of a right-handed
//! system; parameter u gives C + a ch u X + b sh u Y.
class gp_Hypr : public gp_TransformOps<gp_Hypr>
{
public:
  gp_Hypr() : majorRadius(RealLast()), minorRadius(RealFirst()) {}
  //! Standard_ConstructionError when a radius is negative.
  gp_Hypr(const gp_Ax2& theA2, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius)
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

  //! The asymptote of direction a X + b Y; Standard_ConstructionError when a is null.
  gp_Ax1 Asymptote1() const { return asymptote(1.0); }
  //! The asymptote of direction a X - b Y.
  gp_Ax1 Asymptote2() const { return asymptote(-1.0); }
  const gp_Ax1& Axis() const { return pos.Axis(); }
  //! The branch on the positive Y side of the conjugate hyperbola.
  gp_Hypr ConjugateBranch1() const
  {
    return gp_Hypr(gp_Ax2(pos.Location(), pos.Direction(), pos.YDirection()), minorRadius, majorRadius);
  }
  gp_Hypr ConjugateBranch2() const
  {
    return gp_Hypr(gp_Ax2(pos.Location(), pos.Direction(), pos.YDirection().Reversed()), minorRadius, majorRadius);
  }
  gp_Ax1 Directrix1() const { return directrix(1.0); }
  gp_Ax1 Directrix2() const { return directrix(-1.0); }
  //! sqrt(a^2 + b^2) / a; Standard_DomainError when a is null.
  Standard_Real Eccentricity() const
  {
    if (majorRadius <= gp::Resolution())
      throw Standard_DomainError("gp_Hypr::Eccentricity() - major radius is zero");
    return std::sqrt(majorRadius * majorRadius + minorRadius * minorRadius) / majorRadius;
  }
  Standard_Real Focal() const { return 2.0 * std::sqrt(majorRadius * majorRadius + minorRadius * minorRadius); }
  gp_Pnt Focus1() const { return focus(1.0); }
  gp_Pnt Focus2() const { return focus(-1.0); }
  const gp_Pnt& Location() const { return pos.Location(); }
  Standard_Real MajorRadius() const { return majorRadius; }
  Standard_Real MinorRadius() const { return minorRadius; }
  //! The branch on the negative X side.
  gp_Hypr OtherBranch() const
  {
    return gp_Hypr(gp_Ax2(pos.Location(), pos.Direction(), pos.XDirection().Reversed()), majorRadius, minorRadius);
  }
  //! The semi-latus rectum b^2 / a; Standard_DomainError when a is null.
  Standard_Real Parameter() const
  {
    if (majorRadius <= gp::Resolution())
      throw Standard_DomainError("gp_Hypr::Parameter() - major radius is zero");
    return minorRadius * minorRadius / majorRadius;
  }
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
    if (!(theMinor >= 0.0) || !(theMajor >= 0.0))
      throw Standard_ConstructionError("gp_Hypr() - invalid construction parameters");
  }
  gp_Pnt focus(const Standard_Real theSide) const
  {
    const Standard_Real aC = std::sqrt(majorRadius * majorRadius + minorRadius * minorRadius);
    return gp_Pnt(pos.Location().XYZ() + pos.XDirection().XYZ() * (theSide * aC));
  }
  gp_Ax1 directrix(const Standard_Real theSide) const
  {
    const Standard_Real anE = Eccentricity();
    return gp_Ax1(gp_Pnt(pos.Location().XYZ() + pos.XDirection().XYZ() * (theSide * majorRadius / anE)),
                  pos.YDirection());
  }
  gp_Ax1 asymptote(const Standard_Real theSide) const
  {
    if (majorRadius <= gp::Resolution())
      throw Standard_ConstructionError("gp_Hypr::Asymptote() - major radius is zero");
    const gp_XYZ aV = pos.XDirection().XYZ() * majorRadius + pos.YDirection().XYZ() * (theSide * minorRadius);
    return gp_Ax1(pos.Location(), gp_Dir(aV));
  }

  gp_Ax2 pos;
  Standard_Real majorRadius;
  Standard_Real minorRadius;
};

#endif
