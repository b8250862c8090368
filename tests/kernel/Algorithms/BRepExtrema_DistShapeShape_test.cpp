// Distances between shapes: a table of pairs measured against closed forms
// and against dense sampling of both shapes, every solution checked on its
// supports; a point inside a solid; measurement's vertex-to-face and
// vertex-to-circle calls; refused input.

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
TopoDS_Shape moved(const TopoDS_Shape& theShape, const gp_Ax1& theAxis, const Standard_Real theAngle,
                   const gp_Vec& theShift)
{
  gp_Trsf aRot, aShift;
  aRot.SetRotation(theAxis, theAngle);
  aShift.SetTranslation(theShift);
  return theShape.Moved(TopLoc_Location(aShift * aRot));
}

//! A unit cube centred at the origin.
TopoDS_Shape centredCube()
{
  return BRepPrimAPI_MakeBox(gp_Pnt(-0.5, -0.5, -0.5), 1.0, 1.0, 1.0).Shape();
}

TopoDS_Shape torus(const Standard_Real theMajor, const Standard_Real theMinor)
{
  return BRepBuilderAPI_MakeFace(new Geom_ToroidalSurface(gp_Ax3(), theMajor, theMinor), 1.0e-7).Shape();
}

TopoDS_Shape segment(const gp_Pnt& theA, const gp_Pnt& theB)
{
  return BRepBuilderAPI_MakeEdge(theA, theB).Shape();
}

//! A cubic of five poles over two spans.
TopoDS_Shape splineEdge(const gp_Pnt& theP0, const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                        const gp_Pnt& theP4)
{
  TColgp_Array1OfPnt aPoles(1, 5);
  const gp_Pnt aP[5] = {theP0, theP1, theP2, theP3, theP4};
  for (int i = 0; i < 5; ++i)
    aPoles(i + 1) = aP[i];
  TColStd_Array1OfReal aKnots(1, 3);
  aKnots(1) = 0.0;
  aKnots(2) = 0.5;
  aKnots(3) = 1.0;
  TColStd_Array1OfInteger aMults(1, 3);
  aMults(1) = 4;
  aMults(2) = 1;
  aMults(3) = 4;
  return BRepBuilderAPI_MakeEdge(quorvane::handle<Geom_Curve>(new Geom_BSplineCurve(aPoles, aKnots, aMults, 3)))
    .Shape();
}

//! A bicubic patch over [0, 3]^2 with bumps of height theBump.
TopoDS_Shape splinePatch(const Standard_Real theBump)
{
  TColgp_Array2OfPnt aPoles(1, 4, 1, 4);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      aPoles(i, j) = gp_Pnt(i - 1, j - 1, theBump * ((i + 2 * j) % 3 - 1));
  TColStd_Array1OfReal aKnots(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  TColStd_Array1OfInteger aMults(1, 2);
  aMults(1) = aMults(2) = 4;
  return BRepBuilderAPI_MakeFace(new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3), 1.0e-7)
    .Shape();
}

//! The square [0, 4]^2 of the plane z = 0.
TopoDS_Shape square4()
{
  return BRepBuilderAPI_MakeFace(new Geom_Plane(gp_Pln()), 0.0, 4.0, 0.0, 4.0, 1.0e-7).Shape();
}

TopoDS_Shape vertex(const gp_Pnt& theP)
{
  return BRepBuilderAPI_MakeVertex(theP).Shape();
}

