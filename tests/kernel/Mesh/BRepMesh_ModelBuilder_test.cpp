#include "BRepMesh_TestTools.hxx"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepMesh_ModelBuilder.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
  IMeshData_Model records(const TopoDS_Shape& theShape, const IMeshTools_Parameters& theParams = IMeshTools_Parameters())
  {
    IMeshData_Model aModel;
    BRepMesh_ModelBuilder::BuildRecords(theShape, theParams, aModel);
    return aModel;
  }

  TopoDS_Vertex endOf(const IMeshData_Model& theModel, const IMeshData_Wire& theWire, const Standard_Integer theUse,
                      const Standard_Boolean theLast)
  {
    const TopoDS_Edge anEdge =
      TopoDS::Edge(theModel.Edges[theWire.Edges[theUse]].Edge.Oriented(theWire.Orientations[theUse]));
    return theLast ? TopExp::LastVertex(anEdge, Standard_True) : TopExp::FirstVertex(anEdge, Standard_True);
  }

  // Every use ends where the next one starts, the last where the first starts.
  void expectConnected(const IMeshData_Model& theModel, const IMeshData_Wire& theWire)
  {
    for (Standard_Integer anI = 0; anI < theWire.NbEdges(); ++anI)
    {
      const Standard_Integer aNext = (anI + 1) % theWire.NbEdges();
      EXPECT_TRUE(endOf(theModel, theWire, anI, true).IsSame(endOf(theModel, theWire, aNext, false)))
        << "use " << anI;
    }
  }

  TopoDS_Wire square(const Standard_Real theX0, const Standard_Real theSize)
  {
    return BRepBuilderAPI_MakePolygon(gp_Pnt(theX0, theX0, 0.0), gp_Pnt(theX0 + theSize, theX0, 0.0),
                                      gp_Pnt(theX0 + theSize, theX0 + theSize, 0.0),
                                      gp_Pnt(theX0, theX0 + theSize, 0.0), Standard_True);
  }
}

TEST(BRepMesh_ModelBuilder, BoxRecordsAndWires)
{
  // The same box under a second placement: still one record per face.
  const IMeshData_Model aModel =
    records(BRepMesh_TestTools::TwoPlacements(BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(), 100.0));
  ASSERT_EQ(6, aModel.NbFaces());
  ASSERT_EQ(12, aModel.NbEdges());
  EXPECT_NEAR(110.0, aModel.MaxSize, 1e-3);
  for (Standard_Integer aF = 0; aF < aModel.NbFaces(); ++aF)
  {
    const IMeshData_Face& aFace = aModel.Faces[aF];
    EXPECT_EQ(IMeshData_NoError, aFace.Status) << aFace.FailureText;
    EXPECT_TRUE(aFace.Face.Location().IsIdentity());
    EXPECT_EQ(TopAbs_FORWARD, aFace.Face.Orientation());
    ASSERT_EQ(1u, aFace.Wires.size());
    EXPECT_EQ(4, aFace.Wires[0].NbEdges());
    expectConnected(aModel, aFace.Wires[0]);
    EXPECT_LT(aFace.UMin, aFace.UMax);
    EXPECT_LT(aFace.VMin, aFace.VMax);
  }
  for (const IMeshData_Edge& anEdge : aModel.Edges)
  {
    ASSERT_EQ(2u, anEdge.PCurves.size());
    EXPECT_NE(anEdge.PCurves[0].Face, anEdge.PCurves[1].Face);
    EXPECT_FALSE(anEdge.IsFree);
    EXPECT_EQ(0.0, anEdge.Deflection);
  }
}

TEST(BRepMesh_ModelBuilder, CylinderSeamHasTwoUses)
{
  const IMeshData_Model aModel = records(BRepPrimAPI_MakeCylinder(2.0, 5.0).Shape());
  ASSERT_EQ(3, aModel.NbFaces());
  Standard_Integer aNbSeams = 0;
  for (const IMeshData_Edge& anEdge : aModel.Edges)
  {
    if (anEdge.PCurves.size() == 2 && anEdge.PCurves[0].Face == anEdge.PCurves[1].Face)
    {
      ++aNbSeams;
      EXPECT_NE(anEdge.PCurves[0].Orientation, anEdge.PCurves[1].Orientation);
    }
  }
  EXPECT_EQ(1, aNbSeams);
  for (const IMeshData_Face& aFace : aModel.Faces)
  {
    EXPECT_EQ(IMeshData_NoError, aFace.Status) << aFace.FailureText;
    for (const IMeshData_Wire& aWire : aFace.Wires)
      expectConnected(aModel, aWire);
  }
}

