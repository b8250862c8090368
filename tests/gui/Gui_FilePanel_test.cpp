// The file panel of the program's own window, driven by clicks: a storage
// location, a folder and a format lead to a file that opens; opened files
// lead the recent list, kept in the settings across restarts (a list left by
// an earlier version moves into it once); favourites come and go and stay so.
#include "GuiWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMetaProperty>
#include <QQuickItem>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace
{
  //! A list as one line, for comparisons whose failures read well.
  std::string joined(const QStringList& theList)
  {
    return theList.join(" | ").toStdString();
  }

  const char* const THE_STEP = "step/s1-c5-214/HEAD_FRONT.stp";
  const char* const THE_STL = "stl/20mm-xyz-cube.stl";

  //! The settings file the window uses, opened as the program opens it.
  std::unique_ptr<PersistentSettings> settings()
  {
    GuiWindow::ensureApp();
    return std::unique_ptr<PersistentSettings>(
      new PersistentSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName()));
  }

  //! The paths of a stored list of items "'<url>';'<size>';'<is folder>'".
  QStringList storedPaths(const char* theArray)
  {
    const QStringList anItems = settings()->getArray(PersistentSettings::Storage_Local, theArray);
    QStringList aPaths;
    StorageData aStorage;
    for (const QString& anItem : anItems)
    {
      const QStringList aFields = aStorage.parseItem(anItem);
      aPaths.append(aStorage.removeProtoPrefix(aFields.value(0)));
    }
    return aPaths;
  }

  //! A folder below the home folder (the window's "Home" place) holding copies of samples.
  QString makeFolder(const QString& theName, const std::map<QString, QString>& theFiles)
  {
    const QString aFolder = QDir::homePath() + "/" + theName;
    QDir().mkpath(aFolder);
    for (const auto& aFile : theFiles)
    {
      QFile::remove(aFolder + "/" + aFile.first);
      EXPECT_TRUE(QFile::copy(QString(ZELVORA_SAMPLES) + "/" + aFile.second, aFolder + "/" + aFile.first))
        << aFile.second.toStdString();
    }
    return aFolder;
  }

  using GuiWindow::centreOf;
  using GuiWindow::collectItems;
  using GuiWindow::menuRows;

  class GuiFilePanelTest : public ::testing::Test
  {
  protected:
    //! Each case starts from settings without lists: the cases of one process share the settings file.
    void SetUp() override
    {
      std::unique_ptr<PersistentSettings> aSettings = settings();
      for (const char* anArray : {"recent", "favorites", "filters"})
        aSettings->clearArray(PersistentSettings::Storage_Local, anArray);
      aSettings->clearArray(PersistentSettings::Storage_Roaming, "recentFiles");
      aSettings->sync();
    }
    void TearDown() override { Win.reset(); }

    //! A new window, the former one closed first (a restart).
    void start()
    {
      Win.reset();
      Win.reset(new GuiWindow::Window());
      ASSERT_TRUE(Win->IsValid()) << "the window did not show";
    }

    //! Waits until theCondition holds, false after theLimitMs.
    bool waitFor(const std::function<bool()>& theCondition, int theLimitMs = 10000)
    {
      QElapsedTimer aTimer;
      aTimer.start();
      while (!theCondition())
      {
        if (aTimer.elapsed() > theLimitMs)
          return false;
        Win->waitFrames(1, 100);
      }
      Win->waitFrames(2, 1000);
      return true;
    }

    //! The item named theName the window shows (visible, with a size); null when none.
    QQuickItem* shown(const QString& theName)
    {
      QList<QQuickItem*> aFound;
      collect(Win->Root->contentItem(), theName, aFound);
      for (QQuickItem* anItem : aFound)
        if (anItem->isVisible() && anItem->width() > 0 && anItem->height() > 0 && isInsideItsViews(anItem))
          return anItem;
      return nullptr;
    }

    static void collect(QQuickItem* theItem, const QString& theName, QList<QQuickItem*>& theFound)
    {
      if (theItem->objectName() == theName)
        theFound.append(theItem);
      for (QQuickItem* aChild : theItem->childItems())
        collect(aChild, theName, theFound);
    }

    //! Whether every list around theItem shows its middle (a row scrolled away is not shown).
    static bool isInsideItsViews(QQuickItem* theItem)
    {
      const QPointF aMid = theItem->mapToScene(QPointF(theItem->width() / 2, theItem->height() / 2));
      for (QQuickItem* aParent = theItem->parentItem(); aParent != nullptr; aParent = aParent->parentItem())
      {
        if (!aParent->isVisible())
          return false;
        if (aParent->clip() && !aParent->mapRectToScene(QRectF(0, 0, aParent->width(), aParent->height())).contains(aMid))
          return false;
      }
      return true;
    }

    //! Clicks the item named theName once it shows; false when it does not.
    bool clickShown(const QString& theName)
    {
      QQuickItem* anItem = nullptr;
      if (!waitFor([&]() { return (anItem = shown(theName)) != nullptr; }))
        return false;
      Win->click(centreOf(anItem));
      return true;
    }

    //! Opens the menu of theTitle on the menu bar by a click; the menu object, null when it did not open.
    QObject* openMenu(const QString& theTitle, const char* theMenuName)
    {
      QObject* aMenu = Win->Root->findChild<QObject*>(theMenuName);
      QQuickItem* anEntry = Win->menuBarEntry(theTitle);
      if (aMenu == nullptr || anEntry == nullptr)
        return nullptr;
      Win->click(centreOf(anEntry));
      return waitFor([&]() { return aMenu->property("opened").toBool(); }) ? aMenu : nullptr;
    }

    //! View > File panel by clicks: the panel shows.
    void showPanel()
    {
      QObject* aView = openMenu("View", "viewMenu");
      ASSERT_NE(aView, nullptr) << "the View menu did not open";
      QQuickItem* anEntry = nullptr;
      for (QQuickItem* aRow : menuRows(aView))
        if (aRow != nullptr && aRow->objectName() == "menuFilePanel")
          anEntry = aRow;
      ASSERT_NE(anEntry, nullptr);
      Win->click(centreOf(anEntry));
      ASSERT_TRUE(waitFor([&]() { return shown("filePanel") != nullptr; })) << "the file panel did not show";
    }

    //! The texts the File menu's recent list shows, its rows in order, opened by clicks and closed again;
    //! each text as drawn (mnemonic marks resolved). theMnemonics gets the rows that make a mnemonic.
    QStringList recentMenuTexts(QStringList* theMnemonics = nullptr)
    {
      QStringList aTexts;
      QObject* aFile = openMenu("File", "fileMenu");
      QObject* aRecent = Win->Root->findChild<QObject*>("recentFilesMenu");
      EXPECT_NE(aFile, nullptr) << "the File menu did not open";
      if (aFile == nullptr || aRecent == nullptr)
        return aTexts;
      for (QQuickItem* aRow : menuRows(aFile))
        if (aRow != nullptr && aRow->property("subMenu").value<QObject*>() == aRecent && aRow->isEnabled())
        {
          Win->click(centreOf(aRow));
          EXPECT_TRUE(waitFor([&]() { return aRecent->property("opened").toBool(); })) << "Recent files did not open";
          for (QQuickItem* anEntry : menuRows(aRecent))
          {
            if (anEntry == nullptr)
              continue;
            aTexts.append(drawnText(anEntry));
            EXPECT_GE(anEntry->width() + 0.5, anEntry->implicitWidth()) << "squeezed: " << joined({drawnText(anEntry)});
            if (theMnemonics != nullptr && !QKeySequence::mnemonic(anEntry->property("text").toString()).isEmpty())
              theMnemonics->append(anEntry->property("text").toString());
          }
        }
      Win->key(Qt::Key_Escape);
      Win->key(Qt::Key_Escape);
      waitFor([&]() { return !aFile->property("opened").toBool(); });
      return aTexts;
    }

    //! The text a row draws: that of the text item inside it, read as the text item holds it for drawing
    //! (a label that resolves mnemonic marks keeps the text it was given apart).
    static QString drawnText(QQuickItem* theRow)
    {
      QList<QQuickItem*> aTexts;
      collectItems(theRow, "QQuickText", aTexts);
      for (QQuickItem* aText : aTexts)
      {
        const QMetaObject* aMeta = aText->metaObject();
        while (aMeta != nullptr && QString(aMeta->className()) != "QQuickText")
          aMeta = aMeta->superClass();
        if (aMeta != nullptr && aText->isVisible())
        {
          const QString aShown = aMeta->property(aMeta->indexOfProperty("text")).read(aText).toString();
          if (!aShown.isEmpty())
            return aShown;
        }
      }
      return QString();
    }

    //! A turn of the mouse wheel over theItem's middle (theDelta in eighths of a degree, negative: down).
    void wheel(const QQuickItem* theItem, int theDelta)
    {
      const QPointF aPos = centreOf(theItem);
      QWheelEvent anEvent(aPos, Win->Root->mapToGlobal(aPos.toPoint()), QPoint(), QPoint(0, theDelta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
      // turns apart in time, as a hand gives them: the list reads speed from the times
      static ulong THE_TIME = 1000;
      THE_TIME += 500;
      anEvent.setTimestamp(THE_TIME);
      QCoreApplication::sendEvent(Win->Root, &anEvent);
      // a list moves on for a while after a turn: read it once it rests
      Win->waitFrames(2, 1000);
      waitFor([&]() { return !theItem->property("moving").toBool(); });
    }

    //! theText chosen in the format filter's list by clicks; false when it is not there or was not taken.
    bool chooseFormat(const QString& theText)
    {
      QQuickItem* aBox = shown("formatFilter");
      if (aBox == nullptr)
        return false;
      int anIndex = -1;
      QMetaObject::invokeMethod(aBox, "find", Q_RETURN_ARG(int, anIndex), Q_ARG(QString, theText));
      EXPECT_GE(anIndex, 0) << theText.toStdString() << " is not in the format list";
      Win->click(centreOf(aBox));
      QObject* aPopup = aBox->property("popup").value<QObject*>();
      QQuickItem* aList = aPopup->property("contentItem").value<QQuickItem*>();
      if (anIndex < 0 || !waitFor([&]() { return aPopup->property("opened").toBool(); }) || aList == nullptr)
        return false;
      QMetaObject::invokeMethod(aList, "positionViewAtIndex", Q_ARG(int, anIndex), Q_ARG(int, 4 /* ListView.Contain */));
      Win->waitFrames(2, 1000);
      QQuickItem* aRow = nullptr;
      QMetaObject::invokeMethod(aList, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, aRow), Q_ARG(int, anIndex));
      if (aRow == nullptr)
        return false;
      Win->click(centreOf(aRow));
      return waitFor([&]() { return !aPopup->property("opened").toBool() && aBox->property("displayText") == theText; });
    }

    //! Opens theFile of the panel's list by a click and waits until the window has read it.
    bool openFromPanel(const QString& theName)
    {
      QSignalSpy aDone(Win->Item, &Zelvora::importFinished);
      if (!clickShown(theName))
        return false;
      return waitFor([&]() { return aDone.count() > 0; }, 60000);
    }

    //! The names the folder list shows, top to bottom: rows in their place (a row just made may stand at the
    //! top for a moment) whose middle the list shows.
    QStringList listedNames()
    {
      QStringList aNames;
      QQuickItem* aList = shown("folderList");
      QQuickItem* aContent = aList != nullptr ? aList->property("contentItem").value<QQuickItem*>() : nullptr;
      if (aContent == nullptr)
        return aNames;
      std::map<int, QString> aRows;
      for (QQuickItem* aRow : aContent->childItems())
      {
        const QVariant anIndex = aRow->property("rowIndex");
        // a row being made or dropped has no name yet or any more
        if (anIndex.isValid() && aRow->isVisible() && !aRow->property("name").toString().isEmpty() && qAbs(aRow->y() - anIndex.toInt() * aRow->height()) < 0.5
            && isInsideItsViews(aRow))
          aRows[anIndex.toInt()] = aRow->property("name").toString() + (aRow->property("isDir").toBool() ? "/" : "");
      }
      for (const auto& aRow : aRows)
        aNames.append(aRow.second);
      return aNames;
    }

    std::unique_ptr<GuiWindow::Window> Win;
  };
} // namespace

