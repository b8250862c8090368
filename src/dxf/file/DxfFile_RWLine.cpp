#include "DxfFile_RWLine.h"

#include "DxfFile_RWObject.h"

namespace
{
  using Reader = quorvane::handle<DxfFile_FileReader>;
  using Writer = quorvane::handle<DxfFile_FileWriter>;
  using Tools = DxfFile_DumpTools;

  //! Coordinate theIndex (1 to 3) of thePoint from the current value alone.
  bool readCoordinate(std::istream& theStream, const Reader& theReader, gp_XYZ& thePoint, const int theIndex)
  {
    thePoint.SetCoord(theIndex, theReader->ReadReal(theStream));
    return true;
  }
}

quorvane::handle<DxfEnt_Point> DxfFile_RWPoint::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Point, DxfFile_RWPoint>(theStream, theReader);
}

bool DxfFile_RWPoint::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_Point>& theRecord)
{
  switch (theReader->Code())
  {
    case 10: theRecord->PointLocation = theReader->ReadXYZ(theStream); return true;
    case 39: theRecord->Thickness = theReader->ReadReal(theStream); return true;
    case 50: theRecord->XAxisAngle = theReader->ReadReal(theStream); return true;
    case 210: theRecord->ExtrusionDir = theReader->ReadXYZ(theStream); return true;
    case 100: return true;
    default: return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWPoint::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Point>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::WriteWithMarker(theStream, theWriter, theRecord, "AcDbPoint");
  theWriter->WriteXYZ(theStream, 10, theRecord->PointLocation);
  theWriter->WriteRealUnless(theStream, 39, theRecord->Thickness, 0.0);
  theWriter->WriteExtrusion(theStream, 210, theRecord->ExtrusionDir);
  theWriter->WriteRealUnless(theStream, 50, theRecord->XAxisAngle, 0.0);
}

void DxfFile_RWPoint::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Point>& theRecord, const int theLevel)
{
  DxfFile_RWEntity::DumpWithMarker(theStream, theRecord, theLevel, "AcDbPoint");
  Tools::Point(theStream, "PointLocation", theRecord->PointLocation);
  Tools::Real(theStream, "Thickness", theRecord->Thickness);
  Tools::Point(theStream, "ExtrusionDir", theRecord->ExtrusionDir);
  Tools::Real(theStream, "XAxisAngle", theRecord->XAxisAngle);
}

quorvane::handle<DxfEnt_Line> DxfFile_RWLine::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Line, DxfFile_RWLine>(theStream, theReader);
}

bool DxfFile_RWLine::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_Line>& theRecord)
{
  switch (theReader->Code())
  {
    case 10: return readCoordinate(theStream, theReader, theRecord->StartPoint, 1);
    case 20: return readCoordinate(theStream, theReader, theRecord->StartPoint, 2);
    case 30: return readCoordinate(theStream, theReader, theRecord->StartPoint, 3);
    case 11: return readCoordinate(theStream, theReader, theRecord->EndPoint, 1);
    case 21: return readCoordinate(theStream, theReader, theRecord->EndPoint, 2);
    case 31: return readCoordinate(theStream, theReader, theRecord->EndPoint, 3);
    case 39: theRecord->Thickness = theReader->ReadReal(theStream); return true;
    case 210: theRecord->ExtrusionDir = theReader->ReadXYZ(theStream); return true;
    case 100: return true;
    default: return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWLine::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Line>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::WriteWithMarker(theStream, theWriter, theRecord, "AcDbLine");
  theWriter->WriteRealUnless(theStream, 39, theRecord->Thickness, 0.0);
  theWriter->WriteXYZ(theStream, 10, theRecord->StartPoint);
  theWriter->WriteXYZ(theStream, 11, theRecord->EndPoint);
  theWriter->WriteExtrusion(theStream, 210, theRecord->ExtrusionDir);
}

void DxfFile_RWLine::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Line>& theRecord, const int theLevel)
{
  DxfFile_RWEntity::DumpWithMarker(theStream, theRecord, theLevel, "AcDbLine");
  Tools::Real(theStream, "Thickness", theRecord->Thickness);
  Tools::Point(theStream, "StartPoint", theRecord->StartPoint);
  Tools::Point(theStream, "EndPoint", theRecord->EndPoint);
  Tools::Point(theStream, "ExtrusionDir", theRecord->ExtrusionDir);
}

