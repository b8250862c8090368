#include "DxfFile.h"

#include "DxfFile_ObjectRegistrator.h"
#include "DxfFile_Protocol.h"
#include "DxfFile_RWBlock.h"
#include "DxfFile_RWBody.h"
#include "DxfFile_RWDxfFile.h"
#include "DxfFile_RWEntities.h"
#include "DxfFile_RWHatch.h"
#include "DxfFile_RWMLeader.h"
#include "DxfFile_RWObjects.h"
#include "DxfFile_RWLine.h"
#include "DxfFile_RWTables.h"
#include "DxfFile_RWUnrecognizedObject.h"

#include <AcisData.h>
#include <Interface_GeneralLib.hxx>
#include <Interface_Static.hxx>
#include <NCollection_DataMap.hxx>
#include <OSD_OpenFile.hxx>
#include <TCollection_AsciiString.hxx>

#include <cstring>
#include <fstream>
#include <initializer_list>

namespace
{
  quorvane::handle<Interface_Protocol>& theProtocol()
  {
    static quorvane::handle<Interface_Protocol> THE_PROTOCOL;
    return THE_PROTOCOL;
  }

  NCollection_DataMap<TCollection_AsciiString, TCollection_AsciiString>& theFonts()
  {
    static NCollection_DataMap<TCollection_AsciiString, TCollection_AsciiString> THE_FONTS;
    return THE_FONTS;
  }

  template <class Record, class Tool>
  void registerTool(const char* theName)
  {
    // One registrator per row for the whole run, kept by the registry maps.
    static const quorvane::handle<DxfFile_ObjectRegistrator> THE_REGISTRATOR = new DxfFile_ToolRegistrator<Record, Tool>(theName);
    (void)THE_REGISTRATOR;
  }

