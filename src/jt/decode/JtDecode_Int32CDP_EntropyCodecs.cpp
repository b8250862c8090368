// The codecs that code values as symbols of probability context tables
// (Huffman, arithmetic) and the encoding factory of the packet writer.
#include "JtDecode_Int32CDP.h"

#include <OSD_ThreadPool.hxx>

#include <algorithm>
#include <memory>

namespace
{
  typedef JtDecode_ProbContextI32::ProbContextInfo ContextInfo;

  struct HuffmanNode
  {
    int64_t Weight = 0;
    int One = -1;   //!< child on the 1 side
    int Zero = -1;  //!< child on the 0 side
    int Entry = -1; //!< table entry of a leaf
  };

  //! The Huffman tree of a table, nodes in one array; the root is last.
  //! The heap's tie rules fix the shape of the tree for equal weights.
  class HuffmanTree
  {
  public:
    explicit HuffmanTree(const JtDecode_ProbContextI32& theTable)
    {
      const JtData_Array<JtDecode_ProbContextI32::Entry, int>& anEntries = theTable.Entries();
      myNodes.reserve(static_cast<size_t>(anEntries.Count()) * 2);
      myHeap.push_back(-1); // positions start at 1
      for (int k = 0; k < anEntries.Count(); ++k)
      {
        HuffmanNode aLeaf;
        aLeaf.Weight = anEntries[k].Occurrences;
        aLeaf.Entry = k;
        myNodes.push_back(aLeaf);
        push(static_cast<int>(myNodes.size()) - 1);
      }
      while (myHeap.size() > 2)
      {
        HuffmanNode anInner;
        anInner.One = pop();
        anInner.Zero = pop();
        anInner.Weight = myNodes[size_t(anInner.One)].Weight + myNodes[size_t(anInner.Zero)].Weight;
        myNodes.push_back(anInner);
        push(static_cast<int>(myNodes.size()) - 1);
      }
      myRoot = myHeap.size() > 1 ? myHeap[1] : -1;
    }

    int Root() const { return myRoot; }
    const HuffmanNode& Node(int theIndex) const { return myNodes[size_t(theIndex)]; }

    //! The code of every entry, most significant bit first.
    std::vector<std::vector<bool>> Codes(int theEntryCount) const
    {
      std::vector<std::vector<bool>> aCodes(static_cast<size_t>(theEntryCount));
      std::vector<std::pair<int, std::vector<bool>>> aStack;
      if (myRoot >= 0)
        aStack.emplace_back(myRoot, std::vector<bool>());
      while (!aStack.empty())
      {
        std::pair<int, std::vector<bool>> aTop = std::move(aStack.back());
        aStack.pop_back();
        const HuffmanNode& aNode = myNodes[size_t(aTop.first)];
        if (aNode.Entry >= 0)
        {
          aCodes[size_t(aNode.Entry)] = aTop.second;
          continue;
        }
        std::vector<bool> aOne = aTop.second;
        aOne.push_back(true);
        aTop.second.push_back(false);
        aStack.emplace_back(aNode.One, std::move(aOne));
        aStack.emplace_back(aNode.Zero, std::move(aTop.second));
      }
      return aCodes;
    }

  private:
    int64_t weight(size_t thePos) const { return myNodes[size_t(myHeap[thePos])].Weight; }

    void push(int theNode)
    {
      myHeap.push_back(theNode);
      for (size_t aPos = myHeap.size() - 1; aPos > 1 && weight(aPos / 2) > weight(aPos); aPos /= 2)
        std::swap(myHeap[aPos], myHeap[aPos / 2]);
    }

    int pop()
    {
      const int aTop = myHeap[1];
      myHeap[1] = myHeap.back();
      myHeap.pop_back();
      const size_t aSize = myHeap.size() - 1;
      for (size_t aPos = 1; 2 * aPos <= aSize;)
      {
        size_t aChild = 2 * aPos;
        if (aChild + 1 <= aSize && weight(aChild + 1) < weight(aChild))
          ++aChild;
        if (weight(aPos) < weight(aChild))
          break;
        std::swap(myHeap[aPos], myHeap[aChild]);
        aPos = aChild;
      }
      return aTop;
    }

    std::vector<HuffmanNode> myNodes;
    std::vector<int> myHeap;
    int myRoot = -1;
  };

