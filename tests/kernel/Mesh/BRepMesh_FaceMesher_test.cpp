#include <BRepMesh_FaceMesher.hxx>

#include <BRepMesh_EdgeDiscret.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <BRepMesh_ModelBuilder.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax3.hxx>
#include <SanitizerTestTools.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// The face records below stand in for the builder's and the edge
// discretiser's output: (u, v) polygons given point by point, 3D points
// evaluated on the surface, the interior nodes a plain grid.
namespace
{
  const double THE_PI = 3.14159265358979323846;

  typedef std::function<gp_Pnt2d(double)> UVPath;

  struct FaceFixture
  {
    IMeshData_Model        Model;
    Handle(Geom_Surface)   Surface;
    std::vector<gp_Pnt2d>  Interior;
  };

  void initFace(FaceFixture& theFx, const Handle(Geom_Surface)& theSurface, double theU1, double theU2, double theV1,
                double theV2, double theDeflection, double theMinSize = -1.0)
  {
    theFx.Surface = theSurface;
    IMeshData_Face aFace;
    BRep_Builder().MakeFace(aFace.Face, theSurface, 1.0e-7);
    aFace.UMin = theU1;
    aFace.UMax = theU2;
    aFace.VMin = theV1;
    aFace.VMax = theV2;
    aFace.Deflection = theDeflection;
    aFace.AngularDeflection = 0.5;
    aFace.MinSize = theMinSize > 0.0 ? theMinSize : 0.1 * theDeflection;
    theFx.Model.Faces.push_back(aFace);
  }

  //! An edge record of theNb segments along thePath (its pcurve on face 0),
  //! its 3D points on the surface; a second path makes it a seam.
  int addEdge(FaceFixture& theFx, const UVPath& thePath, int theNb, bool isDegenerated = false,
              const UVPath& theSecond = UVPath())
  {
    IMeshData_Edge anEdge;
    anEdge.IsDegenerated = isDegenerated;
    IMeshData_PCurve aPC;
    aPC.Face = 0;
    aPC.Orientation = TopAbs_FORWARD;
    IMeshData_PCurve aPC2 = aPC;
    aPC2.Orientation = TopAbs_REVERSED;
    for (int i = 0; i <= theNb; ++i)
    {
      const double aT = double(i) / theNb;
      const gp_Pnt2d aUV = thePath(aT);
      anEdge.Curve.Parameters.push_back(aT);
      anEdge.Curve.Points.push_back(theFx.Surface->Value(aUV.X(), aUV.Y()));
      aPC.UV.push_back(aUV);
      if (theSecond)
        aPC2.UV.push_back(theSecond(aT));
    }
    if (isDegenerated)
      std::fill(anEdge.Curve.Points.begin(), anEdge.Curve.Points.end(), anEdge.Curve.Points.front());
    anEdge.PCurves.push_back(aPC);
    if (theSecond)
      anEdge.PCurves.push_back(aPC2);
    theFx.Model.Edges.push_back(anEdge);
    return theFx.Model.NbEdges() - 1;
  }

  //! Segments of an arc of theRadius and theAngle within theDeflection, as
  //! the edge discretiser gives them.
  int arcSegments(double theRadius, double theAngle, double theDeflection)
  {
    const double aStep = 2.0 * std::acos(std::max(0.0, 1.0 - theDeflection / theRadius));
    return std::max(2, int(std::ceil(theAngle / aStep)));
  }

  //! The edge's one pcurve belongs to a reversed use.
  int reversed(FaceFixture& theFx, int theEdge)
  {
    theFx.Model.Edges[size_t(theEdge)].PCurves[0].Orientation = TopAbs_REVERSED;
    return theEdge;
  }

  UVPath segment(double theU1, double theV1, double theU2, double theV2)
  {
    return [=](double theT) { return gp_Pnt2d(theU1 + theT * (theU2 - theU1), theV1 + theT * (theV2 - theV1)); };
  }

  void addWire(FaceFixture& theFx, const std::vector<int>& theEdges, const std::vector<TopAbs_Orientation>& theOri,
               bool isInternal = false)
  {
    IMeshData_Wire aWire;
    aWire.Edges = theEdges;
    aWire.Orientations = theOri;
    aWire.IsInternal = isInternal;
    theFx.Model.Faces[0].Wires.push_back(aWire);
  }

  //! A closed polygon of straight (u, v) edges, in the order given.
  void addPolygonWire(FaceFixture& theFx, const std::vector<gp_Pnt2d>& theCorners, int theNb = 1)
  {
    std::vector<int> anEdges;
    for (size_t i = 0; i < theCorners.size(); ++i)
    {
      const gp_Pnt2d& a = theCorners[i];
      const gp_Pnt2d& b = theCorners[(i + 1) % theCorners.size()];
      anEdges.push_back(addEdge(theFx, segment(a.X(), a.Y(), b.X(), b.Y()), theNb));
    }
    addWire(theFx, anEdges, std::vector<TopAbs_Orientation>(anEdges.size(), TopAbs_FORWARD));
  }

  void addGrid(FaceFixture& theFx, int theNbU, int theNbV)
  {
    const IMeshData_Face& aFace = theFx.Model.Faces[0];
    for (int i = 1; i < theNbU; ++i)
      for (int j = 1; j < theNbV; ++j)
        theFx.Interior.emplace_back(aFace.UMin + (aFace.UMax - aFace.UMin) * i / theNbU,
                                    aFace.VMin + (aFace.VMax - aFace.VMin) * j / theNbV);
  }

