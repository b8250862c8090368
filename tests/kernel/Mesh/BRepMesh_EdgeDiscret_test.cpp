#include <BRepMesh_EdgeDiscret.hxx>

#include "BRepMesh_TestModel.hxx"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_Surface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>

namespace
{
  //! A model of free edges, each with the parameters' deflections.
  IMeshData_Model freeEdges(const std::vector<TopoDS_Edge>& theEdges, const IMeshTools_Parameters& theParams)
  {
    TopoDS_Compound aCompound;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound(aCompound);
    for (const TopoDS_Edge& anEdge : theEdges)
      aBuilder.Add(aCompound, anEdge);
    return MakeTestModel(aCompound, theParams);
  }

  Standard_Real distanceToSegment(const gp_Pnt& theP, const gp_Pnt& theA, const gp_Pnt& theB)
  {
    const gp_Vec anAB(theA, theB), anAP(theA, theP);
    const Standard_Real aLen2 = anAB.SquareMagnitude();
    const Standard_Real aT    = aLen2 > 0.0 ? std::clamp(anAP.Dot(anAB) / aLen2, 0.0, 1.0) : 0.0;
    return theP.Distance(theA.Translated(aT * anAB));
  }

  //! Largest distance of the curve from the chord of each segment (32
  //! samples per segment) and largest turn between adjacent segments.
  void measurePolygon(const IMeshData_Edge& theEdge, Standard_Real& theDeviation, Standard_Real& theTurn)
  {
    const BRepAdaptor_Curve aCurve(theEdge.Edge);
    theDeviation = 0.0;
    theTurn      = 0.0;
    const IMeshData_Curve& aPoly = theEdge.Curve;
    for (Standard_Integer anI = 0; anI + 1 < aPoly.NbPoints(); ++anI)
    {
      for (Standard_Integer aK = 1; aK < 32; ++aK)
      {
        const Standard_Real aT = aPoly.Parameters[anI] + (aPoly.Parameters[anI + 1] - aPoly.Parameters[anI]) * aK / 32.0;
        theDeviation = std::max(theDeviation, distanceToSegment(aCurve.Value(aT), aPoly.Points[anI], aPoly.Points[anI + 1]));
      }
      if (anI + 2 < aPoly.NbPoints())
      {
        const gp_Vec aV1(aPoly.Points[anI], aPoly.Points[anI + 1]);
        const gp_Vec aV2(aPoly.Points[anI + 1], aPoly.Points[anI + 2]);
        theTurn = std::max(theTurn, aV1.Angle(aV2));
      }
    }
  }

  quorvane::handle<Geom_BSplineCurve> wavyBSpline()
  {
    TColgp_Array1OfPnt aPoles(1, 7);
    for (Standard_Integer anI = 1; anI <= 7; ++anI)
      aPoles(anI) = gp_Pnt(anI, (anI % 2 == 0 ? 1.5 : -1.0), 0.3 * anI);
    TColStd_Array1OfReal    aKnots(1, 5);
    TColStd_Array1OfInteger aMults(1, 5);
    for (Standard_Integer anI = 1; anI <= 5; ++anI)
    {
      aKnots(anI) = anI - 1;
      aMults(anI) = (anI == 1 || anI == 5) ? 4 : 1;
    }
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  }
}

