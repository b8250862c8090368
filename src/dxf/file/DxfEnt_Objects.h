#ifndef DxfEnt_Objects_HeaderFile
#define DxfEnt_Objects_HeaderFile

#include "DxfSection_Object.h"

#include <TColStd_HSequenceOfHAsciiString.hxx>
#include <TColStd_HSequenceOfInteger.hxx>
#include <TColStd_HSequenceOfReal.hxx>
#include <TColgp_HSequenceOfXY.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

// Non-graphical objects of the OBJECTS section: dictionaries and the data
// kept in them. Handles are stored as read; nothing here resolves them.

//! One named entry of a dictionary; not a record of the model.
class DxfEnt_DictionaryEntry : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfEnt_DictionaryEntry, Standard_Transient)
public:
  quorvane::handle<TCollection_HAsciiString> EntryName;
  int EntryObjectID = -1;
  int EntryObjectID360 = -1;
  int EntryObjectID370 = -1;
};

DEFINE_HSEQUENCE(DxfEnt_HSequenceOfDictionaryEntry, NCollection_Sequence<quorvane::handle<DxfEnt_DictionaryEntry>>)

class DxfEnt_Dictionary : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_Dictionary, DxfSection_NgEntity)
public:
  int HardOwnerFlag = 0;
  int CloningFlag = 0;
  quorvane::handle<DxfEnt_HSequenceOfDictionaryEntry> DictionaryEntries;
};

//! A dictionary with a default entry; it keeps the last entry read.
class DxfEnt_AcDbDictionaryWDflt : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_AcDbDictionaryWDflt, DxfSection_NgEntity)
public:
  int CloningFlag = 0;
  quorvane::handle<TCollection_HAsciiString> EntryName;
  int EntryObjectID = 0;
  int DefaultObjectID = -1;
};

class DxfEnt_AcDbPlaceHolder : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_AcDbPlaceHolder, DxfSection_NgEntity)
public:
  int XZData = -1;
};

//! A named variable kept in a dictionary.
class DxfEnt_DictionaryVar : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_DictionaryVar, DxfSection_NgEntity)
public:
  int SchemaNumber = 0;
  quorvane::handle<TCollection_HAsciiString> Value;
};

//! The data part of an XRECORD: from its marker to the end of the record.
class DxfEnt_XRecordData : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfEnt_XRecordData, Standard_Transient)
public:
  int CloningFlag = 0;
  quorvane::handle<DxfSection_HSequenceOfDxfGroup> Data;
};

//! Application data kept as plain groups.
class DxfEnt_XRecord : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_XRecord, DxfSection_NgEntity)
public:
  quorvane::handle<DxfEnt_XRecordData> Data;
};

//! The file and size of a raster image that IMAGE entities show.
class DxfEnt_ImageDef : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_ImageDef, DxfSection_NgEntity)
public:
  int ClassVersion = 0;
  quorvane::handle<TCollection_HAsciiString> ImageFileName;
  gp_XY ImageSize;
  gp_XY DefaultSize;
  int IsLoadedFlag = 0;
  int ResolutionUnits = 0;
};

//! The link of an image definition to one IMAGE entity (its owner).
class DxfEnt_ImageDefReactor : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_ImageDefReactor, DxfSection_NgEntity)
public:
  int ClassVersion = 0;
};

//! The display settings of raster images.
class DxfEnt_RasterVariables : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_RasterVariables, DxfSection_NgEntity)
public:
  int ClassVersion = 0;
  int DisplayImageFrameFlag = 0;
  int ImageDisplayQuality = 0;
  int AutoCADUnits = 0;
};

//! One element line of a multiline style; not a record of the model.
class DxfEnt_MLineStyleElement : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfEnt_MLineStyleElement, Standard_Transient)
public:
  double Offset = -1e100; //!< -1e100 until its group 49 is read
  int Color = 0;
  quorvane::handle<TCollection_HAsciiString> Linetype = new TCollection_HAsciiString("BYLAYER");
};

DEFINE_HSEQUENCE(DxfEnt_HSequenceOfMLineStyleElement, NCollection_Sequence<quorvane::handle<DxfEnt_MLineStyleElement>>)

