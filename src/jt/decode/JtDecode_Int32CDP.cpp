#include "JtDecode_Int32CDP.h"

#include <cstring>
#include <limits>

namespace
{
  bool load1(JtData_Reader& theReader, JtDecode_Data32& thePacket, int theDepth);
  bool load2(JtData_Reader& theReader, JtDecode_Data32& thePacket, int theDepth);

  bool isCountValid(int theCount, const JtDecode_Data32& thePacket)
  {
    return theCount >= 0 && theCount <= thePacket.ValueLimit;
  }

  //! A fresh record for a packet nested in theOuter.
  JtDecode_Data32 nestedRecord(const JtDecode_Data32& theOuter, int theMajorVersion)
  {
    JtDecode_Data32 aNested;
    aNested.MajorVersion = theMajorVersion;
    aNested.ValueLimit = theOuter.ValueLimit;
    return aNested;
  }

  void decodeNested(const JtDecode_Data32& theNested, JtData_Array<unsigned int, int>& theOut)
  {
    JtDecode_Int32CDP::Decoder(theNested.MajorVersion, theNested.Codec)(theOut, theNested);
  }

  //! Reads the code text: theLength bits in (theLength + 31) / 32 words.
  bool readCodeText(JtData_Reader& theReader, JtDecode_Data32& thePacket, int64_t theWords, bool theAsStored)
  {
    if (theWords < 0 || theWords > std::numeric_limits<int>::max())
      return false;
    return theReader.ReadArray(thePacket.CodeText, static_cast<int>(theWords), theAsStored);
  }

  bool readContexts(JtData_Reader& theReader, JtDecode_Data32& thePacket)
  {
    unsigned char aCount = 0;
    if (!theReader.ReadValue(aCount) || aCount == 0)
      return false;
    thePacket.Contexts.Resize(aCount);
    JtDecode_BitReader::Raw aBits(theReader);
    if (!thePacket.Contexts[0].ReadFirst(aBits))
      return false;
    for (int i = 1; i < aCount; ++i)
    {
      if (!thePacket.Contexts[i].ReadNext(aBits, thePacket.Contexts[0]))
        return false;
    }
    return true;
  }

  bool load1(JtData_Reader& theReader, JtDecode_Data32& thePacket, int theDepth)
  {
    const int aMajor = theReader.MajorVersion();
    if (aMajor > 9)
      return load2(theReader, thePacket, theDepth);
    if (theDepth > JtDecode_Int32CDP::THE_MAX_DEPTH || !theReader.ReadValue(thePacket.Codec))
      return false;
    if (thePacket.Codec == 0)
    {
      int aCount = 0;
      if (!theReader.ReadValue(aCount) || aCount > thePacket.ValueLimit)
        return false;
      const bool isRead = aCount < 1 ? (thePacket.CodeText.Clear(), true)
                                     : theReader.ReadArray(thePacket.CodeText, aCount);
      thePacket.ValueCount = thePacket.CodeText.Count();
      return isRead;
    }
    thePacket.Swap = theReader.NeedsSwap();
    if (thePacket.Codec >= 2)
    {
      int anOobCount = 0;
      if (!readContexts(theReader, thePacket) || !theReader.ReadValue(anOobCount))
        return false;
      if (anOobCount > 0)
      {
        JtDecode_Data32 aNested = nestedRecord(thePacket, aMajor);
        if (!load1(theReader, aNested, theDepth + 1))
          return false;
        decodeNested(aNested, thePacket.OutOfBand);
      }
    }
    int aLength = 0, aWords = 0, aSymbols = 0;
    if (!theReader.ReadValue(aLength) || !theReader.ReadValue(thePacket.ValueCount)
        || !isCountValid(thePacket.ValueCount, thePacket))
      return false;
    if (thePacket.Contexts.Count() > 1 && !theReader.ReadValue(aSymbols))
      return false;
    if (!theReader.ReadValue(aWords) || aWords < 0)
      return false;
    thePacket.CodeTextLength = aLength;
    return readCodeText(theReader, thePacket, aWords, true);
  }

