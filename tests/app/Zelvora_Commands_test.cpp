#include "ZelvoraTestTools.h"

#include "../ImportExport/ImportExportTestTools.h"

#include <CmdApplyOption.h>
#include <CmdDisplayMode.h>
#include <CmdFileListAction.h>
#include <CmdNavModeAction.h>
#include <CmdNavigationAction.h>
#include <CmdSetAnimationState.h>
#include <CmdShapeProperties.h>
#include <CmdShowHide.h>
#include <CmdUnavailable.h>
#include <CmdViewCameraAction.h>

#include <Aspect_VKey.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

namespace
{
  const unsigned SHIFT = Aspect_VKeyFlags_SHIFT;
  const unsigned CTRL = Aspect_VKeyFlags_CTRL;
  const unsigned ALT = Aspect_VKeyFlags_ALT;

  class ZelvoraCommandsTest : public ::testing::Test
  {
  protected:
    void SetUp() override
    {
      AppTestTools::ensureApp();
      myItem.reset(new ZelvoraTest::Item());
    }
    void TearDown() override { myItem.reset(); }

    std::unique_ptr<ZelvoraTest::Item> myItem;
  };

  //! One slot of the command table: its class and the argument it was made with.
  struct SlotCase
  {
    Zelvora::CmdId Id;
    const char* Type;
    int Arg; //!< the action, mode, orientation, code or state; -1 when the class has none
    const char* Name; //!< the stand-in's command name
    unsigned Keys[3]; //!< the command's three hot keys, 0 for none
  };

  int slotArgument(const quorvane::handle<CmdBase>& theCmd)
  {
    if (auto aCmd = quorvane::handle<CmdShowHide>::DownCast(theCmd))
      return aCmd->Action();
    if (auto aCmd = quorvane::handle<CmdDisplayMode>::DownCast(theCmd))
      return aCmd->Switch();
    if (auto aCmd = quorvane::handle<CmdViewCameraAction>::DownCast(theCmd))
      return aCmd->CameraAction() == CmdViewCameraAction::Action_Projection ? 100 + aCmd->Orientation()
                                                                            : aCmd->CameraAction();
    if (auto aCmd = quorvane::handle<CmdNavigationAction>::DownCast(theCmd))
      return int(aCmd->NavCode());
    if (auto aCmd = quorvane::handle<CmdNavModeAction>::DownCast(theCmd))
      return aCmd->Mode();
    if (auto aCmd = quorvane::handle<CmdFileListAction>::DownCast(theCmd))
      return aCmd->Direction();
    if (auto aCmd = quorvane::handle<CmdSetAnimationState>::DownCast(theCmd))
      return aCmd->State();
    if (auto aCmd = quorvane::handle<CmdApplyOption>::DownCast(theCmd))
      return aCmd->IsToggle() ? aCmd->Group() : -2;
    if (auto aCmd = quorvane::handle<CmdShapeProperties>::DownCast(theCmd))
      return aCmd->GetSection();
    return -1;
  }
}

