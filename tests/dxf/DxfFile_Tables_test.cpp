#include "DxfTestTools.h"

#include <DxfFile_RWTables.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using DxfTest::DumpOf;
using DxfTest::Groups;
using DxfTest::GroupsOf;

namespace
{
  //! The first entry of a table holding theGroups.
  template <class Record>
  quorvane::handle<Record> readEntry(const std::string& theGroups, quorvane::handle<DxfSection_Model>& theModel)
  {
    theModel = DxfTest::Read(Groups({ { 0, "SECTION" }, { 2, "TABLES" }, { 0, "TABLE" }, { 2, "ANY" } }) + theGroups +
                             Groups({ { 0, "ENDTAB" }, { 0, "ENDSEC" }, { 0, "EOF" } }));
    const quorvane::handle<DxfSection_Table> aTable = theModel->FindTable("ANY", false);
    if (aTable.IsNull() || aTable->Objects.IsNull())
      return nullptr;
    return quorvane::handle<Record>::DownCast(aTable->Objects->First());
  }

  bool contains(const std::string& theText, const std::string& thePart) { return theText.find(thePart) != std::string::npos; }
}

TEST(DxfFile_RWLType, EachLengthOpensOneElement)
{
  quorvane::handle<DxfSection_Model> aModel;
  // 75 before the first 49 belongs to no element; 73 and 40 close the
  // element they follow and still reach the linetype.
  const quorvane::handle<DxfSection_LType> aType = readEntry<DxfSection_LType>(
    Groups({ { 0, "LTYPE" }, { 5, "1B" }, { 2, "DASHED" }, { 75, "4" }, { 72, "66" }, { 49, "0.5" }, { 74, "0" }, { 49, "-0.25" },
             { 49, "0.125" }, { 74, "2" }, { 9, "GAS" }, { 73, "3" }, { 40, "0.875" }, { 0, "LTYPE" }, { 2, "NEXT" } }),
    aModel);
  ASSERT_FALSE(aType.IsNull());
  ASSERT_FALSE(aType->Elements.IsNull());
  ASSERT_EQ(3, aType->Elements->Length());
  EXPECT_EQ(0.5, aType->Elements->Value(1)->Length);
  EXPECT_EQ(-0.25, aType->Elements->Value(2)->Length);
  EXPECT_EQ(0, aType->Elements->Value(2)->ElementType);
  EXPECT_EQ(2, aType->Elements->Value(3)->ElementType);
  EXPECT_STREQ("GAS", aType->Elements->Value(3)->TextString->ToCString());
  EXPECT_EQ(3, aType->LineTypesNumber);
  EXPECT_EQ(0.875, aType->PatternLength);
  EXPECT_EQ(2, aModel->FindTable("ANY", false)->Objects->Length());
  const std::string aMessages = DxfTest::Messages(aModel);
  EXPECT_TRUE(contains(aMessages, "Unrecognized group (code 75)")) << aMessages;
  EXPECT_FALSE(contains(aMessages, "code 72")) << aMessages;

  // 72 is always 65 and 73 stays as read; element groups at 0 are left out.
  EXPECT_EQ("  0\nLTYPE\n  5\n1B\n100\nAcDbSymbolTableRecord\n100\nAcDbLinetypeTableRecord\n  2\nDASHED\n 70\n   0\n"
            " 72\n  65\n 73\n   3\n 40\n0.875\n 49\n0.5\n 74\n   0\n 49\n-0.25\n 74\n   0\n 49\n0.125\n 74\n   2\n  9\nGAS\n",
            GroupsOf(aType));
  EXPECT_FALSE(contains(DumpOf(aType, 0), "DescriptiveText"));
  EXPECT_TRUE(contains(DumpOf(aType, 0), "Flag: \t0\n@AlignmentCode: \t65\nLineTypesNumber: \t3\nPatternLength: \t0.875\n"
                                         "Elements: \t{ [array of 3 items] }\n"));
  EXPECT_TRUE(contains(DumpOf(aType, 1), "  {DxfSection_LineTypeElement\nLength: \t0.5\nElementType: \t0\nShapeNumber: \t0\n"));
}

