// DXF writing of documents against raw baselines: 10^6 line edges (and 10^5,
// for the growth with the size), and a mesh of 2,000,000 triangles, cut
// into polyface meshes. The raw write writes the same bytes again. Writing
// aims at 1/10 of the raw write's speed and at least 10 times the speed of
// ezdxf writing the same records; ten times the edges in at most 11 times
// the time.
#include "../tests/dxf/DxfGridMesh.h"

#include <DXFCAFControl_Writer.h>
#include <DxfControl_Controller.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <Interface_Static.hxx>
#include <Poly_Triangulation.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
  const char* const THE_PATH = "/tmp/zel_bench_dxf_write.dxf";

  quorvane::handle<TDocStd_Document> documentOf(const TopoDS_Shape& theShape)
  {
    const quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
    XCAFDoc_DocumentTool::Set(aDocument->Main());
    XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(theShape, Standard_False);
    return aDocument;
  }

  //! theNb line edges in one compound, each of its own.
  TopoDS_Shape edges(const int theNb)
  {
    TopoDS_Compound aCompound;
    BRep_Builder().MakeCompound(aCompound);
    for (int anIndex = 0; anIndex < theNb; ++anIndex)
      BRep_Builder().Add(aCompound, BRepBuilderAPI_MakeEdge(gp_Pnt(anIndex * 0.125, anIndex % 977 * 0.5, 0.0),
                                                            gp_Pnt(anIndex % 977 * 0.5, anIndex * 0.125, 1.0))
                                      .Edge());
    return aCompound;
  }

  void writeDocument(benchmark::State& theState, const TopoDS_Shape& theShape)
  {
    DxfControl_Controller::Init();
    Interface_Static::SetCVal("write.dxf.version", "R2000");
    Interface_Static::SetIVal("write.dxf.acis.mode", 0);
    const quorvane::handle<TDocStd_Document> aDocument = documentOf(theShape);
    for (auto _ : theState)
    {
      DXFCAFControl_Writer aWriter;
      if (!aWriter.Transfer(aDocument) || aWriter.WriteFile(THE_PATH) != IFSelect_RetDone)
        theState.SkipWithError("not written");
      aWriter.WS()->ClearData(7);
    }
    std::ifstream aFile(THE_PATH, std::ios::binary | std::ios::ate);
    theState.SetBytesProcessed(theState.iterations() * static_cast<int64_t>(aFile.tellg()));
    aDocument->Close();
  }

  void BM_WriteEdges(benchmark::State& theState) { writeDocument(theState, edges(static_cast<int>(theState.range(0)))); }
  BENCHMARK(BM_WriteEdges)->Arg(100000)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

  void BM_WriteMesh(benchmark::State& theState) { writeDocument(theState, DxfGridMeshFace(1001, true)); }
  BENCHMARK(BM_WriteMesh)->Unit(benchmark::kMillisecond)->Iterations(1);

  //! The bytes of the last file written, written again as they are.
  void BM_RawWrite(benchmark::State& theState)
  {
    std::ifstream anInput(THE_PATH, std::ios::binary);
    std::ostringstream aBuffer;
    aBuffer << anInput.rdbuf();
    const std::string aBytes = aBuffer.str();
    for (auto _ : theState)
    {
      std::ofstream anOutput("/tmp/zel_bench_dxf_write_raw.dxf", std::ios::binary);
      anOutput.write(aBytes.data(), static_cast<std::streamsize>(aBytes.size()));
    }
    theState.SetBytesProcessed(theState.iterations() * static_cast<int64_t>(aBytes.size()));
    std::remove("/tmp/zel_bench_dxf_write_raw.dxf");
  }
  BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
