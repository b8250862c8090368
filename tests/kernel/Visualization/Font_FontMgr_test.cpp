// The font manager over the test fonts (tests/data/fonts/fonts.conf: the six
// faces of fonts-dejavu-core and nothing else).
#include <Font_FontMgr.hxx>

#include <Message.hxx>
#include <Message_Printer.hxx>
#include <TCollection_ExtendedString.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace
{
  //! Collects what is sent to the default messenger while it is attached.
  class MessageCapture : public Message_Printer
  {
  public:
    MessageCapture() { SetTraceLevel(Message_Trace); }
    void Attach() { Message::DefaultMessenger()->AddPrinter(this); }
    void Detach() { Message::DefaultMessenger()->RemovePrinter(this); }

    using Message_Printer::Send;
    void Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
              const Standard_Boolean) const override
    {
      if (!isShown(theGravity))
        return;
      std::lock_guard<std::mutex> aLock(myMutex);
      myTexts.push_back(TCollection_AsciiString(theString).ToCString());
    }

    //! How many texts contain theWhat.
    size_t Count(const std::string& theWhat) const
    {
      std::lock_guard<std::mutex> aLock(myMutex);
      size_t aCount = 0;
      for (const std::string& aText : myTexts)
        aCount += aText.find(theWhat) != std::string::npos ? 1 : 0;
      return aCount;
    }

  private:
    mutable std::mutex myMutex;
    mutable std::vector<std::string> myTexts;
  };

  std::string hostileFont(const char* theName)
  {
    return (std::filesystem::path(ZELVORA_TEST_DATA) / "fonts" / "hostile" / theName).string();
  }

  //! The file of a family's aspect as the manager knows it.
  std::string fontFile(const char* theFamily, Font_FontAspect theAspect)
  {
    const quorvane::handle<Font_SystemFont> aFont = Font_FontMgr::GetInstance()->GetFont(theFamily);
    return aFont.IsNull() ? std::string() : std::string(aFont->FontPath(theAspect).ToCString());
  }
}

TEST(Font_FontMgr, SystemFamiliesComeFromFontconfig)
{
  TColStd_SequenceOfHAsciiString aNames;
  Font_FontMgr::GetInstance()->GetAvailableFontsNames(aNames);
  std::vector<std::string> aList;
  for (TColStd_SequenceOfHAsciiString::Iterator anIter(aNames); anIter.More(); anIter.Next())
    aList.push_back(anIter.Value()->ToCString());
  // The test configuration lists these three families and nothing else.
  for (const char* aFamily : { "DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif" })
    EXPECT_NE(std::find(aList.begin(), aList.end(), aFamily), aList.end()) << aFamily;

  const quorvane::handle<Font_SystemFont> aSans = Font_FontMgr::GetInstance()->GetFont("dejavu SANS");
  ASSERT_FALSE(aSans.IsNull());
  EXPECT_STREQ(aSans->FontName().ToCString(), "DejaVu Sans");
  EXPECT_TRUE(aSans->HasFontAspect(Font_FontAspect_Regular));
  EXPECT_TRUE(aSans->HasFontAspect(Font_FontAspect_Bold));
  EXPECT_FALSE(aSans->HasFontAspect(Font_FontAspect_Italic));
  EXPECT_NE(fontFile("DejaVu Sans", Font_FontAspect_Regular).find("DejaVuSans.ttf"), std::string::npos);
  EXPECT_NE(fontFile("DejaVu Sans", Font_FontAspect_Bold).find("DejaVuSans-Bold.ttf"), std::string::npos);

  // GetFont by aspect: null when the family lacks it, any with UNDEFINED.
  EXPECT_TRUE(Font_FontMgr::GetInstance()->GetFont("DejaVu Sans", Font_FontAspect_Italic, -1).IsNull());
  EXPECT_FALSE(Font_FontMgr::GetInstance()->GetFont("DejaVu Sans", Font_FontAspect_UNDEFINED, -1).IsNull());
  EXPECT_TRUE(Font_FontMgr::GetInstance()->GetFont("No Such Family").IsNull());
}

