#include "DxfTestTools.h"

#include <DxfFile_RWDxfFile.h>

#include "../fuzz/Fuzz_Dxf.hxx"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using DxfTest::Groups;

namespace
{
  bool hasMessage(const quorvane::handle<DxfSection_Model>& theModel, const std::string& theText)
  {
    return DxfTest::Messages(theModel).find(theText) != std::string::npos;
  }

  quorvane::handle<DxfSection_Table> table(const quorvane::handle<DxfSection_Model>& theModel, const int theIndex)
  {
    return quorvane::handle<DxfSection_Table>::DownCast(theModel->FindSection("TABLES", false)->Objects->Value(theIndex));
  }
}

TEST(DxfFile_Structure, SectionsVariablesAndUnknownRecordsWriteBackAsRead)
{
  const std::string aText = Groups({ { 999, "made by hand" },
                                     { 0, "SECTION" }, { 2, "HEADER" },
                                     { 9, "$ACADVER" }, { 1, "AC1015" },
                                     { 9, "$EXTMIN" }, { 10, "1.5" }, { 20, "2" }, { 30, "-3" },
                                     { 9, "$EMPTY" },
                                     { 0, "ENDSEC" },
                                     { 0, "SECTION" }, { 2, "CUSTOM" }, { 0, "THING" }, { 7, "kept" }, { 0, "ENDSEC" },
                                     { 0, "EOF" } });
  const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(aText);
  EXPECT_TRUE(DxfTest::Messages(aModel).empty()) << DxfTest::Messages(aModel);
  ASSERT_FALSE(aModel->FindVariable("$EXTMIN", false).IsNull());
  EXPECT_EQ(3, aModel->FindVariable("$EXTMIN", false)->Value->Length());
  EXPECT_TRUE(aModel->GetVariableString("$EXTMIN").IsNull());
  // The writer's own code layout (" 10") differs from the hand-made one.
  const std::string aWritten = DxfTest::Write(aModel);
  EXPECT_EQ(Groups({ { 999, "made by hand" } }), aWritten.substr(0, 17));
  EXPECT_NE(std::string::npos, aWritten.find("  0\nTHING\n  7\nkept\n  0\nENDSEC\n"));
  EXPECT_NE(std::string::npos, aWritten.find("  9\n$EXTMIN\n 10\n1.5\n 20\n2\n 30\n-3\n  9\n$EMPTY\n  0\nENDSEC\n"));
  EXPECT_EQ(aWritten, DxfTest::Write(DxfTest::Read(aWritten)));
}

TEST(DxfFile_Structure, OpenContainersEndWithTheirSection)
{
  struct Case { const char* Name; std::string Text; const char* Warning; } const THE_CASES[] = {
    { "block", Groups({ { 0, "SECTION" }, { 2, "BLOCKS" }, { 0, "BLOCK" }, { 2, "B1" }, { 0, "LINE" }, { 0, "ENDSEC" },
                        { 0, "SECTION" }, { 2, "ENTITIES" }, { 0, "LINE" }, { 0, "ENDSEC" }, { 0, "EOF" } }),
      "BLOCK without ENDBLK: it ends with its section" },
    { "table", Groups({ { 0, "SECTION" }, { 2, "TABLES" }, { 0, "TABLE" }, { 2, "LAYER" }, { 0, "LAYER" }, { 0, "ENDSEC" },
                        { 0, "SECTION" }, { 2, "ENTITIES" }, { 0, "LINE" }, { 0, "ENDSEC" }, { 0, "EOF" } }),
      "TABLE without ENDTAB: it ends with its section" },
    { "section", Groups({ { 0, "SECTION" }, { 2, "TABLES" }, { 0, "EOF" } }), "SECTION without ENDSEC: it ends at EOF" },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(aCase.Text);
    EXPECT_TRUE(hasMessage(aModel, aCase.Warning)) << DxfTest::Messages(aModel);
    EXPECT_FALSE(hasMessage(aModel, "fail:")) << DxfTest::Messages(aModel);
    if (std::string(aCase.Name) != "section")
    {
      EXPECT_EQ(1, DxfTest::CountTypes(aModel, "ENTITIES")["LINE"]);
    }
    // Written back closed.
    const quorvane::handle<DxfSection_Model> aReread = DxfTest::Read(DxfTest::Write(aModel));
    EXPECT_TRUE(DxfTest::Messages(aReread).empty()) << DxfTest::Messages(aReread);
  }
}

