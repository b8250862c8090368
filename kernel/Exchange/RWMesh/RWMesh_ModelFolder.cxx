#include <RWMesh_ModelFolder.hxx>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
  bool isLetter(const char theChar)
  {
    return (theChar >= 'A' && theChar <= 'Z') || (theChar >= 'a' && theChar <= 'z');
  }

  int hexValue(const char theChar)
  {
    if (theChar >= '0' && theChar <= '9')
      return theChar - '0';
    if (theChar >= 'a' && theChar <= 'f')
      return theChar - 'a' + 10;
    if (theChar >= 'A' && theChar <= 'F')
      return theChar - 'A' + 10;
    return -1;
  }

  //! A "%" not followed by two hex digits stays as it is.
  std::string percentDecoded(const std::string& theText)
  {
    std::string aResult;
    aResult.reserve(theText.size());
    for (size_t i = 0; i < theText.size(); ++i)
    {
      if (theText[i] == '%' && i + 2 < theText.size() && hexValue(theText[i + 1]) >= 0
          && hexValue(theText[i + 2]) >= 0)
      {
        aResult.push_back(char(hexValue(theText[i + 1]) * 16 + hexValue(theText[i + 2])));
        i += 2;
      }
      else
      {
        aResult.push_back(theText[i]);
      }
    }
    return aResult;
  }

  bool hasScheme(const std::string& thePath)
  {
    if (thePath.empty() || !isLetter(thePath[0]))
      return false;
    for (size_t i = 1; i < thePath.size(); ++i)
    {
      const char aChar = thePath[i];
      if (aChar == ':')
        return i >= 2; // one letter is a drive
      if (!isLetter(aChar) && !(aChar >= '0' && aChar <= '9') && aChar != '+' && aChar != '-' && aChar != '.')
        return false;
    }
    return false;
  }

  //! thePath with '/' separators only.
  bool isAbsolute(const std::string& thePath)
  {
    return thePath[0] == '/' || thePath.find("://") != std::string::npos
        || (thePath.size() >= 2 && thePath[1] == ':' && isLetter(thePath[0])) || hasScheme(thePath);
  }

  std::vector<std::string> splitPath(const std::string& thePath)
  {
    std::vector<std::string> aParts;
    size_t aStart = 0;
    while (aStart <= thePath.size())
    {
      size_t anEnd = thePath.find('/', aStart);
      if (anEnd == std::string::npos)
        anEnd = thePath.size();
      if (anEnd > aStart)
        aParts.push_back(thePath.substr(aStart, anEnd - aStart));
      aStart = anEnd + 1;
    }
    return aParts;
  }

  //! Drops "." parts and applies ".." ones; Outside when one climbs above the start.
  RWMesh_ModelFolder::Status normalise(const std::vector<std::string>& theParts, std::vector<std::string>& theResult)
  {
    theResult.clear();
    for (const std::string& aPart : theParts)
    {
      if (aPart == ".")
        continue;
      if (aPart == "..")
      {
        if (theResult.empty())
          return RWMesh_ModelFolder::Status_Outside;
        theResult.pop_back();
        continue;
      }
      theResult.push_back(aPart);
    }
    return theResult.empty() ? RWMesh_ModelFolder::Status_NoName : RWMesh_ModelFolder::Status_OK;
  }

  std::string joined(const TCollection_AsciiString& theFolder, const std::vector<std::string>& theParts,
                     const size_t theFirst = 0)
  {
    std::string aResult(theFolder.ToCString());
    for (size_t i = theFirst; i < theParts.size(); ++i)
    {
      if (!aResult.empty() && aResult.back() != '/')
        aResult += '/';
      aResult += theParts[i];
    }
    return aResult;
  }

  std::string realPath(const std::string& thePath)
  {
    char* aReal = ::realpath(thePath.empty() ? "." : thePath.c_str(), nullptr);
    if (aReal == nullptr)
      return std::string();
    std::string aResult(aReal);
    std::free(aReal);
    return aResult;
  }

  //! Whether theFile, once symbolic links are followed, lies in theFolder.
  bool isWithin(const TCollection_AsciiString& theFolder, const std::string& theFile)
  {
    const std::string aRealFolder = realPath(theFolder.ToCString());
    const std::string aRealFile = realPath(theFile);
    if (aRealFolder.empty() || aRealFile.compare(0, aRealFolder.size(), aRealFolder) != 0)
      return false;
    return aRealFile.size() == aRealFolder.size() || aRealFile[aRealFolder.size()] == '/' || aRealFolder == "/";
  }

  //! The last status checks: existence, containment and the kind of file.
  RWMesh_ModelFolder::Status locate(const TCollection_AsciiString& theFolder, const std::string& thePath,
                                    TCollection_AsciiString& theResolved)
  {
    theResolved = TCollection_AsciiString(thePath.c_str());
    struct stat aStat;
    if (::stat(thePath.c_str(), &aStat) != 0)
      return RWMesh_ModelFolder::Status_NotFound;
    if (!isWithin(theFolder, thePath))
    {
      theResolved.Clear();
      return RWMesh_ModelFolder::Status_Outside;
    }
    return S_ISREG(aStat.st_mode) ? RWMesh_ModelFolder::Status_OK : RWMesh_ModelFolder::Status_NotRegular;
  }

  //! The first index of the shortest tail of theParts naming an entry in
  //! theFolder; theParts.size() when none does.
  size_t findTrailingName(const TCollection_AsciiString& theFolder, const std::vector<std::string>& theParts)
  {
    for (size_t aFirst = theParts.size(); aFirst > 0; --aFirst)
    {
      const std::string& aName = theParts[aFirst - 1];
      if (aName == ".." || aName == "." || aName.find(':') != std::string::npos)
        break;
      struct stat aStat;
      if (::stat(joined(theFolder, theParts, aFirst - 1).c_str(), &aStat) == 0)
        return aFirst - 1;
    }
    return theParts.size();
  }
}

