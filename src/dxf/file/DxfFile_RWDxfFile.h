#ifndef DxfFile_RWDxfFile_HeaderFile
#define DxfFile_RWDxfFile_HeaderFile

#include "DxfSection_DxfFile.h"

#include <istream>
#include <ostream>

class DxfFile_FileReader;
class DxfFile_FileWriter;

//! The whole file: comments and top-level records up to "EOF".
class DxfFile_RWDxfFile
{
public:
  //! Called with the first group current; the file record is not a record
  //! of the model.
  static quorvane::handle<DxfSection_DxfFile> Read(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader);
  static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                        const quorvane::handle<DxfSection_DxfFile>& theFile);
  static void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                    const quorvane::handle<DxfSection_DxfFile>& theFile);
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_DxfFile>& theFile, const int theLevel);
};

//! A SECTION up to its "ENDSEC"; the section's name does not matter.
class DxfFile_RWSection
{
public:
  static quorvane::handle<DxfSection_Section> Read(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader);
  static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                        const quorvane::handle<DxfSection_Section>& theSection);
  static void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                    const quorvane::handle<DxfSection_Section>& theSection);
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_Section>& theSection, const int theLevel);
};

//! A header variable: a group 9 and the groups up to the next 9 or 0.
class DxfFile_RWVariable
{
public:
  static quorvane::handle<DxfSection_Variable> Read(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader);
  static void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                    const quorvane::handle<DxfSection_Variable>& theVariable);
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_Variable>& theVariable, const int theLevel);
};

//! A TABLE with its entries up to "ENDTAB".
class DxfFile_RWTable
{
public:
  static quorvane::handle<DxfSection_Table> Read(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader);
  static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                        const quorvane::handle<DxfSection_Table>& theTable);
  static void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                    const quorvane::handle<DxfSection_Table>& theTable);
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_Table>& theTable, const int theLevel);
};

//! A CLASS of the CLASSES section.
class DxfFile_RWClass
{
public:
  static quorvane::handle<DxfSection_Class> Read(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader);
  static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                        const quorvane::handle<DxfSection_Class>& theClass);
  static void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                    const quorvane::handle<DxfSection_Class>& theClass);
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_Class>& theClass, const int theLevel);
};

//! An ACDSRECORD: its fields are read, and its groups are kept to be
//! written back as read.
class DxfFile_RWAcDsRecord
{
public:
  static quorvane::handle<DxfSection_AcDsRecord> Read(std::istream& theStream,
                                                      const quorvane::handle<DxfFile_FileReader>& theReader);
  static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                        const quorvane::handle<DxfSection_AcDsRecord>& theRecord);
  static void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                    const quorvane::handle<DxfSection_AcDsRecord>& theRecord);
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_AcDsRecord>& theRecord, const int theLevel);
};

#endif
