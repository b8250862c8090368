#include <Poly_Connect.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
  //! Nodes i = (i, 10 i, 100 i), triangles (t, t+1, t+2), UVs (i, -i), normals along x.
  quorvane::handle<Poly_Triangulation> makeStrip(const int theNbNodes, const bool theHasUV, const bool theHasNormals)
  {
    quorvane::handle<Poly_Triangulation> aTri =
      new Poly_Triangulation(theNbNodes, theNbNodes - 2, theHasUV, theHasNormals);
    for (int i = 1; i <= theNbNodes; ++i)
    {
      aTri->SetNode(i, gp_Pnt(i, 10.0 * i, 100.0 * i));
      if (theHasUV)
        aTri->SetUVNode(i, gp_Pnt2d(i, -i));
      if (theHasNormals)
        aTri->SetNormal(i, gp_Dir(1.0, 0.0, 0.0));
    }
    for (int t = 1; t <= theNbNodes - 2; ++t)
      aTri->SetTriangle(t, Poly_Triangle(t, t + 1, t + 2));
    return aTri;
  }
}

TEST(PolyTriangulation, ConstructionDefaults)
{
  Poly_Triangulation anEmpty;
  EXPECT_EQ(0, anEmpty.NbNodes());
  EXPECT_EQ(0, anEmpty.NbTriangles());
  EXPECT_FALSE(anEmpty.HasGeometry());
  EXPECT_EQ(1, anEmpty.Nodes().Lower());
  EXPECT_EQ(0, anEmpty.Nodes().Upper());
  EXPECT_FALSE(anEmpty.Nodes().IsAllocated());

  Poly_Triangulation aTri(3, 1, Standard_False);
  EXPECT_EQ(3, aTri.NbNodes());
  EXPECT_EQ(1, aTri.NbTriangles());
  EXPECT_FALSE(aTri.HasUVNodes());
  EXPECT_FALSE(aTri.HasNormals());
  EXPECT_EQ(0.0, aTri.Node(3).Distance(gp_Pnt(0.0, 0.0, 0.0)));
  EXPECT_EQ(0.0, aTri.Deflection());
  EXPECT_THROW(aTri.Node(0), Standard_OutOfRange);
  EXPECT_THROW(aTri.Node(4), Standard_OutOfRange);
  EXPECT_THROW(aTri.Triangle(2), Standard_OutOfRange);
  EXPECT_THROW(aTri.UVNode(1), Standard_OutOfRange);
  EXPECT_THROW(aTri.Normal(1), Standard_NullObject);
  EXPECT_THROW(Poly_Triangulation(-1, 0, Standard_False), Standard_RangeError);
}

// The buffers handed to other libraries: nodes as packed doubles with
// stride 24, triangles as packed ints with stride 12, normals as 3 floats.
TEST(PolyTriangulation, RawBuffersAreContiguous)
{
  quorvane::handle<Poly_Triangulation> aTri = makeStrip(4, false, true);
  const double* aNodes = reinterpret_cast<const double*>(&aTri->Node(1));
  for (int i = 1; i <= 4; ++i)
  {
    EXPECT_EQ(double(i), aNodes[3 * (i - 1)]);
    EXPECT_EQ(100.0 * i, aNodes[3 * (i - 1) + 2]);
  }
  const int* anIndices = reinterpret_cast<const int*>(&aTri->Triangle(1));
  const int anExpected[6] = {1, 2, 3, 2, 3, 4};
  EXPECT_EQ(0, std::memcmp(anExpected, anIndices, sizeof(anExpected)));
  // One node before the first lets 1-based indices address the nodes directly.
  const double* aBase = aNodes - 3;
  EXPECT_EQ(3.0, aBase[3 * anIndices[2]]);
  const float* aNormals = &aTri->Normals().First();
  EXPECT_EQ(12, aTri->Normals().Length());
  EXPECT_EQ(1.0f, aNormals[3 * 3]);
  EXPECT_EQ(0.0f, aNormals[3 * 3 + 1]);
}

