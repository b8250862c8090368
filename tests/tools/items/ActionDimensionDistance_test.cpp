// The distance tool on the real application item: clicks in the offscreen
// view of a file read by the import road, the measurement and its rounding
// (in display units), the temporary dimension, the clear operations, and
// the dimension it makes in the document.

#include "ViewClick.h"
#include <DimensionTestTools.h>

#include <ActionDimensionDistance.h>
#include <PmiController.h>
#include <Tavrix_Dimension.h>
#include <UnitsTools.h>

#include <BRep_Builder.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS.hxx>
#include <V3d_View.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace
{
  //! The tool with a way to offer a candidate as a click would.
  class DistanceTool : public ActionDimensionDistance
  {
  public:
    void Offer(const gp_Pnt& thePoint)
    {
      // made as a broken mesh would give it: the vertex maker refuses points that are not finite
      TopoDS_Vertex aVertex;
      BRep_Builder().MakeVertex(aVertex, thePoint, 1.0e-7);
      myPicked.Point = thePoint;
      myPicked.Shape = aVertex;
      myPicked.Vertex = aVertex;
    }

    //! Both points from thePoints, measured.
    void Measure(const gp_Pnt& theFrom, const gp_Pnt& theTo)
    {
      Offer(theFrom);
      pickFrom();
      Offer(theTo);
      pickTo();
      computeMeasure();
    }
  };

  class ActionDimensionDistanceTest : public CmdAppFixture
  {
  protected:
    void SetUp() override
    {
      CmdAppFixture::SetUp();
      myTool.reset(new DistanceTool());
      myTool->setZelvora(&Zel());
      myTool->setStatus(ActionInfo::Activated);
    }

    void TearDown() override
    {
      myTool.reset();
      CmdAppFixture::TearDown();
    }

    //! Reads the cube and looks down on its top face.
    void openCube()
    {
      ASSERT_TRUE(ImportSample("stl/20mm-xyz-cube.stl"));
      myTool->initData();
      View()->SetProj(V3d_Zpos);
      View()->FitAll(0.1, false);
      Frame();
      const std::vector<quorvane::handle<CafShapeOwner>> anOwners = Owners();
      ASSERT_EQ(anOwners.size(), 1u);
      myBox = anOwners.front()->BndBox();
      ASSERT_FALSE(myBox.IsVoid());
    }

    void click(const gp_Pnt& thePoint) { ViewClick::At(*this, thePoint); }

    //! The size in the model of one pixel of the view.
    double pixelSize() { return View()->Convert(1); }

    gp_Pnt topCorner(bool theIsMax)
    {
      const gp_Pnt aMin = myBox.CornerMin(), aMax = myBox.CornerMax();
      return theIsMax ? gp_Pnt(aMax.X(), aMax.Y(), aMax.Z()) : gp_Pnt(aMin.X(), aMin.Y(), aMax.Z());
    }

    quorvane::handle<XCAFDimTolObjects_DimensionObject> onlyDimension(TDF_Label& theLabel)
    {
      return DimensionTestTools::OnlyDimension(Document()->Document(), theLabel);
    }

  protected:
    std::unique_ptr<DistanceTool> myTool;
    Bnd_Box myBox;
  };
} // namespace

