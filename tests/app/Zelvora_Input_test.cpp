#include "ZelvoraTestTools.h"

#include <Aspect_VKey.hxx>

#include <QCursor>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

namespace
{
  const unsigned LEFT = Aspect_VKeyMouse_LeftButton;
  const unsigned MIDDLE = Aspect_VKeyMouse_MiddleButton;
  const unsigned RIGHT = Aspect_VKeyMouse_RightButton;
  const unsigned SHIFT = Aspect_VKeyFlags_SHIFT;
  const unsigned CTRL = Aspect_VKeyFlags_CTRL;
  const unsigned ALT = Aspect_VKeyFlags_ALT;

  std::map<unsigned, int> gestureMap(const Zelvora& theItem)
  {
    std::map<unsigned, int> aMap;
    for (AIS_MouseGestureMap::Iterator anIter(theItem.MouseGestureMap()); anIter.More(); anIter.Next())
      aMap[anIter.Key()] = anIter.Value();
    return aMap;
  }

  bool isSelectionRequested(const Zelvora& theItem)
  {
    return theItem.InputBuffer(AIS_ViewInputBufferType_UI).Selection.ToApplyTool;
  }
}

TEST(ZelvoraInput, QtKeysToKeyCodes)
{
  const struct
  {
    int QtKey;
    unsigned Code;
  } aCases[] = {
    {Qt::Key_A, 1},        {Qt::Key_Z, 26},        {Qt::Key_0, 27},          {Qt::Key_9, 36},
    {Qt::Key_F1, 37},      {Qt::Key_F12, 48},      {Qt::Key_F13, 0},         {Qt::Key_Up, 49},
    {Qt::Key_Right, 52},   {Qt::Key_Plus, 53},     {Qt::Key_Minus, 54},      {Qt::Key_Equal, 55},
    {Qt::Key_PageUp, 56},  {Qt::Key_End, 59},      {Qt::Key_Escape, 60},     {Qt::Key_Back, 61},
    {Qt::Key_Enter, 62},   {Qt::Key_Return, 0},    {Qt::Key_Backspace, 63},  {Qt::Key_Space, 64},
    {Qt::Key_Delete, 65},  {Qt::Key_QuoteLeft, 66}, {Qt::Key_Tab, 67},       {Qt::Key_Comma, 0},
    {Qt::Key_Shift, 106},  {Qt::Key_Control, 107}, {Qt::Key_Alt, 108},       {Qt::Key_Menu, 109},
    {Qt::Key_Meta, 110},   {0x0424, 1},            {0x0418, 2},              {0x0421, 3},
    {0x0412, 4},           {0x0423, 5},            {0x0410, 6},              {0x0414, 12},
    {0x0419, 17},          {0x041A, 18},           {0x042B, 19},             {0x0415, 20},
    {0x041C, 22},          {0x0426, 23},           {0x0427, 24},             {0x042F, 26},
    {0x0401, 66},          {0x0411, 0},            {0x0444, 0},              {-1, 0},
  };
  for (const auto& aCase : aCases)
  {
    EXPECT_EQ(Zelvora::navigationKeyFromQt(aCase.QtKey), aCase.Code) << std::hex << aCase.QtKey;
  }
}

