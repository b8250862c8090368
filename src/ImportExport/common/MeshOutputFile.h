#ifndef MeshOutputFile_HeaderFile
#define MeshOutputFile_HeaderFile

#include <OSD_FileTransaction.hxx>
#include <TCollection_AsciiString.hxx>

#include <cerrno>
#include <cstdio>
#include <memory>

//! The output file of a mesh writer, opened for binary writing with a large
//! buffer. The content goes to a temporary file that replaces the target
//! only once the writer finished it, so a failed or aborted write leaves the
//! earlier file as it was; a file still open when the object goes was not
//! finished and is reported.
class MeshOutputFile
{
public:
  //! Opens the file, through theTransaction when given (the caller puts it
  //! in place with the files that go with it), else through one of its own;
  //! "File can not be created!" with the path and the reason when it cannot.
  MeshOutputFile(const TCollection_AsciiString& thePath, OSD_FileTransaction* theTransaction = nullptr);

  //! Reports "File can not be written!" for a file still open; its temporary is dropped.
  ~MeshOutputFile();

  MeshOutputFile(const MeshOutputFile&) = delete;
  MeshOutputFile& operator=(const MeshOutputFile&) = delete;

  bool IsOpen() const { return myFile != nullptr; }

  //! Writes raw bytes; false when not all were written. Every so many
  //! bytes the system is asked to start writing them to the disk, so that
  //! the sync before the file is put in place has little left to wait for.
  bool Write(const void* theData, size_t theSize)
  {
    if (std::fwrite(theData, 1, theSize, myFile) != theSize)
      return noteError();
    myUnflushed += theSize;
    if (myUnflushed < THE_FLUSH_STEP)
      return true;
    myUnflushed = 0;
    return OSD_FileTransaction::StartFlush(myFile) || noteError();
  }

  //! Notes the system error of a write made directly on myFile that failed;
  //! answers false to be returned by the caller.
  bool noteError()
  {
    if (myError == 0)
      myError = errno != 0 ? errno : EIO;
    return false;
  }

  //! Closes the file; false when closing failed (or it was not open).
  bool Close();

  //! Closes the file and, with a transaction of its own, puts it in place of
  //! the target. Reports "File can not be written!" with the path and the
  //! reason and answers false when either fails.
  bool Finish();

  //! Closes the file and drops what was written: the target stays as it was.
  void Discard();

  //! The system error of the first failure, 0 when none.
  int Error() const { return myError; }

  //! "File can not be written!", the path and the system's reason when known.
  TCollection_AsciiString WriteFailureText() const;

public:
  FILE* myFile;
  TCollection_AsciiString myPath;

private:
  static const size_t THE_FLUSH_STEP = size_t(8) << 20;
  std::unique_ptr<OSD_FileTransaction> myOwnTransaction;
  OSD_FileTransaction* myTransaction;
  int myError;
  size_t myUnflushed = 0; //!< bytes written since the system was last asked to write
};

#endif
