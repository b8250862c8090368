// The shape reader of the STEP norm, and the replay of the transfer fuzz
// target's inputs (tests/data/corpus/step_transfer).
#include "../../fuzz/Fuzz_StepTransfer.hxx"
#include "Exchange_TestTools.hxx"

#include <STEPControl_Reader.hxx>
#include <TopoDS_Iterator.hxx>
#include <TransferBRep.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_TransferReader.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{
  std::string messages(const XSControl_Reader& theReader)
  {
    std::string aText;
    const Interface_CheckIterator aChecks = theReader.WS()->TransferReader()->CheckList(Standard_False);
    for (aChecks.Start(); aChecks.More(); aChecks.Next())
    {
      for (Standard_Integer i = 1; i <= aChecks.Value()->NbFails(); ++i)
        aText += std::string(aChecks.Value()->CFail(i)) + "\n";
    }
    return aText;
  }

  const std::string THE_CORPUS = std::string(ZELVORA_TEST_DATA) + "/corpus/step_transfer/";
}

TEST(STEPControl_Reader, RootsAreTheProductsNoAssemblyPlaces)
{
  const struct
  {
    const char* Name;
    std::string Path;
    int NbRoots;
    const char* Fail;
  } THE_ROWS[] = {
    // dm1 and the three material products beside it
    { "assembly", std::string(ZELVORA_SAMPLES) + "/step/dm1-id-214.stp", 4, nullptr },
    { "products placing each other", THE_CORPUS + "assembly_cycle.stp", 0, "The assembly places itself" },
    { "one part", std::string(ZELVORA_SAMPLES) + "/step/nist_ftc_11_asme1_rb.stp", 1, nullptr },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    STEPControl_Reader aReader;
    ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(aRow.Path.c_str()));
    ASSERT_FALSE(aReader.StepModel().IsNull());
    EXPECT_EQ(aRow.NbRoots, aReader.NbRootsForTransfer());
    if (aRow.Fail != nullptr)
      EXPECT_NE(std::string::npos, messages(aReader).find(aRow.Fail)) << messages(aReader);
  }
}

TEST(STEPControl_Reader, ProductsTransferIntoTheirPlacedShapes)
{
  // ASM places BLOCK twice; the solid of BLOCK is given to the transfer.
  const std::string aText = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
                            "FILE_NAME('t','',(''),(''),'','','');\nFILE_SCHEMA(('AUTOMOTIVE_DESIGN'));\nENDSEC;\nDATA;\n"
                            "#1=PRODUCT('ASM','ASM','',());\n#2=PRODUCT_DEFINITION_FORMATION('','',#1);\n"
                            "#3=PRODUCT_DEFINITION('','',#2,$);\n"
                            "#4=PRODUCT('BLOCK','BLOCK','',());\n#5=PRODUCT_DEFINITION_FORMATION('','',#4);\n"
                            "#6=PRODUCT_DEFINITION('','',#5,$);\n#7=PRODUCT_DEFINITION_SHAPE('','',#6);\n"
                            "#8=SHAPE_DEFINITION_REPRESENTATION(#7,#9);\n#9=SHAPE_REPRESENTATION('',(#10),$);\n"
                            "#10=MANIFOLD_SOLID_BREP('',$);\n"
                            "#11=NEXT_ASSEMBLY_USAGE_OCCURRENCE('1','b1','',#3,#6,$);\n"
                            "#12=NEXT_ASSEMBLY_USAGE_OCCURRENCE('2','b2','',#3,#6,$);\n"
                            "ENDSEC;\nEND-ISO-10303-21;\n";
  std::istringstream aStream(aText);
  STEPControl_Reader aReader;
  ASSERT_EQ(IFSelect_RetDone, aReader.ReadStream("assembly.stp", aStream));
  ASSERT_EQ(1, aReader.NbRootsForTransfer());
  const TopoDS_Solid aBox = Exchange_TestTools::MakeBox();
  TransferBRep::SetShapeResult(aReader.WS()->TransferReader()->TransientProcess(), aReader.StepModel()->Value(10), aBox);
  ASSERT_EQ(1, aReader.TransferRoots());
  const TopoDS_Shape aShape = aReader.OneShape();
  int aNbBoxes = 0;
  for (TopoDS_Iterator anIter(aShape); anIter.More(); anIter.Next())
    aNbBoxes += anIter.Value().IsSame(aBox) ? 1 : 0;
  EXPECT_EQ(2, aNbBoxes);
}

TEST(STEPControl_Reader, TransferFuzzCorpusEndsWithoutFault)
{
  std::vector<std::filesystem::path> aFiles;
  for (const auto& anEntry : std::filesystem::directory_iterator(THE_CORPUS))
  {
    if (anEntry.is_regular_file())
      aFiles.push_back(anEntry.path());
  }
  std::sort(aFiles.begin(), aFiles.end());
  ASSERT_GE(aFiles.size(), 5u);
  int aNbRead = 0;
  for (const std::filesystem::path& aPath : aFiles)
  {
    SCOPED_TRACE(aPath.filename().string());
    std::ifstream aStream(aPath, std::ios::binary);
    const std::vector<std::uint8_t> aData((std::istreambuf_iterator<char>(aStream)), std::istreambuf_iterator<char>());
    aNbRead += Fuzz_StepTransfer::Run(aData.data(), aData.size());
  }
  // the hand-written files and the samples at least
  EXPECT_GE(aNbRead, 5);
}
