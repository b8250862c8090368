// Show and hide on a real file read by the import road: one solid of a
// two-solid STL hidden, toggled, shown alone and shown again with the
// other, the tree rows and the context's selection kept in step; an empty
// selection or scene is said in a toast and changes nothing.

#include "CmdAppFixture.h"

#include <CmdShowHide.h>

#include <set>

namespace
{
  typedef std::set<int> RowSet;

  class CmdShowHideFilesTest : public CmdAppFixture
  {
  protected:
    void SetUp() override
    {
      CmdAppFixture::SetUp();
      if (HasFatalFailure())
        return;
      ASSERT_TRUE(ImportSample("stl/multibody.stl"));
      myLeaves = LeafRows();
      ASSERT_EQ(myLeaves.size(), 2) << "one row per solid";
      ASSERT_EQ(Owners().size(), 2u);
      Toasts.clear(); // the import's own
    }

    //! Row numbers (among the leaves) of the visible owners.
    std::set<int> visible() const { return leavesOf([](const quorvane::handle<CafShapeOwner>& theOwner, VelkContext&) {
        return bool(theOwner->Label()->Style.IsVisible()); }); }

    std::set<int> selected() const { return leavesOf([](const quorvane::handle<CafShapeOwner>& theOwner, VelkContext& theCtx) {
        return bool(theCtx.IsSelected(theOwner)); }); }

    std::set<int> hiddenRows() const
    {
      std::set<int> aRows;
      for (int aLeaf = 0; aLeaf < myLeaves.size(); ++aLeaf)
      {
        if (const_cast<CmdShowHideFilesTest*>(this)->Tree().isItemHidden(myLeaves[aLeaf]))
          aRows.insert(aLeaf);
      }
      return aRows;
    }

    void select(const std::vector<int>& theLeaves)
    {
      QModelIndexList aRows;
      for (int aLeaf : theLeaves)
        aRows.append(myLeaves[aLeaf]);
      SelectRows(aRows);
    }

    template <typename Test>
    std::set<int> leavesOf(Test&& theTest) const
    {
      CmdShowHideFilesTest& aSelf = *const_cast<CmdShowHideFilesTest*>(this);
      std::set<int> aLeaves;
      for (const quorvane::handle<CafShapeOwner>& anOwner : Owners())
      {
        if (!theTest(anOwner, *aSelf.Context()))
          continue;
        for (int aLeaf = 0; aLeaf < myLeaves.size(); ++aLeaf)
        {
          const TreeItem* anItem = static_cast<const TreeItem*>(myLeaves[aLeaf].internalPointer());
          if (anItem->PathId->IsSameString(anOwner->Label()->Id))
            aLeaves.insert(aLeaf);
        }
      }
      return aLeaves;
    }

    QModelIndexList myLeaves;
  };

}

TEST_F(CmdShowHideFilesTest, ActionsOnOneSolid)
{
  // Each step runs on the state the one before left, as a user would.
  const struct
  {
    const char* Name;
    std::vector<int> Selection;
    Zelvora::CmdId Id;
    RowSet Visible;
    RowSet Selected;
    RowSet HiddenRows;
  } THE_STEPS[] = {
    {"hide one", {0}, Zelvora::CmdId_CmdShowHide_Hide, {1}, {}, {0}},
    {"hide it again", {0}, Zelvora::CmdId_CmdShowHide_Hide, {1}, {}, {0}},
    {"toggle shows the hidden one", {0, 1}, Zelvora::CmdId_CmdShowHide_ShowOrHide, {0, 1}, {0}, {}},
    {"toggle again hides both", {0, 1}, Zelvora::CmdId_CmdShowHide_ShowOrHide, {}, {}, {0, 1}},
    {"show one", {1}, Zelvora::CmdId_CmdShowHide_Show, {1}, {1}, {0}},
    {"show only the other", {0}, Zelvora::CmdId_CmdShowHide_ShowOnly, {0}, {0, 1}, {1}},
    {"show only it again", {0}, Zelvora::CmdId_CmdShowHide_ShowOnly, {0}, {0, 1}, {1}},
    {"show erased", {1}, Zelvora::CmdId_CmdShowHide_ShowErased, {0, 1}, {1}, {}},
    {"show erased again", {1}, Zelvora::CmdId_CmdShowHide_ShowErased, {0, 1}, {1}, {}},
    {"clear selection", {1}, Zelvora::CmdId_CmdShowHide_ClearSelection, {0, 1}, {}, {}},
  };
  for (const auto& aStep : THE_STEPS)
  {
    SCOPED_TRACE(aStep.Name);
    select(aStep.Selection);
    EXPECT_TRUE(Run(aStep.Id));
    EXPECT_EQ(visible(), aStep.Visible);
    EXPECT_EQ(selected(), aStep.Selected);
    EXPECT_EQ(hiddenRows(), aStep.HiddenRows);
  }
  EXPECT_TRUE(Toasts.empty());
}

TEST_F(CmdShowHideFilesTest, NothingToActOnIsSaidNotLogged)
{
  select({0});
  ASSERT_TRUE(Run(Zelvora::CmdId_CmdShowHide_Hide));
  const struct
  {
    Zelvora::CmdId Id;
    const char* Toast;
  } THE_CASES[] = {
    {Zelvora::CmdId_CmdShowHide_Hide, "Hide: nothing is selected"},
    {Zelvora::CmdId_CmdShowHide_Show, "Show: nothing is selected"},
    {Zelvora::CmdId_CmdShowHide_ShowOrHide, "Show or hide: nothing is selected"},
    {Zelvora::CmdId_CmdShowHide_ShowOnly, "Show only: nothing is selected"},
    {Zelvora::CmdId_CmdShowHide_ClearSelection, "Clear selection: nothing is selected"},
  };
  select({});
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Toast);
    Toasts.clear();
    IETest::MessageRecorder aMessages;
    EXPECT_FALSE(Run(aCase.Id));
    EXPECT_EQ(Toasts, std::vector<QString>{aCase.Toast});
    EXPECT_TRUE(aMessages.Texts().empty());
    EXPECT_EQ(visible(), RowSet({1}));
    EXPECT_EQ(hiddenRows(), RowSet({0}));
  }
}

TEST_F(CmdAppFixture, ShowAllOnAnEmptySceneIsSaid)
{
  ASSERT_TRUE(Owners().empty());
  for (int aRun = 0; aRun < 2; ++aRun)
  {
    Toasts.clear();
    EXPECT_TRUE(Run(Zelvora::CmdId_CmdShowHide_ShowErased));
    EXPECT_EQ(Toasts, std::vector<QString>{"Show all: the scene is empty"});
  }
}
