// Collision shapes of real meshes read from files: a sphere dropped onto the
// static per-face meshes comes to rest on them, and the convex hulls are the
// physics library's own hulls of the same nodes.
#include <VelkDynamicsCollisionBRepShape.h>
#include <VelkDynamicsWorld.h>

#include "../ImportExport/ExchangeTestTools.h"

#include <Tools.h>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <btBulletDynamicsCommon.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
  const std::string THE_SAMPLES(ZELVORA_SAMPLES);

  //! All free shapes of a file, placed, in one compound.
  TopoDS_Shape readSample(const std::string& theName)
  {
    ExchangeTest::InitStaticOnce();
    ExchangeTest::MessageRecorder aMessages; // the readers' talk stays out of the output
    const quorvane::handle<ZelDocument> aDoc = ExchangeTest::EmptyDoc();
    const std::string aPath = THE_SAMPLES + "/" + theName;
    const FileFormat aFormat = Tools::FormatFromFileContent(aPath.c_str());
    if (!ExchangeTest::Import(aDoc, aFormat, aPath.c_str()))
      return TopoDS_Shape();
    TopoDS_Compound aShape;
    BRep_Builder().MakeCompound(aShape);
    for (const TDF_Label& aRoot : ExchangeTest::FreeShapes(aDoc))
      BRep_Builder().Add(aShape, XCAFDoc_ShapeTool::GetShape(aRoot));
    return aShape;
  }

  //! A placed triangle of the shape.
  struct Triangle
  {
    gp_XYZ Nodes[3];
  };

  std::vector<Triangle> triangles(const TopoDS_Shape& theShape)
  {
    std::vector<Triangle> aTris;
    for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation>& aPoly = BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc);
      if (aPoly.IsNull())
        continue;
      const gp_Trsf aTrsf = aLoc.Transformation();
      const quorvane::handle<MeshData_Data> aMesh = quorvane::handle<MeshData_Data>::DownCast(aPoly);
      const auto aNode = [&](int theIndex) {
        gp_XYZ aPnt = aMesh.IsNull() ? aPoly->Node(theIndex + 1).XYZ()
                                     : gp_XYZ(aMesh->myPositions.Value(theIndex).x(), aMesh->myPositions.Value(theIndex).y(),
                                              aMesh->myPositions.Value(theIndex).z());
        aTrsf.Transforms(aPnt);
        return aPnt;
      };
      if (aMesh.IsNull())
      {
        for (int aTri = 1; aTri <= aPoly->NbTriangles(); ++aTri)
        {
          int aN[3];
          aPoly->Triangle(aTri).Get(aN[0], aN[1], aN[2]);
          aTris.push_back({{aNode(aN[0] - 1), aNode(aN[1] - 1), aNode(aN[2] - 1)}});
        }
        continue;
      }
      for (const NCollection_Vec4<int>& anElem : aMesh->myElements)
      {
        aTris.push_back({{aNode(anElem[0]), aNode(anElem[1]), aNode(anElem[2])}});
        if (anElem[3] >= 0)
          aTris.push_back({{aNode(anElem[0]), aNode(anElem[2]), aNode(anElem[3])}});
      }
    }
    return aTris;
  }

  //! Distance from theP to the triangle (closest point by regions of the triangle).
  double distance(const Triangle& theTri, const gp_XYZ& theP)
  {
    const gp_XYZ &aA = theTri.Nodes[0], &aB = theTri.Nodes[1], &aC = theTri.Nodes[2];
    const gp_XYZ aAB = aB - aA, aAC = aC - aA, aAP = theP - aA;
    const double aD1 = aAB.Dot(aAP), aD2 = aAC.Dot(aAP);
    if (aD1 <= 0.0 && aD2 <= 0.0)
      return (theP - aA).Modulus();
    const gp_XYZ aBP = theP - aB;
    const double aD3 = aAB.Dot(aBP), aD4 = aAC.Dot(aBP);
    if (aD3 >= 0.0 && aD4 <= aD3)
      return aBP.Modulus();
    const double aVC = aD1 * aD4 - aD3 * aD2;
    if (aVC <= 0.0 && aD1 >= 0.0 && aD3 <= 0.0)
      return (theP - (aA + aAB * (aD1 / (aD1 - aD3)))).Modulus();
    const gp_XYZ aCP = theP - aC;
    const double aD5 = aAB.Dot(aCP), aD6 = aAC.Dot(aCP);
    if (aD6 >= 0.0 && aD5 <= aD6)
      return aCP.Modulus();
    const double aVB = aD5 * aD2 - aD1 * aD6;
    if (aVB <= 0.0 && aD2 >= 0.0 && aD6 <= 0.0)
      return (theP - (aA + aAC * (aD2 / (aD2 - aD6)))).Modulus();
    const double aVA = aD3 * aD6 - aD5 * aD4;
    if (aVA <= 0.0 && (aD4 - aD3) >= 0.0 && (aD5 - aD6) >= 0.0)
      return (theP - (aB + (aC - aB) * ((aD4 - aD3) / ((aD4 - aD3) + (aD5 - aD6))))).Modulus();
    const double aDenom = aVA + aVB + aVC;
    if (aDenom <= 0.0)
      return (theP - aA).Modulus(); // a degenerate triangle: its first node will do
    return (theP - (aA + aAB * (aVB / aDenom) + aAC * (aVC / aDenom))).Modulus();
  }

  //! Distance from theP to the nearest triangle.
  double distance(const std::vector<Triangle>& theTris, const gp_XYZ& theP)
  {
    double aMin = RealLast();
    for (const Triangle& aTri : theTris)
      aMin = std::min(aMin, distance(aTri, theP));
    return aMin;
  }

  //! The centre of the highest triangle that faces up.
  gp_XYZ highestFlatSpot(const std::vector<Triangle>& theTris)
  {
    gp_XYZ aBest;
    double aBestArea = 0.0;
    bool isFound = false;
    for (const Triangle& aTri : theTris)
    {
      const gp_XYZ aNormal = (aTri.Nodes[1] - aTri.Nodes[0]).Crossed(aTri.Nodes[2] - aTri.Nodes[0]);
      const double anArea = aNormal.Modulus();
      if (anArea < 1e-12 || aNormal.Z() < 0.7 * anArea)
        continue;
      const gp_XYZ aCentre = (aTri.Nodes[0] + aTri.Nodes[1] + aTri.Nodes[2]) / 3.0;
      if (!isFound || aCentre.Z() > aBest.Z() + 1e-9 || (std::abs(aCentre.Z() - aBest.Z()) <= 1e-9 && anArea > aBestArea))
      {
        aBest = aCentre;
        aBestArea = anArea;
        isFound = true;
      }
    }
    return aBest;
  }

  class RestingState : public VelkDynamicsMotionState
  {
  };

  const char* const THE_FILES[] = {"stl/round.stl", "stl/angle_block.STL", "off/Wuson.off", "ply/fuze.ply",
                                   "gltf/2CylinderEngine.glb"};
} // namespace