TEST(BRepMesh_ModelBuilder, OuterWireFirstInternalLast)
{
  // Hole added before the outer wire, an INTERNAL edge and an INTERNAL vertex.
  const quorvane::handle<Geom_Surface> aPlane = new Geom_Plane(gp::XOY());
  const TopoDS_Face anOuter = BRepBuilderAPI_MakeFace(aPlane, square(0.0, 10.0));
  const TopoDS_Face anInner = BRepBuilderAPI_MakeFace(aPlane, square(4.0, 2.0));
  const TopoDS_Face aSlit = BRepBuilderAPI_MakeFace(aPlane, square(1.0, 1.0));
  BRep_Builder aB;
  TopoDS_Face aFace;
  aB.MakeFace(aFace, aPlane, 1e-7);
  TopoDS_Iterator anInnerWire(anInner), anOuterWire(anOuter);
  aB.Add(aFace, anInnerWire.Value().Reversed());
  aB.Add(aFace, anOuterWire.Value());
  TopoDS_Wire anInternalWire;
  aB.MakeWire(anInternalWire);
  TopExp_Explorer aSlitEdge(aSlit, TopAbs_EDGE);
  aB.Add(anInternalWire, aSlitEdge.Current().Oriented(TopAbs_INTERNAL));
  aB.Add(aFace, anInternalWire);
  TopoDS_Vertex aVertex;
  aB.MakeVertex(aVertex, gp_Pnt(8.0, 8.0, 0.0), 1e-7);
  aB.Add(aFace, aVertex.Oriented(TopAbs_INTERNAL));

  struct Case
  {
    const char* Name;
    bool InternalVertices;
    size_t NbVertexNodes;
  };
  for (const Case& aCase : {Case{"vertices as nodes", true, 1}, Case{"vertices left out", false, 0}})
  {
    IMeshTools_Parameters aParams;
    aParams.InternalVerticesMode = aCase.InternalVertices;
    const IMeshData_Model aModel = records(aFace, aParams);
    ASSERT_EQ(1, aModel.NbFaces()) << aCase.Name;
    const IMeshData_Face& aRecord = aModel.Faces[0];
    EXPECT_EQ(IMeshData_NoError, aRecord.Status) << aRecord.FailureText;
    ASSERT_EQ(3u, aRecord.Wires.size()) << aCase.Name;
    EXPECT_FALSE(aRecord.Wires[0].IsInternal);
    EXPECT_NEAR(10.0, aRecord.UMax - aRecord.UMin, 1e-9);
    // The outer wire's box spans the face's.
    const IMeshData_Edge& anOuterEdge = aModel.Edges[aRecord.Wires[0].Edges[0]];
    TopExp_Explorer anOuterEdges(anOuter, TopAbs_EDGE);
    Standard_Boolean isOuter = Standard_False;
    for (; anOuterEdges.More(); anOuterEdges.Next())
      isOuter = isOuter || anOuterEdges.Current().IsPartner(anOuterEdge.Edge);
    EXPECT_TRUE(isOuter) << aCase.Name;
    EXPECT_FALSE(aRecord.Wires[1].IsInternal);
    EXPECT_TRUE(aRecord.Wires[2].IsInternal);
    EXPECT_EQ(1, aRecord.Wires[2].NbEdges());
    ASSERT_EQ(aCase.NbVertexNodes, aRecord.InternalVertexPoints.size()) << aCase.Name;
    ASSERT_EQ(aCase.NbVertexNodes, aRecord.InternalVertexUV.size()) << aCase.Name;
    if (aCase.NbVertexNodes == 1)
      EXPECT_LT(aRecord.InternalVertexUV[0].Distance(gp_Pnt2d(8.0, 8.0)), 1e-9);
  }
}

TEST(BRepMesh_ModelBuilder, MeshOnlyFacesAndFreeEdges)
{
  BRep_Builder aB;
  quorvane::handle<Poly_Triangulation> aTri = new Poly_Triangulation(3, 1, Standard_False);
  aTri->SetTriangle(1, Poly_Triangle(1, 2, 3));
  TopoDS_Face aMeshFace;
  aB.MakeFace(aMeshFace, aTri);
  TopoDS_Edge aCurveEdge, aPolygonEdge;
  aB.MakeEdge(aCurveEdge, new Geom_Line(gp::OX()), 1e-7);
  aB.Range(aCurveEdge, 0.0, 1.0);
  NCollection_Array1<gp_Pnt> aPnts(1, 2);
  aB.MakeEdge(aPolygonEdge, new Poly_Polygon3D(aPnts));
  TopoDS_Compound aComp;
  aB.MakeCompound(aComp);
  aB.Add(aComp, aMeshFace);
  aB.Add(aComp, aCurveEdge);
  aB.Add(aComp, aPolygonEdge);

  IMeshData_Model aModel;
  EXPECT_TRUE(BRepMesh_ModelBuilder::BuildRecords(aComp, IMeshTools_Parameters(), aModel));
  EXPECT_EQ(0, aModel.NbFaces());
  ASSERT_EQ(1, aModel.NbEdges());
  EXPECT_TRUE(aModel.Edges[0].IsFree);
  EXPECT_TRUE(aModel.Edges[0].Edge.IsSame(aCurveEdge));

  TopoDS_Compound anEmpty;
  aB.MakeCompound(anEmpty);
  EXPECT_FALSE(BRepMesh_ModelBuilder::BuildRecords(anEmpty, IMeshTools_Parameters(), aModel));
  EXPECT_FALSE(BRepMesh_ModelBuilder::BuildRecords(TopoDS_Shape(), IMeshTools_Parameters(), aModel));
  EXPECT_EQ(0, aModel.NbEdges());
}

