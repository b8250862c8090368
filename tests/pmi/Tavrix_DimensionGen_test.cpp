// Angular and radial dimensions built as shapes: the types refused, the
// lazy layout, shared glyph builders, shapes without circle, and the
// compounds of label and lines.
#include "../ImportExport/ImportExportTestTools.h"
#include "Tavrix_TestXbf.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Standard_ConstructionError.hxx>
#include <Tavrix_AngularDimensionGen.h>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_RadialDimensionGen.h>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

namespace
{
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

  //! A glyph builder of a font every machine of the tests has.
  quorvane::handle<Tavrix_BRepTextManagerGen> dejaVu()
  {
    return new Tavrix_BRepTextManagerGen("DejaVu Sans", Font_FontAspect_Regular, 10.0, 72);
  }

  int nbChildren(const TopoDS_Shape& theShape)
  {
    int aCount = 0;
    for (TopoDS_Iterator anIter(theShape); anIter.More(); anIter.Next())
      ++aCount;
    return aCount;
  }

  void setValue(const Tavrix_PrsBase& theObject, double theValue)
  {
    quorvane::handle<Tavrix_DimensionLabel>::DownCast(theObject.Label())->myValue = theValue;
  }
}

TEST(Tavrix_DimensionGen, RadialTypesAndBuilders)
{
  const std::string aRefused = "Type of radial dimension can not be linear or angle.";
  const TopoDS_Shape aCircle = BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 3.0)).Edge();
  const quorvane::handle<Tavrix_BRepTextManagerGen> aNone;
  struct Row
  {
    const char* Name;
    std::function<void()> Call;
    bool IsRefused;
  };
  const Row aRows[] = {
    {"type: square", [&] { quorvane::handle<Tavrix_RadialDimensionGen> aMade = new Tavrix_RadialDimensionGen("r", Tavrix_TOD_Square, aNone); }, true},
    {"type: linear", [&] { quorvane::handle<Tavrix_RadialDimensionGen> aMade = new Tavrix_RadialDimensionGen("r", Tavrix_TOD_Linear, aNone); }, true},
    {"type: radius", [&] { quorvane::handle<Tavrix_RadialDimensionGen> aMade = new Tavrix_RadialDimensionGen("r", Tavrix_TOD_Radius, aNone); }, false},
    {"point: square", [&] { quorvane::handle<Tavrix_RadialDimensionGen> aMade = new Tavrix_RadialDimensionGen("r", gp::Origin(), gp::XOY(), Tavrix_TOD_Square, aNone); }, false},
    {"point: angle", [&] { quorvane::handle<Tavrix_RadialDimensionGen> aMade = new Tavrix_RadialDimensionGen("r", gp::Origin(), gp::XOY(), Tavrix_TOD_Angle, aNone); }, true},
    {"shape: linear", [&] { quorvane::handle<Tavrix_RadialDimensionGen> aMade = new Tavrix_RadialDimensionGen("r", aCircle, gp::XOY(), Tavrix_TOD_Linear, aNone); }, true},
    {"shape: angle", [&] { quorvane::handle<Tavrix_RadialDimensionGen> aMade = new Tavrix_RadialDimensionGen("r", aCircle, gp::XOY(), Tavrix_TOD_Angle, aNone); }, true},
    {"shape: diameter", [&] { quorvane::handle<Tavrix_RadialDimensionGen> aMade = new Tavrix_RadialDimensionGen("r", aCircle, gp::XOY(), Tavrix_TOD_Diameter, aNone); }, false},
  };
  for (const Row& aRow : aRows)
    EXPECT_EQ(aRow.IsRefused ? aRefused : std::string(), thrownBy(aRow.Call)) << aRow.Name;

  // One builder given to two dimensions serves both; without one each makes its own.
  const quorvane::handle<Tavrix_BRepTextManagerGen> aShared = dejaVu();
  quorvane::handle<Tavrix_RadialDimensionGen> aFirst = new Tavrix_RadialDimensionGen("a", Tavrix_TOD_Radius, aShared);
  quorvane::handle<Tavrix_RadialDimensionGen> aSecond = new Tavrix_RadialDimensionGen("b", Tavrix_TOD_Radius, aShared);
  EXPECT_EQ(aShared, aFirst->Label()->TextManager());
  EXPECT_EQ(aShared, aSecond->Label()->TextManager());
  quorvane::handle<Tavrix_RadialDimensionGen> aThird = new Tavrix_RadialDimensionGen("c", Tavrix_TOD_Radius, aNone);
  quorvane::handle<Tavrix_RadialDimensionGen> aFourth = new Tavrix_RadialDimensionGen("d", Tavrix_TOD_Radius, aNone);
  EXPECT_FALSE(aThird->Label()->TextManager().IsNull());
  EXPECT_NE(aThird->Label()->TextManager(), aFourth->Label()->TextManager());
  // The reference segment is the font height.
  EXPECT_DOUBLE_EQ(10.0, quorvane::handle<Tavrix_SingleSegments>::DownCast(aFirst->Segments())->ReferenceSegmentLength());
}

