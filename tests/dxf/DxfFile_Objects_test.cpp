#include "DxfTestTools.h"

#include <DxfFile_RWObjects.h>

#include <gtest/gtest.h>

#include <string>

using DxfTest::DumpOf;
using DxfTest::Groups;
using DxfTest::GroupsOf;

namespace
{
  bool contains(const std::string& theText, const std::string& thePart) { return theText.find(thePart) != std::string::npos; }

  //! The first object of an OBJECTS section holding theGroups.
  template <class Record>
  quorvane::handle<Record> readObject(const std::string& theGroups, quorvane::handle<DxfSection_Model>& theModel)
  {
    theModel = DxfTest::Read(Groups({ { 0, "SECTION" }, { 2, "OBJECTS" } }) + theGroups + Groups({ { 0, "ENDSEC" }, { 0, "EOF" } }));
    const quorvane::handle<DxfSection_Section> aSection = theModel->FindSection("OBJECTS", false);
    if (aSection.IsNull() || aSection->Objects.IsNull())
      return nullptr;
    return quorvane::handle<Record>::DownCast(aSection->Objects->First());
  }
}

TEST(DxfFile_RWDictionary, EntriesEndAtTheNextNameOrAForeignGroup)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_Dictionary> aDictionary = readObject<DxfEnt_Dictionary>(
    Groups({ { 0, "DICTIONARY" }, { 5, "C" }, { 100, "AcDbDictionary" }, { 3, "A" }, { 350, "1F" }, { 3, "B" }, { 360, "2A" },
             { 330, "0" }, { 0, "DICTIONARY" } }),
    aModel);
  ASSERT_FALSE(aDictionary.IsNull());
  ASSERT_EQ(2, aDictionary->DictionaryEntries->Length());
  EXPECT_EQ(31, aDictionary->DictionaryEntries->Value(1)->EntryObjectID);
  EXPECT_EQ(42, aDictionary->DictionaryEntries->Value(2)->EntryObjectID360);
  EXPECT_EQ(-1, aDictionary->DictionaryEntries->Value(2)->EntryObjectID);
  EXPECT_EQ(0, aDictionary->Owner);
  EXPECT_EQ("", DxfTest::Messages(aModel));

  const std::string aBody = "100\nAcDbDictionary\n";
  const std::string anEntries = "  3\nA\n350\n1F\n  3\nB\n360\n2A\n";
  EXPECT_TRUE(contains(GroupsOf(aDictionary, "AC1014"), aBody + anEntries));
  EXPECT_TRUE(contains(GroupsOf(aDictionary, "AC1015"), aBody + "280\n   0\n281\n   0\n" + anEntries));
  EXPECT_TRUE(contains(DumpOf(aDictionary, 1), "  {DxfEnt_DictionaryEntry\nEntryName: \t\"A\"\nEntryObjectID: \t31\n"));
}

TEST(DxfFile_RWDictionary, DefaultDictionaryPlaceHolderAndVariable)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_AcDbDictionaryWDflt> aDefault = readObject<DxfEnt_AcDbDictionaryWDflt>(
    Groups({ { 0, "ACDBDICTIONARYWDFLT" }, { 281, "1" }, { 3, "Normal" }, { 350, "F" }, { 100, "AcDbDictionaryWithDefault" },
             { 340, "F" } }),
    aModel);
  ASSERT_FALSE(aDefault.IsNull());
  EXPECT_TRUE(contains(GroupsOf(aDefault), "100\nAcDbDictionary\n281\n   1\n  3\nNormal\n350\nF\n100\nAcDbDictionaryWithDefault\n340\nF\n"));

  const quorvane::handle<DxfEnt_AcDbPlaceHolder> aHolder =
    readObject<DxfEnt_AcDbPlaceHolder>(Groups({ { 0, "ACDBPLACEHOLDER" }, { 280, "2" } }), aModel);
  ASSERT_FALSE(aHolder.IsNull());
  EXPECT_TRUE(contains(GroupsOf(aHolder, "AC1014"), "100\nAcDbPlaceHolder\n280\n   2\n"));
  EXPECT_FALSE(contains(GroupsOf(aHolder, "AC1015"), "AcDbPlaceHolder"));

  const quorvane::handle<DxfEnt_DictionaryVar> aVariable =
    readObject<DxfEnt_DictionaryVar>(Groups({ { 0, "DICTIONARYVAR" }, { 280, "0" } }), aModel);
  ASSERT_FALSE(aVariable.IsNull());
  EXPECT_TRUE(contains(GroupsOf(aVariable), "100\nDictionaryVariables\n280\n   0\n"));
  EXPECT_FALSE(contains(DumpOf(aVariable, 0), "Value"));
}

