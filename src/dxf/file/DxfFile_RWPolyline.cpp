#include "DxfFile_RWLine.h"

#include "DxfFile_RWObject.h"

namespace
{
  using Reader = quorvane::handle<DxfFile_FileReader>;
  using Writer = quorvane::handle<DxfFile_FileWriter>;
  using Tools = DxfFile_DumpTools;
}

quorvane::handle<DxfEnt_Polyline> DxfFile_RWPolyline::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Polyline, DxfFile_RWPolyline>(theStream, theReader);
}

bool DxfFile_RWPolyline::ReadField(std::istream& theStream, const Reader& theReader,
                                   const quorvane::handle<DxfEnt_Polyline>& theRecord)
{
  switch (theReader->Code())
  {
    case 0:
      if (theReader->ValueIs("SEQEND"))
      {
        theRecord->EndMarker = DxfFile_RWSeqEnd::Read(theStream, theReader);
        return false;
      }
      if (theReader->EndsUnclosed("POLYLINE without SEQEND: it ends with its section"))
        return false;
      if (theRecord->Objects.IsNull())
        theRecord->Objects = new DxfSection_HSequenceOfObject();
      theRecord->Objects->Append(theReader->ReadObject(theStream));
      return true;
    case 10: theRecord->Elevation = theReader->ReadXYZ(theStream); return true;
    case 39: theRecord->Thickness = theReader->ReadReal(theStream); return true;
    case 40: theRecord->DefaulStartWidth = theReader->ReadReal(theStream); return true;
    case 41: theRecord->DefaulEndWidth = theReader->ReadReal(theStream); return true;
    case 66: theReader->ReadInteger(theStream); return true;
    case 70: theRecord->PolylineFlag = theReader->ReadInteger(theStream); return true;
    case 71: theRecord->MeshMVertexCount = theReader->ReadInteger(theStream); return true;
    case 72: theRecord->MeshNVertexCount = theReader->ReadInteger(theStream); return true;
    case 73: theRecord->SmoothMDensity = theReader->ReadInteger(theStream); return true;
    case 74: theRecord->SmoothNDensity = theReader->ReadInteger(theStream); return true;
    case 75: theRecord->SurfaceType = theReader->ReadInteger(theStream); return true;
    case 100:
      // The entity part's marker is written by the entity part: kept here
      // it would come back twice.
      if (!theReader->ValueIs("AcDbEntity"))
        theRecord->SubclassMarker = theReader->Value();
      return true;
    case 210: theRecord->ExtrusionDir = theReader->ReadXYZ(theStream); return true;
    default: return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWPolyline::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Polyline>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::Write(theStream, theWriter, theRecord);
  if (!theRecord->SubclassMarker.IsNull())
    theWriter->WriteString(theStream, 100, theRecord->SubclassMarker);
  theWriter->WriteInteger(theStream, 66, 1);
  theWriter->WriteXYZ(theStream, 10, theRecord->Elevation);
  theWriter->WriteRealUnless(theStream, 39, theRecord->Thickness, 0.0);
  theWriter->WriteIntegerUnless(theStream, 70, theRecord->PolylineFlag, 0);
  theWriter->WriteRealUnless(theStream, 40, theRecord->DefaulStartWidth, 0.0);
  theWriter->WriteRealUnless(theStream, 41, theRecord->DefaulEndWidth, 0.0);
  theWriter->WriteIntegerUnless(theStream, 71, theRecord->MeshMVertexCount, 0);
  theWriter->WriteIntegerUnless(theStream, 72, theRecord->MeshNVertexCount, 0);
  theWriter->WriteIntegerUnless(theStream, 73, theRecord->SmoothMDensity, 0);
  theWriter->WriteIntegerUnless(theStream, 74, theRecord->SmoothNDensity, 0);
  theWriter->WriteIntegerUnless(theStream, 75, theRecord->SurfaceType, 0);
  theWriter->WriteExtrusion(theStream, 210, theRecord->ExtrusionDir);
  DxfFile_RWHandledObject::WriteXData(theStream, theWriter, theRecord);
  if (!theRecord->Objects.IsNull())
  {
    for (int anIndex = 1; anIndex <= theRecord->Objects->Length(); ++anIndex)
      theWriter->WriteObject(theStream, theRecord->Objects->Value(anIndex));
  }
  theWriter->WriteString(theStream, 0, "SEQEND");
  const quorvane::handle<DxfEnt_SeqEnd> anEnd = theRecord->EndMarker.IsNull() ? new DxfEnt_SeqEnd() : theRecord->EndMarker;
  DxfFile_RWSeqEnd::Write(theStream, theWriter, anEnd);
  DxfFile_RWHandledObject::WriteXData(theStream, theWriter, anEnd);
}

void DxfFile_RWPolyline::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Polyline>& theRecord, const int theLevel)
{
  Tools::Inherits<DxfSection_Entity, DxfFile_RWEntity>(theStream, "DxfSection_Entity", theRecord, theLevel);
  Tools::Text(theStream, "SubclassMarker", theRecord->SubclassMarker);
  Tools::Integer(theStream, "@Obsolete", 1);
  Tools::Point(theStream, "Elevation", theRecord->Elevation);
  Tools::Real(theStream, "Thickness", theRecord->Thickness);
  Tools::Integer(theStream, "PolylineFlag", theRecord->PolylineFlag);
  Tools::Real(theStream, "DefaulStartWidth", theRecord->DefaulStartWidth);
  Tools::Real(theStream, "DefaulEndWidth", theRecord->DefaulEndWidth);
  Tools::Integer(theStream, "MeshMVertexCount", theRecord->MeshMVertexCount);
  Tools::Integer(theStream, "MeshNVertexCount", theRecord->MeshNVertexCount);
  Tools::Integer(theStream, "SmoothMDensity", theRecord->SmoothMDensity);
  Tools::Integer(theStream, "SmoothNDensity", theRecord->SmoothNDensity);
  Tools::Integer(theStream, "SurfaceType", theRecord->SurfaceType);
  Tools::Point(theStream, "ExtrusionDir", theRecord->ExtrusionDir);
  Tools::Records(theStream, "Objects", theRecord->Objects, theLevel);
  Tools::Record(theStream, "EndMarker", "DxfSection_Object", theRecord->EndMarker, theLevel);
}

