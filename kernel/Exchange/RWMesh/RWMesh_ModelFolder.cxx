#include <RWMesh_ModelFolder.hxx>

#include <sys/stat.h>

#include <string>
#include <vector>

RWMesh_ModelFolder::Status RWMesh_ModelFolder::Resolve(const TCollection_AsciiString& thePath,
                                                      TCollection_AsciiString& theResolved) const
{
  theResolved.Clear();
  std::string aPath(thePath.ToCString());
  for (char& aChar : aPath)
  {
    if (aChar == '\\')
      aChar = '/';
  }
  // Blanks around a path are a writer's padding, never part of the name.
  const size_t aFirst = aPath.find_first_not_of(" \t");
  if (aFirst == std::string::npos)
    return Status_Empty;
  aPath = aPath.substr(aFirst, aPath.find_last_not_of(" \t") - aFirst + 1);

  if (aPath[0] == '/' || aPath.find("://") != std::string::npos
      || (aPath.size() >= 2 && aPath[1] == ':'
          && ((aPath[0] >= 'A' && aPath[0] <= 'Z') || (aPath[0] >= 'a' && aPath[0] <= 'z'))))
    return Status_Absolute;

  std::vector<std::string> aParts;
  size_t aStart = 0;
  while (aStart <= aPath.size())
  {
    size_t anEnd = aPath.find('/', aStart);
    if (anEnd == std::string::npos)
      anEnd = aPath.size();
    const std::string aPart = aPath.substr(aStart, anEnd - aStart);
    aStart = anEnd + 1;
    if (aPart.empty() || aPart == ".")
      continue;
    if (aPart == "..")
    {
      if (aParts.empty())
        return Status_Outside;
      aParts.pop_back();
      continue;
    }
    aParts.push_back(aPart);
  }
  if (aParts.empty())
    return Status_Empty;

  std::string aResult(myFolder.ToCString());
  for (const std::string& aPart : aParts)
  {
    if (!aResult.empty() && aResult.back() != '/')
      aResult += '/';
    aResult += aPart;
  }
  theResolved = TCollection_AsciiString(aResult.c_str());

  struct stat aStat;
  if (::stat(aResult.c_str(), &aStat) != 0)
    return Status_NotFound;
  return S_ISREG(aStat.st_mode) ? Status_OK : Status_NotRegular;
}

const char* RWMesh_ModelFolder::StatusText(const Status theStatus)
{
  switch (theStatus)
  {
    case Status_OK:         return "found";
    case Status_Empty:      return "empty path";
    case Status_Absolute:   return "absolute paths are not followed";
    case Status_Outside:    return "the path leaves the model's folder";
    case Status_NotFound:   return "file not found";
    case Status_NotRegular: return "not a regular file";
  }
  return "";
}

TCollection_AsciiString RWMesh_ModelFolder::FolderOf(const TCollection_AsciiString& theFilePath)
{
  const std::string aPath(theFilePath.ToCString());
  const size_t aSep = aPath.find_last_of("/\\");
  if (aSep == std::string::npos)
    return TCollection_AsciiString();
  if (aSep == 0)
    return TCollection_AsciiString("/");
  return TCollection_AsciiString(aPath.substr(0, aSep).c_str());
}