TEST(DxfFile_Structure, BlocksKeepTheirEntitiesAndEnd)
{
  const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(
    Groups({ { 0, "SECTION" }, { 2, "BLOCKS" }, { 0, "BLOCK" }, { 8, "0" }, { 2, "B1" }, { 70, "0" }, { 10, "1" }, { 20, "2" },
             { 30, "3" }, { 0, "LINE" }, { 0, "CIRCLE" }, { 0, "ENDBLK" }, { 8, "0" }, { 0, "ENDSEC" }, { 0, "EOF" } }));
  const quorvane::handle<DxfSection_Block> aBlock = aModel->FindBlock("B1");
  ASSERT_FALSE(aBlock.IsNull());
  EXPECT_EQ(gp_XYZ(1, 2, 3).X(), aBlock->BasePoint.X());
  EXPECT_EQ(3.0, aBlock->BasePoint.Z());
  ASSERT_FALSE(aBlock->Objects.IsNull());
  EXPECT_EQ(2, aBlock->Objects->Length());
  const quorvane::handle<DxfSection_HSequenceOfObject> aMembers = aBlock->GetSubObjects();
  EXPECT_EQ(3, aMembers->Length());
  EXPECT_STREQ("0", quorvane::handle<DxfSection_EndBlk>::DownCast(aMembers->Last())->Layer->ToCString());
  // The model holds the block before its entities and its end.
  EXPECT_LT(aModel->Number(aBlock), aModel->Number(aBlock->Objects->First()));
  EXPECT_LT(aModel->Number(aBlock->Objects->Last()), aModel->Number(aBlock->EndMarker));
}

TEST(DxfFile_Structure, NestingIsCapped)
{
  std::string aText;
  for (int anIndex = 0; anIndex < 200000; ++anIndex)
    aText += "  0\nSECTION\n";
  const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(aText);
  EXPECT_TRUE(hasMessage(aModel, "Records nested too deep")) << DxfTest::Messages(aModel).substr(0, 300);
  // Every record is kept: the nested ones whole, unread.
  EXPECT_EQ(200000, aModel->NbEntities());
}

TEST(DxfFile_Structure, ExtendedDataNestingIsCapped)
{
  std::string aText = Groups({ { 0, "SECTION" }, { 2, "TABLES" }, { 0, "TABLE" }, { 2, "APPID" }, { 1001, "APP" }, { 1002, "{" } });
  for (int anIndex = 0; anIndex < 100000; ++anIndex)
    aText += "1002\n{\n";
  aText += Groups({ { 0, "ENDTAB" }, { 0, "ENDSEC" }, { 0, "EOF" } });
  const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(aText);
  EXPECT_TRUE(hasMessage(aModel, "Extended data nested too deep"));
  EXPECT_FALSE(table(aModel, 1)->XAppData.IsNull());
}

TEST(DxfFile_Structure, HandlesAreAssignedOnceAndNeverNegative)
{
  const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(
    Groups({ { 0, "SECTION" }, { 2, "TABLES" },
             { 0, "TABLE" }, { 2, "A" }, { 5, "5" }, { 0, "ENDTAB" },
             { 0, "TABLE" }, { 2, "B" }, { 5, "5" }, { 0, "ENDTAB" },
             { 0, "TABLE" }, { 2, "C" }, { 0, "ENDTAB" }, { 0, "ENDSEC" }, { 0, "EOF" } }));
  EXPECT_EQ(5, table(aModel, 1)->Handle);
  EXPECT_EQ(101, table(aModel, 2)->Handle);
  EXPECT_EQ(102, table(aModel, 3)->Handle);
  ASSERT_FALSE(aModel->GetVariableString("$HANDSEED").IsNull());
  EXPECT_STREQ("102", aModel->GetVariableString("$HANDSEED")->ToCString());
  EXPECT_EQ(table(aModel, 3), aModel->FindByHandle(102));

  const quorvane::handle<DxfSection_Model> aFull = DxfTest::Read(
    Groups({ { 0, "SECTION" }, { 2, "TABLES" },
             { 0, "TABLE" }, { 2, "A" }, { 5, "7FFFFFFF" }, { 0, "ENDTAB" },
             { 0, "TABLE" }, { 2, "B" }, { 0, "ENDTAB" }, { 0, "ENDSEC" }, { 0, "EOF" } }));
  EXPECT_EQ(2147483647, table(aFull, 1)->Handle);
  EXPECT_EQ(0, table(aFull, 2)->Handle);
  EXPECT_TRUE(hasMessage(aFull, "No handle is left for a record"));
}

