// The glyph atlas in the driver's own context: pages hold exactly what
// FreeType rendered, tiles never overlap, pages are added and bounded.
#include "../Visualization/Font_TestFonts.hxx"
#include "OpenGl_Text_TestDriver.hxx"

#include <OpenGl_Context.hxx>
#include <OpenGl_Font.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace
{
  class AtlasContext : public ::testing::Test
  {
  protected:
    void SetUp() override
    {
      myDriver = OpenGl_Text_TestDriver::Make();
      if (myDriver.IsNull())
        GTEST_SKIP() << "the driver's context is not built in this tree yet";
      myCtx = myDriver->GetSharedContext();
      ASSERT_FALSE(myCtx.IsNull()) << "no OpenGL 3.3 context";
      ASSERT_TRUE(myCtx->MakeCurrent());
    }

    quorvane::handle<OpenGl_Font> makeAtlas(unsigned int theSize, const char* theFamily = "DejaVu Sans")
    {
      quorvane::handle<OpenGl_Font> anAtlas = new OpenGl_Font(Font_TestFonts::Make(theFamily, theSize), "test atlas");
      EXPECT_TRUE(anAtlas->Init(myCtx));
      return anAtlas;
    }

  protected:
    quorvane::handle<OpenGl_GraphicDriver> myDriver;
    quorvane::handle<OpenGl_Context> myCtx;
  };

  //! The page of a tile.
  quorvane::handle<OpenGl_Texture> pageOf(const OpenGl_Font& theAtlas, const OpenGl_Font::Tile& theTile)
  {
    for (NCollection_Vector<quorvane::handle<OpenGl_Texture>>::Iterator anIter(theAtlas.Textures()); anIter.More(); anIter.Next())
      if (anIter.Value()->TextureId() == theTile.texture)
        return anIter.Value();
    return quorvane::handle<OpenGl_Texture>();
  }
}

TEST_F(AtlasContext, PagesHoldTheFreeTypeBitmaps)
{
  const quorvane::handle<OpenGl_Font> anAtlas = makeAtlas(40);
  ASSERT_TRUE(anAtlas->IsValid());
  ASSERT_EQ(anAtlas->Textures().Length(), 1);
  EXPECT_LE(anAtlas->Textures().First()->SizeX(), 1024);
  EXPECT_FLOAT_EQ(anAtlas->Ascender(), anAtlas->FTFont()->Ascender());

  for (Standard_Utf32Char aChar : { U'g', U'Q', U'\u00C5', U'\uFFFD' })
  {
    SCOPED_TRACE(int(aChar));
    OpenGl_Font::Tile aTile;
    ASSERT_TRUE(anAtlas->RenderGlyph(myCtx, aChar, aTile));
    OpenGl_Font::Tile anAgain;
    ASSERT_TRUE(anAtlas->RenderGlyph(myCtx, aChar, anAgain));
    EXPECT_EQ(anAgain.texture, aTile.texture);
    EXPECT_FLOAT_EQ(anAgain.uv.Left, aTile.uv.Left);

    // What FreeType renders for it.
    ASSERT_TRUE(anAtlas->FTFont()->RenderGlyph(aChar));
    const Image_PixMap& aGlyph = anAtlas->FTFont()->GlyphImage();
    Font_Rect aRect;
    anAtlas->FTFont()->GlyphRect(aRect);
    EXPECT_FLOAT_EQ(aTile.px.Left, aRect.Left);
    EXPECT_FLOAT_EQ(aTile.px.Top, aRect.Top);
    EXPECT_FLOAT_EQ(aTile.px.Width(), float(aGlyph.SizeX()));

    const quorvane::handle<OpenGl_Texture> aPage = pageOf(*anAtlas, aTile);
    ASSERT_FALSE(aPage.IsNull());
    Image_PixMap aDump;
    ASSERT_TRUE(aPage->ImageDump(aDump, myCtx, Graphic3d_TextureUnit_0));
    // Texture rows in memory order: row v * size holds the glyph's top row.
    const Standard_Size aLeft = Standard_Size(std::lround(aTile.uv.Left * float(aPage->SizeX())));
    const Standard_Size aTop = Standard_Size(std::lround(aTile.uv.Top * float(aPage->SizeY())));
    const Standard_Size aPixel = aDump.SizePixelBytes();
    int aNbDifferent = 0;
    for (Standard_Size aRow = 0; aRow < aGlyph.SizeY(); ++aRow)
    {
      const Standard_Size aDumpRow = aDump.IsTopDown() ? aTop + aRow : aDump.SizeY() - 1 - (aTop + aRow);
      const Standard_Byte* aLine = aDump.Data() + aDump.SizeRowBytes() * aDumpRow;
      for (Standard_Size aCol = 0; aCol < aGlyph.SizeX(); ++aCol)
        aNbDifferent += aLine[(aLeft + aCol) * aPixel] != aGlyph.Row(aRow)[aCol] ? 1 : 0;
    }
    EXPECT_EQ(aNbDifferent, 0);
  }
}

