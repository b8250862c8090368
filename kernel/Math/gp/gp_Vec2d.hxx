#ifndef gp_Vec2d_HeaderFile
#define gp_Vec2d_HeaderFile

#include <gp_XY.hxx>
#include <gp_VectorWithNullMagnitude.hxx>

class gp_Dir2d;
class gp_Pnt2d;
class gp_Ax2d;
class gp_Trsf2d;

//! A vector in the plane.
class gp_Vec2d
{
public:
  //! The null vector.
  gp_Vec2d() {}
  gp_Vec2d(const gp_Dir2d& theV);
  gp_Vec2d(const gp_XY& theCoord) : coord(theCoord) {}
  gp_Vec2d(const Standard_Real theX, const Standard_Real theY) : coord(theX, theY) {}
  //! The vector from theP1 to theP2.
  gp_Vec2d(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2);

  void SetCoord(const Standard_Integer theIndex, const Standard_Real theValue) { coord.SetCoord(theIndex, theValue); }
  void SetCoord(const Standard_Real theX, const Standard_Real theY) { coord.SetCoord(theX, theY); }
  void SetX(const Standard_Real theX) { coord.SetX(theX); }
  void SetY(const Standard_Real theY) { coord.SetY(theY); }
  void SetXY(const gp_XY& theCoord) { coord = theCoord; }

  Standard_Real Coord(const Standard_Integer theIndex) const { return coord.Coord(theIndex); }
  void Coord(Standard_Real& theX, Standard_Real& theY) const { coord.Coord(theX, theY); }
  Standard_Real X() const { return coord.X(); }
  Standard_Real Y() const { return coord.Y(); }
  const gp_XY& XY() const { return coord; }

  Standard_Boolean IsEqual(const gp_Vec2d& theOther, const Standard_Real theLinearTolerance,
                           const Standard_Real theAngularTolerance) const;
  //! The following raise gp_VectorWithNullMagnitude when either vector is null.
  Standard_Boolean IsNormal(const gp_Vec2d& theOther, const Standard_Real theAngularTolerance) const
  {
    return std::fabs(M_PI / 2.0 - std::fabs(Angle(theOther))) <= theAngularTolerance;
  }
  Standard_Boolean IsOpposite(const gp_Vec2d& theOther, const Standard_Real theAngularTolerance) const
  {
    return M_PI - std::fabs(Angle(theOther)) <= theAngularTolerance;
  }
  Standard_Boolean IsParallel(const gp_Vec2d& theOther, const Standard_Real theAngularTolerance) const
  {
    const Standard_Real anAng = std::fabs(Angle(theOther));
    return anAng <= theAngularTolerance || M_PI - anAng <= theAngularTolerance;
  }
  //! The signed angle from this vector to theOther, in (-PI, PI].
  Standard_Real Angle(const gp_Vec2d& theOther) const;

  Standard_Real Magnitude() const { return coord.Modulus(); }
  Standard_Real SquareMagnitude() const { return coord.SquareModulus(); }

  void Add(const gp_Vec2d& theOther) { coord.Add(theOther.coord); }
  void operator+=(const gp_Vec2d& theOther) { Add(theOther); }
  gp_Vec2d Added(const gp_Vec2d& theOther) const { return gp_Vec2d(coord.Added(theOther.coord)); }
  gp_Vec2d operator+(const gp_Vec2d& theOther) const { return Added(theOther); }
  void Subtract(const gp_Vec2d& theOther) { coord.Subtract(theOther.coord); }
  void operator-=(const gp_Vec2d& theOther) { Subtract(theOther); }
  gp_Vec2d Subtracted(const gp_Vec2d& theOther) const { return gp_Vec2d(coord.Subtracted(theOther.coord)); }
  gp_Vec2d operator-(const gp_Vec2d& theOther) const { return Subtracted(theOther); }
  void Multiply(const Standard_Real theScalar) { coord.Multiply(theScalar); }
  void operator*=(const Standard_Real theScalar) { Multiply(theScalar); }
  gp_Vec2d Multiplied(const Standard_Real theScalar) const { return gp_Vec2d(coord.Multiplied(theScalar)); }
  gp_Vec2d operator*(const Standard_Real theScalar) const { return Multiplied(theScalar); }
  void Divide(const Standard_Real theScalar) { coord.Divide(theScalar); }
  void operator/=(const Standard_Real theScalar) { Divide(theScalar); }
  gp_Vec2d Divided(const Standard_Real theScalar) const { return gp_Vec2d(coord.Divided(theScalar)); }
  gp_Vec2d operator/(const Standard_Real theScalar) const { return Divided(theScalar); }