TEST(DxfFile_Structure, AcDsRecordsWriteBackTheirGroups)
{
  const std::string aRecord = Groups({ { 0, "ACDSRECORD" }, { 90, "0" }, { 2, "AcDbDs::ID" }, { 280, "10" }, { 320, "2F" },
                                       { 2, "ASM_Data" }, { 280, "15" }, { 94, "3" }, { 310, "414243" } });
  const std::string aText = Groups({ { 0, "SECTION" }, { 2, "ACDSDATA" } }) + aRecord + Groups({ { 0, "ENDSEC" }, { 0, "EOF" } });
  const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(aText);
  const quorvane::handle<DxfSection_AcDsRecord> aData =
    quorvane::handle<DxfSection_AcDsRecord>::DownCast(aModel->FindSection("ACDSDATA", false)->Objects->First());
  ASSERT_FALSE(aData.IsNull());
  EXPECT_EQ(0x2F, aData->ObjectHandle);
  ASSERT_FALSE(aData->BinaryData.IsNull());
  EXPECT_EQ(3, aData->BinaryData->Length());
  EXPECT_EQ('C', aData->BinaryData->Value(2));
  EXPECT_EQ(2, aData->FieldNames->Length());
  const quorvane::handle<DxfSection_Model> aReread = DxfTest::Read(DxfTest::Write(aModel));
  const quorvane::handle<DxfSection_AcDsRecord> aBack =
    quorvane::handle<DxfSection_AcDsRecord>::DownCast(aReread->FindSection("ACDSDATA", false)->Objects->First());
  ASSERT_FALSE(aBack.IsNull());
  EXPECT_EQ(aData->Groups->Length(), aBack->Groups->Length());
  EXPECT_FALSE(aBack->BinaryData.IsNull());
}

TEST(DxfFile_Structure, BadInputKeepsWhatWasRead)
{
  struct Case { const char* Name; std::string Text; const char* Message; } const THE_CASES[] = {
    { "empty", "", "Error during read of file" },
    { "truncated", Groups({ { 0, "SECTION" }, { 2, "ENTITIES" }, { 0, "LINE" } }) + "  8", "Unexpected end of file or I/O failure" },
    { "code", Groups({ { 0, "SECTION" }, { 2, "ENTITIES" } }) + "x\ny\n" + Groups({ { 0, "LINE" }, { 0, "ENDSEC" } }),
      "Group code is not an integer value" },
    { "hex", Groups({ { 0, "SECTION" }, { 2, "TABLES" }, { 0, "TABLE" }, { 5, "ZZ" }, { 0, "ENDTAB" }, { 0, "ENDSEC" } }),
      "Group value is not a hex value" },
    { "stray", Groups({ { 0, "SECTION" }, { 2, "ENTITIES" }, { 0, "LINE" }, { 0, "ENDSEC" }, { 7, "x" } }),
      "DxfFile_RWDxfFile: Unrecognized group (code 7) skipped at line 10" },
    { "in section", Groups({ { 0, "SECTION" }, { 2, "ENTITIES" }, { 40, "x" }, { 0, "LINE" }, { 0, "ENDSEC" } }),
      "DxfFile_RWObject: Unrecognized group (code 40) skipped at line 6" },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(aCase.Text);
    EXPECT_TRUE(hasMessage(aModel, aCase.Message)) << DxfTest::Messages(aModel);
    if (std::string(aCase.Name) != "empty" && std::string(aCase.Name) != "hex")
    {
      EXPECT_EQ(1, DxfTest::CountTypes(aModel, "ENTITIES")["LINE"]);
    }
  }
}

TEST(DxfSection_Model, SectionsAndTablesFoundOrCreatedInPlace)
{
  const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(
    Groups({ { 0, "SECTION" }, { 2, "HEADER" }, { 0, "ENDSEC" }, { 0, "SECTION" }, { 2, "ENTITIES" }, { 0, "ENDSEC" }, { 0, "EOF" } }));
  EXPECT_TRUE(aModel->FindSection("CUSTOM", true).IsNull());
  const quorvane::handle<DxfSection_Section> aTables = aModel->FindSection("TABLES", true);
  EXPECT_EQ(aTables, aModel->FileRecord->Sections->Value(2));
  aModel->FindSection("OBJECTS", true);
  EXPECT_STREQ("OBJECTS", quorvane::handle<DxfSection_Section>::DownCast(aModel->FileRecord->Sections->Last())->Name->ToCString());
  aModel->FindTable("VPORT", true);
  aModel->FindTable("LTYPE", true);
  aModel->FindTable("STYLE", true);
  const quorvane::handle<DxfSection_Table> aLayers = aModel->FindTable("LAYER", true);
  EXPECT_EQ(aLayers, aTables->Objects->Value(3));
  EXPECT_TRUE(aModel->Contains(aLayers));
  EXPECT_STREQ("(#0, LAYER)", aModel->StringLabel(aLayers)->ToCString());
  EXPECT_EQ(aModel->Number(aLayers), aModel->NextNumberForLabel("LAYER"));
}

TEST(DxfFile_Structure, FuzzCorpusReadsAndWritesBackTheSame)
{
  int aNbFiles = 0;
  for (const auto& anEntry : std::filesystem::directory_iterator(std::string(ZELVORA_TEST_DATA) + "/corpus/dxf_read"))
  {
    SCOPED_TRACE(anEntry.path().filename().string());
    const std::string aBytes = DxfTest::ReadFile(anEntry.path().string());
    EXPECT_EQ(0, Fuzz_Dxf::ReadModel(reinterpret_cast<const std::uint8_t*>(aBytes.data()), aBytes.size()));
    ++aNbFiles;
  }
  EXPECT_LE(8, aNbFiles);
}
