#ifndef StepRead_Tessellation_HeaderFile
#define StepRead_Tessellation_HeaderFile

#include <StepRead_Context.hxx>
#include <TopoDS_Shape.hxx>

//! Tessellated geometry (tessellated_solid, tessellated_shell,
//! triangulated_face, complex_triangulated_face, with their normals) as
//! faces carrying only a triangulation; tessellated curve sets (as edges
//! carrying only a polygon) and geometric sets of both, for graphical PMI. Every index is checked against the
//! coordinate list it refers to; a face with a bad index is a fail on it.
class StepRead_Tessellation
{
public:
  static TopoDS_Shape Shape(const quorvane::handle<StepData_Entity>& theItem, StepRead_Context& theContext);
};

#endif
