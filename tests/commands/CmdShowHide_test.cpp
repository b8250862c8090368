// Visibility driven by the tree selection: which owners and other objects a
// selected row covers, each action on an assembly and on a leaf, the
// toggle on mixed visibility, show only, show erased and clear selection,
// the tree's hidden marks kept in step, and the item's lock held while the
// context changes.

#include "CmdTestItem.h"

#include <CmdShowHide.h>

#include <AIS_Point.hxx>
#include <Geom_CartesianPoint.hxx>

#include <set>

namespace
{
  quorvane::handle<TCollection_HAsciiString> id(const char* theText)
  {
    return theText != nullptr ? new TCollection_HAsciiString(theText) : quorvane::handle<TCollection_HAsciiString>();
  }

  //! An assembly A (0:1:1:1) of the parts A1 and A2, a part B (0:1:1:10)
  //! whose id begins like A's, each part a square of its own presentation,
  //! and a marker P that belongs to A1's node (as PMI does).
  struct CmdShowHideTest : public CmdTest::ItemTest
  {
    std::map<std::string, TreeItem*> myRows;
    std::map<std::string, quorvane::handle<CafShapeOwner>> myParts;
    quorvane::handle<AIS_Point> myMarker;

    void SetUp() override
    {
      CmdTest::ItemTest::SetUp();
      if (HasFatalFailure())
        return;
      TreeItem* aRoot = TreeItem::createEmptyRoot();
      myRows["A"] = new TreeItem("A", "A", "0:1:1:1", id("0:1:1:1"), aRoot);
      myRows["A1"] = new TreeItem("A1", "A1", "0:1:1:2", id("0:1:1:1/0:1:1:2"), myRows["A"]);
      myRows["A2"] = new TreeItem("A2", "A2", "0:1:1:3", id("0:1:1:1/0:1:1:3"), myRows["A"]);
      myRows["B"] = new TreeItem("B", "B", "0:1:1:10", id("0:1:1:10"), aRoot);
      myItem->Tree.changeRootItem(aRoot);

      ctx().SetMaxTrisInPart(0);
      double anX = -100.0;
      for (const char* aName : {"A1", "A2", "B"})
      {
        quorvane::handle<CafShapeOwner> anOwner = VelkViewer_TestTools::MakeSquareOwner(gp_Pnt(anX, 0, 0), 20.0);
        anOwner->Label()->Id = myRows[aName]->PathId;
        ctx().EntityDisplay(anOwner);
        myParts[aName] = anOwner;
        anX += 100.0;
      }
      myMarker = new AIS_Point(new Geom_CartesianPoint(0, 50, 0));
      myMarker->SetOwner(id("0:1:1:1/0:1:1:2"));
      ctx().Display(myMarker, false);
      ctx().PendingUpdatePerform();
    }

    QModelIndex indexOf(const std::string& theName) const
    {
      QModelIndex anIndex;
      const TreeItem* aRow = myRows.at(theName);
      EXPECT_TRUE(myItem->Tree.findItem(anIndex, aRow->PathId, myItem->Tree.rootItem()));
      return anIndex;
    }

    void select(const std::vector<std::string>& theNames)
    {
      QModelIndexList aList;
      for (const std::string& aName : theNames)
        aList.append(aName.empty() ? QModelIndex() : indexOf(aName));
      myItem->Tree.setSelectedTreeItems(aList, !aList.isEmpty());
    }

    void hide(const std::string& thePart)
    {
      ctx().SetEntityVisibility(myParts[thePart], false);
      myItem->Tree.setItemHidden(indexOf(thePart), true);
      ctx().PendingUpdatePerform();
    }

    std::set<std::string> visibleParts() const
    {
      std::set<std::string> aSet;
      for (const auto& aPart : myParts)
      {
        if (aPart.second->Label()->Style.IsVisible())
          aSet.insert(aPart.first);
      }
      return aSet;
    }

    std::set<std::string> selectedParts() const
    {
      std::set<std::string> aSet;
      for (const auto& aPart : myParts)
      {
        if (ctx().IsSelected(aPart.second))
          aSet.insert(aPart.first);
      }
      return aSet;
    }

