#include "DxfFile_RWTables.h"

#include "DxfFile_FieldTable.h"
#include "DxfFile_FileReader.h"
#include "DxfFile_FileWriter.h"
#include "DxfFile_RWObject.h"

namespace
{
  using Reader = quorvane::handle<DxfFile_FileReader>;
  using Writer = quorvane::handle<DxfFile_FileWriter>;
  using Tools = DxfFile_DumpTools;
  using When = DxfFile_WriteWhen;

  //! What tells one kind of table entry from another: its own subclass
  //! marker, the group of its handle and its field table.
  template <class Record>
  struct EntryLayout
  {
    const char* Marker;
    int HandleCode;
    DxfFile_FieldTable<Record> Fields;
  };

  template <class Record, size_t theSize>
  EntryLayout<Record> makeLayout(const char* theMarker, const DxfFile_Field<Record> (&theFields)[theSize], const int theHandleCode = 5)
  {
    return EntryLayout<Record>{ theMarker, theHandleCode, DxfFile_FieldTable<Record>(theFields, theSize) };
  }

  //! The handle, the table's rows, group 100 dropped, then the common chain.
  template <class Record>
  bool readEntryField(std::istream& theStream, const Reader& theReader, const quorvane::handle<Record>& theRecord,
                      const EntryLayout<Record>& theLayout)
  {
    if (theReader->Code() == theLayout.HandleCode)
    {
      theRecord->Handle = theReader->ReadHex(theStream);
      return true;
    }
    if (theLayout.Fields.Read(theStream, theReader, *theRecord))
      return true;
    return DxfFile_RWTabEntry::ReadField(theStream, theReader, theRecord);
  }

  //! The head every entry writes (handle, application data, owner, both
  //! markers), then its rows; the writer adds the extended data.
  template <class Record>
  void writeEntry(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<Record>& theRecord,
                  const EntryLayout<Record>& theLayout)
  {
    DxfFile_RWTabEntry::Write(theStream, theWriter, theRecord);
    DxfFile_RWHandledObject::WriteHandle(theStream, theWriter, theRecord, theLayout.HandleCode);
    // Subclass markers came with R13; R12 readers take them for the entry's
    // own groups and lose its name.
    if (theWriter->FileVersion() >= 1012)
    {
      theWriter->WriteString(theStream, 100, "AcDbSymbolTableRecord");
      theWriter->WriteString(theStream, 100, theLayout.Marker);
    }
    theLayout.Fields.Write(theStream, theWriter, *theRecord);
  }

  template <class Record>
  void dumpEntry(std::ostream& theStream, const quorvane::handle<Record>& theRecord, const int theLevel,
                 const EntryLayout<Record>& theLayout)
  {
    Tools::Inherits<DxfSection_TabEntry, DxfFile_RWTabEntry>(theStream, "DxfSection_TabEntry", theRecord, theLevel);
    Tools::Marker(theStream, "@SubclassMarker2", theLayout.Marker);
    theLayout.Fields.Dump(theStream, *theRecord);
  }

  const EntryLayout<DxfSection_AppId>& appIdLayout()
  {
    using F = DxfFile_Field<DxfSection_AppId>;
    static const F THE_FIELDS[] = {
      F::Text(2, "Name", &DxfSection_AppId::Name),
      F::Integer(70, "Flag", &DxfSection_AppId::Flag),
    };
    static const EntryLayout<DxfSection_AppId> THE_LAYOUT = makeLayout("AcDbRegAppTableRecord", THE_FIELDS);
    return THE_LAYOUT;
  }

  const EntryLayout<DxfSection_BlockRecord>& blockRecordLayout()
  {
    using F = DxfFile_Field<DxfSection_BlockRecord>;
    static const F THE_FIELDS[] = {
      F::Text(2, "Name", &DxfSection_BlockRecord::Name),
      F::Hex(340, "Layout", &DxfSection_BlockRecord::Layout, When::Always, 1015),
    };
    static const EntryLayout<DxfSection_BlockRecord> THE_LAYOUT = makeLayout("AcDbBlockTableRecord", THE_FIELDS);
    return THE_LAYOUT;
  }

