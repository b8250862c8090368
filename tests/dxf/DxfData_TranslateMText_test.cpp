// Paragraph texts of drawings as glyph faces: MTEXT records, their format
// codes, words, lines and placement.
#include "DxfImportTools.h"
#include "../fuzz/Fuzz_Dxf.hxx"

#include <DxfData.h>
#include <DxfData_TranslateMText.h>
#include <DxfEnt_Text.h>
#include <DxfFile.h>
#include <DxfSection_Model.h>

#include <BRepBndLib.hxx>
#include <Interface_Check.hxx>
#include <Interface_Static.hxx>
#include <TopoDS_Iterator.hxx>

#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

using namespace DxfImportTest;

namespace
{
  //! Glyph outlines under theShape: compounds of faces.
  int nbGlyphs(const TopoDS_Shape& theShape)
  {
    TopoDS_Iterator anIt(theShape);
    if (!anIt.More())
      return 0;
    if (anIt.Value().ShapeType() == TopAbs_FACE)
      return 1;
    int aNb = 0;
    for (; anIt.More(); anIt.Next())
      aNb += nbGlyphs(anIt.Value());
    return aNb;
  }

  //! The lines of a laid-out text that hold glyphs, in order.
  std::vector<TopoDS_Shape> inkedLines(const TopoDS_Shape& theText)
  {
    std::vector<TopoDS_Shape> aLines;
    for (TopoDS_Iterator anIt(theText); anIt.More(); anIt.Next())
      if (nbGlyphs(anIt.Value()) > 0)
        aLines.push_back(anIt.Value());
    return aLines;
  }

  std::vector<quorvane::handle<DxfEnt_MText>> mtextsOf(const quorvane::handle<DxfSection_Model>& theModel)
  {
    std::vector<quorvane::handle<DxfEnt_MText>> aTexts;
    for (int anIndex = 1; anIndex <= theModel->NbEntities(); ++anIndex)
    {
      const quorvane::handle<DxfEnt_MText> aText = quorvane::handle<DxfEnt_MText>::DownCast(theModel->Value(anIndex));
      if (!aText.IsNull())
        aTexts.push_back(aText);
    }
    return aTexts;
  }

  //! The non-blank characters of each MTEXT's plain form by another reader,
  //! stack separators left out; it runs while the test translates.
  class JudgeOfPlainText
  {
  public:
    explicit JudgeOfPlainText(const std::string& thePath)
    {
      const std::string aScript = "import ezdxf,sys\n"
                                  "d=ezdxf.readfile(sys.argv[1])\n"
                                  "for e in d.modelspace().query('MTEXT'):\n"
                                  "  t=e.plain_text()\n"
                                  "  print(sum(1 for c in t if not c.isspace()) - e.text.count('\\\\S'))\n";
      const std::string aScriptPath = ::testing::TempDir() + "/zel_dxf_mtext_plain.py";
      std::ofstream(aScriptPath) << aScript;
      myPipe = ::popen((std::string(ZELVORA_SYSTEM_PYTHON3) + " " + aScriptPath + " " + thePath).c_str(), "r");
    }
    ~JudgeOfPlainText()
    {
      if (myPipe != nullptr)
        ::pclose(myPipe);
    }
    std::vector<int> Counts()
    {
      std::vector<int> aCounts;
      if (myPipe == nullptr)
        return aCounts;
      std::string anOutput;
      char aBuffer[4096];
      for (size_t aRead = 0; (aRead = std::fread(aBuffer, 1, sizeof(aBuffer), myPipe)) > 0;)
        anOutput.append(aBuffer, aRead);
      const int aStatus = ::pclose(myPipe);
      myPipe = nullptr;
      if (!WIFEXITED(aStatus) || WEXITSTATUS(aStatus) != 0)
        return aCounts;
      std::istringstream aStream(anOutput);
      for (int aCount = 0; aStream >> aCount;)
        aCounts.push_back(aCount);
      return aCounts;
    }

  private:
    FILE* myPipe = nullptr;
  };
}

