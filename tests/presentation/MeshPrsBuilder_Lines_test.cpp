#include "PresentationTestTools.h"

#include <MeshPrsBuilder.h>

#include <gp_Ax1.hxx>

#include <gtest/gtest.h>

#include <set>

using namespace PresentationTestTools;

namespace
{
  typedef std::set<std::pair<int, int>> SegmentSet;

  //! Distinct undirected segments of an indexed segment array.
  SegmentSet indexedSegments(const quorvane::handle<Graphic3d_ArrayOfSegments>& theArray, int& theNbPairs)
  {
    SegmentSet aSet;
    theNbPairs = theArray->EdgeNumber() / 2;
    for (int aPair = 0; aPair < theNbPairs; ++aPair)
    {
      const int aA = theArray->Edge(2 * aPair + 1), aB = theArray->Edge(2 * aPair + 2);
      aSet.insert(std::make_pair(std::min(aA, aB), std::max(aA, aB)));
    }
    return aSet;
  }

  quorvane::handle<MeshData_VolumeData> twoTetrahedra(const bool theWithSkin)
  {
    quorvane::handle<MeshData_VolumeData> aMesh = new MeshData_VolumeData();
    for (const Vec3f& aNode : {Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(0, 1, 0), Vec3f(0, 0, 1), Vec3f(1, 1, 1)})
      aMesh->myPositions.Append(aNode);
    MeshData_VolumeData::VolumeElementT<4> aTet1, aTet2;
    const int aNodes1[4] = {0, 1, 2, 3}, aNodes2[4] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i)
    {
      aTet1[i] = aNodes1[i];
      aTet2[i] = aNodes2[i];
    }
    aMesh->AddTetrahedron(aTet1);
    aMesh->AddTetrahedron(aTet2);
    if (theWithSkin)
      aMesh->AddSurfaceElement(Vec4i(0, 2, 1, -1));
    aMesh->UpdateBoundingBoxProxy();
    return aMesh;
  }
}

TEST(MeshPrsBuilder_Lines, EdgesAndBoundaries)
{
  struct Case
  {
    const char* Name;
    TopoDS_Shape Shape;
    int NbVertices;
    int NbReserved;     // edge indices reserved by the counting pass
    int NbSegments;     // distinct segments drawn
    int NbBoundary;     // boundary segments, 0 for a null array
  };
  const Case aCases[] = {
    {"one triangle", makeFace(makeMesh({Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(0, 1, 0)}, {Vec4i(0, 1, 2, -1)})), 3, 6, 3, 3},
    {"two triangles sharing an edge",
     makeFace(makeMesh({Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(1, 1, 0), Vec3f(0, 1, 0)}, {Vec4i(0, 1, 2, -1), Vec4i(0, 2, 3, -1)})),
     4, 12, 5, 4},
    {"closed tetrahedral surface",
     makeFace(makeMesh({Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(0, 1, 0), Vec3f(0, 0, 1)},
                       {Vec4i(0, 2, 1, -1), Vec4i(0, 1, 3, -1), Vec4i(1, 2, 3, -1), Vec4i(0, 3, 2, -1)})),
     4, 24, 6, 0},
    {"closed cube", makeFace(makeClosedCube()), 8, 72, 18, 0},
    {"quad", makeFace(makeMesh({Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(1, 1, 0), Vec3f(0, 1, 0)}, {Vec4i(0, 1, 2, 3)})), 4, 8, 4, 4},
    {"tetrahedra only: nodes once, shared edges once", MeshData_Data::MakeFace(twoTetrahedra(false)), 5, 48, 9, 0},
    {"tetrahedra with a skin triangle: nodes twice", MeshData_Data::MakeFace(twoTetrahedra(true)), 10, 54, 12, 3},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<Graphic3d_ArrayOfSegments> anEdges = MeshPrsBuilder::CreateMeshEdges(aCase.Shape);
    ASSERT_FALSE(anEdges.IsNull());
    EXPECT_EQ(aCase.NbVertices, anEdges->VertexNumber());
    EXPECT_EQ(aCase.NbReserved, anEdges->EdgeNumberAllocated());
    int aNbPairs = 0;
    const SegmentSet aSegments = indexedSegments(anEdges, aNbPairs);
    EXPECT_EQ(aCase.NbSegments, aNbPairs);
    EXPECT_EQ(size_t(aCase.NbSegments), aSegments.size()) << "each segment of a view is drawn once";
    EXPECT_TRUE(anEdges->IsValid());

    const quorvane::handle<Graphic3d_ArrayOfSegments> aBoundary = MeshPrsBuilder::CreateFaceBoundaries(aCase.Shape);
    if (aCase.NbBoundary == 0)
    {
      EXPECT_TRUE(aBoundary.IsNull());
      continue;
    }
    ASSERT_FALSE(aBoundary.IsNull());
    EXPECT_EQ(2 * aCase.NbBoundary, aBoundary->VertexNumber());
    EXPECT_EQ(0, aBoundary->EdgeNumber());
  }
}

