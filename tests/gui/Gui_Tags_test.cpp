// Tags in the program's own window: a document whose parts carry balloon
// notes opens with a framed box of their tags on the tagged part, drawn
// over the model, and a click on the box picks the part.
#include "GuiWindow.h"

#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <ExportTool.h>
#include <PmiController.h>
#include <ProgressIndicator.h>
#include <PmiTagBoxes.h>
#include <ZelDocument.h>

#include <AIS_ListOfInteractive.hxx>
#include <TDocStd_Document.hxx>
#include <V3d_View.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_NotesTool.hxx>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
  //! The owner of the displayed part with the largest box.
  quorvane::handle<CafShapeOwner> largestPart(Zelvora& theItem)
  {
    quorvane::handle<CafShapeOwner> aLargest;
    AIS_ListOfInteractive anObjects;
    theItem.Context()->ObjectsInside(anObjects);
    for (AIS_ListOfInteractive::Iterator anIter(anObjects); anIter.More(); anIter.Next())
    {
      const quorvane::handle<CafShapePrs> aPrs = quorvane::handle<CafShapePrs>::DownCast(anIter.Value());
      if (aPrs.IsNull())
        continue;
      for (const quorvane::handle<CafShapeOwner>& anOwner : aPrs->Owners())
      {
        if (!anOwner->BndBox().IsVoid()
            && (aLargest.IsNull() || anOwner->BndBox().SquareExtent() > aLargest->BndBox().SquareExtent()))
          aLargest = anOwner;
      }
    }
    return aLargest;
  }
}

TEST(GuiTagsTest, TagBoxShowsOnItsPartAndPicksIt)
{
  GuiWindow::Window aWin;
  ASSERT_TRUE(aWin.IsValid()) << "the window did not show";
  ASSERT_TRUE(aWin.openFile(QString(ZELVORA_SAMPLES) + "/obj/spider/spider.obj"));
  aWin.settle();
  aWin.key(Qt::Key_F);
  const QImage aBare = aWin.settle();

  // the largest part tagged twice, saved, and the saved document opened anew
  QTemporaryDir aDir;
  const QString aPath = aDir.filePath("tagged.xbf");
  TCollection_AsciiString aTaggedEntry;
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    const quorvane::handle<CafShapeOwner> aPart = largestPart(*aWin.Item);
    ASSERT_FALSE(aPart.IsNull());
    aTaggedEntry = PmiTagBoxes::TagEntry(aPart);
    const quorvane::handle<XCAFDoc_NotesTool> aNotes =
      XCAFDoc_DocumentTool::NotesTool(aWin.Item->Document()->Document()->Main());
    for (const char* aText : {"front", "left leg"})
      aNotes->AddNote(aNotes->CreateBalloon("", "", aText)->Label(), aPart->Label()->Label);
    ExportTool aTask(aWin.Item->Document(), aWin.Item->Context(), aPath, FileFormat_UNKNOWN,
                     ZelExport::PartsFilter_All, new ProgressIndicator(-1));
    ASSERT_EQ(aTask.Perform(), TaskStatus_Completed);
  }
  ASSERT_TRUE(aWin.openFile(aPath));
  aWin.settle();
  aWin.key(Qt::Key_F);
  const QImage aTagged = aWin.settle();
  GuiWindow::keepPicture(aTagged, "tag_box_on_spider");

  // the box, shown, with the tags as its lines
  quorvane::handle<TagPrs> aTag;
  int aX = 0, aY = 0;
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    aTag = PmiTagBoxes::FindTag(*aWin.Item->Pmi(), aTaggedEntry);
    ASSERT_FALSE(aTag.IsNull()) << "no box on the tagged part";
    EXPECT_TRUE(aWin.Item->Context()->IsDisplayed(aTag));
    EXPECT_STREQ(aTag->JoinedText().ToCString(), "front\nleft leg");
    const gp_Pnt& anAnchor = aTag->TextPosition();
    aWin.Item->View()->Convert(anAnchor.X(), anAnchor.Y(), anAnchor.Z(), aX, aY);
  }

  // drawn over the model beside its anchor, where the untagged view had none
  const QRect aBoxArea = QRect(aX - 4, aY - 40, 110, 80).intersected(aTagged.rect());
  ASSERT_FALSE(aBoxArea.isEmpty()) << "the box is outside the view";
  EXPECT_GT(GuiWindow::countDiffering(aBare.copy(aBoxArea), aTagged.copy(aBoxArea), 40), 150) << "no box drawn";
  const QRect aFarArea = QRect(0, 0, 40, 40);
  EXPECT_EQ(GuiWindow::countDiffering(aBare.copy(aFarArea), aTagged.copy(aFarArea)), 0) << "the rest of the view changed";

  // within tolerance of the baseline, judged by ImageMagick
  const long long aNbOff = GuiWindow::offBaseline(aTagged, "tag_box_on_spider");
  ASSERT_GE(aNbOff, 0) << "no judgement of the baseline";
  EXPECT_LE(aNbOff, (long long)aTagged.width() * aTagged.height() / 50) << "off the baseline";

  // a click on the box picks the tagged part
  aWin.waitPastDoubleClick();
  aWin.click(QPointF(aWin.viewRect().topLeft()) + QPointF(aX + 8, aY + 8));
  aWin.waitFrames(3);
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    ASSERT_EQ(aWin.Item->Context()->NbSelected(), 1);
    aWin.Item->Context()->InitSelected();
    const quorvane::handle<CafShapeOwner> aPicked =
      quorvane::handle<CafShapeOwner>::DownCast(aWin.Item->Context()->SelectedOwner());
    ASSERT_FALSE(aPicked.IsNull());
    EXPECT_TRUE(PmiTagBoxes::TagEntry(aPicked) == aTaggedEntry);
  }
}
