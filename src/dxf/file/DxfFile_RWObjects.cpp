#include "DxfFile_RWObjects.h"

#include "DxfFile_FieldTable.h"

#include <algorithm>

namespace
{
  using Reader = quorvane::handle<DxfFile_FileReader>;
  using Writer = quorvane::handle<DxfFile_FileWriter>;
  using Tools = DxfFile_DumpTools;
  using When = DxfFile_WriteWhen;

  const DxfFile_FieldTable<DxfEnt_Dictionary>& dictionaryTable()
  {
    using F = DxfFile_Field<DxfEnt_Dictionary>;
    using R = DxfEnt_Dictionary;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbDictionary"),
      F::Integer(280, "HardOwnerFlag", &R::HardOwnerFlag).Since(1015),
      F::Integer(281, "CloningFlag", &R::CloningFlag).Since(1015),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_Dictionary, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_DictionaryEntry>& entryTable()
  {
    using F = DxfFile_Field<DxfEnt_DictionaryEntry>;
    using R = DxfEnt_DictionaryEntry;
    static const F THE_ROWS[] = {
      F::Text(3, "EntryName", &R::EntryName),
      F::Hex(350, "EntryObjectID", &R::EntryObjectID, When::Set),
      F::Hex(360, "EntryObjectID360", &R::EntryObjectID360, When::Set),
      F::Integer(370, "EntryObjectID370", &R::EntryObjectID370, When::Set),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_DictionaryEntry, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_AcDbDictionaryWDflt>& defaultTable()
  {
    using F = DxfFile_Field<DxfEnt_AcDbDictionaryWDflt>;
    using R = DxfEnt_AcDbDictionaryWDflt;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbDictionary"),
      F::Integer(281, "CloningFlag", &R::CloningFlag),
      F::Text(3, "EntryName", &R::EntryName),
      F::Hex(350, "EntryObjectID", &R::EntryObjectID),
      F::Marker("@DefaultMarker", "AcDbDictionaryWithDefault"),
      F::Hex(340, "DefaultObjectID", &R::DefaultObjectID, When::Set),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_AcDbDictionaryWDflt, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_AcDbPlaceHolder>& placeHolderTable()
  {
    using F = DxfFile_Field<DxfEnt_AcDbPlaceHolder>;
    static const F THE_ROWS[] = {
      // Written to R14 files only.
      F::Marker("@SubclassMarker", "AcDbPlaceHolder").Since(1014),
      F::Integer(280, "XZData", &DxfEnt_AcDbPlaceHolder::XZData, When::Set).Since(1014),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_AcDbPlaceHolder, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_DictionaryVar>& variableTable()
  {
    using F = DxfFile_Field<DxfEnt_DictionaryVar>;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "DictionaryVariables"),
      F::Integer(280, "SchemaNumber", &DxfEnt_DictionaryVar::SchemaNumber),
      F::Text(1, "Value", &DxfEnt_DictionaryVar::Value),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_DictionaryVar, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_ImageDef>& imageDefTable()
  {
    using F = DxfFile_Field<DxfEnt_ImageDef>;
    using R = DxfEnt_ImageDef;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbRasterImageDef"),
      F::Integer(90, "ClassVersion", &R::ClassVersion),
      F::Text(1, "ImageFileName", &R::ImageFileName),
      F::XY(10, "ImageSize", &R::ImageSize),
      F::XY(11, "DefaultSize", &R::DefaultSize),
      F::Integer(280, "IsLoadedFlag", &R::IsLoadedFlag),
      F::Integer(281, "ResolutionUnits", &R::ResolutionUnits),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_ImageDef, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_ImageDefReactor>& reactorTable()
  {
    using F = DxfFile_Field<DxfEnt_ImageDefReactor>;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbRasterImageDefReactor"),
      F::Integer(90, "ClassVersion", &DxfEnt_ImageDefReactor::ClassVersion),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_ImageDefReactor, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_RasterVariables>& rasterTable()
  {
    using F = DxfFile_Field<DxfEnt_RasterVariables>;
    using R = DxfEnt_RasterVariables;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbRasterVariables"),
      F::Integer(90, "ClassVersion", &R::ClassVersion),
      F::Integer(70, "DisplayImageFrameFlag", &R::DisplayImageFrameFlag),
      F::Integer(71, "ImageDisplayQuality", &R::ImageDisplayQuality),
      F::Integer(72, "AutoCADUnits", &R::AutoCADUnits),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_RasterVariables, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_MLineStyle>& mlineStyleTable()
  {
    using F = DxfFile_Field<DxfEnt_MLineStyle>;
    using R = DxfEnt_MLineStyle;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbMlineStyle"),
      F::Text(2, "MlineStyleName", &R::MlineStyleName),
      F::Integer(70, "Flags", &R::Flags),
      F::Text(3, "Description", &R::Description),
      F::IntegerUnless(62, "FillColor", &R::FillColor, 256),
      F::RealUnless(51, "StartAngle", &R::StartAngle, 90.0),
      F::RealUnless(52, "EndAngle", &R::EndAngle, 90.0),
      F::Integer(71, "ElementsNumber", &R::ElementsNumber),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_MLineStyle, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_MLineStyleElement>& styleElementTable()
  {
    using F = DxfFile_Field<DxfEnt_MLineStyleElement>;
    using R = DxfEnt_MLineStyleElement;
    static const F THE_ROWS[] = {
      F::Real(49, "Offset", &R::Offset, When::Set),
      F::Integer(62, "Color", &R::Color, When::NonZero),
      F::TextUnless(6, "Linetype", &R::Linetype, "BYLAYER"),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_MLineStyleElement, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_Group>& groupTable()
  {
    using F = DxfFile_Field<DxfEnt_Group>;
    using R = DxfEnt_Group;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbGroup"),
      F::Text(300, "Description", &R::Description),
      F::Integer(70, "UnnamedFlag", &R::UnnamedFlag),
      F::Integer(71, "SelectabilityFlag", &R::SelectabilityFlag),
      F::HexList(340, "EntityHandle", &R::EntityHandle),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_Group, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_IDBuffer>& idBufferTable()
  {
    using F = DxfFile_Field<DxfEnt_IDBuffer>;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbIdBuffer"),
      F::HexList(330, "ObjectIDs", &DxfEnt_IDBuffer::ObjectIDs),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_IDBuffer, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_AcadProxyObject>& proxyObjectTable()
  {
    using F = DxfFile_Field<DxfEnt_AcadProxyObject>;
    using R = DxfEnt_AcadProxyObject;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbProxyObject"),
      F::IntegerUnless(90, "ProxyObjectID", &R::ProxyObjectID, 499),
      F::Integer(91, "AppObjectClassID", &R::AppObjectClassID),
      F::Integer(93, "ObjectDataSize", &R::ObjectDataSize),
      F::BinData("ObjectData", &R::ObjectData),
      F::Hex(330, "ObjectID1", &R::ObjectID1, When::Set),
      F::Hex(340, "ObjectID2", &R::ObjectID2, When::Set),
      F::Hex(350, "ObjectID3", &R::ObjectID3, When::Set),
      F::Hex(360, "ObjectID4", &R::ObjectID4, When::Set),
      F::Constant(94, "@EndOfSection", 0),
      F::Integer(95, "DrawingFormat", &R::DrawingFormat),
      F::Integer(70, "OriginalData", &R::OriginalData),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_AcadProxyObject, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_LayerFilter>& layerFilterTable()
  {
    using F = DxfFile_Field<DxfEnt_LayerFilter>;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker1", "AcDbFilter"),
      F::Marker("@SubclassMarker2", "AcDbLayerFilter"),
      F::TextList(8, "LayerName", &DxfEnt_LayerFilter::LayerName),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_LayerFilter, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_LayerIndex>& layerIndexTable()
  {
    using F = DxfFile_Field<DxfEnt_LayerIndex>;
    using R = DxfEnt_LayerIndex;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker1", "AcDbIndex"),
      F::Real(40, "TimeStamp", &R::TimeStamp),
      F::Marker("@SubclassMarker2", "AcDbLayerIndex"),
      F::TextList(8, "LayerName", &R::LayerName),
      F::HexList(360, "IDBufferRef", &R::IDBufferRef),
      F::Integer(90, "IDBuffErentriesNum", &R::IDBuffErentriesNum, When::Set),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_LayerIndex, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_SpatialFilter>& spatialFilterTable()
  {
    using F = DxfFile_Field<DxfEnt_SpatialFilter>;
    using R = DxfEnt_SpatialFilter;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker1", "AcDbFilter"),
      F::Marker("@SubclassMarker2", "AcDbSpatialFilter"),
      F::Integer(70, "ClipBndPntNum", &R::ClipBndPntNum),
      F::XYList(10, "ClipBndDefPnt", &R::ClipBndDefPnt),
      F::XYZ(210, "Normal", &R::Normal),
      F::XYZ(11, "Origin", &R::Origin),
      F::Integer(71, "DisplayEnabledFlag", &R::DisplayEnabledFlag),
      F::Integer(72, "FrontClipPlnFlag", &R::FrontClipPlnFlag),
      F::Integer(73, "BackClipPlnFlag", &R::BackClipPlnFlag),
      F::Real(41, "BackClipPlnDist", &R::BackClipPlnDist),
      F::RealList(40, "TransMatrix", &R::TransMatrix),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_SpatialFilter, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_SpatialIndex>& spatialIndexTable()
  {
    using F = DxfFile_Field<DxfEnt_SpatialIndex>;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker1", "AcDbIndex"),
      F::Real(40, "TimeStamp", &DxfEnt_SpatialIndex::TimeStamp),
      F::Marker("@SubclassMarker2", "AcDbSpatialIndex"),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_SpatialIndex, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_SortEntStable>& sortTable()
  {
    using F = DxfFile_Field<DxfEnt_SortEntStable>;
    using R = DxfEnt_SortEntStable;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbSortentsTable"),
      F::HexList(331, "EntSoftPointerIDs", &R::EntSoftPointerIDs),
      F::HexList(5, "EntSortPointerHandle", &R::EntSortPointerHandle),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_SortEntStable, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_VbaProject>& vbaTable()
  {
    using F = DxfFile_Field<DxfEnt_VbaProject>;
    using R = DxfEnt_VbaProject;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbVbaProject"),
      F::HexList(331, "EntSoftPointerIDs", &R::EntSoftPointerIDs),
      F::Integer(90, "BytesNumber", &R::BytesNumber),
      F::BinData("Data", &R::Data),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_VbaProject, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_PlotSettingsData>& plotTable()
  {
    using F = DxfFile_Field<DxfEnt_PlotSettingsData>;
    using R = DxfEnt_PlotSettingsData;
    static const F THE_ROWS[] = {
      F::Text(100, "SubclassMarker1", &R::SubclassMarker1),
      F::Text(1, "PageSetupName", &R::PageSetupName),
      F::Text(2, "SystemPrinterName", &R::SystemPrinterName),
      F::Text(4, "PaperSize", &R::PaperSize),
      F::Text(6, "PlotViewName", &R::PlotViewName),
      F::Real(40, "LeftSideSize", &R::LeftSideSize),
      F::Real(41, "BottomSize", &R::BottomSize),
      F::Real(42, "RightSideSize", &R::RightSideSize),
      F::Real(43, "TopSize", &R::TopSize),
      F::Real(44, "PlotPaperWidth", &R::PlotPaperWidth),
      F::Real(45, "PlotPaperHeight", &R::PlotPaperHeight),
      F::Real(46, "PlotXOrign", &R::PlotXOrign),
      F::Real(47, "PlotYOrign", &R::PlotYOrign),
      F::Real(48, "LowerLeftXWinArea", &R::LowerLeftXWinArea),
      F::Real(49, "LowerLeftYWinArea", &R::LowerLeftYWinArea),
      F::Real(140, "UpperLeftXWinArea", &R::UpperLeftXWinArea),
      F::Real(141, "UpperLeftYWinArea", &R::UpperLeftYWinArea),
      F::Real(142, "NumeratorOfScale", &R::NumeratorOfScale),
      F::Real(143, "DenominatorOfScale", &R::DenominatorOfScale),
      F::Integer(70, "PlotLayoutFlag", &R::PlotLayoutFlag),
      F::Integer(72, "PlotPaperUnits", &R::PlotPaperUnits),
      F::Integer(73, "PlotRotation", &R::PlotRotation),
      F::Integer(74, "PlotType", &R::PlotType),
      F::Text(7, "CurrentStyleSheet", &R::CurrentStyleSheet),
      F::Integer(75, "StandardScaleType", &R::StandardScaleType),
      F::Real(147, "ScaleFactor", &R::ScaleFactor),
      // The shade-plot values stand among the block's groups in newer
      // files: kept with the block, not lost to the record.
      F::Integer(76, "ShadePlotMode", &R::ShadePlotMode, When::Set),
      F::Integer(77, "ShadePlotResolution", &R::ShadePlotResolution, When::Set),
      F::Integer(78, "ShadePlotCustomDPI", &R::ShadePlotCustomDPI, When::Set),
      F::Real(148, "XPaperImageOrign", &R::XPaperImageOrign),
      F::Real(149, "YPaperImageOrign", &R::YPaperImageOrign),
      F::Hex(333, "ShadePlotID", &R::ShadePlotID, When::Set),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_PlotSettingsData, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_Layout>& layoutTable()
  {
    using F = DxfFile_Field<DxfEnt_Layout>;
    using R = DxfEnt_Layout;
    static const F THE_ROWS[] = {
      F::Text(100, "SubclassMarker2", &R::SubclassMarker2),
      F::Text(1, "LayoutName", &R::LayoutName),
      F::Integer(70, "Flag", &R::Flag),
      F::Integer(71, "TabOrder", &R::TabOrder),
      F::XY(10, "MinimumLimits", &R::MinimumLimits),
      F::XY(11, "MaximumLimits", &R::MaximumLimits),
      F::XYZ(12, "InsertionBasePoint", &R::InsertionBasePoint),
      F::XYZ(14, "MinimumExtents", &R::MinimumExtents),
      F::XYZ(15, "MaximumExtents", &R::MaximumExtents),
      F::Real(146, "Elevation", &R::Elevation),
      F::XYZ(13, "UCSOrigin", &R::UCSOrigin),
      F::XYZ(16, "XAxis", &R::XAxis),
      F::XYZ(17, "YAxis", &R::YAxis),
      F::Integer(76, "OrthographicType", &R::OrthographicType),
      F::Hex(330, "PaperID", &R::PaperID),
      F::Hex(331, "ViewportID", &R::ViewportID),
      F::Hex(345, "UCSTableRecID", &R::UCSTableRecID, When::Set),
      F::Hex(346, "BaseUCSTableRecID", &R::BaseUCSTableRecID, When::Set),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_Layout, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_DimAssoc>& dimAssocTable()
  {
    using F = DxfFile_Field<DxfEnt_DimAssoc>;
    using R = DxfEnt_DimAssoc;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbDimAssoc"),
      F::Integer(90, "AssociativityFlag", &R::AssociativityFlag),
      F::Integer(70, "TransSpaceFlag", &R::TransSpaceFlag),
      F::Integer(71, "RotatedDimensiontype", &R::RotatedDimensiontype),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_DimAssoc, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_DimAssocPointRef>& pointRefTable()
  {
    using F = DxfFile_Field<DxfEnt_DimAssocPointRef>;
    using R = DxfEnt_DimAssocPointRef;
    static const F THE_ROWS[] = {
      F::Text(1, "ClassName", &R::ClassName),
      F::Integer(72, "ObjectOsnapType", &R::ObjectOsnapType),
      F::Hex(331, "MainObjectID", &R::MainObjectID),
      F::Integer(73, "SubentType", &R::SubentType),
      F::Integer(91, "GsMarker", &R::GsMarker),
      F::Text(301, "Xref", &R::Xref),
      F::Real(40, "OsnapParam", &R::OsnapParam),
      F::XYZ(10, "OsnapPoint", &R::OsnapPoint),
      F::Hex(332, "IntersectionObject", &R::IntersectionObject),
      F::Integer(74, "IntersctionType", &R::IntersctionType),
      F::Integer(92, "IntersectionGsMarker", &R::IntersectionGsMarker),
      F::Text(302, "IntersectionXref", &R::IntersectionXref),
      F::Integer(75, "HasLastPointRefFlag", &R::HasLastPointRefFlag),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_DimAssocPointRef, THE_ROWS)
  }

  //! The first 330 of a record outside its application data is its owner.
  bool readOwner(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfSection_NgEntity>& theRecord)
  {
    if (theReader->Code() != 330 || theRecord->Owner != -1)
      return false;
    theRecord->Owner = theReader->ReadHex(theStream);
    return true;
  }
}

DXFFILE_OBJECT_TABLE_TOOL(DxfFile_RWGroup, DxfEnt_Group, groupTable)

// Parts: a second name opens the next entry, a second offset the next
// element, a second subclass marker ends the plot settings.
DXFFILE_PART_TABLE_TOOL(DxfFile_RWDimAssocPointRef, DxfEnt_DimAssocPointRef, pointRefTable, 1, !theRecord->ClassName.IsNull())
DXFFILE_PART_TABLE_TOOL(DxfFile_RWDictionaryEntry, DxfEnt_DictionaryEntry, entryTable, 3, !theRecord->EntryName.IsNull())
DXFFILE_PART_TABLE_TOOL(DxfFile_RWMLineStyleElement, DxfEnt_MLineStyleElement, styleElementTable, 49, theRecord->Offset != -1e100)
DXFFILE_PART_TABLE_TOOL(DxfFile_RWPlotSettingsData, DxfEnt_PlotSettingsData, plotTable, 100, !theRecord->SubclassMarker1.IsNull())
DXFFILE_OBJECT_TABLE_TOOL(DxfFile_RWLayerFilter, DxfEnt_LayerFilter, layerFilterTable)
DXFFILE_OBJECT_TABLE_TOOL(DxfFile_RWLayerIndex, DxfEnt_LayerIndex, layerIndexTable)
DXFFILE_OBJECT_TABLE_TOOL(DxfFile_RWSpatialFilter, DxfEnt_SpatialFilter, spatialFilterTable)
DXFFILE_OBJECT_TABLE_TOOL(DxfFile_RWSpatialIndex, DxfEnt_SpatialIndex, spatialIndexTable)
DXFFILE_OBJECT_TABLE_TOOL(DxfFile_RWVbaProject, DxfEnt_VbaProject, vbaTable)

quorvane::handle<DxfEnt_PlotSettings> DxfFile_RWPlotSettings::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_PlotSettings, DxfFile_RWPlotSettings>(theStream, theReader);
}

bool DxfFile_RWPlotSettings::ReadField(std::istream& theStream, const Reader& theReader,
                                       const quorvane::handle<DxfEnt_PlotSettings>& theRecord)
{
  if (theReader->Code() != 100)
    return DxfFile_RWNgEntity::ReadField(theStream, theReader, theRecord);
  theRecord->Data = DxfFile_RWPlotSettingsData::Read(theStream, theReader);
  return true;
}

void DxfFile_RWPlotSettings::Write(std::ostream& theStream, const Writer& theWriter,
                                   const quorvane::handle<DxfEnt_PlotSettings>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWNgEntity::Write(theStream, theWriter, theRecord);
  if (!theRecord->Data.IsNull())
    DxfFile_RWPlotSettingsData::Write(theStream, theWriter, theRecord->Data);
}

void DxfFile_RWPlotSettings::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_PlotSettings>& theRecord, const int theLevel)
{
  Tools::Inherits<DxfSection_NgEntity, DxfFile_RWNgEntity>(theStream, "DxfSection_NgEntity", theRecord, theLevel);
  Tools::Item<DxfFile_RWPlotSettingsData>(theStream, "Data", theRecord->Data, theLevel, "DxfEnt_PlotSettingsData", "<NULL>");
}

quorvane::handle<DxfEnt_Layout> DxfFile_RWLayout::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Layout, DxfFile_RWLayout>(theStream, theReader);
}

bool DxfFile_RWLayout::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_Layout>& theRecord)
{
  if (theReader->Code() == 100 && theReader->ValueIs("AcDbPlotSettings"))
  {
    theRecord->PlotSettings = DxfFile_RWPlotSettingsData::Read(theStream, theReader);
    return true;
  }
  if (readOwner(theStream, theReader, theRecord) || layoutTable().Read(theStream, theReader, *theRecord))
    return true;
  return DxfFile_RWNgEntity::ReadField(theStream, theReader, theRecord);
}

void DxfFile_RWLayout::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Layout>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWNgEntity::Write(theStream, theWriter, theRecord);
  if (!theRecord->PlotSettings.IsNull())
    DxfFile_RWPlotSettingsData::Write(theStream, theWriter, theRecord->PlotSettings);
  layoutTable().Write(theStream, theWriter, *theRecord);
}

void DxfFile_RWLayout::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Layout>& theRecord, const int theLevel)
{
  Tools::Inherits<DxfSection_NgEntity, DxfFile_RWNgEntity>(theStream, "DxfSection_NgEntity", theRecord, theLevel);
  Tools::Item<DxfFile_RWPlotSettingsData>(theStream, "PlotSettings", theRecord->PlotSettings, theLevel, "DxfEnt_PlotSettingsData",
                                          "<NULL>");
  layoutTable().Dump(theStream, *theRecord);
}

quorvane::handle<DxfEnt_SortEntStable> DxfFile_RWSortEntStable::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_SortEntStable, DxfFile_RWSortEntStable>(theStream, theReader);
}

bool DxfFile_RWSortEntStable::ReadField(std::istream& theStream, const Reader& theReader,
                                        const quorvane::handle<DxfEnt_SortEntStable>& theRecord)
{
  // The first group 5 is the record's own handle, every later one a sort
  // handle.
  if (theReader->Code() == 5 && theRecord->Handle < 1)
  {
    theRecord->Handle = theReader->ReadHex(theStream);
    return true;
  }
  return DxfFile_ReadTableField<DxfFile_RWNgEntity>(theStream, theReader, theRecord, sortTable());
}

void DxfFile_RWSortEntStable::Write(std::ostream& theStream, const Writer& theWriter,
                                    const quorvane::handle<DxfEnt_SortEntStable>& theRecord)
{
  // Entity and sort handle in pairs, as readers that pair them in file
  // order expect.
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWNgEntity::Write(theStream, theWriter, theRecord);
  theWriter->WriteString(theStream, 100, "AcDbSortentsTable");
  const int aNbEntities = theRecord->EntSoftPointerIDs.IsNull() ? 0 : theRecord->EntSoftPointerIDs->Length();
  const int aNbSorts = theRecord->EntSortPointerHandle.IsNull() ? 0 : theRecord->EntSortPointerHandle->Length();
  for (int anIndex = 1; anIndex <= std::max(aNbEntities, aNbSorts); ++anIndex)
  {
    if (anIndex <= aNbEntities)
      theWriter->WriteHex(theStream, 331, theRecord->EntSoftPointerIDs->Value(anIndex));
    if (anIndex <= aNbSorts)
      theWriter->WriteHex(theStream, 5, theRecord->EntSortPointerHandle->Value(anIndex));
  }
}

void DxfFile_RWSortEntStable::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_SortEntStable>& theRecord,
                                   const int theLevel)
{
  DxfFile_DumpTable<DxfSection_NgEntity, DxfFile_RWNgEntity>(theStream, "DxfSection_NgEntity", theRecord, theLevel, sortTable());
}

// The three below take their owner from the first 330 and give every later
// one to their own fields.
#define DXFFILE_OWNED_OBJECT_TOOL(Tool, Record, theTable)                                                              \
  quorvane::handle<Record> Tool::Read(std::istream& theStream, const Reader& theReader)                                \
  {                                                                                                                    \
    return DxfFile_ReadRecord<Record, Tool>(theStream, theReader);                                                     \
  }                                                                                                                    \
  bool Tool::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<Record>& theRecord)    \
  {                                                                                                                    \
    return readOwner(theStream, theReader, theRecord)                                                                  \
        || DxfFile_ReadTableField<DxfFile_RWNgEntity>(theStream, theReader, theRecord, theTable());                     \
  }                                                                                                                    \
  void Tool::Dump(std::ostream& theStream, const quorvane::handle<Record>& theRecord, const int theLevel)              \
  {                                                                                                                    \
    DxfFile_DumpTable<DxfSection_NgEntity, DxfFile_RWNgEntity>(theStream, "DxfSection_NgEntity", theRecord, theLevel, theTable()); \
  }

DXFFILE_OWNED_OBJECT_TOOL(DxfFile_RWIDBuffer, DxfEnt_IDBuffer, idBufferTable)
DXFFILE_OWNED_OBJECT_TOOL(DxfFile_RWAcadProxyObject, DxfEnt_AcadProxyObject, proxyObjectTable)

void DxfFile_RWIDBuffer::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_IDBuffer>& theRecord)
{
  // The objects of the list are written back after the marker that
  // separates them from the owner.
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWNgEntity::Write(theStream, theWriter, theRecord);
  if (!theRecord->ObjectIDs.IsNull())
    idBufferTable().Write(theStream, theWriter, *theRecord);
}

void DxfFile_RWAcadProxyObject::Write(std::ostream& theStream, const Writer& theWriter,
                                      const quorvane::handle<DxfEnt_AcadProxyObject>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_WriteTable<DxfFile_RWNgEntity>(theStream, theWriter, theRecord, proxyObjectTable());
}

quorvane::handle<DxfEnt_ObjectPtr> DxfFile_RWObjectPtr::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_ObjectPtr, DxfFile_RWObjectPtr>(theStream, theReader);
}

bool DxfFile_RWObjectPtr::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_ObjectPtr>& theRecord)
{
  return DxfFile_RWNgEntity::ReadField(theStream, theReader, theRecord);
}

void DxfFile_RWObjectPtr::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_ObjectPtr>& theRecord)
{
  // Its extended data follows, as for every record.
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWNgEntity::Write(theStream, theWriter, theRecord);
  if (!theRecord->XDataName.IsNull())
    theWriter->WriteString(theStream, 1000, theRecord->XDataName);
}

void DxfFile_RWObjectPtr::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_ObjectPtr>& theRecord, const int theLevel)
{
  Tools::Inherits<DxfSection_NgEntity, DxfFile_RWNgEntity>(theStream, "DxfSection_NgEntity", theRecord, theLevel);
}

quorvane::handle<DxfEnt_MLineStyle> DxfFile_RWMLineStyle::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_MLineStyle, DxfFile_RWMLineStyle>(theStream, theReader);
}

bool DxfFile_RWMLineStyle::ReadField(std::istream& theStream, const Reader& theReader,
                                     const quorvane::handle<DxfEnt_MLineStyle>& theRecord)
{
  if (theReader->Code() != 49)
    return DxfFile_ReadTableField<DxfFile_RWNgEntity>(theStream, theReader, theRecord, mlineStyleTable());
  if (theRecord->Elements.IsNull())
    theRecord->Elements = new DxfEnt_HSequenceOfMLineStyleElement();
  theRecord->Elements->Append(DxfFile_RWMLineStyleElement::Read(theStream, theReader));
  return true;
}

void DxfFile_RWMLineStyle::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_MLineStyle>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_WriteTable<DxfFile_RWNgEntity>(theStream, theWriter, theRecord, mlineStyleTable());
  for (int anIndex = 1; !theRecord->Elements.IsNull() && anIndex <= theRecord->Elements->Length(); ++anIndex)
    DxfFile_RWMLineStyleElement::Write(theStream, theWriter, theRecord->Elements->Value(anIndex));
}

void DxfFile_RWMLineStyle::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_MLineStyle>& theRecord, const int theLevel)
{
  DxfFile_DumpTable<DxfSection_NgEntity, DxfFile_RWNgEntity>(theStream, "DxfSection_NgEntity", theRecord, theLevel, mlineStyleTable());
  Tools::Items<DxfFile_RWMLineStyleElement>(theStream, "Elements", theRecord->Elements, theLevel, "DxfEnt_MLineStyleElement");
}

DXFFILE_OBJECT_TABLE_TOOL(DxfFile_RWImageDef, DxfEnt_ImageDef, imageDefTable)
DXFFILE_OBJECT_TABLE_TOOL(DxfFile_RWImageDefReactor, DxfEnt_ImageDefReactor, reactorTable)
DXFFILE_OBJECT_TABLE_TOOL(DxfFile_RWRasterVariables, DxfEnt_RasterVariables, rasterTable)
DXFFILE_OBJECT_TABLE_TOOL(DxfFile_RWAcDbDictionaryWDflt, DxfEnt_AcDbDictionaryWDflt, defaultTable)
DXFFILE_OBJECT_TABLE_TOOL(DxfFile_RWDictionaryVar, DxfEnt_DictionaryVar, variableTable)

quorvane::handle<DxfEnt_AcDbPlaceHolder> DxfFile_RWAcDbPlaceHolder::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_AcDbPlaceHolder, DxfFile_RWAcDbPlaceHolder>(theStream, theReader);
}

bool DxfFile_RWAcDbPlaceHolder::ReadField(std::istream& theStream, const Reader& theReader,
                                          const quorvane::handle<DxfEnt_AcDbPlaceHolder>& theRecord)
{
  return DxfFile_ReadTableField<DxfFile_RWNgEntity>(theStream, theReader, theRecord, placeHolderTable());
}

void DxfFile_RWAcDbPlaceHolder::Write(std::ostream& theStream, const Writer& theWriter,
                                      const quorvane::handle<DxfEnt_AcDbPlaceHolder>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWNgEntity::Write(theStream, theWriter, theRecord);
  if (theWriter->FileVersion() == 1014)
    placeHolderTable().Write(theStream, theWriter, *theRecord);
}

void DxfFile_RWAcDbPlaceHolder::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_AcDbPlaceHolder>& theRecord,
                                     const int theLevel)
{
  DxfFile_DumpTable<DxfSection_NgEntity, DxfFile_RWNgEntity>(theStream, "DxfSection_NgEntity", theRecord, theLevel, placeHolderTable());
}

quorvane::handle<DxfEnt_DimAssoc> DxfFile_RWDimAssoc::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_DimAssoc, DxfFile_RWDimAssoc>(theStream, theReader);
}

bool DxfFile_RWDimAssoc::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_DimAssoc>& theRecord)
{
  // Each class name opens one point reference: a dimension may have two.
  if (theReader->Code() != 1)
    return DxfFile_ReadTableField<DxfFile_RWNgEntity>(theStream, theReader, theRecord, dimAssocTable());
  if (theRecord->PointRefs.IsNull())
    theRecord->PointRefs = new DxfEnt_HSequenceOfDimAssocPointRef();
  theRecord->PointRefs->Append(DxfFile_RWDimAssocPointRef::Read(theStream, theReader));
  return true;
}

void DxfFile_RWDimAssoc::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_DimAssoc>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_WriteTable<DxfFile_RWNgEntity>(theStream, theWriter, theRecord, dimAssocTable());
  for (int anIndex = 1; !theRecord->PointRefs.IsNull() && anIndex <= theRecord->PointRefs->Length(); ++anIndex)
    DxfFile_RWDimAssocPointRef::Write(theStream, theWriter, theRecord->PointRefs->Value(anIndex));
}

void DxfFile_RWDimAssoc::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_DimAssoc>& theRecord, const int theLevel)
{
  DxfFile_DumpTable<DxfSection_NgEntity, DxfFile_RWNgEntity>(theStream, "DxfSection_NgEntity", theRecord, theLevel, dimAssocTable());
  Tools::Items<DxfFile_RWDimAssocPointRef>(theStream, "PointRefs", theRecord->PointRefs, theLevel, "DxfEnt_DimAssocPointRef");
}

quorvane::handle<DxfEnt_Dictionary> DxfFile_RWDictionary::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Dictionary, DxfFile_RWDictionary>(theStream, theReader);
}

bool DxfFile_RWDictionary::ReadField(std::istream& theStream, const Reader& theReader,
                                     const quorvane::handle<DxfEnt_Dictionary>& theRecord)
{
  if (theReader->Code() != 3)
    return DxfFile_ReadTableField<DxfFile_RWNgEntity>(theStream, theReader, theRecord, dictionaryTable());
  if (theRecord->DictionaryEntries.IsNull())
    theRecord->DictionaryEntries = new DxfEnt_HSequenceOfDictionaryEntry();
  theRecord->DictionaryEntries->Append(DxfFile_RWDictionaryEntry::Read(theStream, theReader));
  return true;
}

void DxfFile_RWDictionary::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Dictionary>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_WriteTable<DxfFile_RWNgEntity>(theStream, theWriter, theRecord, dictionaryTable());
  for (int anIndex = 1; !theRecord->DictionaryEntries.IsNull() && anIndex <= theRecord->DictionaryEntries->Length(); ++anIndex)
    DxfFile_RWDictionaryEntry::Write(theStream, theWriter, theRecord->DictionaryEntries->Value(anIndex));
}

void DxfFile_RWDictionary::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Dictionary>& theRecord, const int theLevel)
{
  DxfFile_DumpTable<DxfSection_NgEntity, DxfFile_RWNgEntity>(theStream, "DxfSection_NgEntity", theRecord, theLevel, dictionaryTable());
  Tools::Items<DxfFile_RWDictionaryEntry>(theStream, "DictionaryEntries", theRecord->DictionaryEntries, theLevel,
                                          "DxfEnt_DictionaryEntry");
}

