#include <Standard_GUID.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace
{
  std::string text(const Standard_GUID& theGuid)
  {
    char aBuffer[Standard_GUID::THE_TEXT_LENGTH + 1];
    theGuid.ToCString(aBuffer);
    return aBuffer;
  }
}

TEST(Standard_GUID, ParseAndPrintRoundTrip)
{
  struct Case { const char* name; const char* input; const char* printed; };
  const Case aCases[] = {
    { "lowerCase", "2a96b602-ec8b-11d0-bee7-080009dc3333", "2a96b602-ec8b-11d0-bee7-080009dc3333" },
    { "upperCase", "EFD212E4-6DFD-11D4-B9C8-0060B0EE281B", "efd212e4-6dfd-11d4-b9c8-0060b0ee281b" },
    { "zeros",     "00000000-0000-0000-0000-000000000000", "00000000-0000-0000-0000-000000000000" },
    { "ones",      "ffffffff-ffff-ffff-ffff-ffffffffffff", "ffffffff-ffff-ffff-ffff-ffffffffffff" },
  };
  for (const Case& aCase : aCases)
  {
    ASSERT_TRUE(Standard_GUID::CheckGUIDFormat(aCase.input)) << aCase.name;
    const Standard_GUID aGuid(aCase.input);
    EXPECT_EQ(text(aGuid), aCase.printed) << aCase.name;
    EXPECT_EQ(Standard_GUID(text(aGuid).c_str()), aGuid) << aCase.name;
    std::ostringstream aStream;
    aGuid.ShallowDump(aStream);
    EXPECT_EQ(aStream.str(), aCase.printed) << aCase.name;

    Standard_ExtCharacter anExt[Standard_GUID::THE_TEXT_LENGTH + 1];
    aGuid.ToExtString(anExt);
    EXPECT_EQ(Standard_GUID(static_cast<Standard_ExtString>(anExt)), aGuid) << aCase.name;
  }
}

TEST(Standard_GUID, MalformedTextIsRejected)
{
  struct Case { const char* name; const char* input; };
  const Case aCases[] = {
    { "empty",         "" },
    { "short",         "2a96b602-ec8b-11d0-bee7-080009dc333" },
    { "long",          "2a96b602-ec8b-11d0-bee7-080009dc33333" },
    { "badDigit",      "2a96b602-ec8b-11d0-bee7-080009dc333g" },
    { "dashMoved",     "2a96b60-2ec8b-11d0-bee7-080009dc3333" },
    { "noDashes",      "2a96b602ec8b11d0bee7080009dc33330000" },
    { "braces",        "{2a96b602-ec8b-11d0-bee7-080009dc33}" },
    { "blankInside",   "2a96b602-ec8b-11d0-bee7 080009dc3333" },
  };
  for (const Case& aCase : aCases)
  {
    EXPECT_FALSE(Standard_GUID::CheckGUIDFormat(aCase.input)) << aCase.name;
    EXPECT_THROW(Standard_GUID aGuid(aCase.input), Standard_RangeError) << aCase.name;
  }
  EXPECT_FALSE(Standard_GUID::CheckGUIDFormat(nullptr));
}

TEST(Standard_GUID, FieldsUuidEqualityAndHash)
{
  const Standard_GUID aFromFields(0x2a96b602, 0xec8b, 0x11d0, 0xbee7, 0x08, 0x00, 0x09, 0xdc, 0x33, 0x33);
  const Standard_GUID aFromText("2a96b602-ec8b-11d0-bee7-080009dc3333");
  EXPECT_EQ(aFromFields, aFromText);
  EXPECT_TRUE(aFromFields.IsSame(aFromText));

  const Standard_UUID aUuid = aFromText.ToUUID();
  EXPECT_EQ(aUuid.Data1, 0x2a96b602u);
  EXPECT_EQ(aUuid.Data2, 0xec8b);
  EXPECT_EQ(aUuid.Data3, 0x11d0);
  EXPECT_EQ(aUuid.Data4[0], 0xbe);
  EXPECT_EQ(aUuid.Data4[7], 0x33);
  EXPECT_EQ(Standard_GUID(aUuid), aFromText);

  const Standard_GUID anOther("2a96b602-ec8b-11d0-bee7-080009dc3334");
  EXPECT_TRUE(aFromText.IsNotSame(anOther));
  EXPECT_TRUE(aFromText < anOther);
  EXPECT_EQ(Standard_GUID::HashCode(aFromText, 101), Standard_GUID::HashCode(aFromFields, 101));
  EXPECT_EQ(Standard_GUID(), Standard_GUID("00000000-0000-0000-0000-000000000000"));

  // GUIDs that differ in one byte must spread over the buckets.
  std::set<int> aBuckets;
  for (int anIter = 0; anIter < 256; ++anIter)
  {
    const Standard_GUID aGuid(0x12345678, 0x1234, 0x1234, 0x1234, 0, 0, 0, 0, 0, static_cast<Standard_Byte>(anIter));
    const int aHash = HashCode(aGuid, 64);
    ASSERT_GE(aHash, 1);
    ASSERT_LE(aHash, 64);
    aBuckets.insert(aHash);
  }
  EXPECT_GT(aBuckets.size(), 56u);
}
