#include <OSD_Path.hxx>

#include <Standard_OutOfRange.hxx>

#include <cstring>
#include <string>
#include <vector>

namespace
{
  typedef std::vector<std::string> TrekItems;

  bool isWindowsType(const OSD_SysType theType)
  {
    return theType == OSD_WindowsNT || theType == OSD_OS2;
  }

  bool isSeparator(const char theChar, const bool theIsWindows)
  {
    return theChar == '/' || (theIsWindows && theChar == '\\');
  }

  // The trek as a list: whether it starts at the root, and its items.
  struct ParsedTrek
  {
    bool      IsAbsolute = false;
    TrekItems Items;

    ParsedTrek() {}
    explicit ParsedTrek(const TCollection_AsciiString& theTrek)
    {
      const std::string& aTrek = theTrek.ToStdString();
      IsAbsolute = !aTrek.empty() && aTrek[0] == '|';
      size_t aStart = 0;
      while (aStart <= aTrek.size())
      {
        size_t anEnd = aTrek.find('|', aStart);
        if (anEnd == std::string::npos)
          anEnd = aTrek.size();
        if (anEnd > aStart)
          Items.push_back(aTrek.substr(aStart, anEnd - aStart));
        aStart = anEnd + 1;
      }
    }

    TCollection_AsciiString Join() const
    {
      std::string aTrek = IsAbsolute ? "|" : "";
      for (const std::string& anItem : Items)
      {
        aTrek += anItem;
        aTrek += '|';
      }
      return TCollection_AsciiString(aTrek);
    }

    //! Raises Standard_OutOfRange unless 1 <= theWhere <= Items.size() + theExtra.
    void CheckIndex(const Standard_Integer theWhere, const Standard_Integer theExtra, const char* theMessage) const
    {
      if (theWhere < 1 || theWhere > Standard_Integer(Items.size()) + theExtra)
        throw Standard_OutOfRange(theMessage);
    }
  };

  // Adds one folder component, applying the "." and ".." rules.
  void pushComponent(TrekItems& theItems, const std::string& theComponent)
  {
    if (theComponent.empty() || theComponent == ".")
      return;
    theItems.push_back(theComponent == ".." ? std::string("^") : theComponent);
  }

  // Splits the file part into name and extension at its last dot; a dot in
  // first position alone does not start an extension (".profile").
  void splitFilePart(const std::string& theFile, std::string& theName, std::string& theExtension)
  {
    const size_t aDot = theFile.rfind('.');
    if (aDot == std::string::npos || aDot == 0)
    {
      theName = theFile;
      theExtension.clear();
      return;
    }
    theName = theFile.substr(0, aDot);
    theExtension = theFile.substr(aDot);
  }

  bool startsWith(const char* theText, const char* thePrefix)
  {
    return theText != nullptr && std::strncmp(theText, thePrefix, std::strlen(thePrefix)) == 0;
  }
}

OSD_Path::OSD_Path()
{
}

OSD_Path::OSD_Path(const TCollection_AsciiString& theNode,
                   const TCollection_AsciiString& theUsername,
                   const TCollection_AsciiString& thePassword,
                   const TCollection_AsciiString& theDisk,
                   const TCollection_AsciiString& theTrek,
                   const TCollection_AsciiString& theName,
                   const TCollection_AsciiString& theExtension)
{
  SetValues(theNode, theUsername, thePassword, theDisk, theTrek, theName, theExtension);
}

OSD_Path::OSD_Path(const TCollection_AsciiString& theDependentName, const OSD_SysType theSysType)
{
  const bool isWindows = isWindowsType(theSysType);
  std::string aPath = theDependentName.ToStdString();
  bool isAbsolute = false;

  if (isWindows)
  {
    // "\\?\" only lifts the length limit; what follows is an ordinary path.
    if (aPath.compare(0, 4, "\\\\?\\") == 0)
    {
      aPath.erase(0, 4);
      if (aPath.compare(0, 4, "UNC\\") == 0)
        aPath.replace(0, 4, "\\\\");
    }
    if (aPath.size() >= 2 && isSeparator(aPath[0], true) && isSeparator(aPath[1], true))
    {
      // UNC: \\server\share\... ; the server is the node.
      size_t anEnd = 2;
      while (anEnd < aPath.size() && !isSeparator(aPath[anEnd], true))
        ++anEnd;
      myNode = TCollection_AsciiString(aPath.substr(2, anEnd - 2));
      aPath.erase(0, anEnd);
      isAbsolute = true;
    }
    else if (aPath.size() >= 2 && aPath[1] == ':')
    {
      myDisk = TCollection_AsciiString(aPath.substr(0, 2));
      aPath.erase(0, 2);
    }
  }
  if (!aPath.empty() && isSeparator(aPath[0], isWindows))
    isAbsolute = true;

  ParsedTrek aTrek;
  aTrek.IsAbsolute = isAbsolute;
  TrekItems& anItems = aTrek.Items;
  std::string aComponent;
  for (const char aChar : aPath)
  {
    if (isSeparator(aChar, isWindows))
    {
      pushComponent(anItems, aComponent);
      aComponent.clear();
    }
    else
    {
      aComponent += aChar;
    }
  }
  // What follows the last separator is the file, unless it names a folder.
  if (aComponent == "." || aComponent == "..")
  {
    pushComponent(anItems, aComponent);
  }
  else if (!aComponent.empty())
  {
    std::string aName, anExt;
    splitFilePart(aComponent, aName, anExt);
    myName = TCollection_AsciiString(aName);
    myExtension = TCollection_AsciiString(anExt);
  }
  myTrek = aTrek.Join();
}