TEST(DxfData_TranslateMText, DrawingsGiveTheirGlyphsOnTheirLines)
{
  const TextEntitiesOn anOn;
  const std::string aPath = DxfTest::SamplePath("hatches_2.dxf");
  const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(DxfTest::ReadFile(aPath));
  ASSERT_FALSE(aModel.IsNull());
  const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext(aModel);
  aContext->UnitScale = 25.4; // what the header's imperial measurement gives
  const std::vector<quorvane::handle<DxfEnt_MText>> aTexts = mtextsOf(aModel);
  ASSERT_EQ(2u, aTexts.size());
  const std::vector<std::vector<int>> THE_LINES = { { 9, 16 }, { 15 } };
  EXPECT_NEAR(25.598311, aTexts[0]->Position.X(), 1e-6);
  EXPECT_NEAR(59.868077, aTexts[0]->Position.Y(), 1e-6);
  EXPECT_NEAR(48.319411, aTexts[0]->RectWidth, 1e-6);
  for (size_t anIndex = 0; anIndex < aTexts.size(); ++anIndex)
  {
    const TopoDS_Shape aShape = DxfData_TranslateObject::TranslateRecord(aContext, aTexts[anIndex]);
    ASSERT_FALSE(aShape.IsNull());
    // Top-left attachment at the insertion point (the embedded object after
    // the text does not overwrite it).
    Bnd_Box aBox;
    BRepBndLib::AddOptimal(aShape, aBox, false, false);
    EXPECT_NEAR(aTexts[anIndex]->Position.Y() * 25.4, aBox.CornerMax().Y(), 1e-6);
    EXPECT_NEAR(aTexts[anIndex]->Position.X() * 25.4, aBox.CornerMin().X(), 0.15 * 2.0 * 25.4); // the left bearing
    std::vector<int> aCounts;
    for (const TopoDS_Shape& aLine : inkedLines(aShape))
      aCounts.push_back(nbGlyphs(aLine));
    EXPECT_EQ(THE_LINES[anIndex], aCounts);
  }
  // a capital M in the first text's style and height stands 2.0 drawing units tall
  EXPECT_DOUBLE_EQ(2.0, aTexts[0]->Height);
  const quorvane::handle<DxfEnt_MText> anM = new DxfEnt_MText();
  anM->Text = new TCollection_HAsciiString("M");
  anM->Height = aTexts[0]->Height;
  anM->Style = aTexts[0]->Style;
  anM->Position = aTexts[0]->Position;
  const TopoDS_Shape anMShape = DxfData_TranslateObject::TranslateRecord(aContext, anM);
  ASSERT_FALSE(anMShape.IsNull());
  Bnd_Box anMBox;
  BRepBndLib::AddOptimal(anMShape, anMBox, false, false);
  EXPECT_NEAR(2.0 * 25.4, anMBox.CornerMax().Y() - anMBox.CornerMin().Y(), 1e-6 * 2.0 * 25.4);
}

