// The menus and the hot keys of the program's own window, driven by mouse
// clicks and key events on the platform's road: the display-mode menu shows
// the modes' names, marks the one in force and applies the one chosen; no
// menu mnemonic takes a key of the command table; and every hot key of the
// command table, read from the item, does what its command does when it runs.
#include "GuiWindow.h"

#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <CmdBase.h>

#include <AIS_ListOfInteractive.hxx>
#include <Aspect_VKeyFlags.hxx>
#include <V3d_View.hxx>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QStyleHints>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

namespace
{
  //! A hot key of the command table and the command that owns it.
  struct HotKey
  {
    Zelvora::CmdId Cmd;
    unsigned Code; //!< key code with its modifier flags
  };

  //! Every hot key the item's command table holds, in the order of the identifiers and of each command's keys.
  std::vector<HotKey> hotKeys(const Zelvora& theItem)
  {
    std::vector<HotKey> aKeys;
    for (int anId = 0; anId < Zelvora::CmdId_NB; ++anId)
    {
      const quorvane::handle<CmdBase> aCmd = theItem.Command(Zelvora::CmdId(anId));
      for (int aKey = 0; !aCmd.IsNull() && aKey < 3; ++aKey)
        if (aCmd->HotKey(aKey) != 0)
          aKeys.push_back({Zelvora::CmdId(anId), aCmd->HotKey(aKey)});
    }
    return aKeys;
  }

  //! The Qt key that the item reads as theCode (a key code without modifiers), searched through the item's own
  //! translation among the Latin keys and the special keys; 0 when none.
  int qtKeyOf(unsigned theCode)
  {
    for (int aKey = Qt::Key_Space; aKey <= Qt::Key_AsciiTilde; ++aKey)
      if (Zelvora::navigationKeyFromQt(aKey) == theCode)
        return aKey;
    for (int aKey = Qt::Key_Escape; aKey <= Qt::Key_Escape + 0x100; ++aKey)
      if (Zelvora::navigationKeyFromQt(aKey) == theCode)
        return aKey;
    return 0;
  }

  //! The modifier flags of a key code as Qt's modifiers; false in theIsKnown for a flag Qt has no key for.
  Qt::KeyboardModifiers qtModifiersOf(unsigned theCode, bool& theIsKnown)
  {
    const std::pair<unsigned, Qt::KeyboardModifier> THE_FLAGS[] = {{Aspect_VKeyFlags_SHIFT, Qt::ShiftModifier},
                                                                   {Aspect_VKeyFlags_CTRL, Qt::ControlModifier},
                                                                   {Aspect_VKeyFlags_ALT, Qt::AltModifier},
                                                                   {Aspect_VKeyFlags_META, Qt::MetaModifier}};
    Qt::KeyboardModifiers aMods;
    unsigned aLeft = theCode & Aspect_VKeyFlags_ALL;
    for (const auto& aFlag : THE_FLAGS)
      if ((theCode & aFlag.first) != 0)
      {
        aMods |= aFlag.second;
        aLeft &= ~aFlag.first;
      }
    theIsKnown = aLeft == 0;
    return aMods;
  }

  //! A key as the help texts write it ("Ctrl+Shift+A"), for the messages.
  std::string keyText(unsigned theCode)
  {
    std::string aText = Zelvora::keyName(theCode & ~unsigned(Aspect_VKeyFlags_ALL)).toStdString();
    const std::pair<unsigned, const char*> THE_FLAGS[] = {{Aspect_VKeyFlags_SHIFT, "Shift+"},
                                                          {Aspect_VKeyFlags_ALT, "Alt+"},
                                                          {Aspect_VKeyFlags_CTRL, "Ctrl+"},
                                                          {Aspect_VKeyFlags_META, "Meta+"}};
    for (const auto& aFlag : THE_FLAGS)
      if ((theCode & aFlag.first) != 0)
        aText = aFlag.second + aText;
    return aText + " (code " + std::to_string(theCode) + ")";
  }

  using GuiWindow::centreOf;
  using GuiWindow::collectItems;
  using GuiWindow::inkPixels;
  using GuiWindow::isA;
  using GuiWindow::keepPicture;
  using GuiWindow::menuRows;

  //! What the window shows and what the item holds, as far as a command of the table can change it.
  struct Snapshot
  {
    QImage Window;          //!< the whole window as drawn
    bool IsStill = false;   //!< the picture came to rest (a physics world or a walk may go on moving it)
    gp_Dir Direction;       //!< of the camera
    bool IsOrthographic = false;
    int NavigationMode = -1, RotationMode = -1;
    bool IsDynamics = false;
    int NbDynamic = 0;      //!< parts given to the physics world
    int NbLeaves = 0, NbHidden = 0, NbSelected = 0;
    bool IsPartSelected = false;
    QString DisplayMode, OpenedFile;
    std::map<QString, QVariant> Options; //!< every row of the general and visualization pages
    int Visibility = 0;                  //!< of the window (full screen ...)
    QStringList OpenMenus;               //!< titles of the menus shown

