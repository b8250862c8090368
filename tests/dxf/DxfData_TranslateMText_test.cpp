// Paragraph texts of drawings as glyph faces: MTEXT records, their format
// codes, words, lines and placement.
#include "DxfImportTools.h"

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
#include <sys/wait.h>

using namespace DxfImportTest;

namespace
{
  struct TextEntitiesOn
  {
    TextEntitiesOn()
    {
      DxfFile::Init(); // declares the parameter
      Interface_Static::SetIVal("read.dxf.textentities", 1);
    }
    ~TextEntitiesOn() { Interface_Static::SetIVal("read.dxf.textentities", 0); }
  };

  quorvane::handle<DxfData_TransferContext> readingContext(const quorvane::handle<DxfSection_Model>& theModel = nullptr)
  {
    const quorvane::handle<Transfer_TransientProcess> aProcess = new Transfer_TransientProcess(100);
    if (!theModel.IsNull())
      aProcess->SetModel(theModel);
    return new DxfData_TransferContext(aProcess);
  }

  std::vector<std::string> failsOn(const quorvane::handle<DxfData_TransferContext>& theContext,
                                   const quorvane::handle<Standard_Transient>& theRecord)
  {
    std::vector<std::string> aTexts;
    const quorvane::handle<Transfer_Binder> aBinder = theContext->TransientProcess->Find(theRecord);
    if (aBinder.IsNull())
      return aTexts;
    for (int anIndex = 1; anIndex <= aBinder->Check()->NbFails(); ++anIndex)
      aTexts.push_back(aBinder->Check()->CFail(anIndex));
    return aTexts;
  }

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

  //! Runs theCommand; its exit status, its output in theOutput.
  int run(const std::string& theCommand, std::string& theOutput)
  {
    FILE* aPipe = ::popen(theCommand.c_str(), "r");
    if (aPipe == nullptr)
      return -1;
    char aBuffer[4096];
    size_t aRead = 0;
    while ((aRead = std::fread(aBuffer, 1, sizeof(aBuffer), aPipe)) > 0)
      theOutput.append(aBuffer, aRead);
    const int aStatus = ::pclose(aPipe);
    return WIFEXITED(aStatus) ? WEXITSTATUS(aStatus) : -1;
  }

  //! The text's plain form by another reader, blanks and stack separators left out, one count per MTEXT.
  std::vector<int> inkedCharsByJudge(const std::string& thePath)
  {
    const std::string aScript = "import ezdxf,sys\n"
                                "d=ezdxf.readfile(sys.argv[1])\n"
                                "for e in d.modelspace().query('MTEXT'):\n"
                                "  t=e.plain_text()\n"
                                "  print(sum(1 for c in t if not c.isspace()) - sum(e.text.count(s) for s in ('\\\\S',)))\n";
    const std::string aScriptPath = ::testing::TempDir() + "/zel_dxf_mtext_plain.py";
    std::ofstream(aScriptPath) << aScript;
    std::string anOutput;
    std::vector<int> aCounts;
    if (run(std::string(ZELVORA_SYSTEM_PYTHON3) + " " + aScriptPath + " " + thePath, anOutput) != 0)
      return aCounts;
    std::istringstream aStream(anOutput);
    for (int aCount = 0; aStream >> aCount;)
      aCounts.push_back(aCount);
    return aCounts;
  }
}

TEST(DxfData_TranslateMText, DrawingsGiveTheirGlyphsOnTheirLines)
{
  const TextEntitiesOn anOn;
  const std::string aPath = DxfTest::SamplePath("hatches_2.dxf");
  const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(DxfTest::ReadFile(aPath));
  ASSERT_FALSE(aModel.IsNull());
  const quorvane::handle<DxfData_TransferContext> aContext = readingContext(aModel);
  aContext->UnitScale = 25.4; // what the header's imperial measurement gives
  const std::vector<quorvane::handle<DxfEnt_MText>> aTexts = mtextsOf(aModel);
  ASSERT_EQ(2u, aTexts.size());
  const std::vector<std::vector<int>> THE_LINES = { { 9, 16 }, { 15 } };
  for (size_t anIndex = 0; anIndex < aTexts.size(); ++anIndex)
  {
    const TopoDS_Shape aShape = DxfData_TranslateObject::TranslateRecord(aContext, aTexts[anIndex]);
    ASSERT_FALSE(aShape.IsNull());
    std::vector<int> aCounts;
    for (const TopoDS_Shape& aLine : inkedLines(aShape))
      aCounts.push_back(nbGlyphs(aLine));
    EXPECT_EQ(THE_LINES[anIndex], aCounts);
  }
}

TEST(DxfData_TranslateMText, FormatCodesDrawNothingOfTheirOwnAndLinesWrap)
{
  const TextEntitiesOn anOn;
  const std::string aPath = DxfTest::SamplePath("mtext_complex_inline_codes.dxf");
  const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(DxfTest::ReadFile(aPath));
  ASSERT_FALSE(aModel.IsNull());
  const std::vector<int> anExpected = inkedCharsByJudge(aPath);
  const quorvane::handle<DxfData_TransferContext> aContext = readingContext(aModel);
  const std::vector<quorvane::handle<DxfEnt_MText>> aTexts = mtextsOf(aModel);
  ASSERT_EQ(8u, aTexts.size());
  ASSERT_EQ(8u, anExpected.size());
  for (size_t anIndex = 0; anIndex < aTexts.size(); ++anIndex)
  {
    SCOPED_TRACE(anIndex);
    const TopoDS_Shape aShape = DxfData_TranslateObject::TranslateRecord(aContext, aTexts[anIndex]);
    ASSERT_FALSE(aShape.IsNull());
    EXPECT_EQ(anExpected[anIndex], nbGlyphs(aShape));
    // Left-attached lines wrap at the rectangle's width, and long
    // paragraphs fill them: measured in the text's own frame.
    const double aWidth = aTexts[anIndex]->RectWidth;
    double aWidest = 0.0;
    for (const TopoDS_Shape& aLine : inkedLines(aShape.Located(TopLoc_Location())))
    {
      Bnd_Box aBox;
      BRepBndLib::AddOptimal(aLine, aBox, false, false);
      EXPECT_LE(aBox.CornerMax().X(), aWidth + 1e-6);
      aWidest = std::max(aWidest, aBox.CornerMax().X());
    }
    EXPECT_GT(aWidest, 0.9 * aWidth);
  }
}
