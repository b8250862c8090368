#include "DxfTestTools.h"

#include <DxfFile_RWLine.h>
#include <DxfFile_RWObject.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using DxfTest::Groups;
using DxfTest::GroupsOf;
using DxfTest::DumpOf;

namespace
{
  //! The first record of the ENTITIES section of theGroups.
  template <class Record>
  quorvane::handle<Record> readEntity(const std::string& theGroups, quorvane::handle<DxfSection_Model>& theModel)
  {
    theModel = DxfTest::Read(Groups({ { 0, "SECTION" }, { 2, "ENTITIES" } }) + theGroups + Groups({ { 0, "ENDSEC" }, { 0, "EOF" } }));
    const quorvane::handle<DxfSection_Section> aSection = theModel->FindSection("ENTITIES", false);
    if (aSection.IsNull() || aSection->Objects.IsNull())
      return nullptr;
    return quorvane::handle<Record>::DownCast(aSection->Objects->First());
  }
}

TEST(DxfFile_RWLine, WorkedExample)
{
  quorvane::handle<DxfSection_Model> aModel;
  // Coordinates one group at a time, in any order.
  const quorvane::handle<DxfEnt_Line> aLine = readEntity<DxfEnt_Line>(
    Groups({ { 0, "LINE" }, { 5, "2A" }, { 8, "0" }, { 21, "6" }, { 10, "1" }, { 31, "0" }, { 20, "2" }, { 11, "4" } }), aModel);
  ASSERT_FALSE(aLine.IsNull());
  EXPECT_EQ(4.0, aLine->EndPoint.X());
  EXPECT_EQ(6.0, aLine->EndPoint.Y());
  EXPECT_EQ(2.0, aLine->StartPoint.Y());
  EXPECT_EQ("  0\nLINE\n  5\n2A\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n 10\n1.0\n 20\n2.0\n 30\n0.0\n 11\n4.0\n 21\n6.0\n 31\n0.0\n",
            GroupsOf(aLine));
  // Lineweight from R2004 on.
  EXPECT_NE(std::string::npos, GroupsOf(aLine, "AC1018").find("370\n   0\n"));
  EXPECT_EQ("Inherits DxfSection_Entity\n@SubclassMarker: \tAcDbLine\nThickness: \t0\nStartPoint: \t(1, 2, 0)\n"
            "EndPoint: \t(4, 6, 0)\nExtrusionDir: \t(0, 0, 1)\n",
            DumpOf(aLine, 0));
}

TEST(DxfFile_RWLine, PointsReadWholeTakeTheirRunOnly)
{
  quorvane::handle<DxfSection_Model> aModel;
  // A lone 210 replaces the whole direction; a 220 out of its run is not a code of the record.
  const quorvane::handle<DxfEnt_Arc> anArc = readEntity<DxfEnt_Arc>(
    Groups({ { 0, "ARC" }, { 40, "2" }, { 210, "1" }, { 50, "90" }, { 220, "5" }, { 10, "3" }, { 20, "4" }, { 51, "180" } }), aModel);
  ASSERT_FALSE(anArc.IsNull());
  EXPECT_EQ(1.0, anArc->ExtrusionDir.X());
  EXPECT_EQ(0.0, anArc->ExtrusionDir.Z());
  EXPECT_EQ(3.0, anArc->CenterPoint.X());
  EXPECT_EQ(4.0, anArc->CenterPoint.Y());
  EXPECT_EQ(180.0, anArc->EndAngle);
  EXPECT_NE(std::string::npos, DxfTest::Messages(aModel).find("Unrecognized group (code 220)"));
  const std::string aGroups = GroupsOf(anArc);
  EXPECT_NE(std::string::npos, aGroups.find("100\nAcDbCircle\n 10\n3.0\n 20\n4.0\n 30\n0.0\n 40\n2.0\n210\n1.0\n220\n0.0\n230\n0.0\n"
                                              "100\nAcDbArc\n 50\n90.0\n 51\n180.0\n"));
  EXPECT_EQ("Inherits DxfEnt_Circle\n@SubclassMarker1: \tAcDbArc\nStartAngle: \t90\nEndAngle: \t180\n", DumpOf(anArc, 0));
}

