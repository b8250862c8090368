#ifndef DXFCAFControl_Reader_HeaderFile
#define DXFCAFControl_Reader_HeaderFile

#include <TDocStd_Document.hxx>
#include <XSControl_Reader.hxx>

//! Reads DXF drawings into XCAF documents.
class DXFCAFControl_Reader : public XSControl_Reader
{
public:
  //! A reader on a new work session with the DXF norm, colour and name modes on.
  DXFCAFControl_Reader();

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