quorvane::handle<DxfEnt_Vertex> DxfFile_RWVertex::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Vertex, DxfFile_RWVertex>(theStream, theReader);
}

bool DxfFile_RWVertex::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_Vertex>& theRecord)
{
  switch (theReader->Code())
  {
    case 10: theRecord->LocationPoint = theReader->ReadXYZ(theStream); return true;
    case 40: theRecord->StartingWidth = theReader->ReadReal(theStream); return true;
    case 41: theRecord->EndingWidth = theReader->ReadReal(theStream); return true;
    case 42: theRecord->Bulge = theReader->ReadReal(theStream); return true;
    case 50: theRecord->CurveFitTangent = theReader->ReadReal(theStream); return true;
    case 70: theRecord->Flags = theReader->ReadInteger(theStream); return true;
    case 71: theRecord->PolyfaceMeshIndex1 = theReader->ReadInteger(theStream); return true;
    case 72: theRecord->PolyfaceMeshIndex2 = theReader->ReadInteger(theStream); return true;
    case 73: theRecord->PolyfaceMeshIndex3 = theReader->ReadInteger(theStream); return true;
    case 74: theRecord->PolyfaceMeshIndex4 = theReader->ReadInteger(theStream); return true;
    case 100:
      // The fixed markers are written anyway: kept here they would come back twice.
      if (!theReader->ValueIs("AcDbEntity") && !theReader->ValueIs("AcDbVertex"))
        theRecord->VertexMarker = theReader->Value();
      return true;
    default: return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWVertex::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Vertex>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::WriteWithMarker(theStream, theWriter, theRecord, "AcDbVertex");
  if (!theRecord->VertexMarker.IsNull())
    theWriter->WriteString(theStream, 100, theRecord->VertexMarker);
  theWriter->WriteXYZ(theStream, 10, theRecord->LocationPoint);
  theWriter->WriteRealUnless(theStream, 40, theRecord->StartingWidth, 0.0);
  theWriter->WriteRealUnless(theStream, 41, theRecord->EndingWidth, 0.0);
  theWriter->WriteRealUnless(theStream, 42, theRecord->Bulge, 0.0);
  theWriter->WriteInteger(theStream, 70, theRecord->Flags);
  theWriter->WriteRealUnless(theStream, 50, theRecord->CurveFitTangent, 0.0);
  theWriter->WriteIntegerUnless(theStream, 71, theRecord->PolyfaceMeshIndex1, 0);
  theWriter->WriteIntegerUnless(theStream, 72, theRecord->PolyfaceMeshIndex2, 0);
  theWriter->WriteIntegerUnless(theStream, 73, theRecord->PolyfaceMeshIndex3, 0);
  theWriter->WriteIntegerUnless(theStream, 74, theRecord->PolyfaceMeshIndex4, 0);
}

void DxfFile_RWVertex::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Vertex>& theRecord, const int theLevel)
{
  DxfFile_RWEntity::DumpWithMarker(theStream, theRecord, theLevel, "AcDbVertex");
  Tools::Text(theStream, "VertexMarker", theRecord->VertexMarker);
  Tools::Point(theStream, "LocationPoint", theRecord->LocationPoint);
  Tools::Real(theStream, "StartingWidth", theRecord->StartingWidth);
  Tools::Real(theStream, "EndingWidth", theRecord->EndingWidth);
  Tools::Real(theStream, "Bulge", theRecord->Bulge);
  Tools::Integer(theStream, "Flags", theRecord->Flags);
  Tools::Real(theStream, "CurveFitTangent", theRecord->CurveFitTangent);
  Tools::Integer(theStream, "PolyfaceMeshIndex1", theRecord->PolyfaceMeshIndex1);
  Tools::Integer(theStream, "PolyfaceMeshIndex2", theRecord->PolyfaceMeshIndex2);
  Tools::Integer(theStream, "PolyfaceMeshIndex3", theRecord->PolyfaceMeshIndex3);
  Tools::Integer(theStream, "PolyfaceMeshIndex4", theRecord->PolyfaceMeshIndex4);
}

