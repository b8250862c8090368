#ifndef gce_MakeLin2d_HeaderFile
#define gce_MakeLin2d_HeaderFile

#include <gce_Root.hxx>
#include <gp_Lin2d.hxx>

//! A line of the plane; not done (gce_ConfusedPoints, gce_NullAxis) for
//! coincident points or a null (A, B).
class gce_MakeLin2d : public gce_Root
{
public:
  explicit gce_MakeLin2d(const gp_Ax2d& theA);
  gce_MakeLin2d(const gp_Pnt2d& theP, const gp_Dir2d& theV);
  //! A x + B y + C = 0, located and directed as gp_Lin2d(A, B, C).
  gce_MakeLin2d(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC);
  //! Through theP1 (its location) towards theP2.
  gce_MakeLin2d(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2);
  //! Parallel to theLin at signed distance theDist (positive to its left).
  gce_MakeLin2d(const gp_Lin2d& theLin, const Standard_Real theDist);
  //! Parallel to theLin through thePoint.
  gce_MakeLin2d(const gp_Lin2d& theLin, const gp_Pnt2d& thePoint);

  //! The result; StdFail_NotDone "gce_MakeLin2d::Value() - not done" when not done.
  const gp_Lin2d& Value() const;
  const gp_Lin2d& Operator() const { return Value(); }
  operator const gp_Lin2d&() const { return Value(); }

private:
  gp_Lin2d myLin;
};

#endif
