#include <Message_Msg.hxx>
#include <Message_MsgFile.hxx>
#include <TCollection_ExtendedString.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace
{
  std::string writeTempFile(const std::string& theName, const std::string& theContent)
  {
    const std::string aPath = ::testing::TempDir() + theName;
    std::ofstream aFile(aPath, std::ios::binary);
    aFile << theContent;
    return aPath;
  }
}

TEST(MessageMsgFile, LoadsFileWithMultiLineMessages)
{
  const std::string aPath = writeTempFile("message_test.us",
    "\xEF\xBB\xBF"                                // byte-order mark
    "text before any key is ignored\n"
    "! Message file for the test\n"
    ".MsgFileTest.Single\n"
    "One line\n"
    "\n"
    ".MsgFileTest.Multi\r\n"                     // Windows line ends
    "First line\r\n"
    "! a comment inside a text is skipped\r\n"
    "  second line, indented\r\n"
    "\r\n"
    "fourth after a blank\r\n"
    "   \r\n"
    ".MsgFileTest.Inline   Text on the key line\n"
    "and below\n"
    ".MsgFileTest.Empty\n"
    ".\n"
    "text of an empty key is dropped\n"
    ".MsgFileTest.Utf8\n"
    "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC\n"
    ".MsgFileTest.Last\n"
    "no final line end");

  EXPECT_FALSE(Message_MsgFile::HasMsg("MsgFileTest.Single"));
  ASSERT_TRUE(Message_MsgFile::LoadFile(aPath.c_str()));

  struct Case
  {
    const char* Key;
    const char* Text;
  };
  const Case THE_CASES[] = {
    { "MsgFileTest.Single", "One line" },
    { "MsgFileTest.Multi",  "First line\n  second line, indented\n\nfourth after a blank" },
    { "MsgFileTest.Inline", "Text on the key line\nand below" },
    { "MsgFileTest.Empty",  "" },
    { "MsgFileTest.Utf8",   "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC" },
    { "MsgFileTest.Last",   "no final line end" },
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Key);
    EXPECT_TRUE(Message_MsgFile::HasMsg(aCase.Key));
    EXPECT_STREQ(Message_MsgFile::Msg(aCase.Key).ToCString(), aCase.Text);
  }
  EXPECT_FALSE(Message_MsgFile::HasMsg(""));
  EXPECT_FALSE(Message_MsgFile::HasMsg("text"));
  std::remove(aPath.c_str());
}

TEST(MessageMsgFile, UnknownKeysAndBadInput)
{
  EXPECT_FALSE(Message_MsgFile::HasMsg("MsgFileTest.Missing"));
  EXPECT_STREQ(Message_MsgFile::Msg("MsgFileTest.Missing").ToCString(),
               "Unknown message invoked with the keyword MsgFileTest.Missing");
  EXPECT_STREQ(Message_MsgFile::Msg(TCollection_AsciiString("MsgFileTest.Missing")).ToCString(),
               "Unknown message invoked with the keyword MsgFileTest.Missing");

  EXPECT_FALSE(Message_MsgFile::LoadFile("/nonexistent-folder/none.us"));
  EXPECT_FALSE(Message_MsgFile::LoadFile(""));
  EXPECT_FALSE(Message_MsgFile::LoadFile(nullptr));
  EXPECT_FALSE(Message_MsgFile::LoadFile(::testing::TempDir().c_str())) << "a folder holds no message";
  EXPECT_FALSE(Message_MsgFile::LoadFromString(nullptr));
  EXPECT_FALSE(Message_MsgFile::LoadFromString("! only a comment\nand text\n"));
  EXPECT_FALSE(Message_MsgFile::AddMsg("", "text"));
}

TEST(MessageMsgFile, LengthLimitAndReplacement)
{
  const char aText[] = ".MsgFileTest.Cut\nkept part\n.MsgFileTest.Beyond\nnot loaded\n";
  const int aLength = static_cast<int>(std::string(aText).find(".MsgFileTest.Beyond"));
  ASSERT_TRUE(Message_MsgFile::LoadFromString(aText, aLength));
  EXPECT_STREQ(Message_MsgFile::Msg("MsgFileTest.Cut").ToCString(), "kept part");
  EXPECT_FALSE(Message_MsgFile::HasMsg("MsgFileTest.Beyond"));

  EXPECT_TRUE(Message_MsgFile::AddMsg("MsgFileTest.Cut", "replaced"));
  EXPECT_STREQ(Message_MsgFile::Msg("MsgFileTest.Cut").ToCString(), "replaced");
  ASSERT_TRUE(Message_MsgFile::LoadFromString(".MsgFileTest.Cut\nreloaded"));
  EXPECT_STREQ(Message_MsgFile::Msg("MsgFileTest.Cut").ToCString(), "reloaded");
}

