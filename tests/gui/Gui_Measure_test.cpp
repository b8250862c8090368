// The measurement panels in the program's own window, driven by clicks as a
// user gives them: the distance tool on the 20 mm cube seen from above, its
// dimension made with the panel's button, saved as XBF and opened again.

#include "GuiWindow.h"

#include "../commands/DimensionTestTools.h"

#include <ActionDimensionDistance.h>
#include <PmiController.h>
#include <Tavrix_Dimension.h>

#include <TDF_Tool.hxx>
#include <TDocStd_Document.hxx>
#include <V3d_View.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>

#include <gtest/gtest.h>

#include <functional>

namespace
{
  using GuiWindow::centreOf;
  using GuiWindow::keepPicture;

  //! Frames until theIsDone says so; false after theLimitMs.
  bool waitUntil(GuiWindow::Window& theWin, const std::function<bool()>& theIsDone, int theLimitMs = 20000)
  {
    QElapsedTimer aTimer;
    aTimer.start();
    while (!theIsDone() && aTimer.elapsed() < theLimitMs)
      theWin.waitFrames(1, 200);
    return theIsDone();
  }

  //! Where the window shows thePoint of the model.
  QPointF windowPointOf(GuiWindow::Window& theWin, const gp_Pnt& thePoint)
  {
    QMutexLocker aLock(&theWin.Item->ItemMutex());
    int aX = 0, aY = 0;
    theWin.Item->View()->Convert(thePoint.X(), thePoint.Y(), thePoint.Z(), aX, aY);
    const double aRatio = theWin.Root->devicePixelRatio();
    return theWin.Item->mapToScene(QPointF(aX / aRatio, aY / aRatio));
  }

  quorvane::handle<XCAFDimTolObjects_DimensionObject> onlyDimension(Zelvora& theItem, TDF_Label& theLabel)
  {
    return DimensionTestTools::OnlyDimension(theItem.Document()->Document(), theLabel);
  }
} // namespace

