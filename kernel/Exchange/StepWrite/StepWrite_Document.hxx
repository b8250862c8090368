#ifndef StepWrite_Document_HeaderFile
#define StepWrite_Document_HeaderFile

#include <STEPControl_StepModelType.hxx>
#include <StepWrite_Context.hxx>
#include <TDF_LabelSequence.hxx>

#include <vector>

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
  //! The model of one part's own file, and the file's name (no folder),
  //! as the assembly file refers to it.
  struct PartFile
  {
    TCollection_AsciiString Name;
    quorvane::handle<StepData_StepModel> Model;
  };

  //! What the writer puts in: "write" modes of the XCAF writer. Off leaves
  //! the colours (and invisibility), the names or the layers out.
  struct Modes
  {
    bool Colours = true;
    bool Names = true;
    bool Layers = true;
  };

  //! The entities the products of one model share: the application
  //! context and protocol of the schema, the product context (AP203's
  //! mechanical context) and the product definition context.
  struct ProductContexts
  {
    quorvane::handle<StepData_Entity> Application;
    quorvane::handle<StepData_Entity> Product;
    quorvane::handle<StepData_Entity> Definition;
  };

  //! The product entities of a representation: product with its category,
  //! formation (AP203: with its source), definition, definition shape and
  //! the shape_definition_representation linking theRepresentation. The
  //! shared contexts are made in theContexts on first use. Returns the
  //! product_definition; theLink receives the shape_definition_representation.
  static quorvane::handle<StepData_Entity> Product(const TCollection_AsciiString& theName,
                                                   const quorvane::handle<StepData_Entity>& theRepresentation,
                                                   ProductContexts& theContexts, StepWrite_Context& theContext,
                                                   quorvane::handle<StepData_Entity>* theLink = nullptr);

  //! Adds theRoots to the model; false when nothing was written. The part
  //! files of a multi-file prefix need somewhere to go: this form writes
  //! every part into the model, the overload below gives them apart.
  static Standard_Boolean Write(const TDF_LabelSequence& theRoots, const STEPControl_StepModelType theType,
                                const TCollection_AsciiString& theMultiFilePrefix, StepWrite_Context& theContext);

  //! The same, giving the models of the parts' own files in theFiles (the
  //! prefix followed by the part's name and ".stp", to be written beside
  //! the assembly file); false also when a shape could not be written in
  //! theType, since the file would lose it.
  static Standard_Boolean Write(const TDF_LabelSequence& theRoots, const STEPControl_StepModelType theType,
                                const TCollection_AsciiString& theMultiFilePrefix, StepWrite_Context& theContext,
                                std::vector<PartFile>& theFiles);

  //! The same, with what theModes leave out.
  static Standard_Boolean Write(const TDF_LabelSequence& theRoots, const STEPControl_StepModelType theType,
                                const TCollection_AsciiString& theMultiFilePrefix, StepWrite_Context& theContext,
                                std::vector<PartFile>& theFiles, const Modes& theModes);
};

#endif
