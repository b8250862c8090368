// Vertex coordinate and normal codings: the loaders of the JT 8 and JT 9/10
// array forms, the JT 8 writers and the quantized, float-bit and
// exponent-mantissa decodings (Deering normals have their own file).
#include "JtDecode_VertexData.h"

#include "JtDecode_VertexData_Deering.h"

#include <Standard_ProgramError.hxx>

#include <cfloat>
#include <cmath>
#include <cstring>

namespace
{
  //! Loads theCodec's packets and the trailing hash of the JT 9/10 forms;
  //! an empty handle when anything fails.
  JtDecode_VertexDataHandle finishLoad(JtDecode_VertexData* theCodec, JtData_Reader& theReader,
                                       JtDecode_VertexData::PacketReader theRead, int theCount, int theValueLimit,
                                       bool theHasHash)
  {
    JtDecode_VertexDataHandle aCodec(theCodec);
    if (!aCodec->load(theReader, theRead, theCount, theValueLimit))
      return JtDecode_VertexDataHandle();
    unsigned int aHash = 0;
    if (theHasHash && !theReader.ReadValue(aHash))
      return JtDecode_VertexDataHandle();
    return aCodec;
  }

  //! Count and component count of the JT 9/10 forms; only three components
  //! are decoded, so any other stored count is refused.
  bool readCountAndComps(JtData_Reader& theReader, int& theCount)
  {
    unsigned char aComps = 0;
    return theReader.ReadValue(theCount) && theCount >= 0 && theReader.ReadValue(aComps) && aComps == 3;
  }

  float floatOfBits(uint32_t theBits)
  {
    float aValue = 0.0f;
    std::memcpy(&aValue, &theBits, sizeof(float));
    return aValue;
  }

  //! The three decoded packets of a component coding.
  const int THE_COMPS = 3;
}

void JtDecode_UniformQuantizer::Dequantize(int theComp, const JtData_Array<unsigned int, int>& theCodes, float theMin,
                                           float theMax, unsigned char theBits)
{
  // Code 0 stands for the minimum and the largest code for the maximum, as
  // Quantize makes them: files of other writers put their boxes there.
  const double aRange = double(theMax) - double(theMin);
  const double aCodes = theBits <= 31 ? double(uint64_t(1) << theBits) - 1.0 : 4294967295.0;
  const double aStep = aCodes > 0.0 ? aRange / aCodes : 0.0;
  const int aCount = std::min(theCodes.Count(), myTuples.Count());
  for (int j = 0; j < aCount; ++j)
    myTuples[j][theComp] = static_cast<float>(double(theCodes[j]) * aStep + double(theMin));
}

void JtDecode_UniformQuantizer::Quantize(int theComp, JtData_Array<unsigned int, int>& theCodes, float& theMin,
                                         float& theMax, unsigned char theBits) const
{
  theMin = FLT_MAX;
  theMax = -FLT_MAX;
  for (const JtData_Tuple<float, 3>& aTuple : myTuples)
  {
    theMin = std::min(theMin, aTuple[theComp]);
    theMax = std::max(theMax, aTuple[theComp]);
  }
  const double aRange = double(theMax) - double(theMin);
  const double aStep = theBits <= 31 ? aRange / double((uint64_t(1) << theBits) - 1) : aRange / 4294967295.0;
  theCodes.Resize(myTuples.Count());
  for (int j = 0; j < myTuples.Count(); ++j)
  {
    const double aCode = aStep > 0.0 ? (double(myTuples[j][theComp]) - double(theMin)) / aStep + 0.5 : 0.0;
    theCodes[j] = aCode >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<unsigned int>(aCode);
  }
}

JtDecode_VertexData::JtDecode_VertexData(int thePacketCount, JtDecode_Predictor thePredictor)
: myPackets(thePacketCount),
  myStreams(thePacketCount),
  myPredictor(thePredictor)
{
}

bool JtDecode_VertexData::load(JtData_Reader& theReader, PacketReader theRead, int theCount, int theValueLimit)
{
  if (theCount < 0 || theCount > theValueLimit)
    return false;
  for (JtDecode_Data32& aPacket : myPackets)
  {
    aPacket.ValueLimit = theValueLimit;
    if (!theRead(theReader, aPacket) || aPacket.ValueCount != theCount)
      return false;
    aPacket.MajorVersion = theReader.MajorVersion();
  }
  return true;
}

bool JtDecode_VertexData::unload(JtData_Writer& theWriter, int theCount)
{
  for (const JtData_Array<unsigned int, int>& aStream : myStreams)
  {
    if (aStream.Count() != theCount
        || !JtDecode_Int32CDP::UnLoad1(theWriter, reinterpret_cast<const char*>(aStream.Data()), theCount, 255,
                                       myPredictor))
      return false;
  }
  return true;
}

