// The angle tool on shapes read by the import road and clicked as the render
// thread handles clicks: the angle between two planar faces as the dimension
// draws it, refused faces, failures that take the temporary dimension away,
// and meshes of files with degenerate and NaN triangles.

#include "DimensionToolTestTools.h"

#include <ActionDimensionAngle.h>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include <QFile>
#include <QSignalSpy>

#include <cmath>

namespace
{
  const double THE_PI = 3.141592653589793;

  //! A point of the wedge prism fixture given before its 17 degree turn about x.
  gp_Pnt onPrism(double theX, double theY, double theZ)
  {
    gp_Trsf aTurn;
    aTurn.SetRotation(gp::OX(), 17.0 * THE_PI / 180.0);
    return gp_Pnt(theX, theY, theZ).Transformed(aTurn);
  }

  //! Two 10 x 10 faces hinged along x: one on the xy plane, the other turned theAngle up from it.
  TopoDS_Shape hinge(double theAngle)
  {
    const double aC = 10.0 * std::cos(theAngle), aS = 10.0 * std::sin(theAngle);
    BRep_Builder aBuilder;
    TopoDS_Compound aHinge;
    aBuilder.MakeCompound(aHinge);
    aBuilder.Add(aHinge, BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0),
                                                                            gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0), true)
                                                   .Wire(),
                                                 true)
                             .Face());
    aBuilder.Add(aHinge, BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0),
                                                                            gp_Pnt(10, aC, aS), gp_Pnt(0, aC, aS), true)
                                                   .Wire(),
                                                 true)
                             .Face());
    return aHinge;
  }

  class ActionDimensionAngleTest : public DimensionToolTest<ActionDimensionAngle>
  {
  protected:

    //! Clicks at theFirst and theSecond, each taken as the panel takes it, then measures.
    void Measure(const gp_Pnt& theFirst, const gp_Pnt& theSecond)
    {
      ClickAt(*myTool, theFirst);
      myTool->pickFrom();
      ClickAt(*myTool, theSecond);
      myTool->pickTo();
      myTool->computeMeasure();
    }

  };
} // namespace

// The wedge prism clicked on its side faces (the selection gives the whole solid, the face nearest to each click is
// taken): the angle each pair of faces makes at its common edge, as the arc of the dimension shows it.
TEST_F(ActionDimensionAngleTest, FacesOfTheTurnedWedgeGiveItsCornerAngles)
{
  ASSERT_TRUE(Import(QString(ZELVORA_TEST_DATA) + "/brep/prism_30_60_90.brep"));
  Activate();
  const double aLong = 10.0 * std::sqrt(3.0);
  const gp_Pnt aOnLong = onPrism(aLong / 2.0, 0.0, 5.0), aOnShort = onPrism(0.0, 5.0, 5.0),
               aOnSlant = onPrism(aLong / 2.0, 5.0, 5.0);
  const struct
  {
    const char* Corner;
    gp_Dir ToEye;
    gp_Pnt First;
    gp_Pnt Second;
    double Degrees;
  } aCases[] = {
    {"30 degree edge", gp_Dir(1.0, -0.25, 0.3), aOnLong, aOnSlant, 30.0},
    {"60 degree edge", gp_Dir(-0.5, 0.83, 0.4), aOnSlant, aOnShort, 60.0},
    {"right angle edge", gp_Dir(-1.0, -1.0, 0.2), aOnShort, aOnLong, 90.0},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Corner);
    LookFrom(aCase.ToEye);
    QSignalSpy anOutput(myTool.get(), &ActionDimensionBase::outputChanged);
    Measure(aCase.First, aCase.Second);
    ASSERT_EQ(2, myTool->selections());
    EXPECT_TRUE(myTool->lastError().isEmpty()) << myTool->lastError().toStdString();
    EXPECT_DOUBLE_EQ(aCase.Degrees, myTool->output());
    EXPECT_EQ(1, anOutput.count());
    // each click took the face it landed on, of the whole solid the selection gives
    for (const ActionDimensionBase::Data* anItem : {&myTool->From(), &myTool->To()})
    {
      ASSERT_EQ(TopAbs_FACE, anItem->Shape.ShapeType());
      const gp_Pnt& aClicked = anItem == &myTool->From() ? aCase.First : aCase.Second;
      BRepExtrema_DistShapeShape aDistance(BRepBuilderAPI_MakeVertex(aClicked).Shape(), anItem->Shape);
      ASSERT_TRUE(aDistance.IsDone());
      EXPECT_NEAR(0.0, aDistance.Value(), 1.0e-6);
    }
    EXPECT_TRUE(IsShown(myTool->Dimension()));
    EXPECT_TRUE(IsShown(myTool->FromPrimitive()));
    EXPECT_TRUE(IsShown(myTool->ToPrimitive()));
    myTool->clearSelection();
    EXPECT_FALSE(IsShown(myTool->Dimension()));
    EXPECT_FALSE(IsShown(myTool->FromPrimitive()));
    EXPECT_DOUBLE_EQ(aCase.Degrees, myTool->output()) << "clearing keeps the output";
  }
}

