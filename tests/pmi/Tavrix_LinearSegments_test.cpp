// Linear dimension segments: the layout of extension lines, dimension line,
// text and arrows from two points, its validation messages and its shapes.
#include "Tavrix_TestXbf.h"
#include "../ImportExport/ImportExportTestTools.h"
#include "Tavrix_TestLabel.h"

#include <BRepCheck_Analyzer.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Tavrix_LinearSegments.h>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <limits>

#include <gtest/gtest.h>

namespace
{
  struct Dimension
  {
    quorvane::handle<Tavrix_PrsBaseParameters> Settings = new Tavrix_PrsBaseParameters(false);
    quorvane::handle<FixedLabel> Label;
    quorvane::handle<Tavrix_LinearSegments> Segments;

    explicit Dimension(double theLabelWidth = 8.0, bool theIsShapeMode = false)
    {
      Label = new FixedLabel(Settings, theIsShapeMode, theLabelWidth, 4.0);
      Label->myIsAccepting = true;
      Segments = new Tavrix_LinearSegments(Settings, Label, theIsShapeMode);
      Segments->Init(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp::XOY());
    }

    void SetTextPosition(const gp_Pnt& thePosition)
    {
      Settings->myPlane.SetLocation(thePosition);
      Settings->myIsTextPositionSet = true;
    }

    gp_Pnt Anchor()
    {
      gp_Ax2 anAxes;
      Segments->PlaceText(anAxes);
      return anAxes.Location();
    }
  };

  int count(const TopoDS_Shape& theShape, TopAbs_ShapeEnum theKind)
  {
    int aCount = 0;
    for (TopExp_Explorer anExp(theShape, theKind); anExp.More(); anExp.Next())
      ++aCount;
    return aCount;
  }
}

TEST(Tavrix_LinearSegments, CentredTextBetweenInsideArrows)
{
  Dimension aDim(8.0);
  aDim.Segments->RecalculateParams();
  EXPECT_TRUE(aDim.Segments->IsValid());
  EXPECT_TRUE(aDim.Segments->ExtensionDirection().IsEqual(gp::DY(), 1e-12));
  EXPECT_NEAR(0.0, aDim.Segments->Flyout(), 1e-12);
  EXPECT_EQ(1, aDim.Segments->HorizontalTextPlacement());
  EXPECT_FALSE(aDim.Segments->IsArrowsOutside());
  EXPECT_EQ(1, aDim.Settings->myHorizontalTextAlignment);
  gp_Ax2 anAxes;
  aDim.Segments->PlaceText(anAxes);
  EXPECT_TRUE(anAxes.Location().IsEqual(gp_Pnt(5, 0, 0), 1e-12));
  EXPECT_TRUE(anAxes.Direction().IsEqual(gp::DZ(), 1e-12));
  EXPECT_TRUE(anAxes.XDirection().IsEqual(gp::DX(), 1e-12));
  gp_Pnt aFirst, aSecond;
  aDim.Segments->ArrowPoints(aFirst, aSecond);
  EXPECT_TRUE(aFirst.IsEqual(gp_Pnt(0, 0, 0), 1e-12));
  EXPECT_TRUE(aSecond.IsEqual(gp_Pnt(10, 0, 0), 1e-12));
}

TEST(Tavrix_LinearSegments, WideTextGoesBeyondTheSecondEnd)
{
  // A label 12 wide does not fit 10: text beyond the second end, arrows outside.
  struct Row
  {
    const char* Name;
    bool HasPersistence;
    double ExpectedOffset;
  };
  const Row aRows[] = {{"zoom persistent", true, 2.0}, {"zoomable", false, 2.0 + 1.0}};
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    Dimension aDim(12.0);
    if (aRow.HasPersistence)
      aDim.Settings->myTransformPers = new Graphic3d_TransformPers(Graphic3d_TMF_ZoomPers, gp::Origin());
    aDim.Segments->RecalculateParams();
    EXPECT_EQ(2, aDim.Segments->HorizontalTextPlacement());
    EXPECT_TRUE(aDim.Segments->IsArrowsOutside());
    EXPECT_NEAR(aRow.ExpectedOffset, aDim.Segments->TextOffset(), 1e-12);
    EXPECT_NEAR(10.0 + aRow.ExpectedOffset, aDim.Segments->ComputedTextOffset(), 1e-12);
    EXPECT_TRUE(aDim.Anchor().IsEqual(gp_Pnt(10.0 + aRow.ExpectedOffset, 0, 0), 1e-12));
    EXPECT_EQ(0, aDim.Settings->myHorizontalTextAlignment);
    EXPECT_TRUE(aDim.Segments->IsValid());
  }
}

