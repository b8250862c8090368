// The PMI text managers: FreeType measures in points at the resolution,
// glyph measures in model units, symbol bytes read as their code points,
// and what each draws or builds.
#include <Graphic3d_NullDriver.hxx>
#include <Graphic3d_StructureManager.hxx>
#include <Graphic3d_Text.hxx>
#include <Tavrix_BRepTextManager.h>
#include <Tavrix_BRepTextManagerGen.h>
#include <Tavrix_FTTextManager.h>
#include <TopoDS_Vertex.hxx>
#include <BRep_Builder.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
  const char* const THE_SANS = "DejaVu Sans";

  quorvane::handle<Prs3d_TextAspect> textAspect(double theHeight, const char* theFont = THE_SANS)
  {
    quorvane::handle<Prs3d_TextAspect> anAspect = new Prs3d_TextAspect();
    anAspect->SetFont(theFont);
    anAspect->SetHeight(theHeight);
    return anAspect;
  }

  //! Elements of a kind over all groups of a structure.
  int countElements(const Graphic3d_Structure& theStructure, Graphic3d_Group::ElementKind theKind)
  {
    int aNb = 0;
    for (Graphic3d_SequenceOfGroup::Iterator aGroup(theStructure.Groups()); aGroup.More(); aGroup.Next())
      for (Graphic3d_Group::SequenceOfElements::Iterator anElem(aGroup.Value()->Elements()); anElem.More(); anElem.Next())
        if (anElem.Value().Kind == theKind)
          ++aNb;
    return aNb;
  }

  std::string lines(int theNb)
  {
    std::string aText = "Ag";
    for (int i = 1; i < theNb; ++i)
      aText += "\nAg";
    return aText;
  }
}