TEST(DxfData_TranslateMText, FormatCodesDrawNothingOfTheirOwnAndLinesWrap)
{
  const TextEntitiesOn anOn;
  const std::string aPath = DxfTest::SamplePath("mtext_complex_inline_codes.dxf");
  const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(DxfTest::ReadFile(aPath));
  ASSERT_FALSE(aModel.IsNull());
  JudgeOfPlainText aJudge(aPath);
  const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext(aModel);
  const std::vector<quorvane::handle<DxfEnt_MText>> aTexts = mtextsOf(aModel);
  ASSERT_EQ(8u, aTexts.size());
  std::vector<TopoDS_Shape> aShapes;
  for (const quorvane::handle<DxfEnt_MText>& aText : aTexts)
    aShapes.push_back(DxfData_TranslateObject::TranslateRecord(aContext, aText));
  const std::vector<int> anExpected = aJudge.Counts();
  ASSERT_EQ(8u, anExpected.size());
  EXPECT_EQ(std::vector<int>(8, 1194), anExpected) << "the judge reads the eight texts alike";
  EXPECT_NEAR(64.44, aTexts[0]->RectWidth, 0.005);
  for (size_t anIndex = 0; anIndex < aTexts.size(); ++anIndex)
  {
    SCOPED_TRACE(anIndex);
    const TopoDS_Shape& aShape = aShapes[anIndex];
    ASSERT_FALSE(aShape.IsNull());
    EXPECT_EQ(anExpected[anIndex], nbGlyphs(aShape));
    // Left-attached lines wrap at the rectangle's width, and long
    // paragraphs fill them: measured in the text's own frame (the texts
    // differ only in their placement).
    if (anIndex > 0)
      continue;
    const double aWidth = aTexts[anIndex]->RectWidth;
    double aWidest = 0.0;
    int aNbWider = 0;
    std::vector<TopoDS_Shape> aLines = inkedLines(aShape.Located(TopLoc_Location()));
    // The last line ends with stacked fractions, which are set whole
    // without a wrap test.
    aLines.pop_back();
    for (const TopoDS_Shape& aLine : aLines)
    {
      Bnd_Box aBox;
      BRepBndLib::AddOptimal(aLine, aBox, false, false);
      aNbWider += aBox.CornerMax().X() > aWidth + 1e-6 ? 1 : 0;
      aWidest = std::max(aWidest, aBox.CornerMax().X());
    }
    // Only the file name, one word wider than the rectangle, overflows its line.
    EXPECT_EQ(1, aNbWider);
    EXPECT_GT(aWidest, 0.9 * aWidth);
  }
}

namespace
{
  quorvane::handle<DxfEnt_MText> mtext(const std::string& theText, const double theHeight = 2.0)
  {
    const quorvane::handle<DxfEnt_MText> aText = new DxfEnt_MText();
    aText->Text = new TCollection_HAsciiString(theText.c_str());
    aText->Height = theHeight;
    return aText;
  }

  //! Warnings the context's process holds on theRecord.
  int nbWarnings(const quorvane::handle<DxfData_TransferContext>& theContext, const quorvane::handle<Standard_Transient>& theRecord)
  {
    const quorvane::handle<Transfer_Binder> aBinder = theContext->TransientProcess->Find(theRecord);
    return aBinder.IsNull() ? 0 : aBinder->Check()->NbWarnings();
  }
}

// What each code draws of its own: nothing, or the bytes it is made of
// when it is no code; nothing reads past the end or breaks on bad bytes.
TEST(DxfData_TranslateMText, CodesAndBadInputDrawWhatTheySay)
{
  const TextEntitiesOn anOn;
  std::string aManyHeights;
  for (int anIndex = 0; anIndex < 100; ++anIndex)
    aManyHeights += "\\H1000x;";
  const struct
  {
    const char* Name;
    std::string Text;
    int NbGlyphs;
    int NbLines;
    bool HasWarning;
  } THE_ROWS[] = {
    { "words", "AB CD", 4, 1, false },
    { "leading and repeated breaks", "\\PA\\PB\\P\\PC", 3, 3, false },
    { "caret line break and tab", "A^JB^IC", 3, 2, false },
    { "horizontal stack", "\\S1/2;", 2, 1, false },
    { "tolerance stack skips its blank", "\\S1^ 2;", 2, 1, false },
    { "diagonal stack", "x\\S1#2;y", 4, 1, false },
    { "stack without separator is text", "\\S12;", 4, 1, false },
    { "stack without terminator is text", "\\S1/2", 4, 1, false },
    { "unicode code", "\\U+00B0", 1, 1, false },
    { "unicode without plus is text", "\\U00B0", 5, 1, false },
    { "unicode cut by the end is text", "\\U+00", 4, 1, false },
    { "colour, true colour and paragraph codes", "\\C256;\\c8421504;\\pxqr;\\pi0;A", 1, 1, false },
    { "colour without terminator takes two bytes", "\\C1xA", 1, 1, false },
    { "font change", "{\\fArial|b1|i0;A}B", 2, 1, false },
    { "font without name is text", "\\f;A", 3, 1, false },
    { "font without terminator is text", "\\fArialA", 7, 1, false },
    { "unknown code draws its letter", "\\XA", 2, 1, false },
    { "escaped braces and backslash", "\\{\\}\\\\", 3, 1, false },
    { "unbalanced braces", "}}{{A}", 1, 1, false },
    { "unterminated height is text", "\\H2", 2, 1, false },
    { "relative height", "\\H0.5x;A", 1, 1, false },
    { "special characters", "%%d%%p%%c%%%", 6, 1, false },
    { "cut UTF-8 is one replacement", "A\xC3", 2, 1, false },
    { "code point beyond the last", "\xF4\x90\x80\x80", 1, 1, false },
    { "surrogate", "\xED\xA0\x80", 1, 1, false },
    { "growing heights are refused", aManyHeights + "A", 1, 1, true },
    { "height not finite or not positive", "\\Hnan;\\Hinf;\\H-2;\\H0;A", 1, 1, true },
    { "trailing backslash", "A\\", 1, 1, false },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
    const quorvane::handle<DxfEnt_MText> aText = mtext(aRow.Text);
    const TopoDS_Shape aShape = DxfData_TranslateObject::TranslateRecord(aContext, aText);
    ASSERT_FALSE(aShape.IsNull());
    EXPECT_EQ(aRow.NbGlyphs, nbGlyphs(aShape));
    EXPECT_EQ(aRow.NbLines, int(inkedLines(aShape.Located(TopLoc_Location())).size()));
    EXPECT_EQ(aRow.HasWarning, nbWarnings(aContext, aText) > 0);
    EXPECT_TRUE(FailsOn(aContext, aText).empty());
  }

  // Nothing drawn: the record's fail, no shape, not bound.
  for (const char* aText : { "", "   ", "\\P\\P", "{}" })
  {
    SCOPED_TRACE(aText);
    const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
    const quorvane::handle<DxfEnt_MText> aRecord = mtext(aText);
    EXPECT_TRUE(DxfData_TranslateObject::TranslateRecord(aContext, aRecord).IsNull());
    EXPECT_EQ((std::vector<std::string>{ "Could not create shapes from text" }), FailsOn(aContext, aRecord));
    TopoDS_Shape aBound;
    EXPECT_FALSE(aContext->HasTranslated(aRecord, aBound));
  }
}

