#include "DxfFile_RWLine.h"

#include "DxfFile_RWObject.h"

#include <cstring>

namespace
{
  using Reader = quorvane::handle<DxfFile_FileReader>;
  using Writer = quorvane::handle<DxfFile_FileWriter>;
  using Tools = DxfFile_DumpTools;

  void writeText(std::ostream& theStream, const Writer& theWriter, const int theCode,
                 const quorvane::handle<TCollection_HAsciiString>& theText)
  {
    if (!theText.IsNull())
      theWriter->WriteString(theStream, theCode, theText);
  }

  //! A style other than the default one.
  void writeStyle(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<TCollection_HAsciiString>& theStyle)
  {
    if (!theStyle.IsNull() && std::strcmp(theStyle->ToCString(), "STANDARD") != 0)
      theWriter->WriteString(theStream, 7, theStyle);
  }

  //! A point that some coordinate says is given.
  void writeGiven(std::ostream& theStream, const Writer& theWriter, const int theCode, const gp_XYZ& thePoint)
  {
    if (thePoint.X() != -1e100 || thePoint.Y() != -1e100 || thePoint.Z() != -1e100)
      theWriter->WriteXYZ(theStream, theCode, thePoint);
  }
}

quorvane::handle<DxfEnt_Text> DxfFile_RWText::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Text, DxfFile_RWText>(theStream, theReader);
}

bool DxfFile_RWText::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_Text>& theRecord)
{
  switch (theReader->Code())
  {
    case 1: theRecord->String = theReader->Value(); return true;
    case 7: theRecord->Style = theReader->Value(); return true;
    case 10: theRecord->FirstAlignPoint = theReader->ReadXYZ(theStream); return true;
    case 11: theRecord->SecondAlignPoint = theReader->ReadXYZ(theStream); return true;
    case 210: theRecord->ExtrusionDir = theReader->ReadXYZ(theStream); return true;
    case 39: theRecord->Thickness = theReader->ReadReal(theStream); return true;
    case 40: theRecord->TextHeight = theReader->ReadReal(theStream); return true;
    case 41: theRecord->XScaleFactorWidth = theReader->ReadReal(theStream); return true;
    case 50: theRecord->TextRotation = theReader->ReadReal(theStream); return true;
    case 51: theRecord->ObliqueAngle = theReader->ReadReal(theStream); return true;
    case 71: theRecord->GenerationFlags = theReader->ReadInteger(theStream); return true;
    case 72: theRecord->HJustificationType = theReader->ReadInteger(theStream); return true;
    case 73: theRecord->VJustificationType = theReader->ReadInteger(theStream); return true;
    case 100: return true;
    default: return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWText::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Text>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::WriteWithMarker(theStream, theWriter, theRecord, "AcDbText");
  theWriter->WriteRealUnless(theStream, 39, theRecord->Thickness, 0.0);
  theWriter->WriteXYZ(theStream, 10, theRecord->FirstAlignPoint);
  theWriter->WriteReal(theStream, 40, theRecord->TextHeight);
  writeText(theStream, theWriter, 1, theRecord->String);
  theWriter->WriteRealUnless(theStream, 50, theRecord->TextRotation, -1e100);
  theWriter->WriteRealUnless(theStream, 41, theRecord->XScaleFactorWidth, 1.0);
  theWriter->WriteRealUnless(theStream, 51, theRecord->ObliqueAngle, 0.0);
  writeStyle(theStream, theWriter, theRecord->Style);
  theWriter->WriteIntegerUnless(theStream, 71, theRecord->GenerationFlags, 0);
  theWriter->WriteIntegerUnless(theStream, 72, theRecord->HJustificationType, 0);
  writeGiven(theStream, theWriter, 11, theRecord->SecondAlignPoint);
  theWriter->WriteExtrusion(theStream, 210, theRecord->ExtrusionDir);
  theWriter->WriteString(theStream, 100, "AcDbText");
  theWriter->WriteIntegerUnless(theStream, 73, theRecord->VJustificationType, 0);
}

void DxfFile_RWText::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Text>& theRecord, const int theLevel)
{
  DxfFile_RWEntity::DumpWithMarker(theStream, theRecord, theLevel, "AcDbText");
  Tools::Real(theStream, "Thickness", theRecord->Thickness);
  Tools::Point(theStream, "FirstAlignPoint", theRecord->FirstAlignPoint);
  Tools::Real(theStream, "TextHeight", theRecord->TextHeight);
  Tools::Text(theStream, "String", theRecord->String);
  Tools::Real(theStream, "TextRotation", theRecord->TextRotation);
  Tools::Real(theStream, "XScaleFactorWidth", theRecord->XScaleFactorWidth);
  Tools::Real(theStream, "ObliqueAngle", theRecord->ObliqueAngle);
  Tools::Text(theStream, "Style", theRecord->Style);
  Tools::Integer(theStream, "GenerationFlags", theRecord->GenerationFlags);
  Tools::Integer(theStream, "HJustificationType", theRecord->HJustificationType);
  Tools::Point(theStream, "SecondAlignPoint", theRecord->SecondAlignPoint);
  Tools::Point(theStream, "ExtrusionDir", theRecord->ExtrusionDir);
  Tools::Marker(theStream, "@SubclassMarker2", "AcDbText");
  Tools::Integer(theStream, "VJustificationType", theRecord->VJustificationType);
}

