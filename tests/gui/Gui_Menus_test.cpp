// The context menus of the program's own window, driven by the mouse and the
// keys: a right click picks the part or row under it unless it is selected,
// the menu's entries act on the selection, a hidden part leaves the view and
// its tree row dims at once (and brightens again when shown), and a row
// renamed in place renames the document's label.
#include "GuiWindow.h"

#include <TreeFlatProxy.h>
#include <ZelDocument.h>

#include <TDF_Tool.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
  using GuiWindow::centreOf;

  class GuiMenusTest : public ::testing::Test
  {
  public:
    static void SetUpTestSuite()
    {
      THE_WINDOW.reset(new GuiWindow::Window());
      if (THE_WINDOW->IsValid())
      {
        parkPointer();
        THE_BACKGROUND = THE_WINDOW->settle();
        THE_IS_READ = THE_WINDOW->openFile(QString(ZELVORA_SAMPLES) + "/step/dm1-id-214.stp");
      }
    }
    static void TearDownTestSuite() { THE_WINDOW.reset(); }

  protected:
    void SetUp() override
    {
      ASSERT_TRUE(THE_WINDOW->IsValid()) << "the window did not show";
      ASSERT_TRUE(THE_IS_READ);
      GuiWindow::Window& aWin = *THE_WINDOW;
      aWin.Item->clearSelection();
      aWin.Item->zelRunCommand(Zelvora::CmdId_CmdViewCameraAction_AxoRightProj);
      aWin.Item->zelRunCommand(Zelvora::CmdId_CmdViewCameraAction_FitAll);
      parkPointer();
      Fitted = aWin.settle();
      List = GuiWindow::Window::findItem(aWin.Root->contentItem(), "treeList");
      ASSERT_NE(List, nullptr);
      Rows = qobject_cast<TreeFlatProxy*>(qvariant_cast<QObject*>(List->property("model")));
      ASSERT_NE(Rows, nullptr);
    }

    //! The pointer rests where nothing is drawn, so that no part is highlighted under it.
    static void parkPointer() { THE_WINDOW->mouse(QEvent::MouseMove, THE_WINDOW->inView(0.98, 0.03), Qt::NoButton, Qt::NoButton); }

    //! The window once the camera stopped and nothing is asked of it, the pointer parked.
    static QImage settled()
    {
      parkPointer();
      return THE_WINDOW->settle();
    }

    //! Two clicks at one point sooner than this make a double click, which fits the view.
    static void afterDoubleClickTime()
    {
      THE_WINDOW->waitPastDoubleClick();
    }

    //! A point of the open view where the model is drawn, nearest the open view's middle; window
    //! coordinates, null when none.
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

    //! A point of the open view with nothing drawn for 10 pixels around it, the first from its top-right
    //! corner; window coordinates, null when none.
    static QPointF emptyPoint(const QImage& theView)
    {
      const QImage aView = theView.convertToFormat(QImage::Format_RGB32);
      const QRect aView0 = THE_WINDOW->viewRect();
      const QRect anOpen = THE_WINDOW->openViewRect().translated(-aView0.topLeft()).adjusted(12, 12, -12, -12);
      for (int aY = anOpen.top(); aY <= anOpen.bottom(); aY += 8)
        for (int aX = anOpen.right(); aX >= anOpen.left(); aX -= 8)
        {
          const QRect aBlock(aX - 10, aY - 10, 21, 21);
          if (GuiWindow::countDiffering(aView.copy(aBlock), THE_BACKGROUND.copy(aBlock), 16) == 0)
            return QPointF(aView0.left() + aX, aView0.top() + aY);
        }
      return QPointF();
    }

    static void rightClick(const QPointF& thePos)
    {
      THE_WINDOW->mouse(QEvent::MouseButtonPress, thePos, Qt::RightButton, Qt::RightButton);
      THE_WINDOW->mouse(QEvent::MouseButtonRelease, thePos, Qt::RightButton, Qt::NoButton);
    }

    //! The rows the tree selection holds, as source indexes.
    static QModelIndexList selectedRows() { return THE_WINDOW->TreeSelection().selectedIndexes(); }

    //! The row the list shows for theSource (its ancestors opened and the list scrolled to it); null when none.
    QQuickItem* rowItem(const QModelIndex& theSource)
    {
      const int aRow = Rows->reveal(theSource);
      if (aRow < 0)
        return nullptr;
      QMetaObject::invokeMethod(List, "positionViewAtIndex", Q_ARG(int, aRow), Q_ARG(int, 4 /* ListView.Contain */));
      THE_WINDOW->waitFrames(2, 2000);
      QQuickItem* anItem = nullptr;
      QMetaObject::invokeMethod(List, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, anItem), Q_ARG(int, aRow));
      return anItem;
    }

    //! A leaf row the list shows other than theOther's; its source index, invalid when none.
    QModelIndex otherShownLeaf(const QModelIndex& theOther)
    {
      for (int aRow = 0; aRow < Rows->rowCount(); ++aRow)
      {
        const QModelIndex aSource = Rows->mapToSource(aRow);
        QQuickItem* anItem = nullptr;
        QMetaObject::invokeMethod(List, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, anItem), Q_ARG(int, aRow));
        if (anItem != nullptr && anItem->isVisible() && aSource != theOther
            && !Rows->data(Rows->index(aRow), TreeFlatProxy::Role_HasChildren).toBool())
          return aSource;
      }
      return QModelIndex();
    }

    //! The row part of the part drawn at thePoint: a left click there selects it; invalid when it selects
    //! not exactly one row.
    QModelIndex pickRow(const QPointF& thePoint)
    {
      afterDoubleClickTime();
      THE_WINDOW->click(thePoint);
      settled();
      const QModelIndexList aRows = selectedRows();
      return aRows.size() == 1 ? aRows.first() : QModelIndex();
    }

    //! The context menu; null when the scene has none.
    static QObject* menu() { return THE_WINDOW->Root->findChild<QObject*>("contextMenu"); }

    //! Waits until the menu is open (or closed), false after theLimitMs.
    static bool waitMenu(bool theIsOpen, int theLimitMs = 5000)
    {
      QElapsedTimer aTimer;
      aTimer.start();
      while (aTimer.elapsed() < theLimitMs)
      {
        if (menu() != nullptr && menu()->property("opened").toBool() == theIsOpen)
          return true;
        THE_WINDOW->waitFrames(1, 100);
      }
      return false;
    }

    //! The menu's entry named theName.
    static QQuickItem* menuEntry(const char* theName)
    {
      QQuickItem* anEntry = menu() != nullptr ? menu()->findChild<QQuickItem*>(theName) : nullptr;
      return anEntry != nullptr ? anEntry : THE_WINDOW->Root->findChild<QQuickItem*>(theName);
    }

    //! Every entry of the open menu shows its whole text: as wide as it asks, no text cut short.
    static void expectWholeTexts()
    {
      int aCount = menu()->property("count").toInt();
      ASSERT_GT(aCount, 5);
      for (int anIndex = 0; anIndex < aCount; ++anIndex)
      {
        QQuickItem* anEntry = nullptr;
        QMetaObject::invokeMethod(menu(), "itemAt", Q_RETURN_ARG(QQuickItem*, anEntry), Q_ARG(int, anIndex));
        ASSERT_NE(anEntry, nullptr) << anIndex;
        const QString aText = anEntry->property("text").toString();
        EXPECT_GE(anEntry->width() + 0.5, anEntry->implicitWidth()) << aText.toStdString() << " is squeezed";
        for (QQuickItem* aPart : anEntry->findChildren<QQuickItem*>())
          if (aPart->property("truncated").toBool())
            ADD_FAILURE() << aText.toStdString() << " is cut short";
      }
    }

    //! Clicks the menu's entry named theName, as a hand does, and waits for the menu to close.
    static void choose(const char* theName)
    {
      QQuickItem* anEntry = menuEntry(theName);
      ASSERT_NE(anEntry, nullptr) << theName;
      ASSERT_TRUE(anEntry->isVisible() && anEntry->isEnabled()) << theName << " cannot be chosen";
      THE_WINDOW->click(centreOf(anEntry));
      EXPECT_TRUE(waitMenu(false)) << "the menu stays open after " << theName;
    }

    //! Pixels of theItem as the window draws it darker than text drawn at half strength can be: the ink of
    //! a row's name at full strength. The panel behind is light (see-through over the view), so nothing but
    //! text drawn at full strength comes that dark.
    static int inkOf(const QQuickItem* theItem)
    {
      const QRect aRect = theItem->mapRectToScene(QRectF(0, 0, theItem->width(), theItem->height())).toAlignedRect();
      const QImage aPicture = THE_WINDOW->Root->grabWindow().copy(aRect).convertToFormat(QImage::Format_RGB32);
      int aNb = 0;
      for (int aY = 0; aY < aPicture.height(); ++aY)
        for (int aX = 0; aX < aPicture.width(); ++aX)
          aNb += qGray(aPicture.pixel(aX, aY)) < 70 ? 1 : 0;
      return aNb;
    }

    //! The name label of a row item.
    static QQuickItem* nameOf(QQuickItem* theRow) { return GuiWindow::Window::findItem(theRow, "rowName"); }

    //! Saves the window's picture as theName.png in the folder ZELVORA_GUI_SHOTS names, when it names one.
    static void keepShot(const QString& theName)
    {
      const QString aFolder = qEnvironmentVariable("ZELVORA_GUI_SHOTS");
      if (!aFolder.isEmpty())
        THE_WINDOW->Root->grabWindow().save(aFolder + "/" + theName + ".png");
    }

    static std::unique_ptr<GuiWindow::Window> THE_WINDOW;
    static QImage THE_BACKGROUND;
    static bool THE_IS_READ;
    QImage Fitted;
    QQuickItem* List = nullptr;
    TreeFlatProxy* Rows = nullptr;
  };
  std::unique_ptr<GuiWindow::Window> GuiMenusTest::THE_WINDOW;
  QImage GuiMenusTest::THE_BACKGROUND;
  bool GuiMenusTest::THE_IS_READ = false;

  //! Enough pixels to say a picture of the view changed: a two-hundredth of it.
  int changeOf(const QImage& theView) { return theView.width() * theView.height() / 200; }
} // namespace

