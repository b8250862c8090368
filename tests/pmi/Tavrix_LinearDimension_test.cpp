// Linear and thickness dimensions: the types each constructor takes, the
// attachment points and planes they derive, text positions and plane
// changes, the lazy layout, hostile input, and what they draw.
#include "../ImportExport/ImportExportTestTools.h"
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestPictures.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Standard_ConstructionError.hxx>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_ThicknessDimension.h>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace OpenGl_TestViewer;
using namespace Tavrix_TestPictures;

namespace
{
  bool isSame(const gp_Pnt& theA, const gp_Pnt& theB, double theTol = 1e-9) { return theA.Distance(theB) < theTol; }
  bool isSame(const gp_Dir& theA, const gp_Dir& theB) { return theA.IsEqual(theB, 1e-9); }

  const gp_Pnt& secondPoint(const quorvane::handle<Tavrix_LinearDimension>& theDim)
  {
    return quorvane::handle<Tavrix_LinearSegments>::DownCast(theDim->Segments())->SecondPoint();
  }

  std::string thrown(const std::function<void()>& theCall)
  {
    try
    {
      theCall();
    }
    catch (const Standard_ConstructionError& theError)
    {
      return theError.GetMessageString();
    }
    return "";
  }

  const char* const THE_LENGTH_TYPE = "Type of length dimension can be only linear of square.";
}

TEST(Tavrix_LinearDimension, TypesEachConstructorTakes)
{
  const TopoDS_Shape anEdge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Edge();
  const gp_Circ aCircle(gp::XOY(), 10.0);
  struct Row
  {
    const char* Name;
    std::function<void()> Make;
    std::string Message;
  };
  const std::string aCircleType =
    "Linear dimension for radius and diameter can be only of (sphere) diameter or (sphere) radius type.";
  const Row aRows[] = {
    {"name and angle", [] { quorvane::handle<Tavrix_LinearDimension> aMade = new Tavrix_LinearDimension("d", Tavrix_TOD_Angle); }, THE_LENGTH_TYPE},
    {"name and none", [] { quorvane::handle<Tavrix_LinearDimension> aMade = new Tavrix_LinearDimension("d", Tavrix_TOD_None); }, THE_LENGTH_TYPE},
    {"name and thickness", [] { quorvane::handle<Tavrix_LinearDimension> aMade = new Tavrix_LinearDimension("d", Tavrix_TOD_Thickness); }, ""},
    {"two points and thickness",
     [] { quorvane::handle<Tavrix_LinearDimension> aMade = new Tavrix_LinearDimension("d", gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), Tavrix_TOD_Thickness); }, ""},
    {"two points and angle", [] { quorvane::handle<Tavrix_LinearDimension> aMade = new Tavrix_LinearDimension("d", gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), Tavrix_TOD_Angle); },
     THE_LENGTH_TYPE},
    {"three points and diameter",
     [] { quorvane::handle<Tavrix_LinearDimension> aMade = new Tavrix_LinearDimension("d", gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), Tavrix_TOD_Diameter); },
     THE_LENGTH_TYPE},
    {"three points and square",
     [] { quorvane::handle<Tavrix_LinearDimension> aMade = new Tavrix_LinearDimension("d", gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), Tavrix_TOD_Square); }, ""},
    {"shape and thickness", [&] { quorvane::handle<Tavrix_LinearDimension> aMade = new Tavrix_LinearDimension("d", anEdge, Tavrix_TOD_Thickness); }, THE_LENGTH_TYPE},
    {"two shapes and radius", [&] { quorvane::handle<Tavrix_LinearDimension> aMade = new Tavrix_LinearDimension("d", anEdge, anEdge, Tavrix_TOD_Radius); },
     THE_LENGTH_TYPE},
    {"circle and square",
     [&] { quorvane::handle<Tavrix_LinearDimension> aMade = new Tavrix_LinearDimension("d", aCircle, false, gp::XOY(), false, gp::Origin(), Tavrix_TOD_Square); },
     aCircleType},
    {"circle and sphere diameter",
     [&] { quorvane::handle<Tavrix_LinearDimension> aMade = new Tavrix_LinearDimension("d", aCircle, false, gp::XOY(), false, gp::Origin(), Tavrix_TOD_SphereDiameter); },
     ""},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    EXPECT_EQ(aRow.Message, thrown(aRow.Make));
  }
}