// The two ends of a diagonal of the cube's top face, clicked in the view:
// 20 times the square root of 2 within what a pixel can miss, and a linear
// distance dimension of it in the document, between vertices at the points
// and referring to the clicked node.
TEST_F(ActionDimensionDistanceTest, DiagonalOfTheTopFaceClickedAndMadeADimension)
{
  openCube();
  QSignalSpy aPicked(myTool.get(), &ActionDimensionBase::picked);
  click(topCorner(false));
  ASSERT_EQ(aPicked.count(), 1);
  const ActionDimensionBase::Data aCandidate = myTool->Picked();
  ASSERT_TRUE(aCandidate.IsSet());
  EXPECT_FALSE(aCandidate.Label.IsNull());
  EXPECT_FALSE(aCandidate.Path.IsEmpty());
  ASSERT_FALSE(aCandidate.Vertex.IsNull());
  EXPECT_EQ(aCandidate.Vertex.ShapeType(), TopAbs_VERTEX);
  myTool->pickFrom();
  EXPECT_FALSE(myTool->Picked().IsSet()) << "taken into the tool";
  EXPECT_EQ(myTool->selections(), 1);
  EXPECT_TRUE(Context()->IsDisplayed(myTool->FromPrimitive()));
  EXPECT_EQ(myTool->FromPicked().Shape.ShapeType(), TopAbs_VERTEX) << "only the picked point counts";

  click(topCorner(true));
  ASSERT_EQ(aPicked.count(), 2);
  myTool->pickTo();
  EXPECT_EQ(myTool->selections(), 2);
  EXPECT_TRUE(myTool->isReadyToCreate());
  QSignalSpy anOutput(myTool.get(), &ActionDimensionBase::outputChanged);
  myTool->computeMeasure();
  EXPECT_EQ(anOutput.count(), 1);
  EXPECT_TRUE(myTool->lastError().isEmpty()) << myTool->lastError().toStdString();
  const double aTolerance = 4.0 * pixelSize();
  EXPECT_NEAR(myTool->output(), 20.0 * std::sqrt(2.0), aTolerance);
  EXPECT_DOUBLE_EQ(myTool->output(), ActionDimensionBase::RoundValue(myTool->output(), 3)) << "rounded to 3 decimals";
  EXPECT_TRUE(Context()->IsDisplayed(myTool->Dimension()));

  // a third click while ready leaves the candidate alone
  click(gp_Pnt(0.5 * (topCorner(false).XYZ() + topCorner(true).XYZ())));
  EXPECT_EQ(aPicked.count(), 2);
  EXPECT_FALSE(myTool->Picked().IsSet());

  QSignalSpy aFinalized(myTool.get(), &ActionDimensionBase::finalized);
  myTool->createPMI();
  EXPECT_EQ(aFinalized.count(), 1);
  EXPECT_TRUE(myTool->lastError().isEmpty());
  TDF_Label aLabel;
  const quorvane::handle<XCAFDimTolObjects_DimensionObject> anObject = onlyDimension(aLabel);
  ASSERT_FALSE(anObject.IsNull());
  EXPECT_EQ(anObject->GetType(), XCAFDimTolObjects_DimensionType_Location_LinearDistance);
  EXPECT_DOUBLE_EQ(anObject->GetValue(), myTool->output());
  EXPECT_TRUE(anObject->GetPoint().IsEqual(myTool->Point1(), 1.0e-9));
  EXPECT_TRUE(anObject->GetPoint2().IsEqual(myTool->Point2(), 1.0e-9));
  quorvane::handle<TDataStd_Name> aName;
  ASSERT_TRUE(aLabel.FindAttribute(TDataStd_Name::GetID(), aName));
  EXPECT_EQ(TCollection_AsciiString(aName->Get()),
            TCollection_AsciiString(ActionDimensionDistance::DimensionName(myTool->output()).toUtf8().constData()));
  TDF_LabelSequence aFirst, aSecond;
  ASSERT_TRUE(XCAFDoc_DimTolTool::GetRefShapeLabel(aLabel, aFirst, aSecond));
  ASSERT_EQ(aFirst.Length(), 1);
  ASSERT_EQ(aSecond.Length(), 1);
  for (const TDF_Label& aLinked : {aFirst.First(), aSecond.First()})
    EXPECT_EQ(XCAFDoc_ShapeTool::GetShape(aLinked).ShapeType(), TopAbs_VERTEX);
  ASSERT_TRUE(Zel().ItemPmiController()->myDimensions.Contains(TDF_Tool::Entry(aLabel)));
  EXPECT_TRUE(Context()->IsDisplayed(Zel().ItemPmiController()->myDimensions.FindFromKey(TDF_Tool::Entry(aLabel))));

  // the panel clears after a made dimension: everything leaves the view, the output stays
  myTool->clearSelection();
  EXPECT_EQ(myTool->selections(), 0);
  EXPECT_FALSE(Context()->IsDisplayed(myTool->Dimension()));
  EXPECT_FALSE(Context()->IsDisplayed(myTool->FromPrimitive()));
  EXPECT_FALSE(Context()->IsDisplayed(myTool->ToPrimitive()));
  EXPECT_GT(myTool->output(), 0.0);
}