TEST(Font_FontMgr, FindFontFollowsTheStrictLevel)
{
  struct Case
  {
    const char* Name;
    Font_StrictLevel Level;
    const char* Expected; // null: nothing found
  };
  const Case THE_CASES[] = {
    { "DejaVu Sans Mono", Font_StrictLevel_Strict, "DejaVu Sans Mono" },
    { "  dejavu serif ", Font_StrictLevel_Strict, "DejaVu Serif" },
    { "Courier", Font_StrictLevel_Strict, nullptr },
    { "Courier", Font_StrictLevel_Aliases, "DejaVu Sans Mono" },
    { "monospace", Font_StrictLevel_Aliases, "DejaVu Sans Mono" },
    { "Times-Roman", Font_StrictLevel_Aliases, "DejaVu Serif" },
    { "serif", Font_StrictLevel_Any, "DejaVu Serif" },
    { "Arial", Font_StrictLevel_Aliases, "DejaVu Sans" },
    { "HELVETICA", Font_StrictLevel_Aliases, "DejaVu Sans" },
    { "sans-serif", Font_StrictLevel_Aliases, "DejaVu Sans" },
    { "Unknown Family 7", Font_StrictLevel_Aliases, nullptr },
    { "Unknown Family 7", Font_StrictLevel_Any, "DejaVu Sans" },
    { "", Font_StrictLevel_Any, "DejaVu Sans" },
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(std::string(aCase.Name) + " at level " + std::to_string(int(aCase.Level)));
    Font_FontAspect anAspect = Font_FontAspect_UNDEFINED;
    const quorvane::handle<Font_SystemFont> aFont =
      Font_FontMgr::GetInstance()->FindFont(aCase.Name, aCase.Level, anAspect, Standard_False);
    if (aCase.Expected == nullptr)
    {
      EXPECT_TRUE(aFont.IsNull());
      continue;
    }
    ASSERT_FALSE(aFont.IsNull());
    EXPECT_STREQ(aFont->FontName().ToCString(), aCase.Expected);
    EXPECT_EQ(anAspect, Font_FontAspect_Regular);
  }
}

TEST(Font_FontMgr, FallbacksAndFailuresAreReportedOncePerName)
{
  const quorvane::handle<MessageCapture> aCapture = new MessageCapture();
  aCapture->Attach();
  Font_FontAspect anAspect = Font_FontAspect_Bold;
  for (int anIter = 0; anIter < 3; ++anIter)
  {
    EXPECT_FALSE(Font_FontMgr::GetInstance()->FindFont("Fallback Probe", Font_StrictLevel_Any, anAspect).IsNull());
    EXPECT_TRUE(Font_FontMgr::GetInstance()->FindFont("Missing Probe", Font_StrictLevel_Strict, anAspect).IsNull());
  }
  EXPECT_EQ(anAspect, Font_FontAspect_Bold);
  EXPECT_EQ(aCapture->Count("'Fallback Probe' is not available; 'DejaVu Sans' is used instead"), 1u);
  EXPECT_EQ(aCapture->Count("'Missing Probe' is not available"), 1u);

  // Without the flag nothing is said.
  Font_FontMgr::GetInstance()->FindFont("Quiet Probe", Font_StrictLevel_Strict, anAspect, Standard_False);
  EXPECT_EQ(aCapture->Count("Quiet Probe"), 0u);

  // Alias resolutions are traced on request.
  Font_FontMgr::GetInstance()->SetTraceAliases(Standard_True);
  Font_FontMgr::GetInstance()->FindFont("Helvetica", Font_StrictLevel_Aliases, anAspect);
  Font_FontMgr::GetInstance()->SetTraceAliases(Standard_False);
  aCapture->Detach();
  EXPECT_EQ(aCapture->Count("'Helvetica' is 'DejaVu Sans'"), 1u);
}

TEST(Font_FontMgr, AliasesCanBeEdited)
{
  const quorvane::handle<Font_FontMgr>& aMgr = Font_FontMgr::GetInstance();
  EXPECT_TRUE(aMgr->AddFontAlias("Drawing Font", "No Such Family"));
  EXPECT_TRUE(aMgr->AddFontAlias("drawing font", "DejaVu Serif"));
  EXPECT_FALSE(aMgr->AddFontAlias("DRAWING FONT", "dejavu serif"));

  TColStd_SequenceOfHAsciiString aNames;
  aMgr->GetFontAliases(aNames, "Drawing Font");
  ASSERT_EQ(aNames.Length(), 2);
  EXPECT_STREQ(aNames.First()->ToCString(), "No Such Family");

  // The first installed candidate wins.
  Font_FontAspect anAspect = Font_FontAspect_Regular;
  quorvane::handle<Font_SystemFont> aFont = aMgr->FindFont("Drawing Font", Font_StrictLevel_Aliases, anAspect);
  ASSERT_FALSE(aFont.IsNull());
  EXPECT_STREQ(aFont->FontName().ToCString(), "DejaVu Serif");

  TColStd_SequenceOfHAsciiString anAliases;
  aMgr->GetAllAliases(anAliases);
  bool isListed = false;
  for (TColStd_SequenceOfHAsciiString::Iterator anIter(anAliases); anIter.More(); anIter.Next())
    isListed = isListed || anIter.Value()->String().IsEqual("drawing font");
  EXPECT_TRUE(isListed);

  EXPECT_TRUE(aMgr->RemoveFontAlias("Drawing Font", "DejaVu Serif"));
  EXPECT_FALSE(aMgr->RemoveFontAlias("Drawing Font", "DejaVu Serif"));
  EXPECT_TRUE(aMgr->FindFont("Drawing Font", Font_StrictLevel_Aliases, anAspect, Standard_False).IsNull());
  EXPECT_TRUE(aMgr->RemoveFontAlias("Drawing Font", ""));
  EXPECT_FALSE(aMgr->RemoveFontAlias("Drawing Font", ""));
}

