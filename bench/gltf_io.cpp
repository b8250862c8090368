// Reading and writing a generated GLB of 2,000,000 triangles (eight grid
// meshes of 250,000 triangles, 32-bit indices, positions and normals).
// The file is kept as $TMPDIR/zelvora_bench_2m.glb for comparisons with
// other readers.
#include <benchmark/benchmark.h>

#include <Message.hxx>
#include <gltf/GltfReader.h>
#include <RWGltf_CafReader.hxx>
#include <RWGltf_CafWriter.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace
{
  const int THE_NB_MESHES = 8;
  const int THE_NX = 501; // nodes along X
  const int THE_NY = 251; // nodes along Y: 500 x 250 x 2 triangles per mesh
  const int64_t THE_FILE_SIZE = 48148272;

  std::string tempFolder()
  {
    const char* aTmp = std::getenv("TMPDIR");
    return aTmp != nullptr ? aTmp : "/tmp";
  }

  template <class T>
  void append(std::vector<uint8_t>& theBin, const T& theValue)
  {
    const uint8_t* aBytes = reinterpret_cast<const uint8_t*>(&theValue);
    theBin.insert(theBin.end(), aBytes, aBytes + sizeof(T));
  }

  //! Writes the benchmark file once and returns its path.
  const std::string& benchFile()
  {
    static const std::string THE_PATH = [] {
      const std::string aPath = tempFolder() + "/zelvora_bench_2m.glb";
      // an earlier run's file is reused, so that a run that only reads it
      // shows the reader's own peak memory
      if (std::ifstream(aPath, std::ios::binary | std::ios::ate).tellg() == std::streamoff(THE_FILE_SIZE))
        return aPath;
      std::vector<uint8_t> aBin;
      std::string aMeshes, aNodes, anAccessors, aViews;
      const int aNbNodes = THE_NX * THE_NY;
      const int aNbIndices = (THE_NX - 1) * (THE_NY - 1) * 6;
      for (int aMesh = 0; aMesh < THE_NB_MESHES; ++aMesh)
      {
        const size_t aPosOffset = aBin.size();
        for (int j = 0; j < THE_NY; ++j)
          for (int i = 0; i < THE_NX; ++i)
          {
            append(aBin, float(i) * 0.01f);
            append(aBin, float(aMesh) + 0.1f * float((i * 7 + j * 3) % 5));
            append(aBin, float(j) * 0.01f);
          }
        const size_t aNormOffset = aBin.size();
        for (int n = 0; n < aNbNodes; ++n)
        {
          append(aBin, 0.0f);
          append(aBin, 1.0f);
          append(aBin, 0.0f);
        }
        const size_t anIndOffset = aBin.size();
        for (int j = 0; j + 1 < THE_NY; ++j)
          for (int i = 0; i + 1 < THE_NX; ++i)
          {
            const uint32_t a = uint32_t(j * THE_NX + i), b = a + 1, c = a + uint32_t(THE_NX) + 1, d = a + uint32_t(THE_NX);
            for (uint32_t anIndex : {a, d, c, a, c, b})
              append(aBin, anIndex);
          }
        const std::string aView = std::to_string(aMesh * 3);
        aViews += (aMesh > 0 ? "," : "") + std::string("{\"buffer\":0,\"byteOffset\":") + std::to_string(aPosOffset)
                + ",\"byteLength\":" + std::to_string(aNbNodes * 12) + "},{\"buffer\":0,\"byteOffset\":"
                + std::to_string(aNormOffset) + ",\"byteLength\":" + std::to_string(aNbNodes * 12)
                + "},{\"buffer\":0,\"byteOffset\":" + std::to_string(anIndOffset) + ",\"byteLength\":"
                + std::to_string(aNbIndices * 4) + "}";
        anAccessors += (aMesh > 0 ? "," : "") + std::string("{\"bufferView\":") + std::to_string(aMesh * 3)
                     + ",\"componentType\":5126,\"count\":" + std::to_string(aNbNodes)
                     + ",\"type\":\"VEC3\",\"min\":[0," + std::to_string(aMesh) + ",0],\"max\":[5,"
                     + std::to_string(aMesh) + ".4,2.5]},{\"bufferView\":" + std::to_string(aMesh * 3 + 1)
                     + ",\"componentType\":5126,\"count\":" + std::to_string(aNbNodes)
                     + ",\"type\":\"VEC3\"},{\"bufferView\":" + std::to_string(aMesh * 3 + 2)
                     + ",\"componentType\":5125,\"count\":" + std::to_string(aNbIndices) + ",\"type\":\"SCALAR\"}";
        aMeshes += (aMesh > 0 ? "," : "") + std::string("{\"primitives\":[{\"attributes\":{\"POSITION\":") + aView
                 + ",\"NORMAL\":" + std::to_string(aMesh * 3 + 1) + "},\"indices\":" + std::to_string(aMesh * 3 + 2) + "}]}";
        aNodes += (aMesh > 0 ? "," : "") + std::string("{\"mesh\":") + std::to_string(aMesh) + "}";
      }
      std::string aRoots;
      for (int aMesh = 0; aMesh < THE_NB_MESHES; ++aMesh)
        aRoots += (aMesh > 0 ? "," : "") + std::to_string(aMesh);
      std::string aJson = "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[" + aRoots + "]}],\"nodes\":["
                        + aNodes + "],\"meshes\":[" + aMeshes + "],\"accessors\":[" + anAccessors + "],\"bufferViews\":["
                        + aViews + "],\"buffers\":[{\"byteLength\":" + std::to_string(aBin.size()) + "}]}";
      while (aJson.size() % 4 != 0)
        aJson += ' ';
      const uint32_t aHeader[5] = {0x46546C67, 2, uint32_t(20 + aJson.size() + 8 + aBin.size()), uint32_t(aJson.size()), 0x4E4F534A};
      const uint32_t aChunk[2] = {uint32_t(aBin.size()), 0x004E4942};
      std::ofstream aFile(aPath, std::ios::binary | std::ios::trunc);
      aFile.write(reinterpret_cast<const char*>(aHeader), sizeof(aHeader));
      aFile << aJson;
      aFile.write(reinterpret_cast<const char*>(aChunk), sizeof(aChunk));
      aFile.write(reinterpret_cast<const char*>(aBin.data()), std::streamsize(aBin.size()));
      return aPath;
    }();
    return THE_PATH;
  }

  quorvane::handle<TDocStd_Document> newDocument()
  {
    quorvane::handle<TDocStd_Document> aDoc = new TDocStd_Document("BinXCAF");
    XCAFDoc_DocumentTool::Set(aDoc->Main());
    return aDoc;
  }

  void silence()
  {
    static const bool THE_DONE = [] {
      Message::DefaultMessenger()->ChangePrinters().Clear();
      return true;
    }();
    (void)THE_DONE;
  }
}

