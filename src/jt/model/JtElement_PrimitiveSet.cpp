// The primitive-set shape element: its lossy quantized and lossless forms
// of JT 8, 9 and 10, and the lossless JT 8.1 form it writes.
#include "JtElement_Base.h"

#include "JtData_Inflate.h"
#include "JtDecode_CompressedParams.h"
#include "JtDecode_Int32CDP.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>

namespace
{
  //! Bytes of one lossless record: 4 skipped, 3 + 3 + 4 floats, a 12-byte
  //! colour and the kind.
  const int THE_LOSSLESS_SIZE = 60;
  //! Lossless records grow at most this many at a time when their bytes
  //! come from a decompressed stream whose size nothing bounds beforehand.
  const int THE_RECORD_STEP = 4096;

  template <int N>
  bool readFloats(JtData_Reader& theReader, JtData_Tuple<float, N>& theTuple)
  {
    for (int k = 0; k < N; ++k)
      if (!theReader.ReadValue(theTuple[k]))
        return false;
    return true;
  }

  template <int N>
  bool writeFloats(JtData_Writer& theWriter, const JtData_Tuple<float, N>& theTuple)
  {
    for (int k = 0; k < N; ++k)
      if (!theWriter.WriteValue(theTuple[k]))
        return false;
    return true;
  }

  //! An Int32 packet that may declare at most theLimit values.
  bool loadPacket(JtData_Reader& theReader, JtDecode_Data32& thePacket, int64_t theLimit)
  {
    thePacket.MajorVersion = theReader.MajorVersion();
    thePacket.ValueLimit = static_cast<int>(std::min<int64_t>(theLimit, JtDecode_Data32::THE_DEFAULT_VALUE_LIMIT));
    if (!JtDecode_Int32CDP::Load1(theReader, thePacket))
      return false;
    thePacket.MajorVersion = theReader.MajorVersion();
    return true;
  }

  //! One quantized parameter block: the range array and the packet of
  //! theCount records, decoded at once into theOutput.
  template <int N>
  bool readParams(JtData_Reader& theReader, int theCount, int theBits,
                  typename JtDecode_CompressedParams<N>::Records& theOutput)
  {
    JtDecode_CompressedParams<N> aParams;
    aParams.Count = theCount;
    aParams.Bits = theBits;
    if (!theReader.ReadSizeAndArray(aParams.Range) || !loadPacket(theReader, aParams.Packet, int64_t(theCount) * N))
      return false;
    typename JtDecode_CompressedParams<N>::DecodingFunctor aTask(aParams, theOutput);
    aTask();
    return aTask.IsDone();
  }
}

void JtElement_Shape_PrimitiveSet::scale(const JtData_Reader& theReader, int theIndex)
{
  const double aScale = theReader.Model().IsNull() ? 1.0 : theReader.Model()->LengthScale();
  if (std::abs(aScale - 1.0) <= 2.2250738585072014e-308)
    return;
  const float aFactor = static_cast<float>(aScale);
  for (int k = 0; k < 3; ++k)
  {
    myParams1[theIndex][k] *= aFactor;
    myParams2[theIndex][k] *= aFactor;
  }
  // A cylinder's third record holds its radii: lengths too.
  if (myTypes[theIndex] == 1)
    for (int k = 0; k < 4; ++k)
      myParams3[theIndex][k] *= aFactor;
}

bool JtElement_Shape_PrimitiveSet::Read(JtData_Reader& theReader)
{
  myTypes.Clear();
  myParams1.Clear();
  myParams2.Clear();
  myParams3.Clear();
  const int aMajor = theReader.MajorVersion();
  short aVersion = 0;
  int aDropped = 0, aColorBinding = 0, aBits = 0;
  if ((aMajor >= 9 && !theReader.ReadFvdVersion(aVersion)) || !theReader.ReadValue(aDropped)
      || !theReader.ReadValue(aColorBinding) || (aMajor >= 9 && !theReader.ReadValue(aDropped))
      || !theReader.ReadFvdVersion(aVersion) || !theReader.ReadValue(aBits))
    return false;
  const bool isRead = aBits == 0 ? readLosslessCompressedPrimitiveSetData(theReader, aColorBinding)
                                 : readLossyQuantizedPrimitiveSetData(theReader, aColorBinding, aBits);
  return isRead && (aMajor != 8 || aVersion != 2 || theReader.ReadValue(aDropped));
}

