#include <BRepMesh_FaceNodes.hxx>

#include <BRepMesh_Delaun.hxx>
#include <BRep_Builder.hxx>
#include <NCollection_IncAllocator.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
  typedef std::vector<gp_Pnt2d> Polygon;

  struct Bounds
  {
    double U1, U2, V1, V2;
  };

  Polygon rectangle(const Bounds& theB, const int theNbPerSide = 8)
  {
    Polygon aP;
    const gp_Pnt2d aC[4] = { { theB.U1, theB.V1 }, { theB.U2, theB.V1 }, { theB.U2, theB.V2 }, { theB.U1, theB.V2 } };
    for (int s = 0; s < 4; ++s)
      for (int i = 0; i < theNbPerSide; ++i)
      {
        const double t = double(i) / theNbPerSide;
        aP.push_back(gp_Pnt2d(aC[s].X() + (aC[(s + 1) % 4].X() - aC[s].X()) * t, aC[s].Y() + (aC[(s + 1) % 4].Y() - aC[s].Y()) * t));
      }
    aP.push_back(aP.front());
    return aP;
  }

  // One face record on theSurface with each polygon as a wire of one edge
  // use (the (u, v) polygons the edge step would have written).
  IMeshData_Model makeModel(const quorvane::handle<Geom_Surface>& theSurface, const Bounds& theB, const double theDefl,
                            const std::vector<Polygon>& theWires, const std::vector<bool>& theInternal = {})
  {
    IMeshData_Model aModel;
    IMeshData_Face aFace;
    if (!theSurface.IsNull())
      BRep_Builder().MakeFace(aFace.Face, theSurface, 1e-7);
    aFace.UMin              = theB.U1;
    aFace.UMax              = theB.U2;
    aFace.VMin              = theB.V1;
    aFace.VMax              = theB.V2;
    aFace.Deflection        = theDefl;
    aFace.AngularDeflection = 0.5;
    aFace.MinSize           = 0.1 * theDefl;
    for (std::size_t w = 0; w < theWires.size(); ++w)
    {
      IMeshData_Edge anEdge;
      IMeshData_PCurve aPCurve;
      aPCurve.Face = 0;
      aPCurve.UV   = theWires[w];
      anEdge.PCurves.push_back(aPCurve);
      aModel.Edges.push_back(anEdge);
      IMeshData_Wire aWire;
      aWire.Edges.push_back(int(w));
      aWire.Orientations.push_back(TopAbs_FORWARD);
      aWire.IsInternal = w < theInternal.size() && theInternal[w];
      aFace.Wires.push_back(aWire);
    }
    aModel.Faces.push_back(aFace);
    return aModel;
  }

  std::vector<gp_Pnt2d> generate(const IMeshData_Model& theModel)
  {
    std::vector<gp_Pnt2d> aNodes;
    EXPECT_TRUE(BRepMesh_FaceNodes::Generate(theModel, 0, IMeshTools_Parameters(), aNodes));
    return aNodes;
  }

  quorvane::handle<Geom_Surface> bicubic(const bool theRational = false)
  {
    // 5 x 5 poles of a bumpy patch over [0, 10]^2, one inner knot each way.
    TColgp_Array2OfPnt aPoles(1, 5, 1, 5);
    for (int i = 1; i <= 5; ++i)
      for (int j = 1; j <= 5; ++j)
        aPoles(i, j) = gp_Pnt(2.5 * (i - 1), 2.5 * (j - 1), ((i + j) % 2 == 0 ? 1.5 : -1.0) * (i == 3 ? 2.0 : 1.0));
    TColStd_Array1OfReal aKnots(1, 3);
    aKnots(1) = 0.0;
    aKnots(2) = 0.4;
    aKnots(3) = 1.0;
    TColStd_Array1OfInteger aMults(1, 3);
    aMults(1) = 4;
    aMults(2) = 1;
    aMults(3) = 4;
    if (!theRational)
      return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
    TColStd_Array2OfReal aWeights(1, 5, 1, 5);
    for (int i = 1; i <= 5; ++i)
      for (int j = 1; j <= 5; ++j)
        aWeights(i, j) = 1.0 + 0.5 * ((i * j) % 3);
    return new Geom_BSplineSurface(aPoles, aWeights, aKnots, aKnots, aMults, aMults, 3, 3);
  }

  struct SurfaceCase
  {
    std::string                                    Name;
    std::function<quorvane::handle<Geom_Surface>()> Make;
    Bounds                                         B;
    int                                            NbCurvedDirections;
  };

  std::vector<SurfaceCase> surfaceCases()
  {
    const double aPi = M_PI;
    return {
      { "plane", [] { return quorvane::handle<Geom_Surface>(new Geom_Plane(gp_Ax3())); }, { 0, 10, 0, 5 }, 0 },
      { "cylinder", [] { return quorvane::handle<Geom_Surface>(new Geom_CylindricalSurface(gp_Ax3(), 2.0)); }, { 0, 2 * aPi, 0, 5 }, 0 },
      { "cone", [] { return quorvane::handle<Geom_Surface>(new Geom_ConicalSurface(gp_Ax3(), 0.4, 2.0)); }, { 0, 2 * aPi, -4.0, 3 }, 0 },
      { "extrusion", [] {
          return quorvane::handle<Geom_Surface>(
            new Geom_SurfaceOfLinearExtrusion(new Geom_Circle(gp_Ax2(), 2.0), gp_Dir(0, 0, 1)));
        }, { 0, 2 * aPi, 0, 5 }, 0 },
      { "sphere", [] { return quorvane::handle<Geom_Surface>(new Geom_SphericalSurface(gp_Ax3(), 3.0)); }, { 0, 2 * aPi, -aPi / 2, aPi / 2 }, 2 },
      { "torus", [] { return quorvane::handle<Geom_Surface>(new Geom_ToroidalSurface(gp_Ax3(), 5.0, 1.5)); }, { 0, 2 * aPi, 0, 2 * aPi }, 2 },
      { "bicubic B-spline", [] { return bicubic(); }, { 0, 1, 0, 1 }, 2 },
      { "rational bicubic B-spline", [] { return bicubic(true); }, { 0, 1, 0, 1 }, 2 },
      { "trimmed bicubic B-spline", [] { return bicubic(); }, { 0.2, 0.7, 0.1, 0.9 }, 2 },
      { "Bezier", [] {
          TColgp_Array2OfPnt aPoles(1, 4, 1, 3);
          for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 3; ++j)
              aPoles(i, j) = gp_Pnt(3.0 * i, 4.0 * j, (i == 2 || i == 3) && j == 2 ? 4.0 : 0.0);
          return quorvane::handle<Geom_Surface>(new Geom_BezierSurface(aPoles));
        }, { 0, 1, 0, 1 }, 2 },
      { "trimmed torus", [] {
          return quorvane::handle<Geom_Surface>(
            new Geom_RectangularTrimmedSurface(new Geom_ToroidalSurface(gp_Ax3(), 5.0, 1.5), 0.5, 2.0, -1.0, 1.0));
        }, { 0.5, 2.0, -1.0, 1.0 }, 2 },
      { "offset bicubic B-spline", [] { return quorvane::handle<Geom_Surface>(new Geom_OffsetSurface(bicubic(), 0.3)); },
        { 0, 1, 0, 1 }, 2 },
      { "revolved circle", [] {
          return quorvane::handle<Geom_Surface>(new Geom_SurfaceOfRevolution(
            new Geom_Circle(gp_Ax2(gp_Pnt(4, 0, 0), gp_Dir(0, 1, 0)), 1.0), gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))));
        }, { 0, 2 * aPi, 0, 2 * aPi }, 2 },
    };
  }

  // Points of the polygon's segments on the surface, 17 along each: the
  // samples that a node's 3D distance to the polygon is measured on. They
  // are evaluated once per polygon, not once per node.
  std::vector<gp_Pnt> polygonSamples(const quorvane::handle<Geom_Surface>& theS, const Polygon& theP)
  {
    std::vector<gp_Pnt> aSamples;
    for (std::size_t i = 0; i + 1 < theP.size(); ++i)
      for (int k = 0; k <= 16; ++k)
      {
        const gp_Pnt2d aUV(theP[i].XY() + (theP[i + 1].XY() - theP[i].XY()) * (k / 16.0));
        aSamples.push_back(theS->Value(aUV.X(), aUV.Y()));
      }
    return aSamples;
  }

  double distanceToSamples(const gp_Pnt& theNode, const std::vector<gp_Pnt>& theSamples)
  {
    double aMin = std::numeric_limits<double>::max();
    for (const gp_Pnt& aSample : theSamples)
      aMin = std::min(aMin, theNode.Distance(aSample));
    return aMin;
  }

  bool insidePolygon(const gp_Pnt2d& theP, const Polygon& thePoly)
  {
    bool anIn = false;
    for (std::size_t i = 0; i + 1 < thePoly.size(); ++i)
    {
      const gp_Pnt2d& a = thePoly[i];
      const gp_Pnt2d& b = thePoly[i + 1];
      if ((a.Y() <= theP.Y()) != (b.Y() <= theP.Y())
          && theP.X() < a.X() + (theP.Y() - a.Y()) * (b.X() - a.X()) / (b.Y() - a.Y()))
        anIn = !anIn;
    }
    return anIn;
  }
}

