// Paragraph text as glyph faces: an MTEXT of 100,000 characters laid out
// (words, wrapping, per-character compounds) against a plain loop over the
// same characters' glyph shapes, both with the fonts and glyphs of the
// transfer already built; and the same loop building the glyphs anew.
// Target: the layout at most 1.5 times the warm loop. The counter "fonts"
// is the number of fonts the layout loaded: one per name, aspect and size.
#include <DxfData_TranslateMText.h>
#include <DxfEnt_Text.h>
#include <DxfFile.h>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace
{
  constexpr int THE_NB_CHARS = 100000;
  constexpr double THE_HEIGHT = 2.5;

  //! Words of 2 to 9 letters, a paragraph break every 40 words.
  const std::string& paragraphText()
  {
    static const std::string THE_TEXT = [] {
      std::mt19937 aRng(7);
      std::uniform_int_distribution<int> aLength(2, 9), aLetter(0, 51);
      std::string aText;
      int aNbWords = 0;
      while (int(aText.size()) < THE_NB_CHARS)
      {
        for (int aChar = aLength(aRng); aChar > 0; --aChar)
        {
          const int aCode = aLetter(aRng);
          aText += char(aCode < 26 ? 'a' + aCode : 'A' + aCode - 26);
        }
        aText += ++aNbWords % 40 == 0 ? "\\P" : " ";
      }
      aText.resize(THE_NB_CHARS);
      return aText;
    }();
    return THE_TEXT;
  }

  DxfData_MTextFrame frame()
  {
    DxfData_MTextFrame aFrame;
    aFrame.Style.PrimaryFont = "times";
    aFrame.Style.H = aFrame.Style.S = aFrame.RecordHeight = THE_HEIGHT;
    aFrame.RectWidth = 120.0;
    aFrame.AttachPoint = 1;
    return aFrame;
  }

  quorvane::handle<DxfData_TransferContext> newContext()
  {
    DxfFile::Init();
    return new DxfData_TransferContext(quorvane::handle<Transfer_TransientProcess>(new Transfer_TransientProcess(10)));
  }

  void BM_MTextLayout(benchmark::State& theState)
  {
    const quorvane::handle<DxfData_TransferContext> aContext = newContext();
    const quorvane::handle<DxfEnt_MText> aRecord = new DxfEnt_MText();
    const DxfData_MTextFrame aFrame = frame();
    double aLineMinimum = -THE_HEIGHT;
    DxfData_TranslateMText::ParseAndDraw(aContext, aRecord, paragraphText(), aFrame, aLineMinimum); // warm
    for (auto _ : theState)
    {
      aLineMinimum = -THE_HEIGHT;
      benchmark::DoNotOptimize(DxfData_TranslateMText::ParseAndDraw(aContext, aRecord, paragraphText(), aFrame, aLineMinimum));
    }
    theState.counters["fonts"] = aContext->Fonts->NbLoads();
    theState.SetItemsProcessed(theState.iterations() * THE_NB_CHARS);
  }
  BENCHMARK(BM_MTextLayout)->Unit(benchmark::kMillisecond);

  //! The glyph shapes of the text's characters in the layout's font.
  void glyphLoop(benchmark::State& theState, const bool theIsWarm)
  {
    const quorvane::handle<DxfData_TransferContext> aContext = newContext();
    const quorvane::handle<Font_BRepFont> aWarm = aContext->Fonts->Find("times", Font_FontAspect_Regular, THE_HEIGHT);
    const std::string& aText = paragraphText();
    for (const char aChar : aText)
      aWarm->GlyphShape(Standard_Utf32Char(aChar));
    for (auto _ : theState)
    {
      quorvane::handle<Font_BRepFont> aFont = aWarm;
      if (!theIsWarm)
      {
        theState.PauseTiming();
        aFont = new Font_BRepFont();
        aFont->FindAndInit("times", Font_FontAspect_Regular, THE_HEIGHT);
        theState.ResumeTiming();
      }
      for (const char aChar : aText)
        benchmark::DoNotOptimize(aFont->GlyphShape(Standard_Utf32Char(aChar)));
    }
    theState.SetItemsProcessed(theState.iterations() * THE_NB_CHARS);
  }

  void BM_GlyphLoopWarm(benchmark::State& theState)
  {
    glyphLoop(theState, true);
  }
  BENCHMARK(BM_GlyphLoopWarm)->Unit(benchmark::kMillisecond);

  void BM_GlyphLoopBuilding(benchmark::State& theState)
  {
    glyphLoop(theState, false);
  }
  BENCHMARK(BM_GlyphLoopBuilding)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
