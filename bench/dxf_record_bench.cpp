// DXF record layer against raw baselines on a generated R2000 file of about
// 50 MB (lines, light and heavy polylines, inserts, 3D faces, texts). The
// raw read reads the file's lines and nothing more; the raw write writes the
// same bytes. Reading aims at 1/20 of the raw read's speed, writing at 1/10
// of the raw write's, peak memory at 4 times the file; a file of ten times
// the size (about 500 MB) is read in at most 11 times the time.
#include "DxfBenchTools.h"
#include "PeakMemory.h"

#include <DxfFile.h>
#include <DxfFile_WorkLibrary.h>
#include <DxfSection_Model.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
  using DxfBench::Group;

  //! Writes the file of about theMiB mebibytes once; returns its path.
  std::string benchFile(const int theMiB = 50)
  {
    const std::string aPath = theMiB == 50 ? std::string("/tmp/zel_bench_dxf_r2000.dxf")
                                           : "/tmp/zel_bench_dxf_r2000_" + std::to_string(theMiB) + ".dxf";
    if (std::ifstream(aPath).good())
      return aPath;
    std::ofstream aFile(aPath, std::ios::binary);
    DxfBench::Header(aFile);
    Group(aFile, 0, "SECTION");
    Group(aFile, 2, "ENTITIES");
    int aHandle = 0x100;
    const auto head = [&](const char* theType) {
      Group(aFile, 0, theType);
      char aText[16];
      std::snprintf(aText, sizeof(aText), "%X", aHandle++);
      Group(aFile, 5, aText);
      Group(aFile, 8, "0");
    };
    for (int anIndex = 0; aFile.tellp() < std::streamoff(theMiB) * 1024 * 1024; ++anIndex)
    {
      const std::string aX = std::to_string(anIndex * 0.125), aY = std::to_string(anIndex % 977 * 0.5);
      head("LINE");
      Group(aFile, 10, aX), Group(aFile, 20, aY), Group(aFile, 30, "0.0");
      Group(aFile, 11, aY), Group(aFile, 21, aX), Group(aFile, 31, "0.0");
      head("LWPOLYLINE");
      Group(aFile, 90, "4"), Group(aFile, 70, "1");
      for (int aVertex = 0; aVertex < 4; ++aVertex)
        Group(aFile, 10, std::to_string(anIndex + aVertex)), Group(aFile, 20, aY);
      head("POLYLINE");
      Group(aFile, 66, "1"), Group(aFile, 70, "8");
      for (int aVertex = 0; aVertex < 3; ++aVertex)
      {
        head("VERTEX");
        Group(aFile, 10, aX), Group(aFile, 20, aY), Group(aFile, 30, std::to_string(aVertex)), Group(aFile, 70, "32");
      }
      head("SEQEND");
      head("INSERT");
      Group(aFile, 2, "BLOCK1"), Group(aFile, 10, aX), Group(aFile, 20, aY), Group(aFile, 30, "0.0");
      head("3DFACE");
      for (int aCorner = 0; aCorner < 4; ++aCorner)
        Group(aFile, 10 + aCorner, aX), Group(aFile, 20 + aCorner, aY), Group(aFile, 30 + aCorner, std::to_string(aCorner));
      head("TEXT");
      Group(aFile, 10, aX), Group(aFile, 20, aY), Group(aFile, 30, "0.0"), Group(aFile, 40, "2.5"), Group(aFile, 1, "Text " + aX);
    }
    Group(aFile, 0, "ENDSEC");
    Group(aFile, 0, "EOF");
    return aPath;
  }

  size_t fileSize(const std::string& thePath)
  {
    std::ifstream aFile(thePath, std::ios::binary | std::ios::ate);
    return aFile ? size_t(aFile.tellg()) : 0;
  }

  void BM_RawRead(benchmark::State& theState)
  {
    const std::string aPath = benchFile();
    for (auto _ : theState)
    {
      std::ifstream aFile(aPath, std::ios::binary);
      std::string aLine;
      size_t aLines = 0;
      while (std::getline(aFile, aLine))
        ++aLines;
      benchmark::DoNotOptimize(aLines);
    }
    theState.SetBytesProcessed(int64_t(theState.iterations()) * int64_t(fileSize(aPath)));
  }

  //! Reads the file of theState.range(0) MiB.
  void BM_DxfRead(benchmark::State& theState)
  {
    DxfFile::Init();
    const std::string aPath = benchFile(int(theState.range(0)));
    size_t aPeak = 0;
    for (auto _ : theState)
    {
      const size_t aBase = PeakMemory::StartPeak();
      std::ifstream aFile(aPath, std::ios::binary);
      const quorvane::handle<DxfSection_Model> aModel = new DxfSection_Model();
      DxfFile_WorkLibrary::ReadModel(aFile, '\n', aModel);
      aPeak = PeakMemory::StatusBytes("VmHWM") - aBase;
      benchmark::DoNotOptimize(aModel->NbEntities());
    }
    theState.SetBytesProcessed(int64_t(theState.iterations()) * int64_t(fileSize(aPath)));
    theState.counters["peak_per_file_byte"] = double(aPeak) / double(fileSize(aPath));
  }

  void BM_RawWrite(benchmark::State& theState)
  {
    const std::string aPath = benchFile();
    std::ifstream aFile(aPath, std::ios::binary);
    const std::string aBytes((std::istreambuf_iterator<char>(aFile)), std::istreambuf_iterator<char>());
    for (auto _ : theState)
    {
      std::ofstream anOut("/tmp/zel_bench_dxf_raw_out.dxf", std::ios::binary);
      anOut << aBytes;
    }
    theState.SetBytesProcessed(int64_t(theState.iterations()) * int64_t(aBytes.size()));
  }

  void BM_DxfWrite(benchmark::State& theState)
  {
    DxfFile::Init();
    const std::string aPath = benchFile();
    std::ifstream aFile(aPath, std::ios::binary);
    const quorvane::handle<DxfSection_Model> aModel = new DxfSection_Model();
    DxfFile_WorkLibrary::ReadModel(aFile, '\n', aModel);
    for (auto _ : theState)
    {
      std::ofstream anOut("/tmp/zel_bench_dxf_out.dxf", std::ios::binary);
      DxfFile_WorkLibrary::WriteModel(anOut, aModel);
    }
    theState.SetBytesProcessed(int64_t(theState.iterations()) * int64_t(fileSize(aPath)));
  }
}

BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DxfRead)->Unit(benchmark::kMillisecond)->Iterations(2)->Arg(50);
BENCHMARK(BM_DxfRead)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(500);
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DxfWrite)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_MAIN();
