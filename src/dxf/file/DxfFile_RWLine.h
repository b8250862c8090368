#ifndef DxfFile_RWLine_HeaderFile
#define DxfFile_RWLine_HeaderFile

#include "DxfEnt_Line.h"
#include "DxfEnt_Polyline.h"
#include "DxfEnt_Text.h"
#include "DxfFile_RecordTool.h"

DXFFILE_RECORD_TOOL(DxfFile_RWPoint, DxfEnt_Point)
DXFFILE_RECORD_TOOL(DxfFile_RWLine, DxfEnt_Line)
DXFFILE_RECORD_TOOL(DxfFile_RWRay, DxfEnt_Ray)
DXFFILE_RECORD_TOOL(DxfFile_RWXLine, DxfEnt_XLine)
DXFFILE_RECORD_TOOL(DxfFile_RWCircle, DxfEnt_Circle)
DXFFILE_RECORD_TOOL(DxfFile_RWArc, DxfEnt_Arc)
DXFFILE_RECORD_TOOL(DxfFile_RWEllipse, DxfEnt_Ellipse)
DXFFILE_RECORD_TOOL(DxfFile_RWTrace, DxfEnt_Trace)
DXFFILE_RECORD_TOOL(DxfFile_RWSolid, DxfEnt_Solid)
DXFFILE_RECORD_TOOL(DxfFile_RWFace3d, DxfEnt_Face3d)
DXFFILE_RECORD_TOOL(DxfFile_RWShape, DxfEnt_Shape)
DXFFILE_RECORD_TOOL(DxfFile_RWInsert, DxfEnt_Insert)
DXFFILE_RECORD_TOOL(DxfFile_RWPolyline, DxfEnt_Polyline)
DXFFILE_RECORD_TOOL(DxfFile_RWVertex, DxfEnt_Vertex)
DXFFILE_RECORD_TOOL(DxfFile_RWSeqEnd, DxfEnt_SeqEnd)
DXFFILE_RECORD_TOOL(DxfFile_RWText, DxfEnt_Text)
DXFFILE_RECORD_TOOL(DxfFile_RWLWPolyline, DxfEnt_LWPolyline)

//! One vertex of a lightweight polyline, read from its group 10 on.
class DxfFile_RWLWPolylineVertex
{
public:
  static quorvane::handle<DxfEnt_LWPolylineVertex> Read(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader);
  static bool ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                        const quorvane::handle<DxfEnt_LWPolylineVertex>& theVertex);
  static void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                    const quorvane::handle<DxfEnt_LWPolylineVertex>& theVertex);
  static void Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_LWPolylineVertex>& theVertex, const int theLevel);
};
DXFFILE_RECORD_TOOL(DxfFile_RWAttrib, DxfEnt_Attrib)

#endif
