// What the dimension tools share, on the real application item: the mode
// list and the current mode, rounding, the dimension plane facing the
// viewer, the temporary presentations (shown unclipped, redisplayed, removed
// only when shown) and the face found under a click.

#include "ViewClick.h"

#include <ActionDimensionBase.h>
#include <ShapePrimitive.h>
#include <VelkContext.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <Bnd_Box.hxx>
#include <BRepBndLib.hxx>
#include <Graphic3d_Camera.hxx>
#include <Graphic3d_ClipPlane.hxx>
#include <Graphic3d_SequenceOfHClipPlane.hxx>
#include <Standard_ConstructionError.hxx>
#include <V3d_View.hxx>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

namespace
{
  //! A tool with the base's behaviour only; it counts what the base calls.
  class BareTool : public ActionDimensionBase
  {
  public:
    explicit BareTool(int theNbModes)
    {
      myName = "Bare";
      for (int aMode = 0; aMode < theNbModes; ++aMode)
        myModes.append(DimensionMode{QString("Mode %1").arg(aMode)});
    }

    using ActionDimensionBase::adaptPlaneToViewDir;
    using ActionDimensionBase::displayPrs;
    using ActionDimensionBase::initViewerSelection;
    using ActionDimensionBase::removePrs;
    using ActionDimensionBase::selectedFace;

    //! Pretends a measurement and a pick.
    void Fill()
    {
      myPnt1 = gp_Pnt(1.0, 2.0, 3.0);
      myOutput = 7.5;
      myPicked.Shape = BRepBuilderAPI_MakeVertex(gp_Pnt(4.0, 5.0, 6.0)).Shape();
      myPicked.Point = gp_Pnt(4.0, 5.0, 6.0);
    }

    bool isReadyToCreate() const override { return false; }
    void computeMeasure() override {}
    void createPMI() override {}
    void onPointReleased() override { ++NbReleased; }

    int NbReleased = 0;
  };

  class ActionDimensionBaseTest : public CmdAppFixture
  {
  };
} // namespace

TEST(ActionDimensionBase, RoundsHalfAwayFromZero)
{
  const struct
  {
    double Value;
    int NbDecimals;
    double Rounded;
  } aCases[] = {
    {1.0625, 3, 1.063}, {0.0004, 3, 0.0},   {0.0005, 3, 0.001}, {-1.0625, 3, -1.063},
    {28.2842712, 3, 28.284}, {59.99999, 3, 60.0}, {2.5, 0, 3.0}, {-2.5, 0, -3.0},
  };
  for (const auto& aCase : aCases)
    EXPECT_DOUBLE_EQ(ActionDimensionBase::RoundValue(aCase.Value, aCase.NbDecimals), aCase.Rounded) << aCase.Value;
}

TEST(ActionDimensionBase, ModesAndTheirNames)
{
  const struct
  {
    const char* Name;
    int NbModes;
    int Mode;
    QString Expected;
  } aCases[] = {
    {"no modes", 0, 0, QString()},
    {"the first mode", 2, 0, "Mode 0"},
    {"the second mode", 2, 1, "Mode 1"},
    {"negative", 2, -1, QString()},
    {"past the list", 2, 2, QString()},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    BareTool aTool(aCase.NbModes);
    aTool.setCurrentMode(aCase.Mode);
    EXPECT_EQ(aTool.currentMode(), aCase.Mode) << "stored without a range test";
    EXPECT_EQ(aTool.activeModeName(), aCase.Expected);
    EXPECT_EQ(aTool.property("activeModeName").toString(), aCase.Expected);
    EXPECT_EQ(aTool.itemNames().size(), aCase.NbModes);
  }
  const BareTool aTool(1);
  EXPECT_EQ(aTool.property("name").toString(), QString("Bare"));
  EXPECT_EQ(aTool.property("itemNames").toStringList(), QStringList{"Mode 0"});
}

TEST_F(ActionDimensionBaseTest, SameModeStillResetsAndTells)
{
  BareTool aTool(1);
  aTool.setZelvora(&Zel());
  aTool.Fill();
  QSignalSpy aMode(&aTool, &ActionDimensionBase::currentModeChanged);
  QSignalSpy anError(&aTool, &ActionBase::lastErrorChanged);
  aTool.setProperty("currentMode", 0);
  EXPECT_EQ(aMode.count(), 1);
  EXPECT_EQ(anError.count(), 1) << "the error text is emptied and told";

  // selectItem is accepted and ignored; resetData keeps picks and measurement
  aTool.selectItem(5);
  EXPECT_TRUE(aTool.Picked().IsSet());
  EXPECT_DOUBLE_EQ(aTool.output(), 7.5);
  EXPECT_TRUE(aTool.Point1().IsEqual(gp_Pnt(1.0, 2.0, 3.0), 0.0));
}

