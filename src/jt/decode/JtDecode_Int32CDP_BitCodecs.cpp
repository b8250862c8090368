// The codecs that need no probability tables: Null, the bit-length codecs
// of JT 8, 9 and 10, Chopper and Move-to-front.
#include "JtDecode_Int32CDP.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

namespace
{
  //! Output sized once to the packet's count; decoders that stop early on
  //! corrupt data leave the rest 0.
  void sizeOutput(JtData_Array<unsigned int, int>& theOut, const JtDecode_Data32& thePacket)
  {
    theOut.Clear();
    theOut.Resize(thePacket.ValueCount);
  }

  //! Fills theOut[theFrom, theFrom + theCount) with theValue.
  void fill(JtData_Array<unsigned int, int>& theOut, int theFrom, int theCount, uint32_t theValue)
  {
    unsigned int* aData = theOut.Data() + theFrom;
    for (int i = 0; i < theCount; ++i)
      aData[i] = theValue;
  }

  //! Runs of the variable-width modes: a width change (repeated while the
  //! change field holds its lowest or highest number), a run length, then
  //! run values of bias plus a signed field of the running width. Ends at
  //! the count, on a width leaving 0..32, or when the code text runs out.
  void decodeRuns(JtDecode_BitReader::U32& theBits, JtData_Array<unsigned int, int>& theOut, uint32_t theBias,
                  int theChangeBits, int theRunBits)
  {
    if (theChangeBits <= 0 || theRunBits <= 0)
      return;
    const int32_t aLowest = -(1 << (theChangeBits - 1));
    const int32_t aHighest = (1 << (theChangeBits - 1)) - 1;
    const int aCount = theOut.Count();
    int aWidth = 0;
    for (int aDone = 0; aDone < aCount;)
    {
      int32_t aChange = 0;
      do
      {
        if (theBits.AtEnd())
          return;
        aChange = theBits.ReadSigned(theChangeBits);
        aWidth += aChange;
        if (aWidth < 0 || aWidth > 32)
          return;
      } while (aChange == aLowest || aChange == aHighest);
      const int aRun = std::min(static_cast<int>(theBits.ReadBits(theRunBits)), aCount - aDone);
      if (aWidth == 0)
        fill(theOut, aDone, aRun, theBias);
      else
      {
        for (int i = 0; i < aRun; ++i)
          theOut[aDone + i] = theBias + static_cast<uint32_t>(theBits.ReadSigned(aWidth));
      }
      aDone += aRun;
    }
  }

  //! Fixed-width mode: theMin plus an unsigned field of theWidth per value.
  void decodeFixed(JtDecode_BitReader::U32& theBits, JtData_Array<unsigned int, int>& theOut, uint32_t theMin,
                   int theWidth)
  {
    if (theWidth == 0)
    {
      fill(theOut, 0, theOut.Count(), theMin);
      return;
    }
    for (int i = 0; i < theOut.Count(); ++i)
      theOut[i] = theMin + theBits.ReadBits(theWidth);
  }

  //! A nibble number: 4-bit groups, lowest first, each followed by a
  //! continuation bit; sign-extended from the last nibble's top bit.
  bool readNibbleNumber(JtDecode_BitReader::U32& theBits, uint32_t& theValue)
  {
    theValue = 0;
    for (int aGroup = 0; aGroup < 8; ++aGroup)
    {
      theValue |= theBits.ReadBits(4) << (4 * aGroup);
      if (theBits.ReadBits(1) == 0)
      {
        const int aTop = 4 * (aGroup + 1);
        if (aTop < 32 && (theValue >> (aTop - 1)) & 1u)
          theValue |= ~0u << aTop;
        return true;
      }
    }
    return false; // more than 32 bits: corrupt
  }
}

void JtDecode_Int32CDP_Null::Decode(JtData_Array<unsigned int, int>& theOut, const JtDecode_Data32& thePacket)
{
  theOut = thePacket.CodeText;
}

void JtDecode_Int32CDP_Null::Encode(JtDecode_Data32& thePacket, const JtData_Array<unsigned int, int>& theValues)
{
  thePacket.CodeText = theValues;
  thePacket.ValueCount = theValues.Count();
  thePacket.CodeTextLength = static_cast<int>(std::min<int64_t>(int64_t(32) * theValues.Count(), INT32_MAX));
}

void JtDecode_Int32CDP_Bitlength::Decode(JtData_Array<unsigned int, int>& theOut, const JtDecode_Data32& thePacket)
{
  sizeOutput(theOut, thePacket);
  JtDecode_BitReader::U32 aBits(thePacket.Swap);
  aBits.Load(thePacket.CodeText);
  int aWidth = 0;
  for (int i = 0; i < theOut.Count(); ++i)
  {
    if (aBits.ReadBits(1) != 0)
    {
      const uint32_t aDir = aBits.ReadBits(1);
      uint32_t aBit = 0;
      do
      {
        aBit = aBits.ReadBits(1);
        aWidth += aDir != 0 ? 2 : -2;
        if (aWidth < 0 || aWidth > 32)
          return;
      } while (aBit == aDir);
    }
    theOut[i] = static_cast<uint32_t>(aBits.ReadSigned(aWidth));
  }
}

