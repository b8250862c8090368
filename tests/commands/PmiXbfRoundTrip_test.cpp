// What the user placed and wrote survives a save as XBF and a reopening:
// a note saved from the note dialog, a dimension's text dragged with the
// mouse, and balloons shown as tags; each comes back in place with its text.

#include "CmdAppFixture.h"

#include <CmdRestoreTags.h>
#include <ExportTool.h>
#include <PmiController.h>
#include <PmiDraggableProxy.h>
#include <PmiTagBoxes.h>
#include <Tavrix_Dimension.h>
#include <Tavrix_Info.h>

#include <TDF_Tool.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_NotesTool.hxx>

#include <QTemporaryDir>

namespace
{
  class PmiXbfRoundTripTest : public CmdAppFixture
  {
  public:
    quorvane::handle<PmiController> Pmi() { return Zel().ItemPmiController(); }
    TDF_Label Main() { return Document()->Document()->Main(); }
  };
}

TEST_F(PmiXbfRoundTripTest, NotesDraggedTextsAndTagsComeBackInPlace)
{
  ASSERT_TRUE(ImportSample("obj/spider/spider.obj"));
  const std::vector<quorvane::handle<CafShapeOwner>> aParts = Owners();
  ASSERT_GE(aParts.size(), 3u);

  // a distance between two parts, stored as the document's dimension and shown
  const quorvane::handle<XCAFDoc_DimTolTool> aDimTol = XCAFDoc_DocumentTool::DimTolTool(Main());
  const TDF_Label aDimLabel = aDimTol->AddDimension();
  {
    quorvane::handle<XCAFDimTolObjects_DimensionObject> anObject = new XCAFDimTolObjects_DimensionObject();
    anObject->SetType(XCAFDimTolObjects_DimensionType_Location_LinearDistance);
    anObject->SetValue(1.0);
    XCAFDoc_Dimension::Set(aDimLabel)->SetObject(anObject);
    // two parts of different products, apart from each other
    size_t aSecond = 1;
    while (aSecond < aParts.size()
           && (aParts[aSecond]->Label()->RefLabel == aParts[0]->Label()->RefLabel
               || !aParts[aSecond]->BndBox().IsOut(aParts[0]->BndBox())))
      ++aSecond;
    ASSERT_LT(aSecond, aParts.size()) << "no two parts apart";
    aDimTol->SetDimension(aParts[0]->Label()->RefLabel, aParts[aSecond]->Label()->RefLabel, aDimLabel);
  }
  const TCollection_AsciiString aDimEntry = TDF_Tool::Entry(aDimLabel);
  ASSERT_TRUE(Pmi()->ImportDimensions(Document(), View()));
  const quorvane::handle<Tavrix_Dimension> aDim = Pmi()->myDimensions.FindFromKey(aDimEntry);
  ASSERT_FALSE(aDim.IsNull());
  Context()->Display(aDim, false);

  // its text dragged 40 pixels right and 30 up
  const quorvane::handle<PmiController::PmiDraggableProxy> aProxy = Pmi()->myDragProxy;
  const NCollection_Vec2<int> aFrom(150, 120), aTo(190, 90);
  aProxy->myPresentation = aDim;
  for (const AIS_DragAction anAction : {AIS_DragAction_Start, AIS_DragAction_Update, AIS_DragAction_Stop})
    aProxy->DragObject(Document(), Context(), View(), aProxy, aFrom, anAction == AIS_DragAction_Start ? aFrom : aTo,
                       anAction);
  const gp_Pnt aDragged = aDim->TextPosition();

  // a note written for part 2 at a picked point
  const gp_Pnt aPicked = aParts[2]->BndBox().CornerMax();
  Context()->ClearSelected(false);
  Context()->SetSelectedState(aParts[2], true);
  Pmi()->myNotePoint = aPicked;
  Zel().setNoteComment(QString::fromUtf8("m\xC3\xA9moire"));
  ASSERT_TRUE(Run(Zelvora::CmdId_CmdSaveNote));
  Zel().setNoteComment(QString());
  const TCollection_AsciiString aNoteEntry = Pmi()->myNotes.FindKey(Pmi()->myNotes.Extent());

  // two balloons on part 1, shown as its tags
  const quorvane::handle<XCAFDoc_NotesTool> aNotes = XCAFDoc_DocumentTool::NotesTool(Main());
  for (const char* aText : {"front", "left"})
    aNotes->AddNote(aNotes->CreateBalloon("", "", aText)->Label(), aParts[1]->Label()->Label);
  EXPECT_EQ(RunOnce<CmdRestoreTags>(), 0);
  const TCollection_AsciiString aTagEntry = PmiTagBoxes::TagEntry(aParts[1]);

  QTemporaryDir aDir;
  const QString aPath = aDir.filePath("placed.xbf");
  ExportTool aTask(Document(), Context(), aPath, FileFormat_UNKNOWN, ZelExport::PartsFilter_All, new ProgressIndicator(-1));
  ASSERT_EQ(aTask.Perform(), TaskStatus_Completed);
  ASSERT_TRUE(Import(aPath));

  // reopened: each in place with its text
  const quorvane::handle<Tavrix_Dimension>* aDimAgain = Pmi()->myDimensions.Seek(aDimEntry);
  ASSERT_NE(aDimAgain, nullptr) << "the dimension did not come back";
  EXPECT_TRUE((*aDimAgain)->TextPosition().IsEqual(aDragged, 1.0e-6)) << "the dragged text moved";
  const quorvane::handle<Tavrix_Info>* aNoteAgain = Pmi()->myNotes.Seek(aNoteEntry);
  ASSERT_NE(aNoteAgain, nullptr) << "the note did not come back";
  EXPECT_EQ(QString::fromUtf8(TCollection_AsciiString((*aNoteAgain)->Text()).ToCString()),
            QString::fromUtf8("m\xC3\xA9moire"));
  EXPECT_TRUE((*aNoteAgain)->Position().IsEqual(aPicked, 1.0e-6));
  const quorvane::handle<TagPrs> aTag = PmiTagBoxes::FindTag(*Pmi(), aTagEntry);
  ASSERT_FALSE(aTag.IsNull()) << "the tags did not come back";
  EXPECT_STREQ(aTag->JoinedText().ToCString(), "front\nleft");
  EXPECT_TRUE(Context()->IsDisplayed(aTag));
}
