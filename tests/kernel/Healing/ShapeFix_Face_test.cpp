// Wire orientation of faces: the outer wire counter-clockwise in (u, v),
// holes clockwise, whatever the face's orientation and placement; a wire
// of edges without pcurves on a plane (the DXF hatch circle) oriented from
// its 3D curve; faces already right keep their TShape.

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <ShapeFix_Face.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  //! Twice the signed (u, v) area of each wire of the face as stored,
  //! measured along the plane's own coordinates from the 3D edges.
  std::vector<double> wireAreas(const TopoDS_Face& theFace, const gp_Pln& thePlane)
  {
    std::vector<double> anAreas;
    const TopoDS_Face aForward = TopoDS::Face(theFace.Oriented(TopAbs_FORWARD));
    for (TopoDS_Iterator aWires(aForward); aWires.More(); aWires.Next())
    {
      double anArea = 0.0;
      for (TopoDS_Iterator anEdges(aWires.Value()); anEdges.More(); anEdges.Next())
      {
        const TopoDS_Edge& anEdge = TopoDS::Edge(anEdges.Value());
        double aF = 0.0, aL = 0.0;
        const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEdge, aF, aL);
        const bool isRev = anEdge.Orientation() == TopAbs_REVERSED;
        for (int k = 0; k < 64; ++k)
        {
          const double aT1 = aF + (aL - aF) * k / 64.0, aT2 = aF + (aL - aF) * (k + 1) / 64.0;
          gp_Pnt aP = aCurve->Value(isRev ? aT2 : aT1), aQ = aCurve->Value(isRev ? aT1 : aT2);
          const gp_Ax3& anAx = thePlane.Position();
          const double aPx = gp_Vec(anAx.Location(), aP).Dot(anAx.XDirection()), aPy = gp_Vec(anAx.Location(), aP).Dot(anAx.YDirection());
          const double aQx = gp_Vec(anAx.Location(), aQ).Dot(anAx.XDirection()), aQy = gp_Vec(anAx.Location(), aQ).Dot(anAx.YDirection());
          anArea += isRev ? -(aQx * aPy - aPx * aQy) : (aPx * aQy - aQx * aPy);
        }
      }
      anAreas.push_back(anArea);
    }
    return anAreas;
  }

  TopoDS_Wire square(const double theLo, const double theHi)
  {
    return BRepBuilderAPI_MakePolygon(gp_Pnt(theLo, theLo, 0), gp_Pnt(theHi, theLo, 0), gp_Pnt(theHi, theHi, 0),
                                      gp_Pnt(theLo, theHi, 0), Standard_True)
      .Wire();
  }
}

TEST(ShapeFix_Face, OuterWireCounterClockwiseHolesClockwise)
{
  const gp_Pln aPlane(gp::XOY());
  struct Case
  {
    const char* Name;
    bool OuterReversed, HoleReversed;
    TopAbs_Orientation FaceOrientation;
    double Lift; //!< the face placed this far up z
  } aCases[] = {
    {"BothWrong", true, true, TopAbs_FORWARD, 0.0},
    {"OuterWrong", true, false, TopAbs_FORWARD, 0.0},
    {"HoleWrongOnReversedFace", false, true, TopAbs_REVERSED, 0.0},
    {"BothWrongPlaced", true, true, TopAbs_FORWARD, 5.0},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    // Counter-clockwise squares from the polygon maker: outer as is, the
    // hole reversed, then spoilt as the case says.
    TopoDS_Face aFace;
    BRep_Builder aBuilder;
    aBuilder.MakeFace(aFace, new Geom_Plane(aPlane), 1e-7);
    const TopoDS_Shape anOuter = square(0, 10), aHole = square(3, 6).Reversed();
    aBuilder.Add(aFace, aCase.OuterReversed ? anOuter.Reversed() : anOuter);
    aBuilder.Add(aFace, aCase.HoleReversed ? aHole.Reversed() : aHole);
    aFace.Orientation(aCase.FaceOrientation);
    gp_Trsf aLift;
    aLift.SetTranslation(gp_Vec(0, 0, aCase.Lift));
    if (aCase.Lift != 0.0)
      aFace = TopoDS::Face(aFace.Moved(TopLoc_Location(aLift)));

    quorvane::handle<ShapeBuild_ReShape> aContext = new ShapeBuild_ReShape();
    ShapeFix_Face aFix(aFace);
    aFix.SetContext(aContext);
    EXPECT_TRUE(aFix.FixOrientation());
    EXPECT_TRUE(aFix.Status(ShapeExtend_DONE1));
    const TopoDS_Face aFixed = aFix.Face();
    EXPECT_EQ(aFixed.Orientation(), aCase.FaceOrientation);
    EXPECT_TRUE(aContext->IsRecorded(aFace));
    EXPECT_TRUE(aFixed.Location() == aFace.Location());
    const std::vector<double> anAreas = wireAreas(aFixed, aPlane.Translated(gp_Vec(0, 0, aCase.Lift)));
    ASSERT_EQ(anAreas.size(), 2u);
    EXPECT_NEAR(anAreas[0], 200.0, 1e-9); // twice 10 x 10
    EXPECT_NEAR(anAreas[1], -18.0, 1e-9); // twice 3 x 3, clockwise

    // Fixed once, nothing more to do: the face stays the same TShape.
    ShapeFix_Face anAgain(aFixed);
    EXPECT_FALSE(anAgain.FixOrientation());
    EXPECT_TRUE(anAgain.Status(ShapeExtend_OK));
    EXPECT_TRUE(anAgain.Face().IsEqual(aFixed));
  }
}