TEST(Font_FontMgr, CheckFontDescribesRealFiles)
{
  const quorvane::handle<Font_FontMgr>& aMgr = Font_FontMgr::GetInstance();
  const quorvane::handle<Font_SystemFont> aRegular = aMgr->CheckFont(fontFile("DejaVu Sans", Font_FontAspect_Regular).c_str());
  ASSERT_FALSE(aRegular.IsNull());
  EXPECT_STREQ(aRegular->FontName().ToCString(), "DejaVu Sans");
  EXPECT_TRUE(aRegular->HasFontAspect(Font_FontAspect_Regular));
  EXPECT_FALSE(aRegular->HasFontAspect(Font_FontAspect_Bold));

  const quorvane::handle<Font_SystemFont> aBold = aMgr->CheckFont(fontFile("DejaVu Serif", Font_FontAspect_Bold).c_str());
  ASSERT_FALSE(aBold.IsNull());
  EXPECT_STREQ(aBold->FontName().ToCString(), "DejaVu Serif");
  EXPECT_TRUE(aBold->HasFontAspect(Font_FontAspect_Bold));

  NCollection_Sequence<quorvane::handle<Font_SystemFont>> aFaces;
  EXPECT_TRUE(aMgr->CheckFont(aFaces, fontFile("DejaVu Sans Mono", Font_FontAspect_Regular).c_str()));
  EXPECT_EQ(aFaces.Length(), 1);
}

TEST(Font_FontMgr, CheckFontRefusesHostileFiles)
{
  const char* THE_FILES[] = { "empty.ttf", "text.ttf", "truncated.ttf", "table_count.ttf",
                              "face_count.ttc", "table_offsets.ttf", "missing.ttf" };
  const quorvane::handle<Font_FontMgr>& aMgr = Font_FontMgr::GetInstance();
  for (const char* aName : THE_FILES)
  {
    SCOPED_TRACE(aName);
    EXPECT_TRUE(aMgr->CheckFont(hostileFont(aName).c_str()).IsNull());
    NCollection_Sequence<quorvane::handle<Font_SystemFont>> aFaces;
    EXPECT_FALSE(aMgr->CheckFont(aFaces, hostileFont(aName).c_str()));
    EXPECT_TRUE(aFaces.IsEmpty());
  }
  EXPECT_TRUE(aMgr->CheckFont(nullptr).IsNull());
  EXPECT_TRUE(aMgr->CheckFont("").IsNull());
}

