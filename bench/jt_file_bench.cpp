// JT 8.1 files of a generated mesh of 2,000,000 triangles (the torus of the
// STL benchmark, 1,000,000 distinct corners) in 64 shapes: reading every
// segment against the binary STL reader on the same triangles, and Store
// against the binary STL writer; importing the file into a document through
// the import factory against binary STL (all cores, then late loading on
// 1, 2, 4 and 8 threads), and saving the torus document as JT through the
// export factory against binary STL. Each import and save reports the peak
// resident memory it added (peak_MiB). Run one benchmark at a time
// (--benchmark_filter) to read each one's peak memory.
#include "MeshIoBenchTools.h"

#include <JtData_Model.h>
#include <JtElement_Base.h>
#include <JtNode_Base.h>
#include <stl/StlReader.h>
#include <stl/StlWriter.h>
#include <ZelImportExport.h>

#include "PeakMemory.h"

#include <AIS_InteractiveContext.hxx>
#include <OSD_ThreadPool.hxx>
#include <Prs3d_Drawer.hxx>

#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <cstdio>
#include <vector>

namespace
{
  const int THE_SHAPES = 64;

  //! The scratch files made, removed at the end.
  std::vector<std::string> THE_SCRATCH;

  //! The torus in THE_SHAPES bands of rows, each a tri-strip shape whose one
  //! level of detail holds the band's triangles over its own corners.
  quorvane::handle<JtNode_Partition> torusTree()
  {
    const quorvane::handle<MeshData_Data> aMesh = MeshIoBench::TorusMesh();
    const int aTriangles = aMesh->myElements.Length();
    quorvane::handle<JtNode_Partition> aRoot = new JtNode_Partition();
    for (int s = 0; s < THE_SHAPES; ++s)
    {
      quorvane::handle<JtElement_ShapeLOD_TriStripSet> aLod = new JtElement_ShapeLOD_TriStripSet();
      std::vector<int> aLocal(size_t(aMesh->myPositions.Length()), -1);
      for (int t = int(int64_t(aTriangles) * s / THE_SHAPES); t < int(int64_t(aTriangles) * (s + 1) / THE_SHAPES); ++t)
      {
        const NCollection_Vec4<int>& anElem = aMesh->myElements.Value(t);
        for (int k = 0; k < 3; ++k)
        {
          int& anIndex = aLocal[size_t(anElem[k])];
          if (anIndex < 0)
          {
            anIndex = aLod->Coords().Count();
            const NCollection_Vec3<float>& aPos = aMesh->myPositions.Value(anElem[k]);
            aLod->ChangeCoords().Append(JtData_Tuple<float, 3>{{aPos.x(), aPos.y(), aPos.z()}});
          }
          aLod->ChangeIndices().Append(anIndex);
        }
      }
      quorvane::handle<JtProperty_LateLoaded> aLate = new JtProperty_LateLoaded(new JtData_Model());
      aLate->SetPayload(aLod);
      quorvane::handle<JtNode_Shape_TriStripSet> aShape = new JtNode_Shape_TriStripSet();
      aShape->BindName(TCollection_AsciiString("band ") + TCollection_AsciiString(s));
      aShape->AddLateLoaded(aLate);
      aRoot->AddChild(aShape);
    }
    return aRoot;
  }

  const std::string& jtFile()
  {
    static const std::string THE_PATH = []() {
      const std::string aPath = MeshIoBench::ScratchPath("torus.jt");
      JtData_Model::Store(new JtData_Model(aPath.c_str(), nullptr), torusTree(), nullptr);
      THE_SCRATCH.push_back(aPath);
      return aPath;
    }();
    return THE_PATH;
  }

  const std::string& stlFile()
  {
    static const std::string THE_PATH = []() {
      StlWriter::StaticInit();
      const std::string aPath = MeshIoBench::ScratchPath("torus.stl");
      quorvane::handle<StlWriter> aWriter = new StlWriter(MeshIoBench::TorusDocument(), nullptr, FileFormat(0),
                                                          ZelExport::PartsFilter_All);
      aWriter->Perform(aPath.c_str(), nullptr);
      THE_SCRATCH.push_back(aPath);
      return aPath;
    }();
    return THE_PATH;
  }

  double fileMiB(const std::string& thePath)
  {
    struct stat aStat = {};
    return ::stat(thePath.c_str(), &aStat) == 0 ? double(aStat.st_size) / 1048576.0 : 0.0;
  }

  void BM_ReadJtEverySegment(benchmark::State& theState)
  {
    const std::string& aPath = jtFile();
    int aTriangles = 0;
    for (auto _ : theState)
    {
      const quorvane::handle<JtData_Model> aModel = new JtData_Model(aPath.c_str(), nullptr);
      const quorvane::handle<JtNode_Partition> aRoot = aModel->Init(nullptr, nullptr, false);
      if (aRoot.IsNull())
        theState.SkipWithError("read failed");
      aTriangles = 0;
      JtData_SharedIStream aStream;
      for (const quorvane::handle<JtData_Object>& aChild : aRoot->Children())
        for (const quorvane::handle<JtProperty_LateLoaded>& aLate : *aChild->LateLoads())
        {
          if (!aLate->Load(nullptr, nullptr, &aStream))
            theState.SkipWithError("late load failed");
          if (const JtElement_ShapeLOD_Vertex* aLod = dynamic_cast<const JtElement_ShapeLOD_Vertex*>(aLate->Payload().get()))
            aTriangles += aLod->Indices().Count() / 3;
        }
    }
    theState.counters["triangles"] = aTriangles;
    theState.counters["file_MiB"] = fileMiB(aPath);
  }

