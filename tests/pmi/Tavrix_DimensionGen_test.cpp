// Angular and radial dimensions built as shapes: the types refused, the
// lazy layout, shared glyph builders, shapes without circle, the compounds
// of label and lines, and their lines on those of the same dimension in the view.
#include "../ImportExport/ImportExportTestTools.h"
#include "Tavrix_TestXbf.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Tool.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Graphic3d_Structure.hxx>
#include <Graphic3d_StructureManager.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Tavrix_AngularDimension.h>
#include <Tavrix_AngularSegments.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_RadialDimension.h>
#include <Tavrix_SingleSegments.h>
#include <TopExp.hxx>
#include <TopoDS.hxx>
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

namespace
{
  //! Shared settings giving the view the twins' look: glyph text of the
  //! same font and height, arrows 2 long and 10 degrees wide.
  quorvane::handle<Tavrix_Parameters> twinLook()
  {
    quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
    aShared->SetTypeOfText(Tavrix_TOTX_BRep);
    aShared->SetFont("DejaVu Sans");
    aShared->SetFontHeight(10.0);
    aShared->Drawer()->ArrowAspect()->SetLength(2.0);
    aShared->Drawer()->ArrowAspect()->SetAngle(10.0 * M_PI / 180.0);
    return aShared;
  }

  //! Distance of thePoint from the line through theOn along theDir.
  double offset(const gp_Pnt& theOn, const gp_Vec& theDir, const gp_Pnt& thePoint)
  {
    return gp_Vec(theOn, thePoint).Crossed(theDir).Magnitude() / theDir.Magnitude();
  }

  //! The straight edges of theShape longer than an arrowhead's side, as their two ends.
  std::vector<std::pair<gp_Pnt, gp_Pnt>> longLines(const TopoDS_Shape& theShape)
  {
    std::vector<std::pair<gp_Pnt, gp_Pnt>> aLines;
    for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
      if (BRepAdaptor_Curve(anEdge).GetType() != GeomAbs_Line)
        continue;
      TopoDS_Vertex aStart, anEnd;
      TopExp::Vertices(anEdge, aStart, anEnd);
      const gp_Pnt aP1 = BRep_Tool::Pnt(aStart), aP2 = BRep_Tool::Pnt(anEnd);
      if (aP1.Distance(aP2) > 2.5)
        aLines.emplace_back(aP1, aP2);
    }
    return aLines;
  }

  void computeView(const quorvane::handle<Tavrix_Presentation>& theView)
  {
    static const quorvane::handle<Graphic3d_StructureManager> THE_MANAGER =
      new Graphic3d_StructureManager(new Graphic3d_NullDriver());
    theView->Compute(nullptr, new Graphic3d_Structure(THE_MANAGER), 0);
  }
}

TEST(Tavrix_DimensionGen, RadialTwinLinesLieOnTheViewsLeader)
{
  const quorvane::handle<Tavrix_Parameters> aShared = twinLook();
  struct Row
  {
    const char* Name;
    TopoDS_Shape Shape;
    Tavrix_TypeOfDimension Type;
  };
  const Row aRows[] = {
    {"radius of a circle", BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 30.0)).Edge(), Tavrix_TOD_Radius},
    {"diameter of a slanted circle", BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(5, 5, 5), gp_Dir(1, 0, 1)), 12.0)).Edge(),
     Tavrix_TOD_Diameter},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    quorvane::handle<Tavrix_RadialDimension> aView = new Tavrix_RadialDimension("v", aRow.Shape, gp::XOY(), aRow.Type);
    aView->SetParameters(aShared);
    aView->SetZoomable(true);
    quorvane::handle<Tavrix_RadialDimensionGen> aGen =
      new Tavrix_RadialDimensionGen("g", aRow.Shape, gp::XOY(), aRow.Type, dejaVu());
    for (const Tavrix_PrsBase* anObject : {static_cast<Tavrix_PrsBase*>(aView.get()), static_cast<Tavrix_PrsBase*>(aGen.get())})
      setValue(*anObject, 30.0);
    ASSERT_TRUE(aView->IsValid());
    ASSERT_TRUE(aGen->IsValid());
    computeView(aView);
    const TopoDS_Shape aShape = aGen->BuildShape();
    ASSERT_FALSE(aShape.IsNull());

    // The view's leader: from the point on the circle to the label's nearest
    // point, then the reference segment from there.
    const quorvane::handle<Tavrix_SingleSegments> aLeader = quorvane::handle<Tavrix_SingleSegments>::DownCast(aView->Segments());
    const quorvane::handle<Tavrix_SingleSegments> aTwinLeader = quorvane::handle<Tavrix_SingleSegments>::DownCast(aGen->Segments());
    ASSERT_FALSE(aLeader.IsNull());
    ASSERT_FALSE(aTwinLeader.IsNull());
    EXPECT_LT(aLeader->AttachmentPoint().Distance(aTwinLeader->AttachmentPoint()), 1e-6);
    gp_Pnt aLabelPoint;
    ASSERT_TRUE(Tavrix_SingleSegments::NearestLabelPoint(aLeader->LabelAttachmentPoints(), aLeader->AttachmentPoint(), aLabelPoint));
    const gp_Vec aLeaderDir(aLeader->AttachmentPoint(), aLabelPoint);
    const gp_Vec aReferenceDir(Tavrix_SingleSegments::ReferenceDirection(*aLeader->LabelAttachmentPoints(), aLabelPoint));
    // The compound: the label first, then the leader with its arrow.
    ASSERT_EQ(2, nbChildren(aShape));
    TopoDS_Iterator aChild(aShape);
    aChild.Next();
    int aNbOnLeader = 0;
    for (const std::pair<gp_Pnt, gp_Pnt>& aLine : longLines(aChild.Value()))
    {
      const bool isOnLeader = offset(aLabelPoint, aLeaderDir, aLine.first) < 1e-6 && offset(aLabelPoint, aLeaderDir, aLine.second) < 1e-6;
      const bool isOnReference =
        offset(aLabelPoint, aReferenceDir, aLine.first) < 1e-6 && offset(aLabelPoint, aReferenceDir, aLine.second) < 1e-6;
      EXPECT_TRUE(isOnLeader || isOnReference) << aLine.first.X() << " " << aLine.first.Y() << " " << aLine.first.Z();
      aNbOnLeader += isOnLeader ? 1 : 0;
    }
    EXPECT_GE(aNbOnLeader, 1);
  }
}

