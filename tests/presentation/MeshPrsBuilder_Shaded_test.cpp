#include "PresentationTestTools.h"

#include <MeshPrsBuilder.h>

#include <gp_Ax1.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace PresentationTestTools;

namespace
{
  std::vector<int> edgesOf(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray)
  {
    std::vector<int> anEdges;
    for (int anIter = 1; anIter <= theArray->EdgeNumber(); ++anIter)
      anEdges.push_back(theArray->Edge(anIter));
    return anEdges;
  }

  Vec3f positionOf(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray, const int theVertex)
  {
    const gp_Pnt aPnt = theArray->Vertice(theVertex);
    return Vec3f(float(aPnt.X()), float(aPnt.Y()), float(aPnt.Z()));
  }

  quorvane::handle<MeshData_Data> unitQuad()
  {
    return makeMesh({Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(1, 1, 0), Vec3f(0, 1, 0)}, {Vec4i(0, 1, 2, 3)});
  }

  //! Three faces: a quad, a triangle pair moved up by 5 and a reversed triangle.
  TopoDS_Compound meshedDocumentShape()
  {
    gp_Trsf aMove;
    aMove.SetTranslation(gp_Vec(0, 0, 5));
    return makeCompound(
      {makeFace(unitQuad()),
       makeFace(makeMesh({Vec3f(0, 0, 0), Vec3f(2, 0, 0), Vec3f(2, 2, 0), Vec3f(0, 2, 0)},
                         {Vec4i(0, 1, 2, -1), Vec4i(0, 2, 3, -1)}), aMove),
       makeFace(makeMesh({Vec3f(0, 0, 0), Vec3f(0, 1, 0), Vec3f(0, 0, 1)}, {Vec4i(0, 1, 2, -1)}), gp_Trsf(), true)});
  }
}

TEST(MeshPrsBuilder_Shaded, QuadLayouts)
{
  struct Case
  {
    const char* Name;
    bool IsReversed;
    bool IsFlat;
    int NbVertices;
    std::vector<int> Edges;     // vertex numbers of the indices
    std::vector<int> Corners;   // node of each vertex in the split layout
  };
  const Case aCases[] = {
    {"shared", false, false, 4, {3, 1, 2, 1, 3, 4}, {}},
    {"shared on a reversed face", true, false, 4, {3, 1, 4, 1, 3, 2}, {}},
    {"split", false, true, 6, {}, {2, 0, 1, 0, 2, 3}},
  };
  const quorvane::handle<MeshData_Data> aMesh = unitQuad();
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    MeshPrsBuilder::PrsProperties aProps;
    aProps.IsFlatShading = aCase.IsFlat;
    MeshPrsBuilder::PrsTriInfo anInfo;
    const quorvane::handle<Graphic3d_ArrayOfTriangles> anArray =
      MeshPrsBuilder::CreateShadedMesh(makeFace(aMesh, gp_Trsf(), aCase.IsReversed), aProps, anInfo);
    ASSERT_FALSE(anArray.IsNull());
    EXPECT_EQ(aCase.NbVertices, anArray->VertexNumber());
    EXPECT_EQ(aCase.NbVertices, anInfo.NbVertices);
    EXPECT_EQ(0, anInfo.NbTriangles);
    EXPECT_EQ(1, anInfo.NbQuads);
    EXPECT_EQ(aCase.Edges, edgesOf(anArray));
    for (size_t aCorner = 0; aCorner < aCase.Corners.size(); ++aCorner)
      EXPECT_EQ(aMesh->myPositions.Value(aCase.Corners[aCorner]), positionOf(anArray, int(aCorner) + 1)) << aCorner;
    EXPECT_TRUE(anArray->IsValid());
  }
}