TEST(MeshPrsBuilder_Lines, BoundaryFollowsThePlacementAndEdgesFollowWalkDirection)
{
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(10, 0, 0));
  const quorvane::handle<MeshData_Data> aMesh =
    makeMesh({Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(0, 1, 0)}, {Vec4i(0, 1, 2, -1)});
  const quorvane::handle<Graphic3d_ArrayOfSegments> aBoundary = MeshPrsBuilder::CreateFaceBoundaries(makeFace(aMesh, aMove));
  ASSERT_EQ(6, aBoundary->VertexNumber());
  // segments in the order first met, each from its first to its second node
  EXPECT_TRUE(aBoundary->Vertice(1).IsEqual(gp_Pnt(10, 0, 0), 1e-6));
  EXPECT_TRUE(aBoundary->Vertice(2).IsEqual(gp_Pnt(11, 0, 0), 1e-6));
  EXPECT_TRUE(aBoundary->Vertice(6).IsEqual(gp_Pnt(10, 0, 0), 1e-6));

  const quorvane::handle<Graphic3d_ArrayOfSegments> anEdges = MeshPrsBuilder::CreateMeshEdges(makeFace(aMesh, aMove));
  EXPECT_TRUE(anEdges->Vertice(2).IsEqual(gp_Pnt(11, 0, 0), 1e-6));
  EXPECT_EQ(1, anEdges->Edge(1));
  EXPECT_EQ(2, anEdges->Edge(2));

  EXPECT_TRUE(MeshPrsBuilder::CreateMeshEdges(TopoDS_Shape()).IsNull());
  EXPECT_TRUE(MeshPrsBuilder::CreateFaceBoundaries(TopoDS_Shape()).IsNull());
  EXPECT_TRUE(MeshPrsBuilder::CreateFreeNodes(TopoDS_Shape(), MeshPrsBuilder::PrsProperties()).IsNull());
  const TopoDS_Face aNodesOnly = makeFace(makeMesh({Vec3f(0, 0, 0)}, {}));
  EXPECT_TRUE(MeshPrsBuilder::CreateMeshEdges(aNodesOnly).IsNull()) << "no elements: not even the nodes";
}

TEST(MeshPrsBuilder_Lines, SegmentKeysIgnoreDirection)
{
  EXPECT_TRUE(MeshPrsBuilder::SegmentsHasher::IsEqual(NCollection_Vec2<int>(5, 7), NCollection_Vec2<int>(7, 5)));
  EXPECT_FALSE(MeshPrsBuilder::SegmentsHasher::IsEqual(NCollection_Vec2<int>(5, 7), NCollection_Vec2<int>(5, 6)));
  EXPECT_EQ(MeshPrsBuilder::SegmentsHasher::HashCode(NCollection_Vec2<int>(5, 7), 100),
            MeshPrsBuilder::SegmentsHasher::HashCode(NCollection_Vec2<int>(7, 5), 100));
  EXPECT_EQ(13, MeshPrsBuilder::SegmentsHasher::HashCode(NCollection_Vec2<int>(5, 7), 100));
  // the 32-bit sum may wrap; the hash stays within 1..upper
  const int aHash = MeshPrsBuilder::SegmentsHasher::HashCode(NCollection_Vec2<int>(0x7FFFFFFF, 0x7FFFFFFF), 7);
  EXPECT_GE(aHash, 1);
  EXPECT_LE(aHash, 7);
}

