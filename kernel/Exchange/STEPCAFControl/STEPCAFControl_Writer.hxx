#ifndef STEPCAFControl_Writer_HeaderFile
#define STEPCAFControl_Writer_HeaderFile

#include <STEPControl_StepModelType.hxx>
#include <XSControl_Writer.hxx>
#include <TDocStd_Document.hxx>

//! Writes XCAF documents, or one of their labels, to STEP through the STEP norm.
class STEPCAFControl_Writer
{
public:
  STEPCAFControl_Writer();

  //! Translates the document's free shapes; false when nothing could be translated.
  Standard_Boolean Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                            const STEPControl_StepModelType theMode = STEPControl_AsIs,
                            const Standard_CString theMultiFile = nullptr,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! Translates the shape of one label.
  Standard_Boolean Transfer(const TDF_Label& theLabel,
                            const STEPControl_StepModelType theMode = STEPControl_AsIs,
                            const Standard_CString theMultiFile = nullptr,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  IFSelect_ReturnStatus Write(const Standard_CString theFileName) { return myWriter.WriteFile(theFileName); }

  XSControl_Writer& ChangeWriter() { return myWriter; }

private:
  XSControl_Writer myWriter;
};

#endif
