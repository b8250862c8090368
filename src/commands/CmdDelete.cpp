#include "CmdDelete.h"

#include "CmdAppItem.h"
#include "CmdLabelOwners.h"
#include "CmdPmiNotes.h"

#include <TagPrs.h>
#include <Tavrix_Annotation.h>
#include <Tavrix_Dimension.h>

#include <MsgPrinter.h>
#include <TreeModel.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <TDF_LabelMap.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDF_Tool.hxx>
#include <TDocStd_Document.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_NotesTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QCoreApplication>
#include <QMutexLocker>

namespace
{
  //! Lists of names longer than this are replaced by their count.
  const int THE_MAX_NAMES_LENGTH = 100;

  QString entryOf(const TDF_Label& theLabel)
  {
    return QString::fromLatin1(TDF_Tool::Entry(theLabel).ToCString());
  }

  //! The shape label of a tree entry; null when the entry names none (no
  //! label is ever created for it).
  TDF_Label shapeLabelOf(const quorvane::handle<TDF_Data>& theData, const QString& theEntry)
  {
    TDF_Label aLabel;
    const QByteArray anEntry = theEntry.toLatin1();
    if (!theEntry.isEmpty())
      TDF_Tool::Label(theData, TCollection_AsciiString(anEntry.constData()), aLabel, false);
    return !aLabel.IsNull() && XCAFDoc_ShapeTool::IsShape(aLabel) ? aLabel : TDF_Label();
  }

  //! Adds the entries of the direct users of theProduct (its instances).
  void addUserEntries(QSet<QString>& theEntries, const TDF_Label& theProduct)
  {
    TDF_LabelSequence aUsers;
    XCAFDoc_ShapeTool::GetUsers(theProduct, aUsers, false);
    for (TDF_LabelSequence::Iterator anIter(aUsers); anIter.More(); anIter.Next())
      theEntries.insert(entryOf(anIter.Value()));
  }

  //! The selectable object of the one owner selected in theCtx; null when
  //! the selection is not exactly one owner.
  quorvane::handle<AIS_InteractiveObject> onlySelectedObject(VelkContext& theCtx)
  {
    if (theCtx.NbSelected() != 1)
      return quorvane::handle<AIS_InteractiveObject>();
    theCtx.InitSelected();
    const quorvane::handle<SelectMgr_EntityOwner> anOwner = theCtx.SelectedOwner();
    return anOwner.IsNull() ? quorvane::handle<AIS_InteractiveObject>()
                            : quorvane::handle<AIS_InteractiveObject>::DownCast(anOwner->Selectable());
  }

} // namespace

int CmdDelete::perform()
{
  if (App() == nullptr)
    return 1;
  // the note being edited goes first
  const quorvane::handle<PmiController> aPmi = App()->ItemPmiController();
  if (!aPmi.IsNull() && !aPmi->myCurrentNote.IsEmpty())
  {
    QMutexLocker aLock(&App()->ItemMutex());
    return deleteNotePresentation(CmdPmiNotes::Find(*aPmi, aPmi->myCurrentNote)) ? 0 : 1;
  }
  if (deleteSelectedTreeItems() || deleteSelectedPresentations())
  {
    App()->invalidateView();
    return 0;
  }

  const TreeModel* aTree = App()->ItemTreeModel();
  const VelkViewer* aViewer = App()->ItemViewer();
  const bool hasSelection = (aTree != nullptr && !aTree->selectedItems().isEmpty())
                            || (aViewer != nullptr && !aViewer->Context().IsNull()
                                && aViewer->Context()->NbSelected() > 0);
  // Said, not logged: there was nothing to act on.
  MsgPrinter::SendToast(hasSelection
                          ? QCoreApplication::translate("CmdDelete", "Delete: nothing was deleted")
                          : QCoreApplication::translate("CmdDelete", "Delete: nothing is selected"),
                        false);
  return 1;
}