  //! The value of decoded entry theEntry of table theTable: its associated
  //! value, the next out-of-band value for an escape in table 0, nothing
  //! (false) for an escape elsewhere.
  bool symbolValue(const JtDecode_ProbContextI32::Entry& theEntry, int theTable, const JtDecode_Data32& thePacket,
                   int& theOobPos, uint32_t& theValue)
  {
    if (theEntry.Symbol != -2)
    {
      theValue = static_cast<uint32_t>(theEntry.Value);
      return true;
    }
    if (theTable != 0)
      return false;
    theValue = theOobPos < thePacket.OutOfBand.Count() ? thePacket.OutOfBand[theOobPos++] : 0u;
    return true;
  }

  //! Leading bits, from bit 15 down, in which theLow and theHigh agree.
  int agreeingBits(uint32_t theLow, uint32_t theHigh)
  {
    int aBits = 0;
    while (aBits < 16 && (((theLow ^ theHigh) >> (15 - aBits)) & 1u) == 0)
      ++aBits;
    return aBits;
  }

  //! Positions from bit 14 down where theHigh has 0 and theLow has 1.
  int underflowBits(uint32_t theLow, uint32_t theHigh)
  {
    int aBits = 0;
    while (aBits < 15 && ((theHigh >> (14 - aBits)) & 1u) == 0 && ((theLow >> (14 - aBits)) & 1u) != 0)
      ++aBits;
    return aBits;
  }

  //! Empties the packet's outputs and builds its one table for theValues.
  const JtDecode_ProbContextI32& startEncoding(JtDecode_Data32& thePacket,
                                               const JtData_Array<unsigned int, int>& theValues, ContextInfo& theInfo)
  {
    thePacket.Contexts.Clear();
    thePacket.OutOfBand.Clear();
    thePacket.CodeText.Clear();
    thePacket.Contexts.Resize(1);
    JtDecode_ProbContextI32& aTable = thePacket.Contexts[0];
    // The table is built over the values' bits taken as signed numbers.
    JtData_Array<int, int> aSigned(theValues.Count());
    for (int i = 0; i < theValues.Count(); ++i)
      aSigned[i] = static_cast<int>(theValues[i]);
    aTable.Init(aSigned, thePacket.MajorVersion > 9);
    theInfo.Init(aTable);
    return aTable;
  }

  //! Shifts out the theBits leading bits in which the registers agree.
  void shiftAgreeing(uint32_t& theLow, uint32_t& theHigh, int theBits)
  {
    theLow = (theLow << theBits) & 0xFFFFu;
    theHigh = ((theHigh << theBits) | ((1u << theBits) - 1u)) & 0xFFFFu;
  }

  //! Removes theBits underflow positions below the top bit.
  void shiftUnderflow(uint32_t& theLow, uint32_t& theHigh, int theBits)
  {
    theLow = (theLow << theBits) & 0x7FFFu;
    theHigh = (((theHigh << theBits) | ((1u << theBits) - 1u)) | 0x8000u) & 0xFFFFu;
  }

  //! Narrows [theLow, theHigh] to entry theK of theInfo.
  void narrow(const ContextInfo& theInfo, int theK, uint32_t& theLow, uint32_t& theHigh)
  {
    const uint64_t aRange = uint64_t(theHigh) - theLow + 1;
    const uint64_t aTotal = static_cast<uint64_t>(theInfo.Total);
    theHigh = static_cast<uint32_t>((theLow + aRange * uint64_t(theInfo.Cumulative[size_t(theK) + 1]) / aTotal - 1)
                                    & 0xFFFFu);
    theLow = static_cast<uint32_t>((theLow + aRange * uint64_t(theInfo.Cumulative[size_t(theK)]) / aTotal) & 0xFFFFu);
  }
}

void JtDecode_Int32CDP_Huffman::Decode(JtData_Array<unsigned int, int>& theOut, const JtDecode_Data32& thePacket)
{
  theOut.Clear();
  theOut.Resize(thePacket.ValueCount);
  if (thePacket.Contexts.IsEmpty() || thePacket.Contexts[0].Entries().IsEmpty())
    return;
  const JtDecode_ProbContextI32& aTable = thePacket.Contexts[0];
  const HuffmanTree aTree(aTable);
  JtDecode_BitReader::U32 aBits(thePacket.Swap);
  aBits.Load(thePacket.CodeText);
  int anOobPos = 0;
  for (int i = 0; i < theOut.Count(); ++i)
  {
    int aNode = aTree.Root();
    while (aTree.Node(aNode).Entry < 0)
      aNode = aBits.ReadBits(1) != 0 ? aTree.Node(aNode).One : aTree.Node(aNode).Zero;
    uint32_t aValue = 0;
    symbolValue(aTable.Entries()[aTree.Node(aNode).Entry], 0, thePacket, anOobPos, aValue);
    theOut[i] = aValue;
  }
}

