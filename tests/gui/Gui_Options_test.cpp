// The options dialog, the language switch and the change log of the
// program's own window, driven by clicks: each page shows the rows its model
// shows (advanced ones once revealed, hidden ones never), every kind of
// control stores the value it is given, a background chosen in the dialog
// shows at once and again after a restart, a language chosen in it
// translates the menus at once, and the change log opens on the first start
// of a new version only and from the Help menu.
#include "GuiWindow.h"

#include <VersionHistory.h>
#include <ZelVersion.h>

#include <QFile>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

//! Texts in the failures as text, not as arrays of characters.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& theText, std::ostream* theStream) { *theStream << '"' << theText.toStdString() << '"'; }
QT_END_NAMESPACE

namespace
{
  //! The root of everything the window draws, popups included.
  QQuickItem* sceneRoot(GuiWindow::Window& theWin) { return theWin.Root->contentItem(); }

  //! The item of theName anywhere in the window (dialogs and popups too); null when none.
  QQuickItem* findInScene(GuiWindow::Window& theWin, const QString& theName)
  {
    return GuiWindow::Window::findItem(sceneRoot(theWin), theName);
  }

  QPointF centreOf(const QQuickItem* theItem)
  {
    return theItem->mapToScene(QPointF(theItem->width() / 2, theItem->height() / 2));
  }

  //! Where theItem is drawn, in the window's pixels.
  QRect rectOf(const QQuickItem* theItem)
  {
    return theItem->mapRectToScene(QRectF(0, 0, theItem->width(), theItem->height())).toAlignedRect();
  }


  //! The menu bar's entry of the menu named theMenuName; null when none.
  QQuickItem* menuBarEntry(GuiWindow::Window& theWin, const char* theMenuName)
  {
    QList<QQuickItem*> anEntries;
    GuiWindow::collectItems(theWin.Root->contentItem(), "QQuickMenuBarItem", anEntries);
    for (QQuickItem* anEntry : anEntries)
    {
      const QObject* aMenu = qvariant_cast<QObject*>(anEntry->property("menu"));
      if (aMenu != nullptr && aMenu->objectName() == theMenuName)
        return anEntry;
    }
    return nullptr;
  }

  //! Clicks the menu bar's entry of theMenuName, then the menu's row theRowName, as a hand does.
  void chooseFromMenu(GuiWindow::Window& theWin, const char* theMenuName, const char* theRowName)
  {
    QQuickItem* anEntry = menuBarEntry(theWin, theMenuName);
    ASSERT_NE(anEntry, nullptr) << theMenuName;
    QObject* aMenu = theWin.Root->findChild<QObject*>(theMenuName);
    ASSERT_NE(aMenu, nullptr) << theMenuName;
    theWin.click(centreOf(anEntry));
    ASSERT_TRUE(theWin.waitOpened(aMenu, true)) << theMenuName << " does not open";
    QQuickItem* aRow = aMenu->findChild<QQuickItem*>(theRowName);
    ASSERT_NE(aRow, nullptr) << theRowName;
    ASSERT_TRUE(aRow->isVisible() && aRow->isEnabled()) << theRowName << " cannot be chosen";
    theWin.click(centreOf(aRow));
    ASSERT_TRUE(theWin.waitOpened(aMenu, false)) << theMenuName << " stays open";
  }

  //! A button of theDialog's footer whose text, mnemonic mark left out, is theText; null when none.
  QQuickItem* footerButton(QObject* theDialog, const QString& theText)
  {
    QList<QQuickItem*> aButtons;
    GuiWindow::collectItems(qvariant_cast<QQuickItem*>(theDialog->property("footer")), "QQuickAbstractButton", aButtons);
    for (QQuickItem* aButton : aButtons)
      if (aButton->isVisible() && aButton->property("text").toString().remove('&') == theText)
        return aButton;
    return nullptr;
  }