TEST(Tavrix_LinearDimension, AttachmentPointsAndPlanes)
{
  // Across a circle of radius 10 in XOY.
  const gp_Circ aCircle(gp::XOY(), 10.0);
  struct CircleRow
  {
    Tavrix_TypeOfDimension Type;
    bool IsByPlane;
    gp_Dir Normal;
    gp_Pnt First, Second;
  };
  const CircleRow aCircleRows[] = {
    {Tavrix_TOD_Diameter, false, gp::DZ(), gp_Pnt(10, 0, 0), gp_Pnt(-10, 0, 0)},
    {Tavrix_TOD_Radius, false, gp::DZ(), gp_Pnt(10, 0, 0), gp_Pnt(0, 0, 0)},
    {Tavrix_TOD_Radius, true, gp::DX(), gp_Pnt(0, 10, 0), gp_Pnt(0, -10, 0)},
  };
  for (const CircleRow& aRow : aCircleRows)
  {
    quorvane::handle<Tavrix_LinearDimension> aDim = new Tavrix_LinearDimension(
      "c", aCircle, aRow.IsByPlane, gp_Ax2(gp::Origin(), aRow.Normal), false, gp::Origin(), aRow.Type);
    // The crossing order of the kernel: either way round.
    const bool isInOrder = isSame(aRow.First, aDim->FirstPoint()) && isSame(aRow.Second, secondPoint(aDim));
    const bool isSwapped = aRow.IsByPlane && isSame(aRow.Second, aDim->FirstPoint()) && isSame(aRow.First, secondPoint(aDim));
    EXPECT_TRUE(isInOrder || isSwapped) << aRow.Type << " " << aRow.IsByPlane;
    EXPECT_TRUE(aDim->IsValid());
  }
  {
    // The circle's own plane crosses it nowhere: a message, the points at the origin.
    IETest::MessageRecorder aRecorder;
    quorvane::handle<Tavrix_LinearDimension> aDim =
      new Tavrix_LinearDimension("own plane", aCircle, true, gp::XOY(), false, gp::Origin(), Tavrix_TOD_Diameter);
    EXPECT_EQ(1, aRecorder.Count("PMI create linear dimension -> object 'own plane' : geometry is invalid.", Message_Fail));
    EXPECT_TRUE(isSame(gp::Origin(), aDim->FirstPoint()) && isSame(gp::Origin(), secondPoint(aDim)));
    EXPECT_FALSE(aDim->IsValid());
  }

  // Two points: the first standard plane holding them.
  quorvane::handle<Tavrix_LinearDimension> aVertical =
    new Tavrix_LinearDimension("v", gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 5), Tavrix_TOD_Linear);
  EXPECT_TRUE(isSame(gp::DX(), aVertical->Plane().Direction()));
  quorvane::handle<Tavrix_LinearDimension> aFlat =
    new Tavrix_LinearDimension("f", gp_Pnt(0, 0, 0), gp_Pnt(3, 4, 0), Tavrix_TOD_Linear);
  EXPECT_TRUE(isSame(gp::DZ(), aFlat->Plane().Direction()));

  // A plane along +Z for the vertical points: from XOY the normal is -X; YOZ already holds them.
  const gp_Ax2 aTurned = Tavrix_LinearDimension::internalComputePlane(
    gp::DZ(), quorvane::handle<Tavrix_LinearSegments>::DownCast(aVertical->Segments()), gp::XOY());
  EXPECT_TRUE(isSame(-gp::DX(), aTurned.Direction()));
  EXPECT_TRUE(isSame(gp::DZ(), aTurned.XDirection()));
  EXPECT_TRUE(isSame(gp::DY(), aTurned.YDirection()));
  EXPECT_TRUE(isSame(gp::DX(), aVertical->computePlane(gp::DZ()).Direction()));
  // Opposite to the measured direction and the current plane not holding it: the kernel's error.
  aVertical->SetPlane(gp::XOY());
  EXPECT_THROW(aVertical->computePlane(-gp::DZ()), Standard_Failure);

  // A line has no ends: nothing stored, never valid.
  quorvane::handle<Tavrix_LinearDimension> aLine =
    new Tavrix_LinearDimension("line", quorvane::handle<Geom_Curve>(new Geom_Line(gp::OX())));
  EXPECT_TRUE(isSame(gp::Origin(), aLine->FirstPoint()) && isSame(gp::Origin(), secondPoint(aLine)));
  EXPECT_FALSE(aLine->IsValid());
  quorvane::handle<Tavrix_LinearDimension> aSegment = new Tavrix_LinearDimension(
    "segment", quorvane::handle<Geom_Curve>(new Geom_TrimmedCurve(new Geom_Line(gp::OY()), 2.0, 9.0)));
  EXPECT_TRUE(isSame(gp_Pnt(0, 2, 0), aSegment->FirstPoint()) && isSame(gp_Pnt(0, 9, 0), secondPoint(aSegment)));

  // Two shapes that give no distinct points: false, and the layout marked.
  const TopoDS_Shape aVertex = BRepBuilderAPI_MakeVertex(gp_Pnt(1, 1, 1)).Vertex();
  quorvane::handle<Tavrix_LinearDimension> aShapes = new Tavrix_LinearDimension("s", Tavrix_TOD_Linear);
  ASSERT_FALSE(aShapes->IsValid());
  aShapes->Settings()->myIsChanged = false;
  EXPECT_FALSE(aShapes->SetPosition(aVertex, aVertex));
  EXPECT_TRUE(aShapes->Settings()->myIsChanged);
  // Two faces of a box 10 apart.
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape();
  EXPECT_TRUE(aShapes->SetPosition(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10, 1, 1).Shape(),
                                   BRepPrimAPI_MakeBox(gp_Pnt(20, 0, 0), 1, 1, 1).Shape()));
  EXPECT_NEAR(10.0, aShapes->FirstPoint().Distance(secondPoint(aShapes)), 1e-7);
}