bool CmdDelete::deleteSelectedTreeItems()
{
  TreeModel* aTree = App()->ItemTreeModel();
  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  if (aTree == nullptr || aDoc.IsNull() || aDoc->Document().IsNull())
    return false;
  const QList<TreeItem*> aSelected = aTree->selectedItems();
  if (aSelected.isEmpty())
    return false;

  // Read without the lock: the selection, the names and the labels.
  const quorvane::handle<TDF_Data> aData = aDoc->Document()->GetData();
  TDF_LabelIndexedMap aLeaves;
  TDF_LabelIndexedMap anAssemblies;
  QSet<QString> anEntries;
  QString aNames;
  int aNbNamed = 0;
  bool isOverflow = false;
  for (const TreeItem* anItem : aSelected)
  {
    const TDF_Label aLabel = shapeLabelOf(aData, anItem->Entry);
    if (aLabel.IsNull())
      continue; // neither deleted nor named

    ++aNbNamed;
    if (!isOverflow)
    {
      if (!aNames.isEmpty())
        aNames += ", ";
      aNames += anItem->ProductName;
      isOverflow = aNames.length() > THE_MAX_NAMES_LENGTH || anItem->ProductName.isEmpty();
    }

    anEntries.insert(anItem->Entry);
    ZelDocument::addChildrenLabels(aLeaves, aLabel);
    TDF_Label aProduct = aLabel;
    if (XCAFDoc_ShapeTool::GetReferredShape(aLabel, aProduct))
      addUserEntries(anEntries, aProduct);
    // The assembly itself goes after its parts, so that no empty shell of
    // it stays in the document while its rows leave the tree.
    if (XCAFDoc_ShapeTool::IsAssembly(aProduct))
      anAssemblies.Add(aProduct);
  }
  if (aNbNamed == 0)
    return false;
  if (isOverflow)
    aNames = QString::number(aNbNamed) + " part(s)";

  TDF_LabelIndexedMap aToDelete(aLeaves);
  for (TDF_LabelIndexedMap::Iterator anIter(anAssemblies); anIter.More(); anIter.Next())
    aToDelete.Add(anIter.Value());

  // Deleting a product removes every instance of it, and an assembly left
  // without instances: their rows go as well. Users are read before the
  // deletion forgets the links.
  TDF_LabelMap anEmptied;
  for (TDF_LabelIndexedMap::Iterator anIter(aToDelete); anIter.More(); anIter.Next())
  {
    anEntries.insert(entryOf(anIter.Value()));
    TDF_LabelSequence aUsers;
    XCAFDoc_ShapeTool::GetUsers(anIter.Value(), aUsers, false);
    for (TDF_LabelSequence::Iterator aUserIter(aUsers); aUserIter.More(); aUserIter.Next())
    {
      anEntries.insert(entryOf(aUserIter.Value()));
      anEmptied.Add(aUserIter.Value().Father());
    }
  }

  QMutexLocker aLock(&App()->ItemMutex());
  VelkViewer* aViewer = App()->ItemViewer();
  const quorvane::handle<VelkContext> aCtx = aViewer != nullptr ? aViewer->Context() : quorvane::handle<VelkContext>();
  if (!aCtx.IsNull())
  {
    const std::vector<quorvane::handle<CafShapeOwner>> anOwners =
      CmdLabelOwners::Collect(*aCtx, [&aLeaves](const CafLabel& theNode) { return aLeaves.Contains(theNode.RefLabel); });
    for (const quorvane::handle<CafShapeOwner>& anOwner : anOwners)
      aCtx->EntityRemove(anOwner);
  }
  App()->clearSelection();

  for (TDF_LabelIndexedMap::Iterator anIter(aToDelete); anIter.More(); anIter.Next())
  {
    // a label may have gone with an emptied assembly already
    if (XCAFDoc_ShapeTool::IsShape(anIter.Value()))
      aDoc->DeleteShape(anIter.Value(), false);
  }
  XCAFDoc_DocumentTool::ShapeTool(aDoc->Document()->Main())->UpdateAssemblies();
  for (TDF_LabelMap::Iterator anIter(anEmptied); anIter.More(); anIter.Next())
  {
    if (!XCAFDoc_ShapeTool::IsShape(anIter.Key()))
      anEntries.insert(entryOf(anIter.Key()));
  }
  aTree->removeLentryItems(anEntries);

  MsgPrinter::SendToast(QCoreApplication::translate("CmdDelete", "%1 have been removed").arg(aNames), true);
  if (!aCtx.IsNull())
    aCtx->PendingUpdatePerform();
  return true;
}

