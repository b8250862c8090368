#include <OSD_File.hxx>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
  int accessFlags(const OSD_OpenMode theMode)
  {
    switch (theMode)
    {
      case OSD_ReadOnly:  return O_RDONLY;
      case OSD_WriteOnly: return O_WRONLY;
      case OSD_ReadWrite: return O_RDWR;
    }
    return O_RDONLY;
  }
}

OSD_File::OSD_File()
: myFd(-1),
  myMode(OSD_ReadWrite),
  myIsAtEnd(Standard_False),
  myToRemoveOnClose(Standard_False)
{
}

OSD_File::OSD_File(const OSD_Path& thePath)
: OSD_FileNode(thePath),
  myFd(-1),
  myMode(OSD_ReadWrite),
  myIsAtEnd(Standard_False),
  myToRemoveOnClose(Standard_False)
{
}

OSD_File::~OSD_File()
{
  Close();
}

void OSD_File::open(const Standard_Integer theFlags, const OSD_OpenMode theMode,
                    const OSD_Protection& theProtect, const Standard_CString theWhere)
{
  myError.Reset();
  if (IsOpen())
  {
    myError.SetValue(EBUSY, theWhere, TCollection_AsciiString("file is already open"));
    return;
  }
  const TCollection_AsciiString aName = systemPath();
  if (aName.IsEmpty())
  {
    myError.SetValue(ENOENT, theWhere, TCollection_AsciiString("empty path"));
    return;
  }
  const int aFd = ::open(aName.ToCString(), theFlags | accessFlags(theMode) | O_CLOEXEC,
                         mode_t(theProtect.Internal()));
  if (aFd < 0)
  {
    myError.SetValue(errno, theWhere, aName);
    return;
  }
  // Reading a folder through a file handle fails only later, with less clear errors.
  struct stat aStat;
  if (::fstat(aFd, &aStat) == 0 && S_ISDIR(aStat.st_mode))
  {
    ::close(aFd);
    myError.SetValue(EISDIR, theWhere, aName);
    return;
  }
  myFd = aFd;
  myMode = theMode;
  myIsAtEnd = Standard_False;
}

void OSD_File::Build(const OSD_OpenMode theMode, const OSD_Protection& theProtect)
{
  open(O_CREAT | O_TRUNC, theMode, theProtect, "OSD_File::Build");
}

void OSD_File::Open(const OSD_OpenMode theMode, const OSD_Protection& theProtect)
{
  open(0, theMode, theProtect, "OSD_File::Open");
}

void OSD_File::Append(const OSD_OpenMode theMode, const OSD_Protection& theProtect)
{
  open(O_CREAT | O_APPEND, theMode == OSD_ReadOnly ? OSD_ReadWrite : theMode, theProtect, "OSD_File::Append");
}

Standard_Boolean OSD_File::checkOpen(const Standard_CString theWhere, const Standard_Boolean theToWrite)
{
  myError.Reset();
  if (!IsOpen())
  {
    myError.SetValue(EBADF, theWhere, TCollection_AsciiString("file is not open"));
    return Standard_False;
  }
  if (theToWrite ? !IsWriteable() : !IsReadable())
  {
    myError.SetValue(EBADF, theWhere, TCollection_AsciiString(theToWrite ? "file is not open for writing"
                                                                         : "file is not open for reading"));
    return Standard_False;
  }
  return Standard_True;
}

void OSD_File::Read(const Standard_Address theBuffer, const Standard_Integer theNbBytes,
                    Standard_Integer& theNbBytesRead)
{
  theNbBytesRead = 0;
  if (!checkOpen("OSD_File::Read", Standard_False))
    return;
  if (theNbBytes <= 0 || theBuffer == nullptr)
  {
    if (theNbBytes < 0)
      myError.SetValue(EINVAL, "OSD_File::Read", TCollection_AsciiString("negative byte count"));
    return;
  }
  char* aDst = static_cast<char*>(theBuffer);
  while (theNbBytesRead < theNbBytes)
  {
    const ssize_t aRes = ::read(myFd, aDst + theNbBytesRead, size_t(theNbBytes - theNbBytesRead));
    if (aRes < 0)
    {
      if (errno == EINTR)
        continue;
      myError.SetValue(errno, "OSD_File::Read", systemPath());
      return;
    }
    if (aRes == 0)
    {
      myIsAtEnd = Standard_True;
      return;
    }
    theNbBytesRead += Standard_Integer(aRes);
  }
}

