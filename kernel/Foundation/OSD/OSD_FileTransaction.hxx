#ifndef OSD_FileTransaction_HeaderFile
#define OSD_FileTransaction_HeaderFile

#include <OSD_OpenFile.hxx>
#include <TCollection_AsciiString.hxx>

#include <sys/types.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <vector>

//! The files of one output (a model file and its companions: buffers,
//! material libraries, images), which replace their targets all together or
//! not at all.
//!
//! Each file is written to a new temporary file in its target's folder;
//! Commit() renames the temporaries over their targets once every file of
//! the output is complete. A transaction that is not committed removes its
//! temporaries, so a writer that fails or is interrupted half-way leaves the
//! earlier files exactly as they were. A target that is a symbolic link is
//! resolved first (the file it leads to is replaced, the link stays); a target
//! that exists and is not a regular file (a device, a pipe) is written in
//! place, never renamed over. A replaced file keeps its access rights.
//!
//! Temporaries of live transactions are also removed when the process ends
//! on SIGINT, SIGTERM or SIGHUP (when nobody else handles them) or on a
//! crash reported by the kernel's signal handler.
class OSD_FileTransaction
{
public:
  Standard_EXPORT OSD_FileTransaction();

  //! Removes every temporary file that was not committed.
  Standard_EXPORT ~OSD_FileTransaction();

  OSD_FileTransaction(const OSD_FileTransaction&) = delete;
  OSD_FileTransaction& operator=(const OSD_FileTransaction&) = delete;

  //! Adds theTarget to the output and returns the path to write its content
  //! to: a new empty temporary file beside the target, or the target itself
  //! when it is a device or a pipe. Empty when that is impossible (the target
  //! is a folder or a file that may not be written, the folder does not
  //! exist or refuses new files); Error() and ErrorText() tell why.
  //! The first file added is the main one: it is renamed last, so that it
  //! never names companions that are not in place yet.
  Standard_EXPORT TCollection_AsciiString Add(const TCollection_AsciiString& theTarget);

  //! A new empty scratch file in the folder of theNear, removed when the
  //! transaction ends whatever happens; empty on failure.
  Standard_EXPORT TCollection_AsciiString AddScratch(const TCollection_AsciiString& theNear);

  //! Takes back the file added as theWritePath (as Add() returned it): its
  //! temporary is removed and its target stays as it was.
  Standard_EXPORT void Drop(const TCollection_AsciiString& theWritePath);

  //! Makes sure the folder theFolder exists; a folder made here is removed
  //! again (when it stayed empty) unless the transaction is committed.
  Standard_EXPORT Standard_Boolean AddFolder(const TCollection_AsciiString& theFolder);

  //! Flushes every temporary to the disk and renames it over its target: the
  //! files added after the first in their order, the first one last. False
  //! when one could not be put in place (the remaining temporaries are
  //! removed then; files renamed before stay replaced).
  Standard_EXPORT Standard_Boolean Commit();

  //! Removes the temporaries now; every target stays as it was.
  Standard_EXPORT void Abort();

  //! Hands what was written so far to theFile (an output being written) to
  //! the system and asks it to start moving it to the disk without waiting,
  //! so that the flush of Commit() has less left to wait for. False when
  //! the stream's buffer could not be written; the request itself is a
  //! hint that systems without it, and pipes, ignore.
  Standard_EXPORT static Standard_Boolean StartFlush(FILE* theFile);

  //! Whether Commit() succeeded.
  Standard_Boolean IsCommitted() const { return myIsCommitted; }

  //! The system error code of the last failure (errno), 0 when none.
  Standard_Integer Error() const { return myError; }

  //! The system's text of Error(), such as "No space left on device"; empty when none.
  Standard_EXPORT TCollection_AsciiString ErrorText() const;

  //! The system's text of the error code theErrno.
  Standard_EXPORT static TCollection_AsciiString SystemErrorText(const Standard_Integer theErrno);

  //! theText followed by ": " and the system's text of theErrno; theText
  //! alone for 0.
  Standard_EXPORT static TCollection_AsciiString WithReason(const TCollection_AsciiString& theText,
                                                            const Standard_Integer theErrno);

  //! Writes the single file thePath through theWrite, a function of an
  //! std::ostream& that answers whether it wrote everything, and puts the
  //! file in place. False when that failed: theError then says why ("File
  //! '<path>' cannot be created: <reason>", or "... written: ..."), or is
  //! empty when theWrite answered false on a sound stream (it reported why).
  template <class TheWrite>
  static Standard_Boolean WriteFile(const TCollection_AsciiString& thePath, const TheWrite& theWrite,
                                    TCollection_AsciiString& theError)
  {
    theError.Clear();
    OSD_FileTransaction aTransaction;
    const TCollection_AsciiString aWritePath = aTransaction.Add(thePath);
    std::ofstream aStream;
    if (!aWritePath.IsEmpty())
      OSD_OpenStream(aStream, aWritePath, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!aStream.is_open())
    {
      theError = WithReason("File '" + thePath + "' cannot be created",
                            aWritePath.IsEmpty() ? aTransaction.Error() : errno);
      return false;
    }
    const bool isWritten = theWrite(static_cast<std::ostream&>(aStream));
    int anErrno = aStream.good() ? 0 : (errno != 0 ? errno : EIO);
    aStream.close();
    if (anErrno == 0 && aStream.fail())
      anErrno = errno != 0 ? errno : EIO;
    if (anErrno == 0 && isWritten && !aTransaction.Commit())
      anErrno = aTransaction.Error();
    if (anErrno != 0)
      theError = WithReason("File '" + thePath + "' cannot be written", anErrno);
    return anErrno == 0 && isWritten;
  }

  //! Removes the temporaries of every live transaction of this process.
  //! Safe to call from a signal handler.
  Standard_EXPORT static void RemoveTemporaries();

private:
  struct Entry
  {
    TCollection_AsciiString Target;    //!< the target as given
    TCollection_AsciiString Real;      //!< the file that is replaced (links resolved)
    TCollection_AsciiString WritePath; //!< the temporary, or the target itself when written in place
    Standard_Boolean IsInPlace = Standard_False;
    Standard_Boolean IsScratch = Standard_False;
    Standard_Boolean HasOldFile = Standard_False; //!< a regular file is replaced: keep its rights and owner
    mode_t OldMode = 0;
    uid_t OldUid = 0;
    gid_t OldGid = 0;
    int Slot = -1; //!< registration for removal on a signal
  };

  //! Records theErrno as the failure and answers an empty path.
  TCollection_AsciiString fail(const int theErrno);

  //! A new empty file named after theReal in its folder; empty on failure.
  TCollection_AsciiString makeTemporary(const TCollection_AsciiString& theReal);

  //! Gives theEntry a temporary beside theEntry.Real and records it; empty on failure.
  TCollection_AsciiString addTemporary(Entry& theEntry);

  void removeEntry(Entry& theEntry);

private:
  std::vector<Entry> myEntries;
  std::vector<TCollection_AsciiString> myNewFolders;
  Standard_Integer myError;
  Standard_Boolean myIsCommitted;
};

#endif