class VelkDynamicsCollisionShapeSamples : public testing::TestWithParam<const char*>
{
};

TEST_P(VelkDynamicsCollisionShapeSamples, SphereSettlesOnThePerFaceMesh)
{
  const TopoDS_Shape aShape = readSample(GetParam());
  const std::vector<Triangle> aTris = triangles(aShape);
  ASSERT_FALSE(aTris.empty());
  Bnd_Box aBox;
  for (const Triangle& aTri : aTris)
    for (const gp_XYZ& aNode : aTri.Nodes)
      aBox.Add(gp_Pnt(aNode));

  quorvane::handle<VelkDynamicsCollisionBRepShape> aMeshShape = new VelkDynamicsCollisionBRepShape();
  ASSERT_TRUE(aMeshShape->Init(aShape, 24));
  // a sphere of 10 cm whatever the model's unit: gravity follows
  const double aRadius = 0.01 * std::sqrt(aBox.SquareExtent());
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  aWorld->SetLengthUnitScale(aRadius / 0.1);
  // the ground catches a sphere that rolls off
  aWorld->SetSceneBoundaries(aBox);
  quorvane::handle<VelkDynamicsCollisionBody> aMesh = new VelkDynamicsCollisionBody();
  aMesh->SetShape(aMeshShape, gp_Trsf());
  aWorld->AddCollisionBody(aMesh);

  // dropped from just above the highest spot that faces up
  const gp_XYZ aSpot = highestFlatSpot(aTris);
  gp_Trsf aStart;
  aStart.SetTranslation(gp_Vec(aSpot + gp_XYZ(0.0, 0.0, 1.5 * aRadius)));
  quorvane::handle<VelkDynamicsCollisionShape> aBall = new VelkDynamicsCollisionShape(new btSphereShape(btScalar(aRadius)));
  quorvane::handle<VelkDynamicsMotionState> aState = new RestingState();
  aState->InitProxy(aStart, gp_Trsf(), aStart.Inverted());
  quorvane::handle<VelkDynamicsCollisionBody> aBody = new VelkDynamicsCollisionBody();
  aBody->SetShape(aBall, aState, 1.0);
  aWorld->AddCollisionBody(aBody);
  for (int aFrame = 0; aFrame < 360; ++aFrame)
    aWorld->StepSimulation(1.0 / 60.0, 20, 1.0 / 120.0);

  const gp_XYZ aCentre = aBody->WorldPosition().XYZ();
  ASSERT_TRUE(std::isfinite(aCentre.X()) && std::isfinite(aCentre.Y()) && std::isfinite(aCentre.Z()));
  // resting on the mesh (or rolling on it), or fallen off onto the ground:
  // its surface touches the nearest triangle or the ground
  const double aGroundZ = aBox.CornerMin().Z();
  const double aGap = std::min(distance(aTris, aCentre), aCentre.Z() - aGroundZ) - aRadius;
  const double aMargin = 0.04; // the library's collision margin of the mesh
  EXPECT_LT(std::abs(aGap), 2.0 * aMargin + 0.02 * aRadius) << "lowest point " << aCentre.Z() - aRadius << ", ground " << aGroundZ;
  aWorld->RemoveCollisionBody(aBody);
  aWorld->RemoveCollisionBody(aMesh);
}

