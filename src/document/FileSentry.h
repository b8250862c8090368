#ifndef FileSentry_HeaderFile
#define FileSentry_HeaderFile

#include <Standard_ReadLineBuffer.hxx>
#include <TCollection_AsciiString.hxx>

#include <cstdint>
#include <cstdio>

//! A file opened for reading line by line (LF, CR LF or lone CR), closed
//! with the object. Lines are handed out in place, in 4096-byte blocks.
//! UTF-16 text is read as its UTF-8 translation (OSD_TextFile).
class FileSentry
{
public:
  explicit FileSentry(const TCollection_AsciiString& thePath);
  ~FileSentry();

  FileSentry(const FileSentry&) = delete;
  FileSentry& operator=(const FileSentry&) = delete;

  //! True when the file opened.
  bool IsOpen() const { return myFile != nullptr; }

  //! Reads the next line into myLine; false at the end (or when the file did not open).
  bool ReadLine();

public:
  FILE* myFile;            //!< null when opening failed
  const char* myLine;      //!< the last line read (valid until the next read), null at the end
  int64_t myPosition;      //!< read position in the file after the last read
  int64_t myFileSize;      //!< 0 when the file did not open
  TCollection_AsciiString myPath;
  Standard_ReadLineBuffer myReader;
};

#endif
