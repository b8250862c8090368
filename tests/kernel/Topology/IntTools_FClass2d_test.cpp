// Points of (u, v) classified against faces made with BRep_Builder from
// curves on their surfaces: tables of IN, OUT and ON for polygons with
// holes, discs whose boundary lies between the polygon's chords and the
// circle, faces with seams and periodic re-centring, bands and caps of
// spheres bounded by latitude circles, a lone clockwise wire (a hole in the
// whole sphere, both poles inside), faces without wires; the point at
// infinity; edges without curves on planes; NaN and empty classifiers.
#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Builder.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <IntTools_FClass2d.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{
  //! An edge use: a curve on the surface over [First, Last], walked
  //! backwards when Reversed; a seam has its second curve in Seam2.
  struct EdgeUse
  {
    quorvane::handle<Geom2d_Curve> Curve;
    Standard_Real First, Last;
    Standard_Boolean Reversed = Standard_False;
    quorvane::handle<Geom2d_Curve> Seam2;
  };
  using WireUses = std::vector<EdgeUse>;

  TopoDS_Face faceOf(const quorvane::handle<Geom_Surface>& theSurface, const std::vector<WireUses>& theWires)
  {
    const BRep_Builder aBuilder;
    TopoDS_Face aFace;
    aBuilder.MakeFace(aFace, theSurface, 1e-7);
    for (const WireUses& aUses : theWires)
    {
      TopoDS_Wire aWire;
      aBuilder.MakeWire(aWire);
      for (const EdgeUse& aUse : aUses)
      {
        TopoDS_Edge anEdge;
        aBuilder.MakeEdge(anEdge);
        if (aUse.Seam2.IsNull())
          aBuilder.UpdateEdge(anEdge, aUse.Curve, aFace, 1e-7);
        else
          aBuilder.UpdateEdge(anEdge, aUse.Curve, aUse.Seam2, aFace, 1e-7);
        aBuilder.Range(anEdge, aFace, aUse.First, aUse.Last);
        if (aUse.Seam2.IsNull())
          aBuilder.Add(aWire, aUse.Reversed ? anEdge.Reversed() : anEdge);
        else
        {
          aBuilder.Add(aWire, anEdge);
          aBuilder.Add(aWire, anEdge.Reversed());
        }
      }
      aBuilder.Add(aFace, aWire);
    }
    return aFace;
  }

  //! The closed polygon through thePoints, in their order.
  WireUses polygon(const std::vector<gp_Pnt2d>& thePoints)
  {
    WireUses aUses;
    for (size_t i = 0; i < thePoints.size(); ++i)
    {
      const gp_Pnt2d& anA = thePoints[i];
      const gp_Pnt2d& aB = thePoints[(i + 1) % thePoints.size()];
      aUses.push_back({ new Geom2d_Line(anA, gp_Dir2d(gp_Vec2d(anA, aB))), 0.0, anA.Distance(aB) });
    }
    return aUses;
  }

  //! The whole circle of centre theC, counter-clockwise unless theClockwise.
  WireUses circle(const gp_Pnt2d& theC, const Standard_Real theR, const Standard_Boolean theClockwise)
  {
    return { { new Geom2d_Circle(gp_Ax2d(theC, gp_Dir2d(1, 0)), theR), 0.0, 2.0 * M_PI, theClockwise } };
  }

  //! The line v = theV from u = 0 to 2 PI, run towards -u when theBackwards.
  EdgeUse latitude(const Standard_Real theV, const Standard_Boolean theBackwards)
  {
    return { new Geom2d_Line(gp_Pnt2d(0, theV), gp_Dir2d(1, 0)), 0.0, 2.0 * M_PI, theBackwards };
  }

  struct PointCase
  {
    const char* name;
    gp_Pnt2d uv;
    TopAbs_State expected;
    Standard_Boolean recentre = Standard_True;
  };

  struct FaceCase
  {
    const char* name;
    TopoDS_Face face;
    Standard_Real tol; //!< 3D
    std::vector<PointCase> points;
    TopAbs_State infinite;
  };

  const char* stateName(const TopAbs_State theState)
  {
    switch (theState)
    {
      case TopAbs_IN: return "IN";
      case TopAbs_OUT: return "OUT";
      case TopAbs_ON: return "ON";
      default: return "UNKNOWN";
    }
  }
}

