// Linear and thickness dimensions built as shapes: the types each
// constructor takes, the lazy layout, the compound of label and lines, the
// same points as in the view, and text positions.
#include "Tavrix_TestShapes.h"
#include "Tavrix_TestXbf.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <Standard_ConstructionError.hxx>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_LinearDimension.h>
#include <Tavrix_LinearDimensionGen.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_ThicknessDimensionGen.h>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
  //! A glyph font every machine of the tests has.
  template <class Gen>
  quorvane::handle<Gen> withFont(const quorvane::handle<Gen>& theObject)
  {
    theObject->Settings()->SetFont("DejaVu Sans");
    quorvane::handle<Tavrix_DimensionLabel>::DownCast(theObject->Label())->myValue = 5.0;
    return theObject;
  }

  TopoDS_Face squareFace(double theZ)
  {
    return Tavrix_TestShapes::PlaneFace(gp_Pln(gp_Pnt(0, 0, theZ), gp::DZ()), 0.0, 4.0, 0.0, 4.0);
  }

  quorvane::handle<Tavrix_LinearSegments> linesOf(const Tavrix_PrsBase& theObject)
  {
    return quorvane::handle<Tavrix_LinearSegments>::DownCast(theObject.Segments());
  }

  std::vector<TopoDS_Shape> childrenOf(const TopoDS_Shape& theShape)
  {
    std::vector<TopoDS_Shape> aChildren;
    for (TopoDS_Iterator anIter(theShape); anIter.More(); anIter.Next())
      aChildren.push_back(anIter.Value());
    return aChildren;
  }

  std::string thrownBy(const std::function<void()>& theCall)
  {
    try
    {
      theCall();
    }
    catch (const Standard_ConstructionError& theError)
    {
      return theError.GetMessageString();
    }
    return std::string();
  }
}

TEST(Tavrix_LinearDimensionGen, TypesEachConstructorTakes)
{
  const std::string aLength = "Type of length dimension can be only linear of square.";
  const std::string aCircle =
    "Linear dimension for radius and diameter can be only of (sphere) diameter or (sphere) radius type.";
  const TopoDS_Shape anEdge = BRepBuilderAPI_MakeEdge(gp::Origin(), gp_Pnt(3, 0, 0)).Edge();
  struct Row
  {
    const char* Name;
    std::function<void()> Call;
    std::string Thrown;
  };
  const Row aRows[] = {
    {"type: angle", [] { quorvane::handle<Tavrix_LinearDimensionGen> aMade = new Tavrix_LinearDimensionGen("d", Tavrix_TOD_Angle); }, aLength},
    {"type: none", [] { quorvane::handle<Tavrix_LinearDimensionGen> aMade = new Tavrix_LinearDimensionGen("d", Tavrix_TOD_None); }, aLength},
    {"points: diameter", [] { quorvane::handle<Tavrix_LinearDimensionGen> aMade = new Tavrix_LinearDimensionGen("d", gp::Origin(), gp_Pnt(1, 0, 0), Tavrix_TOD_Diameter); }, ""},
    {"points and text: radius",
     [] { quorvane::handle<Tavrix_LinearDimensionGen> aMade = new Tavrix_LinearDimensionGen("d", gp::Origin(), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), Tavrix_TOD_Radius); }, aLength},
    {"circle: linear",
     [] { quorvane::handle<Tavrix_LinearDimensionGen> aMade = new Tavrix_LinearDimensionGen("d", gp_Circ(gp::XOY(), 2.0), false, gp::XOY(), false, gp::Origin(), Tavrix_TOD_Linear); },
     aCircle},
    {"circle: diameter",
     [] { quorvane::handle<Tavrix_LinearDimensionGen> aMade = new Tavrix_LinearDimensionGen("d", gp_Circ(gp::XOY(), 2.0), false, gp::XOY(), false, gp::Origin(), Tavrix_TOD_Diameter); },
     ""},
    // The shape forms take every type, where the view refuses an angle.
    {"edge: angle", [&] { quorvane::handle<Tavrix_LinearDimensionGen> aMade = new Tavrix_LinearDimensionGen("d", anEdge, Tavrix_TOD_Angle); }, ""},
    {"two shapes: angle", [&] { quorvane::handle<Tavrix_LinearDimensionGen> aMade = new Tavrix_LinearDimensionGen("d", anEdge, squareFace(1.0), Tavrix_TOD_Angle); }, ""},
    {"view, edge: angle", [&] { quorvane::handle<Tavrix_LinearDimension> aMade = new Tavrix_LinearDimension("d", anEdge, Tavrix_TOD_Angle); }, aLength},
  };
  for (const Row& aRow : aRows)
    EXPECT_EQ(aRow.Thrown, thrownBy(aRow.Call)) << aRow.Name;
}