TEST(Font_FontMgr, RegisteredFontsMergeAndSurviveARescan)
{
  const quorvane::handle<Font_FontMgr>& aMgr = Font_FontMgr::GetInstance();
  EXPECT_FALSE(aMgr->RegisterFont(quorvane::handle<Font_SystemFont>(), Standard_True));
  EXPECT_FALSE(aMgr->RegisterFont(new Font_SystemFont("Empty Family"), Standard_True));
  EXPECT_TRUE(aMgr->GetFont("Empty Family").IsNull());

  // An application font under a name of its own, the way PMI registers its font.
  const std::string aSansFile = fontFile("DejaVu Sans", Font_FontAspect_Regular);
  const std::string aBoldFile = fontFile("DejaVu Sans", Font_FontAspect_Bold);
  quorvane::handle<Font_SystemFont> aFont = new Font_SystemFont("Registered Probe");
  aFont->SetFontPath(Font_FontAspect_Regular, aSansFile.c_str());
  EXPECT_TRUE(aMgr->RegisterFont(aFont, Standard_True));
  Font_FontAspect anAspect = Font_FontAspect_Regular;
  ASSERT_FALSE(aMgr->FindFont("registered probe", Font_StrictLevel_Strict, anAspect).IsNull());

  // Without overriding, only missing aspects are taken.
  quorvane::handle<Font_SystemFont> aMore = new Font_SystemFont("Registered Probe");
  aMore->SetFontPath(Font_FontAspect_Regular, aBoldFile.c_str());
  aMore->SetFontPath(Font_FontAspect_Bold, aBoldFile.c_str());
  EXPECT_TRUE(aMgr->RegisterFont(aMore, Standard_False));
  quorvane::handle<Font_SystemFont> aMerged = aMgr->GetFont("Registered Probe");
  EXPECT_STREQ(aMerged->FontPath(Font_FontAspect_Regular).ToCString(), aSansFile.c_str());
  EXPECT_STREQ(aMerged->FontPath(Font_FontAspect_Bold).ToCString(), aBoldFile.c_str());

  aMgr->InitFontDataBase();
  aMerged = aMgr->GetFont("Registered Probe");
  ASSERT_FALSE(aMerged.IsNull());
  EXPECT_TRUE(aMerged->HasFontAspect(Font_FontAspect_Bold));
  EXPECT_FALSE(aMgr->GetFont("DejaVu Sans").IsNull());

  // Overriding replaces the family.
  quorvane::handle<Font_SystemFont> aReplacement = new Font_SystemFont("REGISTERED PROBE");
  aReplacement->SetFontPath(Font_FontAspect_Italic, aSansFile.c_str());
  EXPECT_TRUE(aMgr->RegisterFont(aReplacement, Standard_True));
  aMerged = aMgr->GetFont("Registered Probe");
  EXPECT_FALSE(aMerged->HasFontAspect(Font_FontAspect_Regular));
  EXPECT_TRUE(aMerged->HasFontAspect(Font_FontAspect_Italic));
}

TEST(Font_SystemFont, NearestAspectServesAMissingOne)
{
  struct Case
  {
    const char* Name;
    int Present;             // bit per aspect: 1 regular, 2 bold, 4 italic, 8 bold italic
    Font_FontAspect Wanted;
    const char* ExpectedPath;
    bool ExpectedSlant;
  };
  const Case THE_CASES[] = {
    { "all there", 15, Font_FontAspect_BoldItalic, "bi", false },
    { "bold italic from bold", 3, Font_FontAspect_BoldItalic, "b", true },
    { "bold italic from italic", 5, Font_FontAspect_BoldItalic, "i", false },
    { "bold italic from regular", 1, Font_FontAspect_BoldItalic, "r", true },
    { "italic from regular", 3, Font_FontAspect_Italic, "r", true },
    { "bold from regular", 1, Font_FontAspect_Bold, "r", false },
    { "regular from bold", 2, Font_FontAspect_Regular, "b", false },
    { "undefined is regular", 3, Font_FontAspect_UNDEFINED, "r", false },
    { "regular from italic", 4, Font_FontAspect_Regular, "i", false },
  };
  const char* THE_PATHS[] = { "r", "b", "i", "bi" };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    Font_SystemFont aFont("Probe");
    for (int anAspect = 0; anAspect < Font_FontAspect_NB; ++anAspect)
      if ((aCase.Present & (1 << anAspect)) != 0)
        aFont.SetFontPath(Font_FontAspect(anAspect), THE_PATHS[anAspect], anAspect + 10);
    bool toSlant = !aCase.ExpectedSlant;
    Standard_Integer aFaceId = -1;
    EXPECT_STREQ(aFont.FontPathAny(aCase.Wanted, toSlant, aFaceId).ToCString(), aCase.ExpectedPath);
    EXPECT_EQ(toSlant, aCase.ExpectedSlant);
    EXPECT_GE(aFaceId, 10);
  }

  Font_SystemFont anEmpty("Nothing");
  bool toSlant = true;
  Standard_Integer aFaceId = 3;
  EXPECT_TRUE(anEmpty.FontPathAny(Font_FontAspect_Bold, toSlant, aFaceId).IsEmpty());
  EXPECT_FALSE(toSlant);

  Font_SystemFont aNamed("Named");
  aNamed.SetFontPath(Font_FontAspect_Regular, "/fonts/a.ttf");
  aNamed.SetFontPath(Font_FontAspect_BoldItalic, "/fonts/b.ttc", 2);
  EXPECT_STREQ(aNamed.ToString().ToCString(), "Named [regular: /fonts/a.ttf, bold-italic: /fonts/b.ttc #2]");
}
