#ifndef DxfFile_RWMLeader_HeaderFile
#define DxfFile_RWMLeader_HeaderFile

#include "DxfEnt_MLeader.h"
#include "DxfFile_RecordTool.h"

// Each block is read with the full pattern (a record of the model, current
// while its groups are read) from its opening group; it ends on its closing
// group, left for its owner to pass.
DXFFILE_RECORD_TOOL(DxfFile_RWMLeader, DxfEnt_MLeader)
DXFFILE_RECORD_TOOL(DxfFile_RWMLeaderContext, DxfEnt_MLeaderContext)
DXFFILE_RECORD_TOOL(DxfFile_RWMLeaderLeader, DxfEnt_MLeaderLeader)
DXFFILE_RECORD_TOOL(DxfFile_RWMLeaderLine, DxfEnt_MLeaderLine)

#endif
