#ifndef IGESCAFControl_Writer_HeaderFile
#define IGESCAFControl_Writer_HeaderFile

#include <XSControl_Writer.hxx>
#include <TDocStd_Document.hxx>

//! Writes XCAF documents, or one of their labels, to IGES through the IGES norm.
class IGESCAFControl_Writer : public XSControl_Writer
{
public:
  IGESCAFControl_Writer();

  Standard_Boolean Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  Standard_Boolean Transfer(const TDF_Label& theLabel,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  //! Writes the file; true on success. theFnes asks for the FNES variant.
  Standard_Boolean Write(const Standard_CString theFileName, const Standard_Boolean theFnes = Standard_False);
};

#endif
