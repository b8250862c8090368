#include "XCAF_TestTools.hxx"

#include <XCAFDoc.hxx>
#include <XCAFDoc_AssemblyItemRef.hxx>
#include <XCAFDoc_GraphNode.hxx>
#include <XCAFDoc_NoteBalloon.hxx>
#include <XCAFDoc_NoteBinData.hxx>
#include <XCAFDoc_NoteComment.hxx>
#include <XCAFDoc_NotesTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using namespace XCAF_TestTools;

namespace
{
  struct NotesToolTest : public ::testing::Test
  {
    quorvane::handle<TDocStd_Document> myDocument = NewDocument();
    quorvane::handle<XCAFDoc_NotesTool> myNotes = XCAFDoc_DocumentTool::NotesTool(myDocument->Main());
    quorvane::handle<XCAFDoc_ShapeTool> myShapes = XCAFDoc_DocumentTool::ShapeTool(myDocument->Main());
  };
}

TEST(XCAFDoc_AssemblyItemId, PathsAndRelations)
{
  struct Case
  {
    const char* Name;
    const char* Text;
    int NbItems;
    const char* Written;
  };
  const Case THE_CASES[] = {
    {"one entry", "0:1:1:2", 1, "0:1:1:2"},
    {"a path", "0:1:1:2/0:1:1:2:1", 2, "0:1:1:2/0:1:1:2:1"},
    {"empty items are skipped", "/0:1:1:2//0:1:1:2:1/", 2, "0:1:1:2/0:1:1:2:1"},
    {"nothing", "", 0, ""},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const XCAFDoc_AssemblyItemId anId(TCollection_AsciiString(aCase.Text));
    EXPECT_EQ(anId.GetPath().Extent(), aCase.NbItems);
    EXPECT_STREQ(anId.ToString().ToCString(), aCase.Written);
    EXPECT_EQ(anId.IsNull(), aCase.NbItems == 0);
  }
  const XCAFDoc_AssemblyItemId aParent(TCollection_AsciiString("0:1:1:2")), aChild(TCollection_AsciiString("0:1:1:2/0:1:1:2:1")),
    aGrandChild(TCollection_AsciiString("0:1:1:2/0:1:1:2:1/0:1:1:3:1")), anOther(TCollection_AsciiString("0:1:1:5/0:1:1:2:1"));
  EXPECT_TRUE(aChild.IsChild(aParent));
  EXPECT_TRUE(aChild.IsDirectChild(aParent));
  EXPECT_TRUE(aGrandChild.IsChild(aParent));
  EXPECT_FALSE(aGrandChild.IsDirectChild(aParent));
  EXPECT_FALSE(aParent.IsChild(aChild));
  EXPECT_FALSE(anOther.IsChild(aParent));
  EXPECT_FALSE(aParent.IsChild(aParent));
  EXPECT_TRUE(aChild.IsEqual(XCAFDoc_AssemblyItemId(TCollection_AsciiString("0:1:1:2/0:1:1:2:1"))));
  EXPECT_EQ(XCAFDoc_AssemblyItemId::HashCode(aChild, 101),
            XCAFDoc_AssemblyItemId::HashCode(XCAFDoc_AssemblyItemId(aChild.GetPath()), 101));
}