static void BM_GltfRead(benchmark::State& theState)
{
  silence();
  const std::string& aPath = benchFile();
  for (auto _ : theState)
  {
    quorvane::handle<RWGltf_CafReader> aReader = new RWGltf_CafReader();
    aReader->SetParallel(theState.range(0) != 0);
    aReader->SetFillDocument(Standard_False);
    if (!aReader->Perform(aPath.c_str()))
      theState.SkipWithError("reading failed");
    benchmark::DoNotOptimize(aReader->SingleShape());
  }
  theState.SetItemsProcessed(int64_t(theState.iterations()) * 2000000);
}
BENCHMARK(BM_GltfRead)->Arg(0)->Arg(1)->ArgNames({"parallel"})->Unit(benchmark::kMillisecond)->UseRealTime();

// the program's road: the kernel's parser with the mesh-container decoding
static void BM_GltfReadMeshData(benchmark::State& theState)
{
  silence();
  const std::string& aPath = benchFile();
  for (auto _ : theState)
  {
    quorvane::handle<GltfReader::CafReader> aReader = new GltfReader::CafReader();
    aReader->SetParallel(theState.range(0) != 0);
    if (!aReader->performMesh(aPath.c_str(), nullptr, Standard_False))
      theState.SkipWithError("reading failed");
    benchmark::DoNotOptimize(aReader->RootShapes().Length());
  }
  theState.SetItemsProcessed(int64_t(theState.iterations()) * 2000000);
}
BENCHMARK(BM_GltfReadMeshData)->Arg(0)->Arg(1)->ArgNames({"parallel"})->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_GltfWrite(benchmark::State& theState)
{
  silence();
  quorvane::handle<TDocStd_Document> aDoc = newDocument();
  {
    quorvane::handle<RWGltf_CafReader> aReader = new RWGltf_CafReader();
    aReader->SetParallel(true);
    aReader->SetDocument(aDoc);
    if (!aReader->Perform(benchFile().c_str()))
    {
      theState.SkipWithError("reading failed");
      return;
    }
  }
  const std::string anOut = tempFolder() + "/zelvora_bench_2m_out.glb";
  for (auto _ : theState)
  {
    quorvane::handle<RWGltf_CafWriter> aWriter = new RWGltf_CafWriter(anOut.c_str(), Standard_True);
    if (!aWriter->Perform(aDoc, TColStd_IndexedDataMapOfStringString(), nullptr))
      theState.SkipWithError("writing failed");
  }
  std::remove(anOut.c_str());
  theState.SetItemsProcessed(int64_t(theState.iterations()) * 2000000);
}
BENCHMARK(BM_GltfWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