TEST(ShapeFix_Face, HatchCircleWithoutPCurveIsOrientedFromItsCurve)
{
  // A full circle run clockwise in the plane z = 0 of the world axes, its
  // edge without a curve on the plane, added to a face of the whole plane.
  const TopoDS_Edge aCircle =
    BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(2, 1, 0), gp::DZ()), 1.5)).Edge();
  const TopoDS_Wire aWire = BRepBuilderAPI_MakeWire(TopoDS::Edge(aCircle.Reversed())).Wire();
  TopoDS_Face aFace = BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY())).Face();
  aFace.Free(Standard_True);
  BRep_Builder().Add(aFace, aWire);
  ShapeFix_Face aFix(aFace);
  EXPECT_TRUE(aFix.FixOrientation());
  const std::vector<double> anAreas = wireAreas(aFix.Face(), gp_Pln(gp::XOY()));
  ASSERT_EQ(anAreas.size(), 1u);
  EXPECT_NEAR(anAreas[0], 2.0 * M_PI * 1.5 * 1.5, 0.05); // a polygon of 64 chords: the sign is what counts

  // A band of a cylinder bounded by two circles, each round the period:
  // neither encloses a region of (u, v), both are left as they are.
  const quorvane::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface(gp_Ax3(), 1.0);
  TopoDS_Face aBand;
  BRep_Builder aBuilder;
  aBuilder.MakeFace(aBand, aCylinder, 1e-7);
  for (const double aV : {0.0, 2.0})
  {
    const TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, aV), gp::DZ()), 1.0)).Edge();
    aBuilder.UpdateEdge(anEdge, new Geom2d_Line(gp_Pnt2d(0, aV), gp_Dir2d(1, 0)), aBand, 1e-7);
    const TopoDS_Wire aCircleWire = BRepBuilderAPI_MakeWire(anEdge).Wire();
    aBuilder.Add(aBand, aV == 0.0 ? TopoDS_Shape(aCircleWire) : aCircleWire.Reversed());
  }
  ShapeFix_Face aBandFix(aBand);
  EXPECT_FALSE(aBandFix.FixOrientation());
  EXPECT_TRUE(aBandFix.Face().IsEqual(aBand));

  ShapeFix_Face aNull((TopoDS_Face()));
  EXPECT_FALSE(aNull.FixOrientation());
  EXPECT_TRUE(aNull.Status(ShapeExtend_FAIL1));
}

