#include "AcisTestTools.h"

#include <AcisAttr_UnknownAttrib.h>
#include <AcisData.h>

#include <Interface_Static.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace AcisTest;

namespace
{
  int countOf(const quorvane::handle<AcisData_AcisModel>& theModel, const quorvane::handle<Standard_Type>& theType)
  {
    int aCount = 0;
    for (int anIndex = 1; anIndex <= theModel->NbRecords(); ++anIndex)
      if (theModel->GetRecord(anIndex)->IsKind(theType))
        ++aCount;
    return aCount;
  }

  //! The records as keyword and contents text, which is what a write keeps.
  std::string listing(const quorvane::handle<AcisData_AcisModel>& theModel)
  {
    std::string aText;
    for (int anIndex = 1; anIndex <= theModel->NbRecords(); ++anIndex)
      aText += std::to_string(theModel->GetRecord(anIndex)->SequenceNumber()) + " " + Keyword(theModel, anIndex) + "\n";
    return aText;
  }
}

TEST(AcisData_AcisModel, RealFilesReadWithTheirHeaders)
{
  const struct
  {
    const char* File;
    int Version;
    int ProductLength;
    int Records;
    int Unknown;
  } THE_ROWS[] = {
    { "armblnk.hh.sat", 600, 85, 128, 42 },
    { "prism.sat", 700, 33, 113, 0 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.File);
    const quorvane::handle<AcisData_AcisModel> aModel = new AcisData_AcisModel(700);
    aModel->ReadSaveFile(SamplePath(aRow.File).c_str());
    EXPECT_EQ(0, aModel->ReadStatus());
    EXPECT_EQ(aRow.Version, aModel->Version());
    EXPECT_EQ(aRow.ProductLength, aModel->Header()->ProductId().Length());
    EXPECT_EQ(24, aModel->Header()->Date().Length());
    ASSERT_EQ(aRow.Records, aModel->NbRecords());
    EXPECT_FALSE(aModel->IsCut());
    ASSERT_EQ(1, aModel->Roots().Extent());
    EXPECT_EQ("body", Keyword(aModel, aModel->Roots().FindKey(1) + 1));
    EXPECT_EQ(aRow.Unknown, countOf(aModel, AcisAttr_UnknownAttrib::get_type_descriptor()));
    for (int anIndex = 1; anIndex <= aModel->NbRecords(); ++anIndex)
      EXPECT_TRUE(aModel->GetRecord(anIndex)->IsValid()) << anIndex;
  }
}

TEST(AcisData_AcisModel, RealFilesComeBackInEveryFormAndVersion)
{
  for (const char* aFile : { "armblnk.hh.sat", "prism.sat" })
  {
    const std::string anOriginal = ReadFile(SamplePath(aFile));
    const quorvane::handle<AcisData_AcisModel> aFirst = Read(anOriginal);
    const std::string aRecords = listing(aFirst);
    const int aVersion = aFirst->Version();
    for (const bool isText : { true, false })
    {
      SCOPED_TRACE(std::string(aFile) + (isText ? " SAT" : " SAB"));
      // Write, read, write again: the same bytes but the date.
      const std::string aWritten = Write(aFirst, isText, aVersion);
      const quorvane::handle<AcisData_AcisModel> aSecond = Read(aWritten);
      EXPECT_EQ(isText, aSecond->Header()->IsText());
      EXPECT_EQ(aRecords, listing(aSecond));
      EXPECT_FALSE(aSecond->IsCut());
      const std::string aRewritten = Write(aSecond, isText, aVersion);
      EXPECT_EQ(WithoutDate(aWritten, aFirst->Header()->Date().ToCString()),
                WithoutDate(aRewritten, aSecond->Header()->Date().ToCString()));
      // Into the other form and back keeps every record.
      const quorvane::handle<AcisData_AcisModel> aThird = Read(Write(aSecond, !isText, aVersion));
      EXPECT_EQ(aRecords, listing(aThird));
    }
  }
}