//! A multiline style: its element count as read, beside the elements read.
class DxfEnt_MLineStyle : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_MLineStyle, DxfSection_NgEntity)
public:
  quorvane::handle<TCollection_HAsciiString> MlineStyleName;
  int Flags = 0;
  quorvane::handle<TCollection_HAsciiString> Description;
  int FillColor = 256;
  double StartAngle = 90.0;
  double EndAngle = 90.0;
  int ElementsNumber = 0;
  quorvane::handle<DxfEnt_HSequenceOfMLineStyleElement> Elements;
};

//! A named selection of entities.
class DxfEnt_Group : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_Group, DxfSection_NgEntity)
public:
  quorvane::handle<TCollection_HAsciiString> Description;
  int UnnamedFlag = 0;
  int SelectabilityFlag = 0;
  quorvane::handle<TColStd_HSequenceOfInteger> EntityHandle;
};

//! An object whose content is its extended data.
class DxfEnt_ObjectPtr : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_ObjectPtr, DxfSection_NgEntity)
};

//! A list of object handles: its first 330 is its owner, every later one
//! an object of the list.
class DxfEnt_IDBuffer : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_IDBuffer, DxfSection_NgEntity)
public:
  quorvane::handle<TColStd_HSequenceOfInteger> ObjectIDs;
};

//! An object of an application that is not present, kept as binary data.
class DxfEnt_AcadProxyObject : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_AcadProxyObject, DxfSection_NgEntity)
public:
  int ProxyObjectID = 499;
  int AppObjectClassID = 0;
  int ObjectDataSize = 0;
  quorvane::handle<DxfSection_BinData> ObjectData;
  int ObjectID1 = -1;
  int ObjectID2 = -1;
  int ObjectID3 = -1;
  int ObjectID4 = -1;
  int DrawingFormat = 0;
  int OriginalData = 0;
};

class DxfEnt_LayerFilter : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_LayerFilter, DxfSection_NgEntity)
public:
  quorvane::handle<TColStd_HSequenceOfHAsciiString> LayerName;
};

class DxfEnt_LayerIndex : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_LayerIndex, DxfSection_NgEntity)
public:
  double TimeStamp = 0.0;
  quorvane::handle<TColStd_HSequenceOfHAsciiString> LayerName;
  quorvane::handle<TColStd_HSequenceOfInteger> IDBufferRef;
  int IDBuffErentriesNum = -1;
};

//! A clipping boundary of a block reference: every point of its boundary
//! is kept.
class DxfEnt_SpatialFilter : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_SpatialFilter, DxfSection_NgEntity)
public:
  int ClipBndPntNum = 0;
  quorvane::handle<TColgp_HSequenceOfXY> ClipBndDefPnt;
  gp_XYZ Normal;
  gp_XYZ Origin;
  int DisplayEnabledFlag = 0;
  int FrontClipPlnFlag = 0;
  int BackClipPlnFlag = 0;
  double BackClipPlnDist = 0.0;
  quorvane::handle<TColStd_HSequenceOfReal> TransMatrix;
};

class DxfEnt_SpatialIndex : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_SpatialIndex, DxfSection_NgEntity)
public:
  double TimeStamp = 0.0;
};

//! The draw order of entities: each entity of the first list with the sort
//! handle at the same place of the second.
class DxfEnt_SortEntStable : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_SortEntStable, DxfSection_NgEntity)
public:
  quorvane::handle<TColStd_HSequenceOfInteger> EntSoftPointerIDs;
  quorvane::handle<TColStd_HSequenceOfInteger> EntSortPointerHandle;
};

//! An embedded binary project, kept as read.
class DxfEnt_VbaProject : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_VbaProject, DxfSection_NgEntity)
public:
  quorvane::handle<TColStd_HSequenceOfInteger> EntSoftPointerIDs;
  int BytesNumber = 0;
  quorvane::handle<DxfSection_BinData> Data;
};

