#include "DxfFile_RWEntities.h"

#include "DxfFile_FieldTable.h"

#include <cstdint>
#include <vector>

// Multilines and subdivision meshes: records whose lists follow counts that
// the file states; the counts are kept and never trusted to size anything.

namespace
{
  using Reader = quorvane::handle<DxfFile_FileReader>;
  using Writer = quorvane::handle<DxfFile_FileWriter>;
  using Tools = DxfFile_DumpTools;
  using When = DxfFile_WriteWhen;

  const DxfFile_FieldTable<DxfEnt_MLine>& mlineTable()
  {
    using F = DxfFile_Field<DxfEnt_MLine>;
    using R = DxfEnt_MLine;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbMline"),
      F::Text(2, "StyleName", &R::StyleName),
      F::Hex(340, "StyleID", &R::StyleID),
      F::Real(40, "Scale", &R::Scale),
      F::Integer(70, "Justification", &R::Justification),
      F::Integer(71, "Flags", &R::Flags),
      F::Integer(72, "NbVertices", &R::NbVertices),
      F::Integer(73, "NbStyles", &R::NbStyles),
      F::XYZ(10, "StartPoint", &R::StartPoint),
      F::XYZ(210, "ExtrusionDir", &R::ExtrusionDir, When::Extrusion),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_MLine, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_MLineVertex>& vertexTable()
  {
    using F = DxfFile_Field<DxfEnt_MLineVertex>;
    using R = DxfEnt_MLineVertex;
    static const F THE_ROWS[] = {
      F::XYZ(11, "Vertices", &R::Vertices),
      F::XYZ(12, "SegmentDir", &R::SegmentDir),
      F::XYZ(13, "MiterDir", &R::MiterDir),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_MLineVertex, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_MLineVertexParams>& paramsTable()
  {
    using F = DxfFile_Field<DxfEnt_MLineVertexParams>;
    using R = DxfEnt_MLineVertexParams;
    static const F THE_ROWS[] = {
      F::Integer(74, "NbParams", &R::NbParams),
      F::RealList(41, "Params", &R::Params),
      F::Integer(75, "NbFills", &R::NbFills),
      F::RealList(42, "Fills", &R::Fills),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_MLineVertexParams, THE_ROWS)
  }

  //! Reads the data groups of one mesh list: at most theLength groups of
  //! theCode after the count, each through theRead; the group that stops the
  //! list is left for the record.
  template <class Value, class ReadValue>
  std::vector<Value> readMeshList(std::istream& theStream, const Reader& theReader, const int64_t theLength, const int theCode,
                                  ReadValue theRead)
  {
    std::vector<Value> aValues;
    theReader->Next(theStream);
    while (theReader->More() && static_cast<int64_t>(aValues.size()) < theLength && theReader->Code() == theCode)
    {
      aValues.push_back(theRead());
      theReader->Next(theStream);
    }
    theReader->PushBack();
    return aValues;
  }

  template <class Array, class Value>
  quorvane::handle<Array> toArray(const std::vector<Value>& theValues)
  {
    if (theValues.empty())
      return nullptr;
    quorvane::handle<Array> anArray = new Array(1, static_cast<int>(theValues.size()));
    for (size_t anIndex = 0; anIndex < theValues.size(); ++anIndex)
      anArray->SetValue(static_cast<int>(anIndex) + 1, theValues[anIndex]);
    return anArray;
  }

  //! Element theIndex of theArray, or theMissing past its end.
  template <class Array, class Value>
  Value valueAt(const quorvane::handle<Array>& theArray, const int64_t theIndex, const Value& theMissing)
  {
    return !theArray.IsNull() && theIndex <= theArray->Upper() ? theArray->Value(static_cast<int>(theIndex)) : theMissing;
  }
}

quorvane::handle<DxfEnt_MLine> DxfFile_RWMLine::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_MLine, DxfFile_RWMLine>(theStream, theReader);
}

bool DxfFile_RWMLine::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_MLine>& theRecord)
{
  if (theReader->Code() != 11)
    return DxfFile_ReadEntityField(theStream, theReader, theRecord, mlineTable());
  if (theRecord->Vertices.IsNull())
    theRecord->Vertices = new DxfEnt_HSequenceOfMLineVertex();
  theRecord->Vertices->Append(DxfFile_RWMLineVertex::Read(theStream, theReader));
  return true;
}

void DxfFile_RWMLine::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_MLine>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_WriteEntity(theStream, theWriter, theRecord, mlineTable());
  for (int anIndex = 1; !theRecord->Vertices.IsNull() && anIndex <= theRecord->Vertices->Length(); ++anIndex)
    DxfFile_RWMLineVertex::Write(theStream, theWriter, theRecord->Vertices->Value(anIndex));
}