// The rows of what a pick and a measurement make of the faces given.
TEST_F(ActionDimensionAngleTest, EdgeCases)
{
  // two boxes side by side, their tops parallel and both facing the viewer
  BRep_Builder aBuilder;
  TopoDS_Compound aSteps;
  aBuilder.MakeCompound(aSteps);
  aBuilder.Add(aSteps, BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10.0, 10.0, 5.0).Shape());
  aBuilder.Add(aSteps, BRepPrimAPI_MakeBox(gp_Pnt(12, 0, 0), 10.0, 10.0, 8.0).Shape());
  const struct
  {
    const char* Name;
    TopoDS_Shape Shape;
    gp_Pnt First;
    gp_Pnt Second;
    double Output;
    const char* Error;
  } aCases[] = {
    {"parallel faces", aSteps, gp_Pnt(5, 5, 5), gp_Pnt(17, 5, 8), 0.0, "Angle cannot be computed.\nNull angle value"},
    {"pi/3 radians is 59.99999999999999 degrees", hinge(THE_PI / 3.0), gp_Pnt(5, 5, 0),
     gp_Pnt(5, 5.0 * std::cos(THE_PI / 3.0), 5.0 * std::sin(THE_PI / 3.0)), 60.0, ""},
    {"one radian", hinge(1.0), gp_Pnt(5, 5, 0), gp_Pnt(5, 5.0 * std::cos(1.0), 5.0 * std::sin(1.0)), 57.3, ""},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ASSERT_TRUE(ImportShape(aCase.Shape));
    Activate();
    LookFrom(gp_Dir(0.2, 1.0, 1.0));
    Measure(aCase.First, aCase.Second);
    ASSERT_EQ(2, myTool->selections());
    EXPECT_EQ(aCase.Output, myTool->output());
    EXPECT_EQ(QString::fromUtf8(aCase.Error), myTool->lastError());
    EXPECT_EQ(aCase.Output > 0.0, IsShown(myTool->Dimension()));
    myTool->clearSelection();
  }
}

// A click on a cylinder: refused with its message and the selection cleared, no candidate; the next pick clears
// the message though it takes nothing.
TEST_F(ActionDimensionAngleTest, CylindricalFaceIsRefused)
{
  ASSERT_TRUE(Import(QString(ZELVORA_TEST_DATA) + "/brep/cylinder.brep"));
  Activate();
  LookFrom(gp_Dir(1.0, 0.0, 0.0));
  QSignalSpy aPicked(myTool.get(), &ActionDimensionBase::picked);
  ClickAt(*myTool, gp_Pnt(1.0, 0.0, 1.0));
  EXPECT_EQ(0, aPicked.count());
  EXPECT_EQ(QString("Selected face is not planar."), myTool->lastError());
  EXPECT_EQ(0, Context()->NbSelected());
  myTool->pickFrom();
  EXPECT_TRUE(myTool->lastError().isEmpty());
  EXPECT_EQ(0, myTool->selections());
  EXPECT_FALSE(IsShown(myTool->FromPrimitive()));
}

