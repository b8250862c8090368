#ifndef JtDecode_BitReader_HeaderFile
#define JtDecode_BitReader_HeaderFile

#include "JtData_Array.h"
#include "JtData_Writer.h"

#include <cstdint>
#include <vector>

//! Significant bits of theValue as an unsigned number; 0 for 0.
inline int JtDecode_SignificantBits(uint32_t theValue)
{
  int aBits = 0;
  while (aBits < 32 && (theValue >> aBits) != 0)
    ++aBits;
  return aBits;
}

//! theValue's low theBits bits (1 to 32) sign-extended from their top bit.
inline int32_t JtDecode_SignExtend(uint32_t theValue, int theBits)
{
  if (theBits >= 32)
    return static_cast<int32_t>(theValue);
  const uint32_t aSign = 1u << (theBits - 1);
  return static_cast<int32_t>((theValue ^ aSign) - aSign);
}

//! Bit readers of the integer codecs, most significant bit first.
namespace JtDecode_BitReader
{
  //! Reads the code text of a packet: 32-bit words, byte-reversed first
  //! when the packet's byte order differs from the host's. Bits past the
  //! last word read as zero.
  class U32
  {
  public:
    explicit U32(bool theSwap) : mySwap(theSwap) {}
    virtual ~U32() {}

    //! Points at the first word with an empty buffer; true when not empty.
    bool Load(const JtData_Array<unsigned int, int>& theWords)
    {
      myNext = theWords.Data();
      myEnd = myNext + theWords.Count();
      myBuffer = 0;
      myBits = 0;
      return theWords.Count() > 0;
    }

    //! theCount bits (0 to 32) as an unsigned number.
    uint32_t ReadBits(int theCount)
    {
      if (theCount <= 0)
        return 0;
      if (myBits < theCount)
        refill();
      const uint32_t aValue = static_cast<uint32_t>(myBuffer >> (64 - theCount));
      myBuffer <<= theCount;
      myBits = myBits > theCount ? myBits - theCount : 0;
      return aValue;
    }

    //! theCount bits sign-extended from their top bit.
    int32_t ReadSigned(int theCount) { return theCount <= 0 ? 0 : JtDecode_SignExtend(ReadBits(theCount), theCount); }

    //! True when every bit of the code text has been read.
    bool AtEnd() const { return myBits == 0 && myNext >= myEnd; }

  private:
    //! Appends the next word below the unread bits (fewer than 32 of them);
    //! past the last word the buffer keeps its zero bits.
    void refill()
    {
      if (myNext >= myEnd)
        return;
      const uint32_t aWord = mySwap ? JtData_Swapped(*myNext++) : *myNext++;
      myBuffer |= static_cast<uint64_t>(aWord) << (32 - myBits);
      myBits += 32;
    }

    bool mySwap;
    uint64_t myBuffer = 0; //!< unread bits at the top
    int myBits = 0;
    const unsigned int* myNext = nullptr;
    const unsigned int* myEnd = nullptr;
  };

  //! Reads a bit stream straight from the bytes of a JT reader (the
  //! probability context tables). Takes only the bytes that the requested
  //! bits cover; the unread bits of its last byte are dropped when it goes.
  class Raw
  {
  public:
    explicit Raw(JtData_Reader& theReader) : myReader(&theReader) {}
    virtual ~Raw() {}

    //! Makes at least theBits bits available (computed in 64 bits by the
    //! caller); false when the reader cannot supply them. Bytes are taken
    //! in bounded steps, so a huge request fails at the end of the data.
    bool Load(uint64_t theBits);

    uint32_t ReadBits(int theCount);
    int32_t ReadSigned(int theCount) { return theCount <= 0 ? 0 : JtDecode_SignExtend(ReadBits(theCount), theCount); }

  private:
    JtData_Reader* myReader;
    std::vector<uint8_t> myBytes;
    uint64_t myBitPos = 0;
  };
}

//! Bit writer: appends bits most significant first into 32-bit words of a
//! target array; words are byte-reversed on the way out when asked.
class JtDecode_BitData32
{
public:
  JtDecode_BitData32(JtData_Array<unsigned int, int>& theTarget, bool theSwap) : myTarget(theTarget), mySwap(theSwap) {}

  //! theBits (0 to 32) low bits of theValue; theValue must fit them.
  void WriteBits(const unsigned int& theValue, const unsigned int& theBits)
  {
    if (theBits == 0)
      return;
    const int aFree = 32 - myUsed;
    const int aTake = static_cast<int>(theBits) < aFree ? static_cast<int>(theBits) : aFree;
    const int aRest = static_cast<int>(theBits) - aTake;
    const uint32_t aTop = aRest == 0 ? theValue : (theValue >> aRest);
    myWord |= aTake == 32 ? aTop : (aTop << (aFree - aTake));
    myUsed += aTake;
    if (myUsed == 32)
    {
      myTarget.Append(mySwap ? JtData_Swapped(myWord) : myWord);
      myMoved += 32;
      myWord = 0;
      myUsed = 0;
    }
    if (aRest > 0)
      WriteBits(theValue & ((1u << aRest) - 1u), static_cast<unsigned int>(aRest));
  }

  //! Appends a partly used word; returns the total number of bits written.
  int64_t Close()
  {
    const int64_t aTotal = myMoved + myUsed;
    if (myUsed > 0)
    {
      myTarget.Append(mySwap ? JtData_Swapped(myWord) : myWord);
      myMoved += 32;
      myWord = 0;
      myUsed = 0;
    }
    return aTotal;
  }

  uint32_t Word() const { return myWord; }
  int UsedBits() const { return myUsed; }
  int64_t BitCount() const { return myMoved + myUsed; }

private:
  JtData_Array<unsigned int, int>& myTarget;
  bool mySwap;
  uint32_t myWord = 0;
  int myUsed = 0;
  int64_t myMoved = 0;
};

#endif
