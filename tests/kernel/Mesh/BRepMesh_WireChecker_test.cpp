#include <BRepMesh_WireChecker.hxx>

#include "BRepMesh_TestModel.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepMesh_EdgeDiscret.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <random>

namespace
{
  //! A model of one face on theSurface whose wires are made of edges given
  //! by their (u, v) polygons only (no topology), one use each.
  struct UVModel
  {
    IMeshData_Model Model;

    explicit UVModel(const quorvane::handle<Geom_Surface>& theSurface)
    {
      IMeshData_Face aFace;
      BRep_Builder().MakeFace(aFace.Face, theSurface, 1.0e-7);
      Model.Faces.push_back(aFace);
    }

    //! Adds an edge used once with theOrientation, walked along theUV.
    Standard_Integer AddEdge(const std::vector<gp_Pnt2d>& theUV,
                             const TopAbs_Orientation theOrientation = TopAbs_FORWARD)
    {
      IMeshData_Edge anEdge;
      AddUse(anEdge, theUV, theOrientation);
      Model.Edges.push_back(anEdge);
      return Model.NbEdges() - 1;
    }

    static void AddUse(IMeshData_Edge& theEdge, const std::vector<gp_Pnt2d>& theUV,
                       const TopAbs_Orientation theOrientation)
    {
      IMeshData_PCurve aUse;
      aUse.Face        = 0;
      aUse.Orientation = theOrientation;
      aUse.UV          = theUV;
      theEdge.PCurves.push_back(aUse);
    }

    void AddWire(const std::vector<Standard_Integer>& theEdges, const std::vector<TopAbs_Orientation>& theOrientations,
                 const Standard_Boolean isInternal = Standard_False)
    {
      IMeshData_Wire aWire;
      aWire.Edges        = theEdges;
      aWire.Orientations = theOrientations;
      aWire.IsInternal   = isInternal;
      Model.Faces[0].Wires.push_back(aWire);
    }
  };

  //! Checks every face of a discretised model and refines the edges it
  //! names, as the mesher's retry rounds do; the flags left at the end.
  Standard_Integer checkWithRetries(IMeshData_Model& theModel, const IMeshTools_Parameters& theParams,
                                    Standard_Integer& theFirstStatus)
  {
    Standard_Integer aStatus = IMeshData_NoError;
    theFirstStatus = -1;
    for (Standard_Integer aRound = 0; aRound <= 4; ++aRound)
    {
      aStatus = IMeshData_NoError;
      std::vector<Standard_Integer> aToRefine;
      for (Standard_Integer aF = 0; aF < theModel.NbFaces(); ++aF)
      {
        std::vector<Standard_Integer> aBad;
        aStatus |= BRepMesh_WireChecker::Check(theModel, aF, aBad);
        aToRefine.insert(aToRefine.end(), aBad.begin(), aBad.end());
      }
      if (theFirstStatus < 0)
        theFirstStatus = aStatus;
      if (aStatus == IMeshData_NoError || aRound == 4)
        break;
      Standard_Boolean isRefined = Standard_False;
      for (const Standard_Integer anEdge : aToRefine)
        isRefined = BRepMesh_EdgeDiscret::Refine(theModel, anEdge, theParams) || isRefined;
      if (!isRefined)
        break;
    }
    return aStatus;
  }
}

TEST(BRepMesh_WireChecker, SolidsFromTheMakersHaveClosedUncrossedWires)
{
  struct Row
  {
    const char*  Name;
    TopoDS_Shape Shape;
  };
  const Row aRows[] = {
    {"box", BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape()},
    {"cylinder", BRepPrimAPI_MakeCylinder(1.0, 2.0).Shape()},
    {"sphere", BRepPrimAPI_MakeSphere(1.0).Shape()},
    {"cone with apex", BRepPrimAPI_MakeCone(1.0, 0.0, 2.0).Shape()},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    IMeshTools_Parameters aParams;
    aParams.Deflection = 0.01;
    IMeshData_Model aModel = MakeTestModel(aRow.Shape, aParams);
    BRepMesh_EdgeDiscret::Perform(aModel, aParams);
    for (Standard_Integer aF = 0; aF < aModel.NbFaces(); ++aF)
    {
      std::vector<Standard_Integer> aBad = {42};
      EXPECT_EQ(BRepMesh_WireChecker::Check(aModel, aF, aBad), IMeshData_NoError);
      EXPECT_TRUE(aBad.empty());
    }
  }
  IMeshData_Model anEmpty;
  std::vector<Standard_Integer> aBad;
  EXPECT_THROW(BRepMesh_WireChecker::Check(anEmpty, 0, aBad), Standard_OutOfRange);
}

