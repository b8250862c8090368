// Angular dimension segments: the three points from a cone, two edges or
// two faces, the validation messages, the layout of arc, arrows and text,
// and the lines it draws or builds.
#include "Tavrix_TestXbf.h"
#include "../ImportExport/ImportExportTestTools.h"
#include "Tavrix_TestLabel.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Builder.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Standard_Failure.hxx>
#include <Tavrix_AngularSegments.h>
#include <TopExp_Explorer.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <gtest/gtest.h>

namespace
{
  struct Angle
  {
    quorvane::handle<Tavrix_PrsBaseParameters> Settings = new Tavrix_PrsBaseParameters(false);
    quorvane::handle<FixedLabel> Label;
    quorvane::handle<Tavrix_AngularSegments> Segments;

    explicit Angle(bool theIsShapeMode = false, double theLabelWidth = 8.0)
    {
      Settings->myArrowLength = 10.0;
      Label = new FixedLabel(Settings, theIsShapeMode, theLabelWidth, 4.0);
      Label->myIsAccepting = true;
      Segments = new Tavrix_AngularSegments(Settings, Label, theIsShapeMode);
    }

    void SetTextPosition(const gp_Pnt& thePosition)
    {
      Settings->myPlane.SetLocation(thePosition);
      Settings->myIsTextPositionSet = true;
    }

    //! What the angular presentations do before drawing.
    void Recalculate()
    {
      Segments->RecalculateParams();
      Settings->myHorizontalTextPlacement = Segments->HorizontalTextPlacement();
    }
  };

  bool isSame(const gp_Pnt& theA, const gp_Pnt& theB, double theTol = 1e-9) { return theA.Distance(theB) <= theTol; }

  ::testing::AssertionResult pointsAre(const Tavrix_AngularSegments& theSegments, const gp_Pnt& theVertex,
                                       const gp_Pnt& theFirst, const gp_Pnt& theSecond, double theTol = 1e-9)
  {
    if (isSame(theSegments.Center(), theVertex, theTol) && isSame(theSegments.FirstPoint(), theFirst, theTol)
        && isSame(theSegments.SecondPoint(), theSecond, theTol))
      return ::testing::AssertionSuccess();
    const gp_Pnt* aPoints[] = {&theSegments.Center(), &theSegments.FirstPoint(), &theSegments.SecondPoint()};
    ::testing::AssertionResult aFailure = ::testing::AssertionFailure();
    for (const gp_Pnt* aPoint : aPoints)
      aFailure << "(" << aPoint->X() << ", " << aPoint->Y() << ", " << aPoint->Z() << ") ";
    return aFailure;
  }

  TopoDS_Edge edge(const gp_Pnt& theA, const gp_Pnt& theB) { return BRepBuilderAPI_MakeEdge(theA, theB).Edge(); }

  TopoDS_Face planeFace(const gp_Pnt& theOrigin, const gp_Dir& theNormal, const gp_Dir& theX, double theU0,
                        double theU1, double theV0, double theV1)
  {
    return BRepBuilderAPI_MakeFace(new Geom_Plane(gp_Ax3(theOrigin, theNormal, theX)), theU0, theU1, theV0, theV1, 1e-7)
      .Face();
  }

  TopoDS_Face revolutionOfLine(const gp_Pnt& theFrom, const gp_Dir& theAlong)
  {
    const quorvane::handle<Geom_SurfaceOfRevolution> aSurface =
      new Geom_SurfaceOfRevolution(new Geom_Line(theFrom, theAlong), gp_Ax1(gp::Origin(), gp::DZ()));
    return BRepBuilderAPI_MakeFace(aSurface, 0.0, 2.0 * M_PI, 0.0, 10.0, 1e-7).Face();
  }

  int countEdges(const TopoDS_Shape& theShape)
  {
    int aCount = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
      ++aCount;
    return aCount;
  }
}

