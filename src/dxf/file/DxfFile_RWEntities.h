#ifndef DxfFile_RWEntities_HeaderFile
#define DxfFile_RWEntities_HeaderFile

#include "DxfEnt_Dimension.h"
#include "DxfEnt_Line.h"
#include "DxfEnt_Text.h"
#include "DxfFile_RecordTool.h"

DXFFILE_RECORD_TOOL(DxfFile_RWAttDef, DxfEnt_AttDef)
DXFFILE_RECORD_TOOL(DxfFile_RWMText, DxfEnt_MText)
DXFFILE_RECORD_TOOL(DxfFile_RWTolerance, DxfEnt_Tolerance)
DXFFILE_RECORD_TOOL(DxfFile_RWSpline, DxfEnt_Spline)
DXFFILE_RECORD_TOOL(DxfFile_RWDimension, DxfEnt_Dimension)
DXFFILE_RECORD_TOOL(DxfFile_RWLeader, DxfEnt_Leader)

#endif
