#ifndef SATCAFControl_Reader_HeaderFile
#define SATCAFControl_Reader_HeaderFile

#include <TDocStd_Document.hxx>
#include <XSControl_Reader.hxx>

//! Reads ACIS SAT (text) and SAB (binary) files into XCAF documents.
class SATCAFControl_Reader : public XSControl_Reader
{
public:
  //! A reader on a new work session with the SAT norm, colour and name modes on.
  SATCAFControl_Reader();

  //! Transfers every root of the read model into theDocument; false when
  //! there is no root or no shape results.
  bool Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  bool ColorMode() const { return myColorMode; }
  void SetColorMode(bool theMode) { myColorMode = theMode; }
  bool NameMode() const { return myNameMode; }
  void SetNameMode(bool theMode) { myNameMode = theMode; }

private:
  bool myColorMode = true;
  bool myNameMode = true;
};

#endif