// Home -> the test's folder -> the STEP format -> the STEP file: the filter leaves the STL file out of the list,
// and the file opens, its model in the tree and in the view.
TEST_F(GuiFilePanelTest, PlaceFolderFormatAndFileOpenTheModel)
{
  const QString aFolder =
    makeFolder("panel_case", {{"head_front.stp", THE_STEP}, {"cube.stl", THE_STL}});
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_NO_FATAL_FAILURE(showPanel());
  ASSERT_TRUE(clickShown("place_Home"));
  ASSERT_TRUE(clickShown("folderEntry_panel_case")) << listedNames().join(", ").toStdString();
  ASSERT_TRUE(waitFor([&]() { return listedNames().size() == 2; })) << listedNames().join(", ").toStdString();
  EXPECT_EQ(joined(listedNames()), joined(QStringList({"cube.stl", "head_front.stp"})));
  EXPECT_EQ(shown("folderPath")->property("text").toString(), aFolder);

  // the format filter, chosen in its list by clicks
  ASSERT_TRUE(chooseFormat("STEP"));
  ASSERT_TRUE(waitFor([&]() { return listedNames() == QStringList({"head_front.stp"}); }))
    << listedNames().join(", ").toStdString();

  // the view beside the panels, before and after
  const auto anOpenView = [&](const QImage& theWindow) {
    const QQuickItem* aPanel = shown("filePanel");
    const QRect aView = Win->viewRect();
    return theWindow.copy(aView.adjusted(qRound(aPanel->mapToScene(QPointF(aPanel->width(), 0)).x()) - aView.left(), 0, 0, 0));
  };
  Win->settle();
  const QImage aBefore = anOpenView(Win->Root->grabWindow());
  ASSERT_TRUE(openFromPanel("folderEntry_head_front.stp"));
  Win->settle();
  const QImage aView = anOpenView(Win->Root->grabWindow());
  EXPECT_EQ(QFileInfo(Win->Item->openedFile()).canonicalFilePath(),
            QFileInfo(aFolder + "/head_front.stp").canonicalFilePath());
  EXPECT_FALSE(Win->leaves().isEmpty()) << "the tree shows no part";
  EXPECT_GT(GuiWindow::countDiffering(aView, aBefore), aView.width() * aView.height() / 200) << "the view is unchanged";
  if (qEnvironmentVariableIsSet("ZELVORA_GUI_PICTURES"))
    Win->Root->grabWindow().save(qEnvironmentVariable("ZELVORA_GUI_PICTURES") + "/file-panel-filter.png");

  // every supported format again: both files are listed
  ASSERT_TRUE(chooseFormat("All supported formats"));
  EXPECT_TRUE(waitFor([&]() { return listedNames().size() == 2; })) << listedNames().join(", ").toStdString();
}

