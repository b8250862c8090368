#include "DxfTestTools.h"

#include <DxfFile_RWEntities.h>

#include <gtest/gtest.h>

#include <string>

using DxfTest::DumpOf;
using DxfTest::Groups;
using DxfTest::GroupsOf;
using DxfTest::ReadEntity;

namespace
{
  bool contains(const std::string& theText, const std::string& thePart) { return theText.find(thePart) != std::string::npos; }
}

TEST(DxfFile_RWMLine, VerticesAndParameterListsOpenAtTheirGroups)
{
  quorvane::handle<DxfSection_Model> aModel;
  // Count 72 says 2, three vertices; the second vertex has an element
  // without parameters (two 74 in a row) and a list given as 74, 75, 42, 41;
  // a 12 after the lists still belongs to the vertex.
  const quorvane::handle<DxfEnt_MLine> aLine = ReadEntity<DxfEnt_MLine>(
    Groups({ { 0, "MLINE" }, { 2, "STANDARD" }, { 72, "2" }, { 11, "0" }, { 21, "0" }, { 31, "0" }, { 74, "1" }, { 41, "0.5" },
             { 11, "1" }, { 21, "0" }, { 31, "0" }, { 74, "0" }, { 74, "1" }, { 75, "1" }, { 42, "0.25" }, { 41, "0.75" }, { 12, "1" },
             { 22, "0" }, { 32, "0" }, { 11, "2" }, { 21, "0" }, { 31, "0" }, { 41, "9" } }),
    aModel);
  ASSERT_FALSE(aLine.IsNull());
  ASSERT_EQ(3, aLine->Vertices->Length());
  const quorvane::handle<DxfEnt_MLineVertex>& aSecond = aLine->Vertices->Value(2);
  ASSERT_EQ(2, aSecond->Params->Length());
  EXPECT_EQ(0, aSecond->Params->Value(1)->NbParams);
  EXPECT_TRUE(aSecond->Params->Value(1)->Params.IsNull());
  EXPECT_EQ(0.75, aSecond->Params->Value(2)->Params->Value(1));
  EXPECT_EQ(1.0, aSecond->SegmentDir.X());
  // A 41 in a vertex before any 74 closes the vertex and is the MLINE's.
  EXPECT_TRUE(contains(DxfTest::Messages(aModel), "Unrecognized group (code 41)"));

  const std::string aWritten = GroupsOf(aLine);
  EXPECT_TRUE(contains(aWritten, "100\nAcDbMline\n  2\nSTANDARD\n340\n0\n 40\n0.0\n 70\n   0\n 71\n   0\n 72\n   2\n 73\n   0\n")) << aWritten;
  EXPECT_TRUE(contains(aWritten, " 11\n1.0\n 21\n0.0\n 31\n0.0\n 12\n1.0\n 22\n0.0\n 32\n0.0\n 13\n0.0\n 23\n0.0\n 33\n0.0\n"
                                 " 74\n   0\n 75\n   0\n 74\n   1\n 41\n0.75\n 75\n   1\n 42\n0.25\n"));
  EXPECT_TRUE(contains(DumpOf(aLine, 0), "Vertices: \t{ [array of 3 items] }\n"));
  EXPECT_TRUE(contains(DumpOf(aLine, 1), "  {DxfEnt_MLineVertex\nVertices: \t(0, 0, 0)\n"));
  EXPECT_TRUE(contains(DumpOf(aLine, 1), "Params: \t{ [array of 1 items] }\n"));
}

TEST(DxfFile_RWMesh, ListsGrowWithTheGroupsUpToTheirCounts)
{
  quorvane::handle<DxfSection_Model> aModel;
  // 92 announces 3 vertices, two follow; 93 a face list of 8; 94 two edges
  // (four indices); 95 announces 2 000 000 000 creases with one given.
  const quorvane::handle<DxfEnt_Mesh> aMesh = ReadEntity<DxfEnt_Mesh>(
    Groups({ { 0, "MESH" }, { 100, "AcDbSubDMesh" }, { 71, "2" }, { 92, "3" }, { 10, "1" }, { 20, "2" }, { 30, "3" }, { 10, "4" },
             { 20, "5" }, { 30, "6" }, { 93, "8" }, { 90, "3" }, { 90, "0" }, { 90, "1" }, { 90, "2" }, { 90, "3" }, { 90, "1" },
             { 90, "2" }, { 90, "3" }, { 94, "2" }, { 90, "0" }, { 90, "1" }, { 90, "1" }, { 90, "2" }, { 90, "7" }, { 95, "2000000000" },
             { 140, "0.5" }, { 94, "-1" } }),
    aModel);
  ASSERT_FALSE(aMesh.IsNull());
  EXPECT_EQ(3, aMesh->VertexCount);
  ASSERT_EQ(2, aMesh->Vertices->Length());
  EXPECT_EQ(8, aMesh->Faces->Length());
  // The fifth 90 after the 94 is not an edge: it is the override count.
  EXPECT_EQ(7, aMesh->OverriddenCount);
  EXPECT_EQ(1, aMesh->Creases->Length());
  // A later count replaces its list; below 1 it gives none.
  EXPECT_EQ(-1, aMesh->EdgeCount);
  EXPECT_TRUE(aMesh->Edges.IsNull());

  aMesh->CreaseCount = 2;
  const std::string aWritten = GroupsOf(aMesh);
  EXPECT_TRUE(contains(aWritten, " 92\n   3\n 10\n1.0\n 20\n2.0\n 30\n3.0\n 10\n4.0\n 20\n5.0\n 30\n6.0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 93\n   8\n"))
    << aWritten;
  // -1 is written as the empty value line of an unset integer.
  EXPECT_TRUE(contains(aWritten, " 94\n\n 95\n   2\n140\n0.5\n140\n0.0\n 90\n   7\n")) << aWritten;
  EXPECT_TRUE(contains(DumpOf(aMesh, 3), "Faces: {\n\t3: 0 1 2\n\t3: 1 2 3\n}\n"));
  EXPECT_FALSE(contains(DumpOf(aMesh, 2), "Faces"));
  EXPECT_TRUE(contains(DumpOf(aMesh, 2), "SubclassMarker: \tAcDbMesh\nVersion number: \t2\n"));
}