//! Points on every face (a grid of theN x theN in the face) and every edge of theShape.
std::vector<gp_Pnt> densePoints(const TopoDS_Shape& theShape, const int theN)
{
  std::vector<gp_Pnt> aPoints;
  for (TopExp_Explorer anExp(theShape, TopAbs_VERTEX); anExp.More(); anExp.Next())
    aPoints.push_back(BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current())));
  for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
    if (BRep_Tool::Degenerated(anEdge))
      continue;
    const BRepAdaptor_Curve aCurve(anEdge);
    for (int i = 0; i <= theN; ++i)
      aPoints.push_back(aCurve.Value(aCurve.FirstParameter()
                                     + (aCurve.LastParameter() - aCurve.FirstParameter()) * i / theN));
  }
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
    const BRepAdaptor_Surface aSurf(aFace, Standard_False);
    Standard_Real aU0, aU1, aV0, aV1;
    BRepTools::UVBounds(aFace, aU0, aU1, aV0, aV1);
    for (int i = 0; i <= theN; ++i)
      for (int j = 0; j <= theN; ++j)
      {
        const gp_Pnt2d aUV(aU0 + (aU1 - aU0) * i / theN, aV0 + (aV1 - aV0) * j / theN);
        if (BRepClass_FaceClassifier(aFace, aUV, 1.0e-9).State() != TopAbs_OUT)
          aPoints.push_back(aSurf.Value(aUV.X(), aUV.Y()));
      }
  }
  return aPoints;
}

Standard_Real sampledDistance(const TopoDS_Shape& theS1, const TopoDS_Shape& theS2, const int theN)
{
  const std::vector<gp_Pnt> aP1 = densePoints(theS1, theN), aP2 = densePoints(theS2, theN);
  Standard_Real aBest = 1.0e100;
  for (const gp_Pnt& aP : aP1)
    for (const gp_Pnt& aQ : aP2)
      aBest = std::min(aBest, aP.SquareDistance(aQ));
  return std::sqrt(aBest);
}

Standard_Boolean isSubShape(const TopoDS_Shape& theSub, const TopoDS_Shape& theShape)
{
  TopTools_IndexedMapOfShape aMap;
  TopExp::MapShapes(theShape, theSub.ShapeType(), aMap);
  return aMap.Contains(theSub);
}

//! Each solution is a pair of points at the distance, each the point of its
//! support at the parameters given.
void checkSolutions(const BRepExtrema_DistShapeShape& theDist, const TopoDS_Shape& theS1, const TopoDS_Shape& theS2,
                    const Standard_Real theTol, const char* theName)
{
  ASSERT_GE(theDist.NbSolution(), 1) << theName;
  for (int i = 1; i <= theDist.NbSolution(); ++i)
  {
    SCOPED_TRACE(std::string(theName) + " solution " + std::to_string(i));
    const gp_Pnt aP[2] = {theDist.PointOnShape1(i), theDist.PointOnShape2(i)};
    EXPECT_NEAR(aP[0].Distance(aP[1]), theDist.Value(), theTol);
    for (int aSide = 0; aSide < 2; ++aSide)
    {
      const TopoDS_Shape& aSupport = aSide == 0 ? theDist.SupportOnShape1(i) : theDist.SupportOnShape2(i);
      const BRepExtrema_SupportType aType = aSide == 0 ? theDist.SupportTypeShape1(i) : theDist.SupportTypeShape2(i);
      ASSERT_FALSE(aSupport.IsNull());
      EXPECT_TRUE(isSubShape(aSupport, aSide == 0 ? theS1 : theS2));
      gp_Pnt anAt;
      if (aType == BRepExtrema_IsVertex)
      {
        ASSERT_EQ(aSupport.ShapeType(), TopAbs_VERTEX);
        anAt = BRep_Tool::Pnt(TopoDS::Vertex(aSupport));
      }
      else if (aType == BRepExtrema_IsOnEdge)
      {
        ASSERT_EQ(aSupport.ShapeType(), TopAbs_EDGE);
        Standard_Real aT;
        aSide == 0 ? theDist.ParOnEdgeS1(i, aT) : theDist.ParOnEdgeS2(i, aT);
        const BRepAdaptor_Curve aCurve(TopoDS::Edge(aSupport));
        EXPECT_GE(aT, aCurve.FirstParameter() - 1.0e-9);
        EXPECT_LE(aT, aCurve.LastParameter() + 1.0e-9);
        anAt = aCurve.Value(aT);
      }
      else
      {
        ASSERT_EQ(aSupport.ShapeType(), TopAbs_FACE);
        Standard_Real aU, aV;
        aSide == 0 ? theDist.ParOnFaceS1(i, aU, aV) : theDist.ParOnFaceS2(i, aU, aV);
        EXPECT_NE(BRepClass_FaceClassifier(TopoDS::Face(aSupport), gp_Pnt2d(aU, aV), 1.0e-7).State(), TopAbs_OUT);
        anAt = BRepAdaptor_Surface(TopoDS::Face(aSupport), Standard_False).Value(aU, aV);
      }
      EXPECT_LT(anAt.Distance(aP[aSide]), 1.0e-7);
    }
  }
}
} // namespace