  //! Sphere of radius 1: degenerated edges at both poles and a seam.
  void makeSphere(FaceFixture& theFx, double theDeflection, double theMinSize = -1.0)
  {
    initFace(theFx, new Geom_SphericalSurface(gp_Ax3(), 1.0), 0.0, 2.0 * THE_PI, -THE_PI / 2, THE_PI / 2,
             theDeflection, theMinSize);
    const int aSouth = addEdge(theFx, segment(0.0, -THE_PI / 2, 2.0 * THE_PI, -THE_PI / 2), 8, true);
    const int aSeam = addEdge(theFx, segment(2.0 * THE_PI, -THE_PI / 2, 2.0 * THE_PI, THE_PI / 2),
                              arcSegments(1.0, THE_PI, theDeflection), false, segment(0.0, -THE_PI / 2, 0.0, THE_PI / 2));
    const int aNorth = reversed(theFx, addEdge(theFx, segment(0.0, THE_PI / 2, 2.0 * THE_PI, THE_PI / 2), 8, true));
    addWire(theFx, {aSouth, aSeam, aNorth, aSeam},
            {TopAbs_FORWARD, TopAbs_FORWARD, TopAbs_REVERSED, TopAbs_REVERSED});
    addGrid(theFx, 8, 8);
  }

  //! Cylinder of radius 1, height 3: two circles and a seam.
  void makeCylinder(FaceFixture& theFx, double theDeflection)
  {
    initFace(theFx, new Geom_CylindricalSurface(gp_Ax3(), 1.0), 0.0, 2.0 * THE_PI, 0.0, 3.0, theDeflection);
    const int aBottom = addEdge(theFx, segment(0.0, 0.0, 2.0 * THE_PI, 0.0), arcSegments(1.0, 2.0 * THE_PI, theDeflection));
    const int aSeam = addEdge(theFx, segment(2.0 * THE_PI, 0.0, 2.0 * THE_PI, 3.0), 1, false, segment(0.0, 0.0, 0.0, 3.0));
    const int aTop = reversed(theFx, addEdge(theFx, segment(0.0, 3.0, 2.0 * THE_PI, 3.0), arcSegments(1.0, 2.0 * THE_PI, theDeflection)));
    addWire(theFx, {aBottom, aSeam, aTop, aSeam}, {TopAbs_FORWARD, TopAbs_FORWARD, TopAbs_REVERSED, TopAbs_REVERSED});
  }

  //! Cone of half-angle 30 degrees from its apex (v = -2) up to its base
  //! circle of radius 1 (v = 0): a degenerated edge at the apex.
  void makeCone(FaceFixture& theFx, double theDeflection)
  {
    const double aVApex = -1.0 / std::sin(THE_PI / 6);
    initFace(theFx, new Geom_ConicalSurface(gp_Ax3(), THE_PI / 6, 1.0), 0.0, 2.0 * THE_PI, aVApex, 0.0, theDeflection);
    const int anApex = addEdge(theFx, segment(0.0, aVApex, 2.0 * THE_PI, aVApex), 8, true);
    const int aSeam = addEdge(theFx, segment(2.0 * THE_PI, aVApex, 2.0 * THE_PI, 0.0), 4, false,
                              segment(0.0, aVApex, 0.0, 0.0));
    const int aBase = reversed(theFx, addEdge(theFx, segment(0.0, 0.0, 2.0 * THE_PI, 0.0), arcSegments(1.0, 2.0 * THE_PI, theDeflection)));
    addWire(theFx, {anApex, aSeam, aBase, aSeam}, {TopAbs_FORWARD, TopAbs_FORWARD, TopAbs_REVERSED, TopAbs_REVERSED});
  }

  //! Torus 2 / 0.5 on its natural bounds: no wire at all.
  void makeTorus(FaceFixture& theFx, double theDeflection)
  {
    initFace(theFx, new Geom_ToroidalSurface(gp_Ax3(), 2.0, 0.5), 0.0, 2.0 * THE_PI, 0.0, 2.0 * THE_PI, theDeflection);
    addGrid(theFx, 6, 4);
  }

  const Poly_Triangulation& result(const FaceFixture& theFx) { return *theFx.Model.Faces[0].Triangulation; }

  double triangleArea(const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC)
  {
    return 0.5 * gp_Vec(theA, theB).Crossed(gp_Vec(theA, theC)).Magnitude();
  }

