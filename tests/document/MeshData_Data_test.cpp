#include "DocumentTestTools.h"

#include <MeshData_VolumeData.h>
#include <MeshData_Vec3Property.h>

#include <BRepBndLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

using namespace DocumentTest;

namespace
{
  struct StrategyCase
  {
    const char* Name;
    MeshData_Data::AllocStrategy Strategy;
    bool WithProperties;
    int NodeIncrement;      // positions, normals, elements
    int AttributeIncrement; // UVs, colours
    int QuantityIncrement;
  };

  const StrategyCase THE_STRATEGY_CASES[] = {
    { "dynamic", MeshData_Data::AllocStrategy_Dynamic, false, 256, 256, 0 },
    { "exact", MeshData_Data::AllocStrategy_Exact, false, 0, 0, 0 },
    { "exact attributes", MeshData_Data::AllocStrategy_ExactAttributes, true, 256, 0, 4 },
    { "unknown value", static_cast<MeshData_Data::AllocStrategy>(7), true, 0, 0, 4 },
  };
}

TEST(MeshData_Data, ConstructionFollowsStrategyAndLeavesEmptyProxy)
{
  for (const StrategyCase& aCase : THE_STRATEGY_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    MeshData_Data aMesh(aCase.Strategy, aCase.WithProperties);
    EXPECT_EQ(aCase.NodeIncrement, aMesh.myPositions.Increment());
    EXPECT_EQ(aCase.NodeIncrement, aMesh.myNormals.Increment());
    EXPECT_EQ(aCase.NodeIncrement, aMesh.myElements.Increment());
    EXPECT_EQ(aCase.AttributeIncrement, aMesh.myUVs.Increment());
    EXPECT_EQ(aCase.AttributeIncrement, aMesh.myColors.Increment());
    EXPECT_EQ(aCase.QuantityIncrement, aMesh.myNodalQuantities.Increment());
    EXPECT_EQ(aCase.QuantityIncrement, aMesh.myElementalQuantities.Increment());
    EXPECT_EQ(aCase.WithProperties, aMesh.myId != 0);
    EXPECT_EQ(0, aMesh.NbNodes());
    EXPECT_EQ(0, aMesh.NbTriangles());
    EXPECT_EQ(1, aMesh.Nodes().Lower());
    EXPECT_FALSE(aMesh.HasUVNodes());
    EXPECT_FALSE(aMesh.HasNormals());
    EXPECT_TRUE(aMesh.myToInitFreeNodes);
    EXPECT_TRUE(aMesh.myName.IsEmpty());
  }
}

TEST(MeshData_Data, ExactStrategyAcceptsItemsOnlyAfterIncrementIsSet)
{
  MeshData_Data aMesh(MeshData_Data::AllocStrategy_Exact, false);
  EXPECT_THROW(aMesh.myPositions.Append(NCollection_Vec3<float>(1.0f)), Standard_ProgramError);
  EXPECT_THROW(aMesh.myNodalQuantities.Append(nullptr), Standard_ProgramError);
  aMesh.myPositions.SetIncrement(3);
  for (int i = 0; i < 3; ++i)
    aMesh.myPositions.Append(NCollection_Vec3<float>(float(i)));
  EXPECT_EQ(3, aMesh.myPositions.Length());
  EXPECT_THROW(aMesh.myPositions.Value(3), Standard_OutOfRange);
}

TEST(MeshData_Data, IdsCountContainersWithQuantitiesOnly)
{
  MeshData_Data aFirst(MeshData_Data::AllocStrategy_Dynamic, true);
  MeshData_Data aPlain(MeshData_Data::AllocStrategy_Dynamic, false);
  MeshData_VolumeData aVolume;
  MeshData_Data aThird(MeshData_Data::AllocStrategy_Exact, true);
  EXPECT_GE(aFirst.myId, 1);
  EXPECT_EQ(0, aPlain.myId);
  EXPECT_EQ(aFirst.myId + 1, aVolume.myId);
  EXPECT_EQ(aFirst.myId + 2, aThird.myId);
}

