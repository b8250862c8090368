#ifndef gp_Ax2d_HeaderFile
#define gp_Ax2d_HeaderFile

#include <gp_Pnt2d.hxx>
#include <gp_Dir2d.hxx>

//! An axis in the plane: a location and a unit direction.
class gp_Ax2d
{
public:
  //! The X axis through the origin.
  gp_Ax2d() {}
  gp_Ax2d(const gp_Pnt2d& theP, const gp_Dir2d& theV) : loc(theP), vdir(theV) {}

  void SetLocation(const gp_Pnt2d& theP) { loc = theP; }
  void SetDirection(const gp_Dir2d& theV) { vdir = theV; }
  const gp_Pnt2d& Location() const { return loc; }
  const gp_Dir2d& Direction() const { return vdir; }

  //! True when parallel within theAngularTolerance and each location lies
  //! within theLinearTolerance of the other line.
  Standard_Boolean IsCoaxial(const gp_Ax2d& theOther, const Standard_Real theAngularTolerance,
                             const Standard_Real theLinearTolerance) const
  {
    const gp_XY aDelta = theOther.loc.XY() - loc.XY();
    return std::fabs(aDelta.Crossed(vdir.XY())) <= theLinearTolerance
        && std::fabs(aDelta.Crossed(theOther.vdir.XY())) <= theLinearTolerance
        && vdir.IsParallel(theOther.vdir, theAngularTolerance);
  }
  Standard_Boolean IsNormal(const gp_Ax2d& theOther, const Standard_Real theAngularTolerance) const
  {
    return vdir.IsNormal(theOther.vdir, theAngularTolerance);
  }
  Standard_Boolean IsOpposite(const gp_Ax2d& theOther, const Standard_Real theAngularTolerance) const
  {
    return vdir.IsOpposite(theOther.vdir, theAngularTolerance);
  }
  Standard_Boolean IsParallel(const gp_Ax2d& theOther, const Standard_Real theAngularTolerance) const
  {
    return vdir.IsParallel(theOther.vdir, theAngularTolerance);
  }
  //! The signed angle between the directions, in (-PI, PI].
  Standard_Real Angle(const gp_Ax2d& theOther) const { return vdir.Angle(theOther.vdir); }

  void Reverse() { vdir.Reverse(); }
  gp_Ax2d Reversed() const { return gp_Ax2d(loc, vdir.Reversed()); }

  void Mirror(const gp_Pnt2d& theP)
  {
    loc.Mirror(theP);
    vdir.Reverse();
  }
  gp_Ax2d Mirrored(const gp_Pnt2d& theP) const { gp_Ax2d aRes(*this); aRes.Mirror(theP); return aRes; }
  void Mirror(const gp_Ax2d& theA)
  {
    loc.Mirror(theA);
    vdir.Mirror(theA.vdir);
  }
  gp_Ax2d Mirrored(const gp_Ax2d& theA) const { gp_Ax2d aRes(*this); aRes.Mirror(theA); return aRes; }
  void Rotate(const gp_Pnt2d& theP, const Standard_Real theAngle)
  {
    loc.Rotate(theP, theAngle);
    vdir.Rotate(theAngle);
  }
  gp_Ax2d Rotated(const gp_Pnt2d& theP, const Standard_Real theAngle) const
  {
    gp_Ax2d aRes(*this);
    aRes.Rotate(theP, theAngle);
    return aRes;
  }
  void Scale(const gp_Pnt2d& theP, const Standard_Real theS)
  {
    loc.Scale(theP, theS);
    if (theS < 0.0)
      vdir.Reverse();
  }
  gp_Ax2d Scaled(const gp_Pnt2d& theP, const Standard_Real theS) const { gp_Ax2d aRes(*this); aRes.Scale(theP, theS); return aRes; }
  void Transform(const gp_Trsf2d& theT)
  {
    loc.Transform(theT);
    vdir.Transform(theT);
  }
  gp_Ax2d Transformed(const gp_Trsf2d& theT) const { gp_Ax2d aRes(*this); aRes.Transform(theT); return aRes; }
  void Translate(const gp_Vec2d& theV) { loc.Translate(theV); }
  gp_Ax2d Translated(const gp_Vec2d& theV) const { gp_Ax2d aRes(*this); aRes.Translate(theV); return aRes; }
  void Translate(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) { loc.Translate(theP1, theP2); }
  gp_Ax2d Translated(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) const
  {
    gp_Ax2d aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  gp_Pnt2d loc;
  gp_Dir2d vdir;
};

#endif
