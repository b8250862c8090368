// DXF drawings opened as shapes in a document, at two sizes ten times apart:
// LINEs (100,000 and 1,000,000), a polyface mesh (10,000 and 100,000
// vertices, two triangles per grid cell) and inserts of one block (1,000 and
// 10,000). Ten times the size aims at no more than 11 times the time.
// The drawings are written once into /tmp and kept.
#include "DxfBenchTools.h"

#include <DXFCAFControl_Reader.h>

#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace
{
  enum Kind
  {
    Kind_Lines,
    Kind_Polyface,
    Kind_Inserts
  };

  using DxfBench::Group;
  using DxfBench::Point;

  //! A polyface mesh of about theNbVertices vertices on a square grid with
  //! a wave, two triangles per cell.
  void polyface(std::ostream& theFile, const int theNbVertices)
  {
    int aSide = 2;
    while ((aSide + 1) * (aSide + 1) <= theNbVertices)
      ++aSide;
    DxfBench::Entity(theFile, "POLYLINE");
    Group(theFile, 66, "1");
    Group(theFile, 70, "64");
    for (int aRow = 0; aRow < aSide; ++aRow)
      for (int aColumn = 0; aColumn < aSide; ++aColumn)
      {
        DxfBench::Entity(theFile, "VERTEX");
        Point(theFile, 10, aColumn, aRow, 0.1 * ((aRow + aColumn) % 3));
        Group(theFile, 70, "192");
      }
    const auto face = [&](const int theA, const int theB, const int theC) {
      DxfBench::Entity(theFile, "VERTEX");
      Point(theFile, 10, 0, 0);
      Group(theFile, 70, "128");
      Group(theFile, 71, std::to_string(theA));
      Group(theFile, 72, std::to_string(theB));
      Group(theFile, 73, std::to_string(theC));
    };
    for (int aRow = 0; aRow + 1 < aSide; ++aRow)
      for (int aColumn = 0; aColumn + 1 < aSide; ++aColumn)
      {
        const int aCorner = aRow * aSide + aColumn + 1;
        face(aCorner, aCorner + 1, aCorner + aSide + 1);
        face(aCorner, aCorner + aSide + 1, aCorner + aSide);
      }
    Group(theFile, 0, "SEQEND");
  }

  //! Writes the drawing of theKind at theSize once; its path.
  std::string drawing(const Kind theKind, const int theSize)
  {
    static const char* const THE_NAMES[] = { "lines", "polyface", "inserts" };
    const std::string aPath = std::string("/tmp/zel_bench_dxf_import_") + THE_NAMES[theKind] + "_" + std::to_string(theSize) + ".dxf";
    if (std::ifstream(aPath).good())
      return aPath;
    std::ofstream aFile(aPath, std::ios::binary);
    DxfBench::Header(aFile, 4);
    if (theKind == Kind_Inserts)
    {
      Group(aFile, 0, "SECTION");
      Group(aFile, 2, "BLOCKS");
      DxfBench::Entity(aFile, "BLOCK");
      Group(aFile, 2, "PIN");
      Group(aFile, 70, "0");
      Point(aFile, 10, 0, 0);
      for (int aLine = 0; aLine < 4; ++aLine)
      {
        DxfBench::Entity(aFile, "LINE");
        Point(aFile, 10, aLine, 0);
        Point(aFile, 11, aLine, 1);
      }
      DxfBench::Entity(aFile, "CIRCLE");
      Point(aFile, 10, 2, 2);
      Group(aFile, 40, "0.5");
      DxfBench::Entity(aFile, "ENDBLK");
      Group(aFile, 0, "ENDSEC");
    }
    Group(aFile, 0, "SECTION");
    Group(aFile, 2, "ENTITIES");
    for (int anIndex = 0; anIndex < theSize && theKind != Kind_Polyface; ++anIndex)
    {
      const double aX = anIndex % 1000, aY = anIndex / 1000;
      DxfBench::Entity(aFile, theKind == Kind_Lines ? "LINE" : "INSERT");
      if (theKind == Kind_Lines)
      {
        Point(aFile, 10, aX, aY);
        Point(aFile, 11, aX + 0.5, aY + 0.75);
        continue;
      }
      Group(aFile, 2, "PIN");
      Point(aFile, 10, 5 * aX, 5 * aY);
      Group(aFile, 50, std::to_string(anIndex % 360));
    }
    if (theKind == Kind_Polyface)
      polyface(aFile, theSize);
    Group(aFile, 0, "ENDSEC");
    Group(aFile, 0, "EOF");
    return aPath;
  }

  void BM_DxfImport(benchmark::State& theState)
  {
    const std::string aPath = drawing(Kind(theState.range(0)), int(theState.range(1)));
    for (auto _ : theState)
    {
      quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
      XCAFDoc_DocumentTool::Set(aDocument->Main());
      DXFCAFControl_Reader aReader;
      const bool isDone = aReader.ReadFile(aPath.c_str()) == IFSelect_RetDone && aReader.Transfer(aDocument);
      aReader.WS()->ClearData(7);
      aDocument->Close();
      if (!isDone)
      {
        theState.SkipWithError("the drawing did not open");
        break;
      }
    }
  }
}

BENCHMARK(BM_DxfImport)
  ->Unit(benchmark::kMillisecond)
  ->Iterations(1)
  ->ArgNames({ "kind", "size" })
  ->Args({ Kind_Lines, 100000 })
  ->Args({ Kind_Lines, 1000000 })
  ->Args({ Kind_Polyface, 10000 })
  ->Args({ Kind_Polyface, 100000 })
  ->Args({ Kind_Inserts, 1000 })
  ->Args({ Kind_Inserts, 10000 });
BENCHMARK_MAIN();