TEST(DxfFile_RWLayer, XZFieldAndVersionGates)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfSection_Layer> aLayer = readEntry<DxfSection_Layer>(
    Groups({ { 0, "LAYER" }, { 5, "10" }, { 100, "AcDbSymbolTableRecord" }, { 100, "Anything" }, { 2, "Walls" }, { 70, "0" },
             { 62, "-3" }, { 61, "9" }, { 6, "DASHED" }, { 390, "F" } }),
    aModel);
  ASSERT_FALSE(aLayer.IsNull());
  EXPECT_EQ(16, aLayer->Handle);
  EXPECT_EQ(-3, aLayer->Color);
  EXPECT_EQ(15, aLayer->Hard);
  EXPECT_EQ(-1, aLayer->LineWeight);
  EXPECT_EQ("", DxfTest::Messages(aModel));

  const std::string aHead = "  0\nLAYER\n  5\n10\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n  2\nWalls\n 70\n   0\n"
                            " 62\n  -3\n 61\n   0\n  6\nDASHED\n";
  EXPECT_EQ(aHead, GroupsOf(aLayer, "AC1014"));
  EXPECT_EQ(aHead + "290\n   0\n390\nF\n", GroupsOf(aLayer, "AC1015"));
  EXPECT_TRUE(contains(DumpOf(aLayer, 0), "Color: \t-3\n@XZField: \t0\nLineType: \t\"DASHED\"\n"));
}

TEST(DxfFile_RWBlockRecord, LayoutFromR2000AndTheLastPreview)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfSection_BlockRecord> aRecord = readEntry<DxfSection_BlockRecord>(
    Groups({ { 0, "BLOCK_RECORD" }, { 5, "1B" }, { 2, "*Model_Space" }, { 310, "AA" }, { 310, "BB" }, { 70, "1" }, { 310, "CC" } }), aModel);
  ASSERT_FALSE(aRecord.IsNull());
  ASSERT_FALSE(aRecord->Bitmap.IsNull());
  ASSERT_EQ(1, aRecord->Bitmap->Value->Length());
  EXPECT_STREQ("CC", aRecord->Bitmap->Value->Value(1)->ToCString());
  EXPECT_TRUE(contains(DxfTest::Messages(aModel), "Unrecognized group (code 70)"));

  const std::string aHead = "  0\nBLOCK_RECORD\n  5\n1B\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n  2\n*Model_Space\n";
  EXPECT_EQ(aHead, GroupsOf(aRecord, "AC1014"));
  EXPECT_EQ(aHead + "340\n0\n310\nCC\n", GroupsOf(aRecord, "AC1015"));
  EXPECT_TRUE(contains(DumpOf(aRecord, 0), "Layout: \t0\nBitmap: \t[DxfSection_BinData]\n"));
}

TEST(DxfFile_RWDimStyle, HandleIn105ArrowBlockIn5AndVersionGates)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfSection_DimStyle> aStyle = readEntry<DxfSection_DimStyle>(
    Groups({ { 0, "DIMSTYLE" }, { 105, "1F" }, { 2, "ISO-25" }, { 5, "2A" }, { 40, "2.5" }, { 289, "3" }, { 341, "" } }), aModel);
  ASSERT_FALSE(aStyle.IsNull());
  EXPECT_EQ(31, aStyle->Handle);
  EXPECT_EQ(42, aStyle->DimBLK);
  EXPECT_EQ(-1, aStyle->DimLDRBLK);

  const std::string aR14 = GroupsOf(aStyle, "AC1014");
  EXPECT_TRUE(contains(aR14, "105\n1F\n100\nAcDbSymbolTableRecord\n100\nAcDbDimStyleTableRecord\n  2\nISO-25\n 70\n   0\n  5\n2A\n"
                             " 40\n2.5\n"))
    << aR14;
  // No DimPost, DimAPost, DimBLK1, DimBLK2.
  for (const char* aCode : { "\n  3\n", "\n  4\n", "\n  6\n", "\n  7\n" })
    EXPECT_FALSE(contains(aR14, aCode)) << aCode;
  const char* const THE_FROM_R2000[] = { "\n148\n", "\n 79\n", "\n179\n", "\n276\n", "\n277\n", "\n278\n",
                                         "\n279\n", "\n341\n", "\n342\n", "\n343\n", "\n344\n", "\n371\n", "\n372\n" };
  for (const char* aCode : THE_FROM_R2000)
  {
    EXPECT_FALSE(contains(aR14, aCode)) << aCode;
    EXPECT_TRUE(contains(GroupsOf(aStyle, "AC1015"), aCode)) << aCode;
  }
  EXPECT_TRUE(contains(aR14, "\n340\n0\n"));
  EXPECT_FALSE(contains(GroupsOf(aStyle, "AC1015"), "\n289\n"));
  EXPECT_TRUE(contains(GroupsOf(aStyle, "AC1018"), "\n289\n   3\n"));
  // An empty handle is written as an empty value line.
  EXPECT_TRUE(contains(GroupsOf(aStyle, "AC1015"), "\n341\n\n342\n0\n"));
  EXPECT_TRUE(contains(DumpOf(aStyle, 0), "@SubclassMarker2: \tAcDbDimStyleTableRecord\nName: \t\"ISO-25\"\nFlag: \t0\nDimBLK: \t42\n"));
}