TEST(ZelvoraInput, GestureMapOfEachMainAction)
{
  AppTestTools::ensureApp();
  ZelvoraTest::Item anItem;
  const int Rect = AIS_MouseGesture_SelectRectangle, Lasso = AIS_MouseGesture_SelectLasso,
            Zoom = AIS_MouseGesture_Zoom, Pan = AIS_MouseGesture_Pan, Orbit = AIS_MouseGesture_RotateOrbit,
            View = AIS_MouseGesture_RotateView;
  const struct
  {
    const char* Action;
    AIS_NavigationMode Mode;
    std::map<unsigned, int> Map;
  } aCases[] = {
    {"rotate_orbit", AIS_NavigationMode_Orbit,
     {{LEFT, Orbit}, {MIDDLE, Pan}, {RIGHT, Zoom}, {LEFT | ALT, Rect}, {LEFT | CTRL, Zoom}, {LEFT | SHIFT, Pan},
      {MIDDLE | CTRL, Pan}, {RIGHT | CTRL, Orbit}}},
    {"pan", AIS_NavigationMode_Orbit,
     {{LEFT, Pan}, {MIDDLE, Zoom}, {RIGHT, Orbit}, {LEFT | ALT, Rect}, {LEFT | CTRL, Zoom}, {LEFT | SHIFT, Pan},
      {MIDDLE | CTRL, Pan}, {RIGHT | CTRL, Orbit}}},
    {"zoom", AIS_NavigationMode_Orbit,
     {{LEFT, Zoom}, {MIDDLE, Orbit}, {RIGHT, Pan}, {LEFT | ALT, Rect}, {LEFT | CTRL, Zoom}, {LEFT | SHIFT, Pan},
      {MIDDLE | CTRL, Pan}, {RIGHT | CTRL, Orbit}}},
    {"rubber-band", AIS_NavigationMode_Orbit,
     {{LEFT, Rect}, {MIDDLE, Pan}, {RIGHT, Zoom}, {LEFT | ALT, Lasso}, {LEFT | CTRL, Zoom}, {LEFT | SHIFT, Pan},
      {MIDDLE | CTRL, Pan}, {RIGHT | CTRL, Orbit}}},
    {"rotate_fps_fly", AIS_NavigationMode_FirstPersonFlight,
     {{LEFT, View}, {MIDDLE, Pan}, {RIGHT, Zoom}, {LEFT | ALT, Rect}, {LEFT | CTRL, Zoom}, {LEFT | SHIFT, Pan},
      {MIDDLE | CTRL, Pan}, {RIGHT | CTRL, View}}},
    {"zoom", AIS_NavigationMode_FirstPersonWalk,
     {{LEFT, Zoom}, {MIDDLE, View}, {RIGHT, Pan}, {LEFT | ALT, Rect}, {LEFT | CTRL, Zoom}, {LEFT | SHIFT, Pan},
      {MIDDLE | CTRL, Pan}, {RIGHT | CTRL, View}}},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(std::string(aCase.Action) + " in mode " + std::to_string(int(aCase.Mode)));
    anItem.AIS_ViewController::SetNavigationMode(aCase.Mode);
    anItem.setupMouseGestures(aCase.Action);
    EXPECT_EQ(gestureMap(anItem), aCase.Map);
  }

  // Nothing changed: the map is not built again.
  anItem.ChangeMouseGestureMap().Clear();
  anItem.setupMouseGestures("zoom");
  EXPECT_TRUE(gestureMap(anItem).empty());
  anItem.AIS_ViewController::SetNavigationMode(AIS_NavigationMode_Orbit);
  anItem.setupMouseGestures("zoom");
  EXPECT_EQ(gestureMap(anItem)[MIDDLE], Orbit);
}

TEST(ZelvoraInput, KeysNeedAWindow)
{
  AppTestTools::ensureApp();
  ZelvoraTest::Item anItem;
  EXPECT_FALSE(anItem.navigationKeyPressed(Qt::Key_W, 0, 0, false));
  EXPECT_FALSE(anItem.navigationKeyReleased(Qt::Key_W, 0, 0, false));
  EXPECT_FALSE(anItem.Keys().IsKeyDown(Aspect_VKey_W));
}

