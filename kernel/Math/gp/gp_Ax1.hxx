#ifndef gp_Ax1_HeaderFile
#define gp_Ax1_HeaderFile

#include <gp_Pnt.hxx>
#include <gp_Dir.hxx>

class gp_Ax2;
class gp_Trsf;
class gp_Vec;

//! An axis: a location point and a unit direction.
class gp_Ax1
{
public:
  //! The Z axis through the origin.
  gp_Ax1() : vdir(0.0, 0.0, 1.0) {}
  gp_Ax1(const gp_Pnt& theP, const gp_Dir& theV) : loc(theP), vdir(theV) {}

  void SetDirection(const gp_Dir& theV) { vdir = theV; }
  void SetLocation(const gp_Pnt& theP) { loc = theP; }
  const gp_Dir& Direction() const { return vdir; }
  const gp_Pnt& Location() const { return loc; }

  //! True when the axes are parallel within theAngularTolerance and each
  //! location lies within theLinearTolerance of the other axis.
  Standard_Boolean IsCoaxial(const gp_Ax1& theOther, const Standard_Real theAngularTolerance,
                             const Standard_Real theLinearTolerance) const;
  Standard_Boolean IsNormal(const gp_Ax1& theOther, const Standard_Real theAngularTolerance) const
  {
    return vdir.IsNormal(theOther.vdir, theAngularTolerance);
  }
  Standard_Boolean IsOpposite(const gp_Ax1& theOther, const Standard_Real theAngularTolerance) const
  {
    return vdir.IsOpposite(theOther.vdir, theAngularTolerance);
  }
  Standard_Boolean IsParallel(const gp_Ax1& theOther, const Standard_Real theAngularTolerance) const
  {
    return vdir.IsParallel(theOther.vdir, theAngularTolerance);
  }
  //! The angle between the directions, in [0, PI].
  Standard_Real Angle(const gp_Ax1& theOther) const { return vdir.Angle(theOther.vdir); }

  void Reverse() { vdir.Reverse(); }
  gp_Ax1 Reversed() const { return gp_Ax1(loc, vdir.Reversed()); }

  void Mirror(const gp_Pnt& theP);
  gp_Ax1 Mirrored(const gp_Pnt& theP) const { gp_Ax1 aRes(*this); aRes.Mirror(theP); return aRes; }
  void Mirror(const gp_Ax1& theA1);
  gp_Ax1 Mirrored(const gp_Ax1& theA1) const { gp_Ax1 aRes(*this); aRes.Mirror(theA1); return aRes; }
  void Mirror(const gp_Ax2& theA2);
  gp_Ax1 Mirrored(const gp_Ax2& theA2) const { gp_Ax1 aRes(*this); aRes.Mirror(theA2); return aRes; }
  void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  gp_Ax1 Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
  {
    gp_Ax1 aRes(*this);
    aRes.Rotate(theA1, theAngle);
    return aRes;
  }
  //! Scales the location; a negative ratio reverses the direction.
  void Scale(const gp_Pnt& theP, const Standard_Real theS)
  {
    loc.Scale(theP, theS);
    if (theS < 0.0)
      vdir.Reverse();
  }
  gp_Ax1 Scaled(const gp_Pnt& theP, const Standard_Real theS) const { gp_Ax1 aRes(*this); aRes.Scale(theP, theS); return aRes; }
  void Transform(const gp_Trsf& theT)
  {
    loc.Transform(theT);
    vdir.Transform(theT);
  }
  gp_Ax1 Transformed(const gp_Trsf& theT) const { gp_Ax1 aRes(*this); aRes.Transform(theT); return aRes; }
  void Translate(const gp_Vec& theV) { loc.Translate(theV); }
  gp_Ax1 Translated(const gp_Vec& theV) const { gp_Ax1 aRes(*this); aRes.Translate(theV); return aRes; }
  void Translate(const gp_Pnt& theP1, const gp_Pnt& theP2) { loc.Translate(theP1, theP2); }
  gp_Ax1 Translated(const gp_Pnt& theP1, const gp_Pnt& theP2) const
  {
    gp_Ax1 aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

  void DumpJson(Standard_OStream& theStream) const;

private:
  gp_Pnt loc;
  gp_Dir vdir;
};

#endif