// Each opened file goes first in the stored recent list; after a restart the File menu and the panel list them
// newest first, a name holding "&" drawn whole as it is and making no mnemonic.
TEST_F(GuiFilePanelTest, OpenedFilesLeadTheRecentListAfterARestart)
{
  const QString aFolder = makeFolder("recent_case", {{"a&b_part_with_a_rather_long_name_for_a_menu.stl", THE_STL}, {"head.stp", THE_STEP}});
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_TRUE(Win->openFile(aFolder + "/head.stp"));
  ASSERT_TRUE(Win->openFile(aFolder + "/a&b_part_with_a_rather_long_name_for_a_menu.stl"));
  ASSERT_NO_FATAL_FAILURE(start());
  EXPECT_EQ(joined(storedPaths("recent")), joined(QStringList({aFolder + "/a&b_part_with_a_rather_long_name_for_a_menu.stl", aFolder + "/head.stp"})));
  QStringList aMnemonics;
  EXPECT_EQ(joined(recentMenuTexts(&aMnemonics)), joined(QStringList({"1  a&b_part_with_a_rather_long_name_for_a_menu.stl", "2  head.stp"})));
  EXPECT_TRUE(aMnemonics.isEmpty()) << aMnemonics.join(", ").toStdString();

  ASSERT_NO_FATAL_FAILURE(showPanel());
  ASSERT_TRUE(clickShown("recentTab"));
  ASSERT_TRUE(waitFor([&]() { return shown("recentEntry_head.stp") != nullptr; }));
  QQuickItem* aFirst = shown("recentEntry_a&b_part_with_a_rather_long_name_for_a_menu.stl");
  ASSERT_NE(aFirst, nullptr);
  EXPECT_LT(aFirst->mapToScene(QPointF()).y(), shown("recentEntry_head.stp")->mapToScene(QPointF()).y());
  EXPECT_EQ(drawnText(aFirst), "a&b_part_with_a_rather_long_name_for_a_menu.stl");

  // opened again from the panel: first again
  ASSERT_TRUE(openFromPanel("recentEntry_head.stp"));
  EXPECT_EQ(joined(storedPaths("recent")), joined(QStringList({aFolder + "/head.stp", aFolder + "/a&b_part_with_a_rather_long_name_for_a_menu.stl"})));
}