void JtDecode_VertexData::Decode(JtDecode_Tuples& theTuples)
{
  theTuples.Clear();
  theTuples.Resize(ValueCount());
  for (JtData_Tuple<float, 3>& aTuple : theTuples)
    aTuple[0] = aTuple[1] = aTuple[2] = 0.0f;
  decode(theTuples);
  myPackets.Clear();
}

void JtDecode_VertexData::decodePacket(int theIndex, JtData_Array<unsigned int, int>& theValues) const
{
  if (theIndex < myPackets.Count())
    JtDecode_Int32CDP::DecodeValues(theValues, myPackets[theIndex], myPredictor);
}

JtDecode_VertexDataHandle JtDecode_VertexData::LoadQuantizedCoords(JtData_Reader& theReader, int theValueLimit)
{
  JtDecode_VertexData_Quantized::PointQuantizerData aData;
  int aCount = 0;
  if (!aData.Read(theReader) || !theReader.ReadValue(aCount))
    return JtDecode_VertexDataHandle();
  return finishLoad(new JtDecode_VertexData_Quantized(THE_COMPS, JtDecode_Unpack_Lag1, aData), theReader,
                    JtDecode_Int32CDP::Load1, aCount, theValueLimit, false);
}

JtDecode_VertexDataHandle JtDecode_VertexData::LoadQuantizedNormals(JtData_Reader& theReader, int theValueLimit)
{
  unsigned char aBits = 0;
  int aCount = 0;
  if (!theReader.ReadValue(aBits) || aBits > JtDecode_VertexData_Deering::THE_MAX_BITS || !theReader.ReadValue(aCount))
    return JtDecode_VertexDataHandle();
  return finishLoad(new JtDecode_VertexData_Deering(4, JtDecode_Unpack_Lag1, aBits), theReader,
                    JtDecode_Int32CDP::Load1, aCount, theValueLimit, false);
}

JtDecode_VertexDataHandle JtDecode_VertexData::LoadCompressedCoords(JtData_Reader& theReader, int theValueLimit)
{
  int aCount = 0;
  JtDecode_VertexData_Quantized::PointQuantizerData aData;
  if (!readCountAndComps(theReader, aCount) || !aData.Read(theReader))
    return JtDecode_VertexDataHandle();
  JtDecode_VertexData* aCodec = nullptr;
  if (aData.Comps[0].NumberOfBits != 0)
    aCodec = new JtDecode_VertexData_Quantized(THE_COMPS, JtDecode_Unpack_Lag1, aData);
  else if (theReader.MajorVersion() <= 9)
    aCodec = new JtDecode_VertexData_ExpMant(THE_COMPS, JtDecode_Unpack_Lag1);
  else
    aCodec = new JtDecode_VertexData_Binary(THE_COMPS, JtDecode_Unpack_Lag1);
  return finishLoad(aCodec, theReader, JtDecode_Int32CDP::Load2, aCount, theValueLimit, true);
}

JtDecode_VertexDataHandle JtDecode_VertexData::LoadCompressedNormals(JtData_Reader& theReader, int theValueLimit)
{
  int aCount = 0;
  unsigned char aBits = 0;
  if (!readCountAndComps(theReader, aCount) || !theReader.ReadValue(aBits)
      || aBits > JtDecode_VertexData_Deering::THE_MAX_BITS)
    return JtDecode_VertexDataHandle();
  const bool isJt9 = theReader.MajorVersion() <= 9;
  JtDecode_VertexData* aCodec = nullptr;
  if (aBits != 0)
    aCodec = isJt9 ? static_cast<JtDecode_VertexData*>(new JtDecode_VertexData_Deering(4, JtDecode_NullPredictor, aBits))
                   : new JtDecode_VertexData_Deering2(1, JtDecode_NullPredictor, aBits);
  else if (isJt9)
    aCodec = new JtDecode_VertexData_ExpMant(THE_COMPS, JtDecode_NullPredictor);
  else
    aCodec = new JtDecode_VertexData_Binary(THE_COMPS, JtDecode_NullPredictor);
  return finishLoad(aCodec, theReader, JtDecode_Int32CDP::Load2, aCount, theValueLimit, true);
}

