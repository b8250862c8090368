#ifndef gp_Ax3_HeaderFile
#define gp_Ax3_HeaderFile

#include <gp_Ax2.hxx>

//! A coordinate system that may be right-handed ("direct") or left-handed:
//! a location, a main direction and X and Y directions, all orthogonal.
class gp_Ax3 : public gp_TransformOps<gp_Ax3>
{
public:
  //! The absolute system: origin, Z, X, Y.
  gp_Ax3() : vydir(0.0, 1.0, 0.0) {}
  //! The right-handed system of theA.
  gp_Ax3(const gp_Ax2& theA) : axis(theA.Axis()), vydir(theA.YDirection()), vxdir(theA.XDirection()) {}
  //! Right-handed system at theP with main direction theN and X direction
  //! theVx made perpendicular to theN; Standard_ConstructionError when parallel.
  gp_Ax3(const gp_Pnt& theP, const gp_Dir& theN, const gp_Dir& theVx) : axis(theP, theN)
  {
    gp_Dir aX = theN;
    aX.CrossCross(theVx, theN);
    vxdir = aX;
    vydir = theN;
    vydir.Cross(vxdir);
  }
  //! Right-handed system at theP with main direction theV; the X direction is
  //! chosen as for gp_Ax2(theP, theV).
  gp_Ax3(const gp_Pnt& theP, const gp_Dir& theV)
  {
    const gp_Ax2 anAx2(theP, theV);
    axis = anAx2.Axis();
    vxdir = anAx2.XDirection();
    vydir = anAx2.YDirection();
  }

  //! Reverses the X direction (the handedness changes).
  void XReverse() { vxdir.Reverse(); }
  void YReverse() { vydir.Reverse(); }
  void ZReverse() { axis.Reverse(); }

  void SetAxis(const gp_Ax1& theA1)
  {
    SetDirection(theA1.Direction());
    axis.SetLocation(theA1.Location());
  }
  //! Changes the main direction, keeping the X direction as close as possible
  //! and the handedness.
  void SetDirection(const gp_Dir& theV);
  void SetLocation(const gp_Pnt& theP) { axis.SetLocation(theP); }
  //! The X direction becomes the part of theVx perpendicular to the main
  //! direction, keeping the handedness; Standard_ConstructionError when parallel.
  void SetXDirection(const gp_Dir& theVx);
  //! The Y direction becomes the part of theVy perpendicular to the main
  //! direction, keeping the handedness; Standard_ConstructionError when parallel.
  void SetYDirection(const gp_Dir& theVy);

  Standard_Real Angle(const gp_Ax3& theOther) const { return axis.Angle(theOther.axis); }
  const gp_Ax1& Axis() const { return axis; }
  //! The right-handed system with this location and X direction; the main
  //! direction is reversed when this system is left-handed.
  gp_Ax2 Ax2() const
  {
    gp_Dir aZ = axis.Direction();
    if (!Direct())
      aZ.Reverse();
    return gp_Ax2(axis.Location(), aZ, vxdir);
  }
  const gp_Dir& Direction() const { return axis.Direction(); }
  const gp_Pnt& Location() const { return axis.Location(); }
  const gp_Dir& XDirection() const { return vxdir; }
  const gp_Dir& YDirection() const { return vydir; }
  //! True when right-handed: (X ^ Y) . main direction > 0.
  Standard_Boolean Direct() const { return vxdir.Crossed(vydir).Dot(axis.Direction()) > 0.0; }

  Standard_Boolean IsCoplanar(const gp_Ax3& theOther, const Standard_Real theLinearTolerance,
                              const Standard_Real theAngularTolerance) const;
  Standard_Boolean IsCoplanar(const gp_Ax1& theA1, const Standard_Real theLinearTolerance,
                              const Standard_Real theAngularTolerance) const;

  //! Applies to the three directions, so a negative transformation changes the handedness.
  void Transform(const gp_Trsf& theT);

  void DumpJson(Standard_OStream& theStream) const;

private:
  //! The Y direction from the main and X directions, for the given handedness.
  void setYFromX(const Standard_Boolean theIsDirect);

  gp_Ax1 axis;
  gp_Dir vydir;
  gp_Dir vxdir;
};

#endif