TEST(DxfFile_RWXRecord, DataWrittenBackAsRead)
{
  quorvane::handle<DxfSection_Model> aModel;
  // A 280 and a 100 among the data are data, not the flag or a marker.
  const std::string aData = Groups({ { 102, "{ACAD_REACTORS" }, { 1, "text" }, { 280, "7" }, { 100, "AcDbMore" }, { 1040, "2.5" } });
  const quorvane::handle<DxfEnt_XRecord> aRecord = readObject<DxfEnt_XRecord>(
    Groups({ { 0, "XRECORD" }, { 5, "2B" }, { 330, "C" }, { 100, "AcDbXrecord" }, { 280, "1" } }) + aData, aModel);
  ASSERT_FALSE(aRecord.IsNull());
  ASSERT_FALSE(aRecord->Data.IsNull());
  EXPECT_EQ(1, aRecord->Data->CloningFlag);
  EXPECT_EQ(5, aRecord->Data->Data->Length());
  const std::string aWritten = GroupsOf(aRecord);
  EXPECT_TRUE(contains(aWritten, "330\nC\n100\nAcDbXrecord\n280\n   1\n102\n{ACAD_REACTORS\n  1\ntext\n280\n7\n100\nAcDbMore\n1040\n2.5\n"))
    << aWritten;
  EXPECT_TRUE(contains(DumpOf(aRecord, 0), "Data: \t[DxfEnt_XRecordData]\n"));
  EXPECT_TRUE(contains(DumpOf(aRecord, 1), "Data: \t{DxfEnt_XRecordData\n@SubclassMarker: \tAcDbXrecord\nCloningFlag: \t1\n"));
}

TEST(DxfFile_RWImageDef, ImageObjectsWriteEveryNumber)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_ImageDef> aDefinition =
    readObject<DxfEnt_ImageDef>(Groups({ { 0, "IMAGEDEF" }, { 10, "640" }, { 11, "1" }, { 21, "2" } }), aModel);
  ASSERT_FALSE(aDefinition.IsNull());
  EXPECT_EQ(640.0, aDefinition->ImageSize.X());
  EXPECT_EQ(0.0, aDefinition->ImageSize.Y());
  EXPECT_TRUE(contains(GroupsOf(aDefinition), "100\nAcDbRasterImageDef\n 90\n   0\n 10\n640.0\n 20\n0.0\n 11\n1.0\n 21\n2.0\n280\n   0\n281\n   0\n"));
  EXPECT_FALSE(contains(DumpOf(aDefinition, 0), "ImageFileName"));

  const quorvane::handle<DxfEnt_RasterVariables> aVariables =
    readObject<DxfEnt_RasterVariables>(Groups({ { 0, "RASTERVARIABLES" }, { 100, "AcDbRasterVariables" } }), aModel);
  ASSERT_FALSE(aVariables.IsNull());
  EXPECT_TRUE(contains(GroupsOf(aVariables), "100\nAcDbRasterVariables\n 90\n   0\n 70\n   0\n 71\n   0\n 72\n   0\n"));
}

TEST(DxfFile_RWMLineStyle, ElementsOpenAtTheirOffsets)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_MLineStyle> aStyle = readObject<DxfEnt_MLineStyle>(
    Groups({ { 0, "MLINESTYLE" }, { 2, "STANDARD" }, { 70, "0" }, { 3, "" }, { 62, "256" }, { 51, "90" }, { 52, "90" }, { 71, "3" },
             { 49, "0.5" }, { 62, "256" }, { 6, "BYLAYER" }, { 49, "-0.5" }, { 6, "DASHED" } }),
    aModel);
  ASSERT_FALSE(aStyle.IsNull());
  ASSERT_EQ(2, aStyle->Elements->Length());
  EXPECT_STREQ("DASHED", aStyle->Elements->Value(2)->Linetype->ToCString());
  EXPECT_TRUE(contains(GroupsOf(aStyle), "100\nAcDbMlineStyle\n  2\nSTANDARD\n 70\n   0\n  3\n\n 71\n   3\n 49\n0.5\n 62\n 256\n 49\n-0.5\n  6\nDASHED\n"));
  EXPECT_TRUE(contains(DumpOf(aStyle, 1), "  {DxfEnt_MLineStyleElement\nOffset: \t0.5\nColor: \t256\nLinetype: \t\"BYLAYER\"\n  }\n"));
}

