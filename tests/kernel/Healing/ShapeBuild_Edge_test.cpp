// Edge building: a 3D curve from a pcurve (exact on planes and isos, within
// the reported tolerance elsewhere), pcurves removed per surface, pcurves
// transformed with u scaled (ends follow, lines stay lines), vertices
// replaced on a copy sharing the curves.

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <ShapeBuild_Edge.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
  //! An edge with only a pcurve on theSurface over [theFirst, theLast].
  TopoDS_Edge pcurveEdge(const quorvane::handle<Geom2d_Curve>& thePCurve,
                         const quorvane::handle<Geom_Surface>& theSurface, const double theFirst,
                         const double theLast)
  {
    BRep_Builder aBuilder;
    TopoDS_Edge anEdge;
    aBuilder.MakeEdge(anEdge);
    aBuilder.UpdateEdge(anEdge, thePCurve, theSurface, TopLoc_Location(), 1.0e-7);
    aBuilder.Range(anEdge, theSurface, TopLoc_Location(), theFirst, theLast);
    return anEdge;
  }
}

TEST(ShapeBuild_Edge, BuildCurve3dFollowsThePCurveOnTheSurface)
{
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom2d_Curve> PCurve;
    quorvane::handle<Geom_Surface> Surface;
    double First, Last;
  } aCases[] = {
    {"CircleOnPlane", new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(1.0, 2.0), gp_Dir2d(1.0, 0.0)), 3.0),
     new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 5), gp_Dir(0, 1, 1))), 0.0, 2.0 * M_PI},
    {"HelixOnCylinder", new Geom2d_Line(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.5)),
     new Geom_CylindricalSurface(gp_Ax3(), 2.0), 0.0, 12.0},
    {"IsoOnCylinder", new Geom2d_Line(gp_Pnt2d(1.0, -3.0), gp_Dir2d(0.0, 1.0)),
     new Geom_CylindricalSurface(gp_Ax3(), 2.0), 0.0, 6.0},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const TopoDS_Edge anEdge = pcurveEdge(aCase.PCurve, aCase.Surface, aCase.First, aCase.Last);
    ASSERT_TRUE(ShapeBuild_Edge::BuildCurve3d(anEdge));
    double aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEdge, aFirst, aLast);
    ASSERT_FALSE(aCurve.IsNull());
    EXPECT_DOUBLE_EQ(aFirst, aCase.First);
    EXPECT_DOUBLE_EQ(aLast, aCase.Last);
    // Same parameter within the tolerance the edge now reports.
    const double aTol = BRep_Tool::Tolerance(anEdge);
    EXPECT_LT(aTol, 1.0e-5);
    for (int i = 0; i <= 50; ++i)
    {
      const double aT = aCase.First + (aCase.Last - aCase.First) * i / 50.0;
      const gp_Pnt2d aUV = aCase.PCurve->Value(aT);
      EXPECT_LE(aCurve->Value(aT).Distance(aCase.Surface->Value(aUV.X(), aUV.Y())), aTol + 1.0e-12) << aT;
    }
    // A second call keeps the curve.
    EXPECT_TRUE(ShapeBuild_Edge::BuildCurve3d(anEdge));
    EXPECT_EQ(BRep_Tool::Curve(anEdge, aFirst, aLast), aCurve);
  }
  TopoDS_Edge aBare;
  BRep_Builder().MakeEdge(aBare);
  EXPECT_FALSE(ShapeBuild_Edge::BuildCurve3d(aBare));
  EXPECT_FALSE(ShapeBuild_Edge::BuildCurve3d(TopoDS_Edge()));
}

TEST(ShapeBuild_Edge, RemovePCurveTakesOnlyThatSurfacesCurve)
{
  const quorvane::handle<Geom_Surface> aPlane1 = new Geom_Plane(gp::XOY());
  const quorvane::handle<Geom_Surface> aPlane2 = new Geom_Plane(gp::XOY());
  const TopoDS_Edge anEdge = pcurveEdge(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), aPlane1, 0.0, 1.0);
  BRep_Builder().UpdateEdge(anEdge, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), aPlane2, TopLoc_Location(),
                            1.0e-7);
  TopoDS_Face aFace1, aFace2;
  BRep_Builder().MakeFace(aFace1, aPlane1, 1.0e-7);
  BRep_Builder().MakeFace(aFace2, aPlane2, 1.0e-7);
  double aF = 0.0, aL = 0.0;
  ShapeBuild_Edge::RemovePCurve(anEdge, aFace1);
  EXPECT_TRUE(BRep_Tool::CurveOnSurface(anEdge, aFace1, aF, aL).IsNull());
  EXPECT_FALSE(BRep_Tool::CurveOnSurface(anEdge, aFace2, aF, aL).IsNull());
  ShapeBuild_Edge::RemoveCurve3d(anEdge);
  EXPECT_TRUE(BRep_Tool::Curve(anEdge, aF, aL).IsNull());
}