quorvane::handle<DxfEnt_Ray> DxfFile_RWRay::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Ray, DxfFile_RWRay>(theStream, theReader);
}

bool DxfFile_RWRay::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_Ray>& theRecord)
{
  switch (theReader->Code())
  {
    case 10: theRecord->StartPoint = theReader->ReadXYZ(theStream); return true;
    case 11: theRecord->UnitDirection = theReader->ReadXYZ(theStream); return true;
    case 100: return true;
    default: return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWRay::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Ray>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::WriteWithMarker(theStream, theWriter, theRecord, "AcDbRay");
  theWriter->WriteXYZ(theStream, 10, theRecord->StartPoint);
  theWriter->WriteXYZ(theStream, 11, theRecord->UnitDirection);
}

void DxfFile_RWRay::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Ray>& theRecord, const int theLevel)
{
  DxfFile_RWEntity::DumpWithMarker(theStream, theRecord, theLevel, "AcDbRay");
  Tools::Point(theStream, "StartPoint", theRecord->StartPoint);
  Tools::Point(theStream, "UnitDirection", theRecord->UnitDirection);
}

quorvane::handle<DxfEnt_XLine> DxfFile_RWXLine::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_XLine, DxfFile_RWXLine>(theStream, theReader);
}

bool DxfFile_RWXLine::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_XLine>& theRecord)
{
  switch (theReader->Code())
  {
    case 10: theRecord->FirstPoint = theReader->ReadXYZ(theStream); return true;
    case 11: theRecord->UnitDirection = theReader->ReadXYZ(theStream); return true;
    case 100: return true;
    default: return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWXLine::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_XLine>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::WriteWithMarker(theStream, theWriter, theRecord, "AcDbXline");
  theWriter->WriteXYZ(theStream, 10, theRecord->FirstPoint);
  theWriter->WriteXYZ(theStream, 11, theRecord->UnitDirection);
}

void DxfFile_RWXLine::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_XLine>& theRecord, const int theLevel)
{
  DxfFile_RWEntity::DumpWithMarker(theStream, theRecord, theLevel, "AcDbXline");
  Tools::Point(theStream, "FirstPoint", theRecord->FirstPoint);
  Tools::Point(theStream, "UnitDirection", theRecord->UnitDirection);
}

quorvane::handle<DxfEnt_Circle> DxfFile_RWCircle::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Circle, DxfFile_RWCircle>(theStream, theReader);
}

bool DxfFile_RWCircle::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_Circle>& theRecord)
{
  switch (theReader->Code())
  {
    case 10: theRecord->CenterPoint = theReader->ReadXYZ(theStream); return true;
    case 39: theRecord->Thickness = theReader->ReadReal(theStream); return true;
    case 40: theRecord->Radius = theReader->ReadReal(theStream); return true;
    case 210: theRecord->ExtrusionDir = theReader->ReadXYZ(theStream); return true;
    case 100: return true;
    default: return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWCircle::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Circle>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::WriteWithMarker(theStream, theWriter, theRecord, "AcDbCircle");
  theWriter->WriteRealUnless(theStream, 39, theRecord->Thickness, 0.0);
  theWriter->WriteXYZ(theStream, 10, theRecord->CenterPoint);
  theWriter->WriteReal(theStream, 40, theRecord->Radius);
  theWriter->WriteExtrusion(theStream, 210, theRecord->ExtrusionDir);
}

void DxfFile_RWCircle::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Circle>& theRecord, const int theLevel)
{
  DxfFile_RWEntity::DumpWithMarker(theStream, theRecord, theLevel, "AcDbCircle");
  Tools::Real(theStream, "Thickness", theRecord->Thickness);
  Tools::Point(theStream, "CenterPoint", theRecord->CenterPoint);
  Tools::Real(theStream, "Radius", theRecord->Radius);
  Tools::Point(theStream, "ExtrusionDir", theRecord->ExtrusionDir);
}

