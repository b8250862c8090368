#ifndef gp_Lin_HeaderFile
#define gp_Lin_HeaderFile

#include <gp_Ax2.hxx>
#include <gp_TransformOps.pxx>

//! An infinite line: a location and a unit direction; parameter u gives
//! Location + u * Direction.
class gp_Lin : public gp_TransformOps<gp_Lin>
{
public:
  //! The Z axis.
  gp_Lin() {}
  gp_Lin(const gp_Ax1& theA1) : pos(theA1) {}
  gp_Lin(const gp_Pnt& theP, const gp_Dir& theV) : pos(theP, theV) {}

  void Reverse() { pos.Reverse(); }
  gp_Lin Reversed() const { return gp_Lin(pos.Reversed()); }
  void SetDirection(const gp_Dir& theV) { pos.SetDirection(theV); }
  void SetLocation(const gp_Pnt& theP) { pos.SetLocation(theP); }
  void SetPosition(const gp_Ax1& theA1) { pos = theA1; }
  const gp_Dir& Direction() const { return pos.Direction(); }
  const gp_Pnt& Location() const { return pos.Location(); }
  const gp_Ax1& Position() const { return pos; }

  //! The angle between the directions, in [0, PI].
  Standard_Real Angle(const gp_Lin& theOther) const { return pos.Direction().Angle(theOther.pos.Direction()); }
  Standard_Boolean Contains(const gp_Pnt& theP, const Standard_Real theLinearTolerance) const
  {
    return Distance(theP) <= theLinearTolerance;
  }
  Standard_Real Distance(const gp_Pnt& theP) const
  {
    return (theP.XYZ() - pos.Location().XYZ()).CrossMagnitude(pos.Direction().XYZ());
  }
  Standard_Real SquareDistance(const gp_Pnt& theP) const
  {
    return (theP.XYZ() - pos.Location().XYZ()).CrossSquareMagnitude(pos.Direction().XYZ());
  }
  //! Shortest distance between the two lines (0 when they intersect).
  Standard_Real Distance(const gp_Lin& theOther) const;
  Standard_Real SquareDistance(const gp_Lin& theOther) const
  {
    const Standard_Real aD = Distance(theOther);
    return aD * aD;
  }
  //! The line through theP perpendicular to this one, directed away from it;
  //! Standard_ConstructionError when theP lies on this line.
  gp_Lin Normal(const gp_Pnt& theP) const
  {
    const gp_Dir aV(theP.XYZ() - pos.Location().XYZ());
    return gp_Lin(theP, pos.Direction().CrossCrossed(aV, pos.Direction()));
  }

  void Transform(const gp_Trsf& theT) { pos.Transform(theT); }

private:
  gp_Ax1 pos;
};

#endif
