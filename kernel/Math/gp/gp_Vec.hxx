#ifndef gp_Vec_HeaderFile
#define gp_Vec_HeaderFile

#include <gp_XYZ.hxx>
#include <gp_VectorWithNullMagnitude.hxx>

class gp_Dir;
class gp_Pnt;
class gp_Ax1;
class gp_Ax2;
class gp_Trsf;

//! A vector in 3D space: a direction and a magnitude.
class gp_Vec
{
public:
  //! The null vector.
  gp_Vec() {}
  //! The unit vector along theV.
  gp_Vec(const gp_Dir& theV);
  gp_Vec(const gp_XYZ& theCoord) : coord(theCoord) {}
  gp_Vec(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ) : coord(theX, theY, theZ) {}
  //! The vector from theP1 to theP2.
  gp_Vec(const gp_Pnt& theP1, const gp_Pnt& theP2);

  void SetCoord(const Standard_Integer theIndex, const Standard_Real theValue) { coord.SetCoord(theIndex, theValue); }
  void SetCoord(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ) { coord.SetCoord(theX, theY, theZ); }
  void SetX(const Standard_Real theX) { coord.SetX(theX); }
  void SetY(const Standard_Real theY) { coord.SetY(theY); }
  void SetZ(const Standard_Real theZ) { coord.SetZ(theZ); }
  void SetXYZ(const gp_XYZ& theCoord) { coord = theCoord; }