TEST(MeshPrsBuilder_Shaded, DisplayModesOfAMeshedDocument)
{
  struct Case
  {
    const char* Name;
    bool IsFlat;
    float Shrink;
    int NbVertices;
    int NbEdges;
  };
  // 1 quad + 2 triangles + 1 triangle = 5 drawn triangles; 4 + 4 + 3 nodes
  const Case aCases[] = {
    {"smooth", false, -1.0f, 11, 15},
    {"flat", true, -1.0f, 15, 0},
    {"shrink 0.8", true, 0.8f, 15, 0},
  };
  const TopoDS_Compound aShape = meshedDocumentShape();
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    MeshPrsBuilder::PrsProperties aProps;
    aProps.IsFlatShading = aCase.IsFlat;
    aProps.ShrinkFactor = aCase.Shrink;
    MeshPrsBuilder::PrsTriInfo anInfo;
    const quorvane::handle<Graphic3d_ArrayOfTriangles> anArray = MeshPrsBuilder::CreateShadedMesh(aShape, aProps, anInfo);
    ASSERT_FALSE(anArray.IsNull());
    EXPECT_EQ(aCase.NbVertices, anArray->VertexNumber());
    EXPECT_EQ(aCase.NbEdges, anArray->EdgeNumber());
    EXPECT_EQ(3, anInfo.NbTriangles);
    EXPECT_EQ(1, anInfo.NbQuads);
    EXPECT_TRUE(anArray->HasVertexNormals());
    EXPECT_FALSE(anArray->HasVertexColors());
    EXPECT_TRUE(anArray->IsValid());

    // every drawn triangle faces the way of its normals, which are unit length
    for (int aTri = 0; aTri < 5; ++aTri)
    {
      int aV[3];
      for (int k = 0; k < 3; ++k)
        aV[k] = aCase.NbEdges > 0 ? anArray->Edge(3 * aTri + k + 1) : 3 * aTri + k + 1;
      const Vec3f aP0 = positionOf(anArray, aV[0]);
      const Vec3f aGeomNorm = Vec3f::Cross(positionOf(anArray, aV[1]) - aP0, positionOf(anArray, aV[2]) - aP0).Normalized();
      for (int k = 0; k < 3; ++k)
      {
        const Vec3f aNorm = anArray->VertexNormalValue(aV[k]);
        EXPECT_NEAR(1.0f, aNorm.Modulus(), 1e-5f);
        EXPECT_NEAR(1.0f, aNorm.Dot(aGeomNorm), 1e-5f) << "triangle " << aTri;
      }
    }
  }
  // the moved face lands at z = 5; the reversed face turns to -x
  MeshPrsBuilder::PrsTriInfo anInfo;
  const quorvane::handle<Graphic3d_ArrayOfTriangles> aSmooth =
    MeshPrsBuilder::CreateShadedMesh(aShape, MeshPrsBuilder::PrsProperties(), anInfo);
  EXPECT_EQ(Vec3f(2, 2, 5), positionOf(aSmooth, 7));
  EXPECT_EQ(Vec3f(-1, 0, 0), aSmooth->VertexNormalValue(9));
}

TEST(MeshPrsBuilder_Shaded, ShrinkTowardTheElementCentre)
{
  MeshPrsBuilder::PrsProperties aProps;
  aProps.IsFlatShading = true;
  aProps.ShrinkFactor = 0.8f;
  // triangle centroid (1, 1, 0); quad shrinks toward the midpoint of its 0-2 diagonal (1, 0.5, 0)
  const quorvane::handle<MeshData_Data> aMesh = makeMesh(
    {Vec3f(0, 0, 0), Vec3f(3, 0, 0), Vec3f(0, 3, 0), Vec3f(0, 0, 0), Vec3f(4, 0, 0), Vec3f(2, 1, 0), Vec3f(0, 2, 0)},
    {Vec4i(0, 1, 2, -1), Vec4i(3, 4, 5, 6)});
  MeshPrsBuilder::PrsTriInfo anInfo;
  const quorvane::handle<Graphic3d_ArrayOfTriangles> anArray = MeshPrsBuilder::CreateShadedMesh(makeFace(aMesh), aProps, anInfo);
  ASSERT_EQ(9, anArray->VertexNumber());
  const Vec3f aTriCentre(1, 1, 0);
  for (int aVertex = 1; aVertex <= 3; ++aVertex)
  {
    const Vec3f aNode = aMesh->myPositions.Value(aVertex - 1);
    EXPECT_NEAR(0.8f * (aNode - aTriCentre).Modulus(), (positionOf(anArray, aVertex) - aTriCentre).Modulus(), 1e-5f);
  }
  // first quad corner is node 5 (the quad's c)
  const Vec3f aQuadCentre(1, 0.5f, 0);
  const Vec3f anExpected = (Vec3f(2, 1, 0) - aQuadCentre) * 0.8f + aQuadCentre;
  EXPECT_NEAR(anExpected.x(), positionOf(anArray, 4).x(), 1e-5f);
  EXPECT_NEAR(anExpected.y(), positionOf(anArray, 4).y(), 1e-5f);
}

