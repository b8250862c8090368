#include <VelkDynamicsCollisionBRepShape.h>
#include <VelkDynamicsCollisionBoxShape.h>
#include <VelkDynamicsCollisionCompoundShape.h>
#include <VelkDynamicsMeshAdaptors.h>

#include "VelkDynamicsTestShapes.h"
#include "../ImportExport/ImportExportTestTools.h"

#include <BRep_Builder.hxx>
#include <Standard_ProgramError.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <btBulletCollisionCommon.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace VelkDynamicsTestShapes;

namespace
{
  const int THE_HULL = 30;       // convex hull of all faces
  const int THE_PER_FACE = 24;   // a compressed, prebuilt triangle mesh per face

  quorvane::handle<MeshData_Data> makeMesh(const std::vector<NCollection_Vec3<float>>& theNodes,
                                            const std::vector<NCollection_Vec4<int>>& theElements)
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data();
    for (const NCollection_Vec3<float>& aNode : theNodes)
      aMesh->myPositions.Append(aNode);
    for (const NCollection_Vec4<int>& anElem : theElements)
      aMesh->myElements.Append(anElem);
    return aMesh;
  }

  //! A face carrying a plain kernel triangulation.
  TopoDS_Face makePolyFace(const quorvane::handle<Poly_Triangulation>& theTris)
  {
    TopoDS_Face aFace;
    BRep_Builder().MakeFace(aFace, theTris);
    return aFace;
  }

  quorvane::handle<Poly_Triangulation> makeUnitTriangle()
  {
    quorvane::handle<Poly_Triangulation> aTris = new Poly_Triangulation(3, 1, false);
    aTris->SetNode(1, gp_Pnt(0, 0, 0));
    aTris->SetNode(2, gp_Pnt(1, 0, 0));
    aTris->SetNode(3, gp_Pnt(0, 1, 0));
    aTris->SetTriangle(1, Poly_Triangle(1, 2, 3));
    return aTris;
  }

  //! What the library reads of a mesh interface: the triangles as node triples.
  std::vector<std::array<int, 3>> readTriangles(const btStridingMeshInterface& theMesh)
  {
    const unsigned char *aVerts = nullptr, *anIndices = nullptr;
    int aNbVerts = 0, aStride = 0, anIndexStride = 0, aNbFaces = 0;
    PHY_ScalarType aType, anIndexType;
    theMesh.getLockedReadOnlyVertexIndexBase(&aVerts, aNbVerts, aType, aStride, &anIndices, anIndexStride, aNbFaces, anIndexType);
    std::vector<std::array<int, 3>> aTris;
    for (int aFace = 0; aFace < aNbFaces; ++aFace)
    {
      const unsigned char* aTri = anIndices + anIndexStride * aFace;
      std::array<int, 3> aNodes;
      for (int aCorner = 0; aCorner < 3; ++aCorner)
        aNodes[aCorner] = anIndexType == PHY_SHORT ? int(reinterpret_cast<const unsigned short*>(aTri)[aCorner])
                                                  : reinterpret_cast<const int*>(aTri)[aCorner];
      aTris.push_back(aNodes);
    }
    return aTris;
  }

  //! The mesh interface of child theIndex of a per-face compound.
  const btStridingMeshInterface* childMesh(const VelkDynamicsCollisionShape& theShape, const int theIndex)
  {
    const btCompoundShape* aCompound = static_cast<const btCompoundShape*>(theShape.CollisionShape());
    const btCollisionShape* aChild = aCompound->getChildShape(theIndex);
    if (aChild->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE)
      return static_cast<const btBvhTriangleMeshShape*>(aChild)->getMeshInterface();
    return static_cast<const btConvexTriangleMeshShape*>(aChild)->getMeshInterface();
  }
} // namespace