    //! What differs between this and theOther, empty when nothing; pictures are compared when both came to
    //! rest, theNbPixels differing pixels allowed.
    std::string differences(const Snapshot& theOther, int theNbPixels) const
    {
      std::ostringstream aText;
      if (IsStill && theOther.IsStill)
      {
        const int aNb = GuiWindow::countDiffering(Window, theOther.Window, 12);
        if (aNb > theNbPixels)
          aText << " picture (" << aNb << " pixels);";
      }
      if (IsStill && theOther.IsStill && Direction.Angle(theOther.Direction) > 1.0e-3)
        aText << " camera direction;";
      const std::pair<const char*, std::pair<int, int>> THE_NUMBERS[] = {
        {"orthographic", {IsOrthographic, theOther.IsOrthographic}},
        {"navigation mode", {NavigationMode, theOther.NavigationMode}},
        {"rotation mode", {RotationMode, theOther.RotationMode}},
        {"physics", {IsDynamics, theOther.IsDynamics}},
        {"dynamic parts", {NbDynamic, theOther.NbDynamic}},
        {"parts", {NbLeaves, theOther.NbLeaves}},
        {"hidden parts", {NbHidden, theOther.NbHidden}},
        {"selected rows", {NbSelected, theOther.NbSelected}},
        {"part selected in the view", {IsPartSelected, theOther.IsPartSelected}},
        {"window visibility", {Visibility, theOther.Visibility}}};
      for (const auto& aNumber : THE_NUMBERS)
        if (aNumber.second.first != aNumber.second.second)
          aText << " " << aNumber.first << " " << aNumber.second.first << " / " << aNumber.second.second << ";";
      if (DisplayMode != theOther.DisplayMode)
        aText << " display mode " << DisplayMode.toStdString() << " / " << theOther.DisplayMode.toStdString() << ";";
      if (OpenedFile != theOther.OpenedFile)
        aText << " file " << OpenedFile.toStdString() << " / " << theOther.OpenedFile.toStdString() << ";";
      for (const auto& anOption : Options)
      {
        const auto anOther = theOther.Options.find(anOption.first);
        if (anOther == theOther.Options.end() || anOther->second != anOption.second)
          aText << " option " << anOption.first.toStdString() << ";";
      }
      if (OpenMenus != theOther.OpenMenus)
        aText << " menus shown [" << OpenMenus.join(", ").toStdString() << "] / ["
              << theOther.OpenMenus.join(", ").toStdString() << "];";
      return aText.str();
    }
  };

  class GuiKeysTest : public ::testing::Test
  {
  public:
    static void SetUpTestSuite()
    {
      THE_FOLDER.reset(new QTemporaryDir());
      THE_WINDOW.reset(new GuiWindow::Window(true));
      if (THE_WINDOW->IsValid())
        THE_BACKGROUND = THE_WINDOW->settle();
    }
    static void TearDownTestSuite()
    {
      THE_WINDOW.reset();
      THE_FOLDER.reset();
    }

  protected:
    void SetUp() override { ASSERT_TRUE(THE_WINDOW->IsValid()) << "the window did not show"; }

    //! The engine, opened once; its options, its start camera and the rows of the tree taken then.
    static void ensureEngine()
    {
      GuiWindow::Window& aWin = *THE_WINDOW;
      const QString aPath = THE_FOLDER->path() + "/engine.glb";
      if (!QFile::exists(aPath))
        ASSERT_TRUE(QFile::copy(QString(ZELVORA_SAMPLES) + "/gltf/2CylinderEngine.glb", aPath));
      if (aWin.Item->openedFile() == aPath && !THE_IS_CHANGED)
        return;
      if (aWin.Item->openedFile() == aPath)
      {
        // the same file, read again only when it changed since
        QFile aFile(aPath);
        ASSERT_TRUE(aFile.open(QIODevice::Append));
        ASSERT_TRUE(aFile.setFileTime(QFileInfo(aPath).lastModified().addSecs(10), QFileDevice::FileModificationTime));
      }
      ASSERT_TRUE(aWin.openFile(aPath));
      ASSERT_EQ(aPath, aWin.Item->openedFile());
      THE_IS_CHANGED = false;
      aWin.settle();
      if (THE_OPTIONS.empty())
        THE_OPTIONS = optionValues();
      Snapshot aRows;
      countRows(aWin.Tree().rootItem(), aRows);
      THE_NB_LEAVES = aRows.NbLeaves;
    }