TEST(BRepMesh_FaceNodes, NodeCountFollowsCurvaturePerSurfaceKind)
{
  // A sixteenth of the deflection: four times the lines per curved
  // direction, none across straight ones.
  for (const SurfaceCase& aCase : surfaceCases())
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<Geom_Surface> aSurface = aCase.Make();
    const size_t aCoarse = generate(makeModel(aSurface, aCase.B, 1e-2, { rectangle(aCase.B) })).size();
    const size_t aFine   = generate(makeModel(aSurface, aCase.B, 1e-2 / 16, { rectangle(aCase.B) })).size();
    if (aCase.NbCurvedDirections == 0)
    {
      EXPECT_EQ(aCoarse, 0u);
      EXPECT_EQ(aFine, 0u);
      continue;
    }
    ASSERT_GT(aCoarse, 20u);
    const double aRatio = double(aFine) / double(aCoarse);
    EXPECT_GT(aRatio, 10.0);
    EXPECT_LT(aRatio, 24.0);
  }
}

TEST(BRepMesh_FaceNodes, NodesStayInsideAndApartFromPolygons)
{
  const double aPi = M_PI;
  const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(gp_Ax3(), 3.0);
  const quorvane::handle<Geom_Surface> aSpline = bicubic();
  const Bounds aFull { 0, 2 * aPi, -aPi / 2, aPi / 2 };
  const Bounds aPatch { 0.3, 2.8, -1.2, 1.1 };
  Polygon aHole { { 1.0, -0.5 }, { 1.0, 0.4 }, { 1.8, 0.4 }, { 1.8, -0.5 }, { 1.0, -0.5 } };
  Polygon aCut { { 2.0, -0.8 }, { 2.5, 0.8 } };
  Polygon aSplineHole { { 0.3, 0.3 }, { 0.35, 0.6 }, { 0.6, 0.62 }, { 0.55, 0.3 }, { 0.3, 0.3 } };
  struct Case
  {
    std::string                    Name;
    quorvane::handle<Geom_Surface> S;
    Bounds                         B;
    std::vector<Polygon>           Wires;
    std::vector<bool>              Internal;
  };
  const std::vector<Case> aCases = {
    { "sphere: seam and pole lines", aSphere, aFull, { rectangle(aFull, 40) }, {} },
    { "sphere without wires", aSphere, aFull, {}, {} },
    { "sphere patch with a hole and an internal edge", aSphere, aPatch, { rectangle(aPatch), aHole, aCut }, { false, false, true } },
    { "torus periodic both ways", new Geom_ToroidalSurface(gp_Ax3(), 5.0, 1.5), { 0, 2 * aPi, 0, 2 * aPi },
      { rectangle({ 0, 2 * aPi, 0, 2 * aPi }, 60) }, {} },
    { "B-spline with a hole", aSpline, { 0, 1, 0, 1 }, { rectangle({ 0, 1, 0, 1 }), aSplineHole }, {} },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const double aDefl = 5e-3;
    IMeshData_Model aModel = makeModel(aCase.S, aCase.B, aDefl, aCase.Wires, aCase.Internal);
    // An INTERNAL vertex in the middle, a node of the mesh like the polygons'.
    const gp_Pnt2d aVertex(0.5 * (aCase.B.U1 + aCase.B.U2) + 0.01, 0.5 * (aCase.B.V1 + aCase.B.V2) - 0.01);
    aModel.Faces[0].InternalVertexUV.push_back(aVertex);
    // A third of the node spacing, so that the grid meets the polygons' margins.
    const double aMinSize = 0.08;
    aModel.Faces[0].MinSize = aMinSize;
    const std::vector<gp_Pnt2d> aNodes = generate(aModel);
    ASSERT_GT(aNodes.size(), 100u);
    // The bounds are the polygon of a face without wires.
    const std::vector<Polygon> aBoundaries = aCase.Wires.empty() ? std::vector<Polygon> { rectangle(aCase.B, 200) } : aCase.Wires;
    const std::vector<gp_Pnt> aVertexSamples = polygonSamples(aCase.S, { aVertex, aVertex });
    std::vector<std::vector<gp_Pnt>> aBoundarySamples;
    for (const Polygon& aP : aBoundaries)
      aBoundarySamples.push_back(polygonSamples(aCase.S, aP));
    for (const gp_Pnt2d& aNode : aNodes)
    {
      const gp_Pnt aNodePoint = aCase.S->Value(aNode.X(), aNode.Y());
      ASSERT_GT(aNode.X(), aCase.B.U1);
      ASSERT_LT(aNode.X(), aCase.B.U2);
      ASSERT_GT(aNode.Y(), aCase.B.V1);
      ASSERT_LT(aNode.Y(), aCase.B.V2);
      if (aCase.Wires.size() > 1)
      {
        ASSERT_FALSE(insidePolygon(aNode, aCase.Wires[1])) << aNode.X() << " " << aNode.Y();
      }
      ASSERT_GT(distanceToSamples(aNodePoint, aVertexSamples), 0.95 * aMinSize);
      for (const std::vector<gp_Pnt>& aSamples : aBoundarySamples)
        ASSERT_GT(distanceToSamples(aNodePoint, aSamples), 0.95 * aMinSize) << aNode.X() << " " << aNode.Y();
    }
  }
}