TEST(BRepMesh_EdgeDiscret, PolygonsKeepDeflectionAngleAndVertexPoints)
{
  const gp_Ax2 anAxes(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 1), gp_Dir(1, 0, 0));
  struct Row
  {
    const char*   Name;
    TopoDS_Edge   Edge;
    Standard_Real Deflection;
    Standard_Real Angle;
  };
  const Row aRows[] = {
    {"line", BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1)).Edge(), 1.0e-3, 0.5},
    {"1e6-long line", BRepBuilderAPI_MakeEdge(gp_Pnt(-5.0e5, 0, 0), gp_Pnt(5.0e5, 3, 0)).Edge(), 1.0e-3, 0.5},
    {"full circle", BRepBuilderAPI_MakeEdge(gp_Circ(anAxes, 2.0)).Edge(), 1.0e-3, 0.5},
    {"circle arc, coarse", BRepBuilderAPI_MakeEdge(gp_Circ(anAxes, 2.0), 0.3, 2.0).Edge(), 0.1, 1.0},
    {"circle, fine angle", BRepBuilderAPI_MakeEdge(gp_Circ(anAxes, 50.0)).Edge(), 10.0, 0.05},
    {"ellipse", BRepBuilderAPI_MakeEdge(quorvane::handle<Geom_Curve>(new Geom_Ellipse(anAxes, 5.0, 0.5))).Edge(),
     1.0e-4, 0.3},
    {"B-spline", BRepBuilderAPI_MakeEdge(quorvane::handle<Geom_Curve>(wavyBSpline())).Edge(), 1.0e-3, 0.2},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    IMeshTools_Parameters aParams;
    aParams.Deflection = aRow.Deflection;
    aParams.Angle      = aRow.Angle;
    IMeshData_Model aModel = freeEdges({aRow.Edge}, aParams);
    ASSERT_EQ(aModel.NbEdges(), 1);
    BRepMesh_EdgeDiscret::Perform(aModel, aParams);
    const IMeshData_Edge& anEdge = aModel.Edges[0];
    ASSERT_EQ(anEdge.Status, IMeshData_NoError) << anEdge.FailureText.ToCString();
    ASSERT_GE(anEdge.Curve.NbPoints(), 2);
    ASSERT_EQ(anEdge.Curve.Parameters.size(), anEdge.Curve.Points.size());
    for (size_t anI = 1; anI < anEdge.Curve.Parameters.size(); ++anI)
      EXPECT_LT(anEdge.Curve.Parameters[anI - 1], anEdge.Curve.Parameters[anI]);
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices(anEdge.Edge, aV1, aV2);
    EXPECT_TRUE(anEdge.Curve.Points.front().IsEqual(BRep_Tool::Pnt(aV1), 0.0));
    EXPECT_TRUE(anEdge.Curve.Points.back().IsEqual(BRep_Tool::Pnt(aV2), 0.0));
    Standard_Real aDeviation = 0.0, aTurn = 0.0;
    measurePolygon(anEdge, aDeviation, aTurn);
    EXPECT_LE(aDeviation, aRow.Deflection * 1.001);
    EXPECT_LE(aTurn, aRow.Angle * 1.001);
    EXPECT_EQ(anEdge.Deflection, aRow.Deflection);
  }
}

TEST(BRepMesh_EdgeDiscret, BoxEdgesShareTheirCornerPointsExactly)
{
  IMeshTools_Parameters aParams;
  aParams.Deflection = 0.01;
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(gp_Pnt(0.1, 0.2, 0.3), 1.7, 2.9, 0.7).Shape();
  IMeshData_Model aModel = MakeTestModel(aBox, aParams);
  ASSERT_EQ(aModel.NbEdges(), 12);
  BRepMesh_EdgeDiscret::Perform(aModel, aParams);
  std::map<const void*, std::vector<gp_Pnt>> aPointsAtVertex;
  for (const IMeshData_Edge& anEdge : aModel.Edges)
  {
    ASSERT_EQ(anEdge.Status, IMeshData_NoError);
    ASSERT_EQ(anEdge.PCurves.size(), 2u);
    aPointsAtVertex[TopExp::FirstVertex(anEdge.Edge).TShape().get()].push_back(anEdge.Curve.Points.front());
    aPointsAtVertex[TopExp::LastVertex(anEdge.Edge).TShape().get()].push_back(anEdge.Curve.Points.back());
    // Each use's (u, v) polygon maps onto the 3D one.
    for (const IMeshData_PCurve& aUse : anEdge.PCurves)
    {
      ASSERT_EQ(aUse.NbPoints(), anEdge.Curve.NbPoints());
      const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(aModel.Faces[aUse.Face].Face);
      for (Standard_Integer anI = 0; anI < aUse.NbPoints(); ++anI)
        EXPECT_LT(aSurface->Value(aUse.UV[anI].X(), aUse.UV[anI].Y()).Distance(anEdge.Curve.Points[anI]), 1.0e-9);
    }
  }
  ASSERT_EQ(aPointsAtVertex.size(), 8u);
  for (const auto& aCorner : aPointsAtVertex)
  {
    ASSERT_EQ(aCorner.second.size(), 3u);
    for (const gp_Pnt& aP : aCorner.second)
      EXPECT_EQ(std::memcmp(&aP, &aCorner.second.front(), sizeof(gp_Pnt)), 0);
  }
}

