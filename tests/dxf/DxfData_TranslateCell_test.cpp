#include <DxfData_TranslateCell.h>

#include <BRepCheck_Analyzer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Curve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Vertex.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace
{
  quorvane::handle<TColStd_HSequenceOfInteger> numbers(const std::vector<int>& theNumbers)
  {
    quorvane::handle<TColStd_HSequenceOfInteger> aNumbers = new TColStd_HSequenceOfInteger();
    for (const int aNumber : theNumbers)
      aNumbers->Append(aNumber);
    return aNumbers;
  }

  quorvane::handle<TColgp_HSequenceOfPnt> points(const std::vector<gp_Pnt>& thePoints)
  {
    quorvane::handle<TColgp_HSequenceOfPnt> aPoints = new TColgp_HSequenceOfPnt();
    for (const gp_Pnt& aPoint : thePoints)
      aPoints->Append(aPoint);
    return aPoints;
  }

  quorvane::handle<TopTools_HSequenceOfShape> vertices(const std::vector<TopoDS_Vertex>& theVertices)
  {
    quorvane::handle<TopTools_HSequenceOfShape> aVertices = new TopTools_HSequenceOfShape();
    for (const TopoDS_Vertex& aVertex : theVertices)
      aVertices->Append(aVertex);
    return aVertices;
  }

  TopoDS_Vertex vertex(const double theX, const double theY, const double theZ = 0.0)
  {
    TopoDS_Vertex aVertex;
    BRep_Builder().MakeVertex(aVertex, gp_Pnt(theX, theY, theZ), 1e-7);
    return aVertex;
  }

  int count(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType)
  {
    TopTools_IndexedMapOfShape aShapes;
    TopExp::MapShapes(theShape, theType, aShapes);
    return aShapes.Extent();
  }
}

TEST(DxfData_PointsMapHasher, KeysOfOneEdgeMatchWhateverTheirOrder)
{
  EXPECT_EQ(77, DxfData_PointsMapHasher::HashCode(numbers({ 3, 7 }), 101));
  EXPECT_EQ(77, DxfData_PointsMapHasher::HashCode(numbers({ 7, 3 }), 101));
  EXPECT_TRUE(DxfData_PointsMapHasher::IsEqual(numbers({ 3, 7 }), numbers({ 7, 3 })));
  EXPECT_FALSE(DxfData_PointsMapHasher::IsEqual(numbers({ 3, 7 }), numbers({ 3, 3 })));
  EXPECT_TRUE(DxfData_PointsMapHasher::IsEqual(numbers({ 3, 3 }), numbers({ 3, 7 })));
}

TEST(DxfData_TranslateCell, CornersGiveTheBoundaryOfWhatTheCellIs)
{
  const gp_Pnt aA(0, 0, 0), aB(1, 0, 0), aC(1, 1, 0), aD(0, 1, 0);
  const struct
  {
    const char* Name;
    std::vector<gp_Pnt> Corners;
    int NbCurves; // 0: one point
    int Split;
    double Length; // of all curves
  } THE_ROWS[] = {
    { "quadrilateral", { aA, aB, aC, aD }, 4, 5, 4.0 },
    { "triangle", { aA, aB, aC, aC }, 3, 5, 2.0 + std::sqrt(2.0) },
    { "one point", { aA, aA, aA, aA }, 0, 5, 0.0 },
    { "segment given twice", { aA, aA, aB, aB }, 1, 5, 1.0 },
    { "corners in line", { aA, aB, gp_Pnt(2, 0, 0), gp_Pnt(2, 0, 0) }, 1, 5, 2.0 },
    // The closing side crosses the second: triangles (1, 2, X) and (3, 4, X).
    { "closing side crossing", { aA, aB, aD, aC }, 6, 4, 2.0 + 2.0 * std::sqrt(2.0) },
    // The first side crosses the third: handled as 1, 4, 3, 2.
    { "first and third sides crossing", { aA, aC, aB, aD }, 6, 4, 2.0 + 2.0 * std::sqrt(2.0) },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    DxfData_PointsMap aMap;
    int aSplit = 0;
    const quorvane::handle<TColStd_HSequenceOfTransient> aList =
      quorvane::handle<DxfData_TranslateCell>(new DxfData_TranslateCell())->MakeGeometry(aMap, points(aRow.Corners), numbers({ 1, 2, 3, 4 }), aSplit);
    ASSERT_FALSE(aList.IsNull());
    EXPECT_EQ(aRow.Split, aSplit);
    if (aRow.NbCurves == 0)
    {
      ASSERT_EQ(1, aList->Length());
      const quorvane::handle<Geom_CartesianPoint> aPoint = quorvane::handle<Geom_CartesianPoint>::DownCast(aList->First());
      ASSERT_FALSE(aPoint.IsNull());
      EXPECT_LT(aPoint->Pnt().Distance(aA), 1e-12);
      continue;
    }
    ASSERT_EQ(aRow.NbCurves, aList->Length());
    double aLength = 0.0;
    for (const quorvane::handle<Standard_Transient>& anItem : *aList)
    {
      const quorvane::handle<Geom_Curve> aCurve = quorvane::handle<Geom_Curve>::DownCast(anItem);
      ASSERT_FALSE(aCurve.IsNull());
      aLength += aCurve->Value(aCurve->FirstParameter()).Distance(aCurve->Value(aCurve->LastParameter()));
    }
    EXPECT_NEAR(aRow.Length, aLength, 1e-9);
  }
  // Not four corners: nothing.
  DxfData_PointsMap aMap;
  int aSplit = 0;
  const quorvane::handle<DxfData_TranslateCell> aTool = new DxfData_TranslateCell();
  EXPECT_TRUE(aTool->MakeGeometry(aMap, points({ aA, aB, aC }), numbers({ 1, 2, 3 }), aSplit).IsNull());
  EXPECT_TRUE(aTool->MakeGeometry(aMap, points({ aA, aB, aC, aD, aA }), numbers({ 1, 2, 3, 4, 5 }), aSplit).IsNull());
  EXPECT_TRUE(aTool->MakeShape(aMap, vertices({ vertex(0, 0), vertex(1, 0), vertex(1, 1) }), numbers({ 1, 2, 3 })).IsNull());
}

