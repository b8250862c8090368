#include "Jt_GUID.h"

#include <cstdio>
#include <cstring>
#include <mutex>

Jt_GUID::Jt_GUID(uint32_t theU32, uint16_t theU16a, uint16_t theU16b, uint8_t theB0, uint8_t theB1, uint8_t theB2,
                 uint8_t theB3, uint8_t theB4, uint8_t theB5, uint8_t theB6, uint8_t theB7)
: myU32(theU32),
  myU16{theU16a, theU16b},
  myBytes{theB0, theB1, theB2, theB3, theB4, theB5, theB6, theB7}
{
}

Jt_GUID::Jt_GUID(const char* theText)
{
  unsigned int aFields[11] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  if (theText != nullptr)
  {
    std::sscanf(theText, "%x-%x-%x-%x-%x-%x-%x-%x-%x-%x-%x", &aFields[0], &aFields[1], &aFields[2], &aFields[3],
                &aFields[4], &aFields[5], &aFields[6], &aFields[7], &aFields[8], &aFields[9], &aFields[10]);
  }
  myU32 = aFields[0];
  myU16[0] = static_cast<uint16_t>(aFields[1]);
  myU16[1] = static_cast<uint16_t>(aFields[2]);
  for (int i = 0; i < 8; ++i)
    myBytes[i] = static_cast<uint8_t>(aFields[3 + i]);
}

bool Jt_GUID::ToString(char* theBuffer) const
{
  const int aLen = std::snprintf(theBuffer, 43, "%08x-%04x-%04x-%02x-%02x-%02x-%02x-%02x-%02x-%02x-%02x", myU32,
                                 myU16[0], myU16[1], myBytes[0], myBytes[1], myBytes[2], myBytes[3], myBytes[4],
                                 myBytes[5], myBytes[6], myBytes[7]);
  return aLen == 42;
}

Standard_Integer Jt_GUID::HashCode(const Jt_GUID& theGuid, const Standard_Integer theUpper)
{
  uint32_t aWords[4];
  static_assert(sizeof(Jt_GUID) == 16, "a GUID is 16 bytes");
  std::memcpy(aWords, &theGuid, 16);
  const uint32_t aHash = (aWords[0] ^ aWords[1] ^ aWords[2] ^ aWords[3]) & 0x7fffffffu;
  return static_cast<Standard_Integer>(aHash % static_cast<uint32_t>(theUpper)) + 1;
}

Standard_Boolean Jt_GUID::IsEqual(const Jt_GUID& theFirst, const Jt_GUID& theSecond)
{
  return std::memcmp(&theFirst, &theSecond, 16) == 0;
}

Jt_GUID Jt_GUID::Value(bool theReset)
{
  static std::mutex THE_MUTEX;
  static Jt_GUID THE_COUNTER;
  const std::lock_guard<std::mutex> aLock(THE_MUTEX);
  if (theReset)
  {
    THE_COUNTER = Jt_GUID();
    return THE_COUNTER;
  }
  for (int i = 0; i < 8; ++i)
  {
    if (++THE_COUNTER.myBytes[i] != 0)
      return THE_COUNTER;
  }
  if (++THE_COUNTER.myU16[0] != 0)
    return THE_COUNTER;
  if (++THE_COUNTER.myU16[1] != 0)
    return THE_COUNTER;
  ++THE_COUNTER.myU32;
  return THE_COUNTER;
}