TEST(BRepMesh_EdgeDiscret, MinSizeStopsBeforeTheDeflection)
{
  IMeshTools_Parameters aParams;
  aParams.Deflection = 1.0e-6;
  aParams.MinSize    = 0.2;
  const TopoDS_Edge aCircle = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(), 1.0)).Edge();
  IMeshData_Model aModel = freeEdges({aCircle}, aParams);
  BRepMesh_EdgeDiscret::Perform(aModel, aParams);
  const IMeshData_Edge& anEdge = aModel.Edges[0];
  ASSERT_EQ(anEdge.Status, IMeshData_NoError);
  // The asked deflection stays on the record; the polygon is coarser.
  EXPECT_EQ(anEdge.Deflection, 1.0e-6);
  EXPECT_EQ(anEdge.MinSize, 0.2);
  EXPECT_GE(anEdge.Curve.NbPoints(), 4);
  EXPECT_LT(anEdge.Curve.NbPoints(), 100);
  Standard_Real aDeviation = 0.0, aTurn = 0.0;
  measurePolygon(anEdge, aDeviation, aTurn);
  EXPECT_GT(aDeviation, 1.0e-6);
}

TEST(BRepMesh_EdgeDiscret, SeamsAndPolesOnTheirFaces)
{
  IMeshTools_Parameters aParams;
  aParams.Deflection = 0.01;
  aParams.Angle      = 0.5;
  struct Row
  {
    const char*      Name;
    TopoDS_Shape     Shape;
    Standard_Integer NbDegenerated;
  };
  const Row aRows[] = {
    {"cylinder", BRepPrimAPI_MakeCylinder(1.5, 2.0).Shape(), 0},
    {"sphere", BRepPrimAPI_MakeSphere(2.0).Shape(), 2},
    {"cone with apex", BRepPrimAPI_MakeCone(1.0, 0.0, 2.0).Shape(), 1},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    IMeshData_Model aModel = MakeTestModel(aRow.Shape, aParams);
    BRepMesh_EdgeDiscret::Perform(aModel, aParams);
    Standard_Integer aNbSeams = 0, aNbDegenerated = 0;
    for (const IMeshData_Edge& anEdge : aModel.Edges)
    {
      ASSERT_EQ(anEdge.Status, IMeshData_NoError) << anEdge.FailureText.ToCString();
      for (const IMeshData_PCurve& aUse : anEdge.PCurves)
      {
        ASSERT_EQ(aUse.NbPoints(), anEdge.Curve.NbPoints());
        const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(aModel.Faces[aUse.Face].Face);
        for (Standard_Integer anI = 0; anI < aUse.NbPoints(); ++anI)
          EXPECT_LT(aSurface->Value(aUse.UV[anI].X(), aUse.UV[anI].Y()).Distance(anEdge.Curve.Points[anI]), 1.0e-9);
      }
      if (anEdge.IsDegenerated)
      {
        ++aNbDegenerated;
        // One 3D point, (u, v) points along the pole at about the angle.
        const Standard_Integer aNb = anEdge.Curve.NbPoints();
        EXPECT_EQ(aNb, Standard_Integer(std::ceil(2.0 * M_PI / 0.5)) + 1);
        for (const gp_Pnt& aP : anEdge.Curve.Points)
          EXPECT_TRUE(aP.IsEqual(anEdge.Curve.Points.front(), 0.0));
        const IMeshData_PCurve& aUse = anEdge.PCurves.front();
        EXPECT_NEAR(std::abs(aUse.UV.back().X() - aUse.UV.front().X()), 2.0 * M_PI, 1.0e-12);
      }
      if (anEdge.PCurves.size() == 2 && anEdge.PCurves[0].Face == anEdge.PCurves[1].Face)
      {
        ++aNbSeams;
        // The two uses at the same parameters, one period apart.
        for (Standard_Integer anI = 0; anI < anEdge.PCurves[0].NbPoints(); ++anI)
        {
          EXPECT_NEAR(std::abs(anEdge.PCurves[0].UV[anI].X() - anEdge.PCurves[1].UV[anI].X()), 2.0 * M_PI, 1.0e-12);
          EXPECT_EQ(anEdge.PCurves[0].UV[anI].Y(), anEdge.PCurves[1].UV[anI].Y());
        }
      }
    }
    EXPECT_EQ(aNbSeams, 1);
    EXPECT_EQ(aNbDegenerated, aRow.NbDegenerated);
  }
}

