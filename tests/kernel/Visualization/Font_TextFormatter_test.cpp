// Text layout: alignment, lines, tabs, wrapping, malformed and huge texts,
// and the boxes checked against the glyphs FreeType renders.
#include "Font_TestFonts.hxx"

#include <Message.hxx>
#include <Message_Printer.hxx>
#include <TCollection_ExtendedString.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace
{
  //! Counts the warnings sent to the default messenger while it is attached.
  class WarningCounter : public Message_Printer
  {
  public:
    void Attach() { Message::DefaultMessenger()->AddPrinter(this); }
    void Detach() { Message::DefaultMessenger()->RemovePrinter(this); }
    using Message_Printer::Send;
    void Send(const TCollection_ExtendedString&, const Message_Gravity theGravity, const Standard_Boolean) const override
    {
      if (theGravity == Message_Warning)
        ++myCount;
    }
    int Count() const { return myCount; }

  private:
    mutable std::atomic<int> myCount { 0 };
  };

  quorvane::handle<Font_TextFormatter> format(const char* theText, Font_FTFont& theFont,
                                              Graphic3d_HorizontalTextAlignment theAlignX = Graphic3d_HTA_LEFT,
                                              Graphic3d_VerticalTextAlignment theAlignY = Graphic3d_VTA_TOP,
                                              float theWrapping = 0.0f, bool theWordWrapping = true)
  {
    quorvane::handle<Font_TextFormatter> aFormatter = new Font_TextFormatter();
    aFormatter->SetupAlignment(theAlignX, theAlignY);
    aFormatter->SetWrapping(theWrapping);
    aFormatter->SetWordWrapping(theWordWrapping);
    aFormatter->Append(theText, theFont);
    aFormatter->Format();
    return aFormatter;
  }

  //! The text of a line of a formatted text (characters whose pen is on that baseline).
  std::string lineText(const Font_TextFormatter& theFormatter, float theBaseline)
  {
    std::string aText;
    for (Font_TextFormatter::Iterator anIter(theFormatter); anIter.More(); anIter.Next())
    {
      if (std::abs(theFormatter.BottomLeft(anIter.SymbolPosition()).y() - theBaseline) < 0.01f && anIter.Symbol() < 0x80)
        aText += char(anIter.Symbol());
    }
    return aText;
  }
}

TEST(Font_TextFormatter, BoxesBoundTheRenderedGlyphs)
{
  const char* THE_TEXTS[] = { "Hello, World!", "Tolerance 0.05 A|B|C", "jumpy\nQUIZ glyph\n(width 12)",
                              "Ébauche Ågren fjord", "x\tTab\tstops", "[ 10 ]", "Wide W and thin i\nl" };
  const struct
  {
    const char* Family;
    unsigned int Size;
  } THE_FONTS[] = { { "DejaVu Sans", 14 }, { "DejaVu Sans", 37 }, { "DejaVu Serif", 24 }, { "DejaVu Sans Mono", 19 } };
  for (const auto& aFontCase : THE_FONTS)
  {
    const quorvane::handle<Font_FTFont> aFont = Font_TestFonts::Make(aFontCase.Family, aFontCase.Size);
    ASSERT_FALSE(aFont.IsNull());
    for (const char* aText : THE_TEXTS)
    {
      for (int anAlignX = Graphic3d_HTA_LEFT; anAlignX <= Graphic3d_HTA_RIGHT; ++anAlignX)
      {
        for (int anAlignY = Graphic3d_VTA_BOTTOM; anAlignY <= Graphic3d_VTA_TOPFIRSTLINE; ++anAlignY)
        {
          SCOPED_TRACE(std::string(aFontCase.Family) + " " + std::to_string(aFontCase.Size) + " '" + aText + "' "
                       + std::to_string(anAlignX) + "/" + std::to_string(anAlignY));
          const quorvane::handle<Font_TextFormatter> aFormatter =
            format(aText, *aFont, Graphic3d_HorizontalTextAlignment(anAlignX), Graphic3d_VerticalTextAlignment(anAlignY));
          Font_Rect aBox;
          aFormatter->BndBox(aBox);
          const Font_Rect anInk = Font_TestFonts::InkBox(*aFormatter, *aFont);
          // Every inked pixel inside the box within 2 pixels; the box is no
          // wider than the ink but for the side bearings of the end glyphs.
          EXPECT_GE(anInk.Left, aBox.Left - 2.0f);
          EXPECT_LE(anInk.Right, aBox.Right + 2.0f);
          EXPECT_LE(anInk.Top, aBox.Top + 2.0f);
          EXPECT_GE(anInk.Bottom, aBox.Bottom - 2.0f);
          const float aBearing = 0.25f * float(aFontCase.Size);
          EXPECT_LE(anInk.Left, aBox.Left + aBearing);
          EXPECT_GE(anInk.Right, aBox.Right - aBearing);
        }
      }
    }
  }
}