quorvane::handle<DxfEnt_SeqEnd> DxfFile_RWSeqEnd::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_SeqEnd, DxfFile_RWSeqEnd>(theStream, theReader);
}

bool DxfFile_RWSeqEnd::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_SeqEnd>& theRecord)
{
  return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
}

void DxfFile_RWSeqEnd::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_SeqEnd>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::Write(theStream, theWriter, theRecord);
}

void DxfFile_RWSeqEnd::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_SeqEnd>& theRecord, const int theLevel)
{
  Tools::Inherits<DxfSection_Entity, DxfFile_RWEntity>(theStream, "DxfSection_Entity", theRecord, theLevel);
}

quorvane::handle<DxfEnt_LWPolyline> DxfFile_RWLWPolyline::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_LWPolyline, DxfFile_RWLWPolyline>(theStream, theReader);
}

bool DxfFile_RWLWPolyline::ReadField(std::istream& theStream, const Reader& theReader,
                                     const quorvane::handle<DxfEnt_LWPolyline>& theRecord)
{
  switch (theReader->Code())
  {
    case 10:
      if (theRecord->Vertices.IsNull())
        theRecord->Vertices = new DxfEnt_HSequenceOfLWPolylineVertex();
      theRecord->Vertices->Append(DxfFile_RWLWPolylineVertex::Read(theStream, theReader));
      return true;
    case 38: theRecord->Elevation = theReader->ReadReal(theStream); return true;
    case 39: theRecord->Thickness = theReader->ReadReal(theStream); return true;
    case 43: theRecord->ConstantWidth = theReader->ReadReal(theStream); return true;
    case 70: theRecord->PolylineFlag = theReader->ReadInteger(theStream); return true;
    case 90: theRecord->VerticesNumber = theReader->ReadInteger(theStream); return true;
    case 100: return true;
    case 210: theRecord->ExtrusionDir = theReader->ReadXYZ(theStream); return true;
    default: return DxfFile_RWEntity::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWLWPolyline::Write(std::ostream& theStream, const Writer& theWriter,
                                 const quorvane::handle<DxfEnt_LWPolyline>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWEntity::WriteWithMarker(theStream, theWriter, theRecord, "AcDbPolyline");
  theWriter->WriteInteger(theStream, 90, theRecord->VerticesNumber);
  theWriter->WriteIntegerUnless(theStream, 70, theRecord->PolylineFlag, 0);
  theWriter->WriteRealUnless(theStream, 43, theRecord->ConstantWidth, 0.0);
  theWriter->WriteRealUnless(theStream, 38, theRecord->Elevation, 0.0);
  theWriter->WriteRealUnless(theStream, 39, theRecord->Thickness, 0.0);
  if (!theRecord->Vertices.IsNull())
  {
    for (int anIndex = 1; anIndex <= theRecord->Vertices->Length(); ++anIndex)
      DxfFile_RWLWPolylineVertex::Write(theStream, theWriter, theRecord->Vertices->Value(anIndex));
  }
  theWriter->WriteExtrusion(theStream, 210, theRecord->ExtrusionDir);
}

void DxfFile_RWLWPolyline::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_LWPolyline>& theRecord, const int theLevel)
{
  DxfFile_RWEntity::DumpWithMarker(theStream, theRecord, theLevel, "AcDbPolyline");
  Tools::Integer(theStream, "VerticesNumber", theRecord->VerticesNumber);
  Tools::Integer(theStream, "PolylineFlag", theRecord->PolylineFlag);
  Tools::Real(theStream, "ConstantWidth", theRecord->ConstantWidth);
  Tools::Real(theStream, "Elevation", theRecord->Elevation);
  Tools::Real(theStream, "Thickness", theRecord->Thickness);
  const quorvane::handle<DxfEnt_HSequenceOfLWPolylineVertex>& aVertices = theRecord->Vertices;
  if (Tools::OpenList(theStream, "Vertices", aVertices.get(), aVertices.IsNull() ? 0 : aVertices->Length(), theLevel))
  {
    for (int anIndex = 1; anIndex <= aVertices->Length(); ++anIndex)
    {
      theStream << "  {DxfEnt_LWPolylineVertex\n";
      DxfFile_RWLWPolylineVertex::Dump(theStream, aVertices->Value(anIndex), theLevel - 1);
      theStream << "  }\n";
    }
    theStream << "}\n";
  }
  Tools::Point(theStream, "ExtrusionDir", theRecord->ExtrusionDir);
}

quorvane::handle<DxfEnt_LWPolylineVertex> DxfFile_RWLWPolylineVertex::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadSubRecord<DxfEnt_LWPolylineVertex, DxfFile_RWLWPolylineVertex>(theStream, theReader);
}

