// ACIS save files against raw reads and writes and against ezdxf. ezdxf
// 0.18.1 makes a sphere mesh of 5,000 faces (100 x 50) into one body,
// written as SAT 700 (4.4 MB) and SAB 21800 (4.1 MB) once with
// tests/tools/acis_judge.py into the temporary folder; its mesh-to-body
// step grows faster than the faces (5,000 faces take six minutes), so the
// files of about 100 MB are 24 blocks of that body, which one read takes
// in as one model. Targets: reading at least a tenth of the speed of a raw
// read and 20 times ezdxf's parse_sat/parse_sab (on the one-block file,
// compared in bytes a second); writing at least a tenth of the speed of a
// raw write of the same bytes; peak resident memory of a read under 8
// times the file.
#include "PeakMemory.h"

#include <AcisData_AcisModel.h>

#include <Message.hxx>
#include <TCollection_AsciiString.hxx>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
  std::string folder()
  {
    return (std::filesystem::temp_directory_path() / "zelvora_acis_bench").string();
  }

  //! The one-block file of theExtension ("sat" or "sab"), written once;
  //! empty when it could not be.
  std::string blockFile(const std::string& theExtension)
  {
    const std::string aPath = folder() + "/sphere." + theExtension;
    if (std::ifstream(folder() + "/sphere.sab").good())
      return aPath;
    std::filesystem::create_directories(folder());
    const std::string aCommand = std::string(ZELVORA_PYTHON3) + " '" + ZELVORA_TEST_TOOLS + "/acis_judge.py' make '"
                                 + folder() + "' 100 50";
    return std::system(aCommand.c_str()) == 0 ? aPath : std::string();
  }

  //! The file of 24 blocks, written once; empty when it could not be.
  std::string benchFile(const std::string& theExtension)
  {
    const std::string aBlock = blockFile(theExtension);
    if (aBlock.empty())
      return aBlock;
    const std::string aPath = folder() + "/blocks." + theExtension;
    if (std::ifstream(aPath).good())
      return aPath;
    std::ifstream anInput(aBlock, std::ios::binary);
    const std::string aBytes((std::istreambuf_iterator<char>(anInput)), std::istreambuf_iterator<char>());
    std::ofstream anOutput(aPath, std::ios::binary);
    for (int aCopy = 0; aCopy < 24; ++aCopy)
      anOutput << aBytes;
    return anOutput ? aPath : std::string();
  }

  size_t fileSize(const std::string& thePath)
  {
    std::error_code anError;
    const auto aSize = std::filesystem::file_size(thePath, anError);
    return anError ? 0 : size_t(aSize);
  }

  void silence()
  {
    static const bool THE_IS_SILENT = [] {
      Message::DefaultMessenger()->ChangePrinters().Clear();
      return true;
    }();
    (void)THE_IS_SILENT;
  }

  void readRun(benchmark::State& theState, const std::string& theExtension, const bool theIsOneBlock = false)
  {
    silence();
    const std::string aPath = theIsOneBlock ? blockFile(theExtension) : benchFile(theExtension);
    if (aPath.empty())
    {
      theState.SkipWithError("the file could not be written (ezdxf?)");
      return;
    }
    size_t aPeak = 0;
    int aRecords = 0;
    for (auto _ : theState)
    {
      theState.PauseTiming();
      const size_t aBefore = PeakMemory::StartPeak();
      theState.ResumeTiming();
      {
        const quorvane::handle<AcisData_AcisModel> aModel = new AcisData_AcisModel(700);
        aModel->ReadSaveFile(aPath.c_str());
        aRecords = aModel->NbRecords();
        if (aModel->ReadStatus() != 0 || aModel->IsCut())
          theState.SkipWithError("read failed");
        aPeak = std::max(aPeak, PeakMemory::StatusBytes("VmHWM") - aBefore);
      }
    }
    const size_t aFile = fileSize(aPath);
    theState.counters["records"] = aRecords;
    theState.counters["file_MiB"] = double(aFile) / (1 << 20);
    theState.counters["peak_over_file"] = double(aPeak) / double(aFile);
    theState.SetBytesProcessed(int64_t(theState.iterations()) * int64_t(aFile));
  }

  //! The raw baseline: the file into memory in 64 KiB blocks.
  void rawReadRun(benchmark::State& theState, const std::string& theExtension)
  {
    const std::string aPath = benchFile(theExtension);
    if (aPath.empty())
    {
      theState.SkipWithError("the file could not be written (ezdxf?)");
      return;
    }
    std::vector<char> aBlock(1 << 16);
    for (auto _ : theState)
    {
      std::ifstream aFile(aPath, std::ios::binary);
      size_t aSum = 0;
      while (aFile.read(aBlock.data(), std::streamsize(aBlock.size())) || aFile.gcount() > 0)
        aSum += size_t(aFile.gcount());
      benchmark::DoNotOptimize(aSum);
    }
    theState.SetBytesProcessed(int64_t(theState.iterations()) * int64_t(fileSize(aPath)));
  }

  void writeRun(benchmark::State& theState, const std::string& theExtension)
  {
    silence();
    const std::string aPath = benchFile(theExtension);
    if (aPath.empty())
    {
      theState.SkipWithError("the file could not be written (ezdxf?)");
      return;
    }
    const quorvane::handle<AcisData_AcisModel> aModel = new AcisData_AcisModel(700);
    aModel->ReadSaveFile(aPath.c_str());
    const std::string anOut = folder() + "/written." + theExtension;
    for (auto _ : theState)
    {
      TCollection_AsciiString anError;
      if (!aModel->WriteSaveFile(anOut.c_str(), nullptr, anError))
        theState.SkipWithError(anError.ToCString());
    }
    theState.SetBytesProcessed(int64_t(theState.iterations()) * int64_t(fileSize(anOut)));
  }

  //! The raw baseline of a write: as many bytes in 64 KiB blocks.
  void rawWriteRun(benchmark::State& theState, const std::string& theExtension)
  {
    const std::string aPath = benchFile(theExtension);
    if (aPath.empty())
    {
      theState.SkipWithError("the file could not be written (ezdxf?)");
      return;
    }
    const size_t aSize = fileSize(aPath);
    const std::vector<char> aBlock(1 << 16, 'x');
    const std::string anOut = folder() + "/raw." + theExtension;
    for (auto _ : theState)
    {
      std::ofstream aFile(anOut, std::ios::binary);
      for (size_t aDone = 0; aDone < aSize; aDone += aBlock.size())
        aFile.write(aBlock.data(), std::streamsize(std::min(aBlock.size(), aSize - aDone)));
    }
    theState.SetBytesProcessed(int64_t(theState.iterations()) * int64_t(aSize));
  }

  //! ezdxf's parser on the same file, timed inside Python (start-up and the
  //! file read left out).
  void ezdxfRun(benchmark::State& theState, const std::string& theExtension)
  {
    const std::string aPath = blockFile(theExtension);
    if (aPath.empty())
    {
      theState.SkipWithError("the file could not be written (ezdxf?)");
      return;
    }
    const bool isText = theExtension == "sat";
    const std::string aScript = std::string("import sys, time\nfrom ezdxf.acis import sab, sat\n")
                                + "data = open(sys.argv[1], 'rb').read()\n"
                                + (isText ? "data = data.decode('latin-1')\n" : "")
                                + "start = time.perf_counter()\n"
                                + (isText ? "sat.parse_sat(data)\n" : "sab.parse_sab(data)\n")
                                + "print(time.perf_counter() - start)\n";
    const std::string aScriptPath = folder() + "/parse.py";
    std::ofstream(aScriptPath) << aScript;
    for (auto _ : theState)
    {
      FILE* aPipe = popen((std::string(ZELVORA_PYTHON3) + " '" + aScriptPath + "' '" + aPath + "'").c_str(), "r");
      double aSeconds = -1.0;
      if (aPipe == nullptr || std::fscanf(aPipe, "%lf", &aSeconds) != 1 || aSeconds < 0.0)
        theState.SkipWithError("ezdxf could not parse the file");
      if (aPipe != nullptr)
        pclose(aPipe);
      theState.SetIterationTime(aSeconds);
    }
    theState.SetBytesProcessed(int64_t(theState.iterations()) * int64_t(fileSize(aPath)));
  }

  void readSat(benchmark::State& theState) { readRun(theState, "sat"); }
  void readBlockSat(benchmark::State& theState) { readRun(theState, "sat", true); }
  void readBlockSab(benchmark::State& theState) { readRun(theState, "sab", true); }
  void readSab(benchmark::State& theState) { readRun(theState, "sab"); }
  void rawReadSat(benchmark::State& theState) { rawReadRun(theState, "sat"); }
  void rawReadSab(benchmark::State& theState) { rawReadRun(theState, "sab"); }
  void writeSat(benchmark::State& theState) { writeRun(theState, "sat"); }
  void writeSab(benchmark::State& theState) { writeRun(theState, "sab"); }
  void rawWriteSat(benchmark::State& theState) { rawWriteRun(theState, "sat"); }
  void rawWriteSab(benchmark::State& theState) { rawWriteRun(theState, "sab"); }
  void ezdxfSat(benchmark::State& theState) { ezdxfRun(theState, "sat"); }
  void ezdxfSab(benchmark::State& theState) { ezdxfRun(theState, "sab"); }
}

BENCHMARK(rawReadSat)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(readSat)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(readBlockSat)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ezdxfSat)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(rawReadSab)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(readSab)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(readBlockSab)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ezdxfSab)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(rawWriteSat)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(writeSat)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(rawWriteSab)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(writeSab)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