    //! Every row of the general and visualization pages by its id.
    static std::map<QString, QVariant> optionValues()
    {
      std::map<QString, QVariant> aValues;
      for (OptionListModel* aPage : {THE_WINDOW->GeneralOptions(), THE_WINDOW->VisOptions()})
        for (int aRow = 0; aPage != nullptr && aRow < aPage->rowCount(); ++aRow)
          aValues[aPage->data(aPage->index(aRow, 0), OptionListModel::IDRole).toString()] =
            aPage->data(aPage->index(aRow, 0), OptionListModel::ValueRole);
      return aValues;
    }

    //! Every option row back to its value at the start of the run.
    static void restoreOptions()
    {
      for (OptionListModel* aPage : {THE_WINDOW->GeneralOptions(), THE_WINDOW->VisOptions()})
        for (int aRow = 0; aPage != nullptr && aRow < aPage->rowCount(); ++aRow)
        {
          const QString anId = aPage->data(aPage->index(aRow, 0), OptionListModel::IDRole).toString();
          const auto aStart = THE_OPTIONS.find(anId);
          if (aStart != THE_OPTIONS.end() && aPage->data(aPage->index(aRow, 0), OptionListModel::ValueRole) != aStart->second)
            aPage->setOptionValue(anId, aStart->second);
        }
    }

    //! A display mode chosen as the window's menu chooses it.
    static bool selectMode(const char* theId)
    {
      QVariant isFound;
      QMetaObject::invokeMethod(THE_WINDOW->Root, "selectDisplayMode", Q_RETURN_ARG(QVariant, isFound),
                                Q_ARG(QVariant, QString(theId)));
      return isFound.toBool();
    }

    //! The pointer rests where nothing is drawn, so that no part is highlighted under it.
    static void parkPointer()
    {
      THE_WINDOW->mouse(QEvent::MouseMove, THE_WINDOW->inView(0.98, 0.03), Qt::NoButton, Qt::NoButton);
    }

    //! A point of the open view where the model is drawn, nearest the open view's middle; window coordinates,
    //! null when none.
    static QPointF modelPoint(const QImage& theView)
    {
      const QImage aView = theView.convertToFormat(QImage::Format_RGB32);
      const QRect aView0 = THE_WINDOW->viewRect();
      const QRect anOpen = THE_WINDOW->openViewRect().translated(-aView0.topLeft()).adjusted(3, 3, -3, -3);
      const QPoint aMid = anOpen.center();
      for (int aRadius = 0; aRadius < anOpen.width(); aRadius += 2)
        for (int aDy = -aRadius; aDy <= aRadius; aDy += 2)
          for (int aDx = -aRadius; aDx <= aRadius; aDx += 2)
          {
            const QPoint aPnt = aMid + QPoint(aDx, aDy);
            const QRect aBlock(aPnt - QPoint(2, 2), QSize(5, 5));
            if (anOpen.contains(aPnt) && std::max(std::abs(aDx), std::abs(aDy)) == aRadius
                && GuiWindow::countDiffering(aView.copy(aBlock), THE_BACKGROUND.copy(aBlock), 16) == 25)
              return QPointF(aView0.left() + aPnt.x(), aView0.top() + aPnt.y());
          }
      return QPointF();
    }

    //! The first leaf row of the tree below theParent, going down the last rows when theIsLast.
    static QModelIndex leafRow(bool theIsLast)
    {
      TreeModel& aTree = THE_WINDOW->Tree();
      QModelIndex anIndex;
      while (aTree.rowCount(anIndex) > 0)
        anIndex = aTree.index(theIsLast ? aTree.rowCount(anIndex) - 1 : 0, 0, anIndex);
      return anIndex;
    }

