// Translations whose bodies come with the STEP translator; until then every
// call says so instead of pretending to work.
#include <StepWrite_Document.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Boolean StepWrite_Document::Write(const TDF_LabelSequence&, const STEPControl_StepModelType,
                                           const TCollection_AsciiString&, StepWrite_Context&)
{
  throw Standard_NotImplemented("StepWrite_Document::Write");
}