  bool loadChopper(JtData_Reader& theReader, JtDecode_Data32& thePacket, int theCount, int theDepth)
  {
    unsigned char aChop = 0;
    if (!theReader.ReadValue(aChop))
      return false;
    if (aChop == 0)
      return load2(theReader, thePacket, theDepth + 1);
    int aBias = 0;
    unsigned char aSpan = 0;
    if (!theReader.ReadValue(aBias) || !theReader.ReadValue(aSpan))
      return false;
    JtDecode_Data32 aHigh = nestedRecord(thePacket, thePacket.MajorVersion);
    JtDecode_Data32 aLow = nestedRecord(thePacket, thePacket.MajorVersion);
    if (!load2(theReader, aHigh, theDepth + 1) || !load2(theReader, aLow, theDepth + 1)
        || aHigh.ValueCount != theCount || aLow.ValueCount != theCount)
      return false;
    thePacket.Codec = 4;
    thePacket.ValueCount = theCount;
    thePacket.ChopBits = aChop;
    thePacket.ValueBias = aBias;
    thePacket.SpanBits = aSpan;
    decodeNested(aHigh, thePacket.ChoppedHigh);
    decodeNested(aLow, thePacket.ChoppedLow);
    return true;
  }

  bool loadMoveToFront(JtData_Reader& theReader, JtDecode_Data32& thePacket, int theDepth)
  {
    JtDecode_Data32 aNew = nestedRecord(thePacket, thePacket.MajorVersion);
    JtDecode_Data32 anIndices = nestedRecord(thePacket, thePacket.MajorVersion);
    if (!load2(theReader, aNew, theDepth + 1) || !load2(theReader, anIndices, theDepth + 1))
      return false;
    thePacket.Codec = 5;
    thePacket.ValueCount = anIndices.ValueCount;
    decodeNested(aNew, thePacket.NewValues);
    decodeNested(anIndices, thePacket.WindowIndices);
    return true;
  }

  bool load2(JtData_Reader& theReader, JtDecode_Data32& thePacket, int theDepth)
  {
    const int aMajor = theReader.MajorVersion();
    thePacket.MajorVersion = aMajor;
    int aCount = 0;
    if (theDepth > JtDecode_Int32CDP::THE_MAX_DEPTH || !theReader.ReadValue(aCount) || !isCountValid(aCount, thePacket))
      return false;
    if (aCount == 0)
    {
      thePacket.Codec = 0;
      thePacket.ValueCount = 0;
      thePacket.CodeText.Clear();
      return true;
    }
    if (!theReader.ReadValue(thePacket.Codec))
      return false;
    if (thePacket.Codec == 4)
      return loadChopper(theReader, thePacket, aCount, theDepth);
    if (thePacket.Codec == 5 && aMajor > 9)
      return loadMoveToFront(theReader, thePacket, theDepth);
    int aLength = 0;
    if (!theReader.ReadValue(aLength) || aLength <= 0)
      return false;
    thePacket.ValueCount = aCount;
    thePacket.CodeTextLength = aLength;
    const int64_t aWords = (int64_t(aLength) + 31) / 32;
    if (thePacket.Codec == 0)
      return readCodeText(theReader, thePacket, aWords, false);
    thePacket.Swap = theReader.NeedsSwap();
    if (!readCodeText(theReader, thePacket, aWords, true))
      return false;
    if (thePacket.Codec != 3)
      return true;
    thePacket.Contexts.Resize(1);
    {
      JtDecode_BitReader::Raw aBits(theReader);
      const bool isRead = aMajor <= 9 ? thePacket.Contexts[0].ReadMk2(aBits) : thePacket.Contexts[0].Read(aBits);
      if (!isRead)
        return false;
    }
    if (aMajor <= 9 || thePacket.Contexts[0].HasEscapeSymbol())
    {
      JtDecode_Data32 aNested = nestedRecord(thePacket, aMajor);
      if (!load2(theReader, aNested, theDepth + 1))
        return false;
      decodeNested(aNested, thePacket.OutOfBand);
    }
    return true;
  }
}

bool JtDecode_Int32CDP::Load1(JtData_Reader& theReader, JtDecode_Data32& thePacket)
{
  return load1(theReader, thePacket, 0);
}

bool JtDecode_Int32CDP::Load2(JtData_Reader& theReader, JtDecode_Data32& thePacket)
{
  return load2(theReader, thePacket, 0);
}