TEST_F(GuiMenusTest, RightClickPicksAnUnselectedPartAloneAndKeepsTheSelection)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  const QPointF aPart = modelPoint(Fitted);
  ASSERT_FALSE(aPart.isNull()) << "no part drawn";
  const QModelIndex aPartRow = pickRow(aPart);
  ASSERT_TRUE(aPartRow.isValid()) << "a click on the part selects its row";
  const QModelIndex anOther = otherShownLeaf(aPartRow);
  ASSERT_TRUE(anOther.isValid()) << "no other leaf row shown";

  // the other row alone, then the part's row added by Ctrl+click: two rows selected
  QQuickItem* anOtherItem = rowItem(anOther);
  ASSERT_NE(anOtherItem, nullptr);
  aWin.click(centreOf(anOtherItem));
  QQuickItem* aPartItem = rowItem(aPartRow);
  ASSERT_NE(aPartItem, nullptr);
  aWin.click(centreOf(aPartItem), Qt::ControlModifier);
  settled();
  ASSERT_EQ(selectedRows().size(), 2);

  // a right click on a selected part keeps the whole selection for the menu
  afterDoubleClickTime();
  rightClick(aPart);
  ASSERT_TRUE(waitMenu(true)) << "no menu on a right click in the view";
  settled();
  EXPECT_EQ(selectedRows().size(), 2) << "the selection changed under the menu";
  EXPECT_TRUE(menuEntry("menuHide")->isEnabled());
  EXPECT_FALSE(menuEntry("menuRename")->isEnabled()) << "two rows cannot be renamed as one";
  expectWholeTexts();
  keepShot("menus_view_menu");
  aWin.key(Qt::Key_Escape);
  ASSERT_TRUE(waitMenu(false)) << "Escape leaves the menu open";

  // the other row alone again: a right click on the part, now unselected, selects it alone
  anOtherItem = rowItem(anOther);
  ASSERT_NE(anOtherItem, nullptr);
  aWin.click(centreOf(anOtherItem));
  settled();
  ASSERT_EQ(selectedRows(), QModelIndexList{anOther});
  afterDoubleClickTime();
  rightClick(aPart);
  ASSERT_TRUE(waitMenu(true));
  settled();
  EXPECT_EQ(selectedRows(), QModelIndexList{aPartRow}) << "the part under the pointer is not the selection";
  EXPECT_TRUE(aWin.Item->isModelPartSelected());
  EXPECT_TRUE(menuEntry("menuRename")->isEnabled());
  keepShot("menus_view_menu_one_part");
  aWin.key(Qt::Key_Escape);
  EXPECT_TRUE(waitMenu(false));

  // on empty space the selection stays as it is
  const QPointF anEmpty = emptyPoint(Fitted);
  ASSERT_FALSE(anEmpty.isNull()) << "no empty space in the view";
  afterDoubleClickTime();
  rightClick(anEmpty);
  ASSERT_TRUE(waitMenu(true));
  settled();
  EXPECT_EQ(selectedRows(), QModelIndexList{aPartRow});
  aWin.key(Qt::Key_Escape);
  EXPECT_TRUE(waitMenu(false));
}