quorvane::handle<DxfEnt_Arc> DxfFile_RWArc::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Arc, DxfFile_RWArc>(theStream, theReader);
}

bool DxfFile_RWArc::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_Arc>& theRecord)
{
  switch (theReader->Code())
  {
    case 50: theRecord->StartAngle = theReader->ReadReal(theStream); return true;
    case 51: theRecord->EndAngle = theReader->ReadReal(theStream); return true;
    case 100: return true;
    default: return DxfFile_RWCircle::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWArc::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Arc>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWCircle::Write(theStream, theWriter, theRecord);
  theWriter->WriteString(theStream, 100, "AcDbArc");
  theWriter->WriteReal(theStream, 50, theRecord->StartAngle);
  theWriter->WriteReal(theStream, 51, theRecord->EndAngle);
}

void DxfFile_RWArc::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Arc>& theRecord, const int theLevel)
{
  Tools::Inherits<DxfEnt_Circle, DxfFile_RWCircle>(theStream, "DxfEnt_Circle", theRecord, theLevel);
  Tools::Marker(theStream, "@SubclassMarker1", "AcDbArc");
  Tools::Real(theStream, "StartAngle", theRecord->StartAngle);
  Tools::Real(theStream, "EndAngle", theRecord->EndAngle);
}

quorvane::handle<DxfEnt_Ellipse> DxfFile_RWEllipse::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Ellipse, DxfFile_RWEllipse>(theStream, theReader);
}

bool DxfFile_RWEllipse::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_Ellipse>& theRecord)
{
  switch (theReader->Code())
  {
    case 10: theRecord->CenterPoint = theReader->ReadXYZ(theStream); return true;
    case 11: theRecord->MajorAxis = theReader->ReadXYZ(theStream); return true;
    case 210: theRecord->ExtrusionDir = theReader->ReadXYZ(theStream); return true;
    case 40: theRecord->Ratio = theReader->ReadReal(theStream); return true;
    case 41: theRecord->StartParameter = theReader->ReadReal(theStream); return true;
    case 42: theRecord->EndParameter = theReader->ReadReal(theStream); return true;
    case 100: return true;
    default: return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWEllipse::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Ellipse>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::WriteWithMarker(theStream, theWriter, theRecord, "AcDbEllipse");
  theWriter->WriteXYZ(theStream, 10, theRecord->CenterPoint);
  theWriter->WriteXYZ(theStream, 11, theRecord->MajorAxis);
  theWriter->WriteExtrusion(theStream, 210, theRecord->ExtrusionDir);
  theWriter->WriteReal(theStream, 40, theRecord->Ratio);
  theWriter->WriteReal(theStream, 41, theRecord->StartParameter);
  theWriter->WriteReal(theStream, 42, theRecord->EndParameter);
}

void DxfFile_RWEllipse::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Ellipse>& theRecord, const int theLevel)
{
  DxfFile_RWEntity::DumpWithMarker(theStream, theRecord, theLevel, "AcDbEllipse");
  Tools::Point(theStream, "CenterPoint", theRecord->CenterPoint);
  Tools::Point(theStream, "MajorAxis", theRecord->MajorAxis);
  Tools::Point(theStream, "ExtrusionDir", theRecord->ExtrusionDir);
  Tools::Real(theStream, "Ratio", theRecord->Ratio);
  Tools::Real(theStream, "StartParameter", theRecord->StartParameter);
  Tools::Real(theStream, "EndParameter", theRecord->EndParameter);
}

