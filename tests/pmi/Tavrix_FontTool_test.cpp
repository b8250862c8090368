// Registration of the PMI font from the resource folder. The font manager
// is one per process, so the states follow each other in one test: before
// the font is known, once it is known, and the variable unset again.
#include "Tavrix_ResourceGuard.h"
#include "../ImportExport/ImportExportTestTools.h"

#include <Font_FTFont.hxx>
#include <Font_FontMgr.hxx>
#include <OSD_Environment.hxx>
#include <Tavrix_FontTool.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
  //! AttachFont's result and what it wrote to standard error.
  bool attach(std::string& theError)
  {
    testing::internal::CaptureStderr();
    const bool isAttached = Tavrix_FontTool::AttachFont(Font_FontAspect_Regular);
    theError = testing::internal::GetCapturedStderr();
    return isAttached;
  }

  using ResourceGuard = Tavrix_ResourceGuard;
}

TEST(Tavrix_FontTool, AttachesTheFontOfTheResourceFolderOnce)
{
  ResourceGuard aGuard;
  IETest::TempDir aDir;
  const std::string aFontFile = (aDir.Path() / "Y14.5M-2009.ttf").string();
  std::string anError;

  ::unsetenv("CSF_PMIResource");
  EXPECT_FALSE(attach(anError));
  EXPECT_EQ("Error: CSF_PMIResource is not defined. Default font for PMI is not found!\n", anError);

  ::setenv("CSF_PMIResource", aDir.Path().string().c_str(), 1);
  struct Row
  {
    const char* Name;
    bool HasFile;
    std::string Content;
  };
  for (const Row& aRow : {Row{"missing", false, ""}, Row{"empty", true, ""}, Row{"text", true, "Y14.5M-2009 is no font"},
                          Row{"truncated", true, std::string("\x00\x01\x00\x00\x00\x0c\x00\x80", 8)}})
  {
    std::filesystem::remove(aFontFile);
    if (aRow.HasFile)
      IETest::WriteFile(aFontFile, aRow.Content);
    EXPECT_FALSE(attach(anError)) << aRow.Name;
    EXPECT_EQ("Error: font '" + aDir.Path().string() + "/Y14.5M-2009.ttf' is not found!\n", anError) << aRow.Name;
    EXPECT_FALSE(Tavrix_FontTool::IsFontAttached(Font_FontAspect_Regular, 0.0)) << aRow.Name;
  }

  // Any outline font under that file name serves; it is registered under the PMI font's name.
  const quorvane::handle<Font_SystemFont> aSans = Font_FontMgr::GetInstance()->GetFont("DejaVu Sans");
  ASSERT_FALSE(aSans.IsNull());
  std::filesystem::remove(aFontFile);
  std::filesystem::create_symlink(aSans->FontPath(Font_FontAspect_Regular).ToCString(), aFontFile);
  EXPECT_TRUE(attach(anError));
  EXPECT_EQ("", anError);
  EXPECT_TRUE(Tavrix_FontTool::IsFontAttached(Font_FontAspect_Bold, 12.0));
  Font_FTFont aFont;
  EXPECT_TRUE(aFont.FindAndInit("Y14.5M-2009", Font_FontAspect_Regular, Font_FTFontParams(12, 72), Font_StrictLevel_Strict));

  // Known now: the file is not read again.
  std::filesystem::remove(aFontFile);
  EXPECT_TRUE(attach(anError));
  EXPECT_EQ("", anError);

  // The variable is read first, whatever the font manager knows.
  ::unsetenv("CSF_PMIResource");
  EXPECT_FALSE(attach(anError));
  EXPECT_EQ("Error: CSF_PMIResource is not defined. Default font for PMI is not found!\n", anError);
  EXPECT_TRUE(Tavrix_FontTool::IsFontAttached(Font_FontAspect_Regular, 0.0));

  // The registration outlives the folder: leave it on a file that stays, for the tests after this one:
  // the build's PMI font, or the sans font when the build could not make it.
  const std::filesystem::path aBuilt = std::filesystem::path(ZELVORA_PMI_FONT_DIR) / "Y14.5M-2009.ttf";
  quorvane::handle<Font_SystemFont> aStable = new Font_SystemFont("Y14.5M-2009");
  aStable->SetFontPath(Font_FontAspect_Regular,
                       std::filesystem::exists(aBuilt) ? TCollection_AsciiString(aBuilt.string().c_str())
                                                       : aSans->FontPath(Font_FontAspect_Regular),
                       0);
  Font_FontMgr::GetInstance()->RegisterFont(aStable, true);
}