TEST(Tavrix_AngularSegments, PointsOfAConeOrAFaceOfRevolution)
{
  // A cone of half angle 30 degrees, radius 5 at v = 0, v in [0, 10]: the
  // arc circle is the parallel at v = 4, the points at parameters 0 and pi.
  const double aHalf = M_PI / 6.0;
  const gp_Ax3 anAxes(gp::Origin(), gp::DZ(), gp::DX());
  const TopoDS_Face aCone =
    BRepBuilderAPI_MakeFace(new Geom_ConicalSurface(anAxes, aHalf, 5.0), 0.0, 2.0 * M_PI, 0.0, 10.0, 1e-7).Face();
  Angle anAngle;
  ASSERT_TRUE(anAngle.Segments->Init(aCone));
  const double aRadius = 5.0 + 4.0 * std::sin(aHalf), aHeight = 4.0 * std::cos(aHalf);
  EXPECT_TRUE(pointsAre(*anAngle.Segments, gp_Pnt(0, 0, -5.0 / std::tan(aHalf)), gp_Pnt(aRadius, 0, aHeight),
                        gp_Pnt(-aRadius, 0, aHeight)));
  EXPECT_NEAR(2.0 * aHalf, anAngle.Segments->FirstDir().Angle(anAngle.Segments->SecondDir()), 1e-12);

  // A line turned about Z: a cone when slanted, nothing when a cylinder or a disc.
  struct Row
  {
    const char* Name;
    TopoDS_Shape Shape;
    bool IsDone;
  };
  TopoDS_Face aBare;
  BRep_Builder().MakeFace(aBare);
  const Row aRows[] = {
    {"slanted line: a cone", revolutionOfLine(gp_Pnt(2, 0, 0), gp_Dir(1, 0, 1)), true},
    {"line parallel to the axis: a cylinder", revolutionOfLine(gp_Pnt(2, 0, 0), gp::DZ()), false},
    {"line across the axis: a disc", revolutionOfLine(gp_Pnt(2, 0, 0), gp::DX()), false},
    {"a plane", planeFace(gp::Origin(), gp::DZ(), gp::DX(), 0, 1, 0, 1), false},
    {"a face without surface", aBare, false},
    {"an edge", edge(gp::Origin(), gp_Pnt(1, 0, 0)), false},
    {"nothing", TopoDS_Shape(), false},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    Angle aSample;
    aSample.Segments->Init(gp_Pnt(1, 1, 1), gp_Pnt(2, 1, 1), gp_Pnt(1, 2, 1));
    EXPECT_EQ(aRow.IsDone, aSample.Segments->Init(aRow.Shape));
    if (!aRow.IsDone)
      EXPECT_TRUE(pointsAre(*aSample.Segments, gp_Pnt(1, 1, 1), gp_Pnt(2, 1, 1), gp_Pnt(1, 2, 1)));
    else
    {
      // The slanted line meets the axis at z = -2: the apex, a right angle of 2 x 45 degrees.
      EXPECT_TRUE(isSame(aSample.Segments->Center(), gp_Pnt(0, 0, -2)));
      EXPECT_NEAR(M_PI / 2.0, aSample.Segments->FirstDir().Angle(aSample.Segments->SecondDir()), 1e-9);
    }
  }
}