namespace
{
  //! The side of a cylinder of radius 1 from z = 0 to 2 bounded by its two
  //! circles only: no seam. theTopFirst stores the top circle first.
  TopoDS_Face seamlessSide(const bool theTopFirst)
  {
    const quorvane::handle<Geom_CylindricalSurface> aSurface = new Geom_CylindricalSurface(gp_Ax3(), 1.0);
    TopoDS_Face aFace;
    BRep_Builder aBuilder;
    aBuilder.MakeFace(aFace, aSurface, 1.0e-7);
    std::vector<TopoDS_Wire> aWires;
    for (const double aZ : {0.0, 2.0})
    {
      const TopoDS_Edge aCircle = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, aZ), gp::DZ()), 1.0)).Edge();
      aBuilder.UpdateEdge(aCircle, new Geom2d_Line(gp_Pnt2d(0.0, aZ), gp_Dir2d(1, 0)), aFace, 1.0e-7);
      aWires.push_back(BRepBuilderAPI_MakeWire(aCircle).Wire());
    }
    if (theTopFirst)
      std::swap(aWires[0], aWires[1]);
    for (const TopoDS_Wire& aWire : aWires)
      aBuilder.Add(aFace, aWire);
    return aFace;
  }
}

TEST(ShapeFix_Face, MissingSeamJoinsTheTwoCircles)
{
  for (const bool aTopFirst : {false, true})
    for (const bool aPerform : {false, true})
    {
      SCOPED_TRACE(std::string(aTopFirst ? "top first" : "bottom first") + (aPerform ? ", Perform" : ", FixMissingSeam"));
      ShapeFix_Face aFix;
      const quorvane::handle<ShapeBuild_ReShape> aContext = new ShapeBuild_ReShape();
      aFix.SetContext(aContext);
      const TopoDS_Face anInput = seamlessSide(aTopFirst);
      aFix.Init(anInput);
      EXPECT_TRUE(aPerform ? aFix.Perform() : aFix.FixMissingSeam());
      EXPECT_FALSE(aFix.Status(ShapeExtend_FAIL));
      const TopoDS_Face aFace = aFix.Face();
      EXPECT_TRUE(aContext->IsRecorded(anInput));
      std::vector<TopoDS_Wire> aWires;
      for (TopoDS_Iterator anIt(aFace); anIt.More(); anIt.Next())
        aWires.push_back(TopoDS::Wire(anIt.Value()));
      ASSERT_EQ(aWires.size(), 1u);
      ShapeAnalysis_Wire aCheck(aWires[0], aFace, 1.0e-7);
      EXPECT_EQ(aCheck.NbEdges(), 4);
      int aSeams = 0;
      for (int i = 1; i <= aCheck.NbEdges(); ++i)
        aSeams += ShapeAnalysis_Edge::IsSeam(aCheck.WireData()->Edge(i), aFace) ? 1 : 0;
      EXPECT_EQ(aSeams, 2); // met once each way
      // The wire now closes on the face, counter-clockwise: the whole side.
      EXPECT_FALSE(aCheck.CheckConnected());
      EXPECT_FALSE(aCheck.CheckOuterBound());
      EXPECT_FALSE(aCheck.StatusOuterBound(ShapeExtend_FAIL));
      EXPECT_FALSE(aCheck.CheckSelfIntersection());
    }
}

namespace
{
  //! The largest gap in (u, v) between the end of an edge of theWire on
  //! theFace and the start of the next one, the last closing on the first.
  double largestGap2d(const TopoDS_Wire& theWire, const TopoDS_Face& theFace)
  {
    std::vector<std::pair<gp_Pnt2d, gp_Pnt2d>> anEnds;
    for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anIt.Value());
      double aF = 0.0, aL = 0.0;
      const quorvane::handle<Geom2d_Curve> aPC = BRep_Tool::CurveOnSurface(anEdge, theFace, aF, aL);
      if (aPC.IsNull())
        return 1.0e100;
      const bool isRev = anEdge.Orientation() == TopAbs_REVERSED;
      anEnds.emplace_back(aPC->Value(isRev ? aL : aF), aPC->Value(isRev ? aF : aL));
    }
    double aGap = 0.0;
    for (size_t i = 0; i < anEnds.size(); ++i)
      aGap = std::max(aGap, anEnds[i].second.Distance(anEnds[(i + 1) % anEnds.size()].first));
    return aGap;
  }
}