// A style's width factor the glyph font cannot stretch by (1e36 made
// every advance infinite) draws nothing and says so; a usable one stretches.
TEST(DxfData_TranslateMText, StyleWidthBeyondTheFontDrawsNothing)
{
  const TextEntitiesOn anOn;
  for (const char* aWidth : { "2", "1e36" })
  {
    SCOPED_TRACE(aWidth);
    const std::string aDrawing = DxfTest::Groups(
      { { 0, "SECTION" }, { 2, "TABLES" }, { 0, "TABLE" }, { 2, "STYLE" }, { 70, "1" }, { 0, "STYLE" }, { 2, "WIDE" },
        { 70, "0" }, { 40, "0" }, { 41, aWidth }, { 50, "0" }, { 71, "0" }, { 42, "2.5" }, { 3, "times.ttf" },
        { 0, "ENDTAB" }, { 0, "ENDSEC" }, { 0, "SECTION" }, { 2, "ENTITIES" }, { 0, "MTEXT" }, { 8, "0" }, { 10, "0" },
        { 20, "0" }, { 30, "0" }, { 40, "2.5" }, { 1, "AB" }, { 7, "WIDE" }, { 0, "ENDSEC" }, { 0, "EOF" } });
    const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(aDrawing);
    ASSERT_FALSE(aModel.IsNull());
    const std::vector<quorvane::handle<DxfEnt_MText>> aTexts = mtextsOf(aModel);
    ASSERT_EQ(1u, aTexts.size());
    const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext(aModel);
    const TopoDS_Shape aShape = DxfData_TranslateObject::TranslateRecord(aContext, aTexts[0]);
    if (std::string(aWidth) == "2")
    {
      ASSERT_EQ(2, nbGlyphs(aShape));
      Bnd_Box aBox;
      BRepBndLib::Add(aShape, aBox);
      double aXMin = 0.0, aYMin = 0.0, aZMin = 0.0, aXMax = 0.0, aYMax = 0.0, aZMax = 0.0;
      aBox.Get(aXMin, aYMin, aZMin, aXMax, aYMax, aZMax);
      // Two capitals of a 2.5 text stretched twice run well past 2.5 wide.
      EXPECT_GT(aXMax - aXMin, 5.0);
      EXPECT_LT(aXMax - aXMin, 20.0);
    }
    else
    {
      EXPECT_TRUE(aShape.IsNull());
      EXPECT_EQ((std::vector<std::string>{ "Could not create shapes from text" }), FailsOn(aContext, aTexts[0]));
    }
  }
}

