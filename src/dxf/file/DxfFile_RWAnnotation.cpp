#include "DxfFile_RWEntities.h"

#include "DxfFile_FieldTable.h"

// Attribute definitions, multiline texts, tolerances, splines, dimensions
// and leaders: records whose groups map onto their fields one to one.

namespace
{
  using Reader = quorvane::handle<DxfFile_FileReader>;
  using Writer = quorvane::handle<DxfFile_FileWriter>;
  using When = DxfFile_WriteWhen;

  const DxfFile_FieldTable<DxfEnt_AttDef>& attDefTable()
  {
    using F = DxfFile_Field<DxfEnt_AttDef>;
    using R = DxfEnt_AttDef;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbText"),
      F::Real(39, "Thickness", &R::Thickness, When::NonZero),
      F::XYZ(10, "FirstAlignPoint", &R::FirstAlignPoint),
      F::Real(40, "TextHeight", &R::TextHeight),
      F::Text(1, "DefaultValue", &R::DefaultValue),
      // The second marker stands right after group 1, before the placement.
      F::Marker("@SubclassMarker1", "AcDbAttributeDefinition"),
      F::Real(50, "TextRotation", &R::TextRotation, When::NonZero),
      F::RealUnless(41, "RelativeX", &R::RelativeX, 1.0),
      F::Real(51, "ObliqueAngle", &R::ObliqueAngle, When::NonZero),
      F::TextUnless(7, "TextStyleName", &R::TextStyleName, "STANDARD"),
      F::Integer(71, "TextGenFlags", &R::TextGenFlags, When::NonZero),
      F::Integer(72, "HTextJustif", &R::HTextJustif, When::NonZero),
      F::XYZ(11, "SecondAlignPoint", &R::SecondAlignPoint, When::Set),
      F::XYZ(210, "ExtrusionDir", &R::ExtrusionDir, When::Extrusion),
      F::Text(3, "PromptString", &R::PromptString),
      F::Text(2, "TagString", &R::TagString),
      F::Integer(70, "AttributeFlags", &R::AttributeFlags),
      F::Integer(73, "FieldLength", &R::FieldLength, When::NonZero),
      F::Integer(74, "VTextJustif", &R::VTextJustif, When::NonZero),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_AttDef, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_MText>& mtextTable()
  {
    using F = DxfFile_Field<DxfEnt_MText>;
    using R = DxfEnt_MText;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbMText"),
      F::XYZ(10, "Position", &R::Position),
      F::Real(40, "Height", &R::Height),
      F::Real(41, "RectWidth", &R::RectWidth),
      F::Integer(71, "AttachPoint", &R::AttachPoint),
      F::Integer(72, "Direction", &R::Direction),
      F::Text(1, "Text", &R::Text),
      F::TextList(3, "ExtText", &R::ExtText),
      F::TextUnless(7, "Style", &R::Style, "STANDARD"),
      F::XYZ(210, "ExtrusionDir", &R::ExtrusionDir, When::Extrusion),
      F::XYZ(11, "XAxis", &R::XAxis),
      F::Real(42, "CharWidth", &R::CharWidth, When::Set),
      F::Real(43, "RectHeight", &R::RectHeight, When::Set),
      F::Real(50, "Angle", &R::Angle),
      F::Integer(73, "LineSpacingStyle", &R::LineSpacingStyle, When::Set),
      F::Real(44, "LineSpacingFactor", &R::LineSpacingFactor, When::Set),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_MText, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_Tolerance>& toleranceTable()
  {
    using F = DxfFile_Field<DxfEnt_Tolerance>;
    using R = DxfEnt_Tolerance;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbFcf"),
      F::Text(3, "StyleName", &R::StyleName),
      F::XYZ(10, "InsertionPoint", &R::InsertionPoint),
      F::Text(1, "StringRepresent", &R::StringRepresent),
      F::XYZ(210, "ExtrusionDir", &R::ExtrusionDir, When::Extrusion),
      F::XYZ(11, "XAxisDirection", &R::XAxisDirection),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_Tolerance, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_Spline>& splineTable()
  {
    using F = DxfFile_Field<DxfEnt_Spline>;
    using R = DxfEnt_Spline;
    // The counts are stored and written as read; the lists hold what was read.
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbSpline"),
      F::XYZ(210, "NormalVector", &R::NormalVector, When::Set),
      F::Integer(70, "SplineFlag", &R::SplineFlag),
      F::Integer(71, "SplineCurveDegree", &R::SplineCurveDegree),
      F::Integer(72, "KnotsNumber", &R::KnotsNumber),
      F::Integer(73, "ControlPointsNumber", &R::ControlPointsNumber),
      F::Integer(74, "FitPointsNumber", &R::FitPointsNumber),
      F::RealUnless(42, "KnotTolerance", &R::KnotTolerance, 1e-7),
      F::RealUnless(43, "ControlPointTolerance", &R::ControlPointTolerance, 1e-7),
      F::RealUnless(44, "FitTolerance", &R::FitTolerance, 1e-7),
      F::XYZ(12, "StartTangent", &R::StartTangent, When::Set),
      F::XYZ(13, "EndTangent", &R::EndTangent, When::Set),
      F::RealList(40, "Knots", &R::Knots),
      F::RealList(41, "Weights", &R::Weights),
      F::XYZList(10, "ControlPoints", &R::ControlPoints),
      F::XYZList(11, "FitPoints", &R::FitPoints),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_Spline, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_Dimension>& dimensionTable()
  {
    using F = DxfFile_Field<DxfEnt_Dimension>;
    using R = DxfEnt_Dimension;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbDimension"),
      F::Text(2, "Name", &R::Name),
      F::XYZ(10, "DimensionPoint", &R::DimensionPoint),
      F::XYZ(11, "MiddlePoint", &R::MiddlePoint),
      F::Integer(70, "DimensionType", &R::DimensionType),
      F::Integer(71, "AttachmentPoint", &R::AttachmentPoint),
      F::Integer(72, "TextLineSpacingStyle", &R::TextLineSpacingStyle, When::NonZero),
      F::Real(41, "TextLineSpacingFactor", &R::TextLineSpacingFactor, When::NonZero),
      F::Real(42, "ActualMeasurement", &R::ActualMeasurement, When::NonZero),
      F::Text(1, "TextExplicitly", &R::TextExplicitly),
      F::Real(53, "TextRotationAngle", &R::TextRotationAngle, When::NonZero),
      F::Real(51, "HorizontalDirection", &R::HorizontalDirection),
      F::XYZ(210, "ExtrusionDir", &R::ExtrusionDir, When::Extrusion),
      F::Text(3, "StyleName", &R::StyleName),
      // Every group 100 lands here, so the last marker of the file is kept.
      F::Text(100, "SubclassMarker", &R::SubclassMarker),
      F::XYZ(12, "InsertionPoint", &R::InsertionPoint, When::Set),
      F::XYZ(13, "DefinitionPoint1", &R::DefinitionPoint1, When::Set),
      F::XYZ(14, "DefinitionPoint2", &R::DefinitionPoint2, When::Set),
      F::Real(50, "Angle", &R::Angle, When::Set),
      F::Real(52, "ObliqueAngle", &R::ObliqueAngle, When::Set),
      F::XYZ(15, "DefinitionPoint3", &R::DefinitionPoint3, When::Set),
      F::Real(40, "LeaderLength", &R::LeaderLength, When::Set),
      F::XYZ(16, "DefinitionPoint4", &R::DefinitionPoint4, When::Set),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_Dimension, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_Leader>& leaderTable()
  {
    using F = DxfFile_Field<DxfEnt_Leader>;
    using R = DxfEnt_Leader;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbLeader"),
      F::Text(3, "StyleName", &R::StyleName),
      F::Integer(71, "ArrowheadFlag", &R::ArrowheadFlag),
      F::Integer(72, "LeaderPathType", &R::LeaderPathType),
      F::IntegerUnless(73, "LeaderCreationFlag", &R::LeaderCreationFlag, 3),
      F::Integer(74, "HookLineDirectionFlag", &R::HookLineDirectionFlag),
      F::Integer(75, "HookLineFlag", &R::HookLineFlag),
      F::Real(40, "TextAnnotationHeight", &R::TextAnnotationHeight),
      F::Real(41, "TextAnnotationWidth", &R::TextAnnotationWidth),
      // The count is stored and written as read, beside the vertices read.
      F::Integer(76, "VerticesNumber", &R::VerticesNumber),
      F::XYZList(10, "VertexCoordinates", &R::VertexCoordinates),
      F::Integer(77, "ColorToUse", &R::ColorToUse),
      F::Hex(340, "AssociatedAnnotation", &R::AssociatedAnnotation),
      F::XYZ(210, "NormalVector", &R::NormalVector),
      F::XYZ(211, "HorizontalDirection", &R::HorizontalDirection),
      F::XYZ(212, "OffsetFromBlock", &R::OffsetFromBlock),
      F::XYZ(213, "OffsetFromAnnotation", &R::OffsetFromAnnotation),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_Leader, THE_ROWS)
  }
}

DXFFILE_ENTITY_TABLE_TOOL(DxfFile_RWAttDef, DxfEnt_AttDef, attDefTable)
DXFFILE_ENTITY_TABLE_TOOL(DxfFile_RWTolerance, DxfEnt_Tolerance, toleranceTable)
DXFFILE_ENTITY_TABLE_TOOL(DxfFile_RWSpline, DxfEnt_Spline, splineTable)
DXFFILE_ENTITY_TABLE_TOOL(DxfFile_RWLeader, DxfEnt_Leader, leaderTable)

quorvane::handle<DxfEnt_MText> DxfFile_RWMText::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_MText, DxfFile_RWMText>(theStream, theReader);
}

bool DxfFile_RWMText::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_MText>& theRecord)
{
  if (theReader->Code() == 101)
  {
    // The embedded object after the text (its columns) repeats the text's
    // group codes with other meanings: it would overwrite the insertion
    // point and the width. It is read to the record's end and left out.
    theReader->SendWarning("MTEXT embedded object (columns) not read");
    while (theReader->More() && theReader->Code() != 0)
      theReader->Next(theStream);
    theReader->PushBack();
    return false;
  }
  return DxfFile_ReadEntityField(theStream, theReader, theRecord, mtextTable());
}

void DxfFile_RWMText::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_MText>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  // The pieces of group 3 come before the last piece in group 1, so that a
  // reader joining the groups in file order gets the text as it was.
  const DxfFile_FieldTable<DxfEnt_MText>& aTable = mtextTable();
  const size_t aText = aTable.IndexOf("Text");
  const size_t aPieces = aTable.IndexOf("ExtText");
  DxfFile_RWEntity::Write(theStream, theWriter, theRecord);
  aTable.Write(theStream, theWriter, *theRecord, 0, aText);
  aTable.Write(theStream, theWriter, *theRecord, aPieces, aPieces + 1);
  aTable.Write(theStream, theWriter, *theRecord, aText, aText + 1);
  aTable.Write(theStream, theWriter, *theRecord, aPieces + 1, aTable.Size());
}

void DxfFile_RWMText::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_MText>& theRecord, const int theLevel)
{
  DxfFile_DumpEntity(theStream, theRecord, theLevel, mtextTable());
}