TEST(AcisData_AcisModel, TextRoundTripKeepsUnrecognisedRecordsAsRead)
{
  const std::string anOriginal = ReadFile(SamplePath("prism.sat"));
  const quorvane::handle<AcisData_AcisModel> aModel = Read(anOriginal);
  const std::string aWritten = Write(aModel, true, 700);
  // Records begin at the fourth line of both; ours carry their numbers.
  std::istringstream anOld(anOriginal), aNew(aWritten);
  std::string anOldLine, aNewLine;
  for (int aLine = 0; aLine < 3; ++aLine)
  {
    std::getline(anOld, anOldLine);
    std::getline(aNew, aNewLine);
  }
  // Field by field; reals may come back in a shorter text of the same value.
  const auto fields = [](const std::string& theLine) {
    std::istringstream aLine(theLine);
    std::vector<std::string> aFields;
    for (std::string aField; aLine >> aField;)
      aFields.push_back(aField);
    return aFields;
  };
  int aNumber = 0;
  while (std::getline(anOld, anOldLine) && anOldLine.find("End-of-ACIS-data") == std::string::npos)
  {
    ASSERT_TRUE(std::getline(aNew, aNewLine));
    const std::vector<std::string> anOldFields = fields("-" + std::to_string(aNumber++) + " " + anOldLine);
    const std::vector<std::string> aNewFields = fields(aNewLine);
    ASSERT_EQ(anOldFields.size(), aNewFields.size()) << aNewLine;
    for (size_t anIndex = 0; anIndex < anOldFields.size(); ++anIndex)
      if (anOldFields[anIndex] != aNewFields[anIndex])
      {
        EXPECT_EQ(std::stod(anOldFields[anIndex]), std::stod(aNewFields[anIndex])) << aNewLine;
      }
  }
}

TEST(AcisData_AcisModel, HeaderDateIsWrittenWith24Characters)
{
  const quorvane::handle<AcisData_AcisModel> aModel = Read(ReadFile(SamplePath("prism.sat")));
  const std::string aText = Write(aModel, true, 700);
  EXPECT_NE(std::string::npos, aText.find(" 24 " + std::string(aModel->Header()->Date().ToCString()) + "\n"));
  const std::string aBinary = Write(aModel, false, 21800);
  EXPECT_NE(std::string::npos, aBinary.find(std::string("\x07\x18", 2) + aModel->Header()->Date().ToCString()));
  // A date counted with its line break reads as the 24 characters.
  const quorvane::handle<AcisData_AcisModel> aRead =
    Read("700 0 1 0\n@3 abc @4 ACIS @25 Sat Apr 23 14:32:04 2022\n1 1e-06 1e-10\nbody $-1 -1 $-1 $-1 $-1 $-1 #\n");
  EXPECT_STREQ("Sat Apr 23 14:32:04 2022", aRead->Header()->Date().ToCString());
  EXPECT_EQ(1, aRead->NbRecords());
}