namespace
{
// Start states of the stored recent lists: the one of earlier versions (plain paths under the roaming key
// "recentFiles"), the local array "recent", both, neither.
struct RecentStart
{
  QStringList Old;      //!< names in "recentFiles"; absent when empty and HasOld is false
  bool HasOld;
  QStringList Recent;   //!< names in "recent"
  QStringList Expected; //!< names in "recent" after a start, and after the next one
};

const std::map<std::string, RecentStart> THE_RECENT_STARTS = {
  {"oldOnly", {{"one.stl", "two.stp"}, true, {}, {"one.stl", "two.stp"}}},
  {"newOnly", {{}, false, {"three.stl"}, {"three.stl"}}},
  {"both", {{"one.stl", "three.stl"}, true, {"three.stl", "two.stp"}, {"three.stl", "two.stp", "one.stl"}}},
  {"none", {{}, false, {}, {}}},
};

class GuiRecentStartTest : public GuiFilePanelTest, public ::testing::WithParamInterface<const char*>
{
};
} // namespace

TEST_P(GuiRecentStartTest, OldListMovesOnce)
{
  const RecentStart& aCase = THE_RECENT_STARTS.at(GetParam());
  const QString aFolder = makeFolder("start_case", {{"one.stl", THE_STL}, {"two.stp", THE_STEP}, {"three.stl", THE_STL}});
  const auto aPaths = [&](const QStringList& theNames) {
    QStringList aList;
    for (const QString& aName : theNames)
      aList.append(aFolder + "/" + aName);
    return aList;
  };
  {
    std::unique_ptr<PersistentSettings> aSettings = settings();
    if (aCase.HasOld)
      aSettings->setArray(PersistentSettings::Storage_Roaming, aPaths(aCase.Old), "recentFiles");
    QStringList anItems;
    for (const QString& aPath : aPaths(aCase.Recent))
      anItems.append(QString("'file://%1';'1 KiB';'false'").arg(aPath));
    if (!anItems.isEmpty())
      aSettings->setArray(PersistentSettings::Storage_Local, anItems, "recent");
    aSettings->sync();
  }
  QStringList anExpectedMenu;
  for (int anIndex = 0; anIndex < aCase.Expected.size(); ++anIndex)
    anExpectedMenu.append(QString("%1  %2").arg(anIndex + 1).arg(aCase.Expected[anIndex]));

  for (int aStart = 0; aStart < 2; ++aStart)
  {
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(joined(storedPaths("recent")), joined(aPaths(aCase.Expected))) << "start " << aStart;
    EXPECT_FALSE(settings()->contains(PersistentSettings::Storage_Roaming, "recentFiles/size")) << "start " << aStart;
    EXPECT_EQ(joined(recentMenuTexts()), joined(anExpectedMenu)) << "start " << aStart;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, GuiRecentStartTest, ::testing::Values("oldOnly", "newOnly", "both", "none"),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) { return std::string(theInfo.param); });

