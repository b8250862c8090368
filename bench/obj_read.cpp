// Reading a generated OBJ of 2,000,000 triangles (a 1001 x 1001 grid with
// texture coordinates and normals, "f p/t/n" corners): the kernel's OBJ
// parser alone (nodes kept in flat float arrays), and the program's import
// (mesh containers, document filling). The file is written once to the
// temporary folder.
//
//   obj_read                          runs the benchmarks
//   obj_read --read-once FILE         imports FILE once into a document
//   obj_read --read-once-kernel FILE  parses FILE once with the kernel reader
//                                     (both print counts; for time and peak
//                                     memory comparisons, see compare_read.sh)
#include <obj/ObjReader.h>
#include <ZelImportExport.h>

#include <BRep_Tool.hxx>
#include <Graphic3d_Vec4.hxx>
#include <MeshData_Data.h>
#include <Message.hxx>
#include <RWObj_TriangulationReader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace
{
  const int THE_GRID = 1001; // nodes per side: 2 x 1000 x 1000 triangles

  //! Keeps nodes in floats and elements as four indices, the way a mesh
  //! container of the application does, without the kernel triangulation.
  class FlatReader : public RWObj_TriangulationReader
  {
  public:
    std::vector<Graphic3d_Vec3> Positions;
    std::vector<Graphic3d_Vec3> Normals;
    std::vector<Graphic3d_Vec2> UVs;
    std::vector<Graphic3d_Vec4i> Elements;
    size_t NbNodes = 0;
    size_t NbElements = 0;

  protected:
    gp_Pnt getNode(const Standard_Integer theIndex) const override
    {
      const Graphic3d_Vec3& aPos = Positions[size_t(theIndex)];
      return gp_Pnt(aPos.x(), aPos.y(), aPos.z());
    }
    Standard_Integer addNode(const gp_Pnt& thePnt) override
    {
      Positions.push_back(Graphic3d_Vec3(float(thePnt.X()), float(thePnt.Y()), float(thePnt.Z())));
      return Standard_Integer(Positions.size() - 1);
    }
    void setNodeNormal(const Standard_Integer theIndex, const Graphic3d_Vec3& theNormal) override
    {
      if (Normals.size() <= size_t(theIndex))
        Normals.resize(size_t(theIndex) + 1);
      Normals[size_t(theIndex)] = theNormal;
    }
    void setNodeUV(const Standard_Integer theIndex, const Graphic3d_Vec2& theUV) override
    {
      if (UVs.size() <= size_t(theIndex))
        UVs.resize(size_t(theIndex) + 1);
      UVs[size_t(theIndex)] = theUV;
    }
    void addElement(const Standard_Integer theN1, const Standard_Integer theN2, const Standard_Integer theN3,
                    const Standard_Integer theN4) override
    {
      Elements.push_back(Graphic3d_Vec4i(theN1, theN2, theN3, theN4));
    }

  public:
    quorvane::handle<Poly_Triangulation> GetTriangulation() override
    {
      NbNodes += Positions.size();
      NbElements += Elements.size();
      return quorvane::handle<Poly_Triangulation>();
    }
  };

  std::string gridFile()
  {
    const std::string aPath = "/tmp/zelvora_bench_grid_2m.obj";
    struct stat aStat;
    if (::stat(aPath.c_str(), &aStat) == 0 && aStat.st_size > 100000000)
      return aPath;
    const std::string aTemp = aPath + ".part";
    FILE* aFile = std::fopen(aTemp.c_str(), "wb");
    if (aFile == nullptr)
      return std::string();
    std::fprintf(aFile, "# grid of %d x %d nodes\no grid\n", THE_GRID, THE_GRID);
    for (int j = 0; j < THE_GRID; ++j)
      for (int i = 0; i < THE_GRID; ++i)
        std::fprintf(aFile, "v %.6f %.6f %.6f\n", i * 0.01, j * 0.01, 0.001 * ((i * 7 + j * 13) % 17));
    for (int j = 0; j < THE_GRID; ++j)
      for (int i = 0; i < THE_GRID; ++i)
        std::fprintf(aFile, "vt %.6f %.6f\n", double(i) / (THE_GRID - 1), double(j) / (THE_GRID - 1));
    for (int j = 0; j < THE_GRID; ++j)
      for (int i = 0; i < THE_GRID; ++i)
        std::fprintf(aFile, "vn %.6f %.6f %.6f\n", 0.0, 0.0, 1.0);
    for (int j = 0; j + 1 < THE_GRID; ++j)
      for (int i = 0; i + 1 < THE_GRID; ++i)
      {
        const int a = j * THE_GRID + i + 1, b = a + 1, c = a + THE_GRID + 1, d = a + THE_GRID;
        std::fprintf(aFile, "f %d/%d/%d %d/%d/%d %d/%d/%d\nf %d/%d/%d %d/%d/%d %d/%d/%d\n", a, a, a, b, b, b, c, c, c,
                     a, a, a, c, c, c, d, d, d);
      }
    std::fclose(aFile);
    std::rename(aTemp.c_str(), aPath.c_str());
    return aPath;
  }

  void BM_ObjReadKernel(benchmark::State& theState)
  {
    const std::string aPath = gridFile();
    if (aPath.empty())
    {
      theState.SkipWithError("cannot write the OBJ file");
      return;
    }
    for (auto _ : theState)
    {
      quorvane::handle<FlatReader> aReader = new FlatReader();
      aReader->SetSinglePrecision(Standard_True);
      if (!aReader->Read(aPath.c_str()))
        theState.SkipWithError("reading failed");
      theState.counters["triangles"] = double(aReader->NbElements);
      theState.counters["nodes"] = double(aReader->NbNodes);
    }
  }
  BENCHMARK(BM_ObjReadKernel)->Unit(benchmark::kMillisecond)->Iterations(3);

  //! Imports theFile into a new document; the element count, or -1.
  long importFile(const std::string& theFile)
  {
    static const bool THE_IS_INIT = [] {
      ZelImportExport::InitStatic();
      return true;
    }();
    (void)THE_IS_INIT;
    quorvane::handle<ObjReader> aReader = new ObjReader();
    if (!aReader->Perform(theFile.c_str()))
      return -1;
    long aNbElements = 0;
    for (TopExp_Explorer anExp(aReader->SingleShape(), TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<MeshData_Data> aMesh =
        quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc));
      if (!aMesh.IsNull())
        aNbElements += aMesh->myElements.Length();
    }
    return aNbElements;
  }

  void BM_ObjImport(benchmark::State& theState)
  {
    const std::string aPath = gridFile();
    if (aPath.empty())
    {
      theState.SkipWithError("cannot write the OBJ file");
      return;
    }
    Message::DefaultMessenger()->ChangePrinters().Clear();
    for (auto _ : theState)
    {
      const long aNbElements = importFile(aPath);
      if (aNbElements < 0)
        theState.SkipWithError("import failed");
      theState.counters["triangles"] = double(aNbElements);
    }
  }
  BENCHMARK(BM_ObjImport)->Unit(benchmark::kMillisecond)->Iterations(3);
}

int main(int theArgc, char** theArgv)
{
  if (theArgc == 3 && std::strcmp(theArgv[1], "--read-once") == 0)
  {
    const long aNbElements = importFile(theArgv[2]);
    std::printf("%s: %ld elements\n", aNbElements >= 0 ? "imported" : "failed", aNbElements);
    return aNbElements >= 0 ? 0 : 1;
  }
  if (theArgc == 3 && std::strcmp(theArgv[1], "--read-once-kernel") == 0)
  {
    quorvane::handle<FlatReader> aReader = new FlatReader();
    aReader->SetSinglePrecision(Standard_True);
    const bool isOk = aReader->Read(theArgv[2]);
    std::printf("%s: %zu nodes, %zu elements\n", isOk ? "read" : "failed", aReader->NbNodes, aReader->NbElements);
    return isOk ? 0 : 1;
  }
  if (theArgc == 2 && std::strcmp(theArgv[1], "--make-file") == 0)
  {
    std::printf("%s\n", gridFile().c_str());
    return 0;
  }
  benchmark::Initialize(&theArgc, theArgv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