TEST_F(AtlasContext, TilesNeverOverlapAndPagesAreAdded)
{
  const quorvane::handle<OpenGl_Font> anAtlas = makeAtlas(72);
  std::vector<OpenGl_Font::Tile> aTiles;
  // Latin, Greek and Cyrillic letters and more: several pages at this size.
  for (Standard_Utf32Char aChar = 0x41; aChar < 0x530 && aTiles.size() < 700; ++aChar)
  {
    if (!anAtlas->FTFont()->HasSymbol(aChar))
      continue;
    OpenGl_Font::Tile aTile;
    ASSERT_TRUE(anAtlas->RenderGlyph(myCtx, aChar, aTile)) << int(aChar);
    if (aTile.px.Width() > 0.0f)
      aTiles.push_back(aTile);
  }
  EXPECT_GT(anAtlas->Textures().Length(), 1);
  EXPECT_GT(anAtlas->EstimatedDataSize(), Standard_Size(anAtlas->Textures().Length() - 1) * 1024 * 1024 - 1);
  for (size_t aFirst = 0; aFirst < aTiles.size(); ++aFirst)
  {
    const Font_Rect& anA = aTiles[aFirst].uv;
    EXPECT_GE(anA.Left, 0.0f);
    EXPECT_LE(anA.Right, 1.0f);
    EXPECT_GE(anA.Top, 0.0f);
    EXPECT_LE(anA.Bottom, 1.0f);
    for (size_t aSecond = aFirst + 1; aSecond < aTiles.size(); ++aSecond)
    {
      if (aTiles[aSecond].texture != aTiles[aFirst].texture)
        continue;
      const Font_Rect& aB = aTiles[aSecond].uv;
      const bool isApart = anA.Right <= aB.Left || aB.Right <= anA.Left || anA.Bottom <= aB.Top || aB.Bottom <= anA.Top;
      EXPECT_TRUE(isApart) << aFirst << " and " << aSecond;
    }
  }

  anAtlas->Release(myCtx.get());
  EXPECT_TRUE(anAtlas->Textures().IsEmpty());
  EXPECT_FALSE(anAtlas->IsValid());
  EXPECT_EQ(anAtlas->EstimatedDataSize(), Standard_Size(0));
}

TEST_F(AtlasContext, GlyphsBeyondAPageAndMissingFontsFail)
{
  // A glyph larger than a page cannot be placed; smaller ones still can.
  const quorvane::handle<OpenGl_Font> aHuge = makeAtlas(1500);
  OpenGl_Font::Tile aTile;
  EXPECT_FALSE(aHuge->RenderGlyph(myCtx, 'W', aTile));
  EXPECT_TRUE(aHuge->RenderGlyph(myCtx, '.', aTile));
  EXPECT_TRUE(aHuge->IsValid());

  quorvane::handle<OpenGl_Font> aNone = new OpenGl_Font(quorvane::handle<Font_FTFont>(), "no font");
  EXPECT_FALSE(aNone->Init(myCtx));
  EXPECT_TRUE(aNone->WasInitialized());
  EXPECT_FALSE(aNone->IsValid());
  EXPECT_FALSE(aNone->RenderGlyph(myCtx, 'A', aTile));
}