TEST(DxfFile_RWStyle, FontNamesAndDefaults)
{
  struct Case { const char* Name; std::string Read; std::string Written; } const THE_CASES[] = {
    { "defaults", Groups({ { 2, "S" } }), " 40\n0.0\n 41\n1.0\n 50\n0.0\n 71\n   0\n 42\n0.0\n" },
    { "empty big font", Groups({ { 2, "S" }, { 4, "" } }), " 42\n0.0\n" },
    { "empty font", Groups({ { 2, "S" }, { 3, "" } }), " 42\n0.0\n  3\n\n" },
    { "both fonts", Groups({ { 2, "S" }, { 4, "big.shx" }, { 3, "txt" } }), " 42\n0.0\n  3\ntxt\n  4\nbig.shx\n" },
  };
  for (const Case& aCase : THE_CASES)
  {
    quorvane::handle<DxfSection_Model> aModel;
    const quorvane::handle<DxfSection_Style> aStyle = readEntry<DxfSection_Style>(Groups({ { 0, "STYLE" } }) + aCase.Read, aModel);
    ASSERT_FALSE(aStyle.IsNull()) << aCase.Name;
    const std::string aWritten = GroupsOf(aStyle);
    EXPECT_EQ(aCase.Written, aWritten.substr(aWritten.size() - std::min(aWritten.size(), aCase.Written.size()))) << aCase.Name;
  }
}

TEST(DxfFile_RWUCS, ZeroGroupAndOrthographicPair)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfSection_UCS> aUcs = readEntry<DxfSection_UCS>(
    Groups({ { 0, "UCS" }, { 2, "U" }, { 79, "5" }, { 71, "1" }, { 13, "1" }, { 23, "2" }, { 33, "3" }, { 71, "2" }, { 13, "4" },
             { 23, "5" } }),
    aModel);
  ASSERT_FALSE(aUcs.IsNull());
  EXPECT_EQ(2, aUcs->OrthographicType);
  EXPECT_EQ(gp_XYZ(4, 5, 0).X(), aUcs->OriginForOT.X());
  EXPECT_EQ(0.0, aUcs->OriginForOT.Z());
  EXPECT_TRUE(contains(GroupsOf(aUcs), " 12\n0.0\n 22\n0.0\n 32\n0.0\n 79\n   0\n146\n0.0\n 71\n   2\n 13\n4.0\n 23\n5.0\n 33\n0.0\n"));
  EXPECT_TRUE(contains(DumpOf(aUcs, 0), "YAxis: \t(0, 0, 0)\n@Zero: \t0\nElevation: \t0\nBaseUCSID: \t-1\n"));

  const quorvane::handle<DxfSection_UCS> aPlain = readEntry<DxfSection_UCS>(Groups({ { 0, "UCS" }, { 2, "P" } }), aModel);
  ASSERT_FALSE(aPlain.IsNull());
  const std::string aWritten = GroupsOf(aPlain);
  EXPECT_TRUE(contains(aWritten, " 79\n   0\n146\n0.0\n"));
  EXPECT_FALSE(contains(aWritten, " 71\n"));
  EXPECT_FALSE(contains(aWritten, " 13\n"));
  EXPECT_FALSE(contains(aWritten, "346\n"));
}

