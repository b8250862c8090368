// Translations whose bodies come with the STEP translator; until then every
// call says so instead of pretending to work.
#include <StepRead_Pmi.hxx>

#include <Standard_NotImplemented.hxx>

void StepRead_Pmi::Fill(const quorvane::handle<TDocStd_Document>&, StepRead_Context&)
{
  throw Standard_NotImplemented("StepRead_Pmi::Fill");
}