TEST(PolyTriangulation, ResizeKeepsOrDropsData)
{
  struct Case
  {
    const char* Name;
    int NewNodes;
    int NewTris;
    bool ToCopy;
  };
  const Case aCases[] = {
    {"grow_copy", 8, 6, true},  {"grow_drop", 8, 6, false}, {"shrink_copy", 3, 1, true},
    {"shrink_drop", 3, 1, false}, {"same_copy", 5, 3, true}, {"to_zero", 0, 0, true}};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<Poly_Triangulation> aTri = makeStrip(5, true, true);
    aTri->ResizeNodes(aCase.NewNodes, aCase.ToCopy);
    aTri->ResizeTriangles(aCase.NewTris, aCase.ToCopy);
    ASSERT_EQ(aCase.NewNodes, aTri->NbNodes());
    ASSERT_EQ(aCase.NewTris, aTri->NbTriangles());
    EXPECT_EQ(aCase.NewNodes > 0, aTri->HasUVNodes());
    EXPECT_EQ(aCase.NewNodes > 0, aTri->HasNormals());
    if (aCase.NewNodes == 0)
    {
      EXPECT_FALSE(aTri->Nodes().IsAllocated());
      EXPECT_EQ(1, aTri->Nodes().Lower());
      continue;
    }
    EXPECT_EQ(3 * aCase.NewNodes, aTri->Normals().Length());
    for (int i = 1; i <= aCase.NewNodes; ++i)
    {
      const bool isKept = aCase.ToCopy && i <= 5;
      const gp_Pnt anExpected = isKept ? gp_Pnt(i, 10.0 * i, 100.0 * i) : gp_Pnt(0.0, 0.0, 0.0);
      EXPECT_EQ(0.0, aTri->Node(i).Distance(anExpected)) << "node " << i;
      EXPECT_EQ(isKept ? double(i) : 0.0, aTri->UVNode(i).X()) << "uv " << i;
      EXPECT_EQ(isKept ? 1.0 : 0.0, aTri->Normal(i).X()) << "normal " << i;
      EXPECT_EQ(isKept ? 0.0 : 1.0, aTri->Normal(i).Z()) << "normal " << i;
    }
    for (int t = 1; t <= aCase.NewTris; ++t)
    {
      const bool isKept = aCase.ToCopy && t <= 3;
      EXPECT_EQ(isKept ? Poly_Triangle(t, t + 1, t + 2) : Poly_Triangle(), aTri->Triangle(t)) << "triangle " << t;
    }
  }
}

TEST(PolyTriangulation, CopyIsDeepAndPlain)
{
  quorvane::handle<Poly_Triangulation> aSource = makeStrip(4, true, true);
  aSource->Deflection(0.25);
  quorvane::handle<Poly_Triangulation> aCopy = aSource->Copy();
  ASSERT_FALSE(aCopy.IsNull());
  EXPECT_NE(aSource.get(), aCopy.get());
  EXPECT_EQ(0.25, aCopy->Deflection());
  EXPECT_EQ(4, aCopy->NbNodes());
  EXPECT_EQ(2, aCopy->NbTriangles());
  EXPECT_TRUE(aCopy->HasUVNodes());
  EXPECT_TRUE(aCopy->HasNormals());
  aSource->SetNode(2, gp_Pnt(-1.0, -1.0, -1.0));
  aSource->ChangeTriangle(1).Set(4, 4, 4);
  aSource->SetNormal(1, gp_Dir(0.0, 1.0, 0.0));
  EXPECT_EQ(20.0, aCopy->Node(2).Y());
  EXPECT_EQ(Poly_Triangle(1, 2, 3), aCopy->Triangle(1));
  EXPECT_EQ(1.0, aCopy->Normal(1).X());

  // A subclass is copied as a plain triangulation.
  class Derived : public Poly_Triangulation
  {
  public:
    Derived() : Poly_Triangulation(3, 1, Standard_False) {}
  };
  quorvane::handle<Poly_Triangulation> aDerived = new Derived();
  EXPECT_EQ(QRV_TYPE(Poly_Triangulation), aDerived->Copy()->DynamicType());
}

