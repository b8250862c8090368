#ifndef Geom2dInt_GInter_HeaderFile
#define Geom2dInt_GInter_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <IntAna2d_IntPoint.hxx>

#include <vector>

//! The points where two plane curves of any kind meet, over the parameter
//! ranges of their adaptors. Lines and circles meet in closed form; other
//! pairs are found by subdividing both ranges on bounding boxes and refining
//! each candidate by Newton steps. A tangential touch gives one point; a
//! stretch where the curves coincide gives its two end points. Points come
//! in increasing parameter on the first curve.
//!
//! Not done: a NaN or negative tolerance, a NaN, reversed, empty or
//! unbounded (1e100 or more) range where the pair is not solved in closed
//! form, a curve that is a single point or evaluates to NaN or infinity,
//! and input so large that the search exceeds its caps.
class Geom2dInt_GInter
{
public:
  Geom2dInt_GInter() = default;
  //! theTolConf: distance below which two points are one; theTol: the
  //! distance at which the curves are taken to meet. The larger rules.
  Geom2dInt_GInter(const Adaptor2d_Curve2d& theC1, const Adaptor2d_Curve2d& theC2, const Standard_Real theTolConf,
                   const Standard_Real theTol);

  void Perform(const Adaptor2d_Curve2d& theC1, const Adaptor2d_Curve2d& theC2, const Standard_Real theTolConf,
               const Standard_Real theTol);

  Standard_Boolean IsDone() const { return myDone; }
  //! The accessors below raise StdFail_NotDone
  //! "Geom2dInt_GInter::<member>() - not done" when not done.
  Standard_Boolean IsEmpty() const;
  Standard_Integer NbPoints() const;
  //! Point theIndex (1..NbPoints()); Standard_OutOfRange
  //! "Geom2dInt_GInter::Point() - index out of range".
  const IntAna2d_IntPoint& Point(const Standard_Integer theIndex) const;

private:
  Standard_Boolean myDone = Standard_False;
  std::vector<IntAna2d_IntPoint> myPoints;
};

#endif