TEST(Tavrix_LinearDimension, LocationKindsAndTheirFallBack)
{
  // Two circles of radius 2, 10 apart: inner to inner 6, centre to centre 10, outer to outer 14.
  const TopoDS_Shape aLeft = BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 2.0)).Edge();
  const TopoDS_Shape aRight = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(10, 0, 0), gp::DZ()), 2.0)).Edge();
  const struct
  {
    Tavrix_TypeOfLocation Kind;
    double Length;
  } aRows[] = {{Tavrix_TOL_Inner, 6.0}, {Tavrix_TOL_Center, 10.0}, {Tavrix_TOL_Outer, 14.0}};
  for (const auto& aRow : aRows)
  {
    quorvane::handle<Tavrix_LinearDimension> aDim = new Tavrix_LinearDimension("l", aLeft, aRow.Kind, aRight, aRow.Kind);
    EXPECT_NEAR(aRow.Length, aDim->FirstPoint().Distance(secondPoint(aDim)), 1e-7) << aRow.Kind;
    EXPECT_TRUE(aDim->IsValid());
  }
  // From a point toward the sphere's centre side.
  quorvane::handle<Tavrix_LinearDimension> aToPoint =
    new Tavrix_LinearDimension("p", aRight, Tavrix_TOL_Inner, gp_Pnt(0, 0, 0));
  EXPECT_TRUE(isSame(gp_Pnt(0, 0, 0), aToPoint->FirstPoint()));
  EXPECT_TRUE(isSame(gp_Pnt(8, 0, 0), secondPoint(aToPoint), 1e-7));

  // The same centres: no direction between the locations, the shape distance
  // instead (none for a sphere with itself), no exception out of the constructor.
  IETest::MessageRecorder aRecorder;
  quorvane::handle<Tavrix_LinearDimension> aSame;
  EXPECT_NO_THROW(aSame = new Tavrix_LinearDimension("same", aLeft, Tavrix_TOL_Center, aLeft, Tavrix_TOL_Center));
  EXPECT_FALSE(aSame->IsValid());
  // Null shapes and a compound of solids: invalid, nothing thrown.
  EXPECT_NO_THROW({
    quorvane::handle<Tavrix_LinearDimension> aNull =
      new Tavrix_LinearDimension("null", TopoDS_Shape(), Tavrix_TOL_Inner, TopoDS_Shape(), Tavrix_TOL_Outer);
    EXPECT_FALSE(aNull->IsValid());
    quorvane::handle<Tavrix_LinearDimension> aPoint =
      new Tavrix_LinearDimension("nullp", TopoDS_Shape(), Tavrix_TOL_Inner, gp_Pnt(1, 2, 3));
    EXPECT_FALSE(aPoint->IsValid());
  });
}

