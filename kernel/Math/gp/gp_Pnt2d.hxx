#ifndef gp_Pnt2d_HeaderFile
#define gp_Pnt2d_HeaderFile

#include <gp_XY.hxx>

class gp_Ax2d;
class gp_Trsf2d;
class gp_Vec2d;

//! A point in the plane.
class gp_Pnt2d
{
public:
  //! The origin.
  gp_Pnt2d() {}
  gp_Pnt2d(const gp_XY& theCoord) : coord(theCoord) {}
  gp_Pnt2d(const Standard_Real theX, const Standard_Real theY) : coord(theX, theY) {}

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
  const gp_XY& Coord() const { return coord; }
  gp_XY& ChangeCoord() { return coord; }

  Standard_Boolean IsEqual(const gp_Pnt2d& theOther, const Standard_Real theLinearTolerance) const
  {
    return Distance(theOther) <= theLinearTolerance;
  }
  Standard_Real Distance(const gp_Pnt2d& theOther) const { return std::sqrt(SquareDistance(theOther)); }
  Standard_Real SquareDistance(const gp_Pnt2d& theOther) const { return (coord - theOther.coord).SquareModulus(); }

  void Mirror(const gp_Pnt2d& theP)
  {
    coord.Reverse();
    coord.Add(theP.coord.Multiplied(2.0));
  }
  gp_Pnt2d Mirrored(const gp_Pnt2d& theP) const { gp_Pnt2d aRes(*this); aRes.Mirror(theP); return aRes; }
  //! Symmetry about the line theA.
  void Mirror(const gp_Ax2d& theA);
  gp_Pnt2d Mirrored(const gp_Ax2d& theA) const { gp_Pnt2d aRes(*this); aRes.Mirror(theA); return aRes; }
  //! Rotation about theP by theAngle radians (counterclockwise).
  void Rotate(const gp_Pnt2d& theP, const Standard_Real theAngle);
  gp_Pnt2d Rotated(const gp_Pnt2d& theP, const Standard_Real theAngle) const
  {
    gp_Pnt2d aRes(*this);
    aRes.Rotate(theP, theAngle);
    return aRes;
  }
  void Scale(const gp_Pnt2d& theP, const Standard_Real theS) { coord.SetLinearForm(theS, coord, 1.0 - theS, theP.coord); }
  gp_Pnt2d Scaled(const gp_Pnt2d& theP, const Standard_Real theS) const { gp_Pnt2d aRes(*this); aRes.Scale(theP, theS); return aRes; }
  void Transform(const gp_Trsf2d& theT);
  gp_Pnt2d Transformed(const gp_Trsf2d& theT) const { gp_Pnt2d aRes(*this); aRes.Transform(theT); return aRes; }
  void Translate(const gp_Vec2d& theV);
  gp_Pnt2d Translated(const gp_Vec2d& theV) const { gp_Pnt2d aRes(*this); aRes.Translate(theV); return aRes; }
  void Translate(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2)
  {
    coord.Add(theP2.coord);
    coord.Subtract(theP1.coord);
  }
  gp_Pnt2d Translated(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) const
  {
    gp_Pnt2d aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

  void DumpJson(Standard_OStream& theStream) const { coord.DumpJson(theStream); }

private:
  gp_XY coord;
};

#include <gp_Trsf2d.hxx>
#include <gp_Vec2d.hxx>

inline void gp_Pnt2d::Transform(const gp_Trsf2d& theT)
{
  theT.Transforms(coord);
}

inline void gp_Pnt2d::Translate(const gp_Vec2d& theV)
{
  coord.Add(theV.XY());
}

#endif