  void BM_ReadBinaryStl(benchmark::State& theState)
  {
    const std::string& aPath = stlFile();
    StlReader::StaticInit();
    for (auto _ : theState)
    {
      quorvane::handle<MeshIoBench::Probe<StlReader>> aReader = new MeshIoBench::Probe<StlReader>();
      if (!aReader->Read(aPath))
        theState.SkipWithError("read failed");
    }
    theState.counters["file_MiB"] = fileMiB(aPath);
  }

  void BM_StoreJt(benchmark::State& theState)
  {
    const quorvane::handle<JtNode_Partition> aRoot = torusTree();
    const std::string aPath = MeshIoBench::ScratchPath("written.jt");
    for (auto _ : theState)
    {
      if (!JtData_Model::Store(new JtData_Model(aPath.c_str(), nullptr), aRoot, nullptr))
        theState.SkipWithError("store failed");
    }
    theState.counters["file_MiB"] = fileMiB(aPath);
    std::remove(aPath.c_str());
  }

  void BM_WriteBinaryStl(benchmark::State& theState)
  {
    StlWriter::StaticInit();
    const quorvane::handle<ZelDocument> aDoc = MeshIoBench::TorusDocument();
    const std::string aPath = MeshIoBench::ScratchPath("written.stl");
    for (auto _ : theState)
    {
      quorvane::handle<StlWriter> aWriter = new StlWriter(aDoc, nullptr, FileFormat(0), ZelExport::PartsFilter_All);
      if (!aWriter->Perform(aPath.c_str(), nullptr))
        theState.SkipWithError("write failed");
    }
    theState.counters["file_MiB"] = fileMiB(aPath);
    std::remove(aPath.c_str());
  }
  //! Imports thePath into a fresh document through the import factory.
  void importInto(benchmark::State& theState, FileFormat theFormat, const std::string& thePath)
  {
    ZelImportExport::InitStatic();
    size_t aPeak = 0;
    for (auto _ : theState)
    {
      const size_t aStart = PeakMemory::StartPeak();
      {
        const quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
        const quorvane::handle<ZelImport> aReader =
          ZelImportExport::NewImportTool(theFormat, aDoc, new Prs3d_Drawer(), -1);
        if (aReader.IsNull() || !aReader->Perform(thePath.c_str(), nullptr))
          theState.SkipWithError("import failed");
        aPeak = std::max(aPeak, PeakMemory::StatusBytes("VmHWM") - aStart);
      }
    }
    theState.counters["peak_MiB"] = double(aPeak) / 1048576.0;
  }

  void BM_ImportJtDocument(benchmark::State& theState) { importInto(theState, FileFormat_JT, jtFile()); }

  void BM_ImportBinaryStlDocument(benchmark::State& theState) { importInto(theState, FileFormat_STL, stlFile()); }

  //! The JT import with late loading on theState.range(0) threads.
  void BM_ImportJtThreads(benchmark::State& theState)
  {
    OSD_ThreadPool::DefaultPool()->SetNbDefaultThreadsToLaunch(int(theState.range(0)));
    importInto(theState, FileFormat_JT, jtFile());
    OSD_ThreadPool::DefaultPool()->SetNbDefaultThreadsToLaunch(-1);
  }

  //! Saves the torus document through the export factory.
  void saveAs(benchmark::State& theState, FileFormat theFormat, const char* theName)
  {
    ZelImportExport::InitStatic();
    const quorvane::handle<ZelDocument> aDoc = MeshIoBench::TorusDocument();
    const std::string aPath = MeshIoBench::ScratchPath(theName);
    size_t aPeak = 0;
    for (auto _ : theState)
    {
      const size_t aStart = PeakMemory::StartPeak();
      const quorvane::handle<ZelExport> aWriter =
        ZelImportExport::NewExportTool(theFormat, aDoc, nullptr, ZelExport::PartsFilter_All);
      if (aWriter.IsNull() || !aWriter->Perform(aPath.c_str(), nullptr))
        theState.SkipWithError("save failed");
      aPeak = std::max(aPeak, PeakMemory::StatusBytes("VmHWM") - aStart);
    }
    theState.counters["peak_MiB"] = double(aPeak) / 1048576.0;
    theState.counters["file_MiB"] = fileMiB(aPath);
    std::remove(aPath.c_str());
  }

  void BM_SaveJtDocument(benchmark::State& theState) { saveAs(theState, FileFormat_JT, "saved.jt"); }

  void BM_SaveBinaryStlDocument(benchmark::State& theState) { saveAs(theState, FileFormat_STL, "saved.stl"); }
}

BENCHMARK(BM_ReadJtEverySegment)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadBinaryStl)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StoreJt)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WriteBinaryStl)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportJtDocument)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportBinaryStlDocument)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportJtThreads)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveJtDocument)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveBinaryStlDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int theArgc, char** theArgv)
{
  benchmark::Initialize(&theArgc, theArgv);
  benchmark::RunSpecifiedBenchmarks();
  for (const std::string& aPath : THE_SCRATCH)
    std::remove(aPath.c_str());
  std::printf("Peak resident memory: %.0f MiB\n", MeshIoBench::PeakMiB());
  benchmark::Shutdown();
  return 0;
}