TEST(Tavrix_LinearDimension, TextPositionsAndPlaneChanges)
{
  // Projected: onto the plane through the first point.
  quorvane::handle<Tavrix_LinearDimension> aDim =
    new Tavrix_LinearDimension("t", gp_Pnt(0, 0, 1), gp_Pnt(10, 0, 1), Tavrix_TOD_Linear);
  aDim->SetTextPosition(gp_Pnt(5, 3, 6), true);
  EXPECT_TRUE(isSame(gp_Pnt(5, 3, 1), aDim->TextPosition()));
  EXPECT_TRUE(isSame(gp::DZ(), aDim->Plane().Direction()));

  // Not projected, off the plane and off the line: the plane turns to hold the line and the text.
  aDim->SetTextPosition(gp_Pnt(5, 0, 9), false);
  EXPECT_TRUE(isSame(gp_Pnt(5, 0, 9), aDim->TextPosition()));
  EXPECT_TRUE(aDim->Plane().Direction().IsParallel(gp::DY(), 1e-9));
  EXPECT_TRUE(isSame(gp::DX(), aDim->Plane().XDirection()));

  // A plane change carries the text about the first point: (5, 0, 8) from it
  // in XOY coordinates (x 5, z 8) becomes x 5 along X and 8 along the new normal -Y.
  quorvane::handle<Tavrix_LinearDimension> aCarried =
    new Tavrix_LinearDimension("c", gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), Tavrix_TOD_Linear);
  aCarried->SetTextPosition(gp_Pnt(5, 2, 0), true);
  aCarried->SetPlane(gp_Ax2(gp_Pnt(100, 100, 100), -gp::DY(), gp::DX()));
  EXPECT_TRUE(isSame(gp_Pnt(5, 0, 2), aCarried->TextPosition())) << aCarried->TextPosition().Z();
  EXPECT_TRUE(isSame(-gp::DY(), aCarried->Plane().Direction()));
  // The label's origin goes along with it.
  EXPECT_TRUE(isSame(gp_Pnt(5, 0, 2), aCarried->Plane().Location()));

  // Thickness: the text moves onto the line first, whatever the projection.
  quorvane::handle<Tavrix_ThicknessDimension> aThick = new Tavrix_ThicknessDimension("th", gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0));
  aThick->SetTextPosition(gp_Pnt(2, 3, 0), false);
  EXPECT_TRUE(isSame(gp_Pnt(2, 0, 0), aThick->TextPosition()));
  // Coincident points have no line: the text stays where it was given, nothing thrown.
  quorvane::handle<Tavrix_ThicknessDimension> aPoint = new Tavrix_ThicknessDimension("tp", gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1));
  EXPECT_NO_THROW(aPoint->SetTextPosition(gp_Pnt(2, 3, 0), false));
  EXPECT_TRUE(isSame(gp_Pnt(2, 3, 0), aPoint->TextPosition()));
  EXPECT_FALSE(aPoint->IsValid());
}