  //! The Z component of the cross product.
  Standard_Real Crossed(const gp_Vec2d& theRight) const { return coord.Crossed(theRight.coord); }
  Standard_Real operator^(const gp_Vec2d& theRight) const { return Crossed(theRight); }
  Standard_Real CrossMagnitude(const gp_Vec2d& theRight) const { return coord.CrossMagnitude(theRight.coord); }
  Standard_Real CrossSquareMagnitude(const gp_Vec2d& theRight) const { return coord.CrossSquareMagnitude(theRight.coord); }
  Standard_Real Dot(const gp_Vec2d& theOther) const { return coord.Dot(theOther.coord); }
  Standard_Real operator*(const gp_Vec2d& theOther) const { return Dot(theOther); }
  //! The vector turned by +PI/2.
  gp_Vec2d GetNormal() const { return gp_Vec2d(-coord.Y(), coord.X()); }

  void Normalize()
  {
    const Standard_Real aD = coord.Modulus();
    if (aD <= gp::Resolution())
      throw Standard_ConstructionError("gp_Vec2d::Normalize() - vector has zero norm");
    coord.Divide(aD);
  }
  gp_Vec2d Normalized() const
  {
    const Standard_Real aD = coord.Modulus();
    if (aD <= gp::Resolution())
      throw Standard_ConstructionError("gp_Vec2d::Normalized() - vector has zero norm");
    return gp_Vec2d(coord.Divided(aD));
  }
  void Reverse() { coord.Reverse(); }
  gp_Vec2d Reversed() const { return gp_Vec2d(coord.Reversed()); }
  gp_Vec2d operator-() const { return Reversed(); }

  void SetLinearForm(const Standard_Real theA1, const gp_Vec2d& theV1, const Standard_Real theA2, const gp_Vec2d& theV2,
                     const gp_Vec2d& theV3)
  {
    coord.SetLinearForm(theA1, theV1.coord, theA2, theV2.coord, theV3.coord);
  }
  void SetLinearForm(const Standard_Real theA1, const gp_Vec2d& theV1, const Standard_Real theA2, const gp_Vec2d& theV2)
  {
    coord.SetLinearForm(theA1, theV1.coord, theA2, theV2.coord);
  }
  void SetLinearForm(const Standard_Real theA1, const gp_Vec2d& theV1, const gp_Vec2d& theV2)
  {
    coord.SetLinearForm(theA1, theV1.coord, theV2.coord);
  }
  void SetLinearForm(const gp_Vec2d& theV1, const gp_Vec2d& theV2) { coord.SetLinearForm(theV1.coord, theV2.coord); }

  //! Symmetry about the axis of direction theV.
  void Mirror(const gp_Vec2d& theV);
  gp_Vec2d Mirrored(const gp_Vec2d& theV) const { gp_Vec2d aRes(*this); aRes.Mirror(theV); return aRes; }
  void Mirror(const gp_Ax2d& theA);
  gp_Vec2d Mirrored(const gp_Ax2d& theA) const { gp_Vec2d aRes(*this); aRes.Mirror(theA); return aRes; }
  void Rotate(const Standard_Real theAngle)
  {
    const Standard_Real aCos = std::cos(theAngle), aSin = std::sin(theAngle);
    coord.SetCoord(coord.X() * aCos - coord.Y() * aSin, coord.X() * aSin + coord.Y() * aCos);
  }
  gp_Vec2d Rotated(const Standard_Real theAngle) const { gp_Vec2d aRes(*this); aRes.Rotate(theAngle); return aRes; }
  void Scale(const Standard_Real theS) { coord.Multiply(theS); }
  gp_Vec2d Scaled(const Standard_Real theS) const { return Multiplied(theS); }
  void Transform(const gp_Trsf2d& theT);
  gp_Vec2d Transformed(const gp_Trsf2d& theT) const { gp_Vec2d aRes(*this); aRes.Transform(theT); return aRes; }

private:
  gp_XY coord;
};

inline gp_Vec2d operator*(const Standard_Real theScalar, const gp_Vec2d& theV) { return theV.Multiplied(theScalar); }

#include <gp_Dir2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf2d.hxx>

inline gp_Vec2d::gp_Vec2d(const gp_Dir2d& theV) : coord(theV.XY()) {}

inline gp_Vec2d::gp_Vec2d(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) : coord(theP2.XY().Subtracted(theP1.XY())) {}

inline void gp_Vec2d::Transform(const gp_Trsf2d& theT)
{
  theT.TransformsVector(coord);
}

#endif
