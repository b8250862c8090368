#ifndef DxfFile_RWObjects_HeaderFile
#define DxfFile_RWObjects_HeaderFile

#include "DxfEnt_Objects.h"
#include "DxfFile_RecordTool.h"

DXFFILE_RECORD_TOOL(DxfFile_RWDictionary, DxfEnt_Dictionary)
//! One entry, from its group 3 to the next 3 or a group not its own.
DXFFILE_RECORD_TOOL(DxfFile_RWDictionaryEntry, DxfEnt_DictionaryEntry)
DXFFILE_RECORD_TOOL(DxfFile_RWAcDbDictionaryWDflt, DxfEnt_AcDbDictionaryWDflt)
DXFFILE_RECORD_TOOL(DxfFile_RWAcDbPlaceHolder, DxfEnt_AcDbPlaceHolder)
DXFFILE_RECORD_TOOL(DxfFile_RWDictionaryVar, DxfEnt_DictionaryVar)
DXFFILE_RECORD_TOOL(DxfFile_RWXRecord, DxfEnt_XRecord)
DXFFILE_RECORD_TOOL(DxfFile_RWImageDef, DxfEnt_ImageDef)
DXFFILE_RECORD_TOOL(DxfFile_RWImageDefReactor, DxfEnt_ImageDefReactor)
DXFFILE_RECORD_TOOL(DxfFile_RWRasterVariables, DxfEnt_RasterVariables)
DXFFILE_RECORD_TOOL(DxfFile_RWMLineStyle, DxfEnt_MLineStyle)
//! One element, from its group 49 to the next 49 or a group not its own.
DXFFILE_RECORD_TOOL(DxfFile_RWMLineStyleElement, DxfEnt_MLineStyleElement)
DXFFILE_RECORD_TOOL(DxfFile_RWGroup, DxfEnt_Group)
DXFFILE_RECORD_TOOL(DxfFile_RWObjectPtr, DxfEnt_ObjectPtr)
DXFFILE_RECORD_TOOL(DxfFile_RWIDBuffer, DxfEnt_IDBuffer)
DXFFILE_RECORD_TOOL(DxfFile_RWAcadProxyObject, DxfEnt_AcadProxyObject)
DXFFILE_RECORD_TOOL(DxfFile_RWLayerFilter, DxfEnt_LayerFilter)
DXFFILE_RECORD_TOOL(DxfFile_RWLayerIndex, DxfEnt_LayerIndex)
DXFFILE_RECORD_TOOL(DxfFile_RWSpatialFilter, DxfEnt_SpatialFilter)
DXFFILE_RECORD_TOOL(DxfFile_RWSpatialIndex, DxfEnt_SpatialIndex)
DXFFILE_RECORD_TOOL(DxfFile_RWSortEntStable, DxfEnt_SortEntStable)
DXFFILE_RECORD_TOOL(DxfFile_RWVbaProject, DxfEnt_VbaProject)
DXFFILE_RECORD_TOOL(DxfFile_RWPlotSettings, DxfEnt_PlotSettings)
DXFFILE_RECORD_TOOL(DxfFile_RWLayout, DxfEnt_Layout)
//! The plot settings, from their group 100 to a second 100 or a group not
//! their own.
DXFFILE_RECORD_TOOL(DxfFile_RWPlotSettingsData, DxfEnt_PlotSettingsData)
DXFFILE_RECORD_TOOL(DxfFile_RWDimAssoc, DxfEnt_DimAssoc)
//! One point reference, from its group 1 to the next 1 or a group not its own.
DXFFILE_RECORD_TOOL(DxfFile_RWDimAssocPointRef, DxfEnt_DimAssocPointRef)
//! The data part, started on its group 100.
DXFFILE_RECORD_TOOL(DxfFile_RWXRecordData, DxfEnt_XRecordData)

#endif