TEST(Tavrix_DimensionGen, RadialShapes)
{
  const gp_Circ aCircle(gp_Ax2(gp_Pnt(1, 2, 0), gp::DZ()), 4.0);
  quorvane::handle<Tavrix_RadialDimensionGen> aGen =
    new Tavrix_RadialDimensionGen("r", BRepBuilderAPI_MakeEdge(aCircle).Edge(), gp::XOY(), Tavrix_TOD_Radius, dejaVu());
  setValue(*aGen, 4.0);
  ASSERT_TRUE(aGen->IsValid());
  const gp_Pnt& anEnd = quorvane::handle<Tavrix_SingleSegments>::DownCast(aGen->Segments())->AttachmentPoint();
  EXPECT_LT(aCircle.Distance(anEnd), 1e-9);
  const TopoDS_Shape aShape = aGen->BuildShape();
  ASSERT_FALSE(aShape.IsNull());
  EXPECT_EQ(2, nbChildren(aShape));
  EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
  Tavrix_TestXbf::ExpectSameAfterRoundTrip(aShape);

  // An empty label builds nothing.
  quorvane::handle<Tavrix_DimensionLabel>::DownCast(aGen->Label())->myTypeOfDimension = Tavrix_TOD_None;
  EXPECT_TRUE(aGen->BuildShape().IsNull());

  // A shape without circle: a warning, an invalid dimension, no shape.
  IETest::MessageRecorder aRecorder;
  quorvane::handle<Tavrix_RadialDimensionGen> aBox = new Tavrix_RadialDimensionGen(
    "box", BRepPrimAPI_MakeBox(1, 1, 1).Shape(), gp::XOY(), Tavrix_TOD_Radius, dejaVu());
  EXPECT_FALSE(aBox->IsValid());
  EXPECT_TRUE(aBox->BuildShape().IsNull());
  EXPECT_EQ(1, aRecorder.Count("PMI create radial dimension -> object 'box' : the shape has no circle.", Message_Warning));
}

TEST(Tavrix_DimensionGen, AngularLayoutAndShape)
{
  quorvane::handle<Tavrix_AngularDimensionGen> aGen =
    new Tavrix_AngularDimensionGen("a", gp::Origin(), gp_Pnt(10, 0, 0), gp_Pnt(0, 10, 0));
  aGen->Settings()->SetFont("DejaVu Sans");
  setValue(*aGen, 90.0);
  EXPECT_EQ(Tavrix_TOD_Angle, aGen->TypeOfDimension());
  ASSERT_TRUE(aGen->IsValid());
  // No change, whatever the resolution: no new layout.
  aGen->Settings()->myHorizontalTextPlacement = 7;
  aGen->Settings()->myComputedResolution = 300;
  ASSERT_TRUE(aGen->IsValid());
  EXPECT_EQ(7, aGen->Settings()->myHorizontalTextPlacement);
  aGen->SetSecondPoint(gp_Pnt(0, 12, 0));
  ASSERT_TRUE(aGen->IsValid());
  EXPECT_NE(7, aGen->Settings()->myHorizontalTextPlacement);

  const TopoDS_Shape aShape = aGen->BuildShape();
  ASSERT_FALSE(aShape.IsNull());
  EXPECT_EQ(2, nbChildren(aShape));
  EXPECT_TRUE(TopExp_Explorer(aShape, TopAbs_EDGE).More());
  EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());

  // Projected onto the working plane when asked.
  aGen->SetTextPosition(gp_Pnt(3, 3, 5), true);
  EXPECT_TRUE(aGen->TextPosition().IsEqual(gp_Pnt(3, 3, 0), 1e-12));

  // An edge has no cone: no points, no shape.
  quorvane::handle<Tavrix_AngularDimensionGen> aNone =
    new Tavrix_AngularDimensionGen("n", BRepBuilderAPI_MakeEdge(gp::Origin(), gp_Pnt(1, 0, 0)).Edge());
  EXPECT_TRUE(aNone->BuildShape().IsNull());
}
