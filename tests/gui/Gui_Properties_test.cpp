// The properties panel of the program's own window: a part chosen in the
// tree and a section opened by a click show the section's rows.
#include "GuiWindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QThread>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
  //! The items named theName below theItem in the scene, in drawing order.
  void namedItems(QQuickItem* theItem, const QString& theName, QList<QQuickItem*>& theFound)
  {
    for (QQuickItem* aChild : theItem->childItems())
    {
      if (aChild->objectName() == theName)
        theFound.append(aChild);
      namedItems(aChild, theName, theFound);
    }
  }

  //! Waits until theFlick stops moving (a press on a moving list only stops it).
  void waitStill(GuiWindow::Window& theWin, QQuickItem* theFlick)
  {
    QElapsedTimer aTimer;
    aTimer.start();
    while (aTimer.elapsed() < 5000 && (theFlick->property("moving").toBool() || theFlick->property("flicking").toBool()))
      theWin.waitFrames(1, 200);
    theWin.waitFrames(2);
  }

  //! The texts of the rows a section of the panel shows.
  QStringList rowTexts(QQuickItem* theSection)
  {
    QList<QQuickItem*> aRows;
    namedItems(theSection, "propertyRow", aRows);
    QStringList aTexts;
    for (QQuickItem* aRow : aRows)
      if (aRow->isVisible())
        aTexts.append(aRow->property("text").toString());
    return aTexts;
  }
}

TEST(GuiPropertiesTest, OpenedSectionShowsTheRowsOfTheChosenPart)
{
  GuiWindow::Window aWin;
  ASSERT_TRUE(aWin.IsValid()) << "the window did not show";
  ASSERT_TRUE(aWin.openFile(QString(ZELVORA_SAMPLES) + "/stl/20mm-xyz-cube.stl"));
  aWin.settle();

  // the part's row, chosen by a click
  QQuickItem* aList = GuiWindow::Window::findItem(aWin.Root->contentItem(), "treeList");
  ASSERT_NE(aList, nullptr);
  QQuickItem* aRow = nullptr;
  QMetaObject::invokeMethod(aList, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, aRow), Q_ARG(int, 0));
  ASSERT_NE(aRow, nullptr) << "no row in the tree";
  aWin.click(GuiWindow::centreOf(aRow));
  aWin.waitFrames(2);
  ASSERT_FALSE(aWin.Tree().selectedTreeItems().isEmpty()) << "the click chose no row";

  QQuickItem* aPanel = GuiWindow::Window::findItem(aWin.Root->contentItem(), "propertyPanel");
  ASSERT_NE(aPanel, nullptr);
  QQuickItem* aSection = GuiWindow::Window::findItem(aPanel, "propertySection4");
  ASSERT_NE(aSection, nullptr) << "no statistics section";
  QQuickItem* aButton = GuiWindow::Window::findItem(aSection, "sectionButton");
  ASSERT_NE(aButton, nullptr);
  // scrolled to the section (the panel is short), then opened by a click
  QQuickItem* aFlick = aSection->parentItem();
  while (aFlick != nullptr && !GuiWindow::isA(aFlick, "QQuickFlickable"))
    aFlick = aFlick->parentItem();
  ASSERT_NE(aFlick, nullptr);
  const double aMaxY = std::max(0.0, aFlick->property("contentHeight").toDouble() - aFlick->height());
  aFlick->setProperty("contentY", std::min(double(aSection->y()), aMaxY));
  waitStill(aWin, aFlick);
  aWin.click(GuiWindow::centreOf(aButton));

  QStringList aTexts;
  QElapsedTimer aTimer;
  aTimer.start();
  while (aTimer.elapsed() < 10000 && !aTexts.contains("Triangles: 260"))
  {
    aWin.waitFrames(1, 200);
    aTexts = rowTexts(aSection);
  }
  GuiWindow::keepPicture(aWin.Root->grabWindow(), "properties_statistics");
  EXPECT_TRUE(aTexts.contains("Parts: 1")) << aTexts.join(" | ").toStdString();
  EXPECT_TRUE(aTexts.contains("Face: 1")) << aTexts.join(" | ").toStdString();
  EXPECT_TRUE(aTexts.contains("Triangles: 260")) << aTexts.join(" | ").toStdString();
  EXPECT_FALSE(aTexts.filter("Max. deflection").size() > 0) << "a mesh file has no deflection";
  EXPECT_TRUE(aTexts.contains("<b><i>Bounding Box</i></b>")) << aTexts.join(" | ").toStdString();

  // a second click, later than a double click would come, closes the section: its rows go
  aWin.waitPastDoubleClick();
  waitStill(aWin, aFlick);
  aWin.click(GuiWindow::centreOf(aButton));
  aTimer.restart();
  while (aTimer.elapsed() < 10000 && !rowTexts(aSection).isEmpty())
    aWin.waitFrames(1, 200);
  EXPECT_TRUE(rowTexts(aSection).isEmpty()) << rowTexts(aSection).join(" | ").toStdString();

  // opened again, then the selection cleared by its hot key: the section says "None", no longer its rows
  aWin.waitPastDoubleClick();
  waitStill(aWin, aFlick);
  aWin.click(GuiWindow::centreOf(aButton));
  aTimer.restart();
  while (aTimer.elapsed() < 10000 && rowTexts(aSection).isEmpty())
    aWin.waitFrames(1, 200);
  ASSERT_FALSE(rowTexts(aSection).isEmpty()) << "the section did not open again";
  aWin.key(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  QQuickItem* aWaiting = GuiWindow::Window::findItem(aSection, "sectionWaiting");
  ASSERT_NE(aWaiting, nullptr);
  aTimer.restart();
  while (aTimer.elapsed() < 10000 && !(aWaiting->isVisible() && rowTexts(aSection).isEmpty()))
    aWin.waitFrames(1, 200);
  EXPECT_TRUE(aWin.Tree().selectedTreeItems().isEmpty()) << "the hot key cleared nothing";
  EXPECT_TRUE(rowTexts(aSection).isEmpty()) << rowTexts(aSection).join(" | ").toStdString();
  EXPECT_TRUE(aWaiting->isVisible());
  EXPECT_EQ(aWaiting->property("text").toString(), "None");
  GuiWindow::keepPicture(aWin.Root->grabWindow(), "properties_nothing_selected");
}