  //! The settings object the window's services use.
  PersistentSettings* settingsOf(GuiWindow::Window& theWin)
  {
    return qobject_cast<PersistentSettings*>(
      qvariant_cast<QObject*>(theWin.Engine->rootContext()->contextProperty(PersistentSettings::THE_PROPERTY_NAME)));
  }

  //! The text of the settings file as it lies on the disk.
  QString settingsFileText(const QString& thePath)
  {
    QFile aFile(thePath);
    return aFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(aFile.readAll()) : QString();
  }

  //! Saves the window's picture as theName.png in the folder ZELVORA_GUI_SHOTS names, when it names one.
  void keepShot(GuiWindow::Window& theWin, const QString& theName)
  {
    const QString aFolder = qEnvironmentVariable("ZELVORA_GUI_SHOTS");
    if (!aFolder.isEmpty())
      theWin.Root->grabWindow().save(aFolder + "/" + theName + ".png");
  }

  //! The options dialog of a window, opened from the Tools menu and shown on one page.
  class OptionsDialogDriver
  {
  public:
    explicit OptionsDialogDriver(GuiWindow::Window& theWin) : myWin(theWin) {}

    QObject* dialog() const { return myWin.Root->findChild<QObject*>("optionsDialog"); }

    //! Opens the dialog by the menu and shows the page of theName ("general", "visualization", "importExport").
    void open(const QString& thePage)
    {
      chooseFromMenu(myWin, "toolsMenu", "menuOptions");
      ASSERT_TRUE(myWin.waitOpened(dialog(), true)) << "the options dialog does not open";
      QQuickItem* aTab = findInScene(myWin, "optionsTab_" + thePage);
      ASSERT_NE(aTab, nullptr) << thePage.toStdString();
      myWin.click(centreOf(aTab));
      myWin.waitFrames(2, 2000);
      myList = findInScene(myWin, "optionsPage_" + thePage);
      ASSERT_NE(myList, nullptr);
      ASSERT_TRUE(myList->isVisible()) << "the page is not shown";
      Model = qobject_cast<OptionListModel*>(qvariant_cast<QObject*>(myList->property("pageModel")));
      ASSERT_NE(Model, nullptr);
    }

    //! Closes the dialog by its Close button.
    void close()
    {
      QQuickItem* aClose = findInScene(myWin, "optionsClose");
      ASSERT_NE(aClose, nullptr);
      myWin.click(centreOf(aClose));
      ASSERT_TRUE(myWin.waitOpened(dialog(), false)) << "the options dialog stays open";
    }

    //! The row item of theRow, scrolled into the page; null when the page has none.
    QQuickItem* row(int theRow)
    {
      // the list makes the rows it brings into view at once; no frame needs to be drawn for that
      QMetaObject::invokeMethod(myList, "positionViewAtIndex", Q_ARG(int, theRow), Q_ARG(int, 4 /* ListView.Contain */));
      QCoreApplication::processEvents();
      QQuickItem* anItem = nullptr;
      QMetaObject::invokeMethod(myList, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, anItem), Q_ARG(int, theRow));
      return anItem;
    }

    //! Whether the page draws the row of theItem: it shows and takes room.
    static bool isDrawn(const QQuickItem* theItem)
    {
      return theItem != nullptr && theItem->isVisible() && theItem->height() > 0.5;
    }
    bool isDrawn(int theRow) { return isDrawn(row(theRow)); }

    QVariant data(int theRow, int theRole) const { return Model->data(Model->index(theRow), theRole); }
    QString id(int theRow) const { return data(theRow, OptionListModel::IDRole).toString(); }

    //! The row of theId; -1 when none.
    int rowOf(const QString& theId) const
    {
      const QModelIndex anIndex = Model->findOptionIndex(theId);
      return anIndex.isValid() ? anIndex.row() : -1;
    }

    //! The control of theRow ("optionSwitch", "optionCombo", "optionSlider"), scrolled into the page.
    QQuickItem* control(int theRow, const char* theName) { return GuiWindow::Window::findItem(row(theRow), theName); }