TEST(ZelvoraInput, KeyPressesAndReleases)
{
  ZelvoraTest::WindowedItem aWin;
  Zelvora& anItem = *aWin.Zel;
  QSignalSpy aKeyNames(&anItem, &Zelvora::pressedKeysChanged);

  EXPECT_TRUE(anItem.navigationKeyPressed(Qt::Key_Enter, 0, 0, false)) << "keypad Enter";
  EXPECT_TRUE(anItem.navigationKeyReleased(Qt::Key_Enter, 0, 0, false));
  EXPECT_FALSE(anItem.navigationKeyPressed(Qt::Key_Return, 0, 0, false)) << "main Return";
  EXPECT_FALSE(anItem.navigationKeyReleased(Qt::Key_Return, 0, 0, false));

  // Russian Ц walks forward like W.
  EXPECT_TRUE(anItem.navigationKeyPressed(0x0426, 0, 0, false));
  EXPECT_TRUE(anItem.Keys().IsKeyDown(Aspect_VKey_W));
  EXPECT_TRUE(anItem.Keys().IsKeyDown(Aspect_VKey_NavForward));
  // An auto-repeated release changes nothing.
  EXPECT_TRUE(anItem.navigationKeyReleased(0x0426, 0, 0, true));
  EXPECT_TRUE(anItem.Keys().IsKeyDown(Aspect_VKey_NavForward));
  const int aNbNames = aKeyNames.count();
  EXPECT_TRUE(anItem.navigationKeyReleased(0x0426, 0, 0, false));
  EXPECT_FALSE(anItem.Keys().IsKeyDown(Aspect_VKey_W));
  EXPECT_FALSE(anItem.Keys().IsKeyDown(Aspect_VKey_NavForward));
  EXPECT_EQ(aKeyNames.count(), aNbNames + 1) << "the held keys are told to QML";

  // An auto-repeated press neither presses the key nor its action.
  EXPECT_TRUE(anItem.navigationKeyPressed(Qt::Key_S, 0, 0, true));
  EXPECT_FALSE(anItem.Keys().IsKeyDown(Aspect_VKey_S));
  EXPECT_FALSE(anItem.Keys().IsKeyDown(Aspect_VKey_NavBackward));
}

TEST(ZelvoraInput, HeldModifiersSelectTheBinding)
{
  ZelvoraTest::WindowedItem aWin;
  Zelvora& anItem = *aWin.Zel;

  // Up looks up; Shift turns it into sliding up while Up stays held, and back.
  ASSERT_TRUE(anItem.navigationKeyPressed(Qt::Key_Up, 0, 0, false));
  EXPECT_TRUE(anItem.Keys().IsKeyDown(Aspect_VKey_NavLookUp));
  ASSERT_TRUE(anItem.navigationKeyPressed(Qt::Key_Shift, Qt::ShiftModifier, 0, false));
  EXPECT_FALSE(anItem.Keys().IsKeyDown(Aspect_VKey_NavLookUp));
  EXPECT_TRUE(anItem.Keys().IsKeyDown(Aspect_VKey_NavSlideUp));
  ASSERT_TRUE(anItem.navigationKeyReleased(Qt::Key_Shift, 0, 0, false));
  EXPECT_FALSE(anItem.Keys().IsKeyDown(Aspect_VKey_NavSlideUp));
  EXPECT_TRUE(anItem.Keys().IsKeyDown(Aspect_VKey_NavLookUp));
  ASSERT_TRUE(anItem.navigationKeyReleased(Qt::Key_Up, 0, 0, false));
  EXPECT_FALSE(anItem.Keys().IsKeyDown(Aspect_VKey_NavLookUp));

  // Ctrl+W is the wireframe command's key, not walking forward.
  ASSERT_TRUE(anItem.navigationKeyPressed(Qt::Key_Control, Qt::ControlModifier, 0, false));
  EXPECT_TRUE(anItem.navigationKeyPressed(Qt::Key_W, Qt::ControlModifier, 0, false));
  EXPECT_FALSE(anItem.Keys().IsKeyDown(Aspect_VKey_NavForward));
  anItem.navigationKeyReleased(Qt::Key_W, Qt::ControlModifier, 0, false);
  anItem.navigationKeyReleased(Qt::Key_Control, 0, 0, false);
  EXPECT_EQ(anItem.Keys().Modifiers(), unsigned(Aspect_VKeyFlags_NONE));
}

TEST(ZelvoraInput, SpaceJumpsWhenShowOrHideFails)
{
  ZelvoraTest::WindowedItem aWin;
  Zelvora& anItem = *aWin.Zel;
  // Nothing is selected (there is no tree): the show-or-hide command fails.
  EXPECT_TRUE(anItem.navigationKeyPressed(Qt::Key_Space, 0, 0, false));
  EXPECT_TRUE(anItem.Keys().IsKeyDown(Aspect_VKey_NavJump));
  EXPECT_TRUE(anItem.navigationKeyReleased(Qt::Key_Space, 0, 0, false));
  EXPECT_FALSE(anItem.Keys().IsKeyDown(Aspect_VKey_NavJump));
}

