// Texts of drawings as glyph faces: TEXT records, their fonts, strings,
// justification and placement.
#include "DxfImportTools.h"

#include <DxfData.h>
#include <DxfData_TranslateText.h>
#include <DxfEnt_Text.h>
#include <DxfFile.h>
#include <DxfSection_Model.h>

#include <Interface_Check.hxx>
#include <Interface_Static.hxx>
#include <TopoDS_Iterator.hxx>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <sys/wait.h>

using namespace DxfImportTest;

namespace
{
  int nbChildren(const TopoDS_Shape& theShape)
  {
    int aNb = 0;
    for (TopoDS_Iterator anIt(theShape); anIt.More(); anIt.Next())
      ++aNb;
    return aNb;
  }

  int nbNonBlank(const std::u32string& theText)
  {
    int aNb = 0;
    for (const char32_t aChar : theText)
      aNb += aChar > 32 ? 1 : 0;
    return aNb;
  }

  //! Every TEXT record of a model, BLOCKS and ENTITIES.
  std::vector<quorvane::handle<DxfEnt_Text>> textsOf(const quorvane::handle<DxfSection_Model>& theModel)
  {
    std::vector<quorvane::handle<DxfEnt_Text>> aTexts;
    for (int anIndex = 1; anIndex <= theModel->NbEntities(); ++anIndex)
    {
      const quorvane::handle<DxfEnt_Text> aText = quorvane::handle<DxfEnt_Text>::DownCast(theModel->Value(anIndex));
      if (!aText.IsNull() && aText->DynamicType() == QRV_TYPE(DxfEnt_Text))
        aTexts.push_back(aText);
    }
    return aTexts;
  }

  std::string utf8(const std::u32string& theText)
  {
    return TCollection_AsciiString(TCollection_ExtendedString(std::u16string(theText.begin(), theText.end()).c_str())).ToCString();
  }
}

// An R12 block's text: bytes of the drawing's code page (none given:
// Windows Latin 1) and escapes of code points.
TEST(DxfData_TranslateText, OldDrawingsReadTheirCodePageAndEscapes)
{
  const TextEntitiesOn anOn;
  const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(DxfTest::ReadFile(DxfTest::SamplePath("ASCII_R12.dxf")));
  ASSERT_FALSE(aModel.IsNull());
  const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext(aModel);
  aContext->DxfVersion = 1009;
  const std::vector<quorvane::handle<DxfEnt_Text>> aTexts = textsOf(aModel);
  ASSERT_EQ(1u, aTexts.size());
  EXPECT_EQ(std::u32string(U"ABC\u00C4\u00DC\u00D6\u03B1\u03B2\u03B3"), DxfData_TranslateText::DecodeString(aContext, aTexts[0]->String));
  EXPECT_EQ(9, nbChildren(DxfData_TranslateObject::TranslateRecord(aContext, aTexts[0])));

  // The same bytes from version 1021 on are UTF-8: the Latin 1 bytes are
  // no valid sequence and each reads as one replacement character.
  aContext->DxfVersion = 1021;
  EXPECT_EQ(std::u32string(U"ABC\uFFFD\uFFFD\uFFFD\u03B1\u03B2\u03B3"), DxfData_TranslateText::DecodeString(aContext, aTexts[0]->String));
  // Special codes, escapes cut or not hexadecimal.
  const struct
  {
    const char* Text;
    std::u32string Codes;
  } THE_ROWS[] = {
    { "%%c25", U"\u00D825" }, { "%%D%%p", U"\u00B0\u00B1" }, { "\\U+00B0C", U"\u00B0C" }, { "a\\U+XYZWb", U"ab" },
    { "a\\U+00", U"a" }, { "%%%", U"%%%" },
  };
  for (const auto& aRow : THE_ROWS)
    EXPECT_EQ(aRow.Codes, DxfData_TranslateText::DecodeString(aContext, new TCollection_HAsciiString(aRow.Text))) << aRow.Text;
}

