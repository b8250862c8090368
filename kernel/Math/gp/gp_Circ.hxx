#ifndef gp_Circ_HeaderFile
#define gp_Circ_HeaderFile

#include <gp_Ax2.hxx>
#include <gp_TransformOps.pxx>

//! A circle in the XY plane of a right-handed system, centred at its
//! location; parameter u gives C + R (cos u X + sin u Y).
class gp_Circ : public gp_TransformOps<gp_Circ>
{
public:
  //! An indefinite circle (radius RealLast()).
  gp_Circ() : radius(RealLast()) {}
  //! Standard_ConstructionError when theRadius < 0.
  gp_Circ(const gp_Ax2& thePosition, const Standard_Real theRadius) : pos(thePosition), radius(theRadius)
  {
    checkRadius(theRadius);
  }

  void SetAxis(const gp_Ax1& theA1) { pos.SetAxis(theA1); }
  void SetLocation(const gp_Pnt& theP) { pos.SetLocation(theP); }
  void SetPosition(const gp_Ax2& theA2) { pos = theA2; }
  void SetRadius(const Standard_Real theRadius)
  {
    checkRadius(theRadius);
    radius = theRadius;
  }

  Standard_Real Area() const { return M_PI * radius * radius; }
  Standard_Real Length() const { return 2.0 * M_PI * radius; }
  const gp_Ax1& Axis() const { return pos.Axis(); }
  const gp_Pnt& Location() const { return pos.Location(); }
  const gp_Ax2& Position() const { return pos; }
  Standard_Real Radius() const { return radius; }
  gp_Ax1 XAxis() const { return gp_Ax1(pos.Location(), pos.XDirection()); }
  gp_Ax1 YAxis() const { return gp_Ax1(pos.Location(), pos.YDirection()); }

  //! Distance from theP to the circle.
  Standard_Real Distance(const gp_Pnt& theP) const { return std::sqrt(SquareDistance(theP)); }
  Standard_Real SquareDistance(const gp_Pnt& theP) const
  {
    // Split the offset into its parts along and across the axis.
    const gp_XYZ aV = theP.XYZ() - pos.Location().XYZ();
    const Standard_Real anAlong = aV.Dot(pos.Direction().XYZ());
    const Standard_Real anAcross = std::sqrt(std::fmax(aV.SquareModulus() - anAlong * anAlong, 0.0)) - radius;
    return anAlong * anAlong + anAcross * anAcross;
  }
  Standard_Boolean Contains(const gp_Pnt& theP, const Standard_Real theLinearTolerance) const
  {
    return Distance(theP) <= theLinearTolerance;
  }

  void Transform(const gp_Trsf& theT)
  {
    radius *= std::fabs(theT.ScaleFactor());
    pos.Transform(theT);
  }

private:
  static void checkRadius(const Standard_Real theRadius)
  {
    if (!(theRadius >= 0.0))
      throw Standard_ConstructionError("gp_Circ() - radius should be positive number");
  }

  gp_Ax2 pos;
  Standard_Real radius;
};

#endif