TEST(MeshPrsBuilder_Lines, FreeNodes)
{
  gp_Trsf aRotation;
  aRotation.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI / 2.0);

  // nodes 3 and 4 are free; node 4 has a zero normal
  const quorvane::handle<MeshData_Data> aPartly = makeMesh(
    {Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(0, 1, 0), Vec3f(5, 0, 0), Vec3f(6, 0, 0)}, {Vec4i(0, 1, 2, -1)});
  const NCollection_Vec4<unsigned char> aColors[5] = {{0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}, {255, 128, 0, 200}, {100, 10, 1, 7}};
  for (int aNode = 0; aNode < 5; ++aNode)
  {
    aPartly->myColors.Append(aColors[aNode]);
    aPartly->myNormals.Append(aNode == 4 ? Vec3f(0, 0, 0) : Vec3f(1, 0, 0));
  }
  aPartly->InitFreeNodes();

  MeshPrsBuilder::PrsProperties aProps;
  aProps.ToMapColors = true;
  const quorvane::handle<Graphic3d_ArrayOfPoints> aPoints = MeshPrsBuilder::CreateFreeNodes(makeFace(aPartly, aRotation), aProps);
  ASSERT_FALSE(aPoints.IsNull());
  ASSERT_EQ(2, aPoints->VertexNumber());
  EXPECT_TRUE(aPoints->Vertice(1).IsEqual(gp_Pnt(0, 5, 0), 1e-6));
  EXPECT_NEAR(1.0, aPoints->VertexNormalValue(1).y(), 1e-6) << "normal turned by the placement";
  EXPECT_EQ(Vec3f(0, 0, 0), aPoints->VertexNormalValue(2)) << "a zero normal stays zero";
  Graphic3d_Vec4ub aColor;
  aPoints->VertexColor(1, aColor);
  EXPECT_EQ(Graphic3d_Vec4ub(178, 89, 0, 200), aColor);
  aPoints->VertexColor(2, aColor);
  EXPECT_EQ(Graphic3d_Vec4ub(70, 7, 0, 7), aColor);

  // a point cloud goes through the shared-layout writers: every node in order
  const quorvane::handle<MeshData_Data> aCloud = makeMesh({Vec3f(1, 2, 3), Vec3f(4, 5, 6), Vec3f(7, 8, 9)}, {});
  aCloud->InitFreeNodes();
  const quorvane::handle<Graphic3d_ArrayOfPoints> aCloudPoints =
    MeshPrsBuilder::CreateFreeNodes(makeCompound({makeFace(aPartly), makeFace(aCloud)}), MeshPrsBuilder::PrsProperties());
  ASSERT_EQ(5, aCloudPoints->VertexNumber());
  EXPECT_TRUE(aCloudPoints->Vertice(5).IsEqual(gp_Pnt(7, 8, 9), 1e-6));
  EXPECT_FALSE(aCloudPoints->HasVertexColors()) << "colours only when asked for";

  // plain triangulations have no free nodes
  const TopoDS_Face aFace =
    makePolyFace({gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(3, 0, 0), gp_Pnt(4, 0, 0)}, {Poly_Triangle(1, 2, 3)});
  EXPECT_TRUE(MeshPrsBuilder::CreateFreeNodes(aFace, MeshPrsBuilder::PrsProperties()).IsNull());
}

TEST(MeshPrsBuilder_Lines, BadNodeIndicesAreRangeErrors)
{
  struct Case
  {
    const char* Name;
    Vec4i Element;
  };
  const Case aCases[] = {
    {"past the last node", Vec4i(0, 1, 7, -1)},
    {"negative node of a quad", Vec4i(0, 1, 2, -3)},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    // stored normals: the shaded builder writes indices without reading the nodes
    const quorvane::handle<MeshData_Data> aMesh =
      makeMesh({Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(1, 1, 0), Vec3f(0, 1, 0)}, {aCase.Element});
    for (int aNode = 0; aNode < 4; ++aNode)
      aMesh->myNormals.Append(Vec3f(0, 0, 1));
    const TopoDS_Compound aShape = makeCompound({makeFace(aMesh), makeFace(makeClosedCube())});
    MeshPrsBuilder::PrsTriInfo anInfo;
    EXPECT_THROW(MeshPrsBuilder::CreateShadedMesh(aShape, MeshPrsBuilder::PrsProperties(), anInfo), Standard_OutOfRange);
    EXPECT_THROW(MeshPrsBuilder::CreateMeshEdges(aShape), Standard_OutOfRange);
    EXPECT_THROW(MeshPrsBuilder::CreateFaceBoundaries(aShape), Standard_OutOfRange);
  }
}