// A child process that re-runs only this test starts with fresh counters.
TEST(MeshData_DataDeathTest, FirstIdsOfProcessAreOne)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
    {
      MeshData_Data aPlain;
      MeshData_Data aMesh(MeshData_Data::AllocStrategy_Dynamic, true);
      MeshData_VolumeData aVolume;
      MeshData_ScalarProperty aProp("p", MeshData_Property::MappingType_Nodal, 4);
      const bool isOk = aPlain.myId == 0 && aMesh.myId == 1 && aVolume.myId == 2 && aProp.myId == "prop_1";
      std::exit(isOk ? 0 : 1);
    },
    ::testing::ExitedWithCode(0), "");
}

TEST(MeshData_Data, MakeFaceBuildsBoxProxy)
{
  quorvane::handle<MeshData_Data> aMesh =
    MakeMesh({ { 0.0f, 2.0f, 0.0f }, { 1.0f, 0.0f, 3.0f }, { 0.5f, 1.0f, 1.0f } }, { Tri(0, 1, 2) });
  const TopoDS_Face aFace = MeshData_Data::MakeFace(aMesh);

  TopLoc_Location aLoc;
  const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(aFace, aLoc);
  ASSERT_EQ(aMesh.get(), aTris.get());
  ASSERT_EQ(8, aTris->NbNodes());
  ASSERT_EQ(1, aTris->NbTriangles());
  Standard_Integer n1 = 0, n2 = 0, n3 = 0;
  aTris->Triangle(1).Get(n1, n2, n3);
  EXPECT_EQ(1, n1);
  EXPECT_EQ(2, n2);
  EXPECT_EQ(1, n3);

  const gp_Pnt anExpected[8] = { { 0, 0, 0 }, { 1, 2, 3 }, { 0, 0, 3 }, { 0, 2, 3 },
                                 { 1, 2, 0 }, { 1, 0, 0 }, { 0, 2, 0 }, { 1, 0, 3 } };
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(0.0, aTris->Node(i + 1).Distance(anExpected[i])) << "node " << (i + 1);

  Bnd_Box aBox;
  MeshData_Data::AddBoundingBox(aBox, aFace);
  const double aTol = BRep_Tool::Tolerance(aFace);
  EXPECT_NEAR(-aTol, aBox.CornerMin().X(), 1e-12);
  EXPECT_NEAR(2.0 + aTol, aBox.CornerMax().Y(), 1e-12);
  EXPECT_NEAR(3.0 + aTol, aBox.CornerMax().Z(), 1e-12);
}

TEST(MeshData_Data, UpdateFaceRefreshesProxyAndToleratesNull)
{
  const TopoDS_Face aFace = MeshData_Data::MakeFace(MakeMesh({ { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 } }, { Tri(0, 1, 2) }));
  quorvane::handle<MeshData_Data> aBigger = MakeMesh({ { -5, 0, 0 }, { 5, 0, 0 }, { 0, 7, 0 } }, { Tri(0, 1, 2) });
  MeshData_Data::UpdateFace(aFace, aBigger);

  TopLoc_Location aLoc;
  const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(aFace, aLoc);
  ASSERT_EQ(aBigger.get(), aTris.get());
  EXPECT_TRUE(SameXYZ(gp_Pnt(-5, 0, 0).XYZ(), aTris->Node(1).XYZ()));
  EXPECT_TRUE(SameXYZ(gp_Pnt(5, 7, 0).XYZ(), aTris->Node(2).XYZ()));

  MeshData_Data::UpdateFace(aFace, quorvane::handle<MeshData_Data>());
  EXPECT_TRUE(BRep_Tool::Triangulation(aFace, aLoc).IsNull());
}

TEST(MeshData_Data, VoidBoxEmptiesProxy)
{
  quorvane::handle<MeshData_Data> aMesh = MakeMesh({ { 1, 1, 1 } }, {});
  aMesh->UpdateBoundingBoxProxy();
  ASSERT_EQ(8, aMesh->NbNodes());
  aMesh->SetPolyTriAsBoundingBox(Bnd_Box());
  EXPECT_EQ(0, aMesh->NbNodes());
  EXPECT_EQ(0, aMesh->NbTriangles());
  EXPECT_EQ(1, aMesh->Nodes().Lower());
  EXPECT_EQ(0, aMesh->Nodes().Upper());
}