namespace
{
  //! A plane face with one edge given by its pcurve only (no 3D curve), or
  //! with a 3D line and a pcurve whose parameters differ.
  struct PlaneEdge
  {
    TopoDS_Face Face;
    TopoDS_Edge Edge;
  };

  //! A quarter of the unit circle as a rational quadratic: its parameter is
  //! not the angle.
  quorvane::handle<Geom2d_Curve> rationalQuarter()
  {
    TColgp_Array1OfPnt2d aPoles(1, 3);
    aPoles(1) = gp_Pnt2d(1.0, 0.0);
    aPoles(2) = gp_Pnt2d(1.0, 1.0);
    aPoles(3) = gp_Pnt2d(0.0, 1.0);
    TColStd_Array1OfReal aWeights(1, 3);
    aWeights(1) = aWeights(3) = 1.0;
    aWeights(2) = std::sqrt(0.5);
    TColStd_Array1OfReal    aKnots(1, 2);
    TColStd_Array1OfInteger aMults(1, 2);
    aKnots(1) = 0.0;
    aKnots(2) = 1.0;
    aMults(1) = aMults(2) = 3;
    return new Geom2d_BSplineCurve(aPoles, aWeights, aKnots, aMults, 2);
  }

  PlaneEdge planeEdge(const Standard_Boolean theWith3d)
  {
    BRep_Builder aBuilder;
    const quorvane::handle<Geom_Plane> aPlane = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
    PlaneEdge aResult;
    aBuilder.MakeFace(aResult.Face, aPlane, 1.0e-7);
    TopoDS_Vertex aV1, aV2;
    if (theWith3d)
    {
      // The arc's parameter is its angle; its pcurve's is not.
      aBuilder.MakeVertex(aV1, gp_Pnt(1, 0, 0), 1.0e-7);
      aBuilder.MakeVertex(aV2, gp_Pnt(0, 1, 0), 1.0e-7);
      aBuilder.MakeEdge(aResult.Edge, new Geom_Circle(gp_Ax2(), 1.0), 1.0e-7);
      aBuilder.UpdateEdge(aResult.Edge, rationalQuarter(), aResult.Face, 1.0e-7);
      aBuilder.Range(aResult.Edge, 0.0, M_PI / 2, Standard_True);
      aBuilder.Range(aResult.Edge, aResult.Face, 0.0, 1.0);
      aBuilder.SameParameter(aResult.Edge, Standard_False);
    }
    else
    {
      aBuilder.MakeVertex(aV1, gp_Pnt(0, 0, 0), 1.0e-7);
      aBuilder.MakeVertex(aV2, gp_Pnt(0.6, 0.8, 0), 1.0e-7);
      aBuilder.MakeEdge(aResult.Edge);
      aBuilder.UpdateEdge(aResult.Edge, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0.6, 0.8)), aResult.Face, 1.0e-7);
      aBuilder.Range(aResult.Edge, 0.0, 1.0);
    }
    aBuilder.Add(aResult.Edge, aV1.Oriented(TopAbs_FORWARD));
    aBuilder.Add(aResult.Edge, aV2.Oriented(TopAbs_REVERSED));
    return aResult;
  }

  IMeshData_Model modelOf(const PlaneEdge& theShape, const IMeshTools_Parameters& theParams)
  {
    IMeshData_Model aModel;
    IMeshData_Face  aFace;
    aFace.Face = theShape.Face;
    aModel.Faces.push_back(aFace);
    IMeshData_Edge anEdge;
    anEdge.Edge            = theShape.Edge;
    anEdge.IsSameParameter = BRep_Tool::SameParameter(theShape.Edge);
    IMeshData_PCurve aUse;
    aUse.Face = 0;
    anEdge.PCurves.push_back(aUse);
    BRepMesh_Deflection::ComputeDeflection(anEdge, theParams);
    aModel.Edges.push_back(anEdge);
    return aModel;
  }
}

