// The base of the dimensions: type and validity, the text position given or
// placed by the lines, the compute road with text alignment, the colours of
// arrows and points, and circles of edges.
#include "../ImportExport/ImportExportTestTools.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <Geom_Ellipse.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Graphic3d_StructureManager.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Tavrix_Dimension.h>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_LinearSegments.h>
#include <Tavrix_Parameters.h>
#include <gp_Elips.hxx>

#include <gtest/gtest.h>

namespace
{
  //! A dimension between two points, laid out as the linear dimension does.
  class PointDimension : public Tavrix_Dimension
  {
  public:
    PointDimension(const gp_Pnt& theFirst, const gp_Pnt& theSecond)
    : Tavrix_Dimension("Points", Tavrix_TOD_Linear, true, gp::XOY())
    {
      quorvane::handle<Tavrix_DimensionLabel>::DownCast(myLabel)->myValue = theFirst.Distance(theSecond);
      quorvane::handle<Tavrix_LinearSegments> aSegments = new Tavrix_LinearSegments(mySettings, myLabel, false);
      aSegments->Init(theFirst, theSecond, gp::XOY());
      mySegments = aSegments;
    }

    using Tavrix_Dimension::updateAspects;

  protected:
    void recalculateParams() override
    {
      recalculateSegments();
      mySettings->myHorizontalTextPlacement =
        quorvane::handle<Tavrix_LinearSegments>::DownCast(mySegments)->HorizontalTextPlacement();
    }
  };

  struct Scene
  {
    quorvane::handle<Graphic3d_StructureManager> Manager = new Graphic3d_StructureManager(new Graphic3d_NullDriver());
    quorvane::handle<Graphic3d_Structure> Prs = new Graphic3d_Structure(Manager);
  };

  TopoDS_Edge ellipse(const gp_Ax2& theAxes, double theMajor, double theMinor)
  {
    return BRepBuilderAPI_MakeEdge(quorvane::handle<Geom_Curve>(new Geom_Ellipse(gp_Elips(theAxes, theMajor, theMinor))));
  }

  bool isSame(const gp_Pnt& theA, const gp_Pnt& theB) { return theA.Distance(theB) < 1e-9; }
}

TEST(Tavrix_Dimension, TypeDecidesValidityAndDrawing)
{
  quorvane::handle<PointDimension> aDim = new PointDimension(gp_Pnt(0, 0, 0), gp_Pnt(40, 0, 0));
  Scene aScene;
  EXPECT_EQ(Tavrix_TOD_Linear, aDim->TypeOfDimension());
  EXPECT_TRUE(aDim->IsValid());
  aDim->Compute(nullptr, aScene.Prs, 0);
  EXPECT_FALSE(aScene.Prs->IsEmpty());

  aDim->SetTypeOfDimension(Tavrix_TOD_None);
  EXPECT_FALSE(aDim->IsValid());
  aScene.Prs->Clear();
  aDim->Compute(nullptr, aScene.Prs, 0);
  EXPECT_TRUE(aScene.Prs->IsEmpty());

  // Any value is kept as given.
  aDim->SetTypeOfDimension(Tavrix_TypeOfDimension(12));
  EXPECT_EQ(12, int(aDim->TypeOfDimension()));
  aDim->SetTypeOfDimension(Tavrix_TOD_Diameter);
  EXPECT_TRUE(aDim->IsValid());
  aDim->Compute(nullptr, aScene.Prs, 0);
  EXPECT_FALSE(aScene.Prs->IsEmpty());
}

TEST(Tavrix_Dimension, TextPositionGivenOrPlacedByTheLines)
{
  quorvane::handle<PointDimension> aDim = new PointDimension(gp_Pnt(0, 0, 0), gp_Pnt(40, 0, 0));
  Scene aScene;
  ASSERT_TRUE(aDim->IsValid());
  // Not given: the lines place the label; a query does not store it.
  gp_Ax2 aPlaced;
  aDim->Segments()->PlaceText(aPlaced);
  const gp_Pnt aQueried = aDim->TextPosition();
  EXPECT_TRUE(isSame(aPlaced.Location(), aQueried));
  EXPECT_FALSE(isSame(gp::Origin(), aQueried));
  // After a computation the stored position is the same point.
  aDim->Compute(nullptr, aScene.Prs, 0);
  EXPECT_TRUE(isSame(aQueried, aDim->TextPosition()));

  // Given, even off the plane and asked to project: kept as it is.
  const gp_Pnt aGiven(12, 30, 7);
  aDim->SetTextPosition(aGiven, true);
  EXPECT_TRUE(isSame(aGiven, aDim->TextPosition()));
  aScene.Prs->Clear();
  aDim->Compute(nullptr, aScene.Prs, 0);
  EXPECT_TRUE(isSame(aGiven, aDim->TextPosition()));
}

