#ifndef STEPCAFControl_Writer_HeaderFile
#define STEPCAFControl_Writer_HeaderFile

#include <STEPControl_StepModelType.hxx>
#include <StepWrite_Document.hxx>
#include <XSControl_CafWriter.hxx>

#include <vector>

//! Writes XCAF documents, or one of their labels, to STEP through the STEP norm.
class STEPCAFControl_Writer
{
public:
  STEPCAFControl_Writer();

  //! Translates the document's free shapes; theMultiFile is the prefix of
  //! the files of external references (none when null).
  Standard_Boolean Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                            const STEPControl_StepModelType theMode = STEPControl_AsIs,
                            const Standard_CString theMultiFile = nullptr,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! Translates the shape of one label.
  Standard_Boolean Transfer(const TDF_Label& theLabel,
                            const STEPControl_StepModelType theMode = STEPControl_AsIs,
                            const Standard_CString theMultiFile = nullptr,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  //! Writes the model to theFileName and, after a transfer with a
  //! multi-file prefix, each part's file beside it (the prefix's folders
  //! dropped, since the assembly file names its parts' files without
  //! folders); all of them replace earlier files together or not at all.
  //! A failure is sent to the messenger with the file and the system's
  //! reason.
  IFSelect_ReturnStatus Write(const Standard_CString theFileName);

  XSControl_Writer& ChangeWriter() { return myWriter; }

  //! Whether colours (and invisibility) are written; on at start.
  void SetColorMode(const Standard_Boolean theMode) { myModes.Colours = theMode; }
  Standard_Boolean GetColorMode() const { return myModes.Colours; }
  //! Whether the names of parts and components are written; on at start.
  void SetNameMode(const Standard_Boolean theMode) { myModes.Names = theMode; }
  Standard_Boolean GetNameMode() const { return myModes.Names; }
  //! Whether layers are written; on at start.
  void SetLayerMode(const Standard_Boolean theMode) { myModes.Layers = theMode; }
  Standard_Boolean GetLayerMode() const { return myModes.Layers; }

private:
  Standard_Boolean transfer(const TDF_LabelSequence& theRoots, const STEPControl_StepModelType theMode,
                            const Standard_CString theMultiFile,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress);

private:
  XSControl_CafWriter myWriter;
  std::vector<StepWrite_Document::PartFile> myPartFiles;
  StepWrite_Document::Modes myModes;
};

#endif