TEST(Tavrix_DimensionGen, AngularTwinLinesLieOnTheViewsExtensionLines)
{
  const quorvane::handle<Tavrix_Parameters> aShared = twinLook();
  // Points far from the vertex along their directions: the extension lines
  // run from the points out to the arc.
  quorvane::handle<Tavrix_AngularDimension> aView =
    new Tavrix_AngularDimension("v", gp::Origin(), gp_Pnt(10, 0, 0), gp_Pnt(0, 10, 0));
  aView->SetParameters(aShared);
  aView->SetZoomable(true);
  quorvane::handle<Tavrix_AngularDimensionGen> aGen =
    new Tavrix_AngularDimensionGen("g", gp::Origin(), gp_Pnt(10, 0, 0), gp_Pnt(0, 10, 0));
  aGen->Settings()->SetFont("DejaVu Sans");
  for (const Tavrix_PrsBase* anObject : {static_cast<Tavrix_PrsBase*>(aView.get()), static_cast<Tavrix_PrsBase*>(aGen.get())})
  {
    setValue(*anObject, 90.0);
    anObject->Settings()->myFlyout = 40.0;
    anObject->Settings()->myIsChanged = true;
  }
  ASSERT_TRUE(aView->IsValid());
  ASSERT_TRUE(aGen->IsValid());
  computeView(aView);
  const quorvane::handle<Tavrix_AngularSegments> aViewLines = quorvane::handle<Tavrix_AngularSegments>::DownCast(aView->Segments());
  const quorvane::handle<Tavrix_AngularSegments> aGenLines = quorvane::handle<Tavrix_AngularSegments>::DownCast(aGen->Segments());
  ASSERT_FALSE(aViewLines.IsNull());
  ASSERT_FALSE(aGenLines.IsNull());
  // The same arc ends, arrow points and centre.
  EXPECT_LT(aViewLines->Center().Distance(aGenLines->Center()), 1e-6);
  EXPECT_LT(aViewLines->FirstArrowPoint().Distance(aGenLines->FirstArrowPoint()), 1e-6);
  EXPECT_LT(aViewLines->SecondArrowPoint().Distance(aGenLines->SecondArrowPoint()), 1e-6);
  const TopoDS_Shape aShape = aGen->BuildShape();
  ASSERT_FALSE(aShape.IsNull());
  // The compound: the label, then the lines. Every straight edge of the
  // lines is a piece of what the view draws: a side's extension line from
  // the centre, a chord of the arc (its ends on the view's arc), or an arrow's
  // line along the arc's tangent at its point when the arrows are outside.
  ASSERT_EQ(2, nbChildren(aShape));
  TopoDS_Iterator aChild(aShape);
  aChild.Next();
  const gp_Pnt& aCentre = aViewLines->Center();
  const double aRadius = aCentre.Distance(aViewLines->FirstArrowPoint());
  const auto isOn = [](const std::pair<gp_Pnt, gp_Pnt>& theLine, const gp_Pnt& theOn, const gp_Vec& theDir) {
    return offset(theOn, theDir, theLine.first) < 1e-6 && offset(theOn, theDir, theLine.second) < 1e-6;
  };
  int aNbOnSides = 0, aNbChords = 0;
  for (const std::pair<gp_Pnt, gp_Pnt>& aLine : longLines(aChild.Value()))
  {
    const bool isSide = isOn(aLine, aCentre, gp_Vec(aViewLines->FirstDir())) || isOn(aLine, aCentre, gp_Vec(aViewLines->SecondDir()));
    const bool isChord = std::abs(aCentre.Distance(aLine.first) - aRadius) < 1e-6
                      && std::abs(aCentre.Distance(aLine.second) - aRadius) < 1e-6;
    const bool isTangent = isOn(aLine, aViewLines->FirstArrowPoint(), gp_Vec(aViewLines->FirstArcTangent()))
                        || isOn(aLine, aViewLines->SecondArrowPoint(), gp_Vec(aViewLines->SecondArcTangent()));
    EXPECT_TRUE(isSide || isChord || isTangent)
      << aLine.first.X() << " " << aLine.first.Y() << " / " << aLine.second.X() << " " << aLine.second.Y();
    aNbOnSides += isSide ? 1 : 0;
    aNbChords += isChord ? 1 : 0;
  }
  EXPECT_GE(aNbOnSides, 2);
  EXPECT_GE(aNbChords, 8);
}