TEST(Font_TextFormatter, AlignmentPutsTheAnchorOnTheBox)
{
  const quorvane::handle<Font_FTFont> aFont = Font_TestFonts::Make("DejaVu Sans", 20);
  ASSERT_FALSE(aFont.IsNull());
  const char* aText = "Two lines\nof text";
  for (int anAlignX = Graphic3d_HTA_LEFT; anAlignX <= Graphic3d_HTA_RIGHT; ++anAlignX)
  {
    for (int anAlignY = Graphic3d_VTA_BOTTOM; anAlignY <= Graphic3d_VTA_TOPFIRSTLINE; ++anAlignY)
    {
      SCOPED_TRACE(std::to_string(anAlignX) + "/" + std::to_string(anAlignY));
      const quorvane::handle<Font_TextFormatter> aFormatter =
        format(aText, *aFont, Graphic3d_HorizontalTextAlignment(anAlignX), Graphic3d_VerticalTextAlignment(anAlignY));
      Font_Rect aBox;
      aFormatter->BndBox(aBox);
      // Cells, and the ink where it overhangs them (a fraction of a pixel here).
      EXPECT_NEAR(aBox.Width(), aFormatter->ResultWidth(), 0.5f);
      EXPECT_NEAR(aBox.Height(), 2.0f * aFont->LineSpacing(), 1e-4f);
      switch (anAlignX)
      {
        case Graphic3d_HTA_LEFT: EXPECT_NEAR(aBox.Left, 0.0f, 0.5f); break;
        case Graphic3d_HTA_CENTER: EXPECT_NEAR(aBox.Left + aBox.Right, 0.0f, 1.0f); break;
        default: EXPECT_NEAR(aBox.Right, 0.0f, 0.5f); break;
      }
      const float aFirstBaseline = aFormatter->BottomLeft(0).y();
      switch (anAlignY)
      {
        case Graphic3d_VTA_BOTTOM: EXPECT_FLOAT_EQ(aBox.Bottom, 0.0f); break;
        case Graphic3d_VTA_CENTER: EXPECT_NEAR(aBox.Top + aBox.Bottom, 0.0f, 1.0f); break;
        case Graphic3d_VTA_TOP: EXPECT_FLOAT_EQ(aBox.Top, 0.0f); break;
        default:
          // The first baseline on the anchor (DejaVu has no line gap to centre).
          EXPECT_NEAR(aFirstBaseline, 0.0f, 1.0f);
          break;
      }
      EXPECT_NEAR(aBox.Top - aFirstBaseline, aFont->Ascender(), 1e-3f);
    }
  }

  // Every line is aligned on its own.
  const quorvane::handle<Font_TextFormatter> aRight = format("wide line\nx", *aFont, Graphic3d_HTA_RIGHT);
  const Standard_Integer aLastIndex = aRight->SymbolsNumber() - 1;
  EXPECT_NEAR(aRight->BottomLeft(aLastIndex).x() + aFont->AdvanceX('x'), 0.0f, 0.5f);
}