TEST(Tavrix_LinearDimensionGen, CompoundOfLabelAndLines)
{
  // Between two parallel faces, as in the view.
  quorvane::handle<Tavrix_LinearDimensionGen> aGen =
    withFont(quorvane::handle<Tavrix_LinearDimensionGen>(
      new Tavrix_LinearDimensionGen("g", squareFace(0.0), squareFace(5.0), Tavrix_TOD_Linear)));
  quorvane::handle<Tavrix_LinearDimension> aView =
    new Tavrix_LinearDimension("v", squareFace(0.0), squareFace(5.0), Tavrix_TOD_Linear);
  EXPECT_TRUE(linesOf(*aGen)->IsShapeMode());
  EXPECT_TRUE(aGen->Label()->IsShapeMode());
  EXPECT_LT(linesOf(*aGen)->FirstPoint().Distance(linesOf(*aView)->FirstPoint()), 1e-12);
  EXPECT_LT(linesOf(*aGen)->SecondPoint().Distance(linesOf(*aView)->SecondPoint()), 1e-12);
  EXPECT_NEAR(5.0, linesOf(*aGen)->FirstPoint().Distance(linesOf(*aGen)->SecondPoint()), 1e-9);

  const TopoDS_Shape aShape = aGen->BuildShape();
  ASSERT_FALSE(aShape.IsNull());
  EXPECT_EQ(TopAbs_COMPOUND, aShape.ShapeType());
  std::vector<TopoDS_Shape> aChildren;
  for (TopoDS_Iterator anIter(aShape); anIter.More(); anIter.Next())
    aChildren.push_back(anIter.Value());
  ASSERT_EQ(2u, aChildren.size());
  // First the label's glyph faces, then the lines' edges.
  EXPECT_TRUE(TopExp_Explorer(aChildren[0], TopAbs_FACE).More());
  EXPECT_TRUE(TopExp_Explorer(aChildren[1], TopAbs_EDGE).More());
  EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
  Tavrix_TestXbf::ExpectSameAfterRoundTrip(aShape);
  // The text position is the label origin the lines placed.
  EXPECT_TRUE(aGen->TextPosition().IsEqual(aGen->Settings()->myPlane.Location(), 1e-12));

  // A label without type builds nothing.
  quorvane::handle<Tavrix_DimensionLabel>::DownCast(aGen->Label())->myTypeOfDimension = Tavrix_TOD_None;
  EXPECT_TRUE(aGen->BuildShape().IsNull());
}

TEST(Tavrix_LinearDimensionGen, LazyLayoutAndTextPositions)
{
  quorvane::handle<Tavrix_LinearDimensionGen> aGen = withFont(quorvane::handle<Tavrix_LinearDimensionGen>(
    new Tavrix_LinearDimensionGen("g", gp::Origin(), gp_Pnt(10, 0, 0), Tavrix_TOD_Linear)));
  ASSERT_TRUE(aGen->IsValid());
  // No change, whatever the resolution: no new layout.
  aGen->Settings()->myHorizontalTextPlacement = 7;
  aGen->Settings()->myComputedResolution = 300;
  ASSERT_TRUE(aGen->IsValid());
  EXPECT_EQ(7, aGen->Settings()->myHorizontalTextPlacement);
  aGen->SetFirstPoint(gp_Pnt(1, 0, 0));
  ASSERT_TRUE(aGen->IsValid());
  EXPECT_NE(7, aGen->Settings()->myHorizontalTextPlacement);

  // Projected onto the plane through the first point when asked.
  aGen->SetTextPosition(gp_Pnt(5, 4, 3), true);
  EXPECT_TRUE(aGen->TextPosition().IsEqual(gp_Pnt(5, 4, 0), 1e-12));
  aGen->SetTextPosition(gp_Pnt(5, 4, 3), false);
  EXPECT_TRUE(aGen->TextPosition().IsEqual(gp_Pnt(5, 4, 3), 1e-12));

  // A thickness puts its text on the dimension line.
  quorvane::handle<Tavrix_ThicknessDimensionGen> aThickness =
    new Tavrix_ThicknessDimensionGen("t", gp::Origin(), gp_Pnt(4, 0, 0));
  EXPECT_EQ(Tavrix_TOD_Thickness, aThickness->TypeOfDimension());
  EXPECT_TRUE(linesOf(*aThickness)->IsTextOnAttachmentLine());
  aThickness->SetTextPosition(gp_Pnt(2, 3, 0), false);
  EXPECT_TRUE(aThickness->TextPosition().IsEqual(gp_Pnt(2, 0, 0), 1e-12));

  // From a point to a shape: the distance between a vertex there and the shape.
  quorvane::handle<Tavrix_LinearDimensionGen> aFromPoint =
    new Tavrix_LinearDimensionGen("p", gp_Pnt(1, 1, 5), squareFace(0.0), Tavrix_TOD_Linear);
  EXPECT_LT(linesOf(*aFromPoint)->FirstPoint().Distance(gp_Pnt(1, 1, 5)), 1e-9);
  EXPECT_LT(linesOf(*aFromPoint)->SecondPoint().Distance(gp_Pnt(1, 1, 0)), 1e-9);
}

