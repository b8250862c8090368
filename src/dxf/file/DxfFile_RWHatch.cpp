#include "DxfFile_RWHatch.h"

#include "DxfFile_FieldTable.h"
#include "DxfFile_RWLine.h"

namespace
{
  using Reader = quorvane::handle<DxfFile_FileReader>;
  using Writer = quorvane::handle<DxfFile_FileWriter>;
  using Tools = DxfFile_DumpTools;
  using When = DxfFile_WriteWhen;

  const DxfFile_FieldTable<DxfEnt_HatchElementaryEdge>& elementaryTable()
  {
    using F = DxfFile_Field<DxfEnt_HatchElementaryEdge>;
    using R = DxfEnt_HatchElementaryEdge;
    static const F THE_ROWS[] = {
      F::XY(10, "FirstPoint", &R::FirstPoint),
      F::XY(11, "SecondPoint", &R::SecondPoint, When::Set),
      F::Real(40, "Radius", &R::Radius, When::Set),
      F::Real(50, "StartAngle", &R::StartAngle, When::Set),
      F::Real(51, "EndAngle", &R::EndAngle, When::Set),
      F::Integer(73, "IsCounterClockwise", &R::IsCounterClockwise, When::Set),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_HatchElementaryEdge, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_HatchSplineEdge>& splineTable()
  {
    using F = DxfFile_Field<DxfEnt_HatchSplineEdge>;
    using R = DxfEnt_HatchSplineEdge;
    static const F THE_ROWS[] = {
      F::Integer(94, "Degree", &R::Degree),
      F::Integer(73, "IsRational", &R::IsRational),
      F::Integer(74, "IsPeriodic", &R::IsPeriodic),
      F::Integer(95, "NbKnots", &R::NbKnots),
      F::Integer(96, "NbPoles", &R::NbPoles),
      F::RealList(40, "Knots", &R::Knots),
      F::XYList(10, "Poles", &R::Poles),
      F::RealList(42, "Weights", &R::Weights),
      // The fit data came with R2010; older readers take 97 for the path's.
      F::Integer(97, "NbFitPoints", &R::NbFitPoints, When::Set).Since(1024),
      F::XYList(11, "FitPoints", &R::FitPoints).Since(1024),
      F::XY(12, "StartTangent", &R::StartTangent, When::Set).Since(1024),
      F::XY(13, "EndTangent", &R::EndTangent, When::Set).Since(1024),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_HatchSplineEdge, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_HatchPatternData>& patternTable()
  {
    using F = DxfFile_Field<DxfEnt_HatchPatternData>;
    using R = DxfEnt_HatchPatternData;
    static const F THE_ROWS[] = {
      F::Real(53, "LineAngle", &R::LineAngle),
      F::Real(43, "BasePointX", &R::BasePointX),
      F::Real(44, "BasePointY", &R::BasePointY),
      F::Real(45, "OffsetX", &R::OffsetX),
      F::Real(46, "OffsetY", &R::OffsetY),
      F::Integer(79, "NbDashes", &R::NbDashes),
      F::RealList(49, "DashLengths", &R::DashLengths),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_HatchPatternData, THE_ROWS)
  }

  //! Appends a new part read by Tool to theList (made when absent).
  template <class Tool, class Sequence>
  void appendPart(std::istream& theStream, const Reader& theReader, quorvane::handle<Sequence>& theList)
  {
    if (theList.IsNull())
      theList = new Sequence();
    theList->Append(Tool::Read(theStream, theReader));
  }
}

quorvane::handle<DxfEnt_Hatch> DxfFile_RWHatch::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Hatch, DxfFile_RWHatch>(theStream, theReader);
}

bool DxfFile_RWHatch::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_Hatch>& theRecord)
{
  switch (theReader->Code())
  {
    case 10:
      if (theRecord->NbSeedPoints <= 0)
        theRecord->ElevationPoint = theReader->ReadXYZ(theStream);
      else
      {
        if (theRecord->SeedPoints.IsNull())
          theRecord->SeedPoints = new TColgp_HSequenceOfXY();
        theRecord->SeedPoints->Append(theReader->ReadXY(theStream));
      }
      return true;
    case 210: theRecord->ExtrusionDir = theReader->ReadXYZ(theStream); return true;
    case 2: theRecord->PatternName = theReader->Value(); return true;
    case 70: theRecord->SolidFillFlag = theReader->ReadInteger(theStream); return true;
    case 71: theRecord->AssociativityFlag = theReader->ReadInteger(theStream); return true;
    case 75: theRecord->Style = theReader->ReadInteger(theStream); return true;
    case 76: theRecord->PatternStyle = theReader->ReadInteger(theStream); return true;
    case 77: theRecord->DoubleFlag = theReader->ReadInteger(theStream); return true;
    case 78: theRecord->NbPatternLines = theReader->ReadInteger(theStream); return true;
    case 91: theRecord->NbBoundaryLoops = theReader->ReadInteger(theStream); return true;
    case 98: theRecord->NbSeedPoints = theReader->ReadInteger(theStream); return true;
    case 41: theRecord->PatternSpacing = theReader->ReadReal(theStream); return true;
    case 47: theRecord->PixelSize = theReader->ReadReal(theStream); return true;
    case 52: theRecord->PatternAngle = theReader->ReadReal(theStream); return true;
    case 73: theReader->ReadInteger(theStream); return true;
    case 100: return true;
    case 92: appendPart<DxfFile_RWHatchBoundary>(theStream, theReader, theRecord->BoundaryLoops); return true;
    case 53: appendPart<DxfFile_RWHatchPatternData>(theStream, theReader, theRecord->PatternLines); return true;
    default: return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWHatch::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Hatch>& theRecord)
{
  // Written whole, in the order of the format, so that a drawing read keeps
  // its hatches when written back. The counts are written as stored.
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::WriteWithMarker(theStream, theWriter, theRecord, "AcDbHatch");
  theWriter->WriteXYZ(theStream, 10, theRecord->ElevationPoint);
  theWriter->WriteXYZ(theStream, 210, theRecord->ExtrusionDir);
  if (!theRecord->PatternName.IsNull())
    theWriter->WriteString(theStream, 2, theRecord->PatternName);
  theWriter->WriteInteger(theStream, 70, theRecord->SolidFillFlag);
  theWriter->WriteInteger(theStream, 71, theRecord->AssociativityFlag);
  theWriter->WriteInteger(theStream, 91, theRecord->NbBoundaryLoops);
  for (int anIndex = 1; !theRecord->BoundaryLoops.IsNull() && anIndex <= theRecord->BoundaryLoops->Length(); ++anIndex)
    DxfFile_RWHatchBoundary::Write(theStream, theWriter, theRecord->BoundaryLoops->Value(anIndex));
  theWriter->WriteInteger(theStream, 75, theRecord->Style);
  theWriter->WriteInteger(theStream, 76, theRecord->PatternStyle);
  theWriter->WriteReal(theStream, 52, theRecord->PatternAngle);
  theWriter->WriteReal(theStream, 41, theRecord->PatternSpacing);
  theWriter->WriteInteger(theStream, 77, theRecord->DoubleFlag);
  theWriter->WriteInteger(theStream, 78, theRecord->NbPatternLines);
  for (int anIndex = 1; !theRecord->PatternLines.IsNull() && anIndex <= theRecord->PatternLines->Length(); ++anIndex)
    DxfFile_RWHatchPatternData::Write(theStream, theWriter, theRecord->PatternLines->Value(anIndex));
  theWriter->WriteRealUnless(theStream, 47, theRecord->PixelSize, 0.0);
  theWriter->WriteInteger(theStream, 98, theRecord->NbSeedPoints);
  for (int anIndex = 1; !theRecord->SeedPoints.IsNull() && anIndex <= theRecord->SeedPoints->Length(); ++anIndex)
    theWriter->WriteXY(theStream, 10, theRecord->SeedPoints->Value(anIndex));
}

void DxfFile_RWHatch::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Hatch>& theRecord, const int theLevel)
{
  DxfFile_RWEntity::DumpWithMarker(theStream, theRecord, theLevel, "AcDbHatch");
  Tools::Point(theStream, "ElevationPoint", theRecord->ElevationPoint);
  Tools::Point(theStream, "ExtrusionDir", theRecord->ExtrusionDir);
  theStream << "PatternName: \t" << (theRecord->PatternName.IsNull() ? "<NOT DEFINED>" : theRecord->PatternName->ToCString()) << "\n";
  Tools::Integer(theStream, "SolidFillFlag", theRecord->SolidFillFlag);
  Tools::Integer(theStream, "AssociativityFlag", theRecord->AssociativityFlag);
  Tools::Integer(theStream, "NbBoundaryLoops", theRecord->NbBoundaryLoops);
  Tools::Items<DxfFile_RWHatchBoundary>(theStream, "BoundaryLoops", theRecord->BoundaryLoops, theLevel, "DxfEnt_HatchBoundary");
  Tools::Integer(theStream, "Style", theRecord->Style);
  Tools::Integer(theStream, "PatternStyle", theRecord->PatternStyle);
  Tools::Real(theStream, "PatternAngle", theRecord->PatternAngle);
  Tools::Real(theStream, "PatternSpacing", theRecord->PatternSpacing);
  Tools::Integer(theStream, "DoubleFlag", theRecord->DoubleFlag);
  Tools::Integer(theStream, "NbPatternLines", theRecord->NbPatternLines);
  Tools::Items<DxfFile_RWHatchPatternData>(theStream, "PatternLines", theRecord->PatternLines, theLevel, "DxfEnt_HatchPatternData");
  Tools::Real(theStream, "PixelSize", theRecord->PixelSize);
  Tools::Integer(theStream, "NbSeedPoints", theRecord->NbSeedPoints);
  Tools::Points(theStream, "SeedPoints", theRecord->SeedPoints, theLevel);
}

quorvane::handle<DxfEnt_HatchBoundary> DxfFile_RWHatchBoundary::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadSubRecord<DxfEnt_HatchBoundary, DxfFile_RWHatchBoundary>(theStream, theReader);
}

bool DxfFile_RWHatchBoundary::ReadField(std::istream& theStream, const Reader& theReader,
                                        const quorvane::handle<DxfEnt_HatchBoundary>& theRecord)
{
  switch (theReader->Code())
  {
    case 92:
      if (theRecord->Type != -1)
        break;
      theRecord->Type = theReader->ReadInteger(theStream);
      return true;
    case 72: theRecord->Polyline = DxfFile_RWHatchPolylineBoundary::Read(theStream, theReader); return true;
    case 93: theRecord->Edges = DxfFile_RWHatchBoundaryEdges::Read(theStream, theReader); return true;
    case 97: theRecord->NbSourceObjects = theReader->ReadInteger(theStream); return true;
    case 330:
      if (theRecord->SourceObjects.IsNull())
        theRecord->SourceObjects = new TColStd_HSequenceOfInteger();
      theRecord->SourceObjects->Append(theReader->ReadHex(theStream));
      return true;
    default: break;
  }
  theReader->PushBack();
  return false;
}

void DxfFile_RWHatchBoundary::Write(std::ostream& theStream, const Writer& theWriter,
                                    const quorvane::handle<DxfEnt_HatchBoundary>& theRecord)
{
  theWriter->WriteInteger(theStream, 92, theRecord->Type);
  if (!theRecord->Polyline.IsNull())
    DxfFile_RWHatchPolylineBoundary::Write(theStream, theWriter, theRecord->Polyline);
  if (!theRecord->Edges.IsNull())
    DxfFile_RWHatchBoundaryEdges::Write(theStream, theWriter, theRecord->Edges);
  theWriter->WriteInteger(theStream, 97, theRecord->NbSourceObjects);
  for (int anIndex = 1; !theRecord->SourceObjects.IsNull() && anIndex <= theRecord->SourceObjects->Length(); ++anIndex)
    theWriter->WriteHex(theStream, 330, theRecord->SourceObjects->Value(anIndex));
}

void DxfFile_RWHatchBoundary::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_HatchBoundary>& theRecord, const int theLevel)
{
  Tools::Integer(theStream, "Type", theRecord->Type);
  Tools::Item<DxfFile_RWHatchPolylineBoundary>(theStream, "Polyline", theRecord->Polyline, theLevel, "DxfEnt_HatchPolylineBoundary");
  Tools::Item<DxfFile_RWHatchBoundaryEdges>(theStream, "Edges", theRecord->Edges, theLevel, "DxfEnt_HatchBoundaryEdges");
  Tools::Integer(theStream, "NbSourceObjects", theRecord->NbSourceObjects);
  Tools::Integers(theStream, "SourceObjects", theRecord->SourceObjects, theLevel);
}

