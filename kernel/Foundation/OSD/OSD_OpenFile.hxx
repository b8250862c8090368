#ifndef OSD_OpenFile_HeaderFile
#define OSD_OpenFile_HeaderFile

#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

#include <cstdio>
#include <fstream>

//! Opening files by UTF-8 names (or UTF-16 kernel strings), so that callers
//! never pass a name through the locale's narrow encoding.

//! fopen() of the UTF-8 path theName with theMode ("rb", "wb", ...); null on failure.
Standard_EXPORT FILE* OSD_OpenFile(const char* theName, const char* theMode);
Standard_EXPORT FILE* OSD_OpenFile(const TCollection_AsciiString& theName, const char* theMode);
Standard_EXPORT FILE* OSD_OpenFile(const TCollection_ExtendedString& theName, const char* theMode);

//! The status change time of the file (0 when it cannot be read).
Standard_EXPORT Standard_Time OSD_FileStatCTime(const char* theName);

//! Opens a stream or a buffer on the UTF-8 path theName; check is_open() after.
Standard_EXPORT void OSD_OpenStream(std::ofstream& theStream, const char* theName, const std::ios_base::openmode theMode);
Standard_EXPORT void OSD_OpenStream(std::ofstream& theStream, const TCollection_ExtendedString& theName, const std::ios_base::openmode theMode);
Standard_EXPORT void OSD_OpenStream(std::ifstream& theStream, const char* theName, const std::ios_base::openmode theMode);
Standard_EXPORT void OSD_OpenStream(std::ifstream& theStream, const TCollection_ExtendedString& theName, const std::ios_base::openmode theMode);
Standard_EXPORT void OSD_OpenStream(std::fstream& theStream, const char* theName, const std::ios_base::openmode theMode);
Standard_EXPORT void OSD_OpenStream(std::fstream& theStream, const TCollection_ExtendedString& theName, const std::ios_base::openmode theMode);
Standard_EXPORT void OSD_OpenStream(std::filebuf& theBuff, const char* theName, const std::ios_base::openmode theMode);
Standard_EXPORT void OSD_OpenStream(std::filebuf& theBuff, const TCollection_ExtendedString& theName, const std::ios_base::openmode theMode);

//! The same for any stream type with open(const char*, openmode), named by a kernel 8-bit string.
template <typename StreamT>
inline void OSD_OpenStream(StreamT& theStream, const TCollection_AsciiString& theName, const std::ios_base::openmode theMode)
{
  OSD_OpenStream(theStream, theName.ToCString(), theMode);
}

#endif