  const EntryLayout<DxfSection_Layer>& layerLayout()
  {
    using F = DxfFile_Field<DxfSection_Layer>;
    static const F THE_FIELDS[] = {
      F::Text(2, "Name", &DxfSection_Layer::Name),
      F::Integer(70, "Flag", &DxfSection_Layer::Flag),
      F::Integer(62, "Color", &DxfSection_Layer::Color),
      F::Constant(61, "@XZField", 0),
      F::Text(6, "LineType", &DxfSection_Layer::LineType),
      F::Integer(290, "PlottingFlag", &DxfSection_Layer::PlottingFlag, When::Always, 1015),
      F::Integer(370, "LineWeight", &DxfSection_Layer::LineWeight, When::Set, 1015),
      F::Hex(390, "Hard", &DxfSection_Layer::Hard, When::Set, 1015),
    };
    static const EntryLayout<DxfSection_Layer> THE_LAYOUT = makeLayout("AcDbLayerTableRecord", THE_FIELDS);
    return THE_LAYOUT;
  }

  const EntryLayout<DxfSection_LType>& lineTypeLayout()
  {
    using F = DxfFile_Field<DxfSection_LType>;
    static const F THE_FIELDS[] = {
      F::Text(2, "Name", &DxfSection_LType::Name),
      F::Integer(70, "Flag", &DxfSection_LType::Flag),
      F::Text(3, "DescriptiveText", &DxfSection_LType::DescriptiveText),
      F::Constant(72, "@AlignmentCode", 65),
      F::Integer(73, "LineTypesNumber", &DxfSection_LType::LineTypesNumber),
      F::Real(40, "PatternLength", &DxfSection_LType::PatternLength),
    };
    static const EntryLayout<DxfSection_LType> THE_LAYOUT = makeLayout("AcDbLinetypeTableRecord", THE_FIELDS);
    return THE_LAYOUT;
  }

  const DxfFile_FieldTable<DxfSection_LineTypeElement>& elementFields()
  {
    using F = DxfFile_Field<DxfSection_LineTypeElement>;
    static const F THE_FIELDS[] = {
      F::Real(49, "Length", &DxfSection_LineTypeElement::Length),
      F::Integer(74, "ElementType", &DxfSection_LineTypeElement::ElementType),
      F::Integer(75, "ShapeNumber", &DxfSection_LineTypeElement::ShapeNumber, When::NonZero),
      F::Hex(340, "StylePointer", &DxfSection_LineTypeElement::StylePointer, When::NonZero),
      F::Real(46, "Scale", &DxfSection_LineTypeElement::Scale, When::NonZero),
      F::Real(50, "Rotation", &DxfSection_LineTypeElement::Rotation, When::NonZero),
      F::Real(44, "XOffset", &DxfSection_LineTypeElement::XOffset, When::NonZero),
      F::Real(45, "YOffset", &DxfSection_LineTypeElement::YOffset, When::NonZero),
      F::Text(9, "TextString", &DxfSection_LineTypeElement::TextString),
    };
    static const DxfFile_FieldTable<DxfSection_LineTypeElement> THE_TABLE(THE_FIELDS, sizeof(THE_FIELDS) / sizeof(THE_FIELDS[0]));
    return THE_TABLE;
  }

  const EntryLayout<DxfSection_Style>& styleLayout()
  {
    using F = DxfFile_Field<DxfSection_Style>;
    static const F THE_FIELDS[] = {
      F::Text(2, "Name", &DxfSection_Style::Name),
      F::Integer(70, "Flag", &DxfSection_Style::Flag),
      F::Real(40, "TextHeight", &DxfSection_Style::TextHeight),
      F::Real(41, "WidthFactor", &DxfSection_Style::WidthFactor),
      F::Real(50, "ObliqueAngle", &DxfSection_Style::ObliqueAngle),
      F::Integer(71, "GenerationFlags", &DxfSection_Style::GenerationFlags),
      F::Real(42, "LastHeight", &DxfSection_Style::LastHeight),
      F::Text(3, "PrimFontFileName", &DxfSection_Style::PrimFontFileName),
      F::Text(4, "BigFontFileName", &DxfSection_Style::BigFontFileName, When::NonEmpty),
    };
    static const EntryLayout<DxfSection_Style> THE_LAYOUT = makeLayout("AcDbTextStyleTableRecord", THE_FIELDS);
    return THE_LAYOUT;
  }