// A folder and a file marked as favourites from the folder list stay so after a restart; one taken out of the
// favourites list stays out.
TEST_F(GuiFilePanelTest, FavouritesStayAcrossRestarts)
{
  const QString aFolder = makeFolder("fav_case", {{"part.stp", THE_STEP}});
  QDir().mkpath(aFolder + "/inner");
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_NO_FATAL_FAILURE(showPanel());
  ASSERT_TRUE(clickShown("place_Home"));
  ASSERT_TRUE(clickShown("folderEntry_fav_case"));
  ASSERT_TRUE(waitFor([&]() { return listedNames().size() == 2; })) << listedNames().join(", ").toStdString();
  for (const char* aName : {"folderEntry_inner", "folderEntry_part.stp"})
  {
    QQuickItem* aRow = shown(aName);
    ASSERT_NE(aRow, nullptr) << aName;
    QList<QQuickItem*> aMarks;
    collect(aRow, "entryMark", aMarks);
    ASSERT_EQ(aMarks.size(), 1);
    const QString aBefore = aMarks[0]->property("text").toString();
    Win->click(centreOf(aMarks[0]));
    EXPECT_TRUE(waitFor([&]() { return aMarks[0]->property("text").toString() != aBefore; })) << aName;
  }
  EXPECT_EQ(joined(storedPaths("favorites")), joined(QStringList({aFolder + "/inner", aFolder + "/part.stp"})));

  ASSERT_NO_FATAL_FAILURE(start());
  EXPECT_EQ(joined(storedPaths("favorites")), joined(QStringList({aFolder + "/inner", aFolder + "/part.stp"})));
  ASSERT_NO_FATAL_FAILURE(showPanel());
  ASSERT_TRUE(clickShown("favoritesTab"));
  ASSERT_TRUE(waitFor([&]() { return shown("favoriteEntry_part.stp") != nullptr; }));
  ASSERT_NE(shown("favoriteEntry_inner"), nullptr);
  QList<QQuickItem*> aMarks;
  collect(shown("favoriteEntry_part.stp"), "entryMark", aMarks);
  ASSERT_EQ(aMarks.size(), 1);
  Win->click(centreOf(aMarks[0]));
  EXPECT_TRUE(waitFor([&]() { return shown("favoriteEntry_part.stp") == nullptr; }));
  // a favourite folder opens in the browser
  ASSERT_TRUE(clickShown("favoriteEntry_inner"));
  EXPECT_TRUE(waitFor([&]() { return shown("folderPath")->property("text").toString() == aFolder + "/inner"; }));

  ASSERT_NO_FATAL_FAILURE(start());
  EXPECT_EQ(joined(storedPaths("favorites")), joined(QStringList({aFolder + "/inner"})));
  ASSERT_NO_FATAL_FAILURE(showPanel());
  ASSERT_TRUE(clickShown("favoritesTab"));
  EXPECT_TRUE(waitFor([&]() { return shown("favoriteEntry_inner") != nullptr; }));
  EXPECT_EQ(shown("favoriteEntry_part.stp"), nullptr);
}

