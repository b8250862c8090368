// The face and edge analysis of annotations: kinds of surfaces behind
// trimmed and offset surfaces, and edge curves placed in the model.
#include <AIS.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TopoDS.hxx>
#include <Precision.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

namespace
{
  TopoDS_Face faceOf(const quorvane::handle<Geom_Surface>& theSurface)
  {
    return BRepBuilderAPI_MakeFace(theSurface, 0.0, 1.0, 0.0, 1.0, 1e-7).Face();
  }
}

TEST(AIS, GetPlaneFromFaceTellsTheKindOfSurface)
{
  const gp_Ax3 anAxes(gp_Pnt(1, 2, 3), gp::DZ());
  const quorvane::handle<Geom_Circle> aCircle = new Geom_Circle(gp_Ax2(anAxes.Ax2()), 2.0);
  const quorvane::handle<Geom_Line> aLine = new Geom_Line(gp_Pnt(3, 0, 0), gp::DZ());
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles.SetValue(1, 1, gp_Pnt(0, 0, 0));
  aPoles.SetValue(2, 1, gp_Pnt(1, 0, 0));
  aPoles.SetValue(1, 2, gp_Pnt(0, 1, 0));
  aPoles.SetValue(2, 2, gp_Pnt(1, 1, 1));
  TColStd_Array1OfReal aKnots(1, 2);
  aKnots.SetValue(1, 0.0);
  aKnots.SetValue(2, 1.0);
  TColStd_Array1OfInteger aMults(1, 2);
  aMults.SetValue(1, 2);
  aMults.SetValue(2, 2);
  struct Row
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    AIS_KindOfSurface Kind;
    double Offset;
  };
  const Row aRows[] = {
    {"plane", new Geom_Plane(anAxes), AIS_KOS_Plane, 0.0},
    {"cylinder", new Geom_CylindricalSurface(anAxes, 2.0), AIS_KOS_Cylinder, 0.0},
    {"cone", new Geom_ConicalSurface(anAxes, 0.3, 2.0), AIS_KOS_Cone, 0.0},
    {"sphere", new Geom_SphericalSurface(anAxes, 2.0), AIS_KOS_Sphere, 0.0},
    {"torus", new Geom_ToroidalSurface(anAxes, 5.0, 1.0), AIS_KOS_Torus, 0.0},
    {"revolution", new Geom_SurfaceOfRevolution(aLine, gp::OZ()), AIS_KOS_Revolution, 0.0},
    {"extrusion", new Geom_SurfaceOfLinearExtrusion(aCircle, gp::DZ()), AIS_KOS_Extrusion, 0.0},
    {"trimmed cylinder", new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(anAxes, 2.0), 0.0, 1.0, 0.0, 1.0),
     AIS_KOS_Cylinder, 0.0},
    {"offset plane", new Geom_OffsetSurface(new Geom_Plane(anAxes), 1.5), AIS_KOS_Plane, 1.5},
    {"B-spline", new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 1, 1), AIS_KOS_OtherSurface, 0.0},
  };
  for (const Row& aRow : aRows)
  {
    gp_Pln aPlane;
    quorvane::handle<Geom_Surface> aBasis;
    AIS_KindOfSurface aKind = AIS_KOS_Torus;
    double anOffset = -1.0;
    const bool isPlane = AIS::GetPlaneFromFace(faceOf(aRow.Surface), aPlane, aBasis, aKind, anOffset);
    EXPECT_EQ(aRow.Kind, aKind) << aRow.Name;
    EXPECT_EQ(aRow.Kind == AIS_KOS_Plane, isPlane) << aRow.Name;
    EXPECT_EQ(aRow.Offset, anOffset) << aRow.Name;
    EXPECT_FALSE(aBasis.IsNull()) << aRow.Name;
    if (isPlane)
      EXPECT_NEAR(3.0 + aRow.Offset, aPlane.Location().Z(), 1e-12) << aRow.Name;
  }

  // A face without surface (mesh documents) is of no kind.
  TopoDS_Face aBare;
  BRep_Builder().MakeFace(aBare);
  gp_Pln aPlane;
  quorvane::handle<Geom_Surface> aBasis;
  AIS_KindOfSurface aKind = AIS_KOS_Plane;
  double anOffset = 0.0;
  EXPECT_FALSE(AIS::GetPlaneFromFace(aBare, aPlane, aBasis, aKind, anOffset));
  EXPECT_EQ(AIS_KOS_OtherSurface, aKind);
  EXPECT_TRUE(aBasis.IsNull());
}

