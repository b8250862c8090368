// Texts of PMI labels.
// - Measuring 10,000 label texts (values, tolerances, datum letters, limits)
//   with the viewer's FreeType text manager, against summing FreeType's own
//   kerned advances of the same strings on a bare face of the same font and
//   size. Target: at most 2 times FreeType's time.
// - Building printable ASCII as B-Rep glyph faces (the shape-mode text
//   builder, a new builder each time so every glyph is made from its
//   outline), against FreeType's decomposition of the same outlines.
//   Target: at most 20 times FreeType's time.
#include <Font_FontMgr.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Tavrix_BRepTextManagerGen.h>
#include <Tavrix_FTTextManager.h>
#include <Tavrix_TextManagerBase.h>
#include <TopoDS_Shape.hxx>

#include <benchmark/benchmark.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace
{
  const char* const THE_FONT = "DejaVu Sans";
  constexpr double THE_HEIGHT = 16.0;
  constexpr int THE_NB_TEXTS = 10000;

  //! Label texts as PMI shows them: values with tolerances, limits, prefixes,
  //! datum references, tolerance glyph bytes.
  std::vector<std::string> labelTexts()
  {
    std::mt19937 aRng(7);
    std::uniform_real_distribution<double> aValue(0.1, 500.0);
    std::uniform_int_distribution<int> aPick(0, 6);
    const char* const aPrefixes[] = {"", "R", "\xC3\x98", "SR", "S\xC3\x98", "2X ", "\xC2\xB1"};
    std::vector<std::string> aTexts;
    char aBuffer[64];
    for (int i = 0; i < THE_NB_TEXTS; ++i)
    {
      switch (aPick(aRng))
      {
        case 0:
          std::snprintf(aBuffer, sizeof(aBuffer), "%s%.2f", aPrefixes[aPick(aRng)], aValue(aRng));
          break;
        case 1:
          std::snprintf(aBuffer, sizeof(aBuffer), "%.1f \xC2\xB1%.2f", aValue(aRng), aValue(aRng) / 100.0);
          break;
        case 2:
          std::snprintf(aBuffer, sizeof(aBuffer), "\xB6 %.3f", aValue(aRng) / 1000.0);
          break;
        case 3:
          std::snprintf(aBuffer, sizeof(aBuffer), "%c|%c-%c", 'A' + aPick(aRng), 'B' + aPick(aRng), 'C' + aPick(aRng));
          break;
        case 4:
          std::snprintf(aBuffer, sizeof(aBuffer), "%.3f\n%.3f", aValue(aRng), aValue(aRng));
          break;
        case 5:
          std::snprintf(aBuffer, sizeof(aBuffer), "%.1f\xC2\xB0 max.", aValue(aRng) / 3.0);
          break;
        default:
          std::snprintf(aBuffer, sizeof(aBuffer), "\xBF \xC3\x98%.2f \xC3\x8C A B", aValue(aRng) / 50.0);
          break;
      }
      aTexts.push_back(aBuffer);
    }
    return aTexts;
  }

  const std::vector<std::string>& readableTexts()
  {
    static const std::vector<std::string> THE_TEXTS = [] {
      std::vector<std::string> aResult;
      for (const std::string& aText : labelTexts())
        aResult.push_back(Tavrix_TextManagerBase::ReadableText(aText.c_str()).ToCString());
      return aResult;
    }();
    return THE_TEXTS;
  }

  std::string fontPath()
  {
    Font_FontAspect anAspect = Font_FontAspect_Regular;
    const quorvane::handle<Font_SystemFont> aFont = Font_FontMgr::GetInstance()->FindFont(THE_FONT, anAspect);
    return aFont.IsNull() ? std::string() : std::string(aFont->FontPath(Font_FontAspect_Regular).ToCString());
  }

  //! A bare FreeType face of the font at the manager's size (whole points at 72 dpi).
  struct BareFace
  {
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;

    BareFace()
    {
      FT_Init_FreeType(&Library);
      if (FT_New_Face(Library, fontPath().c_str(), 0, &Face) != 0)
        Face = nullptr;
      else
        FT_Set_Char_Size(Face, 0, FT_F26Dot6(THE_HEIGHT * 64.0), 72, 72);
    }
    ~BareFace()
    {
      if (Face != nullptr)
        FT_Done_Face(Face);
      FT_Done_FreeType(Library);
    }
  };

  //! Next code point of valid UTF-8.
  unsigned int decode(const unsigned char*& thePos)
  {
    const unsigned int aFirst = *thePos++;
    if (aFirst < 0x80)
      return aFirst;
    const int aNbMore = aFirst >= 0xF0 ? 3 : (aFirst >= 0xE0 ? 2 : 1);
    unsigned int aCode = aFirst & (0x3F >> aNbMore);
    for (int i = 0; i < aNbMore; ++i)
      aCode = (aCode << 6) | (*thePos++ & 0x3F);
    return aCode;
  }

  //! The widest line's kerned advances in pixels.
  double bareWidth(FT_Face theFace, const std::string& theText)
  {
    double aWidest = 0.0, aLine = 0.0;
    FT_UInt aPrevious = 0;
    for (const unsigned char* aPos = reinterpret_cast<const unsigned char*>(theText.c_str()); *aPos != 0;)
    {
      const unsigned int aChar = decode(aPos);
      if (aChar == '\n')
      {
        aWidest = std::max(aWidest, aLine);
        aLine = 0.0;
        aPrevious = 0;
        continue;
      }
      const FT_UInt anIndex = FT_Get_Char_Index(theFace, aChar);
      if (aPrevious != 0)
      {
        FT_Vector aKerning;
        if (FT_Get_Kerning(theFace, aPrevious, anIndex, FT_KERNING_UNFITTED, &aKerning) == 0)
          aLine += aKerning.x / 64.0;
      }
      if (FT_Load_Glyph(theFace, anIndex, FT_LOAD_NO_HINTING) == 0)
        aLine += theFace->glyph->advance.x / 64.0;
      aPrevious = anIndex;
    }
    return std::max(aWidest, aLine);
  }

  void BM_MeasureWithManager(benchmark::State& theState)
  {
    quorvane::handle<Prs3d_TextAspect> anAspect = new Prs3d_TextAspect();
    anAspect->SetFont(THE_FONT);
    anAspect->SetHeight(THE_HEIGHT);
    Tavrix_FTTextManager aManager(anAspect, 72, true);
    std::vector<NCollection_Utf8String> aTexts;
    for (const std::string& aText : readableTexts())
      aTexts.emplace_back(aText.c_str());
    for (auto _ : theState)
    {
      double aSum = 0.0;
      for (const NCollection_Utf8String& aText : aTexts)
        aSum += aManager.Width(aText);
      // The sum is shown, so it is computed (DoNotOptimize on a double in a
      // register garbles it with this compiler).
      theState.counters["sum"] = aSum;
    }
    theState.SetItemsProcessed(theState.iterations() * THE_NB_TEXTS);
  }
  BENCHMARK(BM_MeasureWithManager)->Unit(benchmark::kMillisecond);

  void BM_MeasureWithBareFreeType(benchmark::State& theState)
  {
    BareFace aFace;
    if (aFace.Face == nullptr)
    {
      theState.SkipWithError("no DejaVu Sans");
      return;
    }
    const std::vector<std::string>& aTexts = readableTexts();
    for (auto _ : theState)
    {
      double aSum = 0.0;
      for (const std::string& aText : aTexts)
        aSum += bareWidth(aFace.Face, aText);
      // The sum is shown, so it is computed (DoNotOptimize on a double in a
      // register garbles it with this compiler).
      theState.counters["sum"] = aSum;
    }
    theState.SetItemsProcessed(theState.iterations() * THE_NB_TEXTS);
  }
  BENCHMARK(BM_MeasureWithBareFreeType)->Unit(benchmark::kMillisecond);

  std::string printableAscii()
  {
    std::string aText;
    for (char aChar = 0x21; aChar < 0x7F; ++aChar)
      aText += aChar;
    return aText;
  }

  void BM_BuildTextAsFaces(benchmark::State& theState)
  {
    const NCollection_Utf8String aText(printableAscii().c_str());
    for (auto _ : theState)
    {
      theState.PauseTiming();
      Tavrix_BRepTextManagerGen* aBuilder = new Tavrix_BRepTextManagerGen(THE_FONT, Font_FontAspect_Regular, THE_HEIGHT, 72);
      quorvane::handle<Tavrix_BRepTextManagerGen> aHolder = aBuilder;
      theState.ResumeTiming();
      TopoDS_Shape aShape;
      aBuilder->BuildText(aShape, aText, gp_Ax2());
      benchmark::DoNotOptimize(aShape);
    }
  }
  BENCHMARK(BM_BuildTextAsFaces)->Unit(benchmark::kMillisecond);

  int moveTo(const FT_Vector*, void* theCount)
  {
    ++*static_cast<int*>(theCount);
    return 0;
  }
  int lineTo(const FT_Vector*, void* theCount)
  {
    ++*static_cast<int*>(theCount);
    return 0;
  }
  int conicTo(const FT_Vector*, const FT_Vector*, void* theCount)
  {
    ++*static_cast<int*>(theCount);
    return 0;
  }
  int cubicTo(const FT_Vector*, const FT_Vector*, const FT_Vector*, void* theCount)
  {
    ++*static_cast<int*>(theCount);
    return 0;
  }

  void BM_DecomposeWithBareFreeType(benchmark::State& theState)
  {
    BareFace aFace;
    if (aFace.Face == nullptr)
    {
      theState.SkipWithError("no DejaVu Sans");
      return;
    }
    const std::string aText = printableAscii();
    FT_Outline_Funcs aFuncs = {moveTo, lineTo, conicTo, cubicTo, 0, 0};
    for (auto _ : theState)
    {
      int aSegments = 0;
      for (const char aChar : aText)
      {
        if (FT_Load_Char(aFace.Face, FT_ULong(aChar), FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0)
          continue;
        FT_Outline_Decompose(&aFace.Face->glyph->outline, &aFuncs, &aSegments);
      }
      benchmark::DoNotOptimize(aSegments);
    }
  }
  BENCHMARK(BM_DecomposeWithBareFreeType)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
