#include "DxfFile_RWMLeader.h"

#include "DxfFile_FieldTable.h"

namespace
{
  using Reader = quorvane::handle<DxfFile_FileReader>;
  using Writer = quorvane::handle<DxfFile_FileWriter>;
  using Tools = DxfFile_DumpTools;

  // The same code means something else at each level of the nest, so each
  // level has its own table; a table's order is the written order.

  const DxfFile_FieldTable<DxfEnt_MLeader>& mleaderTable()
  {
    using F = DxfFile_Field<DxfEnt_MLeader>;
    using R = DxfEnt_MLeader;
    static const F THE_ROWS[] = {
      F::Hex(340, "Leader Style Id", &R::LeaderStyleId),
      F::Integer(90, "Property Override Flag", &R::PropertyOverrideFlag),
      F::Integer(170, "Leader Line Type", &R::LeaderLineType),
      F::Integer(91, "Leader Line Color", &R::LeaderLineColor),
      F::Hex(341, "Leader Line Type ID", &R::LeaderLineTypeID),
      F::Integer(171, "Leader Line Weight", &R::LeaderLineWeight),
      F::Boolean(290, "Enable Landing", &R::EnableLanding),
      F::Boolean(291, "Enable Dogleg", &R::EnableDogleg),
      F::Real(41, "Dogleg Length", &R::DoglegLength),
      F::Real(42, "Arrowhead Size", &R::ArrowheadSize),
      F::Integer(172, "Content Type", &R::ContentType),
      F::Hex(343, "Text Style ID", &R::TextStyleID),
      F::Integer(173, "Text Left Attachment Point", &R::TextLeftAttachmentPoint),
      F::Integer(95, "Text Right Attachment Point", &R::TextRightAttachmentPoint),
      F::Integer(174, "Text Angle Type", &R::TextAngleType),
      F::Integer(175, "Text Alignment Type", &R::TextAlignmentType),
      F::Integer(92, "Text Color", &R::TextColor),
      F::Boolean(292, "Enable Frame Text", &R::EnableFrameText),
      F::Integer(93, "Block Content Color", &R::BlockContentColor),
      F::XYZ(10, "Block Content Scale", &R::BlockContentScale),
      F::Real(43, "Block Content Rotation", &R::BlockContentRotation),
      F::Integer(176, "Block Content Connection Type", &R::BlockContentConnectionType),
      F::Boolean(293, "Enable Annotation Scale", &R::EnableAnnotationScale),
      F::Boolean(294, "Text Direction Negative", &R::TextDirectionNegative),
      F::Integer(178, "Text Align in IPE", &R::TextAlignInIPE),
      F::Integer(179, "Text Attachment Point", &R::TextAttachmentPoint),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_MLeader, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_MLeaderContext>& contextTable()
  {
    using F = DxfFile_Field<DxfEnt_MLeaderContext>;
    using R = DxfEnt_MLeaderContext;
    static const F THE_ROWS[] = {
      // The content scale is a real, whatever older readers made of it.
      F::Real(40, "Content Scale", &R::ContentScale),
      F::XYZ(10, "Content Base Point", &R::ContentBasePoint),
      F::Real(41, "Text Height", &R::TextHeight),
      F::Real(140, "Arrowhead size", &R::ArrowheadSize),
      F::Real(145, "Landing Gap", &R::LandingGap),
      F::Boolean(290, "Has MText", &R::HasMText),
      F::PlainText(304, "Default Text Contents", &R::DefaultTextContents),
      F::XYZ(11, "Text Normal Direction", &R::TextNormalDirection),
      F::Hex(340, "Text Style ID", &R::TextStyleID),
      F::XYZ(12, "Text Location", &R::TextLocation),
      F::XYZ(13, "Text Direction", &R::TextDirection),
      F::Real(42, "Text Rotation", &R::TextRotation),
      F::Real(43, "Text Width", &R::TextWidth),
      F::Real(44, "Text Height", &R::SecondTextHeight),
      F::Real(45, "Text Line Spacing Factor", &R::TextLineSpacingFactor),
      F::Integer(170, "Text Line Spacing Style", &R::TextLineSpacingStyle),
      F::Integer(90, "Text Color", &R::TextColor),
      F::Integer(171, "Text Attachment", &R::TextAttachment),
      F::Integer(172, "Text Flow Direction", &R::TextFlowDirection),
      F::Integer(91, "Text Background Color", &R::TextBackgroundColor),
      F::Real(141, "Text Background Scale Factor", &R::TextBackgroundScaleFactor),
      F::Integer(92, "Text Background Transparency", &R::TextBackgroundTransparency),
      F::Boolean(291, "Is Text Background Color On", &R::IsTextBackgroundColorOn),
      F::Boolean(292, "Is Text Background Fill On", &R::IsTextBackgroundFillOn),
      F::Integer(173, "Text Column Type", &R::TextColumnType),
      F::Boolean(293, "Use Text Auto Height", &R::UseTextAutoHeight),
      F::Real(142, "Text Column Width", &R::TextColumnWidth),
      F::Real(143, "Text Column Gutter Width", &R::TextColumnGutterWidth),
      F::Boolean(294, "Text Column Flow Reversed", &R::TextColumnFlowReversed),
      F::Boolean(295, "Text Use Word Break", &R::TextUseWordBreak),
      F::Boolean(296, "Has Block", &R::HasBlock),
      F::XYZ(110, "MLeader Plane Origin Point", &R::PlaneOriginPoint),
      F::XYZ(111, "MLeader Plane X-Axis Direction", &R::PlaneXAxisDirection),
      F::XYZ(112, "MLeader Plane Y-Axis Direction", &R::PlaneYAxisDirection),
      F::Boolean(297, "MLeader Plane Normal Reversed", &R::PlaneNormalReversed),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_MLeaderContext, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_MLeaderLeader>& leaderTable()
  {
    using F = DxfFile_Field<DxfEnt_MLeaderLeader>;
    using R = DxfEnt_MLeaderLeader;
    static const F THE_ROWS[] = {
      F::Boolean(290, "Has Set Last Leader Line Point", &R::HasSetLastLeaderLinePoint),
      F::Boolean(291, "Has Set Dogleg Vector", &R::HasSetDoglegVector),
      F::XYZ(10, "Last Leader Line Point", &R::LastLeaderLinePoint),
      F::XYZ(11, "Dogleg Vector", &R::DoglegVector),
      F::Integer(90, "Leader Branch Index", &R::LeaderBranchIndex),
      F::Real(40, "Dogleg Length", &R::DoglegLength),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_MLeaderLeader, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_MLeaderLine>& lineTable()
  {
    using F = DxfFile_Field<DxfEnt_MLeaderLine>;
    using R = DxfEnt_MLeaderLine;
    static const F THE_ROWS[] = {
      F::XYZ(10, "Vertex", &R::Vertex),
      F::Integer(91, "Leader Line Index", &R::LeaderLineIndex),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_MLeaderLine, THE_ROWS)
  }

  bool valueIs(const Reader& theReader, const char* theText)
  {
    return !theReader->Value().IsNull() && theReader->Value()->String().IsEqual(theText);
  }

  //! A group of a block level: its table's, else the entity part's.
  template <class Record>
  bool readLevelField(std::istream& theStream, const Reader& theReader, const quorvane::handle<Record>& theRecord,
                      const DxfFile_FieldTable<Record>& theTable)
  {
    if (theTable.Read(theStream, theReader, *theRecord))
      return true;
    return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
  }
}

quorvane::handle<DxfEnt_MLeader> DxfFile_RWMLeader::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_MLeader, DxfFile_RWMLeader>(theStream, theReader);
}

bool DxfFile_RWMLeader::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_MLeader>& theRecord)
{
  if (theReader->Code() != 300)
    return readLevelField(theStream, theReader, theRecord, mleaderTable());
  if (valueIs(theReader, "CONTEXT_DATA{"))
    theRecord->ContextData = DxfFile_RWMLeaderContext::Read(theStream, theReader);
  return true;
}

void DxfFile_RWMLeader::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_MLeader>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::WriteWithMarker(theStream, theWriter, theRecord, "AcDbMLeader");
  // A multileader always has its context: one made without is written with
  // a default one, so that the record reads back.
  theWriter->WriteString(theStream, 300, "CONTEXT_DATA{");
  DxfFile_RWMLeaderContext::Write(theStream, theWriter,
                                  theRecord->ContextData.IsNull() ? new DxfEnt_MLeaderContext() : theRecord->ContextData);
  theWriter->WriteString(theStream, 301, "}");
  mleaderTable().Write(theStream, theWriter, *theRecord);
}

void DxfFile_RWMLeader::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_MLeader>& theRecord, const int theLevel)
{
  DxfFile_RWEntity::DumpWithMarker(theStream, theRecord, theLevel, "AcDbMLeader");
  theStream << "Context Data {\n";
  if (!theRecord->ContextData.IsNull())
    DxfFile_RWMLeaderContext::Dump(theStream, theRecord->ContextData, theLevel - 1);
  theStream << "}\n";
  mleaderTable().Dump(theStream, *theRecord, theLevel);
}

quorvane::handle<DxfEnt_MLeaderContext> DxfFile_RWMLeaderContext::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_MLeaderContext, DxfFile_RWMLeaderContext>(theStream, theReader);
}

bool DxfFile_RWMLeaderContext::ReadField(std::istream& theStream, const Reader& theReader,
                                         const quorvane::handle<DxfEnt_MLeaderContext>& theRecord)
{
  const int aCode = theReader->Code();
  if (aCode == 301 && valueIs(theReader, "}"))
    return false;
  if (aCode != 301 && aCode != 302)
    return readLevelField(theStream, theReader, theRecord, contextTable());
  if (valueIs(theReader, "LEADER{"))
  {
    if (theRecord->LeaderData.IsNull())
      theRecord->LeaderData = new DxfEnt_HSequenceOfMLeaderLeader();
    theRecord->LeaderData->Append(DxfFile_RWMLeaderLeader::Read(theStream, theReader));
  }
  return true;
}

void DxfFile_RWMLeaderContext::Write(std::ostream& theStream, const Writer& theWriter,
                                     const quorvane::handle<DxfEnt_MLeaderContext>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  contextTable().Write(theStream, theWriter, *theRecord);
  for (int anIndex = 1; !theRecord->LeaderData.IsNull() && anIndex <= theRecord->LeaderData->Length(); ++anIndex)
  {
    theWriter->WriteString(theStream, 302, "LEADER{");
    DxfFile_RWMLeaderLeader::Write(theStream, theWriter, theRecord->LeaderData->Value(anIndex));
    theWriter->WriteString(theStream, 303, "}");
  }
}

void DxfFile_RWMLeaderContext::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_MLeaderContext>& theRecord,
                                    const int theLevel)
{
  contextTable().Dump(theStream, *theRecord, theLevel);
  for (int anIndex = 1; !theRecord->LeaderData.IsNull() && anIndex <= theRecord->LeaderData->Length(); ++anIndex)
  {
    theStream << "Leader Data {\n";
    DxfFile_RWMLeaderLeader::Dump(theStream, theRecord->LeaderData->Value(anIndex), theLevel - 1);
    theStream << "}\n";
  }
}