  //! Largest distance at 7 barycentric points of every triangle between the
  //! triangle and the surface at the same (u, v).
  double measuredDeviation(const FaceFixture& theFx)
  {
    static const double aBary[7][3] = {{1 / 3.0, 1 / 3.0, 1 / 3.0}, {0.5, 0.5, 0}, {0, 0.5, 0.5}, {0.5, 0, 0.5},
                                       {0.6, 0.2, 0.2}, {0.2, 0.6, 0.2}, {0.2, 0.2, 0.6}};
    const Poly_Triangulation& aTri = result(theFx);
    double aMax = 0.0;
    for (int t = 1; t <= aTri.NbTriangles(); ++t)
    {
      int n[3];
      aTri.Triangle(t).Get(n[0], n[1], n[2]);
      // A pole or apex node has one (u, v) for all its triangles: in each,
      // take the singular parameter from the other nodes.
      gp_XY aNodeUV[3];
      for (int k = 0; k < 3; ++k)
      {
        aNodeUV[k] = aTri.UVNode(n[k]).XY();
        gp_Pnt aP;
        gp_Vec aDU, aDV;
        theFx.Surface->D1(aNodeUV[k].X(), aNodeUV[k].Y(), aP, aDU, aDV);
        if (aDU.Magnitude() < 1.0e-9)
          aNodeUV[k].SetX(0.5 * (aTri.UVNode(n[(k + 1) % 3]).X() + aTri.UVNode(n[(k + 2) % 3]).X()));
      }
      for (const auto& b : aBary)
      {
        gp_XY aUV(0, 0);
        gp_XYZ aP(0, 0, 0);
        for (int k = 0; k < 3; ++k)
        {
          aUV += b[k] * aNodeUV[k];
          aP += b[k] * aTri.Node(n[k]).XYZ();
        }
        aMax = std::max(aMax, (theFx.Surface->Value(aUV.X(), aUV.Y()).XYZ() - aP).Modulus());
      }
    }
    return aMax;
  }

  //! Every use of an edge, as (from, to) after merging nodes at the same 3D
  //! point, sorted: a closed surface has every edge used twice, in opposite
  //! directions. Sorted vectors rather than maps: the finest meshes have
  //! millions of uses.
  std::vector<std::pair<int, int>> directedEdgeUses(const Poly_Triangulation& theTri)
  {
    const auto aKey = [&theTri](int theNode) {
      const gp_Pnt& aP = theTri.Node(theNode);
      return std::make_tuple(aP.X(), aP.Y(), aP.Z());
    };
    std::vector<int> anOrder(size_t(theTri.NbNodes()));
    std::iota(anOrder.begin(), anOrder.end(), 1);
    std::sort(anOrder.begin(), anOrder.end(), [&aKey](int theA, int theB) { return aKey(theA) < aKey(theB); });
    std::vector<int> aMerged(size_t(theTri.NbNodes()) + 1);
    int anId = -1;
    for (size_t k = 0; k < anOrder.size(); ++k)
    {
      if (k == 0 || aKey(anOrder[k - 1]) != aKey(anOrder[k]))
        ++anId;
      aMerged[size_t(anOrder[k])] = anId;
    }
    std::vector<std::pair<int, int>> aUses;
    aUses.reserve(3 * size_t(theTri.NbTriangles()));
    for (int t = 1; t <= theTri.NbTriangles(); ++t)
    {
      int n[3];
      theTri.Triangle(t).Get(n[0], n[1], n[2]);
      for (int k = 0; k < 3; ++k)
        aUses.emplace_back(aMerged[size_t(n[k])], aMerged[size_t(n[(k + 1) % 3])]);
    }
    std::sort(aUses.begin(), aUses.end());
    return aUses;
  }

  void expectClosed(const Poly_Triangulation& theTri)
  {
    const std::vector<std::pair<int, int>> aUses = directedEdgeUses(theTri);
    for (size_t i = 0; i < aUses.size(); ++i)
    {
      const std::pair<int, int>& aUse = aUses[i];
      ASSERT_TRUE(i + 1 == aUses.size() || aUses[i + 1] != aUse) << "edge used twice in one direction";
      const auto aReverse = std::equal_range(aUses.begin(), aUses.end(), std::make_pair(aUse.second, aUse.first));
      ASSERT_TRUE(aReverse.second - aReverse.first == 1) << "open edge " << aUse.first << "-" << aUse.second;
    }
  }

  int countNodesAt(const Poly_Triangulation& theTri, const gp_Pnt& theP)
  {
    int aNb = 0;
    for (int i = 1; i <= theTri.NbNodes(); ++i)
      aNb += theTri.Node(i).Distance(theP) < 1.0e-12 ? 1 : 0;
    return aNb;
  }

  double minTriangleArea(const Poly_Triangulation& theTri)
  {
    double aMin = 1.0e300;
    for (int t = 1; t <= theTri.NbTriangles(); ++t)
    {
      int n[3];
      theTri.Triangle(t).Get(n[0], n[1], n[2]);
      aMin = std::min(aMin, triangleArea(theTri.Node(n[0]), theTri.Node(n[1]), theTri.Node(n[2])));
    }
    return aMin;
  }

  double area(const Poly_Triangulation& theTri)
  {
    double aSum = 0.0;
    for (int t = 1; t <= theTri.NbTriangles(); ++t)
    {
      int n[3];
      theTri.Triangle(t).Get(n[0], n[1], n[2]);
      aSum += triangleArea(theTri.Node(n[0]), theTri.Node(n[1]), theTri.Node(n[2]));
    }
    return aSum;
  }