void DxfFile_RWMLine::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_MLine>& theRecord, const int theLevel)
{
  DxfFile_DumpEntity(theStream, theRecord, theLevel, mlineTable());
  Tools::Items<DxfFile_RWMLineVertex>(theStream, "Vertices", theRecord->Vertices, theLevel, "DxfEnt_MLineVertex");
}

quorvane::handle<DxfEnt_MLineVertex> DxfFile_RWMLineVertex::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadSubRecord<DxfEnt_MLineVertex, DxfFile_RWMLineVertex>(theStream, theReader);
}

bool DxfFile_RWMLineVertex::ReadField(std::istream& theStream, const Reader& theReader,
                                      const quorvane::handle<DxfEnt_MLineVertex>& theRecord)
{
  if (theReader->Code() == 74)
  {
    if (theRecord->Params.IsNull())
      theRecord->Params = new DxfEnt_HSequenceOfMLineVertexParams();
    theRecord->Params->Append(DxfFile_RWMLineVertexParams::Read(theStream, theReader));
    return true;
  }
  const gp_XYZ& aPoint = theRecord->Vertices;
  const bool isOpen = aPoint.X() != -1e100 || aPoint.Y() != -1e100 || aPoint.Z() != -1e100;
  return DxfFile_ReadPartField(theStream, theReader, *theRecord, vertexTable(), 11, isOpen);
}

void DxfFile_RWMLineVertex::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_MLineVertex>& theRecord)
{
  vertexTable().Write(theStream, theWriter, *theRecord);
  for (int anIndex = 1; !theRecord->Params.IsNull() && anIndex <= theRecord->Params->Length(); ++anIndex)
    DxfFile_RWMLineVertexParams::Write(theStream, theWriter, theRecord->Params->Value(anIndex));
}

void DxfFile_RWMLineVertex::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_MLineVertex>& theRecord, const int theLevel)
{
  vertexTable().Dump(theStream, *theRecord, theLevel);
  Tools::Items<DxfFile_RWMLineVertexParams>(theStream, "Params", theRecord->Params, theLevel, "DxfEnt_MLineVertexParams");
}

DXFFILE_PART_TABLE_TOOL(DxfFile_RWMLineVertexParams, DxfEnt_MLineVertexParams, paramsTable, 74, theRecord->NbParams != -1)

quorvane::handle<DxfEnt_Mesh> DxfFile_RWMesh::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Mesh, DxfFile_RWMesh>(theStream, theReader);
}

