#include "DxfFile_RWBody.h"

#include "DxfFile_RWObject.h"

#include <Interface_Static.hxx>

#include <cstdio>
#include <sstream>
#include <string>

namespace
{
  using Reader = quorvane::handle<DxfFile_FileReader>;
  using Writer = quorvane::handle<DxfFile_FileWriter>;
  using Tools = DxfFile_DumpTools;

  //! The ACIS text of a model, made anew from its records. The model stamps
  //! its header with the time of writing; a model read from a file keeps the
  //! date it was read with, so that writing the same records twice gives the
  //! same bytes.
  quorvane::handle<TCollection_HAsciiString> satText(const quorvane::handle<AcisData_AcisModel>& theModel)
  {
    const TCollection_AsciiString aRead = theModel->Header()->Date();
    std::ostringstream aText;
    theModel->GetData(aText, nullptr);
    std::string aSat = aText.str();
    const TCollection_AsciiString aStamped = theModel->Header()->Date();
    if (!aRead.IsEmpty() && !aStamped.IsEqual(aRead))
    {
      theModel->Header()->SetDate(aRead);
      const std::string aFrom = std::to_string(aStamped.Length()) + " " + aStamped.ToCString();
      const size_t aHeaderEnd = aSat.find('\n', aSat.find('\n') + 1);
      const size_t aPosition = aSat.find(aFrom);
      if (aPosition != std::string::npos && aPosition < aHeaderEnd)
        aSat.replace(aPosition, aFrom.size(), std::to_string(aRead.Length()) + " " + aRead.ToCString());
    }
    return new TCollection_HAsciiString(aSat.c_str());
  }

  //! The body part of the other three tools, under their own record.
  template <class Record>
  void dumpAsBody(std::ostream& theStream, const quorvane::handle<Record>& theRecord, const int theLevel)
  {
    Tools::Inherits<DxfEnt_Body, DxfFile_RWBody>(theStream, "DxfEnt_Body", theRecord, theLevel);
  }
}

quorvane::handle<DxfEnt_Body> DxfFile_RWBody::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Body, DxfFile_RWBody>(theStream, theReader);
}

bool DxfFile_RWBody::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_Body>& theRecord)
{
  switch (theReader->Code())
  {
    case 1:
    case 3:
      if (theReader->Value()->Length() > DxfFile_FileReader::THE_MAX_SAT_LINE)
      {
        // Left by the ACIS data it ends; taken again it would start the
        // same read forever.
        char aText[128];
        std::snprintf(aText, sizeof(aText), "ACIS data line longer than %d characters skipped at line %d",
                      DxfFile_FileReader::THE_MAX_SAT_LINE, theReader->LineNumber());
        theReader->SendFail(aText);
        return true;
      }
      if (theReader->Code() == 3)
        break;
      theRecord->Data = theReader->ReadSatData(theStream);
      return true;
    case 70: theRecord->VersionNumber = theReader->ReadInteger(theStream); return true;
    case 100: return true;
    default: break;
  }
  return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
}

void DxfFile_RWBody::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Body>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::WriteWithMarker(theStream, theWriter, theRecord, "AcDbModelerGeometry");
  theWriter->WriteInteger(theStream, 70, theRecord->VersionNumber);
  if (!theRecord->Data.IsNull())
    theWriter->WriteSatData(theStream, 1, satText(theRecord->Data));
}

void DxfFile_RWBody::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Body>& theRecord, const int theLevel)
{
  DxfFile_RWEntity::DumpWithMarker(theStream, theRecord, theLevel, "AcDbModelerGeometry");
  Tools::Integer(theStream, "VersionNumber", theRecord->VersionNumber);
  if (!theRecord->Data.IsNull())
    Tools::Text(theStream, "Data", satText(theRecord->Data));
}

// The other tools are the body's under their own record class.
#define DXFFILE_BODY_TOOL(Tool, Record)                                                                                \
  quorvane::handle<Record> Tool::Read(std::istream& theStream, const Reader& theReader)                                \
  {                                                                                                                    \
    return DxfFile_ReadRecord<Record, Tool>(theStream, theReader);                                                     \
  }                                                                                                                    \
  bool Tool::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<Record>& theRecord)    \
  {                                                                                                                    \
    return DxfFile_RWBody::ReadField(theStream, theReader, theRecord);                                                 \
  }                                                                                                                    \
  void Tool::Dump(std::ostream& theStream, const quorvane::handle<Record>& theRecord, const int theLevel)              \
  {                                                                                                                    \
    dumpAsBody(theStream, theRecord, theLevel);                                                                        \
  }

DXFFILE_BODY_TOOL(DxfFile_RWRegion, DxfEnt_Region)
DXFFILE_BODY_TOOL(DxfFile_RWSolid3d, DxfEnt_Solid3d)
DXFFILE_BODY_TOOL(DxfFile_RWSurface, DxfEnt_Surface)

void DxfFile_RWRegion::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Region>& theRecord)
{
  DxfFile_RWBody::Write(theStream, theWriter, theRecord);
}

void DxfFile_RWSurface::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Surface>& theRecord)
{
  DxfFile_RWBody::Write(theStream, theWriter, theRecord);
}

void DxfFile_RWSolid3d::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Solid3d>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWBody::Write(theStream, theWriter, theRecord);
  // The configured version decides, not the model's $ACADVER: 17 is R2007.
  if (Interface_Static::IVal("write.dxf.version") > 16)
  {
    theWriter->WriteString(theStream, 100, "AcDb3dSolid");
    theWriter->WriteHex(theStream, 350, theRecord->Owner);
  }
}
