// The radius tool on shapes read by the import road and clicked as the render
// thread handles clicks: the circular edge nearest to a click, the radius
// rounded in the display unit, the text placed beside the circle, the
// diameter switch, and "Accept" without a kept circle.

#include "DimensionToolTestTools.h"

#include <ActionDimensionRadius.h>
#include <UnitsTools.h>

#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Tavrix_Dimension.h>
#include <Tavrix_DimensionLabel.h>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDimTolObjects_DimensionObject.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>

#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace
{
  //! A cylinder of theRadius standing 20 high on the xy plane about z.
  TopoDS_Shape post(double theRadius) { return BRepPrimAPI_MakeCylinder(theRadius, 20.0).Shape(); }

  //! The share of the diagonal of a post's box that places the text of a small circle.
  double postShare(double theRadius) { return 0.035 * std::sqrt(8.0 * theRadius * theRadius + 400.0); }

  //! The units of the document and of the display, put back afterwards.
  class UnitsSentry
  {
  public:
    UnitsSentry(LengthUnit theDocument, LengthUnit theDisplay)
    : myDocument(UnitsTools::StaticOptionUnits("xstep.quorvane.unit")),
      myDisplay(UnitsTools::StaticOptionUnits("xstep.gui.unit"))
    {
      UnitsTools::SetStaticOptionUnits("xstep.quorvane.unit", theDocument);
      UnitsTools::SetStaticOptionUnits("xstep.gui.unit", theDisplay);
    }
    ~UnitsSentry()
    {
      UnitsTools::SetStaticOptionUnits("xstep.quorvane.unit", myDocument);
      UnitsTools::SetStaticOptionUnits("xstep.gui.unit", myDisplay);
    }

  private:
    LengthUnit myDocument;
    LengthUnit myDisplay;
  };

  class ActionDimensionRadiusTest : public DimensionToolTest<ActionDimensionRadius>
  {
  protected:

    //! A click at thePoint taken and measured as the panel does.
    void Measure(const gp_Pnt& thePoint)
    {
      ClickAt(*myTool, thePoint);
      myTool->pick();
      myTool->computeMeasure();
    }

    //! The value the temporary dimension shows.
    double shownValue() const
    {
      const quorvane::handle<Tavrix_Dimension> aDimension =
        quorvane::handle<Tavrix_Dimension>::DownCast(myTool->Dimension());
      const quorvane::handle<Tavrix_DimensionLabel> aLabel =
        quorvane::handle<Tavrix_DimensionLabel>::DownCast(aDimension->Label());
      return aLabel.IsNull() ? -1.0 : aLabel->myValue;
    }

    quorvane::handle<XCAFDoc_DimTolTool> dimTol()
    {
      return XCAFDoc_DocumentTool::DimTolTool(Document()->Document()->Main());
    }

  };
} // namespace

// A click on the side of a cylinder takes its circular edge nearest to the click (the top one here); a click on a
// shape without circular edge takes nothing and says nothing.
TEST_F(ActionDimensionRadiusTest, NearestCircularEdgeOfTheClickedShape)
{
  ASSERT_TRUE(Import(QString(ZELVORA_TEST_DATA) + "/brep/cylinder.brep"));
  Activate();
  LookFrom(gp_Dir(1.0, 0.1, 0.2));
  QSignalSpy aPicked(myTool.get(), &ActionDimensionBase::picked);
  Measure(gp_Pnt(1.0, 0.0, 1.8));
  EXPECT_EQ(1, aPicked.count());
  ASSERT_EQ(1, myTool->selections());
  const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(myTool->Edge().Geometry);
  ASSERT_FALSE(aCircle.IsNull());
  EXPECT_NEAR(2.0, aCircle->Location().Z(), 1.0e-9);
  EXPECT_EQ(1.0, myTool->output());
  EXPECT_TRUE(IsShown(myTool->Dimension()));
  EXPECT_TRUE(IsShown(myTool->Primitive()));

  ASSERT_TRUE(Import(QString(ZELVORA_TEST_DATA) + "/brep/box.brep"));
  Activate();
  LookFrom(gp_Dir(1.0, 0.1, 0.2));
  aPicked.clear();
  ClickAt(*myTool, gp_Pnt(1.0, 1.0, 1.5));
  EXPECT_EQ(0, aPicked.count());
  EXPECT_TRUE(myTool->lastError().isEmpty());
  myTool->clearSelection();
  myTool->pick();
  EXPECT_EQ(0, myTool->selections()) << "a candidate was left";
}

