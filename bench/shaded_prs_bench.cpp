// Shaded presentation arrays of one face carrying a 2,000,000-triangle mesh
// (a closed 1000 x 1000 torus grid, 1,000,000 nodes). Reports the heap the
// returned array holds and the triangles handled per second, for the display
// modes that build triangles: smooth with stored normals, smooth with
// reconstructed normals, flat, and shrink 0.8. A scalar quantity on the
// nodes adds texels to the smooth layout.
#include <MeshPrsBuilder.h>

#include <OSD_MemInfo.hxx>

#include <benchmark/benchmark.h>

#include "PeakMemory.h"

#include <cmath>

namespace
{
  const int THE_NB_U = 1000;
  const int THE_NB_V = 1000;

  enum Mode
  {
    Mode_SmoothStoredNormals = 0,
    Mode_SmoothReconstructed = 1,
    Mode_Flat = 2,
    Mode_Shrink = 3,
    Mode_SmoothWithQuantity = 4
  };

  struct TorusFace
  {
    quorvane::handle<MeshData_Data> Mesh;
    quorvane::handle<MeshData_ScalarProperty> Prop;
    TopoDS_Face Face;
  };

  //! The torus mesh, with or without node normals, built once per kind.
  const TorusFace& torusFace(const bool theWithNormals)
  {
    auto build = [](const bool theNormals) {
      TorusFace aTorus;
      aTorus.Mesh = new MeshData_Data(MeshData_Data::AllocStrategy_Exact, true);
      const int aNbNodes = THE_NB_U * THE_NB_V;
      aTorus.Mesh->myPositions.SetIncrement(aNbNodes);
      aTorus.Mesh->myNormals.SetIncrement(aNbNodes);
      aTorus.Mesh->myElements.SetIncrement(2 * aNbNodes);
      aTorus.Prop = new MeshData_ScalarProperty("temperature", MeshData_Property::MappingType_Nodal, aNbNodes);
      const double aPi = 3.14159265358979323846;
      for (int u = 0; u < THE_NB_U; ++u)
        for (int v = 0; v < THE_NB_V; ++v)
        {
          const double a = 2.0 * aPi * u / THE_NB_U, b = 2.0 * aPi * v / THE_NB_V;
          const double r = 100.0 + 30.0 * std::cos(b);
          aTorus.Mesh->myPositions.Append(
            NCollection_Vec3<float>(float(r * std::cos(a)), float(r * std::sin(a)), float(30.0 * std::sin(b))));
          if (theNormals)
            aTorus.Mesh->myNormals.Append(NCollection_Vec3<float>(float(std::cos(b) * std::cos(a)),
                                                                  float(std::cos(b) * std::sin(a)), float(std::sin(b))));
          aTorus.Prop->myValues.Append(float(std::sin(a)));
        }
      aTorus.Prop->myMinValue = -1.0;
      aTorus.Prop->myMaxValue = 1.0;
      aTorus.Mesh->myNodalQuantities.Append(aTorus.Prop);
      const auto node = [](const int u, const int v) { return (u % THE_NB_U) * THE_NB_V + (v % THE_NB_V); };
      for (int u = 0; u < THE_NB_U; ++u)
        for (int v = 0; v < THE_NB_V; ++v)
        {
          aTorus.Mesh->myElements.Append(NCollection_Vec4<int>(node(u, v), node(u + 1, v), node(u + 1, v + 1), -1));
          aTorus.Mesh->myElements.Append(NCollection_Vec4<int>(node(u, v), node(u + 1, v + 1), node(u, v + 1), -1));
        }
      aTorus.Face = MeshData_Data::MakeFace(aTorus.Mesh);
      return aTorus;
    };
    static const TorusFace THE_WITH_NORMALS = build(true);
    static const TorusFace THE_WITHOUT_NORMALS = build(false);
    return theWithNormals ? THE_WITH_NORMALS : THE_WITHOUT_NORMALS;
  }

  void BM_ShadedArrays(benchmark::State& theState)
  {
    const Mode aMode = Mode(theState.range(0));
    const TorusFace& aTorus = torusFace(aMode != Mode_SmoothReconstructed);
    MeshPrsBuilder::PrsProperties aProps;
    aProps.IsFlatShading = aMode == Mode_Flat || aMode == Mode_Shrink;
    aProps.ShrinkFactor = aMode == Mode_Shrink ? 0.8f : -1.0f;
    if (aMode == Mode_SmoothWithQuantity)
      aProps.Property = aTorus.Prop;

    double aHeld = 0.0;
    int aNbVertices = 0;
    for (auto _ : theState)
    {
      const double aBefore = PeakMemory::HeapMiB();
      MeshPrsBuilder::PrsTriInfo anInfo;
      quorvane::handle<Graphic3d_ArrayOfTriangles> anArray = MeshPrsBuilder::CreateShadedMesh(aTorus.Face, aProps, anInfo);
      aHeld = PeakMemory::HeapMiB() - aBefore;
      aNbVertices = anArray.IsNull() ? 0 : anArray->VertexNumber();
      benchmark::DoNotOptimize(anArray.get());
    }
    theState.counters["vertices"] = aNbVertices;
    theState.counters["array_heap_MiB"] = aHeld;
    theState.counters["tris_per_s"] = benchmark::Counter(2.0 * THE_NB_U * THE_NB_V, benchmark::Counter::kIsIterationInvariantRate);
  }
}

BENCHMARK(BM_ShadedArrays)
  ->ArgName("mode")
  ->Arg(Mode_SmoothStoredNormals)
  ->Arg(Mode_SmoothReconstructed)
  ->Arg(Mode_Flat)
  ->Arg(Mode_Shrink)
  ->Arg(Mode_SmoothWithQuantity)
  ->Unit(benchmark::kMillisecond)
  ->MinTime(2.0);

BENCHMARK_MAIN();
