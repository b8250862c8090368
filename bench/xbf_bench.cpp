// Saving and reopening an XBF document of 1,000,000 triangles against
// writing and reading the same node and triangle arrays raw, both through
// files. The document's overhead over the raw arrays is the cost of the
// format: label tree, attributes, shape section headers, checks.
#include <BRep_Builder.hxx>
#include <BinXCAFDrivers.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace
{
  constexpr int THE_NB_FACES = 10;
  constexpr int THE_CELLS_U = 500;
  constexpr int THE_CELLS_V = 100; // 10 faces x 500 x 100 cells x 2 = 1,000,000 triangles

  class BenchApplication : public XCAFApp_Application
  {
  };

  //! A grid of THE_CELLS_U x THE_CELLS_V cells, two triangles each, with normals.
  quorvane::handle<Poly_Triangulation> grid(const int theFace)
  {
    const int aNbU = THE_CELLS_U + 1, aNbV = THE_CELLS_V + 1;
    quorvane::handle<Poly_Triangulation> aTri =
      new Poly_Triangulation(aNbU * aNbV, 2 * THE_CELLS_U * THE_CELLS_V, Standard_False, Standard_True);
    for (int v = 0; v < aNbV; ++v)
      for (int u = 0; u < aNbU; ++u)
      {
        aTri->SetNode(v * aNbU + u + 1, gp_Pnt(u * 0.01, v * 0.01, theFace + 0.001 * u * v));
        aTri->SetNormal(v * aNbU + u + 1, gp_Dir(0, 0, 1));
      }
    int aTriangle = 1;
    for (int v = 0; v < THE_CELLS_V; ++v)
      for (int u = 0; u < THE_CELLS_U; ++u)
      {
        const int aN = v * aNbU + u + 1;
        aTri->SetTriangle(aTriangle++, Poly_Triangle(aN, aN + 1, aN + aNbU + 1));
        aTri->SetTriangle(aTriangle++, Poly_Triangle(aN, aN + aNbU + 1, aN + aNbU));
      }
    return aTri;
  }

  TopoDS_Compound meshedShape()
  {
    BRep_Builder aB;
    TopoDS_Compound aComp;
    aB.MakeCompound(aComp);
    for (int f = 0; f < THE_NB_FACES; ++f)
    {
      TopoDS_Face aFace;
      aB.MakeFace(aFace, grid(f));
      aB.Add(aComp, aFace);
    }
    return aComp;
  }

  std::string tempPath(const char* theName)
  {
    const char* aDir = std::getenv("TMPDIR");
    return std::string(aDir != nullptr ? aDir : "/tmp") + "/" + theName;
  }

  void BM_XbfSaveAndOpen(benchmark::State& theState)
  {
    quorvane::handle<XCAFApp_Application> anApp = new BenchApplication();
    BinXCAFDrivers::DefineFormat(anApp);
    quorvane::handle<TDocStd_Document> aDocument;
    anApp->NewDocument("BinXCAF", aDocument);
    XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(meshedShape(), Standard_False);
    const std::string aPath = tempPath("zelvora_bench.xbf");
    for (auto _ : theState)
    {
      if (anApp->SaveAs(aDocument, TCollection_ExtendedString(aPath.c_str())) != PCDM_SS_OK)
        theState.SkipWithError("save failed");
      quorvane::handle<TDocStd_Document> aRead;
      if (anApp->Open(TCollection_ExtendedString(aPath.c_str()), aRead) != PCDM_RS_OK)
        theState.SkipWithError("open failed");
      anApp->Close(aRead);
    }
    std::remove(aPath.c_str());
    theState.SetItemsProcessed(theState.iterations() * 2 * THE_NB_FACES * THE_CELLS_U * THE_CELLS_V);
  }

  void BM_RawArraysWriteAndRead(benchmark::State& theState)
  {
    std::vector<quorvane::handle<Poly_Triangulation>> aMeshes;
    for (int f = 0; f < THE_NB_FACES; ++f)
      aMeshes.push_back(grid(f));
    const std::string aPath = tempPath("zelvora_bench.raw");
    for (auto _ : theState)
    {
      {
        std::ofstream aStream(aPath, std::ios::binary | std::ios::trunc);
        for (const quorvane::handle<Poly_Triangulation>& aTri : aMeshes)
        {
          const int aCounts[2] = {aTri->NbNodes(), aTri->NbTriangles()};
          aStream.write(reinterpret_cast<const char*>(aCounts), sizeof(aCounts));
          aStream.write(reinterpret_cast<const char*>(aTri->Nodes().begin()), sizeof(gp_Pnt) * aCounts[0]);
          aStream.write(reinterpret_cast<const char*>(aTri->Triangles().begin()), sizeof(Poly_Triangle) * aCounts[1]);
          aStream.write(reinterpret_cast<const char*>(aTri->Normals().begin()), sizeof(float) * 3 * aCounts[0]);
        }
      }
      std::vector<quorvane::handle<Poly_Triangulation>> aRead;
      std::ifstream aStream(aPath, std::ios::binary);
      for (int f = 0; f < THE_NB_FACES; ++f)
      {
        int aCounts[2] = {0, 0};
        aStream.read(reinterpret_cast<char*>(aCounts), sizeof(aCounts));
        quorvane::handle<Poly_Triangulation> aTri = new Poly_Triangulation(aCounts[0], aCounts[1], Standard_False, Standard_True);
        aStream.read(reinterpret_cast<char*>(aTri->ChangeNodes().begin()), sizeof(gp_Pnt) * aCounts[0]);
        aStream.read(reinterpret_cast<char*>(aTri->ChangeTriangles().begin()), sizeof(Poly_Triangle) * aCounts[1]);
        aStream.read(reinterpret_cast<char*>(aTri->ChangeNormals().begin()), sizeof(float) * 3 * aCounts[0]);
        aRead.push_back(aTri);
      }
      benchmark::DoNotOptimize(aRead);
    }
    std::remove(aPath.c_str());
    theState.SetItemsProcessed(theState.iterations() * 2 * THE_NB_FACES * THE_CELLS_U * THE_CELLS_V);
  }
}

BENCHMARK(BM_XbfSaveAndOpen)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RawArraysWriteAndRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