// Two circles of a cylinder's side whose vertices lie half a turn apart,
// the upper one's pcurve a period off the place the seam's slant gives it
// (as XT's vertexless circles come): the seam joins their starts, and the
// upper wire moves by whole periods to meet it, so the joined wire closes
// in (u, v). Without the join no seam is made.
TEST(ShapeFix_Face, SeamBetweenStartsMeetsBothWires)
{
  for (const bool toJoin : {true, false})
  {
    SCOPED_TRACE(toJoin ? "joined" : "not joined");
    const quorvane::handle<Geom_CylindricalSurface> aSurface = new Geom_CylindricalSurface(gp_Ax3(), 1.0);
    TopoDS_Face aFace;
    BRep_Builder aBuilder;
    aBuilder.MakeFace(aFace, aSurface, 1.0e-7);
    // The lower circle starts at u = -pi and runs on; the upper starts at
    // u = 0, its pcurve from 0 to 2 pi, run back from 2 pi.
    const TopoDS_Edge aLower =
      BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 0), gp::DZ(), -gp::DX()), 1.0)).Edge();
    aBuilder.UpdateEdge(aLower, new Geom2d_Line(gp_Pnt2d(-M_PI, 0.0), gp_Dir2d(1, 0)), aFace, 1.0e-7);
    const TopoDS_Edge anUpper = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 2), gp::DZ()), 1.0)).Edge();
    aBuilder.UpdateEdge(anUpper, new Geom2d_Line(gp_Pnt2d(0.0, 2.0), gp_Dir2d(1, 0)), aFace, 1.0e-7);
    aBuilder.Add(aFace, BRepBuilderAPI_MakeWire(aLower).Wire());
    aBuilder.Add(aFace, BRepBuilderAPI_MakeWire(TopoDS::Edge(anUpper.Reversed())).Wire());
    ShapeFix_Face aFix(aFace);
    aFix.SetSeamBetweenStarts(toJoin);
    EXPECT_EQ(toJoin, bool(aFix.FixMissingSeam()));
    EXPECT_EQ(!toJoin, bool(aFix.Status(ShapeExtend_FAIL)));
    std::vector<TopoDS_Wire> aWires;
    for (TopoDS_Iterator anIt(aFix.Face()); anIt.More(); anIt.Next())
      aWires.push_back(TopoDS::Wire(anIt.Value()));
    if (!toJoin)
    {
      EXPECT_EQ(2u, aWires.size());
      continue;
    }
    ASSERT_EQ(1u, aWires.size());
    EXPECT_EQ(4, aWires[0].NbChildren());
    EXPECT_LE(largestGap2d(aWires[0], aFix.Face()), 1.0e-9);
  }
}

namespace
{
  //! A face of theSurface bounded by one circle round its axis at height
  //! theV of the parameters (theRadius at theZ in space), run towards
  //! increasing u or back.
  TopoDS_Face oneRound(const quorvane::handle<Geom_Surface>& theSurface, const double theZ, const double theRadius,
                       const double theV, const bool theBack)
  {
    TopoDS_Face aFace;
    BRep_Builder aBuilder;
    aBuilder.MakeFace(aFace, theSurface, 1.0e-7);
    const TopoDS_Edge aCircle =
      BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, theZ), gp::DZ()), theRadius)).Edge();
    aBuilder.UpdateEdge(aCircle, new Geom2d_Line(gp_Pnt2d(0.0, theV), gp_Dir2d(1, 0)), aFace, 1.0e-7);
    aBuilder.Add(aFace, BRepBuilderAPI_MakeWire(theBack ? TopoDS::Edge(aCircle.Reversed()) : aCircle).Wire());
    return aFace;
  }
}