  //! The triangles of every face of theShape in one soup, each face as the
  //! shape uses it (reversed faces flipped).
  Poly_Triangulation soupOf(const TopoDS_Shape& theShape,
                            const std::function<Handle(Poly_Triangulation)(const TopoDS_Face&)>& theMeshOf)
  {
    std::vector<gp_Pnt> aPoints;
    std::vector<Poly_Triangle> aTriangles;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      const TopoDS_Face& aUse = TopoDS::Face(anExp.Current());
      const Handle(Poly_Triangulation) aTri = theMeshOf(aUse);
      EXPECT_FALSE(aTri.IsNull());
      if (aTri.IsNull())
        continue;
      const int anOffset = int(aPoints.size());
      for (int i = 1; i <= aTri->NbNodes(); ++i)
        aPoints.push_back(aTri->Node(i));
      for (int t = 1; t <= aTri->NbTriangles(); ++t)
      {
        int n[3];
        aTri->Triangle(t).Get(n[0], n[1], n[2]);
        if (aUse.Orientation() == TopAbs_REVERSED)
          std::swap(n[1], n[2]);
        aTriangles.emplace_back(n[0] + anOffset, n[1] + anOffset, n[2] + anOffset);
      }
    }
    NCollection_Array1<gp_Pnt> aAll(1, std::max(1, int(aPoints.size())));
    for (size_t i = 0; i < aPoints.size(); ++i)
      aAll.SetValue(int(i) + 1, aPoints[i]);
    Poly_Array1OfTriangle aAllTriangles(1, std::max(1, int(aTriangles.size())));
    for (size_t i = 0; i < aTriangles.size(); ++i)
      aAllTriangles.SetValue(int(i) + 1, aTriangles[i]);
    return Poly_Triangulation(aAll, aAllTriangles);
  }

  int mesh(FaceFixture& theFx, const IMeshTools_Parameters& theParams = IMeshTools_Parameters())
  {
    return BRepMesh_FaceMesher::Perform(theFx.Model, 0, theFx.Interior, theParams);
  }
} // namespace

TEST(BRepMesh_FaceMesher, PlanarQuadrilateralGivesTwoTriangles)
{
  FaceFixture aFx;
  initFace(aFx, new Geom_Plane(gp_Ax3()), 0.0, 2.0, 0.0, 1.0, 0.01);
  addPolygonWire(aFx, {gp_Pnt2d(0, 0), gp_Pnt2d(2, 0), gp_Pnt2d(2, 1), gp_Pnt2d(0, 1)});
  ASSERT_EQ(mesh(aFx), IMeshData_NoError) << aFx.Model.Faces[0].FailureText.ToCString();
  const Poly_Triangulation& aTri = result(aFx);
  EXPECT_EQ(aTri.NbTriangles(), 2);
  EXPECT_EQ(aTri.NbNodes(), 4);
  EXPECT_NEAR(area(aTri), 2.0, 1.0e-12);
  EXPECT_EQ(aTri.Deflection(), 0.01);
  for (int i = 1; i <= aTri.NbNodes(); ++i)
    EXPECT_NEAR(aTri.Normal(i).Z(), 1.0, 1.0e-12);
  // Each edge's polygon knows its nodes: its ends are the triangulation's corners.
  for (const IMeshData_Edge& anEdge : aFx.Model.Edges)
  {
    ASSERT_EQ(anEdge.PCurves[0].Nodes.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
      EXPECT_EQ(aTri.Node(anEdge.PCurves[0].Nodes[i]).Distance(anEdge.Curve.Points[i]), 0.0);
  }
}

TEST(BRepMesh_FaceMesher, OutlineGivenClockwiseAndInternalVertices)
{
  struct Row
  {
    const char* Name;
    bool        IsClockwise;
    bool        WithVertices;
    int         NbNodes;
  };
  const Row aRows[] = {{"clockwise outline", true, false, 4},
                       {"internal vertex as node", false, true, 5},
                       {"internal vertex left out", false, false, 4}};
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    FaceFixture aFx;
    initFace(aFx, new Geom_Plane(gp_Ax3()), 0.0, 2.0, 0.0, 1.0, 0.01);
    std::vector<gp_Pnt2d> aCorners = {gp_Pnt2d(0, 0), gp_Pnt2d(2, 0), gp_Pnt2d(2, 1), gp_Pnt2d(0, 1)};
    if (aRow.IsClockwise)
      std::reverse(aCorners.begin(), aCorners.end());
    addPolygonWire(aFx, aCorners);
    aFx.Model.Faces[0].InternalVertexUV.push_back(gp_Pnt2d(0.7, 0.4));
    aFx.Model.Faces[0].InternalVertexPoints.push_back(gp_Pnt(0.7, 0.4, 0.0));
    IMeshTools_Parameters aParams;
    aParams.InternalVerticesMode = aRow.WithVertices;
    ASSERT_EQ(mesh(aFx, aParams), IMeshData_NoError) << aFx.Model.Faces[0].FailureText.ToCString();
    EXPECT_EQ(result(aFx).NbNodes(), aRow.NbNodes);
    EXPECT_EQ(result(aFx).NbTriangles(), aRow.NbNodes == 5 ? 4 : 2);
    EXPECT_NEAR(area(result(aFx)), 2.0, 1.0e-12);
  }
}