TEST(ShapeBuild_Edge, TransformPCurveMapsTheEndsAndScalesU)
{
  gp_Trsf2d aMove;
  aMove.SetTranslation(gp_Vec2d(1.0, -2.0));
  gp_Trsf2d aSwap; // the exchange of u and v
  aSwap.SetMirror(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1.0, 1.0)));
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom2d_Curve> Curve;
    gp_Trsf2d Trsf;
    double UFact;
    bool StaysLine;
  } aCases[] = {
    {"LineMoved", new Geom2d_Line(gp_Pnt2d(0.5, 0.5), gp_Dir2d(0.6, 0.8)), aMove, 1.0, true},
    {"LineScaled", new Geom2d_Line(gp_Pnt2d(0.5, 0.5), gp_Dir2d(0.6, 0.8)), aSwap, 2.5, true},
    {"CircleScaled", new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(1, 1), gp_Dir2d(1, 0)), 2.0), aMove, 0.5, false},
    {"CircleSwapped", new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(1, 1), gp_Dir2d(1, 0)), 2.0), aSwap, 1.0, false},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const double aF0 = 0.3, aL0 = 2.1;
    double aF = aF0, aL = aL0;
    const quorvane::handle<Geom2d_Curve> aNew =
      ShapeBuild_Edge::TransformPCurve(aCase.Curve, aCase.Trsf, aCase.UFact, aF, aL);
    ASSERT_FALSE(aNew.IsNull());
    EXPECT_NE(aNew, aCase.Curve);
    EXPECT_EQ(!quorvane::handle<Geom2d_Line>::DownCast(aNew).IsNull(), aCase.StaysLine);
    auto anImage = [&](const double theT) {
      gp_Pnt2d aP = aCase.Curve->Value(theT).Transformed(aCase.Trsf);
      return gp_Pnt2d(aP.X() * aCase.UFact, aP.Y());
    };
    EXPECT_LE(aNew->Value(aF).Distance(anImage(aF0)), 1.0e-9);
    EXPECT_LE(aNew->Value(aL).Distance(anImage(aL0)), 1.0e-9);
    // Between the ends the new curve runs through the images.
    for (int i = 1; i < 10; ++i)
    {
      const gp_Pnt2d aTarget = anImage(aF0 + (aL0 - aF0) * i / 10.0);
      double aBest = 1e100;
      for (int k = 0; k <= 2000; ++k)
        aBest = std::min(aBest, aNew->Value(aF + (aL - aF) * k / 2000.0).Distance(aTarget));
      EXPECT_LE(aBest, 5.0e-3) << i;
    }
  }
  double aF = 0.0, aL = 1.0;
  const quorvane::handle<Geom2d_Curve> aLine = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  EXPECT_EQ(ShapeBuild_Edge::TransformPCurve(aLine, gp_Trsf2d(), 0.0, aF, aL), aLine);
  EXPECT_EQ(ShapeBuild_Edge::TransformPCurve(aLine, gp_Trsf2d(), NAN, aF, aL), aLine);
  EXPECT_TRUE(ShapeBuild_Edge::TransformPCurve(nullptr, gp_Trsf2d(), 1.0, aF, aL).IsNull());
}

TEST(ShapeBuild_Edge, CopyReplaceVerticesSharesCurvesAndSwapsEnds)
{
  BRep_Builder aBuilder;
  TopoDS_Vertex aV1, aV2, aV3;
  aBuilder.MakeVertex(aV1, gp_Pnt(0, 0, 0), 1.0e-7);
  aBuilder.MakeVertex(aV2, gp_Pnt(1, 0, 0), 1.0e-7);
  aBuilder.MakeVertex(aV3, gp_Pnt(1, 0, 0), 1.0e-5);
  TopoDS_Edge anEdge = pcurveEdge(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), new Geom_Plane(gp::XOY()), 0.0, 1.0);
  ASSERT_TRUE(ShapeBuild_Edge::BuildCurve3d(anEdge));
  aBuilder.Add(anEdge, aV1.Oriented(TopAbs_FORWARD));
  aBuilder.Add(anEdge, aV2.Oriented(TopAbs_REVERSED));

  const TopoDS_Edge aCopy = ShapeBuild_Edge::CopyReplaceVertices(TopoDS::Edge(anEdge.Reversed()), TopoDS_Vertex(), aV3);
  EXPECT_FALSE(aCopy.IsPartner(anEdge));
  EXPECT_EQ(aCopy.Orientation(), TopAbs_REVERSED);
  EXPECT_TRUE(TopExp::FirstVertex(aCopy).IsSame(aV1));
  EXPECT_TRUE(TopExp::LastVertex(aCopy).IsSame(aV3));
  double aF = 0.0, aL = 0.0, aF2 = 0.0, aL2 = 0.0;
  EXPECT_EQ(BRep_Tool::Curve(aCopy, aF, aL), BRep_Tool::Curve(anEdge, aF2, aL2));
  EXPECT_TRUE(TopExp::LastVertex(anEdge).IsSame(aV2)); // the original is untouched

  // A placed edge takes vertices given where it is placed.
  gp_Trsf aLift;
  aLift.SetTranslation(gp_Vec(0, 0, 1));
  const TopoDS_Edge aPlaced = TopoDS::Edge(anEdge.Moved(TopLoc_Location(aLift)));
  TopoDS_Vertex aHigh;
  aBuilder.MakeVertex(aHigh, gp_Pnt(1, 0, 1), 1.0e-7);
  const TopoDS_Edge aPlacedCopy = ShapeBuild_Edge::CopyReplaceVertices(aPlaced, TopoDS_Vertex(), aHigh);
  EXPECT_LE(BRep_Tool::Pnt(TopExp::LastVertex(aPlacedCopy)).Distance(gp_Pnt(1, 0, 1)), 1e-12);
  EXPECT_LE(BRep_Tool::Pnt(TopExp::FirstVertex(aPlacedCopy)).Distance(gp_Pnt(0, 0, 1)), 1e-12);
}