// A face bounded by one circle on a cone or a sphere lies on one side of
// it, the side its wire leaves on the left: closed at the pole there by
// the seam (once each way) and the degenerated edge along the pole; with
// no pole on that side (a cone opening away, a cylinder) nothing is made.
TEST(ShapeFix_Face, MissingSeamClosesOneRoundAtThePole)
{
  const double aLatitude = M_PI / 6.0;
  const quorvane::handle<Geom_Surface> aCone = new Geom_ConicalSurface(gp_Ax3(), M_PI / 6.0, 2.0);
  const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(gp_Ax3(), 1.0);
  const quorvane::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface(gp_Ax3(), 1.0);
  const struct
  {
    const char* Name;
    TopoDS_Face Face;
    bool IsClosed;
    double PoleV;
  } aCases[] = {
    {"cone towards its apex", oneRound(aCone, 0.0, 2.0, 0.0, true), true, -4.0},
    {"cone opening away", oneRound(aCone, 0.0, 2.0, 0.0, false), false, 0.0},
    {"sphere, north cap", oneRound(aSphere, 0.5, std::cos(aLatitude), aLatitude, false), true, M_PI / 2.0},
    {"sphere, south cap", oneRound(aSphere, 0.5, std::cos(aLatitude), aLatitude, true), true, -M_PI / 2.0},
    {"cylinder", oneRound(aCylinder, 0.0, 1.0, 0.0, false), false, 0.0},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ShapeFix_Face aFix(aCase.Face);
    EXPECT_EQ(aFix.FixMissingSeam(), aCase.IsClosed);
    if (!aCase.IsClosed)
    {
      EXPECT_TRUE(aFix.Status(ShapeExtend_FAIL1));
      EXPECT_TRUE(aFix.Face().IsEqual(aCase.Face));
      continue;
    }
    const TopoDS_Face aFace = aFix.Face();
    std::vector<TopoDS_Wire> aWires;
    for (TopoDS_Iterator anIt(aFace); anIt.More(); anIt.Next())
      aWires.push_back(TopoDS::Wire(anIt.Value()));
    ASSERT_EQ(aWires.size(), 1u);
    ShapeAnalysis_Wire aCheck(aWires[0], aFace, 1.0e-7);
    ASSERT_EQ(aCheck.NbEdges(), 4);
    int aSeams = 0, aDegenerated = 0;
    for (int i = 1; i <= aCheck.NbEdges(); ++i)
    {
      const TopoDS_Edge anEdge = aCheck.WireData()->Edge(i);
      aSeams += ShapeAnalysis_Edge::IsSeam(anEdge, aFace) ? 1 : 0;
      if (!BRep_Tool::Degenerated(anEdge))
        continue;
      ++aDegenerated;
      double aF = 0.0, aL = 0.0;
      const quorvane::handle<Geom2d_Curve> aPole = BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL);
      ASSERT_FALSE(aPole.IsNull());
      EXPECT_NEAR(aPole->Value(aF).Y(), aCase.PoleV, 1.0e-9);
      EXPECT_NEAR(aPole->Value(aL).Y(), aCase.PoleV, 1.0e-9);
      EXPECT_NEAR(std::abs(aPole->Value(aL).X() - aPole->Value(aF).X()), 2.0 * M_PI, 1.0e-9);
    }
    EXPECT_EQ(aSeams, 2);
    EXPECT_EQ(aDegenerated, 1);
    // Closed in the parameter plane, counter-clockwise: the cap itself.
    EXPECT_FALSE(aCheck.CheckConnected());
    EXPECT_FALSE(aCheck.CheckOuterBound());
    EXPECT_FALSE(aCheck.StatusOuterBound(ShapeExtend_FAIL));
  }
}

namespace
{
  //! The rectangle [0, 2] x [0, 1] of z = 0.
  TopoDS_Face rectangle()
  {
    return BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()),
                                   BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 1, 0),
                                                              gp_Pnt(0, 1, 0), Standard_True)
                                     .Wire())
      .Face();
  }
}

TEST(ShapeFix_Face, PerformKeepsAValidFace)
{
  const TopoDS_Face aFace = rectangle();
  ShapeFix_Face aFix;
  aFix.Init(aFace);
  EXPECT_FALSE(aFix.Perform());
  EXPECT_TRUE(aFix.Face().IsEqual(aFace));
  EXPECT_FALSE(aFix.FixMissingSeam());
}