TEST_F(NotesToolTest, CommentsAndBalloonsOnItems)
{
  const TDF_Label aPart = myShapes->AddShape(MakeSolid());
  const quorvane::handle<XCAFDoc_Note> aComment = myNotes->CreateComment("me", "2024-01-01", "check this");
  const quorvane::handle<XCAFDoc_Note> aBalloon = myNotes->CreateBalloon("", "", "tag");
  ASSERT_FALSE(aComment.IsNull());
  ASSERT_FALSE(aBalloon.IsNull());
  EXPECT_EQ(myNotes->NbNotes(), 2);
  EXPECT_EQ(aComment->Label().Father(), myNotes->GetNotesLabel());

  // Kinds: a balloon is a comment by type but not by ID.
  EXPECT_FALSE(XCAFDoc_NoteComment::Get(aComment->Label()).IsNull());
  EXPECT_TRUE(XCAFDoc_NoteComment::Get(aBalloon->Label()).IsNull());
  EXPECT_FALSE(XCAFDoc_NoteBalloon::Get(aBalloon->Label()).IsNull());
  EXPECT_TRUE(aBalloon->IsKind(QRV_TYPE(XCAFDoc_NoteComment)));
  EXPECT_EQ(XCAFDoc_Note::Get(aBalloon->Label()), aBalloon);
  EXPECT_EQ(TCollection_AsciiString(aComment->UserName()), TCollection_AsciiString("me"));

  EXPECT_TRUE(aComment->IsOrphan());
  const quorvane::handle<XCAFDoc_AssemblyItemRef> aRef = myNotes->AddNote(aComment->Label(), aPart);
  ASSERT_FALSE(aRef.IsNull());
  EXPECT_STREQ(aRef->GetItem().ToString().ToCString(), Entry(aPart).c_str());
  EXPECT_FALSE(aRef->IsOrphan());
  EXPECT_EQ(myNotes->AddNote(aComment->Label(), aPart), aRef) << "attaching twice gives the same item";
  myNotes->AddNote(aBalloon->Label(), aPart);
  EXPECT_FALSE(aComment->IsOrphan());
  EXPECT_EQ(myNotes->NbAnnotatedItems(), 1);

  TDF_LabelSequence aNoteLabels;
  EXPECT_EQ(myNotes->GetNotes(aPart, aNoteLabels), 2);
  EXPECT_EQ(aNoteLabels(1), aComment->Label());
  EXPECT_EQ(aNoteLabels(2), aBalloon->Label());

  // The note side: its graph node lists the annotated item with its reference.
  quorvane::handle<XCAFDoc_GraphNode> aNode;
  ASSERT_TRUE(aComment->Label().FindAttribute(XCAFDoc::NoteRefGUID(), aNode));
  ASSERT_EQ(aNode->NbChildren(), 1);
  EXPECT_EQ(XCAFDoc_AssemblyItemRef::Get(aNode->GetChild(1)->Label()), aRef);

  // Detaching keeps the note unless asked; the item goes with its last note.
  EXPECT_TRUE(myNotes->RemoveNote(aComment->Label(), aPart));
  EXPECT_FALSE(myNotes->RemoveNote(aComment->Label(), aPart));
  EXPECT_TRUE(aComment->IsOrphan());
  EXPECT_EQ(myNotes->NbNotes(), 2);
  EXPECT_EQ(myNotes->NbOrphanNotes(), 1);
  EXPECT_TRUE(myNotes->RemoveNote(aBalloon->Label(), aPart, true));
  EXPECT_EQ(myNotes->NbNotes(), 1) << "the orphan balloon was deleted";
  EXPECT_EQ(myNotes->NbAnnotatedItems(), 0);
  EXPECT_EQ(myNotes->DeleteOrphanNotes(), 1);
  EXPECT_EQ(myNotes->NbNotes(), 0);
}