// Projections are written as 100 + the kernel orientation.
TEST_F(ZelvoraCommandsTest, TableHoldsTheCommandOfEverySlot)
{
  const SlotCase aCases[] = {
    {Zelvora::CmdId_CmdShowHide_Hide, "CmdShowHide", 0, "", {ALT | Aspect_VKey_H, Aspect_VKey_Delete, CTRL | Aspect_VKey_Delete}},
    {Zelvora::CmdId_CmdShowHide_Show, "CmdShowHide", 1, "", {}},
    {Zelvora::CmdId_CmdShowHide_ShowOnly, "CmdShowHide", 3, "", {ALT | Aspect_VKey_I}},
    {Zelvora::CmdId_CmdShowHide_ShowErased, "CmdShowHide", 4, "", {ALT | Aspect_VKey_A}},
    {Zelvora::CmdId_CmdShowHide_ShowOrHide, "CmdShowHide", 2, "", {Aspect_VKey_Tilde, Aspect_VKey_Space, CTRL | Aspect_VKey_Space}},
    {Zelvora::CmdId_CmdShowHide_ClearSelection, "CmdShowHide", 5, "", {CTRL | SHIFT | Aspect_VKey_A}},
    {Zelvora::CmdId_CmdDisplayMode_Wireframe, "CmdDisplayMode", 1, "", {CTRL | Aspect_VKey_W}},
    {Zelvora::CmdId_CmdDisplayMode_LastShaded, "CmdDisplayMode", 2, "", {}},
    {Zelvora::CmdId_CmdMergeMeshNodes, "CmdMergeMeshNodes", -1, "", {}},
    {Zelvora::CmdId_CmdMeshDecimation, "CmdMeshDecimation", -1, "", {}},
    {Zelvora::CmdId_CmdDelete, "CmdDelete", -1, "", {}},
    {Zelvora::CmdId_CmdCopy, "CmdCopy", -1, "", {CTRL | Aspect_VKey_D}},
    {Zelvora::CmdId_CmdViewCameraAction_FitAll, "CmdViewCameraAction", 1, "", {Aspect_VKey_F}},
    {Zelvora::CmdId_CmdViewCameraAction_AxoLeftProj, "CmdViewCameraAction", 124, "", {}},
    {Zelvora::CmdId_CmdViewCameraAction_AxoRightProj, "CmdViewCameraAction", 119, "", {Aspect_VKey_Backspace, SHIFT | Aspect_VKey_Backspace}},
    {Zelvora::CmdId_CmdViewCameraAction_XposProj, "CmdViewCameraAction", 100, "", {Aspect_VKey_R}},
    {Zelvora::CmdId_CmdViewCameraAction_YposProj, "CmdViewCameraAction", 101, "", {}},
    {Zelvora::CmdId_CmdViewCameraAction_ZposProj, "CmdViewCameraAction", 102, "", {Aspect_VKey_T}},
    {Zelvora::CmdId_CmdViewCameraAction_XnegProj, "CmdViewCameraAction", 103, "", {Aspect_VKey_L}},
    {Zelvora::CmdId_CmdViewCameraAction_YnegProj, "CmdViewCameraAction", 104, "", {}},
    {Zelvora::CmdId_CmdViewCameraAction_ZnegProj, "CmdViewCameraAction", 105, "", {Aspect_VKey_B}},
    {Zelvora::CmdId_CmdViewCameraAction_Roll90CW, "CmdViewCameraAction", 2, "", {}},
    {Zelvora::CmdId_CmdViewCameraAction_Roll90CCW, "CmdViewCameraAction", 3, "", {}},
    {Zelvora::CmdId_CmdSwitch3dMouseRotation, "CmdApplyOption", 0, "", {}},
    {Zelvora::CmdId_CmdSwitchFullscreen, "CmdApplyOption", 0, "", {Aspect_VKey_F11}},
    {Zelvora::CmdId_CmdSwitchFpsMeter, "CmdApplyOption", 0, "", {Aspect_VKey_F12}},
    {Zelvora::CmdId_CmdSwitchMessageLog, "CmdApplyOption", 0, "", {CTRL | Aspect_VKey_M, Aspect_VKey_M}},
    {Zelvora::CmdId_CmdSwitchModelBrowser, "CmdApplyOption", 0, "", {CTRL | Aspect_VKey_T, CTRL | Aspect_VKey_B}},
    {Zelvora::CmdId_CmdNavigationAction_Interact, "CmdNavigationAction", 111, "", {}},
    {Zelvora::CmdId_CmdNavModeAction_FirstPerson, "CmdNavModeAction", 0, "", {Aspect_VKey_1}},
    {Zelvora::CmdId_CmdNavModeAction_Flight, "CmdNavModeAction", 1, "", {Aspect_VKey_2}},
    {Zelvora::CmdId_CmdNavModeAction_OrbitActive, "CmdNavModeAction", 2, "", {Aspect_VKey_3}},
    {Zelvora::CmdId_CmdNavModeAction_OrbitPicked, "CmdNavModeAction", 3, "", {Aspect_VKey_4}},
    {Zelvora::CmdId_CmdNavModeAction_Ortho, "CmdNavModeAction", 4, "", {Aspect_VKey_5}},
    {Zelvora::CmdId_CmdNavModeAction_Dynamics, "CmdNavModeAction", 5, "", {Aspect_VKey_0}},
    {Zelvora::CmdId_CmdNavModeAction_DynamicObject, "CmdNavModeAction", 6, "", {Aspect_VKey_G}},
    {Zelvora::CmdId_CmdFileListAction_FileFirst, "CmdFileListAction", 0, "", {Aspect_VKey_Home}},
    {Zelvora::CmdId_CmdFileListAction_FilePrev, "CmdFileListAction", 1, "", {Aspect_VKey_PageUp}},
    {Zelvora::CmdId_CmdFileListAction_FileNext, "CmdFileListAction", 2, "", {Aspect_VKey_PageDown}},
    {Zelvora::CmdId_CmdFileListAction_FileLast, "CmdFileListAction", 3, "", {Aspect_VKey_End}},
    {Zelvora::CmdId_CmdSetAnimationState_Play, "CmdSetAnimationState", 0, "", {}},
    {Zelvora::CmdId_CmdSetAnimationState_Pause, "CmdSetAnimationState", 1, "", {}},
    {Zelvora::CmdId_CmdSetAnimationState_Stop, "CmdSetAnimationState", 2, "", {}},
    {Zelvora::CmdId_CmdSetAnimationState_Record, "CmdSetAnimationState", 5, "", {}},
    {Zelvora::CmdId_CmdSetAnimationState_Clear, "CmdSetAnimationState", 3, "", {}},
    {Zelvora::CmdId_CmdSetAnimationState_Save, "CmdSetAnimationState", 4, "", {}},
    {Zelvora::CmdId_CmdShapeProperties_Location, "CmdShapeProperties", 0, "", {}},
    {Zelvora::CmdId_CmdShapeProperties_Metadata, "CmdShapeProperties", 1, "", {}},
    {Zelvora::CmdId_CmdShapeProperties_BasicValidation, "CmdShapeProperties", 2, "", {}},
    {Zelvora::CmdId_CmdShapeProperties_BasicComputed, "CmdShapeProperties", 3, "", {}},
    {Zelvora::CmdId_CmdShapeProperties_Statistics, "CmdShapeProperties", 4, "", {}},
    {Zelvora::CmdId_CmdShapeProperties_Materials, "CmdShapeProperties", 5, "", {}},
    {Zelvora::CmdId_CmdShapeProperties_Quantities, "CmdShapeProperties", 6, "", {}},
    {Zelvora::CmdId_CmdSaveNote, "CmdSaveNote", -1, "", {}},
  };
  ASSERT_EQ(sizeof(aCases) / sizeof(aCases[0]), size_t(Zelvora::CmdId_NB - 1)) << "every slot but the empty one";
  for (const SlotCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Id);
    const quorvane::handle<CmdBase> aCmd = myItem->Command(aCase.Id);
    ASSERT_FALSE(aCmd.IsNull());
    EXPECT_STREQ(aCmd->DynamicType()->Name(), aCase.Type);
    EXPECT_EQ(slotArgument(aCmd), aCase.Arg);
    EXPECT_EQ(aCmd->App(), static_cast<CmdAppItem*>(myItem.get()));
    if (auto aStandIn = quorvane::handle<CmdUnavailable>::DownCast(aCmd))
    {
      EXPECT_STREQ(aStandIn->Name().ToCString(), aCase.Name);
    }
    for (int aKey = 0; aKey < 3; ++aKey)
    {
      EXPECT_EQ(aCmd->HotKey(aKey), aCase.Keys[aKey]) << "hot key " << aKey;
      if (aCase.Keys[aKey] != 0)
        EXPECT_EQ(myItem->HotKeyCommand(aCase.Keys[aKey]), aCase.Id) << "hot key " << aKey;
    }
  }
  EXPECT_TRUE(myItem->Command(Zelvora::CmdId_CmdDeleteAnnotation).IsNull());
  EXPECT_TRUE(myItem->Command(Zelvora::CmdId_UNKNOWN).IsNull());
  EXPECT_TRUE(myItem->Command(Zelvora::CmdId_NB).IsNull());
}