TEST(DxfFile_RWView, UnsetCoordinateSystemLeftOut)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfSection_View> aView = readEntry<DxfSection_View>(
    Groups({ { 0, "VIEW" }, { 2, "V" }, { 110, "1" }, { 120, "2" }, { 146, "-1e100" }, { 79, "-1" }, { 332, "1A" } }), aModel);
  ASSERT_FALSE(aView.IsNull());
  const std::string aWritten = GroupsOf(aView);
  EXPECT_TRUE(contains(aWritten, "281\n   0\n110\n1.0\n120\n2.0\n130\n0.0\n")) << aWritten;
  for (const char* aCode : { "\n 72\n", "\n111\n", "\n112\n", "\n 79\n", "\n146\n", "\n345\n", "\n346\n", "\n332\n" })
    EXPECT_FALSE(contains(aWritten, aCode)) << aCode;
  EXPECT_TRUE(contains(DxfTest::Messages(aModel), "Unrecognized group (code 332)"));
  // The base line, the marker and 21 fields.
  const std::string aDump = DumpOf(aView, 0);
  EXPECT_EQ(23, std::count(aDump.begin(), aDump.end(), '\n')) << aDump;
  EXPECT_TRUE(contains(aDump, "CenterPoint: \t(0, 0)\n"));
}

TEST(DxfFile_RWVPort, RenderModeOnlyWhenRead)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfSection_VPort> aPort = readEntry<DxfSection_VPort>(
    Groups({ { 0, "VPORT" }, { 2, "*ACTIVE" }, { 70, "0" }, { 10, "0.5" }, { 60, "7" }, { 141, "1" } }), aModel);
  ASSERT_FALSE(aPort.IsNull());
  EXPECT_EQ(0.5, aPort->LowerLeftCorner.X());
  const std::string aWritten = GroupsOf(aPort);
  EXPECT_TRUE(contains(aWritten, " 10\n0.5\n 20\n0.0\n 11\n0.0\n")) << aWritten;
  EXPECT_TRUE(contains(aWritten, " 16\n0.0\n 26\n0.0\n 36\n0.0\n"));
  EXPECT_TRUE(contains(aWritten, " 78\n   0\n"));
  for (const char* aCode : { "\n281\n", "\n 65\n", "\n110\n", "\n 60\n", "\n141\n" })
    EXPECT_FALSE(contains(aWritten, aCode)) << aCode;
  const std::string aMessages = DxfTest::Messages(aModel);
  EXPECT_TRUE(contains(aMessages, "code 60") && contains(aMessages, "code 141")) << aMessages;

  aPort->RenderMode = 0;
  EXPECT_TRUE(contains(GroupsOf(aPort), " 78\n   0\n281\n   0\n"));
}

TEST(DxfFile_TableEntries, DefaultsOfNewRecords)
{
  const quorvane::handle<DxfSection_Layer> aLayer = new DxfSection_Layer();
  EXPECT_EQ(7, aLayer->Color);
  EXPECT_EQ(-1, aLayer->LineWeight);
  EXPECT_EQ(-1, aLayer->Hard);
  EXPECT_EQ(0, quorvane::handle<DxfSection_BlockRecord>(new DxfSection_BlockRecord())->Layout);
  EXPECT_EQ(1e100, quorvane::handle<DxfSection_LineTypeElement>(new DxfSection_LineTypeElement())->Length);
  const quorvane::handle<DxfSection_Style> aStyle = new DxfSection_Style();
  EXPECT_EQ(1.0, aStyle->WidthFactor);
  ASSERT_FALSE(aStyle->BigFontFileName.IsNull());
  EXPECT_EQ(0, aStyle->BigFontFileName->Length());
  EXPECT_EQ(-1, quorvane::handle<DxfSection_VPort>(new DxfSection_VPort())->RenderMode);
  EXPECT_EQ(0, quorvane::handle<DxfSection_View>(new DxfSection_View())->RenderMode);
  // Nameless entries write no group 2; handles default to 0 in a dimension style.
  const quorvane::handle<DxfSection_DimStyle> aDimStyle = new DxfSection_DimStyle();
  const std::string aWritten = GroupsOf(aDimStyle, "AC1015");
  EXPECT_FALSE(contains(aWritten, "\n  2\n"));
  EXPECT_TRUE(contains(aWritten, "\n  5\n0\n"));
  EXPECT_TRUE(contains(aWritten, "340\n0\n341\n0\n342\n0\n343\n0\n344\n0\n"));
}