TEST(Tavrix_AngularSegments, PointsOfTwoEdgesOrTwoFaces)
{
  const TopoDS_Edge anAlongX = edge(gp_Pnt(2, 0, 0), gp_Pnt(10, 0, 0));
  const TopoDS_Face aFloor = planeFace(gp::Origin(), gp::DZ(), gp::DX(), 0, 10, 0, 10);
  const TopoDS_Face aWall = planeFace(gp::Origin(), gp::DY(), gp::DZ(), 0, 10, 0, 10);
  const TopoDS_Face aCeiling = planeFace(gp_Pnt(0, 0, 5), gp::DZ(), gp::DX(), 0, 10, 0, 10);
  const TopoDS_Face aCylinder =
    BRepBuilderAPI_MakeFace(new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(5, 5, 0), gp::DZ()), 3.0), 0.0, 2.0 * M_PI,
                            -10.0, 0.0, 1e-7).Face();
  TopoDS_Edge aBare;
  BRep_Builder().MakeEdge(aBare);
  struct Row
  {
    const char* Name;
    TopoDS_Shape First;
    TopoDS_Shape Second;
    bool IsDone;
    gp_Pnt Vertex, FirstPoint, SecondPoint;
  };
  const Row aRows[] = {
    {"edges on crossing lines: the farther ends", anAlongX, edge(gp_Pnt(0, 3, 0), gp_Pnt(0, 7, 0)), true,
     gp::Origin(), gp_Pnt(10, 0, 0), gp_Pnt(0, 7, 0)},
    {"an edge whose ends are as far: its last end", anAlongX, edge(gp_Pnt(-3, -4, 0), gp_Pnt(3, 4, 0)), true,
     gp::Origin(), gp_Pnt(10, 0, 0), gp_Pnt(3, 4, 0)},
    {"anti-parallel edges: the locations, the vertex between", anAlongX, edge(gp_Pnt(10, 6, 0), gp_Pnt(2, 6, 0)),
     true, gp_Pnt(6, 3, 0), gp_Pnt(2, 0, 0), gp_Pnt(10, 6, 0)},
    {"edges with the same direction make no plane", anAlongX, edge(gp_Pnt(2, 6, 0), gp_Pnt(10, 6, 0)), false, {}, {},
     {}},
    {"skew edges do not meet in their plane's projection either way", anAlongX,
     edge(gp_Pnt(0, 3, 4), gp_Pnt(0, 7, 4)), true, gp::Origin(), gp_Pnt(10, 0, 0), gp_Pnt(0, 7, 4)},
    {"an edge without curve", anAlongX, aBare, false, {}, {}, {}},
    {"a floor and a wall meeting along X", aFloor, aWall, true, gp_Pnt(5, 0, 0), gp_Pnt(5, std::sqrt(125.0), 0),
     gp_Pnt(5, 0, std::sqrt(125.0))},
    {"parallel planes", aFloor, aCeiling, false, {}, {}, {}},
    {"an edge and a face", anAlongX, aFloor, false, {}, {}, {}},
    {"a face and an edge", aFloor, anAlongX, false, {}, {}, {}},
    {"a vertex first", BRepBuilderAPI_MakeVertex(gp::Origin()).Vertex(), anAlongX, false, {}, {}, {}},
    {"a null shape", TopoDS_Shape(), anAlongX, false, {}, {}, {}},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    Angle anAngle;
    anAngle.Segments->Init(gp_Pnt(1, 1, 1), gp_Pnt(2, 1, 1), gp_Pnt(1, 2, 1));
    ASSERT_EQ(aRow.IsDone, anAngle.Segments->Init(aRow.First, aRow.Second, false, gp::XOY()));
    if (aRow.IsDone)
      EXPECT_TRUE(pointsAre(*anAngle.Segments, aRow.Vertex, aRow.FirstPoint, aRow.SecondPoint, 1e-7));
    else
      EXPECT_TRUE(pointsAre(*anAngle.Segments, gp_Pnt(1, 1, 1), gp_Pnt(2, 1, 1), gp_Pnt(1, 2, 1)));
  }

  // Anti-parallel lines through one point: the second point moves along
  // its line by the flyout's size.
  Angle aCoincident;
  aCoincident.Settings->myFlyout = -3.0;
  ASSERT_TRUE(aCoincident.Segments->Init(edge(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 4)), edge(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, -4)),
                                         false, gp::XOY()));
  EXPECT_TRUE(pointsAre(*aCoincident.Segments, gp_Pnt(0, 0, -1.5), gp::Origin(), gp_Pnt(0, 0, -3)));

  // A cylinder meeting a floor: the curvilinear pair gives a right angle.
  Angle aCurved;
  ASSERT_TRUE(aCurved.Segments->Init(aCylinder, aFloor, false, gp::XOY()));
  EXPECT_NEAR(M_PI / 2.0, aCurved.Segments->FirstDir().Angle(aCurved.Segments->SecondDir()), 1e-7);
  EXPECT_NEAR(0.0, aCurved.Segments->Center().Z(), 1e-7);

  // The directions need the points off the vertex.
  Angle aFresh;
  EXPECT_THROW(aFresh.Segments->FirstDir(), Standard_ConstructionError);
}

