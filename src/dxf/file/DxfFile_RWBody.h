#ifndef DxfFile_RWBody_HeaderFile
#define DxfFile_RWBody_HeaderFile

#include "DxfEnt_Body.h"
#include "DxfFile_RecordTool.h"

//! BODY; REGION, 3DSOLID and SURFACE read, write and dump through it.
DXFFILE_RECORD_TOOL(DxfFile_RWBody, DxfEnt_Body)
DXFFILE_RECORD_TOOL(DxfFile_RWRegion, DxfEnt_Region)
//! Writes "AcDb3dSolid" and 350 after the body when R2007 or R2010 is
//! configured for writing.
DXFFILE_RECORD_TOOL(DxfFile_RWSolid3d, DxfEnt_Solid3d)
//! Reads every surface type name into a DxfEnt_Surface.
DXFFILE_RECORD_TOOL(DxfFile_RWSurface, DxfEnt_Surface)

#endif