TEST(DxfData_TranslateText, DrawingsGiveOneGlyphPerInkedCharacterAtTheirHeight)
{
  const TextEntitiesOn anOn;
  const struct
  {
    const char* File;
    int NbTexts;
    double Height;
  } THE_ROWS[] = {
    { "Leica_Disto_S910.dxf", 11, 0.1 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.File);
    quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(DxfTest::ReadFile(DxfTest::SamplePath(aRow.File)));
    ASSERT_FALSE(aModel.IsNull());
    const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext(aModel);
    const std::vector<quorvane::handle<DxfEnt_Text>> aTexts = textsOf(aModel);
    ASSERT_EQ(aRow.NbTexts, int(aTexts.size()));
    for (const quorvane::handle<DxfEnt_Text>& aText : aTexts)
    {
      const std::u32string aString = DxfData_TranslateText::DecodeString(aContext, aText->String);
      SCOPED_TRACE(utf8(aString));
      const TopoDS_Shape aShape = DxfData_TranslateObject::TranslateRecord(aContext, aText);
      ASSERT_FALSE(aShape.IsNull());
      EXPECT_EQ(nbNonBlank(aString), nbChildren(aShape));
      DxfData_TextLayout aLayout;
      ASSERT_TRUE(DxfData_TranslateText::Layout(aContext, aText, aLayout));
      for (const DxfData_TextGlyph& aGlyph : aLayout.Glyphs)
      {
        if (aGlyph.Char != 'M')
          continue;
        const Bnd_Box aBox = BoxOf(aGlyph.Font->GlyphShape('M'));
        EXPECT_NEAR(aRow.Height, aBox.CornerMax().Y() - aBox.CornerMin().Y(), 1e-9);
      }
    }
  }
}

namespace
{
  std::string json(const gp_XYZ& thePoint)
  {
    std::ostringstream aStream;
    aStream.precision(17);
    aStream << "[" << thePoint.X() << ", " << thePoint.Y() << ", " << thePoint.Z() << "]";
    return aStream.str();
  }

  //! The numbers of theText in order (the judge's output is lists of numbers).
  std::vector<double> numbersOf(const std::string& theText)
  {
    std::vector<double> aNumbers;
    for (const char* aChar = theText.c_str(); *aChar != '\0';)
    {
      char* anEnd = nullptr;
      if ((*aChar >= '0' && *aChar <= '9') || *aChar == '-')
      {
        aNumbers.push_back(std::strtod(aChar, &anEnd));
        aChar = anEnd;
      }
      else
        ++aChar;
    }
    return aNumbers;
  }
}