TEST(VelkDynamicsCollisionShape, BoxShapes)
{
  const VelkDynamicsCollisionBoxShape aVoid(Bnd_Box{});
  EXPECT_TRUE(aVoid.IsNull());
  EXPECT_EQ(aVoid.Location().Form(), gp_Identity);
  EXPECT_TRUE(VelkDynamicsCollisionBoxShape(Bnd_OBB()).IsNull());

  struct Case
  {
    gp_Pnt Min, Max;
    gp_XYZ Half, Centre;
  };
  const Case THE_CASES[] = {
    {gp_Pnt(0, 0, 0), gp_Pnt(2, 4, 6), gp_XYZ(1, 2, 3), gp_XYZ(1, 2, 3)},
    {gp_Pnt(1, 2, 3), gp_Pnt(3, 6, 4), gp_XYZ(1, 2, 0.5), gp_XYZ(2, 4, 3.5)},
  };
  for (const Case& aCase : THE_CASES)
  {
    const VelkDynamicsCollisionBoxShape anAabb(makeBox(aCase.Min, aCase.Max));
    ASSERT_FALSE(anAabb.IsNull());
    const btVector3 aHalf = static_cast<const btBoxShape*>(anAabb.CollisionShape())->getHalfExtentsWithMargin();
    EXPECT_TRUE(gp_XYZ(aHalf.x(), aHalf.y(), aHalf.z()).IsEqual(aCase.Half, 1e-6));
    EXPECT_TRUE(anAabb.Location().TranslationPart().IsEqual(aCase.Centre, 1e-12));
    // the presentations' name for the same placement
    EXPECT_TRUE(anAabb.LocalTransformation().TranslationPart().IsEqual(aCase.Centre, 1e-12));
  }

  // an oriented box turned by 90 degrees about Z: its X axis lies along global Y
  const Bnd_OBB anObb(gp_Pnt(5, 0, 0), gp_Dir(0, 1, 0), gp_Dir(-1, 0, 0), gp_Dir(0, 0, 1), 2.0, 1.0, 0.5);
  const VelkDynamicsCollisionBoxShape anOriented(anObb);
  ASSERT_FALSE(anOriented.IsNull());
  const gp_Trsf aPlacement = anOriented.Location();
  EXPECT_TRUE(aPlacement.TranslationPart().IsEqual(gp_XYZ(5, 0, 0), 1e-12));
  gp_XYZ aLocalX(1, 0, 0);
  aPlacement.Transforms(aLocalX);
  EXPECT_TRUE(aLocalX.IsEqual(gp_XYZ(5, 1, 0), 1e-9));
}

TEST(VelkDynamicsCollisionShape, BRepShapesByFlags)
{
  struct Case
  {
    const char* Name;
    int Flags;
    int ShapeType;
    int ChildType; // of a per-face compound's child, else -1
  };
  const Case THE_CASES[] = {
    {"convex hull of all faces", THE_HULL, CONVEX_HULL_SHAPE_PROXYTYPE, -1},
    {"triangle mesh per face", THE_PER_FACE, COMPOUND_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE},
    {"convex triangle mesh per face", 26, COMPOUND_SHAPE_PROXYTYPE, CONVEX_TRIANGLEMESH_SHAPE_PROXYTYPE},
    {"one merged triangle mesh", 28, TRIANGLE_MESH_SHAPE_PROXYTYPE, -1},
    {"value 1 has no effect", 25, COMPOUND_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE},
    {"no flags: uncompressed mesh per face", 0, COMPOUND_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE},
  };
  const TopoDS_Shape aTetra = makeTetra();
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    VelkDynamicsCollisionBRepShape aShape;
    ASSERT_TRUE(aShape.Init(aTetra, aCase.Flags));
    ASSERT_FALSE(aShape.IsNull());
    EXPECT_EQ(aShape.NbTriangles(), 4);
    EXPECT_EQ(aShape.CollisionShape()->getShapeType(), aCase.ShapeType);
    if (aCase.ChildType >= 0)
    {
      const btCompoundShape* aCompound = static_cast<const btCompoundShape*>(aShape.CollisionShape());
      ASSERT_EQ(aCompound->getNumChildShapes(), 1);
      EXPECT_EQ(aCompound->getChildShape(0)->getShapeType(), aCase.ChildType);
    }
    btVector3 aMin, aMax;
    aShape.CollisionShape()->getAabb(btTransform::getIdentity(), aMin, aMax);
    // the tetrahedron spans the unit corner (plus the collision margins)
    EXPECT_NEAR(aMin.x(), 0.0, 0.15);
    EXPECT_NEAR(aMax.z(), 1.0, 0.15);
  }
}