// A U-shaped floor and a face rising from the bottom of its notch over the
// notch: the centre of the floor's bounds lies in the notch, across the edge
// the faces share, yet the angle is the one between the faces, not its
// supplement.
TEST(Tavrix_AngularSegments, FacesSharingAnEdgeAreMeasuredOnTheirSidesOfIt)
{
  BRepBuilderAPI_MakePolygon aProfile;
  for (const gp_Pnt& aPoint : {gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(7, 10, 0), gp_Pnt(7, 3, 0),
                               gp_Pnt(3, 3, 0), gp_Pnt(3, 10, 0), gp_Pnt(0, 10, 0)})
    aProfile.Add(aPoint);
  aProfile.Close();
  const TopoDS_Face aFloor = BRepBuilderAPI_MakeFace(aProfile.Wire(), true).Face();
  TopoDS_Edge aBottom;
  for (TopExp_Explorer anExp(aFloor, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    const BRepAdaptor_Curve aCurve(TopoDS::Edge(anExp.Current()));
    if (aCurve.Value((aCurve.FirstParameter() + aCurve.LastParameter()) / 2.0).Distance(gp_Pnt(5, 3, 0)) < 1e-9)
      aBottom = TopoDS::Edge(anExp.Current());
  }
  ASSERT_FALSE(aBottom.IsNull());

  // The rising face runs up from the bottom edge along (0, 0.5, 1).
  TopoDS_Vertex aStart, anEnd;
  TopExp::Vertices(aBottom, aStart, anEnd);
  const gp_Vec aRise(0.0, 2.0, 4.0);
  const TopoDS_Vertex anEndUp = BRepBuilderAPI_MakeVertex(BRep_Tool::Pnt(anEnd).Translated(aRise)).Vertex();
  const TopoDS_Vertex aStartUp = BRepBuilderAPI_MakeVertex(BRep_Tool::Pnt(aStart).Translated(aRise)).Vertex();
  BRepBuilderAPI_MakeWire aWire(aBottom, BRepBuilderAPI_MakeEdge(anEnd, anEndUp).Edge(),
                                BRepBuilderAPI_MakeEdge(anEndUp, aStartUp).Edge(),
                                BRepBuilderAPI_MakeEdge(aStartUp, aStart).Edge());
  ASSERT_TRUE(aWire.IsDone());
  const TopoDS_Face aRising = BRepBuilderAPI_MakeFace(aWire.Wire(), true).Face();
  ASSERT_FALSE(aRising.IsNull());

  // The floor leaves the edge along -Y, the rising face along its rise.
  const double anExpected = gp_Vec(0.0, -1.0, 0.0).Angle(aRise);
  for (const bool isFloorFirst : {true, false})
  {
    SCOPED_TRACE(isFloorFirst);
    Angle anAngle;
    ASSERT_TRUE(anAngle.Segments->Init(isFloorFirst ? aFloor : aRising, isFloorFirst ? aRising : aFloor, false,
                                       gp::XOY()));
    EXPECT_NEAR(anExpected, anAngle.Segments->FirstDir().Angle(anAngle.Segments->SecondDir()), 1e-12);
    const gp_Dir aFloorDir = isFloorFirst ? anAngle.Segments->FirstDir() : anAngle.Segments->SecondDir();
    EXPECT_TRUE(aFloorDir.IsEqual(-gp::DY(), 1e-12));
  }
}

TEST(Tavrix_AngularSegments, ValidationMessages)
{
  struct Row
  {
    const char* Name;
    gp_Pnt Vertex, First, Second;
    bool ToRecalculate;
    bool IsValid;
    const char* Message;
  };
  const Row aRows[] = {
    {"fresh: all points on the origin", gp::Origin(), gp::Origin(), gp::Origin(), false, false, nullptr},
    {"collinear points", gp::Origin(), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0), true, false, nullptr},
    {"not yet laid out: the arc ends coincide", gp::Origin(), gp_Pnt(10, 0, 0), gp_Pnt(0, 10, 0), false, false,
     "PMI angular dimension validation : attachment points were not computed."},
    {"sides off the settings' plane, not laid out", gp::Origin(), gp_Pnt(10, 0, 0), gp_Pnt(0, 0, 10), false, false,
     "PMI angular dimension validation : attachment points are not on the plane."},
    {"laid out: the plane holds the sides", gp::Origin(), gp_Pnt(10, 0, 0), gp_Pnt(0, 0, 10), true, true, nullptr},
    {"a straight angle in the settings' plane: its arc ends lie on its sides", gp::Origin(), gp_Pnt(10, 0, 0),
     gp_Pnt(-10, 0, 0), true, false,
     "PMI angular dimension validation : extension direction is parallel to attachment points line."},
    {"a straight angle across the settings' plane", gp::Origin(), gp_Pnt(0, 0, 10), gp_Pnt(0, 0, -10), true, false,
     "PMI angular dimension validation : attachment points are not on the plane."},
    {"not finite", gp::Origin(), gp_Pnt(NAN, 0, 0), gp_Pnt(0, 10, 0), true, false, nullptr},
    {"so far that distances overflow", gp::Origin(), gp_Pnt(1e300, 0, 0), gp_Pnt(0, 1e300, 0), true, false,
     "PMI angular dimension validation : attachment points were not computed."},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    Angle anAngle;
    anAngle.Segments->Init(aRow.Vertex, aRow.First, aRow.Second);
    IETest::MessageRecorder aRecorder;
    if (aRow.ToRecalculate)
      anAngle.Recalculate();
    EXPECT_EQ(aRow.IsValid, anAngle.Segments->IsValid());
    if (aRow.Message == nullptr)
      EXPECT_TRUE(aRecorder.Texts().empty()) << aRecorder.Texts().front();
    else
    {
      ASSERT_EQ(1u, aRecorder.Texts().size());
      EXPECT_EQ(aRow.Message, aRecorder.Texts()[0]);
      EXPECT_EQ(Message_Fail, aRecorder.Gravities()[0]);
    }
  }
}