TEST(BRepMesh_FaceNodes, EstimateBeforeAllocating)
{
  const double aPi = M_PI;
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(gp_Ax3(), 3.0);
  const quorvane::handle<Geom_Surface> aPlane  = new Geom_Plane(gp_Ax3());
  const Bounds aFull { 0, 2 * aPi, -aPi / 2, aPi / 2 };

  // Closed form for a sphere: equilateral triangles whose centre deviates
  // by d, h^2 / (6 R) = d, tiling its area.
  {
    const double aR = 3.0, aD = 3e-3;
    const double aH = std::sqrt(6 * aR * aD);
    const double anIdeal = 4 * aPi * aR * aR / (std::sqrt(3.0) / 4 * aH * aH);
    const double anEst = BRepMesh_FaceNodes::EstimateNbTriangles(makeModel(aSphere, aFull, aD, { rectangle(aFull) }), 0);
    EXPECT_GT(anEst, anIdeal / 4);
    EXPECT_LT(anEst, anIdeal * 4);
  }
  // A planar quadrilateral: its boundary alone.
  {
    Polygon aQuad { { 0, 0 }, { 4, 0 }, { 4, 3 }, { 0, 3 }, { 0, 0 } };
    EXPECT_LE(BRepMesh_FaceNodes::EstimateNbTriangles(makeModel(aPlane, { 0, 4, 0, 3 }, 1e-3, { aQuad }), 0), 4.0);
  }

  // Trimmed: the wires keep a part of the bounds and the estimate follows
  // the nodes that land there (a triangular outline; a square with a hole).
  {
    const Bounds aUnit { 0, 1, 0, 1 };
    Polygon aTriangle { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 0, 0 } };
    Polygon aHole { { 0.2, 0.2 }, { 0.2, 0.8 }, { 0.8, 0.8 }, { 0.8, 0.2 }, { 0.2, 0.2 } };
    for (const std::vector<Polygon>& aWires : { std::vector<Polygon> { aTriangle }, std::vector<Polygon> { rectangle(aUnit), aHole } })
    {
      const IMeshData_Model aModel = makeModel(bicubic(), aUnit, 1e-4, aWires);
      double aNbBoundary = 0;
      for (const Polygon& aP : aWires)
        aNbBoundary += double(aP.size()) - 1;
      const double anExpected = 2.0 * double(generate(aModel).size()) + aNbBoundary - 2;
      const double anEst      = BRepMesh_FaceNodes::EstimateNbTriangles(aModel, 0);
      EXPECT_GT(anEst, anExpected / 1.3);
      EXPECT_LT(anEst, anExpected * 1.3);
    }
  }

  struct Case
  {
    std::string     Name;
    IMeshData_Model Model;
  };
  Polygon aNaNPolygon = rectangle(aFull);
  aNaNPolygon[3].SetX(aNaN);
  std::vector<Case> aRefused = {
    { "bound 1e100", makeModel(aPlane, { -1e100, 1e100, 0, 1 }, 1e-3, {}) },
    { "NaN bound", makeModel(aSphere, { 0, aNaN, -1, 1 }, 1e-3, {}) },
    { "NaN deflection", makeModel(aSphere, aFull, aNaN, {}) },
    { "zero deflection", makeModel(aSphere, aFull, 0.0, {}) },
    { "NaN in a polygon", makeModel(aSphere, aFull, 1e-3, { aNaNPolygon }) },
    { "no surface", makeModel(quorvane::handle<Geom_Surface>(), aFull, 1e-3, {}) },
  };
  for (Case& aCase : aRefused)
  {
    SCOPED_TRACE(aCase.Name);
    EXPECT_EQ(BRepMesh_FaceNodes::EstimateNbTriangles(aCase.Model, 0), RealLast());
    std::vector<gp_Pnt2d> aNodes(3);
    EXPECT_FALSE(BRepMesh_FaceNodes::Generate(aCase.Model, 0, IMeshTools_Parameters(), aNodes));
    EXPECT_EQ(aNodes.size(), 3u);
  }

  // Far past the cap: counted, not allocated, and refused by Generate.
  {
    const IMeshData_Model aHuge = makeModel(new Geom_SphericalSurface(gp_Ax3(), 1000.0), aFull, 1e-9, { rectangle(aFull) });
    const auto aStart = std::chrono::steady_clock::now();
    const double anEst = BRepMesh_FaceNodes::EstimateNbTriangles(aHuge, 0);
    EXPECT_GT(anEst, 1e8);
    EXPECT_LT(anEst, RealLast());
    std::vector<gp_Pnt2d> aNodes;
    EXPECT_FALSE(BRepMesh_FaceNodes::Generate(aHuge, 0, IMeshTools_Parameters(), aNodes));
    EXPECT_TRUE(aNodes.empty());
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count(), 10.0);
  }
}