    //! The common start of the engine's rows: shaded, seen aside from an odd direction, one part hidden and
    //! one selected by a click, every option as the run began, no physics.
    static void startEngine()
    {
      GuiWindow::Window& aWin = *THE_WINDOW;
      ASSERT_NO_FATAL_FAILURE(ensureEngine());
      restoreOptions();
      {
        QMutexLocker aLock(&aWin.Item->ItemMutex());
        aWin.Item->Context()->SetEnableDynamics(false);
      }
      aWin.Item->zelRunCommand(Zelvora::CmdId_CmdShowHide_ShowErased);
      aWin.Item->clearSelection();
      ASSERT_TRUE(selectMode("shaded_id"));
      {
        QMutexLocker aLock(&aWin.Item->ItemMutex());
        const quorvane::handle<Graphic3d_Camera>& aCamera = aWin.Item->View()->Camera();
        if (THE_START_CAMERA.IsNull())
        {
          // from none of the projections' directions, moved aside and farther than fitted
          THE_START_CAMERA = new Graphic3d_Camera();
          THE_START_CAMERA->Copy(aCamera);
          const gp_Dir aDir(0.35, 0.8, -0.48);
          const gp_Pnt aCentre = THE_START_CAMERA->Center();
          THE_START_CAMERA->SetEyeAndCenter(aCentre.Translated(-gp_Vec(aDir) * THE_START_CAMERA->Distance()), aCentre);
          THE_START_CAMERA->SetUp(gp_Dir(0.0, 0.0, 1.0));
          THE_START_CAMERA->OrthogonalizeUp();
          const gp_Vec aSide = gp_Vec(THE_START_CAMERA->SideRight()) * (THE_START_CAMERA->Scale() * 0.15);
          THE_START_CAMERA->SetEyeAndCenter(THE_START_CAMERA->Eye().Translated(aSide),
                                            THE_START_CAMERA->Center().Translated(aSide));
          THE_START_CAMERA->SetScale(THE_START_CAMERA->Scale() * 1.6);
        }
        aCamera->Copy(THE_START_CAMERA);
        aWin.Item->invalidateView();
      }
      // the last part hidden, so that showing all has something to show
      aWin.Tree().setSelectedTreeItems(QModelIndexList{leafRow(true)}, true);
      ASSERT_TRUE(aWin.Item->zelRunCommand(Zelvora::CmdId_CmdShowHide_Hide));
      aWin.Item->clearSelection();
      parkPointer();
      const QImage aView = aWin.settle();
      // a click on a part selects it, as a hand does; not so soon after another that the two make a double click
      const QPointF aPart = modelPoint(aView);
      ASSERT_FALSE(aPart.isNull()) << "no part drawn";
      aWin.waitPastDoubleClick();
      aWin.click(aPart);
      parkPointer();
      aWin.settle();
      ASSERT_TRUE(aWin.Item->isModelPartSelected()) << "the click selected no part";
    }

    //! The start of the rows of the file list: the middle one of three files of a folder is open.
    static QString startFileList()
    {
      GuiWindow::Window& aWin = *THE_WINDOW;
      const QString aFolder = THE_FOLDER->path() + "/files";
      const std::pair<const char*, const char*> THE_FILES[] = {
        {"/off/Cube.off", "/a_cube.off"}, {"/off/house.off", "/b_house.off"}, {"/off/snub_dodecahedron.off", "/c_snub.off"}};
      QDir().mkpath(aFolder);
      for (const auto& aFile : THE_FILES)
        if (!QFile::exists(aFolder + aFile.second))
          EXPECT_TRUE(QFile::copy(QString(ZELVORA_SAMPLES) + aFile.first, aFolder + aFile.second));
      const QString aMiddle = aFolder + THE_FILES[1].second;
      if (THE_OPTIONS.empty())
        THE_OPTIONS = optionValues();
      restoreOptions();
      if (aWin.Item->openedFile() != aMiddle)
        EXPECT_TRUE(aWin.openFile(aMiddle));
      THE_IS_CHANGED = true; // the engine is to be read again
      parkPointer();
      aWin.settle();
      return aMiddle;
    }

    //! The picture of the window once it rests: no task, the camera stopped and two pictures a few frames apart
    //! nearly the same (a performance counter may change a few digits); false in theIsStill after theLimitMs.
    static QImage restingWindow(int theLimitMs, bool& theIsStill)
    {
      GuiWindow::Window& aWin = *THE_WINDOW;
      QElapsedTimer aTimer;
      aTimer.start();
      QImage aPrev;
      theIsStill = false;
      while (aTimer.elapsed() < theLimitMs)
      {
        if (!aWin.Item->Tasks().IsEmpty() || aWin.isCameraMoving())
        {
          aPrev = QImage();
          aWin.waitFrames(1, 200);
          continue;
        }
        aWin.waitFrames(2);
        const QImage aShown = aWin.Root->grabWindow();
        if (!aPrev.isNull() && aPrev.size() == aShown.size()
            && GuiWindow::countDiffering(aPrev, aShown, 12) <= aShown.width() * aShown.height() / 4000)
        {
          theIsStill = true;
          return aShown;
        }
        aPrev = aShown;
      }
      return aPrev;
    }

