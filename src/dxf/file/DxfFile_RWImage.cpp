#include "DxfFile_RWEntities.h"

#include "DxfFile_FieldTable.h"

// Images, OLE frames, proxy entities and paper-space viewports: kept and
// written back, never drawn.

namespace
{
  using Reader = quorvane::handle<DxfFile_FileReader>;
  using Writer = quorvane::handle<DxfFile_FileWriter>;
  using When = DxfFile_WriteWhen;

  const DxfFile_FieldTable<DxfEnt_Image>& imageTable()
  {
    using F = DxfFile_Field<DxfEnt_Image>;
    using R = DxfEnt_Image;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbRasterImage"),
      F::Integer(90, "ClassVersion", &R::ClassVersion),
      F::XYZ(10, "InsertionPoint", &R::InsertionPoint),
      F::XYZ(11, "UVector", &R::UVector),
      F::XYZ(12, "VVector", &R::VVector),
      F::XY(13, "ImageSize", &R::ImageSize),
      F::Hex(340, "ImagedefObject", &R::ImagedefObject),
      F::Integer(70, "DisplayProperties", &R::DisplayProperties),
      F::Integer(280, "ClippingState", &R::ClippingState),
      F::Integer(281, "Brightness", &R::Brightness),
      F::Integer(282, "Contrast", &R::Contrast),
      F::Integer(283, "Fade", &R::Fade),
      F::Hex(360, "ImagedefReactor", &R::ImagedefReactor),
      F::Integer(71, "ClipBoundaryType", &R::ClipBoundaryType),
      F::Integer(91, "ClipBndVertNumber", &R::ClipBndVertNumber),
      // Every vertex of the clip boundary is kept, so that the boundary
      // written back is the one read.
      F::XYList(14, "ClipBoundaryVertices", &R::ClipBoundaryVertices),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_Image, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_OLEFrame>& oleFrameTable()
  {
    using F = DxfFile_Field<DxfEnt_OLEFrame>;
    using R = DxfEnt_OLEFrame;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbOleFrame"),
      F::Integer(70, "VersionNumber", &R::VersionNumber),
      F::Integer(90, "DataLength", &R::DataLength),
      F::BinData("BinaryData", &R::BinaryData),
      F::FixedText(1, "@EndOfOLEData", "OLE"),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_OLEFrame, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_OLE2Frame>& ole2FrameTable()
  {
    using F = DxfFile_Field<DxfEnt_OLE2Frame>;
    using R = DxfEnt_OLE2Frame;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbOle2Frame"),
      F::Integer(70, "VersionNumber", &R::VersionNumber),
      F::Text(3, "SourceName", &R::SourceName),
      F::XYZ(10, "UpperLeftCorner", &R::UpperLeftCorner),
      F::XYZ(11, "LowerRightCorner", &R::LowerRightCorner),
      F::Integer(71, "OLEObjectType", &R::OLEObjectType),
      F::Integer(72, "TileModeDescriptor", &R::TileModeDescriptor),
      F::Integer(90, "DataLength", &R::DataLength),
      F::BinData("BinaryData", &R::BinaryData),
      F::FixedText(1, "@EndOfOLEData", "OLE"),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_OLE2Frame, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_AcadProxyEntity>& proxyTable()
  {
    using F = DxfFile_Field<DxfEnt_AcadProxyEntity>;
    using R = DxfEnt_AcadProxyEntity;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbProxyEntity"),
      F::Constant(90, "@ProxyID", 498),
      F::Integer(91, "AppEntID", &R::AppEntID),
      F::Integer(92, "GraphDataLen", &R::GraphDataLen, When::Set),
      F::BinData("GraphData", &R::GraphData),
      F::Integer(93, "EntDataLen", &R::EntDataLen, When::Set),
      F::BinData("EntData", &R::EntData),
      F::Hex(330, "ObjectID1", &R::ObjectID1, When::Set),
      F::Hex(340, "ObjectID2", &R::ObjectID2, When::Set),
      F::Hex(350, "ObjectID3", &R::ObjectID3, When::Set),
      F::Hex(360, "ObjectID4", &R::ObjectID4, When::Set),
      F::Constant(94, "@EndIDSection", 0),
      F::Integer(95, "DrawingFormat", &R::DrawingFormat),
      F::Integer(70, "DataFormat", &R::DataFormat),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_AcadProxyEntity, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_ViewPort>& viewportTable()
  {
    using F = DxfFile_Field<DxfEnt_ViewPort>;
    using R = DxfEnt_ViewPort;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbViewport"),
      F::XYZ(10, "CenterPoint", &R::CenterPoint),
      F::Real(40, "Width", &R::Width),
      F::Real(41, "Height", &R::Height),
      F::Integer(68, "ViewportStatus", &R::ViewportStatus),
      F::Integer(69, "ViewportID", &R::ViewportID),
      F::XY(12, "ViewCenterPoint", &R::ViewCenterPoint),
      F::XY(13, "SnapBasePoint", &R::SnapBasePoint),
      F::XY(14, "SnapSpacing", &R::SnapSpacing),
      F::XY(15, "GridSpacing", &R::GridSpacing),
      F::XYZ(16, "ViewDirection", &R::ViewDirection),
      F::XYZ(17, "ViewTargetPoint", &R::ViewTargetPoint),
      F::Real(42, "LensLength", &R::LensLength),
      F::Real(43, "FrontClipPlane", &R::FrontClipPlane),
      F::Real(44, "BackClipPlane", &R::BackClipPlane),
      F::Real(45, "ViewHeight", &R::ViewHeight),
      F::Real(50, "SnapAngle", &R::SnapAngle),
      F::Real(51, "TwistAngle", &R::TwistAngle),
      F::Integer(72, "CircleZoomPercent", &R::CircleZoomPercent),
      F::HexList(341, "FrozenLayerObjectIDs", &R::FrozenLayerObjectIDs),
      F::Integer(90, "ViewportStatusFlags", &R::ViewportStatusFlags),
      F::Hex(340, "ClipBoundary", &R::ClipBoundary, When::Set),
      F::Text(1, "PlotStyleSheet", &R::PlotStyleSheet),
      F::Integer(281, "RenderMode", &R::RenderMode),
      F::Integer(71, "UCSViewportFlag", &R::UCSViewportFlag),
      F::Integer(74, "UCSOriginFlag", &R::UCSOriginFlag),
      F::XYZ(110, "UCSOrigin", &R::UCSOrigin),
      F::XYZ(111, "UCSXAxis", &R::UCSXAxis),
      F::XYZ(112, "UCSYAxis", &R::UCSYAxis),
      F::Hex(345, "TableRecordID", &R::TableRecordID, When::Set),
      F::Hex(346, "BaseUCSTableRecordID", &R::BaseUCSTableRecordID, When::Set),
      F::Integer(79, "OrthoType", &R::OrthoType),
      F::Real(146, "Elevation", &R::Elevation),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_ViewPort, THE_ROWS)
  }

  //! The first run of 310 groups of a record is the entity part's image data.
  bool readImageData(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfSection_Entity>& theRecord)
  {
    if (theReader->Code() != 310 || !theRecord->ImageData.IsNull())
      return false;
    theRecord->ImageData = DxfFile_RWBinData::Read(theStream, theReader);
    return true;
  }
}

DXFFILE_ENTITY_TABLE_TOOL(DxfFile_RWImage, DxfEnt_Image, imageTable)
DXFFILE_ENTITY_TABLE_TOOL(DxfFile_RWViewPort, DxfEnt_ViewPort, viewportTable)

// The OLE frames and the proxy read their binary runs in the order the
// format gives them.
DXFFILE_TABLE_TOOL_FRAME(DxfFile_RWOLEFrame, DxfEnt_OLEFrame, oleFrameTable, DxfSection_Entity, DxfFile_RWEntity)
DXFFILE_TABLE_TOOL_FRAME(DxfFile_RWOLE2Frame, DxfEnt_OLE2Frame, ole2FrameTable, DxfSection_Entity, DxfFile_RWEntity)
DXFFILE_TABLE_TOOL_FRAME(DxfFile_RWAcadProxyEntity, DxfEnt_AcadProxyEntity, proxyTable, DxfSection_Entity, DxfFile_RWEntity)

bool DxfFile_RWOLEFrame::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_OLEFrame>& theRecord)
{
  return readImageData(theStream, theReader, theRecord) || DxfFile_ReadEntityField(theStream, theReader, theRecord, oleFrameTable());
}

bool DxfFile_RWOLE2Frame::ReadField(std::istream& theStream, const Reader& theReader,
                                    const quorvane::handle<DxfEnt_OLE2Frame>& theRecord)
{
  return readImageData(theStream, theReader, theRecord) || DxfFile_ReadEntityField(theStream, theReader, theRecord, ole2FrameTable());
}

bool DxfFile_RWAcadProxyEntity::ReadField(std::istream& theStream, const Reader& theReader,
                                          const quorvane::handle<DxfEnt_AcadProxyEntity>& theRecord)
{
  if (readImageData(theStream, theReader, theRecord))
    return true;
  switch (theReader->Code())
  {
    case 92:
      if (theRecord->ImageLength != -1)
        break;
      theRecord->ImageLength = theReader->ReadInteger(theStream);
      return true;
    case 310:
      // Graphics first, then the entity's data; a third run replaces that.
      (theRecord->GraphData.IsNull() ? theRecord->GraphData : theRecord->EntData) = DxfFile_RWBinData::Read(theStream, theReader);
      return true;
    case 330:
      if (theRecord->Owner != -1)
        break;
      theRecord->Owner = theReader->ReadHex(theStream);
      return true;
    default: break;
  }
  return DxfFile_ReadEntityField(theStream, theReader, theRecord, proxyTable());
}