  const EntryLayout<DxfSection_UCS>& ucsLayout()
  {
    using F = DxfFile_Field<DxfSection_UCS>;
    static const F THE_FIELDS[] = {
      F::Text(2, "Name", &DxfSection_UCS::Name),
      F::Integer(70, "Flag", &DxfSection_UCS::Flag),
      F::XYZ(10, "Origin", &DxfSection_UCS::Origin),
      F::XYZ(11, "XAxis", &DxfSection_UCS::XAxis),
      F::XYZ(12, "YAxis", &DxfSection_UCS::YAxis),
      F::Constant(79, "@Zero", 0),
      F::Real(146, "Elevation", &DxfSection_UCS::Elevation),
      F::Hex(346, "BaseUCSID", &DxfSection_UCS::BaseUCSID, When::Set),
      F::Integer(71, "OrthographicType", &DxfSection_UCS::OrthographicType, When::NonZero),
      F::XYZ(13, "OriginForOT", &DxfSection_UCS::OriginForOT, When::Set),
    };
    static const EntryLayout<DxfSection_UCS> THE_LAYOUT = makeLayout("AcDbUCSTableRecord", THE_FIELDS);
    return THE_LAYOUT;
  }

  const EntryLayout<DxfSection_View>& viewLayout()
  {
    using F = DxfFile_Field<DxfSection_View>;
    using R = DxfSection_View;
    static const F THE_FIELDS[] = {
      F::Text(2, "Name", &R::Name),
      F::Integer(70, "Flag", &R::Flag),
      F::Real(40, "Height", &R::Height),
      F::XY(10, "CenterPoint", &R::CenterPoint),
      F::Real(41, "Width", &R::Width),
      F::XYZ(11, "DirFromTarget", &R::DirFromTarget),
      F::XYZ(12, "TargetPoint", &R::TargetPoint),
      F::Real(42, "LensLength", &R::LensLength),
      F::Real(43, "FrontClipPlane", &R::FrontClipPlane),
      F::Real(44, "BackClipPlane", &R::BackClipPlane),
      F::Real(50, "Twist", &R::Twist),
      F::Integer(71, "ViewMode", &R::ViewMode),
      F::Integer(281, "RenderMode", &R::RenderMode),
      F::Integer(72, "IsUCSAssociated", &R::IsUCSAssociated, When::NonZero),
      F::XYZ(110, "UCSOrigin", &R::UCSOrigin, When::Set),
      F::XYZ(111, "UCSXAxis", &R::UCSXAxis, When::Set),
      F::XYZ(112, "UCSYAxis", &R::UCSYAxis, When::Set),
      F::Integer(79, "UCSOrthoType", &R::UCSOrthoType, When::Set),
      F::Real(146, "UCSElevation", &R::UCSElevation, When::Set),
      F::Hex(345, "NameID", &R::NameID, When::Set),
      F::Hex(346, "UCSID", &R::UCSID, When::Set),
    };
    static const EntryLayout<DxfSection_View> THE_LAYOUT = makeLayout("AcDbViewTableRecord", THE_FIELDS);
    return THE_LAYOUT;
  }

