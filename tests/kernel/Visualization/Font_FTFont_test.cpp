// FreeType fonts: metrics, advances, glyph bitmaps, synthesised italics and
// damaged font data.
#include "Font_TestFonts.hxx"

#include <Message.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace
{
  std::vector<Standard_Byte> readBytes(const std::string& thePath)
  {
    std::ifstream aStream(thePath, std::ios::binary);
    return std::vector<Standard_Byte>((std::istreambuf_iterator<char>(aStream)), std::istreambuf_iterator<char>());
  }

  quorvane::handle<NCollection_Buffer> toBuffer(const std::vector<Standard_Byte>& theBytes)
  {
    quorvane::handle<NCollection_Buffer> aBuffer =
      new NCollection_Buffer(NCollection_BaseAllocator::CommonBaseAllocator(), theBytes.size());
    std::copy(theBytes.begin(), theBytes.end(), aBuffer->ChangeData());
    return aBuffer;
  }

  //! Columns (centre of ink) of the top and bottom rows of the last rendered glyph.
  void inkCentres(const Image_PixMap& theImage, double& theTop, double& theBottom)
  {
    auto aCentre = [&theImage](Standard_Size theRow) {
      double aSum = 0.0, aWeight = 0.0;
      for (Standard_Size aCol = 0; aCol < theImage.SizeX(); ++aCol)
      {
        aSum += double(aCol) * theImage.Row(theRow)[aCol];
        aWeight += theImage.Row(theRow)[aCol];
      }
      return aWeight > 0.0 ? aSum / aWeight : 0.0;
    };
    theTop = aCentre(1);
    theBottom = aCentre(theImage.SizeY() - 2);
  }
}

TEST(Font_FTFont, MetricsFollowSizeAndResolution)
{
  struct Case
  {
    const char* Family;
    unsigned int Size;
    unsigned int Resolution;
  };
  const Case THE_CASES[] = { { "DejaVu Sans", 20, 72 }, { "DejaVu Sans", 20, 96 }, { "DejaVu Serif", 11, 72 },
                             { "DejaVu Sans Mono", 48, 72 }, { "DejaVu Sans Mono", 7, 144 } };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(std::string(aCase.Family) + " " + std::to_string(aCase.Size) + " at " + std::to_string(aCase.Resolution));
    const quorvane::handle<Font_FTFont> aFont = Font_TestFonts::Make(aCase.Family, aCase.Size, aCase.Resolution);
    ASSERT_FALSE(aFont.IsNull());
    const float aPixelsPerEm = float(aCase.Size) * float(aCase.Resolution) / 72.0f;
    // DejaVu's vertical metrics in units of 2048 per em.
    EXPECT_NEAR(aFont->Ascender(), 1901.0f / 2048.0f * aPixelsPerEm, 0.1f);
    EXPECT_NEAR(aFont->Descender(), -483.0f / 2048.0f * aPixelsPerEm, 0.1f);
    EXPECT_NEAR(aFont->LineSpacing(), aFont->Ascender() - aFont->Descender(), 0.2f);
    EXPECT_GT(aFont->GlyphMaxSizeY(), (unsigned int)aPixelsPerEm);
    EXPECT_GT(aFont->GlyphMaxSizeX(), (unsigned int)(aPixelsPerEm / 2));
    EXPECT_GT(aFont->GlyphsNumber(), 3000);
    EXPECT_EQ(aFont->PointSize(), aCase.Size);
    EXPECT_STREQ(aFont->FontName().ToCString(), aCase.Family);
  }
}

TEST(Font_FTFont, AdvancesKerningAndWidthScaling)
{
  const quorvane::handle<Font_FTFont> aMono = Font_TestFonts::Make("DejaVu Sans Mono", 20);
  ASSERT_FALSE(aMono.IsNull());
  const float aCell = aMono->AdvanceX('M');
  EXPECT_NEAR(aCell, 1233.0f / 2048.0f * 20.0f, 0.05f);
  for (Standard_Utf32Char aChar = 0x21; aChar < 0x7F; ++aChar)
    EXPECT_FLOAT_EQ(aMono->AdvanceX(aChar), aCell) << char(aChar);

  const quorvane::handle<Font_FTFont> aSans = Font_TestFonts::Make("DejaVu Sans", 40);
  ASSERT_FALSE(aSans.IsNull());
  // "AV" is a kerning pair: the pair is narrower than the sum of its advances.
  EXPECT_LT(aSans->AdvanceX('A', 'V'), aSans->AdvanceX('A') - 0.5f);
  EXPECT_FLOAT_EQ(aSans->AdvanceX('A', 'B'), aSans->AdvanceX('A'));
  EXPECT_FLOAT_EQ(aSans->AdvanceY('A', 'V'), 0.0f);

  ASSERT_TRUE(aSans->RenderGlyph('H'));
  const Standard_Size aPlainWidth = aSans->GlyphImage().SizeX();
  const float aPlainAdvance = aSans->AdvanceX('H');
  aSans->SetWidthScaling(2.0f);
  EXPECT_FLOAT_EQ(aSans->AdvanceX('H'), 2.0f * aPlainAdvance);
  ASSERT_TRUE(aSans->RenderGlyph('H'));
  EXPECT_NEAR(double(aSans->GlyphImage().SizeX()), 2.0 * double(aPlainWidth), 2.0);
  // A factor of 1e38 made the advances infinite.
  for (float aBad : { 0.0f, -1.0f, std::nanf(""), 32768.0f, 1e38f })
  {
    aSans->SetWidthScaling(aBad);
    EXPECT_FLOAT_EQ(aSans->WidthScaling(), 2.0f);
    EXPECT_FLOAT_EQ(aSans->AdvanceX('H'), 2.0f * aPlainAdvance);
  }
}

