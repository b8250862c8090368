#ifndef IntAna2d_AnaIntersection_HeaderFile
#define IntAna2d_AnaIntersection_HeaderFile

#include <IntAna2d_IntPoint.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Lin2d.hxx>

//! Intersection points of 2D lines and circles in closed form, with their
//! parameters (ElCLib's: a line's from its location, a circle's in
//! [0, 2 PI)). Parallel lines closer than Precision::Confusion() are
//! identical, as are concentric circles of equal radii; tangent elements
//! give one point. Points come in increasing parameter on the first
//! element. NaN data are not done.
class IntAna2d_AnaIntersection
{
public:
  IntAna2d_AnaIntersection() = default;
  IntAna2d_AnaIntersection(const gp_Lin2d& theL1, const gp_Lin2d& theL2);
  IntAna2d_AnaIntersection(const gp_Circ2d& theC1, const gp_Circ2d& theC2);
  IntAna2d_AnaIntersection(const gp_Lin2d& theL, const gp_Circ2d& theC);

  void Perform(const gp_Lin2d& theL1, const gp_Lin2d& theL2);
  void Perform(const gp_Circ2d& theC1, const gp_Circ2d& theC2);
  void Perform(const gp_Lin2d& theL, const gp_Circ2d& theC);

  Standard_Boolean IsDone() const { return myDone; }
  //! The accessors below raise StdFail_NotDone
  //! "IntAna2d_AnaIntersection::<member>() - not done" when not done.
  //! No point (parallel, identical or apart elements).
  Standard_Boolean IsEmpty() const;
  //! The elements are the same line or circle (no point then).
  Standard_Boolean IdenticalElements() const;
  //! Two distinct parallel lines, or two distinct concentric circles.
  Standard_Boolean ParallelElements() const;
  Standard_Integer NbPoints() const;
  //! Point theIndex (1..NbPoints()); Standard_OutOfRange
  //! "IntAna2d_AnaIntersection::Point() - index out of range".
  const IntAna2d_IntPoint& Point(const Standard_Integer theIndex) const;

private:
  Standard_Boolean myDone = Standard_False;
  Standard_Boolean myIdentical = Standard_False;
  Standard_Boolean myParallel = Standard_False;
  Standard_Integer myNbPoints = 0;
  IntAna2d_IntPoint myPoints[2];
};

#endif
