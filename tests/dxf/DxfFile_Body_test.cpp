#include "DxfTestTools.h"

#include <DxfFile_RWBody.h>

#include <Interface_Static.hxx>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

using DxfTest::DumpOf;
using DxfTest::Groups;
using DxfTest::GroupsOf;
using DxfTest::ReadEntity;

namespace
{
  bool contains(const std::string& theText, const std::string& thePart) { return theText.find(thePart) != std::string::npos; }

  //! The first record of type Record among the entities of a sample.
  template <class Record>
  quorvane::handle<Record> firstOf(const quorvane::handle<DxfSection_Model>& theModel)
  {
    for (int anIndex = 1; anIndex <= theModel->NbEntities(); ++anIndex)
    {
      const quorvane::handle<Record> aRecord = quorvane::handle<Record>::DownCast(theModel->Value(anIndex));
      if (!aRecord.IsNull())
        return aRecord;
    }
    return nullptr;
  }

  //! The ACIS text of a model without its header's date line, which every
  //! write stamps anew.
  std::string satWithoutDate(const quorvane::handle<AcisData_AcisModel>& theModel)
  {
    std::ostringstream aText;
    theModel->GetData(aText, nullptr);
    std::string aSat = aText.str();
    const size_t aSecond = aSat.find('\n');
    const size_t aThird = aSat.find('\n', aSecond + 1);
    return aSecond == std::string::npos || aThird == std::string::npos ? aSat : aSat.erase(aSecond, aThird - aSecond);
  }

  //! Coded lines as the writer codes them, for the reader.
  std::string coded(const std::string& theLine)
  {
    std::string aCoded;
    for (const char aChar : theLine)
    {
      aCoded += std::isspace(static_cast<unsigned char>(aChar)) ? aChar : static_cast<char>((159 - static_cast<unsigned char>(aChar)) & 0xFF);
      if (aCoded.back() == '^')
        aCoded += ' ';
    }
    return aCoded;
  }
}

TEST(DxfFile_RWBody, TheTorusSolidHoldsOneBody)
{
  const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(DxfTest::ReadFile(DxfTest::SamplePath("torus_r2000_3dsolid_sat.dxf")));
  const quorvane::handle<DxfEnt_Solid3d> aSolid = firstOf<DxfEnt_Solid3d>(aModel);
  ASSERT_FALSE(aSolid.IsNull());
  ASSERT_FALSE(aSolid->Data.IsNull());
  EXPECT_EQ(1, aSolid->VersionNumber);
  EXPECT_EQ(1, aSolid->Data->Roots().Extent());
  EXPECT_GT(aSolid->Data->NbRecords(), 10);
  EXPECT_FALSE(aSolid->Data->IsCut());
  // The header keeps the date the file gave, whenever it is written.
  EXPECT_TRUE(contains(DumpOf(aSolid, 1), " 24 Tue Apr 26 10:26:08 2022\n"));
  EXPECT_TRUE(contains(DumpOf(aSolid, 1), " 24 Tue Apr 26 10:26:08 2022\n"));

  // Written and read back, the model gives the same ACIS text.
  const quorvane::handle<DxfSection_Model> aReread = DxfTest::Read(DxfTest::Write(aModel));
  const quorvane::handle<DxfEnt_Solid3d> aCopy = firstOf<DxfEnt_Solid3d>(aReread);
  ASSERT_FALSE(aCopy.IsNull());
  ASSERT_FALSE(aCopy->Data.IsNull());
  EXPECT_EQ(satWithoutDate(aSolid->Data), satWithoutDate(aCopy->Data));
  EXPECT_TRUE(contains(DumpOf(aSolid, 1), "@SubclassMarker: \tAcDbModelerGeometry\nVersionNumber: \t1\nData: \t\"400 "));
  EXPECT_EQ("Inherits DxfEnt_Body\n", DumpOf(aSolid, 0));
}

TEST(DxfFile_RWBody, SolidMarkerOnlyForR2007AndLater)
{
  const quorvane::handle<DxfEnt_Solid3d> aSolid = new DxfEnt_Solid3d();
  aSolid->Owner = 0x1F;
  struct Case { const char* Option; bool HasMarker; } const THE_CASES[] = {
    { "Undef", false }, { "R14", false }, { "R2004", false }, { "R2007", true }, { "R2010", true },
  };
  DxfFile::Init();
  for (const Case& aCase : THE_CASES)
  {
    ASSERT_TRUE(Interface_Static::SetCVal("write.dxf.version", aCase.Option));
    const std::string aWritten = GroupsOf(aSolid);
    EXPECT_EQ(aCase.HasMarker, contains(aWritten, " 70\n   0\n100\nAcDb3dSolid\n350\n1F\n")) << aCase.Option << "\n" << aWritten;
    EXPECT_FALSE(contains(GroupsOf(new DxfEnt_Region()), "AcDb3dSolid")) << aCase.Option;
  }
  Interface_Static::SetCVal("write.dxf.version", "R14");
}

TEST(DxfFile_RWBody, SurfaceKindsAndBadDataLines)
{
  quorvane::handle<DxfSection_Model> aModel;
  // A line longer than the data allows ends it and is skipped with a fail;
  // the groups after it are the record's again.
  const quorvane::handle<DxfEnt_Surface> aSurface = ReadEntity<DxfEnt_Surface>(
    Groups({ { 0, "EXTRUDEDSURFACE" }, { 70, "1" }, { 1, "" }, { 1, std::string(600, 'x').c_str() }, { 71, "3" }, { 62, "5" } }), aModel);
  ASSERT_FALSE(aSurface.IsNull());
  EXPECT_EQ(QRV_TYPE(DxfEnt_Surface), aSurface->DynamicType());
  EXPECT_FALSE(aSurface->Data.IsNull());
  EXPECT_EQ(5, aSurface->Color);
  const std::string aMessages = DxfTest::Messages(aModel);
  EXPECT_TRUE(contains(aMessages, "fail: ACIS data line longer than 509 characters skipped")) << aMessages;
  EXPECT_TRUE(contains(aMessages, "Unrecognized group (code 71)")) << aMessages;
  EXPECT_EQ(0u, GroupsOf(aSurface).find("  0\nSURFACE\n"));
  // Without data, only the marker and the version.
  const std::string aBare = GroupsOf(new DxfEnt_Body());
  EXPECT_EQ(aBare.size() - std::string("100\nAcDbModelerGeometry\n 70\n   0\n").size(), aBare.find("100\nAcDbModelerGeometry\n 70\n   0\n"));
}

TEST(DxfFile_FileWriter, SatDataCodedAndCutByItsCodedLength)
{
  const quorvane::handle<DxfSection_Model> aModel = new DxfSection_Model();
  const quorvane::handle<DxfFile_FileWriter> aWriter = new DxfFile_FileWriter(aModel);
  // 200 'A' code as 400 characters: two pieces. A "$" line is written too.
  const std::string aLong(200, 'A');
  std::ostringstream aStream;
  aWriter->WriteSatData(aStream, 1, new TCollection_HAsciiString((aLong + "\n$-1 end\n\nbody #").c_str()));
  const std::string aCodedLong = coded(aLong);
  const std::string anExpected = "  3\n" + aCodedLong.substr(0, 254) + "\n  1\n" + aCodedLong.substr(254) + "\n  1\n" +
                                 coded("$-1 end") + "\n  1\n\n  1\n" + coded("body #") + "\n";
  EXPECT_EQ(anExpected, aStream.str());
}
