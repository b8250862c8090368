#ifndef gce_MakeLin_HeaderFile
#define gce_MakeLin_HeaderFile

#include <gce_Root.hxx>
#include <gp_Lin.hxx>

//! A line; not done (gce_ConfusedPoints) through two points closer than
//! gp::Resolution().
class gce_MakeLin : public gce_Root
{
public:
  explicit gce_MakeLin(const gp_Ax1& theA1);
  gce_MakeLin(const gp_Pnt& theP, const gp_Dir& theV);
  //! Through theP1 (its location) towards theP2.
  gce_MakeLin(const gp_Pnt& theP1, const gp_Pnt& theP2);
  //! Parallel to theLin through thePoint.
  gce_MakeLin(const gp_Lin& theLin, const gp_Pnt& thePoint);

  //! The result; StdFail_NotDone "gce_MakeLin::Value() - not done" when not done.
  const gp_Lin& Value() const;
  const gp_Lin& Operator() const { return Value(); }
  operator const gp_Lin&() const { return Value(); }

private:
  gp_Lin myLin;
};

#endif
