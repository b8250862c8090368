#ifndef gp_Dir2d_HeaderFile
#define gp_Dir2d_HeaderFile

#include <gp_XY.hxx>

class gp_Vec2d;
class gp_Ax2d;
class gp_Trsf2d;

//! A unit vector in the plane; a null result raises Standard_ConstructionError.
class gp_Dir2d
{
public:
  //! The direction of the X axis.
  gp_Dir2d() : coord(1.0, 0.0) {}
  gp_Dir2d(const gp_Vec2d& theV);
  gp_Dir2d(const gp_XY& theCoord) { setNormalized(theCoord, "gp_Dir2d() - input vector has zero norm"); }
  gp_Dir2d(const Standard_Real theX, const Standard_Real theY)
  {
    setNormalized(gp_XY(theX, theY), "gp_Dir2d() - input vector has zero norm");
  }

  void SetCoord(const Standard_Integer theIndex, const Standard_Real theValue)
  {
    gp_XY aCoord(coord);
    aCoord.SetCoord(theIndex, theValue);
    setNormalized(aCoord, "gp_Dir2d::SetCoord() - input vector has zero norm");
  }
  void SetCoord(const Standard_Real theX, const Standard_Real theY)
  {
    setNormalized(gp_XY(theX, theY), "gp_Dir2d::SetCoord() - input vector has zero norm");
  }
  void SetX(const Standard_Real theX) { setNormalized(gp_XY(theX, coord.Y()), "gp_Dir2d::SetX() - input vector has zero norm"); }
  void SetY(const Standard_Real theY) { setNormalized(gp_XY(coord.X(), theY), "gp_Dir2d::SetY() - input vector has zero norm"); }
  void SetXY(const gp_XY& theCoord) { setNormalized(theCoord, "gp_Dir2d::SetXY() - input vector has zero norm"); }

  Standard_Real Coord(const Standard_Integer theIndex) const { return coord.Coord(theIndex); }
  void Coord(Standard_Real& theX, Standard_Real& theY) const { coord.Coord(theX, theY); }
  Standard_Real X() const { return coord.X(); }
  Standard_Real Y() const { return coord.Y(); }
  const gp_XY& XY() const { return coord; }

  Standard_Boolean IsEqual(const gp_Dir2d& theOther, const Standard_Real theAngularTolerance) const
  {
    return std::fabs(Angle(theOther)) <= theAngularTolerance;
  }
  Standard_Boolean IsNormal(const gp_Dir2d& theOther, const Standard_Real theAngularTolerance) const
  {
    return std::fabs(M_PI / 2.0 - std::fabs(Angle(theOther))) <= theAngularTolerance;
  }
  Standard_Boolean IsOpposite(const gp_Dir2d& theOther, const Standard_Real theAngularTolerance) const
  {
    return M_PI - std::fabs(Angle(theOther)) <= theAngularTolerance;
  }
  Standard_Boolean IsParallel(const gp_Dir2d& theOther, const Standard_Real theAngularTolerance) const
  {
    const Standard_Real anAng = std::fabs(Angle(theOther));
    return anAng <= theAngularTolerance || M_PI - anAng <= theAngularTolerance;
  }
  //! The signed angle from this direction to theOther, in (-PI, PI].
  Standard_Real Angle(const gp_Dir2d& theOther) const
  {
    const Standard_Real anAng = std::atan2(coord.Crossed(theOther.coord), coord.Dot(theOther.coord));
    return anAng == -M_PI ? M_PI : anAng;
  }

  Standard_Real Crossed(const gp_Dir2d& theRight) const { return coord.Crossed(theRight.coord); }
  Standard_Real operator^(const gp_Dir2d& theRight) const { return Crossed(theRight); }
  Standard_Real Dot(const gp_Dir2d& theOther) const { return coord.Dot(theOther.coord); }
  Standard_Real operator*(const gp_Dir2d& theOther) const { return Dot(theOther); }

  void Reverse() { coord.Reverse(); }
  gp_Dir2d Reversed() const { gp_Dir2d aRes(*this); aRes.coord.Reverse(); return aRes; }
  gp_Dir2d operator-() const { return Reversed(); }

  void Mirror(const gp_Dir2d& theV)
  {
    setNormalized(theV.coord.Multiplied(2.0 * theV.coord.Dot(coord)) - coord, "gp_Dir2d::Mirror() - result vector has zero norm");
  }
  gp_Dir2d Mirrored(const gp_Dir2d& theV) const { gp_Dir2d aRes(*this); aRes.Mirror(theV); return aRes; }
  void Mirror(const gp_Ax2d& theA);
  gp_Dir2d Mirrored(const gp_Ax2d& theA) const { gp_Dir2d aRes(*this); aRes.Mirror(theA); return aRes; }
  void Rotate(const Standard_Real theAngle)
  {
    const Standard_Real aCos = std::cos(theAngle), aSin = std::sin(theAngle);
    setNormalized(gp_XY(coord.X() * aCos - coord.Y() * aSin, coord.X() * aSin + coord.Y() * aCos),
                  "gp_Dir2d::Rotate() - result vector has zero norm");
  }
  gp_Dir2d Rotated(const Standard_Real theAngle) const { gp_Dir2d aRes(*this); aRes.Rotate(theAngle); return aRes; }
  void Transform(const gp_Trsf2d& theT);
  gp_Dir2d Transformed(const gp_Trsf2d& theT) const { gp_Dir2d aRes(*this); aRes.Transform(theT); return aRes; }

private:
  void setNormalized(const gp_XY& theCoord, const Standard_CString theMessage)
  {
    const Standard_Real aD = theCoord.Modulus();
    if (aD <= gp::Resolution())
      throw Standard_ConstructionError(theMessage);
    coord = theCoord.Divided(aD);
  }

  gp_XY coord;
};

#include <gp_Vec2d.hxx>

inline gp_Dir2d::gp_Dir2d(const gp_Vec2d& theV)
{
  setNormalized(theV.XY(), "gp_Dir2d() - input vector has zero norm");
}

#endif