TEST(MeshPrsBuilder_Shaded, DegenerateFlatTriangleIsSkippedButReserved)
{
  MeshPrsBuilder::PrsProperties aProps;
  aProps.IsFlatShading = true;
  const quorvane::handle<MeshData_Data> aMesh =
    makeMesh({Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(2, 0, 0), Vec3f(0, 1, 0)}, {Vec4i(0, 1, 2, -1), Vec4i(0, 1, 3, -1)});
  MeshPrsBuilder::PrsTriInfo anInfo;
  const quorvane::handle<Graphic3d_ArrayOfTriangles> anArray = MeshPrsBuilder::CreateShadedMesh(makeFace(aMesh), aProps, anInfo);
  EXPECT_EQ(6, anInfo.NbVertices);
  EXPECT_EQ(6, anArray->VertexNumberAllocated());
  EXPECT_EQ(3, anArray->VertexNumber());
}

TEST(MeshPrsBuilder_Shaded, ReconstructedNormalsAreAreaWeighted)
{
  // node 0 is shared by a large triangle in z = 0 and a small one in x = 0
  const quorvane::handle<MeshData_Data> aMesh = makeMesh(
    {Vec3f(0, 0, 0), Vec3f(10, 0, 0), Vec3f(0, 10, 0), Vec3f(0, 0, 1), Vec3f(0, 1, 0)},
    {Vec4i(0, 1, 2, -1), Vec4i(0, 4, 3, -1)});
  gp_Trsf aScale;
  aScale.SetScale(gp_Pnt(0, 0, 0), 2.0);
  struct Case
  {
    const char* Name;
    gp_Trsf Trsf;
    float Length;
  };
  const Case aCases[] = {{"identity", gp_Trsf(), 1.0f}, {"uniform scale 2", aScale, 2.0f}};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    MeshPrsBuilder::PrsTriInfo anInfo;
    const quorvane::handle<Graphic3d_ArrayOfTriangles> anArray =
      MeshPrsBuilder::CreateShadedMesh(makeFace(aMesh, aCase.Trsf), MeshPrsBuilder::PrsProperties(), anInfo);
    const Vec3f aNorm = anArray->VertexNormalValue(1);
    EXPECT_NEAR(aCase.Length, aNorm.Modulus(), 1e-5f);
    EXPECT_GT(aNorm.z(), 10.0f * aNorm.x()) << "leans toward the large triangle";
    EXPECT_GT(aNorm.x(), 0.0f);
  }

  // stored normals under the same scale stay unit length
  aMesh->myNormals.Clear();
  for (int aNode = 0; aNode < 5; ++aNode)
    aMesh->myNormals.Append(Vec3f(0, 0, 1));
  MeshPrsBuilder::PrsTriInfo anInfo;
  const quorvane::handle<Graphic3d_ArrayOfTriangles> aStored =
    MeshPrsBuilder::CreateShadedMesh(makeFace(aMesh, aScale), MeshPrsBuilder::PrsProperties(), anInfo);
  EXPECT_NEAR(1.0f, aStored->VertexNormalValue(1).Modulus(), 1e-6f);
}

