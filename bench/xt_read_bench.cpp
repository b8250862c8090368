// Reading about 100 MB of XT text (20,000 box bodies written by the model's
// own writer) and its binary form into models, against reading the same
// bytes raw. The peak memory of a read is reported as a multiple of the text
// file's size.
#include "PeakMemory.h"

#include <XtData_Model.h>
#include <XtGeom_Line.h>
#include <XtGeom_Plane.h>
#include <XtGeom_Point.h>
#include <XtTopoDS_Body.h>
#include <XtTopoDS_Edge.h>
#include <XtTopoDS_Face.h>
#include <XtTopoDS_Fin.h>
#include <XtTopoDS_Loop.h>
#include <XtTopoDS_Region.h>
#include <XtTopoDS_Shell.h>
#include <XtTopoDS_Vertex.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
  constexpr int THE_BODIES = 20000;

  // Adds one linked box body (86 entities) at theOrigin, numbering from theIndex.
  void addBox(const quorvane::handle<XtData_Model>& theModel, int& theIndex, const gp_XYZ& theOrigin)
  {
    const auto add = [&](const quorvane::handle<XtData_Object>& theEntity) {
      theEntity->SetIndex(++theIndex);
      theModel->Add(theEntity, theIndex);
    };
    quorvane::handle<XtTopoDS_Body> aBody = new XtTopoDS_Body();
    quorvane::handle<XtTopoDS_Region> aVoid = new XtTopoDS_Region();
    quorvane::handle<XtTopoDS_Region> aSolid = new XtTopoDS_Region();
    quorvane::handle<XtTopoDS_Shell> aShell = new XtTopoDS_Shell();
    add(aBody);
    add(aVoid);
    add(aSolid);
    add(aShell);
    aVoid->type = 'V';
    aBody->region = aVoid;
    aVoid->next = aSolid;
    aSolid->shell = aShell;
    quorvane::handle<XtTopoDS_Vertex> aVertices[8];
    for (int i = 0; i < 8; ++i)
    {
      quorvane::handle<XtGeom_Point> aPoint = new XtGeom_Point();
      aPoint->pvec = theOrigin + gp_XYZ(0.01 * (i & 1), 0.01 * ((i >> 1) & 1), 0.01 * ((i >> 2) & 1));
      aVertices[i] = new XtTopoDS_Vertex();
      aVertices[i]->point = aPoint;
      add(aVertices[i]);
      add(aPoint);
      if (i > 0)
      {
        aVertices[i - 1]->next = aVertices[i];
      }
    }
    aBody->vertex = aVertices[0];
    const int aFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    std::map<std::pair<int, int>, quorvane::handle<XtTopoDS_Edge>> anEdges;
    quorvane::handle<XtTopoDS_Edge> aLastEdge;
    quorvane::handle<XtTopoDS_Face> aLastFace;
    for (const auto& aCorners : aFaces)
    {
      quorvane::handle<XtTopoDS_Face> aFace = new XtTopoDS_Face();
      quorvane::handle<XtGeom_Plane> aPlane = new XtGeom_Plane();
      quorvane::handle<XtTopoDS_Loop> aLoop = new XtTopoDS_Loop();
      add(aFace);
      add(aPlane);
      add(aLoop);
      aPlane->pvec = aVertices[aCorners[0]]->point.get() != nullptr
                       ? quorvane::handle<XtGeom_Point>::DownCast(aVertices[aCorners[0]]->point)->pvec
                       : theOrigin;
      aPlane->normal = gp_XYZ(0, 0, 1);
      aPlane->x_axis = gp_XYZ(1, 0, 0);
      aFace->surface = aPlane;
      aFace->loop = aLoop;
      aLoop->face = aFace;
      (aLastFace.IsNull() ? aShell->face : aLastFace->next) = aFace;
      aLastFace = aFace;
      quorvane::handle<XtTopoDS_Fin> aFins[4];
      for (int k = 0; k < 4; ++k)
      {
        const int aFrom = aCorners[k];
        const int aTo = aCorners[(k + 1) % 4];
        aFins[k] = new XtTopoDS_Fin();
        add(aFins[k]);
        aFins[k]->loop = aLoop;
        aFins[k]->vertex = aVertices[aTo];
        quorvane::handle<XtTopoDS_Edge>& anEdge = anEdges[std::make_pair(std::min(aFrom, aTo), std::max(aFrom, aTo))];
        if (anEdge.IsNull())
        {
          anEdge = new XtTopoDS_Edge();
          quorvane::handle<XtGeom_Line> aLine = new XtGeom_Line();
          add(anEdge);
          add(aLine);
          const gp_XYZ aStart = quorvane::handle<XtGeom_Point>::DownCast(aVertices[aFrom]->point)->pvec;
          aLine->pvec = aStart;
          aLine->direction = quorvane::handle<XtGeom_Point>::DownCast(aVertices[aTo]->point)->pvec - aStart;
          anEdge->curve = aLine;
          anEdge->halfedge = aFins[k];
          (aLastEdge.IsNull() ? aBody->edge : aLastEdge->next) = anEdge;
          aLastEdge = anEdge;
        }
        else
        {
          const quorvane::handle<XtTopoDS_Fin> aPartner = quorvane::handle<XtTopoDS_Fin>::DownCast(anEdge->halfedge);
          aFins[k]->other = aPartner;
          aPartner->other = aFins[k];
          aFins[k]->sense = '-';
        }
        aFins[k]->edge = anEdge;
      }
      for (int k = 0; k < 4; ++k)
      {
        aFins[k]->forward = aFins[(k + 1) % 4];
      }
      aLoop->halfedge = aFins[0];
    }
  }

  std::string tempPath(const char* theName)
  {
    return (std::filesystem::temp_directory_path() / theName).string();
  }

  // The text input, made once: 20,000 boxes written by XtData_Model::Write.
  const std::string& textPath()
  {
    static const std::string THE_PATH = []() {
      const std::string aPath = tempPath("zelvora_xt_bench.x_t");
      if (!std::filesystem::exists(aPath))
      {
        quorvane::handle<XtData_Model> aModel = new XtData_Model();
        aModel->Header()->SetModellerVersion(1300000);
        aModel->Header()->SetSchemaNumber(13006);
        aModel->Header()->SetBaseSchemaNumber(13006);
        int anIndex = 0;
        for (int i = 0; i < THE_BODIES; ++i)
        {
          addBox(aModel, anIndex, gp_XYZ(0.1 * (i % 100), 0.1 * (i / 100), 0.0));
        }
        std::ofstream aFile(aPath, std::ios::binary);
        if (aModel->Write(aFile) != 0)
        {
          std::fprintf(stderr, "xt_read_bench: the model could not be written\n");
          std::exit(1);
        }
      }
      return aPath;
    }();
    return THE_PATH;
  }

  // Its binary form (little-endian "B"), made by the independent tool.
  const std::string& binaryPath()
  {
    static const std::string THE_PATH = []() {
      const std::string aPath = tempPath("zelvora_xt_bench.xmt_bin");
      if (!std::filesystem::exists(aPath))
      {
        const std::string aCommand = std::string(ZELVORA_PYTHON3) + " " + ZELVORA_TEST_TOOLS + "/xt_nodes.py " + textPath()
                                   + " --binary B-le " + aPath;
        if (std::system(aCommand.c_str()) != 0)
        {
          std::fprintf(stderr, "xt_read_bench: the binary form could not be made\n");
          std::exit(1);
        }
      }
      return aPath;
    }();
    return THE_PATH;
  }

  std::size_t fileSize(const std::string& thePath) { return static_cast<std::size_t>(std::filesystem::file_size(thePath)); }

  void rawRead(benchmark::State& theState, const std::string& thePath)
  {
    std::vector<char> aBuffer(1 << 16);
    for (auto _ : theState)
    {
      std::ifstream aFile(thePath, std::ios::binary);
      std::size_t aSum = 0;
      while (aFile.read(aBuffer.data(), static_cast<std::streamsize>(aBuffer.size())) || aFile.gcount() > 0)
      {
        aSum += static_cast<unsigned char>(aBuffer[0]);
      }
      benchmark::DoNotOptimize(aSum);
    }
    theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations() * fileSize(thePath)));
  }

  void modelRead(benchmark::State& theState, const std::string& thePath)
  {
    double aPeakRatio = 0.0;
    std::size_t anEntities = 0;
    for (auto _ : theState)
    {
      const std::size_t aBefore = PeakMemory::StartPeak();
      {
        std::ifstream aFile(thePath, std::ios::binary);
        quorvane::handle<XtData_Model> aModel = new XtData_Model();
        if (aModel->Read(aFile) != 0)
        {
          theState.SkipWithError("the file does not read");
          return;
        }
        anEntities = static_cast<std::size_t>(aModel->NbEntities());
      }
      aPeakRatio = double(PeakMemory::StatusBytes("VmHWM") - aBefore) / double(fileSize(textPath()));
    }
    theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations() * fileSize(thePath)));
    theState.counters["peak/text"] = aPeakRatio;
    theState.counters["entities"] = double(anEntities);
  }

  void BM_RawText(benchmark::State& theState) { rawRead(theState, textPath()); }
  void BM_ReadText(benchmark::State& theState) { modelRead(theState, textPath()); }
  void BM_RawBinary(benchmark::State& theState) { rawRead(theState, binaryPath()); }
  void BM_ReadBinary(benchmark::State& theState) { modelRead(theState, binaryPath()); }
}

BENCHMARK(BM_RawText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadText)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RawBinary)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadBinary)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
