// Glyphs as B-Rep faces: valid planar faces whose area and counters match
// what FreeType's own rasteriser makes of the same outline, shared once per
// glyph, and texts laid out on a plane.
#include "Font_TestFonts.hxx"

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Font_BRepFont.hxx>
#include <Font_BRepTextBuilder.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include <unistd.h>

namespace
{
  const char* const THE_SANS = "DejaVu Sans";
  const char* const THE_SERIF = "DejaVu Serif";

  int count(const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
  {
    int aNb = 0;
    for (TopExp_Explorer anExp(theShape, theType); anExp.More(); anExp.Next())
      ++aNb;
    return aNb;
  }

  double area(const TopoDS_Shape& theShape)
  {
    double anArea = 0.0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
      anArea += BRepGProp_Sinert(BRepGProp_Face(TopoDS::Face(anExp.Current())), gp_Pnt()).Mass();
    return anArea;
  }

  //! Inked area of a glyph in square pixels as FreeType renders it: the
  //! sum of its coverage.
  double rasterArea(Font_FTFont& theFont, Standard_Utf32Char theChar)
  {
    if (!theFont.RenderGlyph(theChar))
      return -1.0;
    const Image_PixMap& anImage = theFont.GlyphImage();
    double aSum = 0.0;
    for (Standard_Size aRow = 0; aRow < anImage.SizeY(); ++aRow)
      for (Standard_Size aCol = 0; aCol < anImage.SizeX(); ++aCol)
        aSum += double(anImage.Row(aRow)[aCol]) / 255.0;
    return aSum;
  }

  Bnd_Box box(const TopoDS_Shape& theShape)
  {
    Bnd_Box aBox;
    BRepBndLib::Add(theShape, aBox);
    return aBox;
  }
}

TEST(Font_BRepFont, CountersOfGlyphsBecomeHoles)
{
  struct Row
  {
    const char* Family;
    Standard_Utf32Char Char;
    int Faces;
    int Wires;
  };
  const Row aRows[] = {
    {THE_SANS, 'B', 1, 3},   {THE_SANS, 'o', 1, 2},   {THE_SANS, 'l', 1, 1},   {THE_SANS, 'i', 2, 2},
    {THE_SANS, '8', 1, 3},   {THE_SANS, ':', 2, 2},   {THE_SANS, 0xE4, 3, 4},  {THE_SANS, 'A', 1, 2},
    {THE_SERIF, 'B', 1, 3},  {THE_SERIF, 'e', 1, 2},  {THE_SERIF, '=', 2, 2},
  };
  for (const Row& aRow : aRows)
  {
    Font_BRepFont aFont;
    ASSERT_TRUE(aFont.FindAndInit(aRow.Family, Font_FontAspect_Regular, 10.0, Font_StrictLevel_Strict)) << aRow.Family;
    const TopoDS_Shape& aGlyph = aFont.GlyphShape(aRow.Char);
    SCOPED_TRACE(std::string(aRow.Family) + " U+" + std::to_string(aRow.Char));
    ASSERT_FALSE(aGlyph.IsNull());
    EXPECT_EQ(aRow.Faces, count(aGlyph, TopAbs_FACE));
    EXPECT_EQ(aRow.Wires, count(aGlyph, TopAbs_WIRE));
  }
}

TEST(Font_BRepFont, GlyphsAreValidFacesOfTheRasterisedArea)
{
  // The rasteriser's coverage is exact up to its own sub-pixel precision,
  // which a glyph 200 pixels high makes small beside the area.
  const double aSize = 200.0;
  for (const char* aFamily : {THE_SANS, THE_SERIF})
  {
    Font_BRepFont aFont;
    ASSERT_TRUE(aFont.FindAndInit(aFamily, Font_FontAspect_Regular, aSize, Font_StrictLevel_Strict));
    quorvane::handle<Font_FTFont> aRaster = Font_TestFonts::Make(aFamily, (unsigned int)aSize);
    ASSERT_FALSE(aRaster.IsNull());
    for (Standard_Utf32Char aChar = 0x21; aChar < 0x100; ++aChar)
    {
      if (aChar >= 0x7F && aChar < 0xA1)
        continue;
      SCOPED_TRACE(std::string(aFamily) + " U+" + std::to_string(aChar));
      const TopoDS_Shape& aGlyph = aFont.GlyphShape(aChar);
      const double anExpected = rasterArea(*aRaster, aChar);
      if (aGlyph.IsNull())
      {
        EXPECT_NEAR(0.0, anExpected, 1.0);
        continue;
      }
      EXPECT_TRUE(BRepCheck_Analyzer(aGlyph).IsValid());
      EXPECT_NEAR(anExpected, area(aGlyph), 0.01 * anExpected + 4.0);
      // Every face lies on the XY plane with its normal towards +Z.
      for (TopExp_Explorer anExp(aGlyph, TopAbs_FACE); anExp.More(); anExp.Next())
      {
        const quorvane::handle<Geom_Plane> aPlane =
          quorvane::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(TopoDS::Face(anExp.Current())));
        ASSERT_FALSE(aPlane.IsNull());
        EXPECT_NEAR(0.0, aPlane->Location().Z(), 1e-12);
        EXPECT_GT(BRepGProp_Sinert(BRepGProp_Face(TopoDS::Face(anExp.Current())), gp_Pnt()).Mass(), 0.0);
      }
    }
  }
}