namespace
{
  //! The line's edges as (start, end, arrow points) for the checks below.
  struct DrawnEdge
  {
    gp_Pnt Start, End;
    bool HasArrow;
    gp_Pnt ArrowAt;
    bool IsEndAnchored;
  };

  std::vector<DrawnEdge> drawnEdges(const Tavrix_AngularSegments& theSegments)
  {
    std::vector<DrawnEdge> anEdges;
    const quorvane::handle<Tavrix_MultiLine> aLine = quorvane::handle<Tavrix_MultiLine>::DownCast(theSegments.Line());
    if (aLine.IsNull())
      return anEdges;
    for (const NCollection_Handle<Tavrix_MultiLine::Tavrix_Segment>& anEdge : aLine->Edges())
    {
      const Tavrix_MultiLine::Tavrix_Vertex& aStart = *aLine->Vertices().Value(anEdge->myFirstVertex);
      const Tavrix_MultiLine::Tavrix_Vertex& anEnd = *aLine->Vertices().Value(anEdge->myFirstVertex + 1);
      DrawnEdge aDrawn{aStart.myPoint, anEnd.myPoint, !anEdge->myFirstArrow.IsNull(), gp::Origin(), anEnd.myIsAnchored};
      if (aDrawn.HasArrow)
        aDrawn.ArrowAt = anEdge->myFirstArrow->Point();
      anEdges.push_back(aDrawn);
    }
    return anEdges;
  }

