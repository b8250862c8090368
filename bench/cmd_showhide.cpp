// Show and hide over a large assembly: 200 assemblies of 100 parts each
// (20,000 label owners, two triangles a part, grouped into presentations as
// the viewer groups them), all 200 assemblies selected in the tree.
//
// Each action of the show/hide command is timed against a bare loop that
// sets the same owners' visibility through the context and applies the
// queued updates once; target: at most 2 times the bare loop. Showing also
// selects what it shows: the same loop selecting the parts too is given
// beside it ("+select"). The same hide
// with the 20,000 parts selected instead of their assemblies shows that
// matching does not grow with the selection.
//
// Median of 7 runs each; the scene is put back (untimed) before every run.
// Usage: cmd_showhide [one action's name, as printed]

#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <CmdAppItem.h>
#include <CmdShowHide.h>
#include <DisplayModel.h>
#include <TreeItem.h>
#include <TreeModel.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <MeshData_Data.h>

#include <QGuiApplication>
#include <QMutex>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BareGlTools.h"
#include "CmdBenchItem.h"

namespace
{
  const int THE_NB_ASSEMBLIES = 200;
  const int THE_NB_PARTS = 100; //!< per assembly
  const int THE_NB_RUNS = 7;

  using BareGlTools::Clock;
  using BareGlTools::millisecondsSince;

  //! The item the command runs on: an offscreen viewer and a tree model.
  class BenchItem : public CmdBenchItem
  {
  public:
    VelkViewer Viewer;

    VelkViewer* ItemViewer() override { return &Viewer; }
    void clearSelection() override { Viewer.Context()->ClearSelected(false); }
  };

  quorvane::handle<CafShapeOwner> makePart(const quorvane::handle<TCollection_HAsciiString>& theId, float theX,
                                           float theY)
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data();
    const float aCorners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& aCorner : aCorners)
      aMesh->myPositions.Append(NCollection_Vec3<float>(theX + aCorner[0], theY + aCorner[1], 0.0f));
    aMesh->myElements.Append(NCollection_Vec4<int>(0, 1, 2, -1));
    aMesh->myElements.Append(NCollection_Vec4<int>(0, 2, 3, -1));
    aMesh->UpdateBoundingBoxProxy();
    quorvane::handle<CafLabel> aLabel = new CafLabel();
    aLabel->Id = theId;
    aLabel->DataSource = VelkPrsDataSource_Mesh;
    aLabel->Style.SetColorSurf(Quantity_NOC_RED);
    return new CafShapeOwner(aLabel, MeshData_Data::MakeFace(aMesh), 5);
  }

  struct Scene
  {
    BenchItem Item;
    std::vector<quorvane::handle<CafShapeOwner>> Parts;
    QModelIndexList Assemblies;
    QModelIndexList Leaves;

    bool Build()
    {
      if (!Item.Viewer.initOffscreenViewer(Graphic3d_Vec2i(320, 240)))
        return false;
      VelkContext& aCtx = *Item.Viewer.Context();
      TreeItem* aRoot = TreeItem::createEmptyRoot();
      for (int anAsm = 0; anAsm < THE_NB_ASSEMBLIES; ++anAsm)
      {
        const QString anAsmEntry = QString("0:1:1:%1").arg(anAsm + 1);
        TreeItem* anAsmItem =
          new TreeItem("asm", "asm", anAsmEntry, new TCollection_HAsciiString(anAsmEntry.toUtf8().constData()), aRoot);
        for (int aPart = 0; aPart < THE_NB_PARTS; ++aPart)
        {
          const QString aPartEntry = QString("0:1:1:%1").arg(THE_NB_ASSEMBLIES + 1 + anAsm * THE_NB_PARTS + aPart);
          const QByteArray aPath = (anAsmEntry + "/" + aPartEntry).toUtf8();
          TreeItem* aPartItem =
            new TreeItem("part", "part", aPartEntry, new TCollection_HAsciiString(aPath.constData()), anAsmItem);
          Parts.push_back(makePart(aPartItem->PathId, float(aPart) * 2.0f, float(anAsm) * 2.0f));
          aCtx.EntityDisplay(Parts.back());
        }
      }
      aCtx.PendingUpdatePerform();
      Item.Tree.changeRootItem(aRoot);
      for (int anAsm = 0; anAsm < THE_NB_ASSEMBLIES; ++anAsm)
      {
        const QModelIndex anAsmIndex = Item.Tree.index(anAsm, 0, QModelIndex());
        Assemblies.append(anAsmIndex);
        for (int aPart = 0; aPart < THE_NB_PARTS; ++aPart)
          Leaves.append(Item.Tree.index(aPart, 0, anAsmIndex));
      }
      return true;
    }

    //! Every part visible (or hidden), nothing selected, the tree in step; untimed.
    void Reset(bool theIsVisible)
    {
      VelkContext& aCtx = *Item.Viewer.Context();
      aCtx.ClearSelected(false);
      for (const quorvane::handle<CafShapeOwner>& aPart : Parts)
      {
        if (bool(aPart->Label()->Style.IsVisible()) != theIsVisible)
          aCtx.SetEntityVisibility(aPart, theIsVisible);
      }
      aCtx.PendingUpdatePerform();
      Item.Tree.rootItem()->setHidden(!theIsVisible, false, true);
    }

    //! What the command would change, done directly; theToSelect also
    //! selects the parts, as showing them does.
    void Bare(bool theIsVisible, bool theToSelect)
    {
      VelkContext& aCtx = *Item.Viewer.Context();
      for (const quorvane::handle<CafShapeOwner>& aPart : Parts)
      {
        aCtx.SetEntityVisibility(aPart, theIsVisible);
        if (theToSelect)
          aCtx.SetSelectedState(aPart, true);
      }
      aCtx.PendingUpdatePerform();
    }

    int Run(CmdShowHide::ShowAction theAction)
    {
      quorvane::handle<CmdShowHide> aCmd = new CmdShowHide(&Item, theAction);
      return aCmd->Perform();
    }
  };

  double median(const std::function<void()>& theReset, const std::function<void()>& theWork)
  {
    std::vector<double> aTimes;
    for (int aRun = 0; aRun < THE_NB_RUNS; ++aRun)
    {
      theReset();
      const Clock::time_point aStart = Clock::now();
      theWork();
      aTimes.push_back(millisecondsSince(aStart));
    }
    std::sort(aTimes.begin(), aTimes.end());
    return aTimes[aTimes.size() / 2];
  }
} // namespace