TEST(MeshPrsBuilder_Shaded, VolumeElementsDrawEveryFace)
{
  struct Case
  {
    const char* Name;
    int NbNodes;
    int NbTriangles;   // drawn triangles: quads count twice
    int NbQuads;
  };
  const Case aCases[] = {
    {"tetrahedron", 4, 4, 0},
    {"pyramid: 4 triangles + 1 quad", 5, 6, 1},
    {"prism: 2 triangles + 3 quads", 6, 8, 3},
    {"hexahedron", 8, 12, 6},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<MeshData_VolumeData> aMesh = new MeshData_VolumeData();
    for (int aNode = 0; aNode < aCase.NbNodes; ++aNode)
      aMesh->myPositions.Append(Vec3f(float(aNode & 1), float((aNode >> 1) & 1), float(aNode >> 2)));
    switch (aCase.NbNodes)
    {
      case 4: { MeshData_VolumeData::VolumeElementT<4> e; for (int i = 0; i < 4; ++i) e[i] = i; aMesh->AddTetrahedron(e); break; }
      case 5: { MeshData_VolumeData::VolumeElementT<5> e; for (int i = 0; i < 5; ++i) e[i] = i; aMesh->AddPyramid(e); break; }
      case 6: { MeshData_VolumeData::VolumeElementT<6> e; for (int i = 0; i < 6; ++i) e[i] = i; aMesh->AddPrism(e); break; }
      default: { MeshData_VolumeData::VolumeElementT<8> e; for (int i = 0; i < 8; ++i) e[i] = i; aMesh->AddHexahedron(e); break; }
    }
    aMesh->UpdateBoundingBoxProxy();
    const TopoDS_Face aFace = MeshData_Data::MakeFace(aMesh);

    MeshPrsBuilder::PrsTriInfo aSharedInfo;
    const quorvane::handle<Graphic3d_ArrayOfTriangles> aShared =
      MeshPrsBuilder::CreateShadedVolumeMesh(aFace, MeshPrsBuilder::PrsProperties(), aSharedInfo);
    ASSERT_FALSE(aShared.IsNull());
    EXPECT_EQ(aCase.NbNodes, aShared->VertexNumber());
    EXPECT_EQ(3 * aCase.NbTriangles, aShared->EdgeNumber());
    EXPECT_EQ(aCase.NbQuads, aSharedInfo.NbQuads);
    EXPECT_EQ(aCase.NbTriangles, aSharedInfo.NbTriangles + 2 * aSharedInfo.NbQuads);

    MeshPrsBuilder::PrsProperties aFlat;
    aFlat.IsFlatShading = true;
    MeshPrsBuilder::PrsTriInfo aSplitInfo;
    const quorvane::handle<Graphic3d_ArrayOfTriangles> aSplit = MeshPrsBuilder::CreateShadedVolumeMesh(aFace, aFlat, aSplitInfo);
    EXPECT_EQ(3 * aCase.NbTriangles, aSplitInfo.NbVertices);

    MeshPrsBuilder::PrsTriInfo aSurfaceInfo;
    EXPECT_TRUE(MeshPrsBuilder::CreateShadedMesh(aFace, aFlat, aSurfaceInfo).IsNull()) << "no surface elements";
  }
}

TEST(MeshPrsBuilder_Shaded, NothingToDraw)
{
  MeshPrsBuilder::PrsTriInfo anInfo;
  EXPECT_TRUE(MeshPrsBuilder::CreateShadedMesh(TopoDS_Shape(), MeshPrsBuilder::PrsProperties(), anInfo).IsNull());
  BRep_Builder aBuilder;
  TopoDS_Face aBareFace;
  aBuilder.MakeFace(aBareFace);
  EXPECT_TRUE(MeshPrsBuilder::CreateShadedMesh(makeCompound({aBareFace}), MeshPrsBuilder::PrsProperties(), anInfo).IsNull());
  const quorvane::handle<MeshData_Data> aNodesOnly = makeMesh({Vec3f(0, 0, 0), Vec3f(1, 0, 0)}, {});
  EXPECT_TRUE(MeshPrsBuilder::CreateShadedMesh(makeFace(aNodesOnly), MeshPrsBuilder::PrsProperties(), anInfo).IsNull());
  EXPECT_EQ(0, anInfo.NbVertices);
  EXPECT_EQ(0, anInfo.NbTriangles);
}

TEST(MeshPrsBuilder_Shaded, PlainTriangulationWithItsOwnBounds)
{
  const TopoDS_Face aFace = makePolyFace({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)},
                                         {Poly_Triangle(1, 2, 3), Poly_Triangle(1, 3, 4)});
  MeshPrsBuilder::PrsTriInfo anInfo;
  const quorvane::handle<Graphic3d_ArrayOfTriangles> anArray =
    MeshPrsBuilder::CreateShadedMesh(aFace, MeshPrsBuilder::PrsProperties(), anInfo);
  ASSERT_FALSE(anArray.IsNull());
  EXPECT_EQ(4, anArray->VertexNumber());
  EXPECT_EQ((std::vector<int>{1, 2, 3, 1, 3, 4}), edgesOf(anArray));
  EXPECT_EQ(Vec3f(0, 0, 1), anArray->VertexNormalValue(2));

  // a triangle naming a node outside the array is the kernel's range error
  const TopoDS_Face aBroken = makePolyFace({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)},
                                           {Poly_Triangle(1, 2, 3), Poly_Triangle(1, 3, 7)});
  EXPECT_THROW(MeshPrsBuilder::CreateShadedMesh(aBroken, MeshPrsBuilder::PrsProperties(), anInfo), Standard_OutOfRange);
}