TEST(MessageMsgFile, LoadFromEnvironmentFolder)
{
  const std::string aDir = ::testing::TempDir();
  const std::string aUs = writeTempFile("MsgEnvTest.us", ".MsgEnvTest.Lang\nus\n");
  const std::string aFr = writeTempFile("MsgEnvTest.fr", ".MsgEnvTest.Lang\nfr\n");
  ::setenv("MSG_ENV_TEST_DIR", aDir.c_str(), 1);
  ::unsetenv("CSF_LANGUAGE");

  EXPECT_TRUE(Message_MsgFile::LoadFromEnv("MSG_ENV_TEST_DIR", "MsgEnvTest"));
  EXPECT_STREQ(Message_MsgFile::Msg("MsgEnvTest.Lang").ToCString(), "us");
  EXPECT_TRUE(Message_MsgFile::LoadFromEnv("MSG_ENV_TEST_DIR", "MsgEnvTest", "fr"));
  EXPECT_STREQ(Message_MsgFile::Msg("MsgEnvTest.Lang").ToCString(), "fr");
  ::setenv("CSF_LANGUAGE", "us", 1);
  EXPECT_TRUE(Message_MsgFile::LoadFromEnv("MSG_ENV_TEST_DIR", "MsgEnvTest"));
  EXPECT_STREQ(Message_MsgFile::Msg("MsgEnvTest.Lang").ToCString(), "us");
  ::unsetenv("CSF_LANGUAGE");

  EXPECT_FALSE(Message_MsgFile::LoadFromEnv("MSG_ENV_TEST_DIR", "MsgEnvTest", "de"));
  EXPECT_FALSE(Message_MsgFile::LoadFromEnv("MSG_ENV_TEST_UNSET", "MsgEnvTest"));
  ::unsetenv("MSG_ENV_TEST_DIR");
  std::remove(aUs.c_str());
  std::remove(aFr.c_str());
}

TEST(MessageMsg, PlaceholdersAreFilledInOrder)
{
  struct Case
  {
    const char* Name;
    const char* Template;
    std::function<void(Message_Msg&)> Args;
    const char* Expected;
  };
  const Case THE_CASES[] = {
    { "text and integer", "%s has %d faces", [](Message_Msg& m) { m << "part" << 12; }, "part has 12 faces" },
    { "integer into %s", "offset %s", [](Message_Msg& m) { m << 4096; }, "offset 4096" },
    { "real into %s", "took %s s", [](Message_Msg& m) { m << 0.1; }, "took 0.1 s" },
    { "real with precision", "%.2f mm", [](Message_Msg& m) { m << 3.14159; }, "3.14 mm" },
    { "integer with width", "[%5d]", [](Message_Msg& m) { m << 42; }, "[   42]" },
    { "text with width, left", "[%-6s]", [](Message_Msg& m) { m << "ab"; }, "[ab    ]" },
    { "integer into %f", "%.1f", [](Message_Msg& m) { m << 3; }, "3.0" },
    { "text into %d", "count %d", [](Message_Msg& m) { m << "many"; }, "count many" },
    { "percent sign", "100%% of %s", [](Message_Msg& m) { m << "it"; }, "100% of it" },
    { "argument text is not parsed", "%s and %s", [](Message_Msg& m) { m << "%s" << "x"; }, "%s and x" },
    { "extra arguments ignored", "only %s", [](Message_Msg& m) { m << "one" << "two" << 3; }, "only one" },
    { "missing argument stays", "%s of %s", [](Message_Msg& m) { m << "one"; }, "one of %s" },
    { "lone percent kept", "50% %s", [](Message_Msg& m) { m << "done"; }, "50% done" },
    { "extended string", "name %s", [](Message_Msg& m) { m << TCollection_ExtendedString("\xC3\xA9", Standard_True); },
      "name \xC3\xA9" },
    { "ascii string", "name %s", [](Message_Msg& m) { m << TCollection_AsciiString("x"); }, "name x" },
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    Message_Msg aMsg;
    aMsg.Set(aCase.Template);
    aCase.Args(aMsg);
    EXPECT_STREQ(aMsg.Get().ToCString(), aCase.Expected);
    EXPECT_STREQ(aMsg.Original().ToCString(), aCase.Template);
  }
}

TEST(MessageMsg, HugeWidthIsClamped)
{
  Message_Msg aMsg;
  aMsg.Set("%999999999s|%99999999.99999999f");
  aMsg << "x" << 1.0;
  const TCollection_AsciiString& aText = aMsg.Get();
  EXPECT_LE(aText.Length(), 1024);
  EXPECT_EQ(aText.Search("x|"), 256);
}

TEST(MessageMsg, FromKey)
{
  ASSERT_TRUE(Message_MsgFile::AddMsg("MsgTest.Key", "value %s"));
  Message_Msg aMsg("MsgTest.Key");
  EXPECT_FALSE(aMsg.IsEdited());
  aMsg.Arg("7");
  EXPECT_TRUE(aMsg.IsEdited());
  EXPECT_EQ(aMsg.NbArgs(), 1);
  EXPECT_STREQ(aMsg.Value().ToCString(), "value 7");
  EXPECT_STREQ(Message_Msg(TCollection_AsciiString("MsgTest.Nothing")).Get().ToCString(),
               "Unknown message invoked with the keyword MsgTest.Nothing");
}