  //! Every type name with its record class and tool.
  void registerTools()
  {
    registerTool<DxfEnt_Face3d, DxfFile_RWFace3d>("3DFACE");
    registerTool<DxfEnt_Solid3d, DxfFile_RWSolid3d>("3DSOLID");
    registerTool<DxfEnt_AcadProxyEntity, DxfFile_RWAcadProxyEntity>("ACAD_PROXY_ENTITY");
    registerTool<DxfEnt_AcadProxyObject, DxfFile_RWAcadProxyObject>("ACAD_PROXY_OBJECT");
    registerTool<DxfEnt_AcDbDictionaryWDflt, DxfFile_RWAcDbDictionaryWDflt>("ACDBDICTIONARYWDFLT");
    registerTool<DxfEnt_AcDbPlaceHolder, DxfFile_RWAcDbPlaceHolder>("ACDBPLACEHOLDER");
    registerTool<DxfSection_AcDsRecord, DxfFile_RWAcDsRecord>("ACDSRECORD");
    registerTool<DxfSection_AppId, DxfFile_RWAppId>("APPID");
    registerTool<DxfEnt_Arc, DxfFile_RWArc>("ARC");
    registerTool<DxfEnt_AttDef, DxfFile_RWAttDef>("ATTDEF");
    registerTool<DxfEnt_Attrib, DxfFile_RWAttrib>("ATTRIB");
    registerTool<DxfSection_Block, DxfFile_RWBlock>("BLOCK");
    registerTool<DxfSection_BlockRecord, DxfFile_RWBlockRecord>("BLOCK_RECORD");
    registerTool<DxfEnt_Body, DxfFile_RWBody>("BODY");
    registerTool<DxfEnt_Circle, DxfFile_RWCircle>("CIRCLE");
    registerTool<DxfSection_Class, DxfFile_RWClass>("CLASS");
    registerTool<DxfEnt_Dictionary, DxfFile_RWDictionary>("DICTIONARY");
    registerTool<DxfEnt_DictionaryVar, DxfFile_RWDictionaryVar>("DICTIONARYVAR");
    registerTool<DxfEnt_DimAssoc, DxfFile_RWDimAssoc>("DIMASSOC");
    registerTool<DxfEnt_Dimension, DxfFile_RWDimension>("DIMENSION");
    registerTool<DxfSection_DimStyle, DxfFile_RWDimStyle>("DIMSTYLE");
    registerTool<DxfEnt_Ellipse, DxfFile_RWEllipse>("ELLIPSE");
    registerTool<DxfSection_EndBlk, DxfFile_RWEndBlk>("ENDBLK");
    registerTool<DxfEnt_ExtrudedSurface, DxfFile_RWSurface>("EXTRUDEDSURFACE");
    registerTool<DxfEnt_Group, DxfFile_RWGroup>("GROUP");
    registerTool<DxfEnt_Hatch, DxfFile_RWHatch>("HATCH");
    registerTool<DxfEnt_IDBuffer, DxfFile_RWIDBuffer>("IDBUFFER");
    registerTool<DxfEnt_Image, DxfFile_RWImage>("IMAGE");
    registerTool<DxfEnt_ImageDef, DxfFile_RWImageDef>("IMAGEDEF");
    registerTool<DxfEnt_ImageDefReactor, DxfFile_RWImageDefReactor>("IMAGEDEF_REACTOR");
    registerTool<DxfEnt_Insert, DxfFile_RWInsert>("INSERT");
    registerTool<DxfSection_Layer, DxfFile_RWLayer>("LAYER");
    registerTool<DxfEnt_LayerFilter, DxfFile_RWLayerFilter>("LAYER_FILTER");
    registerTool<DxfEnt_LayerIndex, DxfFile_RWLayerIndex>("LAYER_INDEX");
    registerTool<DxfEnt_Layout, DxfFile_RWLayout>("LAYOUT");
    registerTool<DxfEnt_Leader, DxfFile_RWLeader>("LEADER");
    registerTool<DxfEnt_Line, DxfFile_RWLine>("LINE");
    registerTool<DxfEnt_LoftedSurface, DxfFile_RWSurface>("LOFTEDSURFACE");
    registerTool<DxfSection_LType, DxfFile_RWLType>("LTYPE");
    registerTool<DxfEnt_LWPolyline, DxfFile_RWLWPolyline>("LWPOLYLINE");
    registerTool<DxfEnt_Mesh, DxfFile_RWMesh>("MESH");
    registerTool<DxfEnt_MLine, DxfFile_RWMLine>("MLINE");
    registerTool<DxfEnt_MLineStyle, DxfFile_RWMLineStyle>("MLINESTYLE");
    registerTool<DxfEnt_MText, DxfFile_RWMText>("MTEXT");
    registerTool<DxfEnt_MLeader, DxfFile_RWMLeader>("MULTILEADER");
    registerTool<DxfEnt_NurbsSurface, DxfFile_RWSurface>("NURBSURFACE");
    registerTool<DxfEnt_ObjectPtr, DxfFile_RWObjectPtr>("OBJECT_PTR");
    registerTool<DxfEnt_OLE2Frame, DxfFile_RWOLE2Frame>("OLE2FRAME");
    registerTool<DxfEnt_OLEFrame, DxfFile_RWOLEFrame>("OLEFRAME");
    registerTool<DxfEnt_PlaneSurface, DxfFile_RWSurface>("PLANESURFACE");
    registerTool<DxfEnt_PlotSettings, DxfFile_RWPlotSettings>("PLOTSETTINGS");
    registerTool<DxfEnt_Point, DxfFile_RWPoint>("POINT");
    registerTool<DxfEnt_Polyline, DxfFile_RWPolyline>("POLYLINE");
    registerTool<DxfEnt_RasterVariables, DxfFile_RWRasterVariables>("RASTERVARIABLES");
    registerTool<DxfEnt_Ray, DxfFile_RWRay>("RAY");
    registerTool<DxfEnt_Region, DxfFile_RWRegion>("REGION");
    registerTool<DxfEnt_RevolvedSurface, DxfFile_RWSurface>("REVOLVEDSURFACE");
    registerTool<DxfSection_Section, DxfFile_RWSection>("SECTION");
    registerTool<DxfEnt_SeqEnd, DxfFile_RWSeqEnd>("SEQEND");
    registerTool<DxfEnt_Shape, DxfFile_RWShape>("SHAPE");
    registerTool<DxfEnt_Solid, DxfFile_RWSolid>("SOLID");
    registerTool<DxfEnt_SortEntStable, DxfFile_RWSortEntStable>("SORTENTSTABLE");
    registerTool<DxfEnt_SpatialFilter, DxfFile_RWSpatialFilter>("SPATIAL_FILTER");
    registerTool<DxfEnt_SpatialIndex, DxfFile_RWSpatialIndex>("SPATIAL_INDEX");
    registerTool<DxfEnt_Spline, DxfFile_RWSpline>("SPLINE");
    registerTool<DxfSection_Style, DxfFile_RWStyle>("STYLE");
    registerTool<DxfEnt_Surface, DxfFile_RWSurface>("SURFACE");
    registerTool<DxfEnt_SweptSurface, DxfFile_RWSurface>("SWEPTSURFACE");
    registerTool<DxfSection_Table, DxfFile_RWTable>("TABLE");
    registerTool<DxfEnt_Text, DxfFile_RWText>("TEXT");
    registerTool<DxfEnt_Tolerance, DxfFile_RWTolerance>("TOLERANCE");
    registerTool<DxfEnt_Trace, DxfFile_RWTrace>("TRACE");
    registerTool<DxfSection_UCS, DxfFile_RWUCS>("UCS");
    registerTool<DxfSection_UnrecognizedObject, DxfFile_RWUnrecognizedObject>("UNRECOGNIZED_OBJECT");
    registerTool<DxfEnt_VbaProject, DxfFile_RWVbaProject>("VBA_PROJECT");
    registerTool<DxfEnt_Vertex, DxfFile_RWVertex>("VERTEX");
    registerTool<DxfSection_View, DxfFile_RWView>("VIEW");
    registerTool<DxfEnt_ViewPort, DxfFile_RWViewPort>("VIEWPORT");
    registerTool<DxfSection_VPort, DxfFile_RWVPort>("VPORT");
    registerTool<DxfEnt_XLine, DxfFile_RWXLine>("XLINE");
    registerTool<DxfEnt_XRecord, DxfFile_RWXRecord>("XRECORD");
  }

