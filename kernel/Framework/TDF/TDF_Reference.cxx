#include <TDF_Reference.hxx>

#include <TDF_DataSet.hxx>
#include <TDF_RelocationTable.hxx>
#include <TDF_Tool.hxx>

const Standard_GUID& TDF_Reference::GetID()
{
  static const Standard_GUID THE_ID("cf9fa3de-527c-4439-9996-8b086f5ec19f");
  return THE_ID;
}

quorvane::handle<TDF_Reference> TDF_Reference::Set(const TDF_Label& theLabel, const TDF_Label& theOrigin)
{
  quorvane::handle<TDF_Reference> aReference;
  if (!theLabel.FindAttribute(GetID(), aReference))
  {
    aReference = new TDF_Reference();
    theLabel.AddAttribute(aReference);
  }
  aReference->Set(theOrigin);
  return aReference;
}

void TDF_Reference::Set(const TDF_Label& theOrigin)
{
  if (myOrigin == theOrigin)
    return;
  Backup();
  myOrigin = theOrigin;
}

void TDF_Reference::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  if (const TDF_Reference* aWith = dynamic_cast<const TDF_Reference*>(theWith.get()))
    myOrigin = aWith->myOrigin;
}

void TDF_Reference::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                          const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const
{
  TDF_Label anOrigin = myOrigin;
  if (!anOrigin.IsNull() && !theRelocationTable.IsNull())
  {
    TDF_Label aTarget;
    if (theRelocationTable->HasRelocation(myOrigin, aTarget))
      anOrigin = aTarget;
  }
  if (TDF_Reference* anInto = dynamic_cast<TDF_Reference*>(theInto.get()))
    anInto->Set(anOrigin);
}

void TDF_Reference::References(const quorvane::handle<TDF_DataSet>& theDataSet) const
{
  if (!myOrigin.IsNull())
    theDataSet->AddLabel(myOrigin);
}

Standard_OStream& TDF_Reference::Dump(Standard_OStream& theStream) const
{
  TDF_Attribute::Dump(theStream);
  theStream << " -> " << (myOrigin.IsNull() ? TCollection_AsciiString("null") : TDF_Tool::Entry(myOrigin));
  return theStream;
}
