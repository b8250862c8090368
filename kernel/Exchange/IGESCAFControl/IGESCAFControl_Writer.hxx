#ifndef IGESCAFControl_Writer_HeaderFile
#define IGESCAFControl_Writer_HeaderFile

#include <XSControl_CafWriter.hxx>

//! Writes XCAF documents, or one of their labels, to IGES through the IGES norm.
class IGESCAFControl_Writer : public XSControl_CafWriter
{
public:
  IGESCAFControl_Writer();

  //! Writes the file; true on success. theFnes asks for the FNES variant.
  Standard_Boolean Write(const Standard_CString theFileName, const Standard_Boolean theFnes = Standard_False);
};

#endif
