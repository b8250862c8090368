#ifndef gp_Ax22d_HeaderFile
#define gp_Ax22d_HeaderFile

#include <gp_Ax2d.hxx>

//! A coordinate system of the plane: a location and two perpendicular unit
//! directions, direct (Y = X turned by +PI/2) or indirect.
class gp_Ax22d : public gp_TransformOps2d<gp_Ax22d>
{
public:
  //! The absolute system.
  gp_Ax22d() : vydir(0.0, 1.0) {}
  //! X direction theVx; the Y direction is perpendicular to it on the side of
  //! theVy. Standard_ConstructionError when theVx and theVy are parallel.
  gp_Ax22d(const gp_Pnt2d& theP, const gp_Dir2d& theVx, const gp_Dir2d& theVy) : point(theP), vxdir(theVx)
  {
    const Standard_Real aCross = theVx.Crossed(theVy);
    if (std::fabs(aCross) <= gp::Resolution())
      throw Standard_ConstructionError("gp_Ax22d() - X and Y directions are parallel");
    vydir = perpendicular(theVx, aCross > 0.0);
  }
  //! X direction theV; direct when theIsSense is true.
  gp_Ax22d(const gp_Pnt2d& theP, const gp_Dir2d& theV, const Standard_Boolean theIsSense = Standard_True)
  : point(theP), vydir(perpendicular(theV, theIsSense)), vxdir(theV) {}
  //! The system whose X axis is theA; direct when theIsSense is true.
  gp_Ax22d(const gp_Ax2d& theA, const Standard_Boolean theIsSense = Standard_True)
  : point(theA.Location()), vydir(perpendicular(theA.Direction(), theIsSense)), vxdir(theA.Direction()) {}

  void SetAxis(const gp_Ax22d& theA1) { *this = theA1; }
  //! Turns the system so that its X axis is theA1, keeping the sense.
  void SetXAxis(const gp_Ax2d& theA1)
  {
    const Standard_Boolean isDirect = IsDirect();
    point = theA1.Location();
    vxdir = theA1.Direction();
    vydir = perpendicular(vxdir, isDirect);
  }
  //! Turns the system so that its Y axis is theA1, keeping the sense.
  void SetYAxis(const gp_Ax2d& theA1)
  {
    const Standard_Boolean isDirect = IsDirect();
    point = theA1.Location();
    vydir = theA1.Direction();
    vxdir = perpendicular(vydir, !isDirect);
  }
  void SetLocation(const gp_Pnt2d& theP) { point = theP; }
  void SetXDirection(const gp_Dir2d& theVx)
  {
    const Standard_Boolean isDirect = IsDirect();
    vxdir = theVx;
    vydir = perpendicular(vxdir, isDirect);
  }
  void SetYDirection(const gp_Dir2d& theVy)
  {
    const Standard_Boolean isDirect = IsDirect();
    vydir = theVy;
    vxdir = perpendicular(vydir, !isDirect);
  }

  gp_Ax2d XAxis() const { return gp_Ax2d(point, vxdir); }
  gp_Ax2d YAxis() const { return gp_Ax2d(point, vydir); }
  const gp_Pnt2d& Location() const { return point; }
  const gp_Dir2d& XDirection() const { return vxdir; }
  const gp_Dir2d& YDirection() const { return vydir; }
  //! True when Y is X turned by +PI/2.
  Standard_Boolean IsDirect() const { return vxdir.Crossed(vydir) > 0.0; }

  void Transform(const gp_Trsf2d& theT)
  {
    point.Transform(theT);
    vxdir.Transform(theT);
    vydir.Transform(theT);
  }

private:
  //! theV turned by +PI/2 (theIsDirect) or -PI/2.
  static gp_Dir2d perpendicular(const gp_Dir2d& theV, const Standard_Boolean theIsDirect)
  {
    return theIsDirect ? gp_Dir2d(-theV.Y(), theV.X()) : gp_Dir2d(theV.Y(), -theV.X());
  }

  gp_Pnt2d point;
  gp_Dir2d vydir;
  gp_Dir2d vxdir;
};

#endif