void JtDecode_Int32CDP_Huffman::Encode(JtDecode_Data32& thePacket, const JtData_Array<unsigned int, int>& theValues)
{
  ContextInfo anInfo;
  const JtDecode_ProbContextI32& aTable = startEncoding(thePacket, theValues, anInfo);
  const HuffmanTree aTree(aTable);
  const std::vector<std::vector<bool>> aCodes = aTree.Codes(aTable.Entries().Count());
  JtDecode_BitData32 aBits(thePacket.CodeText, false);
  for (const unsigned int aValue : theValues)
  {
    const int aK = anInfo.FindByValue(static_cast<int32_t>(aValue));
    if (aK < 0)
      continue;
    if (aK == anInfo.EscapeIndex)
      thePacket.OutOfBand.Append(aValue);
    for (const bool aBit : aCodes[size_t(aK)])
      aBits.WriteBits(aBit ? 1u : 0u, 1);
  }
  thePacket.ValueCount = theValues.Count();
  thePacket.CodeTextLength = static_cast<int>(std::min<int64_t>(aBits.Close(), INT32_MAX));
}

void JtDecode_Int32CDP_Arithmetic::Decode(JtData_Array<unsigned int, int>& theOut, const JtDecode_Data32& thePacket)
{
  theOut.Clear();
  theOut.Resize(thePacket.ValueCount);
  const int aTables = thePacket.Contexts.Count();
  if (aTables == 0)
    return;
  std::vector<ContextInfo> anInfos(static_cast<size_t>(aTables));
  for (int t = 0; t < aTables; ++t)
    anInfos[size_t(t)].Init(thePacket.Contexts[t]);
  JtDecode_BitReader::U32 aBits(thePacket.Swap);
  aBits.Load(thePacket.CodeText);
  uint32_t aLow = 0, aHigh = 0xFFFF, aCode = aBits.ReadBits(16);
  int aTable = 0, anOobPos = 0, aSilent = 0;
  for (int aDone = 0; aDone < theOut.Count();)
  {
    const ContextInfo& anInfo = anInfos[size_t(aTable)];
    if (anInfo.Total <= 0)
      return;
    const uint64_t aRange = uint64_t(aHigh) - aLow + 1;
    const uint64_t aCount = ((uint64_t(aCode) - aLow + 1) * uint64_t(anInfo.Total) - 1) / aRange;
    if (aCount >= uint64_t(anInfo.Total))
      return;
    const int aK = anInfo.FindByCount(static_cast<int64_t>(aCount));
    uint32_t aValue = 0;
    if (symbolValue(anInfo.Entries[aK], aTable, thePacket, anOobPos, aValue))
    {
      theOut[aDone++] = aValue;
      aSilent = 0;
    }
    else if (++aSilent > aTables)
      return; // escapes chained through every table produce nothing: corrupt
    narrow(anInfo, aK, aLow, aHigh);
    if (((aLow ^ aHigh) & 0x8000u) == 0)
    {
      const int anI = agreeingBits(aLow, aHigh);
      shiftAgreeing(aLow, aHigh, anI);
      aCode = ((aCode << anI) | aBits.ReadBits(anI)) & 0xFFFFu;
    }
    if ((aHigh & 0x4000u) == 0 && (aLow & 0x4000u) != 0)
    {
      const int aJ = underflowBits(aLow, aHigh);
      shiftUnderflow(aLow, aHigh, aJ);
      aCode = (((aCode << aJ) | aBits.ReadBits(aJ)) ^ 0x8000u) & 0xFFFFu;
    }
    aTable = anInfo.Entries[aK].NextContext;
    if (aTable < 0 || aTable >= aTables)
      return;
  }
}