TEST(Tavrix_LinearDimensionGen, ShapeLinesLieOnTheDrawnLines)
{
  // The view's dimension with the twin's look: glyph text of the same font
  // and height, arrows as long, zoomable.
  quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
  aShared->SetTypeOfText(Tavrix_TOTX_BRep);
  aShared->SetFont("DejaVu Sans");
  aShared->SetFontHeight(10.0);
  aShared->Drawer()->ArrowAspect()->SetLength(2.0);
  aShared->Drawer()->ArrowAspect()->SetAngle(0.17453292519943295);
  struct Row
  {
    const char* Name;
    gp_Pnt First, Second;
    double Flyout;
  };
  const Row aRows[] = {{"along X", gp::Origin(), gp_Pnt(40, 0, 0), 10.0},
                       {"slanted", gp_Pnt(1, 2, 0), gp_Pnt(31, 22, 0), -6.0},
                       {"short: arrows outside", gp::Origin(), gp_Pnt(3, 0, 0), 8.0}};
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    quorvane::handle<Tavrix_LinearDimension> aView =
      new Tavrix_LinearDimension("v", aRow.First, aRow.Second, Tavrix_TOD_Linear);
    aView->SetParameters(aShared);
    aView->SetZoomable(true);
    quorvane::handle<Tavrix_LinearDimensionGen> aGen =
      withFont(quorvane::handle<Tavrix_LinearDimensionGen>(
        new Tavrix_LinearDimensionGen("g", aRow.First, aRow.Second, Tavrix_TOD_Linear)));
    quorvane::handle<Tavrix_DimensionLabel>::DownCast(aView->Label())->myValue = 5.0;
    for (const Tavrix_PrsBase* anObject : {static_cast<Tavrix_PrsBase*>(aView.get()), static_cast<Tavrix_PrsBase*>(aGen.get())})
    {
      anObject->Settings()->myFlyout = aRow.Flyout;
      anObject->Settings()->myIsChanged = true;
    }
    ASSERT_TRUE(aView->IsValid());
    ASSERT_TRUE(aGen->IsValid());
    // Both lay out the same lines from the same points.
    gp_Pnt aViewFirst, aViewSecond, aGenFirst, aGenSecond;
    aView->ArrowPoints(aViewFirst, aViewSecond);
    aGen->ArrowPoints(aGenFirst, aGenSecond);
    EXPECT_LT(aViewFirst.Distance(aGenFirst), 1e-6);
    EXPECT_LT(aViewSecond.Distance(aGenSecond), 1e-6);
    const TopoDS_Shape aShape = aGen->BuildShape();
    ASSERT_FALSE(aShape.IsNull());
    // Every edge of the twin's lines longer than an arrowhead's side lies,
    // both ends, on the line through the view's arrow points or on one of
    // its extension lines.
    const gp_Pnt& anOrigin1 = linesOf(*aView)->FirstPoint();
    const gp_Pnt& anOrigin2 = linesOf(*aView)->SecondPoint();
    const gp_Vec anAlong(aViewFirst, aViewSecond);
    const gp_Vec anExtension(anOrigin1, aViewFirst);
    const auto anOffset = [](const gp_Pnt& theOn, const gp_Vec& theDir, const gp_Pnt& thePoint) {
      return gp_Vec(theOn, thePoint).Crossed(theDir).Magnitude() / theDir.Magnitude();
    };
    int aNbChecked = 0;
    for (TopExp_Explorer anExp(childrenOf(aShape).back(), TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      TopoDS_Vertex aStart, anEnd;
      TopExp::Vertices(TopoDS::Edge(anExp.Current()), aStart, anEnd);
      const gp_Pnt aP1 = BRep_Tool::Pnt(aStart), aP2 = BRep_Tool::Pnt(anEnd);
      if (aP1.Distance(aP2) <= 2.5)
        continue;
      const gp_Vec anEdge(aP1, aP2);
      const bool isAlong = anEdge.IsParallel(anAlong, 1e-9);
      const gp_Pnt& anOn = isAlong ? aViewFirst : (anOffset(anOrigin1, anExtension, aP1) < 1e-3 ? anOrigin1 : anOrigin2);
      const gp_Vec& aDir = isAlong ? anAlong : anExtension;
      EXPECT_LT(anOffset(anOn, aDir, aP1), 1e-6);
      EXPECT_LT(anOffset(anOn, aDir, aP2), 1e-6);
      ++aNbChecked;
    }
    EXPECT_GE(aNbChecked, 3);
  }
}