TEST(IntTools_FClass2d, PointsOfFacesClassifyAsTheirGeometrySays)
{
  const quorvane::handle<Geom_Surface> aPlane = new Geom_Plane(gp_Ax3(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)));
  const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0);
  const quorvane::handle<Geom_Surface> aCylinder =
    new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0);
  const Standard_Real aPi = M_PI, aTwoPi = 2.0 * M_PI;
  // Chords of a unit circle are at most 2 PI / 4096 long, so the circle
  // strays about 3e-7 from them: a point 2e-7 inside lies between.
  const Standard_Real aMidChord = aTwoPi / 4096 * 0.5 + aTwoPi / 4096 * 100;
  const WireUses aCylinderWire = {
    { new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0.0, aTwoPi },
    { new Geom2d_Line(gp_Pnt2d(aTwoPi, 0), gp_Dir2d(0, 1)), 0.0, 1.0, Standard_False,
      new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)) },
    { new Geom2d_Line(gp_Pnt2d(0, 1), gp_Dir2d(1, 0)), 0.0, aTwoPi, Standard_True },
  };
  const std::vector<FaceCase> aCases = {
    { "square with a hole",
      faceOf(aPlane, { polygon({ { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } }), polygon({ { 1, 1 }, { 1, 2 }, { 2, 2 }, { 2, 1 } }) }),
      1e-7,
      { { "inside", { 0.5, 0.5 }, TopAbs_IN },
        { "in the hole", { 1.5, 1.5 }, TopAbs_OUT },
        { "beyond", { 5, 5 }, TopAbs_OUT },
        { "on the outer wire", { 0, 2 }, TopAbs_ON },
        { "on a corner", { 4, 4 }, TopAbs_ON },
        { "on the hole", { 1, 1.5 }, TopAbs_ON },
        { "within the tolerance", { 4 + 5e-8, 2 }, TopAbs_ON },
        { "past the tolerance", { 4 + 1e-6, 2 }, TopAbs_OUT },
        { "level with a vertex", { -1, 4 }, TopAbs_OUT },
        { "level with a vertex inside", { 3, 1 }, TopAbs_IN } },
      TopAbs_OUT },
    { "disc",
      faceOf(aPlane, { circle({ 0, 0 }, 1.0, Standard_False) }),
      1e-7,
      { { "centre", { 0, 0 }, TopAbs_IN },
        { "on the circle", { std::cos(1.0), std::sin(1.0) }, TopAbs_ON },
        { "between chord and arc", { (1 - 2e-7) * std::cos(aMidChord), (1 - 2e-7) * std::sin(aMidChord) }, TopAbs_IN },
        { "just outside", { (1 + 2e-7) * std::cos(aMidChord), (1 + 2e-7) * std::sin(aMidChord) }, TopAbs_OUT },
        { "outside", { 1.1, 0.1 }, TopAbs_OUT } },
      TopAbs_OUT },
    { "clockwise hole in a plane",
      faceOf(aPlane, { circle({ 0, 0 }, 1.0, Standard_True) }),
      1e-7,
      { { "in the hole", { 0.2, 0 }, TopAbs_OUT }, { "far", { 100, -50 }, TopAbs_IN }, { "on", { 0, -1 }, TopAbs_ON } },
      TopAbs_IN },
    { "lone clockwise wire on a sphere",
      faceOf(aSphere, { circle({ 2, 0.3 }, 0.4, Standard_True) }),
      1e-9,
      { { "south pole", { 0, -aPi / 2 }, TopAbs_IN },
        { "north pole", { 0, aPi / 2 }, TopAbs_IN },
        { "in the hole", { 2.1, 0.3 }, TopAbs_OUT },
        { "on the wire", { 2.4, 0.3 }, TopAbs_ON },
        { "across the seam", { 0.1, 0.0 }, TopAbs_IN } },
      TopAbs_IN },
    { "counter-clockwise wire on a sphere",
      faceOf(aSphere, { circle({ 2, 0.3 }, 0.4, Standard_False) }),
      1e-9,
      { { "south pole", { 0, -aPi / 2 }, TopAbs_OUT }, { "north pole", { 0, aPi / 2 }, TopAbs_OUT }, { "inside", { 2, 0.3 }, TopAbs_IN } },
      TopAbs_OUT },
    { "cylinder with a seam",
      faceOf(aCylinder, { aCylinderWire }),
      1e-7,
      { { "inside", { aPi, 0.5 }, TopAbs_IN },
        { "a period on", { aTwoPi + 0.5, 0.5 }, TopAbs_IN },
        { "a period on, as given", { aTwoPi + 0.5, 0.5 }, TopAbs_OUT, Standard_False },
        { "before the seam", { -0.1, 0.5 }, TopAbs_IN },
        { "on the seam", { 0, 0.5 }, TopAbs_ON },
        { "on the other use of the seam", { aTwoPi, 0.25 }, TopAbs_ON },
        { "on the top", { aPi, 1 }, TopAbs_ON },
        { "above", { aPi, 1.5 }, TopAbs_OUT },
        { "two periods back", { aPi - 2 * aTwoPi, 0.5 }, TopAbs_IN } },
      TopAbs_OUT },
    { "cylinder with its edges shuffled and a period apart",
      faceOf(aCylinder, { { aCylinderWire[2],
                            { new Geom2d_Line(gp_Pnt2d(-aTwoPi, 0), gp_Dir2d(1, 0)), 0.0, aTwoPi },
                            aCylinderWire[1] } }),
      1e-7,
      { { "inside", { aPi, 0.5 }, TopAbs_IN }, { "above", { aPi, 1.5 }, TopAbs_OUT }, { "on the seam", { 0, 0.5 }, TopAbs_ON } },
      TopAbs_OUT },
    { "cylinder with a hole across the seam",
      faceOf(aCylinder, { aCylinderWire, circle({ -0.1, 0.5 }, 0.3, Standard_True) }),
      1e-7,
      { { "in the hole after the seam", { 0.05, 0.5 }, TopAbs_OUT },
        { "in the hole before the seam", { aTwoPi - 0.05, 0.5 }, TopAbs_OUT },
        { "on the hole", { aTwoPi + 0.2, 0.5 }, TopAbs_ON },
        { "beside the hole", { aPi, 0.5 }, TopAbs_IN },
        { "in the hole, as given", { aTwoPi - 0.05, 0.5 }, TopAbs_IN, Standard_False } },
      TopAbs_OUT },
    { "band of a sphere",
      faceOf(aSphere, { { latitude(-0.5, Standard_False) }, { latitude(0.5, Standard_True) } }),
      1e-7,
      { { "equator", { 1, 0 }, TopAbs_IN },
        { "at the seam", { 0, 0 }, TopAbs_IN },
        { "north", { 1, 1 }, TopAbs_OUT },
        { "south pole", { 1, -aPi / 2 }, TopAbs_OUT },
        { "on the north circle", { 3, 0.5 }, TopAbs_ON } },
      TopAbs_OUT },
    { "northern cap of a sphere",
      faceOf(aSphere, { { latitude(0.5, Standard_False) } }),
      1e-7,
      { { "north pole", { 3, aPi / 2 }, TopAbs_IN }, { "in the cap", { 5, 1.2 }, TopAbs_IN }, { "equator", { 5, 0 }, TopAbs_OUT } },
      TopAbs_OUT },
    { "southern cap of a sphere",
      faceOf(aSphere, { { latitude(0.5, Standard_True) } }),
      1e-7,
      { { "north pole", { 3, aPi / 2 }, TopAbs_OUT }, { "south pole", { 3, -aPi / 2 }, TopAbs_IN }, { "equator", { 5, 0 }, TopAbs_IN } },
      TopAbs_IN },
    { "square without wires",
      faceOf(new Geom_RectangularTrimmedSurface(aPlane, 0.0, 1.0, 0.0, 1.0), {}),
      1e-7,
      { { "inside", { 0.5, 0.5 }, TopAbs_IN }, { "on a side", { 0, 0.5 }, TopAbs_ON }, { "outside", { 2, 0.5 }, TopAbs_OUT } },
      TopAbs_IN },
    { "sphere without wires",
      faceOf(aSphere, {}),
      1e-7,
      { { "pole", { 1, aPi / 2 }, TopAbs_ON }, { "equator", { 1, 0 }, TopAbs_IN }, { "a period on", { 9, 0 }, TopAbs_IN } },
      TopAbs_IN },
  };
  for (const FaceCase& aCase : aCases)
  {
    for (const TopoDS_Face& aFace : { aCase.face, TopoDS::Face(aCase.face.Reversed()) })
    {
      SCOPED_TRACE(std::string(aCase.name) + (aFace.Orientation() == TopAbs_REVERSED ? ", reversed face" : ""));
      const IntTools_FClass2d aClassifier(aFace, aCase.tol);
      EXPECT_STREQ(stateName(aClassifier.PerformInfinitePoint()), stateName(aCase.infinite));
      for (const PointCase& aPoint : aCase.points)
        EXPECT_STREQ(stateName(aClassifier.Perform(aPoint.uv, aPoint.recentre)), stateName(aPoint.expected))
          << aPoint.name;
    }
  }
}