TEST(BRepMesh_FaceNodes, DelaunayOfNodesIsWithinDeflection)
{
  // The nodes with a fine boundary, triangulated in (u, v) scaled to the
  // surface's metric: every triangle within the deflection at 7 barycentric
  // points, before any refinement.
  struct Case
  {
    std::string                    Name;
    quorvane::handle<Geom_Surface> S;
    Bounds                         B;
    double                         UScale, VScale;
  };
  const std::vector<Case> aCases = {
    { "sphere", new Geom_SphericalSurface(gp_Ax3(), 3.0), { 0.2, 1.4, -0.6, 0.6 }, 3.0, 3.0 },
    { "torus", new Geom_ToroidalSurface(gp_Ax3(), 5.0, 1.5), { 0.0, 1.0, -0.5, 0.5 }, 6.4, 1.5 },
    { "bicubic B-spline", bicubic(), { 0, 1, 0, 1 }, 10.0, 10.0 },
    { "rational bicubic B-spline", bicubic(true), { 0, 1, 0, 1 }, 10.0, 10.0 },
  };
  for (const Case& aCase : aCases)
    for (const double aDefl : { 1e-1, 1e-2, 1e-3 })
    {
      SCOPED_TRACE(aCase.Name + " at " + std::to_string(aDefl));
      const Polygon aBoundary = rectangle(aCase.B, 400);
      const IMeshData_Model aModel = makeModel(aCase.S, aCase.B, aDefl, { aBoundary });
      std::vector<gp_Pnt2d> aUV = generate(aModel);
      aUV.insert(aUV.end(), aBoundary.begin(), aBoundary.end() - 1);

      Handle(BRepMesh_DataStructureOfDelaun) aMesh = new BRepMesh_DataStructureOfDelaun(new NCollection_IncAllocator(24600), 100);
      std::vector<int> anIndices;
      for (std::size_t i = 0; i < aUV.size(); ++i)
        anIndices.push_back(aMesh->AddNode(
          BRepMesh_Vertex(gp_XY(aUV[i].X() * aCase.UScale, aUV[i].Y() * aCase.VScale), int(i), BRepMesh_Free)));
      BRepMesh_Delaun aDelaun(aMesh, anIndices.data(), int(anIndices.size()));

      double aWorst = 0.0;
      int aNbTriangles = 0;
      for (IMeshData::IteratorOfMapOfInteger anIt(aMesh->ElementsOfDomain()); anIt.More(); anIt.Next())
      {
        Standard_Integer aNodes[3];
        aMesh->ElementNodes(aMesh->GetElement(anIt.Key()), aNodes);
        gp_XY aTriUV[3];
        gp_XYZ aTriP[3];
        for (int k = 0; k < 3; ++k)
        {
          const gp_XY& aC = aMesh->GetNode(aNodes[k]).Coord();
          aTriUV[k] = gp_XY(aC.X() / aCase.UScale, aC.Y() / aCase.VScale);
          aTriP[k]  = aCase.S->Value(aTriUV[k].X(), aTriUV[k].Y()).XYZ();
        }
        const double aBary[7][3] = { { 1 / 3.0, 1 / 3.0, 1 / 3.0 }, { 0.5, 0.5, 0 }, { 0, 0.5, 0.5 }, { 0.5, 0, 0.5 },
                                     { 2 / 3.0, 1 / 6.0, 1 / 6.0 }, { 1 / 6.0, 2 / 3.0, 1 / 6.0 }, { 1 / 6.0, 1 / 6.0, 2 / 3.0 } };
        for (const auto& aW : aBary)
        {
          const gp_XY aPUV = aTriUV[0] * aW[0] + aTriUV[1] * aW[1] + aTriUV[2] * aW[2];
          const gp_XYZ aP  = aTriP[0] * aW[0] + aTriP[1] * aW[1] + aTriP[2] * aW[2];
          aWorst = std::max(aWorst, (aCase.S->Value(aPUV.X(), aPUV.Y()).XYZ() - aP).Modulus());
        }
        ++aNbTriangles;
      }
      EXPECT_GT(aNbTriangles, 0);
      EXPECT_LE(aWorst, aDefl);
      const double anEstimate = BRepMesh_FaceNodes::EstimateNbTriangles(aModel, 0);
      EXPECT_GT(anEstimate, aNbTriangles / 4.0);
      EXPECT_LT(anEstimate, aNbTriangles * 4.0);
    }
}

