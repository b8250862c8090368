// Label frames: circles, rectangles with square or rounded corners and
// triangles, drawn as arrays with their outline points or built as edges.
#include "Tavrix_TestXbf.h"
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Graphic3d_Structure.hxx>
#include <Graphic3d_StructureManager.hxx>
#include <Tavrix_BorderTool.h>
#include <Tavrix_VisualizationTool.h>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <limits>

namespace
{
  struct Scene
  {
    quorvane::handle<Graphic3d_StructureManager> Manager = new Graphic3d_StructureManager(new Graphic3d_NullDriver());
    quorvane::handle<Graphic3d_Structure> Prs = new Graphic3d_Structure(Manager);
    quorvane::handle<Graphic3d_Group> Group = Prs->NewGroup();

    //! The attributes of the last array added to the group.
    quorvane::handle<Graphic3d_Buffer> lastArray(Graphic3d_TypeOfPrimitiveArray* theType = nullptr) const
    {
      const Graphic3d_Group::SequenceOfElements& anElems = Group->Elements();
      for (int i = anElems.Upper(); i >= anElems.Lower(); --i)
      {
        if (anElems.Value(i).Kind == Graphic3d_Group::ElementKind_Array)
        {
          if (theType != nullptr)
            *theType = anElems.Value(i).ArrayType;
          return anElems.Value(i).Attributes;
        }
      }
      return quorvane::handle<Graphic3d_Buffer>();
    }
  };

  gp_Pnt vertex(const Graphic3d_Buffer& theBuffer, int theIndex)
  {
    const Graphic3d_Vec3& aPos = theBuffer.Value<Graphic3d_Vec3>(theIndex);
    return gp_Pnt(aPos.x(), aPos.y(), aPos.z());
  }

  void expectPnt(const gp_XYZ& theExpected, const gp_Pnt& theActual, double theTol = 1e-6)
  {
    EXPECT_NEAR(theExpected.X(), theActual.X(), theTol);
    EXPECT_NEAR(theExpected.Y(), theActual.Y(), theTol);
    EXPECT_NEAR(theExpected.Z(), theActual.Z(), theTol);
  }

  const gp_Pnt THE_P(0.0, 0.0, 0.0);
}

TEST(Tavrix_BorderTool, CircleThroughTheFrameCorner)
{
  Scene aScene;
  quorvane::handle<TColgp_HArray1OfPnt> aPoints;
  Tavrix_BorderTool::AddCircularBorder(aScene.Group, aPoints, THE_P, gp::DX(), gp::DY(), 2.0, 2.0);
  const quorvane::handle<Graphic3d_Buffer> aLine = aScene.lastArray();
  ASSERT_FALSE(aLine.IsNull());
  ASSERT_EQ(33, aLine->NbElements);
  ASSERT_EQ(0, aPoints->Lower());
  ASSERT_EQ(33, aPoints->Length());
  expectPnt(gp_XYZ(1.0 + std::sqrt(2.0), -1.0, 0.0), vertex(*aLine, 0));
  expectPnt(vertex(*aLine, 0).XYZ(), vertex(*aLine, 32));
  for (int i = 0; i < 33; ++i)
  {
    EXPECT_NEAR(std::sqrt(2.0), aPoints->Value(i).Distance(gp_Pnt(1.0, -1.0, 0.0)), 1e-12);
    expectPnt(aPoints->Value(i).XYZ(), vertex(*aLine, i));
  }

  TopoDS_Shape aShape;
  Tavrix_BorderTool::AddCircularBorder(aShape, THE_P, gp::DX(), gp::DY(), 2.0, 2.0);
  ASSERT_EQ(TopAbs_EDGE, aShape.ShapeType());
  EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
  Tavrix_TestXbf::ExpectSameAfterRoundTrip(aShape);

  Tavrix_BorderTool::AddCircularArea(aScene.Group, THE_P, gp::DX(), gp::DY(), 2.0, 2.0);
  EXPECT_EQ(96, aScene.lastArray()->NbElements);

  EXPECT_EQ(33, Tavrix_BorderTool::pointsOnCircle(1.0, 0.0, 2.0 * M_PI));
  EXPECT_EQ(9, Tavrix_BorderTool::pointsOnCircle(1.0, 0.0, M_PI / 2.0));
  EXPECT_EQ(0, Tavrix_BorderTool::pointsOnCircle(1.0, 0.0, std::numeric_limits<double>::infinity()));

  // An arc of a range that is not finite draws nothing (and does not loop forever).
  quorvane::handle<Graphic3d_ArrayOfPolylines> anArc = new Graphic3d_ArrayOfPolylines(33, 0, 0, Graphic3d_ArrayFlags_None);
  quorvane::handle<TColgp_HArray1OfPnt> anArcPoints = new TColgp_HArray1OfPnt(0, 32);
  const gp_Circ aCircle(gp::XOY(), 1.0);
  for (double anEnd : {std::numeric_limits<double>::infinity(), std::nan("")})
  {
    EXPECT_EQ(5, Tavrix_BorderTool::addCircleBorder(anArc, anArcPoints, aCircle, 0.0, anEnd, 5));
    EXPECT_EQ(5, Tavrix_BorderTool::addCircleBorder(anArc, anArcPoints, aCircle, -anEnd, 1.0, 5));
  }
  EXPECT_EQ(0, anArc->VertexNumber());
}