    //! Clicks the choice of theIndex in the list of the combo of theRow.
    void choose(int theRow, int theIndex)
    {
      QQuickItem* aCombo = control(theRow, "optionCombo");
      ASSERT_NE(aCombo, nullptr) << id(theRow).toStdString();
      myWin.click(centreOf(aCombo));
      QObject* aPopup = qvariant_cast<QObject*>(aCombo->property("popup"));
      ASSERT_TRUE(myWin.waitOpened(aPopup, true)) << "the list of " << id(theRow).toStdString() << " does not open";
      QQuickItem* aList = qvariant_cast<QQuickItem*>(aPopup->property("contentItem"));
      ASSERT_NE(aList, nullptr);
      QMetaObject::invokeMethod(aList, "positionViewAtIndex", Q_ARG(int, theIndex), Q_ARG(int, 4));
      myWin.waitFrames(2, 2000);
      QQuickItem* aChoice = nullptr;
      QMetaObject::invokeMethod(aList, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, aChoice), Q_ARG(int, theIndex));
      ASSERT_NE(aChoice, nullptr);
      myWin.click(centreOf(aChoice));
      ASSERT_TRUE(myWin.waitOpened(aPopup, false));
    }

    OptionListModel* Model = nullptr;

  private:
    GuiWindow::Window& myWin;
    QQuickItem* myList = nullptr;
  };

  //! A window of its own with the option pages, as a full start makes it.
  class GuiOptionsTest : public ::testing::Test
  {
  public:
    static void SetUpTestSuite() { THE_WINDOW.reset(new GuiWindow::Window(true)); }
    static void TearDownTestSuite() { THE_WINDOW.reset(); }

  protected:
    void SetUp() override { ASSERT_TRUE(THE_WINDOW->IsValid()) << "the window did not show"; }

    static std::unique_ptr<GuiWindow::Window> THE_WINDOW;
  };
  std::unique_ptr<GuiWindow::Window> GuiOptionsTest::THE_WINDOW;

  //! A row per page of the dialog, each in a window of its own.
  class GuiOptionsPageTest : public GuiOptionsTest, public ::testing::WithParamInterface<const char*>
  {
  };

  //! The value a control shows, as the model's value reads it.
  QVariant shownValue(QQuickItem* theControl, const QString& theKind)
  {
    if (theKind == "switch")
      return theControl->property("checked");
    if (theKind == "combo")
      return theControl->property("currentIndex");
    return QVariant(qRound(theControl->property("value").toDouble()));
  }
} // namespace