TEST(VelkDynamicsCollisionShape, NothingToBuildGivesFalseAndAnEmptyShape)
{
  TopoDS_Compound anEmpty;
  BRep_Builder().MakeCompound(anEmpty);
  TopoDS_Face aBareFace;
  BRep_Builder().MakeFace(aBareFace);
  const std::pair<const char*, TopoDS_Shape> THE_SHAPES[] = {
    {"null shape", TopoDS_Shape()},
    {"no faces", anEmpty},
    {"face without triangulation", aBareFace},
    {"mesh without nodes or elements", MeshData_Data::MakeFace(new MeshData_Data())},
  };
  for (const auto& aShape : THE_SHAPES)
  {
    for (const int aFlags : {THE_HULL, THE_PER_FACE, 28, 26})
    {
      SCOPED_TRACE(std::string(aShape.first) + " flags " + std::to_string(aFlags));
      VelkDynamicsCollisionBRepShape aCollShape;
      // a rebuild that fails leaves nothing stale behind
      ASSERT_TRUE(aCollShape.Init(makeTetra(), aFlags));
      EXPECT_FALSE(aCollShape.Init(aShape.second, aFlags));
      EXPECT_TRUE(aCollShape.IsNull());
      EXPECT_EQ(aCollShape.NbTriangles(), 0);
    }
  }

  // a single triangle is enough, for a hull too
  for (const int aFlags : {THE_HULL, THE_PER_FACE})
  {
    VelkDynamicsCollisionBRepShape aShape;
    EXPECT_TRUE(aShape.Init(makePolyFace(makeUnitTriangle()), aFlags)) << aFlags;
    EXPECT_FALSE(aShape.IsNull()) << aFlags;
  }
}

TEST(VelkDynamicsCollisionShape, FacesArePlacedByTheirLocations)
{
  gp_Trsf aMove, aTurn;
  aMove.SetTranslation(gp_Vec(10, 0, 0));
  aTurn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI / 2);
  TopoDS_Compound aPair;
  BRep_Builder().MakeCompound(aPair);
  TopoDS_Shape aFirst = makeTetra(), aSecond = makeTetra();
  aFirst.Location(TopLoc_Location(aMove));
  aSecond.Location(TopLoc_Location(aTurn));
  BRep_Builder().Add(aPair, aFirst);
  BRep_Builder().Add(aPair, aSecond);

  // per face: the nodes stay in face coordinates, each child carries its face's location
  VelkDynamicsCollisionBRepShape aPerFace;
  ASSERT_TRUE(aPerFace.Init(aPair, THE_PER_FACE));
  const btCompoundShape* aCompound = static_cast<const btCompoundShape*>(aPerFace.CollisionShape());
  ASSERT_EQ(aCompound->getNumChildShapes(), 2);
  EXPECT_NEAR(aCompound->getChildTransform(0).getOrigin().x(), 10.0, 1e-6);
  const btVector3 aTurnedX = aCompound->getChildTransform(1).getBasis() * btVector3(1, 0, 0);
  EXPECT_NEAR(aTurnedX.y(), 1.0, 1e-6);
  EXPECT_EQ(aPerFace.NbTriangles(), 8);

  // merged: the nodes themselves are moved
  for (const int aFlags : {28, THE_HULL})
  {
    VelkDynamicsCollisionBRepShape aMerged;
    ASSERT_TRUE(aMerged.Init(aFirst, aFlags));
    btVector3 aMin, aMax;
    aMerged.CollisionShape()->getAabb(btTransform::getIdentity(), aMin, aMax);
    EXPECT_NEAR(aMin.x(), 10.0, 0.1) << aFlags;
  }
}