TEST(Tavrix_LinearDimension, LazyLayoutAndLabelAnchor)
{
  quorvane::handle<Tavrix_LinearDimension> aDim =
    new Tavrix_LinearDimension("lazy", gp_Pnt(0, 0, 0), gp_Pnt(40, 0, 0), Tavrix_TOD_Linear);
  const quorvane::handle<Tavrix_LinearSegments> aSegments =
    quorvane::handle<Tavrix_LinearSegments>::DownCast(aDim->Segments());
  // A layout marks the label; a second validation without a change does no work.
  ASSERT_TRUE(aDim->IsValid());
  EXPECT_TRUE(aDim->Label()->ToUpdate());
  aDim->Label()->BoundingRect();
  ASSERT_FALSE(aDim->Label()->ToUpdate());
  ASSERT_TRUE(aDim->IsValid());
  EXPECT_FALSE(aDim->Label()->ToUpdate());
  // A point given through the setter is laid out.
  aDim->SetSecondPoint(gp_Pnt(80, 0, 0));
  ASSERT_TRUE(aDim->IsValid());
  EXPECT_TRUE(aDim->Label()->ToUpdate());
  gp_Pnt aFirst, aSecond;
  aDim->ArrowPoints(aFirst, aSecond);
  EXPECT_NEAR(80.0, aSecond.X(), 1e-9);

  // Text placement to label anchor.
  const int aPlacements[] = {0, 1, 2, 3, 7};
  const int anAnchors[] = {2, 1, 0, 0, 5};
  for (int i = 0; i < 5; ++i)
  {
    aDim->Settings()->myVerticalTextPlacement = aPlacements[i];
    aDim->Settings()->myVerticalTextAlignment = 5;
    aDim->Label()->SetToUpdate();
    aDim->Label()->BoundingRect();
    ASSERT_FALSE(aDim->Label()->ToUpdate());
    aDim->SetFirstPoint(gp_Pnt(0, 0, 0));
    ASSERT_TRUE(aDim->IsValid());
    EXPECT_EQ(anAnchors[i], aDim->Settings()->myVerticalTextAlignment) << aPlacements[i];
    EXPECT_EQ(aPlacements[i] != 7, aDim->Label()->ToUpdate()) << aPlacements[i];
  }
}