TEST(BRepExtrema_DistShapeShape, PairsAgainstClosedFormsAndDenseSampling)
{
  const Standard_Real aHalfDiag = std::sqrt(0.5);
  const gp_Ax1 anXAxis(gp_Pnt(), gp_Dir(1, 0, 0)), anYAxis(gp_Pnt(), gp_Dir(0, 1, 0));
  struct Row
  {
    const char* Name;
    TopoDS_Shape S1, S2;
    Standard_Real Exact; // negative: dense sampling only
    int NbSolutions;     // 0: not checked
    BRepExtrema_SupportType Type1, Type2;
  };
  const Row aRows[] = {
    {"sphere-sphere", BRepPrimAPI_MakeSphere(gp_Pnt(), 1.0).Shape(),
     BRepPrimAPI_MakeSphere(gp_Pnt(5.0, 1.0, 2.0), 2.0).Shape(), std::sqrt(30.0) - 3.0, 1, BRepExtrema_IsInFace,
     BRepExtrema_IsInFace},
    // Cubes standing on edges, the upper one turned across: skew edges 0.25 apart.
    {"box edge-edge", moved(centredCube(), anXAxis, M_PI / 4, gp_Vec()),
     moved(centredCube(), anYAxis, M_PI / 4, gp_Vec(0, 0, 2 * aHalfDiag + 0.25)), 0.25, 1, BRepExtrema_IsOnEdge,
     BRepExtrema_IsOnEdge},
    // A corner facing a face.
    {"box vertex-face", BRepPrimAPI_MakeBox(4.0, 4.0, 1.0).Shape(),
     moved(centredCube(), gp_Ax1(gp_Pnt(), gp_Dir(1, -1, 0)), std::atan(std::sqrt(2.0)),
           gp_Vec(2.0, 2.0, 1.0 + 0.1 + std::sqrt(0.75))),
     0.1, 1, BRepExtrema_IsInFace, BRepExtrema_IsVertex},
    // Parallel faces: the whole square is at the distance, its corners among the solutions.
    {"box face-face", BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape(),
     BRepPrimAPI_MakeBox(gp_Pnt(0.25, 0.25, 1.5), 0.5, 0.5, 0.5).Shape(), 0.5, 0, BRepExtrema_IsInFace,
     BRepExtrema_IsVertex},
    // The line z = 5 over the torus: nearest where |y| is the major radius, on both sides.
    {"torus-line", torus(3.0, 1.0), segment(gp_Pnt(0, -10, 5), gp_Pnt(0, 10, 5)), 4.0, 2, BRepExtrema_IsInFace,
     BRepExtrema_IsOnEdge},
    {"torus-skew line", torus(3.0, 1.0), segment(gp_Pnt(-6, 1, 2.5), gp_Pnt(7, 2, 1.5)), -1.0, 0,
     BRepExtrema_IsInFace, BRepExtrema_IsOnEdge},
    {"spline edge-sphere", BRepPrimAPI_MakeSphere(gp_Pnt(), 2.0).Shape(),
     splineEdge(gp_Pnt(-3, -1, 3), gp_Pnt(-1, 2, 2.5), gp_Pnt(0, 0, 4), gp_Pnt(1, -2, 2.6), gp_Pnt(3, 1, 3.2)), -1.0, 0,
     BRepExtrema_IsInFace, BRepExtrema_IsOnEdge},
    {"spline patch-spline edge", splinePatch(0.6),
     splineEdge(gp_Pnt(-1, 0.5, 1.5), gp_Pnt(0.5, 1, 0.9), gp_Pnt(1.5, 2, 1.2), gp_Pnt(2.5, 1, 0.8), gp_Pnt(4, 2.5, 1.4)),
     -1.0, 0, BRepExtrema_IsInFace, BRepExtrema_IsOnEdge},
    {"spline patch-sphere", splinePatch(0.4), BRepPrimAPI_MakeSphere(gp_Pnt(1.4, 1.7, 2.5), 1.0).Shape(), -1.0, 0,
     BRepExtrema_IsInFace, BRepExtrema_IsInFace},
    {"segment through a square", square4(), segment(gp_Pnt(1, 1, -1), gp_Pnt(2, 3, 2)), 0.0, 1, BRepExtrema_IsInFace,
     BRepExtrema_IsOnEdge},
    {"segment past a square", square4(), segment(gp_Pnt(5, 1, -1), gp_Pnt(6, 3, 2)), -1.0, 0, BRepExtrema_IsOnEdge,
     BRepExtrema_IsOnEdge},
    {"line through a sphere", BRepPrimAPI_MakeSphere(gp_Pnt(), 2.0).Shape(),
     segment(gp_Pnt(-5, 0.5, 0.3), gp_Pnt(5, 0.2, -0.4)), 0.0, 0, BRepExtrema_IsInFace, BRepExtrema_IsOnEdge},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    const BRepExtrema_DistShapeShape aDist(aRow.S1, aRow.S2, 1.0e-7);
    ASSERT_TRUE(aDist.IsDone());
    EXPECT_FALSE(aDist.InnerSolution());
    if (aRow.Exact >= 0.0)
      EXPECT_NEAR(aDist.Value(), aRow.Exact, 1.0e-7);
    const Standard_Real aSampled = sampledDistance(aRow.S1, aRow.S2, 30);
    EXPECT_LE(aDist.Value(), aSampled + 1.0e-7);
    EXPECT_GT(aDist.Value(), aSampled - 0.2);
    checkSolutions(aDist, aRow.S1, aRow.S2, 1.0e-7, aRow.Name);
    if (aRow.NbSolutions > 0)
    {
      EXPECT_EQ(aDist.NbSolution(), aRow.NbSolutions);
      EXPECT_EQ(aDist.SupportTypeShape1(1), aRow.Type1);
      EXPECT_EQ(aDist.SupportTypeShape2(1), aRow.Type2);
    }
  }
}

