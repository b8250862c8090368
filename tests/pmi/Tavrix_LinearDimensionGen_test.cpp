// Linear and thickness dimensions built as shapes: the types each
// constructor takes, the lazy layout, the compound of label and lines, the
// same points as in the view, and text positions.
#include "Tavrix_TestShapes.h"
#include "Tavrix_TestXbf.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <Standard_ConstructionError.hxx>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_LinearDimension.h>
#include <Tavrix_LinearDimensionGen.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_ThicknessDimensionGen.h>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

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
    {"type: angle", [] { new Tavrix_LinearDimensionGen("d", Tavrix_TOD_Angle); }, aLength},
    {"type: none", [] { new Tavrix_LinearDimensionGen("d", Tavrix_TOD_None); }, aLength},
    {"points: diameter", [] { new Tavrix_LinearDimensionGen("d", gp::Origin(), gp_Pnt(1, 0, 0), Tavrix_TOD_Diameter); }, ""},
    {"points and text: radius",
     [] { new Tavrix_LinearDimensionGen("d", gp::Origin(), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), Tavrix_TOD_Radius); }, aLength},
    {"circle: linear",
     [] { new Tavrix_LinearDimensionGen("d", gp_Circ(gp::XOY(), 2.0), false, gp::XOY(), false, gp::Origin(), Tavrix_TOD_Linear); },
     aCircle},
    {"circle: diameter",
     [] { new Tavrix_LinearDimensionGen("d", gp_Circ(gp::XOY(), 2.0), false, gp::XOY(), false, gp::Origin(), Tavrix_TOD_Diameter); },
     ""},
    // The shape forms take every type, where the view refuses an angle.
    {"edge: angle", [&] { new Tavrix_LinearDimensionGen("d", anEdge, Tavrix_TOD_Angle); }, ""},
    {"two shapes: angle", [&] { new Tavrix_LinearDimensionGen("d", anEdge, squareFace(1.0), Tavrix_TOD_Angle); }, ""},
    {"view, edge: angle", [&] { new Tavrix_LinearDimension("d", anEdge, Tavrix_TOD_Angle); }, aLength},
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