TEST(BRepMesh_ModelBuilder, BadInputFlagged)
{
  const Standard_Real aNaN = std::numeric_limits<Standard_Real>::quiet_NaN();
  BRep_Builder aB;
  // A whole plane: its bounds are the plane's infinite ones.
  TopoDS_Face aWholePlane;
  aB.MakeFace(aWholePlane, new Geom_Plane(gp::XOY()), 1e-7);
  // Edges made by the polygon maker carry no curve on a plane of our own;
  // on a plane the 3D curves stand in for them, unless they leave it.
  TopoDS_Face aNoPCurve;
  aB.MakeFace(aNoPCurve, new Geom_Plane(gp_Pnt(0.0, 0.0, 0.5), gp::DZ()), 1e-7);
  aB.Add(aNoPCurve, square(0.0, 1.0));
  // A good square whose corner vertex is moved to NaN.
  TopoDS_Face aNaNFace = BRepBuilderAPI_MakeFace(new Geom_Plane(gp::XOY()), square(0.0, 1.0));
  TopExp_Explorer aCorner(aNaNFace, TopAbs_VERTEX);
  aB.UpdateVertex(TopoDS::Vertex(aCorner.Current()), gp_Pnt(aNaN, 0.0, 0.0), 1e-7);

  struct Case
  {
    const char* Name;
    TopoDS_Face Face;
    const char* Reason;
  };
  const Case aCases[] = {{"bound of 1e100", aWholePlane, "its (u, v) bounds reach 1e100"},
                         {"edge without pcurve", aNoPCurve, "edge 1 has no curve on the face"},
                         {"NaN vertex", aNaNFace, "its geometry is not finite"}};
  for (const Case& aCase : aCases)
  {
    const IMeshData_Model aModel = records(aCase.Face);
    ASSERT_EQ(1, aModel.NbFaces()) << aCase.Name;
    EXPECT_EQ(IMeshData_Failure, aModel.Faces[0].Status) << aCase.Name;
    EXPECT_STREQ(aCase.Reason, aModel.Faces[0].FailureText.ToCString()) << aCase.Name;
  }
}

