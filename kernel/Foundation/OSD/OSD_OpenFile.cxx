#include <OSD_OpenFile.hxx>

#include <sys/stat.h>

// Unix takes UTF-8 file names as they are; the only work is turning UTF-16
// kernel strings into UTF-8.

FILE* OSD_OpenFile(const char* theName, const char* theMode)
{
  if (theName == nullptr || theMode == nullptr || theName[0] == '\0')
    return nullptr;
  return std::fopen(theName, theMode);
}

FILE* OSD_OpenFile(const TCollection_AsciiString& theName, const char* theMode)
{
  return OSD_OpenFile(theName.ToCString(), theMode);
}

FILE* OSD_OpenFile(const TCollection_ExtendedString& theName, const char* theMode)
{
  const TCollection_AsciiString aName(theName);
  return OSD_OpenFile(aName.ToCString(), theMode);
}

Standard_Time OSD_FileStatCTime(const char* theName)
{
  struct stat aStat;
  if (theName == nullptr || ::stat(theName, &aStat) != 0)
    return 0;
  return aStat.st_ctime;
}

namespace
{
  template <typename StreamT>
  void openUtf8(StreamT& theStream, const char* theName, const std::ios_base::openmode theMode)
  {
    if (theName != nullptr)
      theStream.open(theName, theMode);
  }
}

void OSD_OpenStream(std::ofstream& theStream, const char* theName, const std::ios_base::openmode theMode)
{
  openUtf8(theStream, theName, theMode);
}

void OSD_OpenStream(std::ofstream& theStream, const TCollection_ExtendedString& theName, const std::ios_base::openmode theMode)
{
  openUtf8(theStream, TCollection_AsciiString(theName).ToCString(), theMode);
}

void OSD_OpenStream(std::ifstream& theStream, const char* theName, const std::ios_base::openmode theMode)
{
  openUtf8(theStream, theName, theMode);
}

void OSD_OpenStream(std::ifstream& theStream, const TCollection_ExtendedString& theName, const std::ios_base::openmode theMode)
{
  openUtf8(theStream, TCollection_AsciiString(theName).ToCString(), theMode);
}

void OSD_OpenStream(std::fstream& theStream, const char* theName, const std::ios_base::openmode theMode)
{
  openUtf8(theStream, theName, theMode);
}

void OSD_OpenStream(std::fstream& theStream, const TCollection_ExtendedString& theName, const std::ios_base::openmode theMode)
{
  openUtf8(theStream, TCollection_AsciiString(theName).ToCString(), theMode);
}

void OSD_OpenStream(std::filebuf& theBuff, const char* theName, const std::ios_base::openmode theMode)
{
  openUtf8(theBuff, theName, theMode);
}

void OSD_OpenStream(std::filebuf& theBuff, const TCollection_ExtendedString& theName, const std::ios_base::openmode theMode)
{
  openUtf8(theBuff, TCollection_AsciiString(theName).ToCString(), theMode);
}
