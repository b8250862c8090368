// The PMI font made at build time: its symbols are valid glyph faces with the
// counters they are drawn with, its text glyphs are those of the source font,
// and a label's glyph byte is drawn as the symbol, not as a missing glyph.
#include "../kernel/Algorithms/FaceAreas.hxx"

#include <BRepCheck_Analyzer.hxx>
#include <Font_BRepFont.hxx>
#include <Font_FontMgr.hxx>
#include <Tavrix_BRepTextManagerGen.h>
#include <Tavrix_FontTool.h>
#include <Tavrix_TextManagerBase.h>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
  const std::string THE_FONT_FILE = std::string(ZELVORA_PMI_FONT_DIR) + "/Y14.5M-2009.ttf";

  int count(const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
  {
    int aNb = 0;
    for (TopExp_Explorer anExp(theShape, theType); anExp.More(); anExp.Next())
      ++aNb;
    return aNb;
  }

  struct SymbolRow
  {
    const char* Name;
    Standard_Utf32Char Char;
    int Faces;
    int Holes;
  };

  //! Pieces and counters of each symbol as it is drawn: a ring is one face
  //! with a hole; strokes that cross a ring are broken at it.
  const SymbolRow THE_SYMBOLS[] = {
    {"angularity", 0xB2, 1, 0},       {"cylindricity", 0xB3, 3, 1},   {"circularity", 0xB4, 1, 1},
    {"concentricity", 0xB5, 2, 2},    {"straightness", 0xB6, 1, 0},   {"parallelism", 0xB7, 2, 0},
    {"flatness", 0xB8, 1, 1},         {"line profile", 0xB9, 1, 0},   {"surface profile", 0xBA, 1, 1},
    {"symmetry", 0xBB, 3, 0},         {"perpendicularity", 0xBC, 1, 0}, {"circular runout", 0xBD, 1, 0},
    {"total runout", 0xBE, 3, 0},     {"position", 0xBF, 6, 1},       {"translation", 0xC3, 1, 1},
    {"free state", 0xC5, 2, 1},       {"least material", 0xCB, 2, 1}, {"maximum material", 0xCC, 2, 1},
    {"projected zone", 0xCE, 2, 2},   {"tangent plane", 0xD2, 2, 1},  {"square", 0xD4, 1, 1},
    {"diameter", 0xD8, 4, 1},
  };

  //! Skips the calling test when the build made no font (no python3-fonttools).
#define SKIP_WITHOUT_PMI_FONT()                                                                                        \
  if (!std::filesystem::exists(THE_FONT_FILE))                                                                         \
  GTEST_SKIP() << THE_FONT_FILE << " was not made (python3-fonttools missing)"
}

TEST(Tavrix_PmiFont, SymbolsAreValidFacesWithTheirCounters)
{
  SKIP_WITHOUT_PMI_FONT();
  Font_BRepFont aFont;
  ASSERT_TRUE(aFont.Init(THE_FONT_FILE.c_str(), 20.0));
  for (const SymbolRow& aRow : THE_SYMBOLS)
  {
    const TopoDS_Shape aGlyph = aFont.GlyphShape(aRow.Char);
    ASSERT_FALSE(aGlyph.IsNull()) << aRow.Name;
    EXPECT_TRUE(BRepCheck_Analyzer(aGlyph).IsValid()) << aRow.Name;
    const int aNbFaces = count(aGlyph, TopAbs_FACE);
    EXPECT_EQ(aRow.Faces, aNbFaces) << aRow.Name;
    EXPECT_EQ(aRow.Holes, count(aGlyph, TopAbs_WIRE) - aNbFaces) << aRow.Name;
    EXPECT_GT(aFont.AdvanceX(aRow.Char, 0), 0.0f) << aRow.Name;
  }
}

TEST(Tavrix_PmiFont, TextGlyphsAreThoseOfTheSourceFont)
{
  SKIP_WITHOUT_PMI_FONT();
  Font_BRepFont aPmi, aSource;
  ASSERT_TRUE(aPmi.Init(THE_FONT_FILE.c_str(), 20.0));
  ASSERT_TRUE(aSource.FindAndInit("DejaVu Sans", Font_FontAspect_Regular, 20.0));
  for (const Standard_Utf32Char aChar : {Standard_Utf32Char('A'), Standard_Utf32Char('B'), Standard_Utf32Char('g'),
                                          Standard_Utf32Char('5'), Standard_Utf32Char('.'), Standard_Utf32Char('['),
                                          Standard_Utf32Char(0xB1), Standard_Utf32Char(0xB0)})
  {
    const TopoDS_Shape aGlyph = aPmi.GlyphShape(aChar);
    const TopoDS_Shape aSourceGlyph = aSource.GlyphShape(aChar);
    ASSERT_FALSE(aGlyph.IsNull()) << aChar;
    EXPECT_NEAR(FaceAreas(aSourceGlyph), FaceAreas(aGlyph), 1e-9 * FaceAreas(aSourceGlyph)) << aChar;
    EXPECT_EQ(count(aSourceGlyph, TopAbs_WIRE), count(aGlyph, TopAbs_WIRE)) << aChar;
    EXPECT_FLOAT_EQ(aSource.AdvanceX(aChar, 'A'), aPmi.AdvanceX(aChar, 'A')) << aChar;
  }
}

TEST(Tavrix_PmiFont, GlyphBytesOfLabelsAreDrawnAsSymbols)
{
  SKIP_WITHOUT_PMI_FONT();
  // Registered under its name as AttachFont does it, whatever was registered before.
  quorvane::handle<Font_SystemFont> aFont = new Font_SystemFont(Tavrix_FontTool::FontName());
  aFont->SetFontPath(Font_FontAspect_Regular, THE_FONT_FILE.c_str(), 0);
  Font_FontMgr::GetInstance()->RegisterFont(aFont, true);

  Tavrix_BRepTextManagerGen aBuilder(Tavrix_FontTool::FontName(), Font_FontAspect_Regular, 10.0, 96);
  for (const SymbolRow& aRow : THE_SYMBOLS)
  {
    if (aRow.Char > 0xBF)
      continue; // the modifiers travel as UTF-8, not as glyph bytes
    const char aByte[2] = {char(aRow.Char), 0};
    TopoDS_Shape aText;
    ASSERT_TRUE(aBuilder.BuildText(aText, Tavrix_TextManagerBase::ReadableText(aByte), gp_Ax2())) << aRow.Name;
    const int aNbFaces = count(aText, TopAbs_FACE);
    EXPECT_EQ(aRow.Faces, aNbFaces) << aRow.Name;
    EXPECT_EQ(aRow.Holes, count(aText, TopAbs_WIRE) - aNbFaces) << aRow.Name;
  }
}