// Radii rounded to 2 decimals of the display unit, kept in the document's unit: unchanged where the two agree, and
// a 4 mm hole of a document in metres is not 0. The text 3 radii along x from the centre, or 0.035 of the scene's
// diagonal for a small circle.
TEST_F(ActionDimensionRadiusTest, RoundedRadiusAndTextPlace)
{
  const struct
  {
    const char* Name;
    double Radius;
    LengthUnit Document;
    LengthUnit Display;
    double Output;
    double TextX;
  } aCases[] = {
    {"0.125 shown as 0.13", 0.125, LengthUnit_MM, LengthUnit_MM, 0.13, postShare(0.125)},
    {"1.005 is just below 1.005 x 100: 1", 1.005, LengthUnit_MM, LengthUnit_MM, 1.0, 3.0 * 1.005},
    {"large circle", 5.0, LengthUnit_MM, LengthUnit_MM, 5.0, 15.0},
    {"2 mm in metres", 0.002, LengthUnit_M, LengthUnit_MM, 0.002, postShare(0.002)},
    {"0.0041234 m shown in mm", 0.0041234, LengthUnit_M, LengthUnit_MM, 0.00412, postShare(0.0041234)},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    UnitsSentry aUnits(aCase.Document, aCase.Display);
    ASSERT_TRUE(ImportShape(post(aCase.Radius)));
    Activate();
    LookFrom(gp_Dir(0.1, 0.2, 1.0));
    Measure(gp_Pnt(0.0, 0.0, 20.0));
    ASSERT_EQ(1, myTool->selections());
    EXPECT_TRUE(myTool->lastError().isEmpty()) << myTool->lastError().toStdString();
    EXPECT_NEAR(aCase.Output, myTool->output(), 1.0e-15);
    EXPECT_NEAR(aCase.Output, shownValue(), 1.0e-15);
    const gp_Pnt aText = quorvane::handle<Tavrix_Dimension>::DownCast(myTool->Dimension())->TextPosition();
    EXPECT_NEAR(aCase.TextX, aText.X(), 1.0e-4);
    EXPECT_NEAR(0.0, aText.Y(), 1.0e-9);
    EXPECT_NEAR(20.0, aText.Z(), 1.0e-9);
    EXPECT_TRUE(IsShown(myTool->Dimension()));
    myTool->clearSelection();
    EXPECT_FALSE(IsShown(myTool->Dimension()));
  }
}

// The switch is a number: any value but 0 asks for a diameter, every write told. A diameter of a circle of radius 5
// shows 10, keeps the output 5, and "Accept" stores a diameter named after the radius.
TEST_F(ActionDimensionRadiusTest, DiameterSwitch)
{
  QSignalSpy aChanged(myTool.get(), &ActionDimensionRadius::createDiameterChanged);
  const struct
  {
    double Written;
    double Read;
  } aWrites[] = {{2.5, 1.0}, {0.0, 0.0}, {std::numeric_limits<double>::quiet_NaN(), 1.0}, {1.0, 1.0}};
  int aNb = 0;
  for (const auto& aWrite : aWrites)
  {
    myTool->setProperty("toCreateDiameter", aWrite.Written);
    EXPECT_EQ(aWrite.Read, myTool->property("toCreateDiameter").toDouble());
    EXPECT_EQ(++aNb, aChanged.count());
  }

  ASSERT_TRUE(ImportShape(post(5.0)));
  Activate();
  LookFrom(gp_Dir(0.1, 0.2, 1.0));
  Measure(gp_Pnt(0.0, 0.0, 20.0));
  EXPECT_EQ(5.0, myTool->output());
  EXPECT_EQ(10.0, shownValue());

  QSignalSpy aFinalized(myTool.get(), &ActionDimensionBase::finalized);
  myTool->createPMI();
  ASSERT_EQ(1, aFinalized.count()) << myTool->lastError().toStdString();
  TDF_LabelSequence aDims;
  dimTol()->GetDimensionLabels(aDims);
  ASSERT_EQ(1, aDims.Length());
  quorvane::handle<TDataStd_Name> aName;
  ASSERT_TRUE(aDims.First().FindAttribute(TDataStd_Name::GetID(), aName));
  EXPECT_EQ(TCollection_ExtendedString("Radius 5"), aName->Get());
  quorvane::handle<XCAFDoc_Dimension> anAttr;
  ASSERT_TRUE(aDims.First().FindAttribute(XCAFDoc_Dimension::GetID(), anAttr));
  EXPECT_EQ(XCAFDimTolObjects_DimensionType_Size_Diameter, anAttr->GetObject()->GetType());
  EXPECT_EQ(10.0, anAttr->GetObject()->GetValue());
}