quorvane::handle<DxfEnt_HatchPolylineBoundary> DxfFile_RWHatchPolylineBoundary::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadSubRecord<DxfEnt_HatchPolylineBoundary, DxfFile_RWHatchPolylineBoundary>(theStream, theReader);
}

bool DxfFile_RWHatchPolylineBoundary::ReadField(std::istream& theStream, const Reader& theReader,
                                                const quorvane::handle<DxfEnt_HatchPolylineBoundary>& theRecord)
{
  switch (theReader->Code())
  {
    case 72:
      if (theRecord->HasBulge != -1)
        break;
      theRecord->HasBulge = theReader->ReadInteger(theStream);
      return true;
    case 73: theRecord->IsClosed = theReader->ReadInteger(theStream); return true;
    case 93: theRecord->NbVertices = theReader->ReadInteger(theStream); return true;
    case 10: appendPart<DxfFile_RWLWPolylineVertex>(theStream, theReader, theRecord->Vertices); return true;
    default: break;
  }
  theReader->PushBack();
  return false;
}

void DxfFile_RWHatchPolylineBoundary::Write(std::ostream& theStream, const Writer& theWriter,
                                            const quorvane::handle<DxfEnt_HatchPolylineBoundary>& theRecord)
{
  theWriter->WriteInteger(theStream, 72, theRecord->HasBulge);
  theWriter->WriteInteger(theStream, 73, theRecord->IsClosed);
  theWriter->WriteInteger(theStream, 93, theRecord->NbVertices);
  for (int anIndex = 1; !theRecord->Vertices.IsNull() && anIndex <= theRecord->Vertices->Length(); ++anIndex)
    DxfFile_RWLWPolylineVertex::Write(theStream, theWriter, theRecord->Vertices->Value(anIndex));
}