    static Snapshot snapshot()
    {
      GuiWindow::Window& aWin = *THE_WINDOW;
      Snapshot aShot;
      {
        QMutexLocker aLock(&aWin.Item->ItemMutex());
        aShot.IsDynamics = !aWin.Item->Context().IsNull() && aWin.Item->Context()->IsDynamicsEnabled();
        aShot.NavigationMode = int(aWin.Item->NavigationMode());
      }
      // a physics world and a walk move the view by themselves: their pictures are not waited for
      const bool isMoving = aShot.IsDynamics || aShot.NavigationMode == int(AIS_NavigationMode_FirstPersonWalk);
      aShot.Window = restingWindow(isMoving ? 1000 : 30000, aShot.IsStill);
      aShot.IsStill = aShot.IsStill && !isMoving;

      QMutexLocker aLock(&aWin.Item->ItemMutex());
      aShot.Direction = aWin.Item->View()->Camera()->Direction();
      aShot.IsOrthographic = aWin.Item->View()->Camera()->IsOrthographic();
      aShot.NavigationMode = int(aWin.Item->NavigationMode());
      aShot.RotationMode = int(aWin.Item->RotationMode());
      AIS_ListOfInteractive anObjects;
      aWin.Item->Context()->ObjectsInside(anObjects);
      for (AIS_ListOfInteractive::Iterator anIter(anObjects); anIter.More(); anIter.Next())
        if (const quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anIter.Value()))
          for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anOwner(aPrs->Owners()); anOwner.More();
               anOwner.Next())
            aShot.NbDynamic += !anOwner.Value()->Label().IsNull() && anOwner.Value()->Label()->Style.IsDynamic ? 1 : 0;
      countRows(aWin.Tree().rootItem(), aShot);
      aShot.IsPartSelected = aWin.Item->isModelPartSelected();
      aShot.DisplayMode = DisplayModel::getInstance(aWin.Item)->CurrentDisplayModeId;
      aShot.OpenedFile = aWin.Item->openedFile();
      aShot.Options = optionValues();
      aShot.Visibility = int(aWin.Root->visibility());
      for (QObject* aMenu : aWin.Root->findChildren<QObject*>())
        if (isA(aMenu, "QQuickMenu") && aMenu->property("visible").toBool())
          aShot.OpenMenus.append(aMenu->property("title").toString());
      return aShot;
    }

    static void countRows(const TreeItem* theItem, Snapshot& theShot)
    {
      if (theItem == nullptr)
        return;
      if (theItem->Children.isEmpty() && theItem->Parent != nullptr)
      {
        ++theShot.NbLeaves;
        theShot.NbHidden += theItem->HiddenCount > 0 ? 1 : 0;
        theShot.NbSelected += theItem->SelectedCount > 0 ? 1 : 0;
      }
      for (const TreeItem* aChild : theItem->Children)
        countRows(aChild, theShot);
    }


    //! View > Display mode opened by clicks; the display menu, null when it did not show.
    static QObject* openDisplayMenu()
    {
      GuiWindow::Window& aWin = *THE_WINDOW;
      QObject* aView = aWin.Root->findChild<QObject*>("viewMenu");
      QObject* aModes = aWin.Root->findChild<QObject*>("displayModeMenu");
      QQuickItem* anEntry = aWin.menuBarEntry("View");
      if (aView == nullptr || aModes == nullptr || anEntry == nullptr)
        return nullptr;
      aWin.click(centreOf(anEntry));
      if (!THE_WINDOW->waitOpened(aView, true))
        return nullptr;
      for (QQuickItem* aRow : menuRows(aView))
        if (aRow != nullptr && aRow->property("subMenu").value<QObject*>() == aModes)
        {
          aWin.click(centreOf(aRow));
          return THE_WINDOW->waitOpened(aModes, true) ? aModes : nullptr;
        }
      return nullptr;
    }

    static std::unique_ptr<QTemporaryDir> THE_FOLDER;
    static std::unique_ptr<GuiWindow::Window> THE_WINDOW;
    static QImage THE_BACKGROUND;
    static std::map<QString, QVariant> THE_OPTIONS;
    static quorvane::handle<Graphic3d_Camera> THE_START_CAMERA;
    static int THE_NB_LEAVES;
    static bool THE_IS_CHANGED;
  };
  std::unique_ptr<QTemporaryDir> GuiKeysTest::THE_FOLDER;
  std::unique_ptr<GuiWindow::Window> GuiKeysTest::THE_WINDOW;
  QImage GuiKeysTest::THE_BACKGROUND;
  std::map<QString, QVariant> GuiKeysTest::THE_OPTIONS;
  quorvane::handle<Graphic3d_Camera> GuiKeysTest::THE_START_CAMERA;
  int GuiKeysTest::THE_NB_LEAVES = 0;
  bool GuiKeysTest::THE_IS_CHANGED = false;
} // namespace

