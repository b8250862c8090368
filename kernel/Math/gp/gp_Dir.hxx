#ifndef gp_Dir_HeaderFile
#define gp_Dir_HeaderFile

#include <gp_XYZ.hxx>

class gp_Vec;
class gp_Ax1;
class gp_Ax2;
class gp_Trsf;

//! A unit vector in 3D space. Every operation keeps the norm at 1; one whose
//! result would have a norm of at most gp::Resolution() raises
//! Standard_ConstructionError.
class gp_Dir
{
public:
  //! The direction of the X axis.
  gp_Dir() : coord(1.0, 0.0, 0.0) {}
  gp_Dir(const gp_Vec& theV);
  gp_Dir(const gp_XYZ& theCoord) { setNormalized(theCoord, "gp_Dir() - input vector has zero norm"); }
  gp_Dir(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ)
  {
    setNormalized(gp_XYZ(theX, theY, theZ), "gp_Dir() - input vector has zero norm");
  }

  //! Sets coordinate theIndex and normalises again.
  void SetCoord(const Standard_Integer theIndex, const Standard_Real theValue)
  {
    gp_XYZ aCoord(coord);
    aCoord.SetCoord(theIndex, theValue);
    setNormalized(aCoord, "gp_Dir::SetCoord() - input vector has zero norm");
  }
  void SetCoord(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ)
  {
    setNormalized(gp_XYZ(theX, theY, theZ), "gp_Dir::SetCoord() - input vector has zero norm");
  }
  void SetX(const Standard_Real theX)
  {
    setNormalized(gp_XYZ(theX, coord.Y(), coord.Z()), "gp_Dir::SetX() - input vector has zero norm");
  }
  void SetY(const Standard_Real theY)
  {
    setNormalized(gp_XYZ(coord.X(), theY, coord.Z()), "gp_Dir::SetY() - input vector has zero norm");
  }
  void SetZ(const Standard_Real theZ)
  {
    setNormalized(gp_XYZ(coord.X(), coord.Y(), theZ), "gp_Dir::SetZ() - input vector has zero norm");
  }
  void SetXYZ(const gp_XYZ& theCoord) { setNormalized(theCoord, "gp_Dir::SetXYZ() - input vector has zero norm"); }