TEST(PolyTriangulation, ArraysWithOtherLowerBoundsAreRenumbered)
{
  NCollection_Array1<gp_Pnt> aNodes(0, 2);
  aNodes(0) = gp_Pnt(0, 0, 0);
  aNodes(1) = gp_Pnt(1, 0, 0);
  aNodes(2) = gp_Pnt(0, 1, 0);
  Poly_Array1OfTriangle aTris(5, 5);
  aTris(5) = Poly_Triangle(1, 2, 3);
  Poly_Triangulation aTri(aNodes, aTris);
  EXPECT_EQ(1, aTri.Nodes().Lower());
  EXPECT_EQ(1.0, aTri.Node(2).X());
  EXPECT_EQ(Poly_Triangle(1, 2, 3), aTri.Triangle(1));
  NCollection_Array1<gp_Pnt2d> aShortUV(1, 2);
  EXPECT_THROW(Poly_Triangulation(aNodes, aShortUV, aTris), Standard_DimensionError);
  NCollection_Array1<Standard_ShortReal> aBadNormals(1, 6);
  EXPECT_THROW(aTri.SetNormals(aBadNormals), Standard_DimensionError);
}

TEST(PolyTriangulation, ComputeNormalsAreAreaWeighted)
{
  // A unit square in z = 0 (two triangles, counter-clockwise) plus a large
  // triangle tilted about the x axis sharing node 2.
  quorvane::handle<Poly_Triangulation> aTri = new Poly_Triangulation(6, 3, Standard_False);
  aTri->SetNode(1, gp_Pnt(0, 0, 0));
  aTri->SetNode(2, gp_Pnt(1, 0, 0));
  aTri->SetNode(3, gp_Pnt(1, 1, 0));
  aTri->SetNode(4, gp_Pnt(0, 1, 0));
  aTri->SetNode(5, gp_Pnt(1, 0, 10));
  aTri->SetNode(6, gp_Pnt(7, 7, 7)); // unused
  aTri->SetTriangle(1, Poly_Triangle(1, 2, 3));
  aTri->SetTriangle(2, Poly_Triangle(1, 3, 4));
  aTri->SetTriangle(3, Poly_Triangle(2, 1, 5)); // normal +y, area 5
  aTri->ComputeNormals();
  ASSERT_TRUE(aTri->HasNormals());
  EXPECT_NEAR(1.0, aTri->Normal(3).Z(), 1e-6);
  EXPECT_NEAR(1.0, aTri->Normal(4).Z(), 1e-6);
  EXPECT_NEAR(1.0, aTri->Normal(5).Y(), 1e-6);
  // Node 2: +z with weight 0.5, +y with weight 5.
  const gp_Dir anExpected(0.0, 5.0, 0.5);
  EXPECT_NEAR(0.0, aTri->Normal(2).Angle(anExpected), 1e-6);
  EXPECT_NEAR(1.0, aTri->Normal(6).Z(), 1e-6);
}

