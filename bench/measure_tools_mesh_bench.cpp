// The measurements of the dimension tools on a mesh of ten million triangles,
// held as the program holds a mesh read from a file: one face carrying the
// document's mesh container, nodes shared between triangles (as the STL
// reader merges them). Each benchmark reports its time and the resident
// memory it added at its peak (peak_MiB), next to the mesh's own arrays
// (mesh_MiB); the triangle sets are set against reading every triangle once.
#include "PeakMemory.h"

#include <BVHComputations.h>
#include <BVHTriangleSet.h>
#include <MeasureFaceMesh.h>
#include <MeasureTool.h>
#include <MeshData_Data.h>

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>

namespace
{
  //! 2237 x 2237 squares of two triangles: 10,008,338 triangles.
  const int THE_GRID = 2237;
  //! The grids span 100 mm.
  const double THE_SIZE = 100.0;
  const double THE_MIB = 1024.0 * 1024.0;

  //! A grid of THE_GRID x THE_GRID squares over [0, 100]^2 lifted by theLift,
  //! every square two triangles on shared nodes.
  TopoDS_Face gridFace(const std::function<NCollection_Vec3<float>(double, double)>& theLift)
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Exact, false);
    aMesh->myPositions.SetIncrement((THE_GRID + 1) * (THE_GRID + 1));
    aMesh->myElements.SetIncrement(2 * THE_GRID * THE_GRID);
    for (int aRow = 0; aRow <= THE_GRID; ++aRow)
      for (int aCol = 0; aCol <= THE_GRID; ++aCol)
        aMesh->myPositions.Append(theLift(THE_SIZE * aCol / THE_GRID, THE_SIZE * aRow / THE_GRID));
    for (int aRow = 0; aRow < THE_GRID; ++aRow)
      for (int aCol = 0; aCol < THE_GRID; ++aCol)
      {
        const int a = aRow * (THE_GRID + 1) + aCol, b = a + 1, c = b + THE_GRID + 1, d = a + THE_GRID + 1;
        aMesh->myElements.Append(NCollection_Vec4<int>(a, b, c, -1));
        aMesh->myElements.Append(NCollection_Vec4<int>(a, c, d, -1));
      }
    return MeshData_Data::MakeFace(aMesh);
  }

  //! A wavy sheet, z = theZ + 2 sin(x / 7) cos(y / 5): curved everywhere.
  TopoDS_Face wavySheet(const double theZ)
  {
    return gridFace([theZ](const double theX, const double theY) {
      return NCollection_Vec3<float>(float(theX), float(theY), float(theZ + 2.0 * std::sin(theX / 7.0) * std::cos(theY / 5.0)));
    });
  }

  const TopoDS_Face& sheet()
  {
    static const TopoDS_Face THE_SHEET = wavySheet(0.0);
    return THE_SHEET;
  }

  //! The plane z = 0 and the plane z = x (45 degrees to it), both exact in single precision.
  const TopoDS_Face& flatFace()
  {
    static const TopoDS_Face THE_FACE =
      gridFace([](const double theX, const double theY) { return NCollection_Vec3<float>(float(theX), float(theY), 0.0f); });
    return THE_FACE;
  }

  const TopoDS_Face& tiltedFace()
  {
    static const TopoDS_Face THE_FACE = gridFace([](const double theX, const double theY) {
      return NCollection_Vec3<float>(float(theX), float(theY), float(theX));
    });
    return THE_FACE;
  }

  const MeshData_Data& meshOf(const TopoDS_Face& theFace)
  {
    TopLoc_Location aLoc;
    return static_cast<const MeshData_Data&>(*BRep_Tool::Triangulation(theFace, aLoc));
  }

  double meshMiB(const TopoDS_Face& theFace)
  {
    const MeshData_Data& aMesh = meshOf(theFace);
    return (double(aMesh.myPositions.Length()) * sizeof(NCollection_Vec3<float>)
            + double(aMesh.myElements.Length()) * sizeof(NCollection_Vec4<int>))
         / THE_MIB;
  }

  //! Runs theBody once per iteration between resets of the resident high-water mark.
  template <class BodyT>
  void measurePeak(benchmark::State& theState, const TopoDS_Face& theFace, const BodyT& theBody)
  {
    double aPeak = 0.0;
    for (auto _ : theState)
    {
      theState.PauseTiming();
      const size_t aBefore = PeakMemory::StartPeak();
      theState.ResumeTiming();
      theBody();
      theState.PauseTiming();
      aPeak = std::max(aPeak, double(PeakMemory::StatusBytes("VmHWM") - aBefore) / THE_MIB);
      theState.ResumeTiming();
    }
    theState.counters["peak_MiB"] = aPeak;
    theState.counters["mesh_MiB"] = meshMiB(theFace);
    theState.counters["triangles"] = double(meshOf(theFace).myElements.Length());
  }

  // The reference: every triangle's nodes read once from the container, in
  // double precision, as any measurement on the whole mesh must at least do.
  void BM_BareWalk(benchmark::State& theState)
  {
    const MeshData_Data& aMesh = meshOf(sheet());
    measurePeak(theState, sheet(), [&aMesh]() {
      double aSum = 0.0;
      const int aNbNodes = aMesh.myPositions.Length();
      for (int anElem = 0; anElem < aMesh.myElements.Length(); ++anElem)
      {
        const NCollection_Vec4<int>& aNodes = aMesh.myElements.Value(anElem);
        for (int k = 0; k < 3; ++k)
        {
          if (aNodes[k] < 0 || aNodes[k] >= aNbNodes)
            continue;
          const NCollection_Vec3<float>& aPos = aMesh.myPositions.Value(aNodes[k]);
          aSum += double(aPos.x()) + double(aPos.y()) + double(aPos.z());
        }
      }
      benchmark::DoNotOptimize(aSum);
    });
  }
  BENCHMARK(BM_BareWalk)->Unit(benchmark::kMillisecond)->Iterations(3);

  // The same walk through the measurement's element visitor (placement, checks).
  void BM_MeasureVisit(benchmark::State& theState)
  {
    measurePeak(theState, sheet(), []() {
      double aSum = 0.0;
      int aNbSkipped = 0;
      const auto aVisitor = [&aSum](const gp_Pnt* thePnts, const int) { aSum += thePnts[0].X() + thePnts[2].Z(); };
      MeasureFaceMesh::Visit(sheet(), false, aVisitor, aNbSkipped);
      benchmark::DoNotOptimize(aSum);
    });
  }
  BENCHMARK(BM_MeasureVisit)->Unit(benchmark::kMillisecond)->Iterations(3);

  // Filling a triangle set from the face, without its hierarchy.
  void BM_TriangleSet_Fill(benchmark::State& theState)
  {
    measurePeak(theState, sheet(), []() {
      quorvane::handle<BVHTriangleSet> aSet = new BVHTriangleSet();
      aSet->Init(sheet());
      benchmark::DoNotOptimize(aSet->Size());
    });
  }
  BENCHMARK(BM_TriangleSet_Fill)->Unit(benchmark::kMillisecond)->Iterations(3);

  // Filling it and building its hierarchy, as every mesh distance does.
  void BM_TriangleSet_FillAndTree(benchmark::State& theState)
  {
    int aDepth = 0;
    measurePeak(theState, sheet(), [&aDepth]() {
      quorvane::handle<BVHTriangleSet> aSet = new BVHTriangleSet();
      aSet->Init(sheet());
      aDepth = aSet->BVH()->Depth();
    });
    theState.counters["depth"] = aDepth;
  }
  BENCHMARK(BM_TriangleSet_FillAndTree)->Unit(benchmark::kMillisecond)->Iterations(3);

  // The mesh path of the distance: the sheet against one triangle 10 mm above its middle.
  void BM_Distance_MeshToTriangle(benchmark::State& theState)
  {
    quorvane::handle<MeshData_Data> aTri = new MeshData_Data();
    for (const NCollection_Vec3<float>& aNode :
         {NCollection_Vec3<float>(40.0f, 40.0f, 12.0f), NCollection_Vec3<float>(60.0f, 40.0f, 12.0f),
          NCollection_Vec3<float>(50.0f, 60.0f, 12.0f)})
      aTri->myPositions.Append(aNode);
    aTri->myElements.Append(NCollection_Vec4<int>(0, 1, 2, -1));
    const TopoDS_Face aTriFace = MeshData_Data::MakeFace(aTri);
    MeasureTool::ShapeShapeDistance aResult;
    MeasureTool::Status aStatus = MeasureTool::Status_NullShape;
    measurePeak(theState, sheet(), [&]() {
      aResult = MeasureTool::ShapeShapeDistance();
      aStatus = MeasureTool::ComputeDistance(aResult, sheet(), aTriFace, true);
    });
    // the waves reach 2 mm, so the triangle at 12 mm is 10 to 12 mm away
    if (aStatus != MeasureTool::Status_Done || !(aResult.Value >= 10.0 - 1.0e-3 && aResult.Value <= 12.0))
      theState.SkipWithError(MeasureTool::StatusToString(aStatus));
    theState.counters["value_mm"] = aResult.Value;
  }
  BENCHMARK(BM_Distance_MeshToTriangle)->Unit(benchmark::kMillisecond)->Iterations(3);

  // Two such sheets 1 mm apart: both sets built in one measurement.
  void BM_Distance_MeshToMesh(benchmark::State& theState)
  {
    const TopoDS_Face anUpper = wavySheet(1.0);
    MeasureTool::ShapeShapeDistance aResult;
    MeasureTool::Status aStatus = MeasureTool::Status_NullShape;
    measurePeak(theState, sheet(), [&]() {
      aResult = MeasureTool::ShapeShapeDistance();
      aStatus = MeasureTool::ComputeDistance(aResult, sheet(), anUpper, true);
    });
    // 1 mm apart vertically: nearer than that across the slopes, never farther
    if (aStatus != MeasureTool::Status_Done || !(aResult.Value > 0.0 && aResult.Value <= 1.0 + 1.0e-6))
      theState.SkipWithError(MeasureTool::StatusToString(aStatus));
    theState.counters["value_mm"] = aResult.Value;
  }
  BENCHMARK(BM_Distance_MeshToMesh)->Unit(benchmark::kMillisecond)->Iterations(1);

  //! The angle tool's work on two picked faces: the planarity check of each
  //! pick (a face refused ends the picking), then the angle between them.
  MeasureTool::Status angleTool(benchmark::State& theState, const TopoDS_Face& theFace1, const gp_Pnt& thePnt1,
                                const TopoDS_Face& theFace2, const gp_Pnt& thePnt2, bool& theIsPlanar,
                                MeasureTool::ShapeShapeAngle& theAngle)
  {
    MeasureTool::Status aStatus = MeasureTool::Status_NullShape;
    measurePeak(theState, theFace1, [&]() {
      theIsPlanar = MeasureTool::IsPlanarFace(theFace1) && MeasureTool::IsPlanarFace(theFace2);
      aStatus = MeasureTool::ComputeAngle(theAngle, gp_Dir(0.0, 0.0, 1.0), theFace1, thePnt1, theFace2, thePnt2);
    });
    return aStatus;
  }

  // Two planar meshes: both accepted, 45 degrees apart.
  void BM_Angle_PlanarMeshes(benchmark::State& theState)
  {
    tiltedFace(); // made before the timing
    MeasureTool::ShapeShapeAngle anAngle;
    bool isPlanar = false;
    const MeasureTool::Status aStatus =
      angleTool(theState, flatFace(), gp_Pnt(30.0, 50.0, 0.0), tiltedFace(), gp_Pnt(70.0, 50.0, 70.0), isPlanar, anAngle);
    if (!isPlanar || aStatus != MeasureTool::Status_Done || std::abs(anAngle.Angle - M_PI / 4.0) > 1.0e-9)
      theState.SkipWithError(isPlanar ? MeasureTool::StatusToString(aStatus) : "a plane is not planar");
    theState.counters["angle_deg"] = anAngle.Angle * 180.0 / M_PI;
  }
  BENCHMARK(BM_Angle_PlanarMeshes)->Unit(benchmark::kMillisecond)->Iterations(3);

  // The wavy sheet picked first: not planar, which the tool tells; the
  // angle on it has no tangent plane.
  void BM_Angle_CurvedMesh(benchmark::State& theState)
  {
    flatFace(); // made before the timing
    MeasureTool::ShapeShapeAngle anAngle;
    bool isPlanar = true;
    const MeasureTool::Status aStatus =
      angleTool(theState, sheet(), gp_Pnt(30.0, 50.0, 0.0), flatFace(), gp_Pnt(70.0, 50.0, 0.0), isPlanar, anAngle);
    if (isPlanar || aStatus != MeasureTool::Status_TangentPlaneFailed)
      theState.SkipWithError("the wavy sheet passed for a plane");
  }
  BENCHMARK(BM_Angle_CurvedMesh)->Unit(benchmark::kMillisecond)->Iterations(3);

  // The radius tool on the mesh: the search for a circular edge under the
  // click finds none (a mesh face has no edges), and a radius asked of the
  // face itself gives the status "No geometry on shape".
  void BM_Radius_Mesh(benchmark::State& theState)
  {
    MeasureTool::Status aStatus = MeasureTool::Status_Done;
    int aNbEdges = 0;
    measurePeak(theState, sheet(), [&]() {
      aNbEdges = 0;
      for (TopExp_Explorer anEdgeIter(sheet(), TopAbs_EDGE); anEdgeIter.More(); anEdgeIter.Next())
        ++aNbEdges;
      MeasureTool::ShapeRadius aRadius;
      aStatus = MeasureTool::ComputeRadius(aRadius, sheet(), gp_Pnt(50.0, 50.0, 0.0));
    });
    if (aNbEdges != 0 || aStatus != MeasureTool::Status_NoGeometry)
      theState.SkipWithError("a radius on a mesh without circles");
  }
  BENCHMARK(BM_Radius_Mesh)->Unit(benchmark::kMicrosecond)->Iterations(3);
}

BENCHMARK_MAIN();