TEST_P(VelkDynamicsCollisionShapeSamples, HullIsTheLibrarysHullOfTheSameNodes)
{
  const TopoDS_Shape aShape = readSample(GetParam());
  VelkDynamicsCollisionBRepShape aHullShape;
  ASSERT_TRUE(aHullShape.Init(aShape, 30));
  ASSERT_EQ(aHullShape.CollisionShape()->getShapeType(), CONVEX_HULL_SHAPE_PROXYTYPE);
  const btConvexHullShape* aHull = static_cast<const btConvexHullShape*>(aHullShape.CollisionShape());

  // the library alone, on every node placed by its face
  btConvexHullShape aRaw;
  aRaw.setMargin(0.0f);
  for (TopExp_Explorer aFaceIter(aShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
  {
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation>& aPoly = BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc);
    const quorvane::handle<MeshData_Data> aMesh = quorvane::handle<MeshData_Data>::DownCast(aPoly);
    if (aMesh.IsNull())
      continue;
    for (const NCollection_Vec3<float>& aPos : aMesh->myPositions)
    {
      gp_XYZ aPnt(aPos.x(), aPos.y(), aPos.z());
      aLoc.Transformation().Transforms(aPnt);
      aRaw.addPoint(btVector3(btScalar(aPnt.X()), btScalar(aPnt.Y()), btScalar(aPnt.Z())), false);
    }
  }
  aRaw.recalcLocalAabb();
  btShapeHull aReducer(&aRaw);
  ASSERT_TRUE(aReducer.buildHull(0.0f));
  ASSERT_EQ(aHull->getNumPoints(), aReducer.numVertices());
  for (int aVert = 0; aVert < aReducer.numVertices(); ++aVert)
    EXPECT_EQ(aHull->getUnscaledPoints()[aVert], aReducer.getVertexPointer()[aVert]) << aVert;
}

INSTANTIATE_TEST_SUITE_P(Files, VelkDynamicsCollisionShapeSamples, testing::ValuesIn(THE_FILES),
                         [](const testing::TestParamInfo<const char*>& theInfo) {
                           std::string aName = theInfo.param;
                           for (char& aChar : aName)
                             if (!std::isalnum(static_cast<unsigned char>(aChar)))
                               aChar = '_';
                           return aName;
                         });
