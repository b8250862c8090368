#include <TDF_TagSource.hxx>

#include <Standard_Overflow.hxx>
#include <TDF_ChildIterator.hxx>

#include <climits>

const Standard_GUID& TDF_TagSource::GetID()
{
  static const Standard_GUID THE_ID("50038ce0-ebaf-4c13-91cf-95e063035131");
  return THE_ID;
}

quorvane::handle<TDF_TagSource> TDF_TagSource::Set(const TDF_Label& theLabel)
{
  quorvane::handle<TDF_TagSource> aSource;
  if (!theLabel.FindAttribute(GetID(), aSource))
  {
    aSource = new TDF_TagSource();
    theLabel.AddAttribute(aSource);
  }
  return aSource;
}

TDF_Label TDF_TagSource::NewChild(const TDF_Label& theLabel)
{
  return Set(theLabel)->NewChild();
}

Standard_Integer TDF_TagSource::NewTag()
{
  // Children may have been made without the tag source (FindChild, readers).
  Standard_Integer aLast = myTag;
  const TDF_Label aLabel = Label();
  if (aLabel.HasChild())
  {
    Standard_Integer aMaxChild = 0;
    for (TDF_ChildIterator anIter(aLabel); anIter.More(); anIter.Next())
      aMaxChild = anIter.Value().Tag();
    if (aMaxChild > aLast)
      aLast = aMaxChild;
  }
  if (aLast == INT_MAX)
    throw Standard_Overflow("TDF_TagSource::NewTag: no tag left");
  Set(aLast + 1);
  return myTag;
}

TDF_Label TDF_TagSource::NewChild()
{
  return Label().FindChild(NewTag(), Standard_True);
}

void TDF_TagSource::Set(const Standard_Integer theTag)
{
  if (myTag == theTag)
    return;
  Backup();
  myTag = theTag;
}

void TDF_TagSource::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  if (const TDF_TagSource* aWith = dynamic_cast<const TDF_TagSource*>(theWith.get()))
    myTag = aWith->myTag;
}

void TDF_TagSource::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                          const quorvane::handle<TDF_RelocationTable>&) const
{
  if (TDF_TagSource* anInto = dynamic_cast<TDF_TagSource*>(theInto.get()))
    anInto->Set(myTag);
}

Standard_OStream& TDF_TagSource::Dump(Standard_OStream& theStream) const
{
  TDF_Attribute::Dump(theStream);
  theStream << " last tag " << myTag;
  return theStream;
}
