// Shape LOD elements: the vertex shape data of JT 8, 9 and 10, the JT 8
// strips and the topologically compressed meshes of JT 9 and 10, all read
// into triangle lists; and their JT 8.1 form.
#include "JtElement_Base.h"

#include "JtData_Inflate.h"
#include "JtDecode_Int32CDP.h"
#include "JtDecode_MeshCoderDriver.h"
#include "JtDecode_VertexData.h"

#include <cmath>
#include <map>
#include <memory>

namespace
{
  bool skipBytes(JtData_Reader& theReader, size_t theCount)
  {
    unsigned char aBytes[32];
    return theCount <= sizeof(aBytes) && theReader.ReadBytes(aBytes, theCount);
  }

  bool skipVersion(JtData_Reader& theReader)
  {
    short aVersion = 0;
    return theReader.ReadFvdVersion(aVersion);
  }

  //! One Int32 packet, decoded and unpacked by thePredictor.
  bool readPacket(JtData_Reader& theReader, JtData_Array<int, int>& theValues, JtDecode_Predictor thePredictor)
  {
    JtDecode_Data32 aPacket;
    aPacket.MajorVersion = theReader.MajorVersion();
    if (!JtDecode_Int32CDP::Load1(theReader, aPacket))
      return false;
    aPacket.MajorVersion = theReader.MajorVersion();
    JtDecode_Int32CDP::GetDecodingFunctor(theValues, aPacket, thePredictor)->operator()();
    return theValues.Count() == aPacket.ValueCount;
  }

  //! The 64-bit vertex binding word of JT 9 and 10: bits 0-7 and 8-39.
  bool readBinding2(JtData_Reader& theReader, uint64_t& theBinding)
  {
    unsigned char aBytes[8];
    if (!theReader.ReadBytes(aBytes, 8))
      return false;
    theBinding = 0;
    for (int i = 0; i < 8; ++i)
    {
      const int aShift = theReader.Model()->IsFileLE() ? 8 * i : 8 * (7 - i);
      theBinding |= uint64_t(aBytes[i]) << aShift;
    }
    return true;
  }

  bool decodeInto(const JtDecode_VertexDataHandle& theCodec, JtElement_ShapeLOD_Vertex::Tuples& theTuples)
  {
    if (theCodec.IsNull())
      return false;
    theCodec->Decode(theTuples);
    return true;
  }

  //! Triangles of strips: strip k covers positions theStarts[k] to
  //! theStarts[k + 1] - 1; each position maps through theMap when given.
  bool stripsToTriangles(const JtData_Array<int, int>& theStarts, const JtData_Array<int, int>* theMap,
                         JtData_Array<int, int>& theIndices)
  {
    const int aPositions = theMap != nullptr ? theMap->Count() : (theStarts.IsEmpty() ? 0 : theStarts.Last());
    for (int k = 0; k + 1 < theStarts.Count(); ++k)
    {
      const int aFirst = theStarts[k], anEnd = theStarts[k + 1];
      if (aFirst < 0 || anEnd < aFirst || anEnd > aPositions)
        return false;
      for (int i = aFirst; i + 2 < anEnd; ++i)
      {
        const bool isOdd = ((i - aFirst) & 1) != 0;
        const int aCorners[3] = {i, isOdd ? i + 2 : i + 1, isOdd ? i + 1 : i + 2};
        for (int aCorner : aCorners)
          theIndices.Append(theMap != nullptr ? (*theMap)[aCorner] : aCorner);
      }
    }
    return true;
  }
}

bool JtElement_ShapeLOD_Base::Read(JtData_Reader& theReader)
{
  return skipVersion(theReader);
}

bool JtElement_ShapeLOD_Base::Write(JtData_Writer& theWriter, ObjectIds&, bool)
{
  return theWriter.WriteFvdVersion(1);
}

bool JtElement_ShapeLOD_Vertex::readVertexShapeLODData(JtData_Reader& theReader, bool theTopological)
{
  myIndices.Clear();
  myCoords.Clear();
  myNormals.Clear();
  const int aMajor = theReader.MajorVersion();
  if (!JtElement_ShapeLOD_Base::Read(theReader))
    return false;
  if (aMajor <= 8)
    return skipBytes(theReader, 8);
  int anInteger = 0;
  uint64_t aBinding = 0;
  if (!skipVersion(theReader) || !readBinding2(theReader, aBinding)
      || (aMajor == 10 && !skipBytes(theReader, 25)) || !skipVersion(theReader) || !theReader.ReadValue(anInteger)
      || !skipVersion(theReader))
    return false;
  return !theTopological || readTopologicallyCompressedData(theReader);
}

