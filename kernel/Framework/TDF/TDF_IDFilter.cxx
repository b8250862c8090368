#include <TDF_IDFilter.hxx>

void TDF_IDFilter::IgnoreAll(const Standard_Boolean theIgnoreAll)
{
  myIgnore = !theIgnoreAll;
  myIDs.Clear();
}

void TDF_IDFilter::Keep(const Standard_GUID& theID)
{
  if (myIgnore)
    myIDs.Remove(theID);
  else
    myIDs.Add(theID);
}

void TDF_IDFilter::Keep(const TDF_IDList& theIDs)
{
  for (const Standard_GUID& anID : theIDs)
    Keep(anID);
}

void TDF_IDFilter::Ignore(const Standard_GUID& theID)
{
  if (myIgnore)
    myIDs.Add(theID);
  else
    myIDs.Remove(theID);
}

void TDF_IDFilter::Ignore(const TDF_IDList& theIDs)
{
  for (const Standard_GUID& anID : theIDs)
    Ignore(anID);
}

void TDF_IDFilter::IDList(TDF_IDList& theIDs) const
{
  theIDs.Clear();
  for (TDF_IDMap::Iterator anIter(myIDs); anIter.More(); anIter.Next())
    theIDs.Append(anIter.Key());
}

Standard_OStream& TDF_IDFilter::Dump(Standard_OStream& theStream) const
{
  theStream << (myIgnore ? "Ignored IDs:" : "Kept IDs:");
  for (TDF_IDMap::Iterator anIter(myIDs); anIter.More(); anIter.Next())
    theStream << " " << anIter.Key();
  return theStream;
}
