#include "JtDecode_ProbContextI32.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace
{
  //! Binary digits of theValue as an unsigned number; 1 for 0.
  uint32_t bitLength(uint32_t theValue)
  {
    return static_cast<uint32_t>(std::max(1, JtDecode_SignificantBits(theValue)));
  }
}

namespace JtDecode_BitReader
{
  bool Raw::Load(uint64_t theBits)
  {
    const uint64_t anAvailable = myBytes.size() * 8 - myBitPos;
    if (anAvailable >= theBits)
      return true;
    if (myReader == nullptr)
      return false;
    uint64_t aBytes = (theBits - anAvailable + 7) / 8;
    const uint64_t aStep = 1 << 16;
    while (aBytes > 0)
    {
      const size_t aChunk = static_cast<size_t>(std::min(aBytes, aStep));
      const size_t anOld = myBytes.size();
      myBytes.resize(anOld + aChunk);
      if (!myReader->ReadBytes(myBytes.data() + anOld, aChunk))
      {
        myBytes.resize(anOld);
        return false;
      }
      aBytes -= aChunk;
    }
    return true;
  }

  uint32_t Raw::ReadBits(int theCount)
  {
    uint32_t aValue = 0;
    for (int i = 0; i < theCount; ++i)
    {
      const uint64_t aByte = myBitPos >> 3;
      uint32_t aBit = 0;
      if (aByte < myBytes.size())
        aBit = (myBytes[static_cast<size_t>(aByte)] >> (7 - (myBitPos & 7))) & 1u;
      aValue = (aValue << 1) | aBit;
      ++myBitPos;
    }
    return aValue;
  }

}

bool JtDecode_ProbContextI32::read(JtDecode_BitReader::Raw& theBits, int theCountBits, int theSymbolBits,
                                   int theOccBits, int theValueBits, int theNextBits, int theMinBits)
{
  const bool hasSymbolField = theSymbolBits >= 2;
  const uint64_t aHeader = static_cast<uint64_t>(theCountBits) + (hasSymbolField ? theSymbolBits : 0) + theOccBits
                           + theValueBits + theNextBits + theMinBits;
  if (!theBits.Load(aHeader))
    return false;
  const uint32_t aCount = theBits.ReadBits(theCountBits);
  mySymbolBits = hasSymbolField ? theBits.ReadBits(theSymbolBits) : static_cast<uint32_t>(theSymbolBits);
  const uint32_t anOccBits = theBits.ReadBits(theOccBits);
  myValueBits = theBits.ReadBits(theValueBits);
  const uint32_t aNextBits = theBits.ReadBits(theNextBits);
  myMinValue = theBits.ReadSigned(theMinBits == 32 ? 32 : 0);
  // Widths come from 6- and 7-bit fields: wider than 32 bits is corrupt.
  if (mySymbolBits > 32 || anOccBits > 32 || myValueBits > 32 || aNextBits > 32)
    return false;
  const uint64_t anEntryBits = uint64_t(mySymbolBits) + anOccBits + myValueBits + aNextBits;
  if (aCount > static_cast<uint32_t>(std::numeric_limits<int>::max())
      || (anEntryBits == 0 && aCount > THE_MAX_BITLESS_ENTRIES))
    return false;
  if (!theBits.Load(uint64_t(aCount) * anEntryBits))
    return false;
  myEntries.Resize(static_cast<int>(aCount));
  for (int i = 0; i < static_cast<int>(aCount); ++i)
  {
    Entry& anEntry = myEntries[i];
    const uint32_t aSymbol = theBits.ReadBits(static_cast<int>(mySymbolBits));
    if (hasSymbolField)
      anEntry.Symbol = static_cast<int32_t>(aSymbol - 2u);
    else
      anEntry.Symbol = aSymbol != 0 ? -2 : 0;
    anEntry.Occurrences = theBits.ReadBits(static_cast<int>(anOccBits));
    anEntry.Value = static_cast<int32_t>(theBits.ReadBits(static_cast<int>(myValueBits)) + uint32_t(myMinValue));
    anEntry.NextContext = static_cast<int32_t>(theBits.ReadBits(static_cast<int>(aNextBits)));
  }
  return true;
}

