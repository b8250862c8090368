#ifndef StepWrite_Document_HeaderFile
#define StepWrite_Document_HeaderFile

#include <STEPControl_StepModelType.hxx>
#include <StepWrite_Context.hxx>
#include <TDF_LabelSequence.hxx>

//! An XCAF tree as STEP products: one product per part or assembly,
//! next_assembly_usage_occurrence and context_dependent_shape_representation
//! per component, names, colours and invisibility (not in AP203) and
//! layers. A component label given as a root writes the part it refers
//! to, placed and coloured as the component. With a multi-file prefix each
//! part goes to a file of its own, referred to from the assembly file.
//! PMI is not written: a warning says so when the document has some.
class StepWrite_Document
{
public:
  //! Adds theRoots to the model; false when nothing was written.
  static Standard_Boolean Write(const TDF_LabelSequence& theRoots, const STEPControl_StepModelType theType,
                                const TCollection_AsciiString& theMultiFilePrefix, StepWrite_Context& theContext);
};

#endif
