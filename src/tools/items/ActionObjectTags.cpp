#include "ActionObjectTags.h"

#include <CmdAppItem.h>
#include <CmdShowHidePmi.h>
#include <PmiTagBoxes.h>
#include <VelkContext.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <NCollection_IndexedDataMap.hxx>
#include <TDF_Tool.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_NoteBalloon.hxx>

#include <QMutexLocker>

namespace
{
  const char* const THE_TAG_EXISTS = QT_TRANSLATE_NOOP("ActionObjectTags", "Tag already exists");

  //! The text as the document keeps it: UTF-16 from the text's UTF-8 bytes.
  TCollection_ExtendedString toDocText(const QString& theText)
  {
    return TCollection_ExtendedString(theText.toUtf8().constData(), Standard_True);
  }

  QString fromDocText(const TCollection_ExtendedString& theText)
  {
    return QString::fromUtf8(TCollection_AsciiString(theText).ToCString());
  }

  //! The balloon of theNoteLabel; null for another kind of note.
  quorvane::handle<XCAFDoc_NoteBalloon> balloonOf(const TDF_Label& theNoteLabel)
  {
    return XCAFDoc_NoteBalloon::Get(theNoteLabel);
  }

  //! Whether one of the notes attached to theItem is a balloon with theText.
  bool hasTag(const quorvane::handle<XCAFDoc_NotesTool>& theTool, const TDF_Label& theItem,
              const TCollection_ExtendedString& theText)
  {
    TDF_LabelSequence aNotes;
    theTool->GetNotes(theItem, aNotes);
    for (TDF_LabelSequence::Iterator aNoteIter(aNotes); aNoteIter.More(); aNoteIter.Next())
    {
      const quorvane::handle<XCAFDoc_NoteBalloon> aBalloon = balloonOf(aNoteIter.Value());
      if (!aBalloon.IsNull() && aBalloon->Comment() == theText)
        return true;
    }
    return false;
  }
} // namespace

ActionObjectTags::ActionObjectTags(QQuickItem* theParent)
: ActionBase(theParent)
{
}

ActionObjectTags::~ActionObjectTags()
{
  qDeleteAll(myItems);
}

CmdAppItem* ActionObjectTags::appItem() const
{
  return dynamic_cast<CmdAppItem*>(zelvora());
}

quorvane::handle<XCAFDoc_NotesTool> ActionObjectTags::notesTool() const
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr || anApp->ItemDocument().IsNull() || anApp->ItemDocument()->Document().IsNull())
    return quorvane::handle<XCAFDoc_NotesTool>();
  return XCAFDoc_DocumentTool::NotesTool(anApp->ItemDocument()->Document()->Main());
}

std::vector<quorvane::handle<CafShapeOwner>> ActionObjectTags::selectedParts() const
{
  std::vector<quorvane::handle<CafShapeOwner>> aParts;
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr || anApp->ItemViewer() == nullptr)
    return aParts;
  const quorvane::handle<VelkContext>& aCtx = anApp->ItemViewer()->Context();
  if (aCtx.IsNull())
    return aParts;
  for (aCtx->InitSelected(); aCtx->MoreSelected(); aCtx->NextSelected())
  {
    const quorvane::handle<CafShapeOwner> anOwner = quorvane::handle<CafShapeOwner>::DownCast(aCtx->SelectedOwner());
    if (!anOwner.IsNull() && !anOwner->Label().IsNull())
      aParts.push_back(anOwner);
  }
  return aParts;
}

QQmlListProperty<TagItem> ActionObjectTags::getItems()
{
  return QQmlListProperty<TagItem>(this, this, &ActionObjectTags::itemsAppend, &ActionObjectTags::itemsCount,
                                   &ActionObjectTags::itemAt, &ActionObjectTags::itemsClear);
}

int ActionObjectTags::itemsCount(QQmlListProperty<TagItem>* theList)
{
  return static_cast<ActionObjectTags*>(theList->data)->myItems.size();
}

TagItem* ActionObjectTags::itemAt(QQmlListProperty<TagItem>* theList, int theIndex)
{
  return static_cast<ActionObjectTags*>(theList->data)->myItems.value(theIndex, nullptr);
}

void ActionObjectTags::itemsAppend(QQmlListProperty<TagItem>* theList, TagItem* theItem)
{
  static_cast<ActionObjectTags*>(theList->data)->myItems.append(theItem);
}

void ActionObjectTags::itemsClear(QQmlListProperty<TagItem>* theList)
{
  ActionObjectTags* aTool = static_cast<ActionObjectTags*>(theList->data);
  const QList<TagItem*> anItems = aTool->myItems;
  aTool->myItems.clear();
  aTool->dropItems(anItems);
}

void ActionObjectTags::dropItems(const QList<TagItem*>& theItems)
{
  // QML may still bind to a row that left the list until the next turn of the event loop
  for (TagItem* anItem : theItems)
    anItem->deleteLater();
}

void ActionObjectTags::cancel()
{
  ActionBase::resetData();
  endTool();
}

