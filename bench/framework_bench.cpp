// Label tree and transactions: what undo costs on top of plain changes.
// Compare TDF_Modify_InCommand (backup, commit with delta) and
// TDF_Modify_Undo with TDF_Modify_Plain, the same changes with no command.

#include <TDF_Data.hxx>
#include <TDF_Delta.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Integer.hxx>

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace
{
  //! N labels 0:1:i, each with an integer.
  quorvane::handle<TDF_Data> makeTree(const int theCount, std::vector<quorvane::handle<TDataStd_Integer>>& theValues)
  {
    quorvane::handle<TDF_Data> aData = new TDF_Data();
    const TDF_Label aMain = aData->Root().FindChild(1);
    theValues.clear();
    theValues.reserve(static_cast<std::size_t>(theCount));
    for (int anIndex = 0; anIndex < theCount; ++anIndex)
      theValues.push_back(TDataStd_Integer::Set(aMain.NewChild(), anIndex));
    return aData;
  }

  void TDF_BuildTree(benchmark::State& theState)
  {
    const int aCount = static_cast<int>(theState.range(0));
    std::vector<quorvane::handle<TDataStd_Integer>> aValues;
    for (auto _ : theState)
      benchmark::DoNotOptimize(makeTree(aCount, aValues));
    theState.SetItemsProcessed(theState.iterations() * aCount);
  }

  void TDF_Modify_Plain(benchmark::State& theState)
  {
    const int aCount = static_cast<int>(theState.range(0));
    std::vector<quorvane::handle<TDataStd_Integer>> aValues;
    const quorvane::handle<TDF_Data> aData = makeTree(aCount, aValues);
    int aRound = 0;
    for (auto _ : theState)
    {
      ++aRound;
      for (const quorvane::handle<TDataStd_Integer>& aValue : aValues)
        aValue->Set(aRound);
    }
    theState.SetItemsProcessed(theState.iterations() * aCount);
  }

  void TDF_Modify_InCommand(benchmark::State& theState)
  {
    const int aCount = static_cast<int>(theState.range(0));
    std::vector<quorvane::handle<TDataStd_Integer>> aValues;
    const quorvane::handle<TDF_Data> aData = makeTree(aCount, aValues);
    int aRound = 0;
    for (auto _ : theState)
    {
      ++aRound;
      aData->OpenTransaction();
      for (const quorvane::handle<TDataStd_Integer>& aValue : aValues)
        aValue->Set(aRound);
      benchmark::DoNotOptimize(aData->CommitTransaction(true));
    }
    theState.SetItemsProcessed(theState.iterations() * aCount);
  }

  void TDF_Modify_Undo(benchmark::State& theState)
  {
    const int aCount = static_cast<int>(theState.range(0));
    std::vector<quorvane::handle<TDataStd_Integer>> aValues;
    const quorvane::handle<TDF_Data> aData = makeTree(aCount, aValues);
    for (auto _ : theState)
    {
      theState.PauseTiming();
      aData->OpenTransaction();
      for (const quorvane::handle<TDataStd_Integer>& aValue : aValues)
        aValue->Set(-1);
      const quorvane::handle<TDF_Delta> aDelta = aData->CommitTransaction(true);
      theState.ResumeTiming();
      benchmark::DoNotOptimize(aData->Undo(aDelta, true));
    }
    theState.SetItemsProcessed(theState.iterations() * aCount);
  }

  void TDF_Tool_LabelLookup(benchmark::State& theState)
  {
    const int aCount = static_cast<int>(theState.range(0));
    std::vector<quorvane::handle<TDataStd_Integer>> aValues;
    const quorvane::handle<TDF_Data> aData = makeTree(aCount, aValues);
    std::vector<TCollection_AsciiString> anEntries;
    std::mt19937 aGen(7);
    for (int anIndex = 0; anIndex < 1000; ++anIndex)
      anEntries.push_back(TDF_Tool::Entry(aValues[aGen() % aValues.size()]->Label()));
    for (auto _ : theState)
    {
      for (const TCollection_AsciiString& anEntry : anEntries)
      {
        TDF_Label aLabel;
        TDF_Tool::Label(aData, anEntry, aLabel);
        benchmark::DoNotOptimize(aLabel);
      }
    }
    theState.SetItemsProcessed(theState.iterations() * 1000);
  }
}

BENCHMARK(TDF_BuildTree)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(TDF_Modify_Plain)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(TDF_Modify_InCommand)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(TDF_Modify_Undo)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(TDF_Tool_LabelLookup)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
