// The property proxy element: typed values of JT 8, 9 and 10 in both byte
// orders, key forms, unknown types and cut bodies.
#include "JtTestTools.h"

#include <JtElement_Base.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
  typedef JtElement_MetaData_PropertyProxy Proxy;

  struct ProxyForm
  {
    int Major;
    bool IsLE;
  };

  class JtPropertyProxyForms : public testing::TestWithParam<ProxyForm>
  {
  };

  //! A body of theForm with its version number written.
  struct ProxyBody : JtTest::Body
  {
    explicit ProxyBody(const ProxyForm& theForm) : JtTest::Body(JtTest::Model(theForm.Major, theForm.IsLE))
    {
      if (theForm.Major >= 9)
        Version(1);
    }
  };

  bool read(const ProxyForm& theForm, const std::string& theBytes, Proxy& theProxy, uint64_t& thePosition)
  {
    JtTest::ElementReader aRead(theBytes, JtTest::Model(theForm.Major, theForm.IsLE));
    const bool isRead = theProxy.Read(aRead.Reader);
    thePosition = aRead.Reader.GetPosition();
    return isRead;
  }

  template <class T>
  const T* valueAt(const Proxy& theProxy, int theIndex)
  {
    return dynamic_cast<const T*>(theProxy.Properties()[theIndex].get());
  }
}

TEST_P(JtPropertyProxyForms, EveryTypeReadsBack)
{
  ProxyBody aBody(GetParam());
  aBody.Text16("Material").U8(1).Text16("Steel");
  aBody.Text16("Count::").U8(2).I32(-42);
  aBody.Text16("Mass").U8(3).F32(1.5f);
  aBody.Text16("Made").U8(4).I16(2019).I16(7).I16(4).I16(13).I16(5).I16(9);
  aBody.Text16("Blank").U8(0);
  aBody.I32(0);
  const std::string aBytes = aBody.Bytes();
  Proxy aProxy;
  uint64_t aPosition = 0;
  ASSERT_TRUE(read(GetParam(), aBytes, aProxy, aPosition));
  EXPECT_EQ(aPosition, aBytes.size());
  ASSERT_EQ(aProxy.Properties().Count(), 5);

  const auto* aText = valueAt<JtElement_MetaData_PropertyProxy_StringValue>(aProxy, 0);
  ASSERT_NE(aText, nullptr);
  EXPECT_EQ(aText->Key, TCollection_AsciiString("Material"));
  EXPECT_EQ(aText->Value, TCollection_ExtendedString("Steel"));
  const auto* anInteger = valueAt<JtElement_MetaData_PropertyProxy_IntegerValue>(aProxy, 1);
  ASSERT_NE(anInteger, nullptr);
  EXPECT_EQ(anInteger->Key, TCollection_AsciiString("Count"));
  EXPECT_EQ(anInteger->Value, -42);
  const auto* aFloat = valueAt<JtElement_MetaData_PropertyProxy_FloatValue>(aProxy, 2);
  ASSERT_NE(aFloat, nullptr);
  EXPECT_EQ(aFloat->Value, 1.5f);
  const auto* aDate = valueAt<JtElement_MetaData_PropertyProxy_DateValue>(aProxy, 3);
  ASSERT_NE(aDate, nullptr);
  EXPECT_EQ(std::vector<short>({aDate->Year, aDate->Month, aDate->Day, aDate->Hour, aDate->Minute, aDate->Second}),
            std::vector<short>({2019, 7, 4, 13, 5, 9}));
  // Type 0 carries no bytes: an empty string.
  const auto* aBlank = valueAt<JtElement_MetaData_PropertyProxy_StringValue>(aProxy, 4);
  ASSERT_NE(aBlank, nullptr);
  EXPECT_EQ(aBlank->Value.Length(), 0);
}

INSTANTIATE_TEST_SUITE_P(Versions, JtPropertyProxyForms,
                         testing::Values(ProxyForm{8, true}, ProxyForm{8, false}, ProxyForm{9, true},
                                         ProxyForm{9, false}, ProxyForm{10, true}, ProxyForm{10, false}),
                         [](const testing::TestParamInfo<ProxyForm>& theInfo) {
                           return "jt" + std::to_string(theInfo.param.Major) + (theInfo.param.IsLE ? "_le" : "_be");
                         });