void OSD_File::Read(TCollection_AsciiString& theBuffer, const Standard_Integer theNbBytes)
{
  theBuffer.Clear();
  if (theNbBytes <= 0)
  {
    checkOpen("OSD_File::Read", Standard_False);
    return;
  }
  // The request may be far larger than the file: read in pieces instead of
  // reserving theNbBytes at once.
  std::string aData;
  char aChunk[65536];
  Standard_Integer aLeft = theNbBytes;
  while (aLeft > 0)
  {
    Standard_Integer aRead = 0;
    const Standard_Integer aWant = aLeft < Standard_Integer(sizeof(aChunk)) ? aLeft : Standard_Integer(sizeof(aChunk));
    Read(aChunk, aWant, aRead);
    if (Failed())
      return;
    aData.append(aChunk, size_t(aRead));
    aLeft -= aRead;
    if (aRead < aWant)
      break;
  }
  theBuffer = TCollection_AsciiString(aData);
}

void OSD_File::ReadLine(TCollection_AsciiString& theBuffer, const Standard_Integer theNbBytes,
                        Standard_Integer& theNbBytesRead)
{
  theBuffer.Clear();
  theNbBytesRead = 0;
  if (!checkOpen("OSD_File::ReadLine", Standard_False) || theNbBytes <= 0)
    return;
  std::string aLine;
  char aChunk[4096];
  while (theNbBytesRead < theNbBytes)
  {
    const Standard_Integer aWant = std::min<Standard_Integer>(theNbBytes - theNbBytesRead, Standard_Integer(sizeof(aChunk)));
    ssize_t aRes = 0;
    do
    {
      aRes = ::read(myFd, aChunk, size_t(aWant));
    } while (aRes < 0 && errno == EINTR);
    if (aRes < 0)
    {
      myError.SetValue(errno, "OSD_File::ReadLine", systemPath());
      break;
    }
    if (aRes == 0)
    {
      myIsAtEnd = Standard_True;
      break;
    }
    const char* aFeed = static_cast<const char*>(std::memchr(aChunk, '\n', size_t(aRes)));
    if (aFeed != nullptr)
    {
      const ssize_t aLineBytes = aFeed - aChunk + 1;
      aLine.append(aChunk, size_t(aLineBytes - 1));
      theNbBytesRead += Standard_Integer(aLineBytes);
      // Give back what was read past the line feed.
      ::lseek(myFd, off_t(aLineBytes - aRes), SEEK_CUR);
      break;
    }
    aLine.append(aChunk, size_t(aRes));
    theNbBytesRead += Standard_Integer(aRes);
  }
  theBuffer = TCollection_AsciiString(aLine);
}

void OSD_File::Write(const Standard_Address theBuffer, const Standard_Integer theNbBytes)
{
  if (!checkOpen("OSD_File::Write", Standard_True))
    return;
  if (theNbBytes <= 0 || theBuffer == nullptr)
  {
    if (theNbBytes < 0)
      myError.SetValue(EINVAL, "OSD_File::Write", TCollection_AsciiString("negative byte count"));
    return;
  }
  const char* aSrc = static_cast<const char*>(theBuffer);
  Standard_Integer aDone = 0;
  while (aDone < theNbBytes)
  {
    const ssize_t aRes = ::write(myFd, aSrc + aDone, size_t(theNbBytes - aDone));
    if (aRes < 0)
    {
      if (errno == EINTR)
        continue;
      myError.SetValue(errno, "OSD_File::Write", systemPath());
      return;
    }
    aDone += Standard_Integer(aRes);
  }
}