TEST(AcisData_AcisModel, HeaderEdgeCases)
{
  const struct
  {
    const char* Name;
    std::string Bytes;
    int Records;
    double Unit;
  } THE_ROWS[] = {
    { "unit 0 becomes 1", "700 0 1 0\n@1 a @1 b @1 c\n0 1e-06 1e-10\nx #\n", 1, 1.0 },
    { "negative unit becomes 1", "700 0 1 0\n@1 a @1 b @1 c\n-3 1e-06 1e-10\nx #\n", 1, 1.0 },
    { "extra line at 2600", "2600 0 1 0\n@1 a @1 b @1 c\n25.4 1e-06 1e-10\nextra line\nx #\n", 1, 25.4 },
    { "no extra line at 2400", "2400 0 1 0\n@1 a @1 b @1 c\n25.4 1e-06 1e-10\nextra line #\nx #\n", 2, 25.4 },
    { "ASM magic", Sab::Header(21800, 1).Ident("x").End().Bytes.replace(0, 15, "ASM BinaryFile4"), 1, 1.0 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<AcisData_AcisModel> aModel = Read(aRow.Bytes);
    EXPECT_EQ(aRow.Records, aModel->NbRecords());
    EXPECT_EQ(aRow.Unit, aModel->Header()->Unit());
  }
}

TEST(AcisData_AcisModel, BlocksAndSequenceNumbers)
{
  // Two blocks each numbered from 0: the second block's pointers stay in it.
  const std::string aBlock = "700 2 1 0\n@1 a @1 b @1 c\n1 1e-06 1e-10\n-0 aa $1 #\n-1 bb $0 #\n";
  const quorvane::handle<AcisData_AcisModel> aModel = Read(aBlock + aBlock);
  ASSERT_EQ(4, aModel->NbRecords());
  EXPECT_EQ(3, aModel->GetRecord(4)->SequenceNumber());
  // Written back as one block, the second bb still points at the second aa.
  const quorvane::handle<AcisData_AcisModel> aBack = Read(Write(aModel, true, 700));
  ASSERT_EQ(4, aBack->NbRecords());
  EXPECT_STREQ("$2", quorvane::handle<AcisEnt_UnrecognObj>::DownCast(aBack->GetRecord(4))->Contents().ToCString());

  // An explicit number restarts the numbering of the records after it.
  const quorvane::handle<AcisData_AcisModel> aGaps =
    Read("700 0 1 0\n@1 a @1 b @1 c\n1 1e-06 1e-10\nr0 #\nr1 #\nr2 #\n-7 r7 #\nr8 #\n");
  ASSERT_EQ(5, aGaps->NbRecords());
  EXPECT_EQ(7, aGaps->GetRecord(4)->SequenceNumber());
  EXPECT_EQ(8, aGaps->GetRecord(5)->SequenceNumber());
}

TEST(AcisData_AcisModel, RecordsAreNumberedInWrittenOrder)
{
  // The root is read second; written first, every pointer follows it, also in SAB.
  const quorvane::handle<AcisData_AcisModel> aModel =
    Read("700 0 1 0\n@1 a @1 b @1 c\n1 1e-06 1e-10\n-1 root $0 #\n-0 leaf $1 $7 #\n");
  ASSERT_EQ(1, aModel->Roots().Extent());
  for (const bool isText : { true, false })
  {
    SCOPED_TRACE(isText ? "SAT" : "SAB");
    const quorvane::handle<AcisData_AcisModel> aBack = Read(Write(aModel, isText, 21800));
    ASSERT_EQ(2, aBack->NbRecords());
    EXPECT_EQ("root", Keyword(aBack, 1));
    EXPECT_STREQ("$1", quorvane::handle<AcisEnt_UnrecognObj>::DownCast(aBack->GetRecord(1))->Contents().ToCString());
    // A pointer to no record keeps its value.
    EXPECT_STREQ("$0 $7", quorvane::handle<AcisEnt_UnrecognObj>::DownCast(aBack->GetRecord(2))->Contents().ToCString());
  }
}

TEST(AcisData_AcisModel, CutBlocksKeepWhatWasReadAndSayWhere)
{
  const std::string aText = "700 0 1 0\n@1 a @1 b @1 c\n1 1e-06 1e-10\nr0 $-1 #\nr1 $0\n";
  const quorvane::handle<AcisData_AcisModel> aCutText = Read(aText);
  EXPECT_EQ(2, aCutText->NbRecords());
  EXPECT_EQ(5, aCutText->CutPosition());

  const std::string aBinary = Sab::Header(21800, 0).Ident("r0").Ptr(-1).End().Bytes;
  const std::string aCut = aBinary + Sab().Ident("r1").Ptr(0).Bytes.substr(0, 6);
  const quorvane::handle<AcisData_AcisModel> aCutBinary = Read(aCut);
  EXPECT_EQ(static_cast<long long>(aBinary.size()), aCutBinary->CutPosition());
  EXPECT_GE(aCutBinary->NbRecords(), 1);

  // A positive record count that the file does not reach.
  const quorvane::handle<AcisData_AcisModel> aShort = Read("700 3 1 0\n@1 a @1 b @1 c\n1 1e-06 1e-10\nr0 #\n");
  EXPECT_EQ(1, aShort->NbRecords());
  EXPECT_TRUE(aShort->IsCut());
}

TEST(AcisData_AcisModel, StreamsThatHoldNoModel)
{
  for (const char* aText : { "", "700 0", "not a header at all\n", "ACIS BinaryFile" })
  {
    SCOPED_TRACE(aText);
    const quorvane::handle<AcisData_AcisModel> aModel = Read(aText);
    EXPECT_EQ(0, aModel->NbRecords());
  }
  const quorvane::handle<AcisData_AcisModel> aModel = new AcisData_AcisModel(700);
  aModel->ReadSaveFile("/nonexistent/folder/file.sat");
  EXPECT_EQ(1, aModel->ReadStatus());
}

TEST(AcisData_AcisModel, WriteSaveFileChoosesTheFormByName)
{
  const quorvane::handle<AcisData_AcisModel> aModel = Read(ReadFile(SamplePath("prism.sat")));
  const std::string aPath = ::testing::TempDir() + "acis_model_Write.SaB";
  TCollection_AsciiString anError;
  ASSERT_TRUE(aModel->WriteSaveFile(aPath.c_str(), quorvane::handle<Interface_InterfaceModel>(), anError));
  EXPECT_EQ(0, ReadFile(aPath).compare(0, 15, "ACIS BinaryFile"));
  std::remove(aPath.c_str());
  EXPECT_FALSE(aModel->WriteSaveFile("/nonexistent/folder/file.sat", quorvane::handle<Interface_InterfaceModel>(), anError));
  EXPECT_FALSE(anError.IsEmpty());
}

TEST(AcisData, InitDeclaresTheComponentParametersOnce)
{
  AcisData::Init();
  const struct
  {
    const char* Name;
    const char* Value;
  } THE_ROWS[] = {
    { "write.sat.header.version", "700" },    { "write.sat.header.product", "Quorvane 7.4 ACIS SAT interface" },
    { "write.sat.resource.name", "SAT" },     { "read.sat.resource.name", "SAT" },
    { "write.sat.sequence", "ToSAT" },        { "read.sat.sequence", "FromSAT" },
    { "read.sat.parallel.mode", "Off" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    ASSERT_TRUE(Interface_Static::IsPresent(aRow.Name));
    EXPECT_STREQ(aRow.Value, Interface_Static::CVal(aRow.Name));
    EXPECT_STREQ("XSTEP", Interface_Static::Static(aRow.Name)->Family().ToCString());
  }
  ASSERT_TRUE(Interface_Static::SetCVal("read.sat.parallel.mode", "On"));
  EXPECT_EQ(1, Interface_Static::IVal("read.sat.parallel.mode"));
  AcisData::Init();
  EXPECT_EQ(1, Interface_Static::IVal("read.sat.parallel.mode"));
  Interface_Static::SetIVal("read.sat.parallel.mode", 0);
  // A model takes its header from the parameters.
  const quorvane::handle<AcisData_AcisModel> aModel = new AcisData_AcisModel();
  EXPECT_EQ(700, aModel->Version());
  EXPECT_STREQ("Quorvane 7.4 ACIS SAT interface", aModel->Header()->ProductId().ToCString());
}

// Written files carry the date SOURCE_DATE_EPOCH gives, so that the same
// model writes the same bytes whenever it is written.
TEST(AcisData_AcisModel, WrittenDateFollowsSourceDateEpoch)
{
  const char* aKept = std::getenv("SOURCE_DATE_EPOCH");
  const std::string aSaved = aKept != nullptr ? aKept : "";
  ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  const quorvane::handle<AcisData_AcisModel> aModel = Read(ReadFile(SamplePath("prism.sat")));
  const std::string aFirst = Write(aModel, true, 700);
  const std::string aSecond = Write(aModel, true, 700);
  if (aKept != nullptr)
    ::setenv("SOURCE_DATE_EPOCH", aSaved.c_str(), 1);
  else
    ::unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_NE(aFirst.find("Tue Nov 14 22:13:20 2023"), std::string::npos) << aFirst.substr(0, 200);
  EXPECT_EQ(aFirst, aSecond);
}