TEST(PolyPolygons, NodesAndParameters)
{
  NCollection_Array1<gp_Pnt> aPnts(0, 1);
  aPnts(0) = gp_Pnt(1, 2, 3);
  aPnts(1) = gp_Pnt(4, 5, 6);
  NCollection_Array1<Standard_Real> aParams(0, 1);
  aParams(0) = 0.5;
  aParams(1) = 1.5;
  Poly_Polygon3D aPoly(aPnts, aParams);
  EXPECT_EQ(2, aPoly.NbNodes());
  EXPECT_EQ(1, aPoly.Nodes().Lower());
  EXPECT_EQ(4.0, aPoly.Nodes()(2).X());
  EXPECT_TRUE(aPoly.HasParameters());
  EXPECT_EQ(1.5, aPoly.Parameters()(2));
  EXPECT_FALSE(Poly_Polygon3D(aPnts).HasParameters());
  NCollection_Array1<Standard_Real> aShort(1, 1);
  EXPECT_THROW(Poly_Polygon3D(aPnts, aShort), Standard_DimensionError);

  Poly_PolygonOnTriangulation anOnTri(3, Standard_True);
  anOnTri.SetNode(3, 7);
  anOnTri.SetParameter(3, 2.0);
  EXPECT_EQ(7, anOnTri.Node(3));
  EXPECT_EQ(2.0, anOnTri.Parameter(3));
  EXPECT_THROW(anOnTri.Node(4), Standard_OutOfRange);
  quorvane::handle<Poly_PolygonOnTriangulation> aCopy = anOnTri.Copy();
  anOnTri.SetNode(3, 1);
  EXPECT_EQ(7, aCopy->Node(3));
  EXPECT_EQ(2.0, aCopy->Parameter(3));
}

// A fan of four triangles around node 1 (a square split at its centre),
// plus a triangle hanging on the edge (2, 3) from the other side and one
// triangle with a node out of range.
//
//      5-----4
//      | \ / |
//      |  1  |      6 lies right of edge 2-3
//      | / \ |
//      2-----3
TEST(PolyConnect, AdjacencyAndNodeFans)
{
  quorvane::handle<Poly_Triangulation> aTri = new Poly_Triangulation(6, 6, Standard_False);
  aTri->SetTriangle(1, Poly_Triangle(1, 2, 3));
  aTri->SetTriangle(2, Poly_Triangle(1, 3, 4));
  aTri->SetTriangle(3, Poly_Triangle(1, 4, 5));
  aTri->SetTriangle(4, Poly_Triangle(1, 5, 2));
  aTri->SetTriangle(5, Poly_Triangle(3, 2, 6));
  aTri->SetTriangle(6, Poly_Triangle(3, 9, 6)); // node 9 does not exist
  Poly_Connect aConnect(aTri);

  struct Row
  {
    int Tri;
    int Adj[3];
    int Opp[3];
  };
  const Row aRows[] = {
    {1, {5, 2, 4}, {6, 4, 5}},
    {2, {0, 3, 1}, {0, 5, 2}},
    {3, {0, 4, 2}, {0, 2, 3}},
    {4, {0, 1, 3}, {0, 3, 4}},
    {5, {0, 0, 1}, {0, 0, 1}},
    {6, {0, 0, 0}, {0, 0, 0}}};
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Tri);
    int t1 = -1, t2 = -1, t3 = -1;
    aConnect.Triangles(aRow.Tri, t1, t2, t3);
    EXPECT_EQ(aRow.Adj[0], t1);
    EXPECT_EQ(aRow.Adj[1], t2);
    EXPECT_EQ(aRow.Adj[2], t3);
    int n1 = -1, n2 = -1, n3 = -1;
    aConnect.Nodes(aRow.Tri, n1, n2, n3);
    EXPECT_EQ(aRow.Opp[0], n1);
    EXPECT_EQ(aRow.Opp[1], n2);
    EXPECT_EQ(aRow.Opp[2], n3);
  }
  int aDummy = 0;
  EXPECT_THROW(aConnect.Triangles(7, aDummy, aDummy, aDummy), Standard_OutOfRange);

  const struct { int Node; std::vector<int> Fan; } aFans[] = {
    {1, {1, 2, 3, 4}}, {2, {1, 4, 5}}, {3, {1, 2, 5}}, {6, {5}}, {7, {}}};
  for (const auto& aFan : aFans)
  {
    SCOPED_TRACE(aFan.Node);
    std::vector<int> aGot;
    for (aConnect.Initialize(aFan.Node); aConnect.More(); aConnect.Next())
      aGot.push_back(aConnect.Value());
    EXPECT_EQ(aFan.Fan, aGot);
    EXPECT_EQ(aFan.Fan.empty() ? 0 : aFan.Fan.front(), aConnect.Triangle(aFan.Node));
  }
}