  Standard_Real Coord(const Standard_Integer theIndex) const { return coord.Coord(theIndex); }
  void Coord(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const { coord.Coord(theX, theY, theZ); }
  Standard_Real X() const { return coord.X(); }
  Standard_Real Y() const { return coord.Y(); }
  Standard_Real Z() const { return coord.Z(); }
  const gp_XYZ& XYZ() const { return coord; }

  //! True when the magnitudes differ by at most theLinearTolerance and the
  //! angle is at most theAngularTolerance (two vectors below theLinearTolerance are equal).
  Standard_Boolean IsEqual(const gp_Vec& theOther, const Standard_Real theLinearTolerance,
                           const Standard_Real theAngularTolerance) const;
  //! The following raise gp_VectorWithNullMagnitude when either vector is null.
  Standard_Boolean IsNormal(const gp_Vec& theOther, const Standard_Real theAngularTolerance) const;
  Standard_Boolean IsOpposite(const gp_Vec& theOther, const Standard_Real theAngularTolerance) const;
  Standard_Boolean IsParallel(const gp_Vec& theOther, const Standard_Real theAngularTolerance) const;
  //! The angle to theOther in [0, PI].
  Standard_Real Angle(const gp_Vec& theOther) const;
  //! The angle to theOther in [-PI, PI], positive when (this ^ theOther) . theVRef >= 0.
  Standard_Real AngleWithRef(const gp_Vec& theOther, const gp_Vec& theVRef) const;

  Standard_Real Magnitude() const { return coord.Modulus(); }
  Standard_Real SquareMagnitude() const { return coord.SquareModulus(); }

  void Add(const gp_Vec& theOther) { coord.Add(theOther.coord); }
  void operator+=(const gp_Vec& theOther) { Add(theOther); }
  gp_Vec Added(const gp_Vec& theOther) const { return gp_Vec(coord.Added(theOther.coord)); }
  gp_Vec operator+(const gp_Vec& theOther) const { return Added(theOther); }

  void Subtract(const gp_Vec& theOther) { coord.Subtract(theOther.coord); }
  void operator-=(const gp_Vec& theOther) { Subtract(theOther); }
  gp_Vec Subtracted(const gp_Vec& theOther) const { return gp_Vec(coord.Subtracted(theOther.coord)); }
  gp_Vec operator-(const gp_Vec& theOther) const { return Subtracted(theOther); }

  void Multiply(const Standard_Real theScalar) { coord.Multiply(theScalar); }
  void operator*=(const Standard_Real theScalar) { Multiply(theScalar); }
  gp_Vec Multiplied(const Standard_Real theScalar) const { return gp_Vec(coord.Multiplied(theScalar)); }
  gp_Vec operator*(const Standard_Real theScalar) const { return Multiplied(theScalar); }

  void Divide(const Standard_Real theScalar) { coord.Divide(theScalar); }
  void operator/=(const Standard_Real theScalar) { Divide(theScalar); }
  gp_Vec Divided(const Standard_Real theScalar) const { return gp_Vec(coord.Divided(theScalar)); }
  gp_Vec operator/(const Standard_Real theScalar) const { return Divided(theScalar); }

  void Cross(const gp_Vec& theRight) { coord.Cross(theRight.coord); }
  void operator^=(const gp_Vec& theRight) { Cross(theRight); }
  gp_Vec Crossed(const gp_Vec& theRight) const { return gp_Vec(coord.Crossed(theRight.coord)); }
  gp_Vec operator^(const gp_Vec& theRight) const { return Crossed(theRight); }
  Standard_Real CrossMagnitude(const gp_Vec& theRight) const { return coord.CrossMagnitude(theRight.coord); }
  Standard_Real CrossSquareMagnitude(const gp_Vec& theRight) const { return coord.CrossSquareMagnitude(theRight.coord); }
  //! this = this ^ (theV1 ^ theV2)
  void CrossCross(const gp_Vec& theV1, const gp_Vec& theV2) { coord.CrossCross(theV1.coord, theV2.coord); }
  gp_Vec CrossCrossed(const gp_Vec& theV1, const gp_Vec& theV2) const { return gp_Vec(coord.CrossCrossed(theV1.coord, theV2.coord)); }

  Standard_Real Dot(const gp_Vec& theOther) const { return coord.Dot(theOther.coord); }
  Standard_Real operator*(const gp_Vec& theOther) const { return Dot(theOther); }
  //! this . (theV1 ^ theV2)
  Standard_Real DotCross(const gp_Vec& theV1, const gp_Vec& theV2) const { return coord.DotCross(theV1.coord, theV2.coord); }

  //! Divides by the magnitude; Standard_ConstructionError when it is at most gp::Resolution().
  void Normalize()
  {
    const Standard_Real aD = coord.Modulus();
    if (aD <= gp::Resolution())
      throw Standard_ConstructionError("gp_Vec::Normalize() - vector has zero norm");
    coord.Divide(aD);
  }
  gp_Vec Normalized() const
  {
    const Standard_Real aD = coord.Modulus();
    if (aD <= gp::Resolution())
      throw Standard_ConstructionError("gp_Vec::Normalized() - vector has zero norm");
    return gp_Vec(coord.Divided(aD));
  }

  void Reverse() { coord.Reverse(); }
  gp_Vec Reversed() const { return gp_Vec(coord.Reversed()); }
  gp_Vec operator-() const { return Reversed(); }

  //! this = theA1 * theV1 + theA2 * theV2 + theA3 * theV3 + theV4
  void SetLinearForm(const Standard_Real theA1, const gp_Vec& theV1, const Standard_Real theA2, const gp_Vec& theV2,
                     const Standard_Real theA3, const gp_Vec& theV3, const gp_Vec& theV4)
  {
    coord.SetLinearForm(theA1, theV1.coord, theA2, theV2.coord, theA3, theV3.coord, theV4.coord);
  }
  void SetLinearForm(const Standard_Real theA1, const gp_Vec& theV1, const Standard_Real theA2, const gp_Vec& theV2,
                     const Standard_Real theA3, const gp_Vec& theV3)
  {
    coord.SetLinearForm(theA1, theV1.coord, theA2, theV2.coord, theA3, theV3.coord);
  }
  void SetLinearForm(const Standard_Real theA1, const gp_Vec& theV1, const Standard_Real theA2, const gp_Vec& theV2,
                     const gp_Vec& theV3)
  {
    coord.SetLinearForm(theA1, theV1.coord, theA2, theV2.coord, theV3.coord);
  }
  void SetLinearForm(const Standard_Real theA1, const gp_Vec& theV1, const Standard_Real theA2, const gp_Vec& theV2)
  {
    coord.SetLinearForm(theA1, theV1.coord, theA2, theV2.coord);
  }
  void SetLinearForm(const Standard_Real theA1, const gp_Vec& theV1, const gp_Vec& theV2)
  {
    coord.SetLinearForm(theA1, theV1.coord, theV2.coord);
  }
  void SetLinearForm(const gp_Vec& theV1, const gp_Vec& theV2) { coord.SetLinearForm(theV1.coord, theV2.coord); }

  //! Symmetry about the axis of direction theV.
  void Mirror(const gp_Vec& theV);
  gp_Vec Mirrored(const gp_Vec& theV) const { gp_Vec aRes(*this); aRes.Mirror(theV); return aRes; }
  //! Symmetry about the direction of theA1.
  void Mirror(const gp_Ax1& theA1);
  gp_Vec Mirrored(const gp_Ax1& theA1) const { gp_Vec aRes(*this); aRes.Mirror(theA1); return aRes; }
  //! Symmetry about the plane of theA2.
  void Mirror(const gp_Ax2& theA2);
  gp_Vec Mirrored(const gp_Ax2& theA2) const { gp_Vec aRes(*this); aRes.Mirror(theA2); return aRes; }

  void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  gp_Vec Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
  {
    gp_Vec aRes(*this);
    aRes.Rotate(theA1, theAngle);
    return aRes;
  }

  void Scale(const Standard_Real theS) { coord.Multiply(theS); }
  gp_Vec Scaled(const Standard_Real theS) const { return Multiplied(theS); }

  //! Applies the vectorial part of theT; translations leave a vector unchanged.
  void Transform(const gp_Trsf& theT);
  gp_Vec Transformed(const gp_Trsf& theT) const { gp_Vec aRes(*this); aRes.Transform(theT); return aRes; }

  void DumpJson(Standard_OStream& theStream) const { coord.DumpJson(theStream); }

private:
  gp_XYZ coord;
};

inline gp_Vec operator*(const Standard_Real theScalar, const gp_Vec& theV) { return theV.Multiplied(theScalar); }

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

inline gp_Vec::gp_Vec(const gp_Dir& theV) : coord(theV.XYZ()) {}

inline gp_Vec::gp_Vec(const gp_Pnt& theP1, const gp_Pnt& theP2) : coord(theP2.XYZ().Subtracted(theP1.XYZ())) {}

inline void gp_Vec::Transform(const gp_Trsf& theT)
{
  theT.TransformsVector(coord);
}

#endif