TEST(BRepMesh_EdgeDiscret, EdgeWithoutCurveAndEdgeNotSameParameter)
{
  IMeshTools_Parameters aParams;
  aParams.Deflection = 0.01;
  {
    SCOPED_TRACE("no 3D curve: points from the pcurve on the surface");
    IMeshData_Model aModel = modelOf(planeEdge(Standard_False), aParams);
    BRepMesh_EdgeDiscret::Perform(aModel, aParams);
    const IMeshData_Edge& anEdge = aModel.Edges[0];
    ASSERT_EQ(anEdge.Status, IMeshData_NoError) << anEdge.FailureText.ToCString();
    ASSERT_GE(anEdge.Curve.NbPoints(), 2);
    EXPECT_TRUE(anEdge.Curve.Points.back().IsEqual(gp_Pnt(0.6, 0.8, 0.0), 1.0e-15));
    const IMeshData_PCurve& aUse = anEdge.PCurves[0];
    for (Standard_Integer anI = 0; anI < anEdge.Curve.NbPoints(); ++anI)
    {
      const Standard_Real aT = anEdge.Curve.Parameters[anI];
      EXPECT_NEAR(aUse.UV[anI].X(), 0.6 * aT, 1.0e-12);
      EXPECT_NEAR(aUse.UV[anI].Y(), 0.8 * aT, 1.0e-12);
    }
  }
  {
    SCOPED_TRACE("not same-parameter: (u, v) projected");
    IMeshData_Model aModel = modelOf(planeEdge(Standard_True), aParams);
    ASSERT_FALSE(aModel.Edges[0].IsSameParameter);
    BRepMesh_EdgeDiscret::Perform(aModel, aParams);
    const IMeshData_Edge& anEdge = aModel.Edges[0];
    ASSERT_EQ(anEdge.Status, IMeshData_NoError) << anEdge.FailureText.ToCString();
    const IMeshData_PCurve& aUse = anEdge.PCurves[0];
    ASSERT_EQ(aUse.NbPoints(), anEdge.Curve.NbPoints());
    ASSERT_GT(aUse.NbPoints(), 3);
    for (Standard_Integer anI = 0; anI < anEdge.Curve.NbPoints(); ++anI)
    {
      const Standard_Real aT = anEdge.Curve.Parameters[anI];
      EXPECT_NEAR(aUse.UV[anI].X(), std::cos(aT), 1.0e-9);
      EXPECT_NEAR(aUse.UV[anI].Y(), std::sin(aT), 1.0e-9);
    }
  }
}

TEST(BRepMesh_EdgeDiscret, BadCurvesFailWithAReason)
{
  IMeshTools_Parameters aParams;
  BRep_Builder aBuilder;
  TopoDS_Edge anInfinite;
  aBuilder.MakeEdge(anInfinite, new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 1.0e-7);
  aBuilder.Range(anInfinite, -2.0e100, 2.0e100);
  TopoDS_Edge aNoCurve;
  aBuilder.MakeEdge(aNoCurve);
  TopoDS_Edge aNaN;
  aBuilder.MakeEdge(aNaN, new Geom_Circle(gp_Ax2(), 1.0), 1.0e-7);
  aBuilder.Range(aNaN, 0.0, std::nan(""));
  IMeshData_Model aModel = freeEdges({anInfinite, aNoCurve, aNaN, BRepBuilderAPI_MakeEdge(gp_Pnt(), gp_Pnt(1, 0, 0)).Edge()},
                                     aParams);
  ASSERT_EQ(aModel.NbEdges(), 4);
  BRepMesh_EdgeDiscret::Perform(aModel, aParams);
  for (Standard_Integer anI = 0; anI < 3; ++anI)
  {
    SCOPED_TRACE(anI);
    EXPECT_EQ(aModel.Edges[anI].Status, IMeshData_Failure);
    EXPECT_FALSE(aModel.Edges[anI].FailureText.IsEmpty());
    EXPECT_EQ(aModel.Edges[anI].Curve.NbPoints(), 0);
  }
  EXPECT_EQ(aModel.Edges[3].Status, IMeshData_NoError);
  EXPECT_EQ(aModel.Edges[3].Curve.NbPoints(), 2);
}