  const EntryLayout<DxfSection_VPort>& viewportLayout()
  {
    using F = DxfFile_Field<DxfSection_VPort>;
    using R = DxfSection_VPort;
    static const F THE_FIELDS[] = {
      F::Text(2, "Name", &R::Name),
      F::Integer(70, "Flag", &R::Flag),
      F::XY(10, "LowerLeftCorner", &R::LowerLeftCorner),
      F::XY(11, "UpperRightCorner", &R::UpperRightCorner),
      F::XY(12, "ViewCenterPoint", &R::ViewCenterPoint),
      F::XY(13, "SnapBasePoint", &R::SnapBasePoint),
      F::XY(14, "SnapSpacing", &R::SnapSpacing),
      F::XY(15, "GridSpacing", &R::GridSpacing),
      F::XYZ(16, "ViewDirection", &R::ViewDirection),
      F::XYZ(17, "ViewTargetPoint", &R::ViewTargetPoint),
      F::Real(40, "ViewHeight", &R::ViewHeight),
      F::Real(41, "AspectRatio", &R::AspectRatio),
      F::Real(42, "LensLength", &R::LensLength),
      F::Real(43, "FrontClipPlane", &R::FrontClipPlane),
      F::Real(44, "BackClipPlane", &R::BackClipPlane),
      F::Real(50, "SnapRotAngle", &R::SnapRotAngle),
      F::Real(51, "TwistAngle", &R::TwistAngle),
      F::Integer(71, "ViewMode", &R::ViewMode),
      F::Integer(72, "CircleZoomPercent", &R::CircleZoomPercent),
      F::Integer(73, "FastZoomSetting", &R::FastZoomSetting),
      F::Integer(74, "UCSIconSetting", &R::UCSIconSetting),
      F::Integer(75, "SnapOnOff", &R::SnapOnOff),
      F::Integer(76, "GridOnOff", &R::GridOnOff),
      F::Integer(77, "SnapStyle", &R::SnapStyle),
      F::Integer(78, "SnapIsoPair", &R::SnapIsoPair),
      F::Integer(281, "RenderMode", &R::RenderMode, When::Set),
      F::Integer(65, "UCSVPValue", &R::UCSVPValue, When::Set),
      F::XYZ(110, "UCSOrigin", &R::UCSOrigin, When::Set),
      F::XYZ(111, "UCSXAxis", &R::UCSXAxis, When::Set),
      F::XYZ(112, "UCSYAxis", &R::UCSYAxis, When::Set),
      F::Integer(79, "UCSOrthoType", &R::UCSOrthoType, When::Set),
      F::Real(146, "UCSElevation", &R::UCSElevation, When::Set),
      F::Hex(345, "NameID", &R::NameID, When::Set),
      F::Hex(346, "UCSID", &R::UCSID, When::Set),
    };
    static const EntryLayout<DxfSection_VPort> THE_LAYOUT = makeLayout("AcDbViewportTableRecord", THE_FIELDS);
    return THE_LAYOUT;
  }