TEST(BRepMesh_ModelBuilder, KeptFaceGivesItsPolygons)
{
  // A square face carrying a triangulation of deflection 0.05 and its four
  // edges' polygons with parameters, as an earlier call would store them.
  const TopoDS_Face aFace = BRepBuilderAPI_MakeFace(new Geom_Plane(gp::XOY()), square(0.0, 1.0));
  quorvane::handle<Poly_Triangulation> aTri = new Poly_Triangulation(4, 2, Standard_True);
  const gp_Pnt aCorners[4] = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)};
  for (Standard_Integer anI = 1; anI <= 4; ++anI)
  {
    aTri->SetNode(anI, aCorners[anI - 1]);
    aTri->SetUVNode(anI, gp_Pnt2d(aCorners[anI - 1].X(), aCorners[anI - 1].Y()));
  }
  aTri->SetTriangle(1, Poly_Triangle(1, 2, 3));
  aTri->SetTriangle(2, Poly_Triangle(1, 3, 4));
  aTri->Deflection(0.05);
  BRep_Builder aB;
  aB.UpdateFace(aFace, aTri);
  const auto aCornerIndex = [&](const gp_Pnt& thePnt) {
    for (Standard_Integer anI = 0; anI < 4; ++anI)
      if (aCorners[anI].Distance(thePnt) < 1e-9)
        return anI + 1;
    return 0;
  };
  for (TopExp_Explorer anExp(aFace, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    const TopoDS_Edge anEdge = TopoDS::Edge(anExp.Current().Oriented(TopAbs_FORWARD));
    Standard_Real aFirst = 0.0, aLast = 0.0;
    BRep_Tool::Range(anEdge, aFirst, aLast);
    NCollection_Array1<Standard_Integer> aNodes(1, 2);
    NCollection_Array1<Standard_Real> aParams(1, 2);
    aNodes(1) = aCornerIndex(BRep_Tool::Pnt(TopExp::FirstVertex(anEdge)));
    aNodes(2) = aCornerIndex(BRep_Tool::Pnt(TopExp::LastVertex(anEdge)));
    aParams(1) = aFirst;
    aParams(2) = aLast;
    aB.UpdateEdge(anEdge, new Poly_PolygonOnTriangulation(aNodes, aParams), aTri, TopLoc_Location());
  }

  struct Case
  {
    const char* Name;
    Standard_Real FaceDeflection;
    bool IsKept;
  };
  const Case aCases[] = {{"finer mesh kept", 0.1, true}, {"equal mesh kept", 0.05, true}, {"coarser mesh", 0.01, false}};
  for (const Case& aCase : aCases)
  {
    IMeshData_Model aModel = records(aFace);
    ASSERT_EQ(1, aModel.NbFaces());
    aModel.Faces[0].Deflection = aCase.FaceDeflection;
    BRepMesh_ModelBuilder::MarkKeptFaces(aModel);
    EXPECT_EQ(aCase.IsKept, bool(aModel.Faces[0].IsKept)) << aCase.Name;
    for (const IMeshData_Edge& anEdge : aModel.Edges)
    {
      EXPECT_EQ(aCase.IsKept, bool(anEdge.IsKept)) << aCase.Name;
      if (!aCase.IsKept)
        continue;
      ASSERT_EQ(2, anEdge.Curve.NbPoints());
      EXPECT_LT(anEdge.Curve.Parameters[0], anEdge.Curve.Parameters[1]);
      EXPECT_LT(anEdge.Curve.Points[0].Distance(BRep_Tool::Pnt(TopExp::FirstVertex(anEdge.Edge))), 1e-9);
      ASSERT_EQ(1u, anEdge.PCurves.size());
      ASSERT_EQ(2u, anEdge.PCurves[0].Nodes.size());
      ASSERT_EQ(2u, anEdge.PCurves[0].UV.size());
      EXPECT_EQ(anEdge.Curve.Points[1].X(), aTri->Node(anEdge.PCurves[0].Nodes[1]).X());
    }
  }

  // A polygon without parameters cannot give an edge its curve.
  TopExp_Explorer aFirstEdge(aFace, TopAbs_EDGE);
  NCollection_Array1<Standard_Integer> aNodes(1, 2);
  aNodes(1) = 1;
  aNodes(2) = 2;
  aB.UpdateEdge(TopoDS::Edge(aFirstEdge.Current()), new Poly_PolygonOnTriangulation(aNodes), aTri, TopLoc_Location());
  IMeshData_Model aModel = records(aFace);
  aModel.Faces[0].Deflection = 1.0;
  BRepMesh_ModelBuilder::MarkKeptFaces(aModel);
  EXPECT_FALSE(aModel.Faces[0].IsKept);
}

TEST(BRepMesh_ModelBuilder, KeptFreeEdgeGivesItsPolygon)
{
  BRep_Builder aB;
  TopoDS_Edge anEdge;
  aB.MakeEdge(anEdge, new Geom_Line(gp::OX()), 1e-7);
  aB.Range(anEdge, 0.0, 2.0);
  NCollection_Array1<gp_Pnt> aPnts(1, 3);
  NCollection_Array1<Standard_Real> aParams(1, 3);
  for (Standard_Integer anI = 1; anI <= 3; ++anI)
  {
    aPnts(anI) = gp_Pnt(anI - 1.0, 0.0, 0.0);
    aParams(anI) = anI - 1.0;
  }
  quorvane::handle<Poly_Polygon3D> aPolygon = new Poly_Polygon3D(aPnts, aParams);
  aPolygon->Deflection(0.05);
  aB.UpdateEdge(anEdge, aPolygon);

  struct Case
  {
    const char* Name;
    Standard_Real EdgeDeflection;
    bool IsKept;
  };
  for (const Case& aCase : {Case{"as fine", 0.05, true}, Case{"coarser", 0.01, false}})
  {
    IMeshData_Model aModel = records(anEdge);
    ASSERT_EQ(1, aModel.NbEdges());
    aModel.Edges[0].Deflection = aCase.EdgeDeflection;
    BRepMesh_ModelBuilder::MarkKeptFaces(aModel);
    EXPECT_EQ(aCase.IsKept, bool(aModel.Edges[0].IsKept)) << aCase.Name;
    EXPECT_EQ(aCase.IsKept ? 3 : 0, aModel.Edges[0].Curve.NbPoints()) << aCase.Name;
  }
}