TEST(Font_FTFont, GlyphBitmapsAreTopRowFirst)
{
  const quorvane::handle<Font_FTFont> aFont = Font_TestFonts::Make("DejaVu Sans", 30);
  ASSERT_FALSE(aFont.IsNull());
  ASSERT_TRUE(aFont->RenderGlyph('T'));
  const Image_PixMap& anImage = aFont->GlyphImage();
  ASSERT_EQ(anImage.Format(), Image_Format_Alpha);
  Font_Rect aRect;
  aFont->GlyphRect(aRect);
  EXPECT_FLOAT_EQ(aRect.Width(), float(anImage.SizeX()));
  EXPECT_FLOAT_EQ(aRect.Height(), float(anImage.SizeY()));
  // Cap height of DejaVu: 1493 units; the glyph stands on the baseline.
  EXPECT_NEAR(aRect.Top, 1493.0f / 2048.0f * 30.0f, 1.0f);
  EXPECT_NEAR(aRect.Bottom, 0.0f, 1.0f);
  auto anInked = [&anImage](Standard_Size theRow) {
    int aCount = 0;
    for (Standard_Size aCol = 0; aCol < anImage.SizeX(); ++aCol)
      aCount += anImage.Row(theRow)[aCol] > 128 ? 1 : 0;
    return aCount;
  };
  // The bar of the T is at the top.
  EXPECT_GT(anInked(0), 3 * anInked(anImage.SizeY() - 1));

  // A space renders to nothing, but renders.
  EXPECT_TRUE(aFont->RenderGlyph(' '));
  EXPECT_TRUE(aFont->GlyphImage().IsEmpty());
  EXPECT_GT(aFont->AdvanceX(' '), 0.0f);
}

TEST(Font_FTFont, MissingCharactersDrawTheMissingGlyphBox)
{
  const quorvane::handle<Font_FTFont> aFont = Font_TestFonts::Make("DejaVu Sans", 24);
  ASSERT_FALSE(aFont.IsNull());
  const Standard_Utf32Char THE_PRIVATE_USE = 0xF8FF;
  EXPECT_FALSE(aFont->HasSymbol(THE_PRIVATE_USE));
  EXPECT_TRUE(aFont->HasSymbol(0xFFFD));
  for (Standard_Utf32Char aChar : { THE_PRIVATE_USE, Standard_Utf32Char(0xFFFD), Standard_Utf32Char(0x10FFFF) })
  {
    SCOPED_TRACE(int(aChar));
    ASSERT_TRUE(aFont->RenderGlyph(aChar));
    EXPECT_FALSE(aFont->GlyphImage().IsEmpty());
    EXPECT_GT(aFont->AdvanceX(aChar), 5.0f);
  }
}

