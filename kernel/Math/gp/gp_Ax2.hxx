#ifndef gp_Ax2_HeaderFile
#define gp_Ax2_HeaderFile

#include <gp_Ax1.hxx>

//! A right-handed coordinate system: a location, a main direction (Z) and
//! X and Y directions, with X ^ Y = main direction.
class gp_Ax2 : public gp_TransformOps<gp_Ax2>
{
public:
  //! The absolute system: origin, Z, X, Y.
  gp_Ax2() : vydir(0.0, 1.0, 0.0) {}
  //! The system at theP with main direction theN and X direction theVx made
  //! perpendicular to theN (theN ^ (theVx ^ theN)). Standard_ConstructionError
  //! when theVx is parallel to theN.
  gp_Ax2(const gp_Pnt& theP, const gp_Dir& theN, const gp_Dir& theVx) : axis(theP, theN)
  {
    setXFrom(theVx);
  }
  //! The system at theP with main direction theV; the X direction is chosen:
  //! the smallest coordinate of theV is zeroed and the other two swapped, one
  //! of them negated, which gives a vector perpendicular to theV.
  gp_Ax2(const gp_Pnt& theP, const gp_Dir& theV);

  //! Moves the location and the main direction to theA1's, as SetDirection does.
  void SetAxis(const gp_Ax1& theA1)
  {
    SetDirection(theA1.Direction());
    axis.SetLocation(theA1.Location());
  }
  //! Changes the main direction, keeping the X direction as close as possible:
  //! it becomes the part of the old X direction perpendicular to theV. When theV
  //! is parallel to the old X direction, the axes are permuted instead.
  void SetDirection(const gp_Dir& theV);
  void SetLocation(const gp_Pnt& theP) { axis.SetLocation(theP); }
  //! The X direction becomes the part of theVx perpendicular to the main
  //! direction; Standard_ConstructionError when they are parallel.
  void SetXDirection(const gp_Dir& theVx) { setXFrom(theVx); }
  //! The Y direction becomes the part of theVy perpendicular to the main
  //! direction; Standard_ConstructionError when they are parallel.
  void SetYDirection(const gp_Dir& theVy)
  {
    gp_Dir aX = theVy;
    aX.Cross(axis.Direction());
    vxdir = aX;
    vydir = axis.Direction();
    vydir.Cross(vxdir);
  }

  //! The angle between the main directions, in [0, PI].
  Standard_Real Angle(const gp_Ax2& theOther) const { return axis.Angle(theOther.axis); }
  const gp_Ax1& Axis() const { return axis; }
  const gp_Dir& Direction() const { return axis.Direction(); }
  const gp_Pnt& Location() const { return axis.Location(); }
  const gp_Dir& XDirection() const { return vxdir; }
  const gp_Dir& YDirection() const { return vydir; }

  //! True when the XY planes coincide within the tolerances.
  Standard_Boolean IsCoplanar(const gp_Ax2& theOther, const Standard_Real theLinearTolerance,
                              const Standard_Real theAngularTolerance) const;
  //! True when theA1 lies in the XY plane within the tolerances.
  Standard_Boolean IsCoplanar(const gp_Ax1& theA1, const Standard_Real theLinearTolerance,
                              const Standard_Real theAngularTolerance) const;

  //! Keeps the system right-handed: the X and Y directions are transformed
  //! and the main direction is X ^ Y (so a point mirror keeps it).
  void Transform(const gp_Trsf& theT);

  void DumpJson(Standard_OStream& theStream) const;

private:
  void setXFrom(const gp_Dir& theVx)
  {
    gp_Dir aX = axis.Direction();
    aX.CrossCross(theVx, axis.Direction());
    vxdir = aX;
    vydir = axis.Direction();
    vydir.Cross(vxdir);
  }

  gp_Ax1 axis;
  gp_Dir vydir;
  gp_Dir vxdir;
};

#endif