TEST(Tavrix_TextManagerBase, ReadableTextTakesStrayBytesAsLatin1)
{
  struct Row
  {
    const char* Name;
    const char* Text;
    const char* Expected;
  };
  const Row aRows[] = {
    {"plain", "R5 max.", "R5 max."},
    {"valid UTF-8 kept", "\xC3\x98" "10 \xC2\xB1" "0.1 \xE2\x8C\x80", "\xC3\x98" "10 \xC2\xB1" "0.1 \xE2\x8C\x80"},
    {"glyph byte", "\xB6", "\xC2\xB6"},
    {"glyph bytes in text", "A\xBF" "12\xCC", "A\xC2\xBF" "12\xC3\x8C"},
    {"lead byte without continuation", "\xC3" "A", "\xC3\x83" "A"},
    {"sequence cut by the end", "x\xE2\x82", "x\xC3\xA2\xC2\x82"},
    {"overlong form", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
    {"byte beyond the code space", "\xF5\x80", "\xC3\xB5\xC2\x80"},
    {"empty", "", ""},
  };
  for (const Row& aRow : aRows)
    EXPECT_STREQ(aRow.Expected, Tavrix_TextManagerBase::ReadableText(aRow.Text).ToCString()) << aRow.Name;
  EXPECT_TRUE(Tavrix_TextManagerBase::ReadableText(nullptr).IsEmpty());

  // A megabyte of glyph bytes in 100,000 lines: every byte doubles, every line stays.
  std::string aBig;
  while (aBig.size() < (1u << 20))
    aBig += aBig.size() % 10 == 9 ? '\n' : '\xB8';
  const NCollection_Utf8String aReadable = Tavrix_TextManagerBase::ReadableText(aBig.c_str());
  const size_t aNbNewLines = size_t(std::count(aBig.begin(), aBig.end(), '\n'));
  EXPECT_EQ(2 * aBig.size() - aNbNewLines, size_t(aReadable.Size()));
  EXPECT_EQ(Standard_Integer(aBig.size()), aReadable.Length());
}

TEST(Tavrix_FTTextManager, SymbolBytesMeasureAsTheirCodePoints)
{
  Tavrix_FTTextManager aManager(textAspect(40.0), 72, true);
  for (const char* aByte : {"\xB1", "\xB0", "\xD8"})
  {
    const unsigned char aValue = static_cast<unsigned char>(aByte[0]);
    const char anUtf8[3] = {char(0xC0 | (aValue >> 6)), char(0x80 | (aValue & 0x3F)), 0};
    const float aWidth = aManager.Width(Tavrix_TextManagerBase::ReadableText(aByte));
    EXPECT_GT(aWidth, 0.0f);
    EXPECT_EQ(aManager.Width(NCollection_Utf8String(anUtf8)), aWidth) << int(aValue);
  }
  // Taken as it stands, the byte is U+FFFD, not the symbol.
  EXPECT_EQ(aManager.Width(NCollection_Utf8String("\xEF\xBF\xBD")), aManager.Width(NCollection_Utf8String("\xB1")));
  EXPECT_NE(aManager.Width(NCollection_Utf8String("\xC2\xB1")), aManager.Width(NCollection_Utf8String("\xB1")));
}

TEST(Tavrix_FTTextManager, MeasuresInPointsAtTheResolution)
{
  Tavrix_FTTextManager aManager72(textAspect(40.0), 72, true);
  Tavrix_FTTextManager aManager144(textAspect(40.0), 144, true);
  ASSERT_TRUE(aManager72.Font().IsValid());
  EXPECT_EQ(40u, aManager72.Font().PointSize());
  EXPECT_TRUE(aManager72.TextAspect()->Aspect()->IsTextZoomable());
  const NCollection_Utf8String aText("25.4");
  EXPECT_NEAR(2.0 * aManager72.Width(aText), aManager144.Width(aText), 2.0);
  EXPECT_NEAR(2.0 * aManager72.LineSpacing(), aManager144.LineSpacing(), 1.0);
  EXPECT_GT(aManager72.Ascender(), 0.0f);
  EXPECT_LT(aManager72.Descender(), 0.0f);
  // DejaVu Sans: line spacing 2384 of its 2048 units per em.
  EXPECT_NEAR(40.0 * 2384.0 / 2048.0, aManager72.LineSpacing(), 0.5);
}

TEST(Tavrix_FTTextManager, WidthIsNeverNegative)
{
  const Graphic3d_HorizontalTextAlignment aHAligns[] = {Graphic3d_HTA_LEFT, Graphic3d_HTA_CENTER, Graphic3d_HTA_RIGHT};
  const Graphic3d_VerticalTextAlignment aVAligns[] = {Graphic3d_VTA_BOTTOM, Graphic3d_VTA_CENTER, Graphic3d_VTA_TOP,
                                                      Graphic3d_VTA_TOPFIRSTLINE};
  for (Graphic3d_HorizontalTextAlignment aHAlign : aHAligns)
  {
    for (Graphic3d_VerticalTextAlignment aVAlign : aVAligns)
    {
      quorvane::handle<Prs3d_TextAspect> anAspect = textAspect(30.0);
      anAspect->SetHorizontalJustification(aHAlign);
      anAspect->SetVerticalJustification(aVAlign);
      Tavrix_FTTextManager aManager(anAspect, 72, true);
      for (const char* aText : {"", "1", "-0.05", "long\nand short", "\xC2\xB1" "0.1"})
      {
        float aWidth = -1.0f, aHeight = -1.0f;
        aManager.Size(NCollection_Utf8String(aText), aWidth, aHeight);
        EXPECT_GE(aManager.Width(NCollection_Utf8String(aText)), 0.0f) << aText;
        EXPECT_EQ(aManager.Width(NCollection_Utf8String(aText)), aWidth) << aText;
        EXPECT_GE(aHeight, 0.0f) << aText;
      }
    }
  }
}

TEST(Tavrix_FTTextManager, FontHeightChangesOnlyWithItsWholePoints)
{
  quorvane::handle<Prs3d_TextAspect> anAspect = textAspect(40.0);
  Tavrix_FTTextManager aManager(anAspect, 72, true);
  ASSERT_EQ(40u, aManager.Font().PointSize());
  // A font named in the aspect since is taken only when the manager initialises again.
  anAspect->SetFont("DejaVu Serif");
  struct Row
  {
    double Height;
    unsigned int PointSize;
    const char* Family;
  };
  for (const Row& aRow : {Row{40.7, 40, THE_SANS}, Row{40.0, 40, THE_SANS}, Row{41.2, 41, "DejaVu Serif"},
                          Row{41.9, 41, "DejaVu Serif"}})
  {
    anAspect->SetHeight(aRow.Height);
    aManager.SetFontHeight(aRow.Height);
    EXPECT_EQ(aRow.PointSize, aManager.Font().PointSize()) << aRow.Height;
    EXPECT_EQ(TCollection_AsciiString(aRow.Family), aManager.Font().FontName()) << aRow.Height;
  }
  // SetFont always initialises again, with the height of the aspect.
  aManager.SetFont(THE_SANS);
  EXPECT_EQ(TCollection_AsciiString(THE_SANS), aManager.Font().FontName());
  EXPECT_EQ(TCollection_AsciiString(THE_SANS), anAspect->Aspect()->Font());
}

TEST(Tavrix_FTTextManager, HeightsThatSizeNoFontMeasureNothing)
{
  for (double aHeight : {0.0, -10.0, 0.5, std::nan(""), std::numeric_limits<double>::infinity(), 1e300})
  {
    Tavrix_FTTextManager aManager(textAspect(aHeight), 72, true);
    EXPECT_EQ(0.0f, aManager.Width(NCollection_Utf8String("12.5"))) << aHeight;
    EXPECT_EQ(0.0f, aManager.LineSpacing()) << aHeight;
  }
}

TEST(Tavrix_FTTextManager, DrawsTextWithoutOwnAnchorWhenFlipping)
{
  quorvane::handle<Graphic3d_StructureManager> aMgr = new Graphic3d_StructureManager(new Graphic3d_NullDriver());
  for (bool isFlipping : {true, false})
  {
    quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aMgr);
    Tavrix_FTTextManager aManager(textAspect(20.0), 72, isFlipping);
    aManager.Text(aPrs, NCollection_Utf8String(""), gp_Ax2());
    EXPECT_EQ(0, countElements(*aPrs, Graphic3d_Group::ElementKind_Text));
    const gp_Ax2 aPlacement(gp_Pnt(1.0, 2.0, 3.0), gp::DZ(), gp::DX());
    aManager.Text(aPrs, Tavrix_TextManagerBase::ReadableText("\xB1" "0.1"), aPlacement);
    ASSERT_EQ(1, countElements(*aPrs, Graphic3d_Group::ElementKind_Text));
    const Graphic3d_Group::Element& anElem = aPrs->Groups().Last()->Elements().Last();
    ASSERT_FALSE(anElem.Text.IsNull());
    EXPECT_STREQ("\xC2\xB1" "0.1", anElem.Text->Text().ToCString());
    EXPECT_EQ(!isFlipping, bool(anElem.Text->HasOwnAnchorPoint()));
    EXPECT_TRUE(anElem.Text->HasPlane());
    EXPECT_TRUE(anElem.Text->Position().IsEqual(aPlacement.Location(), 1e-12));
  }
}