TEST(IntTools_FClass2d, EdgesWithoutCurvesOnTheFaceAreProjectedOnPlanesOnly)
{
  const BRep_Builder aBuilder;
  const auto aFaceOn = [&](const quorvane::handle<Geom_Surface>& theSurface) {
    TopoDS_Face aFace;
    aBuilder.MakeFace(aFace, theSurface, 1e-7);
    TopoDS_Wire aWire;
    aBuilder.MakeWire(aWire);
    const gp_Pnt aCorners[] = { gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 2, 0), gp_Pnt(0, 2, 0) };
    for (int i = 0; i < 4; ++i)
    {
      TopoDS_Edge anEdge;
      const gp_Pnt& anA = aCorners[i];
      const gp_Pnt& aB = aCorners[(i + 1) % 4];
      aBuilder.MakeEdge(anEdge, new Geom_Line(anA, gp_Dir(gp_Vec(anA, aB))), 1e-7);
      aBuilder.Range(anEdge, 0.0, anA.Distance(aB));
      aBuilder.Add(aWire, anEdge);
    }
    aBuilder.Add(aFace, aWire);
    return aFace;
  };
  // The plane's frame is turned and moved: the 3D edges go through its coordinates.
  const TopoDS_Face aPlanar = aFaceOn(new Geom_Plane(gp_Ax3(gp_Pnt(1, 1, 0), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0))));
  const IntTools_FClass2d aClassifier(aPlanar, 1e-7);
  EXPECT_EQ(aClassifier.Perform(gp_Pnt2d(0, 0)), TopAbs_IN);  // (1, 1, 0)
  EXPECT_EQ(aClassifier.Perform(gp_Pnt2d(1, 0)), TopAbs_ON);  // (1, 2, 0)
  EXPECT_EQ(aClassifier.Perform(gp_Pnt2d(0, -2)), TopAbs_OUT); // (3, 1, 0)
  const TopoDS_Face aTrimmed = aFaceOn(new Geom_RectangularTrimmedSurface(
    new Geom_Plane(gp_Ax3(gp_Pnt(1, 1, 0), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0))), -5.0, 5.0, -5.0, 5.0));
  EXPECT_EQ(IntTools_FClass2d(aTrimmed, 1e-7).Perform(gp_Pnt2d(0, 0)), TopAbs_IN);
  EXPECT_EQ(IntTools_FClass2d(aTrimmed, 1e-7).Perform(gp_Pnt2d(0, -2)), TopAbs_OUT);
  const TopoDS_Face aCurved = aFaceOn(new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0));
  EXPECT_EQ(IntTools_FClass2d(aCurved, 1e-7).Perform(gp_Pnt2d(1, 1)), TopAbs_UNKNOWN);
}