void JtDecode_Int32CDP_Bitlength::Encode(JtDecode_Data32& thePacket, const JtData_Array<unsigned int, int>& theValues)
{
  thePacket.CodeText.Clear();
  JtDecode_BitData32 aBits(thePacket.CodeText, false);
  int aWidth = 0;
  for (const unsigned int aValue : theValues)
  {
    const int32_t aSigned = static_cast<int32_t>(aValue);
    int aNew = 32;
    if (aSigned == 0)
      aNew = 0;
    else if (aSigned > 0)
      aNew = (JtDecode_SignificantBits(aValue) + 2) & ~1;
    if (aNew == aWidth)
      aBits.WriteBits(0, 1);
    else
    {
      const unsigned int aDir = aNew > aWidth ? 1u : 0u;
      aBits.WriteBits(1, 1);
      for (int k = std::abs(aNew - aWidth) / 2; k > 0; --k)
        aBits.WriteBits(aDir, 1);
      aBits.WriteBits(1u - aDir, 1);
      aWidth = aNew;
    }
    aBits.WriteBits(aWidth == 32 ? aValue : (aValue & ((1u << aWidth) - 1u)), static_cast<unsigned int>(aWidth));
  }
  const int64_t aTotal = aBits.Close();
  thePacket.ValueCount = theValues.Count();
  thePacket.CodeTextLength = static_cast<int>(std::min<int64_t>(aTotal, INT32_MAX));
}

void JtDecode_Int32CDP_Bitlength2::Decode(JtData_Array<unsigned int, int>& theOut, const JtDecode_Data32& thePacket)
{
  sizeOutput(theOut, thePacket);
  JtDecode_BitReader::U32 aBits(thePacket.Swap);
  aBits.Load(thePacket.CodeText);
  if (aBits.ReadBits(1) == 0)
  {
    const int aMinBits = static_cast<int>(aBits.ReadBits(6));
    const int aMaxBits = static_cast<int>(aBits.ReadBits(6));
    if (aMinBits > 32 || aMaxBits > 32)
      return;
    const int32_t aMin = aBits.ReadSigned(aMinBits);
    const int32_t aMax = aBits.ReadSigned(aMaxBits);
    const int32_t aSpan = static_cast<int32_t>(static_cast<uint32_t>(aMax) - static_cast<uint32_t>(aMin));
    decodeFixed(aBits, theOut, static_cast<uint32_t>(aMin), aSpan <= 0 ? 0 : JtDecode_SignificantBits(uint32_t(aSpan)));
    return;
  }
  const uint32_t aBias = aBits.ReadBits(32);
  const int aChangeBits = static_cast<int>(aBits.ReadBits(3));
  const int aRunBits = static_cast<int>(aBits.ReadBits(3));
  decodeRuns(aBits, theOut, aBias, aChangeBits, aRunBits);
}

void JtDecode_Int32CDP_Bitlength3::Decode(JtData_Array<unsigned int, int>& theOut, const JtDecode_Data32& thePacket)
{
  sizeOutput(theOut, thePacket);
  JtDecode_BitReader::U32 aBits(thePacket.Swap);
  aBits.Load(thePacket.CodeText);
  if (aBits.ReadBits(1) == 0)
  {
    uint32_t aMin = 0, aMax = 0;
    if (!readNibbleNumber(aBits, aMin) || !readNibbleNumber(aBits, aMax))
      return;
    const int aWidth = static_cast<int32_t>(aMax) < static_cast<int32_t>(aMin) ? 32 : JtDecode_SignificantBits(aMax - aMin);
    decodeFixed(aBits, theOut, aMin, aWidth);
    return;
  }
  uint32_t aBias = 0;
  if (readNibbleNumber(aBits, aBias))
    decodeRuns(aBits, theOut, aBias, 4, 4);
}

void JtDecode_Int32CDP_Chopper::Decode(JtData_Array<unsigned int, int>& theOut, const JtDecode_Data32& thePacket)
{
  const int aCount = std::min(thePacket.ChoppedHigh.Count(), thePacket.ChoppedLow.Count());
  theOut.Clear();
  theOut.Resize(aCount);
  const int aShift = static_cast<int>(thePacket.SpanBits) - static_cast<int>(thePacket.ChopBits);
  for (int i = 0; i < aCount; ++i)
  {
    // A shift outside 0..31 comes from a corrupt header: the high part is lost.
    const uint32_t aHigh = (aShift >= 0 && aShift < 32) ? (thePacket.ChoppedHigh[i] << aShift) : 0u;
    theOut[i] = (aHigh | thePacket.ChoppedLow[i]) + static_cast<uint32_t>(thePacket.ValueBias);
  }
}

void JtDecode_Int32CDP_MoveToFront::Decode(JtData_Array<unsigned int, int>& theOut, const JtDecode_Data32& thePacket)
{
  const JtData_Array<unsigned int, int>& anIndices = thePacket.WindowIndices;
  theOut.Clear();
  theOut.Resize(anIndices.Count());
  std::deque<uint32_t> aWindow;
  int aNext = 0;
  for (int i = 0; i < anIndices.Count(); ++i)
  {
    const int32_t anIndex = static_cast<int32_t>(anIndices[i]);
    uint32_t aValue = 0;
    if (anIndex == -1)
    {
      if (aNext < thePacket.NewValues.Count())
      {
        aValue = thePacket.NewValues[aNext++];
        aWindow.push_front(aValue);
        if (aWindow.size() > 16)
          aWindow.pop_back();
      }
    }
    else if (anIndex >= 0 && anIndex < 16 && static_cast<size_t>(anIndex) < aWindow.size())
    {
      aValue = aWindow[static_cast<size_t>(anIndex)];
      if (anIndex > 0)
      {
        aWindow.erase(aWindow.begin() + anIndex);
        aWindow.push_front(aValue);
      }
    }
    theOut[i] = aValue;
  }
}