TEST(BRepMesh_FaceNodes, NoNodeOnPoleLines)
{
  // Natural bounds (no wires, no degenerated edge): the singular lines are
  // inside or on the bounds, and no node lies within MinSize of the axis.
  const double aPi = M_PI;
  const double aPole = std::acos(-0.5); // where 1 + 2 cos v vanishes
  struct Case
  {
    std::string                    Name;
    quorvane::handle<Geom_Surface> S;
    Bounds                         B;
  };
  const std::vector<Case> aCases = {
    { "sphere", new Geom_SphericalSurface(gp_Ax3(), 3.0), { 0, 2 * aPi, -aPi / 2, aPi / 2 } },
    { "degenerate torus, pole on the bounds", new Geom_ToroidalSurface(gp_Ax3(), 1.0, 2.0), { 0, 2 * aPi, -aPole, aPole } },
    { "degenerate torus, pole line inside", new Geom_ToroidalSurface(gp_Ax3(), 1.0, 2.0), { 0, 2 * aPi, 0.5, 2.8 } },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    IMeshData_Model aModel = makeModel(aCase.S, aCase.B, 1e-3, {});
    aModel.Faces[0].MinSize = 0.05;
    const std::vector<gp_Pnt2d> aNodes = generate(aModel);
    ASSERT_GT(aNodes.size(), 100u);
    for (const gp_Pnt2d& aNode : aNodes)
    {
      const gp_Pnt aP = aCase.S->Value(aNode.X(), aNode.Y());
      ASSERT_GT(std::hypot(aP.X(), aP.Y()), 0.95 * 0.05) << aNode.X() << " " << aNode.Y();
    }
  }
}