TEST(AIS, InitFaceLengthBuildsTheOffsetIn)
{
  const gp_Ax3 anAxes(gp_Pnt(0, 0, 3), gp::DZ());
  struct Row
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    bool IsPlane;
    bool IsOffsetSurface;
  };
  const Row aRows[] = {
    {"plane", new Geom_Plane(anAxes), true, false},
    {"offset plane", new Geom_OffsetSurface(new Geom_Plane(anAxes), 1.5), true, true},
    {"offset cylinder", new Geom_OffsetSurface(new Geom_CylindricalSurface(anAxes, 2.0), 0.5), false, true},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    gp_Pln aPlane;
    quorvane::handle<Geom_Surface> aSurface;
    AIS_KindOfSurface aKind = AIS_KOS_OtherSurface;
    double anOffset = -1.0;
    EXPECT_EQ(aRow.IsPlane, AIS::InitFaceLength(faceOf(aRow.Surface), aPlane, aSurface, aKind, anOffset));
    EXPECT_EQ(0.0, anOffset);
    ASSERT_FALSE(aSurface.IsNull());
    EXPECT_EQ(aRow.IsOffsetSurface, aSurface->IsKind(QRV_TYPE(Geom_OffsetSurface)));
    if (aRow.IsPlane)
      EXPECT_NEAR(aRow.IsOffsetSurface ? 4.5 : 3.0, aPlane.Location().Z(), 1e-12);
  }
}

TEST(AIS, ComputeGeometryGivesThePlacedUntrimmedCurve)
{
  const gp_Circ aCircle(gp_Ax2(gp_Pnt(0, 0, 0), gp::DZ()), 2.0);
  TopoDS_Edge anArc = BRepBuilderAPI_MakeEdge(aCircle, 0.0, M_PI / 2.0);
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(10, 0, 0));
  anArc.Move(TopLoc_Location(aMove));

  quorvane::handle<Geom_Curve> aCurve;
  gp_Pnt aFirst, aLast;
  ASSERT_TRUE(AIS::ComputeGeometry(anArc, aCurve, aFirst, aLast));
  const quorvane::handle<Geom_Circle> aFound = quorvane::handle<Geom_Circle>::DownCast(aCurve);
  ASSERT_FALSE(aFound.IsNull());
  EXPECT_NEAR(2.0, aFound->Radius(), 1e-12);
  EXPECT_TRUE(aFound->Location().IsEqual(gp_Pnt(10, 0, 0), 1e-12));
  EXPECT_TRUE(aFirst.IsEqual(gp_Pnt(12, 0, 0), 1e-12));
  EXPECT_TRUE(aLast.IsEqual(gp_Pnt(10, 2, 0), 1e-12));

  TopoDS_Edge aBare;
  BRep_Builder().MakeEdge(aBare);
  EXPECT_FALSE(AIS::ComputeGeometry(aBare, aCurve, aFirst, aLast));
  EXPECT_TRUE(aCurve.IsNull());
}

TEST(AIS, ComputeGeometryOfTwoEdgesFlagsInfiniteRanges)
{
  const gp_Lin aLine(gp_Pnt(1, 0, 0), gp::DX());
  const TopoDS_Edge aFinite = BRepBuilderAPI_MakeEdge(aLine, 0.0, 4.0);
  const TopoDS_Edge aHalf = BRepBuilderAPI_MakeEdge(gp_Lin(gp_Pnt(0, 2, 0), gp::DY()), 3.0, Precision::Infinite());
  const TopoDS_Edge aWhole = BRepBuilderAPI_MakeEdge(gp_Lin(gp_Pnt(0, 0, 5), gp::DZ()), -Precision::Infinite(),
                                                     Precision::Infinite());
  struct Row
  {
    const char* Name;
    TopoDS_Edge Second;
    gp_Pnt SecondEnd;
  };
  const Row aRows[] = {
    {"both finite", aFinite, gp_Pnt(5, 0, 0)},
    {"half-infinite: its finite end", aHalf, gp_Pnt(0, 5, 0)},
    {"infinite both ways: the point at 0", aWhole, gp_Pnt(0, 0, 5)},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    quorvane::handle<Geom_Curve> aCurve1, aCurve2;
    gp_Pnt aFirst1, aLast1, aFirst2, aLast2;
    bool isInfinite1 = true, isInfinite2 = false;
    ASSERT_TRUE(AIS::ComputeGeometry(aFinite, aRow.Second, aCurve1, aCurve2, aFirst1, aLast1, aFirst2, aLast2,
                                     isInfinite1, isInfinite2));
    EXPECT_FALSE(isInfinite1);
    EXPECT_TRUE(aFirst1.IsEqual(gp_Pnt(1, 0, 0), 1e-12));
    EXPECT_TRUE(aLast1.IsEqual(gp_Pnt(5, 0, 0), 1e-12));
    EXPECT_EQ(aRow.Second.IsSame(aFinite) ? false : true, isInfinite2);
    EXPECT_TRUE(aLast2.IsEqual(aRow.SecondEnd, 1e-12)) << aLast2.X() << " " << aLast2.Y() << " " << aLast2.Z();
    EXPECT_FALSE(quorvane::handle<Geom_Line>::DownCast(aCurve2).IsNull());
  }
  TopoDS_Edge aBare;
  BRep_Builder().MakeEdge(aBare);
  quorvane::handle<Geom_Curve> aCurve1, aCurve2;
  gp_Pnt aPoints[4];
  bool isInfinite1 = false, isInfinite2 = false;
  EXPECT_FALSE(AIS::ComputeGeometry(aFinite, aBare, aCurve1, aCurve2, aPoints[0], aPoints[1], aPoints[2], aPoints[3],
                                    isInfinite1, isInfinite2));
  EXPECT_FALSE(AIS::ComputeGeometry(aBare, aFinite, aCurve1, aCurve2, aPoints[0], aPoints[1], aPoints[2], aPoints[3],
                                    isInfinite1, isInfinite2));
}