bool JtDecode_VertexData::UnLoadQuantizedCoords(JtData_Writer& theWriter, JtDecode_Tuples& thePoints)
{
  const uint64_t aStart = theWriter.GetPosition();
  JtDecode_VertexData_Quantized::PointQuantizerData aData;
  if (!aData.Write(theWriter) || !theWriter.WriteValue(thePoints.Count()))
    return false;
  for (JtDecode_VertexData_Quantized::UniformQuantizerData& aComp : aData.Comps)
    aComp.NumberOfBits = theWriter.CoordBits();
  JtDecode_VertexData_Quantized aCodec(THE_COMPS, JtDecode_Pack_Lag1, aData);
  aCodec.encode(thePoints);
  if (!aCodec.unload(theWriter, thePoints.Count()))
    return false;
  const uint64_t anEnd = theWriter.GetPosition();
  return theWriter.SetPosition(aStart) && aCodec.Quantizer().Write(theWriter)
         && theWriter.SetPosition(anEnd);
}

bool JtDecode_VertexData::UnLoadQuantizedNormals(JtData_Writer& theWriter, JtDecode_Tuples& theNormals)
{
  const unsigned char aBits = theWriter.NormalBits();
  if (aBits > JtDecode_VertexData_Deering::THE_MAX_BITS || !theWriter.WriteValue(aBits)
      || !theWriter.WriteValue(theNormals.Count()))
    return false;
  JtDecode_VertexData_Deering aCodec(4, JtDecode_Pack_Lag1, aBits);
  aCodec.encode(theNormals);
  return aCodec.unload(theWriter, theNormals.Count());
}

bool JtDecode_VertexData_Quantized::UniformQuantizerData::Read(JtData_Reader& theReader)
{
  return theReader.ReadValue(Min) && theReader.ReadValue(Max) && theReader.ReadValue(NumberOfBits);
}

bool JtDecode_VertexData_Quantized::UniformQuantizerData::Write(JtData_Writer& theWriter) const
{
  return theWriter.WriteValue(Min) && theWriter.WriteValue(Max) && theWriter.WriteValue(NumberOfBits);
}

bool JtDecode_VertexData_Quantized::PointQuantizerData::Read(JtData_Reader& theReader)
{
  return Comps[0].Read(theReader) && Comps[1].Read(theReader) && Comps[2].Read(theReader);
}

bool JtDecode_VertexData_Quantized::PointQuantizerData::Write(JtData_Writer& theWriter) const
{
  return Comps[0].Write(theWriter) && Comps[1].Write(theWriter) && Comps[2].Write(theWriter);
}

void JtDecode_VertexData_Quantized::decode(JtDecode_Tuples& theTuples)
{
  JtDecode_UniformQuantizer aQuantizer(theTuples);
  JtData_Array<unsigned int, int> aCodes;
  for (int i = 0; i < THE_COMPS; ++i)
  {
    decodePacket(i, aCodes);
    const UniformQuantizerData& aComp = myQuantizer.Comps[i];
    aQuantizer.Dequantize(i, aCodes, aComp.Min, aComp.Max, aComp.NumberOfBits);
  }
}

void JtDecode_VertexData_Quantized::encode(const JtDecode_Tuples& theTuples)
{
  JtDecode_UniformQuantizer aQuantizer(const_cast<JtDecode_Tuples&>(theTuples));
  for (int i = 0; i < THE_COMPS && i < myStreams.Count(); ++i)
  {
    UniformQuantizerData& aComp = myQuantizer.Comps[i];
    aQuantizer.Quantize(i, myStreams[i], aComp.Min, aComp.Max, aComp.NumberOfBits);
  }
}

void JtDecode_VertexData_Binary::decode(JtDecode_Tuples& theTuples)
{
  JtData_Array<unsigned int, int> aCodes;
  for (int i = 0; i < THE_COMPS; ++i)
  {
    decodePacket(i, aCodes);
    const int aCount = std::min(aCodes.Count(), theTuples.Count());
    for (int j = 0; j < aCount; ++j)
      theTuples[j][i] = floatOfBits(aCodes[j]);
  }
}

void JtDecode_VertexData_Binary::encode(const JtDecode_Tuples&)
{
  throw Standard_ProgramError("JtDecode_VertexData_Binary::encode Not implemented");
}

void JtDecode_VertexData_ExpMant::decode(JtDecode_Tuples& theTuples)
{
  JtData_Array<unsigned int, int> anExps, aMants;
  for (int i = 0; i < THE_COMPS; ++i)
  {
    decodePacket(2 * i, anExps);
    decodePacket(2 * i + 1, aMants);
    const int aCount = std::min({anExps.Count(), aMants.Count(), theTuples.Count()});
    for (int j = 0; j < aCount; ++j)
      theTuples[j][i] = floatOfBits((anExps[j] << 23) | aMants[j]);
  }
}

void JtDecode_VertexData_ExpMant::encode(const JtDecode_Tuples&)
{
  throw Standard_ProgramError("JtDecode_VertexData_ExpMant::encode Not implemented");
}