  Standard_Real Coord(const Standard_Integer theIndex) const { return coord.Coord(theIndex); }
  void Coord(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const { coord.Coord(theX, theY, theZ); }
  Standard_Real X() const { return coord.X(); }
  Standard_Real Y() const { return coord.Y(); }
  Standard_Real Z() const { return coord.Z(); }
  const gp_XYZ& XYZ() const { return coord; }

  //! True when the angle to theOther is at most theAngularTolerance.
  Standard_Boolean IsEqual(const gp_Dir& theOther, const Standard_Real theAngularTolerance) const
  {
    return Angle(theOther) <= theAngularTolerance;
  }
  //! True when the angle to theOther differs from PI/2 by at most theAngularTolerance.
  Standard_Boolean IsNormal(const gp_Dir& theOther, const Standard_Real theAngularTolerance) const
  {
    return std::fabs(M_PI / 2.0 - Angle(theOther)) <= theAngularTolerance;
  }
  //! True when the angle to theOther differs from PI by at most theAngularTolerance.
  Standard_Boolean IsOpposite(const gp_Dir& theOther, const Standard_Real theAngularTolerance) const
  {
    return M_PI - Angle(theOther) <= theAngularTolerance;
  }
  //! True when the directions are equal or opposite within theAngularTolerance.
  Standard_Boolean IsParallel(const gp_Dir& theOther, const Standard_Real theAngularTolerance) const
  {
    const Standard_Real anAng = Angle(theOther);
    return anAng <= theAngularTolerance || M_PI - anAng <= theAngularTolerance;
  }

  //! The angle to theOther in [0, PI].
  Standard_Real Angle(const gp_Dir& theOther) const
  {
    // atan2 of sine and cosine is accurate near 0 and PI, where acos loses digits.
    return std::atan2(coord.CrossMagnitude(theOther.coord), coord.Dot(theOther.coord));
  }
  //! The angle to theOther in [-PI, PI], positive when (this ^ theOther) . theVRef >= 0.
  Standard_Real AngleWithRef(const gp_Dir& theOther, const gp_Dir& theVRef) const
  {
    const gp_XYZ aCross = coord.Crossed(theOther.coord);
    const Standard_Real anAng = std::atan2(aCross.Modulus(), coord.Dot(theOther.coord));
    return aCross.Dot(theVRef.coord) >= 0.0 ? anAng : -anAng;
  }

  void Cross(const gp_Dir& theRight)
  {
    setNormalized(coord.Crossed(theRight.coord), "gp_Dir::Cross() - result vector has zero norm");
  }
  void operator^=(const gp_Dir& theRight) { Cross(theRight); }
  gp_Dir Crossed(const gp_Dir& theRight) const
  {
    gp_Dir aRes;
    aRes.setNormalized(coord.Crossed(theRight.coord), "gp_Dir::Crossed() - result vector has zero norm");
    return aRes;
  }
  gp_Dir operator^(const gp_Dir& theRight) const { return Crossed(theRight); }
  //! this = this ^ (theV1 ^ theV2), normalised.
  void CrossCross(const gp_Dir& theV1, const gp_Dir& theV2)
  {
    setNormalized(coord.CrossCrossed(theV1.coord, theV2.coord), "gp_Dir::CrossCross() - result vector has zero norm");
  }
  gp_Dir CrossCrossed(const gp_Dir& theV1, const gp_Dir& theV2) const
  {
    gp_Dir aRes;
    aRes.setNormalized(coord.CrossCrossed(theV1.coord, theV2.coord),
                       "gp_Dir::CrossCrossed() - result vector has zero norm");
    return aRes;
  }

  Standard_Real Dot(const gp_Dir& theOther) const { return coord.Dot(theOther.coord); }
  Standard_Real operator*(const gp_Dir& theOther) const { return Dot(theOther); }
  Standard_Real DotCross(const gp_Dir& theV1, const gp_Dir& theV2) const { return coord.DotCross(theV1.coord, theV2.coord); }

  void Reverse() { coord.Reverse(); }
  gp_Dir Reversed() const { gp_Dir aRes(*this); aRes.coord.Reverse(); return aRes; }
  gp_Dir operator-() const { return Reversed(); }

  //! Symmetry about the axis of direction theV.
  void Mirror(const gp_Dir& theV);
  gp_Dir Mirrored(const gp_Dir& theV) const { gp_Dir aRes(*this); aRes.Mirror(theV); return aRes; }
  void Mirror(const gp_Ax1& theA1);
  gp_Dir Mirrored(const gp_Ax1& theA1) const { gp_Dir aRes(*this); aRes.Mirror(theA1); return aRes; }
  //! Symmetry about the plane of theA2.
  void Mirror(const gp_Ax2& theA2);
  gp_Dir Mirrored(const gp_Ax2& theA2) const { gp_Dir aRes(*this); aRes.Mirror(theA2); return aRes; }

  void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  gp_Dir Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
  {
    gp_Dir aRes(*this);
    aRes.Rotate(theA1, theAngle);
    return aRes;
  }

  //! Applies the rotation part of theT, reversing the direction when theT is negative.
  void Transform(const gp_Trsf& theT);
  gp_Dir Transformed(const gp_Trsf& theT) const { gp_Dir aRes(*this); aRes.Transform(theT); return aRes; }

  void DumpJson(Standard_OStream& theStream) const { coord.DumpJson(theStream); }

private:
  void setNormalized(const gp_XYZ& theCoord, const Standard_CString theMessage)
  {
    const Standard_Real aD = theCoord.Modulus();
    if (aD <= gp::Resolution())
      throw Standard_ConstructionError(theMessage);
    coord = theCoord.Divided(aD);
  }

  gp_XYZ coord;
};

#include <gp_Vec.hxx>

inline gp_Dir::gp_Dir(const gp_Vec& theV)
{
  setNormalized(theV.XYZ(), "gp_Dir() - input vector has zero norm");
}

#endif
