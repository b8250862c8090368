#include "DxfTestTools.h"

#include <DxfFile_RWHatch.h>

#include <gtest/gtest.h>

#include <string>

using DxfTest::DumpOf;
using DxfTest::Groups;
using DxfTest::GroupsOf;
using DxfTest::ReadEntity;

namespace
{
  bool contains(const std::string& theText, const std::string& thePart) { return theText.find(thePart) != std::string::npos; }

  //! An edge path of a line and an arc, then a polyline path of three vertices.
  const std::string& twoPaths()
  {
    static const std::string THE_GROUPS =
      Groups({ { 91, "3" },  { 92, "1" },  { 93, "2" },   { 72, "1" },  { 10, "0" },  { 20, "0" }, { 11, "1" },  { 21, "0" },
               { 72, "2" },  { 10, "5" },  { 20, "5" },   { 40, "2" },  { 50, "0" },  { 51, "90" }, { 73, "1" }, { 97, "0" },
               { 92, "2" },  { 72, "1" },  { 73, "1" },   { 93, "3" },  { 10, "0" },  { 20, "0" }, { 42, "0.5" }, { 10, "1" },
               { 20, "0" },  { 10, "1" },  { 20, "1" },   { 97, "1" },  { 330, "" } });
    return THE_GROUPS;
  }
}

TEST(DxfFile_RWHatch, BoundaryPathsTakeTheFormTheirGroupsOpen)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_Hatch> aHatch = ReadEntity<DxfEnt_Hatch>(
    Groups({ { 0, "HATCH" }, { 100, "AcDbHatch" }, { 2, "ANSI31" }, { 70, "0" } }) + twoPaths() +
      Groups({ { 75, "1" }, { 73, "5" }, { 450, "0" } }),
    aModel);
  ASSERT_FALSE(aHatch.IsNull());
  EXPECT_EQ(3, aHatch->NbBoundaryLoops);
  ASSERT_FALSE(aHatch->BoundaryLoops.IsNull());
  ASSERT_EQ(2, aHatch->BoundaryLoops->Length());
  EXPECT_EQ(1, aHatch->Style);

  const quorvane::handle<DxfEnt_HatchBoundary>& anEdgePath = aHatch->BoundaryLoops->Value(1);
  EXPECT_TRUE(anEdgePath->Polyline.IsNull());
  ASSERT_FALSE(anEdgePath->Edges.IsNull());
  ASSERT_EQ(2, anEdgePath->Edges->BoundaryEdges->Length());
  const quorvane::handle<DxfEnt_HatchElementaryEdge>& aLine = anEdgePath->Edges->BoundaryEdges->Value(1)->ElementaryEdge;
  ASSERT_FALSE(aLine.IsNull());
  EXPECT_EQ(1.0, aLine->SecondPoint.X());
  EXPECT_EQ(-1e100, aLine->Radius);
  EXPECT_EQ(90.0, anEdgePath->Edges->BoundaryEdges->Value(2)->ElementaryEdge->EndAngle);

  const quorvane::handle<DxfEnt_HatchBoundary>& aPolylinePath = aHatch->BoundaryLoops->Value(2);
  ASSERT_FALSE(aPolylinePath->Polyline.IsNull());
  EXPECT_TRUE(aPolylinePath->Edges.IsNull());
  EXPECT_EQ(3, aPolylinePath->Polyline->Vertices->Length());
  EXPECT_EQ(0.5, aPolylinePath->Polyline->Vertices->Value(1)->Bulge);
  EXPECT_EQ(1, aPolylinePath->NbSourceObjects);
  EXPECT_EQ(-1, aPolylinePath->SourceObjects->Value(1));

  // The gradient group is not a hatch group; 73 is taken silently.
  const std::string aMessages = DxfTest::Messages(aModel);
  EXPECT_TRUE(contains(aMessages, "Unrecognized group (code 450)")) << aMessages;
  EXPECT_FALSE(contains(aMessages, "code 73")) << aMessages;

  // A line edge writes only what it has.
  EXPECT_TRUE(contains(GroupsOf(aHatch), " 72\n   1\n 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n0.0\n 72\n   2\n"));
  EXPECT_TRUE(contains(DumpOf(aHatch, 0), "PatternName: \tANSI31\nSolidFillFlag: \t0\nAssociativityFlag: \t0\nNbBoundaryLoops: \t3\n"
                                          "BoundaryLoops: \t{ [array of 2 items] }\n"));
  EXPECT_TRUE(contains(DumpOf(aHatch, 1), "Polyline: \t[DxfEnt_HatchPolylineBoundary]\n"));
  EXPECT_TRUE(contains(DumpOf(aHatch, 2), "Polyline: \t{DxfEnt_HatchPolylineBoundary\nHasBulge: \t1\n"));
}

TEST(DxfFile_RWHatch, SeedPointsAfterAPositiveCount)
{
  struct Case { const char* Name; std::string Groups; int NbSeeds; double Elevation; } const THE_CASES[] = {
    { "seeds", Groups({ { 98, "2" }, { 10, "1" }, { 20, "1" }, { 10, "2" }, { 20, "2" }, { 10, "3" }, { 20, "3" } }), 3, 0.0 },
    { "elevation first", Groups({ { 10, "0" }, { 20, "0" }, { 30, "7" }, { 98, "1" }, { 10, "4" }, { 20, "4" } }), 1, 7.0 },
    { "no seed count", Groups({ { 98, "0" }, { 10, "0" }, { 20, "0" }, { 30, "2" }, { 10, "0" }, { 20, "0" }, { 30, "3" } }), 0, 3.0 },
  };
  for (const Case& aCase : THE_CASES)
  {
    quorvane::handle<DxfSection_Model> aModel;
    const quorvane::handle<DxfEnt_Hatch> aHatch = ReadEntity<DxfEnt_Hatch>(Groups({ { 0, "HATCH" } }) + aCase.Groups, aModel);
    ASSERT_FALSE(aHatch.IsNull()) << aCase.Name;
    EXPECT_EQ(aCase.NbSeeds, aHatch->SeedPoints.IsNull() ? 0 : aHatch->SeedPoints->Length()) << aCase.Name;
    EXPECT_EQ(aCase.Elevation, aHatch->ElevationPoint.Z()) << aCase.Name;
  }
}