quorvane::handle<DxfEnt_Trace> DxfFile_RWTrace::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Trace, DxfFile_RWTrace>(theStream, theReader);
}

bool DxfFile_RWTrace::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_Trace>& theRecord)
{
  switch (theReader->Code())
  {
    case 10: theRecord->FirstCorner = theReader->ReadXYZ(theStream); return true;
    case 11: theRecord->SecondCorner = theReader->ReadXYZ(theStream); return true;
    case 12: theRecord->ThirdCorner = theReader->ReadXYZ(theStream); return true;
    case 13: theRecord->FourthCorner = theReader->ReadXYZ(theStream); return true;
    case 39: theRecord->Thickness = theReader->ReadReal(theStream); return true;
    case 210: theRecord->ExtrusionDir = theReader->ReadXYZ(theStream); return true;
    case 100: return true;
    default: return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWTrace::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Trace>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::WriteWithMarker(theStream, theWriter, theRecord, "AcDbTrace");
  theWriter->WriteXYZ(theStream, 10, theRecord->FirstCorner);
  theWriter->WriteXYZ(theStream, 11, theRecord->SecondCorner);
  theWriter->WriteXYZ(theStream, 12, theRecord->ThirdCorner);
  theWriter->WriteXYZ(theStream, 13, theRecord->FourthCorner);
  theWriter->WriteRealUnless(theStream, 39, theRecord->Thickness, 0.0);
  theWriter->WriteExtrusion(theStream, 210, theRecord->ExtrusionDir);
}

void DxfFile_RWTrace::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Trace>& theRecord, const int theLevel)
{
  DxfFile_RWEntity::DumpWithMarker(theStream, theRecord, theLevel, "AcDbTrace");
  Tools::Point(theStream, "FirstCorner", theRecord->FirstCorner);
  Tools::Point(theStream, "SecondCorner", theRecord->SecondCorner);
  Tools::Point(theStream, "ThirdCorner", theRecord->ThirdCorner);
  Tools::Point(theStream, "FourthCorner", theRecord->FourthCorner);
  Tools::Real(theStream, "Thickness", theRecord->Thickness);
  Tools::Point(theStream, "ExtrusionDir", theRecord->ExtrusionDir);
}

quorvane::handle<DxfEnt_Solid> DxfFile_RWSolid::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Solid, DxfFile_RWSolid>(theStream, theReader);
}

bool DxfFile_RWSolid::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_Solid>& theRecord)
{
  return DxfFile_RWTrace::ReadField(theStream, theReader, theRecord);
}

void DxfFile_RWSolid::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Solid>& theRecord)
{
  DxfFile_RWTrace::Write(theStream, theWriter, theRecord);
}

void DxfFile_RWSolid::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Solid>& theRecord, const int theLevel)
{
  Tools::Inherits<DxfEnt_Trace, DxfFile_RWTrace>(theStream, "DxfEnt_Trace", theRecord, theLevel);
}

quorvane::handle<DxfEnt_Face3d> DxfFile_RWFace3d::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Face3d, DxfFile_RWFace3d>(theStream, theReader);
}