TEST(AIS, InitAngleBetweenCurvilinearFacesGivesTheAngleWhereTheyMeet)
{
  const gp_Ax3 anAxis(gp::Origin(), gp::DZ());
  const TopoDS_Face aCylinder =
    BRepBuilderAPI_MakeFace(new Geom_CylindricalSurface(anAxis, 5.0), 0.0, 2.0 * M_PI, -10.0, 0.0, 1e-7).Face();
  // A cone narrowing downwards from radius 5 at z = 0, half angle 30 degrees.
  const TopoDS_Face aCone =
    BRepBuilderAPI_MakeFace(new Geom_ConicalSurface(anAxis, M_PI / 6.0, 5.0), 0.0, 2.0 * M_PI, -8.0, 0.0, 1e-7).Face();
  const TopoDS_Face aTop = BRepBuilderAPI_MakeFace(new Geom_Plane(anAxis), -10.0, 10.0, -10.0, 10.0, 1e-7).Face();
  const TopoDS_Face aFarSide =
    BRepBuilderAPI_MakeFace(new Geom_Plane(gp_Pnt(20, 0, 0), gp::DX()), -10.0, 10.0, -10.0, 10.0, 1e-7).Face();
  TopoDS_Face aBare;
  BRep_Builder().MakeFace(aBare);
  struct Row
  {
    const char* Name;
    TopoDS_Face First;
    TopoDS_Face Second;
    bool IsDone;
    double Angle;
  };
  const Row aRows[] = {
    {"cylinder and its end plane", aCylinder, aTop, true, M_PI / 2.0},
    {"plane and cylinder", aTop, aCylinder, true, M_PI / 2.0},
    {"cone and its base plane", aCone, aTop, true, M_PI / 3.0},
    {"cylinder and a plane it does not meet", aCylinder, aFarSide, false, 0.0},
    {"a face without surface", aCylinder, aBare, false, 0.0},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    gp_Pnt aVertex(1, 1, 1), aFirst(2, 2, 2), aSecond(3, 3, 3);
    const bool isDone = AIS::InitAngleBetweenCurvilinearFaces(aRow.First, aRow.Second, AIS_KOS_OtherSurface,
                                                              AIS_KOS_OtherSurface, aVertex, aFirst, aSecond, false);
    ASSERT_EQ(aRow.IsDone, isDone);
    if (!isDone)
    {
      EXPECT_TRUE(aVertex.IsEqual(gp_Pnt(1, 1, 1), 0.0));
      EXPECT_TRUE(aFirst.IsEqual(gp_Pnt(2, 2, 2), 0.0));
      EXPECT_TRUE(aSecond.IsEqual(gp_Pnt(3, 3, 3), 0.0));
      continue;
    }
    // The vertex on the meeting circle; the sides towards their faces.
    EXPECT_NEAR(0.0, aVertex.Z(), 1e-7);
    EXPECT_NEAR(5.0, std::hypot(aVertex.X(), aVertex.Y()), 1e-7);
    const gp_Vec aSide1(aVertex, aFirst), aSide2(aVertex, aSecond);
    EXPECT_NEAR(aRow.Angle, aSide1.Angle(aSide2), 1e-7);
    EXPECT_NEAR(aSide1.Magnitude(), aSide2.Magnitude(), 1e-9);
    // The plane's side runs inwards, over its face; the other one downwards, over its own.
    const gp_Pnt& aOnPlane = aRow.First.IsSame(aTop) ? aFirst : aSecond;
    const gp_Pnt& aOnOther = aRow.First.IsSame(aTop) ? aSecond : aFirst;
    EXPECT_NEAR(0.0, aOnPlane.Z(), 1e-7);
    EXPECT_GT(gp_Vec(aVertex, aOnPlane).Dot(gp_Vec(aVertex, gp::Origin())), 0.0);
    EXPECT_LT(aOnOther.Z(), 0.0);
  }
}
