#ifndef gp_Lin2d_HeaderFile
#define gp_Lin2d_HeaderFile

#include <gp_Ax2d.hxx>
#include <gp_TransformOps.pxx>

//! An infinite line of the plane: a location and a unit direction.
class gp_Lin2d : public gp_TransformOps2d<gp_Lin2d>
{
public:
  //! The X axis.
  gp_Lin2d() {}
  gp_Lin2d(const gp_Ax2d& theA) : pos(theA) {}
  gp_Lin2d(const gp_Pnt2d& theP, const gp_Dir2d& theV) : pos(theP, theV) {}
  //! The line theA x + theB y + theC = 0, directed along (-theB, theA), located
  //! at its point nearest the origin. Standard_ConstructionError when (theA, theB) is null.
  gp_Lin2d(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC)
  {
    const Standard_Real aNorm2 = theA * theA + theB * theB;
    if (!(aNorm2 > gp::Resolution()))
      throw Standard_ConstructionError("gp_Lin2d() - null normal");
    pos = gp_Ax2d(gp_Pnt2d(-theA * theC / aNorm2, -theB * theC / aNorm2), gp_Dir2d(-theB, theA));
  }

  void Reverse() { pos.Reverse(); }
  gp_Lin2d Reversed() const { return gp_Lin2d(pos.Reversed()); }
  void SetDirection(const gp_Dir2d& theV) { pos.SetDirection(theV); }
  void SetLocation(const gp_Pnt2d& theP) { pos.SetLocation(theP); }
  void SetPosition(const gp_Ax2d& theA) { pos = theA; }
  //! The normalised equation theA x + theB y + theC = 0, (theA, theB) the direction turned by -PI/2.
  void Coefficients(Standard_Real& theA, Standard_Real& theB, Standard_Real& theC) const
  {
    theA = pos.Direction().Y();
    theB = -pos.Direction().X();
    theC = -(theA * pos.Location().X() + theB * pos.Location().Y());
  }
  const gp_Dir2d& Direction() const { return pos.Direction(); }
  const gp_Pnt2d& Location() const { return pos.Location(); }
  const gp_Ax2d& Position() const { return pos; }

  //! The signed angle between the directions, in (-PI, PI].
  Standard_Real Angle(const gp_Lin2d& theOther) const { return pos.Direction().Angle(theOther.pos.Direction()); }
  Standard_Boolean Contains(const gp_Pnt2d& theP, const Standard_Real theLinearTolerance) const
  {
    return Distance(theP) <= theLinearTolerance;
  }
  Standard_Real Distance(const gp_Pnt2d& theP) const
  {
    return std::fabs((theP.XY() - pos.Location().XY()).Crossed(pos.Direction().XY()));
  }
  Standard_Real SquareDistance(const gp_Pnt2d& theP) const
  {
    const Standard_Real aD = Distance(theP);
    return aD * aD;
  }
  //! 0 unless the lines are parallel.
  Standard_Real Distance(const gp_Lin2d& theOther) const
  {
    if (!pos.IsParallel(theOther.pos, gp::Resolution()))
      return 0.0;
    return theOther.Distance(pos.Location());
  }
  Standard_Real SquareDistance(const gp_Lin2d& theOther) const
  {
    const Standard_Real aD = Distance(theOther);
    return aD * aD;
  }
  //! The line through theP perpendicular to this one (its direction turned by +PI/2).
  gp_Lin2d Normal(const gp_Pnt2d& theP) const
  {
    return gp_Lin2d(theP, gp_Dir2d(-pos.Direction().Y(), pos.Direction().X()));
  }

  void Transform(const gp_Trsf2d& theT) { pos.Transform(theT); }

private:
  gp_Ax2d pos;
};

#endif