bool DxfFile_RWMesh::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_Mesh>& theRecord)
{
  // A list grows with the groups read, up to what its count allows: a count
  // of two thousand million allocates nothing the file does not hold.
  const auto aReal = [&]() { return theReader->ReadReal(theStream); };
  const auto anInteger = [&]() { return theReader->ReadInteger(theStream); };
  const auto aPoint = [&]() { return theReader->ReadXYZ(theStream); };
  switch (theReader->Code())
  {
    case 71: theRecord->VersionNumber = theReader->ReadInteger(theStream); return true;
    case 72: theRecord->BlendCrease = theReader->ReadInteger(theStream); return true;
    case 91: theRecord->SubdivisionLevels = theReader->ReadInteger(theStream); return true;
    case 90: theRecord->OverriddenCount = theReader->ReadInteger(theStream); return true;
    case 92:
      theRecord->VertexCount = theReader->ReadInteger(theStream);
      theRecord->Vertices = toArray<TColgp_HArray1OfXYZ>(readMeshList<gp_XYZ>(theStream, theReader, theRecord->VertexCount, 10, aPoint));
      return true;
    case 93:
      theRecord->FaceListSize = theReader->ReadInteger(theStream);
      theRecord->Faces = toArray<TColStd_HArray1OfInteger>(readMeshList<int>(theStream, theReader, theRecord->FaceListSize, 90, anInteger));
      return true;
    case 94:
      theRecord->EdgeCount = theReader->ReadInteger(theStream);
      theRecord->Edges =
        toArray<TColStd_HArray1OfInteger>(readMeshList<int>(theStream, theReader, 2 * static_cast<int64_t>(theRecord->EdgeCount), 90, anInteger));
      return true;
    case 95:
      theRecord->CreaseCount = theReader->ReadInteger(theStream);
      theRecord->Creases = toArray<TColStd_HArray1OfReal>(readMeshList<double>(theStream, theReader, theRecord->CreaseCount, 140, aReal));
      return true;
    case 100: return true;
    default: return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWMesh::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Mesh>& theRecord)
{
  // The lengths come from the counts; elements announced but not read are 0.
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::WriteWithMarker(theStream, theWriter, theRecord, "AcDbSubDMesh");
  theWriter->WriteInteger(theStream, 71, theRecord->VersionNumber);
  theWriter->WriteInteger(theStream, 72, theRecord->BlendCrease);
  theWriter->WriteInteger(theStream, 91, theRecord->SubdivisionLevels);
  theWriter->WriteInteger(theStream, 92, theRecord->VertexCount);
  for (int64_t anIndex = 1; anIndex <= theRecord->VertexCount; ++anIndex)
    theWriter->WriteXYZ(theStream, 10, valueAt(theRecord->Vertices, anIndex, gp_XYZ()));
  theWriter->WriteInteger(theStream, 93, theRecord->FaceListSize);
  for (int64_t anIndex = 1; anIndex <= theRecord->FaceListSize; ++anIndex)
    theWriter->WriteInteger(theStream, 90, valueAt(theRecord->Faces, anIndex, 0));
  theWriter->WriteInteger(theStream, 94, theRecord->EdgeCount);
  for (int64_t anIndex = 1; anIndex <= 2 * static_cast<int64_t>(theRecord->EdgeCount); ++anIndex)
    theWriter->WriteInteger(theStream, 90, valueAt(theRecord->Edges, anIndex, 0));
  theWriter->WriteInteger(theStream, 95, theRecord->CreaseCount);
  for (int64_t anIndex = 1; anIndex <= theRecord->CreaseCount; ++anIndex)
    theWriter->WriteReal(theStream, 140, valueAt(theRecord->Creases, anIndex, 0.0));
  theWriter->WriteInteger(theStream, 90, theRecord->OverriddenCount);
}

void DxfFile_RWMesh::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Mesh>& theRecord, const int theLevel)
{
  Tools::Inherits<DxfSection_Entity, DxfFile_RWEntity>(theStream, "DxfSection_Entity", theRecord, theLevel);
  Tools::Marker(theStream, "SubclassMarker", "AcDbMesh");
  Tools::Integer(theStream, "Version number", theRecord->VersionNumber);
  Tools::Integer(theStream, "BlendCrease property", theRecord->BlendCrease);
  Tools::Integer(theStream, "Number of subdivision level", theRecord->SubdivisionLevels);
  Tools::Integer(theStream, "Vertex count of level 0", theRecord->VertexCount);
  if (theLevel >= 3 && !theRecord->Vertices.IsNull())
  {
    theStream << "Vertices: {\n";
    for (int anIndex = 1; anIndex <= theRecord->Vertices->Upper(); ++anIndex)
    {
      const gp_XYZ& aPoint = theRecord->Vertices->Value(anIndex);
      theStream << "\t" << anIndex << ": \t" << aPoint.X() << " " << aPoint.Y() << " " << aPoint.Z() << "\n";
    }
    theStream << "}\n";
  }
  Tools::Integer(theStream, "Size of face list of level 0", theRecord->FaceListSize);
  if (theLevel < 3 || theRecord->Faces.IsNull())
    return;
  // Each face: its vertex count, then that many indices; a face that
  // announces more indices than the list holds prints those it has.
  const TColStd_HArray1OfInteger& aFaces = *theRecord->Faces;
  theStream << "Faces: {\n";
  for (int anIndex = aFaces.Lower(); anIndex <= aFaces.Upper();)
  {
    const int aCount = aFaces.Value(anIndex);
    theStream << "\t" << aCount << ":";
    int aVertex = anIndex + 1;
    for (; aVertex <= aFaces.Upper() && aVertex - anIndex <= aCount; ++aVertex)
      theStream << " " << aFaces.Value(aVertex);
    theStream << "\n";
    anIndex = aVertex;
  }
  theStream << "}\n";
}
