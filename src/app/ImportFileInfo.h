#ifndef ImportFileInfo_HeaderFile
#define ImportFileInfo_HeaderFile

#include <FileFormat.h>

#include <TCollection_AsciiString.hxx>

#include <QDateTime>
#include <QString>

//! One file of an import: given by the caller, or found in an imported folder.
struct ImportFileInfo
{
  QString Source;                 //!< as given (URL or path); the path for a folder's file
  QDateTime LastModified;         //!< filled when the task reaches the file; invalid for a folder's file
  TCollection_AsciiString Path;   //!< local path, UTF-8
  TCollection_AsciiString Name;   //!< the last component of Path
  FileFormat Format = FileFormat_UNKNOWN;//!< the file's format (0 unknown)
  bool IsRead = false;            //!< the reader succeeded on this file
  bool IsUnitless = false;        //!< the format carries no length unit (from the reader)
};

#endif