int main(int theArgc, char** theArgv)
{
  BareGlTools::useLlvmpipe();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication anApp(theArgc, theArgv);
  Scene aScene;
  if (!aScene.Build())
  {
    std::fprintf(stderr, "no offscreen view\n");
    return 1;
  }
  std::printf("%d parts under %d selected assemblies, median of %d runs\n", int(aScene.Parts.size()),
              THE_NB_ASSEMBLIES, THE_NB_RUNS);
  std::printf("%-34s %10s %10s %7s %12s %7s\n", "action", "cmd ms", "bare ms", "ratio", "+select ms", "ratio");

  const struct
  {
    const char* Name;
    CmdShowHide::ShowAction Action;
    bool IsVisibleBefore;
    bool IsVisibleAfter;
    bool IsLeafSelection;
  } THE_CASES[] = {
    {"hide", CmdShowHide::ShowAction_Hide, true, false, false},
    {"show only", CmdShowHide::ShowAction_ShowOnly, false, true, false},
    {"show erased", CmdShowHide::ShowAction_ShowErased, false, true, false},
    {"toggle (hides)", CmdShowHide::ShowAction_ShowOrHide, true, false, false},
    {"toggle (shows)", CmdShowHide::ShowAction_ShowOrHide, false, true, false},
    {"hide, 20,000 parts selected", CmdShowHide::ShowAction_Hide, true, false, true},
  };
  bool isMet = true;
  for (const auto& aCase : THE_CASES)
  {
    if (theArgc > 1 && std::string(theArgv[1]) != aCase.Name)
      continue;
    aScene.Item.Tree.setSelectedTreeItems(aCase.IsLeafSelection ? aScene.Leaves : aScene.Assemblies, true);
    const auto aReset = [&]() { aScene.Reset(aCase.IsVisibleBefore); };
    int aResult = 0;
    const double aBare = median(aReset, [&]() { aScene.Bare(aCase.IsVisibleAfter, false); });
    const double aBareSel =
      aCase.IsVisibleAfter ? median(aReset, [&]() { aScene.Bare(true, true); }) : aBare;
    const double aCmd = median(aReset, [&]() { aResult |= aScene.Run(aCase.Action); });
    const double aRatio = aCmd / std::max(aBare, 1e-6);
    isMet = isMet && aRatio <= 2.0 && aResult == 0;
    std::printf("%-34s %10.2f %10.2f %7.2f %12.2f %7.2f%s\n", aCase.Name, aCmd, aBare, aRatio, aBareSel,
                aCmd / std::max(aBareSel, 1e-6), aResult == 0 ? "" : " (failed)");
  }
  std::printf("target (at most 2 x bare): %s\n", isMet ? "met" : "NOT met");
  return 0;
}