bool JtDecode_ProbContextI32::ReadNext(JtDecode_BitReader::Raw& theBits, const JtDecode_ProbContextI32& theFirst)
{
  if (!read(theBits, 32, 6, 6, 0, 6, 0))
    return false;
  std::unordered_map<int32_t, int32_t> aValues;
  for (const Entry& anEntry : theFirst.myEntries)
    aValues[anEntry.Symbol] = anEntry.Value;
  for (Entry& anEntry : myEntries)
  {
    const auto aFound = aValues.find(anEntry.Symbol);
    anEntry.Value = aFound != aValues.end() ? aFound->second : 0;
  }
  return true;
}

void JtDecode_ProbContextI32::countBits(bool theSymbol, bool theOcc, bool theValue, bool theNext,
                                        uint32_t& theSymbolBits, uint32_t& theOccBits, uint32_t& theValueBits,
                                        uint32_t& theNextBits) const
{
  theSymbolBits = theOccBits = theValueBits = theNextBits = 0;
  int64_t aLargest = myEntries.IsEmpty() ? 0 : std::numeric_limits<int32_t>::min();
  for (const Entry& anEntry : myEntries)
  {
    if (anEntry.Symbol == -2)
      continue;
    if (theSymbol)
      theSymbolBits = std::max({theSymbolBits, mySymbolBits, bitLength(uint32_t(anEntry.Symbol) + 2u)});
    if (theOcc)
      theOccBits = std::max(theOccBits, bitLength(anEntry.Occurrences));
    if (theNext)
      theNextBits = std::max(theNextBits, bitLength(uint32_t(anEntry.NextContext)));
    aLargest = std::max<int64_t>(aLargest, anEntry.Value);
  }
  if (theValue)
    theValueBits = std::max(myValueBits, bitLength(uint32_t(int32_t(aLargest)) - uint32_t(myMinValue)));
}

bool JtDecode_ProbContextI32::write(JtData_Writer& theWriter, int theCountBits, int theSymbolBits, int theOccBits,
                                    int theValueBits, int theNextBits, int theMinBits) const
{
  uint32_t aSymbolBits = 0, anOccBits = 0, aValueBits = 0, aNextBits = 0;
  countBits(theSymbolBits != 0, theOccBits != 0, theValueBits != 0, theNextBits != 0, aSymbolBits, anOccBits,
            aValueBits, aNextBits);
  const bool hasSymbolField = theSymbolBits >= 2;
  auto aMask = [](uint32_t theValue, uint32_t theBits) {
    return theBits >= 32 ? theValue : (theValue & ((1u << theBits) - 1u));
  };
  JtData_Array<unsigned int, int> aWords;
  JtDecode_BitData32 aBits(aWords, JtData_Model::IsLittleEndianHost != 0);
  aBits.WriteBits(aMask(uint32_t(myEntries.Count()), theCountBits), theCountBits);
  if (hasSymbolField)
    aBits.WriteBits(aMask(aSymbolBits, theSymbolBits), theSymbolBits);
  aBits.WriteBits(aMask(anOccBits, theOccBits), theOccBits);
  aBits.WriteBits(aMask(aValueBits, theValueBits), theValueBits);
  aBits.WriteBits(aMask(aNextBits, theNextBits), theNextBits);
  aBits.WriteBits(aMask(uint32_t(myMinValue), theMinBits), theMinBits);
  for (const Entry& anEntry : myEntries)
  {
    if (hasSymbolField)
      aBits.WriteBits(aMask(uint32_t(anEntry.Symbol) + 2u, aSymbolBits), aSymbolBits);
    else
      aBits.WriteBits(anEntry.Symbol == -2 ? 1u : 0u, 1);
    aBits.WriteBits(aMask(anEntry.Occurrences, anOccBits), anOccBits);
    aBits.WriteBits(aMask(uint32_t(anEntry.Value) - uint32_t(myMinValue), aValueBits), aValueBits);
    aBits.WriteBits(aMask(uint32_t(anEntry.NextContext), aNextBits), aNextBits);
  }
  const int64_t aTotal = aBits.Close();
  return theWriter.WriteBytes(aWords.Data(), static_cast<size_t>((aTotal + 7) / 8));
}