TEST_P(GuiOptionsPageTest, RowsShowAsTheModelSaysAndEveryControlStoresItsValue)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  OptionsDialogDriver aDialog(aWin);
  ASSERT_NO_FATAL_FAILURE(aDialog.open(GetParam()));
  OptionListModel& aModel = *aDialog.Model;
  const int aNbRows = aModel.rowCount();
  ASSERT_GT(aNbRows, 10);

  // before the reveal the page draws exactly the rows its model shows
  std::vector<bool> isShownBefore(size_t(aNbRows), false);
  for (int aRow = 0; aRow < aNbRows; ++aRow)
  {
    isShownBefore[size_t(aRow)] = aDialog.data(aRow, OptionListModel::VisibleRole).toBool();
    EXPECT_EQ(aDialog.isDrawn(aRow), isShownBefore[size_t(aRow)]) << aDialog.id(aRow).toStdString();
  }

  QQuickItem* aReveal = findInScene(aWin, "optionsShowAdvanced");
  ASSERT_NE(aReveal, nullptr);
  ASSERT_TRUE(aReveal->isVisible());
  aWin.click(centreOf(aReveal));
  aWin.waitFrames(3, 2000);
  EXPECT_TRUE(aWin.Item->toShowAdvancedOptions());
  EXPECT_FALSE(aReveal->isVisible()) << "the reveal is offered once revealed";

  // revealed rows show now; hidden rows (not advanced, not shown) never do
  int aNbRevealed = 0, aNbHidden = 0;
  for (int aRow = 0; aRow < aNbRows; ++aRow)
  {
    const bool isShown = aDialog.data(aRow, OptionListModel::VisibleRole).toBool();
    aNbRevealed += isShown && !isShownBefore[size_t(aRow)] ? 1 : 0;
    aNbHidden += isShown ? 0 : 1;
    QQuickItem* anItem = aDialog.row(aRow);
    EXPECT_EQ(OptionsDialogDriver::isDrawn(anItem), isShown) << aDialog.id(aRow).toStdString();
    if (!OptionsDialogDriver::isDrawn(anItem))
      continue;
    // the whole label, however narrow the row: wrapped, never cut
    QQuickItem* aLabel = GuiWindow::Window::findItem(anItem, aDialog.data(aRow, OptionListModel::CtrlRole) == "group"
                                                               ? "optionHeading" : "optionLabel");
    ASSERT_NE(aLabel, nullptr) << aDialog.id(aRow).toStdString();
    EXPECT_EQ(aLabel->property("text").toString(), aDialog.data(aRow, OptionListModel::NameRole).toString());
    EXPECT_FALSE(aLabel->property("truncated").toBool()) << aDialog.id(aRow).toStdString() << " is cut";
    if (QQuickItem* aCombo = GuiWindow::Window::findItem(anItem, "optionCombo"))
    {
      EXPECT_FALSE(aCombo->property("isCut").toBool()) << aDialog.id(aRow).toStdString() << " shows its choice cut short";
    }
  }
  if (QString(GetParam()) == "importExport")
  {
    EXPECT_EQ(aNbRevealed, 0) << "the import/export page has no advanced rows";
    EXPECT_EQ(aNbHidden, 0);
  }
  else
  {
    EXPECT_GT(aNbRevealed, 3) << "the reveal showed no advanced row";
    EXPECT_GT(aNbHidden, 3) << "the page hides rows that other panels drive";
  }

  // each kind of control, on the first row of the kind that can be changed: a click stores a new value
  std::map<QString, QVariant> aChanged;
  for (const QString aKind : {"switch", "combo", "slider"})
  {
    int aRow = 0;
    while (aRow < aNbRows
           && (aDialog.data(aRow, OptionListModel::CtrlRole).toString() != aKind || !aDialog.isDrawn(aRow)
               || !aDialog.data(aRow, OptionListModel::EnabledRole).toBool() || aDialog.id(aRow) == "langEnum"))
      ++aRow;
    ASSERT_LT(aRow, aNbRows) << "no " << aKind.toStdString() << " on the page";
    const QString anId = aDialog.id(aRow);
    const QVariant aBefore = aModel.getOptionValue(anId);
    QQuickItem* aControl = aDialog.control(aRow, aKind == "switch" ? "optionSwitch"
                                                  : aKind == "combo" ? "optionCombo" : "optionSlider");
    ASSERT_NE(aControl, nullptr) << anId.toStdString();
    EXPECT_EQ(shownValue(aControl, aKind), aBefore) << anId.toStdString();
    if (aKind == "switch")
      aWin.click(centreOf(aControl));
    else if (aKind == "combo")
      ASSERT_NO_FATAL_FAILURE(aDialog.choose(aRow, aBefore.toInt() == 0 ? 1 : 0));
    else
    {
      // a click on the groove a quarter or three quarters along, away from the handle
      const double aFrom = aControl->property("from").toDouble(), aTo = aControl->property("to").toDouble();
      const double aPosition = (aBefore.toDouble() - aFrom) / (aTo - aFrom) > 0.5 ? 0.25 : 0.75;
      aWin.click(aControl->mapToScene(QPointF(aControl->width() * aPosition, aControl->height() / 2)));
    }
    aWin.waitFrames(2, 2000);
    const QVariant anAfter = aModel.getOptionValue(anId);
    EXPECT_NE(anAfter, aBefore) << anId.toStdString() << " did not change";
    EXPECT_EQ(settingsOf(aWin)->value(PersistentSettings::Storage_Local, anId).toString(), anAfter.toString())
      << anId.toStdString() << " is not stored";
    aControl = aDialog.control(aRow, aKind == "switch" ? "optionSwitch"
                                      : aKind == "combo" ? "optionCombo" : "optionSlider");
    EXPECT_EQ(shownValue(aControl, aKind), anAfter) << anId.toStdString() << " does not show its value";
    aChanged[anId] = aModel.getOptionDefaultValue(anId);
  }
  keepShot(aWin, QString("options_page_") + GetParam());

  // a group heading is drawn, with ink
  int aGroup = 0;
  while (aGroup < aNbRows && aDialog.data(aGroup, OptionListModel::CtrlRole).toString() != "group")
    ++aGroup;
  ASSERT_LT(aGroup, aNbRows);
  QQuickItem* aHeading = GuiWindow::Window::findItem(aDialog.row(aGroup), "optionHeading");
  ASSERT_NE(aHeading, nullptr);
  aWin.waitFrames(2, 2000);
  EXPECT_GT(GuiWindow::inkPixels(aWin.Root->grabWindow(), rectOf(aHeading)), 20) << "the heading is not drawn";

  // restoring the defaults, asked and confirmed, brings the changed rows back
  QQuickItem* aRestore = findInScene(aWin, "optionsRestoreDefaults");
  ASSERT_NE(aRestore, nullptr);
  aWin.click(centreOf(aRestore));
  QObject* aConfirm = aWin.Root->findChild<QObject*>("optionsRestoreConfirm");
  ASSERT_TRUE(aWin.waitOpened(aConfirm, true)) << "restoring is not asked";
  QQuickItem* aYes = footerButton(aConfirm, "Yes");
  ASSERT_NE(aYes, nullptr);
  aWin.click(centreOf(aYes));
  ASSERT_TRUE(aWin.waitOpened(aConfirm, false));
  for (const auto& aRow : aChanged)
  {
    EXPECT_EQ(aModel.getOptionValue(aRow.first), aRow.second) << aRow.first.toStdString();
    EXPECT_EQ(settingsOf(aWin)->value(PersistentSettings::Storage_Local, aRow.first).toString(), aRow.second.toString())
      << aRow.first.toStdString();
  }
  ASSERT_NO_FATAL_FAILURE(aDialog.close());
}