// Every slot holds its own command now: no stand-in is left in the table.
TEST_F(ZelvoraCommandsTest, NoSlotHoldsAStandIn)
{
  for (int anId = 0; anId < Zelvora::CmdId_NB; ++anId)
  {
    EXPECT_TRUE(quorvane::handle<CmdUnavailable>::DownCast(myItem->Command(Zelvora::CmdId(anId))).IsNull()) << anId;
  }
}

TEST_F(ZelvoraCommandsTest, EmptyAndOutOfRangeIdentifiers)
{
  // Neither throws: QML and the key maps call this.
  const struct
  {
    int Id;
    const char* Text;
    Message_Gravity Gravity;
  } aCases[] = {
    {Zelvora::CmdId_CmdDeleteAnnotation, "Error: Zelvora::zelRunCommand (46) - command identifier is not accessible!",
     Message_Trace},
    {55, "Internal error: Zelvora::zelRunCommand (55) - command identifier is out of range!", Message_Fail},
    {-1, "Internal error: Zelvora::zelRunCommand (-1) - command identifier is out of range!", Message_Fail},
    {1000000, "Internal error: Zelvora::zelRunCommand (1000000) - command identifier is out of range!", Message_Fail},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Id);
    IETest::MessageRecorder aRecorder;
    bool aResult = true;
    EXPECT_NO_THROW(aResult = myItem->zelRunCommand(Zelvora::CmdId(aCase.Id)));
    EXPECT_FALSE(aResult);
    EXPECT_EQ(aRecorder.Count(aCase.Text, aCase.Gravity), 1);
    EXPECT_EQ(aRecorder.Count("", Message_Fail), aCase.Gravity == Message_Fail ? 1 : 0);
  }
  EXPECT_THROW(myItem->addCmdHotKeys(Zelvora::CmdId_NB, Aspect_VKey_K), Standard_OutOfRange);
  EXPECT_THROW(myItem->addCmdHotKeys(Zelvora::CmdId_UNKNOWN, Aspect_VKey_K), Standard_OutOfRange);
  // The empty slot takes no key.
  myItem->addCmdHotKeys(Zelvora::CmdId_CmdDeleteAnnotation, Aspect_VKey_K);
  EXPECT_EQ(myItem->HotKeyCommand(Aspect_VKey_K), Zelvora::CmdId_UNKNOWN);
}