TEST(ShapeFix_Face, PerformStoresTheChainOrderAndKeepsInnerEdges)
{
  // A placed square whose wire stores its edges out of order and holds an
  // INTERNAL edge (a line drawn on the face): the rebuilt wire runs in
  // order, and the inner edge stays where it was.
  const TopoDS_Face aSquare = rectangle();
  std::vector<TopoDS_Shape> anEdges;
  for (TopoDS_Iterator anIt(TopoDS_Iterator(aSquare).Value()); anIt.More(); anIt.Next())
    anEdges.push_back(anIt.Value());
  ASSERT_EQ(anEdges.size(), 4u);
  const TopoDS_Edge anInner = BRepBuilderAPI_MakeEdge(gp_Pnt(0.5, 0.5, 0), gp_Pnt(1.5, 0.5, 0)).Edge();
  BRep_Builder aB;
  aB.UpdateEdge(anInner, new Geom2d_Line(gp_Pnt2d(0.5, 0.5), gp_Dir2d(1, 0)), aSquare, 1.0e-7);
  TopoDS_Wire aShuffled;
  aB.MakeWire(aShuffled);
  for (const int i : {0, 2, 1, 3})
    aB.Add(aShuffled, anEdges[i]);
  aB.Add(aShuffled, anInner.Oriented(TopAbs_INTERNAL));
  TopoDS_Face aFace = TopoDS::Face(aSquare.EmptyCopied());
  aB.Add(aFace, aShuffled);
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(5.0, -3.0, 2.0));
  aFace.Move(TopLoc_Location(aMove));

  ShapeFix_Face aFix(aFace);
  EXPECT_TRUE(aFix.Perform());
  EXPECT_TRUE(aFix.Status(ShapeExtend_DONE2));
  const TopoDS_Face aFixed = aFix.Face();
  const TopoDS_Wire aWire = TopoDS::Wire(TopoDS_Iterator(aFixed).Value());
  int aNbBounding = 0;
  bool isInnerKept = false;
  for (TopoDS_Iterator anIt(aWire); anIt.More(); anIt.Next())
  {
    if (anIt.Value().Orientation() == TopAbs_INTERNAL)
    {
      isInnerKept = anIt.Value().TShape() == anInner.TShape();
      const gp_Pnt aStart = BRep_Tool::Pnt(ShapeAnalysis_Edge::FirstVertex(TopoDS::Edge(anIt.Value().Oriented(TopAbs_FORWARD))));
      EXPECT_LT(aStart.Distance(gp_Pnt(5.5, -2.5, 2.0)), 1.0e-9);
    }
    else
      ++aNbBounding;
  }
  EXPECT_TRUE(isInnerKept);
  EXPECT_EQ(aNbBounding, 4);
  ShapeAnalysis_Wire aCheck(aWire, aFixed, 1.0e-7);
  EXPECT_FALSE(aCheck.CheckConnected());
}

