#ifndef FileTools_HeaderFile
#define FileTools_HeaderFile

#include <TCollection_AsciiString.hxx>

//! Path and file helpers shared by the framework and its neighbours; paths
//! in the system's own form with "/" as separator.
class FileTools
{
public:
  //! Splits thePath at the last dot among its last 19 characters: theName
  //! is everything before (folder included), theExtension what follows,
  //! lower-cased. A dot in the very first character starts no extension.
  static void GetFileNameAndExtension(const TCollection_AsciiString& thePath, TCollection_AsciiString& theName,
                                      TCollection_AsciiString& theExtension);

  //! Splits thePath into theFolder (ending with its separator; empty when
  //! there is none) and theFile. A path ending with a separator gives its
  //! last folder level as theFile.
  static void GetFolderAndFile(const TCollection_AsciiString& thePath, TCollection_AsciiString& theFolder,
                               TCollection_AsciiString& theFile);

  //! Finds the shortest tail of thePath, whole components only, naming an
  //! existing file below theFolder; stores it in theRelative.
  static bool FindRelativePath(const TCollection_AsciiString& thePath, const TCollection_AsciiString& theFolder,
                               TCollection_AsciiString& theRelative);

  //! Copies a file; equal paths count as copied. Sends a message on failure.
  static bool CopyFileTo(const TCollection_AsciiString& theSource, const TCollection_AsciiString& theDestination);

  //! Deletes a folder with everything below it, or a single file; stops at
  //! the first failure (what is deleted stays deleted).
  static bool DeleteFolderRecursively(const TCollection_AsciiString& thePath);
};

#endif
