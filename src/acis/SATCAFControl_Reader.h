#ifndef SATCAFControl_Reader_HeaderFile
#define SATCAFControl_Reader_HeaderFile

#include "SatControl_Reader.h"

#include <Message_ProgressIndicator.hxx>
#include <TDocStd_Document.hxx>

//! Reads ACIS SAT (text) and SAB (binary) files into XCAF documents; the
//! first bytes tell which. Each root shape becomes a free shape; colour
//! attributes become document colours, name attributes label names or
//! named properties.
class SATCAFControl_Reader : public SatControl_Reader
{
public:
  //! A reader on a new work session with the SAT norm, colour and name modes on.
  SATCAFControl_Reader();
  SATCAFControl_Reader(const quorvane::handle<XSControl_WorkSession>& theSession, const Standard_Boolean theScratch = Standard_True);

  //! Transfers every root into theDocument; false when no shape results.
  bool Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  bool ReadColors(const quorvane::handle<TDocStd_Document>& theDocument) const;
  bool ReadNames(const quorvane::handle<TDocStd_Document>& theDocument) const;

  //! Reads theFileName and transfers it into theDocument.
  bool Perform(const TCollection_AsciiString& theFileName, const quorvane::handle<TDocStd_Document>& theDocument);
  bool Perform(std::istream& theStream, const quorvane::handle<TDocStd_Document>& theDocument);

  void SetColorMode(bool theMode) { myColorMode = theMode; }
  bool GetColorMode() const { return myColorMode; }
  void SetNameMode(bool theMode) { myNameMode = theMode; }
  bool GetNameMode() const { return myNameMode; }

private:
  bool myColorMode = true;
  bool myNameMode = true;
};

#endif
