// Edges and faces as adaptors: results placed by the locations of the edge,
// its curve, the face and its surface; an edge with only a curve on a
// surface adapted as that curve on the surface; faces restricted to the
// bounds of their edges' curves; the kind accessors and their refusals.
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  TopLoc_Location location(const gp_Trsf& theT)
  {
    return TopLoc_Location(theT);
  }

  gp_Trsf translation(const Standard_Real x, const Standard_Real y, const Standard_Real z)
  {
    gp_Trsf aT;
    aT.SetTranslation(gp_Vec(x, y, z));
    return aT;
  }

  gp_Trsf rotation(const Standard_Real theAngle)
  {
    gp_Trsf aT;
    aT.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), theAngle);
    return aT;
  }

  void expectNear(const gp_Pnt& theA, const gp_Pnt& theB, const Standard_Real theTol = 1e-12)
  {
    EXPECT_NEAR(theA.Distance(theB), 0.0, theTol);
  }

  //! A face on a cylinder of radius 2 bounded by four edges that have only
  //! curves on it: u in [0.5, 2], v in [-1, 3].
  TopoDS_Face cylinderPatch(TopoDS_Edge& theBottom)
  {
    BRep_Builder aB;
    const quorvane::handle<Geom_Surface> aCyl = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
    TopoDS_Face aFace;
    aB.MakeFace(aFace, aCyl, location(translation(0, 0, 5)), 1e-7);
    TopoDS_Wire aWire;
    aB.MakeWire(aWire);
    struct Side
    {
      gp_Pnt2d Start;
      gp_Dir2d Dir;
      Standard_Real Length;
    };
    const Side aSides[] = { { gp_Pnt2d(0.5, -1), gp_Dir2d(1, 0), 1.5 },
                            { gp_Pnt2d(2, -1), gp_Dir2d(0, 1), 4.0 },
                            { gp_Pnt2d(2, 3), gp_Dir2d(-1, 0), 1.5 },
                            { gp_Pnt2d(0.5, 3), gp_Dir2d(0, -1), 4.0 } };
    for (const Side& aSide : aSides)
    {
      TopoDS_Edge anEdge;
      aB.MakeEdge(anEdge);
      aB.UpdateEdge(anEdge, new Geom2d_Line(aSide.Start, aSide.Dir), aFace, 1e-7);
      aB.Range(anEdge, aFace, 0.0, aSide.Length);
      aB.Add(aWire, anEdge);
      if (theBottom.IsNull())
        theBottom = anEdge;
    }
    aB.Add(aFace, aWire);
    return aFace;
  }
}

TEST(BRepAdaptor_CurveTest, ThreeDCurvePlacedByTheEdgeAndCurveLocations)
{
  BRep_Builder aB;
  const quorvane::handle<Geom_Circle> aCircle = new Geom_Circle(gp_Ax2(), 2.0);
  TopoDS_Edge anEdge;
  aB.MakeEdge(anEdge, aCircle, location(translation(1, 0, 0)), 1e-6);
  aB.Range(anEdge, 0.5, 2.0);
  anEdge.Move(location(rotation(M_PI / 2)));

  const BRepAdaptor_Curve anAdaptor(anEdge);
  EXPECT_TRUE(anAdaptor.Is3DCurve());
  EXPECT_FALSE(anAdaptor.IsCurveOnSurface());
  EXPECT_THROW(anAdaptor.CurveOnSurface(), Standard_NoSuchObject);
  EXPECT_EQ(anAdaptor.FirstParameter(), 0.5);
  EXPECT_EQ(anAdaptor.LastParameter(), 2.0);
  EXPECT_EQ(anAdaptor.GetType(), GeomAbs_Circle);
  EXPECT_EQ(anAdaptor.Tolerance(), 1e-6);
  // Translated by (1, 0, 0), then turned a quarter about Z: centre (0, 1, 0).
  const gp_Trsf& aT = anAdaptor.Trsf();
  expectNear(gp_Pnt(0, 0, 0).Transformed(aT), gp_Pnt(0, 1, 0));
  expectNear(anAdaptor.Circle().Location(), gp_Pnt(0, 1, 0));
  expectNear(anAdaptor.Value(0.0), gp_Pnt(0, 3, 0));
  expectNear(anAdaptor.Curve().Value(0.0), gp_Pnt(2, 0, 0));
  gp_Pnt aP;
  gp_Vec aV1, aV2;
  anAdaptor.D2(0.0, aP, aV1, aV2);
  EXPECT_NEAR((aV1 - gp_Vec(-2, 0, 0)).Magnitude(), 0.0, 1e-12);
  EXPECT_NEAR((aV2 - gp_Vec(0, -2, 0)).Magnitude(), 0.0, 1e-12);
  EXPECT_NEAR((anAdaptor.DN(0.0, 3) - gp_Vec(2, 0, 0)).Magnitude(), 0.0, 1e-12);
  EXPECT_THROW(anAdaptor.Line(), Standard_NoSuchObject);
  EXPECT_THROW(anAdaptor.BSpline(), Standard_NoSuchObject);

  // Trim keeps the placement.
  const quorvane::handle<Adaptor3d_HCurve> aPart = anAdaptor.Trim(1.0, 1.5, 1e-9);
  EXPECT_EQ(aPart->FirstParameter(), 1.0);
  expectNear(aPart->Value(1.2), anAdaptor.Value(1.2));
}