bool JtElement_ShapeLOD_Vertex::readTopologicallyCompressedData(JtData_Reader& theReader)
{
  JtDecode_MeshCoderDriver::InputDataHandle anInput = JtDecode_MeshCoderDriver::LoadInputData(theReader);
  if (anInput.IsNull())
    return false;
  JtData_Array<int, int> aCorners, anAttrs;
  {
    JtDecode_MeshCoderDriver aDriver(theReader.MajorVersion() > 9);
    if (!aDriver.SetInputData(*anInput) || !aDriver.Decode(&aCorners, &anAttrs))
      return false;
  }
  uint64_t aBinding = 0;
  int aVertices = 0, anAttributes = 0;
  if (!readBinding2(theReader, aBinding) || !skipBytes(theReader, 4) || !theReader.ReadValue(aVertices))
    return false;
  if (aVertices == 0)
    return true;
  if (!theReader.ReadValue(anAttributes))
    return false;
  const int aCoordCode = static_cast<int>(aBinding & 7);
  const bool hasCoords = aCoordCode == 1 || aCoordCode == 2 || aCoordCode == 4;
  Tuples aCoords, aNormals;
  if (hasCoords && !decodeInto(JtDecode_VertexData::LoadCompressedCoords(theReader), aCoords))
    return false;
  if ((aBinding & 8) != 0 && !decodeInto(JtDecode_VertexData::LoadCompressedNormals(theReader), aNormals))
    return false;
  if (!hasCoords)
  {
    if ((aBinding & 8) != 0)
    {
      myNormals.Swap(aNormals);
      myIndices.Swap(anAttrs);
    }
    return checkIndices();
  }
  myCoords.Swap(aCoords);
  scaleCoords(theReader);
  if ((aBinding & 8) == 0)
  {
    myIndices.Swap(aCorners);
    return checkIndices();
  }
  // A vertex per pair of coordinate and attribute index, in corner order.
  for (int aCorner : aCorners)
    if (aCorner < 0 || aCorner >= myCoords.Count())
      return false;
  std::vector<std::map<int, int>> aMerged(static_cast<size_t>(myCoords.Count()));
  Tuples aVertexCoords, aVertexNormals;
  myIndices.Resize(aCorners.Count());
  for (int j = 0; j < aCorners.Count(); ++j)
  {
    std::map<int, int>& aMap = aMerged[static_cast<size_t>(aCorners[j])];
    const auto aFound = aMap.find(anAttrs[j]);
    if (aFound != aMap.end())
    {
      myIndices[j] = aFound->second;
      continue;
    }
    const int aNew = aVertexCoords.Count();
    aMap.emplace(anAttrs[j], aNew);
    myIndices[j] = aNew;
    aVertexCoords.Append(myCoords[aCorners[j]]);
    const int anAttr = anAttrs[j];
    aVertexNormals.Append(anAttr >= 0 && anAttr < aNormals.Count() ? aNormals[anAttr]
                                                                   : JtData_Tuple<float, 3>{{0.0f, 0.0f, 1.0f}});
  }
  myCoords.Swap(aVertexCoords);
  myNormals.Swap(aVertexNormals);
  return checkIndices();
}

bool JtElement_ShapeLOD_Vertex::readVertexBasedShapeCompressedRepData(JtData_Reader& theReader)
{
  unsigned char aBindings[3] = {0, 0, 0}, aQuantization[4] = {0, 0, 0, 0};
  JtData_Array<int, int> aStarts;
  if (!skipVersion(theReader) || !theReader.ReadBytes(aBindings, 3) || !theReader.ReadBytes(aQuantization, 4)
      || !readPacket(theReader, aStarts, JtDecode_Unpack_Stride1))
    return false;
  const unsigned char aNormalBinding = aBindings[0], aTextureBinding = aBindings[1], aColorBinding = aBindings[2];
  if (aQuantization[0] != 0)
  {
    JtData_Array<int, int> aMap;
    if (!decodeInto(JtDecode_VertexData::LoadQuantizedCoords(theReader), myCoords)
        || (aNormalBinding != 0 && !decodeInto(JtDecode_VertexData::LoadQuantizedNormals(theReader), myNormals))
        || !readPacket(theReader, aMap, JtDecode_Unpack_StripIdx) || !stripsToTriangles(aStarts, &aMap, myIndices))
      return false;
    scaleCoords(theReader);
    return checkIndices();
  }
  int anUncompressed = 0, aCompressed = 0;
  if (!theReader.ReadValue(anUncompressed) || !theReader.ReadValue(aCompressed))
    return false;
  const int aCount = aStarts.IsEmpty() ? 0 : aStarts.Last();
  const size_t aStride = (aTextureBinding == 1 ? 8 : 0) + (aColorBinding == 1 ? 12 : 0) + (aNormalBinding == 1 ? 12 : 0) + 12;
  if (aCount < 0)
    return false;
  std::unique_ptr<JtData_Inflate> anInflate;
  if (aCompressed > 0)
    anInflate.reset(new JtData_Inflate(theReader, aCompressed));
  JtData_Reader& aData = anInflate ? static_cast<JtData_Reader&>(*anInflate) : theReader;
  // Read as raw floats a chunk at a time: a vertex count larger than the
  // data fails at the data's end, not at allocation.
  JtData_Array<float, int> aFloats;
  const int aPerVertex = static_cast<int>(aStride / 4);
  if (int64_t(aCount) * aPerVertex > int64_t(INT32_MAX) || !aData.ReadArray(aFloats, aCount * aPerVertex))
    return false;
  myCoords.Resize(aCount);
  if (aNormalBinding != 0)
    myNormals.Resize(aCount);
  for (int v = 0; v < aCount; ++v)
  {
    const float* aVertex = aFloats.Data() + size_t(v) * size_t(aPerVertex) + (aStride - 12 - (aNormalBinding == 1 ? 12 : 0)) / 4;
    if (aNormalBinding == 1)
    {
      myNormals[v] = JtData_Tuple<float, 3>{{aVertex[0], aVertex[1], aVertex[2]}};
      aVertex += 3;
    }
    myCoords[v] = JtData_Tuple<float, 3>{{aVertex[0], aVertex[1], aVertex[2]}};
  }
  scaleCoords(theReader);
  return stripsToTriangles(aStarts, nullptr, myIndices) && checkIndices();
}