TEST(DxfFile_RWGroup, GroupsBuffersAndProxiesKeepTheirHandles)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_Group> aGroup =
    readObject<DxfEnt_Group>(Groups({ { 0, "GROUP" }, { 340, "1A" }, { 340, "" }, { 340, "1C" } }), aModel);
  ASSERT_FALSE(aGroup.IsNull());
  EXPECT_EQ(-1, aGroup->EntityHandle->Value(2));
  EXPECT_TRUE(contains(GroupsOf(aGroup), "100\nAcDbGroup\n 70\n   0\n 71\n   0\n340\n1A\n340\n\n340\n1C\n"));

  // The objects of an ID buffer are kept, not taken one after the other
  // for its owner.
  const quorvane::handle<DxfEnt_IDBuffer> aBuffer = readObject<DxfEnt_IDBuffer>(
    Groups({ { 0, "IDBUFFER" }, { 5, "2F" }, { 330, "C" }, { 100, "AcDbIdBuffer" }, { 330, "A" }, { 330, "B" } }), aModel);
  ASSERT_FALSE(aBuffer.IsNull());
  EXPECT_EQ(12, aBuffer->Owner);
  ASSERT_EQ(2, aBuffer->ObjectIDs->Length());
  EXPECT_TRUE(contains(GroupsOf(aBuffer), "330\nC\n100\nAcDbIdBuffer\n330\nA\n330\nB\n"));

  const quorvane::handle<DxfEnt_AcadProxyObject> aProxy = readObject<DxfEnt_AcadProxyObject>(
    Groups({ { 0, "ACAD_PROXY_OBJECT" }, { 330, "C" }, { 100, "AcDbProxyObject" }, { 90, "499" }, { 93, "16" }, { 310, "00FF" },
             { 330, "D" }, { 94, "3" } }),
    aModel);
  ASSERT_FALSE(aProxy.IsNull());
  EXPECT_EQ(12, aProxy->Owner);
  EXPECT_EQ(13, aProxy->ObjectID1);
  EXPECT_TRUE(contains(GroupsOf(aProxy), "100\nAcDbProxyObject\n 91\n   0\n 93\n  16\n310\n00FF\n330\nD\n 94\n   0\n 95\n   0\n 70\n   0\n"));
  EXPECT_TRUE(contains(DumpOf(aProxy, 0), "ObjectID4: \t-1\n@EndOfSection: \t0\nDrawingFormat: \t0\n"));
  EXPECT_EQ("", DxfTest::Messages(aModel));
}

TEST(DxfFile_RWSortEntStable, PairsAndBoundaryPointsSurvive)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_SortEntStable> aTable = readObject<DxfEnt_SortEntStable>(
    Groups({ { 0, "SORTENTSTABLE" }, { 5, "2C" }, { 330, "1F" }, { 100, "AcDbSortentsTable" }, { 331, "A0" }, { 5, "B0" },
             { 331, "A1" }, { 5, "B1" } }),
    aModel);
  ASSERT_FALSE(aTable.IsNull());
  EXPECT_EQ(44, aTable->Handle);
  ASSERT_EQ(2, aTable->EntSortPointerHandle->Length());
  EXPECT_TRUE(contains(GroupsOf(aTable), "100\nAcDbSortentsTable\n331\nA0\n  5\nB0\n331\nA1\n  5\nB1\n"));

  // A polygon boundary keeps its four points.
  const quorvane::handle<DxfEnt_SpatialFilter> aFilter = readObject<DxfEnt_SpatialFilter>(
    Groups({ { 0, "SPATIAL_FILTER" }, { 70, "4" }, { 10, "0" }, { 20, "0" }, { 10, "1" }, { 20, "0" }, { 10, "1" }, { 20, "1" }, { 10, "0" },
             { 20, "1" }, { 72, "1" }, { 40, "2.5" }, { 41, "1" } }),
    aModel);
  ASSERT_FALSE(aFilter.IsNull());
  EXPECT_EQ(4, aFilter->ClipBndDefPnt->Length());
  EXPECT_TRUE(contains(GroupsOf(aFilter), " 70\n   4\n 10\n0.0\n 20\n0.0\n 10\n1.0\n 20\n0.0\n 10\n1.0\n 20\n1.0\n 10\n0.0\n 20\n1.0\n210\n"));
  EXPECT_TRUE(contains(GroupsOf(aFilter), " 41\n1.0\n 40\n2.5\n"));
  EXPECT_EQ("", DxfTest::Messages(aModel));
}

