#ifndef OSD_File_HeaderFile
#define OSD_File_HeaderFile

#include <OSD_FileNode.hxx>
#include <OSD_FromWhere.hxx>
#include <OSD_KindFile.hxx>
#include <OSD_OpenMode.hxx>

#include <cstdio>

//! A file on disk, read and written through a system handle. The path is
//! UTF-8. Failures set Failed()/Error() (see OSD_FileNode) and never raise;
//! reading or writing a file that is not open is such a failure.
class OSD_File : public OSD_FileNode
{
public:
  Standard_EXPORT OSD_File();
  Standard_EXPORT explicit OSD_File(const OSD_Path& thePath);
  //! Closes the file.
  Standard_EXPORT ~OSD_File();

  OSD_File(const OSD_File&) = delete;
  OSD_File& operator=(const OSD_File&) = delete;

  //! Creates the file (emptied when it exists) and opens it with theMode.
  Standard_EXPORT void Build(const OSD_OpenMode theMode, const OSD_Protection& theProtect);
  //! Opens an existing file.
  Standard_EXPORT void Open(const OSD_OpenMode theMode, const OSD_Protection& theProtect);
  //! Opens for writing at the end, creating the file when missing.
  Standard_EXPORT void Append(const OSD_OpenMode theMode, const OSD_Protection& theProtect);

  //! Replaces theBuffer by at most theNbBytes bytes read from the file.
  Standard_EXPORT void Read(TCollection_AsciiString& theBuffer, const Standard_Integer theNbBytes);
  //! Reads up to and including the next line feed, at most theNbBytes bytes;
  //! theNbBytesRead counts the bytes consumed, the line feed included (which
  //! is not put in theBuffer).
  Standard_EXPORT void ReadLine(TCollection_AsciiString& theBuffer, const Standard_Integer theNbBytes,
                                Standard_Integer& theNbBytesRead);
  //! Reads at most theNbBytes bytes into theBuffer.
  Standard_EXPORT void Read(const Standard_Address theBuffer, const Standard_Integer theNbBytes,
                            Standard_Integer& theNbBytesRead);

  //! Writes the first theNbBytes bytes of theBuffer.
  Standard_EXPORT void Write(const TCollection_AsciiString& theBuffer, const Standard_Integer theNbBytes);
  Standard_EXPORT void Write(const Standard_Address theBuffer, const Standard_Integer theNbBytes);

  Standard_EXPORT void Seek(const Standard_Integer theOffset, const OSD_FromWhere theWhence);
  void Rewind() { Seek(0, OSD_FromBeginning); }

  Standard_EXPORT void Close();

  //! True when the last read reached the end of the file.
  Standard_Boolean IsAtEnd() const { return myIsAtEnd; }
  Standard_Boolean IsOpen() const { return myFd >= 0; }
  Standard_Boolean IsReadable() const { return IsOpen() && myMode != OSD_WriteOnly; }
  Standard_Boolean IsWriteable() const { return IsOpen() && myMode != OSD_ReadOnly; }
  //! Whether the current user may execute the file.
  Standard_EXPORT Standard_Boolean IsExecutable();

  //! What the path names, following symbolic links (OSD_LINK only for a
  //! link whose target is missing; OSD_UNKNOWN when nothing is there).
  Standard_EXPORT OSD_KindFile KindOfFile() const;

  //! Size in bytes (0 with Failed() set when it cannot be known).
  Standard_EXPORT Standard_Size Size();

  //! Makes an empty temporary file, open for reading and writing, removed at
  //! Close(); the path tells where it is.
  Standard_EXPORT void BuildTemporary();

  //! The system file descriptor (-1 when closed).
  Standard_Integer Descriptor() const { return myFd; }

private:
  void open(const Standard_Integer theFlags, const OSD_OpenMode theMode,
            const OSD_Protection& theProtect, const Standard_CString theWhere);
  Standard_Boolean checkOpen(const Standard_CString theWhere, const Standard_Boolean theToWrite);

private:
  Standard_Integer myFd;
  OSD_OpenMode     myMode;
  Standard_Boolean myIsAtEnd;
  Standard_Boolean myToRemoveOnClose;
};

#endif