// The two ends of a diagonal of the top face clicked in the view give 20
// times the square root of 2 within what a pixel can miss; "Create" stores a
// linear distance dimension whose value and points come back, shown, from
// the XBF file it was saved to.
TEST(GuiMeasureTest, DistanceOfTheCubesTopDiagonalIsKeptThroughXbf)
{
  GuiWindow::Window aWin(true);
  ASSERT_TRUE(aWin.IsValid());
  ASSERT_TRUE(aWin.openFile(QString::fromUtf8(ZELVORA_SAMPLES) + "/stl/20mm-xyz-cube.stl"));
  aWin.settle();
  aWin.Item->setActiveAction(Zelvora::ActiveAction_MeasureDistance);
  ActionDimensionDistance* aTool = nullptr;
  ASSERT_TRUE(waitUntil(aWin, [&]() {
    aTool = qobject_cast<ActionDimensionDistance*>(
      GuiWindow::Window::findItem(aWin.Root->contentItem(), "distanceTool"));
    return aTool != nullptr && aTool->isVisible() && aTool->getStatus() == ActionInfo::Activated;
  })) << "the distance panel did not show";

  // the cube from above, in the part of the view the panels leave open
  Bnd_Box aBox;
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    AIS_ListOfInteractive anObjects;
    aWin.Item->Context()->ObjectsInside(anObjects);
    for (AIS_ListOfInteractive::Iterator anIter(anObjects); anIter.More(); anIter.Next())
    {
      const quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anIter.Value());
      if (!aPrs.IsNull())
        for (const quorvane::handle<CafShapeOwner>& anOwner : aPrs->Owners())
          aBox.Add(anOwner->BndBox());
    }
    aWin.Item->View()->SetProj(V3d_Zpos);
    aWin.Item->View()->FitAll(0.2, false);
  }
  ASSERT_FALSE(aBox.IsVoid());
  aWin.settle();
  const gp_Pnt aMin = aBox.CornerMin(), aMax = aBox.CornerMax();
  const gp_Pnt aCorners[2] = {gp_Pnt(aMin.X(), aMin.Y(), aMax.Z()), gp_Pnt(aMax.X(), aMax.Y(), aMax.Z())};
  const QRect anOpen = aWin.openViewRect();
  double aPixel = 0.0;
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    aPixel = aWin.Item->View()->Convert(1) * aWin.Root->devicePixelRatio();
  }
  for (const gp_Pnt& aCorner : aCorners)
    ASSERT_TRUE(anOpen.contains(windowPointOf(aWin, aCorner).toPoint())) << "a corner lies under a panel";

  aWin.waitPastDoubleClick();
  aWin.click(windowPointOf(aWin, aCorners[0]));
  ASSERT_TRUE(waitUntil(aWin, [&]() { return aTool->selections() == 1; })) << "the first click was not taken";
  aWin.waitPastDoubleClick();
  aWin.click(windowPointOf(aWin, aCorners[1]));
  ASSERT_TRUE(waitUntil(aWin, [&]() { return aTool->selections() == 2 && aTool->output() > 0.0; }))
    << "the second click was not measured";
  EXPECT_NEAR(aTool->output(), 20.0 * std::sqrt(2.0), 4.0 * aPixel);
  EXPECT_TRUE(aTool->lastError().isEmpty()) << aTool->lastError().toStdString();
  QQuickItem* anOutput = GuiWindow::Window::findItem(aWin.Root->contentItem(), "distanceOutput");
  ASSERT_NE(anOutput, nullptr);
  EXPECT_TRUE(anOutput->isVisible());
  EXPECT_EQ(anOutput->property("text").toString(), "Distance: " + aWin.Item->FormatLength(aTool->output()));
  EXPECT_TRUE(anOutput->property("text").toString().startsWith("Distance: 28."));
  aWin.settle();
  keepPicture(aWin.Root->grabWindow(), "distance_measured");
  const double aMeasured = aTool->output();
  const gp_Pnt aPoint1 = aTool->Point1(), aPoint2 = aTool->Point2();

  // Create: the dimension joins the document and is shown; the panel waits for a new first point
  QQuickItem* aCreate = GuiWindow::Window::findItem(aWin.Root->contentItem(), "distanceCreate");
  ASSERT_NE(aCreate, nullptr);
  ASSERT_TRUE(aCreate->isVisible());
  aWin.waitPastDoubleClick();
  aWin.click(centreOf(aCreate));
  TDF_Label aLabel;
  ASSERT_TRUE(waitUntil(aWin, [&]() { return !onlyDimension(*aWin.Item, aLabel).IsNull(); }))
    << "no dimension was made";
  EXPECT_TRUE(waitUntil(aWin, [&]() { return aTool->selections() == 0; })) << "the panel did not start again";
  const quorvane::handle<XCAFDimTolObjects_DimensionObject> aMade = onlyDimension(*aWin.Item, aLabel);
  EXPECT_EQ(aMade->GetType(), XCAFDimTolObjects_DimensionType_Location_LinearDistance);
  EXPECT_DOUBLE_EQ(aMade->GetValue(), aMeasured);
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    const TCollection_AsciiString anEntry = TDF_Tool::Entry(aLabel);
    ASSERT_TRUE(aWin.Item->ItemPmiController()->myDimensions.Contains(anEntry));
    EXPECT_TRUE(aWin.Item->Context()->IsDisplayed(aWin.Item->ItemPmiController()->myDimensions.FindFromKey(anEntry)));
    EXPECT_FALSE(aWin.Item->Context()->IsDisplayed(aTool->Dimension())) << "the temporary dimension stays";
  }
  aWin.settle();
  keepPicture(aWin.Root->grabWindow(), "distance_created");

  // saved as XBF and opened again: the same value and points, shown
  QTemporaryDir aDir;
  const QString aPath = aDir.filePath("measured.xbf");
  QSignalSpy anExported(aWin.Item, &Zelvora::exportFinished);
  aWin.Item->OnFileExport(aPath, "XBF", false);
  ASSERT_TRUE(waitUntil(aWin, [&]() { return anExported.count() > 0; }, 60000)) << "the file was not written";
  aWin.Item->setActiveAction(Zelvora::ActiveAction_INACTIVE);
  aWin.settle();
  ASSERT_TRUE(aWin.openFile(aPath));
  aWin.settle();
  TDF_Label aReadLabel;
  const quorvane::handle<XCAFDimTolObjects_DimensionObject> aRead = onlyDimension(*aWin.Item, aReadLabel);
  ASSERT_FALSE(aRead.IsNull()) << "the dimension did not come back";
  EXPECT_EQ(aRead->GetType(), XCAFDimTolObjects_DimensionType_Location_LinearDistance);
  EXPECT_DOUBLE_EQ(aRead->GetValue(), aMeasured);
  ASSERT_TRUE(aRead->HasPoint());
  ASSERT_TRUE(aRead->HasPoint2());
  EXPECT_TRUE(aRead->GetPoint().IsEqual(aPoint1, 1.0e-9));
  EXPECT_TRUE(aRead->GetPoint2().IsEqual(aPoint2, 1.0e-9));
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    const TCollection_AsciiString anEntry = TDF_Tool::Entry(aReadLabel);
    ASSERT_TRUE(aWin.Item->ItemPmiController()->myDimensions.Contains(anEntry)) << "not shown again";
    const quorvane::handle<Tavrix_Dimension> aShown = aWin.Item->ItemPmiController()->myDimensions.FindFromKey(anEntry);
    EXPECT_TRUE(aWin.Item->Context()->IsDisplayed(aShown));
  }
  keepPicture(aWin.Root->grabWindow(), "distance_reopened");

  // a dimension that cannot be made (the tool has lost its item): the panel
  // goes back to the measurement, with the error shown and Create offered again
  aWin.Item->setActiveAction(Zelvora::ActiveAction_MeasureDistance);
  ASSERT_TRUE(waitUntil(aWin, [&]() { return aTool->getStatus() == ActionInfo::Activated; }));
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    aWin.Item->View()->SetProj(V3d_Zpos);
    aWin.Item->View()->FitAll(0.2, false);
  }
  aWin.settle();
  aWin.waitPastDoubleClick();
  aWin.click(windowPointOf(aWin, aCorners[0]));
  ASSERT_TRUE(waitUntil(aWin, [&]() { return aTool->selections() == 1; }));
  aWin.waitPastDoubleClick();
  aWin.click(windowPointOf(aWin, aCorners[1]));
  ASSERT_TRUE(waitUntil(aWin, [&]() { return aTool->selections() == 2 && aTool->output() > 0.0; }));
  QQuickItem* aPicking = GuiWindow::Window::findItem(aWin.Root->contentItem(), "distancePickingPart");
  ASSERT_NE(aPicking, nullptr);
  EXPECT_EQ(aPicking->property("stateName").toString(), QString("measured"));
  aTool->setZelvora(nullptr);
  aWin.settle();
  aCreate = GuiWindow::Window::findItem(aWin.Root->contentItem(), "distanceCreate");
  ASSERT_TRUE(aCreate != nullptr && aCreate->isVisible());
  aWin.waitPastDoubleClick();
  aWin.click(centreOf(aCreate));
  QQuickItem* anError = GuiWindow::Window::findItem(aWin.Root->contentItem(), "distanceError");
  ASSERT_NE(anError, nullptr);
  EXPECT_TRUE(waitUntil(aWin, [&]() { return anError->isVisible(); })) << "no error shown";
  EXPECT_EQ(anError->property("text").toString(), QString("Distance presentation cannot be computed.\n"));
  EXPECT_TRUE(waitUntil(aWin, [&]() { return aPicking->property("stateName").toString() == "measured"; }))
    << aPicking->property("stateName").toString().toStdString();
  EXPECT_EQ(aTool->selections(), 2) << "the picks are kept";
  EXPECT_TRUE(aCreate->isVisible());
  aWin.settle();
  keepPicture(aWin.Root->grabWindow(), "distance_create_failed");
  aTool->setZelvora(aWin.Item);
}