TEST(BRepMesh_EdgeDiscret, RefineHalvesAtMostFourTimesAndNeverAKeptEdge)
{
  IMeshTools_Parameters aParams;
  aParams.Deflection = 0.1;
  aParams.Angle      = 1.0;
  aParams.MinSize    = 1.0e-4;
  IMeshData_Model aModel = freeEdges({BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(), 1.0)).Edge(),
                                      BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 5), gp_Dir(0, 0, 1)), 1.0)).Edge()},
                                     aParams);
  BRepMesh_EdgeDiscret::Perform(aModel, aParams);
  aModel.Edges[1].IsKept = Standard_True;
  const IMeshData_Curve aKept = aModel.Edges[1].Curve;
  EXPECT_FALSE(BRepMesh_EdgeDiscret::Refine(aModel, 1, aParams));
  EXPECT_EQ(aModel.Edges[1].Curve.Points.size(), aKept.Points.size());
  EXPECT_EQ(aModel.Edges[1].NbRefinements, 0);

  Standard_Integer aNbPoints = aModel.Edges[0].Curve.NbPoints();
  for (Standard_Integer aRound = 1; aRound <= 4; ++aRound)
  {
    SCOPED_TRACE(aRound);
    ASSERT_TRUE(BRepMesh_EdgeDiscret::Refine(aModel, 0, aParams));
    EXPECT_EQ(aModel.Edges[0].NbRefinements, aRound);
    EXPECT_DOUBLE_EQ(aModel.Edges[0].Deflection, 0.1 / (1 << aRound));
    EXPECT_DOUBLE_EQ(aModel.Edges[0].AngularDeflection, 1.0 / (1 << aRound));
    EXPECT_GT(aModel.Edges[0].Curve.NbPoints(), aNbPoints);
    aNbPoints = aModel.Edges[0].Curve.NbPoints();
  }
  EXPECT_FALSE(BRepMesh_EdgeDiscret::Refine(aModel, 0, aParams));
  EXPECT_EQ(aModel.Edges[0].Curve.NbPoints(), aNbPoints);
  EXPECT_FALSE(BRepMesh_EdgeDiscret::Refine(aModel, 7, aParams));

  // The minimum size bounds the halving.
  IMeshTools_Parameters aCoarse = aParams;
  aCoarse.MinSize = 0.08;
  IMeshData_Model aStopped = freeEdges({BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(), 1.0)).Edge()}, aCoarse);
  BRepMesh_EdgeDiscret::Perform(aStopped, aCoarse);
  ASSERT_TRUE(BRepMesh_EdgeDiscret::Refine(aStopped, 0, aCoarse));
  EXPECT_EQ(aStopped.Edges[0].Deflection, 0.08);
  EXPECT_FALSE(BRepMesh_EdgeDiscret::Refine(aStopped, 0, aCoarse));
}