TEST(Tavrix_LinearDimension, HostileInputMakesInvalidObjects)
{
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const double anInf = std::numeric_limits<double>::infinity();
  const gp_Pnt aPoints[][2] = {
    {gp_Pnt(aNaN, 0, 0), gp_Pnt(1, 0, 0)},   {gp_Pnt(0, anInf, 0), gp_Pnt(1, 0, 0)},
    {gp_Pnt(1e300, 0, 0), gp_Pnt(-1e300, 0, 0)}, {gp_Pnt(2, 2, 2), gp_Pnt(2, 2, 2)},
  };
  for (const auto& aPair : aPoints)
  {
    EXPECT_NO_THROW({
      quorvane::handle<Tavrix_LinearDimension> aDim = new Tavrix_LinearDimension("bad", aPair[0], aPair[1], Tavrix_TOD_Linear);
      EXPECT_FALSE(aDim->IsValid());
      quorvane::handle<Tavrix_ThicknessDimension> aThick = new Tavrix_ThicknessDimension("bad", aPair[0], aPair[1]);
      EXPECT_FALSE(aThick->IsValid());
      aThick->SetTextPosition(gp_Pnt(1, 2, 3), false);
      aDim->SetPlane(gp::YOZ());
      aDim->SetTextPosition(gp_Pnt(1, 2, 3), true);
      EXPECT_FALSE(aDim->IsValid());
    }) << aPair[0].X() << " " << aPair[0].Y();
  }
  // A circle of a vanishing radius, null and solid-compound shapes.
  for (double aRadius : {1e-300})
    EXPECT_NO_THROW({
      quorvane::handle<Tavrix_LinearDimension> aDim = new Tavrix_LinearDimension(
        "circle", gp_Circ(gp::XOY(), aRadius), true, gp::YOZ(), true, gp_Pnt(1, 1, 0), Tavrix_TOD_Diameter);
      EXPECT_FALSE(aDim->IsValid());
    });
  TopoDS_Compound aSolids;
  BRep_Builder aBuilder;
  aBuilder.MakeCompound(aSolids);
  aBuilder.Add(aSolids, BRepPrimAPI_MakeBox(1, 1, 1).Shape());
  aBuilder.Add(aSolids, BRepPrimAPI_MakeBox(gp_Pnt(5, 0, 0), 1, 1, 1).Shape());
  EXPECT_NO_THROW({
    quorvane::handle<Tavrix_LinearDimension> aNull = new Tavrix_LinearDimension("n", TopoDS_Shape(), Tavrix_TOD_Linear);
    EXPECT_FALSE(aNull->IsValid());
    quorvane::handle<Tavrix_LinearDimension> aNulls =
      new Tavrix_LinearDimension("n2", TopoDS_Shape(), TopoDS_Shape(), Tavrix_TOD_Linear);
    EXPECT_FALSE(aNulls->IsValid());
    quorvane::handle<Tavrix_LinearDimension> aCompound = new Tavrix_LinearDimension("cs", aSolids, Tavrix_TOD_Linear);
    EXPECT_FALSE(aCompound->IsValid());
    quorvane::handle<Tavrix_ThicknessDimension> aThick = new Tavrix_ThicknessDimension("ts", aSolids, aSolids);
    EXPECT_FALSE(aThick->IsValid());
  });
}

