#include <Graphic3d_ArrayOfPoints.hxx>
#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangleFans.hxx>
#include <Graphic3d_ArrayOfTriangleStrips.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <vector>

TEST(Graphic3d_IndexBuffer, WidthFollowsVertexCount)
{
  struct Case
  {
    const char* Name;
    int NbVertices;
    int ExpectedStride;
  };
  const Case aCases[] = {
    { "small mesh", 8, 2 },
    { "largest 16-bit", 65534, 2 },
    { "first needing 32 bits", 65535, 4 },
    { "large mesh", 200000, 4 },
  };
  for (const Case& aCase : aCases)
  {
    Graphic3d_ArrayOfTriangles anArray(aCase.NbVertices, 6, Graphic3d_ArrayFlags_None);
    ASSERT_FALSE(anArray.Indices().IsNull()) << aCase.Name;
    EXPECT_EQ(aCase.ExpectedStride, anArray.Indices()->Stride) << aCase.Name;
    // The last vertex must survive the round trip through the index buffer.
    anArray.AddVertex(gp_Pnt(0.0, 0.0, 0.0));
    anArray.SetVertice(aCase.NbVertices, gp_Pnt(1.0, 2.0, 3.0));
    anArray.AddEdges(1, aCase.NbVertices, 1);
    EXPECT_EQ(aCase.NbVertices, anArray.Edge(2)) << aCase.Name;
    EXPECT_EQ(aCase.NbVertices, anArray.VertexNumber()) << aCase.Name;
  }
}

TEST(Graphic3d_Buffer, InterleavedAndBlockLayoutsAddressTheSameValues)
{
  for (const bool isInterleaved : { true, false })
  {
    const Graphic3d_ArrayFlags aFlags = Graphic3d_ArrayFlags_VertexNormal | Graphic3d_ArrayFlags_VertexTexel
                                      | Graphic3d_ArrayFlags_VertexColor
                                      | (isInterleaved ? 0 : Graphic3d_ArrayFlags_AttribsDeinterleaved);
    Graphic3d_ArrayOfTriangles anArray(3, 0, aFlags);
    for (int aVertIter = 1; aVertIter <= 3; ++aVertIter)
    {
      anArray.AddVertex(gp_Pnt(aVertIter, 10.0 * aVertIter, 100.0 * aVertIter), gp_Dir(0.0, 0.0, 1.0),
                        gp_Pnt2d(0.5 * aVertIter, 0.25));
      anArray.SetVertexColor(aVertIter, Graphic3d_Vec4ub(Standard_Byte(aVertIter), 2, 3, 4));
    }
    const quorvane::handle<Graphic3d_Buffer>& aBuffer = anArray.Attributes();
    EXPECT_EQ(isInterleaved, aBuffer->IsInterleaved());
    EXPECT_EQ(12 + 12 + 8 + 4, aBuffer->Stride);
    ASSERT_EQ(4, aBuffer->NbAttributes);

    // Read back through the buffer's own addressing, as a driver would.
    Standard_Integer anIndex = -1;
    Standard_Size aStride = 0;
    const Standard_Byte* aPos = aBuffer->AttributeData(Graphic3d_TOA_POS, anIndex, aStride);
    const Standard_Byte* aUv = aBuffer->AttributeData(Graphic3d_TOA_UV, anIndex, aStride);
    const Standard_Byte* aCol = aBuffer->AttributeData(Graphic3d_TOA_COLOR, anIndex, aStride);
    ASSERT_NE(nullptr, aPos);
    for (int aVertIter = 0; aVertIter < 3; ++aVertIter)
    {
      const Standard_Size aPosStride = Standard_Size(aBuffer->AttributeStride(0));
      const Graphic3d_Vec3& aP = *reinterpret_cast<const Graphic3d_Vec3*>(aPos + aPosStride * aVertIter);
      EXPECT_FLOAT_EQ(float(10 * (aVertIter + 1)), aP.y());
      const Graphic3d_Vec2& aT = *reinterpret_cast<const Graphic3d_Vec2*>(aUv + aBuffer->AttributeStride(2) * aVertIter);
      EXPECT_FLOAT_EQ(0.5f * (aVertIter + 1), aT.x());
      EXPECT_EQ(aVertIter + 1, aCol[aBuffer->AttributeStride(3) * aVertIter]);
    }
    EXPECT_NEAR(300.0, anArray.Vertice(3).Z(), 1e-4);
    EXPECT_NEAR(1.0, anArray.VertexNormal(2).Z(), 1e-6);
  }
}