TEST(Tavrix_LinearSegments, UserTextPositions)
{
  struct Row
  {
    gp_Pnt Text;
    gp_Dir Extension;
    double Flyout;
    int Placement;
    gp_Pnt Anchor;
  };
  const Row aRows[] = {
    {gp_Pnt(5, 4, 0), gp::DY(), 4.0, 1, gp_Pnt(5, 4, 0)},
    {gp_Pnt(5, -4, 0), -gp::DY(), 4.0, 1, gp_Pnt(5, -4, 0)},
    {gp_Pnt(14, 3, 0), gp::DY(), 3.0, 2, gp_Pnt(14, 3, 0)},
    {gp_Pnt(-6, 2, 0), gp::DY(), 2.0, 0, gp_Pnt(-6, 2, 0)},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(testing::Message() << aRow.Text.X() << " " << aRow.Text.Y());
    Dimension aDim(1.0);
    aDim.SetTextPosition(aRow.Text);
    aDim.Segments->RecalculateParams();
    EXPECT_TRUE(aDim.Segments->ExtensionDirection().IsEqual(aRow.Extension, 1e-12));
    EXPECT_NEAR(aRow.Flyout, aDim.Segments->Flyout(), 1e-12);
    EXPECT_EQ(aRow.Placement, aDim.Segments->HorizontalTextPlacement());
    EXPECT_TRUE(aDim.Anchor().IsEqual(aRow.Anchor, 1e-9)) << aDim.Anchor().X() << " " << aDim.Anchor().Y();
    gp_Pnt aFirst, aSecond;
    aDim.Segments->ArrowPoints(aFirst, aSecond);
    EXPECT_NEAR(aRow.Anchor.Y(), aFirst.Y(), 1e-12);
    EXPECT_NEAR(aRow.Anchor.Y(), aSecond.Y(), 1e-12);
    EXPECT_TRUE(aDim.Segments->IsValid());
  }
  // Past the second end: the offset is the distance beyond it across E.
  Dimension aBeyond(1.0);
  aBeyond.SetTextPosition(gp_Pnt(14, 3, 0));
  aBeyond.Segments->RecalculateParams();
  EXPECT_NEAR(4.0, aBeyond.Segments->TextOffset(), 1e-12);
  EXPECT_NEAR(14.0, aBeyond.Segments->ComputedTextOffset(), 1e-12);
}

TEST(Tavrix_LinearSegments, ExtensionAlignmentLevelsTheLines)
{
  Dimension aDim(1.0);
  aDim.Segments->Init(gp_Pnt(0, 0, 0), gp_Pnt(10, 2, 0), gp::XOY());
  aDim.Settings->myIsExtensionAligned = true;
  aDim.Settings->myExtensionAlignment = gp_XYZ(0, 1, 0);
  aDim.Segments->RecalculateParams();
  ASSERT_TRUE(aDim.Segments->IsValid());
  EXPECT_TRUE(aDim.Segments->ExtensionDirection().IsEqual(gp::DY(), 1e-12));
  EXPECT_TRUE(aDim.Segments->TextDirection().IsEqual(gp::DX(), 1e-12));
  gp_Pnt aFirst, aSecond;
  aDim.Segments->ArrowPoints(aFirst, aSecond);
  EXPECT_NEAR(aFirst.Y(), aSecond.Y(), 1e-9); // both at the level of the higher point
  EXPECT_GE(aFirst.Y(), 2.0 - 1e-9);

  // A text far below, in a huge coordinate: one jump, no long walk.
  Dimension aFar(1.0);
  aFar.Segments->Init(gp_Pnt(0, 0, 0), gp_Pnt(10, 2, 0), gp::XOY());
  aFar.Settings->myIsExtensionAligned = true;
  aFar.Settings->myExtensionAlignment = gp_XYZ(0, 1, 0);
  aFar.SetTextPosition(gp_Pnt(5, -1e12, 0));
  aFar.Segments->RecalculateParams();
  aFar.Segments->ArrowPoints(aFirst, aSecond);
  EXPECT_NEAR(aFirst.Y(), aSecond.Y(), 1e-3);
}

