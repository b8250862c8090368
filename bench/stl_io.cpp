// Reading and writing STL of 2,000,000 triangles (a torus of 1,000,000
// distinct corners): binary and text reading with node merging (45
// degrees, the default), binary writing.
#include "MeshIoBenchTools.h"

#include <stl/StlReader.h>
#include <stl/StlWriter.h>
#include <AIS_InteractiveContext.hxx>

#include <benchmark/benchmark.h>

namespace
{
  const std::string& binaryFile()
  {
    static const std::string THE_PATH = []()
    {
      StlWriter::StaticInit();
      const std::string aPath = MeshIoBench::ScratchPath("torus.stl");
      quorvane::handle<StlWriter> aWriter = new StlWriter(MeshIoBench::TorusDocument(), quorvane::handle<AIS_InteractiveContext>(),
                                                          FileFormat(0), ZelExport::PartsFilter_All);
      aWriter->Perform(aPath.c_str(), nullptr);
      return aPath;
    }();
    return THE_PATH;
  }

  const std::string& textFile()
  {
    static const std::string THE_PATH = []()
    {
      const std::string aPath = MeshIoBench::ScratchPath("torus_ascii.stl");
      const quorvane::handle<MeshData_Data> aMesh = MeshIoBench::TorusMesh();
      FILE* aFile = std::fopen(aPath.c_str(), "wb");
      std::fprintf(aFile, "solid torus\n");
      for (const NCollection_Vec4<int>& anElem : aMesh->myElements)
      {
        std::fprintf(aFile, " facet normal 0 0 0\n  outer loop\n");
        for (int k = 0; k < 3; ++k)
        {
          const NCollection_Vec3<float>& aPos = aMesh->myPositions.Value(anElem[k]);
          std::fprintf(aFile, "   vertex %.9g %.9g %.9g\n", aPos.x(), aPos.y(), aPos.z());
        }
        std::fprintf(aFile, "  endloop\n endfacet\n");
      }
      std::fprintf(aFile, "endsolid torus\n");
      std::fclose(aFile);
      return aPath;
    }();
    return THE_PATH;
  }

  void readStl(benchmark::State& theState, const std::string& thePath)
  {
    StlReader::StaticInit();
    int aNbNodes = 0;
    for (auto _ : theState)
    {
      quorvane::handle<MeshIoBench::Probe<StlReader>> aReader = new MeshIoBench::Probe<StlReader>();
      if (!aReader->Read(thePath))
        theState.SkipWithError("read failed");
      TopLoc_Location aLoc;
      aNbNodes = quorvane::handle<MeshData_Data>::DownCast(
                   BRep_Tool::Triangulation(TopoDS::Face(aReader->Roots().First()), aLoc))->myPositions.Length();
    }
    theState.counters["nodes"] = aNbNodes;
  }

  void BM_ReadBinaryStl(benchmark::State& theState) { readStl(theState, binaryFile()); }
  void BM_ReadTextStl(benchmark::State& theState) { readStl(theState, textFile()); }

  void BM_WriteBinaryStl(benchmark::State& theState)
  {
    StlWriter::StaticInit();
    const quorvane::handle<ZelDocument> aDoc = MeshIoBench::TorusDocument();
    const std::string aPath = MeshIoBench::ScratchPath("written.stl");
    for (auto _ : theState)
    {
      quorvane::handle<StlWriter> aWriter =
        new StlWriter(aDoc, quorvane::handle<AIS_InteractiveContext>(), FileFormat(0), ZelExport::PartsFilter_All);
      if (!aWriter->Perform(aPath.c_str(), nullptr))
        theState.SkipWithError("write failed");
    }
    std::remove(aPath.c_str());
  }
}

BENCHMARK(BM_ReadBinaryStl)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadTextStl)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WriteBinaryStl)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int theArgc, char** theArgv)
{
  benchmark::Initialize(&theArgc, theArgv);
  benchmark::RunSpecifiedBenchmarks();
  std::remove(binaryFile().c_str());
  std::remove(textFile().c_str());
  std::printf("Peak resident memory: %.0f MiB\n", MeshIoBench::PeakMiB());
  benchmark::Shutdown();
  return 0;
}