TEST(Font_TextFormatter, LineFeedsAndTabs)
{
  const quorvane::handle<Font_FTFont> aMono = Font_TestFonts::Make("DejaVu Sans Mono", 16);
  ASSERT_FALSE(aMono.IsNull());
  const float aCell = aMono->AdvanceX(' ');
  const float aSpacing = aMono->LineSpacing();

  const quorvane::handle<Font_TextFormatter> aLines = format("a\nbb\n\nccc\n", *aMono);
  EXPECT_EQ(aLines->LinesNumber(), 5);
  EXPECT_FLOAT_EQ(aLines->ResultHeight(), 5.0f * aSpacing);
  EXPECT_FLOAT_EQ(aLines->LineWidth(0), aCell);
  EXPECT_FLOAT_EQ(aLines->LineWidth(1), 2.0f * aCell);
  EXPECT_FLOAT_EQ(aLines->LineWidth(2), 0.0f);
  EXPECT_FLOAT_EQ(aLines->LineWidth(3), 3.0f * aCell);
  EXPECT_FLOAT_EQ(aLines->LineWidth(9), 0.0f);
  EXPECT_FLOAT_EQ(aLines->ResultWidth(), 3.0f * aCell);
  // 'c' of the fourth line: three line spacings below the first baseline.
  EXPECT_FLOAT_EQ(aLines->BottomLeft(6).y(), aLines->BottomLeft(0).y() - 3.0f * aSpacing);
  EXPECT_FLOAT_EQ(aLines->BottomLeft(6).x(), 0.0f);

  struct TabCase
  {
    const char* Text;
    float Stop; // in cells, of the character after the tab
  };
  for (const TabCase& aCase : { TabCase { "a\tb", 4 }, TabCase { "abc\tb", 4 }, TabCase { "abcd\tb", 8 },
                                TabCase { "\t\tb", 8 }, TabCase { "abcdefg\tb", 8 } })
  {
    SCOPED_TRACE(aCase.Text);
    const quorvane::handle<Font_TextFormatter> aTabs = format(aCase.Text, *aMono);
    EXPECT_NEAR(aTabs->BottomLeft(aTabs->SymbolsNumber() - 1).x(), aCase.Stop * aCell, 1e-3f);
  }

  // Cells of one line follow each other.
  const quorvane::handle<Font_TextFormatter> aCells = format("x\ty", *aMono);
  Font_Rect aFirst, aSecond, aThird;
  ASSERT_TRUE(aCells->GlyphBoundingBox(0, aFirst));
  ASSERT_TRUE(aCells->GlyphBoundingBox(1, aSecond));
  ASSERT_TRUE(aCells->GlyphBoundingBox(2, aThird));
  EXPECT_FLOAT_EQ(aFirst.Right, aSecond.Left);
  EXPECT_FLOAT_EQ(aSecond.Right, aThird.Left);
  EXPECT_FLOAT_EQ(aSecond.Width(), 3.0f * aCell);
  EXPECT_FLOAT_EQ(aFirst.Height(), aSpacing);
  EXPECT_FALSE(aCells->GlyphBoundingBox(3, aFirst));
  EXPECT_FALSE(aCells->GlyphBoundingBox(-1, aFirst));
}

TEST(Font_TextFormatter, WrappingKeepsLinesWithinTheWidth)
{
  const quorvane::handle<Font_FTFont> aFont = Font_TestFonts::Make("DejaVu Sans", 18);
  ASSERT_FALSE(aFont.IsNull());
  const char* aText = "alpha beta gamma delta epsilon";
  const float aWidth = std::max(aFont->BoundingBox("alpha beta", Graphic3d_HTA_LEFT, Graphic3d_VTA_TOP).Width(),
                                aFont->BoundingBox("gamma delta", Graphic3d_HTA_LEFT, Graphic3d_VTA_TOP).Width()) + 3.0f;

  const quorvane::handle<Font_TextFormatter> aWords = format(aText, *aFont, Graphic3d_HTA_LEFT, Graphic3d_VTA_TOP, aWidth);
  ASSERT_EQ(aWords->LinesNumber(), 3);
  const float aFirst = aWords->BottomLeft(0).y(), aSpacing = aFont->LineSpacing();
  EXPECT_EQ(lineText(*aWords, aFirst), "alpha beta ");
  EXPECT_EQ(lineText(*aWords, aFirst - aSpacing), "gamma delta ");
  EXPECT_EQ(lineText(*aWords, aFirst - 2.0f * aSpacing), "epsilon");
  for (Standard_Integer aLine = 0; aLine < aWords->LinesNumber(); ++aLine)
    EXPECT_LE(aWords->LineWidth(aLine), aWidth);

  // Without word wrapping lines are filled up to the width, words cut.
  const quorvane::handle<Font_TextFormatter> aChars =
    format(aText, *aFont, Graphic3d_HTA_LEFT, Graphic3d_VTA_TOP, aWidth, false);
  EXPECT_EQ(aChars->LinesNumber(), 3);
  EXPECT_EQ(lineText(*aChars, aFirst).substr(0, 12), "alpha beta g");
  for (Standard_Integer aLine = 0; aLine < aChars->LinesNumber(); ++aLine)
    EXPECT_LE(aChars->LineWidth(aLine), aWidth);

  // A word longer than the width is cut, one character at least per line.
  const quorvane::handle<Font_TextFormatter> aLong = format("incomprehensibilities", *aFont, Graphic3d_HTA_CENTER,
                                                            Graphic3d_VTA_TOP, 40.0f);
  EXPECT_GT(aLong->LinesNumber(), 4);
  const quorvane::handle<Font_TextFormatter> aTiny = format("abc", *aFont, Graphic3d_HTA_LEFT, Graphic3d_VTA_TOP, 0.5f);
  EXPECT_EQ(aTiny->LinesNumber(), 3);
}