// The panel over a real STEP assembly folder, reached through a stored favourite, and its assembly opened.
TEST_F(GuiFilePanelTest, AssemblyFolderPicture)
{
  const QString anAssembly = QString(ZELVORA_SAMPLES) + "/step/s1-c5-214";
  {
    std::unique_ptr<PersistentSettings> aSettings = settings();
    aSettings->setArray(PersistentSettings::Storage_Local, {QString("'file://%1';'0 b';'true'").arg(anAssembly)},
                        "favorites");
    aSettings->sync();
  }
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_NO_FATAL_FAILURE(showPanel());
  ASSERT_TRUE(clickShown("favoritesTab"));
  ASSERT_TRUE(clickShown("favoriteEntry_s1-c5-214"));
  ASSERT_TRUE(waitFor([&]() { return listedNames().contains("FOOT.stp"); })) << listedNames().join(", ").toStdString();
  // the list scrolled by the wheel down to its end shows every file of the folder, in order
  QStringList aSeen;
  QQuickItem* aList = shown("folderList");
  ASSERT_NE(aList, nullptr);
  double aLastY = -1.0;
  for (int aTurn = 0; aTurn < 40 && aList->property("contentY").toDouble() != aLastY; ++aTurn)
  {
    for (const QString& aName : listedNames())
      if (!aSeen.contains(aName))
        aSeen.append(aName);
    aLastY = aList->property("contentY").toDouble();
    wheel(aList, -60);
  }
  EXPECT_EQ(joined(aSeen), joined(QDir(anAssembly).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)));
  for (int aTurn = 0; aTurn < 40 && shown("folderEntry_s1-c5-214.stp") == nullptr; ++aTurn)
    wheel(aList, 60);
  ASSERT_TRUE(openFromPanel("folderEntry_s1-c5-214.stp"));
  Win->settle();
  EXPECT_GE(Win->leaves().size(), 2) << "the assembly shows fewer than two parts";
  const QImage aWindow = Win->Root->grabWindow();
  if (qEnvironmentVariableIsSet("ZELVORA_GUI_PICTURES"))
    aWindow.save(qEnvironmentVariable("ZELVORA_GUI_PICTURES") + "/file-panel-assembly.png");
}