namespace
{
  //! A row per way of hiding the part drawn in the middle of the view: "view_menu" (right click on it,
  //! Hide), "tree_menu" (right click on its row while another row is selected, Hide) and "space_key" (a
  //! click on it, then the key). Each row starts a window of its own.
  class GuiMenusHideTest : public GuiMenusTest, public ::testing::WithParamInterface<const char*>
  {
  };
} // namespace

TEST_P(GuiMenusHideTest, HiddenPartLeavesTheViewAndItsRowDims)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  const QString aWay = GetParam();
  const QPointF aPart = modelPoint(Fitted);
  ASSERT_FALSE(aPart.isNull()) << "no part drawn";
  const QModelIndex aPartRow = pickRow(aPart);
  ASSERT_TRUE(aPartRow.isValid()) << "a click on the part selects its row";
  QQuickItem* aPartItem = rowItem(aPartRow);
  ASSERT_NE(aPartItem, nullptr);
  const QImage aShown = settled();
  const int anInkShown = inkOf(nameOf(aPartItem));
  ASSERT_GT(anInkShown, 15) << "the row's name is not drawn";

  if (aWay == "view_menu" || aWay == "tree_menu")
  {
    // another row selected first: the right click has to make the part's row the selection
    const QModelIndex anOther = otherShownLeaf(aPartRow);
    ASSERT_TRUE(anOther.isValid()) << "no other leaf row shown";
    aWin.click(centreOf(rowItem(anOther)));
    settled();
    ASSERT_EQ(selectedRows(), QModelIndexList{anOther});
    afterDoubleClickTime();
    if (aWay == "view_menu")
      rightClick(aPart);
    else
      rightClick(centreOf(rowItem(aPartRow)));
    ASSERT_TRUE(waitMenu(true)) << "no menu";
    settled();
    ASSERT_EQ(selectedRows(), QModelIndexList{aPartRow});
    expectWholeTexts();
    choose("menuHide");
  }
  else
  {
    QQuickItem* aViewArea = GuiWindow::Window::findItem(aWin.Root->contentItem(), "viewArea");
    ASSERT_NE(aViewArea, nullptr);
    aViewArea->forceActiveFocus();
    aWin.key(Qt::Key_Space);
  }
  const QImage aHidden = settled();
  keepShot("menus_hidden_" + aWay);
  EXPECT_TRUE(aWin.Tree().isItemHidden(aPartRow));
  EXPECT_GT(GuiWindow::countDiffering(aShown, aHidden), changeOf(aShown)) << "the part is still drawn";
  aPartItem = rowItem(aPartRow);
  ASSERT_NE(aPartItem, nullptr);
  const int anInkHidden = inkOf(nameOf(aPartItem));
  EXPECT_LT(anInkHidden, anInkShown / 4) << "the hidden part's row does not look hidden";

  // shown again from the menu over empty space: the row brightens
  const QPointF anEmpty = emptyPoint(aHidden);
  ASSERT_FALSE(anEmpty.isNull()) << "no empty space in the view";
  afterDoubleClickTime();
  rightClick(anEmpty);
  ASSERT_TRUE(waitMenu(true)) << "no menu";
  choose("menuShowAll");
  const QImage aShownAgain = settled();
  EXPECT_FALSE(aWin.Tree().isItemHidden(aPartRow));
  EXPECT_GT(GuiWindow::countDiffering(aHidden, aShownAgain), changeOf(aShown)) << "the part is not drawn again";
  aPartItem = rowItem(aPartRow);
  ASSERT_NE(aPartItem, nullptr);
  EXPECT_GT(inkOf(nameOf(aPartItem)), anInkShown * 3 / 4) << "the shown part's row still looks hidden";
}