  //! An enumeration numbered from theFirst, set to theDefault.
  void initEnum(const char* theName, const int theFirst, std::initializer_list<const char*> theTexts, const char* theDefault)
  {
    Interface_Static::Init("XSTEP", theName, 'e', "");
    Interface_Static::Init("XSTEP", theName, '&', (TCollection_AsciiString("enum ") + theFirst).ToCString());
    for (const char* aText : theTexts)
      Interface_Static::Init("XSTEP", theName, '&', (TCollection_AsciiString("eval ") + aText).ToCString());
    Interface_Static::SetCVal(theName, theDefault);
  }
}

void DxfFile::Init()
{
  if (!theProtocol().IsNull())
    return;
  // The solids' embedded data is read into ACIS models, whose header takes
  // the ACIS component's parameters.
  AcisData::Init();
  registerTools();

  const quorvane::handle<DxfFile_Protocol> aProtocol = new DxfFile_Protocol();
  theProtocol() = aProtocol;
  Interface_GeneralLib::SetGlobal(new DxfFile_GeneralModule(), aProtocol);

  Interface_Static::Init("XSTEP", "write.dxf.deflection.factor", 'r', "0.05");
  initEnum("read.dxf.anonymous.blocks", 0, { "Off", "On" }, "On");
  initEnum("write.dxf.version", 11, { "Undef", "R12", "R13", "R14", "R2000", "R2004", "R2007", "R2010" }, "R14");
  Interface_Static::Init("XSTEP", "write.dxf.resource.name", 't', "DXF");
  Interface_Static::Init("XSTEP", "read.dxf.resource.name", 't', "DXF");
  Interface_Static::Init("XSTEP", "write.dxf.sequence", 't', "ToDXF");
  Interface_Static::Init("XSTEP", "read.dxf.sequence", 't', "FromDXF");
  initEnum("read.dxf.textentities", 0, { "Off", "On" }, "Off");
  initEnum("read.dxf.hatchentities", 0, { "Off", "On" }, "Off");

  static const char* const THE_FONT_TABLE[][2] = {
    { "bigfont.shx", "msgothic" }, { "chineset.shx", "mingliub" }, { "extfont.shx", "msgothic" },
    { "extfont2.shx", "msgothic" }, { "gbcbig.shx", "simsun" },    { "lmp.shx", "simsun" },
    { "whgdtxt.shx", "malgun" },   { "whgtxt.shx", "malgun" },     { "whtgtxt.shx", "malgun" },
    { "whtmtxt.shx", "malgun" },
  };
  for (const auto& aRow : THE_FONT_TABLE)
    SetDxfFont(aRow[0], aRow[1]);
}

quorvane::handle<Interface_Protocol> DxfFile::Protocol()
{
  Init();
  return theProtocol();
}

const char* DxfFile::GetDxfFont(const char* theShxFont)
{
  const TCollection_AsciiString* aFont = theFonts().Seek(TCollection_AsciiString(theShxFont));
  return aFont != nullptr ? aFont->ToCString() : nullptr;
}

void DxfFile::SetDxfFont(const char* theShxFont, const char* theTrueTypeFont)
{
  theFonts().Bind(TCollection_AsciiString(theShxFont), TCollection_AsciiString(theTrueTypeFont));
}

bool DxfFile::IsBinary(const char* theBytes, const size_t theSize)
{
  static const char THE_SIGN[THE_BINARY_SIGN_SIZE] = { 'A', 'u', 't', 'o', 'C', 'A', 'D', ' ', 'B', 'i', 'n',
                                                       'a', 'r', 'y', ' ', 'D', 'X', 'F', '\r', '\n', 0x1a, 0 };
  return theBytes != nullptr && theSize >= THE_BINARY_SIGN_SIZE && std::memcmp(theBytes, THE_SIGN, THE_BINARY_SIGN_SIZE) == 0;
}

bool DxfFile::IsBinaryFile(const char* thePath)
{
  std::ifstream aStream;
  OSD_OpenStream(aStream, thePath, std::ios::in | std::ios::binary);
  char aStart[THE_BINARY_SIGN_SIZE] = {};
  aStream.read(aStart, sizeof(aStart));
  return IsBinary(aStart, static_cast<size_t>(aStream.gcount()));
}
