// Notes written in the note dialog: a new note on the picked part, the note
// being edited saved into its presentation and its document comment, the
// dialog following the selection frame by frame, and deletion of notes and
// PMI presentations.

#include "CmdAppFixture.h"

#include <CmdSaveNote.h>
#include <CmdUpdateNote.h>
#include <PmiController.h>
#include <Tavrix_Info.h>

#include <Graphic3d_Camera.hxx>
#include <TDF_Tool.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_Note.hxx>
#include <XCAFDoc_NoteComment.hxx>
#include <XCAFDoc_NotesTool.hxx>

#include <QSignalSpy>

namespace
{
  class CmdNotesTest : public CmdAppFixture
  {
  protected:
    void SetUp() override
    {
      CmdAppFixture::SetUp();
      ASSERT_TRUE(ImportSample("obj/spider/spider.obj"));
      myParts = Owners();
      ASSERT_GE(myParts.size(), 2u);
    }

  public:
    quorvane::handle<PmiController> Pmi() { return Zel().ItemPmiController(); }
    quorvane::handle<XCAFDoc_NotesTool> Notes() { return XCAFDoc_DocumentTool::NotesTool(Document()->Document()->Main()); }

    void SelectPart(int theIndex)
    {
      Context()->ClearSelected(false);
      Context()->SetSelectedState(myParts[theIndex], true);
    }

    void SelectNote(const quorvane::handle<Tavrix_Info>& theNote)
    {
      Context()->ClearSelected(false);
      Context()->AddOrRemoveSelected(theNote, false);
    }

    //! A note with theText written on part theIndex at thePoint, as the dialog's Save does; its presentation.
    quorvane::handle<Tavrix_Info> NewNote(int theIndex, const QString& theText, const gp_Pnt& thePoint)
    {
      SelectPart(theIndex);
      Pmi()->myNotePoint = thePoint;
      Zel().setNoteComment(theText);
      const int aNbNotes = Pmi()->myNotes.Extent();
      EXPECT_TRUE(Run(Zelvora::CmdId_CmdSaveNote));
      EXPECT_EQ(Pmi()->myNotes.Extent(), aNbNotes + 1);
      Zel().setNoteComment(QString());
      Context()->ClearSelected(false);
      return Pmi()->myNotes.FindFromIndex(Pmi()->myNotes.Extent());
    }

    //! The comment text stored on the note label theEntry; "-" when there is none.
    std::string StoredComment(const TCollection_AsciiString& theEntry)
    {
      TDF_Label aLabel;
      TDF_Tool::Label(Document()->Document()->GetData(), theEntry, aLabel, false);
      const quorvane::handle<XCAFDoc_NoteComment> aComment =
        aLabel.IsNull() ? quorvane::handle<XCAFDoc_NoteComment>() : XCAFDoc_NoteComment::Get(aLabel);
      return aComment.IsNull() ? "-" : TCollection_AsciiString(aComment->Comment()).ToCString();
    }

    std::vector<quorvane::handle<CafShapeOwner>> myParts;
  };
}

// A new note: on the selected part, empty user and time, the comment, the
// anchor point as point and text point, a plane through the origin facing
// the viewer; shown at once and kept by the entry of its label.
TEST_F(CmdNotesTest, ANewNoteGoesOnThePickedPart)
{
  const gp_Pnt aPoint(1.0, 2.0, 3.0);
  const QString aText = QString::fromUtf8("n\xC5\x93ud \xE2\x86\x92 A");
  const quorvane::handle<Tavrix_Info> aPrs = NewNote(1, aText, aPoint);
  ASSERT_FALSE(aPrs.IsNull());
  const TCollection_AsciiString anEntry = aPrs->Name();
  EXPECT_TRUE(Pmi()->myNotes.Contains(anEntry));
  EXPECT_TRUE(Context()->IsDisplayed(aPrs));
  EXPECT_FALSE(aPrs->ToDrawLine());
  EXPECT_EQ(QString::fromUtf8(TCollection_AsciiString(aPrs->Text()).ToCString()), aText);

  TDF_Label aLabel;
  TDF_Tool::Label(Document()->Document()->GetData(), anEntry, aLabel, false);
  const quorvane::handle<XCAFDoc_Note> aNote = XCAFDoc_Note::Get(aLabel);
  ASSERT_FALSE(aNote.IsNull());
  EXPECT_EQ(aNote->UserName().Length(), 0);
  EXPECT_EQ(aNote->TimeStamp().Length(), 0);
  EXPECT_EQ(StoredComment(anEntry), std::string(aText.toUtf8().constData()));
  TDF_LabelSequence aNotesOfPart;
  Notes()->GetNotes(myParts[1]->Label()->Label, aNotesOfPart);
  ASSERT_EQ(aNotesOfPart.Length(), 1);
  EXPECT_EQ(aNotesOfPart.First(), aLabel);
  const quorvane::handle<XCAFNoteObjects_NoteObject> aPlacement = aNote->GetObject();
  ASSERT_FALSE(aPlacement.IsNull());
  EXPECT_TRUE(aPlacement->GetPoint().IsEqual(aPoint, 1.0e-12));
  EXPECT_TRUE(aPlacement->GetPointText().IsEqual(aPoint, 1.0e-12));
  ASSERT_TRUE(aPlacement->HasPlane());
  EXPECT_TRUE(aPlacement->GetPlane().Location().IsEqual(gp::Origin(), 1.0e-12));
  EXPECT_TRUE(aPlacement->GetPlane().Direction().IsEqual(View()->Camera()->Direction(), 1.0e-9));

  // without a selected part nothing is made
  Context()->ClearSelected(false);
  Zel().setNoteComment("nowhere");
  const int aNbNotes = Notes()->NbNotes();
  IETest::MessageRecorder aRecorder;
  EXPECT_FALSE(Run(Zelvora::CmdId_CmdSaveNote));
  EXPECT_EQ(Notes()->NbNotes(), aNbNotes);
  EXPECT_EQ(aRecorder.Count("no part is selected", Message_Trace), 1);
}

