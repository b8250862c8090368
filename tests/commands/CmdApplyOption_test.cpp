// The option command's frame: which ids and groups reach a branch, the
// toggle form's failures, and toggles that flip a switch row whose
// announcement applies the new value.

#include "OptionCmdTestTools.h"

#include <QQuickWindow>

using namespace OptionCmdTest;

namespace
{
  struct CmdApplyOptionTest : public ::testing::Test
  {
    void SetUp() override
    {
      myItem.reset(new CmdTest::CmdTestItem(true));
      ASSERT_NE(myItem->Viewer.get(), nullptr) << "no offscreen OpenGL context";
      myWorld.reset(new OptionWorld(*myItem));
    }
    void TearDown() override
    {
      myWorld.reset();
      myItem.reset();
    }

    VelkViewer& viewer() const { return *myItem->Viewer; }

    std::unique_ptr<CmdTest::CmdTestItem> myItem;
    std::unique_ptr<OptionWorld> myWorld;
  };
}

// Each case starts from a mouse acceleration of 1 and offers "mouseAccel"
// 250 (or the id given) so that a branch that ran would show.
TEST_F(CmdApplyOptionTest, PerformDispatchesOnlyRealRowsOfKnownGroups)
{
  const struct
  {
    const char* Name;
    const char* Id;
    bool IsToggle;
    int Group;
    int Result;
    float Accel; //!< the mouse acceleration afterwards
    const char* Fail; //!< the one fail message expected; empty for none
  } THE_CASES[] = {
    {"empty id", "", false, 0, 0, 1.0f, ""},
    {"empty id, toggle of no group", "", true, 3, 0, 1.0f, ""},
    {"group header", "groupDisplay", false, 0, 1, 1.0f, ""},
    {"group header of the visualization page", "groupShading", false, 1, 1, 1.0f, ""},
    {"header prefix is case-sensitive", "GroupDisplay", false, 0, 0, 1.0f, ""},
    {"value form, group 3", "mouseAccel", false, 3, 1, 1.0f, ""},
    {"value form, negative group", "mouseAccel", false, -1, 1, 1.0f, ""},
    {"value form, general", "mouseAccel", false, 0, 0, 2.5f, ""},
    {"unknown id of the general page", "noSuchOption", false, 0, 0, 1.0f, ""},
    {"toggle, group 3", "isFullscreen1", true, 3, 1, 1.0f,
     "Exception raised within CmdApplyOption\n[Internal Error: unknown model]"},
    {"toggle, undefined option", "3dMouse.IsNoRotate", true, 0, 1, 1.0f,
     "Internal Error: undefined option '3dMouse.IsNoRotate' for CmdApplyOption"},
    {"toggle of a visualization id on the general page", "toShowLights", true, 0, 1, 1.0f,
     "Internal Error: undefined option 'toShowLights' for CmdApplyOption"},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    viewer().SetMouseAcceleration(1.0f);
    IETest::MessageRecorder aRecorder;
    const int aResult = aCase.IsToggle ? toggle(*myItem, aCase.Id, aCase.Group)
                                       : apply(*myItem, aCase.Id, QVariant(250), aCase.Group);
    EXPECT_EQ(aResult, aCase.Result);
    EXPECT_FLOAT_EQ(viewer().MouseAcceleration(), aCase.Accel);
    if (*aCase.Fail == '\0')
    {
      EXPECT_EQ(nbFails(aRecorder), 0);
    }
    else
    {
      EXPECT_EQ(nbFails(aRecorder), 1);
      EXPECT_EQ(aRecorder.Count(aCase.Fail, Message_Fail), 1);
    }
  }
}

TEST_F(CmdApplyOptionTest, ToggleWithoutPublishedPageIsAnUnknownModel)
{
  CmdTest::CmdTestItem aLoneItem(false);
  IETest::MessageRecorder aRecorder;
  EXPECT_EQ(toggle(aLoneItem, "toShowOsdPerf", CmdApplyOption::OptionGroup_General), 1);
  EXPECT_EQ(aRecorder.Count("Exception raised within CmdApplyOption\n[Internal Error: unknown model]", Message_Fail), 1);
}

// The toggle stores the negated row value; the page's announcement reaches
// the branch through the slot and applies it before the toggle returns.
TEST_F(CmdApplyOptionTest, ToggleFlipsTheRowAndTheAnnouncementAppliesIt)
{
  myWorld->connectSlots(*myItem);
  const Graphic3d_RenderingParams& aStats = viewer().DefaultStyle()->RenderingParams();
  ASSERT_FALSE(myWorld->General->getOptionValue("toShowOsdPerf").toBool());
  ASSERT_FALSE(aStats.ToShowStats);
  int aNbAnnounced = 0;
  QObject::connect(myWorld->General, &OptionListModel::optionChanged, [&aNbAnnounced]() { ++aNbAnnounced; });

  for (bool anExpected : {true, false, true})
  {
    SCOPED_TRACE(anExpected);
    EXPECT_EQ(toggle(*myItem, "toShowOsdPerf", CmdApplyOption::OptionGroup_General), 0);
    EXPECT_EQ(myWorld->General->getOptionValue("toShowOsdPerf").toBool(), anExpected);
    EXPECT_EQ(aStats.ToShowStats, anExpected);
  }
  EXPECT_EQ(aNbAnnounced, 3);
  // the setting is persisted as the page stores any change
  myWorld->Settings->sync();
  EXPECT_EQ(myWorld->Settings->value(PersistentSettings::Storage_Roaming, "toShowOsdPerf", false).toBool(), true);
}

// "toShowAssemblyTree" is hidden in the page and "toShowMsgPanel" has no
// effect in the branch: the toggles flip them all the same. A combo row
// refuses a boolean: the toggle still succeeds and nothing changes.
TEST_F(CmdApplyOptionTest, ToggleRowsHiddenWithoutEffectOrNotSwitches)
{
  const struct
  {
    const char* Id;
    QVariant After;
  } THE_CASES[] = {
    {"toShowAssemblyTree", QVariant(!myWorld->General->getOptionValue("toShowAssemblyTree").toBool())},
    {"toShowMsgPanel", QVariant(!myWorld->General->getOptionValue("toShowMsgPanel").toBool())},
    {"backgroundMode", myWorld->General->getOptionValue("backgroundMode")},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Id);
    EXPECT_EQ(toggle(*myItem, aCase.Id, CmdApplyOption::OptionGroup_General), 0);
    EXPECT_EQ(myWorld->General->getOptionValue(aCase.Id), aCase.After);
  }
}

TEST_F(CmdApplyOptionTest, FullscreenToggleEntersThenLeaves)
{
  myWorld->connectSlots(*myItem);
  QQuickWindow aWindow;
  myItem->Quick.setParentItem(aWindow.contentItem());
  aWindow.resize(200, 100);
  aWindow.show();
  ASSERT_NE(aWindow.visibility(), QWindow::FullScreen);

  EXPECT_EQ(toggle(*myItem, "isFullscreen1", CmdApplyOption::OptionGroup_General), 0);
  EXPECT_TRUE(myWorld->General->getOptionValue("isFullscreen1").toBool());
  EXPECT_EQ(aWindow.visibility(), QWindow::FullScreen);

  EXPECT_EQ(toggle(*myItem, "isFullscreen1", CmdApplyOption::OptionGroup_General), 0);
  EXPECT_FALSE(myWorld->General->getOptionValue("isFullscreen1").toBool());
  EXPECT_NE(aWindow.visibility(), QWindow::FullScreen);
  myItem->Quick.setParentItem(nullptr);
}
