#ifndef IGESData_IGESReader_HeaderFile
#define IGESData_IGESReader_HeaderFile

#include <IGESData_IGESModel.hxx>
#include <Message_ProgressIndicator.hxx>

//! Reads an IGES file in the fixed 80-column form (sections S, G, D, P, T;
//! LF or CRLF; short lines padded) into a model.
//!
//! Faults of the whole file (not IGES, compressed or binary form, no G
//! section, no complete directory entry, unreadable) are fails of the model's global check naming the
//! line, and the reading fails. Faults of one entry (directory or parameter
//! pointers, back-pointers, counts, non-finite reals) are fails of that
//! entity's check; the entity is kept as broken and the rest is read. A
//! progress indicator whose UserBreak() is true stops the reading at once.
class IGESData_IGESReader
{
public:
  //! Reads theFile into theModel (emptied first); false on a fault of the whole file or a break.
  static Standard_Boolean ReadFile(const TCollection_AsciiString& theFile, const quorvane::handle<IGESData_IGESModel>& theModel,
                                   const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! The same from bytes in memory; theName is for messages.
  static Standard_Boolean ReadBuffer(const char* theData, const size_t theSize, const TCollection_AsciiString& theName,
                                     const quorvane::handle<IGESData_IGESModel>& theModel,
                                     const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
};

#endif
