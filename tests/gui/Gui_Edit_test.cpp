// Copy and delete in the program's own window: a row chosen in the tree's
// selection model is copied by its hot key and deleted from the table; the
// view draws what the document then holds.
#include "GuiWindow.h"

#include <ZelDocument.h>

#include <TDF_Tool.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

namespace
{
  //! The first row whose product another row uses too (a wheel of the truck).
  QModelIndex sharedProductRow(TreeModel& theTree, const quorvane::handle<ZelDocument>& theDoc)
  {
    QHash<QString, QModelIndex> aFirstOf;
    std::function<QModelIndex(const QModelIndex&)> aWalk = [&](const QModelIndex& theParent) -> QModelIndex {
      for (int aRow = 0; aRow < theTree.rowCount(theParent); ++aRow)
      {
        const QModelIndex anIndex = theTree.index(aRow, 0, theParent);
        TDF_Label aLabel, aReferred;
        TDF_Tool::Label(theDoc->Document()->GetData(),
                        TCollection_AsciiString(theTree.getItemLentryId(anIndex).toLatin1().constData()), aLabel, false);
        if (XCAFDoc_ShapeTool::GetReferredShape(aLabel, aReferred) && theTree.rowCount(anIndex) == 0)
        {
          const QString aProduct = QString::fromLatin1(TDF_Tool::Entry(aReferred).ToCString());
          if (aFirstOf.contains(aProduct))
            return aFirstOf.value(aProduct);
          aFirstOf.insert(aProduct, anIndex);
        }
        const QModelIndex aFound = aWalk(anIndex);
        if (aFound.isValid())
          return aFound;
      }
      return QModelIndex();
    };
    return aWalk(QModelIndex());
  }
}

TEST(GuiEditTest, CopyByHotKeyThenDeleteFromTheTable)
{
  GuiWindow::Window aWin;
  ASSERT_TRUE(aWin.IsValid()) << "the window did not show";
  aWin.settle();
  ASSERT_TRUE(aWin.openFile(QString(ZELVORA_SAMPLES) + "/gltf/CesiumMilkTruck.glb"));
  aWin.settle();
  const uint64_t aNbTriangles = GuiWindow::countTriangles(*aWin.Item);
  const int aNbTop = aWin.Tree().rowCount();
  ASSERT_GT(aNbTriangles, 0u);

  QModelIndex aWheel = sharedProductRow(aWin.Tree(), aWin.Item->Document());
  ASSERT_TRUE(aWheel.isValid()) << "no product used twice";
  aWin.TreeSelection().select(aWheel, QItemSelectionModel::ClearAndSelect);
  ASSERT_FALSE(aWin.Tree().selectedTreeItems().isEmpty());
  QQuickItem* aViewArea = GuiWindow::Window::findItem(aWin.Root->contentItem(), "viewArea");
  ASSERT_NE(nullptr, aViewArea);
  aViewArea->forceActiveFocus();
  aWin.key(Qt::Key_D, Qt::ControlModifier);
  aWin.settle();
  ASSERT_EQ(aWin.Tree().rowCount(), aNbTop + 1);
  const uint64_t aNbCopied = GuiWindow::countTriangles(*aWin.Item);
  EXPECT_GT(aNbCopied, aNbTriangles) << "the copy is not shown";
  EXPECT_TRUE(aWin.Tree().selectedTreeItems().isEmpty());

  // the copy refers to the wheel's product: deleting the wheel takes the copy's part as well
  const QImage aBefore = aWin.settle();
  aWheel = sharedProductRow(aWin.Tree(), aWin.Item->Document());
  ASSERT_TRUE(aWheel.isValid());
  aWin.TreeSelection().select(aWheel, QItemSelectionModel::ClearAndSelect);
  EXPECT_TRUE(aWin.Item->zelRunCommand(Zelvora::CmdId_CmdDelete));
  const QImage anAfter = aWin.settle();
  EXPECT_LT(GuiWindow::countTriangles(*aWin.Item), aNbTriangles);
  EXPECT_GT(GuiWindow::countDiffering(aBefore, anAfter, 8), 0) << "the view still shows the wheels";
  EXPECT_FALSE(aWin.Item->zelRunCommand(Zelvora::CmdId_CmdDelete)) << "nothing is selected any more";
}