  //! Whether one drawn edge runs from theStart to theEnd.
  bool hasEdge(const std::vector<DrawnEdge>& theEdges, const gp_Pnt& theStart, const gp_Pnt& theEnd, bool theHasArrow,
               double theTol = 1e-6)
  {
    for (const DrawnEdge& anEdge : theEdges)
      if (isSame(anEdge.Start, theStart, theTol) && isSame(anEdge.End, theEnd, theTol) && anEdge.HasArrow == theHasArrow
          && (!theHasArrow || isSame(anEdge.ArrowAt, theStart, theTol)))
        return true;
    return false;
  }

  //! Edges whose both ends lie at theRadius from the centre, off the sides.
  int chordsAt(const std::vector<DrawnEdge>& theEdges, double theRadius)
  {
    int aCount = 0;
    for (const DrawnEdge& anEdge : theEdges)
      if (std::abs(anEdge.Start.Distance(gp::Origin()) - theRadius) < 1e-6
          && std::abs(anEdge.End.Distance(gp::Origin()) - theRadius) < 1e-6 && anEdge.Start.Distance(anEdge.End) < theRadius
          && anEdge.Start.Distance(anEdge.End) > 1e-6)
        ++aCount;
    return aCount;
  }
}

TEST(Tavrix_AngularSegments, LayoutInsideAndOutsideTheAngle)
{
  const double NONE = -1.0;
  struct Row
  {
    const char* Name;
    double Size;           //!< A = (Size, 0, 0), B = (0, Size, 0), the vertex at the origin
    gp_Pnt Text;           //!< user text position; NONE in X for none
    bool IsLabelFitted;
    bool IsScreenConstant; //!< a transform persistence in the settings
    double MinimalFlyout;
    int Placement;
    bool IsOutside;
    double Radius;
    double TextOffset;     //!< the computed text offset; NONE to skip
  };
  const Row aRows[] = {
    {"default text: a hair outside the first side", 10, gp_Pnt(NONE, 0, 0), true, false, 1e-7, 2, true, 10, 15},
    {"the same at constant screen size: no fixed extension", 10, gp_Pnt(NONE, 0, 0), true, true, 1e-7, 2, true, 10, 0},
    {"text on the bisector that fits", 100, gp_Pnt(70.71, 70.71, 0), true, false, 1e-7, 1, false, 99.9995, 0},
    {"text on the bisector that does not fit, kept centred", 20, gp_Pnt(14.14, 14.14, 0), false, false, 1e-7, 1, true,
     19.9970, 0},
    {"text on the bisector that does not fit, moved to a side", 20, gp_Pnt(14.14, 14.14, 0), true, false, 1e-7, 0, true,
     14.14, NONE},
    {"text beyond the second side", 10, gp_Pnt(-5, 8, 0), true, false, 1e-7, 0, true, 8, -15},
    {"text near the vertex: the other side at the minimal flyout", 10, gp_Pnt(2, -1, 0), true, false, 5, 0, true, 5,
     NONE},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    Angle anAngle;
    anAngle.Segments->Init(gp::Origin(), gp_Pnt(aRow.Size, 0, 0), gp_Pnt(0, aRow.Size, 0));
    if (aRow.Text.X() != NONE)
      anAngle.SetTextPosition(aRow.Text);
    anAngle.Settings->myIsLabelFitted = aRow.IsLabelFitted;
    anAngle.Settings->myMinimalFlyout = aRow.MinimalFlyout;
    if (aRow.IsScreenConstant)
      anAngle.Settings->myTransformPers = new Graphic3d_TransformPers(Graphic3d_TMF_ZoomPers, gp::Origin());
    anAngle.Recalculate();
    ASSERT_TRUE(anAngle.Segments->IsValid());
    const Tavrix_AngularSegments& aSeg = *anAngle.Segments;
    EXPECT_EQ(aRow.Placement, aSeg.HorizontalTextPlacement());
    EXPECT_EQ(aRow.IsOutside, aSeg.IsArrowsOutside());
    EXPECT_NEAR(aRow.Radius, aSeg.Flyout(), 1e-3);
    if (aRow.TextOffset != NONE)
      EXPECT_NEAR(aRow.TextOffset, aSeg.ComputedTextOffset(), 1e-6);
    // The label follows the side of its text.
    const int anAlignments[] = {2, 1, 0};
    EXPECT_EQ(anAlignments[aRow.Placement], anAngle.Settings->myHorizontalTextAlignment);
    // Arrows outside have their tangents turned away from the arc.
    const gp_Dir aT1 = aSeg.FirstArcTangent(), aT2 = aSeg.SecondArcTangent();
    const bool isFirstAway = aT1.IsEqual(aRow.IsOutside ? gp::DY().Reversed() : gp::DY(), 1e-9)
                          || aT1.IsEqual(aRow.IsOutside ? gp::DX().Reversed() : gp::DX(), 1e-9);
    EXPECT_TRUE(isFirstAway) << aT1.X() << " " << aT1.Y();
    EXPECT_NEAR(0.0, aT1.Dot(aT2), 1e-9);

    // The drawing: both extension lines, a whole arc in chords (or two
    // pieces beside a centred text) and two arrows on the arc's ends.
    anAngle.Segments->Compute(nullptr, nullptr, nullptr, 0);
    const std::vector<DrawnEdge> anEdges = drawnEdges(aSeg);
    const double aRadius = aSeg.Flyout();
    EXPECT_TRUE(hasEdge(anEdges, gp::Origin(), gp_Pnt(aRadius, 0, 0), false));
    EXPECT_TRUE(hasEdge(anEdges, gp::Origin(), gp_Pnt(0, aRadius, 0), false));
    EXPECT_EQ(Tavrix_AngularSegments::THE_ARC_CHORDS, chordsAt(anEdges, aRadius));
    int anArrows = 0;
    for (const DrawnEdge& anEdge : anEdges)
      if (anEdge.HasArrow)
      {
        ++anArrows;
        // On the arc's ends, where it meets the sides.
        EXPECT_NEAR(aRadius, anEdge.ArrowAt.Distance(gp::Origin()), 1e-6);
        EXPECT_NEAR(0.0, std::min(std::abs(anEdge.ArrowAt.X()), std::abs(anEdge.ArrowAt.Y())), 1e-6);
      }
    EXPECT_EQ(2, anArrows);
    EXPECT_EQ(Tavrix_AngularSegments::THE_ARC_CHORDS + 4, int(anEdges.size()));
  }
}

