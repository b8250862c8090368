#ifndef ShapeUpgrade_SplitSurfaceContinuity_HeaderFile
#define ShapeUpgrade_SplitSurfaceContinuity_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Geom_Surface.hxx>
#include <ShapeExtend_CompositeSurface.hxx>
#include <ShapeExtend_Status.hxx>

//! Splits a B-spline surface at the knots where its continuity is below the
//! criterion, after trying to raise it there (knot removal within the
//! tolerance). Status: OK nothing to do, DONE1 the surface was split or
//! made smoother (ResSurfaces holds the patches, possibly one), FAIL1 it
//! could not be analysed (null, not finite).
class ShapeUpgrade_SplitSurfaceContinuity : public Standard_Transient
{
  QRV_DEFINE_RTTI(ShapeUpgrade_SplitSurfaceContinuity, Standard_Transient)
public:
  ShapeUpgrade_SplitSurfaceContinuity();

  //! C0 to C3; others are taken as C1. Default C1.
  void SetCriterion(const GeomAbs_Shape theCriterion);
  //! The deviation allowed when raising the continuity at a knot.
  void SetTolerance(const Standard_Real theTol);
  void Init(const quorvane::handle<Geom_Surface>& theSurface);
  //! Analyses the surface; with theSegment builds the patches.
  void Perform(const Standard_Boolean theSegment = Standard_True);
  Standard_Boolean Status(const ShapeExtend_Status theStatus) const;
  //! The patches of the last Perform (null before).
  const quorvane::handle<ShapeExtend_CompositeSurface>& ResSurfaces() const { return myResult; }

private:
  quorvane::handle<Geom_Surface> mySurface;
  GeomAbs_Shape myCriterion = GeomAbs_C1;
  Standard_Real myTolerance = 1.0e-7;
  Standard_Integer myStatus = 0;
  quorvane::handle<ShapeExtend_CompositeSurface> myResult;
};

#endif