quorvane::handle<DxfEnt_XRecord> DxfFile_RWXRecord::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_XRecord, DxfFile_RWXRecord>(theStream, theReader);
}

bool DxfFile_RWXRecord::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_XRecord>& theRecord)
{
  if (theReader->Code() != 100)
    return DxfFile_RWNgEntity::ReadField(theStream, theReader, theRecord);
  theRecord->Data = DxfFile_RWXRecordData::Read(theStream, theReader);
  return true;
}

void DxfFile_RWXRecord::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_XRecord>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWNgEntity::Write(theStream, theWriter, theRecord);
  if (!theRecord->Data.IsNull())
    DxfFile_RWXRecordData::Write(theStream, theWriter, theRecord->Data);
}

void DxfFile_RWXRecord::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_XRecord>& theRecord, const int theLevel)
{
  Tools::Inherits<DxfSection_NgEntity, DxfFile_RWNgEntity>(theStream, "DxfSection_NgEntity", theRecord, theLevel);
  Tools::Item<DxfFile_RWXRecordData>(theStream, "Data", theRecord->Data, theLevel, "DxfEnt_XRecordData", "<NULL>");
}

quorvane::handle<DxfEnt_XRecordData> DxfFile_RWXRecordData::Read(std::istream& theStream, const Reader& theReader)
{
  // The marker, then the cloning flag when it comes right after it; every
  // later group is data, a 280 or a 100 too, so that the data written back
  // is the data read.
  const quorvane::handle<DxfEnt_XRecordData> aData = new DxfEnt_XRecordData();
  theReader->Next(theStream);
  if (theReader->More() && theReader->Code() == 280)
  {
    aData->CloningFlag = theReader->ReadInteger(theStream);
    theReader->Next(theStream);
  }
  while (theReader->More() && ReadField(theStream, theReader, aData))
    theReader->Next(theStream);
  return aData;
}

