#include <OSD_Process.hxx>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <pwd.h>
#include <sys/time.h>
#include <unistd.h>

namespace
{
  struct ExecutableLocation
  {
    TCollection_AsciiString Path;
    TCollection_AsciiString Folder;

    ExecutableLocation()
    {
      // readlink() does not say how long the target is; grow until it fits.
      std::vector<char> aBuffer(1024);
      for (;;)
      {
        const ssize_t aLen = ::readlink("/proc/self/exe", aBuffer.data(), aBuffer.size());
        if (aLen < 0)
          return;
        if (size_t(aLen) < aBuffer.size())
        {
          Path = TCollection_AsciiString(std::string(aBuffer.data(), size_t(aLen)));
          break;
        }
        if (aBuffer.size() >= (1u << 20))
          return;
        aBuffer.resize(aBuffer.size() * 2);
      }
      TCollection_AsciiString aFile;
      OSD_Path::FolderAndFileFromPath(Path, Folder, aFile);
    }
  };

  const ExecutableLocation& executableLocation()
  {
    static const ExecutableLocation THE_LOCATION;
    return THE_LOCATION;
  }
}

Quantity_Date OSD_Process::SystemDate()
{
  struct timeval aNow;
  ::gettimeofday(&aNow, nullptr);
  const time_t aSeconds = aNow.tv_sec;
  struct tm aLocal;
  // The local offset shifts the clock; the date then reads as local time.
  const long long anOffset = ::localtime_r(&aSeconds, &aLocal) != nullptr ? (long long)aLocal.tm_gmtoff : 0;
  return Quantity_Date::FromUnixTime((long long)aSeconds + anOffset, Standard_Integer(aNow.tv_usec));
}

Quantity_Date OSD_Process::FileDate()
{
  const char* anEpoch = std::getenv("SOURCE_DATE_EPOCH");
  if (anEpoch != nullptr && *anEpoch != '\0')
  {
    long long aSeconds = 0;
    const char* anEnd = anEpoch + std::strlen(anEpoch);
    const std::from_chars_result aResult = std::from_chars(anEpoch, anEnd, aSeconds);
    if (aResult.ec == std::errc() && aResult.ptr == anEnd && aSeconds >= 0)
      return Quantity_Date::FromUnixTime(aSeconds);
  }
  return Quantity_Date::FromUnixTime((long long)std::time(nullptr));
}

TCollection_AsciiString OSD_Process::FileDateText(const Standard_CString theDateSeparator,
                                                 const Standard_CString theMiddle,
                                                 const Standard_CString theTimeSeparator)
{
  const Quantity_Date aDate = FileDate();
  const auto padded = [](const Standard_Integer theValue, const int theWidth) {
    std::string aText = std::to_string(theValue);
    return std::string(size_t(std::max(0, theWidth - int(aText.size()))), '0') + aText;
  };
  const std::string aText = padded(aDate.Year(), 4) + theDateSeparator + padded(aDate.Month(), 2) + theDateSeparator
                          + padded(aDate.Day(), 2) + theMiddle + padded(aDate.Hour(), 2) + theTimeSeparator
                          + padded(aDate.Minute(), 2) + theTimeSeparator + padded(aDate.Second(), 2);
  return TCollection_AsciiString(aText.c_str());
}

Standard_Integer OSD_Process::ProcessId()
{
  return Standard_Integer(::getpid());
}

TCollection_AsciiString OSD_Process::UserName()
{
  myError.Reset();
  struct passwd anEntry;
  struct passwd* aResult = nullptr;
  std::vector<char> aBuffer(16384);
  if (::getpwuid_r(::geteuid(), &anEntry, aBuffer.data(), aBuffer.size(), &aResult) == 0 && aResult != nullptr)
    return TCollection_AsciiString(aResult->pw_name);
  myError.SetValue(errno != 0 ? errno : ENOENT, "OSD_Process::UserName");
  return TCollection_AsciiString();
}

OSD_Path OSD_Process::CurrentDirectory()
{
  myError.Reset();
  std::vector<char> aBuffer(4096);
  while (::getcwd(aBuffer.data(), aBuffer.size()) == nullptr)
  {
    if (errno != ERANGE || aBuffer.size() >= (1u << 20))
    {
      myError.SetValue(errno, "OSD_Process::CurrentDirectory");
      return OSD_Path();
    }
    aBuffer.resize(aBuffer.size() * 2);
  }
  std::string aPath(aBuffer.data());
  if (aPath.empty() || aPath.back() != '/')
    aPath += '/';
  return OSD_Path(TCollection_AsciiString(aPath));
}

void OSD_Process::SetCurrentDirectory(const OSD_Path& theWhere)
{
  myError.Reset();
  TCollection_AsciiString aName;
  theWhere.SystemName(aName);
  if (aName.IsEmpty() || ::chdir(aName.ToCString()) != 0)
    myError.SetValue(aName.IsEmpty() ? ENOENT : errno, "OSD_Process::SetCurrentDirectory", aName);
}

const TCollection_AsciiString& OSD_Process::ExecutablePath()
{
  return executableLocation().Path;
}

const TCollection_AsciiString& OSD_Process::ExecutableFolder()
{
  return executableLocation().Folder;
}
