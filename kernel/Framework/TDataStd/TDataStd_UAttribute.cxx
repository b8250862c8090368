#include <TDataStd_UAttribute.hxx>

const Standard_GUID& TDataStd_UAttribute::GetID()
{
  static const Standard_GUID THE_ID("05fb6a8b-d9d9-4d9d-abfc-7194da4720e7");
  return THE_ID;
}

void TDataStd_UAttribute::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  if (const TDataStd_UAttribute* aWith = dynamic_cast<const TDataStd_UAttribute*>(theWith.get()))
    restoreID(*aWith);
}

void TDataStd_UAttribute::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                                const quorvane::handle<TDF_RelocationTable>&) const
{
  if (TDataStd_UAttribute* anInto = dynamic_cast<TDataStd_UAttribute*>(theInto.get()))
    anInto->SetID(ID());
}