// Every glyph's pen position, against a script that reads the font's own
// tables and lays the text out by the rules of single-line text.
TEST(DxfData_TranslateText, PenPositionsMatchAnIndependentLayout)
{
  const TextEntitiesOn anOn;
  const struct
  {
    const char* Name;
    const char* Text;
    int H, V;
    double Width, Rotation, Oblique;
    int Flags;
    gp_XYZ P2;
    gp_XYZ Normal;
  } THE_ROWS[] = {
    { "left baseline", "AVAWAY Tf", 0, 0, 1.0, 0.0, 0.0, 0, gp_XYZ(-1e100, -1e100, -1e100), gp_XYZ(0, 0, 1) },
    { "center", "Center", 1, 0, 1.0, 0.0, 0.0, 0, gp_XYZ(20, 3, 0), gp_XYZ(0, 0, 1) },
    { "right", "Right", 2, 0, 1.0, 0.0, 0.0, 0, gp_XYZ(20, 3, 0), gp_XYZ(0, 0, 1) },
    { "aligned", "Aligned", 3, 0, 1.0, 0.0, 0.0, 0, gp_XYZ(30, 12, 0), gp_XYZ(0, 0, 1) },
    { "middle", "Middle gy", 4, 0, 1.0, 0.0, 0.0, 0, gp_XYZ(20, 3, 0), gp_XYZ(0, 0, 1) },
    { "fit", "Fit", 5, 0, 1.0, 0.0, 0.0, 0, gp_XYZ(30, -4, 0), gp_XYZ(0, 0, 1) },
    { "bottom left", "Bottom", 0, 1, 1.0, 0.0, 0.0, 0, gp_XYZ(20, 3, 0), gp_XYZ(0, 0, 1) },
    { "middle center", "Mid", 1, 2, 1.0, 25.0, 0.0, 0, gp_XYZ(20, 3, 0), gp_XYZ(0, 0, 1) },
    { "top right", "Top", 2, 3, 1.0, 0.0, 0.0, 0, gp_XYZ(20, 3, 0), gp_XYZ(0, 0, 1) },
    { "width factor", "Wide text", 0, 0, 0.7, 0.0, 0.0, 0, gp_XYZ(-1e100, -1e100, -1e100), gp_XYZ(0, 0, 1) },
    { "rotation", "Turned", 0, 0, 1.0, 30.0, 0.0, 0, gp_XYZ(-1e100, -1e100, -1e100), gp_XYZ(0, 0, 1) },
    { "backward", "Back", 0, 0, 1.0, 0.0, 0.0, 2, gp_XYZ(-1e100, -1e100, -1e100), gp_XYZ(0, 0, 1) },
    { "upside down", "Down", 0, 0, 1.0, 0.0, 0.0, 4, gp_XYZ(-1e100, -1e100, -1e100), gp_XYZ(0, 0, 1) },
    { "both mirrors, right", "Both", 2, 0, 1.0, 10.0, 0.0, 6, gp_XYZ(20, 3, 0), gp_XYZ(0, 0, 1) },
    { "tabs", "\tA\tB  C", 0, 0, 1.0, 0.0, 0.0, 0, gp_XYZ(-1e100, -1e100, -1e100), gp_XYZ(0, 0, 1) },
    { "obliqued", "Slanted", 0, 0, 1.0, 0.0, 15.0, 0, gp_XYZ(-1e100, -1e100, -1e100), gp_XYZ(0, 0, 1) },
    { "tilted plane", "Tilted", 1, 0, 1.0, 20.0, 0.0, 0, gp_XYZ(20, 3, 2), gp_XYZ(1, 2, 3) },
  };
  const double aHeight = 2.5;
  std::string aCases = "[";
  std::vector<std::vector<gp_XYZ>> ourPens;
  for (const auto& aRow : THE_ROWS)
  {
    const quorvane::handle<DxfEnt_Text> aText = new DxfEnt_Text();
    aText->String = new TCollection_HAsciiString(aRow.Text);
    aText->TextHeight = aHeight;
    aText->FirstAlignPoint = gp_XYZ(4, 5, 2);
    aText->SecondAlignPoint = aRow.P2;
    aText->HJustificationType = aRow.H;
    aText->VJustificationType = aRow.V;
    aText->XScaleFactorWidth = aRow.Width;
    aText->TextRotation = aRow.Rotation;
    aText->ObliqueAngle = aRow.Oblique;
    aText->GenerationFlags = aRow.Flags;
    aText->ExtrusionDir = aRow.Normal;
    DxfData_TextLayout aLayout;
    ASSERT_TRUE(DxfData_TranslateText::Layout(ReadingContext(), aText, aLayout));
    ASSERT_FALSE(aLayout.Glyphs.empty());
    ourPens.emplace_back();
    for (const DxfData_TextGlyph& aGlyph : aLayout.Glyphs)
      ourPens.back().push_back(aLayout.WorldPoint(aGlyph.Pen));
    std::string aText8 = aRow.Text;
    std::string anEscaped;
    for (const char aChar : aText8)
      anEscaped += aChar == '\t' ? std::string("\\t") : std::string(1, aChar);
    std::ostringstream aCase;
    aCase.precision(17);
    aCase << (aCases.size() > 1 ? ", " : "") << "{\"font\": \"" << aLayout.Glyphs.front().Font->FontPath().ToCString()
          << "\", \"text\": \"" << anEscaped << "\", \"height\": " << aHeight << ", \"width\": " << aRow.Width
          << ", \"h\": " << aRow.H << ", \"v\": " << aRow.V << ", \"rotation\": " << aRow.Rotation
          << ", \"oblique\": " << aRow.Oblique << ", \"flags\": " << aRow.Flags << ", \"p1\": " << json(gp_XYZ(4, 5, 2))
          << ", \"p2\": " << (aRow.P2.X() < -1e99 ? std::string("null") : json(aRow.P2)) << ", \"normal\": " << json(aRow.Normal)
          << "}";
    aCases += aCase.str();
  }
  aCases += "]";
  const std::string anInput = ::testing::TempDir() + "/zel_dxf_text_layout.json";
  std::ofstream(anInput) << aCases;
  std::string anOutput;
  ASSERT_EQ(0, DxfTest::Run(std::string(ZELVORA_SYSTEM_PYTHON3) + " " + ZELVORA_TEST_TOOLS + "/dxf_text_layout.py < " + anInput, anOutput))
    << anOutput;
  const std::vector<double> theirs = numbersOf(anOutput);
  size_t aNext = 0;
  for (size_t aRowIndex = 0; aRowIndex < ourPens.size(); ++aRowIndex)
  {
    SCOPED_TRACE(THE_ROWS[aRowIndex].Name);
    for (const gp_XYZ& aPen : ourPens[aRowIndex])
    {
      ASSERT_LE(aNext + 3, theirs.size());
      EXPECT_LT((aPen - gp_XYZ(theirs[aNext], theirs[aNext + 1], theirs[aNext + 2])).Modulus(), 1e-6 * aHeight);
      aNext += 3;
    }
  }
  EXPECT_EQ(theirs.size(), aNext);
}