quorvane::handle<DxfEnt_MLeaderLeader> DxfFile_RWMLeaderLeader::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_MLeaderLeader, DxfFile_RWMLeaderLeader>(theStream, theReader);
}

bool DxfFile_RWMLeaderLeader::ReadField(std::istream& theStream, const Reader& theReader,
                                        const quorvane::handle<DxfEnt_MLeaderLeader>& theRecord)
{
  const int aCode = theReader->Code();
  if (aCode == 303 && valueIs(theReader, "}"))
    return false;
  if (aCode != 303 && aCode != 304)
    return readLevelField(theStream, theReader, theRecord, leaderTable());
  if (valueIs(theReader, "LEADER_LINE{"))
  {
    if (theRecord->LeaderLines.IsNull())
      theRecord->LeaderLines = new DxfEnt_HSequenceOfLeaderLines();
    theRecord->LeaderLines->Append(DxfFile_RWMLeaderLine::Read(theStream, theReader));
  }
  return true;
}

void DxfFile_RWMLeaderLeader::Write(std::ostream& theStream, const Writer& theWriter,
                                    const quorvane::handle<DxfEnt_MLeaderLeader>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  leaderTable().Write(theStream, theWriter, *theRecord);
  for (int anIndex = 1; !theRecord->LeaderLines.IsNull() && anIndex <= theRecord->LeaderLines->Length(); ++anIndex)
  {
    theWriter->WriteString(theStream, 304, "LEADER_LINE{");
    DxfFile_RWMLeaderLine::Write(theStream, theWriter, theRecord->LeaderLines->Value(anIndex));
    theWriter->WriteString(theStream, 305, "}");
  }
}

