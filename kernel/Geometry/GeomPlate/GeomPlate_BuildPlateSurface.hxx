#ifndef GeomPlate_BuildPlateSurface_HeaderFile
#define GeomPlate_BuildPlateSurface_HeaderFile

#include <GeomPlate_CurveConstraint.hxx>
#include <GeomPlate_PointConstraint.hxx>
#include <GeomPlate_Surface.hxx>
#include <NCollection_Sequence.hxx>
#include <TColgp_SequenceOfXY.hxx>
#include <TColgp_SequenceOfXYZ.hxx>

#include <vector>

//! A plate surface through curve and point constraints: the surface of
//! least bending energy that passes through the constraints' points and,
//! for those of order 1, is tangent there to their surfaces.
//!
//! The constraints' points are placed on their mean plane (least squares):
//! a point's parameters are its coordinates in that plane, and the plate is
//! the height over that plane of degree min(Degree, 2) that fits the points
//! and their tangent planes best, plus a correction (GeomPlate_Surface) that
//! minimises the energy of order Degree (its derivatives of that order;
//! kept within 3..5, see the source). Each curve is taken at
//! max(its NbPoints, NbPtsOnCur) points, in the middles of even steps of its
//! range; after each solution the plate is measured at the ends of those
//! steps, and a curve it misses (by more than its TolDist, or its TolAng
//! from the tangent planes) gets twice its points, at most NbIter times.
//! G0Error and G1Error are the largest misses at those measuring points.
//! The plate is done when its system is solved, whatever its errors: they
//! are reported, for the approximation's criterion.
//!
//! Not done, rather than run long or wrong: no constraint or more than
//! 1,000; Degree outside 1..25, NbPtsOnCur outside 1..1,000, NbIter outside
//! 0..100, a tolerance negative or not finite; a constraint of an order
//! other than 0 or 1, an order-1 curve that lies on no surface (not an
//! Adaptor3d_HCurveOnSurface), an order-1 point without a tangent plane; a
//! null curve, a range that is not finite or is empty, a curve of no
//! length (1e-7 or less); a point that is not finite; constraints whose
//! points all lie on a line; a system that cannot be solved. At most
//! 2,000 conditions are solved for: refinement stops before.
//! Tol2d, Tol3d, TolCurv and Anisotropie are kept for the interface: the
//! plate has no parameter curves and no curvature conditions, and is
//! isotropic.
class GeomPlate_BuildPlateSurface
{
public:
  GeomPlate_BuildPlateSurface(Standard_Integer theDegree = 3, Standard_Integer theNbPtsOnCur = 10,
                              Standard_Integer theNbIter = 3, Standard_Real theTol2d = 0.00001,
                              Standard_Real theTol3d = 0.0001, Standard_Real theTolAng = 0.01,
                              Standard_Real theTolCurv = 0.1, Standard_Boolean theAnisotropie = Standard_False);

  void Add(const quorvane::handle<GeomPlate_CurveConstraint>& theConstraint);
  void Add(const quorvane::handle<GeomPlate_PointConstraint>& theConstraint);
  Standard_Integer NbCurveConstraints() const { return myCurves.Length(); }
  Standard_Integer NbPointConstraints() const { return myPoints.Length(); }

  void Perform();
  Standard_Boolean IsDone() const { return !mySurface.IsNull(); }

  //! The plate surface; null when not done.
  const quorvane::handle<GeomPlate_Surface>& Surface() const { return mySurface; }
  Standard_Real G0Error() const { return myG0Error; }
  Standard_Real G1Error() const { return myG1Error; }

  //! The parameters of theNbPts points of every curve constraint (evenly
  //! over its range, ends included), then of every point constraint, in the
  //! order added. Nothing when not done.
  void Disc2dContour(Standard_Integer theNbPts, TColgp_SequenceOfXY& theSeq2d) const;
  //! The same points (theOrder 0), or the unit normals of their tangent
  //! planes (theOrder 1; a zero vector where a constraint has none).
  void Disc3dContour(Standard_Integer theNbPts, Standard_Integer theOrder, TColgp_SequenceOfXYZ& theSeq3d) const;

private:
  //! The parameters of a point of the constraints on the mean plane.
  gp_XY parameters(const gp_Pnt& thePoint) const;
  //! The parameters along curve theIndex (1-based) of theNbPts contour points.
  std::vector<double> contourParameters(Standard_Integer theIndex, Standard_Integer theNbPts) const;
  bool isValid() const;
  bool placePlane();
  bool solve(const std::vector<int>& theCounts);
  //! The largest misses of the plate on curve theIndex, measured at the
  //! ends of its theCount steps.
  void errors(Standard_Integer theIndex, int theCount, double& theG0, double& theG1) const;

  Standard_Integer myDegree;
  Standard_Integer myNbPtsOnCur;
  Standard_Integer myNbIter;
  Standard_Real myTolerances[4];
  NCollection_Sequence<quorvane::handle<GeomPlate_CurveConstraint>> myCurves;
  NCollection_Sequence<quorvane::handle<GeomPlate_PointConstraint>> myPoints;

  gp_Pnt myOrigin;
  gp_XYZ myX;
  gp_XYZ myY;
  double myScale = 1.0;
  quorvane::handle<GeomPlate_Surface> mySurface;
  Standard_Real myG0Error = 0.0;
  Standard_Real myG1Error = 0.0;
};

#endif