TEST(IntTools_FClass2d, NaNPointsAndEmptyClassifiersAreUnknown)
{
  const quorvane::handle<Geom_Surface> aPlane = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const TopoDS_Face aFace = faceOf(aPlane, { polygon({ { 0, 0 }, { 1, 0 }, { 0, 1 } }) });
  const Standard_Real aNaN = std::numeric_limits<Standard_Real>::quiet_NaN();
  EXPECT_EQ(IntTools_FClass2d(aFace, 1e-7).Perform(gp_Pnt2d(aNaN, 0)), TopAbs_UNKNOWN);
  EXPECT_EQ(IntTools_FClass2d().Perform(gp_Pnt2d(0, 0)), TopAbs_UNKNOWN);
  EXPECT_EQ(IntTools_FClass2d().PerformInfinitePoint(), TopAbs_UNKNOWN);
  EXPECT_EQ(IntTools_FClass2d(TopoDS_Face(), 1e-7).Perform(gp_Pnt2d(0, 0)), TopAbs_UNKNOWN);
  EXPECT_EQ(IntTools_FClass2d(aFace, aNaN).Perform(gp_Pnt2d(0.1, 0.1)), TopAbs_UNKNOWN);
}

TEST(BRepClass_FaceClassifier, OnePointInTwoOrThreeDimensions)
{
  const quorvane::handle<Geom_Surface> aPlane = new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)));
  const TopoDS_Face aFace = faceOf(aPlane, { polygon({ { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } }) });
  const struct
  {
    const char* name;
    gp_Pnt2d uv;
    Standard_Real tol;
    TopAbs_State expected;
  } aCases2d[] = {
    { "inside", { 1, 1 }, 1e-9, TopAbs_IN },
    { "within a (u, v) tolerance", { 4.001, 1 }, 1e-2, TopAbs_ON },
    { "past a small one", { 4.001, 1 }, 1e-9, TopAbs_OUT },
  };
  for (const auto& aCase : aCases2d)
    EXPECT_EQ(BRepClass_FaceClassifier(aFace, aCase.uv, aCase.tol).State(), aCase.expected) << aCase.name;

  const struct
  {
    const char* name;
    gp_Pnt p;
    TopAbs_State expected;
  } aCases3d[] = {
    { "on the face", { 1, 2, 1 }, TopAbs_IN },
    { "a little above it", { 1, 2, 1 + 5e-8 }, TopAbs_IN },
    { "above it", { 1, 2, 1.001 }, TopAbs_OUT },
    { "on its edge", { 4, 2, 1 }, TopAbs_ON },
    { "beside it", { 5, 2, 1 }, TopAbs_OUT },
  };
  for (const auto& aCase : aCases3d)
    EXPECT_EQ(BRepClass_FaceClassifier(aFace, aCase.p, 1e-7).State(), aCase.expected) << aCase.name;

  // A placed face: the 3D point is found where the face was moved to.
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(10, 0, 5));
  const TopoDS_Face aMoved = TopoDS::Face(aFace.Moved(TopLoc_Location(aMove)));
  EXPECT_EQ(BRepClass_FaceClassifier(aMoved, gp_Pnt(11, 2, 6), 1e-7).State(), TopAbs_IN);
  EXPECT_EQ(BRepClass_FaceClassifier(aMoved, gp_Pnt(1, 2, 1), 1e-7).State(), TopAbs_OUT);
  EXPECT_EQ(BRepClass_FaceClassifier(aMoved, gp_Pnt2d(1, 1), 1e-9).State(), TopAbs_IN);

  // The poles of a sphere face bounded by one wire, at the healing precision:
  // inside a lone clockwise wire's face, outside a counter-clockwise one's.
  const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 3.0);
  for (const Standard_Boolean isClockwise : { Standard_True, Standard_False })
  {
    const TopoDS_Face aCap = faceOf(aSphere, { circle({ 4, -0.2 }, 0.5, isClockwise) });
    for (const Standard_Real aV : { -M_PI / 2, M_PI / 2 })
      EXPECT_EQ(BRepClass_FaceClassifier(aCap, gp_Pnt2d(0, aV), 1e-7 / 100).State(),
                isClockwise ? TopAbs_IN : TopAbs_OUT)
        << (isClockwise ? "clockwise" : "counter-clockwise") << " wire, pole at v = " << aV;
  }

  const Standard_Real aNaN = std::numeric_limits<Standard_Real>::quiet_NaN();
  EXPECT_EQ(BRepClass_FaceClassifier().State(), TopAbs_UNKNOWN);
  EXPECT_EQ(BRepClass_FaceClassifier(aFace, gp_Pnt(aNaN, 0, 0), 1e-7).State(), TopAbs_UNKNOWN);
  EXPECT_EQ(BRepClass_FaceClassifier(TopoDS_Face(), gp_Pnt2d(0, 0), 1e-7).State(), TopAbs_UNKNOWN);
}