TEST(Tavrix_LinearDimension, ThicknessSettingsAndDrawing)
{
  // The working plane, the type and the settings after construction.
  quorvane::handle<Tavrix_ThicknessDimension> aZ = new Tavrix_ThicknessDimension("z", gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 4));
  EXPECT_TRUE(isSame(gp::DX(), aZ->Plane().Direction()));
  EXPECT_EQ(Tavrix_TOD_Thickness, aZ->TypeOfDimension());
  EXPECT_EQ(0.0, aZ->Settings()->myFlyout);
  EXPECT_TRUE(aZ->Settings()->myIsChanged);
  const TopoDS_Shape aVertex = BRepBuilderAPI_MakeVertex(gp_Pnt(1, 1, 1)).Vertex();
  quorvane::handle<Tavrix_ThicknessDimension> aNone = new Tavrix_ThicknessDimension("none", aVertex, aVertex);
  EXPECT_TRUE(aNone->Settings()->myIsChanged);
  EXPECT_TRUE(quorvane::handle<Tavrix_LinearSegments>::DownCast(aNone->Segments())->IsTextOnAttachmentLine());
  EXPECT_FALSE(aNone->IsValid());

  // Drawn: a linear dimension with its extension lines, and a thickness
  // whose line runs through its attachment points with the text on it.
  Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZLarge(aViewer);
  quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
  aShared->SetFont("DejaVu Sans");
  aShared->SetFontHeight(24.0);
  aShared->Drawer()->ArrowAspect()->SetLength(16.0);
  quorvane::handle<Tavrix_LinearDimension> aLinear =
    new Tavrix_LinearDimension("linear", gp_Pnt(-200, 40, 0), gp_Pnt(200, 40, 0), Tavrix_TOD_Linear);
  quorvane::handle<Tavrix_ThicknessDimension> aThick =
    new Tavrix_ThicknessDimension("thickness", gp_Pnt(-200, -120, 0), gp_Pnt(100, -120, 0));
  // The linear one's text above its points: extension lines up to the dimension line.
  aLinear->SetTextPosition(gp_Pnt(0, 120, 0), false);
  for (const quorvane::handle<Tavrix_LinearDimension>& aDim : {aLinear, quorvane::handle<Tavrix_LinearDimension>(aThick)})
  {
    aDim->SetParameters(aShared);
    aDim->SetZoomable(true);
    quorvane::handle<Tavrix_DimensionLabel>::DownCast(aDim->Label())->myValue =
      aDim->FirstPoint().Distance(secondPoint(aDim));
    aDim->Label()->SetToUpdate();
    quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
    aDim->Compute(nullptr, aPrs, 0);
    ASSERT_FALSE(aPrs->IsEmpty()) << aDim->Name();
    aPrs->Display();
    aViewer.Structures.push_back(aPrs);
  }
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  KeepPicture(anImage, "linear-and-thickness.png");
  const auto isLit = [](const Rgba& thePixel) { return thePixel.R > 100 && thePixel.G > 100 && thePixel.B > 100; };

  // The linear one: arrows off its points by the flyout, extension lines between.
  gp_Pnt aFirst, aSecond;
  aLinear->ArrowPoints(aFirst, aSecond);
  EXPECT_GT(aFirst.Distance(aLinear->FirstPoint()), 5.0);
  EXPECT_TRUE(aLinear->Plane().Direction().IsParallel(gp::DZ(), 1e-9));
  for (const gp_Pnt& aPoint : {aFirst, aSecond, aLinear->FirstPoint(), gp_Pnt((aFirst.XYZ() + aLinear->FirstPoint().XYZ()) / 2),
                               gp_Pnt((aFirst.XYZ() + aSecond.XYZ()) / 2 + gp_XYZ(-100, 0, 0))})
    EXPECT_TRUE(Near(anImage, Column(aPoint.X()), Row(aPoint.Y()), 3, isLit)) << aPoint.X() << " " << aPoint.Y();

  // The thickness: arrows on its points, nothing drawn off the line at its
  // ends (no extension lines), the label on the line.
  aThick->ArrowPoints(aFirst, aSecond);
  EXPECT_TRUE(isSame(aFirst, aThick->FirstPoint(), 1e-7));
  EXPECT_TRUE(isSame(aSecond, secondPoint(aThick), 1e-7));
  // The arrowheads' bodies a little inside their tips, and the line.
  const gp_XYZ anInside = gp_XYZ(6, 0, 0);
  for (const gp_Pnt& aPoint : {gp_Pnt(aFirst.XYZ() + anInside), gp_Pnt(aSecond.XYZ() - anInside), gp_Pnt(-150, -120, 0)})
    EXPECT_TRUE(Near(anImage, Column(aPoint.X()), Row(aPoint.Y()), 3, isLit)) << aPoint.X();
  for (double aX : {-200.0, 100.0})
    for (double aY : {-150.0, -90.0})
      EXPECT_FALSE(Near(anImage, Column(aX), Row(aY), 3, isLit)) << aX << " " << aY;
  const quorvane::handle<Tavrix_Bound>& aBound = aThick->Label()->BoundingRect();
  ASSERT_FALSE(aBound.IsNull());
  const double aTop = std::max(aBound->myTopLeft.Y(), aBound->myBottomLeft.Y());
  const double aBottom = std::min(aBound->myTopLeft.Y(), aBound->myBottomLeft.Y());
  EXPECT_TRUE(aBottom <= -120.0 + 1e-6 && aTop >= -120.0 - 1e-6) << aBottom << " " << aTop;
}
