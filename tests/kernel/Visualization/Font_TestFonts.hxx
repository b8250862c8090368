// Helpers of the font tests: the test fonts by family (tests/data/fonts/fonts.conf)
// and the pixels of a laid-out text rendered on the CPU.
#ifndef Font_TestFonts_HeaderFile
#define Font_TestFonts_HeaderFile

#include <Font_FTFont.hxx>
#include <Font_FontMgr.hxx>
#include <Font_TextFormatter.hxx>

#include <algorithm>
#include <limits>
#include <string>

namespace Font_TestFonts
{
  //! A sized font of a family of the test configuration; null when missing.
  inline quorvane::handle<Font_FTFont> Make(const char* theFamily, unsigned int theSize, unsigned int theResolution = 72,
                                             Font_FontAspect theAspect = Font_FontAspect_Regular)
  {
    Font_FTFontParams aParams(theSize, theResolution);
    return Font_FTFont::FindAndCreate(theFamily, theAspect, aParams, Font_StrictLevel_Strict);
  }

  //! The file of a family's aspect as the font manager knows it.
  inline std::string File(const char* theFamily, Font_FontAspect theAspect = Font_FontAspect_Regular)
  {
    const quorvane::handle<Font_SystemFont> aFont = Font_FontMgr::GetInstance()->GetFont(theFamily);
    return aFont.IsNull() ? std::string() : std::string(aFont->FontPath(theAspect).ToCString());
  }

  //! Box of the inked pixels (alpha above 0) of the glyphs of a formatted
  //! text, each rendered by FreeType and placed at its pen position; the
  //! coordinates are pixel edges, y up. Empty (Left > Right) without ink.
  inline Font_Rect InkBox(const Font_TextFormatter& theFormatter, Font_FTFont& theFont)
  {
    Font_Rect anInk;
    anInk.Left = anInk.Bottom = std::numeric_limits<float>::max();
    anInk.Right = anInk.Top = -std::numeric_limits<float>::max();
    for (Font_TextFormatter::Iterator anIter(theFormatter, Font_TextFormatter::Iterator::IterationFilter_ExcludeInvisible);
         anIter.More(); anIter.Next())
    {
      if (!theFont.RenderGlyph(anIter.Symbol()))
        continue;
      const Image_PixMap& anImage = theFont.GlyphImage();
      Font_Rect aRect;
      theFont.GlyphRect(aRect);
      const Graphic3d_Vec2& aPen = theFormatter.BottomLeft(anIter.SymbolPosition());
      for (Standard_Size aRow = 0; aRow < anImage.SizeY(); ++aRow)
      {
        const Standard_Byte* aLine = anImage.Row(aRow);
        for (Standard_Size aCol = 0; aCol < anImage.SizeX(); ++aCol)
        {
          if (aLine[aCol] == 0)
            continue;
          const float aX = aPen.x() + aRect.Left + float(aCol);
          const float aTop = aPen.y() + aRect.Top - float(aRow);
          anInk.Left = std::min(anInk.Left, aX);
          anInk.Right = std::max(anInk.Right, aX + 1.0f);
          anInk.Top = std::max(anInk.Top, aTop);
          anInk.Bottom = std::min(anInk.Bottom, aTop - 1.0f);
        }
      }
    }
    return anInk;
  }
}

#endif