TEST(DxfFile_RWLine, DefaultsLeftOutOrWrittenAsTheToolSays)
{
  struct Case { const char* Name; std::string Read; std::string Written; } const THE_CASES[] = {
    { "circle", Groups({ { 0, "CIRCLE" }, { 39, "-0.0" } }),
      "100\nAcDbCircle\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n0.0\n" },
    { "ellipse", Groups({ { 0, "ELLIPSE" }, { 11, "2" } }),
      "100\nAcDbEllipse\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n2.0\n 21\n0.0\n 31\n0.0\n 40\n0.0\n 41\n0.0\n 42\n0.0\n" },
    { "face", Groups({ { 0, "3DFACE" }, { 70, "5" }, { 13, "1" } }),
      "100\nAcDbFace\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n0.0\n 21\n0.0\n 31\n0.0\n 12\n0.0\n 22\n0.0\n 32\n0.0\n"
      " 13\n1.0\n 23\n0.0\n 33\n0.0\n 70\n   5\n" },
    { "solid", Groups({ { 0, "SOLID" }, { 39, "2" } }),
      "100\nAcDbTrace\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n0.0\n 21\n0.0\n 31\n0.0\n 12\n0.0\n 22\n0.0\n 32\n0.0\n"
      " 13\n0.0\n 23\n0.0\n 33\n0.0\n 39\n2.0\n" },
    { "point", Groups({ { 0, "POINT" }, { 50, "30" } }), "100\nAcDbPoint\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 50\n30.0\n" },
    { "shape", Groups({ { 0, "SHAPE" }, { 2, "" } }), "100\nAcDbShape\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n0.0\n  2\n\n" },
    { "xline", Groups({ { 0, "XLINE" }, { 11, "0" }, { 21, "1" } }),
      "100\nAcDbXline\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n0.0\n 21\n1.0\n 31\n0.0\n" },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<DxfSection_Model> aModel;
    const quorvane::handle<DxfSection_Entity> anEntity = readEntity<DxfSection_Entity>(aCase.Read, aModel);
    ASSERT_FALSE(anEntity.IsNull());
    EXPECT_TRUE(DxfTest::Messages(aModel).empty()) << DxfTest::Messages(aModel);
    const std::string aGroups = GroupsOf(anEntity);
    const size_t aMarker = aGroups.find("100\nAcDbEntity\n");
    ASSERT_NE(std::string::npos, aMarker);
    EXPECT_EQ(aCase.Written, aGroups.substr(aMarker + 15));
  }
}

TEST(DxfFile_RWPolyline, MembersAndEndMarkerAreHeldAndWrittenBack)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_Polyline> aPolyline = readEntity<DxfEnt_Polyline>(
    Groups({ { 0, "POLYLINE" }, { 100, "AcDbEntity" }, { 100, "AcDb2dPolyline" }, { 66, "7" },
             { 0, "VERTEX" }, { 10, "1" }, { 100, "AcDbVertex" }, { 100, "AcDb2dVertex" },
             { 0, "LINE" },
             { 0, "VERTEX" }, { 10, "2" },
             { 0, "SEQEND" }, { 8, "L1" } }),
    aModel);
  ASSERT_FALSE(aPolyline.IsNull());
  ASSERT_FALSE(aPolyline->Objects.IsNull());
  ASSERT_EQ(3, aPolyline->Objects->Length());
  EXPECT_STREQ("AcDb2dPolyline", aPolyline->SubclassMarker->ToCString());
  EXPECT_STREQ("L1", aPolyline->EndMarker->Layer->ToCString());
  EXPECT_LT(aModel->Number(aPolyline->Objects->Last()), aModel->Number(aPolyline->EndMarker));
  const std::string aGroups = GroupsOf(aPolyline);
  EXPECT_NE(std::string::npos, aGroups.find("100\nAcDbEntity\n100\nAcDb2dPolyline\n 66\n   1\n"));
  EXPECT_NE(std::string::npos, aGroups.find("100\nAcDbVertex\n100\nAcDb2dVertex\n 10\n1.0\n"));
  EXPECT_NE(std::string::npos, aGroups.find("  0\nLINE\n"));
  EXPECT_NE(std::string::npos, aGroups.find("  0\nSEQEND\n"));
  EXPECT_LT(aGroups.find("  0\nLINE\n"), aGroups.find(" 10\n2.0\n"));
}

TEST(DxfFile_RWPolyline, OpenPolylinesEndWithTheirSection)
{
  const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(
    Groups({ { 0, "SECTION" }, { 2, "ENTITIES" }, { 0, "POLYLINE" }, { 0, "VERTEX" }, { 0, "ENDSEC" },
             { 0, "SECTION" }, { 2, "OBJECTS" }, { 0, "ENDSEC" }, { 0, "EOF" } }));
  EXPECT_NE(std::string::npos, DxfTest::Messages(aModel).find("POLYLINE without SEQEND: it ends with its section"));
  EXPECT_FALSE(aModel->FindSection("OBJECTS", false).IsNull());

  std::string aDeep = Groups({ { 0, "SECTION" }, { 2, "ENTITIES" } });
  for (int anIndex = 0; anIndex < 200000; ++anIndex)
    aDeep += "  0\nPOLYLINE\n";
  const quorvane::handle<DxfSection_Model> aNested = DxfTest::Read(aDeep);
  EXPECT_NE(std::string::npos, DxfTest::Messages(aNested).find("Records nested too deep"));
}

