// Translations whose bodies come with the STEP translator; until then every
// call says so instead of pretending to work.
#include <StepRead_Assembly.hxx>
#include <StepRead_ExternalFiles.hxx>
#include <StepRead_Geometry.hxx>
#include <StepRead_Pmi.hxx>
#include <StepRead_Properties.hxx>
#include <StepRead_Styles.hxx>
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

Standard_Boolean StepRead_Assembly::Fill(const quorvane::handle<TDocStd_Document>&, StepRead_Context&)
{
  throw Standard_NotImplemented("StepRead_Assembly::Fill");
}

void StepRead_Styles::Fill(const quorvane::handle<TDocStd_Document>&, StepRead_Context&)
{
  throw Standard_NotImplemented("StepRead_Styles::Fill");
}

void StepRead_Properties::Fill(const quorvane::handle<TDocStd_Document>&, StepRead_Context&)
{
  throw Standard_NotImplemented("StepRead_Properties::Fill");
}

void StepRead_Pmi::Fill(const quorvane::handle<TDocStd_Document>&, StepRead_Context&)
{
  throw Standard_NotImplemented("StepRead_Pmi::Fill");
}

StepRead_ExternalFiles::StepRead_ExternalFiles(const TCollection_AsciiString& theFolder, std::set<std::string>& theSeen,
                                               const Standard_Integer theDepth)
: myFolder(theFolder), mySeen(&theSeen), myDepth(theDepth)
{
}
quorvane::handle<StepData_StepModel> StepRead_ExternalFiles::Load(const TCollection_AsciiString&,
                                                                  const quorvane::handle<Standard_Transient>&,
                                                                  StepRead_Context&)
{
  throw Standard_NotImplemented("StepRead_ExternalFiles::Load");
}
