#ifndef STEPCAFControl_Writer_HeaderFile
#define STEPCAFControl_Writer_HeaderFile

#include <STEPControl_StepModelType.hxx>
#include <XSControl_CafWriter.hxx>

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
                            const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr)
  {
    (void)theMultiFile;
    return myWriter.Transfer(theDocument, theMode, theProgress);
  }
  //! Translates the shape of one label.
  Standard_Boolean Transfer(const TDF_Label& theLabel,
                            const STEPControl_StepModelType theMode = STEPControl_AsIs,
                            const Standard_CString theMultiFile = nullptr,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr)
  {
    (void)theMultiFile;
    return myWriter.Transfer(theLabel, theMode, theProgress);
  }

  IFSelect_ReturnStatus Write(const Standard_CString theFileName) { return myWriter.WriteFile(theFileName); }

  XSControl_Writer& ChangeWriter() { return myWriter; }

private:
  XSControl_CafWriter myWriter;
};

#endif