// The menu lists the display model's modes by their names, in its order, drawn as text; the mode in force is
// the one marked; a row chosen by a click changes the view and becomes the one marked.
TEST_F(GuiKeysTest, DisplayModeMenuShowsTheNamesAndAppliesTheChoice)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  ASSERT_NO_FATAL_FAILURE(ensureEngine());
  ASSERT_TRUE(selectMode("shaded_id"));
  parkPointer();
  const QImage aBefore = aWin.settle();

  DisplayModel* aModel = DisplayModel::getInstance(aWin.Item);
  ASSERT_NE(nullptr, aModel);
  const QModelIndex aSection = aModel->findIndex(DisplayModel::DisplayModeId(DisplayModel::DisplayMode_NB), QModelIndex());
  ASSERT_TRUE(aSection.isValid());
  const int aNbModes = aModel->rowCount(aSection);
  ASSERT_EQ(int(DisplayModel::DisplayMode_NB), aNbModes);

  QObject* aMenu = openDisplayMenu();
  ASSERT_NE(nullptr, aMenu) << "View > Display mode did not open";
  const QList<QQuickItem*> aRows = menuRows(aMenu);
  ASSERT_EQ(aNbModes, aRows.size());
  const QImage aShown = aWin.Root->grabWindow();
  keepPicture(aShown, "display_mode_menu");
  std::vector<QImage> aTexts;
  int aChosenRow = -1;
  for (int aRow = 0; aRow < aNbModes; ++aRow)
  {
    const QModelIndex aMode = aModel->index(aRow, 0, aSection);
    const QString anId = aModel->data(aMode, DisplayModel::Role_Id).toString();
    const QString aName = aModel->data(aMode, DisplayModel::Role_Name).toString();
    SCOPED_TRACE(anId.toStdString());
    QQuickItem* anItem = aRows[aRow];
    ASSERT_NE(nullptr, anItem);
    ASSERT_FALSE(aName.isEmpty());
    EXPECT_EQ(aName.toStdString(), anItem->property("text").toString().toStdString());
    // the text the row draws, and its ink where the row draws it
    QQuickItem* aLabel = anItem->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(nullptr, aLabel);
    EXPECT_EQ(aName.toStdString(), aLabel->property("text").toString().toStdString());
    const QRect aTextRect = aLabel->mapRectToScene(QRectF(0, 0, aLabel->width(), aLabel->height())).toAlignedRect();
    EXPECT_GT(inkPixels(aShown, aTextRect), 4 * aName.size()) << "the row shows no name";
    aTexts.push_back(aShown.copy(aTextRect));
    EXPECT_EQ(anId == aModel->CurrentDisplayModeId, anItem->property("checked").toBool()) << "the mark of the mode in force";
    if (aChosenRow < 0 && anId != aModel->CurrentDisplayModeId)
      aChosenRow = aRow;
  }
  for (size_t aFirst = 0; aFirst < aTexts.size(); ++aFirst)
    for (size_t aSecond = aFirst + 1; aSecond < aTexts.size(); ++aSecond)
      EXPECT_GT(GuiWindow::countDiffering(aTexts[aFirst], aTexts[aSecond], 32), 10)
        << "rows " << aFirst << " and " << aSecond << " show the same";

  ASSERT_GE(aChosenRow, 0);
  const QString aChosenId = aModel->data(aModel->index(aChosenRow, 0, aSection), DisplayModel::Role_Id).toString();
  aWin.click(centreOf(aRows[aChosenRow]));
  EXPECT_TRUE(THE_WINDOW->waitOpened(aMenu, false)) << "the menu stays open";
  parkPointer();
  const QImage anAfter = aWin.settle();
  keepPicture(anAfter, "display_mode_chosen");
  EXPECT_EQ(aChosenId.toStdString(), aModel->CurrentDisplayModeId.toStdString());
  EXPECT_GT(GuiWindow::countDiffering(aBefore, anAfter), aBefore.width() * aBefore.height() / 200)
    << "choosing " << aChosenId.toStdString() << " did not change the view";

  QObject* anAgain = openDisplayMenu();
  ASSERT_NE(nullptr, anAgain) << "View > Display mode did not open again";
  const QList<QQuickItem*> aMarked = menuRows(anAgain);
  ASSERT_EQ(aNbModes, aMarked.size());
  for (int aRow = 0; aRow < aNbModes; ++aRow)
    EXPECT_EQ(aRow == aChosenRow, aMarked[aRow]->property("checked").toBool()) << "row " << aRow;
  keepPicture(aWin.Root->grabWindow(), "display_mode_menu_marked");
  aWin.key(Qt::Key_Escape);
  aWin.key(Qt::Key_Escape);
}