TEST(IntTools_FClass2d, ACombOfLongTeethClassifiesEveryGap)
{
  // 1,000 teeth whose sides run the whole height: every chord crosses every
  // slab, so the index keeps few slabs; the answers stay exact.
  const int aNbTeeth = 1000;
  std::vector<gp_Pnt2d> aPoints{ { 0, -1 } };
  for (int i = 0; i < aNbTeeth; ++i)
  {
    aPoints.emplace_back(2 * i, 10);
    aPoints.emplace_back(2 * i + 1, 10);
    aPoints.emplace_back(2 * i + 1, 0);
    aPoints.emplace_back(2 * i + 2, 0);
  }
  aPoints.emplace_back(2 * aNbTeeth, -1);
  std::reverse(aPoints.begin(), aPoints.end()); // counter-clockwise
  const IntTools_FClass2d aClassifier(faceOf(new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), { polygon(aPoints) }), 1e-7);
  for (int i = 0; i < aNbTeeth; i += 37)
  {
    EXPECT_EQ(aClassifier.Perform(gp_Pnt2d(2 * i + 0.5, 7.5)), TopAbs_IN) << "tooth " << i;
    EXPECT_EQ(aClassifier.Perform(gp_Pnt2d(2 * i + 1.5, 7.5)), TopAbs_OUT) << "gap " << i;
    EXPECT_EQ(aClassifier.Perform(gp_Pnt2d(2 * i + 1.5, -0.5)), TopAbs_IN) << "base " << i;
    EXPECT_EQ(aClassifier.Perform(gp_Pnt2d(2 * i + 1, 3.0)), TopAbs_ON) << "side " << i;
  }
}

