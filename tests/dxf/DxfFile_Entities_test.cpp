#include "DxfTestTools.h"

#include <DxfFile_RWEntities.h>
#include <DxfFile_RWLine.h>
#include <DxfFile_RWObject.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using DxfTest::Groups;
using DxfTest::GroupsOf;
using DxfTest::DumpOf;
using DxfTest::ReadEntity;

TEST(DxfFile_RWLine, WorkedExample)
{
  quorvane::handle<DxfSection_Model> aModel;
  // Coordinates one group at a time, in any order.
  const quorvane::handle<DxfEnt_Line> aLine = ReadEntity<DxfEnt_Line>(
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
  const quorvane::handle<DxfEnt_Arc> anArc = ReadEntity<DxfEnt_Arc>(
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
    const quorvane::handle<DxfSection_Entity> anEntity = ReadEntity<DxfSection_Entity>(aCase.Read, aModel);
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
  const quorvane::handle<DxfEnt_Polyline> aPolyline = ReadEntity<DxfEnt_Polyline>(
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
  const quorvane::handle<DxfEnt_Insert> anInsert = ReadEntity<DxfEnt_Insert>(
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
    const quorvane::handle<DxfSection_Entity> anEntity = ReadEntity<DxfSection_Entity>(aCase.Read, aModel);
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
  const quorvane::handle<DxfEnt_LWPolyline> aPolyline = ReadEntity<DxfEnt_LWPolyline>(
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

namespace
{
  //! The groups written after the common entity part (from the record's first
  //! own marker on).
  std::string ownGroupsOf(const quorvane::handle<DxfSection_Entity>& theRecord, const char* theMarker)
  {
    const std::string aGroups = GroupsOf(theRecord);
    const size_t aStart = aGroups.find(std::string("100\n") + theMarker + "\n");
    return aStart == std::string::npos ? aGroups : aGroups.substr(aStart);
  }
}

TEST(DxfFile_RWAttDef, DefaultsAndTheSecondMarkerAfterTheValue)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_AttDef> aDefault = ReadEntity<DxfEnt_AttDef>(Groups({ { 0, "ATTDEF" } }), aModel);
  ASSERT_FALSE(aDefault.IsNull());
  EXPECT_EQ("100\nAcDbText\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n0.0\n100\nAcDbAttributeDefinition\n 70\n   0\n",
            ownGroupsOf(aDefault, "AcDbText"));

  // The marker stood after 210 in the file; it is written after group 1.
  const quorvane::handle<DxfEnt_AttDef> aDef = ReadEntity<DxfEnt_AttDef>(
    Groups({ { 0, "ATTDEF" }, { 100, "AcDbText" }, { 1, "42" }, { 7, "standard" }, { 11, "1" }, { 21, "2" }, { 210, "0" },
             { 220, "0" }, { 230, "-1" }, { 100, "AcDbAttributeDefinition" }, { 3, "Size?" }, { 2, "SIZE" }, { 74, "2" } }),
    aModel);
  ASSERT_FALSE(aDef.IsNull());
  EXPECT_EQ("100\nAcDbText\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n0.0\n  1\n42\n100\nAcDbAttributeDefinition\n  7\nstandard\n"
            " 11\n1.0\n 21\n2.0\n 31\n0.0\n210\n0.0\n220\n0.0\n230\n-1.0\n  3\nSize?\n  2\nSIZE\n 70\n   0\n 74\n   2\n",
            ownGroupsOf(aDef, "AcDbText"));
  EXPECT_NE(std::string::npos, DumpOf(aDef, 0).find("DefaultValue: \t\"42\"\n@SubclassMarker1: \tAcDbAttributeDefinition\n"
                                                    "TextRotation: \t0\n"));
  // Group 3 is no ATTRIB group.
  ReadEntity<DxfEnt_Attrib>(Groups({ { 0, "ATTRIB" }, { 3, "Size?" } }), aModel);
  EXPECT_NE(std::string::npos, DxfTest::Messages(aModel).find("Unrecognized group (code 3)"));
}

TEST(DxfFile_RWMText, PiecesKeptApartAndWrittenBeforeTheLastOne)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_MText> aText =
    ReadEntity<DxfEnt_MText>(Groups({ { 0, "MTEXT" }, { 3, "AAA" }, { 3, "BBB" }, { 1, "CCC" }, { 73, "1" } }), aModel);
  ASSERT_FALSE(aText.IsNull());
  ASSERT_FALSE(aText->ExtText.IsNull());
  EXPECT_EQ(2, aText->ExtText->Length());
  EXPECT_STREQ("CCC", aText->Text->ToCString());
  // A reader that joins the pieces in file order gets AAABBBCCC back.
  EXPECT_EQ("100\nAcDbMText\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n0.0\n 41\n0.0\n 71\n   0\n 72\n   0\n  3\nAAA\n  3\nBBB\n  1\nCCC\n"
            " 11\n1.0\n 21\n0.0\n 31\n0.0\n 50\n0.0\n 73\n   1\n 44\n1.0\n",
            ownGroupsOf(aText, "AcDbMText"));
  EXPECT_NE(std::string::npos, DumpOf(aText, 1).find("Text: \t\"CCC\"\nExtText: \t{\n  \"AAA\"\n  \"BBB\"\n}\n"));
  EXPECT_NE(std::string::npos, DumpOf(aText, 0).find("ExtText: \t{ [array of 2 items] }\n"));

  const quorvane::handle<DxfEnt_MText> aSingle =
    ReadEntity<DxfEnt_MText>(Groups({ { 0, "MTEXT" }, { 1, "one" }, { 1, "two" } }), aModel);
  ASSERT_FALSE(aSingle.IsNull());
  EXPECT_STREQ("two", aSingle->Text->ToCString());
  EXPECT_NE(std::string::npos, DumpOf(aSingle, 1).find("ExtText: \t<NOT DEFINED>\n"));
}

TEST(DxfFile_RWTolerance, DefaultsWriteTheTwoPoints)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_Tolerance> aFrame = ReadEntity<DxfEnt_Tolerance>(Groups({ { 0, "TOLERANCE" } }), aModel);
  ASSERT_FALSE(aFrame.IsNull());
  EXPECT_EQ("100\nAcDbFcf\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n0.0\n 21\n0.0\n 31\n0.0\n", ownGroupsOf(aFrame, "AcDbFcf"));
}

TEST(DxfFile_RWSpline, CountsAsReadListsAsGiven)
{
  quorvane::handle<DxfSection_Model> aModel;
  // Count 72 says 3, two knots; a weight after each control point, given without z.
  const quorvane::handle<DxfEnt_Spline> aSpline = ReadEntity<DxfEnt_Spline>(
    Groups({ { 0, "SPLINE" }, { 70, "4" }, { 72, "3" }, { 40, "0" }, { 40, "1" }, { 42, "1e-7" }, { 43, "0" }, { 10, "1" },
             { 20, "2" }, { 41, "0.5" }, { 10, "3" }, { 20, "4" }, { 41, "2" }, { 12, "1" }, { 22, "1" } }),
    aModel);
  ASSERT_FALSE(aSpline.IsNull());
  ASSERT_FALSE(aSpline->ControlPoints.IsNull());
  EXPECT_EQ(2, aSpline->ControlPoints->Length());
  EXPECT_EQ(2, aSpline->Weights->Length());
  EXPECT_TRUE(aSpline->FitPoints.IsNull());
  EXPECT_EQ("100\nAcDbSpline\n 70\n   4\n 71\n   0\n 72\n   3\n 73\n   0\n 74\n   0\n 43\n0.0\n 12\n1.0\n 22\n1.0\n 32\n0.0\n"
            " 40\n0.0\n 40\n1.0\n 41\n0.5\n 41\n2.0\n 10\n1.0\n 20\n2.0\n 30\n0.0\n 10\n3.0\n 20\n4.0\n 30\n0.0\n",
            ownGroupsOf(aSpline, "AcDbSpline"));
  const std::string aDump = DumpOf(aSpline, 1);
  EXPECT_NE(std::string::npos, aDump.find("Knots: \t{\n0\n1\n}\n")) << aDump;
  EXPECT_NE(std::string::npos, aDump.find("ControlPoints: \t{\n(1, 2, 0)\n(3, 4, 0)\n}\nFitPoints: \t<NOT DEFINED>\n"));
  EXPECT_NE(std::string::npos, DumpOf(aSpline, 0).find("Weights: \t{ [array of 2 items] }\n"));
}

TEST(DxfFile_RWDimension, MarkersAroundTheTypeSpecificGroups)
{
  struct Case { const char* Name; std::string Markers; std::string Expected; } const THE_CASES[] = {
    { "rotated", Groups({ { 100, "AcDbEntity" }, { 100, "AcDbDimension" }, { 100, "AcDbAlignedDimension" }, { 100, "AcDbRotatedDimension" } }),
      "  3\nISO\n100\nAcDbAlignedDimension\n 13\n1.0\n 23\n2.0\n 33\n0.0\n100\nAcDbRotatedDimension\n" },
    { "R12", "", "  3\nISO\n 13\n1.0\n 23\n2.0\n 33\n0.0\n" },
    { "radial", Groups({ { 100, "AcDbRadialDimension" } }), "  3\nISO\n100\nAcDbRadialDimension\n 13\n1.0\n 23\n2.0\n 33\n0.0\n" },
  };
  for (const Case& aCase : THE_CASES)
  {
    quorvane::handle<DxfSection_Model> aModel;
    const quorvane::handle<DxfEnt_Dimension> aDimension = ReadEntity<DxfEnt_Dimension>(
      Groups({ { 0, "DIMENSION" }, { 3, "ISO" }, { 280, "0" }, { 13, "1" }, { 23, "2" } }) + aCase.Markers, aModel);
    ASSERT_FALSE(aDimension.IsNull()) << aCase.Name;
    const std::string aWritten = ownGroupsOf(aDimension, "AcDbDimension");
    EXPECT_EQ(0u, aWritten.find("100\nAcDbDimension\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n0.0\n 21\n0.0\n 31\n0.0\n 70\n   0\n 71\n   0\n"
                                " 51\n0.0\n"))
      << aCase.Name << "\n" << aWritten;
    EXPECT_EQ(aCase.Expected, aWritten.substr(aWritten.find("  3\nISO\n"))) << aCase.Name;
    EXPECT_NE(std::string::npos, DxfTest::Messages(aModel).find("Unrecognized group (code 280)")) << aCase.Name;
  }
}

TEST(DxfFile_RWLeader, CountBeforeVerticesAndFixedDefaults)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_Leader> aLeader = ReadEntity<DxfEnt_Leader>(
    Groups({ { 0, "LEADER" }, { 10, "1" }, { 20, "1" }, { 10, "2" }, { 20, "2" }, { 76, "3" }, { 340, "1F" } }), aModel);
  ASSERT_FALSE(aLeader.IsNull());
  EXPECT_EQ(2, aLeader->VertexCoordinates->Length());
  EXPECT_EQ(31, aLeader->AssociatedAnnotation);
  const std::string aWritten = ownGroupsOf(aLeader, "AcDbLeader");
  EXPECT_NE(std::string::npos, aWritten.find(" 41\n0.0\n 76\n   3\n 10\n1.0\n 20\n1.0\n 30\n0.0\n 10\n2.0\n")) << aWritten;
  EXPECT_EQ(std::string::npos, aWritten.find("\n 73\n"));
  EXPECT_NE(std::string::npos, aWritten.find("340\n1F\n210\n0.0\n220\n0.0\n230\n0.0\n"));
  EXPECT_NE(std::string::npos, DumpOf(aLeader, 0).find("VertexCoordinates: \t{ [array of 2 items] }\n"));
  aLeader->LeaderCreationFlag = 0;
  EXPECT_NE(std::string::npos, GroupsOf(aLeader).find(" 72\n   0\n 73\n   0\n"));
}

TEST(DxfFile_RWEntity, ExtendedDataClosesTheWrittenRecord)
{
  quorvane::handle<DxfSection_Model> aModel;
  const std::string anXData = Groups({ { 1001, "AcadAnnotative" }, { 1000, "AnnotativeData" }, { 1002, "{" }, { 1070, "1" },
                                       { 1070, "0" }, { 1002, "}" } });
  const quorvane::handle<DxfEnt_Line> aLine =
    ReadEntity<DxfEnt_Line>(Groups({ { 0, "LINE" }, { 8, "0" } }) + anXData + Groups({ { 11, "4" } }), aModel);
  ASSERT_FALSE(aLine.IsNull());
  EXPECT_EQ(4.0, aLine->EndPoint.X());
  const std::string aWritten = GroupsOf(aLine);
  EXPECT_EQ(aWritten.size() - anXData.size(), aWritten.rfind(anXData)) << aWritten;
}