quorvane::handle<DxfEnt_Attrib> DxfFile_RWAttrib::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Attrib, DxfFile_RWAttrib>(theStream, theReader);
}

bool DxfFile_RWAttrib::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_Attrib>& theRecord)
{
  switch (theReader->Code())
  {
    case 1: theRecord->DefaultValue = theReader->Value(); return true;
    case 2: theRecord->AttributeTag = theReader->Value(); return true;
    case 7: theRecord->TextStyleName = theReader->Value(); return true;
    case 10: theRecord->StartPoint = theReader->ReadXYZ(theStream); return true;
    case 11: theRecord->AlignPoint = theReader->ReadXYZ(theStream); return true;
    case 210: theRecord->ExtrusionDir = theReader->ReadXYZ(theStream); return true;
    case 39: theRecord->Thickness = theReader->ReadReal(theStream); return true;
    case 40: theRecord->TextHeight = theReader->ReadReal(theStream); return true;
    case 41: theRecord->RelativeX = theReader->ReadReal(theStream); return true;
    case 50: theRecord->TextRotation = theReader->ReadReal(theStream); return true;
    case 51: theRecord->ObliqueAngle = theReader->ReadReal(theStream); return true;
    case 70: theRecord->AttributeFlags = theReader->ReadInteger(theStream); return true;
    case 71: theRecord->TextGenFlags = theReader->ReadInteger(theStream); return true;
    case 72: theRecord->HTextJustif = theReader->ReadInteger(theStream); return true;
    case 73: theRecord->FieldLength = theReader->ReadInteger(theStream); return true;
    case 74: theRecord->VTextJustif = theReader->ReadInteger(theStream); return true;
    case 100: return true;
    default: return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWAttrib::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Attrib>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::WriteWithMarker(theStream, theWriter, theRecord, "AcDbText");
  theWriter->WriteRealUnless(theStream, 39, theRecord->Thickness, 0.0);
  theWriter->WriteXYZ(theStream, 10, theRecord->StartPoint);
  theWriter->WriteReal(theStream, 40, theRecord->TextHeight);
  writeText(theStream, theWriter, 1, theRecord->DefaultValue);
  theWriter->WriteString(theStream, 100, "AcDbAttribute");
  writeText(theStream, theWriter, 2, theRecord->AttributeTag);
  theWriter->WriteInteger(theStream, 70, theRecord->AttributeFlags);
  theWriter->WriteIntegerUnless(theStream, 73, theRecord->FieldLength, 0);
  theWriter->WriteRealUnless(theStream, 50, theRecord->TextRotation, 0.0);
  theWriter->WriteRealUnless(theStream, 41, theRecord->RelativeX, 1.0);
  theWriter->WriteRealUnless(theStream, 51, theRecord->ObliqueAngle, 0.0);
  writeStyle(theStream, theWriter, theRecord->TextStyleName);
  theWriter->WriteIntegerUnless(theStream, 71, theRecord->TextGenFlags, 0);
  theWriter->WriteIntegerUnless(theStream, 72, theRecord->HTextJustif, 0);
  theWriter->WriteIntegerUnless(theStream, 74, theRecord->VTextJustif, 0);
  writeGiven(theStream, theWriter, 11, theRecord->AlignPoint);
  theWriter->WriteExtrusion(theStream, 210, theRecord->ExtrusionDir);
}

void DxfFile_RWAttrib::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Attrib>& theRecord, const int theLevel)
{
  DxfFile_RWEntity::DumpWithMarker(theStream, theRecord, theLevel, "AcDbText");
  Tools::Real(theStream, "Thickness", theRecord->Thickness);
  Tools::Point(theStream, "StartPoint", theRecord->StartPoint);
  Tools::Real(theStream, "TextHeight", theRecord->TextHeight);
  Tools::Text(theStream, "DefaultValue", theRecord->DefaultValue);
  Tools::Marker(theStream, "@SubclassMarker1", "AcDbAttribute");
  Tools::Text(theStream, "AttributeTag", theRecord->AttributeTag);
  Tools::Integer(theStream, "AttributeFlags", theRecord->AttributeFlags);
  Tools::Integer(theStream, "FieldLength", theRecord->FieldLength);
  Tools::Real(theStream, "TextRotation", theRecord->TextRotation);
  Tools::Real(theStream, "RelativeX", theRecord->RelativeX);
  Tools::Real(theStream, "ObliqueAngle", theRecord->ObliqueAngle);
  Tools::Text(theStream, "TextStyleName", theRecord->TextStyleName);
  Tools::Integer(theStream, "TextGenFlags", theRecord->TextGenFlags);
  Tools::Integer(theStream, "HTextJustif", theRecord->HTextJustif);
  Tools::Integer(theStream, "VTextJustif", theRecord->VTextJustif);
  Tools::Point(theStream, "AlignPoint", theRecord->AlignPoint);
  Tools::Point(theStream, "ExtrusionDir", theRecord->ExtrusionDir);
}
