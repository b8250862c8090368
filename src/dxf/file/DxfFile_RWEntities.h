#ifndef DxfFile_RWEntities_HeaderFile
#define DxfFile_RWEntities_HeaderFile

#include "DxfEnt_Dimension.h"
#include "DxfEnt_Image.h"
#include "DxfEnt_Line.h"
#include "DxfEnt_Polyline.h"
#include "DxfEnt_Text.h"
#include "DxfFile_RecordTool.h"

DXFFILE_RECORD_TOOL(DxfFile_RWAttDef, DxfEnt_AttDef)
DXFFILE_RECORD_TOOL(DxfFile_RWMText, DxfEnt_MText)
DXFFILE_RECORD_TOOL(DxfFile_RWTolerance, DxfEnt_Tolerance)
DXFFILE_RECORD_TOOL(DxfFile_RWSpline, DxfEnt_Spline)
DXFFILE_RECORD_TOOL(DxfFile_RWDimension, DxfEnt_Dimension)
DXFFILE_RECORD_TOOL(DxfFile_RWLeader, DxfEnt_Leader)
DXFFILE_RECORD_TOOL(DxfFile_RWImage, DxfEnt_Image)
DXFFILE_RECORD_TOOL(DxfFile_RWOLEFrame, DxfEnt_OLEFrame)
DXFFILE_RECORD_TOOL(DxfFile_RWOLE2Frame, DxfEnt_OLE2Frame)
DXFFILE_RECORD_TOOL(DxfFile_RWAcadProxyEntity, DxfEnt_AcadProxyEntity)
DXFFILE_RECORD_TOOL(DxfFile_RWViewPort, DxfEnt_ViewPort)
DXFFILE_RECORD_TOOL(DxfFile_RWMLine, DxfEnt_MLine)
DXFFILE_RECORD_TOOL(DxfFile_RWMesh, DxfEnt_Mesh)

// The parts of a multiline: a vertex opens at its group 11, a parameter
// list at its group 74; each ends, pushed back, at a group not its own.
DXFFILE_RECORD_TOOL(DxfFile_RWMLineVertex, DxfEnt_MLineVertex)
DXFFILE_RECORD_TOOL(DxfFile_RWMLineVertexParams, DxfEnt_MLineVertexParams)

#endif