void OSD_File::Write(const TCollection_AsciiString& theBuffer, const Standard_Integer theNbBytes)
{
  if (theNbBytes > theBuffer.Length())
  {
    checkOpen("OSD_File::Write", Standard_True);
    myError.SetValue(EINVAL, "OSD_File::Write", TCollection_AsciiString("byte count beyond the buffer"));
    return;
  }
  Write(Standard_Address(theBuffer.ToCString()), theNbBytes);
}

void OSD_File::Seek(const Standard_Integer theOffset, const OSD_FromWhere theWhence)
{
  myError.Reset();
  if (!IsOpen())
  {
    myError.SetValue(EBADF, "OSD_File::Seek", TCollection_AsciiString("file is not open"));
    return;
  }
  const int aWhence = theWhence == OSD_FromBeginning ? SEEK_SET : (theWhence == OSD_FromHere ? SEEK_CUR : SEEK_END);
  if (::lseek(myFd, off_t(theOffset), aWhence) < 0)
    myError.SetValue(errno, "OSD_File::Seek", systemPath());
  else
    myIsAtEnd = Standard_False;
}

void OSD_File::Close()
{
  if (myFd < 0)
    return;
  myError.Reset();
  if (::close(myFd) != 0)
    myError.SetValue(errno, "OSD_File::Close", systemPath());
  myFd = -1;
  myIsAtEnd = Standard_False;
  if (myToRemoveOnClose)
  {
    myToRemoveOnClose = Standard_False;
    ::unlink(systemPath().ToCString());
  }
}

Standard_Boolean OSD_File::IsExecutable()
{
  const TCollection_AsciiString aName = systemPath();
  return !aName.IsEmpty() && ::access(aName.ToCString(), X_OK) == 0 && KindOfFile() == OSD_FILE;
}

OSD_KindFile OSD_File::KindOfFile() const
{
  const TCollection_AsciiString aName = systemPath();
  if (aName.IsEmpty())
    return OSD_UNKNOWN;
  struct stat aStat;
  if (::stat(aName.ToCString(), &aStat) != 0)
    return ::lstat(aName.ToCString(), &aStat) == 0 && S_ISLNK(aStat.st_mode) ? OSD_LINK : OSD_UNKNOWN;
  if (S_ISDIR(aStat.st_mode))
    return OSD_DIRECTORY;
  if (S_ISREG(aStat.st_mode))
    return OSD_FILE;
  return OSD_SOCKET;
}

Standard_Size OSD_File::Size()
{
  myError.Reset();
  struct stat aStat;
  if (IsOpen())
  {
    if (::fstat(myFd, &aStat) == 0)
      return Standard_Size(aStat.st_size);
  }
  else
  {
    const TCollection_AsciiString aName = systemPath();
    if (::stat(aName.ToCString(), &aStat) == 0)
      return Standard_Size(aStat.st_size);
  }
  myError.SetValue(errno, "OSD_File::Size", systemPath());
  return 0;
}

void OSD_File::BuildTemporary()
{
  if (IsOpen())
    Close();
  myError.Reset();
  const char* aTmpDir = std::getenv("TMPDIR");
  std::string aTemplate = std::string(aTmpDir != nullptr && aTmpDir[0] != '\0' ? aTmpDir : "/tmp") + "/osd_XXXXXX";
  const int aFd = ::mkostemp(&aTemplate[0], O_CLOEXEC);
  if (aFd < 0)
  {
    myError.SetValue(errno, "OSD_File::BuildTemporary", TCollection_AsciiString(aTemplate));
    return;
  }
  myPath = OSD_Path(TCollection_AsciiString(aTemplate));
  myFd = aFd;
  myMode = OSD_ReadWrite;
  myIsAtEnd = Standard_False;
  myToRemoveOnClose = Standard_True;
}