TEST(MeshData_Data, AddBoundingBoxAppliesTransformation)
{
  quorvane::handle<MeshData_Data> aMesh = MakeMesh({ { 1, 0, 0 }, { 2, 0, 0 } }, {});
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(0, 10, 0));
  Bnd_Box aBox;
  aMesh->AddBoundingBox(aBox, aMove);
  EXPECT_TRUE(SameXYZ(gp_XYZ(1, 10, 0), aBox.CornerMin().XYZ()));
  EXPECT_TRUE(SameXYZ(gp_XYZ(2, 10, 0), aBox.CornerMax().XYZ()));
}

TEST(MeshData_Data, FreeNodesAreComputedOnce)
{
  struct Case
  {
    const char* Name;
    std::initializer_list<NCollection_Vec4<int>> Elements;
    int NbNodes;
    std::initializer_list<int> Free;
  };
  const Case aCases[] = {
    { "two triangles and one loose node", { Tri(0, 1, 2), Tri(0, 2, 3) }, 5, { 4 } },
    { "quadrangle uses its fourth node", { Quad(0, 1, 2, 3) }, 5, { 4 } },
    { "no element", {}, 3, { 0, 1, 2 } },
    { "node in the middle unused", { Tri(0, 1, 3), Tri(3, 4, 0) }, 5, { 2 } },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<MeshData_Data> aMesh = MakeMesh({}, aCase.Elements);
    for (int i = 0; i < aCase.NbNodes; ++i)
      aMesh->myPositions.Append(NCollection_Vec3<float>(float(i), 0.0f, 0.0f));
    aMesh->InitFreeNodes();
    EXPECT_FALSE(aMesh->myToInitFreeNodes);
    EXPECT_EQ(int(aCase.Free.size()), aMesh->myFreeNodes.Extent());
    for (int aNode : aCase.Free)
      EXPECT_TRUE(aMesh->myFreeNodes.Contains(aNode)) << aNode;

    aMesh->myPositions.Append(NCollection_Vec3<float>(9.0f));
    aMesh->InitFreeNodes();
    EXPECT_EQ(int(aCase.Free.size()), aMesh->myFreeNodes.Extent());
  }
}

TEST(MeshData_Data, CountsTrianglesAndQuadrangles)
{
  quorvane::handle<MeshData_Data> aMesh = MakeMesh({}, { Tri(0, 1, 2), Quad(0, 1, 2, 3), Quad(0, 1, 2, 0), Tri(2, 1, 0) });
  Standard_Integer aNbTris = -1, aNbQuads = -1;
  aMesh->NbElements(aNbTris, aNbQuads);
  EXPECT_EQ(2, aNbTris);
  EXPECT_EQ(2, aNbQuads);
}

TEST(MeshData_Data, ClearKeepsIdentityNameAndProxy)
{
  quorvane::handle<MeshData_Data> aMesh =
    MakeMesh({ { 0, 0, 0 }, { 1, 1, 1 }, { 2, 0, 0 } }, { Tri(0, 1, 2) }, true);
  aMesh->myName = "part";
  aMesh->myNormals.Append(NCollection_Vec3<float>(0, 0, 1));
  aMesh->myNodalQuantities.Append(new MeshData_ScalarProperty("t", MeshData_Property::MappingType_Nodal, 4));
  aMesh->UpdateBoundingBoxProxy();
  aMesh->InitFreeNodes();
  const int anId = aMesh->myId;

  aMesh->Clear();
  EXPECT_TRUE(aMesh->myPositions.IsEmpty());
  EXPECT_TRUE(aMesh->myNormals.IsEmpty());
  EXPECT_TRUE(aMesh->myElements.IsEmpty());
  EXPECT_TRUE(aMesh->myNodalQuantities.IsEmpty());
  EXPECT_EQ(anId, aMesh->myId);
  EXPECT_EQ(TCollection_AsciiString("part"), aMesh->myName);
  EXPECT_EQ(8, aMesh->NbNodes());
  EXPECT_FALSE(aMesh->myToInitFreeNodes);
}