TEST(Font_TextFormatter, MalformedUtf8LaysOutReplacementGlyphs)
{
  const quorvane::handle<Font_FTFont> aFont = Font_TestFonts::Make("DejaVu Sans", 20);
  ASSERT_FALSE(aFont.IsNull());
  // A lone lead byte, a broken sequence, a surrogate, an overlong form and a byte no UTF-8 has.
  const NCollection_Utf8String aText("A\xC3(B\xED\xA0\x80" "C\xC0\xAF" "D\xFF");
  quorvane::handle<Font_TextFormatter> aFormatter = new Font_TextFormatter();
  aFormatter->Append(aText, *aFont);
  aFormatter->Format();

  std::u32string aChars;
  for (Font_TextFormatter::Iterator anIter(*aFormatter); anIter.More(); anIter.Next())
    aChars += anIter.Symbol();
  ASSERT_GE(aChars.size(), 9u);
  EXPECT_EQ(aChars.substr(0, 4), std::u32string(U"A\uFFFD(B"));
  EXPECT_EQ(aChars.back(), U'\uFFFD');
  int aNbReplacements = 0;
  for (size_t anIndex = 0; anIndex < aChars.size(); ++anIndex)
  {
    if (aChars[anIndex] != 0xFFFD)
      continue;
    ++aNbReplacements;
    Font_Rect aCell;
    ASSERT_TRUE(aFormatter->GlyphBoundingBox(Standard_Integer(anIndex), aCell));
    EXPECT_GT(aCell.Width(), 5.0f);
  }
  EXPECT_GE(aNbReplacements, 4);
  const Font_Rect anInk = Font_TestFonts::InkBox(*aFormatter, *aFont);
  Font_Rect aBox;
  aFormatter->BndBox(aBox);
  EXPECT_GE(anInk.Left, aBox.Left - 2.0f);
  EXPECT_LE(anInk.Right, aBox.Right + 2.0f);
}

TEST(Font_TextFormatter, InvisibleCharactersAreSkippedOnRequest)
{
  const quorvane::handle<Font_FTFont> aFont = Font_TestFonts::Make("DejaVu Sans", 12);
  ASSERT_FALSE(aFont.IsNull());
  const quorvane::handle<Font_TextFormatter> aFormatter = format(" a\tb\r\nc \x01", *aFont);
  EXPECT_EQ(aFormatter->SymbolsNumber(), 9);
  std::string aVisible;
  std::vector<int> aPositions;
  for (Font_TextFormatter::Iterator anIter(*aFormatter, Font_TextFormatter::Iterator::IterationFilter_ExcludeInvisible);
       anIter.More(); anIter.Next())
  {
    aVisible += char(anIter.Symbol());
    aPositions.push_back(anIter.SymbolPosition());
  }
  EXPECT_EQ(aVisible, "abc");
  EXPECT_EQ(aPositions, std::vector<int>({ 1, 3, 6 }));
  // The carriage return and the control character take no room.
  Font_Rect aCell;
  ASSERT_TRUE(aFormatter->GlyphBoundingBox(4, aCell));
  EXPECT_FLOAT_EQ(aCell.Width(), 0.0f);
  EXPECT_EQ(aFormatter->LinesNumber(), 2);
  // Next character is reported, 0 after the last one.
  Font_TextFormatter::Iterator anIter(*aFormatter);
  EXPECT_EQ(anIter.SymbolNext(), Standard_Utf32Char('a'));

  // Nothing appended: no lines, an empty box.
  quorvane::handle<Font_TextFormatter> anEmpty = new Font_TextFormatter();
  anEmpty->Append("", *aFont);
  anEmpty->Format();
  Font_Rect aBox;
  anEmpty->BndBox(aBox);
  EXPECT_EQ(anEmpty->LinesNumber(), 0);
  EXPECT_FLOAT_EQ(aBox.Width(), 0.0f);
  EXPECT_FLOAT_EQ(aBox.Height(), 0.0f);
  EXPECT_FALSE(Font_TextFormatter::Iterator(*anEmpty).More());
}