TEST(DxfData_TranslateCell, CellsOfASetShareTheirEdges)
{
  // A strip of three quadrilaterals over a row of shared vertices, the last
  // one lifted off its plane; a bow-tie cell beside them.
  const std::vector<TopoDS_Vertex> aBottom = { vertex(0, 0), vertex(1, 0), vertex(2, 0), vertex(3, 0) };
  const std::vector<TopoDS_Vertex> aTop = { vertex(0, 1), vertex(1, 1), vertex(2, 1), vertex(3, 1, 0.5) };
  const quorvane::handle<DxfData_TranslateCell> aTool = new DxfData_TranslateCell();
  DxfData_PointsMap aMap;
  TopoDS_Compound aStrip;
  BRep_Builder().MakeCompound(aStrip);
  for (int aCell = 0; aCell < 3; ++aCell)
  {
    const TopoDS_Shape aShape =
      aTool->MakeShape(aMap, vertices({ aBottom[aCell], aBottom[aCell + 1], aTop[aCell + 1], aTop[aCell] }),
                       numbers({ aCell + 1, aCell + 2, aCell + 6, aCell + 5 }));
    ASSERT_FALSE(aShape.IsNull());
    ASSERT_EQ(TopAbs_FACE, aShape.ShapeType());
    BRep_Builder().Add(aStrip, aShape);
  }
  EXPECT_EQ(3, count(aStrip, TopAbs_FACE));
  EXPECT_EQ(3 * 4 - 2, count(aStrip, TopAbs_EDGE));
  EXPECT_EQ(8, count(aStrip, TopAbs_VERTEX));
  EXPECT_EQ(3 * 4 - 2, aMap.Extent());
  EXPECT_TRUE(BRepCheck_Analyzer(aStrip).IsValid());
  // The lifted cell lies on the patch of its corners, its edges straight.
  TopExp_Explorer aFaces(aStrip, TopAbs_FACE);
  aFaces.Next();
  aFaces.Next();
  for (TopExp_Explorer anEdge(aFaces.Current(), TopAbs_EDGE); anEdge.More(); anEdge.Next())
  {
    double aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_BSplineCurve> aCurve =
      quorvane::handle<Geom_BSplineCurve>::DownCast(BRep_Tool::Curve(TopoDS::Edge(anEdge.Current()), aFirst, aLast));
    ASSERT_FALSE(aCurve.IsNull());
    EXPECT_EQ(1, aCurve->Degree());
  }
  const TopoDS_Shape aBowTie = aTool->MakeShape(aMap, vertices({ vertex(5, 0), vertex(6, 0), vertex(5, 1), vertex(6, 1) }),
                                                numbers({ 11, 12, 13, 14 }));
  EXPECT_EQ(2, count(aBowTie, TopAbs_FACE));
  EXPECT_TRUE(BRepCheck_Analyzer(aBowTie).IsValid());
}
