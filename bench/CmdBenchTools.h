// What the command benchmarks share: an item with an offscreen viewer, a
// document and a tree model, and the median of timed runs each after an
// untimed reset.
#ifndef CmdBenchTools_HeaderFile
#define CmdBenchTools_HeaderFile

#include <CmdAppItem.h>
#include <TreeModel.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <QMutex>

#include <algorithm>
#include <functional>
#include <vector>

#include "BareGlTools.h"

namespace CmdBenchTools
{
  //! The item the commands run on.
  class BenchItem : public CmdAppItem
  {
  public:
    QMutex Mutex{QMutex::Recursive};
    VelkViewer Viewer;
    quorvane::handle<ZelDocument> Doc = new ZelDocument(ZelDocument::CreateXCAFApp());
    TreeModel Tree;

    QMutex& ItemMutex() override { return Mutex; }
    VelkViewer* ItemViewer() override { return &Viewer; }
    QQuickItem* ItemQuick() override { return nullptr; }
    const quorvane::handle<ZelDocument>& ItemDocument() const override { return Doc; }
    TreeModel* ItemTreeModel() const override { return const_cast<TreeModel*>(&Tree); }
    DisplayModel* ItemDisplayModel() const override { return nullptr; }
    QString openedFile() const override { return QString(); }
    void clearSelection() override { Viewer.Context()->ClearSelected(false); }
    void invalidateView() override {}
    void updateView() override {}
    void updateTreeHiddenState() override {}
    void updatePrsCaps() override {}
    void emitDisplayModesChanged(const QModelIndexList&) override {}
    void emitPropertyTypeChanged(const QString&, double, double, bool, double, double) override {}
    void emitPressedKeysChanged(const QString&) override {}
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