TEST(ZelvoraInput, SpeedKeysChangeTheWalkSpeed)
{
  ZelvoraTest::WindowedItem aWin;
  Zelvora& anItem = *aWin.Zel;
  anItem.AIS_ViewController::SetNavigationMode(AIS_NavigationMode_FirstPersonWalk);
  anItem.SetWalkSpeedAbsolute(3.0f);
  anItem.navigationKeyPressRelease(Qt::Key_Plus);
  EXPECT_NEAR(anItem.walkSpeed(), 6.0, 1e-6);
  anItem.navigationKeyPressRelease(Qt::Key_Minus);
  anItem.navigationKeyPressRelease(Qt::Key_Minus);
  EXPECT_NEAR(anItem.walkSpeed(), 1.5, 1e-6);
}

TEST(ZelvoraInput, Clicks)
{
  AppTestTools::ensureApp();
  ZelvoraTest::Item anItem;
  QSignalSpy aMenu(&anItem, &Zelvora::popupMenuRequested);
  const Graphic3d_Vec2i aPnt(40, 30);
  const struct
  {
    const char* Name;
    AIS_NavigationMode Mode;
    unsigned Button;
    unsigned Modifiers;
    bool IsDouble;
    bool IsMenu;
    bool IsSelection;
  } aCases[] = {
    {"right click opens the menu", AIS_NavigationMode_Orbit, RIGHT, 0, false, true, false},
    {"right click while walking", AIS_NavigationMode_FirstPersonWalk, RIGHT, 0, false, false, false},
    {"left click while walking interacts", AIS_NavigationMode_FirstPersonWalk, LEFT, 0, false, false, false},
    {"plain double click fits all", AIS_NavigationMode_Orbit, LEFT, 0, true, false, false},
    {"double click with Shift selects", AIS_NavigationMode_Orbit, LEFT, SHIFT, true, false, true},
    {"single click selects", AIS_NavigationMode_Orbit, LEFT, 0, false, false, true},
    {"middle click does nothing", AIS_NavigationMode_Orbit, MIDDLE, 0, false, false, false},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    anItem.ChangeInputBuffer(AIS_ViewInputBufferType_UI).Reset();
    aMenu.clear();
    anItem.AIS_ViewController::SetNavigationMode(aCase.Mode);
    const bool aResult = anItem.UpdateMouseClick(aPnt, aCase.Button, aCase.Modifiers, aCase.IsDouble);
    EXPECT_EQ(aResult, aCase.IsSelection);
    EXPECT_EQ(isSelectionRequested(anItem), aCase.IsSelection);
    ASSERT_EQ(aMenu.count(), aCase.IsMenu ? 1 : 0);
    if (aCase.IsMenu)
    {
      EXPECT_EQ(aMenu.first().first().toPoint(), QPoint(40, 30));
    }
  }
}

TEST(ZelvoraInput, WalkModeKeepsTheCursorAwayFromTheEdges)
{
  const struct
  {
    const char* Name;
    QRect Window;
    QPoint Cursor;
    QPoint Expected;
  } aCases[] = {
    {"inside the margin", QRect(100, 100, 400, 300), QPoint(300, 250), QPoint(300, 250)},
    {"near the left edge", QRect(100, 100, 400, 300), QPoint(140, 250), QPoint(299, 250)},
    {"near the bottom edge", QRect(100, 100, 400, 300), QPoint(300, 360), QPoint(300, 249)},
    {"outside in both", QRect(100, 100, 400, 300), QPoint(20, 20), QPoint(299, 249)},
    {"small window has no margin", QRect(100, 100, 150, 150), QPoint(110, 240), QPoint(110, 240)},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ZelvoraTest::WindowedItem aWin(aCase.Window);
    Zelvora& anItem = *aWin.Zel;
    anItem.AIS_ViewController::SetNavigationMode(AIS_NavigationMode_FirstPersonWalk);
    QCursor::setPos(aCase.Cursor);
    anItem.mouseQmlPositionChanged(QPoint(10, 10), 0, 0, Zelvora::MouseSource_PreciseDevice, "rotate_fps_walk",
                                   nullptr);
    EXPECT_EQ(QCursor::pos(), aCase.Expected);

    // Touch input never warps the cursor.
    QCursor::setPos(aCase.Cursor);
    anItem.mouseQmlPositionChanged(QPoint(10, 10), 0, 0, Zelvora::MouseSource_Emulated, "rotate_fps_walk", nullptr);
    EXPECT_EQ(QCursor::pos(), aCase.Cursor);
  }
}

