#include <OSD_FileNode.hxx>

#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
  // Copies theFrom onto theTo with theMode; returns 0 or the errno of the failure.
  int copyFileContents(const char* theFrom, const char* theTo, const mode_t theMode)
  {
    const int anIn = ::open(theFrom, O_RDONLY | O_CLOEXEC);
    if (anIn < 0)
      return errno;
    struct stat aStat;
    if (::fstat(anIn, &aStat) != 0)
    {
      const int anErr = errno;
      ::close(anIn);
      return anErr;
    }
    if (S_ISDIR(aStat.st_mode))
    {
      ::close(anIn);
      return EISDIR;
    }
    const int anOut = ::open(theTo, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, theMode);
    if (anOut < 0)
    {
      const int anErr = errno;
      ::close(anIn);
      return anErr;
    }
    int anErr = 0;
    std::vector<char> aBuffer(256 * 1024);
    for (;;)
    {
      const ssize_t aRead = ::read(anIn, aBuffer.data(), aBuffer.size());
      if (aRead < 0)
      {
        if (errno == EINTR)
          continue;
        anErr = errno;
        break;
      }
      if (aRead == 0)
        break;
      ssize_t aDone = 0;
      while (aDone < aRead)
      {
        const ssize_t aWritten = ::write(anOut, aBuffer.data() + aDone, size_t(aRead - aDone));
        if (aWritten < 0)
        {
          if (errno == EINTR)
            continue;
          anErr = errno;
          break;
        }
        aDone += aWritten;
      }
      if (anErr != 0)
        break;
    }
    ::close(anIn);
    if (::close(anOut) != 0 && anErr == 0)
      anErr = errno;
    if (anErr == 0)
      ::chmod(theTo, theMode);
    return anErr;
  }
}

TCollection_AsciiString OSD_FileNode::systemPath() const
{
  TCollection_AsciiString aName;
  myPath.SystemName(aName);
  return aName;
}

Standard_Boolean OSD_FileNode::Exists()
{
  const TCollection_AsciiString aName = systemPath();
  if (aName.IsEmpty())
    return Standard_False;
  struct stat aStat;
  return ::lstat(aName.ToCString(), &aStat) == 0;
}

void OSD_FileNode::Remove()
{
  myError.Reset();
  const TCollection_AsciiString aName = systemPath();
  struct stat aStat;
  if (aName.IsEmpty() || ::lstat(aName.ToCString(), &aStat) != 0)
  {
    myError.SetValue(aName.IsEmpty() ? ENOENT : errno, "OSD_FileNode::Remove", aName);
    return;
  }
  const int aRes = S_ISDIR(aStat.st_mode) ? ::rmdir(aName.ToCString()) : ::unlink(aName.ToCString());
  if (aRes != 0)
    myError.SetValue(errno, "OSD_FileNode::Remove", aName);
}

void OSD_FileNode::Move(const OSD_Path& theNewPath)
{
  myError.Reset();
  const TCollection_AsciiString aFrom = systemPath();
  TCollection_AsciiString aTo;
  theNewPath.SystemName(aTo);
  if (::rename(aFrom.ToCString(), aTo.ToCString()) == 0)
  {
    myPath = theNewPath;
    return;
  }
  if (errno != EXDEV)
  {
    myError.SetValue(errno, "OSD_FileNode::Move", aFrom);
    return;
  }
  // Another file system: copy, then remove the source.
  struct stat aStat;
  if (::stat(aFrom.ToCString(), &aStat) != 0)
  {
    myError.SetValue(errno, "OSD_FileNode::Move", aFrom);
    return;
  }
  const int anErr = copyFileContents(aFrom.ToCString(), aTo.ToCString(), aStat.st_mode & 07777);
  if (anErr != 0)
  {
    ::unlink(aTo.ToCString());
    myError.SetValue(anErr, "OSD_FileNode::Move", aFrom);
    return;
  }
  if (::unlink(aFrom.ToCString()) != 0)
  {
    myError.SetValue(errno, "OSD_FileNode::Move", aFrom);
    return;
  }
  myPath = theNewPath;
}

void OSD_FileNode::Copy(const OSD_Path& theToPath)
{
  myError.Reset();
  const TCollection_AsciiString aFrom = systemPath();
  TCollection_AsciiString aTo;
  theToPath.SystemName(aTo);
  struct stat aFromStat, aToStat;
  if (::stat(aFrom.ToCString(), &aFromStat) != 0)
  {
    myError.SetValue(errno, "OSD_FileNode::Copy", aFrom);
    return;
  }
  // Opening the target with O_TRUNC would destroy the source.
  if (::stat(aTo.ToCString(), &aToStat) == 0 && aToStat.st_dev == aFromStat.st_dev
   && aToStat.st_ino == aFromStat.st_ino)
  {
    myError.SetValue(EINVAL, "OSD_FileNode::Copy: source and target are the same file", aFrom);
    return;
  }
  const int anErr = copyFileContents(aFrom.ToCString(), aTo.ToCString(), aFromStat.st_mode & 07777);
  if (anErr != 0)
    myError.SetValue(anErr, "OSD_FileNode::Copy", aFrom);
}

OSD_Protection OSD_FileNode::Protection()
{
  myError.Reset();
  OSD_Protection aProt;
  struct stat aStat;
  const TCollection_AsciiString aName = systemPath();
  if (::stat(aName.ToCString(), &aStat) != 0)
  {
    myError.SetValue(errno, "OSD_FileNode::Protection", aName);
    return aProt;
  }
  aProt.SetInternal(Standard_Integer(aStat.st_mode & 0777));
  return aProt;
}

void OSD_FileNode::SetProtection(const OSD_Protection& theProtection)
{
  myError.Reset();
  const TCollection_AsciiString aName = systemPath();
  if (::chmod(aName.ToCString(), mode_t(theProtection.Internal())) != 0)
    myError.SetValue(errno, "OSD_FileNode::SetProtection", aName);
}

Standard_Time OSD_FileNode::AccessMoment()
{
  myError.Reset();
  struct stat aStat;
  const TCollection_AsciiString aName = systemPath();
  if (::stat(aName.ToCString(), &aStat) != 0)
  {
    myError.SetValue(errno, "OSD_FileNode::AccessMoment", aName);
    return 0;
  }
  return aStat.st_atime;
}

Standard_Time OSD_FileNode::CreationMoment()
{
  myError.Reset();
  struct stat aStat;
  const TCollection_AsciiString aName = systemPath();
  if (::stat(aName.ToCString(), &aStat) != 0)
  {
    myError.SetValue(errno, "OSD_FileNode::CreationMoment", aName);
    return 0;
  }
  // Unix keeps no creation time; the last status change is the closest.
  return aStat.st_ctime;
}