INSTANTIATE_TEST_SUITE_P(Pages, GuiOptionsPageTest, ::testing::Values("general", "visualization", "importExport"),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) { return std::string(theInfo.param); });

// A language chosen in the dialog: the menu bar draws its titles in it at once, and the dialog its texts.
TEST_F(GuiOptionsTest, LanguageChosenInTheDialogTranslatesTheMenusAtOnce)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  const char* const THE_MENUS[] = {"helpMenu", "toolsMenu", "viewMenu"};
  std::map<std::string, QImage> anEnglish;
  const QImage aBefore = aWin.Root->grabWindow();
  for (const char* aMenu : THE_MENUS)
  {
    QQuickItem* anEntry = menuBarEntry(aWin, aMenu);
    ASSERT_NE(anEntry, nullptr) << aMenu;
    anEnglish[aMenu] = aBefore.copy(rectOf(anEntry));
  }
  ASSERT_EQ(menuBarEntry(aWin, "toolsMenu")->property("text").toString(), "&Tools");

  OptionsDialogDriver aDialog(aWin);
  ASSERT_NO_FATAL_FAILURE(aDialog.open("general"));
  const int aRow = aDialog.rowOf("langEnum");
  ASSERT_GE(aRow, 0);
  const int aFrench = aDialog.data(aRow, OptionListModel::ValuesListRole).toStringList().indexOf("French");
  ASSERT_GT(aFrench, 0) << "no French translation beside the program";
  ASSERT_NO_FATAL_FAILURE(aDialog.choose(aRow, aFrench));
  // at once: the next frames show it
  aWin.waitFrames(3, 2000);

  const QString aTools = QCoreApplication::translate("MainMenuBar", "&Tools");
  ASSERT_NE(aTools, "&Tools") << "the French translation is not in force";
  EXPECT_EQ(menuBarEntry(aWin, "toolsMenu")->property("text").toString(), aTools);
  EXPECT_EQ(menuBarEntry(aWin, "helpMenu")->property("text").toString(), QCoreApplication::translate("MainMenuBar", "Hel&p"));
  EXPECT_EQ(menuBarEntry(aWin, "viewMenu")->property("text").toString(), QCoreApplication::translate("MainMenuBar", "&View"));
  const QImage anAfter = aWin.Root->grabWindow();
  for (const char* aMenu : THE_MENUS)
  {
    QQuickItem* anEntry = menuBarEntry(aWin, aMenu);
    const QImage aDrawn = anAfter.copy(rectOf(anEntry));
    EXPECT_GT(GuiWindow::inkPixels(anAfter, rectOf(anEntry)), 10) << aMenu << " draws no title";
    EXPECT_GT(GuiWindow::countDiffering(aDrawn, anEnglish[aMenu], 48), 10) << aMenu << " still draws its English title";
    EXPECT_GE(anEntry->width() + 0.5, anEntry->implicitWidth()) << aMenu << " is squeezed";
  }
  // a panel: the status bar's word on the file
  QQuickItem* aStatus = findInScene(aWin, "statusText");
  ASSERT_NE(aStatus, nullptr);
  EXPECT_EQ(aStatus->property("text").toString(), QCoreApplication::translate("StatusBar", "No file open"));
  EXPECT_NE(aStatus->property("text").toString(), "No file open");
  // the dialog too: its title, its tabs and its rows
  EXPECT_EQ(aDialog.dialog()->property("title").toString(), QCoreApplication::translate("OptionsDialog", "Options"));
  QQuickItem* aTab = findInScene(aWin, "optionsTab_general");
  ASSERT_NE(aTab, nullptr);
  EXPECT_EQ(aTab->property("text").toString(), QCoreApplication::translate("OptionsDialog", "General"));
  QQuickItem* aLabel = GuiWindow::Window::findItem(aDialog.row(aRow), "optionLabel");
  ASSERT_NE(aLabel, nullptr);
  EXPECT_EQ(aLabel->property("text").toString(), QCoreApplication::translate("OptionListModelGeneral", "Language"));
  EXPECT_NE(aLabel->property("text").toString(), "Language");
  QQuickItem* aCombo = aDialog.control(aRow, "optionCombo");
  ASSERT_NE(aCombo, nullptr);
  EXPECT_EQ(aCombo->property("currentIndex").toInt(), aFrench) << "the list does not show the language in force";
  // the longer French texts of the buttons are whole
  QList<QQuickItem*> aButtons;
  GuiWindow::collectItems(qvariant_cast<QQuickItem*>(aDialog.dialog()->property("footer")), "QQuickAbstractButton",
                          aButtons);
  ASSERT_GE(aButtons.size(), 2);
  for (const QQuickItem* aButton : aButtons)
    if (aButton->isVisible())
      EXPECT_GE(aButton->width() + 0.5, aButton->implicitWidth()) << aButton->property("text").toString().toStdString();
  keepShot(aWin, "options_french");

  // and back to English by the same control
  ASSERT_NO_FATAL_FAILURE(aDialog.choose(aRow, 0));
  aWin.waitFrames(3, 2000);
  EXPECT_EQ(menuBarEntry(aWin, "toolsMenu")->property("text").toString(), "&Tools");
  EXPECT_EQ(aDialog.dialog()->property("title").toString(), "Options");
  EXPECT_EQ(aStatus->property("text").toString(), "No file open");
  ASSERT_NO_FATAL_FAILURE(aDialog.close());
}