TEST_F(NotesToolTest, NotesOnAttributesAndSubShapesAreSeparateItems)
{
  const TDF_Label aPart = myShapes->AddShape(MakeSolid());
  const XCAFDoc_AssemblyItemId anItem(TCollection_AsciiString(Entry(aPart).c_str()));
  const quorvane::handle<XCAFDoc_Note> aWhole = myNotes->CreateComment("", "", "whole");
  const quorvane::handle<XCAFDoc_Note> anAttr = myNotes->CreateComment("", "", "on name");
  const quorvane::handle<XCAFDoc_Note> aSub = myNotes->CreateComment("", "", "on face 2");
  myNotes->AddNote(aWhole->Label(), anItem);
  const quorvane::handle<XCAFDoc_AssemblyItemRef> anAttrRef = myNotes->AddNoteToAttr(anAttr->Label(), anItem, TDataStd_Name::GetID());
  const quorvane::handle<XCAFDoc_AssemblyItemRef> aSubRef = myNotes->AddNoteToSubshape(aSub->Label(), anItem, 2);
  EXPECT_TRUE(anAttrRef->IsGUID());
  EXPECT_EQ(anAttrRef->GetGUID(), TDataStd_Name::GetID());
  EXPECT_TRUE(aSubRef->IsSubshapeIndex());
  EXPECT_EQ(aSubRef->GetSubshapeIndex(), 2);
  EXPECT_EQ(myNotes->NbAnnotatedItems(), 3);

  TDF_LabelSequence aLabels;
  EXPECT_EQ(myNotes->GetNotes(anItem, aLabels), 1);
  aLabels.Clear();
  EXPECT_EQ(myNotes->GetAttrNotes(anItem, TDataStd_Name::GetID(), aLabels), 1);
  EXPECT_EQ(aLabels(1), anAttr->Label());
  aLabels.Clear();
  EXPECT_EQ(myNotes->GetSubshapeNotes(anItem, 2, aLabels), 1);
  EXPECT_EQ(myNotes->GetSubshapeNotes(anItem, 3, aLabels), 0);

  // Deleting a note detaches it from everything.
  EXPECT_TRUE(myNotes->DeleteNote(aSub->Label()));
  EXPECT_FALSE(myNotes->DeleteNote(aSub->Label()));
  EXPECT_TRUE(myNotes->FindAnnotatedItemSubshape(anItem, 2).IsNull());
  EXPECT_EQ(myNotes->DeleteAllNotes(), 2);
  EXPECT_EQ(myNotes->NbAnnotatedItems(), 0);
}

TEST_F(NotesToolTest, NoteObjectsAndBinaryData)
{
  const quorvane::handle<XCAFDoc_Note> aNote = myNotes->CreateComment("", "", "placed");
  const quorvane::handle<XCAFNoteObjects_NoteObject> anEmpty = aNote->GetObject();
  ASSERT_FALSE(anEmpty.IsNull()) << "a note always gives an object to fill";
  EXPECT_FALSE(anEmpty->HasPoint() || anEmpty->HasPlane() || anEmpty->HasPointText());

  anEmpty->SetPoint(gp_Pnt(1, 2, 3));
  anEmpty->SetPointText(gp_Pnt(4, 5, 6));
  anEmpty->SetPlane(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)));
  aNote->SetObject(anEmpty);
  anEmpty->Reset();
  const quorvane::handle<XCAFNoteObjects_NoteObject> aRead = aNote->GetObject();
  EXPECT_TRUE(aRead->HasPoint() && aRead->HasPlane() && aRead->HasPointText());
  EXPECT_TRUE(aRead->GetPointText().IsEqual(gp_Pnt(4, 5, 6), 0.0));
  aNote->ResetObject();
  EXPECT_FALSE(aNote->GetObject()->HasPoint());

  quorvane::handle<XCAFDoc_NoteComment> aComment = XCAFDoc_NoteComment::Get(aNote->Label());
  aComment->Set("changed");
  EXPECT_EQ(TCollection_AsciiString(aComment->Comment()), TCollection_AsciiString("changed"));

  // Binary data from a file; a missing file makes no note.
  const std::string aPath = ::testing::TempDir() + "xcaf_note_data.bin";
  {
    std::ofstream aFile(aPath, std::ios::binary);
    aFile << "ABC";
  }
  const quorvane::handle<XCAFDoc_Note> aBin =
    myNotes->CreateBinData("", "", "data", "application/octet-stream", TCollection_AsciiString(aPath.c_str()));
  ASSERT_FALSE(aBin.IsNull());
  const quorvane::handle<XCAFDoc_NoteBinData> aData = XCAFDoc_NoteBinData::Get(aBin->Label());
  ASSERT_EQ(aData->Size(), 3);
  EXPECT_EQ(aData->Data()->Value(1), 'A');
  EXPECT_STREQ(aData->MIMEtype().ToCString(), "application/octet-stream");
  std::remove(aPath.c_str());
  const Standard_Integer aNbNotes = myNotes->NbNotes();
  EXPECT_TRUE(myNotes->CreateBinData("", "", "none", "x", TCollection_AsciiString(aPath.c_str())).IsNull());
  EXPECT_EQ(myNotes->NbNotes(), aNbNotes);
}