TEST(Graphic3d_ArrayOfPrimitives, AttributesStartAtZeroAndSettingPastTheEndAppends)
{
  Graphic3d_ArrayOfTriangles anArray(4, 0, Graphic3d_ArrayFlags_VertexNormal);
  EXPECT_EQ(0, anArray.VertexNumber());
  anArray.SetVertexNormal(1, 0.0, 1.0, 0.0);
  EXPECT_EQ(1, anArray.VertexNumber());
  anArray.SetVertice(anArray.VertexNumber() + 1, gp_Pnt(1.0, 1.0, 1.0));
  EXPECT_EQ(2, anArray.VertexNumber());
  const Graphic3d_Vec3 aZero = anArray.VertexNormalValue(2);
  EXPECT_EQ(0.0f, aZero.x());
  EXPECT_EQ(0.0f, aZero.y());
  EXPECT_EQ(0.0f, aZero.z());
  EXPECT_THROW(anArray.VertexNormal(2), Standard_Failure);
  EXPECT_TRUE(anArray.HasVertexNormals());
  EXPECT_FALSE(anArray.HasVertexColors());
}

TEST(Graphic3d_ArrayOfPrimitives, CapacityIsEnforced)
{
  Graphic3d_ArrayOfSegments anArray(2, 2);
  anArray.AddVertex(gp_Pnt(0.0, 0.0, 0.0));
  anArray.AddVertex(gp_Pnt(1.0, 0.0, 0.0));
  EXPECT_THROW(anArray.AddVertex(gp_Pnt(2.0, 0.0, 0.0)), Standard_OutOfRange);
  EXPECT_THROW(anArray.AddEdge(3), Standard_OutOfRange);
  EXPECT_THROW(anArray.AddEdge(0), Standard_OutOfRange);
  anArray.AddEdges(1, 2);
  EXPECT_THROW(anArray.AddEdge(1), Standard_OutOfRange);
  EXPECT_THROW(anArray.AddBound(2), Standard_OutOfRange);
  EXPECT_THROW(anArray.Vertice(3), Standard_OutOfRange);

  // Sizes that cannot be addressed give an empty array, not a crash.
  Graphic3d_ArrayOfTriangles aHuge(0x7FFFFFFF, 0, Graphic3d_ArrayFlags_VertexNormal | Graphic3d_ArrayFlags_VertexColor);
  EXPECT_EQ(0, aHuge.VertexNumberAllocated());
  EXPECT_THROW(aHuge.AddVertex(gp_Pnt(0.0, 0.0, 0.0)), Standard_OutOfRange);
}

TEST(Graphic3d_ArrayOfPrimitives, StripAndFanEdgesKeepOneOrientation)
{
  // A strip over a square grid row: every triangle's normal must point the same way.
  Graphic3d_ArrayOfTriangles anArray(6, 12);
  for (int aCol = 0; aCol < 3; ++aCol)
  {
    anArray.AddVertex(gp_Pnt(aCol, 0.0, 0.0));
    anArray.AddVertex(gp_Pnt(aCol, 1.0, 0.0));
  }
  anArray.AddTriangleStripEdges(1, 6);
  ASSERT_EQ(12, anArray.EdgeNumber());
  for (int aTri = 0; aTri < 4; ++aTri)
  {
    const gp_Pnt aP0 = anArray.Vertice(anArray.Edge(3 * aTri + 1));
    const gp_Pnt aP1 = anArray.Vertice(anArray.Edge(3 * aTri + 2));
    const gp_Pnt aP2 = anArray.Vertice(anArray.Edge(3 * aTri + 3));
    const gp_Vec aNorm = gp_Vec(aP0, aP1).Crossed(gp_Vec(aP0, aP2));
    EXPECT_LT(aNorm.Z(), 0.0) << "triangle " << aTri;
  }

  Graphic3d_ArrayOfTriangles aFan(5, 12);
  for (int aVertIter = 0; aVertIter < 5; ++aVertIter)
    aFan.AddVertex(gp_Pnt(aVertIter, aVertIter * aVertIter, 0.0));
  aFan.AddTriangleFanEdges(1, 5, Standard_True);
  EXPECT_EQ(12, aFan.EdgeNumber());
  EXPECT_EQ(1, aFan.Edge(10));
  EXPECT_EQ(5, aFan.Edge(11));
  EXPECT_EQ(2, aFan.Edge(12));
}