// A mnemonic is Alt and its letter over the whole window while its entry shows: every menu title and row
// with one, as the window shows it and in each translation, leaves the keys of the command table to their
// commands, Alt+H above all.
TEST_F(GuiKeysTest, MenuMnemonicsTakeNoKeyOfTheCommandTable)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  QStringList aTexts;
  QList<QQuickItem*> anEntries;
  collectItems(aWin.Root->contentItem(), "QQuickMenuBarItem", anEntries);
  for (const QQuickItem* anEntry : anEntries)
    aTexts.append(anEntry->property("text").toString());
  for (QObject* aMenu : aWin.Root->findChildren<QObject*>())
  {
    if (!isA(aMenu, "QQuickMenu"))
      continue;
    aTexts.append(aMenu->property("title").toString());
    for (const QQuickItem* aRow : menuRows(aMenu))
      if (aRow != nullptr)
        aTexts.append(aRow->property("text").toString());
  }
  ASSERT_GE(anEntries.size(), 3) << "the menu bar shows its menus";
  // and the same texts in the translations the window may load
  const QString aTranslations = QString(ZELVORA_SAMPLES) + "/../../../src/services/ui/translations";
  const QStringList aLanguages = QDir(aTranslations).entryList({"zelvora_*.ts"}, QDir::Files);
  EXPECT_GE(aLanguages.size(), 1) << aTranslations.toStdString();
  for (const QString& aLanguage : aLanguages)
  {
    QFile aFile(aTranslations + "/" + aLanguage);
    ASSERT_TRUE(aFile.open(QIODevice::ReadOnly)) << aLanguage.toStdString();
    QXmlStreamReader aXml(&aFile);
    bool isMenu = false;
    while (!aXml.atEnd())
    {
      if (aXml.readNext() != QXmlStreamReader::StartElement)
        continue;
      if (aXml.name() == QLatin1String("name"))
        isMenu = aXml.readElementText() == "MainMenuBar";
      else if (isMenu && aXml.name() == QLatin1String("translation"))
        aTexts.append(aXml.readElementText());
    }
    EXPECT_FALSE(aXml.hasError()) << aLanguage.toStdString();
  }
  int aNbMnemonics = 0;
  for (const QString& aText : aTexts)
  {
    const QKeySequence aMnemonic = QKeySequence::mnemonic(aText);
    if (aMnemonic.isEmpty())
      continue;
    ++aNbMnemonics;
    const int aQtKey = aMnemonic[0] & ~int(Qt::KeyboardModifierMask);
    const unsigned aCode = Zelvora::navigationKeyFromQt(aQtKey);
    if (aCode == 0)
      continue; // a letter the item does not read (most Cyrillic ones) is no key of its table
    const unsigned aKey = aCode | unsigned(Aspect_VKeyFlags_ALT);
    EXPECT_EQ(Zelvora::CmdId_UNKNOWN, aWin.Item->HotKeyCommand(aKey))
      << "\"" << aText.toStdString() << "\" takes " << keyText(aKey) << ", a key of command "
      << int(aWin.Item->HotKeyCommand(aKey));
  }
  EXPECT_GE(aNbMnemonics, 10) << "the menus were not all read";
}

// The rows of the table below are the hot keys of the command table by their place in it: as many rows as keys.
TEST_F(GuiKeysTest, EveryHotKeyOfTheCommandTableHasARow)
{
  const std::vector<HotKey> aKeys = hotKeys(*THE_WINDOW->Item);
  ASSERT_FALSE(aKeys.empty());
  int aNbRows = -1;
  const ::testing::UnitTest& aTests = *::testing::UnitTest::GetInstance();
  for (int aSuite = 0; aSuite < aTests.total_test_suite_count(); ++aSuite)
    if (QString(aTests.GetTestSuite(aSuite)->name()).endsWith("/GuiKeysTableTest"))
      aNbRows = aTests.GetTestSuite(aSuite)->total_test_count();
  EXPECT_EQ(int(aKeys.size()), aNbRows) << "add or drop rows of GuiKeysTableTest";
  for (const HotKey& aKey : aKeys)
  {
    EXPECT_EQ(aKey.Cmd, THE_WINDOW->Item->HotKeyCommand(aKey.Code)) << keyText(aKey.Code) << " runs another command";
    bool isKnown = false;
    qtModifiersOf(aKey.Code, isKnown);
    EXPECT_TRUE(isKnown && qtKeyOf(aKey.Code & ~unsigned(Aspect_VKeyFlags_ALL)) != 0)
      << keyText(aKey.Code) << " is no key of a keyboard";
  }
}

namespace
{
  //! A row per hot key of the command table, "kNN" the NN-th key in the order of hotKeys(): each row drives the
  //! window in a process of its own.
  class GuiKeysTableTest : public GuiKeysTest, public ::testing::WithParamInterface<const char*>
  {
  };

