#ifndef gp_Ax1_HeaderFile
#define gp_Ax1_HeaderFile

#include <gp_TransformOps.pxx>

//! An axis: a location point and a unit direction.
class gp_Ax1 : public gp_TransformOps<gp_Ax1>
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

  //! Moves the location; a negative transformation reverses the direction.
  void Transform(const gp_Trsf& theT)
  {
    loc.Transform(theT);
    vdir.Transform(theT);
  }

  void DumpJson(Standard_OStream& theStream) const;

private:
  gp_Pnt loc;
  gp_Dir vdir;
};

#endif