TEST(Graphic3d_ArrayOfPrimitives, ValidityAndItemCount)
{
  struct Case
  {
    const char* Name;
    quorvane::handle<Graphic3d_ArrayOfPrimitives> Array;
    int NbVertices;
    std::vector<int> Edges;
    std::vector<int> Bounds;
    bool IsValid;
    int NbItems;
  };
  std::vector<Case> aCases = {
    { "empty triangles", new Graphic3d_ArrayOfTriangles(3), 0, {}, {}, false, 0 },
    { "two triangles", new Graphic3d_ArrayOfTriangles(6), 6, {}, {}, true, 2 },
    { "partial triangle", new Graphic3d_ArrayOfTriangles(6), 5, {}, {}, false, 1 },
    { "indexed quad", new Graphic3d_ArrayOfTriangles(4, 6), 4, { 1, 2, 3, 1, 3, 4 }, {}, true, 2 },
    { "index past last vertex", new Graphic3d_ArrayOfTriangles(4, 3), 3, { 1, 2, 4 }, {}, false, 1 },
    { "points", new Graphic3d_ArrayOfPoints(3), 3, {}, {}, true, 3 },
    { "odd segments", new Graphic3d_ArrayOfSegments(3), 3, {}, {}, false, 1 },
    { "one polyline without bounds", new Graphic3d_ArrayOfPolylines(4), 4, {}, {}, true, 1 },
    { "two polylines", new Graphic3d_ArrayOfPolylines(5, 2), 5, {}, { 2, 3 }, true, 2 },
    { "bounds not adding up", new Graphic3d_ArrayOfPolylines(5, 2), 5, {}, { 2, 2 }, false, 2 },
    { "strip too short", new Graphic3d_ArrayOfTriangleStrips(5, 2), 5, {}, { 2, 3 }, false, 2 },
    { "two strips", new Graphic3d_ArrayOfTriangleStrips(7, 2), 7, {}, { 3, 4 }, true, 2 },
    { "fan", new Graphic3d_ArrayOfTriangleFans(5), 5, {}, {}, true, 1 },
  };
  for (Case& aCase : aCases)
  {
    for (int aVertIter = 0; aVertIter < aCase.NbVertices; ++aVertIter)
      aCase.Array->AddVertex(gp_Pnt(aVertIter, 0.0, 0.0));
    for (int anEdge : aCase.Edges)
    {
      // The array accepts any vertex within its capacity; validity looks at the vertices in use.
      if (anEdge <= aCase.Array->VertexNumberAllocated())
        aCase.Array->AddEdge(anEdge);
    }
    for (int aBound : aCase.Bounds)
      aCase.Array->AddBound(aBound);
    EXPECT_EQ(aCase.IsValid, aCase.Array->IsValid()) << aCase.Name;
    EXPECT_EQ(aCase.NbItems, aCase.Array->ItemNumber()) << aCase.Name;
  }
}

TEST(Graphic3d_ArrayOfPrimitives, VertexAndBoundColours)
{
  Graphic3d_ArrayOfPolylines anArray(4, 2, 0, Standard_True, Standard_True);
  anArray.AddVertex(gp_Pnt(0.0, 0.0, 0.0), Quantity_Color(1.0, 0.5, 0.0, Quantity_TOC_RGB));
  anArray.SetVertexColor(2, 2.0, -1.0, 0.25);
  anArray.AddBound(2, Quantity_Color(Quantity_NOC_RED));
  const Quantity_Color aFirst = anArray.VertexColor(1);
  EXPECT_NEAR(1.0, aFirst.Red(), 1.0 / 255.0);
  EXPECT_NEAR(0.5, aFirst.Green(), 1.0 / 255.0);
  const Quantity_Color aClamped = anArray.VertexColor(2);
  EXPECT_DOUBLE_EQ(1.0, aClamped.Red());
  EXPECT_DOUBLE_EQ(0.0, aClamped.Green());
  EXPECT_TRUE(anArray.HasBoundColors());
  EXPECT_NEAR(1.0, anArray.BoundColor(1).Red(), 1e-6);
  EXPECT_NEAR(0.0, anArray.BoundColor(1).Green(), 1e-6);
}

TEST(Graphic3d_ArrayOfPrimitives, CreateArrayMakesTheKindAsked)
{
  const Graphic3d_TypeOfPrimitiveArray aTypes[] = { Graphic3d_TOPA_POINTS, Graphic3d_TOPA_SEGMENTS,
    Graphic3d_TOPA_POLYLINES, Graphic3d_TOPA_TRIANGLES, Graphic3d_TOPA_TRIANGLESTRIPS,
    Graphic3d_TOPA_TRIANGLEFANS, Graphic3d_TOPA_QUADRANGLES, Graphic3d_TOPA_QUADRANGLESTRIPS,
    Graphic3d_TOPA_POLYGONS, Graphic3d_TOPA_LINES_ADJACENCY };
  for (Graphic3d_TypeOfPrimitiveArray aType : aTypes)
  {
    quorvane::handle<Graphic3d_ArrayOfPrimitives> anArray =
      Graphic3d_ArrayOfPrimitives::CreateArray(aType, 4, 1, 4, Graphic3d_ArrayFlags_VertexColor);
    ASSERT_FALSE(anArray.IsNull()) << aType;
    EXPECT_EQ(aType, anArray->Type());
    EXPECT_TRUE(anArray->HasVertexColors());
  }
  EXPECT_TRUE(Graphic3d_ArrayOfPrimitives::CreateArray(Graphic3d_TOPA_UNDEFINED, 4, 0, 0, 0).IsNull());
}
