// Collision shapes against the physics library used bare on the same
// arrays: the static per-face shape (flags 24) of a 2,000,000-triangle mesh
// against a compressed hierarchy over a plain index/vertex array, the convex
// hull (flags 30) against the library's hull reduction, and stepping 1,000
// dropped hulls on a 1,000,000-triangle static mesh. Reports the heap each
// build adds: the per-face shape reads the mesh in place.
#include <VelkDynamicsCollisionBRepShape.h>
#include <VelkDynamicsWorld.h>

#include <MeshData_Data.h>

#include <OSD_MemInfo.hxx>

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <btBulletDynamicsCommon.h>

#include <benchmark/benchmark.h>

#include "PeakMemory.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
  //! A closed torus grid (radii 100 and 30 times theScale) of theNbU x theNbV nodes and twice as many
  //! triangles, each vector in one block.
  quorvane::handle<MeshData_Data> torusGrid(const int theNbU, const int theNbV, const double theScale = 1.0)
  {
    const double aPi = 3.14159265358979323846;
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Exact, false);
    aMesh->myPositions.SetIncrement(theNbU * theNbV);
    aMesh->myElements.SetIncrement(2 * theNbU * theNbV);
    for (int u = 0; u < theNbU; ++u)
      for (int v = 0; v < theNbV; ++v)
      {
        const double a = 2.0 * aPi * u / theNbU, b = 2.0 * aPi * v / theNbV;
        const double r = theScale * (100.0 + 30.0 * std::cos(b));
        aMesh->myPositions.Append(
          NCollection_Vec3<float>(float(r * std::cos(a)), float(r * std::sin(a)), float(theScale * 30.0 * std::sin(b))));
      }
    const auto node = [=](int u, int v) { return (u % theNbU) * theNbV + (v % theNbV); };
    for (int u = 0; u < theNbU; ++u)
      for (int v = 0; v < theNbV; ++v)
      {
        aMesh->myElements.Append(NCollection_Vec4<int>(node(u, v), node(u + 1, v), node(u + 1, v + 1), -1));
        aMesh->myElements.Append(NCollection_Vec4<int>(node(u, v), node(u + 1, v + 1), node(u, v + 1), -1));
      }
    return aMesh;
  }

  const quorvane::handle<MeshData_Data>& bigMesh()
  {
    static const quorvane::handle<MeshData_Data> THE_MESH = torusGrid(1000, 1000);
    return THE_MESH;
  }

  void BM_PerFaceShape(benchmark::State& theState)
  {
    const TopoDS_Face aFace = MeshData_Data::MakeFace(bigMesh());
    double anAdded = 0.0;
    for (auto _ : theState)
    {
      const double aBefore = PeakMemory::HeapMiB();
      VelkDynamicsCollisionBRepShape aShape;
      aShape.Init(aFace, 24);
      anAdded = PeakMemory::HeapMiB() - aBefore;
      benchmark::DoNotOptimize(aShape.CollisionShape());
    }
    theState.counters["heap_MiB"] = anAdded;
  }

  void BM_BareBvhShape(benchmark::State& theState)
  {
    const quorvane::handle<MeshData_Data>& aMesh = bigMesh();
    double anAdded = 0.0;
    for (auto _ : theState)
    {
      const double aBefore = PeakMemory::HeapMiB();
      btTriangleIndexVertexArray anArray(aMesh->myElements.Length(), const_cast<int*>(aMesh->myElements.Value(0).GetData()), 16,
                                         aMesh->myPositions.Length(), const_cast<float*>(aMesh->myPositions.Value(0).GetData()), 12);
      btBvhTriangleMeshShape aShape(&anArray, true, true);
      anAdded = PeakMemory::HeapMiB() - aBefore;
      benchmark::DoNotOptimize(&aShape);
    }
    theState.counters["heap_MiB"] = anAdded;
  }

  void BM_HullShape(benchmark::State& theState)
  {
    const TopoDS_Face aFace = MeshData_Data::MakeFace(bigMesh());
    for (auto _ : theState)
    {
      VelkDynamicsCollisionBRepShape aShape;
      aShape.Init(aFace, 30);
      benchmark::DoNotOptimize(aShape.CollisionShape());
    }
  }

  void BM_BareHull(benchmark::State& theState)
  {
    const quorvane::handle<MeshData_Data>& aMesh = bigMesh();
    for (auto _ : theState)
    {
      btConvexHullShape aRaw;
      aRaw.setMargin(0.0f);
      for (const NCollection_Vec3<float>& aPos : aMesh->myPositions)
        aRaw.addPoint(btVector3(aPos.x(), aPos.y(), aPos.z()), false);
      aRaw.recalcLocalAabb();
      btShapeHull aReducer(&aRaw);
      aReducer.buildHull(0.0f);
      btConvexHullShape aHull(&aReducer.getVertexPointer()[0].x(), aReducer.numVertices(), int(sizeof(btVector3)));
      benchmark::DoNotOptimize(&aHull);
    }
  }

  //! Placements of 1,000 hulls in a 10 x 10 x 10 block above the torus ring.
  std::vector<btVector3> dropPlaces()
  {
    std::vector<btVector3> aPlaces;
    for (int i = 0; i < 10; ++i)
      for (int j = 0; j < 10; ++j)
        for (int k = 0; k < 10; ++k)
          aPlaces.emplace_back(btScalar(70.0 + 6.0 * i), btScalar(-30.0 + 6.0 * j), btScalar(40.0 + 6.0 * k));
    return aPlaces;
  }

  const int THE_NB_FRAMES = 30;

  void BM_StepHulls(benchmark::State& theState)
  {
    const quorvane::handle<MeshData_Data> aGrid = torusGrid(1000, 500);
    quorvane::handle<VelkDynamicsCollisionBRepShape> aStatic = new VelkDynamicsCollisionBRepShape();
    aStatic->Init(MeshData_Data::MakeFace(aGrid), 24);
    quorvane::handle<VelkDynamicsCollisionBRepShape> aHull = new VelkDynamicsCollisionBRepShape();
    aHull->Init(MeshData_Data::MakeFace(torusGrid(8, 8, 0.02)), 30);
    for (auto _ : theState)
    {
      theState.PauseTiming();
      quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
      aWorld->SetLengthUnitScale(10.0);
      quorvane::handle<VelkDynamicsCollisionBody> aGround = new VelkDynamicsCollisionBody();
      aGround->SetShape(aStatic, gp_Trsf());
      aWorld->AddCollisionBody(aGround);
      std::vector<quorvane::handle<VelkDynamicsCollisionBody>> aBodies;
      for (const btVector3& aPlace : dropPlaces())
      {
        gp_Trsf aStart;
        aStart.SetTranslation(gp_Vec(aPlace.x(), aPlace.y(), aPlace.z()));
        quorvane::handle<VelkDynamicsMotionState> aState = new VelkDynamicsMotionState();
        aState->InitProxy(aStart, gp_Trsf(), aStart.Inverted());
        aBodies.push_back(new VelkDynamicsCollisionBody());
        aBodies.back()->SetShape(aHull, aState, 1.0);
        aWorld->AddCollisionBody(aBodies.back());
      }
      theState.ResumeTiming();
      for (int aFrame = 0; aFrame < THE_NB_FRAMES; ++aFrame)
        aWorld->StepSimulation(1.0 / 60.0, 20, 1.0 / 120.0);
      theState.PauseTiming();
      for (const quorvane::handle<VelkDynamicsCollisionBody>& aBody : aBodies)
        aWorld->RemoveCollisionBody(aBody);
      aWorld->RemoveCollisionBody(aGround);
      theState.ResumeTiming();
    }
  }

  void BM_BareStepHulls(benchmark::State& theState)
  {
    const quorvane::handle<MeshData_Data> aGrid = torusGrid(1000, 500);
    btTriangleIndexVertexArray anArray(aGrid->myElements.Length(), const_cast<int*>(aGrid->myElements.Value(0).GetData()), 16,
                                       aGrid->myPositions.Length(), const_cast<float*>(aGrid->myPositions.Value(0).GetData()), 12);
    btBvhTriangleMeshShape aStatic(&anArray, true, true);
    VelkDynamicsCollisionBRepShape aHullShape;
    aHullShape.Init(MeshData_Data::MakeFace(torusGrid(8, 8, 0.02)), 30);
    btCollisionShape* aHull = aHullShape.CollisionShape();
    for (auto _ : theState)
    {
      theState.PauseTiming();
      btDefaultCollisionConstructionInfo anInfo;
      anInfo.m_defaultMaxPersistentManifoldPoolSize = 4096;
      anInfo.m_defaultMaxCollisionAlgorithmPoolSize = 4096;
      anInfo.m_useEpaPenetrationAlgorithm = 1;
      btDefaultCollisionConfiguration aConfig(anInfo);
      btCollisionDispatcher aDispatcher(&aConfig);
      btDbvtBroadphase aBroadphase;
      btSequentialImpulseConstraintSolver aSolver;
      btDiscreteDynamicsWorld aWorld(&aDispatcher, &aBroadphase, &aSolver, &aConfig);
      aWorld.setGravity(btVector3(0, 0, btScalar(-9.8 * 10.0)));
      aWorld.setLatencyMotionStateInterpolation(false);
      btCollisionObject aGround;
      aGround.setCollisionShape(&aStatic);
      aWorld.addCollisionObject(&aGround, 2, -3);
      btVector3 anInertia(0, 0, 0);
      aHull->calculateLocalInertia(1.0f, anInertia);
      std::vector<std::unique_ptr<btDefaultMotionState>> aStates;
      std::vector<std::unique_ptr<btRigidBody>> aBodies;
      for (const btVector3& aPlace : dropPlaces())
      {
        aStates.emplace_back(new btDefaultMotionState(btTransform(btQuaternion::getIdentity(), aPlace)));
        // the wrapper's values for a dynamic body
        btRigidBody::btRigidBodyConstructionInfo aBodyInfo(1.0f, aStates.back().get(), aHull, anInertia);
        aBodyInfo.m_linearSleepingThreshold = 0.8f;
        aBodyInfo.m_angularSleepingThreshold = 1.0f;
        aBodyInfo.m_additionalDampingFactor = 0.005f;
        aBodyInfo.m_additionalLinearDampingThresholdSqr = 0.01f;
        aBodyInfo.m_additionalAngularDampingThresholdSqr = 0.01f;
        aBodyInfo.m_additionalAngularDampingFactor = 0.01f;
        aBodies.emplace_back(new btRigidBody(aBodyInfo));
        aBodies.back()->setFriction(1.0f);
        aBodies.back()->setRollingFriction(0.1f);
        aBodies.back()->setSpinningFriction(0.1f);
        aBodies.back()->setAnisotropicFriction(aHull->getAnisotropicRollingFrictionDirection(),
                                               btCollisionObject::CF_ANISOTROPIC_ROLLING_FRICTION);
        aWorld.addRigidBody(aBodies.back().get());
      }
      theState.ResumeTiming();
      for (int aFrame = 0; aFrame < THE_NB_FRAMES; ++aFrame)
        aWorld.stepSimulation(btScalar(1.0 / 60.0), 20, btScalar(1.0 / 120.0));
      theState.PauseTiming();
      for (const std::unique_ptr<btRigidBody>& aBody : aBodies)
        aWorld.removeRigidBody(aBody.get());
      aWorld.removeCollisionObject(&aGround);
      theState.ResumeTiming();
    }
  }
} // namespace

BENCHMARK(BM_PerFaceShape)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareBvhShape)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HullShape)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareHull)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StepHulls)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BareStepHulls)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
