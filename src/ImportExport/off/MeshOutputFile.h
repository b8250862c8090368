#ifndef MeshOutputFile_HeaderFile
#define MeshOutputFile_HeaderFile

#include <TCollection_AsciiString.hxx>

#include <cstdio>

//! The output file of a mesh writer. Opened for binary writing with a large
//! buffer; a file still open when the object goes was not finished: it is
//! reported and, unless the format keeps partial files, deleted.
class MeshOutputFile
{
public:
  //! Opens the file; "File can not be created!" with the path when it cannot.
  MeshOutputFile(const TCollection_AsciiString& thePath, bool theToRemoveUnfinished);

  //! Reports "File can not be written!" for a file still open (and removes it when asked to).
  ~MeshOutputFile();

  MeshOutputFile(const MeshOutputFile&) = delete;
  MeshOutputFile& operator=(const MeshOutputFile&) = delete;

  bool IsOpen() const { return myFile != nullptr; }

  //! Writes raw bytes; false when not all were written.
  bool Write(const void* theData, size_t theSize) { return std::fwrite(theData, 1, theSize, myFile) == theSize; }

  //! Closes the file; false when closing failed (or it was not open).
  bool Close();

  //! Closes the file when open and deletes it.
  void RemoveFile();

public:
  FILE* myFile;
  TCollection_AsciiString myPath;

private:
  bool myToRemoveUnfinished;
};

#endif
