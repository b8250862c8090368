// Reading and writing the IGES file model against raw file input and output
// of the same bytes: a model of 20,000 B-spline faces (each a 128 surface of
// 7 x 7 poles whose border rows are flat, four 126 lines on that border, a 102,
// a 142 and a 144), about 110 MiB of text. The model's peak memory over the file
// size is reported as a counter. The whole import (file model and shape
// translation, no meshing) is measured on the same file.
#include <IGESControl_Reader.hxx>
#include <IGESData_IGESReader.hxx>
#include <IGESData_IGESWriter.hxx>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace
{
  //! ZELVORA_IGES_FACES sets a smaller model for profiling.
  const int THE_NB_FACES = []() {
    const char* aValue = std::getenv("ZELVORA_IGES_FACES");
    return aValue != nullptr ? std::max(1, std::atoi(aValue)) : 20000;
  }();
  constexpr int THE_NB_POLES = 7;

  std::string scratchPath(const char* theName)
  {
    return "/tmp/zel_bench_" + std::to_string(long(::getpid())) + "_" + theName;
  }

  //! Peak resident memory of the process, in bytes.
  double peakMemory()
  {
    std::ifstream aStatus("/proc/self/status");
    for (std::string aLine; std::getline(aStatus, aLine);)
      if (aLine.rfind("VmHWM:", 0) == 0)
        return std::stod(aLine.substr(6)) * 1024.0;
    return 0.0;
  }

  quorvane::handle<IGESData_IGESEntity> add(const quorvane::handle<IGESData_IGESModel>& theModel, const int theType,
                                            const int theForm = 0)
  {
    quorvane::handle<IGESData_IGESEntity> anEntity = new IGESData_IGESEntity(theType, theForm);
    // Everything but the trimmed surface is read through it, as a writer marks them.
    if (theType != 144)
      anEntity->SetStatus(0, 1, 0, 0);
    theModel->AddEntity(anEntity);
    return anEntity;
  }

  //! A 126 line from theFrom to theTo (degree 1, two poles).
  int addLine(const quorvane::handle<IGESData_IGESModel>& theModel, const double theFrom[3], const double theTo[3])
  {
    quorvane::handle<IGESData_IGESEntity> aCurve = add(theModel, 126);
    for (const int aValue : { 1, 1, 1, 0, 1, 0 })
      aCurve->AddInteger(aValue);
    for (const double aKnot : { 0.0, 0.0, 1.0, 1.0, 1.0, 1.0 })
      aCurve->AddReal(aKnot);
    for (int k = 0; k < 3; ++k)
      aCurve->AddReal(theFrom[k]);
    for (int k = 0; k < 3; ++k)
      aCurve->AddReal(theTo[k]);
    for (const double aValue : { 0.0, 1.0, 0.0, 0.0, 1.0 })
      aCurve->AddReal(aValue);
    return theModel->DirNumber(aCurve);
  }

  quorvane::handle<IGESData_IGESModel> makeModel()
  {
    quorvane::handle<IGESData_IGESModel> aModel = new IGESData_IGESModel();
    aModel->Reservate(THE_NB_FACES * 8);
    const int n = THE_NB_POLES;
    for (int aFace = 0; aFace < THE_NB_FACES; ++aFace)
    {
      const double aX0 = (aFace % 200) * 1.1 + 1.0e-7 * aFace, aY0 = (aFace / 200) * 1.1;
      quorvane::handle<IGESData_IGESEntity> aSurface = add(aModel, 128);
      for (const int aValue : { n - 1, n - 1, 3, 3, 0, 0, 1, 0, 0 })
        aSurface->AddInteger(aValue);
      for (int aDir = 0; aDir < 2; ++aDir)
        for (int k = 0; k < n + 4; ++k)
          aSurface->AddReal(k < 4 ? 0.0 : k >= n ? 1.0 : double(k - 3) / double(n - 3));
      for (int k = 0; k < n * n; ++k)
        aSurface->AddReal(1.0);
      for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
        {
          // The border rows stay flat, so the four boundary lines lie on the surface.
          const bool isBorder = i == 0 || j == 0 || i == n - 1 || j == n - 1;
          aSurface->AddReal(aX0 + i / double(n - 1));
          aSurface->AddReal(aY0 + j / double(n - 1));
          aSurface->AddReal(isBorder ? 0.0 : 0.25 * std::sin(0.7 * i + 0.3 * j + aFace));
        }
      for (const double aValue : { 0.0, 1.0, 0.0, 1.0 })
        aSurface->AddReal(aValue);

      const double aCorners[5][3] = { { aX0, aY0, 0 }, { aX0 + 1, aY0, 0 }, { aX0 + 1, aY0 + 1, 0 }, { aX0, aY0 + 1, 0 }, { aX0, aY0, 0 } };
      int aCurves[4];
      for (int k = 0; k < 4; ++k)
        aCurves[k] = addLine(aModel, aCorners[k], aCorners[k + 1]);
      quorvane::handle<IGESData_IGESEntity> aComposite = add(aModel, 102);
      aComposite->AddInteger(4);
      for (const int aCurve : aCurves)
        aComposite->AddInteger(aCurve);
      quorvane::handle<IGESData_IGESEntity> aBoundary = add(aModel, 142);
      for (const int aValue : { 0, aModel->DirNumber(aSurface), 0, aModel->DirNumber(aComposite), 2 })
        aBoundary->AddInteger(aValue);
      quorvane::handle<IGESData_IGESEntity> aTrimmed = add(aModel, 144);
      for (const int aValue : { aModel->DirNumber(aSurface), 1, 0, aModel->DirNumber(aBoundary) })
        aTrimmed->AddInteger(aValue);
    }
    return aModel;
  }

  const std::string& benchFile()
  {
    static const std::string THE_PATH = []() {
      const std::string aPath = scratchPath("faces.igs");
      TCollection_AsciiString anError;
      IGESData_IGESWriter::WriteFile(makeModel(), aPath.c_str(), anError);
      return aPath;
    }();
    return THE_PATH;
  }

  std::vector<char> rawRead(const std::string& thePath)
  {
    std::ifstream aStream(thePath, std::ios::binary);
    aStream.seekg(0, std::ios::end);
    std::vector<char> aData(size_t(aStream.tellg()));
    aStream.seekg(0, std::ios::beg);
    aStream.read(aData.data(), std::streamsize(aData.size()));
    return aData;
  }

  void BM_RawRead(benchmark::State& theState)
  {
    size_t aSize = 0;
    for (auto _ : theState)
    {
      const std::vector<char> aData = rawRead(benchFile());
      aSize = aData.size();
      benchmark::DoNotOptimize(aData.data());
    }
    theState.SetBytesProcessed(int64_t(theState.iterations()) * int64_t(aSize));
  }

  void BM_ModelRead(benchmark::State& theState)
  {
    const size_t aSize = rawRead(benchFile()).size();
    // Restart the peak from here: building the file took more than reading it.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double aBase = peakMemory();
    for (auto _ : theState)
    {
      const quorvane::handle<IGESData_IGESModel> aModel = new IGESData_IGESModel();
      if (!IGESData_IGESReader::ReadFile(benchFile().c_str(), aModel))
        theState.SkipWithError("the file did not read");
      benchmark::DoNotOptimize(aModel->NbEntities());
    }
    theState.SetBytesProcessed(int64_t(theState.iterations()) * int64_t(aSize));
    theState.counters["peak_over_file"] = (peakMemory() - aBase) / double(aSize);
  }

  void BM_Import(benchmark::State& theState)
  {
    const size_t aSize = rawRead(benchFile()).size();
    std::ofstream("/proc/self/clear_refs") << "5";
    const double aBase = peakMemory();
    for (auto _ : theState)
    {
      IGESControl_Reader aReader;
      if (aReader.ReadFile(benchFile().c_str()) != IFSelect_RetDone)
        theState.SkipWithError("the file did not read");
      aReader.TransferRoots();
      if (aReader.NbShapes() != THE_NB_FACES)
        theState.SkipWithError("not every face was translated");
    }
    theState.SetBytesProcessed(int64_t(theState.iterations()) * int64_t(aSize));
    theState.counters["peak_over_file"] = (peakMemory() - aBase) / double(aSize);
  }

  void BM_RawWrite(benchmark::State& theState)
  {
    const std::vector<char> aData = rawRead(benchFile());
    const std::string aPath = scratchPath("raw.igs");
    for (auto _ : theState)
    {
      FILE* aFile = std::fopen(aPath.c_str(), "wb");
      std::fwrite(aData.data(), 1, aData.size(), aFile);
      std::fclose(aFile);
    }
    std::remove(aPath.c_str());
    theState.SetBytesProcessed(int64_t(theState.iterations()) * int64_t(aData.size()));
  }

  void BM_ModelWrite(benchmark::State& theState)
  {
    const quorvane::handle<IGESData_IGESModel> aModel = new IGESData_IGESModel();
    IGESData_IGESReader::ReadFile(benchFile().c_str(), aModel);
    const std::string aPath = scratchPath("model.igs");
    const size_t aSize = rawRead(benchFile()).size();
    for (auto _ : theState)
    {
      TCollection_AsciiString anError;
      if (!IGESData_IGESWriter::WriteFile(aModel, aPath.c_str(), anError))
        theState.SkipWithError(anError.ToCString());
    }
    std::remove(aPath.c_str());
    theState.SetBytesProcessed(int64_t(theState.iterations()) * int64_t(aSize));
  }
}

BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ModelRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ModelWrite)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::remove(benchFile().c_str());
  return 0;
}