void DxfFile_RWHatchPolylineBoundary::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_HatchPolylineBoundary>& theRecord,
                                           const int theLevel)
{
  Tools::Integer(theStream, "HasBulge", theRecord->HasBulge);
  Tools::Integer(theStream, "IsClosed", theRecord->IsClosed);
  Tools::Integer(theStream, "NbVertices", theRecord->NbVertices);
  Tools::Items<DxfFile_RWLWPolylineVertex>(theStream, "Vertices", theRecord->Vertices, theLevel, "DxfEnt_LWPolylineVertex");
}

quorvane::handle<DxfEnt_HatchBoundaryEdges> DxfFile_RWHatchBoundaryEdges::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadSubRecord<DxfEnt_HatchBoundaryEdges, DxfFile_RWHatchBoundaryEdges>(theStream, theReader);
}

bool DxfFile_RWHatchBoundaryEdges::ReadField(std::istream& theStream, const Reader& theReader,
                                             const quorvane::handle<DxfEnt_HatchBoundaryEdges>& theRecord)
{
  switch (theReader->Code())
  {
    case 93: theRecord->NbEdges = theReader->ReadInteger(theStream); return true;
    case 72: appendPart<DxfFile_RWHatchBoundaryEdge>(theStream, theReader, theRecord->BoundaryEdges); return true;
    default: theReader->PushBack(); return false;
  }
}