TEST(Font_BRepFont, GlyphBoxMatchesTheInkOfTheSizedFont)
{
  const double aSize = 100.0;
  Font_BRepFont aFont;
  ASSERT_TRUE(aFont.FindAndInit(THE_SANS, Font_FontAspect_Regular, aSize, Font_StrictLevel_Strict));
  quorvane::handle<Font_FTFont> aSized = Font_TestFonts::Make(THE_SANS, (unsigned int)aSize);
  ASSERT_FALSE(aSized.IsNull());
  for (Standard_Utf32Char aChar : {Standard_Utf32Char('H'), Standard_Utf32Char('g'), Standard_Utf32Char('T'),
                                   Standard_Utf32Char('y'), Standard_Utf32Char(0xC5)})
  {
    SCOPED_TRACE(aChar);
    float aLeft = 0.0f, aRight = 0.0f, aBottom = 0.0f, aTop = 0.0f;
    ASSERT_TRUE(aSized->GlyphExtentX(aChar, aLeft, aRight));
    ASSERT_TRUE(aSized->GlyphExtentY(aChar, aBottom, aTop));
    double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
    box(aFont.GlyphShape(aChar)).Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
    // The box of curved edges may reach their poles; FreeType's extent is the outline's control box.
    EXPECT_NEAR(aLeft, aXmin, 0.02 * aSize);
    EXPECT_NEAR(aRight, aXmax, 0.02 * aSize);
    EXPECT_NEAR(aBottom, aYmin, 0.02 * aSize);
    EXPECT_NEAR(aTop, aYmax, 0.02 * aSize);
  }
}

TEST(Font_BRepFont, MetricsScaleWithTheSize)
{
  Font_BRepFont aSmall, aLarge;
  ASSERT_TRUE(aSmall.FindAndInit(THE_SANS, Font_FontAspect_Regular, 10.0, Font_StrictLevel_Strict));
  ASSERT_TRUE(aLarge.FindAndInit(THE_SANS, Font_FontAspect_Regular, 30.0, Font_StrictLevel_Strict));
  EXPECT_DOUBLE_EQ(10.0, aSmall.Size());
  EXPECT_NEAR(3.0 * aSmall.UnitScale(), aLarge.UnitScale(), 1e-15);
  EXPECT_NEAR(3.0 * area(aSmall.GlyphShape('W')), area(aLarge.GlyphShape('W')) / 3.0, 1e-6);
  // Unsized, the base metrics are in font units: the em of DejaVu is 2048 of them.
  EXPECT_NEAR(10.0 / 2048.0, aSmall.UnitScale(), 1e-15);
}

TEST(Font_BRepFont, GlyphIsBuiltOnceAndShared)
{
  Font_BRepFont aFont;
  ASSERT_TRUE(aFont.FindAndInit(THE_SANS, Font_FontAspect_Regular, 12.0, Font_StrictLevel_Strict));
  const TopoDS_Shape aFirst = aFont.GlyphShape('k');
  EXPECT_TRUE(aFirst.IsSame(aFont.GlyphShape('k')));
  EXPECT_TRUE(aFont.GlyphShape(' ').IsNull());

  Font_BRepTextBuilder aBuilder;
  const TopoDS_Shape aText = aBuilder.Perform(aFont, NCollection_Utf8String("kk k"));
  int aNbGlyphs = 0;
  for (TopoDS_Iterator anIter(aText); anIter.More(); anIter.Next(), ++aNbGlyphs)
    EXPECT_TRUE(anIter.Value().IsPartner(aFirst));
  EXPECT_EQ(3, aNbGlyphs);
}