TEST(DxfFile_TableEntries, R12EntriesCarryNoSubclassMarkers)
{
  // R12 readers take a group 100 for the entry's own groups and lose its name.
  const quorvane::handle<DxfSection_AppId> anApp = new DxfSection_AppId();
  anApp->Name = new TCollection_HAsciiString("ACAD");
  EXPECT_EQ("  0\nAPPID\n  5\n0\n  2\nACAD\n 70\n   0\n", GroupsOf(anApp, "AC1009"));
  EXPECT_EQ("  0\nAPPID\n  5\n0\n100\nAcDbSymbolTableRecord\n100\nAcDbRegAppTableRecord\n  2\nACAD\n 70\n   0\n",
            GroupsOf(anApp, "AC1012"));
}

TEST(DxfFile_TableEntries, ExtendedDataIsWrittenBack)
{
  quorvane::handle<DxfSection_Model> aModel;
  const std::string anXData = Groups({ { 1001, "AcAecLayerStandard" }, { 1000, "" }, { 1000, "note" }, { 1001, "ACAD" },
                                       { 1000, "AnnotativeData" }, { 1002, "{" }, { 1070, "1" }, { 1070, "0" }, { 1002, "}" } });
  const quorvane::handle<DxfSection_Style> aStyle =
    readEntry<DxfSection_Style>(Groups({ { 0, "STYLE" }, { 2, "Standard" }, { 3, "txt" } }) + anXData, aModel);
  ASSERT_FALSE(aStyle.IsNull());
  ASSERT_FALSE(aStyle->XAppData.IsNull());
  EXPECT_EQ(2, aStyle->XAppData->Length());
  const std::string aWritten = GroupsOf(aStyle);
  EXPECT_EQ(anXData, aWritten.substr(aWritten.size() - std::min(aWritten.size(), anXData.size()))) << aWritten;
  EXPECT_EQ("", DxfTest::Messages(aModel));
}

TEST(DxfSection_Model, LayerAndStyleMaps)
{
  quorvane::handle<DxfSection_Model> aModel;
  readEntry<DxfSection_Layer>(Groups({ { 0, "LAYER" }, { 2, "Walls" }, { 62, "1" }, { 0, "LAYER" }, { 2, "Walls" }, { 62, "2" },
                                       { 0, "STYLE" }, { 2, "STANDARD" } }),
                              aModel);
  const quorvane::handle<DxfSection_Layer> aWalls = aModel->FindLayerUsingMap("Walls");
  ASSERT_FALSE(aWalls.IsNull());
  EXPECT_EQ(1, aWalls->Color);
  EXPECT_EQ(aWalls, aModel->FindLayer("Walls"));
  EXPECT_TRUE(aModel->FindLayerUsingMap("WALLS").IsNull());

  // Without a layer "0" in the file, a default one that is not a record.
  const quorvane::handle<DxfSection_Layer> aZero = aModel->FindLayerUsingMap("0");
  ASSERT_FALSE(aZero.IsNull());
  EXPECT_TRUE(aZero->Name.IsNull());
  EXPECT_EQ(7, aZero->Color);
  EXPECT_EQ(0, aModel->Number(aZero));
  EXPECT_EQ(aZero, aModel->FindLayerUsingMap("0"));

  const quorvane::handle<DxfSection_Style> aStyle = aModel->FindStyleUsingMap("standard");
  ASSERT_FALSE(aStyle.IsNull());
  EXPECT_EQ(aStyle, aModel->FindStyleUsingMap("Standard"));

  // Layers added later are found after UpdateEntities; styles never.
  const quorvane::handle<DxfSection_Table> aTable = aModel->FindTable("ANY", false);
  const quorvane::handle<DxfSection_Layer> aRoof = new DxfSection_Layer();
  aRoof->Name = new TCollection_HAsciiString("Roof");
  aTable->Objects->Append(aRoof);
  const quorvane::handle<DxfSection_Style> aTitle = new DxfSection_Style();
  aTitle->Name = new TCollection_HAsciiString("Title");
  aTable->Objects->Append(aTitle);
  EXPECT_TRUE(aModel->FindLayerUsingMap("Roof").IsNull());
  aModel->UpdateEntities();
  EXPECT_EQ(aRoof, aModel->FindLayerUsingMap("Roof"));
  EXPECT_EQ(aWalls, aModel->FindLayerUsingMap("Walls"));
  EXPECT_TRUE(aModel->FindStyleUsingMap("Title").IsNull());
}