void DxfFile_RWHatchBoundaryEdges::Write(std::ostream& theStream, const Writer& theWriter,
                                         const quorvane::handle<DxfEnt_HatchBoundaryEdges>& theRecord)
{
  theWriter->WriteIntegerUnless(theStream, 93, theRecord->NbEdges, -1);
  for (int anIndex = 1; !theRecord->BoundaryEdges.IsNull() && anIndex <= theRecord->BoundaryEdges->Length(); ++anIndex)
    DxfFile_RWHatchBoundaryEdge::Write(theStream, theWriter, theRecord->BoundaryEdges->Value(anIndex));
}

void DxfFile_RWHatchBoundaryEdges::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_HatchBoundaryEdges>& theRecord,
                                        const int theLevel)
{
  Tools::Integer(theStream, "NbEdges", theRecord->NbEdges);
  Tools::Items<DxfFile_RWHatchBoundaryEdge>(theStream, "BoundaryEdges", theRecord->BoundaryEdges, theLevel, "DxfEnt_HatchBoundaryEdge");
}

quorvane::handle<DxfEnt_HatchBoundaryEdge> DxfFile_RWHatchBoundaryEdge::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadSubRecord<DxfEnt_HatchBoundaryEdge, DxfFile_RWHatchBoundaryEdge>(theStream, theReader);
}