TEST(Font_TextFormatter, SeveralFontsShareOneLayout)
{
  const quorvane::handle<Font_FTFont> aSmall = Font_TestFonts::Make("DejaVu Sans", 10);
  const quorvane::handle<Font_FTFont> aLarge = Font_TestFonts::Make("DejaVu Serif", 30);
  ASSERT_FALSE(aSmall.IsNull());
  ASSERT_FALSE(aLarge.IsNull());
  quorvane::handle<Font_TextFormatter> aFormatter = new Font_TextFormatter();
  aFormatter->Append("small ", *aSmall);
  aFormatter->Append("LARGE", *aLarge);
  aFormatter->Format();
  EXPECT_FLOAT_EQ(aFormatter->LineSpacing(), aLarge->LineSpacing());
  EXPECT_FLOAT_EQ(aFormatter->Ascender(), aSmall->Ascender());
  EXPECT_STREQ(aFormatter->String().ToCString(), "small LARGE");
  EXPECT_NEAR(aFormatter->ResultWidth(), aSmall->BoundingBox("small ", Graphic3d_HTA_LEFT, Graphic3d_VTA_TOP).Width()
                                           + aSmall->AdvanceX(' ') + aLarge->BoundingBox("LARGE", Graphic3d_HTA_LEFT, Graphic3d_VTA_TOP).Width(), 0.01f);

  aFormatter->Reset();
  EXPECT_EQ(aFormatter->SymbolsNumber(), 0);
  EXPECT_TRUE(aFormatter->String().IsEmpty());
}

TEST(Font_TextFormatter, HugeTextsAreCutWithOneMessage)
{
  const quorvane::handle<Font_FTFont> aFont = Font_TestFonts::Make("DejaVu Sans Mono", 8);
  ASSERT_FALSE(aFont.IsNull());
  const int aLength = Font_TextFormatter::THE_MAX_SYMBOLS + 200000;
  std::string aText(size_t(aLength), 'x');
  // Multi-byte characters at the cut keep the string whole.
  for (size_t anIndex = 0; anIndex + 2 < aText.size(); anIndex += 1000)
  {
    aText[anIndex] = '\xC3';
    aText[anIndex + 1] = '\xA9';
  }
  const quorvane::handle<WarningCounter> aWarnings = new WarningCounter();
  aWarnings->Attach();
  quorvane::handle<Font_TextFormatter> aFormatter = new Font_TextFormatter();
  aFormatter->Append(aText.c_str(), *aFont);
  aFormatter->Append("more", *aFont);
  aFormatter->Format();
  aWarnings->Detach();
  EXPECT_TRUE(aFormatter->IsCut());
  EXPECT_EQ(aFormatter->SymbolsNumber(), Font_TextFormatter::THE_MAX_SYMBOLS);
  EXPECT_EQ(aFormatter->String().Length(), Font_TextFormatter::THE_MAX_SYMBOLS);
  EXPECT_EQ(aWarnings->Count(), 1);
  EXPECT_EQ(aFormatter->LinesNumber(), 1);
  // Single-precision pens drift a little over a million advances.
  EXPECT_NEAR(aFormatter->ResultWidth(), float(Font_TextFormatter::THE_MAX_SYMBOLS) * aFont->AdvanceX('x'),
              0.01f * aFormatter->ResultWidth());
}