TEST(DxfFile_RWLayout, PlotSettingsBlockKeepsItsShadePlotGroups)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_Layout> aLayout = readObject<DxfEnt_Layout>(
    Groups({ { 0, "LAYOUT" }, { 5, "1E" }, { 330, "1A" }, { 100, "AcDbPlotSettings" }, { 1, "" }, { 4, "A4" }, { 40, "7.5" },
             { 147, "1" }, { 76, "0" }, { 77, "2" }, { 78, "300" }, { 148, "0.5" }, { 149, "0.25" }, { 100, "AcDbLayout" },
             { 1, "Layout1" }, { 71, "1" }, { 76, "1" }, { 330, "1B" }, { 331, "0" } }),
    aModel);
  ASSERT_FALSE(aLayout.IsNull());
  EXPECT_EQ(26, aLayout->Owner);
  EXPECT_EQ(27, aLayout->PaperID);
  EXPECT_EQ(1, aLayout->OrthographicType);
  ASSERT_FALSE(aLayout->PlotSettings.IsNull());
  EXPECT_EQ(300, aLayout->PlotSettings->ShadePlotCustomDPI);
  EXPECT_EQ(0.25, aLayout->PlotSettings->YPaperImageOrign);
  EXPECT_EQ("", DxfTest::Messages(aModel));
  const std::string aWritten = GroupsOf(aLayout);
  EXPECT_TRUE(contains(aWritten, "330\n1A\n100\nAcDbPlotSettings\n  1\n\n  4\nA4\n 40\n7.5\n")) << aWritten;
  EXPECT_TRUE(contains(aWritten, "147\n1.0\n 76\n   0\n 77\n   2\n 78\n 300\n148\n0.5\n149\n0.25\n100\nAcDbLayout\n  1\nLayout1\n"));
  EXPECT_TRUE(contains(aWritten, " 76\n   1\n330\n1B\n331\n0\n"));
  EXPECT_TRUE(contains(DumpOf(aLayout, 0), "PlotSettings: \t[DxfEnt_PlotSettingsData]\nSubclassMarker2: \t\"AcDbLayout\"\n"));
}

TEST(DxfFile_RWDimAssoc, EveryPointReferenceIsKept)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_DimAssoc> anAssoc = readObject<DxfEnt_DimAssoc>(
    Groups({ { 0, "DIMASSOC" }, { 100, "AcDbDimAssoc" }, { 90, "3" }, { 70, "0" }, { 1, "AcDbOsnapPointRef" }, { 72, "1" },
             { 331, "2A" }, { 10, "1" }, { 20, "2" }, { 30, "0" }, { 75, "0" }, { 1, "AcDbOsnapPointRef" }, { 72, "2" },
             { 331, "2B" }, { 301, "x" } }),
    aModel);
  ASSERT_FALSE(anAssoc.IsNull());
  ASSERT_EQ(2, anAssoc->PointRefs->Length());
  EXPECT_EQ(42, anAssoc->PointRefs->Value(1)->MainObjectID);
  EXPECT_EQ(43, anAssoc->PointRefs->Value(2)->MainObjectID);
  EXPECT_EQ("", DxfTest::Messages(aModel));
  const std::string aWritten = GroupsOf(anAssoc);
  EXPECT_TRUE(contains(aWritten, "100\nAcDbDimAssoc\n 90\n   3\n 70\n   0\n 71\n   0\n  1\nAcDbOsnapPointRef\n 72\n   1\n331\n2A\n")) << aWritten;
  EXPECT_TRUE(contains(aWritten, "  1\nAcDbOsnapPointRef\n 72\n   2\n331\n2B\n 73\n   0\n 91\n   0\n301\nx\n"));
}

TEST(DxfFile_ObjectRegistrator, EveryTypeNameHasItsTool)
{
  DxfFile::Init();
  // The 81 type names of the record layer, each bound to a class that is
  // written back under the same name (surfaces of every kind as SURFACE).
  EXPECT_EQ(81, DxfFile_ObjectRegistrator::GetMapNames().Extent());
  for (const char* aName : { "DIMASSOC", "LAYOUT", "XRECORD", "HATCH", "MULTILEADER", "3DSOLID", "DIMSTYLE", "VBA_PROJECT" })
    EXPECT_FALSE(DxfFile_ObjectRegistrator::Find(aName).IsNull()) << aName;
}