void ActionObjectTags::initConnections()
{
  followSelection(true);
}

void ActionObjectTags::closeConnections()
{
  followSelection(false);
}

void ActionObjectTags::clearSelection()
{
  setLastError(QString());
  Q_EMIT selectionsChanged();
}

void ActionObjectTags::onSelectionChanged()
{
  const QList<TagItem*> anOld = myItems;
  myItems.clear();
  dropItems(anOld);
  fillItems();
}

void ActionObjectTags::fillItems()
{
  CmdAppItem* anApp = appItem();
  const quorvane::handle<XCAFDoc_NotesTool> aTool = notesTool();
  if (anApp == nullptr || aTool.IsNull() || anApp->ItemViewer() == nullptr
      || anApp->ItemViewer()->Context().IsNull())
  {
    Q_EMIT itemsChanged();
    return;
  }
  QMutexLocker aLock(&anApp->ItemMutex());
  // a tag is listed when every selected owner carries it, owners of other kinds included
  const int aNbSelected = anApp->ItemViewer()->Context()->NbSelected();
  NCollection_IndexedDataMap<TCollection_AsciiString, std::pair<int, QString>> aCounts;
  for (const quorvane::handle<CafShapeOwner>& anOwner : selectedParts())
  {
    TDF_LabelSequence aNotes;
    aTool->GetNotes(anOwner->Label()->Label, aNotes);
    for (TDF_LabelSequence::Iterator aNoteIter(aNotes); aNoteIter.More(); aNoteIter.Next())
    {
      const quorvane::handle<XCAFDoc_NoteBalloon> aBalloon = balloonOf(aNoteIter.Value());
      if (aBalloon.IsNull())
        continue;
      const TCollection_AsciiString anEntry = TDF_Tool::Entry(aNoteIter.Value());
      if (std::pair<int, QString>* aCount = aCounts.ChangeSeek(anEntry))
        ++aCount->first;
      else
        aCounts.Add(anEntry, std::make_pair(1, fromDocText(aBalloon->Comment())));
    }
  }
  for (int anIndex = 1; anIndex <= aCounts.Extent(); ++anIndex)
  {
    if (aCounts.FindFromIndex(anIndex).first == aNbSelected)
      myItems.append(new TagItem(QString::fromUtf8(aCounts.FindKey(anIndex).ToCString()),
                                 aCounts.FindFromIndex(anIndex).second));
  }
  Q_EMIT itemsChanged();
}

void ActionObjectTags::addTag(QString theTagString)
{
  setLastError(QString());
  CmdAppItem* anApp = appItem();
  const quorvane::handle<XCAFDoc_NotesTool> aTool = notesTool();
  if (anApp == nullptr || aTool.IsNull())
    return;
  QMutexLocker aLock(&anApp->ItemMutex());
  const std::vector<quorvane::handle<CafShapeOwner>> aParts = selectedParts();
  const TCollection_ExtendedString aText = toDocText(theTagString);
  // every part is checked before any changes: a part carrying the text
  // already leaves all of them as they were, so the list never hides a tag
  // the document holds
  for (const quorvane::handle<CafShapeOwner>& aPart : aParts)
  {
    if (hasTag(aTool, aPart->Label()->Label, aText))
    {
      setLastError(tr(THE_TAG_EXISTS));
      return;
    }
  }
  if (aParts.empty())
    return;

  TDF_Label aNoteLabel;
  TDF_LabelSequence aNotes;
  aTool->GetNotes(aNotes);
  for (TDF_LabelSequence::Iterator aNoteIter(aNotes); aNoteIter.More() && aNoteLabel.IsNull(); aNoteIter.Next())
  {
    const quorvane::handle<XCAFDoc_NoteBalloon> aBalloon = balloonOf(aNoteIter.Value());
    if (!aBalloon.IsNull() && aBalloon->Comment() == aText)
      aNoteLabel = aNoteIter.Value();
  }
  if (aNoteLabel.IsNull())
  {
    const quorvane::handle<XCAFDoc_Note> aNote =
      aTool->CreateBalloon(TCollection_ExtendedString(), TCollection_ExtendedString(), aText);
    if (aNote.IsNull())
      return;
    aNoteLabel = aNote->Label();
  }
  const quorvane::handle<PmiController> aPmi = anApp->ItemPmiController();
  NCollection_Sequence<TDF_Label> aNew;
  aNew.Append(aNoteLabel);
  for (const quorvane::handle<CafShapeOwner>& aPart : aParts)
  {
    aTool->AddNote(aNoteLabel, aPart->Label()->Label);
    if (!aPmi.IsNull())
      PmiTagBoxes::ComputeTag(*aPmi, anApp->ItemViewer()->Context()->CurrentViewer(), aPart, aNew);
  }
  anApp->UpdatePmiStats();
  if (!aPmi.IsNull() && aPmi->myShowTags)
  {
    // the new boxes are shown as the other tags are
    CmdShowHidePmi::DisplayFlags aFlags;
    aFlags.Tags = 1;
    quorvane::handle<CmdShowHidePmi> aShow = new CmdShowHidePmi(anApp, aFlags, false);
    aShow->Perform();
  }
  anApp->invalidateView();
  myItems.append(new TagItem(QString::fromUtf8(TDF_Tool::Entry(aNoteLabel).ToCString()), theTagString));
  Q_EMIT itemsChanged();
}