TEST(Font_FTFont, ItalicIsSynthesisedWhenTheFamilyHasNone)
{
  Font_FTFontParams aParams(40, 72);
  const quorvane::handle<Font_FTFont> anItalic =
    Font_FTFont::FindAndCreate("DejaVu Sans", Font_FontAspect_Italic, aParams, Font_StrictLevel_Strict);
  const quorvane::handle<Font_FTFont> aRegular =
    Font_FTFont::FindAndCreate("DejaVu Sans", Font_FontAspect_Regular, aParams, Font_StrictLevel_Strict);
  ASSERT_FALSE(anItalic.IsNull());
  ASSERT_FALSE(aRegular.IsNull());
  EXPECT_TRUE(anItalic->ToSynthesizeItalic());
  EXPECT_FALSE(aRegular->ToSynthesizeItalic());
  EXPECT_EQ(anItalic->FontAspect(), Font_FontAspect_Italic);
  EXPECT_STREQ(anItalic->FontPath().ToCString(), aRegular->FontPath().ToCString());

  double aTop = 0.0, aBottom = 0.0;
  ASSERT_TRUE(aRegular->RenderGlyph('l'));
  inkCentres(aRegular->GlyphImage(), aTop, aBottom);
  EXPECT_NEAR(aTop, aBottom, 0.5);
  ASSERT_TRUE(anItalic->RenderGlyph('l'));
  inkCentres(anItalic->GlyphImage(), aTop, aBottom);
  // The stem leans right by a fifth of its height (about 30 pixels here).
  EXPECT_NEAR(aTop - aBottom, 0.2 * double(anItalic->GlyphImage().SizeY() - 3), 1.5);

  // A real bold face is taken as it is.
  const quorvane::handle<Font_FTFont> aBold =
    Font_FTFont::FindAndCreate("DejaVu Serif", Font_FontAspect_Bold, aParams, Font_StrictLevel_Strict);
  ASSERT_FALSE(aBold.IsNull());
  EXPECT_FALSE(aBold->ToSynthesizeItalic());
  EXPECT_NE(std::string(aBold->FontPath().ToCString()).find("Bold"), std::string::npos);
}

TEST(Font_FTFont, UnsizedFontsGiveFontUnitsAndNoBitmaps)
{
  quorvane::handle<Font_FTFont> aFont = new Font_FTFont();
  ASSERT_TRUE(aFont->Init(Font_TestFonts::File("DejaVu Sans").c_str(), Font_FTFontParams()));
  EXPECT_FLOAT_EQ(aFont->Ascender(), 1901.0f);
  EXPECT_FLOAT_EQ(aFont->Descender(), -483.0f);
  EXPECT_FLOAT_EQ(aFont->AdvanceX('M'), 1767.0f);
  EXPECT_FALSE(aFont->RenderGlyph('M'));
  aFont->Release();
  EXPECT_FALSE(aFont->IsValid());
  EXPECT_FLOAT_EQ(aFont->AdvanceX('M'), 0.0f);
}

TEST(Font_FTFont, FontsFromMemoryKeepTheirBuffer)
{
  quorvane::handle<Font_FTFont> aFont = new Font_FTFont();
  {
    const quorvane::handle<NCollection_Buffer> aData = toBuffer(readBytes(Font_TestFonts::File("DejaVu Serif")));
    ASSERT_TRUE(aFont->Init(aData, "serif.ttf", Font_FTFontParams(16, 72)));
  }
  EXPECT_STREQ(aFont->FontPath().ToCString(), "serif.ttf");
  EXPECT_STREQ(aFont->FontName().ToCString(), "DejaVu Serif");
  EXPECT_TRUE(aFont->RenderGlyph('g'));
  EXPECT_FALSE(aFont->GlyphImage().IsEmpty());
}

TEST(Font_FTFont, HostileFilesAndSizesFailCleanly)
{
  for (const char* aName : { "empty.ttf", "text.ttf", "truncated.ttf", "table_count.ttf", "face_count.ttc",
                             "table_offsets.ttf", "missing.ttf" })
  {
    SCOPED_TRACE(aName);
    quorvane::handle<Font_FTFont> aFont = new Font_FTFont();
    const std::string aPath = (std::filesystem::path(ZELVORA_TEST_DATA) / "fonts" / "hostile" / aName).string();
    EXPECT_FALSE(aFont->Init(aPath.c_str(), Font_FTFontParams(12, 72)));
    EXPECT_FALSE(aFont->IsValid());
    EXPECT_FALSE(aFont->RenderGlyph('A'));
    EXPECT_FLOAT_EQ(aFont->LineSpacing(), 0.0f);
    EXPECT_FALSE(aFont->Init(toBuffer(readBytes(aPath)), aName, Font_FTFontParams(12, 72)));
  }

  // A size far beyond any screen: metrics are fine, bitmaps are refused
  // rather than allocated; sizes FreeType cannot hold fail to load.
  quorvane::handle<Font_FTFont> aHuge = new Font_FTFont();
  ASSERT_TRUE(aHuge->Init(Font_TestFonts::File("DejaVu Sans").c_str(), Font_FTFontParams(20000, 72)));
  EXPECT_GT(aHuge->LineSpacing(), 20000.0f);
  EXPECT_FALSE(aHuge->RenderGlyph('W'));
  EXPECT_TRUE(aHuge->GlyphImage().IsEmpty());
  EXPECT_TRUE(aHuge->RenderGlyph('.'));
  EXPECT_FALSE(aHuge->Init(Font_TestFonts::File("DejaVu Sans").c_str(), Font_FTFontParams(4000000, 72)));
  EXPECT_FALSE(aHuge->Init(Font_TestFonts::File("DejaVu Sans").c_str(), Font_FTFontParams(12, 0)));
  EXPECT_FALSE(aHuge->Init(Font_TestFonts::File("DejaVu Sans").c_str(), Font_FTFontParams(12, 72), -3));

  // A face whose glyphs are drawn hundreds of ems tall (found by fuzzing; it
  // took seconds per glyph): at 12 pixels no bitmap beyond 32 ems is made.
  const std::string aTall = (std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "font" / "timeout_slow_font.bin").string();
  quorvane::handle<Font_FTFont> aTallFont = new Font_FTFont();
  ASSERT_TRUE(aTallFont->Init(toBuffer(readBytes(aTall)), "tall.ttf", Font_FTFontParams(12, 72)));
  int aNbRefused = 0;
  for (Standard_Utf32Char aChar : { U'A', U'j', U'W', U'\u00E9', U'\u4E2D', U'\uFFFD', U'V', U'a' })
  {
    if (!aTallFont->RenderGlyph(aChar))
    {
      ++aNbRefused;
      continue;
    }
    EXPECT_LE(aTallFont->GlyphImage().SizeX(), 384u);
    EXPECT_LE(aTallFont->GlyphImage().SizeY(), 384u);
  }
  EXPECT_GT(aNbRefused, 0);
}