TEST(JtPropertyProxy, KeysLoseOneTrailingPairOfColons)
{
  const std::pair<const char*, const char*> aCases[] = {
    {"Name::", "Name"}, {"a::", "a"}, {"::", "::"}, {"x:::", "x:"}, {"Plain", "Plain"}, {"Mid::dle", "Mid::dle"}};
  for (const auto& aCase : aCases)
  {
    ProxyBody aBody(ProxyForm{9, true});
    aBody.Text16(aCase.first).U8(2).I32(1).I32(0);
    Proxy aProxy;
    uint64_t aPosition = 0;
    ASSERT_TRUE(read({9, true}, aBody.Bytes(), aProxy, aPosition)) << aCase.first;
    ASSERT_EQ(aProxy.Properties().Count(), 1);
    EXPECT_EQ(aProxy.Properties()[0]->Key, TCollection_AsciiString(aCase.second)) << aCase.first;
  }
}

// An unknown type is reported and its bytes are not skipped: what follows
// the type byte is the next key.
TEST(JtPropertyProxy, UnknownTypeIsReportedAndNotSkipped)
{
  JtTest::MessageCatcher aMessages;
  ProxyBody aBody(ProxyForm{10, true});
  aBody.Text16("Odd::").U8(7);
  aBody.Text16("Next").U8(2).I32(5);
  aBody.I32(-1);
  const std::string aBytes = aBody.Bytes();
  Proxy aProxy;
  uint64_t aPosition = 0;
  ASSERT_TRUE(read({10, true}, aBytes, aProxy, aPosition));
  EXPECT_EQ(aPosition, aBytes.size());
  ASSERT_EQ(aProxy.Properties().Count(), 1);
  EXPECT_EQ(aProxy.Properties()[0]->Key, TCollection_AsciiString("Next"));
  const std::string aText = "JT Reader - skipped metadata property of unkown type '7' at key 'Odd'";
  EXPECT_NE(std::find(aMessages.Texts().begin(), aMessages.Texts().end(), aText), aMessages.Texts().end());
}

TEST(JtPropertyProxy, CutBodiesFailAndKeepWhatWasRead)
{
  ProxyBody aBody(ProxyForm{9, false});
  aBody.Text16("First").U8(2).I32(1);
  aBody.Text16("Second").U8(4).I16(2020).I16(1);
  const std::string aBytes = aBody.Bytes();
  // Cut inside the date, after the second key's type, inside the second
  // key and before any end marker.
  for (size_t aCut : {aBytes.size(), aBytes.size() - 2, size_t(2 + 4 + 10 + 1 + 4 + 6)})
  {
    Proxy aProxy;
    uint64_t aPosition = 0;
    EXPECT_FALSE(read({9, false}, aBytes.substr(0, aCut), aProxy, aPosition)) << aCut;
    ASSERT_EQ(aProxy.Properties().Count(), 1) << aCut;
    EXPECT_EQ(aProxy.Properties()[0]->Key, TCollection_AsciiString("First"));
  }
  // A key count beyond the element fails before any allocation for it.
  ProxyBody aHuge(ProxyForm{9, true});
  aHuge.I32(0x7FFFFFFF).Zeros(8);
  Proxy aProxy;
  uint64_t aPosition = 0;
  EXPECT_FALSE(read({9, true}, aHuge.Bytes(), aProxy, aPosition));
}

TEST(JtPropertyProxy, WritesNothingOfItsValues)
{
  ProxyBody aBody(ProxyForm{8, true});
  aBody.Text16("Key").U8(1).Text16("Value").I32(0);
  Proxy aProxy;
  uint64_t aPosition = 0;
  ASSERT_TRUE(read({8, true}, aBody.Bytes(), aProxy, aPosition));
  JtTest::MemoryWriter aWrite(JtTest::Model(8));
  JtData_Object::ObjectIds anIds;
  EXPECT_TRUE(aProxy.Write(aWrite.Writer, anIds, false));
  EXPECT_TRUE(aWrite.Bytes().empty());
  std::ostringstream aDump;
  aProxy.Dump(aDump);
  EXPECT_EQ(aDump.str().rfind("JtElement_MetaData_PropertyProxy ", 0), 0u);
  EXPECT_EQ(aProxy.ObjectBaseType(), 9);
  EXPECT_EQ(aProxy.SegmentType(), 4);
}