bool DxfFile_RWHatchBoundaryEdge::ReadField(std::istream& theStream, const Reader& theReader,
                                            const quorvane::handle<DxfEnt_HatchBoundaryEdge>& theRecord)
{
  switch (theReader->Code())
  {
    case 72:
      if (theRecord->EdgeType != -1)
        break;
      theRecord->EdgeType = theReader->ReadInteger(theStream);
      return true;
    case 10: theRecord->ElementaryEdge = DxfFile_RWHatchElementaryEdge::Read(theStream, theReader); return true;
    case 94: theRecord->SplineEdge = DxfFile_RWHatchSplineEdge::Read(theStream, theReader); return true;
    default: break;
  }
  theReader->PushBack();
  return false;
}

void DxfFile_RWHatchBoundaryEdge::Write(std::ostream& theStream, const Writer& theWriter,
                                        const quorvane::handle<DxfEnt_HatchBoundaryEdge>& theRecord)
{
  theWriter->WriteIntegerUnless(theStream, 72, theRecord->EdgeType, -1);
  if (!theRecord->ElementaryEdge.IsNull())
    DxfFile_RWHatchElementaryEdge::Write(theStream, theWriter, theRecord->ElementaryEdge);
  if (!theRecord->SplineEdge.IsNull())
    DxfFile_RWHatchSplineEdge::Write(theStream, theWriter, theRecord->SplineEdge);
}

void DxfFile_RWHatchBoundaryEdge::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_HatchBoundaryEdge>& theRecord,
                                       const int theLevel)
{
  Tools::Integer(theStream, "EdgeType", theRecord->EdgeType);
  if (!theRecord->ElementaryEdge.IsNull())
    DxfFile_RWHatchElementaryEdge::Dump(theStream, theRecord->ElementaryEdge, theLevel);
  if (!theRecord->SplineEdge.IsNull())
    DxfFile_RWHatchSplineEdge::Dump(theStream, theRecord->SplineEdge, theLevel);
}

quorvane::handle<DxfEnt_HatchSplineEdge> DxfFile_RWHatchSplineEdge::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadSubRecord<DxfEnt_HatchSplineEdge, DxfFile_RWHatchSplineEdge>(theStream, theReader);
}

bool DxfFile_RWHatchSplineEdge::ReadField(std::istream& theStream, const Reader& theReader,
                                          const quorvane::handle<DxfEnt_HatchSplineEdge>& theRecord)
{
  // Group 97 is the fit data's count only in files that have fit data, and
  // only once: otherwise it is the path's source count, after the edges.
  if (theReader->Code() == 97 && (theRecord->NbFitPoints != -1 || theReader->FileVersion() < 1024))
  {
    theReader->PushBack();
    return false;
  }
  return DxfFile_ReadPartField(theStream, theReader, *theRecord, splineTable(), 94, theRecord->Degree != -1);
}

void DxfFile_RWHatchSplineEdge::Write(std::ostream& theStream, const Writer& theWriter,
                                      const quorvane::handle<DxfEnt_HatchSplineEdge>& theRecord)
{
  splineTable().Write(theStream, theWriter, *theRecord);
}

void DxfFile_RWHatchSplineEdge::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_HatchSplineEdge>& theRecord,
                                     const int theLevel)
{
  splineTable().Dump(theStream, *theRecord, theLevel);
}

DXFFILE_PART_TABLE_TOOL(DxfFile_RWHatchElementaryEdge, DxfEnt_HatchElementaryEdge, elementaryTable, 10,
                        theRecord->FirstPoint.X() != -1e100 || theRecord->FirstPoint.Y() != -1e100)
DXFFILE_PART_TABLE_TOOL(DxfFile_RWHatchPatternData, DxfEnt_HatchPatternData, patternTable, 53, theRecord->LineAngle != -1e100)