TEST(Tavrix_BorderTool, RoundedRectangleOutline)
{
  Scene aScene;
  quorvane::handle<TColgp_HArray1OfPnt> aPoints;
  Tavrix_BorderTool::AddRectangularBorder(aScene.Group, aPoints, THE_P, gp::DX(), gp::DY(), 10.0, 6.0, 1.0);
  const quorvane::handle<Graphic3d_Buffer> aLine = aScene.lastArray();
  ASSERT_EQ(37, aLine->NbElements);
  ASSERT_EQ(36, aPoints->Length());
  struct Row
  {
    int Vertex;
    gp_XYZ Expected;
  };
  for (const Row& aRow : {Row{1, gp_XYZ(1, 0, 0)}, Row{9, gp_XYZ(0, -1, 0)}, Row{10, gp_XYZ(0, -5, 0)},
                          Row{18, gp_XYZ(1, -6, 0)}, Row{19, gp_XYZ(9, -6, 0)}, Row{27, gp_XYZ(10, -5, 0)},
                          Row{28, gp_XYZ(10, -1, 0)}, Row{36, gp_XYZ(9, 0, 0)}, Row{37, gp_XYZ(1, 0, 0)}})
  {
    SCOPED_TRACE(aRow.Vertex);
    expectPnt(aRow.Expected, vertex(*aLine, aRow.Vertex - 1));
    if (aRow.Vertex <= 36)
      expectPnt(aRow.Expected, aPoints->Value(aRow.Vertex - 1));
  }
}

TEST(Tavrix_BorderTool, SmallOrNegativeRadiiGiveSquareCorners)
{
  for (double aRadius : {1e-7, 0.0, -2.0, std::nan("")})
  {
    Scene aScene;
    quorvane::handle<TColgp_HArray1OfPnt> aPoints;
    Tavrix_BorderTool::AddRectangularBorder(aScene.Group, aPoints, THE_P, gp::DX(), gp::DY(), 10.0, 6.0, aRadius);
    const quorvane::handle<Graphic3d_Buffer> aLine = aScene.lastArray();
    ASSERT_EQ(5, aLine->NbElements) << aRadius;
    ASSERT_EQ(4, aPoints->Length());
    const gp_XYZ anExpected[] = {gp_XYZ(0, 0, 0), gp_XYZ(10, 0, 0), gp_XYZ(10, -6, 0), gp_XYZ(0, -6, 0), gp_XYZ(0, 0, 0)};
    for (int i = 0; i < 5; ++i)
      expectPnt(anExpected[i], vertex(*aLine, i));

    TopoDS_Shape aShape;
    Tavrix_BorderTool::AddRectangularBorder(aShape, THE_P, gp::DX(), gp::DY(), 10.0, 6.0, aRadius);
    ASSERT_EQ(TopAbs_WIRE, aShape.ShapeType());
    EXPECT_TRUE(BRep_Tool::IsClosed(aShape));
  }
}