TEST(Tavrix_BRepTextManager, GlyphFontIsSizedAtTheResolution)
{
  struct Row
  {
    unsigned int Resolution;
    double Height;
    double Size;
  };
  for (const Row& aRow : {Row{72, 10.0, 10.0}, Row{96, 10.0, 40.0 / 3.0}, Row{72, 2.5, 2.5}, Row{144, 7.0, 14.0}})
  {
    Tavrix_BRepTextManager aViewer(textAspect(aRow.Height), aRow.Resolution);
    Tavrix_BRepTextManagerGen aBuilder(THE_SANS, Font_FontAspect_Regular, aRow.Height, aRow.Resolution);
    EXPECT_NEAR(aRow.Size, aViewer.Font().Size(), 1e-12) << aRow.Resolution;
    EXPECT_NEAR(aRow.Size, aBuilder.Font().Size(), 1e-12) << aRow.Resolution;
    // DejaVu Sans: line spacing 2384 of its 2048 units per em.
    EXPECT_NEAR(aRow.Size * 2384.0 / 2048.0, aViewer.LineSpacing(), 1e-5 * aRow.Size);
    EXPECT_EQ(aViewer.LineSpacing(), aBuilder.LineSpacing());
    EXPECT_EQ(aViewer.Ascender(), aBuilder.Ascender());
    EXPECT_EQ(aViewer.Descender(), aBuilder.Descender());
  }
}

