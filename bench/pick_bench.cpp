// Picking a mesh of 1,000,000 triangles through the selection hierarchy:
// point picks through the whole selector (volume, object tree, entity tree,
// nearest triangle, sorting) under both projections, a rectangle pick, and
// the one-time build of the triangle hierarchy.
#include <SelectMgr_SelectableObject.hxx>
#include <SelectMgr_SelectionManager.hxx>
#include <Select3D_SensitiveTriangulation.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace
{
  const int THE_WIDTH = 1280;
  const int THE_HEIGHT = 960;

  //! A wavy grid surface of exactly 1,000,000 triangles over [-500, 500] x [-250, 250].
  quorvane::handle<Poly_Triangulation> makeGrid()
  {
    const int aNbX = 1000, aNbY = 500;
    NCollection_Array1<gp_Pnt> aNodes(1, (aNbX + 1) * (aNbY + 1));
    Poly_Array1OfTriangle aTris(1, 2 * aNbX * aNbY);
    for (int j = 0; j <= aNbY; ++j)
      for (int i = 0; i <= aNbX; ++i)
      {
        const double x = i - 500.0, y = j - 250.0;
        aNodes.SetValue(j * (aNbX + 1) + i + 1, gp_Pnt(x, y, 20.0 * std::sin(x * 0.05) * std::cos(y * 0.07)));
      }
    int aTri = 1;
    for (int j = 0; j < aNbY; ++j)
      for (int i = 0; i < aNbX; ++i)
      {
        const int aN = j * (aNbX + 1) + i + 1;
        aTris.SetValue(aTri++, Poly_Triangle(aN, aN + 1, aN + aNbX + 2));
        aTris.SetValue(aTri++, Poly_Triangle(aN, aN + aNbX + 2, aN + aNbX + 1));
      }
    return new Poly_Triangulation(aNodes, aTris);
  }

  class MeshObject : public SelectMgr_SelectableObject
  {
  public:
    explicit MeshObject(const quorvane::handle<Poly_Triangulation>& theTrg) : myTrg(theTrg) {}
    void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSel, const int) override
    {
      quorvane::handle<SelectMgr_EntityOwner> anOwner =
        new SelectMgr_EntityOwner(quorvane::handle<SelectMgr_SelectableObject>(this));
      theSel->Add(new Select3D_SensitiveTriangulation(anOwner, myTrg, TopLoc_Location()));
    }
    void Compute(const quorvane::handle<PrsMgr_PresentationManager>&, const quorvane::handle<Prs3d_Presentation>&,
                 const Standard_Integer) override
    {
    }

  private:
    quorvane::handle<Poly_Triangulation> myTrg;
  };

  struct Scene
  {
    quorvane::handle<SelectMgr_ViewerSelector> Selector = new SelectMgr_ViewerSelector();
    quorvane::handle<SelectMgr_SelectionManager> Manager = new SelectMgr_SelectionManager(Selector);
    quorvane::handle<MeshObject> Mesh;

    Scene()
    {
      Mesh = new MeshObject(makeGrid());
      Manager->Load(Mesh, 0);
      Manager->Activate(Mesh, 0);
      // the hierarchy is built once, before the first pick
      for (NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>::Iterator anIter(
             Mesh->Selection(0)->Entities());
           anIter.More(); anIter.Next())
        anIter.Value()->BaseSensitive()->BVH();
    }

    static Scene& Get()
    {
      static Scene THE_SCENE;
      return THE_SCENE;
    }
  };

  quorvane::handle<Graphic3d_Camera> makeCamera(const Graphic3d_Camera::Projection theProj)
  {
    quorvane::handle<Graphic3d_Camera> aCam = new Graphic3d_Camera();
    aCam->SetProjectionType(theProj);
    aCam->SetEye(gp_Pnt(100.0, -700.0, 600.0));
    aCam->SetCenter(gp_Pnt(0.0, 0.0, 0.0));
    aCam->SetUp(gp_Dir(0.0, 0.0, 1.0));
    aCam->OrthogonalizeUp();
    aCam->SetAspect(double(THE_WIDTH) / THE_HEIGHT);
    aCam->SetZRange(1.0, 3000.0);
    if (theProj == Graphic3d_Camera::Projection_Orthographic)
      aCam->SetScale(800.0);
    return aCam;
  }

  void pickPoints(benchmark::State& theState, const Graphic3d_Camera::Projection theProj)
  {
    Scene& aScene = Scene::Get();
    quorvane::handle<Graphic3d_Camera> aCam = makeCamera(theProj);
    std::mt19937 aGen(3);
    std::uniform_int_distribution<int> aX(0, THE_WIDTH - 1), aY(0, THE_HEIGHT - 1);
    std::vector<std::pair<int, int>> aPixels(4096);
    for (auto& aPix : aPixels)
      aPix = std::make_pair(aX(aGen), aY(aGen));
    size_t anIdx = 0;
    int aNbHits = 0;
    for (auto _ : theState)
    {
      const auto& aPix = aPixels[anIdx++ % aPixels.size()];
      aScene.Selector->Pick(aPix.first, aPix.second, aCam, THE_WIDTH, THE_HEIGHT);
      aNbHits += aScene.Selector->NbPicked();
    }
    theState.counters["hit_ratio"] = double(aNbHits) / double(theState.iterations());
  }

  void BM_PickPointOrtho(benchmark::State& theState)
  {
    pickPoints(theState, Graphic3d_Camera::Projection_Orthographic);
  }
  void BM_PickPointPersp(benchmark::State& theState)
  {
    pickPoints(theState, Graphic3d_Camera::Projection_Perspective);
  }

  void BM_PickRectangle(benchmark::State& theState)
  {
    Scene& aScene = Scene::Get();
    quorvane::handle<Graphic3d_Camera> aCam = makeCamera(Graphic3d_Camera::Projection_Perspective);
    aScene.Selector->AllowOverlapDetection(Standard_True);
    for (auto _ : theState)
    {
      aScene.Selector->Pick(600, 400, 700, 500, aCam, THE_WIDTH, THE_HEIGHT);
      benchmark::DoNotOptimize(aScene.Selector->NbPicked());
    }
    aScene.Selector->AllowOverlapDetection(Standard_False);
  }

  void BM_BuildTriangleTree(benchmark::State& theState)
  {
    quorvane::handle<Poly_Triangulation> aTrg = makeGrid();
    quorvane::handle<SelectMgr_EntityOwner> anOwner = new SelectMgr_EntityOwner();
    for (auto _ : theState)
    {
      theState.PauseTiming();
      quorvane::handle<Select3D_SensitiveTriangulation> aSet =
        new Select3D_SensitiveTriangulation(anOwner, aTrg, TopLoc_Location());
      theState.ResumeTiming();
      aSet->BVH();
      benchmark::DoNotOptimize(aSet->GetBVHTree()->Length());
    }
  }
}

BENCHMARK(BM_PickPointOrtho)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickPointPersp)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickRectangle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildTriangleTree)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
