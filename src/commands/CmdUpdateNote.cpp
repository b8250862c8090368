#include "CmdUpdateNote.h"

#include "CmdAppItem.h"
#include "CmdPmiNotes.h"

#include <CafShapeOwner.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <TDF_Tool.hxx>
#include <Tavrix_Info.h>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_NoteComment.hxx>

namespace
{
  //! The comment of the note label named theEntry in theDoc; false when there is none.
  bool commentOf(const quorvane::handle<ZelDocument>& theDoc, const TCollection_AsciiString& theEntry, QString& theComment)
  {
    const TDF_Label aLabel =
      CmdPmiNotes::Label(theDoc.IsNull() ? quorvane::handle<TDocStd_Document>() : theDoc->Document(), theEntry);
    const quorvane::handle<XCAFDoc_NoteComment> aComment =
      aLabel.IsNull() ? quorvane::handle<XCAFDoc_NoteComment>() : XCAFDoc_NoteComment::Get(aLabel);
    if (aComment.IsNull())
      return false;
    theComment = QString::fromUtf8(TCollection_AsciiString(aComment->Comment()).ToCString());
    return true;
  }
}

int CmdUpdateNote::perform()
{
  const quorvane::handle<PmiController> aPmi = App() != nullptr ? App()->ItemPmiController() : nullptr;
  VelkViewer* aViewer = App() != nullptr ? App()->ItemViewer() : nullptr;
  if (aPmi.IsNull() || aViewer == nullptr || aViewer->Context().IsNull())
    return 0;
  const quorvane::handle<VelkContext>& aCtx = aViewer->Context();
  const quorvane::handle<V3d_View>& aView = aViewer->View();
  CmdPmiNotes::Dialog aDialog(App()->ItemQuick());
  if (aPmi->myIsNoteMode && aCtx->NbSelected() > 0)
  {
    aCtx->InitSelected();
    const quorvane::handle<SelectMgr_EntityOwner> anOwner = aCtx->SelectedOwner();
    quorvane::handle<CafShapeOwner> aPart = quorvane::handle<CafShapeOwner>::DownCast(anOwner);
    const quorvane::handle<Tavrix_Info> aNote =
      anOwner.IsNull() ? quorvane::handle<Tavrix_Info>() : quorvane::handle<Tavrix_Info>::DownCast(anOwner->Selectable());
    if (aCtx->NbSelected() > 1)
      aPart.Nullify();
    if (!aNote.IsNull())
    {
      const TCollection_AsciiString& aKey = aNote->Name();
      if (!aPmi->myNotes.Contains(aKey))
      {
        aDialog.SetState(false, true);
        return 0;
      }
      if (aPmi->myCurrentNote != aKey)
      {
        if (!aPmi->myCurrentNote.IsEmpty())
        {
          const quorvane::handle<Tavrix_Info> aCurrent = CmdPmiNotes::Find(*aPmi, aPmi->myCurrentNote);
          if (!aCurrent.IsNull() && aCurrent->Text().IsEmpty())
            aPmi->DeselectCurrentNote(aCtx, aView);
        }
        QString aComment;
        if (commentOf(App()->ItemDocument(), aKey, aComment))
          aDialog.SetComment(aComment, true);
        aPmi->myCurrentNote = aKey;
      }
      int aX = 0, aY = 0;
      if (!aView.IsNull())
        aView->Convert(aNote->Position().X(), aNote->Position().Y(), aNote->Position().Z(), aX, aY);
      aDialog.SetPosition(aX, aY);
      if (!aDialog.State())
        aDialog.SetState(true, true);
      return 0;
    }
    if (!aPart.IsNull())
    {
      if (!aPmi->myCurrentNote.IsEmpty())
      {
        aPmi->myCurrentNote.Clear();
        aDialog.SetComment(QString(), true);
      }
      if (!aDialog.State())
        aDialog.SetState(true, true);
      return 0;
    }
  }

  // the dialog closes
  if (!aDialog.Comment().isEmpty() || !aPmi->myCurrentNote.IsEmpty())
  {
    aPmi->DeselectCurrentNote(aCtx, aView);
    aPmi->myCurrentNote.Clear();
    aDialog.SetComment(QString(), true);
  }
  if (aDialog.State())
    aDialog.SetState(false, true);
  return 0;
}
