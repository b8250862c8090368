#include "MeasureTestTools.h"

#include <MeasureTool.h>

#include <BRepAdaptor_Curve.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <array>
#include <fstream>

namespace
{
  //! The circles the file's edges lie on, as tests/measure/step_circles.py
  //! reads them from the file: radius, centre, axis.
  std::vector<std::array<double, 7>> fileCircles(const std::string& theList)
  {
    std::ifstream aLines(theList);
    EXPECT_TRUE(aLines.good()) << theList;
    std::vector<std::array<double, 7>> aCircles;
    std::array<double, 7> aRow;
    while (aLines >> aRow[0] >> aRow[1] >> aRow[2] >> aRow[3] >> aRow[4] >> aRow[5] >> aRow[6])
      aCircles.push_back(aRow);
    return aCircles;
  }
}

// Every circular edge of a real part: its radius and centre are those of the
// CIRCLE its EDGE_CURVE refers to, and the point is the picked one.
TEST(MeasureToolTest, RadiiOfRealFileMatchItsCircles)
{
  const std::string aFile = std::string(ZELVORA_SAMPLES) + "/step/io1-cm-214.stp";
  std::vector<std::array<double, 7>> aCircles = fileCircles(std::string(ZELVORA_TEST_DATA) + "/measure/io1-cm-214.circles");
  ASSERT_EQ(48u, aCircles.size());

  STEPControl_Reader aReader;
  ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(aFile.c_str()));
  ASSERT_GT(aReader.TransferRoots(), 0);
  TopTools_IndexedMapOfShape anEdges;
  TopExp::MapShapes(aReader.OneShape(), TopAbs_EDGE, anEdges);
  int aNbCircles = 0;
  for (int anEdgeIter = 1; anEdgeIter <= anEdges.Extent(); ++anEdgeIter)
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anEdges(anEdgeIter));
    BRepAdaptor_Curve aCurve(anEdge);
    const gp_Pnt aPicked = aCurve.Value(0.5 * (aCurve.FirstParameter() + aCurve.LastParameter()));
    MeasureTool::ShapeRadius aRadius;
    const MeasureTool::Status aStatus = MeasureTool::ComputeRadius(aRadius, anEdge, aPicked);
    if (aStatus == MeasureTool::Status_NoGeometry)
      continue;
    ASSERT_EQ(MeasureTool::Status_Done, aStatus);
    ++aNbCircles;
    SCOPED_TRACE(anEdgeIter);
    EXPECT_NEAR(0.0, aRadius.Point.Distance(aPicked), 1.0e-9);
    const gp_Ax1& anAxis = aRadius.Circle->Axis();
    // the file's circle with the same radius, centre and axis line; each used once
    bool isFound = false;
    for (auto aRow = aCircles.begin(); aRow != aCircles.end() && !isFound; ++aRow)
    {
      const gp_Pnt aCentre((*aRow)[1], (*aRow)[2], (*aRow)[3]);
      const gp_Dir anAxisDir((*aRow)[4], (*aRow)[5], (*aRow)[6]);
      if (std::abs((*aRow)[0] - aRadius.Radius) <= 1.0e-9 && aCentre.Distance(anAxis.Location()) <= 1.0e-9
          && anAxisDir.IsParallel(anAxis.Direction(), 1.0e-9))
      {
        isFound = true;
        aCircles.erase(aRow);
      }
    }
    EXPECT_TRUE(isFound) << "radius " << aRadius.Radius << " centre " << anAxis.Location().X() << " "
                         << anAxis.Location().Y() << " " << anAxis.Location().Z();
  }
  EXPECT_EQ(48, aNbCircles);
  EXPECT_TRUE(aCircles.empty());
}
