#include <TDataStd_UAttribute.hxx>

const Standard_GUID& TDataStd_UAttribute::GetID()
{
  static const Standard_GUID THE_ID("05fb6a8b-d9d9-4d9d-abfc-7194da4720e7");
  return THE_ID;
}

quorvane::handle<TDataStd_UAttribute> TDataStd_UAttribute::Set(const TDF_Label& theLabel, const Standard_GUID& theID)
{
  quorvane::handle<TDataStd_UAttribute> anAttribute;
  if (!theLabel.FindAttribute(theID, anAttribute))
  {
    anAttribute = new TDataStd_UAttribute();
    anAttribute->myID = theID;
    theLabel.AddAttribute(anAttribute);
  }
  return anAttribute;
}

void TDataStd_UAttribute::SetID(const Standard_GUID& theGuid)
{
  if (myID == theGuid)
    return;
  Backup();
  myID = theGuid;
}

void TDataStd_UAttribute::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  if (const TDataStd_UAttribute* aWith = dynamic_cast<const TDataStd_UAttribute*>(theWith.get()))
    myID = aWith->myID;
}

void TDataStd_UAttribute::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                                const quorvane::handle<TDF_RelocationTable>&) const
{
  if (TDataStd_UAttribute* anInto = dynamic_cast<TDataStd_UAttribute*>(theInto.get()))
    anInto->SetID(myID);
}
