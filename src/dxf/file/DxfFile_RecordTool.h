#ifndef DxfFile_RecordTool_HeaderFile
#define DxfFile_RecordTool_HeaderFile

#include <Standard_Handle.hxx>

#include <istream>
#include <ostream>

class DxfFile_FileReader;
class DxfFile_FileWriter;

//! Declares the four static operations of a record tool for Record.
#define DXFFILE_RECORD_TOOL(Tool, Record)                                                                              \
  class Tool                                                                                                           \
  {                                                                                                                    \
  public:                                                                                                              \
    static quorvane::handle<Record> Read(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader); \
    static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,             \
                          const quorvane::handle<Record>& theRecord);                                                   \
    static void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,                 \
                      const quorvane::handle<Record>& theRecord);                                                       \
    static void Dump(std::ostream& theStream, const quorvane::handle<Record>& theRecord, const int theLevel);         \
  };

#endif