TEST(VelkDynamicsCollisionShape, PerFaceReadsInPlaceWhereTheLayoutAllows)
{
  // triangles only, one block each: the library reads the mesh's own storage
  const quorvane::handle<MeshData_Data> aShared =
    makeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{0, 1, 2, -1}, {0, 1, 3, -1}});
  // a quad: copied, split along the diagonal from its first to its third node
  const quorvane::handle<MeshData_Data> aQuads = makeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2, 3}});
  // storage in several blocks: copied
  quorvane::handle<MeshData_Data> aBlocks = new MeshData_Data();
  for (int aNode = 0; aNode < 300; ++aNode)
    aBlocks->myPositions.Append(NCollection_Vec3<float>(float(aNode % 2), float(aNode / 2), 0.0f));
  for (int aNode = 0; aNode + 2 < 300; ++aNode)
    aBlocks->myElements.Append(NCollection_Vec4<int>(aNode, aNode + 1, aNode + 2, -1));
  ASSERT_FALSE(VelkDynamicsMeshData::IsContiguous(*aBlocks));

  struct Case
  {
    const char* Name;
    TopoDS_Shape Shape;
    int NbShared;
    std::vector<std::array<int, 3>> Triangles; // what the library reads, empty to skip
  };
  const Case THE_CASES[] = {
    {"contiguous triangles", MeshData_Data::MakeFace(aShared), 1, {{0, 1, 2}, {0, 1, 3}}},
    {"quads", MeshData_Data::MakeFace(aQuads), 0, {{0, 1, 2}, {0, 2, 3}}},
    {"blocks", MeshData_Data::MakeFace(aBlocks), 0, {}},
    {"kernel triangulation", makePolyFace(makeUnitTriangle()), 1, {{1, 2, 3}}},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    VelkDynamicsCollisionBRepShape aShape;
    ASSERT_TRUE(aShape.Init(aCase.Shape, THE_PER_FACE));
    EXPECT_EQ(aShape.NbSharedFaces(), aCase.NbShared);
    if (!aCase.Triangles.empty())
      EXPECT_EQ(readTriangles(*childMesh(aShape, 0)), aCase.Triangles);
  }
  VelkDynamicsCollisionBRepShape aShape;
  ASSERT_TRUE(aShape.Init(MeshData_Data::MakeFace(aBlocks), THE_PER_FACE));
  EXPECT_EQ(aShape.NbTriangles(), 298);

  // shared means the very storage of the mesh
  const VelkDynamicsMeshData anAdaptor(aShared);
  const unsigned char *aVerts = nullptr, *anIndices = nullptr;
  int aNbVerts = 0, aStride = 0, anIndexStride = 0, aNbFaces = 0;
  PHY_ScalarType aType, anIndexType;
  anAdaptor.getLockedReadOnlyVertexIndexBase(&aVerts, aNbVerts, aType, aStride, &anIndices, anIndexStride, aNbFaces, anIndexType);
  EXPECT_EQ(aVerts, reinterpret_cast<const unsigned char*>(&aShared->myPositions.Value(0)));
  EXPECT_EQ(anIndices, reinterpret_cast<const unsigned char*>(&aShared->myElements.Value(0)));
  EXPECT_EQ(aStride, 12);
  EXPECT_EQ(anIndexStride, 16);
  EXPECT_EQ(aNbFaces, 2);
}

TEST(VelkDynamicsCollisionShape, PolyTriangulationAdaptorAddressesNodesFromOne)
{
  quorvane::handle<Poly_Triangulation> aTris = new Poly_Triangulation(4, 1, false);
  for (int aNode = 1; aNode <= 4; ++aNode)
    aTris->SetNode(aNode, gp_Pnt(aNode * 10.0, aNode * 20.0, aNode * 30.0));
  aTris->SetTriangle(1, Poly_Triangle(1, 2, 3));
  VelkDynamicsPolyTriangulation anAdaptor(aTris);
  const unsigned char *aVerts = nullptr, *anIndices = nullptr;
  int aNbVerts = 0, aStride = 0, anIndexStride = 0, aNbFaces = 0;
  PHY_ScalarType aType, anIndexType;
  anAdaptor.getLockedReadOnlyVertexIndexBase(&aVerts, aNbVerts, aType, aStride, &anIndices, anIndexStride, aNbFaces, anIndexType);
  EXPECT_EQ(aType, PHY_DOUBLE);
  EXPECT_EQ(aStride, 24);
  EXPECT_EQ(aNbVerts, 4);
  EXPECT_EQ(aNbFaces, 1);
  const int* aTri = reinterpret_cast<const int*>(anIndices);
  const double* aFirst = reinterpret_cast<const double*>(aVerts + aStride * aTri[0]);
  EXPECT_EQ(aFirst[0], 10.0);
  EXPECT_EQ(aFirst[2], 30.0);

  // other sub-parts leave the out-parameters alone
  const unsigned char* anUntouched = nullptr;
  int aNbUntouched = -7;
  anAdaptor.getLockedReadOnlyVertexIndexBase(&anUntouched, aNbUntouched, aType, aStride, &anIndices, anIndexStride, aNbFaces,
                                             anIndexType, 1);
  EXPECT_EQ(anUntouched, nullptr);
  EXPECT_EQ(aNbUntouched, -7);
}

