#include "DocumentTestTools.h"

#include <MeshData_VolumeData.h>

#include <gtest/gtest.h>

#include <vector>

using namespace DocumentTest;

namespace
{
  MeshData_VolumeData::VolumeElementT<4> tet(const int a, const int b, const int c, const int d)
  {
    MeshData_VolumeData::VolumeElementT<4> anElem;
    anElem[0] = a;
    anElem[1] = b;
    anElem[2] = c;
    anElem[3] = d;
    return anElem;
  }

  template <int N>
  MeshData_VolumeData::VolumeElementT<N> firstNodes(const int theFirst)
  {
    MeshData_VolumeData::VolumeElementT<N> anElem;
    for (int i = 0; i < N; ++i)
      anElem[i] = theFirst + i;
    return anElem;
  }

  std::vector<NCollection_Vec4<int>> surfaceOf(const MeshData_VolumeData& theMesh)
  {
    NCollection_Vector<NCollection_Vec4<int>> aTris;
    theMesh.ReconstructSurface(aTris);
    return std::vector<NCollection_Vec4<int>>(aTris.begin(), aTris.end());
  }
}

TEST(MeshData_VolumeData, SurfaceOfTetrahedra)
{
  struct Case
  {
    const char* Name;
    std::vector<MeshData_VolumeData::VolumeElementT<4>> Tets;
    std::vector<NCollection_Vec4<int>> Expected;
  };
  const Case aCases[] = {
    { "one tetrahedron", { tet(0, 1, 2, 3) }, { Tri(2, 1, 0), Tri(3, 1, 0), Tri(3, 2, 1), Tri(3, 2, 0) } },
    { "two tetrahedra sharing face 1-2-3",
      { tet(0, 1, 2, 3), tet(4, 3, 2, 1) },
      { Tri(2, 1, 0), Tri(3, 1, 0), Tri(3, 2, 0), Tri(4, 3, 2), Tri(4, 3, 1), Tri(4, 2, 1) } },
    { "node order inside a tetrahedron does not matter for the key",
      { tet(3, 0, 2, 1) }, { Tri(3, 2, 0), Tri(3, 1, 0), Tri(2, 1, 0), Tri(3, 2, 1) } },
    { "a tetrahedron repeated twice has no boundary", { tet(0, 1, 2, 3), tet(1, 0, 3, 2) }, {} },
    { "large indices hash without overflow", { tet(0x7FFFFFFF, 5, 0x40000000, 7) },
      { Tri(0x7FFFFFFF, 0x40000000, 5), Tri(0x7FFFFFFF, 7, 5), Tri(0x40000000, 7, 5), Tri(0x7FFFFFFF, 0x40000000, 7) } },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    MeshData_VolumeData aMesh;
    for (const auto& aTet : aCase.Tets)
      aMesh.AddTetrahedron(aTet);
    const std::vector<NCollection_Vec4<int>> aGot = surfaceOf(aMesh);
    ASSERT_EQ(aCase.Expected.size(), aGot.size());
    for (size_t i = 0; i < aGot.size(); ++i)
      EXPECT_EQ(aCase.Expected[i], aGot[i]) << "triangle " << i;
  }
}

TEST(MeshData_VolumeData, SurfaceIgnoresOtherKindsAndAppends)
{
  MeshData_VolumeData aMesh;
  aMesh.AddHexahedron(firstNodes<8>(0));
  aMesh.AddPrism(firstNodes<6>(0));
  aMesh.AddSurfaceElement(Tri(0, 1, 2));
  EXPECT_TRUE(surfaceOf(aMesh).empty());

  aMesh.AddTetrahedron(tet(0, 1, 2, 3));
  NCollection_Vector<NCollection_Vec4<int>> aTris;
  aTris.Append(Quad(9, 9, 9, 9));
  aMesh.ReconstructSurface(aTris);
  EXPECT_EQ(5, aTris.Length());
  EXPECT_EQ(Quad(9, 9, 9, 9), aTris.First());
}