TEST(BRepMesh_WireChecker, GapsBeyondTheVertexToleranceAreOpen)
{
  struct Row
  {
    const char*      Name;
    Standard_Real    Shift;
    Standard_Integer Expected;
  };
  const Row aRows[] = {
    {"exact", 0.0, IMeshData_NoError},
    {"within vertex tolerance", 1.0e-8, IMeshData_NoError},
    {"beyond it", 1.0e-4, IMeshData_OpenWire},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    IMeshTools_Parameters aParams;
    IMeshData_Model aModel = MakeTestModel(BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape(), aParams);
    BRepMesh_EdgeDiscret::Perform(aModel, aParams);
    // Moves the last point of the first edge of face 0's wire.
    const Standard_Integer anEdge = aModel.Faces[0].Wires[0].Edges[0];
    IMeshData_PCurve* aUse = nullptr;
    for (IMeshData_PCurve& aP : aModel.Edges[anEdge].PCurves)
      if (aP.Face == 0)
        aUse = &aP;
    ASSERT_NE(aUse, nullptr);
    gp_Pnt2d& aMoved = aModel.Faces[0].Wires[0].Orientations[0] == TopAbs_REVERSED ? aUse->UV.front() : aUse->UV.back();
    aMoved.SetX(aMoved.X() + aRow.Shift);
    std::vector<Standard_Integer> aBad;
    EXPECT_EQ(BRepMesh_WireChecker::Check(aModel, 0, aBad), aRow.Expected);
    if (aRow.Expected == IMeshData_OpenWire)
    {
      const Standard_Integer aNext = aModel.Faces[0].Wires[0].Edges[1];
      EXPECT_EQ(aBad, (std::vector<Standard_Integer>{std::min(anEdge, aNext), std::max(anEdge, aNext)}));
    }
    else
      EXPECT_TRUE(aBad.empty());
  }
}

TEST(BRepMesh_WireChecker, GapsAlongAPoleAreNotOpen)
{
  // A loop of the seam alone, from pole to pole, with no degenerated edge:
  // its uses leave gaps along the poles on a sphere, across the ends on a
  // cylinder.
  const std::vector<TopAbs_Orientation> aSeam = {TopAbs_FORWARD, TopAbs_REVERSED};
  struct Row
  {
    const char*                    Name;
    quorvane::handle<Geom_Surface> Surface;
    Standard_Real                  V1, V2;
    Standard_Integer               Expected;
  };
  const Row aRows[] = {
    {"sphere", new Geom_SphericalSurface(gp_Ax3(), 2.0), -M_PI / 2, M_PI / 2, IMeshData_NoError},
    {"cylinder", new Geom_CylindricalSurface(gp_Ax3(), 2.0), 0.0, 1.0, IMeshData_OpenWire},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    UVModel aModel(aRow.Surface);
    std::vector<gp_Pnt2d> aRight, aLeft;
    for (Standard_Integer anI = 0; anI <= 8; ++anI)
    {
      const Standard_Real aV = aRow.V1 + (aRow.V2 - aRow.V1) * anI / 8.0;
      aRight.push_back(gp_Pnt2d(2.0 * M_PI, aV));
      aLeft.push_back(gp_Pnt2d(0.0, aV));
    }
    const Standard_Integer anEdge = aModel.AddEdge(aRight, TopAbs_FORWARD);
    UVModel::AddUse(aModel.Model.Edges[anEdge], aLeft, TopAbs_REVERSED);
    aModel.AddWire({anEdge, anEdge}, aSeam);
    std::vector<Standard_Integer> aBad;
    EXPECT_EQ(BRepMesh_WireChecker::Check(aModel.Model, 0, aBad), aRow.Expected);
    EXPECT_EQ(aBad.size(), aRow.Expected == IMeshData_NoError ? 0u : 1u);
  }
}