void JtDecode_Int32CDP_Arithmetic::Encode(JtDecode_Data32& thePacket, const JtData_Array<unsigned int, int>& theValues)
{
  ContextInfo anInfo;
  startEncoding(thePacket, theValues, anInfo); // the table is in the packet; anInfo holds its sums
  JtDecode_BitData32 aBits(thePacket.CodeText, false);
  uint32_t aLow = 0, aHigh = 0xFFFF;
  int64_t aPending = 0;
  const auto aWriteRun = [&aBits](uint32_t theBit, int64_t theCount) {
    for (; theCount > 0; --theCount)
      aBits.WriteBits(theBit, 1);
  };
  for (const unsigned int aValue : theValues)
  {
    const int aK = anInfo.FindByValue(static_cast<int32_t>(aValue));
    if (aK < 0)
      continue;
    if (aK == anInfo.EscapeIndex)
      thePacket.OutOfBand.Append(aValue);
    narrow(anInfo, aK, aLow, aHigh);
    if (((aLow ^ aHigh) & 0x8000u) == 0)
    {
      const int anI = agreeingBits(aLow, aHigh);
      const uint32_t aFirst = (aLow >> 15) & 1u;
      aBits.WriteBits(aFirst, 1);
      aWriteRun(1u - aFirst, aPending);
      aPending = 0;
      if (anI > 1)
        aBits.WriteBits((aLow >> (16 - anI)) & ((1u << (anI - 1)) - 1u), static_cast<unsigned int>(anI - 1));
      shiftAgreeing(aLow, aHigh, anI);
    }
    if ((aHigh & 0x4000u) == 0 && (aLow & 0x4000u) != 0)
    {
      const int aJ = underflowBits(aLow, aHigh);
      shiftUnderflow(aLow, aHigh, aJ);
      aPending += aJ;
    }
  }
  const uint32_t aLast = (aLow >> 14) & 1u;
  aBits.WriteBits(aLast, 1);
  aWriteRun(1u - aLast, aPending + 1);
  aBits.WriteBits(0, 16);
  aBits.Close();
  thePacket.ValueCount = theValues.Count();
  thePacket.CodeTextLength = static_cast<int>(std::min<int64_t>(int64_t(32) * thePacket.CodeText.Count(), INT32_MAX));
}

namespace
{
  //! Values from which the codec trials of one list run on several threads.
  const int THE_PARALLEL_TRIALS = 16384;
}

void JtDecode_Int32CDP_EncodingFactory::Encode(JtDecode_Data32& thePacket,
                                               const JtData_Array<unsigned int, int>& theValues)
{
  static const unsigned char THE_CODECS[3] = {0, 1, 3};
  std::unique_ptr<JtDecode_Data32> aTrials[3];
  const auto aTry = [&](int, int theIndex) {
    const unsigned char aCodec = THE_CODECS[theIndex];
    if (thePacket.ExcludedCodec == aCodec + 1)
      return;
    std::unique_ptr<JtDecode_Data32> aTrial(new JtDecode_Data32());
    aTrial->MajorVersion = 8;
    aTrial->Codec = aCodec;
    JtDecode_Int32CDP::Encoder(8, aCodec)(*aTrial, theValues);
    aTrials[theIndex] = std::move(aTrial);
  };
  // The trials are independent: a long list tries the codecs side by side.
  OSD_ThreadPool::Launcher aLauncher(*OSD_ThreadPool::DefaultPool(), theValues.Count() >= THE_PARALLEL_TRIALS ? 3 : 1);
  aLauncher.Perform(0, 3, aTry);

  std::unique_ptr<JtDecode_Data32> aBest;
  uint32_t aBestSize = 0;
  for (std::unique_ptr<JtDecode_Data32>& aTrial : aTrials)
  {
    if (!aTrial)
      continue;
    const uint32_t aSize = static_cast<uint32_t>(aTrial->CodeTextLength)
                           + 8u * (4u * static_cast<uint32_t>(aTrial->OutOfBand.Count())
                                   + 16u * static_cast<uint32_t>(aTrial->Contexts.Count()));
    if (!aBest || aSize < aBestSize)
    {
      aBest = std::move(aTrial);
      aBestSize = aSize;
    }
  }
  if (!aBest)
    return;
  thePacket.Contexts.Swap(aBest->Contexts);
  thePacket.OutOfBand.Swap(aBest->OutOfBand);
  thePacket.Codec = aBest->Codec;
  thePacket.CodeTextLength = aBest->CodeTextLength;
  thePacket.CodeText.Swap(aBest->CodeText);
}