// Two faces picked: a third click is not taken. A measurement that fails after one that was shown takes the
// temporary dimension out of the view and sets the output to 0.
TEST_F(ActionDimensionAngleTest, ThirdClickIgnoredAndFailureRemovesTheDimension)
{
  ASSERT_TRUE(Import(QString(ZELVORA_TEST_DATA) + "/brep/prism_30_60_90.brep"));
  Activate();
  LookFrom(gp_Dir(1.0, -0.25, 0.3));
  const double aLong = 10.0 * std::sqrt(3.0);
  Measure(onPrism(aLong / 2.0, 0.0, 5.0), onPrism(aLong / 2.0, 5.0, 5.0));
  ASSERT_EQ(30.0, myTool->output());
  ASSERT_TRUE(IsShown(myTool->Dimension()));

  QSignalSpy aPicked(myTool.get(), &ActionDimensionBase::picked);
  ClickAt(*myTool, onPrism(aLong / 2.0, 0.0, 5.0));
  EXPECT_EQ(0, aPicked.count());

  myTool->clearSelectionFrom();
  EXPECT_EQ(0, myTool->selections());
  myTool->computeMeasure();
  EXPECT_EQ(QString("Angle cannot be computed.\nNull input shape"), myTool->lastError());
  EXPECT_EQ(0.0, myTool->output());
  EXPECT_FALSE(IsShown(myTool->Dimension())) << "the angle of the faces picked before stays on screen";
}

// Without the application item "Create" runs nothing: the error, no "finalized".
TEST_F(ActionDimensionAngleTest, CreateWithoutItemFails)
{
  QSignalSpy aFinalized(myTool.get(), &ActionDimensionBase::finalized);
  myTool->createPMI();
  EXPECT_EQ(QString("Angle presentation cannot be computed.\n"), myTool->lastError());
  EXPECT_EQ(0, aFinalized.count());
}

// Meshes of a file, one part each: a flat square that also carries a degenerate triangle, a square turned 60 degrees,
// and a part with a NaN corner. Each pair gives the angle or the tool's error text, and the temporary dimension shows
// exactly when a value does.
TEST_F(ActionDimensionAngleTest, MeshesWithDegenerateAndNaNTriangles)
{
  QTemporaryDir aDir;
  const QString aPath = aDir.path() + "/faces.stl";
  {
    QFile aFile(aPath);
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
    const double aC = 10.0 * std::cos(THE_PI / 3.0), aS = 10.0 * std::sin(THE_PI / 3.0);
    const QString aTurned = QString("%1 %2").arg(aC, 0, 'g', 17).arg(aS, 0, 'g', 17);
    aFile.write(("solid flat\n"
                 "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 10 0 0\nvertex 10 10 0\nendloop\nendfacet\n"
                 "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 10 10 0\nvertex 0 10 0\nendloop\nendfacet\n"
                 "facet normal 0 0 0\nouter loop\nvertex 0 0 0\nvertex 5 5 0\nvertex 10 10 0\nendloop\nendfacet\n"
                 "endsolid flat\n"
                 "solid turned\n"
                 "facet normal 0 0 0\nouter loop\nvertex 0 0 0\nvertex 10 0 0\nvertex 5 "
                 + aTurned + "\nendloop\nendfacet\n"
                 "endsolid turned\n"
                 "solid broken\n"
                 "facet normal 0 0 1\nouter loop\nvertex 30 0 0\nvertex 40 0 0\nvertex nan 10 0\nendloop\nendfacet\n"
                 "endsolid broken\n")
                 .toUtf8());
  }
  if (!Import(aPath))
  {
    GTEST_SKIP() << "the reader refuses the file as a whole";
  }
  Activate();
  LookFrom(gp_Dir(1.0, 0.2, 1.0));
  const struct
  {
    const char* Name;
    gp_Pnt First;
    gp_Pnt Second;
  } aCases[] = {
    {"flat and turned", gp_Pnt(6, 3, 0), gp_Pnt(5, 10.0 * std::cos(THE_PI / 3.0) / 3.0, 10.0 * std::sin(THE_PI / 3.0) / 3.0)},
    {"flat and broken", gp_Pnt(6, 3, 0), gp_Pnt(35, 2, 0)},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ClickAt(*myTool, aCase.First);
    myTool->pickFrom();
    ClickAt(*myTool, aCase.Second);
    myTool->pickTo();
    if (myTool->selections() == 2)
    {
      myTool->computeMeasure();
      const QString anError = myTool->lastError();
      EXPECT_TRUE(anError.isEmpty() || anError.startsWith("Angle cannot be computed.\n")) << anError.toStdString();
      EXPECT_TRUE(std::isfinite(myTool->output()));
      EXPECT_EQ(anError.isEmpty() && myTool->output() > 0.0, IsShown(myTool->Dimension()));
    }
    else
    {
      // a part not taken: refused with its message, or nothing under the click
      EXPECT_TRUE(myTool->lastError().isEmpty() || myTool->lastError() == "Selected face is not planar.");
      EXPECT_FALSE(IsShown(myTool->Dimension()));
    }
    myTool->clearSelection();
  }
}