TEST(DxfData_TranslateText, NothingToDrawAndCoincidentPointsAreReported)
{
  const auto text = [](const char* theString, const int theH = 0) {
    const quorvane::handle<DxfEnt_Text> aText = new DxfEnt_Text();
    aText->String = new TCollection_HAsciiString(theString);
    aText->TextHeight = 2.0;
    aText->FirstAlignPoint = gp_XYZ(3, 4, 0);
    aText->SecondAlignPoint = gp_XYZ(3, 4, 0);
    aText->HJustificationType = theH;
    return aText;
  };
  {
    DxfFile::Init();
    const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
    const quorvane::handle<DxfEnt_Text> aText = text("A");
    EXPECT_TRUE(DxfData_TranslateObject::TranslateRecord(aContext, aText).IsNull()) << "text entities are off by default";
    TopoDS_Shape aBound;
    EXPECT_FALSE(aContext->HasTranslated(aText, aBound));
  }
  const TextEntitiesOn anOn;
  for (const char* aString : { "", "   ", "\t\r\n" })
  {
    const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
    const quorvane::handle<DxfEnt_Text> aText = text(aString);
    DxfData_TranslateObject::TranslateRecord(aContext, aText);
    EXPECT_TRUE(aContext->Status(ShapeExtend_FAIL1));
    EXPECT_EQ((std::vector<std::string>{ "Could not create shapes from text" }), FailsOn(aContext, aText));
    TopoDS_Shape aBound;
    EXPECT_FALSE(aContext->HasTranslated(aText, aBound));
  }
  // Aligned and fit texts between one point twice: left on the baseline there, with a warning.
  for (const int aKind : { 3, 5 })
  {
    const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
    const quorvane::handle<DxfEnt_Text> aText = text("AB", aKind);
    DxfData_TextLayout aLayout;
    ASSERT_TRUE(DxfData_TranslateText::Layout(aContext, aText, aLayout));
    ASSERT_EQ(2u, aLayout.Glyphs.size());
    const gp_XYZ aFirst = aLayout.WorldPoint(aLayout.Glyphs[0].Pen);
    EXPECT_NEAR(4.0, aFirst.Y(), 1e-12);
    EXPECT_LT(std::abs(aFirst.X() - 3.0), 0.2);
    EXPECT_EQ(1, aContext->TransientProcess->Find(aText)->Check()->NbWarnings());
    EXPECT_FALSE(DxfData_TranslateObject::TranslateRecord(aContext, aText).IsNull());
  }
}