// A format turned off in the panel's list of formats is no longer listed, and stays off after a restart
// (kept in the settings); turned on again, its files come back.
TEST_F(GuiFilePanelTest, FormatTurnedOffStaysOff)
{
  makeFolder("formats_case", {{"head.stp", THE_STEP}, {"cube.stl", THE_STL}});
  const auto aToggleStl = [&]() {
    ASSERT_TRUE(clickShown("formatsButton"));
    QObject* aPopup = Win->Root->findChild<QObject*>("formatsPopup");
    ASSERT_NE(aPopup, nullptr);
    ASSERT_TRUE(waitFor([&]() { return aPopup->property("opened").toBool(); }));
    ASSERT_TRUE(clickShown("formatState_STL"));
    Win->key(Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&]() { return !aPopup->property("opened").toBool(); }));
  };
  const auto anOpenFolder = [&]() {
    ASSERT_NO_FATAL_FAILURE(showPanel());
    ASSERT_TRUE(clickShown("place_Home"));
    ASSERT_TRUE(clickShown("folderEntry_formats_case"));
    ASSERT_TRUE(waitFor([&]() { return !listedNames().isEmpty(); }));
  };
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_NO_FATAL_FAILURE(anOpenFolder());
  ASSERT_TRUE(waitFor([&]() { return listedNames().size() == 2; })) << listedNames().join(", ").toStdString();
  ASSERT_NO_FATAL_FAILURE(aToggleStl());
  EXPECT_TRUE(waitFor([&]() { return listedNames() == QStringList({"head.stp"}); }))
    << listedNames().join(", ").toStdString();

  ASSERT_NO_FATAL_FAILURE(start());
  EXPECT_TRUE(settings()->getArray(PersistentSettings::Storage_Local, "filters").contains("-STL"));
  ASSERT_NO_FATAL_FAILURE(anOpenFolder());
  EXPECT_TRUE(waitFor([&]() { return listedNames() == QStringList({"head.stp"}); }))
    << listedNames().join(", ").toStdString();
  ASSERT_NO_FATAL_FAILURE(aToggleStl());
  EXPECT_TRUE(waitFor([&]() { return listedNames().size() == 2; })) << listedNames().join(", ").toStdString();
}
