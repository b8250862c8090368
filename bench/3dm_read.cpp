// 3DM reading against a raw baseline: a mesh of 2,000,000 triangles (a
// 1001 x 1000 grid of nodes) in compressed arrays, and 10,000 small mesh
// objects. The baseline reads the file and inflates its buffers, nothing
// more; the reader must stay within 1.5 times its time, and its peak
// resident memory within the file size plus twice the mesh. The files come
// from tests/tools/make_3dm.py, written once into /tmp.
#include "PeakMemory.h"

#include <3dm/OpenNurbsReader.h>
#include <MeshData_Data.h>

#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace
{
  //! Writes the file once (and its list of compressed buffers); returns its path.
  std::string benchFile(const std::string& theName, const std::string& theArgs)
  {
    const std::string aPath = "/tmp/zel_bench_" + theName + ".3dm";
    if (std::ifstream(aPath + ".buffers").good())
      return aPath;
    const std::string aCommand =
      "python3 '" + std::string(ZELVORA_SOURCE_DIR) + "/tests/tools/make_3dm.py' " + theArgs + " '" + aPath + "'";
    return std::system(aCommand.c_str()) == 0 ? aPath : std::string();
  }

  std::string gridFile() { return benchFile("grid", "--grid 1001 1000"); }
  std::string manyFile() { return benchFile("many", "--many 10000"); }

  size_t fileSize(const std::string& thePath)
  {
    std::ifstream aFile(thePath, std::ios::binary | std::ios::ate);
    return aFile ? size_t(aFile.tellg()) : 0;
  }

  class BenchReader : public OpenNurbsReader
  {
  public:
    bool Read(const std::string& thePath) { return performMesh(thePath.c_str(), nullptr, false); }
    size_t MeshBytes() const
    {
      size_t aBytes = 0;
      for (const TopoDS_Shape& aRoot : myRootShapes)
        for (TopExp_Explorer anExp(aRoot, TopAbs_FACE); anExp.More(); anExp.Next())
        {
          TopLoc_Location aLoc;
          const quorvane::handle<MeshData_Data> aMesh =
            quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc));
          if (!aMesh.IsNull())
            aBytes += size_t(aMesh->myPositions.Length()) * 12 + size_t(aMesh->myElements.Length()) * 16;
        }
      return aBytes;
    }
  };

  void silence()
  {
    static const bool THE_IS_SILENT = [] {
      Message::DefaultMessenger()->ChangePrinters().Clear();
      return true;
    }();
    (void)THE_IS_SILENT;
  }

  void readerRun(benchmark::State& theState, const std::string& thePath)
  {
    silence();
    if (thePath.empty())
    {
      theState.SkipWithError("the file could not be written (python3?)");
      return;
    }
    size_t aPeak = 0, aMesh = 0;
    for (auto _ : theState)
    {
      const size_t aBefore = PeakMemory::StartPeak();
      BenchReader aReader;
      if (!aReader.Read(thePath))
        theState.SkipWithError("read failed");
      aPeak = std::max(aPeak, PeakMemory::StatusBytes("VmHWM") - aBefore);
      aMesh = aReader.MeshBytes();
    }
    const size_t aFile = fileSize(thePath);
    theState.counters["peak_MiB"] = double(aPeak) / (1 << 20);
    theState.counters["file_MiB"] = double(aFile) / (1 << 20);
    theState.counters["mesh_MiB"] = double(aMesh) / (1 << 20);
    theState.counters["peak_within_bound"] = aPeak <= aFile + 2 * aMesh ? 1 : 0;
  }

  //! The raw baseline: the file into memory, every compressed buffer inflated.
  void baselineRun(benchmark::State& theState, const std::string& thePath)
  {
    if (thePath.empty())
    {
      theState.SkipWithError("the file could not be written (python3?)");
      return;
    }
    std::vector<unsigned long> aTable;
    {
      std::ifstream aList(thePath + ".buffers");
      for (unsigned long aValue = 0; aList >> aValue;)
        aTable.push_back(aValue);
    }
    for (auto _ : theState)
    {
      std::ifstream aFile(thePath, std::ios::binary | std::ios::ate);
      std::vector<unsigned char> aBytes(size_t(aFile.tellg()));
      aFile.seekg(0);
      aFile.read(reinterpret_cast<char*>(aBytes.data()), std::streamsize(aBytes.size()));
      std::vector<unsigned char> anInflated;
      for (size_t anIter = 0; anIter + 2 < aTable.size(); anIter += 3)
      {
        anInflated.resize(aTable[anIter + 2]);
        uLongf aSize = uLongf(anInflated.size());
        if (uncompress(anInflated.data(), &aSize, aBytes.data() + aTable[anIter], uLong(aTable[anIter + 1])) != Z_OK)
          theState.SkipWithError("inflate failed");
        benchmark::DoNotOptimize(anInflated.data());
      }
    }
  }

  void readGrid(benchmark::State& theState) { readerRun(theState, gridFile()); }
  void baselineGrid(benchmark::State& theState) { baselineRun(theState, gridFile()); }
  void readMany(benchmark::State& theState) { readerRun(theState, manyFile()); }
  void baselineMany(benchmark::State& theState) { baselineRun(theState, manyFile()); }
}

BENCHMARK(baselineGrid)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(readGrid)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(baselineMany)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(readMany)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
