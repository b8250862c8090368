#ifndef DxfFile_RWTables_HeaderFile
#define DxfFile_RWTables_HeaderFile

#include "DxfFile_RecordTool.h"
#include "DxfSection_Tables.h"

DXFFILE_RECORD_TOOL(DxfFile_RWAppId, DxfSection_AppId)
DXFFILE_RECORD_TOOL(DxfFile_RWBlockRecord, DxfSection_BlockRecord)
DXFFILE_RECORD_TOOL(DxfFile_RWLayer, DxfSection_Layer)
DXFFILE_RECORD_TOOL(DxfFile_RWLType, DxfSection_LType)
DXFFILE_RECORD_TOOL(DxfFile_RWStyle, DxfSection_Style)
DXFFILE_RECORD_TOOL(DxfFile_RWUCS, DxfSection_UCS)
DXFFILE_RECORD_TOOL(DxfFile_RWView, DxfSection_View)
DXFFILE_RECORD_TOOL(DxfFile_RWVPort, DxfSection_VPort)
DXFFILE_RECORD_TOOL(DxfFile_RWDimStyle, DxfSection_DimStyle)

//! One dash element of a linetype: read from its group 49 on, it ends (the
//! closing group pushed back) at the first group not its own or a second 49.
class DxfFile_RWLineTypeElement
{
public:
  static quorvane::handle<DxfSection_LineTypeElement> Read(std::istream& theStream,
                                                           const quorvane::handle<DxfFile_FileReader>& theReader);
  static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                        const quorvane::handle<DxfSection_LineTypeElement>& theElement);
  static void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                    const quorvane::handle<DxfSection_LineTypeElement>& theElement);
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_LineTypeElement>& theElement, const int theLevel);
};

#endif
