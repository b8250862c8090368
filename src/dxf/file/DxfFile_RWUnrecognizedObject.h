#ifndef DxfFile_RWUnrecognizedObject_HeaderFile
#define DxfFile_RWUnrecognizedObject_HeaderFile

#include "DxfSection_DxfFile.h"

#include <istream>
#include <ostream>

class DxfFile_FileReader;
class DxfFile_FileWriter;

//! Keeps a record of a type without a tool whole: every group up to the
//! next group 0, written back unchanged.
class DxfFile_RWUnrecognizedObject
{
public:
  //! The caller sets the record's Type.
  static quorvane::handle<DxfSection_UnrecognizedObject> Read(std::istream& theStream,
                                                              const quorvane::handle<DxfFile_FileReader>& theReader);
  static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                        const quorvane::handle<DxfSection_UnrecognizedObject>& theRecord);
  static void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                    const quorvane::handle<DxfSection_UnrecognizedObject>& theRecord);
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_UnrecognizedObject>& theRecord,
                   const int theLevel);
};

#endif