INSTANTIATE_TEST_SUITE_P(Ways, GuiMenusHideTest, ::testing::Values("view_menu", "tree_menu", "space_key"),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) { return std::string(theInfo.param); });

TEST_F(GuiMenusTest, RenameFromTheRowMenuRenamesTheDocumentLabel)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  const QPointF aPart = modelPoint(Fitted);
  ASSERT_FALSE(aPart.isNull()) << "no part drawn";
  const QModelIndex aRow = pickRow(aPart);
  ASSERT_TRUE(aRow.isValid());
  const QModelIndex anOther = otherShownLeaf(aRow);
  ASSERT_TRUE(anOther.isValid()) << "no other leaf row shown";
  aWin.click(centreOf(rowItem(anOther)));
  settled();

  // the name the tree shows is the product's: a reference renames its product, a free shape itself
  ASSERT_EQ(aWin.Tree().getNameFormat(), TreeModel::NameFormat_Product);
  TDF_Label aLabel, aNamed;
  TDF_Tool::Label(aWin.Item->Document()->Document()->GetData(),
                  TCollection_AsciiString(aWin.Tree().getItemLentryId(aRow).toLatin1().constData()), aLabel, false);
  ASSERT_FALSE(aLabel.IsNull());
  if (!XCAFDoc_ShapeTool::GetReferredShape(aLabel, aNamed))
    aNamed = aLabel;
  const QString aNewName = "Crank web 2";
  ASSERT_NE(aWin.Tree().getProductName(aRow), aNewName);

  QQuickItem* aRowItem = rowItem(aRow);
  ASSERT_NE(aRowItem, nullptr);
  afterDoubleClickTime();
  rightClick(centreOf(aRowItem));
  ASSERT_TRUE(waitMenu(true)) << "no menu on a right click on a row";
  settled();
  ASSERT_EQ(selectedRows(), QModelIndexList{aRow}) << "the row under the pointer is not the selection";
  expectWholeTexts();
  choose("menuRename");
  aWin.waitFrames(2, 2000);
  QQuickItem* anEditor = GuiWindow::Window::findItem(rowItem(aRow), "rowNameEditor");
  ASSERT_NE(anEditor, nullptr);
  ASSERT_TRUE(anEditor->isVisible() && anEditor->hasActiveFocus()) << "the row is not edited";
  keepShot("menus_rename_editing");

  // the editor holds the name, all of it selected: typing replaces it
  for (const QChar aChar : aNewName)
    QTest::keyClick(aWin.Root, aChar.toLatin1());
  QTest::keyClick(aWin.Root, Qt::Key_Return);
  settled();
  keepShot("menus_renamed");
  EXPECT_FALSE(anEditor->isVisible());
  EXPECT_EQ(aWin.Tree().getProductName(aRow), aNewName);
  quorvane::handle<TDataStd_Name> aName;
  ASSERT_TRUE(aNamed.FindAttribute(TDataStd_Name::GetID(), aName));
  EXPECT_EQ(QString::fromUtf8(TCollection_AsciiString(aName->Get()).ToCString()), aNewName);
  QQuickItem* aNameItem = nameOf(rowItem(aRow));
  ASSERT_NE(aNameItem, nullptr);
  EXPECT_EQ(aNameItem->property("text").toString(), aNewName) << "the tree does not show the new name";

  // the keys are the view's again: F fits, it is not typed anywhere
  QQuickItem* aViewArea = GuiWindow::Window::findItem(aWin.Root->contentItem(), "viewArea");
  ASSERT_NE(aViewArea, nullptr);
  EXPECT_TRUE(aViewArea->hasActiveFocus());
}