// Failures: nothing picked; a radius too small to keep, which leaves the output above 0 and so "Accept" offered,
// and "Accept" then runs nothing: the error, no "finalized", no dimension in the document.
TEST_F(ActionDimensionRadiusTest, FailuresAndAcceptWithoutCircle)
{
  myTool->computeMeasure();
  EXPECT_EQ(QString("Radius cannot be computed.\nNull input shape"), myTool->lastError());
  EXPECT_EQ(0.0, myTool->output());

  // without a measured circle: nothing is run
  ASSERT_TRUE(ImportShape(post(5.0)));
  Activate();
  QSignalSpy aFinalized(myTool.get(), &ActionDimensionBase::finalized);
  myTool->createPMI();
  EXPECT_EQ(QString("Radius presentation cannot be computed.\n"), myTool->lastError());
  EXPECT_EQ(0, aFinalized.count());

  // a post scaled down below the kernel's precision, alone in the view
  gp_Trsf aShrink;
  aShrink.SetScale(gp::Origin(), 5.0e-8);
  ASSERT_TRUE(ImportShape(BRepBuilderAPI_Transform(post(1.0), aShrink, true).Shape()));
  Activate();
  LookFrom(gp_Dir(0.1, 0.2, 1.0));
  Measure(gp_Pnt(0.0, 0.0, 20.0 * 5.0e-8));
  ASSERT_EQ(1, myTool->selections());
  EXPECT_EQ(QString("Radius cannot be computed. Too low value."), myTool->lastError());
  EXPECT_EQ(5.0e-8, myTool->output());
  EXPECT_TRUE(myTool->Edge().Geometry.IsNull());
  EXPECT_FALSE(IsShown(myTool->Dimension()));

  myTool->createPMI();
  EXPECT_EQ(QString("Radius presentation cannot be computed.\n"), myTool->lastError());
  EXPECT_EQ(0, aFinalized.count());
  TDF_LabelSequence aDims;
  dimTol()->GetDimensionLabels(aDims);
  EXPECT_EQ(0, aDims.Length()) << "a dimension was stored";
}

// Meshes of a file have no circular edges: a click on one takes nothing and says nothing.
TEST_F(ActionDimensionRadiusTest, MeshTakesNothing)
{
  ASSERT_TRUE(ImportSample("stl/round.stl"));
  Activate();
  {
    QMutexLocker aLock(&Zel().ItemMutex());
    View()->FitAll(0.1, false);
  }
  Frame();
  QSignalSpy aPicked(myTool.get(), &ActionDimensionBase::picked);
  {
    QMutexLocker aLock(&Zel().ItemMutex());
    Context()->ClearSelected(false);
    Context()->MoveTo(160, 120, View(), false);
    Context()->SelectDetected();
    myTool->onPointReleased();
  }
  EXPECT_EQ(0, aPicked.count());
  EXPECT_TRUE(myTool->lastError().isEmpty());
}
