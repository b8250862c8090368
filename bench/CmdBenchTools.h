// What the command benchmarks share: an item with an offscreen viewer, a
// document and a tree model, and the median of timed runs each after an
// untimed reset.
#ifndef CmdBenchTools_HeaderFile
#define CmdBenchTools_HeaderFile

#include <VelkViewer.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "BareGlTools.h"
#include "CmdBenchItem.h"

namespace CmdBenchTools
{
  //! The item the commands run on, with an offscreen viewer.
  class BenchItem : public CmdBenchItem
  {
  public:
    VelkViewer Viewer;

    VelkViewer* ItemViewer() override { return &Viewer; }
    void clearSelection() override { Viewer.Context()->ClearSelected(false); }
  };

  //! Median of theNbRuns timings of theWork in milliseconds, theReset untimed before each.
  inline double median(int theNbRuns, const std::function<void()>& theReset, const std::function<void()>& theWork)
  {
    std::vector<double> aTimes;
    for (int aRun = 0; aRun < theNbRuns; ++aRun)
    {
      theReset();
      const BareGlTools::Clock::time_point aStart = BareGlTools::Clock::now();
      theWork();
      aTimes.push_back(BareGlTools::millisecondsSince(aStart));
    }
    std::sort(aTimes.begin(), aTimes.end());
    return aTimes[aTimes.size() / 2];
  }
}

#endif
