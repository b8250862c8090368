#ifndef BinTools_HeaderFile
#define BinTools_HeaderFile

#include <Message_ProgressIndicator.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopoDS_Shape.hxx>

//! The kernel's binary B-Rep format (docs/brep-format.md): the content of
//! the text format with values in binary, for files several times smaller
//! and faster to read.
class BinTools
{
public:
  //! The bytes a binary shape file starts with (a line feed first).
  static const char* FormatSign() { return "\nQuorvane Topology V3\n"; }

  //! Writes theShape; false when the stream fails or the user stops the progress.
  static Standard_Boolean Write(const TopoDS_Shape& theShape, Standard_OStream& theStream,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! The same to the file theFile (a UTF-8 path), replaced if it exists.
  static Standard_Boolean Write(const TopoDS_Shape& theShape, const TCollection_AsciiString& theFile,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  //! Reads a shape written by Write. On failure theShape is null, the reason
  //! goes to the default messenger (not for a user break) and the result is false.
  static Standard_Boolean Read(TopoDS_Shape& theShape, Standard_IStream& theStream,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  static Standard_Boolean Read(TopoDS_Shape& theShape, const TCollection_AsciiString& theFile,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! Reads theSize bytes of a binary shape file held in memory.
  static Standard_Boolean Read(TopoDS_Shape& theShape, const char* theData, const Standard_Size theSize,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
};

#endif