bool DxfFile_RWLWPolylineVertex::ReadField(std::istream& theStream, const Reader& theReader,
                                           const quorvane::handle<DxfEnt_LWPolylineVertex>& theVertex)
{
  switch (theReader->Code())
  {
    case 10:
      if (theVertex->VertexCoordinates.X() == -1e100 && theVertex->VertexCoordinates.Y() == -1e100)
      {
        theVertex->VertexCoordinates = theReader->ReadXY(theStream);
        return true;
      }
      break;
    case 40: theVertex->StartingWidth = theReader->ReadReal(theStream); return true;
    case 41: theVertex->EndWidth = theReader->ReadReal(theStream); return true;
    case 42: theVertex->Bulge = theReader->ReadReal(theStream); return true;
    default: break;
  }
  theReader->PushBack();
  return false;
}

void DxfFile_RWLWPolylineVertex::Write(std::ostream& theStream, const Writer& theWriter,
                                      const quorvane::handle<DxfEnt_LWPolylineVertex>& theVertex)
{
  if (theVertex->VertexCoordinates.X() != -1e100 || theVertex->VertexCoordinates.Y() != -1e100)
    theWriter->WriteXY(theStream, 10, theVertex->VertexCoordinates);
  theWriter->WriteRealUnless(theStream, 40, theVertex->StartingWidth, 0.0);
  theWriter->WriteRealUnless(theStream, 41, theVertex->EndWidth, 0.0);
  theWriter->WriteRealUnless(theStream, 42, theVertex->Bulge, 0.0);
}

void DxfFile_RWLWPolylineVertex::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_LWPolylineVertex>& theVertex, const int)
{
  theStream << "VertexCoordinates: \t(" << theVertex->VertexCoordinates.X() << ", " << theVertex->VertexCoordinates.Y() << ")\n";
  Tools::Real(theStream, "StartingWidth", theVertex->StartingWidth);
  Tools::Real(theStream, "EndWidth", theVertex->EndWidth);
  Tools::Real(theStream, "Bulge", theVertex->Bulge);
}