quorvane::handle<DxfEnt_Dimension> DxfFile_RWDimension::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Dimension, DxfFile_RWDimension>(theStream, theReader);
}

bool DxfFile_RWDimension::ReadField(std::istream& theStream, const Reader& theReader,
                                    const quorvane::handle<DxfEnt_Dimension>& theRecord)
{
  return DxfFile_ReadEntityField(theStream, theReader, theRecord, dimensionTable());
}

void DxfFile_RWDimension::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Dimension>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  const DxfFile_FieldTable<DxfEnt_Dimension>& aTable = dimensionTable();
  const size_t aMarker = aTable.IndexOf("SubclassMarker");
  DxfFile_RWEntity::Write(theStream, theWriter, theRecord);
  aTable.Write(theStream, theWriter, *theRecord, 0, aMarker);
  // A rotated dimension is an aligned one with a rotation: the aligned
  // marker opens its own groups and the rotated one closes them.
  const bool isRotated = !theRecord->SubclassMarker.IsNull() && theRecord->SubclassMarker->String().IsEqual("AcDbRotatedDimension");
  if (isRotated)
    theWriter->WriteString(theStream, 100, "AcDbAlignedDimension");
  else if (!theRecord->SubclassMarker.IsNull())
    theWriter->WriteString(theStream, 100, theRecord->SubclassMarker);
  aTable.Write(theStream, theWriter, *theRecord, aMarker + 1, aTable.Size());
  if (isRotated)
    theWriter->WriteString(theStream, 100, theRecord->SubclassMarker);
}

void DxfFile_RWDimension::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Dimension>& theRecord, const int theLevel)
{
  DxfFile_DumpEntity(theStream, theRecord, theLevel, dimensionTable());
}