TEST(Tavrix_Dimension, TextAlignmentTurnsTheLabelInItsPlane)
{
  struct Row
  {
    const char* Name;
    gp_Dir Alignment;
    gp_Pnt TextPosition; //!< beyond an end or between the ends
    bool IsTurned;
  };
  const Row aRows[] = {
    {"beyond an end, along 45 degrees", gp_Dir(1, 1, 0), gp_Pnt(800, 10, 0), true},
    {"between the ends: the lines' axes stay", gp_Dir(1, 1, 0), gp_Pnt(200, 10, 0), false},
    {"along the normal: no direction, the axes stay", gp_Dir(0, 0, 1), gp_Pnt(800, 10, 0), false},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    quorvane::handle<PointDimension> aDim = new PointDimension(gp_Pnt(0, 0, 0), gp_Pnt(400, 0, 0));
    aDim->SetTextPosition(aRow.TextPosition, false);
    ASSERT_TRUE(aDim->IsValid());
    aDim->Settings()->myIsTextAligned = true;
    aDim->Settings()->myTextAlignment = aRow.Alignment;
    // The axes the lines choose for the label.
    gp_Ax2 aPlaced;
    aDim->Segments()->PlaceText(aPlaced);
    Scene aScene;
    IETest::MessageRecorder aRecorder;
    aDim->Compute(nullptr, aScene.Prs, 0);
    EXPECT_TRUE(aRecorder.Texts().empty());
    EXPECT_FALSE(aScene.Prs->IsEmpty());
    const gp_Ax2& aLabelAxes = aDim->Plane();
    EXPECT_TRUE(aLabelAxes.Direction().IsParallel(aPlaced.Direction(), 1e-12));
    if (aRow.IsTurned)
    {
      const gp_Dir& aN = aLabelAxes.Direction();
      const gp_Dir anExpected = aN.Crossed(aRow.Alignment.Crossed(aN));
      EXPECT_TRUE(aLabelAxes.XDirection().IsEqual(anExpected, 1e-12));
    }
    else
    {
      EXPECT_TRUE(aLabelAxes.XDirection().IsEqual(aPlaced.XDirection(), 1e-12)) << aDim->Settings()->myHorizontalTextPlacement;
    }
  }
}

TEST(Tavrix_Dimension, ArrowsAndPointsTakeTheLineColour)
{
  quorvane::handle<PointDimension> aDim = new PointDimension(gp_Pnt(0, 0, 0), gp_Pnt(40, 0, 0));
  // The drawer is that of the settings the object shares: settings of the test's own.
  aDim->SetParameters(new Tavrix_Parameters(72));
  const quorvane::handle<Prs3d_Drawer>& aDrawer = aDim->Attributes();
  const Quantity_Color aRed(Quantity_NOC_RED), aBlue(Quantity_NOC_BLUE);
  aDrawer->LineAspect()->SetColor(aRed);

  // Without an arrow aspect of its own only the point aspect follows.
  aDrawer->SetArrowAspect(quorvane::handle<Prs3d_ArrowAspect>());
  aDrawer->SetupOwnPointAspect();
  aDrawer->PointAspect()->SetColor(aBlue);
  aDim->updateAspects();
  EXPECT_FALSE(aDrawer->HasOwnArrowAspect());
  EXPECT_TRUE(aDrawer->PointAspect()->Aspect()->Color().IsEqual(aRed));

  quorvane::handle<Prs3d_ArrowAspect> anArrow = new Prs3d_ArrowAspect();
  anArrow->SetColor(aBlue);
  anArrow->SetLength(3.0);
  aDrawer->SetArrowAspect(anArrow);
  aDim->updateAspects();
  EXPECT_TRUE(anArrow->Aspect()->Color().IsEqual(aRed));
  EXPECT_EQ(3.0, anArrow->Length());
}

TEST(Tavrix_Dimension, CircleOfAnEdge)
{
  const gp_Ax2 anAxes(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 1), gp_Dir(1, 0, 0));
  struct Row
  {
    const char* Name;
    TopoDS_Edge Edge;
    bool IsCircle;
    double Radius;
  };
  const Row aRows[] = {
    {"full circle", BRepBuilderAPI_MakeEdge(gp_Circ(anAxes, 5.0)), true, 5.0},
    {"ellipse of nearly equal radii", ellipse(anAxes, 5.0 + 5e-8, 5.0), true, 5.0},
    {"ellipse", ellipse(anAxes, 5.0, 4.0), false, 0.0},
    {"straight edge", BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)), false, 0.0},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    gp_Circ aCircle(gp::XOY(), 99.0);
    double aFirst = -1.0, aLast = -1.0;
    EXPECT_EQ(aRow.IsCircle, Tavrix_Dimension::CircleFromEdge(aRow.Edge, aCircle, aFirst, aLast));
    if (!aRow.IsCircle)
    {
      EXPECT_EQ(99.0, aCircle.Radius());
      EXPECT_EQ(-1.0, aFirst);
      continue;
    }
    EXPECT_NEAR(aRow.Radius, aCircle.Radius(), 1e-12);
    EXPECT_TRUE(aCircle.Location().IsEqual(anAxes.Location(), 1e-12));
    EXPECT_TRUE(aCircle.Axis().Direction().IsEqual(anAxes.Direction(), 1e-12));
    EXPECT_NEAR(0.0, aFirst, 1e-12);
    EXPECT_NEAR(2.0 * M_PI, aLast, 1e-12);
  }
}
