#ifndef Tools_HeaderFile
#define Tools_HeaderFile

#include <FileFormat.h>

#include <NCollection_IndexedMap.hxx>
#include <Standard_Handle.hxx>
#include <TCollection_AsciiString.hxx>

#include <stdexcept>
#include <vector>

class AIS_InteractiveContext;
class FormatProbe;
class ZelDocument;
class ZelExport;
class ZelImport;

//! Format detection and the format table, shared by the factories, the
//! importer and exporter bases, the folder import and the user interface.
class Tools
{
  friend class ZelImportExport;

public:
  //! A content sign of a format: Test tells whether the first bytes of a
  //! file (FormatProbe) are of the format. Content detection tries the signs
  //! of every row by increasing Order, ties in table order, and stops at the
  //! first that holds; so a weak sign gets an order after every strong sign
  //! it could shadow.
  struct FormatSign
  {
    int Order = 0;
    bool (*Test)(const FormatProbe& theProbe) = nullptr;
  };

  //! Room for the signs of one format; a row uses the first slots.
  static constexpr int THE_MAX_SIGNS = 3;

  //! Makes the reader of a format (with its default settings).
  using ReaderMaker = quorvane::handle<ZelImport> (*)(FileFormat theFormat);
  //! Makes the writer of a format; thePartsFilter is a ZelExport::PartsFilter.
  using WriterMaker = quorvane::handle<ZelExport> (*)(const quorvane::handle<ZelDocument>& theDocument,
                                                      const quorvane::handle<AIS_InteractiveContext>& theContext,
                                                      FileFormat theFormat, int32_t thePartsFilter);

  //! One row of the format table: everything the application knows of one
  //! format. Rows are built with Of() and the With...() steps, so that a row
  //! names only what its format has.
  struct NamedFormat
  {
    const char* Name = "";                     //!< shown in messages and used for look-ups by name
    FileFormat Format = FileFormat_UNKNOWN;    //!< equal to the row's index for the built-in rows
    uint32_t Flags = 0;                        //!< FileFormatFlags bits
    const char* Extensions = "";               //!< lower case, blank-separated: detection by name
    bool (*ExtensionCheck)(const TCollection_AsciiString& thePath) = nullptr; //!< null: the extension suffices
    FormatSign Signs[THE_MAX_SIGNS] = {};      //!< content signs; unused slots have no Test
    const char* Title = nullptr;               //!< the file browser's description; null: not offered there
    const char* FilterExtensions = "";         //!< the file browser's extensions, in order of preference
    ReaderMaker NewReader = nullptr;           //!< null: no reader
    WriterMaker NewWriter = nullptr;           //!< null: no writer
    void (*StaticInit)() = nullptr;            //!< defines the format's options, once per run

    static constexpr NamedFormat Of(const char* theName, FileFormat theFormat, uint32_t theFlags)
    {
      NamedFormat aRow;
      aRow.Name = theName;
      aRow.Format = theFormat;
      aRow.Flags = theFlags;
      return aRow;
    }

    //! theCheck, when given, confirms an extension shared with other formats.
    constexpr NamedFormat WithExtensions(const char* theExtensions,
                                         bool (*theCheck)(const TCollection_AsciiString&) = nullptr) const
    {
      NamedFormat aRow = *this;
      aRow.Extensions = theExtensions;
      aRow.ExtensionCheck = theCheck;
      return aRow;
    }

    //! Adds a sign in the first free slot; a row with every slot taken is a
    //! mistake of the table, refused when the table is compiled.
    constexpr NamedFormat WithSign(int theOrder, bool (*theTest)(const FormatProbe&)) const
    {
      NamedFormat aRow = *this;
      int aSlot = 0;
      while (aSlot < THE_MAX_SIGNS && aRow.Signs[aSlot].Test != nullptr)
      {
        ++aSlot;
      }
      if (aSlot == THE_MAX_SIGNS)
      {
        throw std::length_error("a format row has room for THE_MAX_SIGNS signs");
      }
      aRow.Signs[aSlot] = FormatSign{ theOrder, theTest };
      return aRow;
    }

    //! theTitle is translated in the context "FileFormatModel".
    constexpr NamedFormat WithTitle(const char* theTitle, const char* theFilterExtensions) const
    {
      NamedFormat aRow = *this;
      aRow.Title = theTitle;
      aRow.FilterExtensions = theFilterExtensions;
      return aRow;
    }

    constexpr NamedFormat WithReader(ReaderMaker theMaker) const
    {
      NamedFormat aRow = *this;
      aRow.NewReader = theMaker;
      return aRow;
    }

    constexpr NamedFormat WithWriter(WriterMaker theMaker) const
    {
      NamedFormat aRow = *this;
      aRow.NewWriter = theMaker;
      return aRow;
    }

    //! Rows may share one function; it runs once all the same.
    constexpr NamedFormat WithStaticInit(void (*theInit)()) const
    {
      NamedFormat aRow = *this;
      aRow.StaticInit = theInit;
      return aRow;
    }
  };

  //! The format table, indexed by FileFormat (FileFormat_NB rows).
  static const NamedFormat THE_NAMED_FORMATS[FileFormat_NB];

  //! Every row: those of THE_NAMED_FORMATS by value, then the rows added at
  //! run time (ZelImportExport::AddFormat) in the order they came.
  static const std::vector<const NamedFormat*>& AllFormats();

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
  //! system only for the extension checks of rows that share an extension
  //! (the json markers). Never fails.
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
  //! Appends theRow to the table; false when its name is empty or taken, or
  //! its value is taken or negative.
  static bool addFormat(const NamedFormat& theRow);

  static FileFormat formatFromExtension(const TCollection_AsciiString& thePath);
  static FileFormat formatFromContent(const TCollection_AsciiString& thePath);
};

#endif