void OSD_Path::Values(TCollection_AsciiString& theNode, TCollection_AsciiString& theUsername,
                      TCollection_AsciiString& thePassword, TCollection_AsciiString& theDisk,
                      TCollection_AsciiString& theTrek, TCollection_AsciiString& theName,
                      TCollection_AsciiString& theExtension) const
{
  theNode = myNode;
  theUsername = myUserName;
  thePassword = myPassword;
  theDisk = myDisk;
  theTrek = myTrek;
  theName = myName;
  theExtension = myExtension;
}

void OSD_Path::SetValues(const TCollection_AsciiString& theNode,
                         const TCollection_AsciiString& theUsername,
                         const TCollection_AsciiString& thePassword,
                         const TCollection_AsciiString& theDisk,
                         const TCollection_AsciiString& theTrek,
                         const TCollection_AsciiString& theName,
                         const TCollection_AsciiString& theExtension)
{
  myNode = theNode;
  myUserName = theUsername;
  myPassword = thePassword;
  myDisk = theDisk;
  myTrek = theTrek;
  myName = theName;
  myExtension = theExtension;
}

void OSD_Path::SystemName(TCollection_AsciiString& theFullName, const OSD_SysType theType) const
{
  const bool isWindows = isWindowsType(theType);
  const char aSep = isWindows ? '\\' : '/';
  const ParsedTrek aTrek(myTrek);

  std::string aPath;
  if (isWindows && !myNode.IsEmpty())
  {
    aPath += "\\\\";
    aPath += myNode.ToStdString();
  }
  aPath += myDisk.ToStdString();
  if (aTrek.IsAbsolute)
    aPath += aSep;
  for (const std::string& anItem : aTrek.Items)
  {
    aPath += anItem == "^" ? std::string("..") : anItem;
    aPath += aSep;
  }
  aPath += myName.ToStdString();
  aPath += myExtension.ToStdString();
  theFullName = TCollection_AsciiString(aPath);
}

Standard_Boolean OSD_Path::IsValid(const TCollection_AsciiString& theDependentName, const OSD_SysType theSysType)
{
  const std::string& aPath = theDependentName.ToStdString();
  if (aPath.empty())
    return Standard_False;
  const bool isWindows = isWindowsType(theSysType);
  const size_t aPrefix = aPath.compare(0, 4, "\\\\?\\") == 0 ? 4 : 0;
  for (size_t i = 0; i < aPath.size(); ++i)
  {
    const unsigned char aChar = static_cast<unsigned char>(aPath[i]);
    if (aChar < 0x20)
      return Standard_False;
    if (isWindows && i >= aPrefix && std::strchr("<>\"|?*", aChar) != nullptr)
      return Standard_False;
    if (isWindows && aChar == ':' && i != aPrefix + 1)
      return Standard_False;
  }
  return Standard_True;
}

void OSD_Path::UpTrek()
{
  ParsedTrek aTrek(myTrek);
  if (!aTrek.Items.empty() && aTrek.Items.back() != "^")
    aTrek.Items.pop_back();
  else if (!aTrek.IsAbsolute)
    aTrek.Items.push_back("^");
  myTrek = aTrek.Join();
}

void OSD_Path::DownTrek(const TCollection_AsciiString& theName)
{
  ParsedTrek aTrek(myTrek);
  if (!theName.IsEmpty())
    aTrek.Items.push_back(theName.ToStdString());
  myTrek = aTrek.Join();
}

Standard_Integer OSD_Path::TrekLength() const
{
  return Standard_Integer(ParsedTrek(myTrek).Items.size());
}

void OSD_Path::RemoveATrek(const Standard_Integer theWhere)
{
  ParsedTrek aTrek(myTrek);
  aTrek.CheckIndex(theWhere, 0, "OSD_Path::RemoveATrek() - index out of range");
  aTrek.Items.erase(aTrek.Items.begin() + (theWhere - 1));
  myTrek = aTrek.Join();
}

