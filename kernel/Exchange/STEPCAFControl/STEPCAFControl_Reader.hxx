#ifndef STEPCAFControl_Reader_HeaderFile
#define STEPCAFControl_Reader_HeaderFile

#include <XSControl_CafReader.hxx>

//! Reads STEP files into XCAF documents through the STEP norm.
class STEPCAFControl_Reader
{
public:
  STEPCAFControl_Reader();

  IFSelect_ReturnStatus ReadFile(const Standard_CString theFileName) { return myReader.ReadFile(theFileName); }

  //! Transfers every root into theDocument: products as parts and
  //! assemblies with their names, then colours, layers and properties;
  //! false when no shape results or the user stopped it. The checks stay
  //! in the session's transfer reader until it is cleared.
  Standard_Boolean Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  XSControl_Reader& ChangeReader() { return myReader; }
  const XSControl_Reader& Reader() const { return myReader; }

private:
  XSControl_CafReader myReader;
};

#endif