void DxfFile_RWMLeaderLeader::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_MLeaderLeader>& theRecord,
                                   const int theLevel)
{
  leaderTable().Dump(theStream, *theRecord, theLevel);
  Tools::Items<DxfFile_RWMLeaderLine>(theStream, "Leader Lines", theRecord->LeaderLines, theLevel, "DxfEnt_MLeaderLine");
}

quorvane::handle<DxfEnt_MLeaderLine> DxfFile_RWMLeaderLine::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_MLeaderLine, DxfFile_RWMLeaderLine>(theStream, theReader);
}

bool DxfFile_RWMLeaderLine::ReadField(std::istream& theStream, const Reader& theReader,
                                      const quorvane::handle<DxfEnt_MLeaderLine>& theRecord)
{
  switch (theReader->Code())
  {
    case 305:
      if (valueIs(theReader, "}"))
        return false;
      break;
    case 90: theRecord->BreakPointIndex = theReader->ReadInteger(theStream); return true;
    default: break;
  }
  return readLevelField(theStream, theReader, theRecord, lineTable());
}

void DxfFile_RWMLeaderLine::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_MLeaderLine>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  lineTable().Write(theStream, theWriter, *theRecord);
}

void DxfFile_RWMLeaderLine::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_MLeaderLine>& theRecord, const int)
{
  lineTable().Dump(theStream, *theRecord);
}