TEST(Tavrix_AngularSegments, DrawnLinesOfTheRightAngle)
{
  // The default text of a right angle of 10 at arrow length 10: the
  // continuation to the text below the first side, a tail of L + 15 at the
  // second, and with the text above or below its line, an underline.
  for (int aVertical : {1, 0})
  {
    SCOPED_TRACE(aVertical);
    Angle anAngle;
    anAngle.Settings->myVerticalTextPlacement = aVertical;
    anAngle.Segments->Init(gp::Origin(), gp_Pnt(10, 0, 0), gp_Pnt(0, 10, 0));
    anAngle.Recalculate();
    anAngle.Segments->Compute(nullptr, nullptr, nullptr, 0);
    const std::vector<DrawnEdge> anEdges = drawnEdges(*anAngle.Segments);
    EXPECT_TRUE(hasEdge(anEdges, gp_Pnt(10, 0, 0), gp_Pnt(10, -15, 0), true));
    EXPECT_TRUE(hasEdge(anEdges, gp_Pnt(0, 10, 0), gp_Pnt(-25, 10, 0), true));
    const double aWidth = anAngle.Label->Width(true);
    EXPECT_EQ(aVertical != 1, hasEdge(anEdges, gp_Pnt(10, -15, 0), gp_Pnt(10, -15 - aWidth, 0), false));
    EXPECT_EQ(Tavrix_AngularSegments::THE_ARC_CHORDS + 4 + (aVertical != 1 ? 1 : 0), int(anEdges.size()));
    const gp_Pnt anAnchor = anAngle.Segments->PlaceText();
    EXPECT_TRUE(isSame(anAnchor, gp_Pnt(10, -15, 0), 1e-6)) << anAnchor.X() << " " << anAnchor.Y();
  }

  // Centred text on the arc: the arc stops half a label width on each
  // side of the text, each piece ending anchored to it.
  Angle aCentred(false, 40.0);
  aCentred.Segments->Init(gp::Origin(), gp_Pnt(100, 0, 0), gp_Pnt(0, 100, 0));
  aCentred.SetTextPosition(gp_Pnt(70.71, 70.71, 0));
  aCentred.Recalculate();
  aCentred.Label->SetPosition(gp_Ax2(aCentred.Segments->PlaceText(), gp::DZ(), aCentred.Segments->TextDirection()));
  aCentred.Segments->Compute(nullptr, nullptr, nullptr, 0);
  const std::vector<DrawnEdge> anEdges = drawnEdges(*aCentred.Segments);
  int anAnchored = 0;
  double aGap = 0.0;
  for (const DrawnEdge& anEdge : anEdges)
    if (anEdge.IsEndAnchored)
    {
      ++anAnchored;
      aGap += anEdge.End.Distance(aCentred.Segments->PlaceText());
    }
  EXPECT_EQ(2, anAnchored);
  // The gap ends lie on the arc, in the directions of the label's sides.
  const double aHalfAngle = std::atan(aCentred.Label->BoundingRect()->myWidth / 2.0 / aCentred.Segments->Flyout());
  EXPECT_NEAR(4.0 * aCentred.Segments->Flyout() * std::sin(aHalfAngle / 2.0), aGap, 1e-6);

  // Any mode but 0 draws nothing.
  Angle aModeOne;
  aModeOne.Segments->Init(gp::Origin(), gp_Pnt(10, 0, 0), gp_Pnt(0, 10, 0));
  aModeOne.Recalculate();
  aModeOne.Segments->Compute(nullptr, nullptr, nullptr, 1);
  EXPECT_TRUE(aModeOne.Segments->Line().IsNull());
}