TEST_F(ZelvoraCommandsTest, HotKeyTexts)
{
  const struct
  {
    const char* Name;
    int Id;
    const char* Text;
  } aCases[] = {
    {"ctrl shift letter", Zelvora::CmdId_CmdShowHide_ClearSelection, "Ctrl+Shift+A"},
    {"first key only", Zelvora::CmdId_CmdShowHide_Hide, "Alt+H"},
    {"no key", Zelvora::CmdId_CmdShowHide_Show, ""},
    {"plain letter", Zelvora::CmdId_CmdViewCameraAction_FitAll, "F"},
    {"ctrl letter", Zelvora::CmdId_CmdDisplayMode_Wireframe, "Ctrl+W"},
    {"function key", Zelvora::CmdId_CmdSwitchFullscreen, "F11"},
    {"named key", Zelvora::CmdId_CmdViewCameraAction_AxoRightProj, "Backspace"},
    {"digit", Zelvora::CmdId_CmdNavModeAction_Dynamics, "0"},
    {"tilde", Zelvora::CmdId_CmdShowHide_ShowOrHide, "Tilde"},
    {"page key", Zelvora::CmdId_CmdFileListAction_FilePrev, "PageUp"},
    {"empty slot", Zelvora::CmdId_CmdDeleteAnnotation, ""},
    {"below range", Zelvora::CmdId_UNKNOWN, ""},
    {"above range", Zelvora::CmdId_NB, ""},
  };
  for (const auto& aCase : aCases)
  {
    EXPECT_EQ(myItem->zelHotKey(Zelvora::CmdId(aCase.Id)).toStdString(), aCase.Text) << aCase.Name;
  }
}