TEST(BRepMesh_FaceMesher, PlanarFacesWithHoleAndInternalEdge)
{
  // The hole runs clockwise (the face on its left), or the outer boundary's
  // way as some files give it.
  for (bool isClockwise : {true, false})
  {
    SCOPED_TRACE(isClockwise ? "clockwise hole" : "counter-clockwise hole");
    FaceFixture aFx;
    initFace(aFx, new Geom_Plane(gp_Ax3()), 0.0, 3.0, 0.0, 3.0, 0.01);
    addPolygonWire(aFx, {gp_Pnt2d(0, 0), gp_Pnt2d(3, 0), gp_Pnt2d(3, 3), gp_Pnt2d(0, 3)}, 3);
    std::vector<gp_Pnt2d> aHole = {gp_Pnt2d(1, 1), gp_Pnt2d(1, 2), gp_Pnt2d(2, 2), gp_Pnt2d(2, 1)};
    if (!isClockwise)
      std::reverse(aHole.begin(), aHole.end());
    addPolygonWire(aFx, aHole);
    ASSERT_EQ(mesh(aFx), IMeshData_NoError) << aFx.Model.Faces[0].FailureText.ToCString();
    EXPECT_NEAR(area(result(aFx)), 8.0, 1.0e-12);
  }
  {
    FaceFixture aFx;
    initFace(aFx, new Geom_Plane(gp_Ax3()), 0.0, 3.0, 0.0, 3.0, 0.01);
    addPolygonWire(aFx, {gp_Pnt2d(0, 0), gp_Pnt2d(3, 0), gp_Pnt2d(3, 3), gp_Pnt2d(0, 3)});
    const int anInternal = addEdge(aFx, segment(0.5, 0.4, 2.5, 1.7), 5);
    aFx.Model.Edges[size_t(anInternal)].PCurves[0].Orientation = TopAbs_INTERNAL;
    addWire(aFx, {anInternal}, {TopAbs_INTERNAL}, true);
    ASSERT_EQ(mesh(aFx), IMeshData_NoError) << aFx.Model.Faces[0].FailureText.ToCString();
    const Poly_Triangulation& aTri = result(aFx);
    EXPECT_NEAR(area(aTri), 9.0, 1.0e-12);
    // The internal edge is a chain of triangle edges, used on both sides.
    const std::vector<int>& aNodes = aFx.Model.Edges[size_t(anInternal)].PCurves[0].Nodes;
    ASSERT_EQ(aNodes.size(), 6u);
    std::set<std::pair<int, int>> aEdges;
    for (int t = 1; t <= aTri.NbTriangles(); ++t)
    {
      int n[3];
      aTri.Triangle(t).Get(n[0], n[1], n[2]);
      for (int k = 0; k < 3; ++k)
        aEdges.insert({std::min(n[k], n[(k + 1) % 3]), std::max(n[k], n[(k + 1) % 3])});
    }
    for (size_t i = 1; i < aNodes.size(); ++i)
      EXPECT_EQ(aEdges.count({std::min(aNodes[i - 1], aNodes[i]), std::max(aNodes[i - 1], aNodes[i])}), 1u) << i;
  }
}

namespace
{
  struct SurfaceKind
  {
    const char* Name;
    std::function<void(FaceFixture&, double)> Make;
    double Area; // exact area of the face
    bool IsClosed;
  };

  const std::vector<SurfaceKind>& surfaceKinds()
  {
    static const double aConeSlant = 2.0;
    static const std::vector<SurfaceKind> aKinds = {
      {"sphere", [](FaceFixture& f, double d) { makeSphere(f, d); }, 4.0 * THE_PI, true},
      {"sphere_on_its_bounds",
       [](FaceFixture& f, double d) {
         initFace(f, new Geom_SphericalSurface(gp_Ax3(), 1.0), 0.0, 2.0 * THE_PI, -THE_PI / 2, THE_PI / 2, d);
         addGrid(f, 6, 6);
       },
       4.0 * THE_PI, true},
      {"cylinder", makeCylinder, 2.0 * THE_PI * 3.0, false},
      {"cone", makeCone, THE_PI * 1.0 * aConeSlant, false},
      {"torus", makeTorus, 4.0 * THE_PI * THE_PI * 2.0 * 0.5, true},
    };
    return aKinds;
  }

  //! A surface kind (its index in surfaceKinds()) meshed at the deflection
  //! 10^-exponent: one test each, the finest being the heaviest.
  class WithinDeflection : public ::testing::TestWithParam<std::tuple<int, int>>
  {
  };
} // namespace

TEST_P(WithinDeflection, PerSurfaceKind)
{
  const SurfaceKind& aRow = surfaceKinds()[size_t(std::get<0>(GetParam()))];
  double aDeflection = std::pow(10.0, -std::get<1>(GetParam()));
  // The torus and the cone at the finest deflection have hundreds of
  // thousands of triangles, close to a minute under the sanitizers on a
  // loaded machine: there they are meshed at 5e-4, still finer than the next
  // row, a fifth of the triangles under the same checks.
  const std::string aName(aRow.Name);
  if (SanitizerTestTools::THE_ADDRESS_SANITIZER && (aName == "torus" || aName == "cone") && std::get<1>(GetParam()) == 4)
    aDeflection = 5.0e-4;
  FaceFixture aFx;
  aRow.Make(aFx, aDeflection);
  ASSERT_EQ(mesh(aFx), IMeshData_NoError) << aFx.Model.Faces[0].FailureText.ToCString();
  const Poly_Triangulation& aTri = result(aFx);
  const double aDeviation = measuredDeviation(aFx);
  EXPECT_LE(aDeviation, aDeflection + 1.0e-7);
  EXPECT_GE(aTri.Deflection(), aDeflection);
  EXPECT_LE(aTri.Deflection(), aDeflection * 1.000001);
  EXPECT_GT(minTriangleArea(aTri), 0.0);
  // Chords cut inside a convex surface: the area falls short, by at most
  // the deflection per unit of area (generously).
  EXPECT_LE(area(aTri), aRow.Area * (1.0 + 1.0e-9));
  EXPECT_GE(area(aTri), aRow.Area * (1.0 - 10.0 * aDeflection));
  if (aRow.IsClosed)
    expectClosed(aTri);
  for (int i = 1; i <= aTri.NbNodes(); ++i)
    ASSERT_TRUE(std::isfinite(aTri.Normal(i).X()));
}