TEST(BRepExtrema_DistShapeShape, ParallelFacesKeepEverySolutionWithinTheDeflection)
{
  const TopoDS_Shape aLow = BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape();
  const TopoDS_Shape aHigh = BRepPrimAPI_MakeBox(gp_Pnt(0.25, 0.25, 1.5), 0.5, 0.5, 0.5).Shape();
  const BRepExtrema_DistShapeShape aDist(aLow, aHigh, 1.0e-7);
  ASSERT_TRUE(aDist.IsDone());
  // The four lower corners of the small box over the top face, each once.
  int aCorners = 0;
  for (int i = 1; i <= aDist.NbSolution(); ++i)
  {
    EXPECT_NEAR(aDist.PointOnShape1(i).Z(), 1.0, 1.0e-9);
    EXPECT_NEAR(aDist.PointOnShape2(i).Z(), 1.5, 1.0e-9);
    for (int j = 1; j < i; ++j)
      EXPECT_FALSE(aDist.PointOnShape1(i).Distance(aDist.PointOnShape1(j)) < 1.0e-9
                   && aDist.PointOnShape2(i).Distance(aDist.PointOnShape2(j)) < 1.0e-9)
        << i << " repeats " << j;
    if (aDist.SupportTypeShape2(i) == BRepExtrema_IsVertex)
      ++aCorners;
  }
  EXPECT_EQ(aCorners, 4);
}