TEST(MeshData_VolumeData, ReadingOrderFollowsKinds)
{
  MeshData_VolumeData aMesh;
  aMesh.AddTetrahedron(tet(0, 1, 2, 3));
  aMesh.AddSurfaceElement(Tri(0, 1, 2));
  aMesh.AddPyramid(firstNodes<5>(0));
  aMesh.AddTetrahedron(tet(1, 2, 3, 4));
  aMesh.AddHexahedron(firstNodes<8>(0));
  aMesh.AddPrism(firstNodes<6>(0));

  const std::pair<int, int> anExpected[] = { { 1, 0 }, { 0, 0 }, { 2, 0 }, { 1, 1 }, { 4, 0 }, { 3, 0 } };
  ASSERT_EQ(6, aMesh.myIndexedElements.Length());
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_EQ(anExpected[i].first, aMesh.myIndexedElements[i].Kind) << i;
    EXPECT_EQ(anExpected[i].second, aMesh.myIndexedElements[i].Index) << i;
  }
}

TEST(MeshData_VolumeData, FreeNodesCountVolumeElements)
{
  struct Case
  {
    const char* Name;
    void (*Fill)(MeshData_VolumeData&);
    std::vector<int> Free; // of 10 nodes
  };
  const Case aCases[] = {
    { "prism uses nodes 2..7", [](MeshData_VolumeData& theMesh) { theMesh.AddPrism(firstNodes<6>(2)); }, { 0, 1, 8, 9 } },
    { "pyramid and triangle",
      [](MeshData_VolumeData& theMesh)
      {
        theMesh.AddPyramid(firstNodes<5>(5));
        theMesh.AddSurfaceElement(Tri(0, 1, 2));
      },
      { 3, 4 } },
    { "hexahedron uses 1..8", [](MeshData_VolumeData& theMesh) { theMesh.AddHexahedron(firstNodes<8>(1)); }, { 0, 9 } },
    { "tetrahedron uses its four", [](MeshData_VolumeData& theMesh) { theMesh.AddTetrahedron(tet(9, 0, 4, 5)); },
      { 1, 2, 3, 6, 7, 8 } },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    MeshData_VolumeData aMesh;
    for (int i = 0; i < 10; ++i)
      aMesh.myPositions.Append(NCollection_Vec3<float>(float(i)));
    aCase.Fill(aMesh);
    aMesh.InitFreeNodes();
    EXPECT_EQ(int(aCase.Free.size()), aMesh.myFreeNodes.Extent());
    for (int aNode : aCase.Free)
      EXPECT_TRUE(aMesh.myFreeNodes.Contains(aNode)) << aNode;
  }
}

TEST(MeshData_VolumeData, ClearEmptiesEveryVector)
{
  MeshData_VolumeData aMesh;
  aMesh.myPositions.Append(NCollection_Vec3<float>(0.0f));
  aMesh.AddSurfaceElement(Tri(0, 0, 0));
  aMesh.AddTetrahedron(tet(0, 0, 0, 0));
  aMesh.AddPyramid(firstNodes<5>(0));
  aMesh.AddPrism(firstNodes<6>(0));
  aMesh.AddHexahedron(firstNodes<8>(0));
  aMesh.myElementalQuantities.Append(new MeshData_ScalarProperty("q", MeshData_Property::MappingType_Elemental, 256));
  const int anId = aMesh.myId;

  aMesh.Clear();
  EXPECT_TRUE(aMesh.myPositions.IsEmpty());
  EXPECT_TRUE(aMesh.myElements.IsEmpty());
  EXPECT_TRUE(aMesh.myIndexedElements.IsEmpty());
  EXPECT_TRUE(aMesh.myTetrahedra.IsEmpty());
  EXPECT_TRUE(aMesh.myPyramids.IsEmpty());
  EXPECT_TRUE(aMesh.myPrisms.IsEmpty());
  EXPECT_TRUE(aMesh.myHexahedra.IsEmpty());
  EXPECT_TRUE(aMesh.myElementalQuantities.IsEmpty());
  EXPECT_EQ(anId, aMesh.myId);
  EXPECT_GT(anId, 0);
  EXPECT_TRUE(aMesh.IsKind(QRV_TYPE(MeshData_Data)));
  EXPECT_THROW(aMesh.myTetrahedra.Value(0), Standard_OutOfRange);
}