RWMesh_ModelFolder::Status RWMesh_ModelFolder::Resolve(const TCollection_AsciiString& thePath,
                                                      TCollection_AsciiString& theResolved) const
{
  theResolved.Clear();
  std::string aPath(thePath.ToCString());
  // Blanks around a path are a writer's padding, never part of the name.
  const size_t aFirst = aPath.find_first_not_of(" \t");
  if (aFirst == std::string::npos)
    return Status_Empty;
  aPath = aPath.substr(aFirst, aPath.find_last_not_of(" \t") - aFirst + 1);
  if (myIsPercentEncoded)
  {
    aPath = percentDecoded(aPath);
    // "a.png%00.bin" must not become "a.png"
    if (aPath.find('\0') != std::string::npos)
      return Status_NoName;
  }
  for (char& aChar : aPath)
  {
    if (aChar == '\\')
      aChar = '/';
  }

  const std::vector<std::string> aParts = splitPath(aPath);
  std::vector<std::string> aNormal;
  const Status aStatus = isAbsolute(aPath) ? Status_Absolute : normalise(aParts, aNormal);
  if (aStatus == Status_OK)
    return locate(myFolder, joined(myFolder, aNormal), theResolved);
  if (myToFindTrailingName && (aStatus == Status_Absolute || aStatus == Status_Outside))
  {
    const size_t aTrailing = findTrailingName(myFolder, aParts);
    if (aTrailing < aParts.size())
      return locate(myFolder, joined(myFolder, aParts, aTrailing), theResolved);
  }
  return aStatus;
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
    case Status_NoName:     return "the path names no file";
  }
  return "";
}

bool RWMesh_ModelFolder::HasUriScheme(const TCollection_AsciiString& thePath)
{
  return hasScheme(thePath.ToCString());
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