//! The plot settings that layouts and page setups share ("AcDbPlotSettings").
//! The shade-plot values of newer files are kept as well (-1: not read).
class DxfEnt_PlotSettingsData : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfEnt_PlotSettingsData, Standard_Transient)
public:
  quorvane::handle<TCollection_HAsciiString> SubclassMarker1;
  quorvane::handle<TCollection_HAsciiString> PageSetupName;
  quorvane::handle<TCollection_HAsciiString> SystemPrinterName;
  quorvane::handle<TCollection_HAsciiString> PaperSize;
  quorvane::handle<TCollection_HAsciiString> PlotViewName;
  double LeftSideSize = 0.0;
  double BottomSize = 0.0;
  double RightSideSize = 0.0;
  double TopSize = 0.0;
  double PlotPaperWidth = 0.0;
  double PlotPaperHeight = 0.0;
  double PlotXOrign = 0.0;
  double PlotYOrign = 0.0;
  double LowerLeftXWinArea = 0.0;
  double LowerLeftYWinArea = 0.0;
  double UpperLeftXWinArea = 0.0;
  double UpperLeftYWinArea = 0.0;
  double NumeratorOfScale = 0.0;
  double DenominatorOfScale = 0.0;
  int PlotLayoutFlag = 0;
  int PlotPaperUnits = 0;
  int PlotRotation = 0;
  int PlotType = 0;
  quorvane::handle<TCollection_HAsciiString> CurrentStyleSheet;
  int StandardScaleType = 0;
  double ScaleFactor = 0.0;
  int ShadePlotMode = -1;
  int ShadePlotResolution = -1;
  int ShadePlotCustomDPI = -1;
  double XPaperImageOrign = 0.0;
  double YPaperImageOrign = 0.0;
  int ShadePlotID = -1;
};

//! A page setup.
class DxfEnt_PlotSettings : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_PlotSettings, DxfSection_NgEntity)
public:
  quorvane::handle<DxfEnt_PlotSettingsData> Data;
};

//! A layout with its page setup. Its first 330 is its owner, a later one
//! its paper-space block record.
class DxfEnt_Layout : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_Layout, DxfSection_NgEntity)
public:
  quorvane::handle<DxfEnt_PlotSettingsData> PlotSettings;
  quorvane::handle<TCollection_HAsciiString> SubclassMarker2;
  quorvane::handle<TCollection_HAsciiString> LayoutName;
  int Flag = 0;
  int TabOrder = 0;
  gp_XY MinimumLimits;
  gp_XY MaximumLimits;
  gp_XYZ InsertionBasePoint;
  gp_XYZ MinimumExtents;
  gp_XYZ MaximumExtents;
  double Elevation = 0.0;
  gp_XYZ UCSOrigin;
  gp_XYZ XAxis;
  gp_XYZ YAxis;
  int OrthographicType = 0;
  int PaperID = 0;
  int ViewportID = 0;
  int UCSTableRecID = -1;
  int BaseUCSTableRecID = -1;
};

//! One point reference of a dimension's associativity; not a record.
class DxfEnt_DimAssocPointRef : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfEnt_DimAssocPointRef, Standard_Transient)
public:
  quorvane::handle<TCollection_HAsciiString> ClassName; //!< "AcDbOsnapPointRef", the group that opens it
  int ObjectOsnapType = 0;
  int MainObjectID = 0;
  int SubentType = 0;
  int GsMarker = 0;
  quorvane::handle<TCollection_HAsciiString> Xref;
  double OsnapParam = 0.0;
  gp_XYZ OsnapPoint;
  int IntersectionObject = 0;
  int IntersctionType = 0;
  int IntersectionGsMarker = 0;
  quorvane::handle<TCollection_HAsciiString> IntersectionXref;
  int HasLastPointRefFlag = 0;
};

DEFINE_HSEQUENCE(DxfEnt_HSequenceOfDimAssocPointRef, NCollection_Sequence<quorvane::handle<DxfEnt_DimAssocPointRef>>)

//! The associativity of a dimension with every one of its point references.
class DxfEnt_DimAssoc : public DxfSection_NgEntity
{
  QRV_DEFINE_RTTI(DxfEnt_DimAssoc, DxfSection_NgEntity)
public:
  int AssociativityFlag = 0;
  int TransSpaceFlag = 0;
  int RotatedDimensiontype = 0;
  quorvane::handle<DxfEnt_HSequenceOfDimAssocPointRef> PointRefs;
};

#endif