    std::set<std::string> hiddenRows() const
    {
      std::set<std::string> aSet;
      for (const auto& aRow : myRows)
      {
        if (myItem->Tree.isItemHidden(indexOf(aRow.first)))
          aSet.insert(aRow.first);
      }
      return aSet;
    }

    int run(CmdShowHide::ShowAction theAction)
    {
      quorvane::handle<CmdShowHide> aCmd = new CmdShowHide(myItem.get(), theAction);
      return aCmd->Perform();
    }
  };

  typedef std::set<std::string> Names;
} // namespace

TEST(CmdShowHide, CoveringRule)
{
  const struct
  {
    const char* Entry;
    const char* PathId;
    bool IsCovered;
  } THE_CASES[] = {
    {"0:1:1:2", "0:1:1:2", true},
    {"0:1:1:2", "0:1:1:2/0:1:1:3", true},
    {"0:1:1:2", "0:1:1:2/0:1:1:3/0:1:1:4", true},
    {"0:1:1:2", "0:1:1:23", false},
    {"0:1:1:2", "0:1:1:2:1", false},
    {"0:1:1:2/0:1:1:3", "0:1:1:2", false},
    {"0:1:1:1/0:1:1:1", "0:1:1:10/0:1:1:1", false},
    {nullptr, "0:1:1:2", false},
    {"0:1:1:2", nullptr, false},
  };
  for (const auto& aCase : THE_CASES)
  {
    EXPECT_EQ(aCase.IsCovered, CmdShowHide::IsCovered(id(aCase.Entry), id(aCase.PathId)))
      << (aCase.Entry ? aCase.Entry : "null") << " over " << (aCase.PathId ? aCase.PathId : "null");
  }
}

TEST_F(CmdShowHideTest, Actions)
{
  const struct
  {
    const char* Name;
    Names Hidden; //!< parts hidden before
    std::vector<std::string> Selection;
    CmdShowHide::ShowAction Action;
    int Result;
    Names Visible;
    Names Selected;
    Names HiddenRows;
    bool IsMarkerShown;
  } THE_CASES[] = {
    {"hide an assembly", {}, {"A"}, CmdShowHide::ShowAction_Hide, 0, {"B"}, {}, {"A", "A1", "A2"}, false},
    {"hide a leaf", {}, {"B"}, CmdShowHide::ShowAction_Hide, 0, {"A1", "A2"}, {}, {"B"}, true},
    {"show a hidden leaf", {"A1"}, {"A1"}, CmdShowHide::ShowAction_Show, 0, {"A1", "A2", "B"}, {"A1"}, {}, true},
    {"show an assembly", {"A1", "A2"}, {"A"}, CmdShowHide::ShowAction_Show, 0, {"A1", "A2", "B"}, {"A1", "A2"}, {},
     true},
    {"toggle on mixed shows only", {"A1"}, {"A1", "A2"}, CmdShowHide::ShowAction_ShowOrHide, 0, {"A1", "A2", "B"},
     {"A1"}, {}, true},
    {"toggle on all shown hides", {}, {"A1", "B"}, CmdShowHide::ShowAction_ShowOrHide, 0, {"A2"}, {}, {"A1", "B"},
     false},
    {"show only", {"A1"}, {"A1"}, CmdShowHide::ShowAction_ShowOnly, 0, {"A1"}, {"A1"}, {"A2", "B"}, true},
    {"show only an assembly", {}, {"A"}, CmdShowHide::ShowAction_ShowOnly, 0, {"A1", "A2"}, {}, {"B"}, true},
    {"show erased without selection", {"A1", "B"}, {}, CmdShowHide::ShowAction_ShowErased, 0, {"A1", "A2", "B"}, {},
     {}, true},
    {"show erased selects the covered", {"B"}, {"B"}, CmdShowHide::ShowAction_ShowErased, 0, {"A1", "A2", "B"},
     {"B"}, {}, true},
    {"a row without index covers nothing", {}, {""}, CmdShowHide::ShowAction_Hide, 0, {"A1", "A2", "B"}, {}, {},
     true},
    {"hide without selection", {"B"}, {}, CmdShowHide::ShowAction_Hide, 1, {"A1", "A2"}, {}, {"B"}, true},
    {"show without selection", {"B"}, {}, CmdShowHide::ShowAction_Show, 1, {"A1", "A2"}, {}, {"B"}, true},
    {"toggle without selection", {}, {}, CmdShowHide::ShowAction_ShowOrHide, 1, {"A1", "A2", "B"}, {}, {}, true},
    {"show only without selection", {}, {}, CmdShowHide::ShowAction_ShowOnly, 1, {"A1", "A2", "B"}, {}, {}, true},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    SetUp();
    for (const std::string& aPart : aCase.Hidden)
      hide(aPart);
    select(aCase.Selection);
    EXPECT_EQ(aCase.Result, run(aCase.Action));
    EXPECT_EQ(aCase.Visible, visibleParts());
    EXPECT_EQ(aCase.Selected, selectedParts());
    EXPECT_EQ(aCase.HiddenRows, hiddenRows());
    EXPECT_EQ(aCase.IsMarkerShown, bool(ctx().IsDisplayed(myMarker)));
    if (aCase.Result == 0)
    {
      // the context changed under the item's lock, the view asked for a frame once
      EXPECT_EQ(1, myItem->calls("invalidateView"));
      EXPECT_EQ(1, myItem->callsLocked("invalidateView"));
    }
    else
    {
      EXPECT_TRUE(myItem->Calls.empty());
    }
    EXPECT_FALSE(myItem->isLockHeld());
  }
}