namespace
{
  //! Settings of a window made and closed one after another: a restart over one settings file.
  class GuiOptionsRestartTest : public ::testing::Test
  {
  protected:
    //! The picture of the view once settled, the pointer resting at a corner.
    static QImage settled(GuiWindow::Window& theWin)
    {
      theWin.mouse(QEvent::MouseMove, theWin.inView(0.98, 0.03), Qt::NoButton, Qt::NoButton);
      return theWin.settle();
    }
  };

  //! Pixels of theView within rows theFrom to theTo (excluded) that are white.
  int whitePixels(const QImage& theView, int theFrom, int theTo)
  {
    const QImage aView = theView.convertToFormat(QImage::Format_RGB32);
    int aNb = 0;
    for (int aY = theFrom; aY < std::min(theTo, aView.height()); ++aY)
      for (int aX = 0; aX < aView.width(); ++aX)
      {
        const QRgb aPixel = aView.pixel(aX, aY);
        aNb += qRed(aPixel) > 245 && qGreen(aPixel) > 245 && qBlue(aPixel) > 245 ? 1 : 0;
      }
    return aNb;
  }

  //! Pixels of theView along its top edge that are white.
  int whiteAlongTheTop(const QImage& theView) { return whitePixels(theView, 2, 3); }
} // namespace

