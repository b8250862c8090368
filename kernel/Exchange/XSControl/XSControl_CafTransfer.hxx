#ifndef XSControl_CafTransfer_HeaderFile
#define XSControl_CafTransfer_HeaderFile

#include <XSControl_Reader.hxx>
#include <XSControl_Writer.hxx>
#include <TDocStd_Document.hxx>

//! The document side of the XCAF readers and writers of the norms: what
//! every one of them does after (or before) its own translation.
class XSControl_CafTransfer
{
public:
  //! Transfers every root of the reader's model and adds each resulting
  //! shape to the document as a new free shape; false when there is no
  //! document, no model or no shape results.
  static Standard_Boolean TransferRoots(XSControl_Reader& theReader,
                                        const quorvane::handle<TDocStd_Document>& theDocument,
                                        const quorvane::handle<Message_ProgressIndicator>& theProgress);

  //! Transfers one shape: the shape of theLabel, or the compound of the
  //! document's free shapes when theLabel is null. False when there is
  //! nothing to transfer or the norm refuses it.
  static Standard_Boolean TransferShapes(XSControl_Writer& theWriter,
                                         const quorvane::handle<TDocStd_Document>& theDocument,
                                         const TDF_Label& theLabel,
                                         const Standard_Integer theMode,
                                         const quorvane::handle<Message_ProgressIndicator>& theProgress);
};

#endif