TEST(Font_BRepFont, BadSizesAndFilesLeaveNoFont)
{
  const std::string aPath = Font_TestFonts::File(THE_SANS);
  ASSERT_FALSE(aPath.empty());
  for (double aSize : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity(), 1e-320, 1e-5, 1e300})
  {
    Font_BRepFont aFont;
    EXPECT_FALSE(aFont.Init(aPath.c_str(), aSize)) << aSize;
    EXPECT_FALSE(aFont.IsValid());
    EXPECT_EQ(0.0, aFont.UnitScale());
    EXPECT_TRUE(aFont.GlyphShape('A').IsNull());
    EXPECT_TRUE(Font_BRepTextBuilder().Perform(aFont, NCollection_Utf8String("A")).IsNull());
  }

  const std::filesystem::path aDir = std::filesystem::temp_directory_path()
                                   / ("zelvora_brepfont_" + std::to_string(::getpid()));
  std::filesystem::create_directories(aDir);
  {
    std::ofstream(aDir / "empty.ttf");
    std::ofstream(aDir / "text.ttf") << "not a font at all";
  }
  for (const char* aName : {"empty.ttf", "text.ttf", "missing.ttf"})
  {
    Font_BRepFont aFont;
    EXPECT_FALSE(aFont.Init((aDir / aName).string().c_str(), 10.0)) << aName;
    EXPECT_TRUE(aFont.GlyphShape('A').IsNull());
  }
  std::filesystem::remove_all(aDir);
}

TEST(Font_BRepTextBuilder, TextLiesOnThePlacementWithItsAlignment)
{
  Font_BRepFont aFont;
  ASSERT_TRUE(aFont.FindAndInit(THE_SANS, Font_FontAspect_Regular, 20.0, Font_StrictLevel_Strict));
  const NCollection_Utf8String aText("Hello");
  Font_TextFormatter aFormatter;
  aFormatter.Append(aText, aFont);
  aFormatter.Format();
  const double aWidth = double(aFormatter.ResultWidth()) * aFont.UnitScale();
  ASSERT_GT(aWidth, 20.0);

  Font_BRepTextBuilder aBuilder;
  double aLeftMin[3], aLeftMax[3];
  box(aBuilder.Perform(aFont, aText)).Get(aLeftMin[0], aLeftMin[1], aLeftMin[2], aLeftMax[0], aLeftMax[1], aLeftMax[2]);
  struct Row
  {
    Graphic3d_HorizontalTextAlignment Align;
    double Shift;
  };
  for (const Row& aRow : {Row{Graphic3d_HTA_LEFT, 0.0}, Row{Graphic3d_HTA_CENTER, -0.5}, Row{Graphic3d_HTA_RIGHT, -1.0}})
  {
    double aMin[3], aMax[3];
    box(aBuilder.Perform(aFont, aText, gp_Ax3(), aRow.Align, Graphic3d_VTA_BOTTOM)).Get(aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    // The formatter moves aligned lines by whole units of the font.
    EXPECT_NEAR(aLeftMin[0] + aRow.Shift * aWidth, aMin[0], aFont.UnitScale()) << int(aRow.Align);
    EXPECT_NEAR(aLeftMin[1], aMin[1], 1e-9);
  }

  // On a plane through (10, 20, 30) whose X runs along world Y and whose
  // normal is world X: every vertex lies on that plane, the text runs along +Y.
  const gp_Ax3 aPlacement(gp_Pnt(10.0, 20.0, 30.0), gp::DX(), gp::DY());
  const TopoDS_Shape aPlaced = aBuilder.Perform(aFont, aText, aPlacement);
  ASSERT_FALSE(aPlaced.IsNull());
  EXPECT_TRUE(BRepCheck_Analyzer(aPlaced).IsValid());
  for (TopExp_Explorer anExp(aPlaced, TopAbs_VERTEX); anExp.More(); anExp.Next())
    EXPECT_NEAR(10.0, BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current())).X(), 1e-9);
  double aMin[3], aMax[3];
  box(aPlaced).Get(aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
  EXPECT_NEAR(20.0 + aLeftMin[0], aMin[1], 1e-3);
  EXPECT_NEAR(20.0 + aLeftMax[0], aMax[1], 1e-3);
  EXPECT_NEAR(30.0 + aLeftMin[1], aMin[2], 1e-3);
  EXPECT_NEAR(area(aBuilder.Perform(aFont, aText)), area(aPlaced), 1e-6);
}

TEST(Font_BRepTextBuilder, TextsWithoutInkGiveNoShape)
{
  Font_BRepFont aFont;
  ASSERT_TRUE(aFont.FindAndInit(THE_SANS, Font_FontAspect_Regular, 20.0, Font_StrictLevel_Strict));
  Font_BRepTextBuilder aBuilder;
  for (const char* aText : {"", " ", "\t\n  \n"})
    EXPECT_TRUE(aBuilder.Perform(aFont, NCollection_Utf8String(aText)).IsNull()) << '"' << aText << '"';
}