void ActionObjectTags::removeTag(QString theId)
{
  setLastError(QString());
  TagItem* aRow = nullptr;
  for (TagItem* anItem : myItems)
  {
    if (anItem->id() == theId)
    {
      aRow = anItem;
      break;
    }
  }
  if (aRow == nullptr)
    return;
  myItems.removeOne(aRow);
  dropItems(QList<TagItem*>{aRow});

  CmdAppItem* anApp = appItem();
  const quorvane::handle<XCAFDoc_NotesTool> aTool = notesTool();
  if (anApp != nullptr && !aTool.IsNull())
  {
    QMutexLocker aLock(&anApp->ItemMutex());
    TDF_Label aNoteLabel;
    TDF_Tool::Label(anApp->ItemDocument()->Document()->GetData(), TCollection_AsciiString(theId.toUtf8().constData()),
                    aNoteLabel, Standard_False);
    if (!aNoteLabel.IsNull())
    {
      // the note stays in the document, on the parts not selected too
      for (const quorvane::handle<CafShapeOwner>& aPart : selectedParts())
      {
        aTool->RemoveNote(aNoteLabel, aPart->Label()->Label, Standard_False);
        dropTagLine(aPart, TDF_Tool::Entry(aNoteLabel));
      }
    }
    anApp->UpdatePmiStats();
    anApp->invalidateView();
  }
  Q_EMIT itemsChanged();
}

bool ActionObjectTags::editTag(QString theId, QString theText)
{
  setLastError(QString());
  TagItem* aRow = nullptr;
  for (TagItem* anItem : myItems)
  {
    if (anItem->name() == theText)
    {
      setLastError(tr(THE_TAG_EXISTS));
      return false;
    }
    if (anItem->id() == theId)
      aRow = anItem;
  }
  CmdAppItem* anApp = appItem();
  if (aRow == nullptr || anApp == nullptr || anApp->ItemDocument().IsNull()
      || anApp->ItemDocument()->Document().IsNull())
    return false;
  aRow->setName(theText);
  {
    // the render thread reads the document while it draws
    QMutexLocker aLock(&anApp->ItemMutex());
    TDF_Label aNoteLabel;
    TDF_Tool::Label(anApp->ItemDocument()->Document()->GetData(), TCollection_AsciiString(theId.toUtf8().constData()),
                    aNoteLabel, Standard_False);
    const quorvane::handle<XCAFDoc_NoteBalloon> aBalloon = aNoteLabel.IsNull() ? quorvane::handle<XCAFDoc_NoteBalloon>()
                                                                               : balloonOf(aNoteLabel);
    if (!aBalloon.IsNull())
      aBalloon->XCAFDoc_NoteComment::Set(toDocText(theText));
    const quorvane::handle<PmiController> aPmi = anApp->ItemPmiController();
    const TCollection_AsciiString anId(theId.toUtf8().constData());
    for (const quorvane::handle<CafShapeOwner>& aPart : selectedParts())
    {
      const quorvane::handle<TagPrs> aTag = aPmi.IsNull() ? quorvane::handle<TagPrs>()
                                                          : PmiTagBoxes::FindTag(*aPmi, PmiTagBoxes::TagEntry(aPart));
      if (aTag.IsNull() || !aTag->myLines.Contains(anId))
        continue;
      aTag->myLines.ChangeFromKey(anId) = TCollection_AsciiString(theText.toUtf8().constData());
      aTag->SetToUpdate();
      anApp->ItemViewer()->Context()->Update(aTag, false);
    }
  }
  anApp->invalidateView();
  return true;
}

void ActionObjectTags::dropTagLine(const quorvane::handle<CafShapeOwner>& thePart, const TCollection_AsciiString& theId)
{
  CmdAppItem* anApp = appItem();
  const quorvane::handle<PmiController> aPmi = anApp != nullptr ? anApp->ItemPmiController() : nullptr;
  const TCollection_AsciiString anEntry = PmiTagBoxes::TagEntry(thePart);
  const quorvane::handle<TagPrs> aTag = aPmi.IsNull() ? quorvane::handle<TagPrs>() : PmiTagBoxes::FindTag(*aPmi, anEntry);
  if (aTag.IsNull() || !aTag->myLines.Contains(theId))
    return;
  aTag->myLines.RemoveKey(theId);
  aTag->SetToUpdate();
  const quorvane::handle<VelkContext>& aCtx = anApp->ItemViewer()->Context();
  if (!aTag->myLines.IsEmpty())
  {
    aCtx->Update(aTag, false);
    return;
  }
  // the object's last tag: its box goes
  aCtx->Remove(aTag, false);
  aPmi->myTags.RemoveKey(anEntry);
}