TEST(DxfFile_RWHatch, PatternLinesAndDashes)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_Hatch> aHatch = ReadEntity<DxfEnt_Hatch>(
    Groups({ { 0, "HATCH" }, { 78, "2" }, { 53, "45" }, { 43, "0" }, { 44, "0" }, { 45, "-2" }, { 46, "2" }, { 79, "4" },
             { 49, "1" }, { 49, "-1" }, { 53, "135" }, { 79, "0" }, { 47, "0.5" } }),
    aModel);
  ASSERT_FALSE(aHatch.IsNull());
  ASSERT_EQ(2, aHatch->PatternLines->Length());
  const quorvane::handle<DxfEnt_HatchPatternData>& aFirst = aHatch->PatternLines->Value(1);
  EXPECT_EQ(4, aFirst->NbDashes);
  EXPECT_EQ(2, aFirst->DashLengths->Length());
  EXPECT_EQ(135.0, aHatch->PatternLines->Value(2)->LineAngle);
  EXPECT_TRUE(aHatch->PatternLines->Value(2)->DashLengths.IsNull());
  EXPECT_EQ(0.5, aHatch->PixelSize);
  EXPECT_EQ("", DxfTest::Messages(aModel));
  EXPECT_TRUE(contains(GroupsOf(aHatch), " 78\n   2\n 53\n45.0\n 43\n0.0\n 44\n0.0\n 45\n-2.0\n 46\n2.0\n 79\n   4\n 49\n1.0\n"
                                         " 49\n-1.0\n 53\n135.0\n"));
  EXPECT_TRUE(contains(DumpOf(aHatch, 2), "  {DxfEnt_HatchPatternData\nLineAngle: \t45\nBasePointX: \t0\nBasePointY: \t0\n"
                                          "OffsetX: \t-2\nOffsetY: \t2\nNbDashes: \t4\nDashLengths: \t{\n1\n-1\n}\n"));
}

TEST(DxfFile_RWHatch, SplineEdgeFitDataFromR2010)
{
  // A spline edge, then the path's source count and one source object.
  const std::string aPath = Groups({ { 91, "1" }, { 92, "1" }, { 93, "1" }, { 72, "4" }, { 94, "3" }, { 73, "0" }, { 74, "0" },
                                     { 95, "8" }, { 96, "4" }, { 40, "0" }, { 40, "1" }, { 10, "0" }, { 20, "0" }, { 10, "1" },
                                     { 20, "1" } });
  const std::string aFitData = Groups({ { 97, "2" }, { 11, "0" }, { 21, "0" }, { 11, "1" }, { 21, "1" }, { 12, "1" }, { 22, "0" },
                                        { 13, "0" }, { 23, "1" } });
  const std::string aSources = Groups({ { 97, "1" }, { 330, "2A" }, { 75, "0" } });

  struct Case { const char* Version; std::string Groups; int NbFitPoints; } const THE_CASES[] = {
    { "AC1024", aPath + aFitData + aSources, 2 },
    { "AC1015", aPath + aSources, -1 },
  };
  for (const Case& aCase : THE_CASES)
  {
    quorvane::handle<DxfSection_Model> aModel;
    const quorvane::handle<DxfEnt_Hatch> aHatch =
      ReadEntity<DxfEnt_Hatch>(Groups({ { 0, "HATCH" } }) + aCase.Groups, aModel, aCase.Version);
    ASSERT_FALSE(aHatch.IsNull()) << aCase.Version;
    const quorvane::handle<DxfEnt_HatchBoundary>& aBoundary = aHatch->BoundaryLoops->Value(1);
    ASSERT_FALSE(aBoundary->Edges.IsNull()) << aCase.Version;
    EXPECT_TRUE(aBoundary->Polyline.IsNull()) << aCase.Version;
    const quorvane::handle<DxfEnt_HatchSplineEdge>& aSpline = aBoundary->Edges->BoundaryEdges->Value(1)->SplineEdge;
    ASSERT_FALSE(aSpline.IsNull()) << aCase.Version;
    EXPECT_EQ(2, aSpline->Poles->Length()) << aCase.Version;
    EXPECT_EQ(aCase.NbFitPoints, aSpline->NbFitPoints) << aCase.Version;
    EXPECT_EQ(1, aBoundary->NbSourceObjects) << aCase.Version;
    EXPECT_EQ(42, aBoundary->SourceObjects->Value(1)) << aCase.Version;
    EXPECT_EQ("", DxfTest::Messages(aModel)) << aCase.Version;
    // Written for the version it was read from, the edge reads back the same.
    const std::string aWritten = GroupsOf(aHatch, aCase.Version);
    EXPECT_EQ(aCase.NbFitPoints != -1, contains(aWritten, " 97\n   2\n 11\n0.0\n 21\n0.0\n 11\n1.0\n 21\n1.0\n 12\n1.0\n 22\n0.0\n"
                                                          " 13\n0.0\n 23\n1.0\n 97\n   1\n330\n2A\n"))
      << aCase.Version << "\n" << aWritten;
    // Older readers would take the fit count for the path's source count.
    EXPECT_FALSE(contains(GroupsOf(aHatch, "AC1015"), " 97\n   2\n")) << aCase.Version;
  }
}
