#ifndef DxfFile_RWBlock_HeaderFile
#define DxfFile_RWBlock_HeaderFile

#include "DxfSection_Block.h"

#include <istream>
#include <ostream>

class DxfFile_FileReader;
class DxfFile_FileWriter;

//! A block definition with its entities, up to and including its ENDBLK.
class DxfFile_RWBlock
{
public:
  static quorvane::handle<DxfSection_Block> Read(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader);
  static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                        const quorvane::handle<DxfSection_Block>& theBlock);
  static void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                    const quorvane::handle<DxfSection_Block>& theBlock);
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_Block>& theBlock, const int theLevel);
};

//! The ENDBLK record.
class DxfFile_RWEndBlk
{
public:
  static quorvane::handle<DxfSection_EndBlk> Read(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader);
  static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                        const quorvane::handle<DxfSection_EndBlk>& theEnd);
  static void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                    const quorvane::handle<DxfSection_EndBlk>& theEnd);
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_EndBlk>& theEnd, const int theLevel);
};

#endif
