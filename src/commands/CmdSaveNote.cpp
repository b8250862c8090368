#include "CmdSaveNote.h"

#include "CmdAppItem.h"
#include "CmdPmiNotes.h"

#include <CafShapeOwner.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <Graphic3d_Camera.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Tavrix_Exchange.h>
#include <V3d_View.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_Note.hxx>
#include <XCAFDoc_NoteComment.hxx>
#include <XCAFDoc_NotesTool.hxx>

#include <QMutexLocker>

namespace
{
  int fail(const TCollection_AsciiString& theText)
  {
    Message::DefaultMessenger()->Send(theText, Message_Trace);
    return 1;
  }
}

int CmdSaveNote::perform()
{
  const quorvane::handle<PmiController> aPmi = App() != nullptr ? App()->ItemPmiController() : nullptr;
  const quorvane::handle<ZelDocument>& aDoc = App() != nullptr ? App()->ItemDocument() : quorvane::handle<ZelDocument>();
  if (aPmi.IsNull() || aDoc.IsNull() || aDoc->Document().IsNull() || App()->ItemViewer() == nullptr
      || App()->ItemViewer()->Context().IsNull())
    return 1;
  QMutexLocker aLock(&App()->ItemMutex());
  const QString aComment = CmdPmiNotes::Dialog(App()->ItemQuick()).Comment();
  const TCollection_ExtendedString aText(aComment.toUtf8().constData(), Standard_True);
  if (!aPmi->myCurrentNote.IsEmpty())
    return saveCurrentNote(aText);
  if (aComment.isEmpty())
    return 0;
  return createNote(aText);
}

int CmdSaveNote::saveCurrentNote(const TCollection_ExtendedString& theText)
{
  const quorvane::handle<PmiController> aPmi = App()->ItemPmiController();
  const TCollection_AsciiString aKey = aPmi->myCurrentNote;
  const quorvane::handle<Tavrix_Info> aNote = CmdPmiNotes::Find(*aPmi, aKey);
  if (aNote.IsNull())
  {
    // gone from the controller (deleted, or a new document): no longer edited
    aPmi->myCurrentNote.Clear();
    return fail("Error: Zelvora::CmdSaveNote - current note cannot be found!");
  }
  aNote->SetText(theText);
  App()->ItemViewer()->Context()->Update(aNote, false);

  const TDF_Label aLabel = CmdPmiNotes::Label(App()->ItemDocument()->Document(), aKey);
  const quorvane::handle<XCAFDoc_NoteComment> aComment =
    aLabel.IsNull() ? quorvane::handle<XCAFDoc_NoteComment>() : XCAFDoc_NoteComment::Get(aLabel);
  if (aComment.IsNull())
    return fail(TCollection_AsciiString("Error: Zelvora::CmdSaveNote - current note with ID ") + aKey
                + " cannot be found!");
  aComment->Set(theText);
  App()->invalidateView();
  return 0;
}

int CmdSaveNote::createNote(const TCollection_ExtendedString& theText)
{
  const quorvane::handle<PmiController> aPmi = App()->ItemPmiController();
  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  const quorvane::handle<VelkContext>& aCtx = App()->ItemViewer()->Context();
  // a note goes on the part it was written for: without one nothing is made
  quorvane::handle<CafShapeOwner> aPart;
  if (aCtx->NbSelected() > 0)
  {
    aCtx->InitSelected();
    aPart = quorvane::handle<CafShapeOwner>::DownCast(aCtx->SelectedOwner());
  }
  if (aPart.IsNull() || aPart->Label().IsNull() || aPart->Label()->Label.IsNull())
    return fail("Error: Zelvora::CmdSaveNote - no part is selected for the new note!");

  const quorvane::handle<XCAFDoc_NotesTool> aTool = XCAFDoc_DocumentTool::NotesTool(aDoc->Document()->Main());
  const quorvane::handle<XCAFDoc_Note> aNote =
    aTool->CreateComment(TCollection_ExtendedString(), TCollection_ExtendedString(), theText);
  if (aNote.IsNull())
    return 1;
  const TDF_Label aNoteLabel = aNote->Label();
  aTool->AddNote(aNoteLabel, aPart->Label()->Label);

  // at the picked point, in a plane through the origin facing the viewer
  quorvane::handle<XCAFNoteObjects_NoteObject> aPlacement = aNote->GetObject();
  if (aPlacement.IsNull())
    aPlacement = new XCAFNoteObjects_NoteObject();
  aPlacement->SetPoint(aPmi->myNotePoint);
  aPlacement->SetPointText(aPmi->myNotePoint);
  const quorvane::handle<V3d_View>& aView = App()->ItemViewer()->View();
  if (!aView.IsNull())
  {
    const gp_Dir aDirection = aView->Camera()->Direction();
    aPlacement->SetPlane(gp_Ax2(gp::Origin(), aDirection, aDirection.Crossed(aView->Camera()->Up())));
  }
  aNote->SetObject(aPlacement);

  const quorvane::handle<Tavrix_Info> aPrs =
    aDoc->PmiExchange().IsNull() ? quorvane::handle<Tavrix_Info>() : aDoc->PmiExchange()->ParseNote(aNoteLabel);
  if (!aPrs.IsNull())
  {
    aPrs->SetParameters(aPmi->myTextParameters);
    aPrs->SetToDrawLine(false);
    aCtx->Display(aPrs, false);
    aPmi->myNotes.Add(TDF_Tool::Entry(aNoteLabel), aPrs);
    App()->UpdatePmiStats();
  }
  App()->invalidateView();
  return 0;
}