TEST_F(ActionDimensionDistanceTest, ClickOnNothingLeavesNoCandidate)
{
  openCube();
  QSignalSpy aPicked(myTool.get(), &ActionDimensionBase::picked);
  click(topCorner(true).Translated(gp_Vec(40.0, 40.0, 0.0)));
  EXPECT_EQ(aPicked.count(), 0);
  EXPECT_FALSE(myTool->Picked().IsSet());
  EXPECT_TRUE(myTool->lastError().isEmpty());
  // a tool that is not active takes no clicks
  myTool->setStatus(ActionInfo::Closed);
  click(topCorner(false));
  EXPECT_EQ(aPicked.count(), 0);
}

// Measurements by their points: the value, the error text, whether the
// temporary dimension is shown, and whether the panel would offer Create.
TEST_F(ActionDimensionDistanceTest, MeasurementsAndTheirTexts)
{
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const QString aTooClose = "Distance cannot be created.\nSelected items are too close to each other.";
  const struct
  {
    const char* Name;
    gp_Pnt From;
    gp_Pnt To;
    double Output;
    QString Error;
    bool IsShown;
  } aCases[] = {
    {"both at one point", gp_Pnt(1.0, 2.0, 3.0), gp_Pnt(1.0, 2.0, 3.0), 0.0, aTooClose, false},
    {"below half a thousandth rounds to 0", gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(0.0004, 0.0, 0.0), 0.0, QString(), true},
    {"half away from zero", gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(1.0625, 0.0, 0.0), 1.063, QString(), true},
    {"a 3-4-5 triangle", gp_Pnt(1.0, 1.0, 1.0), gp_Pnt(4.0, 5.0, 1.0), 5.0, QString(), true},
    {"a point of a broken mesh", gp_Pnt(aNaN, 0.0, 0.0), gp_Pnt(1.0, 0.0, 0.0), 0.0, "Distance cannot be created.\n",
     false},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    myTool->clearSelection();
    myTool->Measure(aCase.From, aCase.To);
    EXPECT_NEAR(myTool->output(), aCase.Output, 1.0e-12);
    if (aCase.Error.endsWith('\n'))
      EXPECT_TRUE(myTool->lastError().startsWith(aCase.Error)) << myTool->lastError().toStdString();
    else
      EXPECT_EQ(myTool->lastError(), aCase.Error);
    EXPECT_EQ(Context()->IsDisplayed(myTool->Dimension()), aCase.IsShown);
  }
  EXPECT_EQ(ActionDimensionDistance::DimensionName(1.063), QString("Distance 1.063"));
  EXPECT_EQ(ActionDimensionDistance::DimensionName(12.5), QString("Distance 12.5"));
  EXPECT_EQ(ActionDimensionDistance::DimensionName(1234.567), QString("Distance 1234.57"));
}

// In a document in metres shown in millimetres, lengths are rounded in
// millimetres: 0.4 mm stays 0.0004 m instead of becoming 0.
TEST_F(ActionDimensionDistanceTest, LengthsAreRoundedInDisplayUnits)
{
  const LengthUnit aKernel = UnitsTools::StaticOptionUnits("xstep.quorvane.unit");
  const LengthUnit aGui = UnitsTools::StaticOptionUnits("xstep.gui.unit");
  const struct
  {
    const char* Name;
    LengthUnit Kernel;
    LengthUnit Gui;
    double Length;
    double Output;
  } aCases[] = {
    {"metres shown in millimetres", LengthUnit_M, LengthUnit_MM, 0.0004, 0.0004},
    {"metres shown in millimetres, rounded", LengthUnit_M, LengthUnit_MM, 0.00123456, 0.001235},
    {"millimetres shown in metres", LengthUnit_MM, LengthUnit_M, 1234.4, 1234.0},
    {"both in millimetres", LengthUnit_MM, LengthUnit_MM, 0.0004, 0.0},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    UnitsTools::SetStaticOptionUnits("xstep.quorvane.unit", aCase.Kernel);
    UnitsTools::SetStaticOptionUnits("xstep.gui.unit", aCase.Gui);
    myTool->clearSelection();
    myTool->Measure(gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(aCase.Length, 0.0, 0.0));
    EXPECT_NEAR(myTool->output(), aCase.Output, 1.0e-12);
    EXPECT_TRUE(myTool->lastError().isEmpty());
  }
  UnitsTools::SetStaticOptionUnits("xstep.quorvane.unit", aKernel);
  UnitsTools::SetStaticOptionUnits("xstep.gui.unit", aGui);
}