TEST(VelkDynamicsCollisionShape, AdaptorsRefuseWhatTheyCannotRead)
{
  quorvane::handle<Graphic3d_ArrayOfTriangles> aFlat = new Graphic3d_ArrayOfTriangles(3, 3);
  const Graphic3d_Attribute aFlatAttribs[] = {{Graphic3d_TOA_POS, Graphic3d_TOD_VEC2}};
  aFlat->Attributes()->Init(3, aFlatAttribs, 1);
  quorvane::handle<Graphic3d_ArrayOfTriangles> aNoIndices = new Graphic3d_ArrayOfTriangles(3);
  quorvane::handle<MeshData_Data> aBlocks = new MeshData_Data();
  for (int aNode = 0; aNode < 300; ++aNode)
    aBlocks->myPositions.Append(NCollection_Vec3<float>(0, 0, 0));

  struct Case
  {
    const char* Name;
    std::function<void()> Make;
    const char* Message;
  };
  const Case THE_CASES[] = {
    {"null array", [] { VelkDynamicsGraphic3dTriangulation(quorvane::handle<Graphic3d_ArrayOfTriangles>()); },
     "VelkDynamicsGraphic3dTriangulation constructor called with NULL object!"},
    {"array without indices", [&] { VelkDynamicsGraphic3dTriangulation{aNoIndices}; },
     "VelkDynamicsGraphic3dTriangulation constructor called with NULL object!"},
    {"positions of two floats", [&] { VelkDynamicsGraphic3dTriangulation{aFlat}; },
     "VelkDynamicsGraphic3dTriangulation constructor called with unsupported data!"},
    {"null mesh", [] { VelkDynamicsMeshData(quorvane::handle<MeshData_Data>()); },
     "VelkDynamicsMeshData constructor called with NULL object!"},
    {"mesh in blocks", [&] { VelkDynamicsMeshData{aBlocks}; },
     "VelkDynamicsMeshData constructor called with MeshData defining Discontinuous vector!"},
    {"null triangulation", [] { VelkDynamicsPolyTriangulation(quorvane::handle<Poly_Triangulation>()); },
     "VelkDynamicsPolyTriangulation constructor called with NULL object!"},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    try
    {
      aCase.Make();
      ADD_FAILURE() << "no error raised";
    }
    catch (const Standard_ProgramError& theError)
    {
      EXPECT_STREQ(theError.GetMessageString(), aCase.Message);
    }
  }
}

