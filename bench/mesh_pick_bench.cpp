// Picking a large mesh: the set's construction, its tree build, and point
// picks answered from the box while the tree is pending and from the tree after.
#include <MeshSensitive.h>

#include <Graphic3d_Camera.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_SelectingVolumeManager.hxx>

#include <benchmark/benchmark.h>

namespace
{
  const int THE_WIDTH = 800;
  const int THE_HEIGHT = 600;

  //! Wavy grid of theN x theN quadrangle cells split into 2 theN^2 triangles over [-50, 50]^2.
  quorvane::handle<MeshData_Data> makeGrid(const int theN)
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Dynamic, true);
    aMesh->myPositions.SetIncrement((theN + 1) * (theN + 1));
    aMesh->myElements.SetIncrement(2 * theN * theN);
    const float aStep = 100.0f / float(theN);
    for (int j = 0; j <= theN; ++j)
      for (int i = 0; i <= theN; ++i)
        aMesh->myPositions.Append(NCollection_Vec3<float>(-50.0f + aStep * float(i), -50.0f + aStep * float(j),
                                                          float((i * 7 + j * 3) % 11) * 0.01f));
    for (int j = 0; j < theN; ++j)
      for (int i = 0; i < theN; ++i)
      {
        const int a = j * (theN + 1) + i, b = a + 1, c = b + theN + 1, d = a + theN + 1;
        aMesh->myElements.Append(NCollection_Vec4<int>(a, b, c, -1));
        aMesh->myElements.Append(NCollection_Vec4<int>(a, c, d, -1));
      }
    aMesh->UpdateBoundingBoxProxy();
    return aMesh;
  }

  const quorvane::handle<MeshData_Data>& millionTriangles()
  {
    static const quorvane::handle<MeshData_Data> THE_MESH = makeGrid(708); // 1,002,528 triangles
    return THE_MESH;
  }

  SelectMgr_SelectingVolumeManager pointVolume(const double theX, const double theY)
  {
    quorvane::handle<Graphic3d_Camera> aCam = new Graphic3d_Camera();
    aCam->SetProjectionType(Graphic3d_Camera::Projection_Orthographic);
    aCam->SetEye(gp_Pnt(0.0, 0.0, 500.0));
    aCam->SetCenter(gp_Pnt(0.0, 0.0, 0.0));
    aCam->SetUp(gp_Dir(0.0, 1.0, 0.0));
    aCam->SetAspect(double(THE_WIDTH) / double(THE_HEIGHT));
    aCam->SetZRange(1.0, 1000.0);
    aCam->SetScale(120.0);
    const gp_Pnt aNdc = aCam->Project(gp_Pnt(theX, theY, 0.0));
    SelectMgr_SelectingVolumeManager aMgr;
    aMgr.SetCamera(aCam);
    aMgr.SetWindowSize(THE_WIDTH, THE_HEIGHT);
    aMgr.InitPointSelectingVolume(
      gp_Pnt2d((aNdc.X() + 1.0) * 0.5 * THE_WIDTH, THE_HEIGHT - 1.0 - (aNdc.Y() + 1.0) * 0.5 * THE_HEIGHT));
    aMgr.BuildSelectingVolume();
    return aMgr;
  }

  void BM_MeshSensitiveConstruct(benchmark::State& theState)
  {
    const quorvane::handle<MeshData_Data>& aMesh = millionTriangles();
    for (auto _ : theState)
    {
      quorvane::handle<MeshSensitive> aSet = new MeshSensitive(new SelectMgr_EntityOwner(), aMesh, TopLoc_Location());
      benchmark::DoNotOptimize(aSet->CenterOfGeometry());
    }
    theState.counters["triangles"] = double(aMesh->myElements.Length());
  }
  BENCHMARK(BM_MeshSensitiveConstruct)->Unit(benchmark::kMillisecond);

  void BM_MeshSensitiveTree(benchmark::State& theState)
  {
    const quorvane::handle<MeshData_Data>& aMesh = millionTriangles();
    for (auto _ : theState)
    {
      theState.PauseTiming();
      quorvane::handle<MeshSensitive> aSet = new MeshSensitive(new SelectMgr_EntityOwner(), aMesh, TopLoc_Location());
      theState.ResumeTiming();
      aSet->BVH();
      benchmark::DoNotOptimize(aSet->GetBVHTree().get());
    }
  }
  BENCHMARK(BM_MeshSensitiveTree)->Unit(benchmark::kMillisecond);

  void BM_MeshSensitivePick(benchmark::State& theState)
  {
    const bool isPending = theState.range(0) != 0;
    quorvane::handle<MeshSensitive> aSet = new MeshSensitive(new SelectMgr_EntityOwner(), millionTriangles(), TopLoc_Location());
    if (isPending)
      aSet->myIsBvhPending = true;
    else
      aSet->BVH();
    SelectMgr_SelectingVolumeManager aVolumes[16];
    for (int i = 0; i < 16; ++i)
      aVolumes[i] = pointVolume(-45.0 + 6.0 * i, 40.0 - 5.0 * i);
    int aNbHits = 0, anIter = 0;
    for (auto _ : theState)
    {
      SelectBasics_PickResult aResult;
      aNbHits += aSet->Matches(aVolumes[anIter++ & 15], aResult) ? 1 : 0;
    }
    theState.counters["hit_ratio"] = benchmark::Counter(double(aNbHits) / double(std::max(anIter, 1)));
    theState.SetLabel(isPending ? "box while pending" : "tree");
  }
  BENCHMARK(BM_MeshSensitivePick)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