TEST(BRepAdaptor_CurveTest, ScaledLocationsScaleValuesAndResolution)
{
  BRep_Builder aB;
  TopoDS_Edge anEdge;
  aB.MakeEdge(anEdge, new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 1e-7);
  aB.Range(anEdge, 0.0, 10.0);
  gp_Trsf aScale;
  aScale.SetScale(gp_Pnt(0, 0, 0), 3.0);
  anEdge.Move(location(aScale));
  const BRepAdaptor_Curve anAdaptor(anEdge);
  expectNear(anAdaptor.Value(2.0), gp_Pnt(6, 0, 0));
  EXPECT_NEAR(anAdaptor.Resolution(0.3), 0.1, 1e-15);
  EXPECT_NEAR(anAdaptor.Line().Location().Distance(gp_Pnt(0, 0, 0)), 0.0, 0.0);
  // The B-spline of a curve comes placed, as a copy.
  TColgp_Array1OfPnt aPoles(1, 2);
  aPoles(1) = gp_Pnt(0, 0, 0);
  aPoles(2) = gp_Pnt(1, 1, 0);
  TColStd_Array1OfReal aKnots(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  TColStd_Array1OfInteger aMults(1, 2);
  aMults.Init(2);
  const quorvane::handle<Geom_BSplineCurve> aSpline = new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
  TopoDS_Edge aSplineEdge;
  aB.MakeEdge(aSplineEdge, aSpline, 1e-7);
  aSplineEdge.Move(location(aScale));
  const BRepAdaptor_Curve aSplineAdaptor(aSplineEdge);
  expectNear(aSplineAdaptor.BSpline()->Pole(2), gp_Pnt(3, 3, 0));
  expectNear(aSpline->Pole(2), gp_Pnt(1, 1, 0));
}

TEST(BRepAdaptor_CurveTest, EdgeWithOnlyACurveOnASurface)
{
  TopoDS_Edge aBottom;
  const TopoDS_Face aFace = cylinderPatch(aBottom);
  for (const Standard_Boolean withFace : { Standard_False, Standard_True })
  {
    SCOPED_TRACE(withFace ? "with the face" : "edge alone");
    const BRepAdaptor_Curve anAdaptor = withFace ? BRepAdaptor_Curve(aBottom, aFace) : BRepAdaptor_Curve(aBottom);
    EXPECT_TRUE(anAdaptor.IsCurveOnSurface());
    EXPECT_FALSE(anAdaptor.Is3DCurve());
    EXPECT_EQ(anAdaptor.FirstParameter(), 0.0);
    EXPECT_EQ(anAdaptor.LastParameter(), 1.5);
    // The v = -1 circle of the cylinder, raised by the face's location.
    const Standard_Real u = 0.7;
    expectNear(anAdaptor.Value(u), gp_Pnt(2 * std::cos(0.5 + u), 2 * std::sin(0.5 + u), 4.0));
    EXPECT_EQ(anAdaptor.GetType(), GeomAbs_Circle);
    expectNear(ElCLib::Value(u, anAdaptor.Circle()), anAdaptor.Value(u));
    // The curve on surface itself is not placed.
    expectNear(anAdaptor.CurveOnSurface().Value(u), gp_Pnt(2 * std::cos(0.5 + u), 2 * std::sin(0.5 + u), -1.0));
    expectNear(anAdaptor.Trim(0.2, 0.9, 1e-9)->Value(u), anAdaptor.Value(u));
  }
  BRep_Builder aB;
  TopoDS_Edge anEmpty;
  aB.MakeEdge(anEmpty);
  try
  {
    BRepAdaptor_Curve aNone(anEmpty);
    ADD_FAILURE();
  }
  catch (const Standard_NullObject& theErr)
  {
    EXPECT_STREQ(theErr.GetMessageString(), "BRepAdaptor_Curve: edge without geometry");
  }
}

TEST(BRepAdaptor_SurfaceTest, RestrictedToTheEdgesAndPlaced)
{
  TopoDS_Edge aBottom;
  const TopoDS_Face aFace = cylinderPatch(aBottom);
  const BRepAdaptor_Surface anAdaptor(aFace);
  EXPECT_NEAR(anAdaptor.FirstUParameter(), 0.5, 1e-12);
  EXPECT_NEAR(anAdaptor.LastUParameter(), 2.0, 1e-12);
  EXPECT_NEAR(anAdaptor.FirstVParameter(), -1.0, 1e-12);
  EXPECT_NEAR(anAdaptor.LastVParameter(), 3.0, 1e-12);
  EXPECT_EQ(anAdaptor.GetType(), GeomAbs_Cylinder);
  expectNear(anAdaptor.Value(0.0, 1.0), gp_Pnt(2, 0, 6));
  expectNear(anAdaptor.Surface().Value(0.0, 1.0), gp_Pnt(2, 0, 1));
  expectNear(anAdaptor.Cylinder().Location(), gp_Pnt(0, 0, 5));
  EXPECT_FALSE(anAdaptor.IsUClosed());
  EXPECT_TRUE(anAdaptor.IsUPeriodic());
  try
  {
    anAdaptor.Cone();
    ADD_FAILURE();
  }
  catch (const Standard_NoSuchObject& theErr)
  {
    EXPECT_STREQ(theErr.GetMessageString(), "BRepAdaptor_Surface: not a cone");
  }
  EXPECT_THROW(anAdaptor.Plane(), Standard_NoSuchObject);
  EXPECT_THROW(anAdaptor.BSpline(), Standard_NoSuchObject);
  EXPECT_THROW(anAdaptor.BasisCurve(), Standard_NoSuchObject);

  const BRepAdaptor_Surface aWhole(aFace, Standard_False);
  EXPECT_EQ(aWhole.FirstUParameter(), 0.0);
  EXPECT_NEAR(aWhole.LastUParameter(), 2.0 * M_PI, 1e-15);
  EXPECT_TRUE(aWhole.IsUClosed());

  const quorvane::handle<Adaptor3d_HSurface> aPart = anAdaptor.VTrim(0.0, 1.0, 1e-9);
  EXPECT_NEAR(aPart->FirstUParameter(), 0.5, 1e-12);
  EXPECT_EQ(aPart->LastVParameter(), 1.0);
  expectNear(aPart->Value(1.0, 0.5), anAdaptor.Value(1.0, 0.5));

  BRep_Builder aB;
  TopoDS_Face aBare;
  aB.MakeFace(aBare);
  try
  {
    BRepAdaptor_Surface aNone(aBare);
    ADD_FAILURE();
  }
  catch (const Standard_NullObject& theErr)
  {
    EXPECT_STREQ(theErr.GetMessageString(), "BRepAdaptor_Surface: face without surface");
  }
}

TEST(BRepAdaptor_SurfaceTest, BoundsOfCurvedEdgesAndPlacedPlanes)
{
  // A disc of radius 3 centred at (1, 2) in a plane's parameters.
  BRep_Builder aB;
  const quorvane::handle<Geom_Plane> aPlane = new Geom_Plane(gp_Ax3());
  TopoDS_Face aFace;
  aB.MakeFace(aFace, aPlane, 1e-7);
  TopoDS_Edge anEdge;
  aB.MakeEdge(anEdge, new Geom_Circle(gp_Ax2(gp_Pnt(1, 2, 0), gp_Dir(0, 0, 1)), 3.0), 1e-7);
  aB.UpdateEdge(anEdge, new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(1, 2), gp_Dir2d(0.6, 0.8)), 3.0), aFace, 1e-7);
  aB.Range(anEdge, aFace, 0.0, 2.0 * M_PI);
  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, anEdge);
  aB.Add(aFace, aWire);
  aFace.Move(location(rotation(M_PI)));
  const BRepAdaptor_Surface anAdaptor(aFace);
  EXPECT_NEAR(anAdaptor.FirstUParameter(), -2.0, 1e-12);
  EXPECT_NEAR(anAdaptor.LastUParameter(), 4.0, 1e-12);
  EXPECT_NEAR(anAdaptor.FirstVParameter(), -1.0, 1e-12);
  EXPECT_NEAR(anAdaptor.LastVParameter(), 5.0, 1e-12);
  EXPECT_TRUE(anAdaptor.Plane().Axis().Direction().IsEqual(gp_Dir(0, 0, 1), 1e-15));
  expectNear(anAdaptor.Value(1.0, 2.0), gp_Pnt(-1, -2, 0));
  gp_Pnt aP;
  gp_Vec aDu, aDv;
  anAdaptor.D1(0.0, 0.0, aP, aDu, aDv);
  EXPECT_NEAR((aDu - gp_Vec(-1, 0, 0)).Magnitude(), 0.0, 1e-15);
  // The edge's 3D circle, turned with the face.
  const BRepAdaptor_Curve aCurve(TopoDS::Edge(anEdge.Moved(location(rotation(M_PI)))));
  expectNear(aCurve.Circle().Location(), gp_Pnt(-1, -2, 0));
}
