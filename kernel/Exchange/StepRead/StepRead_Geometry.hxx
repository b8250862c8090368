#ifndef StepRead_Geometry_HeaderFile
#define StepRead_Geometry_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <StepRead_Context.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

//! STEP curves, surfaces and placements as kernel geometry, in working
//! units: points, directions, placements, lines, conics, B-spline curves
//! and surfaces (rational ones as complex instances, knots with their
//! multiplicities), trimmed, composite and offset curves, pcurves,
//! elementary, swept, offset and rectangular trimmed surfaces.
//!
//! A null result is a fail on the entity: zero direction, degree outside
//! 1 to 25, knots, poles or weights not consistent with degree and counts,
//! non-finite values. Nested curves (trimmed of offset of composite ...)
//! are followed with an explicit bound, never by unbounded recursion.
class StepRead_Geometry
{
public:
  static quorvane::handle<Geom_Curve> Curve(const quorvane::handle<StepData_Entity>& theEntity, StepRead_Context& theContext);
  static quorvane::handle<Geom2d_Curve> Curve2d(const quorvane::handle<StepData_Entity>& theEntity, StepRead_Context& theContext);
  static quorvane::handle<Geom_Surface> Surface(const quorvane::handle<StepData_Entity>& theEntity, StepRead_Context& theContext);
  //! An axis2_placement_3d (or 2d); false with a fail when it is none.
  static Standard_Boolean Placement(const quorvane::handle<StepData_Entity>& theEntity, StepRead_Context& theContext,
                                    gp_Ax2& thePlacement);
  //! The move from one placement to another (item_defined_transformation,
  //! cartesian_transformation_operator_3d with its scale).
  static Standard_Boolean Transformation(const quorvane::handle<StepData_Entity>& theEntity,
                                         StepRead_Context& theContext, gp_Trsf& theTrsf);
};

#endif