INSTANTIATE_TEST_SUITE_P(BRepMesh_FaceMesher, WithinDeflection,
                         ::testing::Combine(::testing::Range(0, int(surfaceKinds().size())), ::testing::Range(1, 5)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& theInfo) {
                           return std::string(surfaceKinds()[size_t(std::get<0>(theInfo.param))].Name) + "_at_1e_minus_"
                                + std::to_string(std::get<1>(theInfo.param));
                         });

TEST(BRepMesh_FaceMesher, PolesAndApexAreOneNodeEach)
{
  FaceFixture aSphere;
  makeSphere(aSphere, 1.0e-2);
  ASSERT_EQ(mesh(aSphere), IMeshData_NoError);
  EXPECT_EQ(countNodesAt(result(aSphere), gp_Pnt(0, 0, 1)), 1);
  EXPECT_EQ(countNodesAt(result(aSphere), gp_Pnt(0, 0, -1)), 1);
  // The normal at a pole comes from the triangles around it.
  for (int i = 1; i <= result(aSphere).NbNodes(); ++i)
  {
    if (result(aSphere).Node(i).Distance(gp_Pnt(0, 0, 1)) < 1.0e-12)
    {
      EXPECT_GT(result(aSphere).Normal(i).Z(), 0.99);
    }
  }
  // Every point of the degenerated edges is that node.
  const std::vector<int>& aNorth = aSphere.Model.Edges[2].PCurves[0].Nodes;
  EXPECT_EQ(std::set<int>(aNorth.begin(), aNorth.end()).size(), 1u);

  // Nothing depends on state outside the call: the same record meshes the same.
  FaceFixture anOther;
  makeSphere(anOther, 1.0e-2);
  ASSERT_EQ(mesh(anOther), IMeshData_NoError);
  ASSERT_EQ(result(anOther).NbNodes(), result(aSphere).NbNodes());
  ASSERT_EQ(result(anOther).NbTriangles(), result(aSphere).NbTriangles());
  for (int i = 1; i <= result(aSphere).NbNodes(); ++i)
    ASSERT_EQ(result(anOther).Node(i).Distance(result(aSphere).Node(i)), 0.0);
  for (int t = 1; t <= result(aSphere).NbTriangles(); ++t)
    ASSERT_TRUE(result(anOther).Triangle(t) == result(aSphere).Triangle(t));

  FaceFixture aCone;
  makeCone(aCone, 1.0e-2);
  ASSERT_EQ(mesh(aCone), IMeshData_NoError);
  EXPECT_EQ(countNodesAt(result(aCone), aCone.Surface->Value(0.0, -2.0)), 1);
  EXPECT_GT(minTriangleArea(result(aCone)), 0.0);
}

TEST(BRepMesh_FaceMesher, SphereWithSeamAndNoDegeneratedEdges)
{
  // One loop: the seam from pole to pole, used both ways, and the gaps
  // along the pole lines closed by the mesher.
  FaceFixture aFx;
  initFace(aFx, new Geom_SphericalSurface(gp_Ax3(), 1.0), 0.0, 2.0 * THE_PI, -THE_PI / 2, THE_PI / 2, 1.0e-2);
  const int aSeam = addEdge(aFx, segment(2.0 * THE_PI, -THE_PI / 2, 2.0 * THE_PI, THE_PI / 2),
                            arcSegments(1.0, THE_PI, 1.0e-2), false, segment(0.0, -THE_PI / 2, 0.0, THE_PI / 2));
  addWire(aFx, {aSeam, aSeam}, {TopAbs_FORWARD, TopAbs_REVERSED});
  addGrid(aFx, 8, 8);
  ASSERT_EQ(mesh(aFx), IMeshData_NoError) << aFx.Model.Faces[0].FailureText.ToCString();
  const Poly_Triangulation& aTri = result(aFx);
  EXPECT_EQ(countNodesAt(aTri, gp_Pnt(0, 0, 1)), 1);
  EXPECT_EQ(countNodesAt(aTri, gp_Pnt(0, 0, -1)), 1);
  EXPECT_GT(minTriangleArea(aTri), 0.0);
  EXPECT_LE(measuredDeviation(aFx), 1.0e-2 + 1.0e-7);
  expectClosed(aTri);
  const double aWholeArea = area(aTri);

  // The same with a small loop cut out on the equator (clockwise): no
  // triangle inside it, the rest within the deflection.
  const int aNbHole = 24;
  std::vector<gp_Pnt2d> aLoop;
  for (int i = 0; i < aNbHole; ++i)
    aLoop.emplace_back(THE_PI + 0.2 * std::cos(-2.0 * THE_PI * i / aNbHole), 0.2 * std::sin(-2.0 * THE_PI * i / aNbHole));
  addPolygonWire(aFx, aLoop);
  aFx.Model.Faces[0].Triangulation.Nullify();
  ASSERT_EQ(mesh(aFx), IMeshData_NoError) << aFx.Model.Faces[0].FailureText.ToCString();
  const Poly_Triangulation& aHoled = result(aFx);
  for (int t = 1; t <= aHoled.NbTriangles(); ++t)
  {
    int n[3];
    aHoled.Triangle(t).Get(n[0], n[1], n[2]);
    const gp_XY aCentroid = (aHoled.UVNode(n[0]).XY() + aHoled.UVNode(n[1]).XY() + aHoled.UVNode(n[2]).XY()) / 3.0;
    ASSERT_GT((aCentroid - gp_XY(THE_PI, 0.0)).Modulus(), 0.19);
  }
  EXPECT_LE(measuredDeviation(aFx), 1.0e-2 + 1.0e-7);
  EXPECT_LT(area(aHoled), aWholeArea - 0.1);
}