TEST_F(CmdShowHideTest, ToggleTwiceShowsThenHides)
{
  hide("A1");
  select({"A"});
  ASSERT_EQ(0, run(CmdShowHide::ShowAction_ShowOrHide));
  EXPECT_EQ(Names({"A1", "A2", "B"}), visibleParts());
  ASSERT_EQ(0, run(CmdShowHide::ShowAction_ShowOrHide));
  EXPECT_EQ(Names({"B"}), visibleParts());
  EXPECT_EQ(Names({"A", "A1", "A2"}), hiddenRows());
  EXPECT_FALSE(ctx().IsDisplayed(myMarker));
  // and a third run shows the marker with the parts again
  ASSERT_EQ(0, run(CmdShowHide::ShowAction_ShowOrHide));
  EXPECT_TRUE(ctx().IsDisplayed(myMarker));
  EXPECT_EQ(3, myItem->calls("updateTreeHiddenState"));
}

TEST_F(CmdShowHideTest, HidingWhatIsHiddenTellsTheTreeNothing)
{
  hide("B");
  select({"B"});
  ASSERT_EQ(0, run(CmdShowHide::ShowAction_Hide));
  EXPECT_EQ(0, myItem->calls("updateTreeHiddenState"));
  EXPECT_EQ(1, myItem->calls("invalidateView"));
}

TEST_F(CmdShowHideTest, ShowErasedLeavesErasedMarkers)
{
  select({"A1"});
  ASSERT_EQ(0, run(CmdShowHide::ShowAction_Hide));
  ASSERT_FALSE(ctx().IsDisplayed(myMarker));
  select({});
  ASSERT_EQ(0, run(CmdShowHide::ShowAction_ShowErased));
  EXPECT_EQ(Names({"A1", "A2", "B"}), visibleParts());
  EXPECT_FALSE(ctx().IsDisplayed(myMarker));
  EXPECT_TRUE(hiddenRows().empty());
}

TEST_F(CmdShowHideTest, ClearSelection)
{
  select({});
  EXPECT_EQ(1, run(CmdShowHide::ShowAction_ClearSelection));
  EXPECT_EQ(0, myItem->calls("clearSelection"));

  ctx().SetSelectedState(myParts["A1"], true);
  select({"A1"});
  EXPECT_EQ(0, run(CmdShowHide::ShowAction_ClearSelection));
  EXPECT_EQ(1, myItem->calls("clearSelection"));
  // the item clears the selection; the command takes no lock for it
  EXPECT_EQ(0, myItem->callsLocked("clearSelection"));
  EXPECT_EQ(Names({"A1", "A2", "B"}), visibleParts());
}

TEST_F(CmdShowHideTest, RunsInsideTheRenderHooksLock)
{
  // the render thread's hook holds the item's lock while commands run in it
  QMutexLocker aHookLock(&myItem->Mutex);
  select({"B"});
  EXPECT_EQ(0, run(CmdShowHide::ShowAction_Hide));
  EXPECT_EQ(Names({"A1", "A2"}), visibleParts());
}