// Font names the drawing makes up fall back to one installed family,
// loaded once however many names stand for it.
TEST(DxfData_TranslateMText, FontsLoadOncePerFamily)
{
  const TextEntitiesOn anOn;
  std::string aText;
  for (int anIndex = 0; anIndex < 200; ++anIndex)
    aText += "\\fNoSuchFont" + std::to_string(anIndex) + ";x";
  const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
  const TopoDS_Shape aShape = DxfData_TranslateObject::TranslateRecord(aContext, mtext(aText));
  EXPECT_EQ(200, nbGlyphs(aShape));
  // "times" at the record's height and at the M's, then the fallback family at both.
  EXPECT_GE(4, aContext->Fonts->NbLoads());
}

TEST(DxfData_TranslateMText, TextIsOffByDefault)
{
  DxfFile::Init();
  ASSERT_EQ(0, Interface_Static::IVal("read.dxf.textentities"));
  const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
  const quorvane::handle<DxfEnt_MText> aRecord = mtext("A");
  EXPECT_TRUE(DxfData_TranslateObject::TranslateRecord(aContext, aRecord).IsNull());
  EXPECT_TRUE(FailsOn(aContext, aRecord).empty());
}

namespace
{
  //! The pen positions of the characters under theShape and its edges.
  void collectPieces(const TopoDS_Shape& theShape, std::vector<double>& thePens, int& theNbEdges)
  {
    if (theShape.ShapeType() == TopAbs_EDGE)
    {
      ++theNbEdges;
      return;
    }
    // A glyph: a compound of faces, placed at its pen position.
    TopoDS_Iterator aChild(theShape);
    if (aChild.More() && aChild.Value().ShapeType() == TopAbs_FACE)
    {
      thePens.push_back(theShape.Location().Transformation().TranslationPart().X());
      return;
    }
    for (; aChild.More(); aChild.Next())
      collectPieces(aChild.Value(), thePens, theNbEdges);
  }

  Bnd_Box boxOf(const TopoDS_Shape& theShape)
  {
    Bnd_Box aBox;
    BRepBndLib::AddOptimal(theShape, aBox, false, false);
    return aBox;
  }
}

