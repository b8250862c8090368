// Tolerance statistics: minimum, average and maximum over vertices, edges
// and faces (or one kind), each TShape counted once across placements and
// across the shapes added.

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ShapeAnalysis_ShapeTolerance.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

TEST(ShapeAnalysis_ShapeTolerance, StatisticsPerKindCountingEachTShapeOnce)
{
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape();
  TopTools_IndexedMapOfShape aVertices, anEdges, aFaces;
  TopExp::MapShapes(aBox, TopAbs_VERTEX, aVertices);
  TopExp::MapShapes(aBox, TopAbs_EDGE, anEdges);
  TopExp::MapShapes(aBox, TopAbs_FACE, aFaces);
  ASSERT_EQ(aVertices.Extent(), 8);
  BRep_Builder aBuilder;
  const double aBase = BRep_Tool::Tolerance(TopoDS::Vertex(aVertices(1)));
  aBuilder.UpdateVertex(TopoDS::Vertex(aVertices(3)), 1.0e-3);
  aBuilder.UpdateEdge(TopoDS::Edge(anEdges(5)), 1.0e-4);

  // The box twice, once moved: the same TShapes.
  TopoDS_Compound aTwice;
  aBuilder.MakeCompound(aTwice);
  aBuilder.Add(aTwice, aBox);
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(10, 0, 0));
  aBuilder.Add(aTwice, aBox.Moved(TopLoc_Location(aMove)));

  const double aSum = 6 * BRep_Tool::Tolerance(TopoDS::Face(aFaces(1))) + 11 * BRep_Tool::Tolerance(TopoDS::Edge(anEdges(1)))
                      + 1.0e-4 + 7 * aBase + 1.0e-3;
  ShapeAnalysis_ShapeTolerance aStats;
  struct Case
  {
    const char* Name;
    int Mode;
    TopAbs_ShapeEnum Type;
    double Expected;
  } aCases[] = {
    {"Maximum", 1, TopAbs_SHAPE, 1.0e-3},       {"MaximumOfEdges", 1, TopAbs_EDGE, 1.0e-4},
    {"MinimumOfVertices", -1, TopAbs_VERTEX, aBase}, {"Average", 0, TopAbs_SHAPE, aSum / 26.0},
    {"ShellCountsAllKinds", 2, TopAbs_SHELL, 1.0e-3},
  };
  for (const Case& aCase : aCases)
    EXPECT_NEAR(aStats.Tolerance(aTwice, aCase.Mode, aCase.Type), aCase.Expected, 1.0e-15) << aCase.Name;

  // Accumulated over several shapes: a face added again changes nothing.
  aStats.InitTolerance();
  aStats.AddTolerance(aFaces(2), TopAbs_SHAPE);
  const double aFaceOnly = aStats.GlobalTolerance(0);
  aStats.AddTolerance(aFaces(2).Reversed(), TopAbs_SHAPE);
  EXPECT_DOUBLE_EQ(aStats.GlobalTolerance(0), aFaceOnly);
  aStats.AddTolerance(aBox, TopAbs_SHAPE);
  EXPECT_NEAR(aStats.GlobalTolerance(0), aSum / 26.0, 1.0e-15);
  EXPECT_EQ(aStats.Tolerance(TopoDS_Shape(), 1), 0.0);
}