TEST(BRepMesh_EdgeDiscret, ParallelResultIsIdentical)
{
  IMeshTools_Parameters aParams;
  aParams.Deflection = 1.0e-3;
  TopoDS_Compound aCompound;
  BRep_Builder    aBuilder;
  aBuilder.MakeCompound(aCompound);
  for (Standard_Integer anI = 0; anI < 12; ++anI)
  {
    aBuilder.Add(aCompound, BRepPrimAPI_MakeSphere(gp_Pnt(3.0 * anI, 0, 0), 1.0 + 0.1 * anI).Shape());
    aBuilder.Add(aCompound, BRepPrimAPI_MakeCylinder(0.5 + 0.05 * anI, 2.0).Shape().Moved(
                              TopLoc_Location(gp_Trsf())));
  }
  IMeshData_Model aSerial = MakeTestModel(aCompound, aParams);
  IMeshData_Model aParallel = MakeTestModel(aCompound, aParams);
  BRepMesh_EdgeDiscret::Perform(aSerial, aParams);
  aParams.InParallel = Standard_True;
  BRepMesh_EdgeDiscret::Perform(aParallel, aParams);
  ASSERT_EQ(aSerial.NbEdges(), aParallel.NbEdges());
  for (Standard_Integer anI = 0; anI < aSerial.NbEdges(); ++anI)
  {
    const IMeshData_Edge& anS = aSerial.Edges[anI];
    const IMeshData_Edge& aP  = aParallel.Edges[anI];
    ASSERT_EQ(anS.Curve.Points.size(), aP.Curve.Points.size());
    EXPECT_EQ(std::memcmp(anS.Curve.Points.data(), aP.Curve.Points.data(), anS.Curve.Points.size() * sizeof(gp_Pnt)), 0);
    ASSERT_EQ(anS.PCurves.size(), aP.PCurves.size());
    for (size_t aK = 0; aK < anS.PCurves.size(); ++aK)
    {
      ASSERT_EQ(anS.PCurves[aK].UV.size(), aP.PCurves[aK].UV.size());
      EXPECT_EQ(std::memcmp(anS.PCurves[aK].UV.data(), aP.PCurves[aK].UV.data(),
                            anS.PCurves[aK].UV.size() * sizeof(gp_Pnt2d)), 0);
    }
  }
}

TEST(BRepMesh_EdgeDiscret, SeamWithoutCurveNotSameParameterOnASphere)
{
  // The seam of a sphere from the south to the north pole, given only by
  // its two pcurves and not marked same-parameter.
  BRep_Builder aBuilder;
  const quorvane::handle<Geom_SphericalSurface> aSphere = new Geom_SphericalSurface(gp_Ax3(), 2.0);
  TopoDS_Face aFace;
  aBuilder.MakeFace(aFace, aSphere, 1.0e-7);
  TopoDS_Vertex aSouth, aNorth;
  aBuilder.MakeVertex(aSouth, gp_Pnt(0, 0, -2), 1.0e-7);
  aBuilder.MakeVertex(aNorth, gp_Pnt(0, 0, 2), 1.0e-7);
  TopoDS_Edge aSeam;
  aBuilder.MakeEdge(aSeam);
  aBuilder.UpdateEdge(aSeam, new Geom2d_Line(gp_Pnt2d(2.0 * M_PI, 0.0), gp_Dir2d(0, 1)),
                      new Geom2d_Line(gp_Pnt2d(0.0, 0.0), gp_Dir2d(0, 1)), aFace, 1.0e-7);
  aBuilder.Range(aSeam, -M_PI / 2, M_PI / 2);
  aBuilder.Add(aSeam, aSouth.Oriented(TopAbs_FORWARD));
  aBuilder.Add(aSeam, aNorth.Oriented(TopAbs_REVERSED));
  aBuilder.SameParameter(aSeam, Standard_False);

  IMeshTools_Parameters aParams;
  aParams.Deflection = 0.01;
  IMeshData_Model aModel;
  IMeshData_Face  aFaceRecord;
  aFaceRecord.Face = aFace;
  aModel.Faces.push_back(aFaceRecord);
  IMeshData_Edge anEdgeRecord;
  anEdgeRecord.Edge            = aSeam;
  anEdgeRecord.IsSameParameter = Standard_False;
  for (const TopAbs_Orientation anOri : {TopAbs_FORWARD, TopAbs_REVERSED})
  {
    IMeshData_PCurve aUse;
    aUse.Face        = 0;
    aUse.Orientation = anOri;
    anEdgeRecord.PCurves.push_back(aUse);
  }
  BRepMesh_Deflection::ComputeDeflection(anEdgeRecord, aParams);
  aModel.Edges.push_back(anEdgeRecord);
  BRepMesh_EdgeDiscret::Perform(aModel, aParams);

  const IMeshData_Edge& anEdge = aModel.Edges[0];
  ASSERT_EQ(anEdge.Status, IMeshData_NoError) << anEdge.FailureText.ToCString();
  const Standard_Integer aNb = anEdge.Curve.NbPoints();
  ASSERT_GT(aNb, 10);
  EXPECT_TRUE(anEdge.Curve.Points.front().IsEqual(gp_Pnt(0, 0, -2), 0.0));
  EXPECT_TRUE(anEdge.Curve.Points.back().IsEqual(gp_Pnt(0, 0, 2), 0.0));
  const IMeshData_PCurve& aForward = anEdge.PCurves[0];
  const IMeshData_PCurve& aReversed = anEdge.PCurves[1];
  ASSERT_EQ(aForward.NbPoints(), aNb);
  ASSERT_EQ(aReversed.NbPoints(), aNb);
  for (Standard_Integer anI = 0; anI < aNb; ++anI)
  {
    const gp_Pnt& aP = anEdge.Curve.Points[anI];
    EXPECT_NEAR(aP.Distance(gp_Pnt(0, 0, 0)), 2.0, 1.0e-12);
    EXPECT_NEAR(aP.Y(), 0.0, 1.0e-12);
    EXPECT_EQ(aForward.UV[anI].X(), 2.0 * M_PI);
    EXPECT_NEAR(aReversed.UV[anI].X(), 0.0, 1.0e-9);
    EXPECT_NEAR(aReversed.UV[anI].Y(), aForward.UV[anI].Y(), 1.0e-9);
  }
}

