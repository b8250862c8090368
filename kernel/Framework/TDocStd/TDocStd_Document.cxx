#include <TDocStd_Document.hxx>

#include <Standard_DomainError.hxx>
#include <TDocStd_Application.hxx>
#include <TDocStd_Owner.hxx>

#include <algorithm>

namespace
{
  //! Takes the last delta out of theList.
  quorvane::handle<TDF_Delta> takeLast(TDF_DeltaList& theList)
  {
    quorvane::handle<TDF_Delta> aLast = theList.Last();
    TDF_DeltaList::Iterator anIter(theList);
    for (Standard_Integer anIndex = 1; anIndex < theList.Extent(); ++anIndex)
      anIter.Next();
    theList.Remove(anIter);
    return aLast;
  }
}

quorvane::handle<TDocStd_Document> TDocStd_Document::Get(const TDF_Label& theLabel)
{
  return TDocStd_Owner::GetDocument(theLabel.Data());
}

TDocStd_Document::TDocStd_Document(const TCollection_ExtendedString& theStorageFormat)
: myData(new TDF_Data()),
  myUndoLimit(0),
  myIsNested(Standard_False)
{
  ChangeStorageFormat(theStorageFormat);
  myMain = myData->Root().FindChild(1, Standard_True);
  TDocStd_Owner::SetDocument(myData, this);
}

TDocStd_Document::~TDocStd_Document()
{
  // The data may outlive the document through handles held elsewhere.
  quorvane::handle<TDocStd_Owner> anOwner;
  if (myData->Root().FindAttribute(TDocStd_Owner::GetID(), anOwner))
    TDocStd_Owner::SetDocument(myData, nullptr);
  myUndos.Clear();
  myRedos.Clear();
}

Standard_Boolean TDocStd_Document::IsEmpty() const
{
  return !myMain.HasAttribute() && !myMain.HasChild();
}

quorvane::handle<TDocStd_Application> TDocStd_Document::Application() const
{
  return quorvane::handle<TDocStd_Application>::DownCast(CDM_Document::Application());
}

void TDocStd_Document::NewCommand()
{
  if (HasOpenCommand())
    CommitCommand();
  OpenCommand();
}

void TDocStd_Document::OpenCommand()
{
  if (!myIsNested && HasOpenCommand())
    throw Standard_DomainError("TDocStd_Document::OpenCommand: a command is already open");
  myData->OpenTransaction();
  if (const quorvane::handle<TDocStd_Application> anApp = Application())
    anApp->OnOpenTransaction(this);
}

Standard_Boolean TDocStd_Document::CommitCommand()
{
  if (!HasOpenCommand())
    return Standard_False;
  if (myData->Transaction() > 1)
  {
    myData->CommitTransaction();
    return Standard_False;
  }
  const quorvane::handle<TDF_Delta> aDelta = myData->CommitTransaction(Standard_True);
  if (const quorvane::handle<TDocStd_Application> anApp = Application())
    anApp->OnCommitTransaction(this);
  if (aDelta.IsNull() || aDelta->IsEmpty())
    return Standard_False;
  Modify();
  myRedos.Clear();
  if (myUndoLimit > 0)
  {
    myUndos.Append(aDelta);
    trimUndos();
  }
  return Standard_True;
}

void TDocStd_Document::AbortCommand()
{
  if (!HasOpenCommand())
    return;
  myData->AbortTransaction();
  if (const quorvane::handle<TDocStd_Application> anApp = Application())
    anApp->OnAbortTransaction(this);
}

void TDocStd_Document::SetUndoLimit(const Standard_Integer theLimit)
{
  myUndoLimit = std::max(theLimit, 0);
  trimUndos();
}

void TDocStd_Document::trimUndos()
{
  while (myUndos.Extent() > myUndoLimit)
    myUndos.RemoveFirst();
}

void TDocStd_Document::ClearUndos()
{
  myUndos.Clear();
  myRedos.Clear();
}

void TDocStd_Document::ClearRedos()
{
  myRedos.Clear();
}

void TDocStd_Document::RemoveFirstUndo()
{
  if (!myUndos.IsEmpty())
    myUndos.RemoveFirst();
}

Standard_Boolean TDocStd_Document::applyLast(TDF_DeltaList& theFrom, TDF_DeltaList& theTo)
{
  if (theFrom.IsEmpty())
    return Standard_False;
  const Standard_Boolean wasOpen = HasOpenCommand();
  if (wasOpen)
    myData->AbortUntil(1);
  const quorvane::handle<TDF_Delta> aDelta = takeLast(theFrom);
  Standard_Boolean isDone = Standard_False;
  if (myData->IsApplicable(aDelta))
  {
    const quorvane::handle<TDF_Delta> aReverse = myData->Undo(aDelta, Standard_True);
    if (!aReverse.IsNull())
    {
      theTo.Append(aReverse);
      Modify();
      isDone = Standard_True;
    }
  }
  else
  {
    // The data changed under the step (outside of commands): the older
    // steps cannot apply either.
    theFrom.Clear();
  }
  if (wasOpen)
    OpenCommand();
  return isDone;
}

Standard_Boolean TDocStd_Document::Undo()
{
  return applyLast(myUndos, myRedos);
}

Standard_Boolean TDocStd_Document::Redo()
{
  const Standard_Boolean isDone = applyLast(myRedos, myUndos);
  trimUndos();
  return isDone;
}

void TDocStd_Document::BeforeClose()
{
  if (HasOpenCommand())
    myData->AbortUntil(1);
  ClearUndos();
}

Standard_OStream& TDocStd_Document::Dump(Standard_OStream& theStream) const
{
  CDM_Document::Dump(theStream);
  theStream << "; " << myUndos.Extent() << " undos, " << myRedos.Extent() << " redos (limit " << myUndoLimit
            << "), transaction " << myData->Transaction() << "\n";
  return theStream;
}
