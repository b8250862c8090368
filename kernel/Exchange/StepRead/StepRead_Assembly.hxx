#ifndef StepRead_Assembly_HeaderFile
#define StepRead_Assembly_HeaderFile

#include <StepRead_Context.hxx>
#include <TDocStd_Document.hxx>

//! Products, their representations and relationships as an XCAF tree: one
//! part per product, assemblies from next_assembly_usage_occurrence and
//! context_dependent_shape_representation, names from the products and
//! occurrences, as "read.step.assembly.level", "read.step.shape.repr",
//! "read.step.product.context" and "read.step.shape.relationship" select.
//! An assembly that places itself (directly or not) is a fail and is cut
//! where the cycle closes.
class StepRead_Assembly
{
public:
  //! The transient process's context naming the file being read (a
  //! TCollection_HAsciiString): external files are looked up beside it.
  static constexpr const char* THE_FILE_CONTEXT = "StepFile";

  //! Adds the roots of the model to theDocument; false when no shape
  //! resulted. Styles, layers, properties and PMI are added after.
  static Standard_Boolean Fill(const quorvane::handle<TDocStd_Document>& theDocument, StepRead_Context& theContext);
};

#endif