TEST(BRepMesh_EdgeDiscret, KeptEdgesGiveTheirParametersToRemeshedNeighbours)
{
  IMeshTools_Parameters aParams;
  aParams.Deflection = 0.01;
  IMeshData_Model aModel = MakeTestModel(BRepPrimAPI_MakeCylinder(1.0, 2.0).Shape(), aParams);
  // The side face is kept: its edges come with the polygons read from its
  // triangulation (here three points on each).
  Standard_Integer aSide = -1;
  for (Standard_Integer aF = 0; aF < aModel.NbFaces(); ++aF)
    if (aModel.Faces[aF].Wires.front().NbEdges() == 4)
      aSide = aF;
  ASSERT_GE(aSide, 0);
  aModel.Faces[aSide].IsKept = Standard_True;
  for (IMeshData_Edge& anEdge : aModel.Edges)
  {
    if (anEdge.FindPCurve(aSide, TopAbs_FORWARD) == nullptr && anEdge.FindPCurve(aSide, TopAbs_REVERSED) == nullptr)
      continue;
    anEdge.IsKept = Standard_True;
    const BRepAdaptor_Curve aCurve(anEdge.Edge);
    for (const Standard_Real aT : {aCurve.FirstParameter(), 0.3, aCurve.LastParameter()})
    {
      anEdge.Curve.Parameters.push_back(aT);
      anEdge.Curve.Points.push_back(aCurve.Value(aT));
    }
  }
  BRepMesh_EdgeDiscret::Perform(aModel, aParams);
  for (const IMeshData_Edge& anEdge : aModel.Edges)
  {
    ASSERT_EQ(anEdge.Status, IMeshData_NoError) << anEdge.FailureText.ToCString();
    ASSERT_TRUE(anEdge.IsKept);
    EXPECT_EQ(anEdge.Curve.Parameters, (std::vector<Standard_Real>{anEdge.Curve.Parameters.front(), 0.3,
                                                                   anEdge.Curve.Parameters.back()}));
    for (const IMeshData_PCurve& aUse : anEdge.PCurves)
    {
      if (aUse.Face == aSide)
      {
        EXPECT_TRUE(aUse.UV.empty());
        continue;
      }
      // The disc's (u, v) polygon at the kept parameters.
      ASSERT_EQ(aUse.NbPoints(), 3);
      const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(aModel.Faces[aUse.Face].Face);
      for (Standard_Integer anI = 0; anI < 3; ++anI)
        EXPECT_LT(aSurface->Value(aUse.UV[anI].X(), aUse.UV[anI].Y()).Distance(anEdge.Curve.Points[anI]), 1.0e-9);
    }
  }
}
