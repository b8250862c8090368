#ifndef Fuzz_Font_HeaderFile
#define Fuzz_Font_HeaderFile

// The bodies of the font fuzz targets, shared with the test that replays
// their corpora: any bytes as a font (faces, metrics, glyphs, layout) and any
// bytes as a text to lay out. A broken promise aborts like a crash.

#include <Font_BRepFont.hxx>
#include <Font_FTFont.hxx>
#include <Font_FontMgr.hxx>
#include <Font_TextFormatter.hxx>
#include <NCollection_Buffer.hxx>
#include <NCollection_Sequence.hxx>
#include <TopExp_Explorer.hxx>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace Fuzz_Font
{
  [[noreturn]] inline void Fail(const char* theWhat)
  {
    std::fprintf(stderr, "fuzz check failed: %s\n", theWhat);
    std::abort();
  }

  inline void Check(bool theIsTrue, const char* theWhat)
  {
    if (!theIsTrue)
      Fail(theWhat);
  }

  inline bool IsFiniteRect(const Font_Rect& theRect)
  {
    return std::isfinite(theRect.Left) && std::isfinite(theRect.Right) && std::isfinite(theRect.Top)
        && std::isfinite(theRect.Bottom);
  }

  //! Characters every face is asked about: Latin with a descender and an
  //! accent, a space, a tab, CJK, one beyond the BMP, the replacement
  //! character and NUL.
  inline const Standard_Utf32Char* SampleChars()
  {
    static const Standard_Utf32Char THE_CHARS[] = { 'A', 'j', 'W', ' ', '\t', 0xE9, 0x4E2D, 0x1F600, 0xFFFD, 0, 'V', 'a' };
    return THE_CHARS;
  }
  const int THE_NB_SAMPLE_CHARS = 12;

  //! Glyph bitmaps above this side are refused by the font rather than allocated.
  const Standard_Size THE_MAX_GLYPH_SIDE = 8192;

  //! Metrics, advances and rendered glyphs of a loaded face: finite numbers,
  //! bitmaps of the size their rectangle says and not beyond the limit.
  inline void ExerciseFace(Font_FTFont& theFont)
  {
    Check(std::isfinite(theFont.Ascender()) && std::isfinite(theFont.Descender()) && std::isfinite(theFont.LineSpacing()),
          "metrics are not finite");
    (void)theFont.GlyphMaxSizeX();
    (void)theFont.GlyphMaxSizeY();
    Check(theFont.GlyphsNumber() > 0, "a loaded face without glyphs");
    const Standard_Utf32Char* aChars = SampleChars();
    for (int anIndex = 0; anIndex < THE_NB_SAMPLE_CHARS; ++anIndex)
    {
      const Standard_Utf32Char aChar = aChars[anIndex], aNext = aChars[(anIndex + 1) % THE_NB_SAMPLE_CHARS];
      (void)theFont.HasSymbol(aChar);
      Check(std::isfinite(theFont.AdvanceX(aChar)) && std::isfinite(theFont.AdvanceX(aChar, aNext))
              && std::isfinite(theFont.AdvanceY(aChar, aNext)),
            "advance is not finite");
      float aLeft = 0.0f, aRight = 0.0f;
      if (theFont.GlyphExtentX(aChar, aLeft, aRight))
        Check(std::isfinite(aLeft) && std::isfinite(aRight), "glyph extent is not finite");
      if (!theFont.RenderGlyph(aChar))
        continue;
      const Image_PixMap& anImage = theFont.GlyphImage();
      Check(anImage.SizeX() <= THE_MAX_GLYPH_SIDE && anImage.SizeY() <= THE_MAX_GLYPH_SIDE, "glyph bitmap beyond the limit");
      Font_Rect aRect;
      theFont.GlyphRect(aRect);
      Check(IsFiniteRect(aRect), "glyph rectangle is not finite");
      if (!anImage.IsEmpty())
      {
        Check(std::abs(aRect.Width() - float(anImage.SizeX())) < 0.5f
                && std::abs(aRect.Height() - float(anImage.SizeY())) < 0.5f,
              "glyph rectangle and bitmap differ in size");
        // the bitmap holds all of its rows: the last byte of the last one is readable
        const Standard_Byte* aLastRow = anImage.Row(anImage.SizeY() - 1);
        volatile Standard_Byte aLast = anImage.Row(0)[0] + aLastRow[anImage.SizeX() - 1];
        (void)aLast;
      }
    }
    const Font_Rect aBox =
      theFont.BoundingBox(NCollection_Utf8String("Aj W\n\xC3\xA9\xE4\xB8\xAD\tx"), Graphic3d_HTA_CENTER, Graphic3d_VTA_CENTER);
    Check(IsFiniteRect(aBox), "text box is not finite");
  }

  //! Any bytes as a font file: loaded from memory at two small sizes (a hostile
  //! face can make glyphs thousands of times larger anyway), stretched,
  //! and checked through the font manager from a file. 1 when it loaded.
  inline int RunFont(const std::uint8_t* theData, std::size_t theSize)
  {
    if (theSize == 0)
      return 0;
    quorvane::handle<NCollection_Buffer> aBuffer =
      new NCollection_Buffer(NCollection_BaseAllocator::CommonBaseAllocator(), theSize);
    std::memcpy(aBuffer->ChangeData(), theData, theSize);

    int isLoaded = 0;
    const Font_FTFontParams THE_PARAMS[] = { Font_FTFontParams(12, 72), Font_FTFontParams(20, 96) };
    for (const Font_FTFontParams& aParams : THE_PARAMS)
    {
      Font_FTFont aFont;
      if (!aFont.Init(aBuffer, "fuzz.ttf", aParams))
        continue;
      isLoaded = 1;
      ExerciseFace(aFont);
      aFont.SetWidthScaling(0.5f);
      ExerciseFace(aFont);
    }

    // The manager opens files: the same bytes once more through a file of our own.
    static const std::string THE_PATH = "/tmp/zelvora_fuzz_font_" + std::to_string(::getpid()) + ".ttf";
    if (std::FILE* aFile = std::fopen(THE_PATH.c_str(), "wb"))
    {
      const bool isWritten = std::fwrite(theData, 1, theSize, aFile) == theSize;
      std::fclose(aFile);
      if (isWritten)
      {
        NCollection_Sequence<quorvane::handle<Font_SystemFont>> aFaces;
        if (Font_FontMgr::GetInstance()->CheckFont(aFaces, THE_PATH.c_str()))
          Check(!aFaces.IsEmpty() && aFaces.Length() <= 1024, "a checked file without faces, or too many");
        (void)Font_FontMgr::GetInstance()->CheckFont(THE_PATH.c_str());
      }
      std::remove(THE_PATH.c_str());
    }
    return isLoaded;
  }

  //! The fonts of texts: DejaVu Sans and DejaVu Sans Mono (fonts-dejavu-core).
  inline Font_FTFont* TextFont(bool theIsMono)
  {
    static quorvane::handle<Font_FTFont> THE_FONTS[2] = {
      Font_FTFont::FindAndCreate("DejaVu Sans", Font_FontAspect_Regular, Font_FTFontParams(14, 72)),
      Font_FTFont::FindAndCreate("DejaVu Sans Mono", Font_FontAspect_Regular, Font_FTFontParams(11, 96))
    };
    Font_FTFont* aFont = THE_FONTS[theIsMono ? 1 : 0].get();
    if (aFont == nullptr)
      Fail("DejaVu fonts are missing");
    return aFont;
  }

  //! Texts up to this many bytes also have their glyphs rendered and checked against the box.
  const std::size_t THE_MAX_INKED_TEXT = 2048;

  //! Any bytes as a text to lay out. The first byte chooses the alignments,
  //! word wrapping and whether a second font takes the second half; the
  //! second the wrapping width (0: none, else 4 pixels a step). Every pen
  //! position is finite, and the glyphs FreeType renders lie within the
  //! formatter's box to 2 pixels. 1 when anything was laid out.
  inline int RunTextFormat(const std::uint8_t* theData, std::size_t theSize)
  {
    if (theSize < 2)
      return 0;
    const std::uint8_t aFlags = theData[0], aWrap = theData[1];
    const Graphic3d_HorizontalTextAlignment anAlignX = Graphic3d_HorizontalTextAlignment(aFlags % 3);
    const Graphic3d_VerticalTextAlignment anAlignY = Graphic3d_VerticalTextAlignment((aFlags / 3) % 4);
    const bool isWordWrap = (aFlags & 0x20) != 0, isTwoFonts = (aFlags & 0x40) != 0;

    const std::string aText(reinterpret_cast<const char*>(theData + 2), theSize - 2);
    Font_TextFormatter aFormatter;
    aFormatter.SetupAlignment(anAlignX, anAlignY);
    aFormatter.SetWrapping(float(aWrap) * 4.0f);
    aFormatter.SetWordWrapping(isWordWrap);
    // a text ends at its first NUL
    const std::size_t aSplit = isTwoFonts ? aText.size() / 2 : aText.size();
    const NCollection_Utf8String aFirst(aText.c_str(), int(aSplit));
    aFormatter.Append(aFirst, *TextFont(false));
    const int aNbFirst = aFormatter.SymbolsNumber();
    if (isTwoFonts)
    {
      aFormatter.Append(NCollection_Utf8String(aText.c_str() + aSplit, int(aText.size() - aSplit)), *TextFont(true));
    }
    aFormatter.Format();

    const int aNbSymbols = aFormatter.SymbolsNumber();
    Check(aNbSymbols <= int(aText.size()), "more characters than bytes");
    Check(aNbSymbols <= Font_TextFormatter::THE_MAX_SYMBOLS, "more characters than the limit");
    Check(std::isfinite(aFormatter.ResultWidth()) && aFormatter.ResultWidth() >= 0.0f
            && std::isfinite(aFormatter.ResultHeight()),
          "result size is not finite");
    Font_Rect aBox;
    aFormatter.BndBox(aBox);
    Check(IsFiniteRect(aBox), "box is not finite");
    for (int anIndex = 0; anIndex < aNbSymbols; ++anIndex)
    {
      const Graphic3d_Vec2& aPen = aFormatter.BottomLeft(anIndex);
      Check(std::isfinite(aPen.x()) && std::isfinite(aPen.y()), "pen position is not finite");
    }
    Check(aNbSymbols == 0 || aFormatter.LinesNumber() >= 1, "characters without a line");

    if (theSize <= THE_MAX_INKED_TEXT)
    {
      // the glyphs as FreeType renders them, each with its own font, at the formatter's pens
      for (Font_TextFormatter::Iterator anIter(aFormatter, Font_TextFormatter::Iterator::IterationFilter_ExcludeInvisible);
           anIter.More(); anIter.Next())
      {
        Font_FTFont& aFont = *TextFont(anIter.SymbolPosition() >= aNbFirst);
        if (!aFont.RenderGlyph(anIter.Symbol()) || aFont.GlyphImage().IsEmpty())
          continue;
        const Image_PixMap& anImage = aFont.GlyphImage();
        Font_Rect aRect;
        aFont.GlyphRect(aRect);
        const Graphic3d_Vec2& aPen = aFormatter.BottomLeft(anIter.SymbolPosition());
        float anInkLeft = 1e30f, anInkRight = -1e30f, anInkTop = -1e30f, anInkBottom = 1e30f;
        for (Standard_Size aRow = 0; aRow < anImage.SizeY(); ++aRow)
        {
          for (Standard_Size aCol = 0; aCol < anImage.SizeX(); ++aCol)
          {
            if (anImage.Row(aRow)[aCol] == 0)
              continue;
            const float aX = aPen.x() + aRect.Left + float(aCol), aTop = aPen.y() + aRect.Top - float(aRow);
            anInkLeft = std::min(anInkLeft, aX);
            anInkRight = std::max(anInkRight, aX + 1.0f);
            anInkTop = std::max(anInkTop, aTop);
            anInkBottom = std::min(anInkBottom, aTop - 1.0f);
          }
        }
        if (anInkLeft > anInkRight)
          continue;
        if (anInkLeft < aBox.Left - 2.0f || anInkRight > aBox.Right + 2.0f || anInkTop > aBox.Top + 2.0f
            || anInkBottom < aBox.Bottom - 2.0f)
        {
          std::fprintf(stderr, "glyph U+%04X at %d: ink %g..%g x %g..%g, box %g..%g x %g..%g\n", unsigned(anIter.Symbol()),
                       anIter.SymbolPosition(), anInkLeft, anInkRight, anInkBottom, anInkTop, aBox.Left, aBox.Right,
                       aBox.Bottom, aBox.Top);
          Fail("a glyph lies outside the box");
        }
      }
    }
    return aNbSymbols > 0 ? 1 : 0;
  }

  //! Glyph faces of an installed font: a byte picks the family and the
  //! aspect, eight bytes the size, four the width factor, and every four
  //! bytes after them a code point. A size the font refuses leaves it
  //! invalid; a valid one gives finite advances and glyphs of faces.
  //! 1 when the font loaded.
  inline int RunBRepFont(const std::uint8_t* theData, std::size_t theSize)
  {
    if (theSize < 13)
      return 0;
    static const char* const THE_FAMILIES[] = { "times", "arial", "courier", "no such font" };
    double aFontSize = 0.0;
    float aWidth = 0.0f;
    std::memcpy(&aFontSize, theData + 1, sizeof(aFontSize));
    std::memcpy(&aWidth, theData + 9, sizeof(aWidth));
    Font_BRepFont aFont;
    if (!aFont.FindAndInit(THE_FAMILIES[theData[0] & 3], Font_FontAspect((theData[0] >> 2) & 3), aFontSize))
    {
      Check(!aFont.IsValid() && aFont.Size() == 0.0, "a refused size leaves the font invalid");
      return 0;
    }
    Check(aFont.Size() == aFontSize && aFont.UnitScale() > 0.0, "the size asked for");
    aFont.SetWidthScaling(aWidth);
    // A glyph costs its outline's faces: a campaign input draws a few dozen.
    const std::size_t aNbChars = std::min<std::size_t>((theSize - 13) / 4, 64);
    for (std::size_t anIndex = 0; anIndex < aNbChars; ++anIndex)
    {
      Standard_Utf32Char aChar = 0;
      std::memcpy(&aChar, theData + 13 + 4 * anIndex, sizeof(aChar));
      Check(std::isfinite(aFont.AdvanceX(aChar, 'A')), "finite advance");
      const TopoDS_Shape& aGlyph = aFont.GlyphShape(aChar);
      Check(aGlyph.IsNull() || TopExp_Explorer(aGlyph, TopAbs_FACE).More(), "a glyph is faces or nothing");
      Check(aGlyph.IsSame(aFont.GlyphShape(aChar)), "a glyph is built once");
    }
    return 1;
  }
}

#endif
