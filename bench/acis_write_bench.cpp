// Kernel shapes written as ACIS: a shell of 100,000 planar triangles (a
// 224 x 224 grid of squares, each cut in two, on a gentle paraboloid so
// that no two faces share a plane) translated and written as SAT 21500 and
// SAB 21500, against a raw write of the same bytes and against ezdxf's
// body_from_mesh with export_sat (700) / export_sab (21800, the versions
// it writes). ezdxf's mesh-to-body step
// grows faster than the faces (5,000 faces take minutes), so it is timed on
// a grid of 2,048 triangles and compared in triangles a second, which
// favours it. Targets: at least 10 times ezdxf's rate, and at least a
// tenth of the speed of the raw write.
#include <AcisData.h>
#include <AcisData_AcisModel.h>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Message.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
  constexpr int THE_GRID = 224;

  gp_Pnt node(const int theI, const int theJ)
  {
    const double anX = theI, aY = theJ;
    return gp_Pnt(anX, aY, 1e-3 * (anX * anX + 2.0 * aY * aY));
  }

  //! The shell of the grid: shared vertices and edges, one planar face per triangle.
  const TopoDS_Shape& triangles()
  {
    static const TopoDS_Shape THE_SHELL = [] {
      BRep_Builder aBuilder;
      std::vector<TopoDS_Vertex> aVertices((THE_GRID + 1) * (THE_GRID + 1));
      for (int aJ = 0; aJ <= THE_GRID; ++aJ)
        for (int anI = 0; anI <= THE_GRID; ++anI)
          aBuilder.MakeVertex(aVertices[aJ * (THE_GRID + 1) + anI], node(anI, aJ), 1e-7);
      std::map<std::pair<int, int>, TopoDS_Edge> anEdges;
      const auto edge = [&](const int theFrom, const int theTo) {
        const std::pair<int, int> aKey(std::min(theFrom, theTo), std::max(theFrom, theTo));
        auto aFound = anEdges.find(aKey);
        if (aFound == anEdges.end())
        {
          const gp_Pnt aStart = BRep_Tool::Pnt(aVertices[aKey.first]), anEnd = BRep_Tool::Pnt(aVertices[aKey.second]);
          TopoDS_Edge anEdge;
          aBuilder.MakeEdge(anEdge, new Geom_Line(aStart, gp_Dir(gp_Vec(aStart, anEnd))), 1e-7);
          aBuilder.Add(anEdge, aVertices[aKey.first].Oriented(TopAbs_FORWARD));
          aBuilder.Add(anEdge, aVertices[aKey.second].Oriented(TopAbs_REVERSED));
          aBuilder.Range(anEdge, 0.0, aStart.Distance(anEnd));
          aFound = anEdges.emplace(aKey, anEdge).first;
        }
        return theFrom < theTo ? aFound->second : TopoDS::Edge(aFound->second.Reversed());
      };
      TopoDS_Shell aShell;
      aBuilder.MakeShell(aShell);
      for (int aJ = 0; aJ < THE_GRID; ++aJ)
        for (int anI = 0; anI < THE_GRID; ++anI)
        {
          const int aCorner[4] = { aJ * (THE_GRID + 1) + anI, aJ * (THE_GRID + 1) + anI + 1, (aJ + 1) * (THE_GRID + 1) + anI + 1,
                                   (aJ + 1) * (THE_GRID + 1) + anI };
          for (const auto& aTriangle : { std::vector<int>{ aCorner[0], aCorner[1], aCorner[2] },
                                         std::vector<int>{ aCorner[0], aCorner[2], aCorner[3] } })
          {
            const gp_Pnt aP[3] = { BRep_Tool::Pnt(aVertices[aTriangle[0]]), BRep_Tool::Pnt(aVertices[aTriangle[1]]),
                                   BRep_Tool::Pnt(aVertices[aTriangle[2]]) };
            const gp_Dir aNormal(gp_Vec(aP[0], aP[1]).Crossed(gp_Vec(aP[0], aP[2])));
            TopoDS_Wire aWire;
            aBuilder.MakeWire(aWire);
            for (int aSide = 0; aSide < 3; ++aSide)
              aBuilder.Add(aWire, edge(aTriangle[aSide], aTriangle[(aSide + 1) % 3]));
            TopoDS_Face aFace;
            aBuilder.MakeFace(aFace, new Geom_Plane(aP[0], aNormal), 1e-7);
            aBuilder.Add(aFace, aWire);
            aBuilder.Add(aShell, aFace);
          }
        }
      return TopoDS_Shape(aShell);
    }();
    return THE_SHELL;
  }

  std::string written(const bool theIsText)
  {
    const quorvane::handle<AcisData_AcisModel> aModel = new AcisData_AcisModel(21500);
    aModel->Header()->SetText(theIsText);
    aModel->Translator().Shape(triangles());
    std::ostringstream aStream;
    aModel->GetData(aStream, nullptr);
    return aStream.str();
  }

  //! Translated and written to a file, as an export writes it.
  void writeRun(benchmark::State& theState, const bool theIsText)
  {
    AcisData::Init();
    Message::DefaultMessenger()->ChangePrinters().Clear();
    triangles();
    const std::string aPath =
      (std::filesystem::temp_directory_path() / (theIsText ? "zelvora_acis_write.sat" : "zelvora_acis_write.sab")).string();
    size_t aBytes = 0;
    for (auto _ : theState)
    {
      const quorvane::handle<AcisData_AcisModel> aModel = new AcisData_AcisModel(21500);
      aModel->Header()->SetText(theIsText);
      aModel->Translator().Shape(triangles());
      TCollection_AsciiString anError;
      if (!aModel->WriteSaveFile(aPath.c_str(), nullptr, anError))
      {
        theState.SkipWithError(anError.ToCString());
        return;
      }
      aBytes = size_t(std::filesystem::file_size(aPath));
    }
    std::filesystem::remove(aPath);
    theState.counters["triangles"] = 2.0 * THE_GRID * THE_GRID;
    theState.counters["triangles_per_s"] =
      benchmark::Counter(2.0 * THE_GRID * THE_GRID, benchmark::Counter::kIsIterationInvariantRate);
    theState.SetBytesProcessed(int64_t(theState.iterations()) * int64_t(aBytes));
  }

  void rawWriteRun(benchmark::State& theState, const bool theIsText)
  {
    AcisData::Init();
    const std::string aBytes = written(theIsText);
    const std::string aPath = (std::filesystem::temp_directory_path() / "zelvora_acis_write_raw.bin").string();
    for (auto _ : theState)
    {
      std::ofstream aFile(aPath, std::ios::binary | std::ios::trunc);
      aFile.write(aBytes.data(), std::streamsize(aBytes.size()));
    }
    std::filesystem::remove(aPath);
    theState.SetBytesProcessed(int64_t(theState.iterations()) * int64_t(aBytes.size()));
  }

  //! ezdxf's body_from_mesh and export of a 32 x 32 grid of triangles, in
  //! triangles a second (timed inside Python).
  void ezdxfRun(benchmark::State& theState, const bool theIsText)
  {
    const std::string aScript =
      "import time\nfrom ezdxf.acis import api\nfrom ezdxf.render import MeshBuilder\n"
      "n = 32\nm = MeshBuilder()\nv = [(i, j, 1e-3 * (i * i + 2 * j * j)) for j in range(n + 1) for i in range(n + 1)]\n"
      "m.vertices = v\n"
      "for j in range(n):\n  for i in range(n):\n    a = j * (n + 1) + i\n"
      "    m.faces.append([a, a + 1, a + n + 2])\n    m.faces.append([a, a + n + 2, a + n + 1])\n"
      "t = time.perf_counter()\nb = api.body_from_mesh(m)\n"
      + std::string(theIsText ? "api.export_sat([b], version=700)\n" : "api.export_sab([b], version=21800)\n")
      + "print(len(m.faces) / (time.perf_counter() - t))\n";
    const std::string aPath = (std::filesystem::temp_directory_path() / "zelvora_acis_write_ezdxf.py").string();
    std::ofstream(aPath) << aScript;
    for (auto _ : theState)
    {
      FILE* aPipe = ::popen((std::string(ZELVORA_PYTHON3) + " " + aPath).c_str(), "r");
      double aRate = 0.0;
      if (aPipe == nullptr || std::fscanf(aPipe, "%lf", &aRate) != 1)
      {
        if (aPipe != nullptr)
          ::pclose(aPipe);
        theState.SkipWithError("ezdxf did not run");
        return;
      }
      ::pclose(aPipe);
      theState.counters["triangles_per_s"] = aRate;
    }
  }
}

BENCHMARK_CAPTURE(writeRun, sat, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(writeRun, sab, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(rawWriteRun, sat, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rawWriteRun, sab, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ezdxfRun, sat, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(ezdxfRun, sab, false)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