TEST(Tavrix_BRepTextManager, HeightOfLinesIsProportionalToTheirNumber)
{
  Tavrix_BRepTextManager aViewer(textAspect(12.0), 72);
  Tavrix_BRepTextManagerGen aBuilder(THE_SANS, Font_FontAspect_Regular, 12.0, 72);
  for (int aNbLines : {1, 2, 3, 7})
  {
    const NCollection_Utf8String aText(lines(aNbLines).c_str());
    float aWidth = 0.0f, aHeight = 0.0f;
    aViewer.Size(aText, aWidth, aHeight);
    EXPECT_NEAR(double(aNbLines) * aViewer.LineSpacing(), aHeight, 1e-4) << aNbLines;
    EXPECT_EQ(aViewer.Width(aText), aWidth);
    float aGenWidth = 0.0f, aGenHeight = 0.0f;
    aBuilder.Size(aText, aGenWidth, aGenHeight);
    EXPECT_NEAR(aHeight, aGenHeight, 1e-4) << aNbLines;
    EXPECT_NEAR(aWidth, aGenWidth, 1e-4) << aNbLines;
  }
}

TEST(Tavrix_BRepTextManagerGen, BuildsFacesOnlyForText)
{
  Tavrix_BRepTextManagerGen aBuilder(THE_SANS, Font_FontAspect_Regular, 10.0, 96);
  EXPECT_EQ(Graphic3d_HTA_CENTER, aBuilder.myHAlign);
  EXPECT_EQ(Graphic3d_VTA_CENTER, aBuilder.myVAlign);
  TopoDS_Vertex aMark;
  BRep_Builder().MakeVertex(aMark, gp_Pnt(1.0, 2.0, 3.0), 1e-7);
  TopoDS_Shape aShape = aMark;
  EXPECT_FALSE(aBuilder.BuildText(aShape, NCollection_Utf8String(""), gp_Ax2()));
  EXPECT_TRUE(aShape.IsSame(aMark));
  EXPECT_TRUE(aBuilder.BuildText(aShape, Tavrix_TextManagerBase::ReadableText("A\xB1"), gp_Ax2()));
  ASSERT_FALSE(aShape.IsNull());
  EXPECT_EQ(TopAbs_COMPOUND, aShape.ShapeType());

  // Init finds the font again at the new size and keeps the alignments.
  aBuilder.myHAlign = Graphic3d_HTA_RIGHT;
  aBuilder.Init(THE_SANS, Font_FontAspect_Regular, 20.0, 72);
  EXPECT_DOUBLE_EQ(20.0, aBuilder.Font().Size());
  EXPECT_EQ(Graphic3d_HTA_RIGHT, aBuilder.myHAlign);
}

TEST(Tavrix_BRepTextManager, ShadesGlyphsInTheTextColour)
{
  quorvane::handle<Prs3d_TextAspect> anAspect = textAspect(10.0);
  anAspect->SetColor(Quantity_NOC_RED);
  Tavrix_BRepTextManager aManager(anAspect, 72);
  EXPECT_EQ(Aspect_IS_SOLID, aManager.Drawer()->ShadingAspect()->Aspect()->InteriorStyle());
  EXPECT_TRUE(aManager.Drawer()->ShadingAspect()->Color().IsEqual(Quantity_NOC_RED));
  anAspect->SetColor(Quantity_NOC_BLUE1);
  aManager.Init(anAspect, 72);
  EXPECT_TRUE(aManager.Drawer()->ShadingAspect()->Color().IsEqual(Quantity_NOC_BLUE1));

  quorvane::handle<Graphic3d_StructureManager> aMgr = new Graphic3d_StructureManager(new Graphic3d_NullDriver());
  quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aMgr);
  aManager.Text(aPrs, NCollection_Utf8String(""), gp_Ax2());
  EXPECT_EQ(0, countElements(*aPrs, Graphic3d_Group::ElementKind_Array));
  aManager.Text(aPrs, NCollection_Utf8String("R5"), gp_Ax2());
  EXPECT_GT(countElements(*aPrs, Graphic3d_Group::ElementKind_Array), 0);
}
