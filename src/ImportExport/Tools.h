#ifndef Tools_HeaderFile
#define Tools_HeaderFile

#include <FileFormat.h>

#include <NCollection_IndexedMap.hxx>
#include <TCollection_AsciiString.hxx>

//! Format detection and the format table, shared by the factories, the
//! importer and exporter bases, the folder import and the user interface.
class Tools
{
public:
  //! One row of the format table.
  struct NamedFormat
  {
    const char* Name;  //!< shown in messages and used for look-ups by name
    FileFormat Format; //!< equal to the row's index
    uint32_t Flags;    //!< FileFormatFlags bits
  };

  //! The format table, indexed by FileFormat (FileFormat_NB rows).
  static const NamedFormat THE_NAMED_FORMATS[FileFormat_NB];

  //! The row of theFormat; the row of UNKNOWN for a value outside the table.
  static const NamedFormat& NamedFormatOf(int theFormat);

  //! Name of theFormat; "UNKNOWN" for a value outside the table.
  static const char* FormatName(int theFormat) { return NamedFormatOf(theFormat).Name; }

  //! The first row whose name equals theName exactly (case-sensitive);
  //! UNKNOWN when none does.
  static FileFormat FormatFromName(const char* theName);

  //! True when theFormat's row has every bit of theFlags.
  static bool HasFlags(int theFormat, uint32_t theFlags)
  {
    return (NamedFormatOf(theFormat).Flags & theFlags) == theFlags;
  }

  //! Format named by the extension of thePath alone; touches the file
  //! system only for the json markers. Never fails.
  static FileFormat FormatFromFileExtension(const TCollection_AsciiString& thePath);

  //! Format told by the first 2048 bytes of thePath (the extension breaks
  //! ties for weak signs). A folder gives FOLDER; a path that cannot be
  //! opened sends "The file cannot be opened" and gives UNKNOWN.
  static FileFormat FormatFromFileContent(const TCollection_AsciiString& thePath);

  //! Splits theText at line feeds, carriage returns and their pairs,
  //! right-trims each line and adds the non-empty ones to theLines (first
  //! occurrence kept, in order).
  static void SplitLines(const TCollection_AsciiString& theText,
                         NCollection_IndexedMap<TCollection_AsciiString>& theLines);

private:
  static FileFormat formatFromExtension(const TCollection_AsciiString& thePath);
  static FileFormat formatFromContent(const TCollection_AsciiString& thePath);
};

#endif
