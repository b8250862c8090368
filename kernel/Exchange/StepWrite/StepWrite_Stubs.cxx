// Translations whose bodies come with the STEP translator; until then every
// call says so instead of pretending to work.
#include <StepWrite_Geometry.hxx>
#include <StepWrite_Topology.hxx>

#include <Standard_NotImplemented.hxx>

StepWrite_Context::StepWrite_Context(const quorvane::handle<StepData_StepModel>& theModel, const STEPControl_Schema theSchema,
                                     const quorvane::handle<Transfer_FinderProcess>& theProcess)
: myModel(theModel), mySchema(theSchema), myProcess(theProcess)
{
  throw Standard_NotImplemented("StepWrite_Context");
}
quorvane::handle<StepData_Entity> StepWrite_Context::NewEntity(const Standard_CString)
{
  throw Standard_NotImplemented("StepWrite_Context::NewEntity");
}
quorvane::handle<StepData_Entity> StepWrite_Context::Shared(const Standard_Transient*) const
{
  throw Standard_NotImplemented("StepWrite_Context::Shared");
}
void StepWrite_Context::SetShared(const Standard_Transient*, const quorvane::handle<StepData_Entity>&)
{
  throw Standard_NotImplemented("StepWrite_Context::SetShared");
}
quorvane::handle<StepData_Entity> StepWrite_Context::RepresentationContext(const Standard_Real)
{
  throw Standard_NotImplemented("StepWrite_Context::RepresentationContext");
}

quorvane::handle<StepData_Entity> StepWrite_Geometry::Curve(const quorvane::handle<Geom_Curve>&, StepWrite_Context&)
{
  throw Standard_NotImplemented("StepWrite_Geometry::Curve");
}
quorvane::handle<StepData_Entity> StepWrite_Geometry::Curve2d(const quorvane::handle<Geom2d_Curve>&, StepWrite_Context&)
{
  throw Standard_NotImplemented("StepWrite_Geometry::Curve2d");
}
quorvane::handle<StepData_Entity> StepWrite_Geometry::Surface(const quorvane::handle<Geom_Surface>&, StepWrite_Context&)
{
  throw Standard_NotImplemented("StepWrite_Geometry::Surface");
}
quorvane::handle<StepData_Entity> StepWrite_Geometry::Placement(const gp_Ax2&, StepWrite_Context&)
{
  throw Standard_NotImplemented("StepWrite_Geometry::Placement");
}
quorvane::handle<StepData_Entity> StepWrite_Geometry::Transformation(const gp_Trsf&, StepWrite_Context&)
{
  throw Standard_NotImplemented("StepWrite_Geometry::Transformation");
}

Standard_Boolean StepWrite_Topology::Accepts(const TopoDS_Shape&, const STEPControl_StepModelType)
{
  throw Standard_NotImplemented("StepWrite_Topology::Accepts");
}
quorvane::handle<StepData_Entity> StepWrite_Topology::Representation(const TopoDS_Shape&, const STEPControl_StepModelType,
                                                                     StepWrite_Context&)
{
  throw Standard_NotImplemented("StepWrite_Topology::Representation");
}
