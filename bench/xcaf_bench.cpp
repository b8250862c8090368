// XCAF document building and walking at import sizes.
#include <BRep_Builder.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs.hxx>
#include <XCAFPrs_DocumentExplorer.hxx>

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
  quorvane::handle<TDocStd_Document> newDocument()
  {
    quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
    XCAFDoc_DocumentTool::Set(aDocument->Main());
    return aDocument;
  }

  TopoDS_Solid makeSolid(const int theNbFaces)
  {
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell(aShell);
    for (int i = 0; i < theNbFaces; ++i)
    {
      TopoDS_Face aFace;
      aBuilder.MakeFace(aFace);
      aBuilder.Add(aShell, aFace);
    }
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid(aSolid);
    aBuilder.Add(aSolid, aShell);
    return aSolid;
  }

  //! theNbInstances placed instances of theNbParts distinct parts.
  TopoDS_Compound makeAssembly(const int theNbParts, const int theNbInstances)
  {
    std::vector<TopoDS_Solid> aParts;
    for (int i = 0; i < theNbParts; ++i)
      aParts.push_back(makeSolid(6));
    BRep_Builder aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound(aCompound);
    for (int i = 0; i < theNbInstances; ++i)
    {
      gp_Trsf aTrsf;
      aTrsf.SetTranslation(gp_Vec(i, 0, 0));
      aBuilder.Add(aCompound, aParts[i % theNbParts].Located(TopLoc_Location(aTrsf)));
    }
    return aCompound;
  }
}

// Adding an assembly: every instance is looked up in the shape map.
static void BM_AddAssembly(benchmark::State& theState)
{
  const int aNbInstances = int(theState.range(0));
  const TopoDS_Compound anAssembly = makeAssembly(aNbInstances / 10 + 1, aNbInstances);
  for (auto _ : theState)
  {
    const quorvane::handle<TDocStd_Document> aDocument = newDocument();
    benchmark::DoNotOptimize(XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(anAssembly));
  }
  theState.SetItemsProcessed(theState.iterations() * aNbInstances);
}
BENCHMARK(BM_AddAssembly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Colouring every face of one solid: a sub-shape label per face.
static void BM_ColourFaces(benchmark::State& theState)
{
  const int aNbFaces = int(theState.range(0));
  const TopoDS_Solid aSolid = makeSolid(aNbFaces);
  std::vector<TopoDS_Shape> aFaces;
  for (TopExp_Explorer anExp(aSolid, TopAbs_FACE); anExp.More(); anExp.Next())
    aFaces.push_back(anExp.Current());
  for (auto _ : theState)
  {
    const quorvane::handle<TDocStd_Document> aDocument = newDocument();
    XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(aSolid, false);
    const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(aDocument->Main());
    for (size_t i = 0; i < aFaces.size(); ++i)
      aColors->SetColor(aFaces[i], Quantity_Color(double(i % 7) / 7.0, 0.5, 0.5, Quantity_TOC_RGB), XCAFDoc_ColorSurf);
  }
  theState.SetItemsProcessed(theState.iterations() * aNbFaces);
}
BENCHMARK(BM_ColourFaces)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Walking an assembly with styles, and collecting its styles.
static void BM_ExploreAndCollect(benchmark::State& theState)
{
  const int aNbInstances = int(theState.range(0));
  const quorvane::handle<TDocStd_Document> aDocument = newDocument();
  const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(aDocument->Main());
  const TDF_Label anAssembly = aShapes->AddShape(makeAssembly(aNbInstances / 10 + 1, aNbInstances));
  TDF_LabelSequence aComponents;
  XCAFDoc_ShapeTool::GetComponents(anAssembly, aComponents);
  const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(aDocument->Main());
  for (int i = 1; i <= aComponents.Length(); i += 3)
    aColors->SetColor(aComponents(i), Quantity_Color(Quantity_NOC_RED), XCAFDoc_ColorGen);
  for (auto _ : theState)
  {
    int aNbNodes = 0;
    for (XCAFPrs_DocumentExplorer anExp(aDocument, XCAFPrs_DocumentExplorerFlags_OnlyLeafNodes); anExp.More(); anExp.Next())
      ++aNbNodes;
    XCAFPrs_IndexedDataMapOfShapeStyle aSettings;
    XCAFPrs::CollectStyleSettings(anAssembly, TopLoc_Location(), aSettings);
    benchmark::DoNotOptimize(aNbNodes);
    benchmark::DoNotOptimize(aSettings.Extent());
  }
  theState.SetItemsProcessed(theState.iterations() * aNbInstances);
}
BENCHMARK(BM_ExploreAndCollect)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
