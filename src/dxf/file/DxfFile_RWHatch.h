#ifndef DxfFile_RWHatch_HeaderFile
#define DxfFile_RWHatch_HeaderFile

#include "DxfEnt_Hatch.h"
#include "DxfFile_RecordTool.h"

// The hatch and the tools of its parts. A part's Read starts on the group
// that opens it and ends, with that group pushed back, at the first group
// not its own, which climbs to the part's owner.
DXFFILE_RECORD_TOOL(DxfFile_RWHatch, DxfEnt_Hatch)
DXFFILE_RECORD_TOOL(DxfFile_RWHatchBoundary, DxfEnt_HatchBoundary)
DXFFILE_RECORD_TOOL(DxfFile_RWHatchPolylineBoundary, DxfEnt_HatchPolylineBoundary)
DXFFILE_RECORD_TOOL(DxfFile_RWHatchBoundaryEdges, DxfEnt_HatchBoundaryEdges)
DXFFILE_RECORD_TOOL(DxfFile_RWHatchBoundaryEdge, DxfEnt_HatchBoundaryEdge)
DXFFILE_RECORD_TOOL(DxfFile_RWHatchElementaryEdge, DxfEnt_HatchElementaryEdge)
DXFFILE_RECORD_TOOL(DxfFile_RWHatchSplineEdge, DxfEnt_HatchSplineEdge)
DXFFILE_RECORD_TOOL(DxfFile_RWHatchPatternData, DxfEnt_HatchPatternData)

#endif
