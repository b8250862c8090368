#include <TDocStd_Owner.hxx>

#include <TDF_Data.hxx>
#include <TDocStd_Document.hxx>

const Standard_GUID& TDocStd_Owner::GetID()
{
  static const Standard_GUID THE_ID("426ab4bd-c457-4eca-87b0-13d1390da89a");
  return THE_ID;
}

void TDocStd_Owner::SetDocument(const quorvane::handle<TDF_Data>& theData, TDocStd_Document* theDocument)
{
  if (theData.IsNull())
    return;
  quorvane::handle<TDocStd_Owner> anOwner;
  if (!theData->Root().FindAttribute(GetID(), anOwner))
  {
    anOwner = new TDocStd_Owner();
    theData->Root().AddAttribute(anOwner);
  }
  // Ownership is not an undoable change.
  anOwner->myDocument = theDocument;
}

quorvane::handle<TDocStd_Document> TDocStd_Owner::GetDocument(const quorvane::handle<TDF_Data>& theData)
{
  quorvane::handle<TDocStd_Owner> anOwner;
  if (theData.IsNull() || !theData->Root().FindAttribute(GetID(), anOwner))
    return quorvane::handle<TDocStd_Document>();
  return anOwner->GetDocument();
}

quorvane::handle<TDocStd_Document> TDocStd_Owner::GetDocument() const
{
  return quorvane::handle<TDocStd_Document>(myDocument);
}

void TDocStd_Owner::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  if (const TDocStd_Owner* aWith = dynamic_cast<const TDocStd_Owner*>(theWith.get()))
    myDocument = aWith->myDocument;
}

void TDocStd_Owner::Paste(const quorvane::handle<TDF_Attribute>&, const quorvane::handle<TDF_RelocationTable>&) const
{
}
