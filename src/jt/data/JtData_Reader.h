#ifndef JtData_Reader_HeaderFile
#define JtData_Reader_HeaderFile

#include "JtData_Array.h"
#include "JtData_Model.h"

#include <TCollection_ExtendedString.hxx>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

//! Byte reversal of one multi-byte value as a unit.
template <class T>
inline T JtData_Swapped(T theValue)
{
  unsigned char aBytes[sizeof(T)];
  std::memcpy(aBytes, &theValue, sizeof(T));
  std::reverse(aBytes, aBytes + sizeof(T));
  std::memcpy(&theValue, aBytes, sizeof(T));
  return theValue;
}

//! Abstract byte channel bound to one JT model: the model gives the version
//! (widths of version numbers and offsets) and the byte order (the swap flag
//! is true exactly when the file's order differs from the host's).
class JtData_Reader
{
public:
  explicit JtData_Reader(const quorvane::handle<JtData_Model>& theModel);
  virtual ~JtData_Reader() {}

  //! Reads exactly theCount bytes, or fails.
  virtual bool ReadBytes(void* theBuffer, size_t theCount) = 0;
  virtual bool SkipBytes(size_t theCount) = 0;
  virtual uint64_t GetPosition() const = 0;
  virtual bool SetPosition(uint64_t thePosition) = 0;

  const quorvane::handle<JtData_Model>& Model() const { return myModel; }

  //! The position the element being read may not pass (UINT64_MAX when no
  //! element bounds the reading); the element reader sets it around a body.
  uint64_t Limit() const { return myLimit; }
  void SetLimit(uint64_t theLimit) { myLimit = theLimit; }
  //! Bytes between the position and the limit.
  uint64_t BytesLeft() const
  {
    const uint64_t aPosition = GetPosition();
    return aPosition < myLimit ? myLimit - aPosition : 0;
  }
  //! True when theCount items of at least theItemSize bytes each can lie
  //! before the limit; a negative count never can. Counts read from a file
  //! pass here before anything is sized from them.
  bool CanHold(int64_t theCount, size_t theItemSize) const
  {
    return theCount >= 0 && (theCount == 0 || uint64_t(theCount) <= BytesLeft() / std::max<size_t>(theItemSize, 1));
  }
  bool NeedsSwap() const { return myNeedsSwap; }
  int MajorVersion() const { return myModel.IsNull() ? 0 : myModel->MajorVersion(); }

  //! The version number of an element format: 1 byte from JT 10 on, 2 bytes
  //! in JT 8 and 9; fails without reading below JT 8.
  bool ReadFvdVersion(short& theVersion);
  //! A file offset: 8 bytes from JT 10 on, 4 bytes before.
  bool ReadFvdOffset(unsigned long long& theOffset);

  bool Load(char* theBuffer, size_t theCount) { return ReadBytes(theBuffer, theCount); }
  //! Releases a buffer taken from the C heap; null is ignored.
  static void UnloadBytes(const void* theBuffer);

  //! One value of T in the file's byte order.
  template <class T>
  bool ReadValue(T& theValue)
  {
    if (!ReadBytes(&theValue, sizeof(T)))
      return false;
    if (myNeedsSwap)
      theValue = JtData_Swapped(theValue);
    return true;
  }

  bool ReadGUID(Jt_GUID& theGuid);

  //! A signed 32-bit count, then that many UTF-16 code units; a count of 0
  //! or less is the empty string.
  bool ReadString(TCollection_ExtendedString& theString);

  //! A string as ReadString, held as UTF-8; unpaired surrogates are dropped.
  bool ReadUtf8String(TCollection_AsciiString& theString);

  //! UTF-8 of theCount UTF-16 code units; unpaired surrogates are dropped.
  static TCollection_AsciiString Utf16ToUtf8(const uint16_t* theUnits, int theCount);
  //! UTF-16 code units of UTF-8 text; malformed bytes are dropped.
  static std::vector<uint16_t> Utf8ToUtf16(const TCollection_AsciiString& theText);

  //! Exactly theCount values of T into theArray, byte-reversed under the
  //! swap flag unless theAsStored. The array grows in bounded steps as the
  //! bytes arrive, so a count larger than the data fails at the end of the
  //! data instead of allocating for it first.
  template <class T>
  bool ReadArray(JtData_Array<T, int>& theArray, int theCount, bool theAsStored = false)
  {
    theArray.Clear();
    if (theCount <= 0)
      return theCount == 0;
    const int aStep = 1 << 16;
    for (int aDone = 0; aDone < theCount;)
    {
      const int aChunk = std::min(aStep, theCount - aDone);
      theArray.Resize(aDone + aChunk);
      if (!ReadBytes(theArray.Data() + aDone, sizeof(T) * static_cast<size_t>(aChunk)))
      {
        theArray.Clear();
        return false;
      }
      if (myNeedsSwap && !theAsStored && sizeof(T) > 1)
      {
        for (int i = aDone; i < aDone + aChunk; ++i)
          theArray[i] = JtData_Swapped(theArray[i]);
      }
      aDone += aChunk;
    }
    return true;
  }

  //! A signed 32-bit count and that many values; a count below 1 empties
  //! the array and succeeds.
  template <class T>
  bool ReadSizeAndArray(JtData_Array<T, int>& theArray)
  {
    int aCount = 0;
    if (!ReadValue(aCount))
      return false;
    if (aCount < 1)
    {
      theArray.Clear();
      return true;
    }
    return ReadArray(theArray, aCount);
  }

protected:
  //! A signed 32-bit count and that many UTF-16 code units; none for a
  //! count of 0 or less.
  bool readUnits(JtData_Array<uint16_t, int>& theUnits);

  quorvane::handle<JtData_Model> myModel;
  bool myNeedsSwap;
  uint64_t myLimit = UINT64_MAX;
};

#endif