TEST(ZelvoraKeyName, NamesOfKeyCodes)
{
  const struct
  {
    unsigned Code;
    const char* Name;
  } aCases[] = {
    {0, ""},         {1, "A"},          {26, "Z"},         {27, "0"},      {36, "9"},        {37, "F1"},
    {48, "F12"},     {49, "Up"},        {52, "Right"},     {53, "Plus"},   {54, "Minus"},    {55, ""},
    {56, "PageUp"},  {59, "End"},       {60, "Escape"},    {61, "Back"},   {62, "Enter"},    {63, "Backspace"},
    {64, "Space"},   {65, "Delete"},    {66, "Tilde"},     {67, ""},       {68, ""},         {106, "Shift"},
    {108, "Alt"},    {110, "Meta"},     {111, ""},         {131, ""},
  };
  for (const auto& aCase : aCases)
  {
    EXPECT_EQ(Zelvora::keyName(aCase.Code).toStdString(), aCase.Name) << aCase.Code;
  }
}

TEST_F(ZelvoraCommandsTest, ModifierWordsStandAloneForKeysWithoutName)
{
  // The equal-sign key has no name: its modifiers are written alone.
  myItem->addCmdHotKeys(Zelvora::CmdId_CmdShowHide_Show, SHIFT | CTRL | Aspect_VKey_Equal);
  EXPECT_EQ(myItem->zelHotKey(Zelvora::CmdId_CmdShowHide_Show).toStdString(), "Ctrl+Shift");
  myItem->addCmdHotKeys(Zelvora::CmdId_CmdShowHide_Show,
                        Aspect_VKeyFlags_META | Aspect_VKeyFlags_MENU | ALT | SHIFT | Aspect_VKey_K);
  EXPECT_EQ(myItem->zelHotKey(Zelvora::CmdId_CmdShowHide_Show).toStdString(), "Meta+Menu+Alt+Shift+K");
}

TEST_F(ZelvoraCommandsTest, DefaultKeyBindings)
{
  const struct
  {
    unsigned Key;
    int Command;
  } aCmdCases[] = {
    {ALT | Aspect_VKey_H, Zelvora::CmdId_CmdShowHide_Hide},
    {Aspect_VKey_Delete, Zelvora::CmdId_CmdShowHide_Hide},
    {CTRL | Aspect_VKey_Delete, Zelvora::CmdId_CmdShowHide_Hide},
    {Aspect_VKey_Space, Zelvora::CmdId_CmdShowHide_ShowOrHide},
    {CTRL | Aspect_VKey_Space, Zelvora::CmdId_CmdShowHide_ShowOrHide},
    {CTRL | Aspect_VKey_D, Zelvora::CmdId_CmdCopy},
    {SHIFT | Aspect_VKey_Backspace, Zelvora::CmdId_CmdViewCameraAction_AxoRightProj},
    {Aspect_VKey_M, Zelvora::CmdId_CmdSwitchMessageLog},
    {CTRL | Aspect_VKey_B, Zelvora::CmdId_CmdSwitchModelBrowser},
    {Aspect_VKey_G, Zelvora::CmdId_CmdNavModeAction_DynamicObject},
    {Aspect_VKey_End, Zelvora::CmdId_CmdFileListAction_FileLast},
    {Aspect_VKey_W, Zelvora::CmdId_UNKNOWN},
    {SHIFT | Aspect_VKey_F, Zelvora::CmdId_UNKNOWN},
  };
  for (const auto& aCase : aCmdCases)
  {
    EXPECT_EQ(myItem->HotKeyCommand(aCase.Key), aCase.Command) << aCase.Key;
  }

  const struct
  {
    unsigned Key;
    unsigned Action;
  } aNavCases[] = {
    {Aspect_VKey_Back, Aspect_VKey_NavThrustStop},
    {Aspect_VKey_Escape, Aspect_VKey_NavThrustStop},
    {Aspect_VKey_Plus, Aspect_VKey_NavSpeedIncrease},
    {SHIFT | Aspect_VKey_Plus, Aspect_VKey_NavSpeedIncrease},
    {Aspect_VKey_Equal, Aspect_VKey_NavSpeedIncrease},
    {SHIFT | Aspect_VKey_Minus, Aspect_VKey_NavSpeedDecrease},
    {Aspect_VKey_Up, Aspect_VKey_NavLookUp},
    {Aspect_VKey_Right, Aspect_VKey_NavLookRight},
    {SHIFT | Aspect_VKey_Down, Aspect_VKey_NavSlideDown},
    {SHIFT | Aspect_VKey_Left, Aspect_VKey_NavSlideLeft},
    {Aspect_VKey_Space, Aspect_VKey_NavJump},
    {SHIFT | Aspect_VKey_Space, Aspect_VKey_NavJump},
    {Aspect_VKey_J, Aspect_VKey_NavJump},
    {Aspect_VKey_W, Aspect_VKey_NavForward},
    {SHIFT | Aspect_VKey_S, Aspect_VKey_NavBackward},
    {Aspect_VKey_A, Aspect_VKey_NavSlideLeft},
    {Aspect_VKey_D, Aspect_VKey_NavSlideRight},
    {Aspect_VKey_Q, Aspect_VKey_NavRollCCW},
    {SHIFT | Aspect_VKey_E, Aspect_VKey_NavRollCW},
    {Aspect_VKey_C, Aspect_VKey_NavCrouch},
    {Aspect_VKey_Z, Aspect_VKey_NavThrustForward},
    {Aspect_VKey_X, Aspect_VKey_NavThrustBackward},
    {CTRL | Aspect_VKey_W, 0},
    {Aspect_VKey_F, 0},
  };
  for (const auto& aCase : aNavCases)
  {
    EXPECT_EQ(myItem->NavigationKeyAction(aCase.Key), aCase.Action) << aCase.Key;
  }
}