TEST(Tavrix_BorderTool, OversizedRadiusIsLoweredSoTheOutlineNeverCrossesItself)
{
  // Asked for a radius of 5 on a 10 x 6 frame: the corners take 3, half the height.
  Scene aScene;
  quorvane::handle<TColgp_HArray1OfPnt> aPoints;
  Tavrix_BorderTool::AddRectangularBorder(aScene.Group, aPoints, THE_P, gp::DX(), gp::DY(), 10.0, 6.0, 5.0);
  ASSERT_EQ(36, aPoints->Length());
  for (int i = 0; i < 36; ++i)
  {
    EXPECT_GE(aPoints->Value(i).X(), -1e-9);
    EXPECT_LE(aPoints->Value(i).X(), 10.0 + 1e-9);
    EXPECT_GE(aPoints->Value(i).Y(), -6.0 - 1e-9);
    EXPECT_LE(aPoints->Value(i).Y(), 1e-9);
  }
  expectPnt(gp_XYZ(3, 0, 0), aPoints->Value(0));
  expectPnt(gp_XYZ(0, -3, 0), aPoints->Value(8));
  // Left and right sides have no length left: the shape holds no edge for them.
  struct Row
  {
    double Width, Height, Radius;
    int Edges;
  };
  for (const Row& aRow : {Row{10.0, 6.0, 1.0, 8}, Row{10.0, 6.0, 3.0, 6}, Row{10.0, 6.0, 5.0, 6}, Row{4.0, 4.0, 2.0, 4}})
  {
    TopoDS_Shape aShape;
    Tavrix_BorderTool::AddRectangularBorder(aShape, THE_P, gp::DX(), gp::DY(), aRow.Width, aRow.Height, aRow.Radius);
    int aNbEdges = 0;
    for (TopoDS_Iterator anIter(aShape); anIter.More(); anIter.Next())
    {
      ++aNbEdges;
      EXPECT_TRUE(BRepCheck_Analyzer(anIter.Value()).IsValid());
      Tavrix_TestXbf::ExpectSameAfterRoundTrip(anIter.Value());
    }
    EXPECT_EQ(aRow.Edges, aNbEdges) << aRow.Width << " x " << aRow.Height << " r " << aRow.Radius;
  }
}

TEST(Tavrix_BorderTool, RoundedAreaStaysInsideItsOutline)
{
  Scene aScene;
  Tavrix_BorderTool::AddRectangularArea(aScene.Group, THE_P, gp::DX(), gp::DY(), 10.0, 6.0, 1.0);
  const quorvane::handle<Graphic3d_Buffer> aFill = aScene.lastArray();
  ASSERT_EQ(38 * 3, aFill->NbElements);
  double anArea = 0.0;
  for (int i = 0; i < aFill->NbElements; i += 3)
  {
    const gp_Pnt aA = vertex(*aFill, i), aB = vertex(*aFill, i + 1), aC = vertex(*aFill, i + 2);
    anArea += 0.5 * std::abs(gp_Vec(aA, aB).Crossed(gp_Vec(aA, aC)).Z());
    for (const gp_Pnt& aP : {aA, aB, aC})
    {
      // Inside the rounded outline: within 1 of the inner 8 x 4 rectangle.
      const double aDx = std::max(0.0, std::max(1.0 - aP.X(), aP.X() - 9.0));
      const double aDy = std::max(0.0, std::max(-5.0 - aP.Y(), aP.Y() + 1.0));
      EXPECT_LE(std::hypot(aDx, aDy), 1.0 + 1e-6);
    }
  }
  // The chords of the quarter circles cut a little off: 60 - (4 - pi) * 1 at most.
  EXPECT_LT(anArea, 60.0 - (4.0 - M_PI) + 1e-6);
  EXPECT_GT(anArea, 60.0 - (4.0 - M_PI) - 0.05);
}