// A white background chosen by clicks in the dialog over a STEP assembly: the view turns white at once,
// the settings file holds it, and a new window over the same file starts white.
TEST_F(GuiOptionsRestartTest, BackgroundChosenInTheDialogShowsAndStaysAfterARestart)
{
  std::unique_ptr<GuiWindow::Window> aWin(new GuiWindow::Window(true));
  ASSERT_TRUE(aWin->IsValid()) << "the window did not show";
  ASSERT_TRUE(aWin->openFile(QString(ZELVORA_SAMPLES) + "/step/s1-c5-214/s1-c5-214.stp"));
  ASSERT_FALSE(aWin->leaves().isEmpty());
  const QImage aGradient = settled(*aWin);
  EXPECT_LT(whiteAlongTheTop(aGradient), aGradient.width() / 10) << "the view starts white already";

  OptionsDialogDriver aDialog(*aWin);
  ASSERT_NO_FATAL_FAILURE(aDialog.open("general"));
  keepShot(*aWin, "options_dialog_step_assembly");
  const int aRow = aDialog.rowOf("backgroundMode");
  ASSERT_GE(aRow, 0);
  const int aWhite = aDialog.data(aRow, OptionListModel::ValuesListRole).toStringList().indexOf("White");
  ASSERT_GE(aWhite, 0);
  ASSERT_NO_FATAL_FAILURE(aDialog.choose(aRow, aWhite));
  ASSERT_NO_FATAL_FAILURE(aDialog.close());
  const QImage aWhiteView = settled(*aWin);
  keepShot(*aWin, "options_white_background");
  EXPECT_GT(GuiWindow::countDiffering(aGradient, aWhiteView), aGradient.width() * aGradient.height() / 4)
    << "the view did not change";
  EXPECT_GT(whiteAlongTheTop(aWhiteView), aWhiteView.width() * 9 / 10) << "the view is not white";

  const QString aSettingsFile = settingsOf(*aWin)->fileName();
  aWin.reset();
  EXPECT_TRUE(settingsFileText(aSettingsFile).contains(QString("backgroundMode=%1").arg(aWhite)))
    << "the settings file does not hold the background";

  // the new window starts white, before any file is opened
  aWin.reset(new GuiWindow::Window(true));
  ASSERT_TRUE(aWin->IsValid()) << "the window did not show again";
  EXPECT_EQ(aWin->GeneralOptions()->getOptionValue("backgroundMode").toInt(), aWhite);
  const QImage aRestarted = settled(*aWin);
  EXPECT_GT(whiteAlongTheTop(aRestarted), aRestarted.width() * 9 / 10) << "the restarted view is not white";
  EXPECT_GT(whitePixels(aRestarted, 0, aRestarted.height()), aRestarted.width() * aRestarted.height() * 3 / 4)
    << "the restarted view is not white";
  EXPECT_GT(GuiWindow::countDiffering(aGradient, aRestarted), aRestarted.width() * aRestarted.height() / 4)
    << "the restarted view looks as the first one did before the change";
}