bool JtElement_Shape_PrimitiveSet::readLossyQuantizedPrimitiveSetData(JtData_Reader& theReader, int theColorBinding,
                                                                      int theBits)
{
  int aCount = 0;
  if (!theReader.ReadValue(aCount) || aCount < 0)
    return false;
  if (aCount <= 4)
  {
    // A few primitives are stored plainly.
    myTypes.Resize(aCount);
    myParams1.Resize(aCount);
    myParams2.Resize(aCount);
    myParams3.Resize(aCount);
    for (int i = 0; i < aCount; ++i)
    {
      JtData_Tuple<float, 3> aColor;
      if (!readFloats(theReader, myParams3[i]) || !readFloats(theReader, myParams1[i])
          || !readFloats(theReader, myParams2[i]) || (theColorBinding != 0 && !readFloats(theReader, aColor))
          || !theReader.ReadValue(myTypes[i]))
        return false;
      scale(theReader, i);
    }
    return true;
  }
  unsigned char aColorBits = 0;
  if (!theReader.ReadValue(aColorBits) || !readParams<3>(theReader, aCount, theBits, myParams1)
      || !readParams<4>(theReader, aCount, theBits, myParams3) || !readParams<3>(theReader, aCount, theBits, myParams2))
    return false;
  if (theColorBinding != 0)
  {
    JtData_Array<float, int> aRange;
    JtDecode_Data32 aColors;
    if (!theReader.ReadSizeAndArray(aRange) || !loadPacket(theReader, aColors, int64_t(aCount) * 3))
      return false;
  }
  JtDecode_Data32 aKinds;
  if (!loadPacket(theReader, aKinds, aCount))
    return false;
  JtDecode_Int32CDP::GetDecodingFunctor(myTypes, aKinds, JtDecode_Unpack_Lag1)->operator()();
  if (myTypes.Count() != aCount)
    return false;
  for (int i = 0; i < aCount; ++i)
    scale(theReader, i);
  return true;
}

bool JtElement_Shape_PrimitiveSet::readLosslessCompressedPrimitiveSetData(JtData_Reader& theReader, int)
{
  int anUncompressed = 0, aCompressed = 0;
  if (!theReader.ReadValue(anUncompressed) || !theReader.ReadValue(aCompressed))
    return false;
  const int aCount = std::max(anUncompressed / THE_LOSSLESS_SIZE, 0);
  if (aCount == 0)
    return true;
  const uint64_t aStart = theReader.GetPosition();
  std::unique_ptr<JtData_Inflate> anInflate;
  if (aCompressed > 0)
  {
    if (!theReader.CanHold(aCompressed, 1))
      return false;
    anInflate.reset(new JtData_Inflate(theReader, aCompressed));
    anInflate->SetOutputCap(uint64_t(aCount) * THE_LOSSLESS_SIZE);
  }
  else if (!theReader.CanHold(aCount, THE_LOSSLESS_SIZE))
    return false;
  JtData_Reader& aData = anInflate ? static_cast<JtData_Reader&>(*anInflate) : theReader;
  for (int i = 0; i < aCount; ++i)
  {
    if (i == myTypes.Count())
    {
      const int aSize = std::min(aCount, i + THE_RECORD_STEP);
      myTypes.Resize(aSize);
      myParams1.Resize(aSize);
      myParams2.Resize(aSize);
      myParams3.Resize(aSize);
    }
    unsigned char aSkipped[12];
    if (!aData.ReadBytes(aSkipped, 4) || !readFloats(aData, myParams1[i]) || !readFloats(aData, myParams2[i])
        || !readFloats(aData, myParams3[i]) || !aData.ReadBytes(aSkipped, 12) || !aData.ReadValue(myTypes[i]))
      return false;
    scale(theReader, i);
  }
  if (!anInflate)
    return true;
  // What follows starts after the whole compressed block.
  anInflate.reset();
  const uint64_t anEnd = aStart + uint64_t(aCompressed), aPosition = theReader.GetPosition();
  return aPosition <= anEnd && theReader.SkipBytes(static_cast<size_t>(anEnd - aPosition));
}

bool JtElement_Shape_PrimitiveSet::Write(JtData_Writer& theWriter, ObjectIds&, bool)
{
  const bool isLate = theWriter.MajorVersion() >= 9;
  return (!isLate || theWriter.WriteFvdVersion(1)) && theWriter.WriteValue(0) && theWriter.WriteValue(0)
         && (!isLate || theWriter.WriteValue(0)) && theWriter.WriteFvdVersion(0) && theWriter.WriteValue(0)
         && writeLosslessCompressedPrimitiveSetData(theWriter);
}

bool JtElement_Shape_PrimitiveSet::writeLosslessCompressedPrimitiveSetData(JtData_Writer& theWriter)
{
  const int aCount = myTypes.Count();
  if (myParams1.Count() != aCount || myParams2.Count() != aCount || myParams3.Count() != aCount
      || int64_t(aCount) * THE_LOSSLESS_SIZE > INT32_MAX)
    return false;
  // Stored as they stand: the compressed size is the negated plain size.
  const int aSize = THE_LOSSLESS_SIZE * aCount;
  if (!theWriter.WriteValue(aSize) || !theWriter.WriteValue(-aSize))
    return false;
  const unsigned char aZeros[12] = {};
  for (int i = 0; i < aCount; ++i)
    if (!theWriter.WriteBytes(aZeros, 4) || !writeFloats(theWriter, myParams1[i]) || !writeFloats(theWriter, myParams2[i])
        || !writeFloats(theWriter, myParams3[i]) || !theWriter.WriteBytes(aZeros, 12) || !theWriter.WriteValue(myTypes[i]))
      return false;
  return true;
}

void JtElement_Shape_PrimitiveSet::Dump(std::ostream& theStream) const
{
  theStream << "JtElement_Shape_PrimitiveSet ";
  JtData_Object::Dump(theStream);
}