TEST_F(ActionDimensionBaseTest, ClicksReachTheToolDirectly)
{
  BareTool aTool(1);
  aTool.setZelvora(&Zel());
  Q_EMIT Zel().pointReleased();
  EXPECT_EQ(aTool.NbReleased, 1) << "run in the emitting thread, at once";
  // the same item given again, after none, still gives each click once
  aTool.setZelvora(nullptr);
  aTool.setZelvora(&Zel());
  Q_EMIT Zel().pointReleased();
  EXPECT_EQ(aTool.NbReleased, 2);
}

TEST_F(ActionDimensionBaseTest, PlaneFacesTheViewer)
{
  BareTool aTool(1);
  aTool.setZelvora(&Zel());
  const quorvane::handle<Graphic3d_Camera>& aCamera = View()->Camera();
  aCamera->SetEyeAndCenter(gp_Pnt(0.0, 0.0, 100.0), gp_Pnt(0.0, 0.0, 0.0));
  aCamera->SetUp(gp_Dir(0.0, 1.0, 0.0));
  const gp_Dir aSight = aCamera->Direction();
  const struct
  {
    const char* Name;
    gp_Pnt From;
    gp_Pnt To;
    gp_Dir Normal;
  } aCases[] = {
    {"across the line of sight", gp_Pnt(5.0, 5.0, 5.0), gp_Pnt(8.0, 5.0, 5.0), aSight},
    {"along the line of sight", gp_Pnt(5.0, 5.0, 5.0), gp_Pnt(5.0, 5.0, -20.0), aCamera->Up()},
    {"along it the other way", gp_Pnt(5.0, 5.0, -20.0), gp_Pnt(5.0, 5.0, 5.0), aCamera->Up()},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const gp_Ax2 aPlane = aTool.adaptPlaneToViewDir(aCase.From, aCase.To);
    EXPECT_TRUE(aPlane.Direction().IsParallel(aCase.Normal, 1.0e-12));
    EXPECT_TRUE(aPlane.Location().IsEqual(gp_Pnt(0.0, 0.0, 0.0), 0.0)) << "always through the origin";
    EXPECT_NEAR(aPlane.Direction().Dot(gp_Dir(gp_Vec(aCase.From, aCase.To))), 0.0, 1.0e-12) << "holds the segment";
  }
  EXPECT_THROW(aTool.adaptPlaneToViewDir(gp_Pnt(1.0, 1.0, 1.0), gp_Pnt(1.0, 1.0, 1.0)), Standard_ConstructionError);
}

TEST_F(ActionDimensionBaseTest, TemporaryObjectsAreShownUnclippedAndRemovedOnce)
{
  BareTool aTool(1);
  aTool.setZelvora(&Zel());
  // a view clipping plane through everything the primitive would draw
  const quorvane::handle<Graphic3d_ClipPlane> aCut = new Graphic3d_ClipPlane(gp_Pln(gp_Pnt(0.5, 0.0, 0.0), gp::DX()));
  quorvane::handle<Graphic3d_SequenceOfHClipPlane> aViewPlanes = new Graphic3d_SequenceOfHClipPlane();
  aViewPlanes->Append(aCut);
  View()->SetClipPlanes(aViewPlanes);

  const quorvane::handle<ShapePrimitive> aPrimitive = new ShapePrimitive();
  aPrimitive->SetShape(BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape());
  aTool.displayPrs(aPrimitive);
  ASSERT_TRUE(Context()->IsDisplayed(aPrimitive));
  ASSERT_FALSE(aPrimitive->ClipPlanes().IsNull());
  EXPECT_TRUE(aPrimitive->ClipPlanes()->IsEmpty());
  EXPECT_TRUE(aPrimitive->ClipPlanes()->ToOverrideGlobal()) << "the view's planes never cut it";

  // shown again: redisplayed in place, still one object of the context
  AIS_ListOfInteractive aBefore;
  Context()->DisplayedObjects(aBefore);
  aTool.displayPrs(aPrimitive);
  AIS_ListOfInteractive anAfter;
  Context()->DisplayedObjects(anAfter);
  EXPECT_EQ(anAfter.Extent(), aBefore.Extent());

  aTool.removePrs(aPrimitive);
  EXPECT_FALSE(Context()->IsDisplayed(aPrimitive));
  // removing what is not shown leaves the context as it is
  const quorvane::handle<ShapePrimitive> aNeverShown = new ShapePrimitive();
  Context()->DisplayedObjects(aBefore);
  aTool.removePrs(aNeverShown);
  aTool.removePrs(quorvane::handle<AIS_InteractiveObject>());
  aTool.displayPrs(quorvane::handle<AIS_InteractiveObject>());
  Context()->DisplayedObjects(anAfter);
  EXPECT_EQ(anAfter.Extent(), aBefore.Extent());
  View()->SetClipPlanes(new Graphic3d_SequenceOfHClipPlane());
}

