#ifndef DXFCAFControl_Writer_HeaderFile
#define DXFCAFControl_Writer_HeaderFile

#include <XSControl_CafWriter.hxx>

//! Writes XCAF documents to DXF drawings, with names, colours, layers and
//! block structure.
class DXFCAFControl_Writer : public XSControl_CafWriter
{
public:
  //! A writer on a new work session with the DXF norm, colour, name and layer modes on.
  DXFCAFControl_Writer();

  //! Writes the document's free shapes (one shape, or the compound of
  //! several) into the session's model, then the colours, block names and
  //! layers of its labels as the modes ask. False when nothing was written.
  Standard_Boolean Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                            const Standard_Integer theMode = 0,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! Transfer, then WriteFile(thePath); true when both succeed.
  Standard_Boolean Perform(const quorvane::handle<TDocStd_Document>& theDocument, const TCollection_AsciiString& thePath);

  //! Palette colours of the records written for coloured labels (a visual
  //! material's base colour before a plain colour).
  void WriteColors(const quorvane::handle<TDocStd_Document>& theDocument);
  //! Blocks named after the labels whose shapes they hold, unique within
  //! BLOCKS, with their block records and inserts following.
  void WriteNames(const quorvane::handle<TDocStd_Document>& theDocument);
  //! Records on the document's layers, with a LAYER entry for each layer used.
  void WriteLayers(const quorvane::handle<TDocStd_Document>& theDocument);
};

#endif