void JtDecode_ProbContextI32::Init(const JtData_Array<int, int>& theValues, bool)
{
  myEntries.Clear();
  mySymbolBits = 0;
  myValueBits = 0;
  myMinValue = 0;
  if (theValues.IsEmpty())
    return;
  myMinValue = std::numeric_limits<int32_t>::max();
  std::unordered_map<int32_t, uint32_t> aCounts;
  std::vector<int32_t> anOrder;
  for (int aValue : theValues)
  {
    myMinValue = std::min(myMinValue, aValue);
    if (aCounts[aValue]++ == 0)
      anOrder.push_back(aValue);
  }
  const float aScale = 4095.0f / static_cast<float>(theValues.Count());
  bool needsEscape = false;
  for (int32_t aValue : anOrder)
  {
    myValueBits = std::max(myValueBits, bitLength(uint32_t(aValue) - uint32_t(myMinValue)));
    const uint32_t aScaled = static_cast<uint32_t>(static_cast<float>(aCounts[aValue]) * aScale);
    if (aScaled == 0)
    {
      needsEscape = true;
      continue;
    }
    Entry anEntry;
    anEntry.Occurrences = aScaled;
    anEntry.Value = aValue;
    myEntries.Append(anEntry);
  }
  if (myEntries.Count() >= 2)
  {
    std::sort(myEntries.begin(), myEntries.end(),
              [](const Entry& theA, const Entry& theB) { return theA.Value < theB.Value; });
    for (int i = 0; i < myEntries.Count(); ++i)
      myEntries[i].Symbol = i;
  }
  if (needsEscape)
  {
    Entry anEscape;
    anEscape.Symbol = -2;
    anEscape.Occurrences = 1;
    myEntries.Append(anEscape);
  }
}

bool JtDecode_ProbContextI32::HasEscapeSymbol() const
{
  return std::any_of(myEntries.begin(), myEntries.end(), [](const Entry& theE) { return theE.Symbol == -2; });
}

int JtDecode_ProbContextI32::SymbolCount() const
{
  return static_cast<int>(
    std::count_if(myEntries.begin(), myEntries.end(), [](const Entry& theE) { return theE.Symbol != -2; }));
}

void JtDecode_ProbContextI32::ProbContextInfo::Init(const JtDecode_ProbContextI32& theTable)
{
  Entries = theTable.myEntries.Data();
  EntryCount = theTable.myEntries.Count();
  Cumulative.assign(static_cast<size_t>(EntryCount) + 1, 0);
  EscapeIndex = -1;
  for (int k = 0; k < EntryCount; ++k)
  {
    Cumulative[size_t(k) + 1] = Cumulative[size_t(k)] + Entries[k].Occurrences;
    if (Entries[k].Symbol == -2)
      EscapeIndex = k;
  }
  Total = Cumulative.back();
  ByValue.resize(static_cast<size_t>(EntryCount));
  for (int k = 0; k < EntryCount; ++k)
    ByValue[size_t(k)] = k;
  std::stable_sort(ByValue.begin(), ByValue.end(),
                   [this](int32_t theA, int32_t theB) { return Entries[theA].Value < Entries[theB].Value; });
}

int32_t JtDecode_ProbContextI32::ProbContextInfo::FindByCount(int64_t theCount) const
{
  if (EntryCount > 7)
  {
    int32_t aLow = 0, aHigh = EntryCount, aMid = aHigh / 2;
    while (aLow < aMid)
    {
      if (theCount < Cumulative[size_t(aMid)])
        aHigh = aMid;
      else
        aLow = aMid;
      aMid = (aLow + aHigh) / 2;
    }
    return aLow;
  }
  for (int32_t k = 0; k < EntryCount; ++k)
  {
    if (theCount < Cumulative[size_t(k) + 1])
      return k;
  }
  return EntryCount - 1;
}

int32_t JtDecode_ProbContextI32::ProbContextInfo::FindByValue(int32_t theValue) const
{
  // Escape entries never stand for a value.
  const auto aLess = [this](int32_t theK, int32_t theV) { return Entries[theK].Value < theV; };
  auto anIt = std::lower_bound(ByValue.begin(), ByValue.end(), theValue, aLess);
  for (; anIt != ByValue.end() && Entries[*anIt].Value == theValue; ++anIt)
  {
    if (Entries[*anIt].Symbol != -2)
      return *anIt;
  }
  return EscapeIndex;
}