bool DxfFile_RWFace3d::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_Face3d>& theRecord)
{
  switch (theReader->Code())
  {
    case 10: theRecord->FirstCorner = theReader->ReadXYZ(theStream); return true;
    case 11: theRecord->SecondCorner = theReader->ReadXYZ(theStream); return true;
    case 12: theRecord->ThirdCorner = theReader->ReadXYZ(theStream); return true;
    case 13: theRecord->FourthCorner = theReader->ReadXYZ(theStream); return true;
    case 70: theRecord->Flags = theReader->ReadInteger(theStream); return true;
    case 100: return true;
    default: return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWFace3d::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Face3d>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::WriteWithMarker(theStream, theWriter, theRecord, "AcDbFace");
  theWriter->WriteXYZ(theStream, 10, theRecord->FirstCorner);
  theWriter->WriteXYZ(theStream, 11, theRecord->SecondCorner);
  theWriter->WriteXYZ(theStream, 12, theRecord->ThirdCorner);
  theWriter->WriteXYZ(theStream, 13, theRecord->FourthCorner);
  theWriter->WriteIntegerUnless(theStream, 70, theRecord->Flags, 0);
}

void DxfFile_RWFace3d::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Face3d>& theRecord, const int theLevel)
{
  DxfFile_RWEntity::DumpWithMarker(theStream, theRecord, theLevel, "AcDbFace");
  Tools::Point(theStream, "FirstCorner", theRecord->FirstCorner);
  Tools::Point(theStream, "SecondCorner", theRecord->SecondCorner);
  Tools::Point(theStream, "ThirdCorner", theRecord->ThirdCorner);
  Tools::Point(theStream, "FourthCorner", theRecord->FourthCorner);
  Tools::Integer(theStream, "Flags", theRecord->Flags);
}

quorvane::handle<DxfEnt_Shape> DxfFile_RWShape::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Shape, DxfFile_RWShape>(theStream, theReader);
}

bool DxfFile_RWShape::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_Shape>& theRecord)
{
  switch (theReader->Code())
  {
    case 2: theRecord->ShapeName = theReader->Value(); return true;
    case 10: theRecord->InsertionPoint = theReader->ReadXYZ(theStream); return true;
    case 39: theRecord->Thickness = theReader->ReadReal(theStream); return true;
    case 40: theRecord->Size = theReader->ReadReal(theStream); return true;
    case 41: theRecord->RelativeXScaleFactor = theReader->ReadReal(theStream); return true;
    case 50: theRecord->RotationAngle = theReader->ReadReal(theStream); return true;
    case 51: theRecord->ObliqueAngle = theReader->ReadReal(theStream); return true;
    case 210: theRecord->ExtrusionDir = theReader->ReadXYZ(theStream); return true;
    case 100: return true;
    default: return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWShape::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Shape>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::WriteWithMarker(theStream, theWriter, theRecord, "AcDbShape");
  theWriter->WriteRealUnless(theStream, 39, theRecord->Thickness, 0.0);
  theWriter->WriteXYZ(theStream, 10, theRecord->InsertionPoint);
  theWriter->WriteReal(theStream, 40, theRecord->Size);
  if (!theRecord->ShapeName.IsNull())
    theWriter->WriteString(theStream, 2, theRecord->ShapeName);
  theWriter->WriteRealUnless(theStream, 50, theRecord->RotationAngle, 0.0);
  theWriter->WriteRealUnless(theStream, 41, theRecord->RelativeXScaleFactor, 0.0);
  theWriter->WriteRealUnless(theStream, 51, theRecord->ObliqueAngle, 0.0);
  theWriter->WriteExtrusion(theStream, 210, theRecord->ExtrusionDir);
}

void DxfFile_RWShape::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Shape>& theRecord, const int theLevel)
{
  DxfFile_RWEntity::DumpWithMarker(theStream, theRecord, theLevel, "AcDbShape");
  Tools::Real(theStream, "Thickness", theRecord->Thickness);
  Tools::Point(theStream, "InsertionPoint", theRecord->InsertionPoint);
  Tools::Real(theStream, "Size", theRecord->Size);
  Tools::Text(theStream, "ShapeName", theRecord->ShapeName);
  Tools::Real(theStream, "RotationAngle", theRecord->RotationAngle);
  Tools::Real(theStream, "RelativeXScaleFactor", theRecord->RelativeXScaleFactor);
  Tools::Real(theStream, "ObliqueAngle", theRecord->ObliqueAngle);
  Tools::Point(theStream, "ExtrusionDir", theRecord->ExtrusionDir);
}

quorvane::handle<DxfEnt_Insert> DxfFile_RWInsert::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Insert, DxfFile_RWInsert>(theStream, theReader);
}

