#include <OSD_Directory.hxx>

#include <cerrno>
#include <cstdlib>
#include <string>

#include <sys/stat.h>

void OSD_Directory::Build(const OSD_Protection& theProtect)
{
  myError.Reset();
  const std::string aPath = systemPath().ToStdString();
  if (aPath.empty())
  {
    myError.SetValue(ENOENT, "OSD_Directory::Build", TCollection_AsciiString("empty path"));
    return;
  }
  const mode_t aMode = mode_t(theProtect.Internal());
  // Each prefix ending before a separator is a parent to create.
  for (size_t aPos = aPath.find('/', 1); ; aPos = aPath.find('/', aPos + 1))
  {
    const std::string aPart = aPath.substr(0, aPos);
    if (!aPart.empty() && ::mkdir(aPart.c_str(), aMode) != 0 && errno != EEXIST)
    {
      myError.SetValue(errno, "OSD_Directory::Build", TCollection_AsciiString(aPart));
      return;
    }
    if (aPos == std::string::npos)
      break;
  }
  struct stat aStat;
  if (::stat(aPath.c_str(), &aStat) != 0 || !S_ISDIR(aStat.st_mode))
  {
    myError.SetValue(ENOTDIR, "OSD_Directory::Build", TCollection_AsciiString(aPath));
    return;
  }
}

OSD_Directory OSD_Directory::BuildTemporary()
{
  const char* aTmpDir = std::getenv("TMPDIR");
  std::string aTemplate = std::string(aTmpDir != nullptr && aTmpDir[0] != '\0' ? aTmpDir : "/tmp") + "/osd_XXXXXX";
  OSD_Directory aDir;
  if (::mkdtemp(&aTemplate[0]) == nullptr)
  {
    aDir.myError.SetValue(errno, "OSD_Directory::BuildTemporary", TCollection_AsciiString(aTemplate));
    return aDir;
  }
  aDir.SetPath(OSD_Path(TCollection_AsciiString(aTemplate + "/")));
  return aDir;
}