  //! Commands that the common start leaves nothing to do, and the command run before them so that they have.
  const std::pair<Zelvora::CmdId, Zelvora::CmdId> THE_STARTS_AWAY[] = {
    {Zelvora::CmdId_CmdNavModeAction_OrbitActive, Zelvora::CmdId_CmdNavModeAction_Flight},
    {Zelvora::CmdId_CmdNavModeAction_Ortho, Zelvora::CmdId_CmdNavModeAction_OrbitActive}};
} // namespace

// The key, pressed as a hand presses it, does from the same start what its command does when run: the same
// picture of the window and the same state of the item, and no menu opens on it.
TEST_P(GuiKeysTableTest, HotKeyRunsItsCommand)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  const int aRow = QString(GetParam()).mid(1).toInt();
  const std::vector<HotKey> aKeys = hotKeys(*aWin.Item);
  ASSERT_LT(aRow, int(aKeys.size())) << "the command table holds fewer hot keys: drop the row";
  const HotKey aKey = aKeys[size_t(aRow)];
  SCOPED_TRACE(keyText(aKey.Code) + " of command " + std::to_string(int(aKey.Cmd)));
  bool isKnown = false;
  const Qt::KeyboardModifiers aModifiers = qtModifiersOf(aKey.Code, isKnown);
  const int aQtKey = qtKeyOf(aKey.Code & ~unsigned(Aspect_VKeyFlags_ALL));
  ASSERT_TRUE(isKnown && aQtKey != 0) << "no key of a keyboard";

  const bool isFileList = aKey.Cmd >= Zelvora::CmdId_CmdFileListAction_FileFirst
                       && aKey.Cmd <= Zelvora::CmdId_CmdFileListAction_FileLast;
  const auto aStart = [&]() {
    if (isFileList)
    {
      startFileList();
      return;
    }
    startEngine();
    for (const auto& anAway : THE_STARTS_AWAY)
      if (anAway.first == aKey.Cmd)
        EXPECT_TRUE(aWin.Item->zelRunCommand(anAway.second));
  };
  // a document the command changed (a copy, a part falling in the physics world) is read again for the next start
  const auto aNoteChanges = [&](const Snapshot& theShot) {
    THE_IS_CHANGED = THE_IS_CHANGED || theShot.IsDynamics || theShot.NbDynamic > 0 || theShot.NbLeaves != THE_NB_LEAVES;
  };
  const int aNbPixels = aWin.Root->width() * aWin.Root->height();

  // a file of the list is read by a task the next frame starts: its end is waited for
  const auto aRun = [&](const std::function<void()>& theAction) {
    QSignalSpy aRead(aWin.Item, &Zelvora::importFinished);
    theAction();
    QElapsedTimer aTimer;
    aTimer.start();
    while (isFileList && aRead.count() == 0 && aTimer.elapsed() < 60000)
      aWin.waitFrames(1, 200);
  };

  ASSERT_NO_FATAL_FAILURE(aStart());
  const Snapshot aFirstStart = snapshot();
  aRun([&]() { EXPECT_TRUE(aWin.Item->zelRunCommand(aKey.Cmd)) << "the command failed from the start"; });
  const Snapshot aByCall = snapshot();
  aNoteChanges(aByCall);
  ASSERT_FALSE(aFirstStart.differences(aByCall, aNbPixels / 200).empty())
    << "from the start the command changes nothing: the row would test nothing";

  ASSERT_NO_FATAL_FAILURE(aStart());
  const Snapshot aSecondStart = snapshot();
  ASSERT_EQ("", aFirstStart.differences(aSecondStart, aNbPixels / 500)) << "the start is not the same twice";
  aRun([&]() { aWin.key(aQtKey, aModifiers); });
  const Snapshot aByKey = snapshot();
  aNoteChanges(aByKey);
  keepPicture(aSecondStart.Window, QString("key_%1_start").arg(GetParam()));
  keepPicture(aByCall.Window, QString("key_%1_command").arg(GetParam()));
  keepPicture(aByKey.Window, QString("key_%1_key").arg(GetParam()));

  EXPECT_TRUE(aByKey.OpenMenus.isEmpty()) << "the key opened " << aByKey.OpenMenus.join(", ").toStdString();
  EXPECT_EQ("", aByCall.differences(aByKey, aNbPixels / 500)) << "the key did not do what the command does";
}

INSTANTIATE_TEST_SUITE_P(Rows, GuiKeysTableTest, ::testing::Values("k00", "k01", "k02", "k03", "k04", "k05", "k06", "k07", "k08", "k09", "k10", "k11", "k12", "k13", "k14", "k15", "k16", "k17", "k18", "k19", "k20", "k21", "k22", "k23", "k24", "k25", "k26", "k27", "k28", "k29", "k30", "k31", "k32", "k33", "k34"),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) { return std::string(theInfo.param); });