TEST(IntTools_FClass2d, PointsNearCurvedBoundariesFollowTheCurveNotItsChords)
{
  // Discs and ellipses of random size and turn, points at 2e-7 to 1e-5 from
  // the boundary on either side (where the chords of the polygon stray by
  // about 1e-6): each side is decided by the curve's own equation.
  std::mt19937 aRng(7);
  std::uniform_real_distribution<Standard_Real> aUnit(0.0, 1.0);
  const quorvane::handle<Geom_Surface> aPlane = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  for (int i = 0; i < 20; ++i)
  {
    const gp_Pnt2d aCentre(4.0 * aUnit(aRng) - 2.0, 4.0 * aUnit(aRng) - 2.0);
    const Standard_Real aMajor = 1.0 + 2.0 * aUnit(aRng), aMinor = aMajor * (0.3 + 0.7 * aUnit(aRng));
    const gp_Ax22d anAxes(aCentre, gp_Dir2d(std::cos(7.0 * aUnit(aRng)), std::sin(7.0 * aUnit(aRng))), aUnit(aRng) < 0.5);
    const quorvane::handle<Geom2d_Curve> aCurve = new Geom2d_Ellipse(anAxes, aMajor, aMinor);
    // The ellipse turns against the plane's frame for an indirect axis: walk it the other way then.
    const Standard_Boolean isClockwise = anAxes.XDirection().Crossed(anAxes.YDirection()) < 0.0;
    const IntTools_FClass2d aClassifier(faceOf(aPlane, { { { aCurve, 0.0, 2.0 * M_PI, isClockwise } } }), 1e-7);
    for (int k = 0; k < 200; ++k)
    {
      const Standard_Real aT = 2.0 * M_PI * aUnit(aRng);
      gp_Pnt2d aP;
      gp_Vec2d aTangent;
      aCurve->D1(aT, aP, aTangent);
      const gp_Vec2d anOutward = gp_Vec2d(aTangent.Y(), -aTangent.X()).Normalized() * (isClockwise ? -1.0 : 1.0);
      const Standard_Real anOffset = (aUnit(aRng) < 0.5 ? -1.0 : 1.0) * (2e-7 + 1e-5 * aUnit(aRng) * aUnit(aRng));
      const gp_Pnt2d aQ = aP.Translated(anOutward * anOffset);
      // Inside the ellipse by its equation in its own frame.
      const gp_Vec2d aV(anAxes.Location(), aQ);
      const Standard_Real anX = aV.Dot(gp_Vec2d(anAxes.XDirection())) / aMajor;
      const Standard_Real anY = aV.Dot(gp_Vec2d(anAxes.YDirection())) / aMinor;
      const TopAbs_State anExpected = anX * anX + anY * anY < 1.0 ? TopAbs_IN : TopAbs_OUT;
      EXPECT_EQ(aClassifier.Perform(aQ, Standard_False), anExpected) << "ellipse " << i << ", t = " << aT
                                                                      << ", offset " << anOffset;
    }
  }
}