  const EntryLayout<DxfSection_DimStyle>& dimStyleLayout()
  {
    using F = DxfFile_Field<DxfSection_DimStyle>;
    using R = DxfSection_DimStyle;
    const When anAlways = When::Always;
    static const F THE_FIELDS[] = {
      F::Text(2, "Name", &R::Name),
      F::Integer(70, "Flag", &R::Flag),
      F::Text(3, "DimPost", &R::DimPost),
      F::Text(4, "DimAPost", &R::DimAPost),
      F::Hex(5, "DimBLK", &R::DimBLK),
      F::Text(6, "DimBLK1", &R::DimBLK1),
      F::Text(7, "DimBLK2", &R::DimBLK2),
      F::Real(40, "DimScale", &R::DimScale),
      F::Real(41, "DimASZ", &R::DimASZ),
      F::Real(42, "DimEXO", &R::DimEXO),
      F::Real(43, "DimDLI", &R::DimDLI),
      F::Real(44, "DimEXE", &R::DimEXE),
      F::Real(45, "DimRND", &R::DimRND),
      F::Real(46, "DimDLE", &R::DimDLE),
      F::Real(47, "DimTP", &R::DimTP),
      F::Real(48, "DimTM", &R::DimTM),
      F::Real(140, "DimTXT", &R::DimTXT),
      F::Real(141, "DimCEN", &R::DimCEN),
      F::Real(142, "DimTSZ", &R::DimTSZ),
      F::Real(143, "DimALTF", &R::DimALTF),
      F::Real(144, "DimLFAC", &R::DimLFAC),
      F::Real(145, "DimTVP", &R::DimTVP),
      F::Real(146, "DimTFAC", &R::DimTFAC),
      F::Real(147, "DimGAP", &R::DimGAP),
      F::Real(148, "DimALTRND", &R::DimALTRND, anAlways, 1015),
      F::Integer(71, "DimTOL", &R::DimTOL),
      F::Integer(72, "DimLIM", &R::DimLIM),
      F::Integer(73, "DimTIH", &R::DimTIH),
      F::Integer(74, "DimTOH", &R::DimTOH),
      F::Integer(75, "DimSE1", &R::DimSE1),
      F::Integer(76, "DimSE2", &R::DimSE2),
      F::Integer(77, "DimTAD", &R::DimTAD),
      F::Integer(78, "DimZIN", &R::DimZIN),
      F::Integer(79, "DimAZIN", &R::DimAZIN, anAlways, 1015),
      F::Integer(170, "DimALT", &R::DimALT),
      F::Integer(171, "DimALTD", &R::DimALTD),
      F::Integer(172, "DimTOFL", &R::DimTOFL),
      F::Integer(173, "DimSAH", &R::DimSAH),
      F::Integer(174, "DimTIX", &R::DimTIX),
      F::Integer(175, "DimSOXD", &R::DimSOXD),
      F::Integer(176, "DimCLRD", &R::DimCLRD),
      F::Integer(177, "DimCLRE", &R::DimCLRE),
      F::Integer(178, "DimCLRT", &R::DimCLRT),
      F::Integer(179, "DimADEC", &R::DimADEC, anAlways, 1015),
      F::Integer(270, "DimUNIT", &R::DimUNIT),
      F::Integer(271, "DimDEC", &R::DimDEC),
      F::Integer(272, "DimTDEC", &R::DimTDEC),
      F::Integer(273, "DimALTU", &R::DimALTU),
      F::Integer(274, "DimALTTD", &R::DimALTTD),
      F::Integer(275, "DimAUNIT", &R::DimAUNIT),
      F::Integer(276, "DimFRAC", &R::DimFRAC, anAlways, 1015),
      F::Integer(277, "DimLUNIT", &R::DimLUNIT, anAlways, 1015),
      F::Integer(278, "DimDSEP", &R::DimDSEP, anAlways, 1015),
      F::Integer(279, "DimTMOVE", &R::DimTMOVE, anAlways, 1015),
      F::Integer(280, "DimJUST", &R::DimJUST),
      F::Integer(281, "DimSD1", &R::DimSD1),
      F::Integer(282, "DimSD2", &R::DimSD2),
      F::Integer(283, "DimTOLJ", &R::DimTOLJ),
      F::Integer(284, "DimTZIN", &R::DimTZIN),
      F::Integer(285, "DimALTZ", &R::DimALTZ),
      F::Integer(286, "DimALTTZ", &R::DimALTTZ),
      F::Integer(287, "DimFIT", &R::DimFIT),
      F::Integer(288, "DimUPT", &R::DimUPT),
      // One version later than every other gate of the record.
      F::Integer(289, "DimATFIT", &R::DimATFIT, anAlways, 1016),
      F::Hex(340, "DimTXSTY", &R::DimTXSTY),
      F::Hex(341, "DimLDRBLK", &R::DimLDRBLK, anAlways, 1015),
      F::Hex(342, "DimHBLK", &R::DimHBLK, anAlways, 1015),
      F::Hex(343, "DimHBLK1", &R::DimHBLK1, anAlways, 1015),
      F::Hex(344, "DimHBLK2", &R::DimHBLK2, anAlways, 1015),
      F::Integer(371, "DimLWD", &R::DimLWD, anAlways, 1015),
      F::Integer(372, "DimLWE", &R::DimLWE, anAlways, 1015),
    };
    static const EntryLayout<DxfSection_DimStyle> THE_LAYOUT = makeLayout("AcDbDimStyleTableRecord", THE_FIELDS, 105);
    return THE_LAYOUT;
  }
}

// The tools whose entries are their field table alone.
#define DXFFILE_TABLE_ENTRY_TOOL(Tool, Record, theLayout)                                                              \
  quorvane::handle<Record> Tool::Read(std::istream& theStream, const Reader& theReader)                                \
  {                                                                                                                    \
    return DxfFile_ReadRecord<Record, Tool>(theStream, theReader);                                                     \
  }                                                                                                                    \
  bool Tool::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<Record>& theRecord)    \
  {                                                                                                                    \
    return readEntryField(theStream, theReader, theRecord, theLayout());                                               \
  }                                                                                                                    \
  void Tool::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<Record>& theRecord)         \
  {                                                                                                                    \
    DxfFile_WriterSentry aSentry(theWriter, theRecord);                                                                \
    writeEntry(theStream, theWriter, theRecord, theLayout());                                                          \
  }                                                                                                                    \
  void Tool::Dump(std::ostream& theStream, const quorvane::handle<Record>& theRecord, const int theLevel)              \
  {                                                                                                                    \
    dumpEntry(theStream, theRecord, theLevel, theLayout());                                                            \
  }