TEST_F(ZelvoraCommandsTest, KeyboardLayoutAndZUpLockRebindLetters)
{
  const unsigned Forward = Aspect_VKey_NavForward, Left = Aspect_VKey_NavSlideLeft, RollCcw = Aspect_VKey_NavRollCCW,
                 RollCw = Aspect_VKey_NavRollCW, Thrust = Aspect_VKey_NavThrustForward,
                 Down = Aspect_VKey_NavSlideDown, Up = Aspect_VKey_NavSlideUp;
  const struct
  {
    const char* Name;
    bool IsFrench;
    bool IsZUp;
    unsigned Z, Q, A, W, E;
  } aCases[] = {
    {"french", true, false, Forward, Left, RollCcw, Thrust, RollCw},
    {"back to qwerty", false, false, Thrust, RollCcw, Left, Forward, RollCw},
    {"z-up lock", false, true, Thrust, Down, Left, Forward, Up},
    {"french with z-up lock", true, true, Forward, Left, Down, Thrust, Up},
    {"lock off again", true, false, Forward, Left, RollCcw, Thrust, RollCw},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    myItem->SetInputLocale(aCase.IsFrench ? QLocale(QLocale::French, QLocale::France)
                                          : QLocale(QLocale::English, QLocale::UnitedStates));
    myItem->SetLockOrbitZUp(aCase.IsZUp);
    myItem->applyKeyboardLayout(false);
    const std::pair<unsigned, unsigned> aKeys[] = {
      {Aspect_VKey_Z, aCase.Z}, {Aspect_VKey_Q, aCase.Q}, {Aspect_VKey_A, aCase.A}, {Aspect_VKey_W, aCase.W},
      {Aspect_VKey_E, aCase.E}};
    for (const auto& aKey : aKeys)
    {
      EXPECT_EQ(myItem->NavigationKeyAction(aKey.first), aKey.second) << Zelvora::keyName(aKey.first).toStdString();
      EXPECT_EQ(myItem->NavigationKeyAction(aKey.first | SHIFT), aKey.second)
        << "Shift+" << Zelvora::keyName(aKey.first).toStdString();
    }
    // The other bindings stay.
    EXPECT_EQ(myItem->NavigationKeyAction(Aspect_VKey_Space), unsigned(Aspect_VKey_NavJump));
    EXPECT_EQ(myItem->NavigationKeyAction(Aspect_VKey_S), unsigned(Aspect_VKey_NavBackward));
  }
}

TEST_F(ZelvoraCommandsTest, LaterBindingReplacesEarlier)
{
  // Ctrl+D belongs to the copy command; a later binding of it wins.
  myItem->addCmdHotKeys(Zelvora::CmdId_CmdShowHide_Show, CTRL | Aspect_VKey_D);
  EXPECT_EQ(myItem->HotKeyCommand(CTRL | Aspect_VKey_D), Zelvora::CmdId_CmdShowHide_Show);
  EXPECT_EQ(myItem->zelHotKey(Zelvora::CmdId_CmdCopy).toStdString(), "Ctrl+D");
}