TEST(Tavrix_VisualizationTool, QuadrilateralsWithAndWithoutIndices)
{
  gp_Pnt aTR, aBL, aBR;
  Tavrix_VisualizationTool::CalculateFrame(THE_P, gp::DX(), gp::DY(), 4.0, 2.0, aTR, aBL, aBR);
  expectPnt(gp_XYZ(4, 0, 0), aTR);
  expectPnt(gp_XYZ(0, -2, 0), aBL);
  expectPnt(gp_XYZ(4, -2, 0), aBR);

  quorvane::handle<Graphic3d_ArrayOfTriangles> anIndexed = new Graphic3d_ArrayOfTriangles(4, 6, Graphic3d_ArrayFlags_None);
  quorvane::handle<Graphic3d_ArrayOfTriangles> aPlain = new Graphic3d_ArrayOfTriangles(6, 0, Graphic3d_ArrayFlags_None);
  Tavrix_VisualizationTool::AddFrame(anIndexed, THE_P, aTR, aBL, aBR);
  Tavrix_VisualizationTool::AddFrame(aPlain, THE_P, aTR, aBL, aBR);
  ASSERT_EQ(4, anIndexed->VertexNumber());
  ASSERT_EQ(6, anIndexed->EdgeNumber());
  ASSERT_EQ(6, aPlain->VertexNumber());
  for (int i = 0; i < 6; ++i)
    expectPnt(aPlain->Vertice(i + 1).XYZ(), anIndexed->Vertice(anIndexed->Edge(i + 1)));

  TopoDS_Shape aShape;
  Tavrix_VisualizationTool::AddFrame(aShape, THE_P, aTR, aBL, aBR);
  ASSERT_EQ(TopAbs_WIRE, aShape.ShapeType());
  int aNbEdges = 0;
  for (TopExp_Explorer anExp(aShape, TopAbs_EDGE); anExp.More(); anExp.Next())
    ++aNbEdges;
  EXPECT_EQ(4, aNbEdges);
  EXPECT_TRUE(BRep_Tool::IsClosed(aShape));

  gp_Pnt aP1, aP2, aP3, aP4;
  Tavrix_VisualizationTool::CalculateFrame(THE_P, gp::DX(), gp::DY(), 4.0, 2.0, 0.5, aP1, aP2, aP3, aP4);
  expectPnt(gp_XYZ(-0.5, 0.5, 0), aP1);
  expectPnt(gp_XYZ(4.5, -2.5, 0), aP4);
}

TEST(Tavrix_VisualizationTool, TransformDividesByTheFourthComponent)
{
  NCollection_Mat4<float> aMatrix;
  NCollection_Vec4<float> aResult = Tavrix_VisualizationTool::Transform(gp_Pnt(1.5, -2.0, 3.25), aMatrix);
  EXPECT_EQ(1.5f, aResult.x());
  EXPECT_EQ(-2.0f, aResult.y());
  EXPECT_EQ(3.25f, aResult.z());
  EXPECT_EQ(1.0f, aResult.w());
  aMatrix.SetValue(3, 3, 2.0f);
  aResult = Tavrix_VisualizationTool::Transform(gp_Pnt(1.5, -2.0, 3.25), aMatrix);
  EXPECT_EQ(0.75f, aResult.x());
  EXPECT_EQ(-1.0f, aResult.y());
  EXPECT_EQ(1.625f, aResult.z());
}