DXFFILE_TABLE_ENTRY_TOOL(DxfFile_RWAppId, DxfSection_AppId, appIdLayout)
DXFFILE_TABLE_ENTRY_TOOL(DxfFile_RWLayer, DxfSection_Layer, layerLayout)
DXFFILE_TABLE_ENTRY_TOOL(DxfFile_RWStyle, DxfSection_Style, styleLayout)
DXFFILE_TABLE_ENTRY_TOOL(DxfFile_RWUCS, DxfSection_UCS, ucsLayout)
DXFFILE_TABLE_ENTRY_TOOL(DxfFile_RWView, DxfSection_View, viewLayout)
DXFFILE_TABLE_ENTRY_TOOL(DxfFile_RWVPort, DxfSection_VPort, viewportLayout)
DXFFILE_TABLE_ENTRY_TOOL(DxfFile_RWDimStyle, DxfSection_DimStyle, dimStyleLayout)

quorvane::handle<DxfSection_BlockRecord> DxfFile_RWBlockRecord::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfSection_BlockRecord, DxfFile_RWBlockRecord>(theStream, theReader);
}

bool DxfFile_RWBlockRecord::ReadField(std::istream& theStream, const Reader& theReader,
                                      const quorvane::handle<DxfSection_BlockRecord>& theRecord)
{
  if (theReader->Code() == 310)
  {
    // A later run of chunks replaces an earlier one.
    theRecord->Bitmap = DxfFile_RWBinData::Read(theStream, theReader);
    return true;
  }
  return readEntryField(theStream, theReader, theRecord, blockRecordLayout());
}

void DxfFile_RWBlockRecord::Write(std::ostream& theStream, const Writer& theWriter,
                                  const quorvane::handle<DxfSection_BlockRecord>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  writeEntry(theStream, theWriter, theRecord, blockRecordLayout());
  if (theWriter->FileVersion() >= 1015 && !theRecord->Bitmap.IsNull())
    DxfFile_RWBinData::Write(theStream, theWriter, theRecord->Bitmap);
}

void DxfFile_RWBlockRecord::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_BlockRecord>& theRecord,
                                 const int theLevel)
{
  dumpEntry(theStream, theRecord, theLevel, blockRecordLayout());
  Tools::Item<DxfFile_RWBinData>(theStream, "Bitmap", theRecord->Bitmap, theLevel, "DxfSection_BinData", "<NULL>");
}

quorvane::handle<DxfSection_LType> DxfFile_RWLType::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfSection_LType, DxfFile_RWLType>(theStream, theReader);
}

bool DxfFile_RWLType::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfSection_LType>& theRecord)
{
  if (theReader->Code() == 49)
  {
    // Each 49 opens one element; the element leaves its closing group
    // pushed back, so the next advance hands that group to this record.
    if (theRecord->Elements.IsNull())
      theRecord->Elements = new DxfSection_HSequenceOfLineTypeElement();
    theRecord->Elements->Append(DxfFile_RWLineTypeElement::Read(theStream, theReader));
    return true;
  }
  return readEntryField(theStream, theReader, theRecord, lineTypeLayout());
}

void DxfFile_RWLType::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfSection_LType>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  writeEntry(theStream, theWriter, theRecord, lineTypeLayout());
  for (int anIndex = 1; !theRecord->Elements.IsNull() && anIndex <= theRecord->Elements->Length(); ++anIndex)
    DxfFile_RWLineTypeElement::Write(theStream, theWriter, theRecord->Elements->Value(anIndex));
}

void DxfFile_RWLType::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_LType>& theRecord, const int theLevel)
{
  dumpEntry(theStream, theRecord, theLevel, lineTypeLayout());
  Tools::Items<DxfFile_RWLineTypeElement>(theStream, "Elements", theRecord->Elements, theLevel, "DxfSection_LineTypeElement");
}

// A second 49 opens the next element.
DXFFILE_PART_TABLE_TOOL(DxfFile_RWLineTypeElement, DxfSection_LineTypeElement, elementFields, 49,
                        1e100 - theRecord->Length > 1e-7)
