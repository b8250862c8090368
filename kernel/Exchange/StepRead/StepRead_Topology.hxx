#ifndef StepRead_Topology_HeaderFile
#define StepRead_Topology_HeaderFile

#include <StepRead_Context.hxx>
#include <TopoDS_Shape.hxx>

//! The shape items of representations as B-Rep: vertices, edges (with the
//! pcurves of surface curves, or made by the healing's pcurve completion,
//! "read.surfacecurve.mode" choosing the curve to trust), loops, faces,
//! shells, manifold_solid_brep, brep_with_voids, faceted_brep,
//! shell_based_surface_model, geometric curve sets and mapped items.
//! Tessellated items go through StepRead_Tessellation.
//!
//! An item that cannot be built is a fail on it and gives a null shape;
//! its siblings are still built. Shared sub-items (an edge used by two
//! faces) are built once, so closed shells use their edges twice.
//!
//! Outside a job of the thread pool, the surfaces, edge curves and pcurve
//! projections of a shell's faces are made on the pool first; the result,
//! its messages and the questions to the user are those of one thread.
class StepRead_Topology
{
public:
  static TopoDS_Shape Shape(const quorvane::handle<StepData_Entity>& theItem, StepRead_Context& theContext);

  //! Faces of shells whose surfaces were made ahead on the thread pool (the
  //! shell's faces then built in file order, as on one thread), since the
  //! process started.
  static int NbFacesMadeAhead();
};

#endif