bool CmdDelete::deleteSelectedPresentations()
{
  VelkViewer* aViewer = App()->ItemViewer();
  const quorvane::handle<PmiController> aPmi = App()->ItemPmiController();
  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  if (aViewer == nullptr || aViewer->Context().IsNull() || aPmi.IsNull())
    return false;
  QMutexLocker aLock(&App()->ItemMutex());
  const quorvane::handle<VelkContext>& aCtx = aViewer->Context();
  const quorvane::handle<Tavrix_Presentation> aPrs =
    quorvane::handle<Tavrix_Presentation>::DownCast(onlySelectedObject(*aCtx));
  if (aPrs.IsNull() || aPrs->IsKind(QRV_TYPE(TagPrs)))
    return false;
  if (const quorvane::handle<Tavrix_Info> aNote = quorvane::handle<Tavrix_Info>::DownCast(aPrs))
    return deleteNotePresentation(aNote);
  const bool isDimension = aPrs->IsKind(QRV_TYPE(Tavrix_Dimension));
  if (!isDimension && !aPrs->IsKind(QRV_TYPE(Tavrix_Annotation)))
    return false;

  aCtx->Remove(aPrs, false);
  if (isDimension)
    aPmi->myDimensions.RemoveKey(aPrs->Name());
  else
    aPmi->myAnnotations.RemoveKey(aPrs->Name());
  App()->UpdatePmiStats();
  const TDF_Label aLabel =
    CmdPmiNotes::Label(aDoc.IsNull() ? quorvane::handle<TDocStd_Document>() : aDoc->Document(), aPrs->Name());
  if (!aLabel.IsNull())
    aLabel.ForgetAllAttributes(Standard_True);
  return true;
}

bool CmdDelete::deleteNotePresentation(const quorvane::handle<Tavrix_Info>& theNote)
{
  const quorvane::handle<PmiController> aPmi = App()->ItemPmiController();
  VelkViewer* aViewer = App()->ItemViewer();
  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  if (theNote.IsNull() || aPmi.IsNull() || aViewer == nullptr || aViewer->Context().IsNull() || aDoc.IsNull()
      || aDoc->Document().IsNull())
    return false;
  aViewer->Context()->Remove(theNote, false);
  if (!aPmi->myNotes.IsEmpty())
    aPmi->myNotes.RemoveKey(theNote->Name());
  App()->UpdatePmiStats();

  const TDF_Label aLabel = CmdPmiNotes::Label(aDoc->Document(), theNote->Name());
  if (!aLabel.IsNull())
  {
    if (!XCAFDoc_DocumentTool::NotesTool(aDoc->Document()->Main())->DeleteNote(aLabel))
    {
      Message::DefaultMessenger()->Send("Error: Zelvora::CmdDelete - cannot delete note from XCAF document!",
                                        Message_Trace);
      return false;
    }
  }
  else
  {
    // a note that never reached the document
    aPmi->myTempPresentations.RemoveKey(theNote);
  }
  aPmi->myCurrentNote.Clear();
  App()->UpdatePmiStats();
  CmdPmiNotes::Dialog(App()->ItemQuick()).SetComment(QString(), false);
  CmdPmiNotes::Dialog(App()->ItemQuick()).SetState(false, true);
  App()->invalidateView();
  return true;
}
