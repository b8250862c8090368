#ifndef gce_MakePln_HeaderFile
#define gce_MakePln_HeaderFile

#include <gce_Root.hxx>
#include <gp_Pln.hxx>

//! A plane; not done for aligned or coincident points (gce_ColinearPoints,
//! gce_ConfusedPoints) or a null normal (gce_BadEquation).
class gce_MakePln : public gce_Root
{
public:
  explicit gce_MakePln(const gp_Ax2& theA2);
  //! Through theP, normal theV.
  gce_MakePln(const gp_Pnt& theP, const gp_Dir& theV);
  //! A x + B y + C z + D = 0.
  gce_MakePln(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC, const Standard_Real theD);
  //! Through the three points: location theP1, normal (theP2 - theP1) ^ (theP3 - theP1)
  //! normalised, X direction towards theP2.
  gce_MakePln(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3);
  //! Through theP1, normal from theP1 towards theP2.
  gce_MakePln(const gp_Pnt& theP1, const gp_Pnt& theP2);
  //! Parallel to thePln through thePoint.
  gce_MakePln(const gp_Pln& thePln, const gp_Pnt& thePoint);
  //! Parallel to thePln at signed distance theDist along its normal.
  gce_MakePln(const gp_Pln& thePln, const Standard_Real theDist);
  //! Through theAxis's location, normal its direction.
  explicit gce_MakePln(const gp_Ax1& theAxis);

  //! The result; StdFail_NotDone "gce_MakePln::Value() - not done" when not done.
  const gp_Pln& Value() const;
  const gp_Pln& Operator() const { return Value(); }
  operator const gp_Pln&() const { return Value(); }

private:
  gp_Pln myPln;
};

#endif