// Saving into the note being edited, and the ways it fails.
TEST_F(CmdNotesTest, SavingTheNoteBeingEdited)
{
  const quorvane::handle<Tavrix_Info> aPrs = NewNote(0, "first", gp_Pnt(0.0, 0.0, 0.0));
  ASSERT_FALSE(aPrs.IsNull());
  const TCollection_AsciiString anEntry = aPrs->Name();
  const struct
  {
    const char* Name;
    std::function<void()> Break; //!< what goes wrong before the save
    bool IsSaved;
    const char* Message;
    const char* Shown;           //!< the presentation's text afterwards
    const char* Stored;          //!< the document's comment afterwards
    bool IsStillEdited;
  } aCases[] = {
    {"saved", [] {}, true, "", "second", "second", true},
    // the presentation takes the text; the document cannot
    {"label without a comment",
     [&] {
       TDF_Label aLabel;
       TDF_Tool::Label(Document()->Document()->GetData(), anEntry, aLabel, false);
       aLabel.ForgetAttribute(XCAFDoc_NoteComment::GetID());
     },
     false, "cannot be found!", "third", "-", true},
    // the key names no note of the controller: told, and no longer edited
    {"note gone from the controller", [&] { Pmi()->myNotes.RemoveKey(anEntry); }, false,
     "current note cannot be found!", "third", "-", false},
  };
  const char* aTexts[] = {"second", "third", "fourth"};
  int aRow = 0;
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    Pmi()->myCurrentNote = anEntry;
    aCase.Break();
    Zel().setNoteComment(aTexts[aRow++]);
    IETest::MessageRecorder aRecorder;
    EXPECT_EQ(Run(Zelvora::CmdId_CmdSaveNote), aCase.IsSaved);
    if (*aCase.Message != '\0')
      EXPECT_EQ(aRecorder.Count(aCase.Message, Message_Trace), 1);
    EXPECT_STREQ(TCollection_AsciiString(aPrs->Text()).ToCString(), aCase.Shown);
    EXPECT_EQ(StoredComment(anEntry), aCase.Stored);
    EXPECT_EQ(!Pmi()->myCurrentNote.IsEmpty(), aCase.IsStillEdited);
  }
}

// The dialog follows the selection while the note tool is on.
TEST_F(CmdNotesTest, TheDialogFollowsTheSelection)
{
  const quorvane::handle<Tavrix_Info> aNote = NewNote(0, "kept", gp_Pnt(0.0, 0.0, 0.0));
  ASSERT_FALSE(aNote.IsNull());
  Pmi()->myIsNoteMode = true;
  QSignalSpy aStateSpy(&Zel(), &Zelvora::noteStateChanged);
  QSignalSpy aCommentSpy(&Zel(), &Zelvora::noteCommentChanged);
  QSignalSpy aPositionSpy(&Zel(), &Zelvora::notePositionChanged);

  // a selected note opens the dialog on its text; on the next frames only its position is told again
  SelectNote(aNote);
  for (int aFrame = 0; aFrame < 3; ++aFrame)
    EXPECT_EQ(RunOnce<CmdUpdateNote>(), 0);
  EXPECT_TRUE(Zel().noteState());
  EXPECT_EQ(Zel().noteComment(), QString("kept"));
  EXPECT_TRUE(Pmi()->myCurrentNote == aNote->Name());
  EXPECT_EQ(aStateSpy.count(), 1);
  EXPECT_EQ(aCommentSpy.count(), 1);
  EXPECT_EQ(aPositionSpy.count(), 3);

  // one part: the dialog stays open, empty, for a new note
  SelectPart(1);
  EXPECT_EQ(RunOnce<CmdUpdateNote>(), 0);
  EXPECT_TRUE(Zel().noteState());
  EXPECT_TRUE(Zel().noteComment().isEmpty());
  EXPECT_TRUE(Pmi()->myCurrentNote.IsEmpty());

  // two parts: it closes
  Context()->SetSelectedState(myParts[0], true);
  EXPECT_EQ(RunOnce<CmdUpdateNote>(), 0);
  EXPECT_FALSE(Zel().noteState());

  // a selected note the controller does not hold: closed, and told on every frame
  Pmi()->myNotes.RemoveKey(aNote->Name());
  SelectNote(aNote);
  aStateSpy.clear();
  for (int aFrame = 0; aFrame < 2; ++aFrame)
    EXPECT_EQ(RunOnce<CmdUpdateNote>(), 0);
  EXPECT_FALSE(Zel().noteState());
  EXPECT_EQ(aStateSpy.count(), 2);
}
