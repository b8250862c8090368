// The statistics report after an import: counters of presentations, parts,
// faces and triangles, the medians per part and per group, grid cells, and
// objects that are not shape presentations counted nowhere.

#include "CmdTestItem.h"

#include <CmdPrintViewerStats.h>

#include <AIS_Point.hxx>
#include <Geom_CartesianPoint.hxx>

namespace
{
  //! A label owner of a strip of theNbTris triangles starting at theX.
  quorvane::handle<CafShapeOwner> stripOwner(int theNbTris, double theX)
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data();
    for (int aNode = 0; aNode < theNbTris + 2; ++aNode)
      aMesh->myPositions.Append(NCollection_Vec3<float>(float(theX + aNode / 2), float(aNode % 2), 0.0f));
    for (int aTri = 0; aTri < theNbTris; ++aTri)
      aMesh->myElements.Append(NCollection_Vec4<int>(aTri, aTri + 1, aTri + 2, -1));
    aMesh->UpdateBoundingBoxProxy();
    quorvane::handle<CafLabel> aLabel = new CafLabel();
    aLabel->DataSource = VelkPrsDataSource_Mesh;
    return new CafShapeOwner(aLabel, MeshData_Data::MakeFace(aMesh), 5);
  }

  struct CmdPrintViewerStatsTest : public CmdTest::ItemTest
  {
    //! The report's second line onward (the first holds the frame time, the last ones the memory report).
    std::string report()
    {
      VelkViewer_TestTools::ScopedCollector aMessages;
      quorvane::handle<CmdPrintViewerStats> aCmd = new CmdPrintViewerStats(myItem.get());
      EXPECT_EQ(0, aCmd->Perform());
      const auto anEntries = aMessages->Entries();
      EXPECT_EQ(1u, anEntries.size());
      if (anEntries.empty())
        return std::string();
      EXPECT_EQ(Message_Trace, anEntries[0].Gravity);
      const std::string aText = anEntries[0].Text.ToCString();
      EXPECT_EQ(0u, aText.find("Frame is redrawn in ")) << aText;
      const size_t aFrom = aText.find('\n') + 1;
      // the memory report closes the text after a line break, its lines indented
      size_t aTo = aText.find("\n  ", aFrom);
      if (aTo == std::string::npos)
        aTo = aText.rfind('\n');
      return aText.substr(aFrom, aTo - aFrom);
    }

    void show(std::initializer_list<int> theCounts)
    {
      double anX = 0.0;
      for (int aCount : theCounts)
      {
        ctx().EntityDisplay(stripOwner(aCount, anX));
        anX += 0.5;
      }
      ctx().PendingUpdatePerform();
    }
  };
} // namespace

TEST_F(CmdPrintViewerStatsTest, Reports)
{
  const struct
  {
    const char* Name;
    bool ToGroup;
    std::initializer_list<int> Counts;
    const char* Report;
  } THE_CASES[] = {
    {"empty scene", false, {}, "[0 groups] [0 parts]"},
    {"one part", false, {12}, "[1 groups] [1 parts] [1 faces]\n[12 triangles]"},
    {"even count", false, {10, 20, 30, 40},
     "[4 groups] [4 parts] [4 faces]\n[100 triangles] [average per part: 25] [average per group: 25]"},
    {"even count truncated", false, {40, 31, 10, 20},
     "[4 groups] [4 parts] [4 faces]\n[101 triangles] [average per part: 25] [average per group: 25]"},
    {"odd count", false, {7, 3, 5}, "[3 groups] [3 parts] [3 faces]\n[15 triangles] [average per part: 5] [average per group: 5]"},
    {"one group", true, {10, 20, 30, 40}, "[1 groups] [4 parts] [4 faces]\n[100 triangles] [average per part: 25]"},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    SetUp();
    ctx().SetMaxTrisInPart(aCase.ToGroup ? 1000 : 0);
    ctx().SetMaxTrisInGroup(aCase.ToGroup ? 100000 : 0);
    show(aCase.Counts);
    // view objects of other kinds count nowhere
    ctx().Display(new AIS_Point(new Geom_CartesianPoint(0, 0, 0)), false);
    EXPECT_EQ(aCase.Report, report());
  }
}

TEST_F(CmdPrintViewerStatsTest, GridCells)
{
  ctx().SetMaxTrisInPart(0);
  ctx().SetUseCell3dLayers(true);
  ctx().EntityDisplay(stripOwner(2, 0.0));
  ctx().PendingUpdatePerform();
  EXPECT_EQ("[1 groups] [1 parts] [1 faces]\n[2 triangles]", report());
  ctx().EntityDisplay(stripOwner(2, 5000.0));
  ctx().PendingUpdatePerform();
  EXPECT_EQ("[2 cells][2 groups] [2 parts] [2 faces]\n[4 triangles] [average per part: 2] [average per group: 2]",
            report());
}

TEST(CmdPrintViewerStats, WithoutAContext)
{
  CmdTest::CmdTestItem anItem(false);
  quorvane::handle<CmdPrintViewerStats> aCmd = new CmdPrintViewerStats(&anItem);
  EXPECT_EQ(1, aCmd->Perform());
}

TEST(CmdPrintViewerStats, MediansOfLargeCounts)
{
  const int64_t aTop = int64_t(1) << 31; // a single instanced mesh can hold this many
  const struct
  {
    const char* Name;
    std::vector<int64_t> Values;
    int64_t Median;
  } THE_CASES[] = {
    {"none", {}, 0},
    {"one", {aTop}, 0},
    {"even, unsorted", {40, 10, 30, 20}, 25},
    {"even, truncated", {10, 20, 31, 40}, 25},
    {"odd", {7, 3, 5}, 5},
    {"middle pair past 32 bits", {aTop + 1, aTop + 2}, aTop + 1},
    {"middle pair whose sum passes 63 bits", {INT64_MAX - 2, INT64_MAX}, INT64_MAX - 1},
    {"odd past 32 bits", {3 * aTop, aTop, 5 * aTop}, 3 * aTop},
  };
  for (const auto& aCase : THE_CASES)
  {
    std::vector<int64_t> aValues = aCase.Values;
    EXPECT_EQ(aCase.Median, CmdPrintViewerStats::Median(aValues)) << aCase.Name;
  }
}

TEST(CmdPrintViewerStats, CountsPastThirtyTwoBits)
{
  CmdPrintViewerStats::Counts aCounts;
  aCounts.NbCells = 3;
  aCounts.NbGroups = 2;
  aCounts.NbParts = 40000;
  aCounts.NbFaces = 40000;
  aCounts.NbTriangles = 5000000000LL;
  aCounts.PartMedian = 125000;
  aCounts.GroupMedian = 2500000000LL;
  EXPECT_STREQ("[3 cells][2 groups] [40000 parts] [40000 faces]\n[5000000000 triangles] [average per part: 125000]"
               " [average per group: 2500000000]",
               CmdPrintViewerStats::CountsText(aCounts).ToCString());
}