TEST(BRepExtrema_DistShapeShape, PointInsideASolidIsAnInnerSolution)
{
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(2.0, 2.0, 2.0).Shape();
  const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere(gp_Pnt(10, 0, 0), 3.0).Shape();
  struct Row
  {
    const char* Name;
    TopoDS_Shape Solid;
    gp_Pnt Point;
    Standard_Boolean Inner;
    Standard_Real Exact;
  };
  const Row aRows[] = {
    {"box centre", aBox, gp_Pnt(1, 1, 1), Standard_True, 0.0},
    {"near a box corner", aBox, gp_Pnt(1.99, 0.01, 1.99), Standard_True, 0.0},
    {"above the box", aBox, gp_Pnt(1, 1, 2.5), Standard_False, 0.5},
    {"on the box", aBox, gp_Pnt(1, 2, 1), Standard_False, 0.0},
    {"in the sphere", aSphere, gp_Pnt(11, 1, -1), Standard_True, 0.0},
    {"out of the sphere", aSphere, gp_Pnt(10, 0, 5), Standard_False, 2.0},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    for (int anOrder = 0; anOrder < 2; ++anOrder)
    {
      const TopoDS_Shape aV = vertex(aRow.Point);
      const BRepExtrema_DistShapeShape aDist(anOrder == 0 ? aV : aRow.Solid, anOrder == 0 ? aRow.Solid : aV);
      ASSERT_TRUE(aDist.IsDone());
      EXPECT_EQ(aDist.InnerSolution(), aRow.Inner);
      EXPECT_NEAR(aDist.Value(), aRow.Exact, 1.0e-9);
      ASSERT_GE(aDist.NbSolution(), 1);
      EXPECT_LT((anOrder == 0 ? aDist.PointOnShape1(1) : aDist.PointOnShape2(1)).Distance(aRow.Point), 1.0e-12);
    }
  }
  // A vertex of a face in the box: inner; the face crossing the box: distance 0 without being inner.
  const TopoDS_Shape aFaceIn = BRepBuilderAPI_MakeFace(new Geom_Plane(gp_Pln(gp_Pnt(1, 1, 1), gp_Dir(0, 0, 1))), -0.5, 0.5, -0.5, 0.5, 1.0e-7);
  EXPECT_TRUE(BRepExtrema_DistShapeShape(aFaceIn, aBox).InnerSolution());
  const TopoDS_Shape aFaceAcross =
    BRepBuilderAPI_MakeFace(new Geom_Plane(gp_Pln(gp_Pnt(1, 1, 1), gp_Dir(0, 0, 1))), -5.0, 5.0, -5.0, 5.0, 1.0e-7);
  const BRepExtrema_DistShapeShape anAcross(aFaceAcross, aBox);
  ASSERT_TRUE(anAcross.IsDone());
  EXPECT_FALSE(anAcross.InnerSolution());
  EXPECT_NEAR(anAcross.Value(), 0.0, 1.0e-9);
}

TEST(BRepExtrema_DistShapeShape, MeasurementVertexToFacesAndCircles)
{
  // The nearest face of a box to a picked point, as the measurement walks them.
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 4.0, 3.0, 2.0).Shape();
  const gp_Pnt aPick(1.0, 1.2, 2.0 + 1.0e-9);
  const TopoDS_Shape aV = vertex(aPick);
  TopoDS_Face aNearest;
  Standard_Real aBest = 1.0e100;
  for (TopExp_Explorer anExp(aBox, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    const BRepExtrema_DistShapeShape aDist(aV, anExp.Current(), 1.0e-7);
    ASSERT_TRUE(aDist.IsDone());
    if (aDist.Value() < aBest)
    {
      aBest = aDist.Value();
      aNearest = TopoDS::Face(anExp.Current());
    }
  }
  ASSERT_FALSE(aNearest.IsNull());
  EXPECT_NEAR(aBest, 1.0e-9, 1.0e-12);
  EXPECT_NEAR(BRepAdaptor_Surface(aNearest).Plane().Location().Z(), 2.0, 1.0e-12);

  // Vertex to circle: in its plane, on its axis (a circle of solutions, one given), above it.
  const gp_Circ aCirc(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 2.0);
  const TopoDS_Shape aCircle = BRepBuilderAPI_MakeEdge(aCirc).Shape();
  struct Row
  {
    const char* Name;
    gp_Pnt Point;
    Standard_Real Exact;
  };
  const Row aRows[] = {
    {"in the plane, outside", gp_Pnt(6, 2, 3), 3.0},
    {"in the plane, inside", gp_Pnt(1.5, 2, 3), 1.5},
    {"on the axis", gp_Pnt(1, 2, 4), std::sqrt(5.0)},
    {"above", gp_Pnt(6, 2, 7), 5.0},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    const TopoDS_Shape aPoint = vertex(aRow.Point);
    const BRepExtrema_DistShapeShape aDist(aPoint, aCircle, 1.0e-7);
    ASSERT_TRUE(aDist.IsDone());
    EXPECT_NEAR(aDist.Value(), aRow.Exact, 1.0e-9);
    EXPECT_EQ(aDist.NbSolution(), 1);
    EXPECT_NEAR(aCirc.Distance(aDist.PointOnShape2(1)), 0.0, 1.0e-9);
    checkSolutions(aDist, aPoint, aCircle, 1.0e-9, aRow.Name);
  }
}