TEST(Tavrix_AngularSegments, ShapeModeBuildsValidEdges)
{
  struct Row
  {
    const char* Name;
    gp_Pnt Text;
    bool HasText;
  };
  const Row aRows[] = {
    {"text beyond the first side", gp::Origin(), false},
    {"text centred", gp_Pnt(70.71, 70.71, 0), true},
    {"text beyond the second side", gp_Pnt(-30, 60, 0), true},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    Angle anAngle(true);
    anAngle.Segments->Init(gp::Origin(), gp_Pnt(100, 0, 0), gp_Pnt(60, 80, 0));
    if (aRow.HasText)
      anAngle.SetTextPosition(aRow.Text);
    anAngle.Recalculate();
    const TopoDS_Shape aShape = anAngle.Segments->BuildShape(nullptr);
    ASSERT_FALSE(aShape.IsNull());
    EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
    Tavrix_TestXbf::ExpectSameAfterRoundTrip(aShape);
    EXPECT_GE(countEdges(aShape), Tavrix_AngularSegments::THE_ARC_CHORDS + 4);
  }
  // Points that make no angle build nothing.
  Angle aFlat(true);
  aFlat.Segments->Init(gp::Origin(), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0));
  aFlat.Recalculate();
  EXPECT_TRUE(aFlat.Segments->BuildShape(nullptr).IsNull());
}