TEST(Tavrix_LinearSegments, InvalidInputsAreReported)
{
  struct Row
  {
    const char* Name;
    gp_Pnt First, Second;
    bool IsAligned;
    const char* Text;
    Message_Gravity Gravity;
  };
  const double aNaN = std::nan("");
  const double anInf = std::numeric_limits<double>::infinity();
  const Row aRows[] = {
    {"off the plane", gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 5), false,
     "PMI calculate linear dimension : attachment points are not on the plane.", Message_Info},
    {"coincident", gp_Pnt(1, 1, 0), gp_Pnt(1, 1 + 1e-9, 0), false,
     "PMI calculate linear dimension : attachment points are invalid.", Message_Info},
    {"not a number", gp_Pnt(aNaN, 0, 0), gp_Pnt(10, 0, 0), false,
     "PMI calculate linear dimension : attachment points are invalid.", Message_Info},
    {"infinite", gp_Pnt(0, 0, 0), gp_Pnt(anInf, 0, 0), false,
     "PMI calculate linear dimension : attachment points are invalid.", Message_Info},
    {"alignment along the points", gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), true,
     "PMI validate linear dimension : extension alignment is invalid.", Message_Fail},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    Dimension aDim;
    aDim.Segments->Init(aRow.First, aRow.Second, gp::XOY());
    aDim.Settings->myIsExtensionAligned = aRow.IsAligned;
    aDim.Settings->myExtensionAlignment = gp_XYZ(1, 0, 0);
    IETest::MessageRecorder aRecorder;
    aDim.Segments->RecalculateParams();
    ASSERT_EQ(1u, aRecorder.Texts().size());
    EXPECT_EQ(aRow.Text, aRecorder.Texts()[0]);
    EXPECT_EQ(aRow.Gravity, aRecorder.Gravities()[0]);
    // Nothing laid out: invalid, no shape.
    EXPECT_FALSE(aDim.Segments->IsValid());
    EXPECT_TRUE(aDim.Segments->BuildShape(quorvane::handle<AIS_InteractiveObject>()).IsNull());
  }
}

TEST(Tavrix_LinearSegments, ThicknessHasNoDimensionLine)
{
  Dimension aDim(3.0, true);
  aDim.Segments->SetTextOnAttachmentLine(true);
  aDim.Segments->SetDimensionLineDrawn(false);
  aDim.Settings->myArrowLength = 1.0;
  aDim.Segments->RecalculateParams();
  // The alignment starts at 0 without dimension line; text beyond the first end then ends at its anchor.
  EXPECT_TRUE(aDim.Segments->IsArrowsOutside());
  EXPECT_EQ(0, aDim.Segments->HorizontalTextPlacement());
  EXPECT_EQ(2, aDim.Settings->myHorizontalTextAlignment);
  const TopoDS_Shape aShape = aDim.Segments->BuildShape(quorvane::handle<AIS_InteractiveObject>());
  ASSERT_FALSE(aShape.IsNull());
  EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
  Tavrix_TestXbf::ExpectSameAfterRoundTrip(aShape);
  // No edge runs between the two arrow points: the tails point outwards.
  int anEdges = 0;
  for (TopExp_Explorer anExp(aShape, TopAbs_EDGE, TopAbs_WIRE); anExp.More(); anExp.Next(), ++anEdges)
  {
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices(TopoDS::Edge(anExp.Current()), aV1, aV2);
    const double aLow = std::min(BRep_Tool::Pnt(aV1).X(), BRep_Tool::Pnt(aV2).X());
    const double aHigh = std::max(BRep_Tool::Pnt(aV1).X(), BRep_Tool::Pnt(aV2).X());
    EXPECT_FALSE(aLow < 5.0 && aHigh > 5.0) << aLow << " " << aHigh;
  }
  EXPECT_EQ(2, anEdges); // the second arrow's tail and the continuation carrying the first arrow
}

TEST(Tavrix_LinearSegments, ShapeOfACentredDimension)
{
  Dimension aDim(4.0, true);
  aDim.Settings->myArrowLength = 1.0;
  aDim.Settings->myFlyout = 3.0;
  aDim.Settings->myIsFlyoutFixed = true;
  aDim.Segments->RecalculateParams();
  ASSERT_TRUE(aDim.Segments->IsValid());
  EXPECT_NEAR(3.0, aDim.Segments->Flyout(), 1e-12);
  const TopoDS_Shape aShape = aDim.Segments->BuildShape(quorvane::handle<AIS_InteractiveObject>());
  ASSERT_FALSE(aShape.IsNull());
  EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
  Tavrix_TestXbf::ExpectSameAfterRoundTrip(aShape);
  // Two extension lines, the dimension line in two halves around the text,
  // two arrowheads of three edges each.
  EXPECT_EQ(2, count(aShape, TopAbs_WIRE));
  EXPECT_EQ(4 + 6, count(aShape, TopAbs_EDGE));
}
