#ifndef gp_Ax2d_HeaderFile
#define gp_Ax2d_HeaderFile

#include <gp_TransformOps.pxx>

//! An axis in the plane: a location and a unit direction.
class gp_Ax2d : public gp_TransformOps2d<gp_Ax2d>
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

  void Transform(const gp_Trsf2d& theT)
  {
    loc.Transform(theT);
    vdir.Transform(theT);
  }

private:
  gp_Pnt2d loc;
  gp_Dir2d vdir;
};

#endif
