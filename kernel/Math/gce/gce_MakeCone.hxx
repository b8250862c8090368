#ifndef gce_MakeCone_HeaderFile
#define gce_MakeCone_HeaderFile

#include <gce_Root.hxx>
#include <gp_Cone.hxx>
#include <gp_Lin.hxx>

//! A cone; not done for a semi-angle outside (0, PI/2) in size
//! (gce_BadAngle), a negative radius (gce_NegativeRadius), coincident points or
//! points on the axis that give no cone.
class gce_MakeCone : public gce_Root
{
public:
  gce_MakeCone(const gp_Ax2& theA2, const Standard_Real theAng, const Standard_Real theRadius);
  //! Coaxial with theCone through thePoint.
  gce_MakeCone(const gp_Cone& theCone, const gp_Pnt& thePoint);
  //! Coaxial with theCone, its reference radius grown by theDist.
  gce_MakeCone(const gp_Cone& theCone, const Standard_Real theDist);
  //! Axis theAxis, through theP1 and theP2: the reference circle passes
  //! through theP1 (location: theP1 projected on the axis), the radius at
  //! theP2 is theP2's distance to the axis.
  gce_MakeCone(const gp_Ax1& theAxis, const gp_Pnt& theP1, const gp_Pnt& theP2);
  gce_MakeCone(const gp_Lin& theAxis, const gp_Pnt& theP1, const gp_Pnt& theP2);
  //! Axis from theP1 to theP2, radius theR1 at theP1 and theR2 at theP2.
  gce_MakeCone(const gp_Pnt& theP1, const gp_Pnt& theP2, const Standard_Real theR1, const Standard_Real theR2);

  //! The result; StdFail_NotDone "gce_MakeCone::Value() - not done" when not done.
  const gp_Cone& Value() const;
  const gp_Cone& Operator() const { return Value(); }
  operator const gp_Cone&() const { return Value(); }

private:
  gp_Cone myCone;
};

#endif