TEST(BRepMesh_WireChecker, CrossingSegmentsOfAllWires)
{
  const quorvane::handle<Geom_Surface> aPlane = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const std::vector<TopAbs_Orientation> aForward4(4, TopAbs_FORWARD);
  struct Row
  {
    const char*                   Name;
    std::vector<gp_Pnt2d>         Outer;    //!< corners of the outer wire, one edge per side
    std::vector<gp_Pnt2d>         Internal; //!< an internal wire's polygon (one edge), may be empty
    Standard_Integer              Expected;
    std::vector<Standard_Integer> Bad;
  };
  const Row aRows[] = {
    {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}, IMeshData_NoError, {}},
    {"bow-tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, {}, IMeshData_SelfIntersectingWire, {0, 2}},
    {"internal wire inside", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0.2, 0.2}, {0.8, 0.5}}, IMeshData_NoError, {}},
    {"internal wire through a side", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0.5, 0.5}, {1.5, 0.5}},
     IMeshData_SelfIntersectingWire, {1, 4}},
    {"side running back over itself", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0.2, 0.0}, {0.6, 0.0}},
     IMeshData_SelfIntersectingWire, {0, 4}},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    UVModel aModel(aPlane);
    std::vector<Standard_Integer> anEdges;
    for (size_t anI = 0; anI < aRow.Outer.size(); ++anI)
      anEdges.push_back(aModel.AddEdge({aRow.Outer[anI], aRow.Outer[(anI + 1) % aRow.Outer.size()]}));
    aModel.AddWire(anEdges, aForward4);
    if (!aRow.Internal.empty())
      aModel.AddWire({aModel.AddEdge(aRow.Internal, TopAbs_INTERNAL)}, {TopAbs_INTERNAL}, Standard_True);
    std::vector<Standard_Integer> aBad;
    EXPECT_EQ(BRepMesh_WireChecker::Check(aModel.Model, 0, aBad), aRow.Expected);
    EXPECT_EQ(aBad, aRow.Bad);
  }
}

