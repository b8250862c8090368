#ifndef gp_Pnt_HeaderFile
#define gp_Pnt_HeaderFile

#include <gp_XYZ.hxx>

class gp_Ax1;
class gp_Ax2;
class gp_Trsf;
class gp_Vec;

//! A point in 3D space.
class gp_Pnt
{
public:
  //! The origin.
  gp_Pnt() {}
  gp_Pnt(const gp_XYZ& theCoord) : coord(theCoord) {}
  gp_Pnt(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ) : coord(theX, theY, theZ) {}

  void SetCoord(const Standard_Integer theIndex, const Standard_Real theValue) { coord.SetCoord(theIndex, theValue); }
  void SetCoord(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ) { coord.SetCoord(theX, theY, theZ); }
  void SetX(const Standard_Real theX) { coord.SetX(theX); }
  void SetY(const Standard_Real theY) { coord.SetY(theY); }
  void SetZ(const Standard_Real theZ) { coord.SetZ(theZ); }
  void SetXYZ(const gp_XYZ& theCoord) { coord = theCoord; }

  //! Coordinate theIndex (1 = X, 2 = Y, 3 = Z); Standard_OutOfRange otherwise.
  Standard_Real Coord(const Standard_Integer theIndex) const { return coord.Coord(theIndex); }
  void Coord(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const { coord.Coord(theX, theY, theZ); }
  Standard_Real X() const { return coord.X(); }
  Standard_Real Y() const { return coord.Y(); }
  Standard_Real Z() const { return coord.Z(); }
  const gp_XYZ& XYZ() const { return coord; }
  const gp_XYZ& Coord() const { return coord; }
  gp_XYZ& ChangeCoord() { return coord; }

  //! this = (theAlpha * this + theBeta * theP) / (theAlpha + theBeta)
  void BaryCenter(const Standard_Real theAlpha, const gp_Pnt& theP, const Standard_Real theBeta)
  {
    coord.SetLinearForm(theAlpha, coord, theBeta, theP.coord);
    coord.Divide(theAlpha + theBeta);
  }

  //! True when the distance to theOther is at most theLinearTolerance.
  Standard_Boolean IsEqual(const gp_Pnt& theOther, const Standard_Real theLinearTolerance) const
  {
    return Distance(theOther) <= theLinearTolerance;
  }
  Standard_Real Distance(const gp_Pnt& theOther) const { return std::sqrt(SquareDistance(theOther)); }
  Standard_Real SquareDistance(const gp_Pnt& theOther) const { return (coord - theOther.coord).SquareModulus(); }

  //! Point symmetry about theP.
  void Mirror(const gp_Pnt& theP)
  {
    coord.Reverse();
    coord.Add(theP.coord.Multiplied(2.0));
  }
  gp_Pnt Mirrored(const gp_Pnt& theP) const { gp_Pnt aRes(*this); aRes.Mirror(theP); return aRes; }
  //! Symmetry about the axis theA1.
  void Mirror(const gp_Ax1& theA1);
  gp_Pnt Mirrored(const gp_Ax1& theA1) const { gp_Pnt aRes(*this); aRes.Mirror(theA1); return aRes; }
  //! Symmetry about the plane of theA2 (its location, X and Y directions).
  void Mirror(const gp_Ax2& theA2);
  gp_Pnt Mirrored(const gp_Ax2& theA2) const { gp_Pnt aRes(*this); aRes.Mirror(theA2); return aRes; }

  //! Rotation about theA1 by theAngle radians.
  void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  gp_Pnt Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
  {
    gp_Pnt aRes(*this);
    aRes.Rotate(theA1, theAngle);
    return aRes;
  }

  //! Homothety of centre theP and ratio theS.
  void Scale(const gp_Pnt& theP, const Standard_Real theS)
  {
    coord.SetLinearForm(theS, coord, 1.0 - theS, theP.coord);
  }
  gp_Pnt Scaled(const gp_Pnt& theP, const Standard_Real theS) const { gp_Pnt aRes(*this); aRes.Scale(theP, theS); return aRes; }

  void Transform(const gp_Trsf& theT);
  gp_Pnt Transformed(const gp_Trsf& theT) const { gp_Pnt aRes(*this); aRes.Transform(theT); return aRes; }

  void Translate(const gp_Vec& theV);
  gp_Pnt Translated(const gp_Vec& theV) const { gp_Pnt aRes(*this); aRes.Translate(theV); return aRes; }
  //! Translation by the vector from theP1 to theP2.
  void Translate(const gp_Pnt& theP1, const gp_Pnt& theP2)
  {
    coord.Add(theP2.coord);
    coord.Subtract(theP1.coord);
  }
  gp_Pnt Translated(const gp_Pnt& theP1, const gp_Pnt& theP2) const
  {
    gp_Pnt aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

  void DumpJson(Standard_OStream& theStream) const { coord.DumpJson(theStream); }

private:
  gp_XYZ coord;
};

#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

inline void gp_Pnt::Transform(const gp_Trsf& theT)
{
  theT.Transforms(coord);
}

inline void gp_Pnt::Translate(const gp_Vec& theV)
{
  coord.Add(theV.XYZ());
}

#endif