TEST(MeshData_Data, PerNodeAttributesNeedMatchingLength)
{
  quorvane::handle<MeshData_Data> aMesh = MakeMesh({ { 0, 0, 0 }, { 1, 0, 0 } }, {});
  EXPECT_FALSE(aMesh->IsPerNode(aMesh->myNormals));
  aMesh->myNormals.Append(NCollection_Vec3<float>(0, 0, 1));
  EXPECT_FALSE(aMesh->IsPerNode(aMesh->myNormals));
  aMesh->myNormals.Append(NCollection_Vec3<float>(0, 0, 1));
  EXPECT_TRUE(aMesh->IsPerNode(aMesh->myNormals));
}

TEST(MeshData_Data, OrientedBoxOfContainerNodesWithLocations)
{
  BRep_Builder aBuilder;
  TopoDS_Compound aComp;
  aBuilder.MakeCompound(aComp);
  const TopoDS_Face aFace =
    MeshData_Data::MakeFace(MakeMesh({ { 0, 0, 0 }, { 4, 0, 0 }, { 4, 2, 0 }, { 0, 2, 0 } }, { Quad(0, 1, 2, 3) }));
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(0, 0, 10));
  aBuilder.Add(aComp, aFace);
  aBuilder.Add(aComp, aFace.Moved(TopLoc_Location(aMove)));

  const Bnd_OBB anOBB = MeshData_Data::OrientedBoundingBox(aComp, Standard_True, Standard_False, Standard_True);
  EXPECT_NEAR(2.0, anOBB.Center().X(), 1e-9);
  EXPECT_NEAR(1.0, anOBB.Center().Y(), 1e-9);
  EXPECT_NEAR(5.0, anOBB.Center().Z(), 1e-9);
  const double aHalf[3] = { anOBB.XHSize(), anOBB.YHSize(), anOBB.ZHSize() };
  double aSorted[3] = { aHalf[0], aHalf[1], aHalf[2] };
  std::sort(aSorted, aSorted + 3);
  EXPECT_NEAR(1.0, aSorted[0], 1e-9);
  EXPECT_NEAR(2.0, aSorted[1], 1e-9);
  EXPECT_NEAR(5.0, aSorted[2], 1e-9);
}

TEST(MeshData_Data, OrientedBoxFallsBackToKernelBelowTwoNodes)
{
  quorvane::handle<Poly_Triangulation> aKernelTris = new Poly_Triangulation(3, 1, Standard_False);
  aKernelTris->SetNode(1, gp_Pnt(0, 0, 0));
  aKernelTris->SetNode(2, gp_Pnt(3, 0, 0));
  aKernelTris->SetNode(3, gp_Pnt(0, 1, 0));
  aKernelTris->SetTriangle(1, Poly_Triangle(1, 2, 3));
  TopoDS_Face aFace;
  BRep_Builder().MakeFace(aFace, aKernelTris);

  struct Flags
  {
    bool Triangulation, Optimal, Tolerance;
  };
  for (const Flags& aFlags : { Flags { true, false, true }, Flags { true, true, false }, Flags { false, false, false } })
  {
    Bnd_OBB anExpected;
    BRepBndLib::AddOBB(aFace, anExpected, aFlags.Triangulation, aFlags.Optimal, aFlags.Tolerance);
    const Bnd_OBB aGot = MeshData_Data::OrientedBoundingBox(aFace, aFlags.Triangulation, aFlags.Optimal, aFlags.Tolerance);
    EXPECT_EQ(anExpected.IsVoid(), aGot.IsVoid());
    EXPECT_TRUE(SameXYZ(anExpected.Center(), aGot.Center()));
    EXPECT_EQ(anExpected.XHSize(), aGot.XHSize());
    EXPECT_EQ(anExpected.YHSize(), aGot.YHSize());
    EXPECT_EQ(anExpected.ZHSize(), aGot.ZHSize());
  }
}
