// Translations whose bodies come with the STEP translator; until then every
// call says so instead of pretending to work.
#include <StepRead_Assembly.hxx>
#include <StepRead_ExternalFiles.hxx>
#include <StepRead_Pmi.hxx>
#include <StepRead_Properties.hxx>
#include <StepRead_Styles.hxx>

#include <Standard_NotImplemented.hxx>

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