TEST_F(ActionDimensionBaseTest, OneImportedObjectIsPickedByItsFacesWhileMeasuring)
{
  ASSERT_TRUE(ImportSample("stl/20mm-xyz-cube.stl"));
  BareTool aTool(1);
  aTool.setZelvora(&Zel());
  ASSERT_EQ(Context()->CafSelModeRequested(), 2);
  ASSERT_EQ(Context()->NbImportedObjects(), 1);
  ASSERT_EQ(Context()->CafSelMode(), 3) << "the automatic mode picks the one object whole";
  aTool.initData();
  EXPECT_EQ(Context()->NbImportedObjects(), 2);
  EXPECT_EQ(Context()->CafSelModeRequested(), 2);
  EXPECT_EQ(Context()->CafSelMode(), 1);
  // another mode asked for by the user stays
  Context()->SetCafSelMode(3);
  Context()->SetNbImportedObjects(1);
  aTool.initViewerSelection();
  EXPECT_EQ(Context()->CafSelMode(), 3);
  EXPECT_EQ(Context()->NbImportedObjects(), 1);
}

// The face under a click: of a whole solid, its face nearest to the picked
// point (the top face, clicked from above); of a part that is an edge, none.
TEST_F(ActionDimensionBaseTest, FaceUnderTheClick)
{
  QTemporaryDir aDir;
  const QString aBoxPath = aDir.filePath("box.brep"), anEdgePath = aDir.filePath("edge.brep");
  ASSERT_TRUE(BRepTools::Write(BRepPrimAPI_MakeBox(10.0, 20.0, 5.0).Shape(), aBoxPath.toUtf8().constData()));
  ASSERT_TRUE(BRepTools::Write(BRepBuilderAPI_MakeEdge(gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(10.0, 0.0, 0.0)).Shape(),
                               anEdgePath.toUtf8().constData()));
  BareTool aTool(1);
  aTool.setZelvora(&Zel());
  const struct
  {
    const char* Name;
    QString Path;
    gp_Pnt Clicked;
    bool HasFace;
  } aCases[] = {
    {"a solid clicked on its top", aBoxPath, gp_Pnt(3.0, 4.0, 5.0), true},
    {"an edge", anEdgePath, gp_Pnt(5.0, 0.0, 0.0), false},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ASSERT_TRUE(Import(aCase.Path));
    aTool.initData();
    View()->SetProj(V3d_Zpos);
    View()->FitAll(0.1, false);
    Frame();
    ViewClick::At(*this, aCase.Clicked);
    ASSERT_EQ(Context()->NbSelected(), 1) << "the click selected nothing";
    quorvane::handle<CafShapeOwner> anOwner;
    TopoDS_Face aFace;
    gp_Pnt aPoint;
    EXPECT_EQ(aTool.selectedFace(anOwner, aFace, aPoint), aCase.HasFace);
    EXPECT_FALSE(anOwner.IsNull());
    // A line is picked within pixels of the click: the point found on it
    // may stand off the clicked one by a few pixels' worth.
    EXPECT_NEAR(aPoint.Z(), aCase.Clicked.Z(), std::max(0.01, View()->Convert(3))) << "the picked point";
    if (!aCase.HasFace)
    {
      EXPECT_TRUE(aFace.IsNull());
      continue;
    }
    ASSERT_FALSE(aFace.IsNull());
    Bnd_Box aBox;
    BRepBndLib::Add(aFace, aBox);
    aBox.SetGap(0.0);
    double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
    aBox.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
    EXPECT_NEAR(aZmin, 5.0, 1.0e-6) << "not the top face";
    EXPECT_NEAR(aZmax, 5.0, 1.0e-6) << "not the top face";
  }
}