TEST(Font_FTFont, DamagedFontDataNeverCrashes)
{
  const std::vector<Standard_Byte> aSource = readBytes(Font_TestFonts::File("DejaVu Sans Mono"));
  ASSERT_GT(aSource.size(), 100000u);
  std::mt19937 aRandom(24);
  int aNbLoaded = 0;
  for (int aVariant = 0; aVariant < 120; ++aVariant)
  {
    std::vector<Standard_Byte> aBytes = aSource;
    if (aVariant % 4 == 0)
    {
      // Cut anywhere.
      aBytes.resize(std::uniform_int_distribution<size_t>(1, aSource.size() - 1)(aRandom));
    }
    else
    {
      // Overwrite a few bytes, often in the table directory and the small tables after it.
      const size_t aRange = aVariant % 4 == 1 ? 4096 : aBytes.size();
      for (int aHit = 0; aHit < 16; ++aHit)
        aBytes[std::uniform_int_distribution<size_t>(0, aRange - 1)(aRandom)] = Standard_Byte(aRandom());
    }
    quorvane::handle<Font_FTFont> aFont = new Font_FTFont();
    if (!aFont->Init(toBuffer(aBytes), "damaged.ttf", Font_FTFontParams(14, 72)))
      continue;
    ++aNbLoaded;
    EXPECT_TRUE(std::isfinite(aFont->LineSpacing()));
    EXPECT_GT(aFont->LineSpacing(), 0.0f);
    for (Standard_Utf32Char aChar : { U'A', U'g', U'@', U'\uFFFD', U'\u4E00' })
    {
      aFont->RenderGlyph(aChar);
      EXPECT_TRUE(std::isfinite(aFont->AdvanceX(aChar, 'V')));
    }
    const Font_Rect aBox = aFont->BoundingBox("Damaged\tfont\ntext", Graphic3d_HTA_CENTER, Graphic3d_VTA_CENTER);
    EXPECT_GE(aBox.Width(), 0.0f);
  }
  // Most damage leaves a loadable face: the glyph paths above were exercised.
  EXPECT_GT(aNbLoaded, 30);
}

TEST(Font_FTFont, BoundingBoxWidthDoesNotDependOnAlignment)
{
  const quorvane::handle<Font_FTFont> aFont = Font_TestFonts::Make("DejaVu Sans", 16);
  ASSERT_FALSE(aFont.IsNull());
  const Font_Rect aLeft = aFont->BoundingBox("Width 42", Graphic3d_HTA_LEFT, Graphic3d_VTA_BOTTOM);
  EXPECT_GT(aLeft.Width(), 40.0f);
  EXPECT_NEAR(aLeft.Height(), aFont->LineSpacing(), 1e-4f);
  for (Graphic3d_HorizontalTextAlignment anAlignX : { Graphic3d_HTA_CENTER, Graphic3d_HTA_RIGHT })
  {
    for (Graphic3d_VerticalTextAlignment anAlignY : { Graphic3d_VTA_CENTER, Graphic3d_VTA_TOP, Graphic3d_VTA_TOPFIRSTLINE })
    {
      const Font_Rect aBox = aFont->BoundingBox("Width 42", anAlignX, anAlignY);
      EXPECT_FLOAT_EQ(aBox.Width(), aLeft.Width());
      EXPECT_FLOAT_EQ(aBox.Height(), aLeft.Height());
    }
  }
}