TEST_F(ActionDimensionDistanceTest, ClearingAndIndexes)
{
  myTool->Measure(gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(3.0, 4.0, 0.0));
  ASSERT_DOUBLE_EQ(myTool->output(), 5.0);
  ASSERT_TRUE(Context()->IsDisplayed(myTool->Dimension()));

  // the first point goes, the second and the measurement stay
  QSignalSpy aSelections(myTool.get(), &ActionDimensionDistance::selectionsChanged);
  QSignalSpy aReady(myTool.get(), &ActionBase::readyChanged);
  QSignalSpy anOutput(myTool.get(), &ActionDimensionBase::outputChanged);
  myTool->clearSelectionFrom();
  EXPECT_EQ(myTool->selections(), 0);
  EXPECT_FALSE(Context()->IsDisplayed(myTool->FromPrimitive()));
  EXPECT_TRUE(Context()->IsDisplayed(myTool->ToPrimitive()));
  EXPECT_EQ(aSelections.count(), 1);
  EXPECT_EQ(aReady.count(), 1);
  EXPECT_EQ(anOutput.count(), 0);

  myTool->clearSelection();
  myTool->Measure(gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(3.0, 4.0, 0.0));
  anOutput.clear();
  myTool->clearSelectionTo();
  EXPECT_EQ(myTool->selections(), 1);
  EXPECT_DOUBLE_EQ(myTool->output(), 0.0);
  EXPECT_EQ(anOutput.count(), 1);
  EXPECT_FALSE(Context()->IsDisplayed(myTool->Dimension()));
  EXPECT_FALSE(Context()->IsDisplayed(myTool->ToPrimitive()));
  EXPECT_TRUE(Context()->IsDisplayed(myTool->FromPrimitive()));

  // a pick without a candidate does nothing
  aSelections.clear();
  myTool->pickTo();
  EXPECT_EQ(aSelections.count(), 0);
  EXPECT_EQ(myTool->selections(), 1);

  QSignalSpy anIndexFrom(myTool.get(), &ActionDimensionDistance::indexFromChanged);
  myTool->setProperty("indexFrom", 0);
  EXPECT_EQ(anIndexFrom.count(), 0) << "the same value says nothing";
  myTool->setProperty("indexFrom", 3);
  EXPECT_EQ(anIndexFrom.count(), 1);
  EXPECT_EQ(myTool->indexFrom(), 3);
}

// A dimension that cannot be made says so and keeps the picks; the panel
// returns to the measurement.
TEST_F(ActionDimensionDistanceTest, FailedCreationKeepsTheMeasurement)
{
  myTool->Measure(gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(3.0, 4.0, 0.0));
  myTool->setZelvora(nullptr);
  QSignalSpy aFinalized(myTool.get(), &ActionDimensionBase::finalized);
  myTool->createPMI();
  EXPECT_EQ(aFinalized.count(), 0);
  EXPECT_EQ(myTool->lastError(), QString("Distance presentation cannot be computed.\n"));
  EXPECT_EQ(myTool->selections(), 2);
  EXPECT_DOUBLE_EQ(myTool->output(), 5.0);
}

// A mesh with degenerate triangles (on a line, on a point) over the corner
// of a square, and a triangle of NaN corners the reader leaves out: clicks
// on the square, also through the degenerate ones, give a distance.
TEST_F(ActionDimensionDistanceTest, BrokenMeshGivesAValue)
{
  ASSERT_TRUE(Import(QString::fromUtf8(ZELVORA_TEST_DATA) + "/measure/degenerate_nan_square.stl"));
  myTool->initData();
  View()->SetProj(V3d_Zpos);
  View()->FitAll(0.1, false);
  Frame();
  QSignalSpy aPicked(myTool.get(), &ActionDimensionBase::picked);
  click(gp_Pnt(5.0, 5.0, 0.0)); // under the degenerate triangles
  ASSERT_EQ(aPicked.count(), 1);
  myTool->pickFrom();
  click(gp_Pnt(9.0, 1.0, 0.0));
  ASSERT_EQ(aPicked.count(), 2);
  myTool->pickTo();
  myTool->computeMeasure();
  EXPECT_TRUE(myTool->lastError().isEmpty()) << myTool->lastError().toStdString();
  EXPECT_NEAR(myTool->output(), std::sqrt(32.0), 4.0 * pixelSize());
  EXPECT_TRUE(std::isfinite(myTool->Point1().X()) && std::isfinite(myTool->Point2().Y()));
}