TEST(BRepMesh_FaceMesher, MinSizeStopsRefinementAndDeflectionTellsIt)
{
  FaceFixture aFx;
  makeSphere(aFx, 1.0e-4, 0.2);
  ASSERT_EQ(mesh(aFx), IMeshData_NoError);
  const double aDeviation = measuredDeviation(aFx);
  EXPECT_GT(aDeviation, 1.0e-4);
  EXPECT_GE(result(aFx).Deflection(), aDeviation * (1.0 - 1.0e-9));

  // Without surface control: only the given nodes, the deviation still told.
  FaceFixture aCoarse;
  makeSphere(aCoarse, 1.0e-3);
  IMeshTools_Parameters aParams;
  aParams.ControlSurfaceDeflection = Standard_False;
  ASSERT_EQ(mesh(aCoarse, aParams), IMeshData_NoError);
  EXPECT_GE(result(aCoarse).Deflection(), measuredDeviation(aCoarse) * (1.0 - 1.0e-9));
  EXPECT_GT(result(aCoarse).Deflection(), 1.0e-3);
}

TEST(BRepMesh_FaceMesher, CylinderParametersScaled)
{
  // A long thin cylinder: without scaling, the Delaunay criterion in (angle,
  // height) gives needles; the mesh stays within the deflection anyway and
  // its triangles are not slivers.
  FaceFixture aFx;
  initFace(aFx, new Geom_CylindricalSurface(gp_Ax3(), 0.01), 0.0, 2.0 * THE_PI, 0.0, 1.0, 1.0e-4);
  const int aBottom = addEdge(aFx, segment(0.0, 0.0, 2.0 * THE_PI, 0.0), 24);
  const int aSeam = addEdge(aFx, segment(2.0 * THE_PI, 0.0, 2.0 * THE_PI, 1.0), 40, false,
                            segment(0.0, 0.0, 0.0, 1.0));
  const int aTop = reversed(aFx, addEdge(aFx, segment(0.0, 1.0, 2.0 * THE_PI, 1.0), 24));
  addWire(aFx, {aBottom, aSeam, aTop, aSeam}, {TopAbs_FORWARD, TopAbs_FORWARD, TopAbs_REVERSED, TopAbs_REVERSED});
  ASSERT_EQ(mesh(aFx), IMeshData_NoError) << aFx.Model.Faces[0].FailureText.ToCString();
  EXPECT_LE(measuredDeviation(aFx), 1.0e-4 + 1.0e-9);
  EXPECT_GT(minTriangleArea(result(aFx)), 0.0);
}

TEST(BRepMesh_FaceMesher, BadFacesFailWithAReason)
{
  struct Row
  {
    const char* Name;
    std::function<void(FaceFixture&)> Make;
    const char* TextStart;
  };
  const Row aRows[] = {
    {"crossing outline",
     [](FaceFixture& f) {
       initFace(f, new Geom_Plane(gp_Ax3()), 0.0, 1.0, 0.0, 1.0, 0.01);
       addPolygonWire(f, {gp_Pnt2d(0, 0), gp_Pnt2d(1, 1), gp_Pnt2d(1, 0), gp_Pnt2d(0, 1)});
     },
     "BRepMesh_Delaun: "},
    {"huge bounds",
     [](FaceFixture& f) {
       initFace(f, new Geom_Plane(gp_Ax3()), 0.0, 1.0e100, 0.0, 1.0, 0.01);
     },
     "(u, v) bounds"},
    {"edge without polygon on the face",
     [](FaceFixture& f) {
       initFace(f, new Geom_Plane(gp_Ax3()), 0.0, 1.0, 0.0, 1.0, 0.01);
       addPolygonWire(f, {gp_Pnt2d(0, 0), gp_Pnt2d(1, 0), gp_Pnt2d(1, 1)});
       f.Model.Edges[1].PCurves[0].Face = 7;
     },
     "edge 2 "},
    {"face without surface",
     [](FaceFixture& f) {
       initFace(f, new Geom_Plane(gp_Ax3()), 0.0, 1.0, 0.0, 1.0, 0.01);
       BRep_Builder().MakeFace(f.Model.Faces[0].Face);
     },
     "no surface"},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    FaceFixture aFx;
    aRow.Make(aFx);
    EXPECT_EQ(mesh(aFx), IMeshData_Failure);
    const IMeshData_Face& aFace = aFx.Model.Faces[0];
    EXPECT_TRUE(aFace.Triangulation.IsNull());
    EXPECT_EQ(aFace.Status & IMeshData_Failure, IMeshData_Failure);
    EXPECT_EQ(std::string(aFace.FailureText.ToCString()).rfind(aRow.TextStart, 0), 0u) << aFace.FailureText.ToCString();
  }
}