// A style's big font file goes through the substitution table: characters
// above 127 take its TrueType font, the others the style's own font file
// without its extension (a name no font has falls back).
TEST(DxfData_TranslateText, StylesChooseTheirFonts)
{
  const TextEntitiesOn anOn;
  const std::string aDrawing = DxfTest::Groups({ { 0, "SECTION" }, { 2, "TABLES" }, { 0, "TABLE" }, { 2, "STYLE" }, { 70, "1" },
                                                 { 0, "STYLE" }, { 2, "CJK" }, { 70, "0" }, { 40, "0" }, { 41, "1" }, { 50, "0" },
                                                 { 71, "0" }, { 42, "2.5" }, { 3, "txt.shx" }, { 4, "gbcbig.shx" }, { 0, "ENDTAB" },
                                                 { 0, "ENDSEC" }, { 0, "SECTION" }, { 2, "ENTITIES" }, { 0, "TEXT" }, { 8, "0" },
                                                 { 10, "0" }, { 20, "0" }, { 30, "0" }, { 40, "2.5" }, { 1, "A\xE4\xB8\xAD" }, { 7, "CJK" },
                                                 { 0, "ENDSEC" }, { 0, "EOF" } });
  const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(aDrawing);
  ASSERT_FALSE(aModel.IsNull());
  const std::vector<quorvane::handle<DxfEnt_Text>> aTexts = textsOf(aModel);
  ASSERT_EQ(1u, aTexts.size());
  const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext(aModel);
  DxfData_TextLayout aLayout;
  ASSERT_TRUE(DxfData_TranslateText::Layout(aContext, aTexts[0], aLayout));
  ASSERT_EQ(2u, aLayout.Glyphs.size());
  EXPECT_NE(aLayout.Glyphs[0].Font, aLayout.Glyphs[1].Font);
  EXPECT_TRUE(aLayout.Glyphs[1].Font->FontPath().Search("wqy-zenhei") > 0) << aLayout.Glyphs[1].Font->FontPath().ToCString();
  EXPECT_TRUE(aLayout.Glyphs[0].Font->FontPath().Search("dejavu") > 0) << aLayout.Glyphs[0].Font->FontPath().ToCString();
  // The big font's ascender and descender span the text's height.
  const quorvane::handle<Font_BRepFont>& aBig = aLayout.Glyphs[1].Font;
  EXPECT_NEAR(2.5, DxfData_FontCache::Ascender(aBig) - DxfData_FontCache::Descender(aBig), 1e-4);
}

// With text entities on, the drawing's texts reach the document as glyph
// faces beside its other shapes, as many as the texts' translations hold.
TEST(DxfData_TranslateText, TextsOpenInTheDocument)
{
  DxfFile::Init();
  const Imported anOff(DxfTest::SamplePath("Leica_Disto_S910.dxf"));
  ASSERT_TRUE(anOff.IsDone);
  EXPECT_EQ(0, Count(anOff.Shape(), TopAbs_FACE));
  const TextEntitiesOn anOn;
  const Imported anImport(DxfTest::SamplePath("Leica_Disto_S910.dxf"));
  ASSERT_TRUE(anImport.IsDone);
  const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(DxfTest::ReadFile(DxfTest::SamplePath("Leica_Disto_S910.dxf")));
  const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext(aModel);
  int aNbFaces = 0;
  for (const quorvane::handle<DxfEnt_Text>& aText : textsOf(aModel))
    for (TopoDS_Iterator aGlyph(DxfData_TranslateObject::TranslateRecord(aContext, aText)); aGlyph.More(); aGlyph.Next())
      aNbFaces += Count(aGlyph.Value(), TopAbs_FACE);
  EXPECT_LT(11 * 20, aNbFaces);
  EXPECT_EQ(aNbFaces, Count(anImport.Shape(), TopAbs_FACE));
  EXPECT_EQ(Count(anOff.Shape(), TopAbs_EDGE), Count(anImport.Shape(), TopAbs_EDGE) - [&] {
    int aNbEdges = 0;
    for (const quorvane::handle<DxfEnt_Text>& aText : textsOf(aModel))
      aNbEdges += Count(DxfData_TranslateObject::TranslateRecord(aContext, aText), TopAbs_EDGE);
    return aNbEdges;
  }());
}