TEST(VelkDynamicsCollisionShape, BadTrianglesNeverReachTheLibrary)
{
  const float aNaN = std::numeric_limits<float>::quiet_NaN();
  const float anInf = std::numeric_limits<float>::infinity();
  const std::vector<NCollection_Vec3<float>> aNodes = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {aNaN, 0, 0}, {0, anInf, 0}, {1, 1, 0}, {0, 0, 3e18f}};
  struct Case
  {
    const char* Name;
    NCollection_Vec4<int> Bad;
    int NbBad;
  };
  const Case THE_CASES[] = {
    {"node not a number", {0, 1, 3, -1}, 1},
    {"infinite node", {4, 1, 2, -1}, 1},
    {"node too far out for single-precision squares", {0, 1, 6, -1}, 1},
    {"index past the nodes", {0, 1, 8, -1}, 1},
    {"negative index", {-2, 1, 2, -1}, 1},
    {"quad with a fourth index past the nodes", {0, 1, 5, 11}, 2},
    {"fourth index neither -1 nor a node", {0, 1, 2, -5}, 1},
    {"triangle repeating a node", {0, 1, 1, -1}, 1},
    {"quad repeating a node", {0, 1, 5, 1}, 2},
  };
  for (const Case& aCase : THE_CASES)
  {
    for (const int aFlags : {THE_PER_FACE, THE_HULL, 28})
    {
      SCOPED_TRACE(std::string(aCase.Name) + " flags " + std::to_string(aFlags));
      const quorvane::handle<MeshData_Data> aMesh = makeMesh(aNodes, {{0, 1, 2, -1}, aCase.Bad, {1, 5, 2, -1}});
      IETest::MessageRecorder aScope;
      VelkDynamicsCollisionBRepShape aShape;
      ASSERT_TRUE(aShape.Init(MeshData_Data::MakeFace(aMesh), aFlags));
      EXPECT_EQ(aShape.NbTriangles(), 2);
      EXPECT_EQ(aShape.NbBadTriangles(), aCase.NbBad);
      EXPECT_EQ(aShape.NbSharedFaces(), 0);
      EXPECT_EQ(aScope.Texts().size(), 1u);
      btVector3 aMin, aMax;
      aShape.CollisionShape()->getAabb(btTransform::getIdentity(), aMin, aMax);
      EXPECT_TRUE(std::isfinite(aMin.x()) && std::isfinite(aMax.y()));
      if (aFlags != THE_HULL) // the hull of flat nodes is widened by the library
        EXPECT_NEAR(aMax.x(), 1.0, 0.1);
      if (aFlags == THE_PER_FACE)
        EXPECT_EQ(readTriangles(*childMesh(aShape, 0)), (std::vector<std::array<int, 3>>{{0, 1, 2}, {1, 5, 2}}));
    }
  }

  // a kernel triangulation with an index out of range is copied without it
  quorvane::handle<Poly_Triangulation> aTris = makeUnitTriangle();
  aTris->ResizeTriangles(2, true);
  aTris->SetTriangle(2, Poly_Triangle(1, 2, 4));
  VelkDynamicsCollisionBRepShape aShape;
  ASSERT_TRUE(aShape.Init(makePolyFace(aTris), THE_PER_FACE));
  EXPECT_EQ(aShape.NbTriangles(), 1);
  EXPECT_EQ(aShape.NbSharedFaces(), 0);
  EXPECT_EQ(readTriangles(*childMesh(aShape, 0)), (std::vector<std::array<int, 3>>{{0, 1, 2}}));

  // only bad triangles: nothing to build
  VelkDynamicsCollisionBRepShape aNone;
  EXPECT_FALSE(aNone.Init(MeshData_Data::MakeFace(makeMesh(aNodes, {{0, 1, 3, -1}})), THE_HULL));
  EXPECT_TRUE(aNone.IsNull());
}

TEST(VelkDynamicsCollisionShape, CompoundOfChildren)
{
  quorvane::handle<VelkDynamicsCollisionCompoundShape> aCompound = new VelkDynamicsCollisionCompoundShape();
  EXPECT_FALSE(aCompound->Init());
  aCompound->ReserveChildren(3);
  EXPECT_EQ(aCompound->Children().Length(), 3);
  EXPECT_FALSE(aCompound->Init()); // only empty slots
  EXPECT_TRUE(aCompound->IsNull());

  quorvane::handle<VelkDynamicsCollisionShape> aBox = new VelkDynamicsCollisionBoxShape(makeBox(gp_Pnt(4, 0, 0), gp_Pnt(6, 2, 2)));
  aCompound->ChangeChildren().SetValue(1, aBox);
  aCompound->ChangeChildren().SetValue(2, new VelkDynamicsCollisionBoxShape(Bnd_Box())); // holds no physics shape
  aCompound->ChangeChildren().SetValue(3, aBox);
  ASSERT_TRUE(aCompound->Init());
  const btCompoundShape* aShape = static_cast<const btCompoundShape*>(aCompound->CollisionShape());
  EXPECT_EQ(aShape->getNumChildShapes(), 2);
  // children keep their own placement
  EXPECT_NEAR(aShape->getChildTransform(0).getOrigin().x(), 5.0, 1e-6);
  EXPECT_EQ(aCompound->Location().Form(), gp_Identity);

  // growing keeps what is there
  aCompound->ReserveChildren(5);
  EXPECT_EQ(aCompound->Children().Length(), 5);
  EXPECT_EQ(aCompound->Children().Value(1), aBox);
  aCompound->ReserveChildren(2);
  EXPECT_EQ(aCompound->Children().Length(), 5);
}