// The change log opens by itself on the first start of a new version, not on the next, and from the Help menu.
TEST(GuiChangeLogTest, ShownAtTheFirstStartOfANewVersionOnlyAndFromTheHelpMenu)
{
  GuiWindow::ensureApp();
  QCoreApplication::setApplicationVersion(QStringLiteral(ZELVORA_VERSION));
  {
    // a version older than any this program has had ran last
    PersistentSettings aSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    aSettings.setValue(PersistentSettings::Storage_Roaming, "lastRunnedVersion", "0.1");
    aSettings.sync();
  }
  const auto changeLog = [](GuiWindow::Window& theWin) { return theWin.Root->findChild<QObject*>("changeLogDialog"); };

  std::unique_ptr<GuiWindow::Window> aWin(new GuiWindow::Window(true));
  ASSERT_TRUE(aWin->IsValid());
  ASSERT_TRUE(aWin->waitOpened(changeLog(*aWin), true)) << "the change log does not open after the update";
  QQuickItem* anUpdated = findInScene(*aWin, "changeLogUpdated");
  ASSERT_NE(anUpdated, nullptr);
  EXPECT_TRUE(anUpdated->isVisible());
  int aNumbers[4];
  VersionHistory::parseVersionString(QStringLiteral(ZELVORA_VERSION), aNumbers);
  const QString aVersion = VersionHistory::versionNumberToString(aNumbers[0], aNumbers[1], aNumbers[2]);
  EXPECT_TRUE(anUpdated->property("text").toString().endsWith(" " + aVersion))
    << anUpdated->property("text").toString().toStdString();
  QQuickItem* aText = findInScene(*aWin, "changeLogText");
  ASSERT_NE(aText, nullptr);
  EXPECT_TRUE(aText->property("text").toString().contains("Version " + aVersion)) << "the log lacks this version";
  aWin->waitFrames(2, 2000);
  EXPECT_GT(GuiWindow::inkPixels(aWin->Root->grabWindow(), rectOf(aText)), 500) << "the log is not drawn";
  keepShot(*aWin, "change_log_after_update");
  QQuickItem* aClose = footerButton(changeLog(*aWin), "Close");
  ASSERT_NE(aClose, nullptr);
  aWin->click(centreOf(aClose));
  ASSERT_TRUE(aWin->waitOpened(changeLog(*aWin), false));
  aWin.reset();

  // the next start of the same version opens on the view
  aWin.reset(new GuiWindow::Window(true));
  ASSERT_TRUE(aWin->IsValid());
  aWin->waitFrames(5, 3000);
  EXPECT_FALSE(changeLog(*aWin)->property("visible").toBool()) << "the change log opens again";

  // the Help menu opens it, without the word of an update
  ASSERT_NO_FATAL_FAILURE(chooseFromMenu(*aWin, "helpMenu", "menuWhatsNew"));
  ASSERT_TRUE(aWin->waitOpened(changeLog(*aWin), true)) << "What's new does not open the change log";
  anUpdated = findInScene(*aWin, "changeLogUpdated");
  ASSERT_NE(anUpdated, nullptr);
  EXPECT_FALSE(anUpdated->isVisible());
  aText = findInScene(*aWin, "changeLogText");
  ASSERT_NE(aText, nullptr);
  EXPECT_TRUE(aText->property("text").toString().contains("Version " + aVersion));
}