TEST(BRepMesh_FaceNodes, OddFacesGiveFiniteNodesOrNone)
{
  const double aPi = M_PI;
  const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(gp_Ax3(), 3.0);
  const Bounds aFull { 0, 2 * aPi, -aPi / 2, aPi / 2 };
  struct Case
  {
    std::string     Name;
    IMeshData_Model Model;
    size_t          MaxNodes;
  };
  std::vector<Case> aCases;
  aCases.push_back({ "empty bounds", makeModel(aSphere, { 1, 1, 0, 1 }, 1e-3, {}), 0 });
  aCases.push_back({ "deflection above the radius", makeModel(aSphere, aFull, 1e3, {}), 8 });
  aCases.push_back({ "one-point polygon", makeModel(aSphere, aFull, 1e-2, { { gp_Pnt2d(1, 0) } }), 0 });
  {
    IMeshData_Model aModel = makeModel(aSphere, aFull, 1e-2, { rectangle(aFull) });
    aModel.Faces[0].Wires[0].Edges.push_back(7); // no such edge record
    aModel.Faces[0].Wires[0].Edges.push_back(-1);
    aCases.push_back({ "edge index out of range", aModel, 100000 });
  }
  {
    IMeshData_Model aModel = makeModel(aSphere, aFull, 1e-2, { rectangle(aFull) });
    aModel.Faces[0].MinSize = 1e3;
    aCases.push_back({ "MinSize larger than the face", aModel, 0 });
  }
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const double anEst = BRepMesh_FaceNodes::EstimateNbTriangles(aCase.Model, 0);
    EXPECT_FALSE(std::isnan(anEst));
    std::vector<gp_Pnt2d> aNodes;
    BRepMesh_FaceNodes::Generate(aCase.Model, 0, IMeshTools_Parameters(), aNodes);
    EXPECT_LE(aNodes.size(), aCase.MaxNodes);
    for (const gp_Pnt2d& aNode : aNodes)
      ASSERT_TRUE(std::isfinite(aNode.X()) && std::isfinite(aNode.Y()));
  }
  std::vector<gp_Pnt2d> aNodes;
  EXPECT_EQ(BRepMesh_FaceNodes::EstimateNbTriangles(aCases[0].Model, 5), RealLast());
  EXPECT_FALSE(BRepMesh_FaceNodes::Generate(aCases[0].Model, -1, IMeshTools_Parameters(), aNodes));
}