TEST(BRepMesh_WireChecker, GridFindsTheSameCrossingsAsAllPairs)
{
  // Segments each an internal wire of its own, short and long, with their
  // crossings found by testing every pair.
  std::mt19937 aRandom(20);
  std::uniform_real_distribution<Standard_Real> aCoord(0.0, 1.0), aStep(-0.02, 0.02);
  for (const Standard_Integer aNbLong : {0, 5, 40})
  {
    SCOPED_TRACE(aNbLong);
    UVModel aModel(new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
    std::vector<std::pair<gp_Pnt2d, gp_Pnt2d>> aSegments;
    for (Standard_Integer anI = 0; anI < 3000; ++anI)
    {
      const gp_Pnt2d aP(aCoord(aRandom) * 10.0, aCoord(aRandom));
      const gp_Pnt2d aQ = anI < aNbLong ? gp_Pnt2d(aCoord(aRandom) * 10.0, aCoord(aRandom))
                                        : gp_Pnt2d(aP.X() + aStep(aRandom), aP.Y() + aStep(aRandom));
      aSegments.push_back({aP, aQ});
      aModel.AddWire({aModel.AddEdge({aP, aQ}, TopAbs_INTERNAL)}, {TopAbs_INTERNAL}, Standard_True);
    }
    auto aSide = [](const gp_Pnt2d& theA, const gp_Pnt2d& theB, const gp_Pnt2d& theC) {
      const Standard_Real aDet = (theB.X() - theA.X()) * (theC.Y() - theA.Y()) - (theB.Y() - theA.Y()) * (theC.X() - theA.X());
      return aDet > 0.0 ? 1 : (aDet < 0.0 ? -1 : 0);
    };
    std::vector<char> isCrossed(aSegments.size(), 0);
    for (size_t anI = 0; anI < aSegments.size(); ++anI)
      for (size_t aJ = anI + 1; aJ < aSegments.size(); ++aJ)
      {
        const auto& aS = aSegments[anI];
        const auto& aT = aSegments[aJ];
        if (aSide(aS.first, aS.second, aT.first) * aSide(aS.first, aS.second, aT.second) < 0
            && aSide(aT.first, aT.second, aS.first) * aSide(aT.first, aT.second, aS.second) < 0)
          isCrossed[anI] = isCrossed[aJ] = 1;
      }
    std::vector<Standard_Integer> anExpected;
    for (size_t anI = 0; anI < isCrossed.size(); ++anI)
      if (isCrossed[anI])
        anExpected.push_back(Standard_Integer(anI));
    ASSERT_FALSE(anExpected.empty());
    std::vector<Standard_Integer> aBad;
    EXPECT_EQ(BRepMesh_WireChecker::Check(aModel.Model, 0, aBad), IMeshData_SelfIntersectingWire);
    EXPECT_EQ(aBad, anExpected);
  }
}

TEST(BRepMesh_WireChecker, ThinFaceMendedByFinerPolygonsAndOneThatStaysCrossed)
{
  // A band 0.05 wide between two arcs of a plane, the inner one shorter and
  // closed by two lines: coarse chords of the outer arc cut through the
  // inner one.
  const TopoDS_Vertex aA0 = BRepBuilderAPI_MakeVertex(gp_Pnt(1, 0, 0)).Vertex();
  const TopoDS_Vertex aA1 = BRepBuilderAPI_MakeVertex(gp_Pnt(-1, 0, 0)).Vertex();
  const TopoDS_Vertex aB0 = BRepBuilderAPI_MakeVertex(gp_Pnt(0.95 * std::cos(0.3), 0.95 * std::sin(0.3), 0)).Vertex();
  const TopoDS_Vertex aB1 =
    BRepBuilderAPI_MakeVertex(gp_Pnt(0.95 * std::cos(M_PI - 0.9), 0.95 * std::sin(M_PI - 0.9), 0)).Vertex();
  BRepBuilderAPI_MakeWire aBand;
  aBand.Add(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(), 1.0), aA0, aA1).Edge());
  aBand.Add(BRepBuilderAPI_MakeEdge(aA1, aB1).Edge());
  aBand.Add(TopoDS::Edge(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(), 0.95), aB0, aB1).Edge().Reversed()));
  aBand.Add(BRepBuilderAPI_MakeEdge(aB0, aA0).Edge());
  ASSERT_TRUE(aBand.IsDone());
  const TopoDS_Face aThin = BRepBuilderAPI_MakeFace(gp_Pln(), aBand.Wire()).Face();

  BRepBuilderAPI_MakePolygon aBowTie(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), Standard_True);
  const TopoDS_Face aCrossed = BRepBuilderAPI_MakeFace(gp_Pln(), aBowTie.Wire()).Face();

  struct Row
  {
    const char*      Name;
    TopoDS_Face      Face;
    Standard_Integer Final;
  };
  const Row aRows[] = {
    {"thin band", aThin, IMeshData_NoError},
    {"bow-tie", aCrossed, IMeshData_SelfIntersectingWire},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    IMeshTools_Parameters aParams;
    aParams.Deflection = 0.3;
    aParams.Angle      = 2.0;
    aParams.MinSize    = 1.0e-3;
    IMeshData_Model aModel = MakeTestModel(aRow.Face, aParams);
    BRepMesh_EdgeDiscret::Perform(aModel, aParams);
    Standard_Integer aFirst = 0;
    EXPECT_EQ(checkWithRetries(aModel, aParams, aFirst), aRow.Final);
    EXPECT_EQ(aFirst, IMeshData_SelfIntersectingWire);
  }
}