void OSD_Path::RemoveATrek(const TCollection_AsciiString& theName)
{
  ParsedTrek aTrek(myTrek);
  TrekItems aKept;
  for (const std::string& anItem : aTrek.Items)
  {
    if (anItem != theName.ToStdString())
      aKept.push_back(anItem);
  }
  aTrek.Items.swap(aKept);
  myTrek = aTrek.Join();
}

TCollection_AsciiString OSD_Path::TrekValue(const Standard_Integer theWhere) const
{
  const ParsedTrek aTrek(myTrek);
  aTrek.CheckIndex(theWhere, 0, "OSD_Path::TrekValue() - index out of range");
  return TCollection_AsciiString(aTrek.Items[size_t(theWhere - 1)]);
}

void OSD_Path::InsertATrek(const TCollection_AsciiString& theName, const Standard_Integer theWhere)
{
  ParsedTrek aTrek(myTrek);
  aTrek.CheckIndex(theWhere, 1, "OSD_Path::InsertATrek() - index out of range");
  if (!theName.IsEmpty())
    aTrek.Items.insert(aTrek.Items.begin() + (theWhere - 1), theName.ToStdString());
  myTrek = aTrek.Join();
}

void OSD_Path::Absolute(const OSD_Path& theBasePath)
{
  if (IsAbsolute() || !theBasePath.IsAbsolute())
    return;
  ParsedTrek aTrek(theBasePath.myTrek);
  for (const std::string& anItem : ParsedTrek(myTrek).Items)
  {
    if (anItem != "^")
      aTrek.Items.push_back(anItem);
    else if (!aTrek.Items.empty() && aTrek.Items.back() != "^")
      aTrek.Items.pop_back();
    // ".." at the root stays at the root.
  }
  myTrek = aTrek.Join();
  myNode = theBasePath.myNode;
  myDisk = theBasePath.myDisk;
}

Standard_Boolean OSD_Path::IsNtExtendedPath(const char* thePath)
{
  return startsWith(thePath, "\\\\?\\");
}

Standard_Boolean OSD_Path::IsUncExtendedPath(const char* thePath)
{
  return startsWith(thePath, "\\\\?\\UNC\\");
}

Standard_Boolean OSD_Path::IsUncPath(const char* thePath)
{
  if (IsNtExtendedPath(thePath))
    return IsUncExtendedPath(thePath);
  return startsWith(thePath, "\\\\");
}

Standard_Boolean OSD_Path::IsDosPath(const char* thePath)
{
  return thePath != nullptr && thePath[0] != '\0' && thePath[1] == ':';
}

Standard_Boolean OSD_Path::IsUnixPath(const char* thePath)
{
  return thePath != nullptr && thePath[0] == '/' && thePath[1] != '/';
}

Standard_Boolean OSD_Path::IsContentProtocolPath(const char* thePath)
{
  return startsWith(thePath, "content://");
}

Standard_Boolean OSD_Path::IsRemoteProtocolPath(const char* thePath)
{
  if (thePath == nullptr || thePath[0] == '\0')
    return Standard_False;
  for (const char* aChar = thePath + 1; *aChar != '\0'; ++aChar)
  {
    if (aChar[0] == ':' && aChar[1] == '/' && aChar[2] == '/')
      return Standard_True;
  }
  return Standard_False;
}

void OSD_Path::FolderAndFileFromPath(const TCollection_AsciiString& theFilePath,
                                     TCollection_AsciiString& theFolder,
                                     TCollection_AsciiString& theFileName)
{
  const std::string& aPath = theFilePath.ToStdString();
  const size_t aSep = aPath.find_last_of("/\\");
  if (aSep == std::string::npos)
  {
    theFolder.Clear();
    theFileName = theFilePath;
    return;
  }
  // Copies first: theFilePath may be one of the outputs.
  const std::string aFolder = aPath.substr(0, aSep + 1);
  const std::string aFile = aPath.substr(aSep + 1);
  theFolder = TCollection_AsciiString(aFolder);
  theFileName = TCollection_AsciiString(aFile);
}

void OSD_Path::FileNameAndExtension(const TCollection_AsciiString& theFilePath,
                                    TCollection_AsciiString& theName,
                                    TCollection_AsciiString& theExtension)
{
  const std::string& aPath = theFilePath.ToStdString();
  const size_t aSep = aPath.find_last_of("/\\");
  const size_t aFileStart = aSep == std::string::npos ? 0 : aSep + 1;
  const size_t aDot = aPath.rfind('.');
  if (aDot == std::string::npos || aDot <= aFileStart)
  {
    theName = theFilePath;
    theExtension.Clear();
    return;
  }
  const std::string aName = aPath.substr(0, aDot);
  const std::string anExt = aPath.substr(aDot + 1);
  theName = TCollection_AsciiString(aName);
  theExtension = TCollection_AsciiString(anExt);
}