bool DxfFile_RWXRecordData::ReadField(std::istream&, const Reader& theReader, const quorvane::handle<DxfEnt_XRecordData>& theRecord)
{
  if (theReader->Code() == 0)
  {
    theReader->PushBack();
    return false;
  }
  if (theRecord->Data.IsNull())
    theRecord->Data = new DxfSection_HSequenceOfDxfGroup();
  theRecord->Data->Append(DxfSection_DxfGroup(theReader->Code(), theReader->Value()));
  return true;
}

void DxfFile_RWXRecordData::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_XRecordData>& theRecord)
{
  theWriter->WriteString(theStream, 100, "AcDbXrecord");
  theWriter->WriteInteger(theStream, 280, theRecord->CloningFlag);
  for (int anIndex = 1; !theRecord->Data.IsNull() && anIndex <= theRecord->Data->Length(); ++anIndex)
    theWriter->WriteString(theStream, theRecord->Data->Value(anIndex).GroupCode, theRecord->Data->Value(anIndex).GroupValue);
}

void DxfFile_RWXRecordData::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_XRecordData>& theRecord, const int theLevel)
{
  Tools::Marker(theStream, "@SubclassMarker", "AcDbXrecord");
  Tools::Integer(theStream, "CloningFlag", theRecord->CloningFlag);
  Tools::Groups(theStream, "Data", theRecord->Data, theLevel);
}
