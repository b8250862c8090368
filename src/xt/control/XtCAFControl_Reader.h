#ifndef XtCAFControl_Reader_HeaderFile
#define XtCAFControl_Reader_HeaderFile

#include "XtControl_Reader.h"

#include <Message_ProgressIndicator.hxx>
#include <TDocStd_Document.hxx>

//! Reads Parasolid XT transmit files (text or binary) into XCAF documents:
//! assemblies as assemblies, then the face and edge colours and the names
//! of the file's attributes.
class XtCAFControl_Reader : public XtControl_Reader
{
public:
  //! A reader on a new work session with the XT norm, colour and name modes on.
  XtCAFControl_Reader();
  //! A reader on theSession, which must already have the XT norm.
  XtCAFControl_Reader(const quorvane::handle<XSControl_WorkSession>& theSession, const Standard_Boolean theScratch);

  //! Reads theFileName and transfers it into theDocument; false when the
  //! file was not read or gave no shape.
  Standard_Boolean Perform(const Standard_CString theFileName, const quorvane::handle<TDocStd_Document>& theDocument);
  Standard_Boolean Perform(const TCollection_AsciiString& theFileName,
                           const quorvane::handle<TDocStd_Document>& theDocument)
  {
    return Perform(theFileName.ToCString(), theDocument);
  }

  //! Transfers every root into theDocument; true when a shape was stored.
  Standard_Boolean Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  //! Copies the colour attributes of faces and edges; always true.
  Standard_Boolean ReadColors(const quorvane::handle<TDocStd_Document>& theDocument) const;
  //! Copies the name attributes onto the labels of their shapes.
  Standard_Boolean ReadNames(const quorvane::handle<TDocStd_Document>& theDocument) const;

  Standard_Boolean GetColorMode() const { return myColorMode; }
  void SetColorMode(const Standard_Boolean theMode) { myColorMode = theMode; }
  Standard_Boolean GetNameMode() const { return myNameMode; }
  void SetNameMode(const Standard_Boolean theMode) { myNameMode = theMode; }

private:
  Standard_Boolean myColorMode = Standard_True;
  Standard_Boolean myNameMode = Standard_True;
};

#endif