TEST(DxfFile_RWInsert, AttributesStayRecordsOfTheirSection)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_Insert> anInsert = readEntity<DxfEnt_Insert>(
    Groups({ { 0, "INSERT" }, { 66, "1" }, { 2, "B1" }, { 10, "1" }, { 20, "2" }, { 30, "3" }, { 41, "2" }, { 70, "0" },
             { 0, "ATTRIB" }, { 0, "ATTRIB" }, { 0, "SEQEND" } }),
    aModel);
  ASSERT_FALSE(anInsert.IsNull());
  EXPECT_STREQ("B1", anInsert->BlockName->ToCString());
  EXPECT_EQ(0, anInsert->ColumnCount);
  EXPECT_EQ(4, aModel->FindSection("ENTITIES", false)->Objects->Length());
  const std::string aGroups = GroupsOf(anInsert);
  EXPECT_EQ("100\nAcDbBlockReference\n 66\n   1\n  2\nB1\n 10\n1.0\n 20\n2.0\n 30\n3.0\n 41\n2.0\n 70\n   0\n",
            aGroups.substr(aGroups.find("100\nAcDbBlockReference")));
}

TEST(DxfFile_RWText, MarkersStylesAndAbsentPoints)
{
  struct Case { const char* Name; std::string Read; std::string Written; const char* Warning; } const THE_CASES[] = {
    { "default style", Groups({ { 0, "TEXT" }, { 1, "abc" }, { 7, "STANDARD" }, { 74, "2" } }),
      "100\nAcDbText\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n0.0\n  1\nabc\n 50\n0.0\n100\nAcDbText\n",
      "Unrecognized group (code 74)" },
    { "other style", Groups({ { 0, "TEXT" }, { 7, "standard" }, { 11, "1" }, { 73, "2" } }),
      "100\nAcDbText\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n0.0\n 50\n0.0\n  7\nstandard\n 11\n1.0\n 21\n0.0\n 31\n0.0\n"
      "100\nAcDbText\n 73\n   2\n",
      nullptr },
    { "attribute", Groups({ { 0, "ATTRIB" }, { 2, "TAG" }, { 1, "value" }, { 100, "AcDbAttribute" }, { 50, "0" } }),
      "100\nAcDbText\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n0.0\n  1\nvalue\n100\nAcDbAttribute\n  2\nTAG\n 70\n   0\n",
      nullptr },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<DxfSection_Model> aModel;
    const quorvane::handle<DxfSection_Entity> anEntity = readEntity<DxfSection_Entity>(aCase.Read, aModel);
    ASSERT_FALSE(anEntity.IsNull());
    const std::string aGroups = GroupsOf(anEntity);
    EXPECT_EQ(aCase.Written, aGroups.substr(aGroups.find("100\nAcDbEntity\n") + 15));
    const std::string aMessages = DxfTest::Messages(aModel);
    if (aCase.Warning == nullptr)
    {
      EXPECT_TRUE(aMessages.empty()) << aMessages;
    }
    else
    {
      EXPECT_NE(std::string::npos, aMessages.find(aCase.Warning)) << aMessages;
    }
  }
}

TEST(DxfFile_RWLWPolyline, VerticesEndAtTheNextPoint)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_LWPolyline> aPolyline = readEntity<DxfEnt_LWPolyline>(
    Groups({ { 0, "LWPOLYLINE" }, { 90, "4" }, { 40, "9" }, { 10, "1" }, { 20, "2" }, { 10, "3" }, { 20, "4" }, { 42, "0.5" },
             { 91, "7" }, { 41, "8" }, { 10, "5" } }),
    aModel);
  ASSERT_FALSE(aPolyline.IsNull());
  ASSERT_FALSE(aPolyline->Vertices.IsNull());
  ASSERT_EQ(3, aPolyline->Vertices->Length());
  EXPECT_EQ(0.5, aPolyline->Vertices->Value(2)->Bulge);
  EXPECT_EQ(0.0, aPolyline->Vertices->Value(2)->EndWidth);
  EXPECT_EQ(0.0, aPolyline->Vertices->Value(3)->VertexCoordinates.Y());
  const std::string aMessages = DxfTest::Messages(aModel);
  for (const char* aCode : { "(code 40)", "(code 91)", "(code 41)" })
    EXPECT_NE(std::string::npos, aMessages.find(aCode)) << aCode;
  const std::string aGroups = GroupsOf(aPolyline);
  EXPECT_EQ("100\nAcDbPolyline\n 90\n   4\n 10\n1.0\n 20\n2.0\n 10\n3.0\n 20\n4.0\n 42\n0.5\n 10\n5.0\n 20\n0.0\n",
            aGroups.substr(aGroups.find("100\nAcDbPolyline")));
}