TEST(ZelvoraInput, CursorJumpDoesNotMoveTheView)
{
  ZelvoraTest::WindowedItem aWin(QRect(100, 100, 400, 300));
  Zelvora& anItem = *aWin.Zel;
  anItem.AIS_ViewController::SetNavigationMode(AIS_NavigationMode_FirstPersonWalk);
  QCursor::setPos(140, 250);
  anItem.mouseQmlPositionChanged(QPoint(40, 150), 0, 0, Zelvora::MouseSource_PreciseDevice, "rotate_fps_walk", nullptr);
  EXPECT_EQ(anItem.LastMousePosition(), Graphic3d_Vec2i(40, 150));
  ASSERT_EQ(QCursor::pos(), QPoint(299, 250));

  // The window now reports the pointer 159 pixels further right; the view
  // sees the motion go on from where it was.
  anItem.mouseQmlPositionChanged(QPoint(204, 150), 0, 0, Zelvora::MouseSource_PreciseDevice, "rotate_fps_walk",
                                 nullptr);
  EXPECT_EQ(anItem.LastMousePosition(), Graphic3d_Vec2i(45, 150));

  // Touch input forgets the shift from its next event on.
  anItem.mouseQmlPositionChanged(QPoint(204, 150), 0, 0, Zelvora::MouseSource_Emulated, "rotate_fps_walk", nullptr);
  EXPECT_EQ(anItem.LastMousePosition(), Graphic3d_Vec2i(45, 150));
  anItem.mouseQmlPositionChanged(QPoint(204, 150), 0, 0, Zelvora::MouseSource_Emulated, "rotate_fps_walk", nullptr);
  EXPECT_EQ(anItem.LastMousePosition(), Graphic3d_Vec2i(204, 150));
}

TEST(ZelvoraInput, WheelZoomsAtThePointOrTheCentre)
{
  AppTestTools::ensureApp();
  ZelvoraTest::Item anItem;
  anItem.updateQmlZoom(12.0, 34.0, 15.0);
  anItem.updateQmlZoom(-1.0, -1.0, -7.5);
  anItem.updateQmlZoom(5.0, 5.0, 0.0);
  const NCollection_Sequence<Aspect_ScrollDelta>& aZooms =
    anItem.InputBuffer(AIS_ViewInputBufferType_UI).ZoomActions;
  ASSERT_EQ(aZooms.Length(), 2) << "a zero step is no zoom";
  EXPECT_EQ(aZooms.First().Point, Graphic3d_Vec2i(12, 34));
  EXPECT_EQ(aZooms.First().Delta, 15.0);
  EXPECT_EQ(aZooms.First().Flags, unsigned(Aspect_VKeyFlags_NONE));
  EXPECT_FALSE(aZooms.Last().HasPoint());
  EXPECT_EQ(aZooms.Last().Delta, -7.5);

  anItem.updateQmlZRotation(0.25);
  EXPECT_TRUE(anItem.InputBuffer(AIS_ViewInputBufferType_UI).ZRotate.ToRotate);
}

TEST(ZelvoraInput, MouseButtonsAndModifiersFromQt)
{
  AppTestTools::ensureApp();
  ZelvoraTest::Item anItem;
  anItem.mouseQmlButtonPressed(QPoint(20, 20), Qt::LeftButton | Qt::RightButton,
                               Qt::ShiftModifier | Qt::MetaModifier, Zelvora::MouseSource_PreciseDevice,
                               "rotate_orbit");
  EXPECT_EQ(anItem.PressedMouseButtons(), LEFT | RIGHT);
  EXPECT_EQ(anItem.LastMouseFlags(), SHIFT) << "Meta is dropped";
  anItem.mouseQmlButtonReleased(QPoint(20, 20), Qt::NoButton, Qt::ControlModifier | Qt::AltModifier,
                                Zelvora::MouseSource_Emulated, "rotate_orbit");
  EXPECT_EQ(anItem.PressedMouseButtons(), unsigned(Aspect_VKeyMouse_NONE));
}
