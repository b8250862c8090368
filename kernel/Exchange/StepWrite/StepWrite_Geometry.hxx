#ifndef StepWrite_Geometry_HeaderFile
#define StepWrite_Geometry_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <StepWrite_Context.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

//! Kernel geometry as STEP entities, in the file unit: every curve and
//! surface the reader takes (rational B-splines as complex instances);
//! geometry without a STEP form is converted to B-spline first. A null
//! result is a fail on the finder of the shape being written.
class StepWrite_Geometry
{
public:
  static quorvane::handle<StepData_Entity> Curve(const quorvane::handle<Geom_Curve>& theCurve, StepWrite_Context& theContext);
  static quorvane::handle<StepData_Entity> Curve2d(const quorvane::handle<Geom2d_Curve>& theCurve, StepWrite_Context& theContext);
  static quorvane::handle<StepData_Entity> Surface(const quorvane::handle<Geom_Surface>& theSurface, StepWrite_Context& theContext);
  static quorvane::handle<StepData_Entity> Placement(const gp_Ax2& thePlacement, StepWrite_Context& theContext);
  //! A cartesian_point, in the file unit.
  static quorvane::handle<StepData_Entity> Point(const gp_Pnt& thePoint, StepWrite_Context& theContext);
  //! An item_defined_transformation between the identity placement and
  //! theTrsf's image of it.
  static quorvane::handle<StepData_Entity> Transformation(const gp_Trsf& theTrsf, StepWrite_Context& theContext);
};

#endif