bool JtDecode_Int32CDP::UnLoad1(JtData_Writer& theWriter, const char* theValues, int theCount,
                                unsigned char theExcludedCodec, JtDecode_Predictor thePack)
{
  if (theWriter.MajorVersion() > 9 || theCount < 0 || (theCount > 0 && theValues == nullptr))
    return false;
  const JtDecode_Predictor aPack = thePack != nullptr ? thePack : JtDecode_NullPredictor;
  JtData_Array<unsigned int, int> aValues(theCount);
  if (theCount > 0)
  {
    // The caller's bytes need not be aligned for 32-bit access.
    JtData_Array<unsigned int, int> aSource(theCount);
    std::memcpy(aSource.Data(), theValues, sizeof(uint32_t) * static_cast<size_t>(theCount));
    aPack(aValues.Data(), theCount, aSource.Data());
  }
  JtDecode_Data32 aPacket;
  aPacket.MajorVersion = 8;
  aPacket.ValueCount = theCount;
  aPacket.Predictor = aPack;
  aPacket.ExcludedCodec = theExcludedCodec;
  JtDecode_Int32CDP_EncodingFactory::Encode(aPacket, aValues);

  if (!theWriter.WriteValue(aPacket.Codec))
    return false;
  if (aPacket.Codec >= 2)
  {
    const unsigned char aTables = static_cast<unsigned char>(aPacket.Contexts.Count());
    if (!theWriter.WriteValue(aTables) || aTables == 0 || !aPacket.Contexts[0].WriteFirst(theWriter))
      return false;
    for (int i = 1; i < aTables; ++i)
    {
      if (!aPacket.Contexts[i].WriteNext(theWriter))
        return false;
    }
    const int anOob = aPacket.OutOfBand.Count();
    if (!theWriter.WriteValue(anOob))
      return false;
    if (anOob > 0
        && !UnLoad1(theWriter, reinterpret_cast<const char*>(aPacket.OutOfBand.Data()), anOob, theExcludedCodec,
                    JtDecode_NullPredictor))
      return false;
  }
  if (aPacket.Codec >= 1)
  {
    if (!theWriter.WriteValue(aPacket.CodeTextLength) || !theWriter.WriteValue(theCount))
      return false;
    if (aPacket.Contexts.Count() >= 2
        && !theWriter.WriteValue(aPacket.Contexts[0].SymbolCount() + aPacket.OutOfBand.Count()))
      return false;
  }
  const int aWords = static_cast<int>((int64_t(aPacket.CodeTextLength) + 31) / 32);
  if (!theWriter.WriteValue(aWords))
    return false;
  for (int i = 0; i < aWords && i < aPacket.CodeText.Count(); ++i)
  {
    if (!theWriter.WriteValue(aPacket.CodeText[i]))
      return false;
  }
  return true;
}

JtDecode_DecodeFunction JtDecode_Int32CDP::Decoder(int theMajorVersion, unsigned char theCodec)
{
  static const JtDecode_DecodeFunction THE_TABLE[3][6] = {
    {JtDecode_Int32CDP_Null::Decode, JtDecode_Int32CDP_Bitlength::Decode, JtDecode_Int32CDP_Huffman::Decode,
     JtDecode_Int32CDP_Arithmetic::Decode, JtDecode_Int32CDP_Null::Decode, JtDecode_Int32CDP_Null::Decode},
    {JtDecode_Int32CDP_Null::Decode, JtDecode_Int32CDP_Bitlength2::Decode, JtDecode_Int32CDP_Null::Decode,
     JtDecode_Int32CDP_Arithmetic::Decode, JtDecode_Int32CDP_Chopper::Decode, JtDecode_Int32CDP_Null::Decode},
    {JtDecode_Int32CDP_Null::Decode, JtDecode_Int32CDP_Bitlength3::Decode, JtDecode_Int32CDP_Null::Decode,
     JtDecode_Int32CDP_Arithmetic::Decode, JtDecode_Int32CDP_Chopper::Decode,
     JtDecode_Int32CDP_MoveToFront::Decode}};
  if (theMajorVersion < 8 || theMajorVersion > 10 || theCodec > 5)
    return JtDecode_Int32CDP_Null::Decode;
  return THE_TABLE[theMajorVersion - 8][theCodec];
}

JtDecode_EncodeFunction JtDecode_Int32CDP::Encoder(int theMajorVersion, unsigned char theCodec)
{
  if (theMajorVersion != 8)
    return JtDecode_Int32CDP_Null::Encode;
  switch (theCodec)
  {
    case 1:
      return JtDecode_Int32CDP_Bitlength::Encode;
    case 2:
      return JtDecode_Int32CDP_Huffman::Encode;
    case 3:
      return JtDecode_Int32CDP_Arithmetic::Encode;
    default:
      return JtDecode_Int32CDP_Null::Encode;
  }
}

void JtDecode_Int32CDP::DecodeValues(JtData_Array<unsigned int, int>& theValues, const JtDecode_Data32& thePacket,
                                     JtDecode_Predictor thePredictor)
{
  Decoder(thePacket.MajorVersion, thePacket.Codec)(theValues, thePacket);
  if (thePredictor != nullptr && theValues.Count() > 0)
    thePredictor(theValues.Data(), theValues.Count(), theValues.Data());
}
