// Translations whose bodies come with the STEP translator; until then every
// call says so instead of pretending to work.
#include <StepRead_Geometry.hxx>
#include <StepRead_Pmi.hxx>
#include <StepRead_Tessellation.hxx>
#include <StepRead_Topology.hxx>

#include <Standard_NotImplemented.hxx>

void StepRead_Context::SetUnits(const quorvane::handle<StepData_Entity>&)
{
  throw Standard_NotImplemented("StepRead_Context::SetUnits");
}

quorvane::handle<Geom_Curve> StepRead_Geometry::Curve(const quorvane::handle<StepData_Entity>&, StepRead_Context&)
{
  throw Standard_NotImplemented("StepRead_Geometry::Curve");
}
quorvane::handle<Geom2d_Curve> StepRead_Geometry::Curve2d(const quorvane::handle<StepData_Entity>&, StepRead_Context&)
{
  throw Standard_NotImplemented("StepRead_Geometry::Curve2d");
}
quorvane::handle<Geom_Surface> StepRead_Geometry::Surface(const quorvane::handle<StepData_Entity>&, StepRead_Context&)
{
  throw Standard_NotImplemented("StepRead_Geometry::Surface");
}
Standard_Boolean StepRead_Geometry::Placement(const quorvane::handle<StepData_Entity>&, StepRead_Context&, gp_Ax2&)
{
  throw Standard_NotImplemented("StepRead_Geometry::Placement");
}
Standard_Boolean StepRead_Geometry::Transformation(const quorvane::handle<StepData_Entity>&, StepRead_Context&, gp_Trsf&)
{
  throw Standard_NotImplemented("StepRead_Geometry::Transformation");
}

TopoDS_Shape StepRead_Topology::Shape(const quorvane::handle<StepData_Entity>&, StepRead_Context&)
{
  throw Standard_NotImplemented("StepRead_Topology::Shape");
}

TopoDS_Shape StepRead_Tessellation::Shape(const quorvane::handle<StepData_Entity>&, StepRead_Context&)
{
  throw Standard_NotImplemented("StepRead_Tessellation::Shape");
}

void StepRead_Pmi::Fill(const quorvane::handle<TDocStd_Document>&, StepRead_Context&)
{
  throw Standard_NotImplemented("StepRead_Pmi::Fill");
}