TEST(BRepMesh_FaceMesher, SolidsFromTheBuilderAndEdgeStepMeshWatertight)
{
  // The model and edge polygons as the driver's first steps make them; the
  // interior nodes a plain grid inside each face's bounds.
  struct Row
  {
    const char*  Name;
    TopoDS_Shape Shape;
  };
  const Row aRows[] = {{"box", BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape()},
                       {"cylinder", BRepPrimAPI_MakeCylinder(1.0, 2.0).Shape()},
                       {"cone with apex", BRepPrimAPI_MakeCone(1.0, 0.0, 2.0).Shape()},
                       {"sphere", BRepPrimAPI_MakeSphere(1.0).Shape()}};
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    IMeshTools_Parameters aParams;
    aParams.Deflection = 1.0e-2;
    IMeshData_Model aModel;
    ASSERT_TRUE(BRepMesh_ModelBuilder::Build(aRow.Shape, aParams, aModel));
    BRepMesh_EdgeDiscret::Perform(aModel, aParams);
    for (int f = 0; f < aModel.NbFaces(); ++f)
    {
      const IMeshData_Face& aFace = aModel.Faces[size_t(f)];
      std::vector<gp_Pnt2d> aGrid;
      for (int i = 1; i < 6; ++i)
        for (int j = 1; j < 6; ++j)
          aGrid.emplace_back(aFace.UMin + (aFace.UMax - aFace.UMin) * i / 6, aFace.VMin + (aFace.VMax - aFace.VMin) * j / 6);
      ASSERT_EQ(BRepMesh_FaceMesher::Perform(aModel, f, aGrid, aParams), IMeshData_NoError)
        << f << ": " << aModel.Faces[size_t(f)].FailureText.ToCString();
    }
    const Poly_Triangulation aSoup = soupOf(aRow.Shape, [&](const TopoDS_Face& theUse) {
      const int anIndex = aModel.FaceMap.FindIndex(theUse.Oriented(TopAbs_FORWARD).Located(TopLoc_Location()));
      return anIndex > 0 ? aModel.Faces[size_t(anIndex - 1)].Triangulation : Handle(Poly_Triangulation)();
    });
    expectClosed(aSoup);
    EXPECT_GT(minTriangleArea(aSoup), 0.0);
  }
}

TEST(BRepMesh_FaceMesher, SolidsThroughTheIncrementalMeshWatertightWithinDeflection)
{
  struct Row
  {
    const char*  Name;
    TopoDS_Shape Shape;
  };
  const Row aRows[] = {{"box", BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape()},
                       {"cylinder", BRepPrimAPI_MakeCylinder(1.0, 2.0).Shape()},
                       {"cone with apex", BRepPrimAPI_MakeCone(1.0, 0.0, 2.0).Shape()},
                       {"sphere", BRepPrimAPI_MakeSphere(1.0).Shape()}};
  for (const Row& aRow : aRows)
  {
    for (double aDeflection : {1.0e-1, 1.0e-3})
    {
      SCOPED_TRACE(std::string(aRow.Name) + " at " + std::to_string(aDeflection));
      IMeshTools_Parameters aParams;
      aParams.Deflection = aDeflection;
      const BRepMesh_IncrementalMesh aMesher(aRow.Shape, aParams);
      EXPECT_EQ(aMesher.GetStatusFlags(), IMeshData_NoError);
      const Poly_Triangulation aSoup = soupOf(aRow.Shape, [](const TopoDS_Face& theUse) {
        TopLoc_Location aLoc;
        return BRep_Tool::Triangulation(theUse, aLoc);
      });
      expectClosed(aSoup);
      EXPECT_GT(minTriangleArea(aSoup), 0.0);
      for (TopExp_Explorer anExp(aRow.Shape, TopAbs_FACE); anExp.More(); anExp.Next())
      {
        const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
        FaceFixture aFx;
        aFx.Surface = BRep_Tool::Surface(aFace);
        aFx.Model.Faces.emplace_back();
        TopLoc_Location aLoc;
        aFx.Model.Faces[0].Triangulation = BRep_Tool::Triangulation(aFace, aLoc);
        ASSERT_FALSE(aFx.Model.Faces[0].Triangulation.IsNull());
        double anEdgeTolerance = 0.0;
        for (TopExp_Explorer anEdges(aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next())
          anEdgeTolerance = std::max(anEdgeTolerance, BRep_Tool::Tolerance(TopoDS::Edge(anEdges.Current())));
        EXPECT_LE(measuredDeviation(aFx), aDeflection + anEdgeTolerance);
      }
    }
  }
}