TEST(DxfData_TranslateMText, LinesFollowTheAttachmentAndTheDirection)
{
  const TextEntitiesOn anOn;
  // Centre attachment: every line centred on the insertion point, less the
  // left bearing of its first letter (the same letter here).
  {
    const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
    const quorvane::handle<DxfEnt_MText> aText = mtext("BE\\PBBBBBB\\PBH");
    aText->AttachPoint = 5;
    aText->Position = gp_XYZ(10, 20, 0);
    const TopoDS_Shape aShape = DxfData_TranslateObject::TranslateRecord(aContext, aText);
    const std::vector<TopoDS_Shape> aLines = inkedLines(aShape);
    ASSERT_EQ(3u, aLines.size());
    const Bnd_Box aLongest = boxOf(aLines[1]);
    const double aCentre = (aLongest.CornerMin().X() + aLongest.CornerMax().X()) / 2.0;
    EXPECT_NEAR(10.0, aCentre, 0.1 * 2.0);
    for (const TopoDS_Shape& aLine : aLines)
    {
      const Bnd_Box aBox = boxOf(aLine);
      EXPECT_NEAR(aCentre, (aBox.CornerMin().X() + aBox.CornerMax().X()) / 2.0, 1e-6);
    }
    // Middle rows: centred between the first line's top and the last baseline.
    const Bnd_Box aFirst = boxOf(aLines.front()), aLast = boxOf(aLines.back());
    EXPECT_NEAR(20.0, (aFirst.CornerMax().Y() + aLast.CornerMin().Y()) / 2.0, 1e-6);
  }
  // Bottom attachment: the last baseline through the insertion point;
  // top: the first line's top there.
  for (const int anAttach : { 1, 7 })
  {
    SCOPED_TRACE(anAttach);
    const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
    const quorvane::handle<DxfEnt_MText> aText = mtext("EE\\PHH");
    aText->AttachPoint = anAttach;
    const std::vector<TopoDS_Shape> aLines = inkedLines(DxfData_TranslateObject::TranslateRecord(aContext, aText));
    ASSERT_EQ(2u, aLines.size());
    if (anAttach == 7)
      EXPECT_NEAR(0.0, boxOf(aLines.back()).CornerMin().Y(), 1e-6);
    else
      EXPECT_NEAR(0.0, boxOf(aLines.front()).CornerMax().Y(), 1e-6);
  }
  // A capital M is the text's height tall, in model units.
  {
    const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
    aContext->UnitScale = 25.4;
    const Bnd_Box aBox = boxOf(DxfData_TranslateObject::TranslateRecord(aContext, mtext("MM")));
    EXPECT_NEAR(2.0 * 25.4, aBox.CornerMax().Y() - aBox.CornerMin().Y(), 1e-6);
  }
  // An angle of 90 reads along Y whatever the X axis says; a tiny one keeps it.
  for (const double anAngle : { 90.0, 1e-8 })
  {
    SCOPED_TRACE(anAngle);
    const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
    const quorvane::handle<DxfEnt_MText> aText = mtext("MMMMMM");
    aText->Angle = anAngle;
    aText->XAxis = gp_XYZ(0, -1, 0);
    const Bnd_Box aBox = boxOf(DxfData_TranslateObject::TranslateRecord(aContext, aText));
    const double aDX = aBox.CornerMax().X() - aBox.CornerMin().X(), aDY = aBox.CornerMax().Y() - aBox.CornerMin().Y();
    EXPECT_GT(aDY, 3.0 * aDX);
    EXPECT_GT(anAngle > 1.0 ? aBox.CornerMin().Y() : -aBox.CornerMax().Y(), -1e-6);
  }
}

TEST(DxfData_TranslateMText, StacksSetTheirPartsOnTheBaseline)
{
  const TextEntitiesOn anOn;
  const struct
  {
    const char* Text;
    bool IsSideBySide; //!< the lower part after the upper one
    int NbLines;       //!< bars and diagonals
  } THE_ROWS[] = { { "\\S1/2;", false, 1 }, { "\\S1#2;", true, 1 }, { "\\S1^ 2;", false, 0 } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Text);
    const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
    const TopoDS_Shape aShape = DxfData_TranslateObject::TranslateRecord(aContext, mtext(aRow.Text));
    const std::vector<TopoDS_Shape> aLines = inkedLines(aShape.Located(TopLoc_Location()));
    ASSERT_EQ(1u, aLines.size());
    std::vector<double> aPens;
    int aNbEdges = 0;
    collectPieces(aLines.front(), aPens, aNbEdges);
    ASSERT_EQ(2u, aPens.size());
    EXPECT_EQ(aRow.IsSideBySide, aPens[1] > aPens[0] + 1e-9);
    EXPECT_EQ(aRow.NbLines, aNbEdges);
  }
}

// The inputs of the paragraph fuzz target: seeds and the crashers found.
TEST(DxfData_TranslateMText, FuzzCorpusLaysOut)
{
  int aNbDrawn = 0, aNbFiles = 0;
  for (const auto& anEntry : std::filesystem::directory_iterator(std::string(ZELVORA_TEST_DATA) + "/corpus/dxf_mtext"))
  {
    SCOPED_TRACE(anEntry.path().filename().string());
    const std::string aBytes = DxfTest::ReadFile(anEntry.path().string());
    aNbDrawn += Fuzz_Dxf::DrawMText(reinterpret_cast<const std::uint8_t*>(aBytes.data()), aBytes.size());
    ++aNbFiles;
  }
  EXPECT_GE(aNbFiles, 6);
  EXPECT_EQ(aNbFiles, aNbDrawn);
}