void JtElement_ShapeLOD_Vertex::scaleCoords(const JtData_Reader& theReader)
{
  const double aScale = theReader.Model().IsNull() ? 1.0 : theReader.Model()->LengthScale();
  if (std::abs(aScale - 1.0) <= 2.2250738585072014e-308)
    return;
  const float aFactor = static_cast<float>(aScale);
  for (JtData_Tuple<float, 3>& aPoint : myCoords)
    for (int k = 0; k < 3; ++k)
      aPoint[k] *= aFactor;
}

bool JtElement_ShapeLOD_Vertex::checkIndices() const
{
  const int aLimit = myCoords.IsEmpty() ? myNormals.Count() : myCoords.Count();
  if (myIndices.Count() % 3 != 0 || (!myNormals.IsEmpty() && !myCoords.IsEmpty() && myNormals.Count() != aLimit))
    return false;
  for (int anIndex : myIndices)
    if (anIndex < 0 || anIndex >= aLimit)
      return false;
  return true;
}

bool JtElement_ShapeLOD_TriStripSet::Read(JtData_Reader& theReader)
{
  return readVertexShapeLODData(theReader, true) && skipVersion(theReader)
         && (theReader.MajorVersion() > 8 || readVertexBasedShapeCompressedRepData(theReader));
}

bool JtElement_ShapeLOD_Vertex::Write(JtData_Writer& theWriter, ObjectIds&, bool)
{
  return writeVertexShapeLODData(theWriter);
}

bool JtElement_ShapeLOD_Vertex::writeVertexShapeLODData(JtData_Writer& theWriter)
{
  const unsigned char aZeros[8] = {};
  return theWriter.WriteFvdVersion(1) && (theWriter.MajorVersion() > 8 || theWriter.WriteBytes(aZeros, 8));
}

bool JtElement_ShapeLOD_Vertex::writeVertexBasedShapeCompressedRepData(JtData_Writer& theWriter)
{
  const unsigned char aHead[7] = {static_cast<unsigned char>(myNormals.IsEmpty() ? 0 : 1), 0, 0,
                                  theWriter.CoordBits(), 0, 0, 0};
  if (!theWriter.WriteFvdVersion(1) || !theWriter.WriteBytes(aHead, 7))
    return false;
  // Every triangle is a strip of its own.
  const int aTriangles = myIndices.Count() / 3;
  JtData_Array<int, int> aStarts(aTriangles + 1);
  for (int t = 0; t <= aTriangles; ++t)
    aStarts[t] = 3 * t;
  if (!JtDecode_Int32CDP::UnLoad1(theWriter, reinterpret_cast<const char*>(aStarts.Data()), aStarts.Count(), 255,
                                  JtEncode_Pack_Stride1))
    return false;
  if (theWriter.CoordBits() != 0)
  {
    return JtDecode_VertexData::UnLoadQuantizedCoords(theWriter, myCoords)
           && (myNormals.IsEmpty() || JtDecode_VertexData::UnLoadQuantizedNormals(theWriter, myNormals))
           && JtDecode_Int32CDP::UnLoad1(theWriter, reinterpret_cast<const char*>(myIndices.Data()),
                                         aTriangles * 3, 255, JtDecode_Pack_StripIdx);
  }
  const int aSize = (myNormals.IsEmpty() ? 12 : 24) * 3 * aTriangles;
  if (!theWriter.WriteValue(aSize) || !theWriter.WriteValue(-aSize))
    return false;
  for (int c = 0; c < aTriangles * 3; ++c)
  {
    const int anIndex = myIndices[c];
    if (anIndex < 0 || anIndex >= myCoords.Count() || (!myNormals.IsEmpty() && anIndex >= myNormals.Count()))
      return false;
    for (int k = 0; k < 3 && !myNormals.IsEmpty(); ++k)
      if (!theWriter.WriteValue(myNormals[anIndex][k]))
        return false;
    for (int k = 0; k < 3; ++k)
      if (!theWriter.WriteValue(myCoords[anIndex][k]))
        return false;
  }
  return true;
}

bool JtElement_ShapeLOD_TriStripSet::Write(JtData_Writer& theWriter, ObjectIds&, bool)
{
  return writeVertexShapeLODData(theWriter) && theWriter.WriteFvdVersion(1)
         && (theWriter.MajorVersion() > 8 || writeVertexBasedShapeCompressedRepData(theWriter));
}