TEST(ShapeFix_Face, PerformKeepsApartTheLoopsOfAShortCylinder)
{
  // The lateral face of a cylinder 0.5 high without its seam: one wire of
  // two circles 0.5 apart, closer than the maximum tolerance. They are
  // two loops, not a chain with gaps: the seam joins them, the circles
  // keep their own vertices.
  const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder(2.0, 0.5).Shape();
  TopoDS_Face aLateral;
  for (TopExp_Explorer anExp(aCylinder, TopAbs_FACE); anExp.More() && aLateral.IsNull(); anExp.Next())
    if (BRep_Tool::Surface(TopoDS::Face(anExp.Current()))->IsUPeriodic())
      aLateral = TopoDS::Face(anExp.Current());
  ASSERT_FALSE(aLateral.IsNull());
  BRep_Builder aB;
  TopoDS_Wire aCircles;
  aB.MakeWire(aCircles);
  for (TopExp_Explorer anExp(aLateral, TopAbs_EDGE); anExp.More(); anExp.Next())
    if (!ShapeAnalysis_Edge::IsSeam(TopoDS::Edge(anExp.Current()), aLateral))
      aB.Add(aCircles, anExp.Current());
  TopoDS_Face aFace = TopoDS::Face(aLateral.EmptyCopied());
  aB.Add(aFace, aCircles);

  ShapeFix_Face aFix(aFace);
  aFix.Perform();
  EXPECT_TRUE(aFix.Status(ShapeExtend_DONE3));
  const TopoDS_Face aFixed = aFix.Face();
  int aNbWires = 0, aNbSeamUses = 0;
  double aLowest = 1.0e9, aHighest = -1.0e9;
  for (TopExp_Explorer aWires(aFixed, TopAbs_WIRE); aWires.More(); aWires.Next())
    ++aNbWires;
  for (TopExp_Explorer anExp(aFixed, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
    if (ShapeAnalysis_Edge::IsSeam(anEdge, aFixed))
      ++aNbSeamUses;
    for (const TopoDS_Vertex& aV : {ShapeAnalysis_Edge::FirstVertex(anEdge), ShapeAnalysis_Edge::LastVertex(anEdge)})
    {
      aLowest = std::min(aLowest, BRep_Tool::Pnt(aV).Z());
      aHighest = std::max(aHighest, BRep_Tool::Pnt(aV).Z());
      EXPECT_LE(BRep_Tool::Tolerance(aV), 1.0e-6);
    }
  }
  EXPECT_EQ(aNbWires, 1);
  EXPECT_EQ(aNbSeamUses, 2);
  EXPECT_NEAR(aLowest, 0.0, 1.0e-9);
  EXPECT_NEAR(aHighest, 0.5, 1.0e-9);
}

// The same side on a surface periodic in v only (u along the axis, v
// round it, as a blend along a closed spine is): the two circles are
// joined by a seam along an iso-line of v.
TEST(ShapeFix_Face, MissingSeamAcrossAVPeriodJoinsTheTwoCircles)
{
  quorvane::handle<Geom_BSplineSurface> aSurface = GeomConvert::SurfaceToBSplineSurface(
    new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(gp_Ax3(), 1.0), 0.0, 2.0 * M_PI, 0.0, 2.0));
  if (!aSurface->IsUPeriodic())
    aSurface->SetUPeriodic();
  aSurface->ExchangeUV();
  ASSERT_TRUE(aSurface->IsVPeriodic());
  ASSERT_FALSE(aSurface->IsUPeriodic());
  double aU1, aU2, aV1, aV2;
  aSurface->Bounds(aU1, aU2, aV1, aV2);
  for (const bool aTopFirst : {false, true})
  {
    SCOPED_TRACE(aTopFirst ? "top first" : "bottom first");
    TopoDS_Face anInput;
    BRep_Builder aBuilder;
    aBuilder.MakeFace(anInput, aSurface, 1.0e-7);
    std::vector<TopoDS_Wire> aWires;
    for (const double aZ : {0.0, 2.0})
    {
      const TopoDS_Edge aCircle = BRepBuilderAPI_MakeEdge(aSurface->UIso(aZ), aV1, aV2).Edge();
      aBuilder.UpdateEdge(aCircle, new Geom2d_Line(gp_Pnt2d(aZ, 0.0), gp_Dir2d(0, 1)), anInput, 1.0e-7);
      aWires.push_back(BRepBuilderAPI_MakeWire(aCircle).Wire());
    }
    if (aTopFirst)
      std::swap(aWires[0], aWires[1]);
    for (const TopoDS_Wire& aWire : aWires)
      aBuilder.Add(anInput, aWire);
    ShapeFix_Face aFix;
    aFix.Init(anInput);
    EXPECT_TRUE(aFix.FixMissingSeam());
    const TopoDS_Face aFace = aFix.Face();
    std::vector<TopoDS_Wire> aFixed;
    for (TopoDS_Iterator anIt(aFace); anIt.More(); anIt.Next())
      aFixed.push_back(TopoDS::Wire(anIt.Value()));
    ASSERT_EQ(aFixed.size(), 1u);
    ShapeAnalysis_Wire aCheck(aFixed[0], aFace, 1.0e-7);
    EXPECT_EQ(aCheck.NbEdges(), 4);
    int aSeams = 0;
    for (int i = 1; i <= aCheck.NbEdges(); ++i)
      aSeams += ShapeAnalysis_Edge::IsSeam(aCheck.WireData()->Edge(i), aFace) ? 1 : 0;
    EXPECT_EQ(aSeams, 2);
    // Closed in (u, v) and counter-clockwise: the whole side.
    EXPECT_LE(largestGap2d(aFixed[0], aFace), 1e-9);
    EXPECT_FALSE(aCheck.CheckOuterBound());
    EXPECT_FALSE(aCheck.StatusOuterBound(ShapeExtend_FAIL));
  }
}