bool DxfFile_RWInsert::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_Insert>& theRecord)
{
  switch (theReader->Code())
  {
    case 2: theRecord->BlockName = theReader->Value(); return true;
    case 10: theRecord->InsertionPoint = theReader->ReadXYZ(theStream); return true;
    case 210: theRecord->ExtrusionDir = theReader->ReadXYZ(theStream); return true;
    case 41: theRecord->XScaleFactor = theReader->ReadReal(theStream); return true;
    case 42: theRecord->YScaleFactor = theReader->ReadReal(theStream); return true;
    case 43: theRecord->ZScaleFactor = theReader->ReadReal(theStream); return true;
    case 50: theRecord->RotationAngle = theReader->ReadReal(theStream); return true;
    case 44: theRecord->ColumnSpacing = theReader->ReadReal(theStream); return true;
    case 45: theRecord->RowSpacing = theReader->ReadReal(theStream); return true;
    case 66: theRecord->AttrFollowFlag = theReader->ReadInteger(theStream); return true;
    case 70: theRecord->ColumnCount = theReader->ReadInteger(theStream); return true;
    case 71: theRecord->RowCount = theReader->ReadInteger(theStream); return true;
    case 100: return true;
    default: return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWInsert::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Insert>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::WriteWithMarker(theStream, theWriter, theRecord, "AcDbBlockReference");
  theWriter->WriteIntegerUnless(theStream, 66, theRecord->AttrFollowFlag, 0);
  if (!theRecord->BlockName.IsNull())
    theWriter->WriteString(theStream, 2, theRecord->BlockName);
  theWriter->WriteXYZ(theStream, 10, theRecord->InsertionPoint);
  theWriter->WriteRealUnless(theStream, 41, theRecord->XScaleFactor, 1.0);
  theWriter->WriteRealUnless(theStream, 42, theRecord->YScaleFactor, 1.0);
  theWriter->WriteRealUnless(theStream, 43, theRecord->ZScaleFactor, 1.0);
  theWriter->WriteRealUnless(theStream, 50, theRecord->RotationAngle, 0.0);
  theWriter->WriteIntegerUnless(theStream, 70, theRecord->ColumnCount, 1);
  theWriter->WriteIntegerUnless(theStream, 71, theRecord->RowCount, 1);
  theWriter->WriteRealUnless(theStream, 44, theRecord->ColumnSpacing, 0.0);
  theWriter->WriteRealUnless(theStream, 45, theRecord->RowSpacing, 0.0);
  theWriter->WriteExtrusion(theStream, 210, theRecord->ExtrusionDir);
}

void DxfFile_RWInsert::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Insert>& theRecord, const int theLevel)
{
  DxfFile_RWEntity::DumpWithMarker(theStream, theRecord, theLevel, "AcDbBlockReference");
  Tools::Integer(theStream, "AttrFollowFlag", theRecord->AttrFollowFlag);
  Tools::Text(theStream, "BlockName", theRecord->BlockName);
  Tools::Point(theStream, "InsertionPoint", theRecord->InsertionPoint);
  Tools::Real(theStream, "XScaleFactor", theRecord->XScaleFactor);
  Tools::Real(theStream, "YScaleFactor", theRecord->YScaleFactor);
  Tools::Real(theStream, "ZScaleFactor", theRecord->ZScaleFactor);
  Tools::Real(theStream, "RotationAngle", theRecord->RotationAngle);
  Tools::Integer(theStream, "ColumnCount", theRecord->ColumnCount);
  Tools::Integer(theStream, "RowCount", theRecord->RowCount);
  Tools::Real(theStream, "ColumnSpacing", theRecord->ColumnSpacing);
  Tools::Real(theStream, "RowSpacing", theRecord->RowSpacing);
  Tools::Point(theStream, "ExtrusionDir", theRecord->ExtrusionDir);
}