TEST(BRepExtrema_DistShapeShape, ShapesInCompoundsAndRefusedInput)
{
  // The nearest of several shapes in a compound; supports come from the right one.
  TopoDS_Compound aCompound;
  BRep_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  aBuilder.Add(aCompound, BRepPrimAPI_MakeBox(gp_Pnt(10, 0, 0), 1.0, 1.0, 1.0).Shape());
  const TopoDS_Shape aNear = BRepPrimAPI_MakeSphere(gp_Pnt(0, 0, 3), 1.0).Shape();
  aBuilder.Add(aCompound, aNear);
  const BRepExtrema_DistShapeShape aDist(vertex(gp_Pnt(0, 0, 0)), aCompound);
  ASSERT_TRUE(aDist.IsDone());
  EXPECT_NEAR(aDist.Value(), 2.0, 1.0e-9);
  EXPECT_TRUE(isSubShape(aDist.SupportOnShape2(1), aNear));
  EXPECT_THROW(aDist.PointOnShape1(0), Standard_OutOfRange);
  EXPECT_THROW(aDist.PointOnShape1(aDist.NbSolution() + 1), Standard_OutOfRange);
  Standard_Real aT;
  EXPECT_THROW(aDist.ParOnEdgeS1(1, aT), Standard_Failure);

  // A whole plane (a face without wires) against a point above it and a segment across it.
  const TopoDS_Shape aWhole = BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1))).Shape();
  const BRepExtrema_DistShapeShape aToPlane(vertex(gp_Pnt(123.0, -45.0, 4.5)), aWhole);
  ASSERT_TRUE(aToPlane.IsDone());
  EXPECT_NEAR(aToPlane.Value(), 3.5, 1.0e-12);
  EXPECT_LT(aToPlane.PointOnShape2(1).Distance(gp_Pnt(123.0, -45.0, 1.0)), 1.0e-9);
  const BRepExtrema_DistShapeShape anAcross(segment(gp_Pnt(7, 8, -2), gp_Pnt(9, 8, 3)), aWhole);
  ASSERT_TRUE(anAcross.IsDone());
  EXPECT_NEAR(anAcross.Value(), 0.0, 1.0e-12);
  EXPECT_LT(anAcross.PointOnShape1(1).Distance(gp_Pnt(8.2, 8, 1)), 1.0e-9);

  // Null shapes and shapes without geometry are not done.
  const TopoDS_Shape aNothing[] = {TopoDS_Shape(), aCompound.EmptyCopied()};
  for (const TopoDS_Shape& aShape : aNothing)
  {
    BRepExtrema_DistShapeShape aFailed;
    aFailed.LoadS1(aShape);
    aFailed.LoadS2(aNear);
    EXPECT_FALSE(aFailed.Perform());
    EXPECT_FALSE(aFailed.IsDone());
    EXPECT_THROW(aFailed.Value(), StdFail_NotDone);
    EXPECT_THROW(aFailed.NbSolution(), StdFail_NotDone);
  }
}
